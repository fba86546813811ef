#include "pricelists/price_export.h"

#include "shell/data_folder.h"
#include "shell/number_text.h"
#include "shell/vb_text.h"

#include <QDir>

namespace {

// The decimals of a shown number: those after its last "," (or, without
// one, its last ".").
int ShownDecimals(const QString& shown) {
    const QString text = shown.trimmed();
    qsizetype mark = text.lastIndexOf(u',');
    if (mark < 0)
        mark = text.lastIndexOf(u'.');
    return mark < 0 ? 0 : int(std::max<qsizetype>(text.size() - mark - 1, 0));
}

// Digits the whole of which a double holds exactly, and the powers of ten
// that divide them exactly.
constexpr int ExactDigits = 15;
constexpr double PowersOfTen[ExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The grid writes its numbers as digits with at most one "," or "." and
// digits after it. Such a text is read digit by digit: the whole digits and
// the power of ten are exact, so their quotient is the double nearest the
// decimal, as a full decimal reader gives it.
std::optional<ShownNumber> ReadPlainNumber(QStringView text) {
    qsizetype at = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative)
        ++at;
    long long digits = 0;
    int count = 0;
    int decimals = -1;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c >= u'0' && c <= u'9') {
            if (++count > ExactDigits)
                return std::nullopt;
            digits = digits * 10 + (c - u'0');
            if (decimals >= 0)
                ++decimals;
        } else if ((c == u',' || c == u'.') && decimals < 0 && count > 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || decimals == 0)
        return std::nullopt;
    decimals = std::max(decimals, 0);
    const double value = double(digits) / PowersOfTen[decimals];
    return ShownNumber{negative ? -value : value, decimals};
}

} // namespace

std::optional<ShownNumber> ReadShownNumber(const QString& shown) {
    if (auto plain = ReadPlainNumber(shown))
        return plain;
    const std::optional<double> value = ParseDecimal(shown);
    if (!value)
        return std::nullopt;
    return ShownNumber{*value, ShownDecimals(shown)};
}

QString DecimalsFormat(int decimals) {
    if (decimals <= 0)
        return QStringLiteral("0");
    return QStringLiteral("0.") + QString(decimals, u'0');
}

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

    plan.TitleLine1 = VbTrim(title1);
    plan.TitleLine2 = VbTrim(title2);
    plan.Table = table;

    int widest = 0;
    for (const QStringList& row : table)
        widest = std::max(widest, int(row.size()));
    plan.LastRow = plan.FirstRow + std::max(int(table.size()), 1) - 1;
    plan.LastCol = plan.FirstCol + std::max(widest, 1) - 1;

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
