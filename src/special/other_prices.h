#pragma once
// The 18 other prices of a special construction (Text12(0..17)), stored in
// its AlloiTimos column: each a whole number in six digits, then "~~" (110
// characters). The price list later keeps records of its own behind them,
// so a reader takes the first 108 characters and leaves the rest alone.
//
// No figure ever shifts: a box that holds no number is written as 0, and a
// number is kept within 0..999999 before it reaches its pattern.

#include <QString>
#include <array>
#include <optional>

inline constexpr int OtherPriceCount = 18;
inline constexpr int OtherPriceWidth = 6;
inline constexpr int OtherPricesWidth = 110;
inline constexpr int OtherPriceMaximum = 999999;

using OtherPriceBoxes = std::array<QString, OtherPriceCount>;

QString OtherPricesToString(const OtherPriceBoxes& boxes);

// The boxes' texts of a stored value longer than 107 characters, each the
// number without leading zeros ("0" for a group that holds none); nullopt
// for a shorter value, which leaves the boxes as they are.
std::optional<OtherPriceBoxes> StringToOtherPrices(const QString& stored);
