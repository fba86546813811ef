#pragma once
// The open-file dialog goes through one interface, as the message boxes do,
// so that tests choose a file (or cancel) without a modal loop.

#include <QString>
#include <optional>

class QWidget;

struct OpenFileRequest {
    QString title;
    QString folder; // where the dialog starts
    QString filter; // "Name (*.a *.b)"
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file; nullopt when the user cancelled.
    virtual std::optional<QString> chooseOpenFile(QWidget* parent,
                                                  const OpenFileRequest& request) = 0;
};

// The process-wide dialogs; a QFileDialog implementation unless a test
// installed its own.
FileDialogs& Dialogs();
void InstallFileDialogs(FileDialogs* dialogs);

std::optional<QString> ChooseOpenFile(QWidget* parent, const OpenFileRequest& request);
