/*
 * Routes the open-file dialog through a replaceable FileDialogs object: Dialogs() returns a test's
 * installed one when set, else a static QFileDialog-backed one, and ChooseOpenFile forwards to
 * whichever is current.
 */
#include "shell/file_dialogs.h"

#include <QFileDialog>

namespace {
class QtFileDialogs final : public FileDialogs {
public:
    std::optional<QString> chooseOpenFile(QWidget* parent,
                                          const OpenFileRequest& request) override {
        const QString chosen =
            QFileDialog::getOpenFileName(parent, request.title, request.folder, request.filter);
        // QFileDialog gives an empty name when the user cancels, which becomes nullopt here.
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    }
};

FileDialogs*& installed() {
    static FileDialogs* dialogs = nullptr;
    return dialogs;
}
} // namespace

FileDialogs& Dialogs() {
    static QtFileDialogs real;
    return installed() ? *installed() : real;
}

void InstallFileDialogs(FileDialogs* dialogs) {
    installed() = dialogs;
}

std::optional<QString> ChooseOpenFile(QWidget* parent, const OpenFileRequest& request) {
    return Dialogs().chooseOpenFile(parent, request);
}
