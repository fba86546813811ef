#pragma once
// The price lists keep every price table (the white and coloured main table
// of a construction, the colour-group tables of a series, the roller-shutter
// tables) as one stored text of ten-character cells, row by row, each row
// ended by "^". Row 0 holds the widths and column 0 the heights in
// millimetres; the corner means nothing. A cell holds "0000000.00" (seven
// digits, the decimal comma, two decimals) below ten million or, for a whole
// number from ten million, ten digits; an empty cell is ten zeros. Every
// writer (paste, generator, save) stores a cell by the one rule below.
//
// Windows show a table in a grid; this file turns the stored text into the
// texts of a plain table (PriceTable) and a table back into stored text, so
// that both directions are tested without a window.

#include "pricelists/price_table.h"
#include "shell/result.h"

#include <QString>
#include <QStringList>
#include <optional>

inline constexpr int PriceCellWidth = 10;
inline const QChar PriceRowEnd = u'^';
inline const QString EmptyPriceCell = QStringLiteral("0000000000");
inline const QString PriceCellPattern = QStringLiteral("0000000.00");

// Stored tables larger than this either way are not read: no writer makes
// one, and a damaged text must not make a grid of millions of cells.
inline constexpr int LargestStoredTable = 600;

// Prices from here on are stored, and so shown, as whole numbers, up to the
// largest that ten digits hold.
inline constexpr double SmallestWholeStoredPrice = 1e7;
inline constexpr long long LargestStoredPrice = 9999999999;

// The stored ten characters of a price: "0000000,00" below 10^7 after
// rounding to cents, "0000000000" for a whole value up to 9,999,999,999,
// nothing for anything else (negative, larger, or large with decimals).
std::optional<QString> StoredPriceCell(double value);

// Whether StoredPriceCell gives the value a cell, found without writing it.
bool FitsStoredPriceCell(double value);

// What a stored text shows. A text that could not be read whole still shows
// every row and cell that could; complete tells whether anything was lost.
struct PriceTableFill {
    PriceTable table;
    bool complete = true;
};

// The table a stored text shows: headings as whole millimetres, the corner
// empty, prices with as many decimals (0, 1 or 2) as the most precise price
// needs; a whole price above 99,999 shows without them, one with cents keeps
// them, so that a copy pastes back as stored. A text shorter than one cell
// (no table yet) shows the 2 x 2 table of zeros; so does a text of more than
// LargestStoredTable rows or columns, which is not complete.
PriceTableFill FillGridFromString(const QString& text);

// The stored text of a table: every cell, headings and corner included, by
// StoredPriceCell; an empty cell, or one that holds no number, as ten zeros.
// A number that no cell holds is refused, naming its cell, so that no row
// ever shifts.
Result<QString> PriceGridString(const PriceTable& table);

// The table a stored text holds at the given cell, as a number; 0 for a cell
// that is not one.
double PriceCellValue(const QString& cell);
