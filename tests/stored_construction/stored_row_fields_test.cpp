/*
 * Tests the fixed-width text fields of a construction row: four size limits as four-digit groups,
 * one opening-flag character per cell, and the 160-character extras head holding two @-padded free
 * texts. It also covers the accounting figure and series names. Each format function is checked
 * against its parser. Short or broken stored text is checked to read as zeros, empty texts or no
 * value rather than fail.
 */
#include "stored_construction/construction_row_fields.h"

#include <gtest/gtest.h>

TEST(StoredSizeLimits, FourLimitsAreFourDigitsEach) {
    // Each limit is zero-padded to four digits, and the groups are joined in order.
    EXPECT_EQ(*FormatSizeLimits({400, 600, 2400, 9999}), QStringLiteral("0400060024009999"));
    EXPECT_EQ(*FormatSizeLimits({0, 0, 0, 0}), QStringLiteral("0000000000000000"));
    // A limit outside 0..9999 gives no text at all, rather than a clipped group.
    EXPECT_FALSE(FormatSizeLimits({10000, 0, 0, 0}));
    EXPECT_FALSE(FormatSizeLimits({0, -1, 0, 0}));
}

TEST(StoredSizeLimits, BoxTextGivesALimitOrIsRefused) {
    // An empty box counts as 0. "1,5" is refused because a limit is a whole number, and the very
    // long digit string is refused like "10000".
    EXPECT_EQ(SizeLimitFromBox(QString()), 0);
    EXPECT_EQ(SizeLimitFromBox(QStringLiteral("0600")), 600);
    EXPECT_EQ(SizeLimitFromBox(QStringLiteral("9999")), 9999);
    for (const char* text : {"10000", "12a", "-5", "1,5", "99999999999"})
        EXPECT_FALSE(SizeLimitFromBox(QString::fromLatin1(text))) << text;
}

TEST(StoredSizeLimits, ReadingShowsTheGroupsAndTakesShortValuesAsZeros) {
    EXPECT_EQ(ParseSizeLimits(QStringLiteral("0400060024009999")),
              (SizeLimits{400, 600, 2400, 9999}));
    // Texts of three or eight characters read as all zeros, while the twelve-character one keeps
    // its first two groups and gives 0 for the broken third group and the missing fourth.
    EXPECT_EQ(ParseSizeLimits(QStringLiteral("123")), (SizeLimits{0, 0, 0, 0}));
    EXPECT_EQ(ParseSizeLimits(QString()), (SizeLimits{0, 0, 0, 0}));
    EXPECT_EQ(ParseSizeLimits(QStringLiteral("0600xx00")), (SizeLimits{0, 0, 0, 0}));
    EXPECT_EQ(ParseSizeLimits(QStringLiteral("06000700xx00")), (SizeLimits{600, 700, 0, 0}));
    const SizeLimits limits{1, 22, 333, 4444};
    // Formatting and then parsing gives back the limits.
    EXPECT_EQ(ParseSizeLimits(*FormatSizeLimits(limits)), limits);
}

TEST(StoredSizeLimits, APieceWithoutANumberHasNoValueToShow) {
    // "-200" is read as -200 even though formatting would refuse it, and "xx00" has no value. In
    // the eleven-character text, "009" is a short last group read as 9, and the missing fourth
    // group has no value.
    EXPECT_EQ(ReadSizeLimitPieces(QStringLiteral("0400xx00-2001200")),
              (SizeLimitPieces{400, std::nullopt, -200, 1200}));
    EXPECT_EQ(ReadSizeLimitPieces(QStringLiteral("06000700009")),
              (SizeLimitPieces{600, 700, 9, std::nullopt}));
    EXPECT_EQ(ReadSizeLimitPieces(QStringLiteral("123")), (SizeLimitPieces{0, 0, 0, 0}));
}

// What a save writes back of a group without a number: its four stored
// characters, never fewer, which would shift the groups after it.
TEST(StoredSizeLimits, AGroupWithoutANumberIsKeptWithItsFourCharacters) {
    using Unread = UnreadSizeLimits;
    // Only a group that gave no number is returned, with its four stored characters. A group
    // shorter than four characters is never returned, such as the lone "a" after "00aa" or the
    // whole "xx".
    EXPECT_EQ(ReadUnreadSizeLimits(QStringLiteral("0400xx00-2001200")),
              (Unread{std::nullopt, QStringLiteral("xx00"), std::nullopt, std::nullopt}));
    EXPECT_EQ(ReadUnreadSizeLimits(QStringLiteral("0600070000ab")),
              (Unread{std::nullopt, std::nullopt, QStringLiteral("00ab"), std::nullopt}));
    EXPECT_EQ(ReadUnreadSizeLimits(QStringLiteral("0600070000aaa")),
              (Unread{std::nullopt, std::nullopt, QStringLiteral("00aa"), std::nullopt}));
    EXPECT_EQ(ReadUnreadSizeLimits(QStringLiteral("xx")), Unread{});
    EXPECT_EQ(ReadUnreadSizeLimits(QStringLiteral("0400060024009999")), Unread{});
}

TEST(StoredOpeningFlags, Flag0101SetsCells1And3) {
    ConstructionModel model;
    for (auto& cell : model.CellTable)
        cell.DirectionFlag = -1;
    // A '0' character sets the flag to 0 and a '1' sets it to -1, counting cells from one. Records
    // past the text keep their flag, and writing back covers only the first CellCount records.
    ApplyOpeningFlags(model, QStringLiteral("0101"));
    EXPECT_EQ(model.CellTable[0].DirectionFlag, 0);
    EXPECT_EQ(model.CellTable[1].DirectionFlag, -1);
    EXPECT_EQ(model.CellTable[2].DirectionFlag, 0);
    EXPECT_EQ(model.CellTable[3].DirectionFlag, -1);
    EXPECT_EQ(model.CellTable[4].DirectionFlag, -1); // beyond the text: as it was
    model.CellCount = 4;
    EXPECT_EQ(FormatOpeningFlags(model), QStringLiteral("0101"));
}

TEST(StoredOpeningFlags, AnyCharacterButZeroSetsAndBeyondTheTableIsIgnored) {
    ConstructionModel model;
    // Any character but '0' gives -1, as "x" and "T" show. Characters past the table's last record
    // are ignored without error.
    ApplyOpeningFlags(model, QStringLiteral("x0T") + QString(70, QLatin1Char('1')));
    EXPECT_EQ(model.CellTable[0].DirectionFlag, -1);
    EXPECT_EQ(model.CellTable[1].DirectionFlag, 0);
    EXPECT_EQ(model.CellTable[2].DirectionFlag, -1);
    EXPECT_EQ(model.CellTable[64].DirectionFlag, -1);
    // A picture-only construction stores sixty '0' flags.
    EXPECT_EQ(PictureOnlyOpeningFlags(), QString(60, QLatin1Char('0')));
}

TEST(StoredExtrasHead, TwoTextsArePaddedTo80AndReadBack) {
    // Each text is trimmed and then padded with @ to 80 characters.
    const QString head = FormatExtrasHead(QStringLiteral(" Alpha "), QStringLiteral("Beta"));
    EXPECT_EQ(head, QStringLiteral("Alpha") + QString(75, u'@') + QStringLiteral("Beta") +
                        QString(76, u'@'));
    EXPECT_EQ(ParseExtrasHead(head), (ExtrasHead{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    // Characters after the 160-character head, such as the special designer's blocks, are ignored
    // when reading.
    EXPECT_EQ(ParseExtrasHead(head + QStringLiteral("blocks of the special designer")),
              (ExtrasHead{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    EXPECT_EQ(FormatExtrasHead(QString(), QString()), QString(160, u'@'));
    EXPECT_EQ(ParseExtrasHead(QString(160, u'@')), ExtrasHead{});
}

TEST(StoredExtrasHead, LongerTextsAreCutToTheirFields) {
    const QString first = QString(85, u'a');
    const QString second = QString(90, u'b');
    // Texts longer than 80 characters are cut, so the head stays at 160 characters.
    const QString head = FormatExtrasHead(first, second);
    EXPECT_EQ(head.size(), 160);
    EXPECT_EQ(ParseExtrasHead(head), (ExtrasHead{QString(80, u'a'), QString(80, u'b')}));
}

TEST(StoredExtrasHead, OldMatrixOrShortValueLoadsBothTextsEmpty) {
    const QString valid = FormatExtrasHead(QStringLiteral("A"), QStringLiteral("B"));
    // A head whose start matches the old matrix pattern, with positive or negative figures, reads
    // as both texts empty.
    EXPECT_EQ(ParseExtrasHead(QStringLiteral("000,00000,00").repeated(20)), ExtrasHead{});
    EXPECT_EQ(ParseExtrasHead(QStringLiteral("012,50000,00") + valid.mid(12)), ExtrasHead{});
    // A matrix whose first figures are negative, in the grouping pattern
    // such figures were written with.
    for (const char* negative : {"-05,00012,50", "-0.005-0,012", "012,50-05,00"})
        EXPECT_EQ(ParseExtrasHead(QString::fromLatin1(negative) + valid.mid(12)), ExtrasHead{})
            << negative;
    // 159 characters is too short to be a head.
    EXPECT_EQ(ParseExtrasHead(valid.left(159)), ExtrasHead{});
    EXPECT_EQ(ParseExtrasHead(QString()), ExtrasHead{});
    // Trimmed first: a head that loses a blank is no longer 160 characters.
    EXPECT_EQ(ParseExtrasHead(QStringLiteral(" ") + valid.left(159)), ExtrasHead{});
}

// These first texts start with, or contain, figure-like text, but none of them matches the old
// matrix pattern in full. So each one formatted and parsed back gives the same texts.
TEST(StoredExtrasHead, AFigureWithinATextIsNoOldMatrix) {
    const struct {
        const char* first;
        const char* second;
    } cases[] = {
        {"Net 1000,00000 each", "000,00000"},
        {"000,00000", ""},
        {"000,00000,0x", "B"},
        {"1000,00000,00", "B"},
        {"-12,50 off each", "B"},
        {"-12,50", ""},
        {"-1.2345,00000", "B"},
    };
    for (const auto& c : cases) {
        const ExtrasHead texts{QString::fromUtf8(c.first), QString::fromUtf8(c.second)};
        EXPECT_EQ(ParseExtrasHead(FormatExtrasHead(texts.first, texts.second)), texts) << c.first;
    }
}

TEST(StoredAccountingFigure, BoxTextIsASinglePrecisionFigureShownBackInItsShortestText) {
    struct Case {
        const char* box;
        const char* shown;
    };
    // "12.5" with a point is accepted as well. The shown text uses a comma decimal, and a large
    // value turns to exponent form with seven significant digits: 123456789 is shown as
    // 1,234568E+08.
    const Case cases[] = {{"12,5", "12,5"}, {"12.5", "12,5"}, {"0,1", "0,1"},
                          {"-3", "-3"},     {"0", "0"},       {"123456789", "1,234568E+08"}};
    for (const Case& c : cases) {
        const auto figure = AccountingFigureFromBox(QString::fromLatin1(c.box));
        ASSERT_TRUE(figure) << c.box;
        EXPECT_EQ(AccountingFigureText(*figure), QString::fromLatin1(c.shown)) << c.box;
    }
    // The figure is kept in single precision: "0,1" reads as the float nearest 0.1 widened to
    // double, not the double 0.1.
    EXPECT_EQ(*AccountingFigureFromBox(QStringLiteral("0,1")), static_cast<double>(0.1f));
    EXPECT_FALSE(AccountingFigureFromBox(QStringLiteral("abc")));
    EXPECT_FALSE(AccountingFigureFromBox(QString()));
}

TEST(StoredSeriesRecord, NameIsCharacters2To30WithoutPadding) {
    // The first character is skipped, characters 2 to 30 are taken, and @ padding and blanks are
    // trimmed. Anything after character 30, here "rest", is dropped.
    EXPECT_EQ(SeriesNameFromRecord(QStringLiteral("1Thermo 60@@@@@@@@@@@@@@@@@@@@rest")),
              QStringLiteral("Thermo 60"));
    EXPECT_EQ(SeriesNameFromRecord(QStringLiteral("0") + QString(29, u'@')), QString());
    EXPECT_EQ(SeriesNameFromRecord(QStringLiteral("0  Slide@@@ ")), QStringLiteral("Slide"));
    // A null variant, or a record of only one character, gives an empty name.
    EXPECT_EQ(SeriesNameFromRecord(QVariant()), QString());
    EXPECT_EQ(SeriesNameFromRecord(QStringLiteral("1")), QString());
}
