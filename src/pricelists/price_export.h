#pragma once
// A price table handed to a customer as a spreadsheet workbook: one sheet
// with two title lines in B1 and B2, the table from B5 (corner empty,
// headings bold on grey, every cell bordered, prices as numbers shown as the
// grid shows them) and the construction's picture in a frame at the top
// right. The plan says what goes where; xlsx_workbook.h writes it.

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

struct ExportCell {
    int Row = 0; // sheet row and column, counted from 0 (A1 is 0, 0)
    int Col = 0;
    ExportCellStyle Style = ExportCellStyle::Plain;
    // A cell that reads as a number is written as one, with NumberFormat
    // ("0", "0.0", "0.00": the decimals it was shown with); anything else is
    // written as text, an empty text as a blank cell.
    std::optional<double> Number;
    QString NumberFormat;
    QString Text;
};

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
    std::vector<ExportCell> Cells; // row by row, as a writer wants them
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
