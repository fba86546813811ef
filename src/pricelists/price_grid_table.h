#pragma once
// The price-list grids hand their cells to the table commands as a plain
// table and show the answer; both price-list windows use these two.

#include "pricelists/price_table.h"

class FlexGrid;

// Every cell's text, all rows and columns, headings and corner included.
PriceTable TableFromGrid(const FlexGrid& grid);

// The grid takes the table's size, one fixed row and column (the headings)
// and its texts; it is hidden while it fills, so that it repaints once.
void ShowTableInGrid(FlexGrid& grid, const PriceTable& table);
