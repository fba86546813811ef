#pragma once
// A price table handed to a customer as a spreadsheet workbook: one sheet
// with two title lines in B1 and B2, the table from B5 (corner empty,
// headings bold on grey, every cell bordered, prices as numbers shown as the
// grid shows them) and the construction's picture in a frame at the top
// right. The plan says what goes where; xlsx_workbook.h writes it, reading
// each shown cell's number as it goes.

#include "pricelists/price_table.h"

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

enum class ExportCellStyle {
    Title,   // bold, 12 points
    Plain,   // the second title line
    Heading, // the table's first row and column: bold on grey, bordered
    Price    // bordered
};

// A shown cell as the sheet holds it: the number it shows, with the
// decimals it was shown with.
struct ShownNumber {
    double Value = 0;
    int Decimals = 0;
};

// The number a cell shows ("," or "." before its decimals); nothing for a
// text that is not a number, which the sheet holds as text.
std::optional<ShownNumber> ReadShownNumber(const QString& shown);

// The number format that shows that many decimals: "0", "0.0", "0.00", ...
QString DecimalsFormat(int decimals);

struct ExportPicture {
    QString Path;
    // Without "FIXPIC" in its path a picture sits in a frame.
    bool Framed = true;
    // In points from the sheet's top left corner.
    QRectF FrameRect{422, 2, 46, 44};
    QRectF PictureRect{422, 3, 45, 45};
};

struct PriceExportPlan {
    QString SheetName;
    // Trimmed; an empty line is not written. Line 1 in B1 (bold, 12 points),
    // line 2 in B2.
    QString TitleLine1;
    QString TitleLine2;
    // The cells as the grid shows them, written from B5 as they are read:
    // the plan shares the caller's table rather than holding a copy of it.
    // The corner stays empty; a row shorter than the widest gets empty
    // bordered cells.
    PriceTable Table;
    // The table's place on the sheet, rows and columns from 0.
    int FirstRow = 4;
    int FirstCol = 1;
    int LastRow = 4;
    int LastCol = 1;
    std::optional<ExportPicture> Picture;
};

// The grey of the headings, RGB.
inline constexpr unsigned ExportHeadingGrey = 0xD2D2D2;

// A sheet name a workbook accepts: without []:*?/\, at most 31 characters,
// no apostrophe at either end; "Sheet1" when nothing is left.
QString ExportSheetName(const QString& name);

// The plan for a table with its two title lines (trimmed; an empty one is
// not written) and the construction's picture (none for a path of three
// characters or fewer once trimmed).
PriceExportPlan PlanPriceExport(const PriceTable& table, const QString& title1,
                                const QString& title2, const QString& picturePath,
                                const QString& sheetName);

// "<dataPath>/NVExcel/<fileName>.xlsx".
QString PriceWorkbookPath(const QString& dataPath, const QString& fileName);
