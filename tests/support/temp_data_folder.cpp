/*
 * Builds each fixture's folders by copying one data folder prepared per test program, then, when
 * asked, starts a program state on the copy and installs it over the one installed before. The
 * destructor closes that state's connections and puts the earlier state back, so fixtures can nest
 * or follow one another. A failed preparation or start is reported as a test failure without
 * stopping the fixture.
 */
#include "temp_data_folder.h"

#include "shell/data_folder.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Creating the three databases is the slow part of a fixture; each test
// program makes them once and copies the files.
QString templateFolder() {
    // Both are statics, so preparation happens at most once per process; made is set before
    // preparing, so a failed preparation is reported once and later fixtures copy whatever it
    // left.
    static QTemporaryDir folder;
    static bool made = false;
    if (!made) {
        made = true;
        const Status s = PrepareDataFolder(folder.path() + QStringLiteral("/dataloc"), TestPassword,
                                           FirstStartExamples::Leave);
        if (!s)
            ADD_FAILURE() << s.error().message.toStdString();
    }
    return folder.path() + QStringLiteral("/dataloc");
}

// Recurses into subfolders so that the copy keeps the template's whole tree.
void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry :
         source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
}
} // namespace

TempDataFolder::TempDataFolder(bool open) {
    QDir().mkpath(appPath());
    copyFolder(templateFolder(), dataPath());
    if (!open)
        return;
    auto state = std::make_unique<AppState>();
    auto started = StartApplication(*state, appPath(), TestPassword);
    if (!started)
        ADD_FAILURE() << started.error().message.toStdString();
    // Taken before the move, since state is empty afterwards; InstallApp hands back the state it
    // replaces.
    installed_ = state.get();
    previous_ = InstallApp(std::move(state));
}

// Only a fixture that started a state restores the earlier one, after closing this state's
// connections.
TempDataFolder::~TempDataFolder() {
    if (installed_) {
        installed_->CloseConnections();
        InstallApp(std::move(previous_));
    }
}
