/*
 * Checks LoadHardwareItems on the supplier database. For one kind and company it returns only rows
 * with a non-blank code, in the order of the codes as stored, each text being the trimmed code, a
 * space and the trimmed description cut to 45 characters. A read that fails gives a false result
 * instead of a list.
 */
#include "special/hardware_items.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

TEST(HardwareItems, ListsTheCodedItemsOfAKindAndCompanyInCodeOrder) {
    TempDataFolder folder;
    const Database& db = folder.app().SupplierConnection;
    const QString fifty = QStringLiteral("A description of exactly fifty characters, long!!!");
    ASSERT_EQ(fifty.size(), 50);
    // Rows of kind 16 for company 7: the blank and null codes exercise the filter, and the
    // 50-character description exercises the cut.
    for (const auto& [code, description] : std::initializer_list<std::pair<QVariant, QVariant>>{
             {QStringLiteral("ZZ-9"), fifty},
             {QStringLiteral("  "), QStringLiteral("no code")},
             {QVariant(), QStringLiteral("null code")},
             {QStringLiteral("AA-1"), QVariant()},
             {QStringLiteral(" MM-5 "), QStringLiteral("  middle  ")},
         }) {
        ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO DIAFORA (Eidos, IDProm, Kodikos, "
                                              "Perigrafi) VALUES (16, 7, ?, ?)"),
                               {code, description}));
    }
    // Another company's item of the same kind.
    ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO DIAFORA (Eidos, IDProm, Kodikos, "
                                          "Perigrafi) VALUES (16, 8, 'BB-2', 'other')")));

    const auto items = LoadHardwareItems(db, 16, 7);
    ASSERT_TRUE(items) << items.errorMessage().toStdString();
    ASSERT_EQ(items->size(), 3);
    // The order is the stored codes', blanks and all.
    EXPECT_EQ(items->at(0).text, QStringLiteral("MM-5 middle"));
    // A null description leaves the code followed by the space.
    EXPECT_EQ(items->at(1).text, QStringLiteral("AA-1 "));
    EXPECT_EQ(items->at(2).text, QStringLiteral("ZZ-9 ") + fifty.left(45));
    EXPECT_GT(items->at(0).id, 12);

    // The example supplier set has kind 2 items for the first company.
    const auto seeded = LoadHardwareItems(db, 2, 1);
    ASSERT_TRUE(seeded);
    EXPECT_EQ(*seeded, (QList<HardwareItem>{{2, QStringLiteral("GY-204 Glazing gasket 4 mm")}}));
}

TEST(HardwareItems, AFailedReadIsAnError) {
    TempDataFolder folder;
    ASSERT_TRUE(folder.app().SupplierConnection.execute(QStringLiteral("DROP TABLE DIAFORA")));
    // With the table gone, the call returns a false result.
    EXPECT_FALSE(LoadHardwareItems(folder.app().SupplierConnection, 1, 1));
}
