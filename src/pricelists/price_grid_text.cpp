#include "pricelists/price_grid_text.h"

#include "shell/number_text.h"
#include "shell/translation.h"

#include <algorithm>

namespace {
// Prices above this are shown without decimals, whatever the table shows.
constexpr double LargestPriceWithDecimals = 99999;

// A stored cell read the quick way: ten characters of digits with at most
// one separator. Anything else goes through the general reader.
std::optional<double> readCell(QStringView cell) {
    long long whole = 0;
    long long fraction = 0;
    int fractionDigits = -1;
    bool any = false;
    for (const QChar ch : cell) {
        if (ch >= u'0' && ch <= u'9') {
            any = true;
            if (fractionDigits < 0) {
                whole = whole * 10 + (ch.unicode() - u'0');
            } else {
                fraction = fraction * 10 + (ch.unicode() - u'0');
                ++fractionDigits;
            }
        } else if ((ch == u',' || ch == u'.') && fractionDigits < 0) {
            fractionDigits = 0;
        } else {
            return ParseDecimal(cell.toString());
        }
    }
    if (!any)
        return std::nullopt;
    double value = double(whole);
    if (fractionDigits > 0) {
        double scale = 1;
        for (int i = 0; i < fractionDigits; ++i)
            scale *= 10;
        value += double(fraction) / scale;
    }
    return value;
}

// How many decimals a stored price cell carries: two when its last digit is
// not 0, one when only its ninth is not; a whole-number cell carries none.
int cellDecimals(QStringView cell) {
    if (cell.size() != PriceCellWidth || (cell[7] != u',' && cell[7] != u'.'))
        return 0;
    if (cell[9] != u'0')
        return 2;
    return cell[8] != u'0' ? 1 : 0;
}

PriceTable zeroTable() {
    const QString zero = QStringLiteral("0");
    return {{QString(), zero}, {zero, zero}};
}
} // namespace

double PriceCellValue(const QString& cell) {
    return readCell(cell).value_or(0);
}

PriceTableFill FillGridFromString(const QString& text) {
    PriceTableFill fill;
    if (text.size() < PriceCellWidth) {
        fill.table = zeroTable();
        return fill;
    }
    const QStringView all(text);
    QList<QStringView> rows;
    rows.reserve(all.size() / (PriceCellWidth * 2 + 1) + 1);
    qsizetype start = 0;
    for (qsizetype end = all.indexOf(PriceRowEnd); end >= 0;
         end = all.indexOf(PriceRowEnd, start)) {
        rows.append(all.mid(start, end - start));
        start = end + 1;
    }
    // Characters after the last row end belong to no row.
    if (start < all.size())
        fill.complete = false;
    const int cols =
        rows.isEmpty() ? 0 : int(RoundHalfEven(double(rows[0].size()) / PriceCellWidth));
    if (cols < 1) {
        fill.table = zeroTable();
        fill.complete = false;
        return fill;
    }

    int decimals = 0;
    for (qsizetype r = 1; r < rows.size() && decimals < 2; ++r)
        for (int c = 1; c < cols; ++c)
            decimals = std::max(
                decimals, cellDecimals(rows[r].mid(qsizetype(c) * PriceCellWidth, PriceCellWidth)));
    const QString& pattern = DecimalsPattern(decimals);

    PriceTable& table = fill.table;
    table.reserve(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringView row = rows[r];
        if (row.size() != qsizetype(cols) * PriceCellWidth)
            fill.complete = false;
        QStringList& cells = table.emplace_back();
        cells.reserve(cols);
        for (int c = 0; c < cols; ++c) {
            const qsizetype at = qsizetype(c) * PriceCellWidth;
            if ((r == 0 && c == 0) || at >= row.size()) {
                cells.append(QString());
                continue;
            }
            const auto value = readCell(row.mid(at, PriceCellWidth));
            if (!value)
                fill.complete = false;
            const double number = value.value_or(0);
            const bool whole = r == 0 || c == 0 || number > LargestPriceWithDecimals;
            cells.append(FormatPattern(number, whole ? DecimalsPattern(0) : pattern));
        }
    }
    return fill;
}

Result<QString> PriceGridString(const PriceTable& table) {
    QString text;
    if (!table.isEmpty())
        text.reserve(table.size() * (table[0].size() * PriceCellWidth + 1));
    for (qsizetype r = 0; r < table.size(); ++r) {
        for (qsizetype c = 0; c < table[r].size(); ++c) {
            const QString& cell = table[r][c];
            const auto value = cell.trimmed().isEmpty() ? std::nullopt : readCell(cell.trimmed());
            if (!value) {
                text += EmptyPriceCell;
                continue;
            }
            const auto stored = FormatPatternExact(*value, PriceCellPattern);
            if (!stored)
                return Error{
                    Translate(QStringLiteral("TimiEktosOrion")).arg(cell.trimmed()).arg(r).arg(c)};
            text += *stored;
        }
        text += PriceRowEnd;
    }
    return text;
}
