/*
 * Tests for the roller-shutter price store, each on a fresh database from TempDataFolder.
 * SaveRollPrices writes one ExtraROLtim row per combination: a price table for the chosen group
 * and a 60-character rates text in ExtraTxt4. The discount of group g sits at offset 3·g and its
 * profit at 30 + 3·g, each as three digits. It also writes one RollaTIM row with the combination's
 * discount and profit, and GetExtraPrice reads the group's fields back. Later tests cover the
 * refused saves, the conversion of pasted centimetre headings, the workbook name and the record of
 * which group wrote a rate last.
 */
#include "pricelists/extra_price_tables.h"
#include "pricelists/roller_prices.h"

#include "shell/database.h"
#include "temp_data_folder.h"

#include "shell/translation.h"

#include <gtest/gtest.h>

namespace {
const QString SmallTable = QStringLiteral("00000000000001000,00^0001000,000000123,45^");

// Gives -1 when the query yields no row, so a failed query never passes as an empty table.
long long count(const Database& db, const char* table) {
    auto row = db.selectFirst(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)));
    return row && row->has_value() ? (**row)[0].toLongLong() : -1;
}

// Gives a null string when there is no ExtraROLtim row.
QString storedRates(const Database& db) {
    auto row = db.selectFirst(QStringLiteral("select ExtraTxt4 from ExtraROLtim"));
    return row && row->has_value() ? (**row)[0].toString() : QString();
}
} // namespace

TEST(RollerPrices, SavingANewCombinationWritesTheTableItsGroupRatesAndTheCombinationRates) {
    TempDataFolder folder;
    const Database& db = folder.app().MainConnection;
    // The key is construction, box and slat; construction 5 is stored as roller type 4.
    const RollKey key{5, 12, 7};
    ASSERT_TRUE(
        SaveRollPrices(db, key, SmallTable, 4, {QStringLiteral("12,4"), QStringLiteral("30")}));

    auto row = db.selectFirst(QStringLiteral(
        "select TyposR, KoutiID, FyllaID, TimoSTRING4, TimoSTRING3 from ExtraROLtim"));
    ASSERT_TRUE(row && row->has_value());
    EXPECT_EQ((**row)[0].toInt(), 4) << "the roller type is the construction's ID less 1";
    EXPECT_EQ((**row)[1].toInt(), 12);
    EXPECT_EQ((**row)[2].toInt(), 7);
    EXPECT_EQ((**row)[3].toString(), SmallTable);
    EXPECT_TRUE((**row)[4].isNull()) << "the other groups' tables stay empty";
    // Group 4 puts its discount at offset 4·3 = 12 and its profit at 30 + 12 = 42. The box text
    // "12,4" is stored as the whole number 012.
    QString expected(60, u'0');
    expected.replace(12, 3, QStringLiteral("012"));
    expected.replace(42, 3, QStringLiteral("030"));
    EXPECT_EQ(storedRates(db), expected);

    auto rates = db.selectFirst(QStringLiteral("select Ekptosi, Kerdos from RollaTIM where "
                                               "TyposR=4 and KoutiID=12 and FyllaID=7"));
    ASSERT_TRUE(rates && rates->has_value());
    EXPECT_DOUBLE_EQ((**rates)[0].toDouble(), 12.4) << "the combination keeps the decimals";
    EXPECT_DOUBLE_EQ((**rates)[1].toDouble(), 30);

    // The type, box and slat are followed by the group, 4. The group's fields give whole numbers,
    // unlike the RollaTIM row.
    auto read = GetExtraPrice(db, 4, 12, 7, 4, ExtraPriceKind::RollerShutter);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, SmallTable);
    EXPECT_EQ(read->discount, 12);
    EXPECT_EQ(read->profit, 30);

    // A second save of another group rewrites the same rows.
    ASSERT_TRUE(
        SaveRollPrices(db, key, SmallTable, 9, {QStringLiteral("5"), QStringLiteral("999")}));
    // Saving a second group updates the combination's rows in place rather than adding rows.
    EXPECT_EQ(count(db, "ExtraROLtim"), 1);
    EXPECT_EQ(count(db, "RollaTIM"), 1);
    // Group 9 fills offsets 27 and 57, the last field of each half, and leaves group 4's fields as
    // they were.
    expected.replace(27, 3, QStringLiteral("005"));
    expected.replace(57, 3, QStringLiteral("999"));
    EXPECT_EQ(storedRates(db), expected);
}

TEST(RollerPrices, AShortStoredRatesTextIsCompletedBeforeTheGroupIsWritten) {
    TempDataFolder folder;
    const Database& db = folder.app().MainConnection;
    // The stored text is only 20 characters and holds group 0's discount 007 for roller type 3,
    // the row that key {4, 1, 2} addresses.
    ASSERT_TRUE(db.execute(QStringLiteral("insert into ExtraROLtim (KoutiID, FyllaID, TyposR, "
                                          "ExtraTxt4) values (1, 2, 3, '00700000000000000000')")));
    ASSERT_TRUE(
        SaveRollPrices(db, {4, 1, 2}, SmallTable, 1, {QStringLiteral("8"), QStringLiteral("9")}));
    // Group 1's discount goes to offset 3 and its profit to 33. Zeros fill the text up to 60
    // characters, and group 0's 007 survives.
    EXPECT_EQ(storedRates(db), QStringLiteral("007008") + QString(27, u'0') +
                                   QStringLiteral("009") + QString(24, u'0'));
}

TEST(RollerPrices, AnUntouchedBoxKeepsItsGroupFieldAndOnlyTheGroupsOwnRateWithMoreDigits) {
    // Group 4 holds the discount field "123", its box showing 123, and a
    // profit field that is no number, its box showing 0; the combination's
    // profit is 10, another group's.
    const QString oldRates =
        QString(12, u'0') + QStringLiteral("123") + QString(27, u'0') + QStringLiteral("0x5");
    const struct {
        const char* why;
        double storedDiscount;
        std::optional<WrittenRollRate> discountWritten;
        const char* stored;
        std::optional<double> written;
    } cases[] = {
        {"a rate no window wrote that rounds to the group's field", 123.456, std::nullopt,
         "123.456", std::nullopt},
        {"the rate this window wrote from this group", 123.456, WrittenRollRate{4, 123.456},
         "123.456", std::nullopt},
        {"the rate this window wrote from another group", 123.456, WrittenRollRate{2, 123.456},
         "123.0", 123},
        {"a rate that does not round to the group's field", 123.5, std::nullopt, "123.0", 123},
    };
    // Each case starts from a fresh folder, so no rows carry over from the case before.
    for (const auto& c : cases) {
        TempDataFolder folder;
        const Database& db = folder.app().MainConnection;
        ASSERT_TRUE(db.execute(QStringLiteral("insert into ExtraROLtim (KoutiID, FyllaID, TyposR, "
                                              "ExtraTxt4) values (1, 2, 3, ?)"),
                               {oldRates}));
        ASSERT_TRUE(db.execute(QStringLiteral("insert into RollaTIM (KoutiID, FyllaID, TyposR, "
                                              "Ekptosi, Kerdos) values (1, 2, 3, ?, 10)"),
                               {c.storedDiscount}));
        RollRateBoxes rates{QStringLiteral("123"), QStringLiteral("0"), true, true};
        // This records who last wrote the combination's discount: no one, group 4 or group 2.
        rates.written[0] = c.discountWritten;
        const auto saved = SaveRollPrices(db, {4, 1, 2}, std::nullopt, 4, rates);
        ASSERT_TRUE(saved) << c.why;
        // The discount is left alone, with no written value, only when the stored 123.456 rounds
        // to the group's 123 and no other group wrote it. 123.5 rounds to 124, so 123 is written.
        EXPECT_EQ(saved->discount, c.written) << c.why;
        EXPECT_EQ(saved->profit, 0.0) << c.why << ": another group's profit gives way";
        EXPECT_EQ(storedRates(db).toStdString(), (oldRates + QString(15, u'0')).toStdString())
            << c.why << ": the short text is completed, the untouched fields kept";
        // SQLite's quote() shows the stored literal, so a written real 123 reads as 123.0 while a
        // kept 123.456 stays as it was.
        auto row =
            db.selectFirst(QStringLiteral("select quote(Ekptosi), quote(Kerdos) from RollaTIM"));
        ASSERT_TRUE(row && row->has_value());
        EXPECT_EQ((**row)[0].toString(), QString::fromLatin1(c.stored)) << c.why;
        // The profit box shows 0 and replaces the stored 10.
        EXPECT_EQ((**row)[1].toString(), QStringLiteral("0.0")) << c.why;
    }

    // A combination without its rates row gets the boxes' numbers, touched or not.
    TempDataFolder folder;
    const Database& db = folder.app().MainConnection;
    const RollRateBoxes rates{QStringLiteral("7"), QStringLiteral("9"), true, true};
    // With no RollaTIM row there is nothing to keep, so both box values are written.
    ASSERT_TRUE(SaveRollPrices(db, {4, 5, 6}, SmallTable, 0, rates));
    auto fresh = db.selectFirst(
        QStringLiteral("select Ekptosi, Kerdos from RollaTIM where KoutiID=5 and FyllaID=6"));
    ASSERT_TRUE(fresh && fresh->has_value());
    EXPECT_EQ((**fresh)[0].toDouble(), 7);
    EXPECT_EQ((**fresh)[1].toDouble(), 9);
}

TEST(RollerPrices, ARefusedSaveWritesNothing) {
    TempDataFolder folder;
    const Database& db = folder.app().MainConnection;
    const struct {
        const char* why;
        RollKey key;
        int group;
        RollRateBoxes rates;
        QString text;
    } refused[] = {
        {"a discount of 1000",
         {5, 1, 1},
         0,
         {QStringLiteral("1000"), QStringLiteral("0")},
         SmallTable},
        {"a negative profit",
         {5, 1, 1},
         0,
         {QStringLiteral("0"), QStringLiteral("-5")},
         SmallTable},
        {"a rate that is no number",
         {5, 1, 1},
         0,
         {QStringLiteral("abc"), QStringLiteral("0")},
         SmallTable},
        {"a rate with an exponent",
         {5, 1, 1},
         0,
         {QStringLiteral("1e2"), QStringLiteral("0")},
         SmallTable},
        {"a rate with a sign it has no place for",
         {5, 1, 1},
         0,
         {QStringLiteral("5"), QStringLiteral("+5")},
         SmallTable},
        {"a construction not yet stored",
         {0, 1, 1},
         0,
         {QStringLiteral("1"), QStringLiteral("1")},
         SmallTable},
        {"the error entry's box",
         {5, 0, 1},
         0,
         {QStringLiteral("1"), QStringLiteral("1")},
         SmallTable},
        {"group 10", {5, 1, 1}, 10, {QStringLiteral("1"), QStringLiteral("1")}, SmallTable},
        {"a shifted table",
         {5, 1, 1},
         0,
         {QStringLiteral("1"), QStringLiteral("1")},
         QStringLiteral("00000000000^")},
    };
    // The window shows the reason as the second line of its message.
    const auto rate =
        SaveRollPrices(db, {5, 1, 1}, SmallTable, 0, {QStringLiteral("1000"), QStringLiteral("0")});
    ASSERT_FALSE(rate);
    EXPECT_EQ(rate.errorMessage(), Translate(QStringLiteral("EkptosiKerdosEktosOrion")));
    EXPECT_TRUE(rate.errorMessage().front().isUpper());
    // All cases share one database, so the zero counts after each case show that no refused save
    // left a row behind.
    for (const auto& r : refused) {
        EXPECT_FALSE(SaveRollPrices(db, r.key, r.text, r.group, r.rates)) << r.why;
        EXPECT_EQ(count(db, "ExtraROLtim"), 0) << r.why;
        EXPECT_EQ(count(db, "RollaTIM"), 0) << r.why;
    }
}

TEST(RollerPrices, CentimetreTablesHaveTheirHeadingsMadeMillimetres) {
    // Two rows of three cells: row 0 holds an empty corner and the two widths, and column 0 of row
    // 1 holds a height.
    const auto table = [](std::optional<double> firstWidth) {
        PastedPrices prices;
        prices.Rows = 2;
        prices.Cols = 3;
        prices.Cells = {std::nullopt, firstWidth, 70.0, 100.0, 55.5, 60.0};
        return prices;
    };
    PastedPrices centimetres = table(60.0);
    // A first width of 60 is taken as centimetres, so the widths and the height are multiplied by
    // ten: 60→600, 70→700, 100→1000.
    ConvertCentimetreHeadings(centimetres);
    EXPECT_EQ(centimetres.Cells,
              (std::vector<std::optional<double>>{std::nullopt, 600.0, 700.0, 1000.0, 55.5, 60.0}))
        << "prices stay as pasted";

    PastedPrices millimetres = table(290.0);
    // A first width of 290 is taken as millimetres, and the cells are left unchanged.
    ConvertCentimetreHeadings(millimetres);
    EXPECT_EQ(millimetres.Cells, table(290.0).Cells);

    PastedPrices noWidth = table(std::nullopt);
    ConvertCentimetreHeadings(noWidth);
    // An empty first width is read as 0, and the headings are converted.
    EXPECT_EQ(noWidth.Cells[2], 700.0) << "an empty first width counts as 0";
}

TEST(RollerPrices, TheWorkbookIsNamedByTypeBoxAndSlat) {
    // The name is R, then the roller type (the construction less 1), then the box and the slat as
    // three digits each: {5, 12, 7} gives R4, 012, 007.
    EXPECT_EQ(RollWorkbookName({5, 12, 7}), QStringLiteral("R4012007"));
    // The type is not padded: construction 11 gives type 10, followed by 001 and 123.
    EXPECT_EQ(RollWorkbookName({11, 1, 123}), QStringLiteral("R10001123"));
}

// The combination keeps one discount and one profit whichever group wrote
// them last: only the group that wrote a rate is given it back.
TEST(RollerPrices, AWrittenRateBelongsToTheGroupAndCombinationThatWroteItAlone) {
    const RollKey box165{14, 2, 15};
    const RollKey otherSlat{14, 2, 16};
    RollRatesWritten written;
    // The arguments are key, group, rate (0 for discount, 1 for profit) and value.
    written.note(box165, 1, 0, 5.5);
    written.note(box165, 3, 1, 12.25);
    EXPECT_EQ(written.fromGroup(box165, 1).discount, 5.5);
    // Group 1 wrote only the discount, so it has no profit.
    EXPECT_EQ(written.fromGroup(box165, 1).profit, std::nullopt);
    EXPECT_EQ(written.fromGroup(box165, 3).profit, 12.25);
    EXPECT_EQ(written.fromGroup(box165, 0).discount, std::nullopt);
    // A record is tied to the full key; a different slat finds nothing.
    EXPECT_EQ(written.fromGroup(otherSlat, 1).discount, std::nullopt);
    // Another group's save takes the combination's discount over.
    written.note(box165, 0, 0, 6);
    EXPECT_EQ(written.fromGroup(box165, 0).discount, 6);
    // Group 0's later discount replaces group 1's claim on it, so group 1 gets nothing back.
    EXPECT_EQ(written.fromGroup(box165, 1).discount, std::nullopt);
}
