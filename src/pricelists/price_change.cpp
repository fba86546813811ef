#include "pricelists/price_change.h"

#include "pricelists/price_clipboard.h"
#include "pricelists/price_grid_text.h"
#include "shell/number_text.h"

#include <cmath>

std::variant<PriceTable, PriceChangeProblem> ChangeEveryPrice(const PriceTable& table,
                                                              PriceChangeKind kind,
                                                              const QString& valueText,
                                                              int decimals) {
    const std::optional<double> typed = ParseDecimal(valueText);
    if (!typed)
        return PriceChangeProblem{PriceChangeProblem::Kind::ValueNotNumber, 0, 0,
                                  QuotedCellText(valueText)};
    // Bounded before it becomes a whole number.
    if (std::fabs(*typed) > double(LargestStoredPrice))
        return PriceChangeProblem{PriceChangeProblem::Kind::ValueTooLarge, 0, 0,
                                  QuotedCellText(valueText)};
    const double value = double(RoundHalfEven(*typed));
    const QString& pattern = DecimalsPattern(decimals);

    PriceTable changed = table;
    for (int r = 1; r < changed.size(); ++r) {
        QStringList& row = changed[r];
        for (int c = 1; c < row.size(); ++c) {
            const std::optional<double> price = ParseDecimal(row[c]);
            if (!price)
                return PriceChangeProblem{PriceChangeProblem::Kind::PriceNotNumber, r, c,
                                          QuotedCellText(row[c])};
            const double result =
                kind == PriceChangeKind::Add ? *price + value : *price * (1 + value / 100);
            if (RoundHalfAwayFromZero(result, decimals) < 0)
                return PriceChangeProblem{PriceChangeProblem::Kind::BelowZero, r, c,
                                          QuotedCellText(row[c])};
            if (RoundHalfAwayFromZero(result, 0) > double(LargestStoredPrice))
                return PriceChangeProblem{PriceChangeProblem::Kind::TooLarge, r, c,
                                          QuotedCellText(row[c])};
            row[c] = FormatPattern(result, pattern);
        }
    }
    return changed;
}
