/*
 * Tests ChangeEveryPrice, which raises or lowers every price cell of a table by a percentage or an
 * added amount and writes each result with the chosen decimals and a comma mark, leaving the
 * heading row and column as they were. A problem it finds refuses the whole change. The problem
 * names its kind and, for a price, the cell's row and column. Changed unwraps an accepted table
 * and the lambda in the refusal test unwraps a problem, each reporting when the other outcome came
 * back.
 */
#include "pricelists/price_change.h"

#include <gtest/gtest.h>

namespace {

// Row 0 and column 0 hold headings; the four prices sit at (1,1) to (2,2).
const PriceTable Table = {
    {"", "1000", "1100"},
    {"1000", "200", "100"},
    {"1100", "300", "0"},
};

// A refused change records a failure and yields an empty table, so callers check its size before
// reading cells.
PriceTable Changed(PriceChangeKind kind, const QString& value, int decimals,
                   const PriceTable& table = Table) {
    auto result = ChangeEveryPrice(table, kind, value, decimals);
    if (!std::holds_alternative<PriceTable>(result)) {
        ADD_FAILURE() << "refused";
        return {};
    }
    return std::get<PriceTable>(result);
}

// One change of a table of four prices, and the prices it gives.
struct ChangeCase {
    PriceChangeKind kind;
    QString value;
    int decimals;
    QStringList prices; // (1,1), (1,2), (2,1), (2,2)
};

QStringList fourPrices(const PriceTable& table) {
    return {table[1][1], table[1][2], table[2][1], table[2][2]};
}

} // namespace

TEST(PriceChange, EveryPriceChangesAndHeadingsStay) {
    // For example, 15 percent with one decimal turns 200 into 230, written "230,0", and 0 stays
    // "0,0".
    const ChangeCase cases[] = {
        {PriceChangeKind::Percent, "10", 0, {"220", "110", "330", "0"}},
        {PriceChangeKind::Percent, "-10", 0, {"180", "90", "270", "0"}},
        {PriceChangeKind::Add, "5", 2, {"205,00", "105,00", "305,00", "5,00"}},
        // The value is a whole number, halves to the even one.
        {PriceChangeKind::Add, "2.5", 0, {"202", "102", "302", "2"}},
        {PriceChangeKind::Add, "3,5", 0, {"204", "104", "304", "4"}},
        {PriceChangeKind::Percent, "15", 1, {"230,0", "115,0", "345,0", "0,0"}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        const PriceTable changed = Changed(c.kind, c.value, c.decimals);
        ASSERT_EQ(changed.size(), 3);
        EXPECT_EQ(changed[0], Table[0]);
        EXPECT_EQ(changed[1][0], "1000");
        EXPECT_EQ(changed[2][0], "1100");
        EXPECT_EQ(fourPrices(changed), c.prices);
    }
}

TEST(PriceChange, APercentageTwiceCompounds) {
    const PriceTable once = Changed(PriceChangeKind::Percent, "10", 2);
    // 200 plus 10 percent gives 220, and 10 percent more gives 242.
    const PriceTable twice = Changed(PriceChangeKind::Percent, "10", 2, once);
    EXPECT_EQ(twice[1][1], "242,00");
}

TEST(PriceChange, AValueOrPriceThatIsNoNumberOrAResultBelowZeroRefusesTheChange) {
    using Kind = PriceChangeProblem::Kind;
    const auto problem = [](const PriceTable& table, PriceChangeKind kind, const QString& value) {
        auto result = ChangeEveryPrice(table, kind, value, 0);
        EXPECT_TRUE(std::holds_alternative<PriceChangeProblem>(result));
        return std::holds_alternative<PriceChangeProblem>(result)
                   ? std::get<PriceChangeProblem>(result)
                   : PriceChangeProblem{};
    };
    EXPECT_EQ(problem(Table, PriceChangeKind::Add, "ten").kind, Kind::ValueNotNumber);
    EXPECT_EQ(problem(Table, PriceChangeKind::Add, "").kind, Kind::ValueNotNumber);
    // Beyond what a price holds, and never converted to a whole number.
    EXPECT_EQ(problem(Table, PriceChangeKind::Percent, "1e20").kind, Kind::ValueNotNumber);
    EXPECT_EQ(problem(Table, PriceChangeKind::Add, "1e2").kind, Kind::ValueNotNumber);
    // A value outside what a price holds is refused before any price is touched.
    EXPECT_EQ(problem(Table, PriceChangeKind::Add, "100000000000000000000").kind,
              Kind::ValueTooLarge);
    EXPECT_EQ(problem(Table, PriceChangeKind::Add, "-10000000000").kind, Kind::ValueTooLarge);
    // 200 plus 9999999800 reaches 10000000000, one past the largest price, so cell (1,1) is named.
    // Cell (2,1) holds 300 and takes 9999999699 exactly, giving 9999999999.
    const PriceChangeProblem tooLarge = problem(Table, PriceChangeKind::Add, "9999999800");
    EXPECT_EQ(tooLarge.kind, Kind::TooLarge);
    EXPECT_EQ(tooLarge.Row, 1);
    EXPECT_EQ(tooLarge.Col, 1);
    EXPECT_EQ(Changed(PriceChangeKind::Add, "9999999699", 0)[2][1], "9999999999");

    PriceTable text = Table;
    text[2][1] = "n/a";
    const PriceChangeProblem notNumber = problem(text, PriceChangeKind::Percent, "10");
    EXPECT_EQ(notNumber.kind, Kind::PriceNotNumber);
    EXPECT_EQ(notNumber.Row, 2);
    EXPECT_EQ(notNumber.Col, 1);

    // 200 minus 150 stays positive, but 100 minus 150 gives -50, so cell (1,2) is named.
    const PriceChangeProblem below = problem(Table, PriceChangeKind::Add, "-150");
    EXPECT_EQ(below.kind, Kind::BelowZero);
    EXPECT_EQ(below.Row, 1);
    EXPECT_EQ(below.Col, 2);
    // Every price can go, the last one to exactly zero.
    EXPECT_EQ(Changed(PriceChangeKind::Percent, "-100", 0)[2][1], "0");
}

TEST(PriceChange, AResultReachingTenMillionWithTheDecimalsIsShownWholeAsItIsStored) {
    // Prices reaching ten million drop their decimals. With one decimal, 9999999,99 rounds to
    // 10000000 and is shown whole, while 9999999,94 becomes 9999999,9. Adding 12345678 makes
    // 9999999,99 into 22345677,99, shown as 22345678, and 120,25 into 12345798.
    const PriceTable table = {
        {"", "1000", "1100"},
        {"1000", "9999999,99", "9999999,94"},
        {"1100", "120,25", "0"},
    };
    const ChangeCase cases[] = {
        {PriceChangeKind::Add, "0", 2, {"9999999,99", "9999999,94", "120,25", "0,00"}},
        {PriceChangeKind::Add, "0", 1, {"10000000", "9999999,9", "120,3", "0,0"}},
        {PriceChangeKind::Add, "12345678", 2, {"22345678", "22345678", "12345798", "12345678"}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.value.toStdString() + " with " + std::to_string(c.decimals));
        const PriceTable changed = Changed(c.kind, c.value, c.decimals, table);
        ASSERT_EQ(changed.size(), 3);
        EXPECT_EQ(fourPrices(changed), c.prices);
    }
}
