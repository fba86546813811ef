#include "shell/document_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {
// The desktop's opener (xdg-open) exits with a failure when it finds no
// program for the file or the program fails; Qt's own request only tells
// whether the opener started. Without xdg-open, Qt's request is all there is.
class DesktopDocumentOpener final : public DocumentOpener {
public:
    void open(const QString& path, std::function<void()> failed) override {
        // Without a parent, and deleted only once the opener has ended: a
        // QProcess that is destroyed kills its process, and with it a
        // spreadsheet program the opener may still be waiting for when this
        // program closes.
        auto* opener = new QProcess;
        opener->setProgram(QStringLiteral("xdg-open"));
        opener->setArguments({path});
        opener->setStandardInputFile(QProcess::nullDevice());
        opener->setStandardOutputFile(QProcess::nullDevice());
        opener->setStandardErrorFile(QProcess::nullDevice());
        QObject::connect(opener, &QProcess::finished, opener,
                         [opener, failed](int code, QProcess::ExitStatus status) {
                             if (status != QProcess::NormalExit || code != 0)
                                 failed();
                             opener->deleteLater();
                         });
        QObject::connect(opener, &QProcess::errorOccurred, opener,
                         [opener, path, failed](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart)
                                 return;
                             if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                                 failed();
                             opener->deleteLater();
                         });
        opener->start();
    }
};

DocumentOpener* installed = nullptr;
} // namespace

DocumentOpener& Documents() {
    static DesktopDocumentOpener desktop;
    return installed ? *installed : desktop;
}

void InstallDocumentOpener(DocumentOpener* opener) {
    installed = opener;
}
