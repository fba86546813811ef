#include "pricelists/price_export.h"

#include "shell/data_folder.h"
#include "shell/number_text.h"
#include "shell/vb_text.h"

#include <QDir>

namespace {

// The decimals a cell was shown with, as the number format that keeps them.
QString ShownNumberFormat(const QString& shown) {
    const QString text = shown.trimmed();
    qsizetype mark = text.lastIndexOf(u',');
    if (mark < 0)
        mark = text.lastIndexOf(u'.');
    const qsizetype decimals = mark < 0 ? 0 : text.size() - mark - 1;
    if (decimals <= 0)
        return QStringLiteral("0");
    return QStringLiteral("0.") + QString(decimals, u'0');
}

} // namespace

QString ExportSheetName(const QString& name) {
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    QString valid;
    for (const QChar c : name)
        if (!forbidden.contains(c))
            valid += c;
    valid = valid.left(31);
    while (valid.startsWith(u'\''))
        valid.remove(0, 1);
    while (valid.endsWith(u'\''))
        valid.chop(1);
    if (valid.trimmed().isEmpty())
        return QStringLiteral("Sheet1");
    return valid;
}

PriceExportPlan PlanPriceExport(const PriceTable& table, const QString& title1,
                                const QString& title2, const QString& picturePath,
                                const QString& sheetName) {
    PriceExportPlan plan;
    plan.SheetName = sheetName;

    const QString line1 = VbTrim(title1);
    const QString line2 = VbTrim(title2);
    if (!line1.isEmpty())
        plan.Cells.push_back({0, 1, ExportCellStyle::Title, std::nullopt, {}, line1});
    if (!line2.isEmpty())
        plan.Cells.push_back({1, 1, ExportCellStyle::Plain, std::nullopt, {}, line2});

    int widest = 0;
    for (const QStringList& row : table)
        widest = std::max(widest, int(row.size()));
    plan.LastRow = plan.FirstRow + std::max(int(table.size()), 1) - 1;
    plan.LastCol = plan.FirstCol + std::max(widest, 1) - 1;

    plan.Cells.reserve(plan.Cells.size() + size_t(table.size()) * size_t(widest));
    for (int r = 0; r < table.size(); ++r) {
        const QStringList& row = table[r];
        for (int c = 0; c < widest; ++c) {
            ExportCell cell;
            cell.Row = plan.FirstRow + r;
            cell.Col = plan.FirstCol + c;
            cell.Style = r == 0 || c == 0 ? ExportCellStyle::Heading : ExportCellStyle::Price;
            if (c < row.size() && !(r == 0 && c == 0)) {
                cell.Text = row[c];
                cell.Number = ParseDecimal(cell.Text);
                if (cell.Number)
                    cell.NumberFormat = ShownNumberFormat(cell.Text);
            }
            plan.Cells.push_back(std::move(cell));
        }
    }

    const QString picture = VbTrim(picturePath);
    if (picture.size() > 3) {
        ExportPicture place;
        place.Path = picture;
        place.Framed = !picture.toUpper().contains(QStringLiteral("FIXPIC"));
        plan.Picture = place;
    }
    return plan;
}

QString PriceWorkbookPath(const QString& dataPath, const QString& fileName) {
    return QDir(dataPath).filePath(ExportFolder + u'/' + fileName + QStringLiteral(".xlsx"));
}
