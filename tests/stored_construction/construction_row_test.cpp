/*
 * Exercises storing one construction row in the Kufomata table through InsertConstructionRow,
 * LoadConstructionRow and UpdateConstructionRow on App().MainConnection, each test inside its own
 * TempDataFolder. They fix which columns an update writes: NumGen1 only when it is set, while
 * NumGen2 and AlloiTimos keep what direct SQL put there. Only the addressed row may change, and a
 * missing row is an error rather than a new insert. A write the database refuses leaves the row
 * and the row count as they were. Loading is also checked against NULL columns and against figures
 * stored as text.
 */
#include "shell/app_state.h"
#include "stored_construction/construction_row.h"
#include "stored_construction/construction_row_fields.h"
#include "stored_construction/drawing_string.h"
#include "stored_construction/series_matrix.h"
#include "support/temp_data_folder.h"

#include <gtest/gtest.h>

namespace {
// Fills every field the tests compare, with a Greek description to carry non-ASCII text through
// the database. Size limits, series matrices and the extras head are built through their
// formatting helpers, so each holds a well-formed stored value.
ConstructionRow sampleRow() {
    ConstructionRow row;
    row.Katigoria = 3;
    row.Perigrafi = QStringLiteral("Δίφυλλο ανοιγόμενο");
    row.Kodekf = QStringLiteral("D-2");
    row.NumTxt1 = QStringLiteral("first");
    row.NumTxt2 = QStringLiteral("second");
    row.NumGen1 = 12.5;
    row.MinMaxKuf = *FormatSizeLimits({400, 600, 2400, 2600});
    row.fores = QStringLiteral("0");
    row.Korbel = QStringLiteral("******00:01,01=08X08");
    row.NewKerdos = DefaultSeriesMatrix();
    row.Ergatora = DefaultSeriesMatrix();
    row.Prosteta = FormatExtrasHead(QStringLiteral("A"), QStringLiteral("B"));
    return row;
}

// Returns -1 when the query fails or yields no row, so a failed count never matches a real one.
long long constructionCount(const Database& db) {
    auto r = db.selectFirst(QStringLiteral("SELECT COUNT(*) FROM Kufomata"));
    return r && r->has_value() ? (**r)[0].toLongLong() : -1;
}
} // namespace

// Two inserts of the same row get increasing ids, and the row loaded by the first id equals what
// was inserted, field for field.
TEST(ConstructionRow, InsertGivesANewIdAndLoadReadsTheRowBack) {
    TempDataFolder folder;
    const Database& db = App().MainConnection;
    const ConstructionRow row = sampleRow();
    const auto first = InsertConstructionRow(db, row);
    ASSERT_TRUE(first) << first.errorMessage().toStdString();
    const auto second = InsertConstructionRow(db, row);
    ASSERT_TRUE(second);
    EXPECT_GT(*second, *first);

    const auto loaded = LoadConstructionRow(db, *first);
    ASSERT_TRUE(loaded) << loaded.errorMessage().toStdString();
    EXPECT_EQ(*loaded, row);
}

TEST(ConstructionRow, FirstAccountingFigureIsWrittenOnlyWhenSet) {
    TempDataFolder folder;
    const Database& db = App().MainConnection;
    ConstructionRow row = sampleRow();
    // With NumGen1 unset, the inserted row loads that figure as 0.0.
    row.NumGen1.reset();
    const auto id = InsertConstructionRow(db, row);
    ASSERT_TRUE(id);
    EXPECT_EQ(LoadConstructionRow(db, *id)->NumGen1, 0.0);

    // The price list stores the figures while the designer is open.
    ASSERT_TRUE(db.execute(
        QStringLiteral("UPDATE Kufomata SET NumGen1=?, NumGen2=?, AlloiTimos=? WHERE ID=?"),
        {7.25, 3.0, QStringLiteral("other"), *id}));
    row.Perigrafi = QStringLiteral("changed");
    // The update, with NumGen1 still unset, changes Perigrafi but keeps the 7.25, 3.0 and "other"
    // that the direct UPDATE wrote.
    ASSERT_TRUE(UpdateConstructionRow(db, *id, row));
    auto loaded = LoadConstructionRow(db, *id);
    EXPECT_EQ(loaded->Perigrafi, QStringLiteral("changed"));
    EXPECT_EQ(loaded->NumGen1, 7.25);
    EXPECT_EQ(loaded->NumGen2, 3.0);
    auto other =
        db.selectFirst(QStringLiteral("SELECT AlloiTimos FROM Kufomata WHERE ID=?"), {*id});
    EXPECT_EQ((**other)[0].toString(), QStringLiteral("other"));

    // Once set, NumGen1 is written and replaces the 7.25.
    row.NumGen1 = 9.0;
    ASSERT_TRUE(UpdateConstructionRow(db, *id, row));
    EXPECT_EQ(LoadConstructionRow(db, *id)->NumGen1, 9.0);
}

// Two identical rows are inserted, then the second is rewritten with every kind of field changed:
// category, code, size limits, fores, Korbel, both series matrices and the extras head. It must
// load back equal, while the first still equals sampleRow().
TEST(ConstructionRow, UpdateRewritesEveryWrittenColumnOfThatRowOnly) {
    TempDataFolder folder;
    const Database& db = App().MainConnection;
    const auto kept = InsertConstructionRow(db, sampleRow());
    const auto changed = InsertConstructionRow(db, sampleRow());
    ASSERT_TRUE(kept && changed);

    ConstructionRow row = sampleRow();
    row.Katigoria = 5;
    row.Kodekf = QStringLiteral("X");
    row.MinMaxKuf = *FormatSizeLimits({1, 2, 3, 4});
    row.fores = QStringLiteral("010");
    row.Korbel = QStringLiteral("40-48k04-44o******02:01,01=04X0404:01,05=04X0800:05,01=04X04");
    ASSERT_TRUE(WriteSeriesEntry(row.NewKerdos, 3, 2, 12.5));
    ASSERT_TRUE(WriteSeriesEntry(row.Ergatora, 100, 40, -12));
    row.Prosteta = FormatExtrasHead(QStringLiteral("C"), QString());
    ASSERT_TRUE(UpdateConstructionRow(db, *changed, row));

    EXPECT_EQ(*LoadConstructionRow(db, *changed), row);
    EXPECT_EQ(*LoadConstructionRow(db, *kept), sampleRow());
}

TEST(ConstructionRow, UpdateOfADeletedRowIsReportedAndNeverAddsItAgain) {
    TempDataFolder folder;
    const Database& db = App().MainConnection;
    const auto id = InsertConstructionRow(db, sampleRow());
    ASSERT_TRUE(id);
    ASSERT_TRUE(db.execute(QStringLiteral("DELETE FROM Kufomata WHERE ID=?"), {*id}));
    const long long before = constructionCount(db);

    // After the delete the update must fail, the count must stay the same so nothing was inserted
    // in its place, and the id must still fail to load.
    const Status updated = UpdateConstructionRow(db, *id, sampleRow());
    EXPECT_FALSE(updated);
    EXPECT_EQ(constructionCount(db), before);
    EXPECT_FALSE(LoadConstructionRow(db, *id));
    // No transaction is left open behind the failure.
    EXPECT_TRUE(InsertConstructionRow(db, sampleRow()));
}

TEST(ConstructionRow, LoadOfAMissingRowIsAnError) {
    TempDataFolder folder;
    // An id that no row has makes the load fail rather than return an empty row.
    EXPECT_FALSE(LoadConstructionRow(App().MainConnection, 987654));
}

TEST(ConstructionRow, NullColumnsLoadAsEmptyTextsAndFiguresWrittenAsTextStillRead) {
    TempDataFolder folder;
    const Database& db = App().MainConnection;
    // Only Katigoria and NumGen2 are set, with NumGen2 as the text "7,25" using a decimal comma.
    // Loading still gives 7.25; NULL Korbel gives an empty text, NULL NumGen1 gives 0.0, and a
    // NULL NewKerdos becomes the default matrix through SeriesMatrixFromStored.
    ASSERT_TRUE(
        db.execute(QStringLiteral("INSERT INTO Kufomata (Katigoria, NumGen2) VALUES (?, ?)"),
                   {4, QStringLiteral("7,25")}));
    // lastInsertId is read right after the insert, before any other statement runs on this
    // connection.
    const auto loaded = LoadConstructionRow(db, static_cast<int>(db.lastInsertId()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Katigoria, 4);
    EXPECT_EQ(loaded->Korbel, QString());
    EXPECT_EQ(loaded->NumGen1, 0.0);
    EXPECT_EQ(loaded->NumGen2, 7.25);
    EXPECT_EQ(SeriesMatrixFromStored(loaded->NewKerdos), DefaultSeriesMatrix());
}

TEST(ConstructionRow, FailingWriteLeavesNothingHalfWritten) {
    TempDataFolder folder;
    const Database& db = App().MainConnection;
    const auto id = InsertConstructionRow(db, sampleRow());
    ASSERT_TRUE(id);
    const long long before = constructionCount(db);
    // A write that the database refuses part way: after the row is changed.
    ASSERT_TRUE(db.executeScript(
        QStringLiteral("CREATE TRIGGER refuse_update AFTER UPDATE ON Kufomata BEGIN "
                       "SELECT RAISE(ABORT, 'refused'); END;"
                       "CREATE TRIGGER refuse_insert AFTER INSERT ON Kufomata BEGIN "
                       "SELECT RAISE(ABORT, 'refused'); END;")));

    ConstructionRow row = sampleRow();
    row.Perigrafi = QStringLiteral("half");
    ASSERT_TRUE(WriteSeriesEntry(row.NewKerdos, 1, 1, 5));
    // Both the refused update and the refused insert must leave the stored row equal to
    // sampleRow() and the count as before, so neither half-applies.
    EXPECT_FALSE(UpdateConstructionRow(db, *id, row));
    EXPECT_FALSE(InsertConstructionRow(db, row));
    EXPECT_EQ(*LoadConstructionRow(db, *id), sampleRow());
    EXPECT_EQ(constructionCount(db), before);

    ASSERT_TRUE(db.executeScript(
        QStringLiteral("DROP TRIGGER refuse_update; DROP TRIGGER refuse_insert;")));
    // With the triggers dropped, the same update succeeds and the changed row loads back.
    EXPECT_TRUE(UpdateConstructionRow(db, *id, row));
    EXPECT_EQ(*LoadConstructionRow(db, *id), row);
}
