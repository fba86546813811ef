/*
 * Tests the start-up path. PrepareDataFolder builds or completes a data folder. StartApplication
 * fills an AppState with the parameter, main and supplier connections and with settings read from
 * the parameter database. It returns either an error message or a report that can carry a network,
 * read-only or export-folder warning. Most tests take a prepared TempDataFolder, edit one database
 * or file, start once, and inspect the report and the AppState. Every start gets a fresh AppState.
 * The helpers at the top compare folder contents and switch a folder to network mode.
 */
#include "shell/data_folder.h"
#include "shell/single_instance.h"
#include "shell/startup.h"

#include "temp_data_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
// Size and modification time of every file below a folder.
QMap<QString, QPair<qint64, QDateTime>> snapshot(const QString& folder) {
    // Keys are full paths, so two snapshots of one folder compare equal only when no file was
    // added, removed, resized or given a new modification time.
    QMap<QString, QPair<qint64, QDateTime>> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files.insert(info.filePath(), {info.size(), info.lastModified()});
    }
    return files;
}

// Sets row 3 of pm_boolean to -1 and row 8 of pm_keimeno250 to the shared main database, which the
// network tests below rely on. A failing ASSERT here returns from this helper only, not from the
// calling test.
void setNetworkMode(const QString& dataPath, const QString& networkPath) {
    auto db = Database::open(dataPath + QStringLiteral("/techres.mdb"), TestPassword);
    ASSERT_TRUE(db) << db.errorMessage().toStdString();
    ASSERT_TRUE(db->execute(QStringLiteral("update pm_boolean set Timi=-1 where ID=3")));
    ASSERT_TRUE(
        db->execute(QStringLiteral("update pm_keimeno250 set Timi=? where ID=8"), {networkPath}));
}
} // namespace

TEST(Startup, RootPathEndsBeforeTheFirstFolderNamedBin) {
    // Traced: "/srv/Shop/bin/x" stops before bin whatever its case. "/opt/binaries/app/bin" passes
    // over binaries, because only a whole folder name counts. "/opt/app" has no such folder and
    // stays whole. "/bin" leaves the root "/".
    const std::pair<const char*, const char*> cases[] = {
        {"/srv/Shop/Bin", "/srv/Shop"}, {"/srv/Shop/bin/x", "/srv/Shop"},
        {"C:/Work/BIN/x", "C:/Work"},   {"/opt/binaries/app/bin", "/opt/binaries/app"},
        {"/opt/app", "/opt/app"},       {"/bin", "/"},
    };
    for (const auto& [app, root] : cases)
        EXPECT_EQ(RootPathOf(QString::fromUtf8(app)), QString::fromUtf8(root)) << app;
}

TEST(Startup, FirstStartCreatesEverythingAndASecondStartChangesNothing) {
    QTemporaryDir root;
    const QString data = root.path() + QStringLiteral("/dataloc");
    ASSERT_TRUE(PrepareDataFolder(data, TestPassword));
    for (const char* file : {"techres.mdb", "vantra.mdb", "stuff.mdb", "Vantrakuf/nopic.bmp",
                             "panel/00000.bmp", "panel/00000h.bmp"})
        EXPECT_TRUE(QFileInfo(data + u'/' + QString::fromUtf8(file)).isFile()) << file;
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/NVExcel")).isDir());
    // The databases are encrypted: without the password they are not readable.
    EXPECT_FALSE(Database::open(data + QStringLiteral("/vantra.mdb"), QString()));
    EXPECT_TRUE(Database::open(data + QStringLiteral("/vantra.mdb"), TestPassword));

    // The second call must neither rewrite a database nor touch a bitmap: any write would change a
    // size or a modification time in the snapshot.
    const auto before = snapshot(data);
    ASSERT_TRUE(PrepareDataFolder(data, TestPassword));
    EXPECT_EQ(snapshot(data), before);
}

// A first start killed while it wrote the databases leaves temporary files
// (here a half-written one) and no database: the next start writes them all.
// Killed while it renamed them, it leaves some databases and the complete
// temporary files of the rest: the next start finishes the renaming.
TEST(Startup, AFirstStartKilledBetweenTheDatabasesStartsNextTime) {
    {
        QTemporaryDir root;
        const QString data = root.path() + QStringLiteral("/dataloc");
        QDir().mkpath(data);
        // Only the temporary name exists and its bytes are not a database, so preparing must write
        // all three databases from nothing and remove the temporary file.
        QFile half(data + QStringLiteral("/techres.mdb.firststart"));
        ASSERT_TRUE(half.open(QIODevice::WriteOnly));
        half.write(QByteArray(1000, 'x'));
        half.close();
        ASSERT_TRUE(PrepareDataFolder(data, TestPassword));
        EXPECT_EQ(QDir(data).entryList({QStringLiteral("*.firststart")}), QStringList());
        AppState app;
        // The application path ends in bin, so the root is the temporary folder, and the start is
        // expected to find the dataloc folder prepared under it.
        auto started = StartApplication(app, root.path() + QStringLiteral("/bin"), TestPassword);
        EXPECT_TRUE(started) << started.errorMessage().toStdString();
    }
    {
        TempDataFolder folder(false);
        const QString data = folder.dataPath();
        // techres.mdb keeps its final name while the other two sit under temporary names, as after
        // a start killed partway through the renaming.
        for (const char* file : {"vantra.mdb", "stuff.mdb"}) {
            const QString name = data + u'/' + QString::fromUtf8(file);
            ASSERT_TRUE(QFile::rename(name, name + QStringLiteral(".firststart")));
        }
        {
            // Marks the file the renaming must keep rather than write again.
            auto db = Database::open(data + QStringLiteral("/vantra.mdb.firststart"), TestPassword);
            ASSERT_TRUE(db);
            ASSERT_TRUE(db->execute(
                QStringLiteral("insert into Kufomata (Katigoria, Perigrafi) values (3, 'kept')")));
        }
        // The inner scope has closed its connection before preparing renames the file. One marker
        // row after the start means the temporary file was moved into place rather than written
        // again.
        ASSERT_TRUE(PrepareDataFolder(data, TestPassword));
        EXPECT_EQ(QDir(data).entryList({QStringLiteral("*.firststart")}), QStringList());
        AppState app;
        auto started = StartApplication(app, folder.appPath(), TestPassword);
        ASSERT_TRUE(started) << started.errorMessage().toStdString();
        auto kept = app.MainConnection.selectFirst(
            QStringLiteral("select count(*) from Kufomata where Perigrafi='kept'"));
        ASSERT_TRUE(kept);
        EXPECT_EQ((**kept)[0].toInt(), 1);
    }
}

// An empty or foreign file opens like a database; the start checks the
// tables and ends with a message that names the file once.
TEST(Startup, AnEmptyOrForeignDatabaseIsReportedByName) {
    TempDataFolder folder(false);
    const QString main = folder.dataPath() + QStringLiteral("/vantra.mdb");
    {
        // A zero-length file under the main name. The start must fail on the missing Kufomata
        // table and name vantra.mdb exactly once.
        QFile empty(main);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    AppState app;
    auto started = StartApplication(app, folder.appPath(), TestPassword);
    ASSERT_FALSE(started);
    EXPECT_EQ(started.errorMessage().count(QStringLiteral("vantra.mdb")), 1)
        << started.errorMessage().toStdString();
    EXPECT_TRUE(started.errorMessage().contains(QStringLiteral("damaged")));
    EXPECT_TRUE(started.errorMessage().contains(QStringLiteral("Kufomata")));

    // A database of another program of ours is as foreign.
    ASSERT_TRUE(QFile::remove(main));
    // stuff.mdb opens with the same password, so under the name vantra.mdb it has to fail the
    // table check instead of the open.
    ASSERT_TRUE(QFile::copy(folder.dataPath() + QStringLiteral("/stuff.mdb"), main));
    AppState again;
    started = StartApplication(again, folder.appPath(), TestPassword);
    ASSERT_FALSE(started);
    EXPECT_EQ(started.errorMessage().count(QStringLiteral("vantra.mdb")), 1);
}

TEST(Startup, ACorruptDatabaseIsCalledDamagedNotAWrongPassword) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/vantra.mdb");
    {
        // Created with an empty password and opened with one, so a password cannot be the cause.
        // The message must say damaged and leave the password out.
        auto db = Database::create(path, QString());
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute(QStringLiteral("create table t (x text)")));
    }
    // Page 1 keeps its header; the list of tables behind it is overwritten.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(100);
    file.write(QByteArray(200, '\xff'));
    file.close();
    auto opened = Database::open(path, QString());
    ASSERT_FALSE(opened);
    EXPECT_TRUE(opened.errorMessage().contains(QStringLiteral("damaged")))
        << opened.errorMessage().toStdString();
    EXPECT_FALSE(opened.errorMessage().contains(QStringLiteral("password")));
}

TEST(Startup, ADatabaseThatOpensReadOnlyIsToldAtStart) {
    // The superuser can write a read-only file anyway, so there would be nothing to warn about.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    TempDataFolder folder(false);
    const QString main = folder.dataPath() + QStringLiteral("/vantra.mdb");
    ASSERT_TRUE(QFile::setPermissions(main, QFile::ReadOwner | QFile::ReadUser));
    AppState app;
    auto started = StartApplication(app, folder.appPath(), TestPassword);
    ASSERT_TRUE(started) << started.errorMessage().toStdString();
    // Only the read-only file is named: the warning carries the full path of vantra.mdb and not
    // stuff.mdb, which stays writable.
    const auto warning = ReadOnlyWarning(*started);
    ASSERT_TRUE(warning);
    EXPECT_TRUE(warning->text.contains(main));
    EXPECT_FALSE(warning->text.contains(QStringLiteral("stuff.mdb")));
}

TEST(Startup, ALanguageOutsideTheKnownLanguagesIsGreek) {
    // 0, negatives and 12 or more fall back to 1; 2 and 11 map to themselves.
    const std::pair<int, int> cases[] = {{0, 1},   {-1, 1}, {12, 1}, {13, 1},
                                         {255, 1}, {2, 2},  {11, 11}};
    for (const auto& [parameter, index] : cases)
        EXPECT_EQ(LanguageIndexFromParameter(parameter), index) << parameter;

    // A missing parameter row reads as -1.
    TempDataFolder folder(false);
    {
        auto db = Database::open(folder.dataPath() + QStringLiteral("/techres.mdb"), TestPassword);
        ASSERT_TRUE(db);
        // Row 11 of pm_integer holds the language; without it the start must still succeed, with
        // index 1.
        ASSERT_TRUE(db->execute(QStringLiteral("delete from pm_integer where ID=11")));
    }
    AppState app;
    ASSERT_TRUE(StartApplication(app, folder.appPath(), TestPassword));
    EXPECT_EQ(app.LanguageIndex, 1);
}

TEST(Startup, LocalModeOpensTheThreeDatabasesOfTheDataFolder) {
    TempDataFolder folder;
    AppState& app = folder.app();
    EXPECT_EQ(app.DataPath, folder.dataPath());
    EXPECT_EQ(app.RootPath, folder.root());
    EXPECT_EQ(app.ParameterConnection.path(), folder.dataPath() + QStringLiteral("/techres.mdb"));
    EXPECT_EQ(app.MainConnection.path(), folder.dataPath() + QStringLiteral("/vantra.mdb"));
    EXPECT_EQ(app.SupplierConnection.path(), folder.dataPath() + QStringLiteral("/stuff.mdb"));
    // LanguageNames is indexed like LanguageIndex, where 2 gives English texts, as the
    // export-folder test below shows.
    EXPECT_EQ(app.LanguageNames[2], QStringLiteral("English"));
    EXPECT_FALSE(app.PriceListFromForm8);
    EXPECT_EQ(app.Drawing.DrawingColours[FrameFillColour], (RgbColour{100, 200, 100}));
}

TEST(Startup, NetworkModeTakesMainAndSuppliersFromTheShare) {
    TempDataFolder folder(false);
    QTemporaryDir share;
    for (const char* file : {"vantra.mdb", "stuff.mdb"})
        ASSERT_TRUE(QFile::copy(folder.dataPath() + u'/' + QString::fromUtf8(file),
                                share.path() + u'/' + QString::fromUtf8(file)));
    // Only vantra.mdb and stuff.mdb are copied. techres.mdb is still opened from the local folder,
    // while DataPath moves to the share.
    setNetworkMode(folder.dataPath(), share.path() + QStringLiteral("/vantra.mdb"));

    AppState app;
    auto report = StartApplication(app, folder.appPath(), TestPassword);
    ASSERT_TRUE(report) << report.errorMessage().toStdString();
    EXPECT_FALSE(report->networkWarning);
    EXPECT_EQ(app.ParameterConnection.path(), folder.dataPath() + QStringLiteral("/techres.mdb"));
    EXPECT_EQ(app.MainConnection.path(), share.path() + QStringLiteral("/vantra.mdb"));
    EXPECT_EQ(app.SupplierConnection.path(), share.path() + QStringLiteral("/stuff.mdb"));
    EXPECT_EQ(app.DataPath, share.path());
}

TEST(Startup, ANetworkPathWrittenWithBackslashesNamesTheSameShare) {
    TempDataFolder folder(false);
    QTemporaryDir share;
    for (const char* file : {"vantra.mdb", "stuff.mdb"})
        ASSERT_TRUE(QFile::copy(folder.dataPath() + u'/' + QString::fromUtf8(file),
                                share.path() + u'/' + QString::fromUtf8(file)));
    QString windowsStyle = share.path() + QStringLiteral("/vantra.mdb");
    // The stored path holds backslashes only. The connection path and DataPath expected below use
    // '/', so the start must convert the separators before it looks for the file.
    windowsStyle.replace(u'/', u'\\');
    setNetworkMode(folder.dataPath(), windowsStyle);

    AppState app;
    auto report = StartApplication(app, folder.appPath(), TestPassword);
    ASSERT_TRUE(report) << report.errorMessage().toStdString();
    EXPECT_FALSE(report->networkWarning);
    EXPECT_EQ(app.MainConnection.path(), share.path() + QStringLiteral("/vantra.mdb"));
    EXPECT_EQ(app.DataPath, share.path());
}

TEST(Startup, AMissingNetworkCopyIsReportedAndTheLocalFilesAreOpened) {
    TempDataFolder folder(false);
    // no-share is never created, so the configured main database does not exist.
    const QString share = folder.root() + QStringLiteral("/no-share");
    setNetworkMode(folder.dataPath(), share + QStringLiteral("/vantra.mdb"));

    AppState app;
    auto report = StartApplication(app, folder.appPath(), TestPassword);
    ASSERT_TRUE(report) << report.errorMessage().toStdString();
    ASSERT_TRUE(report->networkWarning);
    const MessageRequest& m = *report->networkWarning;
    EXPECT_EQ(m.title, QStringLiteral("Error"));
    EXPECT_EQ(m.icon, MessageIcon::Critical);
    // The expected text is exact, CR LF pairs included: the configured file in brackets, then the
    // local folder the start falls back to.
    EXPECT_EQ(m.text, QStringLiteral("No connection to network! (stuff) \r\n[ ") + share +
                          QStringLiteral("/vantra.mdb ]\r\n\r\nOpening from:\r\n[ ") +
                          folder.dataPath() + QStringLiteral(" ]"));
    EXPECT_EQ(app.MainConnection.path(), folder.dataPath() + QStringLiteral("/vantra.mdb"));
    EXPECT_EQ(app.SupplierConnection.path(), folder.dataPath() + QStringLiteral("/stuff.mdb"));
    EXPECT_EQ(app.DataPath, folder.dataPath());
}

TEST(Startup, AShortNetworkPathMeansLocalFilesWithoutAMessage) {
    TempDataFolder folder(false);
    // The value has eight characters between its spaces. A value this short counts as no network
    // path, so the local files open without a warning.
    setNetworkMode(folder.dataPath(), QStringLiteral("  /x/y.mdb "));
    AppState app;
    auto report = StartApplication(app, folder.appPath(), TestPassword);
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->networkWarning);
    EXPECT_EQ(app.MainConnection.path(), folder.dataPath() + QStringLiteral("/vantra.mdb"));
}

TEST(Startup, ADatabaseThatCannotBeOpenedIsAnErrorNamingTheFile) {
    TempDataFolder folder(false);
    {
        AppState app;
        // With a wrong password the error must name techres.mdb, and the parameter connection must
        // not stay open.
        auto report = StartApplication(app, folder.appPath(), QStringLiteral("wrong"));
        ASSERT_FALSE(report);
        EXPECT_TRUE(report.errorMessage().contains(QStringLiteral("techres.mdb")));
        EXPECT_FALSE(app.ParameterConnection.isOpen());
    }
    {
        // The three blocks share one folder, so this garbage stuff.mdb is still in place when the
        // third block removes vantra.mdb.
        QFile garbage(folder.dataPath() + QStringLiteral("/stuff.mdb"));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();
        AppState app;
        auto report = StartApplication(app, folder.appPath(), TestPassword);
        ASSERT_FALSE(report);
        EXPECT_TRUE(report.errorMessage().contains(QStringLiteral("stuff.mdb")));
    }
    {
        // After the first start a missing database is reported, never recreated empty.
        ASSERT_TRUE(QFile::remove(folder.dataPath() + QStringLiteral("/vantra.mdb")));
        AppState app;
        auto report = StartApplication(app, folder.appPath(), TestPassword);
        ASSERT_FALSE(report);
        EXPECT_TRUE(report.errorMessage().contains(QStringLiteral("vantra.mdb")));
        EXPECT_FALSE(QFileInfo::exists(folder.dataPath() + QStringLiteral("/vantra.mdb")));
    }
}

TEST(Startup, LanguageZeroMeansGreekAndANegativeCharsetMeansNone) {
    TempDataFolder folder(false);
    {
        auto db = Database::open(folder.dataPath() + QStringLiteral("/techres.mdb"), TestPassword);
        ASSERT_TRUE(db);
        // Four rows are set out of range: row 11 of pm_integer (language) to 0, row 15 (charset)
        // to -3, row 7 of pm_keimeno20 (glass colour) to 12x, and row 3 of pm_integer (bead width)
        // to 40, which must end as 9.
        ASSERT_TRUE(db->execute(QStringLiteral("update pm_integer set Timi=0 where ID=11")));
        ASSERT_TRUE(db->execute(QStringLiteral("update pm_integer set Timi=-3 where ID=15")));
        ASSERT_TRUE(db->execute(QStringLiteral("update pm_keimeno20 set Timi='12x' where ID=7")));
        ASSERT_TRUE(db->execute(QStringLiteral("update pm_integer set Timi=40 where ID=3")));
    }
    AppState app;
    ASSERT_TRUE(StartApplication(app, folder.appPath(), TestPassword));
    EXPECT_EQ(app.LanguageIndex, 1);
    EXPECT_EQ(app.FontCharset, 0);
    // A malformed colour falls back to its reset value; a width stays within 1-9.
    EXPECT_EQ(app.Drawing.DrawingColours[GlassColour], (RgbColour{250, 250, 5}));
    EXPECT_EQ(app.Drawing.LineSettings[BeadLineWidth], 9);
}

TEST(Startup, ASecondInstanceDoesNotGetTheLock) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/nalvern.lock");
    // The lock lasts as long as the returned holder. A second attempt on the same file fails
    // meanwhile, and resetting the holder lets a new attempt succeed.
    auto first = AcquireSingleInstance(path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(AcquireSingleInstance(path));
    first.reset();
    EXPECT_TRUE(AcquireSingleInstance(path));
}

TEST(DrawingSettings, ColourTextsAreRedGreenBlueInThreeDigitsEach) {
    // Nine digits, three each for red, green and blue. A part above 255 makes the whole text
    // invalid, and writing pads each part to three digits, 5 giving 005.
    EXPECT_EQ(ColourFromText(QStringLiteral("000000000")), (RgbColour{0, 0, 0}));
    EXPECT_EQ(ColourFromText(QStringLiteral("255255255")), (RgbColour{255, 255, 255}));
    EXPECT_EQ(ColourFromText(QStringLiteral("100200100")), (RgbColour{100, 200, 100}));
    EXPECT_EQ(ColourFromText(QStringLiteral("256000000")), std::nullopt);
    EXPECT_EQ(ColourToText({100, 200, 5}), QStringLiteral("100200005"));
    // value() packs red into the lowest byte: {1, 2, 3} gives 0x030201.
    EXPECT_EQ((RgbColour{1, 2, 3}).value(), 0x030201u);
}

// Only the exports need the export folder: a file in its place is told at
// start, and the program starts with the file left as it was.
TEST(Startup, AFileInPlaceOfTheExportFolderIsToldAndTheProgramStarts) {
    TempDataFolder folder(false);
    const QString exports = folder.dataPath() + QStringLiteral("/NVExcel");
    ASSERT_TRUE(QDir(exports).removeRecursively());
    // The file holds "notes" so the checks below can tell it was neither removed nor rewritten.
    QFile blocker(exports);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("notes");
    blocker.close();

    {
        // In English, whatever the machine's language.
        auto db = Database::open(folder.dataPath() + QStringLiteral("/techres.mdb"), TestPassword);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute(QStringLiteral("update pm_integer set Timi=2 where ID=11")));
    }

    AppState app;
    auto report = StartApplication(app, folder.appPath(), TestPassword);
    ASSERT_TRUE(report) << report.errorMessage().toStdString();
    ASSERT_TRUE(report->exportFolderWarning);
    const MessageRequest& warning = *report->exportFolderWarning;
    EXPECT_EQ(warning.title, QStringLiteral("Attention"));
    // The path in the message uses the platform's native separators, and the dialog offers OK
    // only.
    EXPECT_EQ(warning.text, QStringLiteral("The folder for Excel workbooks is a file, not a "
                                           "folder:\n") +
                                QDir::toNativeSeparators(exports) +
                                QStringLiteral("\nNothing can be exported to Excel until that "
                                               "file is moved or renamed. Everything else "
                                               "works as usual."));
    EXPECT_EQ(warning.buttons, MessageButtons::Ok);
    EXPECT_TRUE(QFileInfo(exports).isFile());
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocker.readAll(), QByteArray("notes"));

    // A folder, as a first start makes it, is no reason for a message.
    ASSERT_TRUE(QFile::remove(exports));
    // Preparing again recreates NVExcel as a folder, after which a start must carry no export
    // warning.
    ASSERT_TRUE(PrepareDataFolder(folder.dataPath(), TestPassword));
    AppState again;
    report = StartApplication(again, folder.appPath(), TestPassword);
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->exportFolderWarning);
    EXPECT_TRUE(QFileInfo(exports).isDir());
}
