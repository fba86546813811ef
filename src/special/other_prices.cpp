/*
 * Converts the 18 price boxes to and from their fixed-width stored text: writing clamps each box
 * to 0..999999 in six digits and appends "~~", and reading parses each six-character group back to
 * a plain number text.
 */
#include "special/other_prices.h"

#include "shell/number_text.h"

#include <algorithm>
#include <limits>

QString OtherPricesToString(const OtherPriceBoxes& boxes) {
    QString s;
    s.reserve(OtherPricesWidth);
    for (const QString& box : boxes) {
        const std::optional<long long> typed = WholeNumberFromText(box);
        // A box beyond 32 bits holds no number the figure could keep.
        long long value = 0;
        // A negative or oversized number is written as 0 or 999999, but text outside the 32-bit
        // range, such as an eleven-digit number, becomes 0.
        if (typed && *typed >= std::numeric_limits<qint32>::min() &&
            *typed <= std::numeric_limits<qint32>::max())
            value = std::clamp<long long>(*typed, 0, OtherPriceMaximum);
        s += FormatPattern(static_cast<double>(value), QString(OtherPriceWidth, u'0'));
    }
    s += QLatin1String("~~");
    return s;
}

std::optional<OtherPriceBoxes> StringToOtherPrices(const QString& stored) {
    if (stored.size() <= OtherPriceCount * OtherPriceWidth - 1)
        return std::nullopt;
    OtherPriceBoxes boxes;
    for (int i = 0; i < OtherPriceCount; ++i) {
        const std::optional<long long> value =
            WholeNumberFromText(stored.mid(OtherPriceWidth * i, OtherPriceWidth));
        boxes[i] = QString::number(value ? *value : 0);
    }
    return boxes;
}
