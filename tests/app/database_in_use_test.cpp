// Another workstation holding the main database is told in the interface's
// language wherever the user meets it: at start, opening a construction and
// saving one, in either designer.

#include "app/main_window.h"
#include "catalogue/catalogue_cell_delegate.h"
#include "catalogue/catalogue_window.h"
#include "controls/xp_button.h"
#include "designer/standard_designer_window.h"
#include "shell/app_state.h"
#include "shell/startup.h"
#include "special/special_designer_window.h"

#include "designers_in_main_window.h"
#include "fake_message_boxes.h"
#include "other_workstation.h"
#include "synthetic_input.h"
#include "temp_data_folder.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <optional>

namespace {

const QString GreekInUse =
    QStringLiteral("Η βάση δεδομένων vantra.mdb χρησιμοποιείται από άλλον χρήστη. Δοκιμάστε ξανά.");

// No word in Latin letters but the file's name: no English line slipped in.
void ExpectGreekOnly(const QString& text) {
    QString rest = text;
    rest.remove(QStringLiteral("vantra.mdb"));
    EXPECT_FALSE(rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << text.toStdString();
}

class DatabaseInUse : public DesignersInMainWindow {
protected:
    DatabaseInUse() : DesignersInMainWindow(1) {} // Greek

    QWidget* designer() {
        return special() ? static_cast<QWidget*>(special()) : static_cast<QWidget*>(standard());
    }

    int insert(int category) {
        auto added = data.app().MainConnection.execute(
            QStringLiteral("INSERT INTO Kufomata (Katigoria, Perigrafi, Korbel, fores, MinMaxKuf) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {category, QStringLiteral("Held"), QStringLiteral("******00:01,01=08X08"),
             QStringLiteral("0"), QStringLiteral("0400050016002400")});
        EXPECT_TRUE(added.ok()) << added.errorMessage().toStdString();
        return static_cast<int>(data.app().MainConnection.lastInsertId());
    }

    QWidget* saveButton() {
        return special() ? static_cast<QWidget*>(special()->Command10)
                         : static_cast<QWidget*>(standard()->Command10);
    }
};

const int Categories[] = {1, 54}; // the standard designer's, the special one's

} // namespace

TEST_F(DatabaseInUse, OpeningAConstructionHeldElsewhereIsToldInGreek) {
    for (const int category : Categories) {
        SCOPED_TRACE(category);
        const int id = insert(category);
        select(id, category);
        boxes.shown.clear();
        {
            OtherWorkstation other(data.dataPath());
            boxes.answer(MessageAnswer::Cancel);
            click(catalogue()->Command2);
        }
        Settle();
        ASSERT_EQ(boxes.shown.size(), 1u);
        const QString& text = boxes.shown[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Η κατασκευή δεν μπόρεσε να διαβαστεί.")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(GreekInUse)) << text.toStdString();
        ExpectGreekOnly(text);
        EXPECT_EQ(designer(), nullptr);
    }
}

TEST_F(DatabaseInUse, ASaveRefusedWhileAnotherWorkstationReadsIsToldInGreek) {
    for (const int category : Categories) {
        SCOPED_TRACE(category);
        const int id = insert(category);
        select(id, category);
        click(catalogue()->Command2);
        ASSERT_NE(designer(), nullptr);
        boxes.shown.clear();
        {
            ReadingWorkstation other(data.dataPath());
            click(saveButton());
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        const QString& text = boxes.shown[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Η κατασκευή δεν αποθηκεύτηκε.")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(GreekInUse)) << text.toStdString();
        ExpectGreekOnly(text);
        designer()->close();
        Settle();
    }
}

namespace {
// The interface language of a new data folder, and the keys whose texts its
// glossa lacks, as the folder of an earlier version does.
void SetLanguage(const TempDataFolder& folder, int language,
                 std::initializer_list<const char*> lackedKeys = {}) {
    auto db = Database::open(folder.dataPath() + QStringLiteral("/techres.mdb"), TestPassword);
    ASSERT_TRUE(db);
    ASSERT_TRUE(
        db->execute(QStringLiteral("update pm_integer set Timi=? where ID=11"), {language}));
    for (const char* key : lackedKeys) {
        ASSERT_TRUE(db->execute(QStringLiteral("delete from glossa where greeklish=?"),
                                {QString::fromLatin1(key)}));
    }
}

// What a start leaves the user with: its result and, where it stops, the box
// it stops with.
struct Started {
    Result<OpenReport> result = OpenReport{};
    std::optional<MessageRequest> stopBox;
};

// As the program starts: its state installed, then opened, and the box of a
// start that stops made while that state stands; during is what stands
// around the start (another workstation holding a database).
template <typename During> Started StartOver(const TempDataFolder& folder, During during) {
    auto state = std::make_unique<AppState>();
    AppState& app = *state;
    auto previous = InstallApp(std::move(state));
    Started started;
    during([&] {
        started.result = StartApplication(app, folder.appPath(), TestPassword);
        started.stopBox = StartStopMessage(started.result);
    });
    app.CloseConnections();
    InstallApp(std::move(previous));
    return started;
}

const QString GreekStopTitle = QStringLiteral("Σφάλμα");
const QString EnglishStopTitle = QStringLiteral("Error");

// A start that stops shows what stopped it under a title in the same
// language.
void ExpectStopBox(const Started& started, const QString& title) {
    ASSERT_FALSE(started.result);
    ASSERT_TRUE(started.stopBox);
    EXPECT_EQ(started.stopBox->text, started.result.errorMessage());
    EXPECT_EQ(started.stopBox->title.toStdString(), title.toStdString());
    EXPECT_EQ(started.stopBox->icon, MessageIcon::Critical);
}

} // namespace

// The language is known before the main database opens; a data folder of an
// earlier version, whose glossa lacks the text, still says it in Greek.
TEST(DatabaseInUseAtStart, AMainDatabaseHeldElsewhereStopsTheStartInTheInterfaceLanguage) {
    const struct {
        int language;
        bool olderFolder;
        QString expected;
        QString title;
    } cases[] = {
        {1, false, GreekInUse, GreekStopTitle},
        {1, true, GreekInUse, GreekStopTitle},
        {2, false,
         QStringLiteral("The database vantra.mdb is in use by another user. Please try again."),
         EnglishStopTitle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        SCOPED_TRACE(c.olderFolder);
        TempDataFolder folder(false);
        if (c.olderFolder)
            SetLanguage(folder, c.language, {"Vasi se xrisi apo allo xristi", "Sfalma"});
        else
            SetLanguage(folder, c.language);
        const Started started = StartOver(folder, [&](auto start) {
            OtherWorkstation other(folder.dataPath());
            start();
        });
        ASSERT_FALSE(started.result);
        EXPECT_EQ(started.result.errorMessage(), c.expected);
        ExpectStopBox(started, c.title);
    }
}

// A damaged main database is told in the interface language too, whether or
// not the folder's glossa knows the text.
TEST(DatabaseInUseAtStart, ADamagedMainDatabaseStopsTheStartInTheInterfaceLanguage) {
    const struct {
        int language;
        bool olderFolder;
        const char* said;
        QString title;
    } cases[] = {
        {1, false, ": το αρχείο είναι κατεστραμμένο.", GreekStopTitle},
        {1, true, ": το αρχείο είναι κατεστραμμένο.", GreekStopTitle},
        {2, false, ": the file is damaged.", EnglishStopTitle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        SCOPED_TRACE(c.olderFolder);
        TempDataFolder folder(false);
        if (c.olderFolder)
            SetLanguage(folder, c.language, {"Vasi katestrammeni", "Sfalma"});
        else
            SetLanguage(folder, c.language);
        const QString main = folder.dataPath() + QStringLiteral("/vantra.mdb");
        {
            // Every page behind the first overwritten: the file still opens
            // as this program's, and what it holds is damaged.
            constexpr qint64 FirstPage = 1024;
            QFile file(main);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            const qint64 rest = file.size() - FirstPage;
            ASSERT_GT(rest, 0);
            ASSERT_TRUE(file.seek(FirstPage));
            ASSERT_EQ(file.write(QByteArray(rest, '\x55')), rest);
        }
        const Started started = StartOver(folder, [](auto start) { start(); });
        ASSERT_FALSE(started.result);
        EXPECT_EQ(started.result.errorMessage().toStdString(),
                  (QDir::toNativeSeparators(main) + QString::fromUtf8(c.said)).toStdString());
        ExpectStopBox(started, c.title);
    }
}

// What start-up says of a main database that is not this program's is said
// in the interface language too.
TEST(DatabaseAtStart, AMainDatabaseNotOfThisProgramIsToldInTheInterfaceLanguage) {
    enum class Main { Foreign, LackingATable };
    const struct {
        Main main;
        int language;
        const char* said;
        QString title;
    } cases[] = {
        {Main::Foreign, 1,
         ": το αρχείο δεν είναι βάση δεδομένων αυτού του προγράμματος ή ο κωδικός της βάσης "
         "δεδομένων είναι λάθος.",
         GreekStopTitle},
        {Main::Foreign, 2,
         ": the file is not a database of this program or the database password is wrong.",
         EnglishStopTitle},
        {Main::LackingATable, 1,
         ": το αρχείο είναι κατεστραμμένο ή δεν είναι βάση δεδομένων αυτού του προγράμματος· "
         "του λείπει ο πίνακας Kufomata.",
         GreekStopTitle},
        {Main::LackingATable, 2,
         ": the file is damaged or is not a database of this program; it lacks the table "
         "Kufomata.",
         EnglishStopTitle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        TempDataFolder folder(false);
        SetLanguage(folder, c.language);
        const QString main = folder.dataPath() + QStringLiteral("/vantra.mdb");
        if (c.main == Main::Foreign) {
            QFile file(main);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(QByteArray(4096, '\x2A')), 4096);
        } else {
            auto db = Database::open(main, TestPassword);
            ASSERT_TRUE(db);
            ASSERT_TRUE(db->execute(QStringLiteral("drop table Kufomata")));
        }
        const Started started = StartOver(folder, [](auto start) { start(); });
        ASSERT_FALSE(started.result);
        EXPECT_EQ(started.result.errorMessage().toStdString(),
                  (QDir::toNativeSeparators(main) + QString::fromUtf8(c.said)).toStdString());
        ExpectStopBox(started, c.title);
    }
}

// Until the folder's own language is read, the program speaks the one a new
// folder would start in: that of the system, not the folder's.
TEST(DatabaseAtStart, TheParameterDatabaseHeldElsewhereIsToldInTheSystemsLanguage) {
    TempDataFolder folder(false);
    const bool greekSystem = QLocale::system().language() == QLocale::Greek;
    SetLanguage(folder, greekSystem ? 2 : 1);
    auto other = Database::open(folder.dataPath() + QStringLiteral("/techres.mdb"), TestPassword);
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->execute(QStringLiteral("BEGIN EXCLUSIVE")));
    const Started started = StartOver(folder, [](auto start) { start(); });
    (void)other->execute(QStringLiteral("ROLLBACK"));
    ASSERT_FALSE(started.result);
    ExpectStopBox(started, greekSystem ? GreekStopTitle : EnglishStopTitle);
    EXPECT_EQ(started.result.errorMessage(),
              greekSystem
                  ? QString(GreekInUse)
                        .replace(QStringLiteral("vantra.mdb"), QStringLiteral("techres.mdb"))
                  : QStringLiteral("The database techres.mdb is in use by another "
                                   "user. Please try again."));
}

// A folder that cannot be prepared stops the start before any language of
// its own is read: it is titled in the system's language too.
TEST(DatabaseAtStart, AFolderThatCannotBePreparedStopsUnderATitleInTheSystemsLanguage) {
    TempDataFolder folder(false);
    const bool greekSystem = QLocale::system().language() == QLocale::Greek;
    SetLanguage(folder, greekSystem ? 2 : 1);
    const QString pictures = folder.dataPath() + QStringLiteral("/Vantrakuf");
    ASSERT_TRUE(QDir(pictures).removeRecursively());
    {
        QFile inPlaceOfTheFolder(pictures);
        ASSERT_TRUE(inPlaceOfTheFolder.open(QIODevice::WriteOnly));
    }
    const Started started = StartOver(folder, [](auto start) { start(); });
    ExpectStopBox(started, greekSystem ? GreekStopTitle : EnglishStopTitle);
    // The text under the title speaks the same language.
    const QString said = greekSystem ? QStringLiteral("Δεν μπορεί να δημιουργηθεί ο φάκελος %1.")
                                     : QStringLiteral("Cannot create the folder %1.");
    EXPECT_EQ(started.result.errorMessage(), said.arg(pictures));
}

TEST(DatabaseAtStart, TheReadOnlyWarningIsInTheInterfaceLanguage) {
    TempDataFolder folder;
    OpenReport report;
    report.readOnlyFiles = {QStringLiteral("/shop/dataloc/vantra.mdb")};
    for (const auto& [language, said] :
         {std::pair{1, "Αυτές οι βάσεις δεδομένων μπορούν μόνο να διαβαστούν· τίποτα δεν μπορεί "
                       "να αποθηκευτεί σε αυτές:\r\n/shop/dataloc/vantra.mdb"},
          std::pair{2, "These databases can only be read; nothing can be saved in them:\r\n"
                       "/shop/dataloc/vantra.mdb"}}) {
        folder.app().LanguageIndex = quint8(language);
        folder.app().TranslationCache.clear();
        const auto warning = ReadOnlyWarning(report);
        ASSERT_TRUE(warning);
        EXPECT_EQ(warning->text.toStdString(), std::string(said));
    }
}
