/*
 * Builds, reads and rewrites the fixed-width matrix text. SeriesMatrixOffset turns a 1-based
 * company and series into a character offset, FormatSeriesEntry and ParseSeriesEntry turn figures
 * into six-character entries and back, and WriteSeriesEntry and ReadSeriesEntry join the two. A
 * write checks the place, the matrix length and the entry width before it replaces anything, so a
 * refused write leaves the text as it was.
 */
#include "stored_construction/series_matrix.h"

#include "shell/number_text.h"

#include <cmath>

QString DefaultSeriesMatrix() {
    // 100 times 40 copies of six characters give 24,000 characters, the same as
    // SeriesMatrixLength.
    return ZeroSeriesEntry.repeated(SeriesMatrixCompanies * SeriesMatrixSeries);
}

QString SeriesMatrixFromStored(const QString& stored) {
    // Only a shorter text is replaced; a longer one is kept as it is.
    return stored.size() < SeriesMatrixLength ? DefaultSeriesMatrix() : stored;
}

std::optional<int> SeriesMatrixOffset(int company, int series) {
    if (company < 1 || company > SeriesMatrixCompanies || series < 1 || series > SeriesMatrixSeries)
        return std::nullopt;
    // Company 3, series 5: 2 * 240 + 4 * 6 = 504. The last entry, 100 and 40, starts at 23,994 and
    // ends at 24,000.
    return (company - 1) * SeriesCompanyBlockWidth + (series - 1) * SeriesEntryWidth;
}

std::optional<QString> FormatSeriesEntry(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    QString entry;
    if (value >= 0) {
        entry = FormatPattern(value, QStringLiteral("000.00"));
    } else {
        // Negative figures were written with a grouping pattern: whole
        // number, at least four digits, "." before the last three. A figure
        // that rounds to zero keeps its sign, which still gives six characters.
        const double whole = RoundHalfAwayFromZero(value, 0);
        // Five digits no longer fit, and a huge figure has no integer to
        // convert to: refuse it before converting.
        if (whole <= -10000)
            return std::nullopt;
        // For -12: whole is -12, digits "12" are padded to "0012", a mark goes in at 1 for
        // "0.012", and the entry is "-0.012". A figure of -0.3 rounds to a whole of zero and gives
        // "-0.000".
        QString digits = QString::number(static_cast<long long>(std::fabs(whole)));
        while (digits.size() < 4)
            digits.prepend(u'0');
        // Marks are inserted from the right, every three digits; with four digits only position 1
        // takes one, and the next position, -2, ends the loop.
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, u'.');
        entry = u'-' + digits;
    }
    // This check also covers the non-negative path, whose width depends on the pattern's output.
    if (entry.size() != SeriesEntryWidth)
        return std::nullopt;
    return entry;
}

bool SeriesFigureFits(double value) {
    return FormatSeriesEntry(value).has_value();
}

std::optional<double> ParseSeriesEntry(const QString& entry) {
    const QString text = entry.trimmed();
    if (text.startsWith(u'-')) {
        // A negative entry is always whole: its mark is a grouping mark,
        // whichever one the writing machine used.
        QString digits = text.mid(1);
        digits.remove(u'.');
        digits.remove(u',');
        bool ok = false;
        const long long magnitude = digits.toLongLong(&ok);
        // The sign checks refuse "--5" and "-+5", which toLongLong alone would read as numbers; a
        // bare "-" or "-." leaves no digits.
        if (!ok || digits.isEmpty() || digits.startsWith(u'-') || digits.startsWith(u'+'))
            return std::nullopt;
        return -static_cast<double>(magnitude);
    }
    // Anything without a leading minus, after trimming, is read as a decimal.
    return ParseDecimal(text);
}

double SeriesFigureFromText(const QString& text) {
    const auto value = ParseDecimal(text);
    // Beyond about 3.4e38 a float cannot hold the value, so such a figure becomes 0 instead.
    if (!value || std::fabs(*value) > 3.4e38)
        return 0;
    // Rounding through float makes 0.1 come back as 0.100000001490116, the value an editor held at
    // single precision.
    return static_cast<double>(static_cast<float>(*value));
}

Status WriteSeriesEntry(QString& matrix, int company, int series, double value) {
    const auto offset = SeriesMatrixOffset(company, series);
    if (!offset)
        return Error{QStringLiteral("company %1, series %2 has no place in the matrix")
                         .arg(company)
                         .arg(series)};
    // Needed before replace, which would otherwise write past the end of a short text.
    if (matrix.size() < SeriesMatrixLength)
        return Error{QStringLiteral("the matrix is not whole")};
    const auto entry = FormatSeriesEntry(value);
    if (!entry)
        return Error{QStringLiteral("the figure %1 does not fit six characters").arg(value)};
    matrix.replace(*offset, SeriesEntryWidth, *entry);
    return {};
}

Result<double> ReadSeriesEntry(const QString& matrix, int company, int series) {
    const auto offset = SeriesMatrixOffset(company, series);
    if (!offset)
        return Error{QStringLiteral("company %1, series %2 has no place in the matrix")
                         .arg(company)
                         .arg(series)};
    const auto value = ParseSeriesEntry(matrix.mid(*offset, SeriesEntryWidth));
    if (!value)
        return Error{QStringLiteral("the entry of company %1, series %2 holds no number")
                         .arg(company)
                         .arg(series)};
    return *value;
}

QString ShortestNumberText(double value, int significantDigits) {
    // Catches -0 as well, which compares equal to 0.
    if (value == 0)
        return QStringLiteral("0");
    // 1.5 becomes "1,5"; 1e20 becomes "1e+20" and then "1E+20".
    QString text = QString::number(value, 'g', significantDigits);
    text.replace(u'.', u',');
    text.replace(u'e', u'E');
    return text;
}
