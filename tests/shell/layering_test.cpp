// The floors of the program: shell/ is the ground every room stands on and
// app/ the top beside main.cpp. The ground includes nothing from the rooms
// (but the plain drawing settings that start-up loads into the process-wide
// state), and no room includes the top.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {
// Every "folder/file.h" included by the sources below src/folder, as
// "path: include".
QStringList includesOf(const QString& folder) {
    QStringList found;
    const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                     QRegularExpression::MultilineOption);
    const QString root = QStringLiteral(NALVERN_SOURCE_DIR "/src/") + folder;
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

TEST(Layering, TheShellIncludesNothingFromTheRoomsAboveIt) {
    const QStringList includes = includesOf(QStringLiteral("shell"));
    ASSERT_FALSE(includes.isEmpty());
    for (const QString& line : includes) {
        const QString included = line.section(QStringLiteral(": "), 1);
        if (!included.contains(u'/'))
            continue;
        EXPECT_TRUE(included.startsWith(QStringLiteral("shell/")) ||
                    included == QStringLiteral("drawing/drawing_settings.h"))
            << line.toStdString();
    }
}

TEST(Layering, NoRoomIncludesTheTop) {
    for (const char* room :
         {"shell", "catalogue", "drawing", "designer", "special", "pricelists", "controls"})
        for (const QString& line : includesOf(QString::fromLatin1(room)))
            EXPECT_FALSE(line.section(QStringLiteral(": "), 1).startsWith(QStringLiteral("app/")))
                << room << "/" << line.toStdString();
}
