#pragma once
// Files the program writes for other programs (spreadsheet workbooks) are
// opened with the desktop's default program through one interface, so that
// tests record the request instead of starting a program.
//
// The desktop answers late: asking it starts its opener, which finds out
// only then whether any program takes such a file. So a request does not
// wait; a refusal comes back through a callback, from the event loop.

#include <QString>
#include <functional>

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // failed runs, at once or later, when the desktop could not open path:
    // no opener, no program for such files, or the program would not start.
    virtual void open(const QString& path, std::function<void()> failed) = 0;
};

// The process-wide opener: the desktop's, unless a test installed its own.
DocumentOpener& Documents();
void InstallDocumentOpener(DocumentOpener* opener);
