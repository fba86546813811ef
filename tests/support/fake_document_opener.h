#pragma once
// Records the files the program asks the desktop to open; with fail set,
// answers as a desktop without a program for them.

#include "shell/document_opener.h"

#include <QStringList>

class FakeDocumentOpener final : public DocumentOpener {
public:
    FakeDocumentOpener() { InstallDocumentOpener(this); }
    ~FakeDocumentOpener() override { InstallDocumentOpener(nullptr); }

    void open(const QString& path, std::function<void()> failed) override {
        opened.append(path);
        if (fail)
            failed();
    }

    QStringList opened;
    bool fail = false;
};
