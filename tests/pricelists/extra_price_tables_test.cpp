/*
 * Tests the extra price tables kept per key of three ids. SetExtraPrice writes one group's grid
 * text into one of ten TimoSTRING columns of the ExtraTIM row for the key, creating the row on its
 * first write. GetExtraPrice reads that text back. For roller shutters, it reads from ExtraROLtim
 * and also returns the group's discount and profit. SetGroupRates and GroupRatesString pack and
 * unpack those rates: ten three-digit discounts followed by ten three-digit profits.
 */
#include "pricelists/extra_price_tables.h"

#include "support/temp_data_folder.h"

#include <gtest/gtest.h>

namespace {
// Two one-cell grids that differ only in their price.
const QString TableA = QStringLiteral("00000000000001000,00^0001000,000000120,00^");
const QString TableB = QStringLiteral("00000000000001000,00^0001000,000000999,00^");

// Columns 0 to 2 are the key and columns 3 to 12 are groups 0 to 9, so group g is read at 3 + g.
std::vector<Row> extraRows(const Database& db) {
    auto rows = db.select(QStringLiteral(
        "select KufoID, EtairiasID, SeirasID, TimoSTRING0, TimoSTRING1, TimoSTRING2, "
        "TimoSTRING3, TimoSTRING4, TimoSTRING5, TimoSTRING6, TimoSTRING7, TimoSTRING8, "
        "TimoSTRING9 from ExtraTIM order by rowid"));
    EXPECT_TRUE(rows.ok());
    // On a failed select, an empty list makes the size assertions fail instead of indexing past
    // the end.
    return rows.ok() ? *rows : std::vector<Row>{};
}
} // namespace

TEST(ExtraPriceTables, AFirstWriteMakesTheRowWithOnlyThatGroupsTable) {
    TempDataFolder data;
    const Database& db = data.app().MainConnection;
    ASSERT_TRUE(SetExtraPrice(db, 42, 3, 7, TableA, 3).ok());
    auto rows = extraRows(db);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 42);
    EXPECT_EQ(rows[0][1].toInt(), 3);
    EXPECT_EQ(rows[0][2].toInt(), 7);
    for (int group = 0; group < 10; ++group) {
        if (group == 3)
            EXPECT_EQ(rows[0][3 + group].toString(), TableA);
        else
            EXPECT_TRUE(rows[0][3 + group].isNull()) << group;
    }

    // Later writes to the same key fill or overwrite their group in the one row, leaving other
    // groups null.
    ASSERT_TRUE(SetExtraPrice(db, 42, 3, 7, TableB, 9).ok());
    ASSERT_TRUE(SetExtraPrice(db, 42, 3, 7, TableB, 3).ok());
    rows = extraRows(db);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][3 + 3].toString(), TableB);
    EXPECT_EQ(rows[0][3 + 9].toString(), TableB);
    EXPECT_TRUE(rows[0][3 + 0].isNull());

    EXPECT_EQ(GetExtraPrice(db, 42, 3, 7, 3, ExtraPriceKind::Construction)->text, TableB);
    // A group or key never written reads as empty text, not as an error.
    EXPECT_EQ(GetExtraPrice(db, 42, 3, 7, 4, ExtraPriceKind::Construction)->text, QString());
    EXPECT_EQ(GetExtraPrice(db, 42, 3, 8, 3, ExtraPriceKind::Construction)->text, QString());
}

TEST(ExtraPriceTables, NothingIsStoredWithoutAStoredConstructionOrARealGroup) {
    TempDataFolder data;
    const Database& db = data.app().MainConnection;
    // A construction id of 0 is refused, and so are groups outside 0 to 9.
    EXPECT_FALSE(SetExtraPrice(db, 0, 1, 1, TableA, 0).ok());
    EXPECT_FALSE(SetExtraPrice(db, 5, 1, 1, TableA, 10).ok());
    EXPECT_FALSE(SetExtraPrice(db, 5, 1, 1, TableA, -1).ok());
    EXPECT_FALSE(GetExtraPrice(db, 5, 1, 1, 10, ExtraPriceKind::Construction).ok());
    // The refused writes leave no row behind.
    EXPECT_TRUE(extraRows(db).empty());
}

TEST(ExtraPriceTables, TheFirstOfTwoRowsOfOneKeyIsReadAndWritten) {
    TempDataFolder data;
    const Database& db = data.app().MainConnection;
    // An older file without the unique index may hold a key twice.
    ASSERT_TRUE(db.execute(QStringLiteral("drop index ExtraTIM_Key")).ok());
    ASSERT_TRUE(db.execute(QStringLiteral("insert into ExtraTIM (KufoID, EtairiasID, SeirasID, "
                                          "TimoSTRING0) values (1, 2, 3, ?), (1, 2, 3, ?)"),
                           {TableA, TableB})
                    .ok());
    EXPECT_EQ(GetExtraPrice(db, 1, 2, 3, 0, ExtraPriceKind::Construction)->text, TableA);
    ASSERT_TRUE(SetExtraPrice(db, 1, 2, 3, TableB, 1).ok());
    const auto rows = extraRows(db);
    ASSERT_EQ(rows.size(), 2u);
    // Group 1 of the first row is written, and the second row keeps its null.
    EXPECT_EQ(rows[0][4].toString(), TableB);
    EXPECT_TRUE(rows[1][4].isNull());
}

TEST(ExtraPriceTables, ARollerShutterTableComesWithItsGroupsDiscountAndProfit) {
    TempDataFolder data;
    const Database& db = data.app().MainConnection;
    // Discounts 005 and 010 for groups 0 and 1, eight zero discounts, then profits 120 and 080 and
    // eight zero profits.
    const QString rates =
        QStringLiteral("005010") + QString(24, u'0') + QStringLiteral("120080") + QString(24, u'0');
    ASSERT_TRUE(db.execute(QStringLiteral("insert into ExtraROLtim (TyposR, KoutiID, FyllaID, "
                                          "TimoSTRING1, ExtraTxt4) values (11, 4, 6, ?, ?)"),
                           {TableA, rates})
                    .ok());
    EXPECT_EQ(*GetExtraPrice(db, 11, 4, 6, 1, ExtraPriceKind::RollerShutter),
              (ExtraPrice{TableA, 10, 80}));
    // Group 0 has no table but still returns its rates of 5 and 120.
    EXPECT_EQ(*GetExtraPrice(db, 11, 4, 6, 0, ExtraPriceKind::RollerShutter),
              (ExtraPrice{QString(), 5, 120}));
    // A key with no row yields the empty ExtraPrice without failing.
    EXPECT_EQ(*GetExtraPrice(db, 11, 4, 7, 1, ExtraPriceKind::RollerShutter), ExtraPrice{});
}

TEST(ExtraPriceTables, GroupRatesKeepTenDiscountsThenTenProfitsOfThreeDigits) {
    QString rates;
    for (int group = 0; group < 10; ++group) {
        // Starting from empty text, group g gets discount g + 1 and profit 100 + g.
        auto changed = SetGroupRates(rates, group, {group + 1, 100 + group});
        ASSERT_TRUE(changed.ok());
        rates = *changed;
    }
    EXPECT_EQ(rates.toStdString(), "001002003004005006007008009010"
                                   "100101102103104105106107108109");
    // Group 9's discount sits at characters 27 to 29 and its profit at characters 57 to 59.
    EXPECT_EQ(GroupRatesString(rates, 9), (GroupRates{10, 109}));
    EXPECT_EQ(GroupRatesString(rates, 0), (GroupRates{1, 100}));
    // A short stored text reads zeros past its end.
    EXPECT_EQ(GroupRatesString(QStringLiteral("007"), 0), (GroupRates{7, 0}));
    EXPECT_EQ(GroupRatesString(QString(), 4), GroupRates{});
    // A stored rate holds digits: "1e3" is no rate of 1000, "-05" none of -5.
    EXPECT_EQ(GroupRatesString(QStringLiteral("1e3-05"), 0), GroupRates{});
    EXPECT_EQ(GroupRatesString(QStringLiteral("1e3-05"), 1), GroupRates{});
    // Rates above three digits, negative rates and group 10 are refused.
    EXPECT_FALSE(SetGroupRates(rates, 0, {1000, 0}).ok());
    EXPECT_FALSE(SetGroupRates(rates, 0, {0, -1}).ok());
    EXPECT_FALSE(SetGroupRates(rates, 10, {0, 0}).ok());
}
