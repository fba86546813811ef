// The floors of the program. shell/ is the ground every room stands on and
// app/ the top beside main.cpp; each room includes only rooms on floors below
// its own. The one exception: the ground reads the plain drawing settings that
// start-up loads into the process-wide state.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {
const QString SourceRoot = QStringLiteral(NALVERN_SOURCE_DIR "/src/");

// Every folder of src/ on its floor, the ground first. A new folder has no
// floor until it is given one here.
const QMap<QString, int>& Floors() {
    static const QMap<QString, int> floors{
        {QStringLiteral("shell"), 0},      {QStringLiteral("controls"), 1},
        {QStringLiteral("drawing"), 2},    {QStringLiteral("stored_construction"), 3},
        {QStringLiteral("pricelists"), 4}, {QStringLiteral("designer"), 5},
        {QStringLiteral("special"), 6},    {QStringLiteral("catalogue"), 7},
        {QStringLiteral("app"), 8},
    };
    return floors;
}

bool AllowedAnyway(const QString& room, const QString& included) {
    return room == QStringLiteral("shell") &&
           included == QStringLiteral("drawing/drawing_settings.h");
}

// Every "folder/file.h" included by the sources below src/folder, as
// "path: include".
QStringList includesOf(const QString& folder) {
    QStringList found;
    const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                     QRegularExpression::MultilineOption);
    const QString root = SourceRoot + folder;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        auto matches = include.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext())
            found << file.fileName().mid(root.size() + 1) + QStringLiteral(": ") +
                         matches.next().captured(1);
    }
    return found;
}
} // namespace

TEST(Layering, EveryFolderOfTheSourcesHasItsFloor) {
    const QStringList folders = QDir(SourceRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(folders.isEmpty());
    for (const QString& folder : folders)
        EXPECT_TRUE(Floors().contains(folder)) << folder.toStdString() << " has no floor";
}

TEST(Layering, EveryRoomIncludesOnlyTheRoomsBelowIt) {
    for (const QString& room : Floors().keys()) {
        const QStringList includes = includesOf(room);
        EXPECT_FALSE(includes.isEmpty()) << room.toStdString();
        for (const QString& line : includes) {
            const QString included = line.section(QStringLiteral(": "), 1);
            const QString folder = included.section(u'/', 0, 0);
            if (!included.contains(u'/') || folder == room || AllowedAnyway(room, included))
                continue;
            EXPECT_TRUE(Floors().contains(folder) && Floors()[folder] < Floors()[room])
                << room.toStdString() << "/" << line.toStdString();
        }
    }
}
