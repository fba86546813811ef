#pragma once
// The change of every price of the table on view: each price raised by a
// percentage or by an amount, headings and corner untouched. The answer is
// a new table to show; the window's stored texts stay as they were, so a
// save keeps the old prices while a copy or an export carries the new ones.
// A value or a price that is not a number, a value or a result beyond what
// a stored price holds, or a result below zero, refuses the change whole.

#include "pricelists/price_table.h"

#include <QString>
#include <variant>

enum class PriceChangeKind {
    Add = 0,    // "+": the value added to every price
    Percent = 1 // "%": every price times 1 + value / 100
};

struct PriceChangeProblem {
    enum class Kind { ValueNotNumber, ValueTooLarge, PriceNotNumber, BelowZero, TooLarge };
    Kind kind = Kind::ValueNotNumber;
    int Row = 0;
    int Col = 0;
    QString Text;
};

// Characters of the box the change is typed into: a sign and as many digits
// as the largest price, so that a change as large as any price can be typed,
// and one beyond every price is refused for what it is rather than cut.
inline constexpr int PriceChangeLength = 11;

// valueText is read as a whole number, halves to the even one; the results
// are written with the given number of decimals (0, 1 or 2), except that a
// result reaching ten million with them is written whole.
std::variant<PriceTable, PriceChangeProblem> ChangeEveryPrice(const PriceTable& table,
                                                              PriceChangeKind kind,
                                                              const QString& valueText,
                                                              int decimals);
