/*
 * Adds an amount to, or raises by a percentage, every price cell of a copy of the table, skipping
 * row 0 and column 0. It returns either the changed copy or the first problem with its row and
 * column; the given table is never altered.
 */
#include "pricelists/price_change.h"

#include "pricelists/price_clipboard.h"
#include "pricelists/price_grid_text.h"
#include "shell/number_text.h"

#include <algorithm>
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
    // The typed value is rounded half to even: 2.5 adds 2, and 3.5 adds 4.
    const double value = double(RoundHalfEven(*typed));
    const QString& pattern = DecimalsPattern(decimals);
    const QString& whole = DecimalsPattern(0);

    // Cells are changed in the copy, so a refusal part-way through leaves the caller nothing
    // half-changed.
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
            // The sign check uses the result rounded to the decimals asked for, so −0.004 at 2
            // decimals rounds to zero and passes; the size check uses the whole-number rounding.
            if (RoundHalfAwayFromZero(result, decimals) < 0)
                return PriceChangeProblem{PriceChangeProblem::Kind::BelowZero, r, c,
                                          QuotedCellText(row[c])};
            if (RoundHalfAwayFromZero(result, 0) > double(LargestStoredPrice))
                return PriceChangeProblem{PriceChangeProblem::Kind::TooLarge, r, c,
                                          QuotedCellText(row[c])};
            // A price the table stores whole is shown whole, as every other
            // table shows it, so that a copy of the changed table pastes back.
            const bool storedWhole = RoundHalfAwayFromZero(result, std::clamp(decimals, 0, 2)) >=
                                     SmallestWholeStoredPrice;
            row[c] = FormatPattern(result, storedWhole ? whole : pattern);
        }
    }
    return changed;
}
