/*
 * Checks the twenty-character series rule records kept in a text list: how a rule is written,
 * found by company and series, read back field by field, replaced or appended, and refused when a
 * value does not fit. SeriesRuleRecord writes a record, FindSeriesRule gives the position that
 * ReadSeriesRule then reads, and StoreSeriesRule returns a new list rather than changing its
 * argument. RuleFigureFromBox, which turns typed text into a rounded figure, is checked last.
 */
#include "pricelists/series_rules.h"

#include "support/temp_data_folder.h"

#include <gtest/gtest.h>

namespace {
// Takes the fields in a handier order than SeriesRule's own: mode comes last here, after base, and
// both default to 0.
SeriesRule rule(int company, int series, long long percentage, long long amount, int base = 0,
                int mode = 0) {
    return {company, series, mode, percentage, amount, base};
}

// A failed record fails the test and yields an empty string, so the caller can go on.
QString record(const SeriesRule& r) {
    auto text = SeriesRuleRecord(r);
    EXPECT_TRUE(text.ok());
    return text.ok() ? *text : QString();
}
} // namespace

TEST(SeriesRules, ARecordIsTwentyCharactersInFieldOrder) {
    struct Case {
        SeriesRule rule;
        const char* record;
    };
    // After '^' come company 2, series 2, mode 1, percentage 4, amount 7 and base 2, then '~'; the
    // second case reads 07, 01, 0, 0003, 0000010, 00. A minus takes one place, so -999 and -999999
    // fill their fields exactly.
    const Case cases[] = {
        {rule(3, 12, 5, 0), "^031200005000000000~"},
        {rule(7, 1, 3, 10), "^070100003000001000~"},
        {rule(99, 40, -999, -999999, 39, 1), "^99401-999-99999939~"},
        {rule(1, 2, 9999, 9999999, 1), "^010209999999999901~"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(record(c.rule).toStdString(), c.record);
}

// A record cut short (here its base and end mark lost) must not take the
// start of the next record with it when its rule is stored again.
TEST(SeriesRules, ADamagedRecordIsReplacedWholeAndTheOthersKeepEveryCharacter) {
    const QString first = record(rule(1, 1, 5, 0));
    // Seventeen characters: company 01, series 02, mode 0, percentage 0008, amount 0000250, with
    // no base and no '~'.
    const QString damaged = QStringLiteral("^0102000080000250");
    const QString third = record(rule(2, 1, 7, 30, 1));
    const QString list = first + damaged + third;

    const StoredSeriesRule shown = ReadSeriesRule(list, *FindSeriesRule(list, 1, 2));
    EXPECT_EQ(shown.percentage, 8);
    EXPECT_EQ(shown.amount, 250);
    EXPECT_EQ(shown.baseSeries, std::nullopt); // not taken from the next record

    // The damaged record is replaced up to the '^' of the next, so the third record keeps all
    // twenty characters.
    const auto stored = StoreSeriesRule(list, rule(1, 2, 9, 120, 3));
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored->toStdString(),
              (first + QStringLiteral("^010200009000012003~") + third).toStdString());
    EXPECT_EQ(ReadSeriesRule(*stored, *FindSeriesRule(*stored, 2, 1)).amount, 30);

    // Cut short at the end of the list.
    const auto last = StoreSeriesRule(first + QStringLiteral("^0102000"), rule(1, 2, 9, 0));
    ASSERT_TRUE(last.ok());
    EXPECT_EQ(last->toStdString(), (first + QStringLiteral("^010200009000000000~")).toStdString());
}

// Fields hold digits, the signed ones a minus sign and digits; nothing else
// reads as a number.
TEST(SeriesRules, AStoredFieldWithASignOrExponentItHasNoPlaceForIsNoNumber) {
    // The percentage field here reads '+008'.
    const QString plus = QStringLiteral("^01020+0080000250") + QStringLiteral("01~");
    EXPECT_EQ(ReadSeriesRule(plus, 0).percentage, std::nullopt);
    // The percentage field here reads '1e30'.
    const QString exponent = QStringLiteral("^010201e30000250") + QStringLiteral("01~");
    EXPECT_EQ(ReadSeriesRule(exponent, 0).percentage, std::nullopt);
    // Base '-1': the amount before it still reads 250, but base has no place for a sign.
    const QString negativeBase = QStringLiteral("^01020000800002") + QStringLiteral("50-1~");
    EXPECT_EQ(ReadSeriesRule(negativeBase, 0).amount, 250);
    EXPECT_EQ(ReadSeriesRule(negativeBase, 0).baseSeries, std::nullopt);
}

TEST(SeriesRules, AValueOutsideItsFieldIsRefusedAndTheListStaysAsItWas) {
    TempDataFolder data; // the messages are translated
    const QString list = record(rule(1, 1, 5, 0));
    // Each is one step past a field's range: percentage -999 to 9999, amount -999999 to 9999999,
    // and company, series and base 0 to 99.
    for (const SeriesRule& wrong :
         {rule(1, 2, 10000, 0), rule(1, 2, -1000, 0), rule(1, 2, 0, 10000000),
          rule(1, 2, 0, -1000000), rule(100, 2, 0, 0), rule(1, 100, 0, 0), rule(1, 2, 0, 0, 100)}) {
        EXPECT_FALSE(SeriesRuleRecord(wrong).ok());
        EXPECT_FALSE(StoreSeriesRule(list, wrong).ok());
    }
}

TEST(SeriesRules, StoringReplacesOnlyThePairsRecordOrAppendsANewOne) {
    const QString first = record(rule(1, 1, 5, 0));
    const QString second = record(rule(1, 2, 8, 0));
    const QString third = record(rule(2, 1, 0, 0));
    const QString list = first + second + third;

    // Pair (1, 2) is rewritten in place as mode 1, -005, 0000250, base 01, so the three records
    // still take 60 characters.
    const auto changed = StoreSeriesRule(list, rule(1, 2, -5, 250, 1, 1));
    ASSERT_TRUE(changed.ok());
    EXPECT_EQ(changed->size(), 60);
    EXPECT_EQ(changed->toStdString(),
              (first + QStringLiteral("^01021-0050000250") + QStringLiteral("01~") + third)
                  .toStdString());

    // Pair (2, 2) has no record yet, so its record is added at the end.
    const auto appended = StoreSeriesRule(list, rule(2, 2, 1, 0));
    ASSERT_TRUE(appended.ok());
    EXPECT_EQ(*appended, list + record(rule(2, 2, 1, 0)));
}

TEST(SeriesRules, RecordsBehindOtherTextAreFoundAndReadBack) {
    // The special designer keeps its own prices in front of the records.
    const QString list = QStringLiteral("other prices of the special row ") +
                         record(rule(4, 7, -5, -50, 3, 1)) + record(rule(4, 8, 12, 1234567));
    // The search matches company and series rather than a fixed position, so the text in front is
    // passed over.
    const auto at = FindSeriesRule(list, 4, 8);
    ASSERT_TRUE(at.has_value());
    const StoredSeriesRule stored = ReadSeriesRule(list, *at);
    EXPECT_EQ(stored.mode, 0);
    EXPECT_EQ(stored.percentage, 12);
    EXPECT_EQ(stored.amount, 1234567);
    // A stored base of 00 reads as 0, not as missing.
    EXPECT_EQ(stored.baseSeries, 0);

    const StoredSeriesRule negative = ReadSeriesRule(list, *FindSeriesRule(list, 4, 7));
    EXPECT_EQ(negative.mode, 1);
    EXPECT_EQ(negative.percentage, -5);
    EXPECT_EQ(negative.amount, -50);
    EXPECT_EQ(negative.baseSeries, 3);
    EXPECT_FALSE(FindSeriesRule(list, 4, 9).has_value());
}

TEST(SeriesRules, ReadingStopsAtTheFirstFieldThatIsNotANumber) {
    // The amount '000xx00' is no number, so the base after it stays unread, even though its '00'
    // would parse.
    const StoredSeriesRule stored = ReadSeriesRule(QStringLiteral("^010200005000xx0000~"), 0);
    EXPECT_EQ(stored.mode, 0);
    EXPECT_EQ(stored.percentage, 5);
    EXPECT_FALSE(stored.amount.has_value());
    EXPECT_FALSE(stored.baseSeries.has_value());
    // A mode digit of 2 does not read as a mode.
    EXPECT_FALSE(ReadSeriesRule(QStringLiteral("^010220005000000000~"), 0).mode.has_value());
    // A record cut short by the end of the text.
    EXPECT_FALSE(ReadSeriesRule(QStringLiteral("^0102000"), 0).percentage.has_value());
}

TEST(SeriesRules, BoxFiguresRoundHalvesAwayFromZero) {
    struct Case {
        const char* box;
        std::optional<long long> figure;
    };
    // Comma or point may mark the decimal: 2,5 rounds to 3 and -2,5 to -3, empty text counts as 0,
    // and text that is no number gives no figure.
    const Case cases[] = {{"2,5", 3}, {"2.5", 3}, {"-2,5", -3},
                          {"2,4", 2}, {"", 0},    {"abc", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(RuleFigureFromBox(QString::fromLatin1(c.box)), c.figure) << c.box;
}
