#pragma once
// Files the program writes for other programs (spreadsheet workbooks) are
// opened with the desktop's default program through one interface, so that
// tests record the request instead of starting a program.

#include <QString>

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // False when the desktop could not open it.
    virtual bool open(const QString& path) = 0;
};

// The process-wide opener: the desktop's, unless a test installed its own.
DocumentOpener& Documents();
void InstallDocumentOpener(DocumentOpener* opener);
