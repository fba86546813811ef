#pragma once
// Records the files the program asks the desktop to open.

#include "shell/document_opener.h"

#include <QStringList>

class FakeDocumentOpener final : public DocumentOpener {
public:
    FakeDocumentOpener() { InstallDocumentOpener(this); }
    ~FakeDocumentOpener() override { InstallDocumentOpener(nullptr); }

    bool open(const QString& path) override {
        opened.append(path);
        return true;
    }

    QStringList opened;
};
