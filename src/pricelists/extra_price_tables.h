#pragma once
// Price tables that belong to a combination of keys rather than to one
// construction row: ExtraTIM (a construction's tables for one supplier
// company and series) and ExtraROLtim (a roller shutter's tables for one box
// and slat), each row holding one table per colour group 0..9 in
// TimoSTRING0..TimoSTRING9, and, in ExtraROLtim, the discount and profit of
// every colour group as one GroupRatesString.
//
// A row is made on the first write of any of its tables; the other tables of
// a new row stay empty. Should a file hold two rows of one key, the first
// (the lowest rowid) is the one read and written. A write is one statement
// inside its own transaction: it is stored whole or not at all.

#include "shell/database.h"
#include "shell/result.h"

#include <QString>

inline constexpr int ColourGroupCount = 10;

// The column of a colour group's table, "TimoSTRING" and the group's digit;
// the one place these names come from. The group must be 0..9.
const QString& ExtraPriceColumn(int group);

enum class ExtraPriceKind {
    Construction = 1,  // ExtraTIM: construction ID, company ID, series number
    RollerShutter = 2, // ExtraROLtim: roller type, box ID, slat ID
};

struct ExtraPrice {
    QString text; // the stored table; empty when there is none
    // Roller shutters only: the colour group's discount and profit.
    int discount = 0;
    int profit = 0;

    friend bool operator==(const ExtraPrice&, const ExtraPrice&) = default;
};

// The stored table of a colour group in the row of three keys (in the order
// the kind names them); an empty table when there is no such row or table.
Result<ExtraPrice> GetExtraPrice(const Database& db, int key1, int key2, int key3, int group,
                                 ExtraPriceKind kind);

// Stores the table of a colour group in the ExtraTIM row of a construction,
// company and series, making the row when it is missing. A construction ID
// below 1 or a group outside 0..9 is refused before anything is written.
Status SetExtraPrice(const Database& db, int constructionId, int companyId, int seriesNumber,
                     const QString& text, int group);

// ---------------------------------------------------------- GroupRatesString
// Sixty digits: ten three-digit discounts (colour group g at 3g), then ten
// three-digit profits (at 30 + 3g). An empty text stands for sixty zeros; a
// field past the end of a shorter text, or one that is not a number, reads 0.
inline constexpr int GroupRatesWidth = 60;

struct GroupRates {
    int discount = 0;
    int profit = 0;
    friend bool operator==(const GroupRates&, const GroupRates&) = default;
};

GroupRates GroupRatesString(const QString& text, int group);

// The text with the discount and profit of one group replaced; the other
// fields are kept (a short text is first completed with zeros). A value
// outside 0..999 or a group outside 0..9 is refused.
Result<QString> SetGroupRates(const QString& text, int group, const GroupRates& rates);
