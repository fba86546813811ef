/*
 * Checks how cells are rebuilt from bars, and the bar-search helpers, on small hand-built
 * construction models. withBars writes bar entries into a model's line table and closes them with
 * the end marker. Each test then runs BuildCells, the four NearestLine searches or LineExists on
 * that model. The cell cases compare the cell strings, the model's cell count and an 8×8 map of
 * cell numbers, which mapRows flattens into digit rows. The LineExists checks pin the entry
 * format: "40-48k" matches Bar{4,0,4,8,true} and "02-82o" matches Bar{0,2,8,2,false}.
 */
#include "designer/cell_rebuild.h"

#include <gtest/gtest.h>

namespace {

// Fills slots 0..n-1 with the given bars and puts the end marker in slot n, so an empty list
// leaves the marker alone in slot 0.
ConstructionModel withBars(const QStringList& bars) {
    ConstructionModel model;
    int i = 0;
    for (const QString& bar : bars)
        model.LineTable[static_cast<size_t>(i++)] = bar;
    model.LineTable[static_cast<size_t>(i)] = LineEndMarker;
    return model;
}

// Eight rows of eight digits, the cell number of each square.
QStringList mapRows(const CellNumberMap& map) {
    QStringList rows;
    for (int r = 1; r <= 8; ++r) {
        QString row;
        for (int c = 1; c <= 8; ++c)
            row += QString::number(map.at(r, c));
        rows.append(row);
    }
    return rows;
}

// bars are line-table entries in order; cells are the expected cell strings; map is eight digit
// rows, top row first.
struct RebuildCase {
    const char* name;
    QStringList bars;
    QStringList cells;
    QStringList map;
};

class CellRebuild : public testing::TestWithParam<RebuildCase> {};

TEST_P(CellRebuild, CellsComeFromTheBarsInOrderOfTheirTopLeftSquares) {
    const RebuildCase& c = GetParam();
    ConstructionModel model = withBars(c.bars);
    CellNumberMap map;
    // Seeding the list with a stale entry shows that BuildCells replaces the list rather than
    // appending to it.
    QStringList list1{QStringLiteral("stale")};
    BuildCells(model, map, list1);

    EXPECT_EQ(list1, c.cells);
    // The model's count must agree with the list, so both are checked.
    EXPECT_EQ(model.CellCount, c.cells.size());
    EXPECT_EQ(mapRows(map), c.map);
}

const QStringList ones(8, QStringLiteral("11111111"));

INSTANTIATE_TEST_SUITE_P(
    Examples, CellRebuild,
    testing::Values(RebuildCase{"NoBars", {}, {"00:01,01=08X08"}, ones},
                    RebuildCase{"OneVerticalBar",
                                {"40-48k"},
                                {"00:01,01=04X08", "00:01,05=04X08"},
                                QStringList(8, QStringLiteral("11112222"))},
                    RebuildCase{"VerticalThenHalfHorizontal",
                                {"40-48k", "04-44o"},
                                {"00:01,01=04X04", "00:01,05=04X08", "00:05,01=04X04"},
                                {"11112222", "11112222", "11112222", "11112222", "33332222",
                                 "33332222", "33332222", "33332222"}},
                    RebuildCase{"OneHorizontalBar",
                                {"02-82o"},
                                {"00:01,01=08X02", "00:03,01=08X06"},
                                {"11111111", "11111111", "22222222", "22222222", "22222222",
                                 "22222222", "22222222", "22222222"}},
                    // Left behind by an undo of its crossing bar, a horizontal bar still
                    // bounds every cell whose left column lies within its length.
                    RebuildCase{"HorizontalBarEndingMidRow",
                                {"03-43o"},
                                {"00:01,01=08X03", "00:04,01=08X05"},
                                {"11111111", "11111111", "11111111", "22222222", "22222222",
                                 "22222222", "22222222", "22222222"}},
                    RebuildCase{"EntriesAfterTheEndMarkerAreNotRead",
                                {"******", "40-48k"},
                                {"00:01,01=08X08"},
                                ones}),
    [](const testing::TestParamInfo<RebuildCase>& info) { return info.param.name; });

// Bars split the frame into three cells; the flags and types are set before the rebuild, so the
// test sees what the rebuild overwrites and what it keeps.
TEST(CellRebuildRecords, RebuildResetsTypesButLeavesDirectionFlagsOnTheirRecordNumbers) {
    ConstructionModel model = withBars({"40-48k", "04-44o"});
    model.CellTable[2].CellType = 5;
    model.CellTable[2].DirectionFlag = -1;
    model.CellTable[0].DirectionFlag = -1;
    model.CellTable[10].CellType = 7; // beyond the rebuilt cells
    CellNumberMap map;
    QStringList list1;
    BuildCells(model, map, list1);

    // The third cell is "00:05,01=04X04": its expected record carries type 0 (the 5 set above is
    // cleared), keeps flag -1, and holds that cell's position and size.
    EXPECT_EQ(model.CellTable[2], (CellRecord{0, -1, 5, 1, 4, 4}));
    EXPECT_EQ(model.CellTable[0].DirectionFlag, -1);
    // Record 1 was never flagged, so it stays 0; each flag belongs to the record number, not to
    // whichever cell ends up there.
    EXPECT_EQ(model.CellTable[1].DirectionFlag, 0);
    EXPECT_EQ(model.CellTable[10].CellType, 7);
}

// pointer is a grid point with x as the column line and y as the row line; the four ints are the
// lines each search should return, 0 and 8 being the frame.
struct SearchCase {
    const char* name;
    QStringList bars;
    GridPoint pointer;
    int above; // searches on the pointer's own column line
    int below;
    int left; // searches on the pointer's own row line
    int right;
};

class NearestLine : public testing::TestWithParam<SearchCase> {};

// Above and below look only at horizontal bars that cross the pointer's column line; left and
// right look only at vertical bars that cross its row line.
TEST_P(NearestLine, BarEndsAtTheNearestCrossingBarOrTheFrame) {
    const SearchCase& c = GetParam();
    const ConstructionModel model = withBars(c.bars);
    EXPECT_EQ(NearestLineAbove(model, c.pointer.x, c.pointer), c.above);
    EXPECT_EQ(NearestLineBelow(model, c.pointer.x, c.pointer), c.below);
    EXPECT_EQ(NearestLineLeft(model, c.pointer.y, c.pointer), c.left);
    EXPECT_EQ(NearestLineRight(model, c.pointer.y, c.pointer), c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NearestLine,
    testing::Values(
        SearchCase{"NoBarsGiveTheFrame", {}, {3, 5}, 0, 8, 0, 8},
        SearchCase{"BarOnThePointersRowCountsAsAbove", {"03-83o"}, {2, 3}, 3, 8, 0, 8},
        SearchCase{"BarBelowThePointer", {"02-82o"}, {4, 1}, 0, 2, 0, 8},
        SearchCase{"BarEndingAtTheColumnDoesNotCount", {"03-43o"}, {4, 5}, 0, 8, 0, 8},
        SearchCase{"BarOnThePointersColumnCountsAsLeft", {"40-48k"}, {4, 3}, 0, 8, 4, 8},
        SearchCase{"BarRightOfThePointer", {"40-48k"}, {3, 3}, 0, 8, 0, 4},
        SearchCase{"NearestOfSeveral",
                   {"01-81o", "05-85o", "03-83o", "20-28k", "60-68k", "50-58k"},
                   {4, 4},
                   3,
                   5,
                   2,
                   5},
        SearchCase{"BarsOfTheOtherKindAreIgnored", {"44-48k", "40-44k"}, {4, 6}, 0, 8, 4, 8}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

TEST(NearestLineFrame, PointerOnTheStartingFrameLineGivesThatLine) {
    const ConstructionModel model = withBars({"03-83o", "30-38k"});
    EXPECT_EQ(NearestLineAbove(model, 2, {2, 0}), 0);
    EXPECT_EQ(NearestLineBelow(model, 2, {2, 8}), 8);
    EXPECT_EQ(NearestLineLeft(model, 2, {0, 2}), 0);
    EXPECT_EQ(NearestLineRight(model, 2, {8, 2}), 8);
}

// A match needs the same ends and the same kind: a shorter vertical bar, or the same ends marked
// horizontal, is not a duplicate.
TEST(LineExistsTest, OnlyTheVerySameEntryBeforeTheEndMarkerIsADuplicate) {
    const ConstructionModel model = withBars({"02-82o", "40-48k"});
    EXPECT_TRUE(LineExists(model, Bar{4, 0, 4, 8, true}));
    EXPECT_TRUE(LineExists(model, Bar{0, 2, 8, 2, false}));
    EXPECT_FALSE(LineExists(model, Bar{4, 0, 4, 4, true}));
    EXPECT_FALSE(LineExists(model, Bar{4, 0, 4, 8, false}));

    // The bar after the leading end marker is never read; a default-built model also reports no
    // duplicate.
    const ConstructionModel hidden = withBars({"******", "40-48k"});
    EXPECT_FALSE(LineExists(hidden, Bar{4, 0, 4, 8, true}));
    EXPECT_FALSE(LineExists(ConstructionModel{}, Bar{4, 0, 4, 8, true}));
}

} // namespace
