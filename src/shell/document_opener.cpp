#include "shell/document_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
class DesktopDocumentOpener final : public DocumentOpener {
public:
    bool open(const QString& path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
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
