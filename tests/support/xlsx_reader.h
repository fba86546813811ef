#pragma once
// Reads back what a written workbook holds, through the unzip program: the
// cells of its first sheet with their styles resolved, and its parts by
// name. Enough to check a price sheet, not a general reader.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

struct XlsxCell {
    QString type;  // "n" for a number, "s" for a text
    QString value; // the number as written, or the text
    QString numberFormat;
    bool bold = false;
    double fontSize = 11;
    QString fill;          // "FFD2D2D2" for a solid fill, empty without one
    bool bordered = false; // a thin line on all four sides
    bool present = false;
};

class XlsxReader {
public:
    explicit XlsxReader(const QString& path);

    bool ok() const { return ok_; }
    // A part of the package, such as "xl/worksheets/sheet1.xml"; empty when
    // missing.
    QByteArray part(const QString& name) const;
    QStringList parts() const;
    // By reference, "B5".
    XlsxCell cell(const QString& ref) const { return cells_.value(ref); }
    const QHash<QString, XlsxCell>& cells() const { return cells_; }
    QString sheetName() const { return sheetName_; }

private:
    QString path_;
    bool ok_ = false;
    QHash<QString, XlsxCell> cells_;
    QString sheetName_;
};
