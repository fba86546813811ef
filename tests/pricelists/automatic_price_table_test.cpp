/*
 * Tests the automatic price table. The eight figures, step, decimals and percent go through
 * GenerateAutomaticTable to a grid of strings. The grid's first row and first column hold the
 * snapped limits, and every other cell is a price interpolated from four corner prices.
 * PriceGridString packs such a grid into the stored text. SnappedLimits, ReadAutomaticTableInput
 * and AutomaticInputsFromTable are each checked on their own: snapping limits, parsing or refusing
 * the typed boxes, and refilling the boxes from a table on view.
 */
#include "pricelists/automatic_price_table.h"

#include "support/temp_data_folder.h"

#include <gtest/gtest.h>

namespace {
// The figures run: first and last column limit, first and last row limit, then the top-left,
// top-right, bottom-left and bottom-right prices, the order AutomaticInputsFromTable returns them
// in.
AutomaticTableInput input(std::array<float, 8> figures, int step = 100, int decimals = 0,
                          int percent = 0) {
    AutomaticTableInput in;
    in.figures = figures;
    in.step = step;
    in.decimals = decimals;
    in.percent = percent;
    return in;
}
} // namespace

TEST(AutomaticPriceTable, InterpolatesBetweenTheFourCornerPrices) {
    // Limits 1000 to 2000 by 100 give eleven values plus the header cell, hence twelve rows and
    // twelve columns.
    const auto table =
        GenerateAutomaticTable(input({1000, 2000, 1000, 2000, 100, 200, 300, 400}, 100, 2));
    ASSERT_TRUE(table.ok());
    ASSERT_EQ(table->size(), 12);
    ASSERT_EQ((*table)[0].size(), 12);
    EXPECT_EQ((*table)[0][0], QString());
    EXPECT_EQ((*table)[0][1], QStringLiteral("1000"));
    EXPECT_EQ((*table)[0][11], QStringLiteral("2000"));
    EXPECT_EQ((*table)[1][0], QStringLiteral("1000"));
    EXPECT_EQ((*table)[11][0], QStringLiteral("2000"));
    // Limits are written whole, but prices take the two decimals with a comma separator.
    EXPECT_EQ((*table)[1][1], QStringLiteral("100,00"));
    EXPECT_EQ((*table)[1][11], QStringLiteral("200,00"));
    EXPECT_EQ((*table)[11][1], QStringLiteral("300,00"));
    EXPECT_EQ((*table)[11][11], QStringLiteral("400,00"));
    // The centre is the mean of the corners.
    EXPECT_EQ((*table)[6][6], QStringLiteral("250,00"));
    // Ten steps from 100 to 200 along the first row make each step add 10.
    EXPECT_EQ((*table)[1][2], QStringLiteral("110,00"));
}

TEST(AutomaticPriceTable, APercentageRaisesEveryPrice) {
    const auto table =
        GenerateAutomaticTable(input({1000, 1100, 1000, 1100, 100, 100, 100, 100}, 100, 1, 10));
    ASSERT_TRUE(table.ok());
    EXPECT_EQ((*table)[1][1], QStringLiteral("110,0"));
    EXPECT_EQ((*table)[2][2], QStringLiteral("110,0"));
}

// A generated price is single precision: 1,005 is held as 1.00499999523...,
// yet it is written as the 1,005 it is, half away from zero.
TEST(AutomaticPriceTable, ATiePriceRoundsUpAsItReads) {
    const auto table = GenerateAutomaticTable(
        input({1000, 1100, 1000, 1100, 1.005f, 1.005f, 1234.565f, 1234.565f}, 100, 2));
    ASSERT_TRUE(table.ok());
    EXPECT_EQ((*table)[1][1], QStringLiteral("1,01"));
    // 1234.565 is stored a little below its tie too, and still reads 1234,57.
    EXPECT_EQ((*table)[2][2], QStringLiteral("1234,57"));
}

// Prices from ten million are shown whole, as they are stored.
TEST(AutomaticPriceTable, AsLargeATableAsAStoredCellHoldsIsShownAndStored) {
    const auto table = GenerateAutomaticTable(
        input({1000, 1100, 1000, 1100, 9999999, 9999999, 20000000, 20000000}, 100, 2));
    ASSERT_TRUE(table.ok());
    EXPECT_EQ((*table)[1][1], QStringLiteral("9999999,00"));
    // 20000000 with two decimals would be eleven characters, so it is written whole.
    EXPECT_EQ((*table)[2][1], QStringLiteral("20000000"));
    const auto text = PriceGridString(*table);
    ASSERT_TRUE(text.ok()) << text.errorMessage().toStdString();
    // Each cell fills ten zero-padded characters, the empty header becomes zeros, limits carry two
    // decimals here, and each row ends with a caret.
    EXPECT_EQ(text->toStdString(), "00000000000001000,000001100,00^"
                                   "0001000,009999999,009999999,00^"
                                   "0001100,0000200000000020000000^");
}

// A limit snaps to the nearest multiple of the step, and a tie goes to the even multiple. For
// example, 75/50 = 1.5 gives 100, 125/50 = 2.5 gives 100, 1050/100 = 10.5 gives 1000 and 1150/100
// = 11.5 gives 1200.
TEST(AutomaticPriceTable, LimitsSnapToTheStepWithHalvesToTheEvenMultiple) {
    struct Case {
        float limit;
        int step;
        float snapped;
    };
    const Case cases[] = {{1020, 50, 1000},  {75, 50, 100},     {125, 50, 100},
                          {1050, 100, 1000}, {1150, 100, 1200}, {1149, 100, 1100}};
    for (const Case& c : cases) {
        // Only the first figure is varied and checked.
        const auto limits = SnappedLimits(input({c.limit, 0, 0, 0, 0, 0, 0, 0}, c.step));
        EXPECT_EQ(limits[0], c.snapped) << c.limit << " by " << c.step;
    }
}

TEST(AutomaticPriceTable, ZeroLimitsGiveTheTwoByTwoTableOfZeros) {
    for (int decimals : {0, 2}) {
        // With every limit at zero, the single cell reads 0 rather than the corner price of 5.
        const auto table = GenerateAutomaticTable(input({0, 0, 0, 0, 5, 5, 5, 5}, 100, decimals));
        ASSERT_TRUE(table.ok());
        EXPECT_EQ(*table, (PriceTable{{"", "0"}, {"0", decimals ? "0,00" : "0"}}));
        const auto text = PriceGridString(*table);
        ASSERT_TRUE(text.ok());
        // The stored text is the same for both decimal settings.
        EXPECT_EQ(text->toStdString(), "00000000000000000,00^0000000,000000000,00^");
    }
}

TEST(AutomaticPriceTable, RefusesInputsItCannotBuildATableFrom) {
    TempDataFolder data; // the messages are translated
    const std::array<QString, 8> good = {"1000", "2000", "1000", "2000", "1", "2", "3", "4"};
    EXPECT_TRUE(ReadAutomaticTableInput(good, "", 100, 0).ok());
    // A fractional percent rounds half to even: 2,5 gives 2 and 3,5 gives 4.
    EXPECT_EQ(ReadAutomaticTableInput(good, "2,5", 100, 0)->percent, 2);
    EXPECT_EQ(ReadAutomaticTableInput(good, "3,5", 100, 0)->percent, 4);

    std::array<QString, 8> notANumber = good;
    notANumber[5] = "12a";
    EXPECT_FALSE(ReadAutomaticTableInput(notANumber, "", 100, 0).ok());
    EXPECT_FALSE(ReadAutomaticTableInput(good, "ten", 100, 0).ok());
    // Neither exponents nor, in the limits and prices, signs.
    EXPECT_FALSE(ReadAutomaticTableInput(good, "1e20", 100, 0).ok());
    std::array<QString, 8> exponent = good;
    exponent[1] = "2e3";
    EXPECT_FALSE(ReadAutomaticTableInput(exponent, "", 100, 0).ok());
    std::array<QString, 8> negative = good;
    negative[4] = "-1";
    EXPECT_FALSE(ReadAutomaticTableInput(negative, "", 100, 0).ok());
    std::array<QString, 8> inverted = good;
    // A last limit below the first, 900 against 1000, is refused.
    inverted[1] = "900";
    EXPECT_FALSE(ReadAutomaticTableInput(inverted, "", 100, 0).ok());

    // Tens of thousands of columns from a mistyped limit.
    EXPECT_FALSE(GenerateAutomaticTable(input({1000, 100000, 1000, 2000, 1, 2, 3, 4}, 50)).ok());
}

// The boxes take the first and last limits of the header row, the first and last of the header
// column, and the four corner cells.
TEST(AutomaticPriceTable, TheBoxesTakeTheLimitsAndCornersOfTheTableOnView) {
    const PriceTable table = {
        {"", "1000", "1500", "2000"}, {"800", "10", "15", "20"}, {"1200", "30", "35", "40"}};
    const std::array<QString, 8> expected = {"1000", "2000", "800", "1200", "10", "20", "30", "40"};
    EXPECT_EQ(AutomaticInputsFromTable(table), expected);
    std::array<QString, 8> zeros;
    zeros.fill("0");
    // A table with one limit each way fills every box with 0 rather than 1000, 800 and 10.
    EXPECT_EQ(AutomaticInputsFromTable({{"", "1000"}, {"800", "10"}}), zeros);
}
