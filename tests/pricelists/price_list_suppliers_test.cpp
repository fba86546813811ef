/*
 * Checks two helpers that feed the price list. ColourGroupNames turns a company's colour-group
 * text into ten group entries, each with a caption and a colour, or falls back to two translated
 * default names when the text is too short. LoadPriceListCompanies and LoadPriceListSeries read
 * suppliers and their series from a table named by the caller, over the supplier connection of a
 * temporary data folder. The test rows are added on top of whatever that folder already holds.
 */
#include "pricelists/price_list_suppliers.h"

#include "shell/translation.h"

#include "support/temp_data_folder.h"

#include <gtest/gtest.h>

TEST(PriceListSuppliers, ColourGroupsNeedOneHundredAndFiftyCharacters) {
    TempDataFolder data; // the default names are translated
    // White plus 15 filler characters fills 20 characters, so Grey starts the next field. The
    // filler never shows up in a caption.
    const QString named = QStringLiteral("White") + QString(15, u'@') + QStringLiteral("Grey");
    // At 149 characters the text is one short of the 150 needed. The two translated default names
    // are used instead, the third caption is empty, and the first group gets no valid colour.
    const auto twoGroups = ColourGroupNames(named + QString(149 - named.size(), u'@'));
    EXPECT_EQ(twoGroups[0].caption, Translate(QStringLiteral("Lefko")));
    EXPECT_EQ(twoGroups[1].caption, Translate(QStringLiteral("Egxromo")));
    EXPECT_TRUE(twoGroups[2].caption.isEmpty());
    EXPECT_FALSE(twoGroups[0].colour.isValid());

    // At exactly 150 characters the fields are read. Named groups keep their trimmed text, and
    // unnamed ones are captioned " #n" with n counted from 1, so index 2 gives " #3".
    const auto tenGroups = ColourGroupNames(named + QString(150 - named.size(), u'@'));
    EXPECT_EQ(tenGroups[0].caption, QStringLiteral("White"));
    // Here a named group carries the colour (0, 0, 255) and an unnamed one (128, 128, 128).
    EXPECT_EQ(tenGroups[0].colour, QColor(0, 0, 255));
    EXPECT_EQ(tenGroups[1].caption, QStringLiteral("Grey"));
    EXPECT_EQ(tenGroups[2].caption, QStringLiteral(" #3"));
    EXPECT_EQ(tenGroups[2].colour, QColor(128, 128, 128));
    // Fields past the end of the text are unnamed groups too.
    EXPECT_EQ(tenGroups[8].caption, QStringLiteral(" #9"));
    EXPECT_EQ(tenGroups[9].caption, QStringLiteral(" #10"));
}

TEST(PriceListSuppliers, CompaniesWithoutANameAreLeftOutAndSeriesKeepTheirNumbers) {
    TempDataFolder data;
    const Database& db = data.app().SupplierConnection;
    // Company 3 has a name of blanks, 4 is switched off, and 5 has spaces around both its name and
    // its group text. Only the padded one is checked in place: it comes back third, trimmed.
    ASSERT_TRUE(db.execute(QStringLiteral("insert into ETAIRIES_PROFIL (ID, Onoma, Enable, "
                                          "OmadesColor) values (3, '  ', -1, 'x'), (4, 'Off', 0, "
                                          "''), (5, ' Fifth ', -1, ' groups ')"))
                    .ok());
    const auto companies = LoadPriceListCompanies(db, QStringLiteral("ETAIRIES_PROFIL"));
    ASSERT_TRUE(companies.ok());
    ASSERT_EQ(companies->size(), 3);
    EXPECT_EQ((*companies)[2].id, 5);
    EXPECT_EQ((*companies)[2].name, QStringLiteral("Fifth"));
    EXPECT_EQ((*companies)[2].colourGroups, QStringLiteral("groups"));

    // The third series of company 2 is number 4, so a series keeps its stored number and not its
    // position in the list.
    const auto series = LoadPriceListSeries(db, QStringLiteral("ETAIRIES_PROFIL"), 2);
    ASSERT_TRUE(series.ok());
    ASSERT_EQ(series->size(), 3);
    EXPECT_EQ((*series)[2].number, 4);
    EXPECT_EQ((*series)[2].name, QStringLiteral("PVC Sliding"));
    // The second series carries a fractional surcharge, 3.5, read as a double.
    EXPECT_EQ((*series)[1].surcharge, 3.5);
    // An unknown company still loads, as an empty list. Kufomata lacks the supplier columns, so
    // loading companies from it fails instead of returning rows.
    EXPECT_TRUE(LoadPriceListSeries(db, QStringLiteral("ETAIRIES_PROFIL"), 99)->isEmpty());
    EXPECT_FALSE(LoadPriceListCompanies(db, QStringLiteral("Kufomata")).ok());
}
