#include "shell/number_text.h"

#include <cmath>
#include <limits>

long long RoundHalfEven(double value) {
    return static_cast<long long>(std::nearbyint(value));
}

namespace {
double PowerOfTen(int exponent) {
    static constexpr double table[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    return exponent >= 0 && exponent < 10 ? table[exponent] : std::pow(10.0, exponent);
}
} // namespace

double RoundHalfAwayFromZero(double value, int decimals) {
    const double scale = PowerOfTen(decimals);
    // The tiny nudge absorbs binary representation error, so that 2.675
    // rounds as the decimal text says rather than as 2.67499999... It is
    // relative to the double's own precision: a larger one would carry
    // 9999999999 or 9999999,99 up to the next whole number.
    const double scaled = std::fabs(value) * scale;
    const double nudge = 8 * std::numeric_limits<double>::epsilon() * std::max(1.0, scaled);
    const double rounded = std::floor(scaled + 0.5 + nudge);
    return std::copysign(rounded / scale, value);
}

QString FormatFixed(double value, int intDigits, int fracDigits) {
    const double rounded = RoundHalfAwayFromZero(value, fracDigits);
    const bool negative = rounded < 0;
    const double scaled = std::fabs(rounded) * PowerOfTen(fracDigits);
    // Price tables format hundreds of thousands of cells at a time: values
    // that fit a whole number exactly are written digit by digit.
    if (fracDigits >= 0 && fracDigits < 10 && intDigits <= 20 && scaled < 1e15) {
        char16_t buffer[40];
        char16_t* end = buffer + std::size(buffer);
        char16_t* at = end;
        auto n = static_cast<unsigned long long>(std::llround(scaled));
        for (int i = 0; i < fracDigits; ++i, n /= 10)
            *--at = char16_t(u'0' + n % 10);
        if (fracDigits > 0)
            *--at = u',';
        int whole = 0;
        do {
            *--at = char16_t(u'0' + n % 10);
            n /= 10;
            ++whole;
        } while (n > 0);
        // A zero whole part is written only where the pattern asks for it.
        if (intDigits == 0 && whole == 1 && at[0] == u'0')
            ++at, whole = 0;
        for (; whole < intDigits; ++whole)
            *--at = u'0';
        if (negative)
            *--at = u'-';
        return QString(reinterpret_cast<const QChar*>(at), end - at);
    }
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
