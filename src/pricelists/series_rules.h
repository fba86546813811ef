#pragma once
// The rule by which a construction is priced in each supplier series, kept
// for all series of one construction as one text (Kufomata.AlloiTimos):
// records of exactly 20 characters in the order they were first made, never
// removed or reordered:
//
//   "^" company(2) series(2) mode(1) percentage(4) amount(7) base(2) "~"
//
// mode "0" prices the series as an increase (percentage and amount over the
// base: 0 for the construction's main table, else a series of the same
// company); mode "1" prices it from its own colour-group tables. A negative
// percentage or amount is a minus sign and one digit less. A record is
// found by its first five characters wherever they stand, since the special
// designer's rows keep other text in front of the records.
//
// Values that would not fit their fields are refused, so that a record never
// grows and the records behind it never shift.

#include "shell/result.h"

#include <QString>
#include <optional>

inline constexpr int SeriesRuleWidth = 20;
// Characters of the percentage and the amount fields, a minus sign included.
inline constexpr int RulePercentageWidth = 4;
inline constexpr int RuleAmountWidth = 7;

struct SeriesRule {
    int company = 0;
    int series = 0;
    int mode = 0; // 0 increase, 1 own price list
    long long percentage = 0;
    long long amount = 0;
    int baseSeries = 0; // 0: the main table

    friend bool operator==(const SeriesRule&, const SeriesRule&) = default;
};

// The record of a rule; refused when a value lies outside its field
// (company and series 0..99, percentage -999..9999, amount -999999..9999999,
// base 0..99).
Result<QString> SeriesRuleRecord(const SeriesRule& rule);

// What a stored record shows, field by field in record order; reading stops
// at the first field that is not a number (or a mode other than 0 and 1),
// leaving it and every later field unset.
struct StoredSeriesRule {
    std::optional<int> mode;
    std::optional<long long> percentage;
    std::optional<long long> amount;
    std::optional<int> baseSeries;
};

// The index (from 0) of the record of company and series in the list;
// nullopt when there is none.
std::optional<qsizetype> FindSeriesRule(const QString& list, int company, int series);
StoredSeriesRule ReadSeriesRule(const QString& list, qsizetype at);

// The list with the rule's record replaced in place, or appended when the
// pair has none yet; nothing changes when the rule is refused. A damaged
// record shorter than twenty characters is replaced whole by a complete one:
// the records around it keep every character.
Result<QString> StoreSeriesRule(const QString& list, const SeriesRule& rule);

// A percentage or amount typed in a box, as the record keeps it: a whole
// number, halves away from zero; an empty box is 0; nullopt when the box
// holds no number.
std::optional<long long> RuleFigureFromBox(const QString& text);
