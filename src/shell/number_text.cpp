#include "shell/number_text.h"

#include <cmath>
#include <limits>

long long RoundHalfEven(double value) {
    return static_cast<long long>(std::nearbyint(value));
}

double RoundHalfAwayFromZero(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // The nudge of a few units in the last place absorbs binary
    // representation error, so that 2.675 rounds as the decimal text says
    // rather than as 2.67499999...; it stays that small so that a large
    // price such as 5000000.45 keeps its own last digit.
    const double scaled = std::fabs(value) * scale;
    const double nudge = 8 * std::numeric_limits<double>::epsilon() * std::max(1.0, scaled);
    const double rounded = std::floor(scaled + 0.5 + nudge);
    return std::copysign(rounded / scale, value);
}

QString FormatFixed(double value, int intDigits, int fracDigits) {
    const double rounded = RoundHalfAwayFromZero(value, fracDigits);
    const bool negative = rounded < 0;
    QString digits = QString::number(std::fabs(rounded), 'f', fracDigits);
    QString whole = digits;
    QString fraction;
    const qsizetype dot = digits.indexOf(u'.');
    if (dot >= 0) {
        whole = digits.left(dot);
        fraction = digits.mid(dot + 1);
    }
    while (whole.size() < intDigits)
        whole.prepend(u'0');
    if (intDigits == 0 && whole == u"0")
        whole.clear();
    QString result = negative ? QStringLiteral("-") + whole : whole;
    if (fracDigits > 0)
        result += u',' + fraction;
    return result;
}

QString FormatPattern(double value, const QString& pattern) {
    const qsizetype dot = pattern.indexOf(u'.');
    const int intDigits = static_cast<int>(dot < 0 ? pattern.size() : dot);
    const int fracDigits = static_cast<int>(dot < 0 ? 0 : pattern.size() - dot - 1);
    return FormatFixed(value, intDigits, fracDigits);
}

std::optional<QString> FormatPatternExact(double value, const QString& pattern) {
    QString text = FormatPattern(value, pattern);
    if (text.size() != pattern.size())
        return std::nullopt;
    return text;
}

std::optional<double> ParseDecimal(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
