/*
 * Copies a FlexGrid's text matrix into a PriceTable and back. Showing a table sizes the grid to
 * its row count and widest row. It fixes the first row and column as headings and fills short rows
 * with empty text.
 */
#include "pricelists/price_grid_table.h"

#include "controls/flex_grid.h"

PriceTable TableFromGrid(const FlexGrid& grid) {
    PriceTable table;
    table.reserve(grid.Rows());
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList row;
        row.reserve(grid.Cols());
        for (int c = 0; c < grid.Cols(); ++c)
            row.append(grid.TextMatrix(r, c));
        table.append(std::move(row));
    }
    return table;
}

void ShowTableInGrid(FlexGrid& grid, const PriceTable& table) {
    // The grid stays hidden and unpainted while it is refilled, and its earlier visibility is
    // restored afterwards.
    const bool wasHidden = grid.isHidden();
    grid.setVisible(false);
    grid.setUpdatesEnabled(false);
    int widest = 0;
    for (const QStringList& row : table)
        widest = std::max(widest, int(row.size()));
    grid.setRows(int(table.size()));
    grid.setCols(widest);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int r = 0; r < table.size(); ++r)
        for (int c = 0; c < widest; ++c)
            grid.setTextMatrix(r, c, c < table[r].size() ? table[r][c] : QString());
    grid.setUpdatesEnabled(true);
    grid.setVisible(!wasHidden);
}
