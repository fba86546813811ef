/*
 * Checks the loaders for roller companies, their named series, and the boxes, slats and mechanisms
 * of one company and series. The rows come from a temporary data folder's supplier database. The
 * fixture adds an enabled company 7 and a disabled company 8, with boxes and slats whose flag
 * strings pick their series, and sixteen mechanisms. RollItemInSeries, the test of one item's flag
 * string, is also checked on its own, without a database.
 */
#include "pricelists/roller_selection.h"

#include "shell/database.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

namespace {
// Builds length '0' characters with a '1' at each 1-based series number; numbers beyond the length
// are dropped, so flagsFor({1, 20}, 19) gives nineteen characters with only the first set.
QString flagsFor(std::initializer_list<int> series, int length = 40) {
    QString flags(length, u'0');
    for (int s : series)
        if (s <= length)
            flags[s - 1] = u'1';
    return flags;
}

// Keeps the loader's order, so the comparisons below check order as well as membership.
std::vector<int> idsOf(const std::vector<RollItem>& items) {
    std::vector<int> ids;
    for (const RollItem& item : items)
        ids.push_back(item.id);
    return ids;
}

// A company of its own beside the example set, so that every row below is
// the test's.
class RollerSelection : public ::testing::Test {
protected:
    void SetUp() override {
        const Database& db = folder.app().SupplierConnection;
        // Onoma has spaces the loader must trim, and '@' characters follow each series name
        // without being part of it. Seira2 holds a flag and '@' only, so it has no name; Seira3's
        // flag is '0'.
        ASSERT_TRUE(db.execute(
            QStringLiteral("insert into ETAIRIES_ROLLA (ID, Onoma, Enable, OmadesColor, Seira1, "
                           "Seira2, Seira3, Seira20) values (7, ' Test rollers ', -1, 'White', "
                           "'1First@@@', '1@@@@@@', '0Third@@', '1Last@@@')")));
        // Disabled, so it must not be offered among the companies.
        ASSERT_TRUE(db.execute(QStringLiteral(
            "insert into ETAIRIES_ROLLA (ID, Onoma, Enable) values (8, 'Switched off', 0)")));
        const struct {
            int id;
            QString flags;
        } boxes[] = {{101, flagsFor({1})},
                     {102, QString()},
                     {103, flagsFor({3})},
                     {104, flagsFor({1, 20}, 19)},
                     {105, flagsFor({20}, 20)}};
        for (const auto& box : boxes)
            ASSERT_TRUE(db.execute(QStringLiteral("insert into R_Koutia (ID, Etairia, Seires, "
                                                  "Perigrafi) values (?, 7, ?, ?)"),
                                   {box.id, box.flags, QStringLiteral("Box %1").arg(box.id)}));
        // 203 has Katigoria 0 and an empty flag string, which would fit every series, yet it is
        // expected under none, so its category is what keeps it out of the slats.
        ASSERT_TRUE(db.execute(
            QStringLiteral("insert into PROFIL (ID, Kodikos, Katigoria, EidosProfil, Etairia, "
                           "Seires) values (201, 'S-1', 1, 4, 7, ?), (202, 'S-3', 1, 4, 7, ?), "
                           "(203, 'Not a slat', 0, 4, 7, '')"),
            {flagsFor({1}), flagsFor({3})}));
        // Sixteen mechanisms, one more than the loader returns, each with a caption longer than it
        // keeps.
        for (int k = 1; k <= 16; ++k)
            ASSERT_TRUE(db.execute(QStringLiteral("insert into R_Ylika (ID, Etairia, Eidos, "
                                                  "Perigrafi) values (?, 7, 6, ?)"),
                                   {300 + k, QStringLiteral("Motor with a long name %1").arg(k)}));
    }

    TempDataFolder folder;
};
} // namespace

TEST_F(RollerSelection, OnlyEnabledCompaniesAreOfferedWithTheirColourGroupNames) {
    auto companies = LoadRollCompanies(folder.app().SupplierConnection);
    ASSERT_TRUE(companies);
    std::vector<int> ids;
    for (const RollCompany& c : *companies)
        ids.push_back(c.id);
    // Company 1 comes from the example set already in the folder; 8 is left out as disabled.
    EXPECT_EQ(ids, (std::vector<int>{1, 7}));
    EXPECT_EQ(companies->back().name, QStringLiteral("Test rollers"));
    EXPECT_EQ(companies->back().colourGroupNames, QStringLiteral("White"));
}

TEST_F(RollerSelection, UnnamedSeriesAreSkippedAndTheOthersKeepTheirNumbers) {
    auto series = LoadRollSeries(folder.app().SupplierConnection, 7);
    ASSERT_TRUE(series);
    // Of series 1, 2, 3 and 20, only 2 has no name.
    ASSERT_EQ(series->size(), 3u);
    EXPECT_EQ((*series)[0].number, 1);
    EXPECT_EQ((*series)[0].name, QStringLiteral("First"));
    EXPECT_EQ((*series)[1].number, 3) << "the flag character is not consulted";
    EXPECT_EQ((*series)[2].number, 20);
    // An unknown company gives an empty list, not a failure.
    auto none = LoadRollSeries(folder.app().SupplierConnection, 99);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(RollerSelection, BoxesAndSlatsFollowTheSeriesFlags) {
    const struct {
        int series;
        std::vector<int> boxes;
        std::vector<int> slats;
    } cases[] = {
        // 102 has no flags and belongs everywhere; 104's 19 characters give
        // it no series 20, while 105's 20 do.
        {1, {101, 102, 104}, {201}},
        {3, {102, 103}, {202}},
        {20, {102, 105}, {}},
    };
    for (const auto& c : cases) {
        auto items = LoadRollItems(folder.app().SupplierConnection, 7, c.series);
        ASSERT_TRUE(items);
        EXPECT_EQ(idsOf(items->boxes), c.boxes) << c.series;
        EXPECT_EQ(idsOf(items->slats), c.slats) << c.series;
    }
}

TEST_F(RollerSelection, AtMostFifteenMechanismsWithShortCaptionsWhateverTheSeries) {
    auto items = LoadRollItems(folder.app().SupplierConnection, 7, 3);
    ASSERT_TRUE(items);
    // 301 to 315: the sixteenth is cut off, and the series asked for plays no part in which are
    // kept.
    ASSERT_EQ(items->mechanisms.size(), 15u);
    EXPECT_EQ(items->mechanisms.front().id, 301);
    EXPECT_EQ(items->mechanisms.back().id, 315);
    // The caption keeps its first 23 characters and loses the number.
    EXPECT_EQ(items->mechanisms.front().text, QStringLiteral("Motor with a long name "));
}

TEST(RollerSeriesFlags, ShortValuesBelongToEverySeries) {
    EXPECT_TRUE(RollItemInSeries(QString(), 20));
    EXPECT_TRUE(RollItemInSeries(QStringLiteral("  0000  "), 5));
    // Nineteen characters hold no flag for series 20, so unlike the short values above it is left
    // out of that series.
    EXPECT_FALSE(RollItemInSeries(QString(19, u'1'), 20));
    EXPECT_TRUE(RollItemInSeries(QString(19, u'1'), 19));
    // Series 0 comes before the first flag and is outside the set, even with every flag set.
    EXPECT_FALSE(RollItemInSeries(QString(20, u'1'), 0));
}
