/*
 * Pins the fixed-width text formats of the accessory grids, the special extras column and the
 * other-price boxes. Each writer must pad or clamp every field to its width, and each reader must
 * turn a bad field into "0" without losing the fields after it. The accessory block is eight
 * 50-character rows, each a two-digit "/" column, nine four-character values and a fixed tail,
 * followed by four two-digit switches and "~~", 410 characters in all. The extras column puts a
 * 160-character head before that block and then whole 105-character hardware records. Prices are
 * eighteen six-digit boxes followed by "~~".
 */
#include "special/accessory_grids.h"
#include "special/hardware_list.h"
#include "special/other_prices.h"
#include "special/special_extras.h"

#include <gtest/gtest.h>

namespace {
QString repeat(const QString& s, int n) {
    return s.repeated(n);
}

// "01" is the "/" column holding 1, the 36 zeros are nine four-digit values of 0, and the
// twelve-character tail appears unchanged in every row written here; 2 + 36 + 12 = 50 characters
// per row.
const QString EmptyRow = QStringLiteral("01") + QString(36, u'0') + QStringLiteral("<</////#####");
// Eight rows make 400 characters. The ten after them are the four two-digit switches, the first at
// 1, and the "~~" end marker, so the block is 410 long.
const QString DefaultBlock = repeat(EmptyRow, 8) + QStringLiteral("01000000~~");

// Each record built here is 105 characters, as the jump from 570 to 780 for two records below
// shows.
QString record(int kind, int id, const QString& text) {
    return NewHardwareRecord(kind, id, text, 1);
}
} // namespace

// Default grids round-trip: the writer gives exactly DefaultBlock, its length is
// AccessoryGridWidth, and reading it back gives the defaults.
TEST(AccessoryBlock, DefaultGridsGiveTheEmptyBlock) {
    const QString block = AccessoryGridsToString(DefaultAccessoryGrids());
    EXPECT_EQ(block, DefaultBlock);
    EXPECT_EQ(block.size(), AccessoryGridWidth);
    EXPECT_EQ(AccessoryGridsFromString(block), DefaultAccessoryGrids());
}

TEST(AccessoryBlock, EveryCellIsWrittenAtItsFullWidth) {
    struct Case {
        const char* cell;
        const char* value;   // written as a variant value
        const char* column1; // written in the "/" column
    };
    // Values clamp to -999..9999 and the "/" column clamps to 0..99, with negatives written as 00.
    // Text that is no number, and figures such as 40000 or -32769, store as 0, while 32767 still
    // clamps to 9999. Surrounding spaces are trimmed, and "13.5" rounds to 14.
    const Case cases[] = {
        {"-5", "-005", "00"},     {"0", "0000", "00"},     {"", "0000", "00"},
        {"abc", "0000", "00"},    {"7", "0007", "07"},     {"12,5", "0012", "12"},
        {"13.5", "0014", "14"},   {"9999", "9999", "99"},  {"10000", "9999", "99"},
        {"-1000", "-999", "00"},  {"-999", "-999", "00"},  {"40000", "0000", "00"},
        {"-32769", "0000", "00"}, {"32767", "9999", "99"}, {" 42 ", "0042", "42"},
    };
    for (const Case& c : cases) {
        AccessoryGrids grids = DefaultAccessoryGrids();
        grids.rows[1][2].values[4] = QString::fromUtf8(c.cell);
        grids.rows[0][3].column1 = QString::fromUtf8(c.cell);
        const QString block = AccessoryGridsToString(grids);
        ASSERT_EQ(block.size(), AccessoryGridWidth) << c.cell;
        // grids.rows[1] starts at block row 4, so rows[1][2] is row 6 counting from 0. The +2
        // skips its "/" column and 4*4 skips values 0 to 3.
        EXPECT_EQ(block.mid(6 * 50 + 2 + 4 * 4, 4), QString::fromUtf8(c.value)) << c.cell;
        // rows[0][3] is block row 3, whose first two characters are its "/" column.
        EXPECT_EQ(block.mid(3 * 50, 2), QString::fromUtf8(c.column1)) << c.cell;
    }
}

// A negative keeps its sign in the first of the four characters ("-5" becomes "-005"), and choices
// {0, 9, 3, 1} become "00090301" before "~~". Reading the block gives equal grids, and writing
// those again gives the same text.
TEST(AccessoryBlock, ReadingShowsNumbersAndRoundTripsByteForByte) {
    AccessoryGrids grids = DefaultAccessoryGrids();
    grids.rows[0][0].values = {"-5", "12", "0", "9999", "-999", "3", "0", "0", "1"};
    grids.rows[1][3].column1 = QStringLiteral("42");
    grids.choices = {0, 9, 3, 1};
    const QString block = AccessoryGridsToString(grids);
    // "01" is the untouched "/" column, followed by the nine values at four characters each.
    EXPECT_EQ(block.left(50), QStringLiteral("01-005001200009999-9990003000000000001<</////#####"));
    EXPECT_EQ(block.right(10), QStringLiteral("00090301~~"));

    const AccessoryGrids read = AccessoryGridsFromString(block);
    EXPECT_EQ(read, grids);
    EXPECT_EQ(AccessoryGridsToString(read), block);
}

TEST(AccessoryBlock, AFieldWithoutANumberReadsAsZeroAndTheRestStillRead) {
    QString block = DefaultBlock;
    block.replace(0, 2, QStringLiteral("x1"));        // row 1's "/" column
    block.replace(50 + 2, 4, QStringLiteral("ab00")); // row 2's first value
    block.replace(400, 2, QStringLiteral("12"));      // a switch the list does not have
    block.replace(402, 2, QStringLiteral("05"));
    const AccessoryGrids read = AccessoryGridsFromString(block);
    EXPECT_EQ(read.rows[0][0].column1, QStringLiteral("0"));
    EXPECT_EQ(read.rows[0][1].values[0], QStringLiteral("0"));
    EXPECT_EQ(read.rows[0][1].column1, QStringLiteral("1"));
    // Switch 12 reads as 0 while 5 in the second switch is kept. The next check cuts only the last
    // "~", and then even the first switch, which the full default block holds as 1, reads 0.
    EXPECT_EQ(read.choices, (std::array<int, 4>{0, 5, 0, 0}));

    // A block without its switches reads them all as 0.
    EXPECT_EQ(AccessoryGridsFromString(DefaultBlock.left(409)).choices,
              (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(AccessoryEditor, KeepsEachCellWithinWhatItsFieldTakes) {
    struct Case {
        const char* typed;
        int column;
        const char* shown;
    };
    // Unlike the stored write, the editor shows "0" for anything out of range instead of clamping,
    // so "10000" and "-1000" become 0 rather than 9999 and -999. Column 1 takes 0..99 and the
    // other columns take -999..9999. A lone "-", an empty cell or a non-numeric cell shows 0, and
    // "05" loses its leading zero.
    const Case cases[] = {
        {"12", 2, "12"},     {"-", 2, "0"},     {"-5", 5, "-5"},   {"05", 3, "5"},
        {"9999", 2, "9999"}, {"10000", 2, "0"}, {"-1000", 2, "0"}, {"-999", 10, "-999"},
        {"", 4, "0"},        {"x", 4, "0"},     {"99", 1, "99"},   {"100", 1, "0"},
        {"-1", 1, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccessoryCellText(QString::fromUtf8(c.typed), c.column),
                  QString::fromUtf8(c.shown))
            << c.typed << " in column " << c.column;
}

// The first head text starts the column and the block begins at 160, so a column without records
// is 570 characters. Two records add 210, which is exactly what AccessoryListToString gives.
// Writing the read grids and records again reproduces the same 780 characters.
TEST(SpecialExtras, TheColumnIsTheHeadTheBlockAndWholeRecords) {
    const QString empty =
        SpecialExtrasString(QStringLiteral("Top"), QString(), DefaultAccessoryGrids(), {});
    ASSERT_EQ(empty.size(), 570);
    EXPECT_EQ(empty.left(3), QStringLiteral("Top"));
    EXPECT_EQ(empty.mid(160), DefaultBlock);
    const auto none = StringToAccessories(empty);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->hardwareRecords.isEmpty());
    EXPECT_EQ(none->grids, DefaultAccessoryGrids());

    const QStringList records{record(1, 1, QStringLiteral("GK-101 EPDM frame gasket")),
                              record(22, 7, QStringLiteral("CV-1 Cover"))};
    const QString two = SpecialExtrasString(QString(), QString(), DefaultAccessoryGrids(), records);
    ASSERT_EQ(two.size(), 780);
    EXPECT_EQ(AccessoryListToString(records), two.mid(570));
    const auto read = StringToAccessories(two);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->hardwareRecords, records);
    EXPECT_EQ(SpecialExtrasString(QString(), QString(), read->grids, read->hardwareRecords), two);
}

TEST(SpecialExtras, OnlyWholeRecordsAreReadAndShortColumnsHoldNone) {
    const QString head = SpecialExtrasString(QString(), QString(), DefaultAccessoryGrids(), {});
    const QString one = record(2, 8, QStringLiteral("GY-PV Glazing gasket PVC"));
    // A rest of 160 characters is one record and a piece; 150 one record.
    EXPECT_EQ(StringToAccessories(head + one + one.left(55))->hardwareRecords, QStringList{one});
    // A 45-character piece is dropped the same way, and 104 characters, one short of a record,
    // give no record at all.
    EXPECT_EQ(StringToAccessories(head + one + one.left(45))->hardwareRecords, QStringList{one});
    EXPECT_TRUE(StringToAccessories(head + one.left(104))->hardwareRecords.isEmpty());

    // 500 to 569 characters: the grids that are there, no switches, no records.
    AccessoryGrids grids = DefaultAccessoryGrids();
    grids.rows[0][0].values[0] = QStringLiteral("8");
    const QString full = SpecialExtrasString(QString(), QString(), grids, {});
    // 560 characters hold the head and all eight rows (160 + 400) but not the switches, so the
    // changed value reads back while the switches stay 0.
    const auto partial = StringToAccessories(full.left(560));
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->grids.rows[0][0].values[0], QStringLiteral("8"));
    EXPECT_EQ(partial->grids.choices, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(partial->hardwareRecords.isEmpty());

    // One character below that range is refused outright, as is an empty string.
    EXPECT_FALSE(StringToAccessories(full.left(499)));
    EXPECT_FALSE(StringToAccessories(QString()));
}

TEST(OtherPrices, EveryBoxIsSixDigitsThenTheEndMarker) {
    OtherPriceBoxes boxes;
    // An untouched set of boxes stores 000000 in each; 18 × 6 = 108 digits plus "~~" gives the 110
    // the loop checks against OtherPricesWidth.
    EXPECT_EQ(OtherPricesToString(boxes), repeat(QStringLiteral("000000"), 18) + "~~");

    struct Case {
        const char* box;
        const char* stored;
    };
    // The last box, at offset 102, clamps at 999999 but stores 0 for text, negatives and a figure
    // as large as 5000000000. "12,5" keeps its 12 and spaces are trimmed, while the 102 characters
    // before it stay zeros.
    const Case cases[] = {
        {"150", "000150"},     {"abc", "000000"},    {"-5", "000000"},         {"12,5", "000012"},
        {"1234567", "999999"}, {"999999", "999999"}, {"5000000000", "000000"}, {" 7 ", "000007"},
    };
    for (const Case& c : cases) {
        boxes.fill(QString());
        boxes[17] = QString::fromUtf8(c.box);
        const QString stored = OtherPricesToString(boxes);
        ASSERT_EQ(stored.size(), OtherPricesWidth) << c.box;
        EXPECT_EQ(stored.mid(102, 6), QString::fromUtf8(c.stored)) << c.box;
        EXPECT_EQ(stored.left(102), repeat(QStringLiteral("000000"), 17)) << c.box;
    }
}

TEST(OtherPrices, ReadingTakesTheFirst108CharactersOfALongEnoughValue) {
    OtherPriceBoxes boxes;
    // Box i holds i*1000+1, so box 2 is "2001" and every box differs, which makes any shift
    // between boxes visible.
    for (int i = 0; i < OtherPriceCount; ++i)
        boxes[i] = QString::number(i * 1000 + 1);
    const QString stored = OtherPricesToString(boxes);
    EXPECT_EQ(StringToOtherPrices(stored), boxes);
    EXPECT_EQ(OtherPricesToString(*StringToOtherPrices(stored)), stored);
    // The price list's records behind the figures are not read.
    EXPECT_EQ(StringToOtherPrices(stored + QStringLiteral("^0102xxxxxxxxxxxxxx~")), boxes);
    // Exactly 108 characters, the eighteen boxes without "~~", are enough to read; 107 are
    // refused.
    EXPECT_EQ(StringToOtherPrices(stored.left(108)), boxes);
    EXPECT_FALSE(StringToOtherPrices(stored.left(107)));

    QString damaged = stored;
    // Box 1 spans characters 6 to 11. Garbling it reads that box as "0" while box 2 still reads
    // 2001.
    damaged.replace(6, 6, QStringLiteral("ab0000"));
    EXPECT_EQ((*StringToOtherPrices(damaged))[1], QStringLiteral("0"));
    EXPECT_EQ((*StringToOtherPrices(damaged))[2], QStringLiteral("2001"));
}
