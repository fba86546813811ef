/*
 * Pins down text padding and trimming, window centring, and the rounding, formatting and reading
 * of decimal numbers, mostly as tables of input against expected output. Formatted numbers carry a
 * comma before the decimals, while the readers accept a comma or a point. Rounding differs by
 * function: RoundHalfEven sends ties to the even neighbour, while the formatters and
 * RoundHalfAwayFromZero round a written half away from zero.
 */
#include "shell/number_text.h"
#include "shell/vb_text.h"
#include "shell/window_helpers.h"

#include <gtest/gtest.h>

TEST(VbText, StripPadTrimsTheCallersTextAndRemovesEveryAt) {
    // StripPad takes the field by reference. The field is trimmed in place but keeps its '@',
    // while the returned text has every '@' removed.
    QString field = QStringLiteral(" A@B@@ ");
    EXPECT_EQ(StripPad(field), QStringLiteral("AB"));
    EXPECT_EQ(field, QStringLiteral("A@B@@"));
}

TEST(VbText, TrimRemovesSpacesOnly) {
    // Only spaces are cut: the tab and the CR LF at the ends survive.
    EXPECT_EQ(VbTrim(QStringLiteral("\t a \r\n ")), QStringLiteral("\t a \r\n"));
}

struct PadCase {
    const char* text;
    int width;
    const char* fill;
    bool atRight;
    const char* expected;
};

TEST(VbText, PaddingNeverCutsAndTrimsFirst) {
    // Padding trims first, then repeats the whole fill until the width is reached or passed: "7"
    // with "ab" grows 1, 3, 5 characters to "7abab". Text already longer than the width is kept
    // whole.
    const PadCase cases[] = {
        {"ABC", 5, "@", true, "ABC@@"}, {"ABCDEF", 5, "@", true, "ABCDEF"},
        {" AB ", 4, "@", true, "AB@@"}, {"7", 3, "0", false, "007"},
        {"7", 3, "0", true, "700"},     {"7", 3, "ab", true, "7abab"},
        {"", 2, "@", true, "@@"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PadText(QString::fromUtf8(c.text), c.width, QString::fromUtf8(c.fill), c.atRight),
                  QString::fromUtf8(c.expected))
            << c.text;
        // PadRightAt is checked only against the cases padded on the right with '@'.
        if (QString::fromUtf8(c.fill) == u"@" && c.atRight) {
            EXPECT_EQ(PadRightAt(QString::fromUtf8(c.text), c.width),
                      QString::fromUtf8(c.expected));
        }
    }
}

TEST(VbText, SafeTrimAndDropLastChar) {
    // A null value gives an empty text and a number its digits. Dropping the last character of an
    // empty text gives an empty text.
    EXPECT_EQ(SafeTrim(QVariant()), QString());
    EXPECT_EQ(SafeTrim(QVariant(QStringLiteral("  x "))), QStringLiteral("x"));
    EXPECT_EQ(SafeTrim(QVariant(12)), QStringLiteral("12"));
    EXPECT_EQ(DropLastChar(QStringLiteral("A")), QString());
    EXPECT_EQ(DropLastChar(QString()), QString());
    EXPECT_EQ(DropLastChar(QStringLiteral("AB")), QStringLiteral("A"));
}

TEST(WindowHelpers, CenterOffsetCutsTheHalfTowardZero) {
    // Half the difference, truncated: (103 - 100) / 2 = 1.5 gives 1, and (1000 - 1999) / 2 =
    // -499.5 gives -499.
    EXPECT_EQ(CenterOffset(103, 100), 1);
    EXPECT_EQ(CenterOffset(1000, 1999), -499);
    EXPECT_EQ(CenterOffset(100, 100), 0);
}

TEST(NumberText, RoundingRulesEachHaveOneHome) {
    // Ties go to the even neighbour on both sides of zero.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    // 2.675 is held as a double just below the half, yet the pattern rounds it up as written, with
    // a leading zero for each zero in front of the point. -0.125 rounds away from zero and keeps
    // its sign.
    EXPECT_EQ(FormatPattern(2.675, QStringLiteral("000.00")), QStringLiteral("002,68"));
    EXPECT_EQ(FormatPattern(-0.125, QStringLiteral("0.00")), QStringLiteral("-0,13"));
    EXPECT_EQ(FormatPattern(12.5, QStringLiteral("000.00")), QStringLiteral("012,50"));
    EXPECT_EQ(FormatPattern(1234567.891, QStringLiteral("0000000.00")),
              QStringLiteral("1234567,89"));
    // Large values keep their last digit.
    EXPECT_EQ(FormatPattern(9999999.99, QStringLiteral("0000000.00")),
              QStringLiteral("9999999,99"));
    EXPECT_EQ(FormatPattern(5000000.45, QStringLiteral("0000000.00")),
              QStringLiteral("5000000,45"));
    EXPECT_EQ(FormatPattern(7, QStringLiteral("00000")), QStringLiteral("00007"));
    EXPECT_EQ(FormatPattern(1.005, QStringLiteral("0.00")), QStringLiteral("1,01"));
    // Large values are not carried up to the next whole number.
    EXPECT_EQ(FormatPattern(9999999.99, QStringLiteral("0000000.00")),
              QStringLiteral("9999999,99"));
    // More integer digits than the pattern has zeros are all kept.
    EXPECT_EQ(FormatPattern(9999999999.0, QStringLiteral("0000000000")),
              QStringLiteral("9999999999"));
    EXPECT_EQ(ParseDecimal(QStringLiteral("12,5")), 12.5);
    EXPECT_EQ(ParseDecimal(QStringLiteral("12.5")), 12.5);
    EXPECT_EQ(ParseDecimal(QStringLiteral("x")), std::nullopt);
}

// Prices and figures of every size a stored field holds format exactly: no
// correction creeps in as the value grows.
TEST(NumberText, LargeValuesFormatExactly) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // 9999999999.995 carries up to eleven integer digits, and 999.995 outgrows its three-zero
    // pattern the same way. -0.004 rounds to zero and loses its minus.
    const Case cases[] = {
        {4999999.99, "0000000.00", "4999999,99"},
        {12345678.9, "0000000.00", "12345678,90"},
        {500000000, "0", "500000000"},
        {9999999999.99, "0000000.00", "9999999999,99"},
        {9999999999.995, "0000000.00", "10000000000,00"},
        {1e10, "0000000.00", "10000000000,00"},
        {1234567.005, "0000000.00", "1234567,01"}, // a half as written goes up
        {-4999999.99, "0000000.00", "-4999999,99"},
        {0.005, "0.00", "0,01"},
        {-0.004, "0.00", "0,00"}, // nothing left to be negative
        {999.995, "000.00", "1000,00"},
        {99999, "00000", "99999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatPattern(c.value, QString::fromLatin1(c.pattern)),
                  QString::fromLatin1(c.text))
            << c.value;
    EXPECT_EQ(RoundHalfAwayFromZero(4999999.99, 2), 4999999.99);
    EXPECT_EQ(RoundHalfAwayFromZero(500000000, 0), 500000000);
    // Unlike RoundHalfEven, this rounds -2.5 to -3.
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5, 0), -3);
}

// Boxes and stored fields hold plain decimals: whatever else a general
// number reader takes (exponents, "inf", hex, grouping) is no number here,
// and a field without a sign takes none.
TEST(NumberText, ReadersTakeDigitsWithOneSeparatorAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<double> signedValue;
        std::optional<double> unsignedValue;
    };
    // The signed reader takes one leading - or +, the unsigned reader no sign at all. Both allow
    // surrounding spaces, leading zeros, and a separator with digits on one side only. -0 reads as
    // negative zero, which compares equal to 0.
    const Case cases[] = {
        {"12,5", 12.5, 12.5},
        {" 12.5 ", 12.5, 12.5},
        {",5", 0.5, 0.5},
        {"5,", 5, 5},
        {"007", 7, 7},
        {"-3,25", -3.25, std::nullopt},
        {"+3", 3, std::nullopt},
        {"-0", -0.0, std::nullopt},
        {"1e2", std::nullopt, std::nullopt},
        {"1E5", std::nullopt, std::nullopt},
        {"1e20", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1 000", std::nullopt, std::nullopt},
        {"1.234,5", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {",", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ParseDecimal(text), c.signedValue);
        EXPECT_EQ(ParseUnsignedDecimal(text), c.unsignedValue);
    }
    // Bounded before the conversion to a whole number.
    EXPECT_EQ(WholeNumberFromText(QStringLiteral("1e20")), std::nullopt);
    EXPECT_EQ(WholeNumberFromText(QStringLiteral("100000000000000000000")), std::nullopt);
    EXPECT_EQ(WholeNumberFromText(QString(400, u'9')), std::nullopt);
    // -2,5 reads as -2, not -3.
    EXPECT_EQ(WholeNumberFromText(QStringLiteral("-2,5")), -2);
}

// A single-precision result rounds as its own shortest text reads: 1.005f
// is 1.00499999523... as a double, which would round down.
TEST(NumberText, ASinglePrecisionTieRoundsAwayFromZeroAsWritten) {
    // 1.005f, 1234.565f and 2.5f all round their written half up; 1.004f has no half to round.
    EXPECT_EQ(FormatSinglePattern(1.005f, QStringLiteral("0.00")), QStringLiteral("1,01"));
    EXPECT_EQ(FormatSinglePattern(1234.565f, QStringLiteral("0.00")), QStringLiteral("1234,57"));
    EXPECT_EQ(FormatSinglePattern(2.5f, QStringLiteral("0")), QStringLiteral("3"));
    EXPECT_EQ(FormatSinglePattern(1.004f, QStringLiteral("0.00")), QStringLiteral("1,00"));
}
