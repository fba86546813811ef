#include "shell/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

long long RoundHalfEven(double value) {
    return static_cast<long long>(std::nearbyint(value));
}

namespace {
// The magnitude of a value rounded half away from zero to `decimals` places,
// as plain digits with a "." before exactly `decimals` fraction digits.
// The rounding works on the shortest decimal text that reads back as the
// same double, so 2.675 rounds as written (to 2.68) and no correction is
// added that would grow with the value.
std::string roundedMagnitude(double value, int decimals) {
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    std::string text(buffer, written.ptr);
    std::string whole = text;
    std::string fraction;
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        whole = text.substr(0, dot);
        fraction = text.substr(dot + 1);
    }
    const size_t kept = static_cast<size_t>(std::max(decimals, 0));
    const bool roundUp = fraction.size() > kept && fraction[kept] >= '5';
    fraction.resize(kept, '0');
    std::string digits = whole + fraction;
    if (roundUp) {
        size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9')
            digits[--at] = '0';
        if (at == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[at - 1];
    }
    const size_t wholeDigits = digits.size() - kept;
    std::string result = digits.substr(0, wholeDigits);
    if (kept > 0)
        result += '.' + digits.substr(wholeDigits);
    return result;
}

constexpr double SmallPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The magnitude scaled by 10^decimals and rounded, when the scaled double
// lies clearly away from a half: its digits are then those that rounding the
// decimal text gives, found without writing the text. Price tables format
// hundreds of thousands of cells at once, and nearly all take this way.
std::optional<unsigned long long> clearlyRounded(double magnitude, int decimals) {
    if (decimals < 0 || decimals > 9)
        return std::nullopt;
    const double scaled = magnitude * SmallPowersOfTen[decimals];
    // Below 10^12 the double's error is far under the margin kept from a half.
    if (!(scaled < 1e12))
        return std::nullopt;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    if (std::fabs(fraction - 0.5) < 1e-3)
        return std::nullopt;
    return static_cast<unsigned long long>(below) + (fraction > 0.5 ? 1 : 0);
}

bool allZeros(const std::string& digits) {
    return digits.find_first_not_of("0.") == std::string::npos;
}
} // namespace

double RoundHalfAwayFromZero(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    if (const auto scaled = clearlyRounded(std::fabs(value), decimals))
        return std::copysign(double(*scaled) / SmallPowersOfTen[decimals], value);
    const double magnitude = std::strtod(roundedMagnitude(value, decimals).c_str(), nullptr);
    return std::copysign(magnitude, value);
}

QString FormatFixed(double value, int intDigits, int fracDigits) {
    if (!std::isfinite(value))
        return QString::number(value);
    const auto scaled = clearlyRounded(std::fabs(value), fracDigits);
    if (scaled && intDigits <= 20) {
        char16_t buffer[40];
        char16_t* const end = buffer + std::size(buffer);
        char16_t* at = end;
        unsigned long long n = *scaled;
        for (int i = 0; i < fracDigits; ++i, n /= 10)
            *--at = char16_t(u'0' + n % 10);
        if (fracDigits > 0)
            *--at = u',';
        int whole = 0;
        if (n > 0 || intDigits > 0) {
            do {
                *--at = char16_t(u'0' + n % 10);
                n /= 10;
                ++whole;
            } while (n > 0);
        }
        for (; whole < intDigits; ++whole)
            *--at = u'0';
        if (std::signbit(value) && *scaled != 0)
            *--at = u'-';
        return QString(reinterpret_cast<const QChar*>(at), end - at);
    }
    // Whole numbers, as IDs and file names are written, need no rounding.
    if (fracDigits == 0 && std::fabs(value) < 1e15 && value == std::trunc(value)) {
        const long long whole = static_cast<long long>(value);
        QString digits = QString::number(whole < 0 ? -whole : whole);
        if (digits.size() < intDigits)
            digits.prepend(QString(intDigits - digits.size(), u'0'));
        if (intDigits == 0 && whole == 0)
            digits.clear();
        return whole < 0 ? u'-' + digits : digits;
    }
    const std::string magnitude = roundedMagnitude(value, fracDigits);
    const bool negative = std::signbit(value) && !allZeros(magnitude);
    QString digits =
        QString::fromLatin1(magnitude.data(), static_cast<qsizetype>(magnitude.size()));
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

QString FormatSinglePattern(float value, const QString& pattern) {
    if (!std::isfinite(value))
        return FormatPattern(double(value), pattern);
    // The shortest text that reads back as the same float, read as a double:
    // that double's own shortest text is the same digits, which the pattern
    // formatting then rounds.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = double(value);
    std::from_chars(buffer, written.ptr, widened);
    return FormatPattern(widened, pattern);
}

namespace {
std::optional<double> readDecimal(const QString& text, bool signAllowed) {
    const QStringView t = QStringView(text).trimmed();
    qsizetype at = 0;
    if (signAllowed && !t.isEmpty() && (t.front() == u'-' || t.front() == u'+'))
        at = 1;
    // Digits and one "." are all that reach the conversion.
    std::string plain;
    plain.reserve(size_t(t.size()) + 1);
    if (at == 1 && t.front() == u'-')
        plain += '-';
    bool separator = false;
    bool digit = false;
    for (; at < t.size(); ++at) {
        const QChar c = t[at];
        if (c >= u'0' && c <= u'9') {
            digit = true;
            plain += char(c.unicode());
        } else if ((c == u',' || c == u'.') && !separator) {
            separator = true;
            plain += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digit)
        return std::nullopt;
    double value = 0;
    const char* const begin = plain.data();
    const char* const end = begin + plain.size();
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}
} // namespace

std::optional<double> ParseDecimal(const QString& text) {
    return readDecimal(text, true);
}

std::optional<double> ParseUnsignedDecimal(const QString& text) {
    return readDecimal(text, false);
}

std::optional<long long> WholeNumberFromText(const QString& text) {
    const std::optional<double> value = ParseDecimal(text);
    // Far inside the 64-bit range, so that the conversion below is defined.
    if (!value || std::fabs(*value) > 1e15)
        return std::nullopt;
    return RoundHalfEven(*value);
}

std::optional<int> PlainDigitsNumber(QStringView text) {
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}
