#pragma once
// Price tables travel to and from spreadsheet programs as clipboard text.
//
// The copy writes what spreadsheets and Nalvern itself read back: every cell
// as shown followed by a TAB (the last one too), every row followed by a line
// feed alone, corner and headings included.
//
// The paste is read tolerantly, because each spreadsheet program ends its
// lines its own way: CR LF, LF or CR all end a line, a last line without an
// end counts, and one TAB at the end of a line closes it rather than adding
// an empty cell. A cell is kept by its value, so nothing typed is rounded
// away; a cell that cannot be stored as a price refuses the whole paste
// before anything changes, naming the cell.

#include "pricelists/price_grid_text.h"
#include "pricelists/price_table.h"

#include <QString>
#include <optional>
#include <variant>
#include <vector>

// The clipboard text of a table.
QString PriceTableClipboardText(const PriceTable& table);

// Clears the clipboard and puts the table on it as plain text.
void CopyGridToClipboard(const PriceTable& table);

// A table read from the clipboard: values row by row, an empty cell without
// a value. It keeps the text it was read from, so that a message can quote
// a cell as the user pasted it, whatever became of its value since.
struct PastedPrices {
    int Rows = 0;
    int Cols = 0;
    std::vector<std::optional<double>> Cells;
    QString Source;
    // Where each row's line lies in Source: its start and length.
    std::vector<std::pair<qsizetype, qsizetype>> Lines;
    // Set by a window whose rule read the headings as centimetres and made
    // them millimetres: a heading that no longer fits is told so.
    bool HeadingsFromCentimetres = false;

    const std::optional<double>& at(int row, int col) const {
        return Cells[static_cast<size_t>(row) * Cols + col];
    }
    // The cell's text as pasted; empty for a cell its line did not have.
    QStringView pastedText(int row, int col) const;
};

// A cell's text as a message quotes it: trimmed, at most QuotedCellLength of
// its characters (then "…"), each control character written as \xNN or
// \uNNNN, so that a pasted binary or a megabyte cell cannot fill a message.
inline constexpr int QuotedCellLength = 40;
QString QuotedCellText(QStringView text);

// Why a paste is refused; Row and Col count from 0 within the pasted text,
// Text is the cell as QuotedCellText quotes it.
struct PasteProblem {
    enum class Kind {
        Unreadable,    // not a number, an exponent or a grouping that cannot be read
        Ambiguous,     // "1.250": grouping or decimals, and nothing in the paste tells
        MarksDisagree, // "1.250", and the other cells show both marks as decimal
        Negative,
        TooLarge, // beyond the ten digits a stored price has
        // a centimetre heading beyond them once made millimetres
        TooLargeInMillimetres,
        WholeOnly, // decimals on a price from ten million, which is stored whole
        TooManyRows,
        TooManyCols,
        TooSmall // no width, height and price in it
    };
    Kind kind = Kind::Unreadable;
    int Row = 0;
    int Col = 0;
    QString Text;
};

// The largest table a price-list grid takes, both ways.
inline constexpr int MaxPastedRows = 600;
inline constexpr int MaxPastedCols = 600;

// Clipboard text shorter than this once trimmed is not a table.
inline constexpr int MinPastedTextLength = 20;

// Reads the clipboard text as a table. Lines shorter than the longest get
// empty cells at their end. A spreadsheet writes one paste with one decimal
// mark, so an ambiguous cell ("1.500") is read by the mark the other cells
// show; it is refused as Ambiguous when none shows one, as MarksDisagree
// when they disagree. Headings are whole millimetres: an ambiguous heading
// ("1.000") groups, and so shows the other mark to be the decimal one. A text that
// cannot be a table of MaxPastedRows x MaxPastedCols is refused as soon as
// that shows, before any cell is read. A value refused here is beyond any
// stored cell at any decimals; whether a value with decimals fits is told
// by UnstorablePastedPrice once the paste's own rounding is done.
std::variant<PastedPrices, PasteProblem> ReadPastedTable(const QString& text);

// The first cell, row by row, whose value no stored cell holds: TooLarge
// beyond ten digits (TooLargeInMillimetres for a heading made millimetres
// from centimetres), WholeOnly for decimals from ten million on.
std::optional<PasteProblem> UnstorablePastedPrice(const PastedPrices& prices);

// A number as a spreadsheet writes it: "," or "." before the decimals, the
// other one (or the same one used more than once) as a grouping mark. A
// single mark followed by exactly three digits after one to three digits
// ("1.250") could be either: it is Ambiguous unless the decimal mark of the
// paste is given. Spaces around are ignored. A number tells which mark its
// text shows to be the decimal one ("1.234,56" and "12.345.678" show ",",
// "12.5" shows "."), null when it shows none.
enum class PastedNumberKind { Empty, Number, Negative, Unreadable, Ambiguous };
struct PastedNumber {
    PastedNumberKind kind = PastedNumberKind::Empty;
    double value = 0;
    QChar decimalMark;
};
PastedNumber ReadPastedNumber(QStringView text, QChar decimalMark = QChar());

// The table as shown: headings in whole millimetres, the corner empty, every
// price with the given number of decimals (0, 1 or 2), a price of 10^7 and
// more as a whole number, an empty cell as 0.
PriceTable PastedDisplayTable(const PastedPrices& prices, int decimals);

// The stored text of the table: each cell by StoredPriceCell, an empty cell
// and the corner "0000000000", every row followed by "^". Only a table in
// which UnstorablePastedPrice finds nothing is given here.
QString PastedPriceGridString(const PastedPrices& prices);
