/*
 * Exercises FlexGrid as a grid of cells addressed by row and column from zero, fixed heading rows
 * included, through its accessors, its Clicked signal and the dataChanged signal of its model.
 * Each test builds its own grid, sets texts, colours and widths through the setters and reads them
 * back through the matching getters. The view's own columnWidth and isColumnHidden show how widths
 * given in twips become pixels.
 */
#include "controls/flex_grid.h"

#include "synthetic_input.h"

#include <gtest/gtest.h>

TEST(FlexGrid, RowAndColumnZeroAreCellsAndNarrowColumnsHide) {
    FlexGrid grid(3, 4);
    grid.setFixedRows(1);
    grid.setTextMatrix(0, 0, QStringLiteral("heading"));
    grid.setTextMatrix(2, 3, QStringLiteral("x"));
    // A width of 15 twips hides column 1, while 16 leaves column 2 visible; 750 twips come out as
    // 50 pixels, a ratio of 15 twips to the pixel.
    grid.setColWidth(1, 15);
    grid.setColWidth(2, 16);
    grid.setColWidth(3, 750);

    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("heading"));
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("x"));
    EXPECT_EQ(grid.TextMatrix(9, 9), QString()) << "a cell outside the grid reads empty";
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_FALSE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(3), 50);
    EXPECT_EQ(grid.ColWidth(1), 15) << "a hidden column keeps its width in twips";
    EXPECT_NE(grid.CellBackColor(0, 2), QColor(Qt::white)) << "a fixed row is shaded";
    EXPECT_EQ(grid.CellBackColor(1, 2), QColor(Qt::white));
}

TEST(FlexGrid, ChangingTheRowCountKeepsTheCellsThatRemain) {
    FlexGrid grid(2, 2);
    grid.setTextMatrix(1, 1, QStringLiteral("kept"));
    // The grid grows to five rows, gets text in the new last row, shrinks back to two and grows
    // again, so rows 0 and 1 must survive while row 4 loses its text.
    grid.setRows(5);
    grid.setTextMatrix(4, 0, QStringLiteral("new"));
    grid.setRows(2);
    grid.setRows(5);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("kept"));
    EXPECT_EQ(grid.TextMatrix(4, 0), QString()) << "a dropped row comes back empty";
}

TEST(FlexGrid, AClickOnADataCellMakesItCurrentAndIsReported) {
    FlexGrid grid(3, 3);
    grid.setFixedRows(1);
    grid.resize(300, 200);
    grid.show();
    std::vector<std::pair<int, int>> clicks;
    QObject::connect(&grid, &FlexGrid::Clicked,
                     [&](int row, int col) { clicks.emplace_back(row, col); });

    // The centre of the view's own rectangle for model index (2, 1) is clicked, so the test does
    // not rest on row heights; row 0 is fixed, so only the second click lands on a heading.
    const QRect cell = grid.visualRect(grid.model()->index(2, 1));
    MouseClick(grid.viewport(), cell.center());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], std::make_pair(2, 1));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);

    const QRect heading = grid.visualRect(grid.model()->index(0, 1));
    MouseClick(grid.viewport(), heading.center());
    EXPECT_EQ(clicks.size(), 1u) << "a heading cell is not a data cell";
}

// A grid of 400 x 400 is filled cell by cell; a cell that went in empty and
// then got its text or colour cost two changes.
TEST(FlexGrid, ANewCellGoesInWholeWithOneChange) {
    FlexGrid grid(3, 3);
    grid.setFixedRows(1);
    int changes = 0;
    // Counts every dataChanged of the model: each in-range set must raise exactly one, and a set
    // at (7, 7), outside the 3 x 3 grid, none.
    QObject::connect(grid.model(), &QAbstractItemModel::dataChanged, &grid, [&] { ++changes; });

    grid.setTextMatrix(0, 2, QStringLiteral("1000"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("1000"));
    EXPECT_NE(grid.CellBackColor(0, 2), QColor(Qt::white)) << "a new heading is shaded";

    grid.setCellBackColor(2, 1, QColor(Qt::yellow));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(grid.CellBackColor(2, 1), QColor(Qt::yellow));

    grid.setTextMatrix(2, 1, QStringLiteral("5"));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(grid.CellBackColor(2, 1), QColor(Qt::yellow)) << "a cell keeps its colour";
    grid.setTextMatrix(7, 7, QStringLiteral("outside"));
    EXPECT_EQ(changes, 3);
}
