/*
 * Tests the drawing string stored in a construction row and the opening flags kept beside it. The
 * string is six-character bars ended by the marker, followed without a separator by
 * fourteen-character cell entries. Reading decides by category and shape whether anything is
 * drawn, and FillLineTable loads the bars into the model. The cells are then rebuilt from the
 * bars, which threeRebuiltCells stands in for. ApplyStoredCells lays the stored types over the
 * rebuilt cells and returns the cell list to write, which follows the rebuilt cells. Formatting
 * after this round trip must give back the same string.
 */
#include "stored_construction/cell_entry.h"
#include "stored_construction/construction_row_fields.h"
#include "stored_construction/drawing_string.h"

#include <gtest/gtest.h>

namespace {
// The argument order matches the entry text TT:RR,CC=CSXRS (type, row, column, column span, row
// span), with the direction flag last and defaulting to 0.
CellRecord cell(int type, int row, int column, int columnSpan, int rowSpan, int flag = 0) {
    CellRecord c;
    c.CellType = static_cast<quint8>(type);
    c.DirectionFlag = static_cast<qint16>(flag);
    c.Row = static_cast<quint8>(row);
    c.Column = static_cast<quint8>(column);
    c.ColumnSpan = static_cast<quint8>(columnSpan);
    c.RowSpan = static_cast<quint8>(rowSpan);
    return c;
}

// The cells the rebuild makes of the bars 40-48k and 04-44o, all of type 0.
ConstructionModel threeRebuiltCells() {
    ConstructionModel model;
    // A 4x4 cell at the top left, a cell four wide and eight tall on the right, and a 4x4 cell at
    // the bottom left; together they cover the 8x8 grid.
    model.CellCount = 3;
    model.CellTable[0] = cell(0, 1, 1, 4, 4);
    model.CellTable[1] = cell(0, 1, 5, 4, 8);
    model.CellTable[2] = cell(0, 5, 1, 4, 4);
    return model;
}

// Two bars, the end marker, then one entry for each rebuilt cell, carrying the types 2, 4 and 0.
const QString ThreeCellDrawing = QStringLiteral("40-48k04-44o******"
                                                "02:01,01=04X04"
                                                "04:01,05=04X08"
                                                "00:05,01=04X04");
} // namespace

// A bar list of only LineEndMarker writes the marker alone, and one flag character is written for
// the one cell.
TEST(StoredDrawingString, DrawingWithoutBarsStoresTheMarkerAndTheWholeFrameCell) {
    ConstructionModel model;
    model.CellCount = 1;
    model.CellTable[0] = cell(0, 1, 1, 8, 8);
    EXPECT_EQ(FormatDrawingString({LineEndMarker}, CellListOf(model)),
              QStringLiteral("******00:01,01=08X08"));
    EXPECT_EQ(FormatOpeningFlags(model), QStringLiteral("0"));
}

TEST(StoredDrawingString, WritesBarListThenCellListWithoutSeparator) {
    ConstructionModel model = threeRebuiltCells();
    model.CellTable[0].CellType = 2;
    model.CellTable[1].CellType = 4;
    // A direction flag of -1 is written as "1", so only the second of the three cells shows as set
    // in "010".
    model.CellTable[1].DirectionFlag = -1;
    const QString stored = FormatDrawingString(
        {QStringLiteral("40-48k"), QStringLiteral("04-44o"), LineEndMarker}, CellListOf(model));
    EXPECT_EQ(stored, ThreeCellDrawing);
    EXPECT_EQ(FormatOpeningFlags(model), QStringLiteral("010"));
}

TEST(StoredDrawingString, RoundTripGivesBackBarsTypesAndFlags) {
    // Category 3 is not a picture category, so the string is read as a drawing. The bar list that
    // is read keeps the end marker as its last element.
    const StoredDrawing read = ReadDrawingString(ThreeCellDrawing, 3);
    ASSERT_EQ(read.kind, StoredDrawingKind::Drawn);
    EXPECT_EQ(read.barList,
              (QStringList{QStringLiteral("40-48k"), QStringLiteral("04-44o"), LineEndMarker}));

    ConstructionModel model;
    // FillLineTable returns the bar count without the marker, but still places the marker in the
    // line table after the bars, at index 2 here.
    EXPECT_EQ(FillLineTable(model, read.barList), 2);
    EXPECT_EQ(model.LineTable[2], LineEndMarker);
    EXPECT_EQ(LineTableLength(model), 2);

    // "010" sets the flag of record 1 only. The loop below then replaces each record with its
    // rebuilt cell while keeping that flag, as the cell rebuild does.
    ApplyOpeningFlags(model, QStringLiteral("010"));
    // What the cell rebuild leaves: the cells of the bars, all of type 0, the
    // flags kept on their record numbers.
    const ConstructionModel rebuilt = threeRebuiltCells();
    model.CellCount = rebuilt.CellCount;
    for (int i = 0; i < 3; ++i) {
        const qint16 flag = model.CellTable[i].DirectionFlag;
        model.CellTable[i] = rebuilt.CellTable[i];
        model.CellTable[i].DirectionFlag = flag;
    }
    // Stored types are laid onto the rebuilt cells by position.
    const QStringList cellList = ApplyStoredCells(model, read.cellEntries);

    EXPECT_EQ(model.CellTable[0], cell(2, 1, 1, 4, 4, 0));
    EXPECT_EQ(model.CellTable[1], cell(4, 1, 5, 4, 8, -1));
    EXPECT_EQ(model.CellTable[2], cell(0, 5, 1, 4, 4, 0));
    // Formatting after the round trip gives back exactly the string that was read.
    EXPECT_EQ(FormatDrawingString(read.barList, cellList), ThreeCellDrawing);
    EXPECT_EQ(FormatOpeningFlags(model), QStringLiteral("010"));
}

TEST(StoredDrawingString, ReadingRulesDecideWhatIsDrawn) {
    struct Case {
        const char* stored;
        int category;
        StoredDrawingKind kind;
    };
    // For a picture category the kind is PictureOnly whatever is stored, even an empty string. For
    // the other categories, "F" means picture only, while an empty, five-character, "ABC" or
    // "**_***" text draws nothing.
    const Case cases[] = {
        {"******00:01,01=08X08", 3, StoredDrawingKind::Drawn},
        {"**_***00:01,01=08X08", 3, StoredDrawingKind::None}, // third character "_"
        {"F", 3, StoredDrawingKind::PictureOnly},
        {"", 3, StoredDrawingKind::None},
        {"*****", 3, StoredDrawingKind::None}, // five characters: nothing to read
        {"ABC", 3, StoredDrawingKind::None},
        {"******00:01,01=08X08", 12, StoredDrawingKind::PictureOnly},
        {"", 7, StoredDrawingKind::PictureOnly},
        {"**_***", 17, StoredDrawingKind::PictureOnly},
        {"******00:01,01=08X08", 8, StoredDrawingKind::Drawn},
        {"******00:01,01=08X08", 11, StoredDrawingKind::Drawn},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadDrawingString(QString::fromLatin1(c.stored), c.category).kind, c.kind)
            << c.stored << " category " << c.category;
    }
    // The picture categories are 7, 9, 10 and 12 through 17; 8 and 11 are drawn although they lie
    // among them.
    for (int category : {7, 9, 10, 12, 13, 14, 15, 16, 17})
        EXPECT_TRUE(CategoryShownByPicture(category)) << category;
    for (int category : {0, 6, 8, 11, 18, 20, 51})
        EXPECT_FALSE(CategoryShownByPicture(category)) << category;
}

TEST(StoredDrawingString, BarListWithoutMarkerEndsAtTheTextsEnd) {
    // Without a marker the bars run to the end of the text. The trailing "04", shorter than a bar,
    // becomes neither a bar nor a cell entry, and the marker is still added to the list.
    const StoredDrawing read = ReadDrawingString(QStringLiteral("40-48k04-44o04"), 3);
    ASSERT_EQ(read.kind, StoredDrawingKind::Drawn);
    EXPECT_EQ(read.barList,
              (QStringList{QStringLiteral("40-48k"), QStringLiteral("04-44o"), LineEndMarker}));
    EXPECT_TRUE(read.cellEntries.isEmpty());
}

TEST(StoredDrawingString, MoreBarsThanTheLineTableHoldsAreCutTo62) {
    QString stored;
    // Bar i begins with the digit i mod 10, so the kept bars can be told apart by position.
    for (int i = 0; i < 70; ++i)
        stored += QStringLiteral("%1").arg(i % 10) + QStringLiteral("0-48k");
    stored += LineEndMarker + QStringLiteral("00:01,01=08X08");
    const StoredDrawing read = ReadDrawingString(stored, 3);
    // Only MaxStoredBars bars are kept, followed by the marker. The bar at index 61 reads "10-48k"
    // because 61 mod 10 is 1, and the cell part after the skipped bars is still found.
    ASSERT_EQ(read.barList.size(), MaxStoredBars + 1);
    EXPECT_EQ(read.barList.last(), LineEndMarker);
    EXPECT_EQ(read.barList.at(61), QStringLiteral("10-48k"));
    EXPECT_EQ(read.cellEntries, QStringList{QStringLiteral("00:01,01=08X08")});

    ConstructionModel model;
    // The line table takes the same number of bars.
    EXPECT_EQ(FillLineTable(model, read.barList), MaxStoredBars);
    EXPECT_EQ(LineTableLength(model), MaxStoredBars);
}

TEST(StoredDrawingString, CellListAlwaysAgreesWithTheRebuiltCells) {
    // More stored entries than rebuilt cells: the extra ones are ignored.
    ConstructionModel fewer;
    fewer.CellCount = 1;
    fewer.CellTable[0] = cell(0, 1, 1, 8, 8);
    // The returned list has one entry per rebuilt cell. The extra stored entry is not applied, so
    // record 1 stays a default record.
    const QStringList longer = ApplyStoredCells(
        fewer, {QStringLiteral("05:01,01=08X08"), QStringLiteral("03:01,05=04X08")});
    EXPECT_EQ(longer, QStringList{QStringLiteral("05:01,01=08X08")});
    EXPECT_EQ(fewer.CellTable[1], CellRecord{});

    // Fewer stored entries, or a broken one: those cells keep the rebuilt type 0.
    ConstructionModel more = threeRebuiltCells();
    const QStringList shorter =
        ApplyStoredCells(more, {QStringLiteral("06:01,01=04X04"), QStringLiteral("0x:01,05=04X")});
    EXPECT_EQ(shorter,
              (QStringList{QStringLiteral("06:01,01=04X04"), QStringLiteral("00:01,05=04X08"),
                           QStringLiteral("00:05,01=04X04")}));
}

// Type 16 or 99, row 00 or 09, column 00 or 10, and spans of 00, 09 or 12 make an entry ignored.
// The first cell then keeps type 0 while the second entry still applies, so one bad entry does not
// shift the rest.
TEST(StoredDrawingString, StoredCellsOutsideTheGridOrTheTypesAreIgnored) {
    const char* const outside[] = {
        "16:01,01=04X04", // no such type
        "99:01,01=04X04", "02:00,01=04X04", "02:09,01=04X04", "02:01,00=04X04", "02:01,10=04X04",
        "02:01,01=00X04", "02:01,01=09X04", "02:01,01=04X00", "02:01,01=04X12",
    };
    for (const char* entry : outside) {
        ConstructionModel model = threeRebuiltCells();
        const QStringList cells =
            ApplyStoredCells(model, {QString::fromLatin1(entry), QStringLiteral("04:01,05=04X08")});
        EXPECT_EQ(model.CellTable[0], cell(0, 1, 1, 4, 4)) << entry;
        EXPECT_EQ(cells.value(0), QStringLiteral("00:01,01=04X04")) << entry;
        EXPECT_EQ(cells.value(1), QStringLiteral("04:01,05=04X08")) << entry;
    }
    ConstructionModel model = threeRebuiltCells();
    (void)ApplyStoredCells(model, {QStringLiteral("15:01,01=08X08")});
    // Type 15 is accepted, and the entry's position and spans replace the rebuilt ones: the first
    // cell becomes 8x8.
    EXPECT_EQ(model.CellTable[0], cell(15, 1, 1, 8, 8));
}

TEST(StoredDrawingString, CellPartIsReadIn14CharacterPiecesUpToTheEnd) {
    // After the marker the rest is cut into 14-character pieces, and a shorter last piece is kept
    // as it is.
    const StoredDrawing read = ReadDrawingString(QStringLiteral("******00:01,01=08X0800:01,01"), 3);
    EXPECT_EQ(read.cellEntries,
              (QStringList{QStringLiteral("00:01,01=08X08"), QStringLiteral("00:01,01")}));
}
