/*
 * Tests the fixed-width texts that store a cutting list: the 24-character length code, the
 * nine-character profile key, the variant cells typed in the row editor, the 250-character profile
 * row, the 200-character list head before the rows, series records and series flags. Formatting
 * and reading are checked as round trips, so any field that comes back different shows up as an
 * unequal struct. Short, overlong, damaged and older stored values are read too, and formatting
 * refuses values that would overflow their width.
 */
#include "designer/designer_text_filters.h"
#include "special/cutting_list.h"

#include <gtest/gtest.h>

namespace {
ProfileRow sampleRow() {
    // A row using only variants 0 and 2, with a 24-character length code that the stored form pads
    // to 30.
    ProfileRow row;
    row.key = QStringLiteral("000003-01");
    row.profile = QStringLiteral("AL-4503   | Mullion 45");
    row.lengthCode = QStringLiteral("00100012,500045,0090,000");
    row.angles = QStringLiteral("45-90");
    row.formula = QStringLiteral("Width  /  2");
    row.variants[0] = {QStringLiteral("-12,5"), QStringLiteral("1")};
    row.variants[2] = {QStringLiteral("0"), QStringLiteral("12")};
    return row;
}

VariantNames names(std::initializer_list<const char*> given) {
    VariantNames n;
    // Names fill the variants from 0 in the order given; the rest stay empty.
    int v = 0;
    for (const char* name : given)
        n[static_cast<size_t>(v++)] = QString::fromUtf8(name);
    return n;
}
} // namespace

TEST(LengthCode, WritesTheEditorSettingsInTwentyFourCharacters) {
    struct Case {
        LengthCode code;
        const char* stored;
    };
    const Case cases[] = {
        {{0, 0, 1, 0, 12.5, 0, 45, 90, 0, false}, "00100012,500045,0090,000"},
        {{1, 1, 8, 1, 9999.9, 8, 999.9, 135, 4, true}, "11819999,908999,9135,041"},
        {{0, 0, 0, 0, -3, 2, -45, 0, 3, false}, "00000003,002045,0000,030"},
    };
    for (const Case& c : cases) {
        const auto written = FormatLengthCode(c.code);
        ASSERT_TRUE(written.ok()) << c.stored;
        EXPECT_EQ(*written, QString::fromLatin1(c.stored));
        EXPECT_EQ(written->size(), LengthCodeWidth);
        // The code holds no sign, so -3 and -45 read back as 3 and 45.
        LengthCode magnitudes = c.code;
        magnitudes.adjustment = std::abs(magnitudes.adjustment);
        magnitudes.firstAngle = std::abs(magnitudes.firstAngle);
        EXPECT_EQ(ParseLengthCode(*written), magnitudes) << c.stored;
        // A stored row carries six "0" behind the code.
        EXPECT_EQ(ParseLengthCode(*written + QStringLiteral("000000")), magnitudes);
    }
}

TEST(LengthCode, RefusesWhatWouldShiftAndReadsNothingFromAForeignCode) {
    // 9999.95 rounds to 10000,0, which has five integer digits, and 1000 needs four where three
    // fit. 9 and 5 lie past the largest values the cases above write, 8 and 4.
    EXPECT_FALSE(FormatLengthCode({0, 0, 0, 0, 9999.95, 0, 45, 45, 0, false}).ok());
    EXPECT_FALSE(FormatLengthCode({0, 0, 0, 0, 0, 0, 1000, 45, 0, false}).ok());
    EXPECT_FALSE(FormatLengthCode({0, 0, 9, 0, 0, 0, 45, 45, 0, false}).ok());
    EXPECT_FALSE(FormatLengthCode({0, 0, 0, 0, 0, 0, 45, 45, 5, false}).ok());

    // Each is rejected whole: a letter among the digits, the two-digit field set to 09, a leading
    // 2, a code cut short, and an empty text.
    for (const char* foreign : {"0010001x,500045,0090,000", "00100012,509045,0090,000",
                                "20100012,500045,0090,000", "00100012,500045,0090,0", ""})
        EXPECT_FALSE(ParseLengthCode(QString::fromLatin1(foreign)).has_value()) << foreign;
}

TEST(ProfileKey, IsAlwaysNineCharacters) {
    // Six digits, a dash and two digits. The number runs 1 to 999999 and the suffix 1 to 40, and
    // reading demands both digits of the suffix.
    EXPECT_EQ(*FormatProfileKey({3, 1}), QStringLiteral("000003-01"));
    EXPECT_EQ(*FormatProfileKey({999999, 40}), QStringLiteral("999999-40"));
    EXPECT_FALSE(FormatProfileKey({1000000, 1}).ok());
    EXPECT_FALSE(FormatProfileKey({3, 41}).ok());
    EXPECT_FALSE(FormatProfileKey({0, 1}).ok());
    EXPECT_EQ(ParseProfileKey(QStringLiteral("000123-07")), (ProfileKey{123, 7}));
    EXPECT_FALSE(ParseProfileKey(QStringLiteral("000123-7")).has_value());
}

TEST(VariantCells, AdjustmentsAreWrittenInTheRowEditorsStyle) {
    // Sign 1 writes '+' and 0 writes '-', with one decimal after a comma; a zero adjustment is a
    // bare 0 whatever the sign.
    EXPECT_EQ(VariantAdjustmentText(1, 12.5), QStringLiteral("+12,5"));
    EXPECT_EQ(VariantAdjustmentText(0, 12.5), QStringLiteral("-12,5"));
    EXPECT_EQ(VariantAdjustmentText(0, 3), QStringLiteral("-3,0"));
    EXPECT_EQ(VariantAdjustmentText(1, 0), QStringLiteral("0"));

    struct Typed {
        const char* typed;
        const char* adjustment;
        const char* pieces;
    };
    const Typed typed[] = {
        {"", "0", "0"},        {"-", "0", "0"}, {"-5", "-5,0", "0"}, {"12,5", "+12,5", "0"},
        {"12", "+12,0", "12"}, {"0", "0", "0"}, {"abc", "0", "0"},   {"100", "+100,0", "0"},
    };
    // Typed text that is empty, only a sign, or not a number gives 0 in both cells. Pieces take
    // whole numbers of at most two digits, so 12,5, -5 and 100 give 0.
    for (const Typed& t : typed) {
        EXPECT_EQ(AdjustmentCellText(QString::fromLatin1(t.typed)),
                  QString::fromLatin1(t.adjustment))
            << t.typed;
        EXPECT_EQ(PiecesCellText(QString::fromLatin1(t.typed)), QString::fromLatin1(t.pieces))
            << t.typed;
    }
}

TEST(VariantCells, OnlyNumbersThatFitCanBeTyped) {
    struct Case {
        const char* text;
        bool adjustment; // 4 digits, one decimal, signed
        bool pieces;     // 2 digits
        bool angle;      // 3 digits, one decimal
    };
    const Case cases[] = {
        {"", true, true, true},         {"-", true, false, false},
        {"-12,5", true, false, false},  {"9999.9", true, false, false},
        {"12,55", false, false, false}, {"10000", false, false, false},
        {"99", true, true, true},       {"135", true, false, true},
        {"1a", false, false, false},    {"999,9", true, false, true},
    };
    // An empty text passes all three checks, and a lone sign passes only where a sign is allowed.
    // A point passes as separator, and 135 fits three digits but not two.
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(IsTypableNumber(text, 4, 1, true), c.adjustment) << c.text;
        EXPECT_EQ(IsTypableNumber(text, 2, 0, false), c.pieces) << c.text;
        EXPECT_EQ(IsTypableNumber(text, 3, 1, false), c.angle) << c.text;
    }
}

TEST(ProfileRow, IsWrittenFieldByFieldInTwoHundredFiftyCharacters) {
    const QString stored = FormatProfileRow(sampleRow());
    // Field widths traced: key 9 and an '@', profile 50, length code 30, angles 10, formula 20,
    // then nine variants of 8 adjustment and 2 pieces characters, each padded right with '@', and
    // 40 '*' to close at 250.
    const QString expected = QStringLiteral("000003-01@") +
                             QStringLiteral("AL-4503   | Mullion 45") + QString(28, u'@') +
                             QStringLiteral("00100012,500045,0090,000000000") +
                             QStringLiteral("45-90@@@@@") + QStringLiteral("Width  /  2@@@@@@@@@") +
                             QStringLiteral("-12,5@@@1@") + QStringLiteral("@@@@@@@@@@") +
                             QStringLiteral("0@@@@@@@12") + QString(60, u'@') + QString(40, u'*');
    EXPECT_EQ(stored, expected);

    ProfileRow read = ReadProfileRow(stored);
    // The length code comes back with its six trailing zeros, so it is set back to 24 characters
    // before the whole row is compared.
    EXPECT_EQ(read.lengthCode, QStringLiteral("00100012,500045,0090,000000000"));
    read.lengthCode = sampleRow().lengthCode;
    EXPECT_EQ(read, sampleRow());
}

TEST(ProfileRow, AnEmptyRowAndOverlongTextsKeepEveryFieldInPlace) {
    ProfileRow keyOnly;
    keyOnly.key = QStringLiteral("000001-01");
    // With only the key set, the length code is 30 '0' and every other field is '@'.
    QString expected = QStringLiteral("000001-01@") + QString(50, u'@') + QString(30, u'0') +
                       QString(10, u'@') + QString(20, u'@');
    for (int v = 0; v < VariantCount; ++v)
        expected += QString(8, u'@') + QString(2, u'@');
    expected += QString(40, u'*');
    EXPECT_EQ(FormatProfileRow(keyOnly), expected);

    ProfileRow overlong = sampleRow();
    overlong.profile = QString(60, u'P');
    overlong.angles = QStringLiteral("999,9-999,9");
    overlong.formula = QString(25, u'F');
    overlong.variants[8] = {QStringLiteral("+99999,99"), QStringLiteral("123")};
    const QString stored = FormatProfileRow(overlong);
    ASSERT_EQ(stored.size(), ProfileRowWidth);
    // Overlong fields are cut at their width without moving later ones: the profile to 50, the
    // angles to "999,9-999,", the formula to 20, and variant 8 to "+99999,9" with pieces "12".
    EXPECT_EQ(stored.mid(10, 50), QString(50, u'P'));
    EXPECT_EQ(stored.mid(60, 30), QStringLiteral("00100012,500045,0090,000000000"));
    EXPECT_EQ(stored.mid(90, 10), QStringLiteral("999,9-999,"));
    EXPECT_EQ(stored.mid(100, 20), QString(20, u'F'));
    EXPECT_EQ(stored.mid(200, 10), QStringLiteral("+99999,912"));
    EXPECT_EQ(stored.right(40), QString(40, u'*'));
}

TEST(ProfileListString, HeadNamesTheVariantsTheCompanyAndTheMarker) {
    const QString head =
        FormatProfileListHead(names({"", "Double", "Twenty characters ok", "  A  "}), 7);
    // Head traced: nine names of 20 characters, each trimmed and an empty first one written as
    // Basic, then the company in two digits at 180 and the marker in the last 18.
    const QString expected =
        QStringLiteral("Basic") + QString(15, u'@') + QStringLiteral("Double") + QString(14, u'@') +
        QStringLiteral("Twenty characters ok") + QStringLiteral("A") + QString(19, u'@') +
        QString(100, u'@') + QStringLiteral("07") + QStringLiteral("---/////<<<<<>>>>>");
    EXPECT_EQ(head, expected);
    EXPECT_EQ(head.size(), ProfileListHeadWidth);

    const ProfileList read = ReadProfileList(head);
    EXPECT_EQ(read.variantNames, names({"Basic", "Double", "Twenty characters ok", "A"}));
    EXPECT_EQ(read.company, 7);
    EXPECT_TRUE(read.rows.isEmpty());

    VariantNames overlong = names({"Basic"});
    overlong[1] = QString(30, u'N');
    const QString cut = FormatProfileListHead(overlong, 99);
    EXPECT_EQ(cut.size(), ProfileListHeadWidth);
    // A 30-character name keeps 20, and the next name starts at 40. A company of 100 or 0 is
    // written as 00.
    EXPECT_EQ(cut.mid(20, 21), QString(20, u'N') + u'@');
    EXPECT_EQ(cut.mid(180, 2), QStringLiteral("99"));
    EXPECT_EQ(FormatProfileListHead(names({"Basic"}), 100).mid(180, 2), QStringLiteral("00"));
    EXPECT_EQ(FormatProfileListHead(names({"Basic"}), 0).mid(180, 2), QStringLiteral("00"));
}

TEST(ProfileListString, PackUnpackPackIsIdentical) {
    QList<ProfileRow> rows{sampleRow(), sampleRow(), sampleRow()};
    rows[1].key = QStringLiteral("000008-02");
    rows[2].variants.fill({QStringLiteral("+1,5"), QStringLiteral("2")});
    const QString stored =
        FormatProfileListHead(names({"Basic", "With sill"}), 2) + ProfilesToString(rows);
    // Three rows after the 200-character head; reading and writing again must give back the same
    // text.
    ASSERT_EQ(stored.size(), 200 + 3 * ProfileRowWidth);

    const ProfileList read = ReadProfileList(stored);
    ASSERT_EQ(read.rows.size(), 3);
    EXPECT_EQ(read.rows[1].key, QStringLiteral("000008-02"));
    EXPECT_EQ(FormatProfileListHead(read.variantNames, *read.company) + ProfilesToString(read.rows),
              stored);
    EXPECT_TRUE(ProfilesToString({}).isEmpty());
}

TEST(ProfileListString, CountsRowsRoundedAndTellsOldValuesByTheMarker) {
    const QString head = FormatProfileListHead(names({"Basic"}), 1);
    const QString row = FormatProfileRow(sampleRow());
    struct Case {
        QString stored;
        qsizetype rows;
    };
    // Rows are the body length over 250, rounded half to even: 375 gives 1.5 and so 2, 625 gives
    // 2.5 and so 2, 249 gives 1, and 124 gives 0.
    const Case cases[] = {
        {head, 0},
        {head + row, 1},
        {head + row + row.left(125), 2},       // 375 characters of body: 1.5 rows
        {head + row + row + row.left(125), 2}, // 625: 2.5 rows, the even count
        {head + row.left(249), 1},
        {head + row.left(124), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadProfileList(c.stored).rows.size(), c.rows) << c.stored.size();

    // A first variant named "000..." is still a cutting list: the marker says so.
    const QString zeroName = FormatProfileListHead(names({"000 frame"}), 3) + row;
    EXPECT_FALSE(IsOldProfileListFormat(zeroName));
    EXPECT_EQ(ReadProfileList(zeroName).variantNames[0], QStringLiteral("000 frame"));
    EXPECT_EQ(ReadProfileList(zeroName).rows.size(), 1);

    // A labour-hours matrix, or a short value, reads as an empty list.
    for (const QString& old :
         {QStringLiteral("000,00000,00").repeated(2000), QString(98, u'A'), QString()}) {
        EXPECT_TRUE(IsOldProfileListFormat(old)) << old.size();
        const ProfileList read = ReadProfileList(old);
        EXPECT_EQ(read.variantNames, names({"Basic"}));
        EXPECT_FALSE(read.company.has_value());
        EXPECT_TRUE(read.rows.isEmpty());
    }
    // 99 characters without the marker do not count as old, while 98 do.
    EXPECT_FALSE(IsOldProfileListFormat(QString(99, u'A')));
}

TEST(ProfileListString, APartialLastRowKeepsWhatItHoldsThroughASave) {
    const QString head = FormatProfileListHead(names({"Basic"}), 4);
    const QString row = FormatProfileRow(sampleRow());
    // Cut after the first variant: the third variant's cells are lost.
    const QString damaged = head + row + row.left(130);
    const ProfileList read = ReadProfileList(damaged);
    // 130 of 250 characters round up to a second row, read as far as the end of variant 0.
    ASSERT_EQ(read.rows.size(), 2);
    ProfileRow expected = sampleRow();
    expected.lengthCode = row.mid(60, 30);
    EXPECT_EQ(read.rows[0], expected);
    expected.variants[2] = {};
    EXPECT_EQ(read.rows[1], expected);

    // Saved again, the partial row is a whole one with every cell it had.
    const QString saved =
        FormatProfileListHead(read.variantNames, *read.company) + ProfilesToString(read.rows);
    ASSERT_EQ(saved.size(), 200 + 2 * ProfileRowWidth);
    EXPECT_EQ(saved.left(damaged.size()), damaged);
    // Characters 130 to 209 are the eight empty variant cells, and the last 40 are the closing
    // '*'.
    EXPECT_EQ(saved.mid(damaged.size()), QString(80, u'@') + QString(40, u'*'));
}

TEST(SeriesRecord, ShortValuesAreNamesAndGetTheFullForm) {
    // The tail fills the record after the one-character flag and the 29-character name, 65
    // characters in all.
    const QString tail = QStringLiteral("00000000000,000,000,000,000,000,000");
    ASSERT_EQ(tail.size(), 35);
    struct Case {
        QVariant stored;
        QString record;
        QString name;
    };
    // A plain name becomes '1', the name padded or cut to 29 with '@', then the tail. A full
    // record stays as it is. Empty or null gives '0' and no name. "X" is padded like a name yet
    // reads back as no name.
    const Case cases[] = {
        {QStringLiteral("Casement 45"), QStringLiteral("1Casement 45") + QString(18, u'@') + tail,
         QStringLiteral("Casement 45")},
        {QStringLiteral("A name of more than twenty-nine chars"),
         QStringLiteral("1A name of more than twenty-ni") + tail,
         QStringLiteral("A name of more than twenty-ni")},
        {QStringLiteral("1Sliding 70") + QString(19, u'@') + tail,
         QStringLiteral("1Sliding 70") + QString(19, u'@') + tail, QStringLiteral("Sliding 70")},
        {QString(), QStringLiteral("0") + QString(29, u'@') + tail, QString()},
        {QStringLiteral("X"), QStringLiteral("1X") + QString(28, u'@') + tail, QString()},
        {QVariant(), QStringLiteral("0") + QString(29, u'@') + tail, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormaliseSeriesRecord(c.stored), c.record) << c.stored.toString().toStdString();
        EXPECT_EQ(ProfileSeriesName(c.stored), c.name) << c.stored.toString().toStdString();
    }
    EXPECT_EQ(NormaliseSeriesRecord(QStringLiteral("Casement")).size(), SeriesRecordWidth);
}

TEST(SeriesFlags, ShortFlagsPutAProfileInNoSeries) {
    const QString flags = QStringLiteral("0100000000000000000000000000000000000001");
    // Position n, counted from 1, set to '1' puts the profile in series n. A text shorter than 20
    // characters or a null value puts it in none, and a position past the end counts as not set.
    EXPECT_TRUE(InSeries(flags, 2));
    EXPECT_TRUE(InSeries(flags, 40));
    EXPECT_FALSE(InSeries(flags, 1));
    EXPECT_FALSE(InSeries(QStringLiteral("0100000000000000000"), 2)); // 19 characters
    EXPECT_TRUE(InSeries(QStringLiteral("01000000000000000000"), 2)); // 20
    EXPECT_FALSE(InSeries(QVariant(), 1));
    EXPECT_FALSE(InSeries(QStringLiteral("01000000000000000000"), 21));
}
