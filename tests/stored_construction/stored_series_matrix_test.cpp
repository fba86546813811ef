/*
 * Tests the series matrix: 4000 six-character entries, one for each company 1..100 and series
 * 1..40, kept in a 24000-character text. Figures are formatted into an entry, written in place at
 * the offset of a company and series, and read back. A figure or position that does not fit leaves
 * the matrix unchanged. A stored matrix shorter than the whole falls back to the default, and
 * editor text that is no number falls back to zero.
 */
#include "stored_construction/series_matrix.h"

#include <gtest/gtest.h>

TEST(StoredSeriesMatrix, DefaultIsTwoThousandZeroPairs) {
    const QString matrix = DefaultSeriesMatrix();
    // Company 100, series 40 is the last entry, at offset 23994.
    EXPECT_EQ(matrix.size(), 24000);
    EXPECT_EQ(matrix, QStringLiteral("000,00000,00").repeated(2000));
    EXPECT_EQ(matrix.left(240), QStringLiteral("000,00").repeated(40));
    EXPECT_EQ(ShortestNumberText(*ReadSeriesEntry(matrix, 100, 40)), QStringLiteral("0"));
}

TEST(StoredSeriesMatrix, EntryPositionsCoverCompaniesAndSeries) {
    // Offset = ((company - 1) * 40 + (series - 1)) * 6; for company 3 and series 2 that is (80 +
    // 1) * 6 = 486.
    EXPECT_EQ(SeriesMatrixOffset(1, 1), 0);
    EXPECT_EQ(SeriesMatrixOffset(3, 2), 486); // characters 487-492
    EXPECT_EQ(SeriesMatrixOffset(100, 40), 23994);
    // A company or series of zero, or one past its range, gives no offset.
    for (const auto& [company, series] :
         {std::pair{0, 1}, std::pair{1, 0}, std::pair{101, 1}, std::pair{1, 41}})
        EXPECT_FALSE(SeriesMatrixOffset(company, series)) << company << "/" << series;
}

TEST(StoredSeriesMatrix, TwelveAndAHalfForCompany3Series2ChangesOnlyCharacters487To492) {
    QString matrix = DefaultSeriesMatrix();
    const QString before = matrix;
    ASSERT_TRUE(WriteSeriesEntry(matrix, 3, 2, SeriesFigureFromText(QStringLiteral("12,5"))));
    EXPECT_EQ(matrix.size(), 24000);
    // Only the six characters at offset 486 change, and the length stays 24000.
    EXPECT_EQ(matrix.mid(486, 6), QStringLiteral("012,50"));
    EXPECT_EQ(matrix.left(486), before.left(486));
    EXPECT_EQ(matrix.mid(492), before.mid(492));
    EXPECT_EQ(ShortestNumberText(*ReadSeriesEntry(matrix, 3, 2)), QStringLiteral("12,5"));
}

TEST(StoredSeriesMatrix, EntriesAreWrittenAsGreekSettingsWroteThemAndReadBack) {
    struct Case {
        double value;
        const char* entry;
        double readBack;
        const char* shown;
    };
    // Positive figures are three digits, a comma and two decimals, rounded half away from zero.
    // Negative ones are a minus and four digits with a point after the first, so "-0.012" is -12
    // and the decimals are lost. -0.3 rounds to "-0.000", which reads back as 0.
    const Case cases[] = {
        {0, "000,00", 0, "0"},
        {12.5, "012,50", 12.5, "12,5"},
        {2.675, "002,68", 2.68, "2,68"},      // halves away from zero
        {999.99, "999,99", 999.99, "999,99"}, // largest positive
        {7, "007,00", 7, "7"},
        {-12, "-0.012", -12, "-12"},
        {-12.5, "-0.013", -13, "-13"}, // decimals lost, halves away from zero
        {-1234.4, "-1.234", -1234, "-1234"},
        {-9999, "-9.999", -9999, "-9999"}, // largest negative
        {-0.3, "-0.000", 0, "0"},
    };
    for (const Case& c : cases) {
        const auto entry = FormatSeriesEntry(c.value);
        ASSERT_TRUE(entry) << c.value;
        EXPECT_EQ(*entry, QString::fromLatin1(c.entry)) << c.value;
        const auto back = ParseSeriesEntry(*entry);
        ASSERT_TRUE(back) << c.entry;
        EXPECT_DOUBLE_EQ(*back, c.readBack) << c.entry;
        EXPECT_EQ(ShortestNumberText(*back), QString::fromLatin1(c.shown)) << c.entry;
    }
}

TEST(StoredSeriesMatrix, EntriesWrittenUnderOtherSettingsStillRead) {
    // Swapped point and comma still read: "012.50" is 12.5 and "-0,012" is -12. Letters, or a
    // minus followed by points only, give no value.
    EXPECT_DOUBLE_EQ(*ParseSeriesEntry(QStringLiteral("012.50")), 12.5);
    EXPECT_DOUBLE_EQ(*ParseSeriesEntry(QStringLiteral("-0,012")), -12);
    EXPECT_FALSE(ParseSeriesEntry(QStringLiteral("abcdef")));
    EXPECT_FALSE(ParseSeriesEntry(QStringLiteral("-.....")));
}

TEST(StoredSeriesMatrix, FiguresBeyondSixCharactersAreRefusedAndLeaveTheMatrixAlone) {
    // A huge negative figure, as typed in an editor, is refused before any
    // conversion to a whole number could overflow.
    for (double value : {999.995, 1000.0, -9999.5, -10000.0, 1e9, -1e19, -1e300,
                         SeriesFigureFromText(QStringLiteral("-10000000000000000000"))}) {
        EXPECT_FALSE(SeriesFigureFits(value)) << value;
        QString matrix = DefaultSeriesMatrix();
        EXPECT_FALSE(WriteSeriesEntry(matrix, 1, 1, value)) << value;
        EXPECT_EQ(matrix, DefaultSeriesMatrix()) << value;
    }
    EXPECT_TRUE(SeriesFigureFits(999.994));
    EXPECT_TRUE(SeriesFigureFits(-9999.49));
}

TEST(StoredSeriesMatrix, CompaniesAndSeriesBeyondTheMatrixNeverTouchIt) {
    for (const auto& [company, series] : {std::pair{101, 1}, std::pair{1, 41}, std::pair{0, 5}}) {
        QString matrix = DefaultSeriesMatrix();
        EXPECT_FALSE(WriteSeriesEntry(matrix, company, series, 5)) << company << "/" << series;
        EXPECT_EQ(matrix, DefaultSeriesMatrix());
        EXPECT_FALSE(ReadSeriesEntry(matrix, company, series));
    }
    // A matrix one character short is refused rather than written, and its length stays the same.
    QString cut = DefaultSeriesMatrix().left(23999);
    EXPECT_FALSE(WriteSeriesEntry(cut, 1, 1, 5));
    EXPECT_EQ(cut.size(), 23999);
}

TEST(StoredSeriesMatrix, StoredMatrixShorterThanWholeBecomesTheDefault) {
    QString written = DefaultSeriesMatrix();
    ASSERT_TRUE(WriteSeriesEntry(written, 2, 3, 4.5));
    EXPECT_EQ(SeriesMatrixFromStored(written), written);
    // Stored text shorter than the whole matrix, including an empty one, is replaced by the
    // default.
    EXPECT_EQ(SeriesMatrixFromStored(written.left(23999)), DefaultSeriesMatrix());
    EXPECT_EQ(SeriesMatrixFromStored(QString()), DefaultSeriesMatrix());
}

TEST(StoredSeriesMatrix, EditorTextThatIsNoNumberIsZero) {
    for (const char* text : {"", "-", "abc", " "})
        EXPECT_EQ(SeriesFigureFromText(QString::fromLatin1(text)), 0) << text;
    EXPECT_DOUBLE_EQ(SeriesFigureFromText(QStringLiteral("12.5")), 12.5);
    EXPECT_DOUBLE_EQ(SeriesFigureFromText(QStringLiteral("-3")), -3);
    QString matrix = DefaultSeriesMatrix();
    ASSERT_TRUE(WriteSeriesEntry(matrix, 1, 1, 12));
    ASSERT_TRUE(WriteSeriesEntry(matrix, 1, 1, SeriesFigureFromText(QString())));
    EXPECT_EQ(matrix, DefaultSeriesMatrix());
}
