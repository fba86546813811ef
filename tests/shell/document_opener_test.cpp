#include "shell/document_opener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The desktop's opener replaced by a script that leaves a mark and exits
// with the given code, found first on the search path.
class DesktopOpenerScript {
public:
    explicit DesktopOpenerScript(int exitCode) : path_(qgetenv("PATH")) {
        QFile script(dir_.filePath(QStringLiteral("xdg-open")));
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n")
                         .arg(mark(), QString::number(exitCode))
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(dir_.path()) + ':' + path_);
    }
    ~DesktopOpenerScript() { qputenv("PATH", path_); }

    QString mark() const { return dir_.filePath(QStringLiteral("opened")); }

private:
    QTemporaryDir dir_;
    QByteArray path_;
};

// Runs the event loop until done holds or five seconds pass.
template <class Done> bool Await(Done done) {
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

TEST(DocumentOpener, TheDesktopsRefusalComesBackAfterTheRequest) {
    for (const int exitCode : {3, 4}) {
        DesktopOpenerScript desktop(exitCode);
        bool failed = false;
        Documents().open(QStringLiteral("/data/NVExcel/K0000012.xlsx"), [&] { failed = true; });
        EXPECT_TRUE(Await([&] { return failed; })) << exitCode;
        QFile mark(desktop.mark());
        ASSERT_TRUE(mark.open(QIODevice::ReadOnly));
        EXPECT_EQ(mark.readAll().trimmed(), QByteArray("/data/NVExcel/K0000012.xlsx"));
    }
}

TEST(DocumentOpener, AnOpenedWorkbookIsNoFailure) {
    DesktopOpenerScript desktop(0);
    bool failed = false;
    Documents().open(QStringLiteral("/data/NVExcel/K0000012.xlsx"), [&] { failed = true; });
    ASSERT_TRUE(Await([&] { return QFileInfo::exists(desktop.mark()); }));
    // The script has ended once its mark is there; its end is then reported.
    QDeadlineTimer settle(300);
    while (!settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(failed);
}
