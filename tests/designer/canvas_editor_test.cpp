/*
 * Checks CanvasEditor, which maps pointer positions in twips on a square canvas to grid points,
 * adds and removes full-length bars, splits the area between them into cells and sets palette
 * types on cells. Bars are held as text in List2 and in Model.LineTable, each closed by
 * LineEndMarker; cells are listed in List1, stored in Model.CellTable and located through CellMap.
 * Editing calls return a CanvasRedraw naming what to redraw. The parameterised suite runs for both
 * editor kinds; the last tests cover features only Special has.
 */
#include "designer/canvas_editor.h"

#include <gtest/gtest.h>

namespace {

// A canvas of 4400 twips: extent 4000, frame 200, grid unit 450, so grid line
// g lies at 400 + 450 g on either axis.
constexpr long Canvas = 4400;
constexpr double Unit = 450;

// line(0) is 400 and line(8) is 4000, the two frame lines of the drawing area.
double line(int g) {
    return 400 + Unit * g;
}

// A pointer position that picks column or row n (1..8).
double square(int n) {
    // square(n) lies between grid lines n - 1 and n; for example square(1) is 650, between 400 and
    // 850.
    return 200 + Unit * n;
}

class CanvasEditorBoth : public testing::TestWithParam<CanvasEditorKind> {
protected:
    // Each test starts from a started editor, which holds a single cell and no bars.
    CanvasEditorBoth() : editor(GetParam()) { editor.Start(Canvas); }

    // pressAt presses exactly on grid point (gx, gy).
    CanvasRedraw pressAt(int gx, int gy) { return editor.PointerPressed(line(gx), line(gy)); }

    CanvasEditor editor;
};

TEST_P(CanvasEditorBoth, StartBuildsTheSingleCellBeforeTheFirstDrawing) {
    CanvasEditor fresh(GetParam());
    // CellCount is set by hand so that Start has to reset it.
    fresh.Model.CellCount = 9; // left over, never drawn
    EXPECT_EQ(fresh.Start(Canvas), CanvasRedraw::FrameAndCells);
    EXPECT_EQ(fresh.List2, QStringList{LineEndMarker});
    // As traced through these tests, a cell entry reads type:row,column=width X height; the single
    // cell has type 00, starts at row 1, column 1 and spans 8 by 8.
    EXPECT_EQ(fresh.List1, QStringList{"00:01,01=08X08"});
    EXPECT_EQ(fresh.Model.CellCount, 1);
    EXPECT_EQ(fresh.Model.LineTable[0], LineEndMarker);
    EXPECT_EQ(fresh.LineCount, 0);
    // CellMap.at(8, 8) names cell 1, the single cell that covers every square.
    EXPECT_EQ(fresh.CellMap.at(8, 8), 1);
}

TEST_P(CanvasEditorBoth, VerticalBarIsAddedFullHeightWherePressed) {
    editor.ChooseTool(1);
    // Tool 1 adds vertical bars; a new bar needs only the frame redrawn.
    EXPECT_EQ(pressAt(3, 5), CanvasRedraw::Frame);
    // Worked: pressed at (3, 5), the bar runs from grid point (3, 0) to (3, 8) and is listed as
    // "30-38k", with the end marker after it.
    EXPECT_EQ(editor.List2, (QStringList{"30-38k", "******"}));
    EXPECT_EQ(editor.LineCount, 1);
    EXPECT_EQ(editor.Model.LineTable[0], "30-38k");
    EXPECT_EQ(editor.Model.LineTable[1], LineEndMarker);
    // The bar splits the cell into columns 1 to 3 and columns 4 to 8, each 8 rows high.
    EXPECT_EQ(editor.List1, (QStringList{"00:01,01=03X08", "00:01,04=05X08"}));
}

TEST_P(CanvasEditorBoth, HorizontalBarIsAddedFullWidthWherePressed) {
    editor.ChooseTool(2);
    EXPECT_EQ(pressAt(5, 2), CanvasRedraw::Frame);
    // Tool 2 adds horizontal bars, listed with o instead of k: "02-82o" runs from (0, 2) to (8,
    // 2).
    EXPECT_EQ(editor.List2, (QStringList{"02-82o", "******"}));
    EXPECT_EQ(editor.Model.CellCount, 2);
}

TEST_P(CanvasEditorBoth, PressActsWhereItHappensNotWhereThePointerLastMoved) {
    editor.ChooseTool(1);
    editor.PointerMoved(line(3), line(5));
    pressAt(6, 5);
    EXPECT_EQ(editor.List2.first(), "60-68k");
    // Label2 shows the grid point of the press, not the one of the earlier move.
    EXPECT_EQ(editor.Label2, (GridPoint{6, 5}));
}

TEST_P(CanvasEditorBoth, NewBarRunsBetweenTheCrossingBars) {
    editor.ChooseTool(2);
    pressAt(3, 2);
    editor.ChooseTool(1);
    pressAt(4, 2); // on the horizontal bar: it counts as above
    pressAt(6, 1);
    // Worked: the press at (4, 2) gives a bar from (4, 2) to (4, 8), ending on the frame, and the
    // press at (6, 1) one from (6, 0) to (6, 2), ending on the horizontal bar; bars are listed in
    // the order they were added.
    EXPECT_EQ(editor.List2, (QStringList{"02-82o", "42-48k", "60-62k", "******"}));
    editor.ChooseTool(2);
    pressAt(4, 5); // on the vertical bar: it counts as left
    // The horizontal press at (4, 5) gives "45-85o", which starts on the vertical bar at x 4 and
    // runs to the frame.
    EXPECT_EQ(editor.List2.at(3), "45-85o");
}

TEST_P(CanvasEditorBoth, DuplicateIsRefusedAndPreviewedInRed) {
    editor.ChooseTool(1);
    pressAt(3, 5);
    const ConstructionModel before = editor.Model;
    // A press at (3, 2) falls on the bar already at x 3, so nothing changes and the preview turns
    // DuplicateColour.
    EXPECT_EQ(pressAt(3, 2), CanvasRedraw::None);
    EXPECT_EQ(editor.List2, (QStringList{"30-38k", "******"}));
    EXPECT_EQ(editor.LineCount, 1);
    EXPECT_EQ(editor.Model.LineTable, before.LineTable);
    EXPECT_TRUE(editor.PreLine.Visible);
    EXPECT_EQ(editor.PreLine.Colour, CanvasEditor::DuplicateColour);

    // Moving to a free place turns the preview back to NewBarColour.
    editor.PointerMoved(line(5), line(5));
    EXPECT_EQ(editor.PreLine.Colour, CanvasEditor::NewBarColour);
}

TEST_P(CanvasEditorBoth, BarsOnTheFrameAreRefusedAndNotPreviewed) {
    struct Case {
        int tool;
        int gx;
        int gy;
    };
    // Bars on the frame lines, x 0 or 8 for tool 1 and y 0 or 8 for tool 2, are refused; before
    // each press a move to (3, 3) makes the preview visible, so that its hiding can be seen.
    for (const Case c : {Case{1, 0, 4}, Case{1, 8, 4}, Case{2, 4, 0}, Case{2, 4, 8}}) {
        editor.ChooseTool(c.tool);
        editor.PointerMoved(line(3), line(3));
        EXPECT_TRUE(editor.PreLine.Visible);
        EXPECT_EQ(pressAt(c.gx, c.gy), CanvasRedraw::None);
        EXPECT_FALSE(editor.PreLine.Visible);
    }
    EXPECT_EQ(editor.List2, QStringList{LineEndMarker});
}

TEST_P(CanvasEditorBoth, The63rdBarIsRefusedLikeADuplicate) {
    editor.ChooseTool(2);
    for (int y = 1; y <= 7; ++y)
        pressAt(4, y);
    editor.ChooseTool(1);
    // Every column line between every pair of horizontal bars: 56 places.
    int added = 7;
    for (int x = 1; x <= 7 && added < 62; ++x) {
        for (int y = 0; y <= 7 && added < 62; ++y) {
            ASSERT_EQ(pressAt(x, y), CanvasRedraw::Frame);
            ++added;
        }
    }
    ASSERT_EQ(editor.LineCount, 62);
    const QStringList before = editor.List2;

    // A press there would make the 63rd bar; it is refused, and the table keeps 62 bars with its
    // end marker at index 62.
    EXPECT_EQ(pressAt(7, 7), CanvasRedraw::None);
    EXPECT_EQ(editor.LineCount, 62);
    EXPECT_EQ(editor.List2, before);
    EXPECT_EQ(editor.List2.size(), 63);
    EXPECT_EQ(editor.Model.LineTable[62], LineEndMarker);
    EXPECT_FALSE(LineExists(editor.Model, Bar{7, 7, 7, 8, true}));
}

TEST_P(CanvasEditorBoth, PressInPickModeAddsNothing) {
    // The editor starts in pick mode, where a press adds no bar.
    EXPECT_EQ(pressAt(3, 5), CanvasRedraw::None);
    EXPECT_EQ(editor.List2, QStringList{LineEndMarker});
}

TEST_P(CanvasEditorBoth, PointerBeyondTheCanvasClampsToTheFrameLines) {
    editor.PointerMoved(-900, 9000);
    EXPECT_EQ(editor.Label2, (GridPoint{0, 8}));
    // Halfway between two lines goes to the even one.
    editor.PointerMoved(line(2) + Unit / 2, line(3) + Unit / 2);
    EXPECT_EQ(editor.Label2, (GridPoint{2, 4}));
}

TEST_P(CanvasEditorBoth, BarPreviewStandsOnTheEditorsGridLines) {
    editor.ChooseTool(1);
    editor.PointerMoved(line(3), line(5));
    EXPECT_TRUE(editor.PreLine.Visible);
    EXPECT_EQ(editor.PreLine.Colour, CanvasEditor::NewBarColour);
    EXPECT_EQ(editor.PreLine.X1, 1750);
    EXPECT_EQ(editor.PreLine.Y1, 400);
    EXPECT_EQ(editor.PreLine.X2, 1750);
    EXPECT_EQ(editor.PreLine.Y2, 4000);
    // While a bar tool is chosen only the bar preview shows; the cell highlight stays hidden.
    EXPECT_FALSE(editor.PreDomi.Visible);
}

TEST_P(CanvasEditorBoth, HighlightCoversTheWholeCellUnderThePointer) {
    editor.PointerMoved(square(5), square(6));
    // Label3 names the column, the row and the cell number; with no bars, square (5, 6) is in cell
    // 1, so the highlight covers the whole 8 by 8 area from (400, 400).
    EXPECT_EQ(editor.Label3, (PickedCell{5, 6, 1}));
    EXPECT_TRUE(editor.PreDomi.Visible);
    EXPECT_DOUBLE_EQ(editor.PreDomi.Left, 400);
    EXPECT_DOUBLE_EQ(editor.PreDomi.Top, 400);
    EXPECT_DOUBLE_EQ(editor.PreDomi.Width, 8 * Unit);
    EXPECT_DOUBLE_EQ(editor.PreDomi.Height, 8 * Unit);

    editor.ChooseTool(1);
    pressAt(4, 3);
    editor.ChooseTool(2);
    // A vertical bar at x 4 and a horizontal bar at y 4 on its left make cell 2 the right half and
    // cell 3 the lower left quarter.
    pressAt(2, 4);
    editor.ChooseTool(0);
    editor.PointerMoved(square(7), square(8));
    EXPECT_EQ(editor.Label3, (PickedCell{7, 8, 2}));
    // Worked: cell 2 starts at 400 + 4 x 450 = 2200 and is 4 units wide and 8 units high.
    EXPECT_DOUBLE_EQ(editor.PreDomi.Left, 400 + 4 * Unit);
    EXPECT_DOUBLE_EQ(editor.PreDomi.Top, 400);
    EXPECT_DOUBLE_EQ(editor.PreDomi.Width, 4 * Unit);
    EXPECT_DOUBLE_EQ(editor.PreDomi.Height, 8 * Unit);
    editor.PointerMoved(square(3), square(7));
    EXPECT_EQ(editor.Label3, (PickedCell{3, 7, 3}));
    EXPECT_DOUBLE_EQ(editor.PreDomi.Top, 400 + 4 * Unit);
    EXPECT_DOUBLE_EQ(editor.PreDomi.Height, 4 * Unit);
}

TEST_P(CanvasEditorBoth, PointerOutsideTheSquaresNamesNoCellAndAClickChangesNothing) {
    editor.PointerMoved(square(4), square(4));
    ASSERT_TRUE(editor.Label3);
    // x 300 lies in the left frame, in column 0, which is no square, so Label3 empties and the
    // highlight hides.
    editor.PointerMoved(300, square(4)); // left frame: column 0
    EXPECT_FALSE(editor.Label3);
    EXPECT_FALSE(editor.PreDomi.Visible);
    editor.ChoosePaletteType(3);
    // With no cell named, Clicked changes no type and asks for no redraw.
    EXPECT_EQ(editor.Clicked(), CanvasRedraw::None);
    EXPECT_EQ(editor.List1, QStringList{"00:01,01=08X08"});
}

TEST_P(CanvasEditorBoth, PaletteSwitchesToPickAndAClickTypesTheWholeCell) {
    editor.ChooseTool(1);
    pressAt(4, 4);
    // The direction flag is set by hand to show that typing a cell keeps it.
    editor.Model.CellTable[1].DirectionFlag = -1;
    editor.ChoosePaletteType(3);
    // Choosing a palette type switches the tool to Pick and hides the bar preview.
    EXPECT_EQ(editor.CanvasTool, CanvasToolKind::Pick);
    EXPECT_FALSE(editor.PreLine.Visible);

    editor.PointerMoved(square(6), square(8));
    EXPECT_EQ(editor.Clicked(), CanvasRedraw::FrameAndCells);
    // Worked: square (6, 8) lies in the cell right of the bar at x 4, so its entry turns from type
    // 00 to 03; the other cell stays 00.
    EXPECT_EQ(editor.List1, (QStringList{"00:01,01=04X08", "03:01,05=04X08"}));
    EXPECT_EQ(editor.Model.CellTable[1].CellType, 3);
    EXPECT_EQ(editor.Model.CellTable[1].DirectionFlag, -1);

    editor.ChoosePaletteType(12);
    editor.Clicked();
    // Types are written as two digits, so type 12 shows as "12".
    EXPECT_EQ(editor.List1.at(1), "12:01,05=04X08");
}

TEST_P(CanvasEditorBoth, ClickInABarToolChangesNothing) {
    editor.PointerMoved(square(2), square(2));
    editor.ChoosePaletteType(5);
    editor.ChooseTool(2);
    // A click counts only in pick mode, and here the tool is a bar tool.
    EXPECT_EQ(editor.Clicked(), CanvasRedraw::None);
    EXPECT_EQ(editor.Model.CellTable[0].CellType, 0);
}

TEST_P(CanvasEditorBoth, ClickNamingNoListedCellChangesNothing) {
    CanvasEditor unbuilt(GetParam());
    // The canvas width is set directly, without Start, so no cell has been built.
    unbuilt.CanvasWidth = Canvas;
    unbuilt.ChoosePaletteType(4);
    EXPECT_EQ(unbuilt.Clicked(), CanvasRedraw::None); // before any move
    unbuilt.PointerMoved(square(2), square(2));       // no cells built yet
    // The pointer maps to square (2, 2), but cell 0 names no listed cell, so no highlight shows
    // and the click changes nothing.
    EXPECT_EQ(unbuilt.Label3, (PickedCell{2, 2, 0}));
    EXPECT_FALSE(unbuilt.PreDomi.Visible);
    EXPECT_EQ(unbuilt.Clicked(), CanvasRedraw::None);
    EXPECT_EQ(unbuilt.Model.CellTable[0].CellType, 0);
}

TEST_P(CanvasEditorBoth, UndoTakesBackTheLastBarAndResetsTheTypes) {
    editor.ChooseTool(1);
    pressAt(4, 4);
    editor.ChooseTool(2);
    pressAt(2, 3);
    editor.ChoosePaletteType(6);
    editor.PointerMoved(square(6), square(6));
    editor.Clicked();
    editor.Model.CellTable[1].DirectionFlag = -1;

    // In pick mode UndoLastBar removes nothing.
    EXPECT_EQ(editor.UndoLastBar(), CanvasRedraw::None); // pick mode
    EXPECT_EQ(editor.LineCount, 2);

    editor.ChooseTool(1);
    EXPECT_EQ(editor.UndoLastBar(), CanvasRedraw::Frame);
    // Undo drops the last bar, the horizontal one, and rebuilds the cell list with every type back
    // to 00, while the cell records keep their direction flags.
    EXPECT_EQ(editor.List2, (QStringList{"40-48k", "******"}));
    EXPECT_EQ(editor.LineCount, 1);
    EXPECT_EQ(editor.Model.LineTable[1], LineEndMarker);
    EXPECT_EQ(editor.List1, (QStringList{"00:01,01=04X08", "00:01,05=04X08"}));
    EXPECT_EQ(editor.Model.CellTable[1].DirectionFlag, -1);

    // The second undo drops the remaining bar; the third finds none, returns None and leaves the
    // single cell.
    EXPECT_EQ(editor.UndoLastBar(), CanvasRedraw::Frame);
    EXPECT_EQ(editor.List2, QStringList{LineEndMarker});
    EXPECT_EQ(editor.UndoLastBar(), CanvasRedraw::None);
    EXPECT_EQ(editor.List1, QStringList{"00:01,01=08X08"});
}

TEST_P(CanvasEditorBoth, ClearLeavesOneFixedGlassCellAndNoFlags) {
    editor.ChooseTool(1);
    pressAt(4, 4);
    pressAt(2, 4);
    editor.Model.CellTable[1].DirectionFlag = -1;
    // Flags go on cell 1 and on record 40, past the built cells, so the check below covers every
    // record in the table.
    editor.Model.CellTable[40].DirectionFlag = -1;

    EXPECT_EQ(editor.Clear(), CanvasRedraw::FrameAndCells);
    EXPECT_EQ(editor.List2, QStringList{LineEndMarker});
    EXPECT_EQ(editor.List1, QStringList{"00:01,01=08X08"});
    EXPECT_EQ(editor.LineCount, 0);
    EXPECT_EQ(editor.Model.LineTable[0], LineEndMarker);
    EXPECT_EQ(editor.Model.CellCount, 1);
    EXPECT_EQ(editor.CellMap.at(4, 7), 1);
    // Clear resets the flag of every record in CellTable, not only of the built cells.
    for (const CellRecord& record : editor.Model.CellTable)
        EXPECT_EQ(record.DirectionFlag, 0);
    // After Clear there is no bar left to undo.
    EXPECT_EQ(editor.UndoLastBar(), CanvasRedraw::None);
}

TEST_P(CanvasEditorBoth, InvertFlipsOnlyOpeningCellsAndTwiceRestores) {
    editor.ChooseTool(1);
    pressAt(2, 4);
    pressAt(5, 4);
    editor.Model.CellTable[0].CellType = 0;
    editor.Model.CellTable[1].CellType = 1;
    editor.Model.CellTable[1].DirectionFlag = -1;
    editor.Model.CellTable[2].CellType = 3;
    // Record 3 lies past the three cells built by the two bars.
    editor.Model.CellTable[3].CellType = 9; // not a listed cell

    // Only record 2, of type 3, has its flag flipped from 0 to -1; types 0 and 1 and the unlisted
    // record keep theirs, and a second invert flips record 2 back.
    EXPECT_EQ(editor.InvertDirections(), CanvasRedraw::FrameAndCells);
    EXPECT_EQ(editor.Model.CellTable[0].DirectionFlag, 0);
    EXPECT_EQ(editor.Model.CellTable[1].DirectionFlag, -1);
    EXPECT_EQ(editor.Model.CellTable[2].DirectionFlag, -1);
    EXPECT_EQ(editor.Model.CellTable[3].DirectionFlag, 0);
    editor.InvertDirections();
    EXPECT_EQ(editor.Model.CellTable[2].DirectionFlag, 0);
    EXPECT_EQ(editor.Model.CellTable[1].DirectionFlag, -1);
}

TEST_P(CanvasEditorBoth, RedrawCopiesList2BackAndDrawsCellsOnlyInPickMode) {
    // List2 is filled by hand and LineTable emptied, so the redraw has to copy every entry back.
    editor.List2 = QStringList{"40-48k", "02-42o", "******"};
    editor.Model.LineTable[0] = LineEndMarker;
    EXPECT_EQ(editor.RedrawFromList2(), CanvasRedraw::FrameAndCells);
    EXPECT_EQ(editor.LineCount, 2);
    EXPECT_EQ(editor.Model.LineTable[1], "02-42o");
    EXPECT_EQ(editor.Model.LineTable[2], LineEndMarker);
    // The redraw copies bars only: CellCount stays at the single cell built by Start.
    EXPECT_EQ(editor.Model.CellCount, 1); // cells are not rebuilt
    editor.ChooseTool(2);
    // With a bar tool chosen, only the frame needs redrawing.
    EXPECT_EQ(editor.RedrawFromList2(), CanvasRedraw::Frame);
}

TEST_P(CanvasEditorBoth, LoadedDrawingRebuildsTakesTheStoredTypesAndListsEveryCell) {
    editor.Model.CellTable[1].DirectionFlag = -1;
    // Loading rebuilds the cells from the bars, then takes each stored type by its position in the
    // cell part.
    EXPECT_EQ(editor.LoadDrawing({"40-48k", "******"}, {"05:01,01=04X08", "02:01,05=04X08"}),
              CanvasRedraw::FrameAndCells);
    EXPECT_EQ(editor.List2, (QStringList{"40-48k", "******"}));
    EXPECT_EQ(editor.LineCount, 1);
    EXPECT_EQ(editor.Model.CellCount, 2);
    EXPECT_EQ(editor.List1, (QStringList{"05:01,01=04X08", "02:01,05=04X08"}));
    EXPECT_EQ(editor.Model.CellTable[0].CellType, 5);
    // The record holds the stored type 2, keeps the flag -1 set before the load, and carries 1, 5,
    // 4 and 8 as in its entry "02:01,05=04X08".
    EXPECT_EQ(editor.Model.CellTable[1], (CellRecord{2, -1, 1, 5, 4, 8}));

    // More stored entries than rebuilt cells: the surplus is neither listed
    // nor stored again.
    editor.LoadDrawing({"******"}, {"01:01,01=08X08", "07:02,02=01X01"});
    EXPECT_EQ(editor.Model.CellCount, 1);
    EXPECT_EQ(editor.List1, (QStringList{"01:01,01=08X08"}));

    // A damaged entry leaves its cell as rebuilt; the list still has it.
    editor.LoadDrawing({"40-48k", "******"}, {"0x:01,01=04X", "03:01,05=04X08"});
    EXPECT_EQ(editor.List1, (QStringList{"00:01,01=04X08", "03:01,05=04X08"}));

    // A bar part without its end marker ends with the text.
    editor.LoadDrawing({"02-82o"}, {});
    EXPECT_EQ(editor.List2, (QStringList{"02-82o", "******"}));
    EXPECT_EQ(editor.LineCount, 1);
    EXPECT_EQ(editor.Model.CellCount, 2);
    EXPECT_EQ(editor.List1.size(), 2);
    // A stored drawing without its cell part still lists every rebuilt cell,
    // so its cells can be picked and typed.
    editor.LoadDrawing({"02-82o", "******"}, {});
    // Worked: the horizontal bar at y 2 gives a top cell 8 wide and 2 high from row 1 and a lower
    // cell 8 by 6 from row 3, both typed 00.
    EXPECT_EQ(editor.List1, (QStringList{"00:01,01=08X02", "00:03,01=08X06"}));
    editor.ChoosePaletteType(4);
    editor.PointerMoved(square(2), square(5));
    // Square (2, 5) lies in the lower cell, record 1.
    EXPECT_EQ(editor.Clicked(), CanvasRedraw::FrameAndCells);
    EXPECT_EQ(editor.Model.CellTable[1].CellType, 4);
    EXPECT_EQ(editor.List1.at(1), "04:03,01=08X06");
}

TEST_P(CanvasEditorBoth, ToolsHideEachOthersMarksAndLeavingTheCanvasHidesBoth) {
    editor.PointerMoved(square(3), square(3));
    ASSERT_TRUE(editor.PreDomi.Visible);
    editor.ChooseTool(1);
    // Choosing a bar tool hides the cell highlight; choosing pick hides the bar preview.
    EXPECT_FALSE(editor.PreDomi.Visible);
    editor.PointerMoved(line(3), line(3));
    ASSERT_TRUE(editor.PreLine.Visible);
    editor.ChooseTool(0);
    EXPECT_FALSE(editor.PreLine.Visible);
    editor.PointerMoved(square(3), square(3));
    // HidePreviews hides both marks, as when the pointer leaves the canvas.
    editor.HidePreviews();
    EXPECT_FALSE(editor.PreDomi.Visible);
    EXPECT_FALSE(editor.PreLine.Visible);
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasEditorBoth,
                         testing::Values(CanvasEditorKind::Standard, CanvasEditorKind::Special),
                         [](const testing::TestParamInfo<CanvasEditorKind>& info) {
                             // Names the two instances Standard and Special in the test names.
                             return info.param == CanvasEditorKind::Standard ? "Standard"
                                                                             : "Special";
                         });

TEST(CanvasLayout, FrameWidthRoundsHalvesToEven) {
    // Worked: each half goes to its even neighbour, 200.5 to 200 and 201.5 to 202.
    EXPECT_EQ(EditorLayout(4410).FrameWidth, 200); // 200.5
    EXPECT_EQ(EditorLayout(4430).FrameWidth, 202); // 201.5
    EXPECT_DOUBLE_EQ(EditorLayout(4430).Unit, (4030.0 - 404) / 8);
    EXPECT_EQ(EditorLayout(4430).GridPosition(1), 855); // 855.25
    // Grid positions round halves to even as well: unit 450.5.
    EXPECT_EQ(EditorLayout(4404).GridPosition(1), 850);
    EXPECT_EQ(EditorLayout(4404).GridPosition(3), 1752);
}

TEST(CanvasSpecialOnly, SpecialShowsThePointerAndMarksDuplicates) {
    CanvasEditor special(CanvasEditorKind::Special);
    CanvasEditor standard(CanvasEditorKind::Standard);
    for (CanvasEditor* editor : {&special, &standard}) {
        editor->Start(Canvas);
        editor->ChooseTool(1);
        editor->PointerPressed(line(3), line(5));
        // The press adds a bar at x 3; the move lands on grid point (3, 5) again, on that bar.
        editor->PointerMoved(1750.5, 2650.4);
    }
    // Only Special shows the pointer position in Label1, rounded to whole twips, and marks the
    // duplicate place red; Standard does neither.
    EXPECT_EQ(special.Label1, "1751-2650");
    EXPECT_TRUE(special.Shape1Red);
    EXPECT_TRUE(standard.Label1.isEmpty());
    EXPECT_FALSE(standard.Shape1Red);

    // Moving off the bar clears the red mark, and so does changing the tool while on it.
    special.PointerMoved(line(5), line(5));
    EXPECT_FALSE(special.Shape1Red);
    special.PointerMoved(line(3), line(5));
    special.ChooseTool(2);
    EXPECT_FALSE(special.Shape1Red);
}

TEST(CanvasSpecialOnly, ZoomStepsByFiveHundredAndNeverBelowFifteenHundred) {
    CanvasEditor special(CanvasEditorKind::Special);
    special.Start(2400);
    // Zoom(0) widens the canvas by 500 and asks for a full redraw; Zoom(1) narrows it.
    CanvasResize resize = special.Zoom(0);
    EXPECT_EQ(resize.SizeChange, 500);
    EXPECT_EQ(resize.Redraw, CanvasRedraw::FrameAndCells);
    EXPECT_EQ(special.CanvasWidth, 2900);
    special.Zoom(1);
    special.Zoom(1);
    // Worked: 2900 less 500 twice is 1900; the next step stops at 1500, a change of -400, and the
    // one after that changes nothing.
    EXPECT_EQ(special.CanvasWidth, 1900);
    EXPECT_EQ(special.Zoom(1).SizeChange, -400);
    EXPECT_EQ(special.CanvasWidth, 1500);
    EXPECT_EQ(special.Zoom(1).SizeChange, 0);
    EXPECT_EQ(special.CanvasWidth, 1500);

    // The pointer maps with the new width at once.
    special.ChooseTool(1);
    const EditorLayout layout(1500);
    special.PointerPressed(static_cast<double>(layout.GridPosition(2)), layout.GridPosition(2));
    EXPECT_EQ(special.List2.first(), "20-28k");

    CanvasEditor standard(CanvasEditorKind::Standard);
    standard.Start(2400);
    // The Standard editor does not zoom.
    EXPECT_EQ(standard.Zoom(0).SizeChange, 0);
    EXPECT_EQ(standard.CanvasWidth, 2400);
}

TEST(CanvasSpecialOnly, SampleIsTheDrawingAtFourteenHundredByTwentyOneHundred) {
    CanvasEditor special(CanvasEditorKind::Special);
    special.Start(Canvas);
    special.ChooseTool(1);
    special.PointerPressed(line(4), line(4));
    const ConstructionModel sample = special.SampleConstruction();
    EXPECT_EQ(sample.ConstructionWidth, 1400);
    EXPECT_EQ(sample.ConstructionHeight, 2100);
    // The sample takes the editor's bars with its own size of 1400 by 2100, while the editor's
    // model keeps width 0.
    EXPECT_EQ(sample.LineTable, special.Model.LineTable);
    EXPECT_EQ(special.Model.ConstructionWidth, 0);
}

} // namespace
