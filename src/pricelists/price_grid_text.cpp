#include "pricelists/price_grid_text.h"

#include "shell/number_text.h"
#include "shell/translation.h"

#include <algorithm>
#include <cmath>

namespace {
std::optional<double> generalRead(QStringView cell, bool signAllowed) {
    return signAllowed ? ParseDecimal(cell.toString()) : ParseUnsignedDecimal(cell.toString());
}

// Whole prices above this are shown without decimals, whatever the table
// shows; a price with cents shows them at any size.
constexpr double LargestPriceWithDecimals = 99999;

int shownPriceDecimals(bool heading, double number, int tableDecimals) {
    if (heading)
        return 0;
    return number > LargestPriceWithDecimals && number == std::floor(number) ? 0 : tableDecimals;
}

// Below this a value surely rounds, at cents, to a cell of seven digits.
constexpr double SurelySevenDigits = 9999999.99;

// Digits that a 64-bit whole number always holds.
constexpr int QuickDigits = 18;

// A cell read the quick way: digits with at most one separator. Anything
// else goes through the general reader, so does a run of digits too long to
// add up without wrapping around. A stored cell has no sign; a typed one
// may, so that a negative price is refused rather than taken as no price.
std::optional<double> readCell(QStringView cell, bool signAllowed) {
    long long whole = 0;
    long long fraction = 0;
    int digits = 0;
    int fractionDigits = -1;
    bool any = false;
    for (const QChar ch : cell) {
        if (ch >= u'0' && ch <= u'9') {
            any = true;
            if (++digits > QuickDigits)
                return generalRead(cell, signAllowed);
            if (fractionDigits < 0) {
                whole = whole * 10 + (ch.unicode() - u'0');
            } else {
                fraction = fraction * 10 + (ch.unicode() - u'0');
                ++fractionDigits;
            }
        } else if ((ch == u',' || ch == u'.') && fractionDigits < 0) {
            fractionDigits = 0;
        } else {
            return generalRead(cell, signAllowed);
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

// A cell as the writers lay it out: seven digits, a separator and two
// digits, or ten digits.
struct StoredCell {
    long long whole = 0;
    QChar fraction[2] = {u'0', u'0'};

    double value() const {
        return double(whole) +
               double((fraction[0].unicode() - u'0') * 10 + (fraction[1].unicode() - u'0')) / 100.0;
    }
    // Its text with the given decimals, made straight from its digits when
    // that needs no rounding (a price never has more decimals than its table
    // shows); nullopt otherwise.
    std::optional<QString> shown(int decimals) const {
        for (int i = decimals; i < 2; ++i)
            if (fraction[i] != u'0')
                return std::nullopt;
        // Built in place: a large table has a hundred thousand cells.
        QChar digits[24];
        int at = 20;
        long long rest = whole;
        do {
            digits[--at] = QChar(u'0' + int(rest % 10));
            rest /= 10;
        } while (rest > 0);
        int end = 20;
        if (decimals > 0) {
            digits[end++] = u',';
            for (int i = 0; i < decimals; ++i)
                digits[end++] = fraction[i];
        }
        return QString(digits + at, end - at);
    }
};

std::optional<StoredCell> storedCell(QStringView cell) {
    if (cell.size() != PriceCellWidth)
        return std::nullopt;
    const bool separated = cell[7] == u',' || cell[7] == u'.';
    const qsizetype wholeDigits = separated ? 7 : PriceCellWidth;
    StoredCell stored;
    for (qsizetype i = 0; i < wholeDigits; ++i) {
        if (cell[i] < u'0' || cell[i] > u'9')
            return std::nullopt;
        stored.whole = stored.whole * 10 + (cell[i].unicode() - u'0');
    }
    if (separated) {
        for (int i = 0; i < 2; ++i) {
            if (cell[8 + i] < u'0' || cell[8 + i] > u'9')
                return std::nullopt;
            stored.fraction[i] = cell[8 + i];
        }
    }
    return stored;
}

PriceTable zeroTable() {
    const QString zero = QStringLiteral("0");
    return {{QString(), zero}, {zero, zero}};
}
} // namespace

bool FitsStoredPriceCell(double value) {
    if (!(value >= 0))
        return false;
    if (value < SurelySevenDigits || RoundHalfAwayFromZero(value, 2) < SmallestWholeStoredPrice)
        return true;
    return value == std::floor(value) && value <= double(LargestStoredPrice);
}

std::optional<QString> StoredPriceCell(double value) {
    if (!FitsStoredPriceCell(value))
        return std::nullopt;
    if (value < SurelySevenDigits || RoundHalfAwayFromZero(value, 2) < SmallestWholeStoredPrice)
        return FormatFixed(value, 7, 2);
    return FormatFixed(value, 10, 0);
}

double PriceCellValue(const QString& cell) {
    return readCell(cell, false).value_or(0);
}

PriceTableFill FillGridFromString(const QString& text) {
    PriceTableFill fill;
    if (text.size() < PriceCellWidth) {
        fill.table = zeroTable();
        return fill;
    }
    const QStringView all(text);
    // The size is known before a cell is made: a damaged text would
    // otherwise ask for as many cells as the square of its length.
    const auto refused = [&fill] {
        fill.table = zeroTable();
        fill.complete = false;
        return fill;
    };
    QList<QStringView> rows;
    qsizetype start = 0;
    for (qsizetype end = all.indexOf(PriceRowEnd); end >= 0;
         end = all.indexOf(PriceRowEnd, start)) {
        if (rows.size() == LargestStoredTable)
            return refused();
        rows.append(all.mid(start, end - start));
        start = end + 1;
    }
    // Characters after the last row end belong to no row.
    if (start < all.size())
        fill.complete = false;
    const long long firstRowCells =
        rows.isEmpty() ? 0 : RoundHalfEven(double(rows[0].size()) / PriceCellWidth);
    if (firstRowCells < 1 || firstRowCells > LargestStoredTable)
        return refused();
    const int cols = int(firstRowCells);

    int decimals = 0;
    for (qsizetype r = 1; r < rows.size() && decimals < 2; ++r)
        for (int c = 1; c < cols; ++c)
            decimals = std::max(
                decimals, cellDecimals(rows[r].mid(qsizetype(c) * PriceCellWidth, PriceCellWidth)));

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
            const QStringView cell = row.mid(at, PriceCellWidth);
            const bool heading = r == 0 || c == 0;
            if (const auto stored = storedCell(cell)) {
                const double number = stored->value();
                const int shownDecimals = shownPriceDecimals(heading, number, decimals);
                const auto exact = stored->shown(shownDecimals);
                cells.append(exact ? *exact
                                   : FormatPattern(number, DecimalsPattern(shownDecimals)));
                continue;
            }
            const auto value = readCell(cell, false);
            if (!value)
                fill.complete = false;
            const double number = value.value_or(0);
            const int shownDecimals = shownPriceDecimals(heading, number, decimals);
            cells.append(FormatPattern(number, DecimalsPattern(shownDecimals)));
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
            const auto value =
                cell.trimmed().isEmpty() ? std::nullopt : readCell(cell.trimmed(), true);
            if (!value) {
                text += EmptyPriceCell;
                continue;
            }
            const auto stored = StoredPriceCell(*value);
            if (!stored)
                return Error{
                    Translate(QStringLiteral("TimiEktosOrion")).arg(cell.trimmed()).arg(r).arg(c)};
            text += *stored;
        }
        text += PriceRowEnd;
    }
    return text;
}
