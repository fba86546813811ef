#pragma once
// The stored price tables of a roller shutter: for one roller type (the
// construction's ID less 1), box and slat, one table per colour group with
// the group's discount and profit (ExtraROLtim), and the discount and profit
// last saved for the combination (RollaTIM).
//
// A save is all or nothing: the rates are checked first, then the table, its
// rates and the combination's rates are written in one transaction.

#include "pricelists/extra_price_tables.h"
#include "pricelists/price_clipboard.h"
#include "shell/result.h"

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <utility>

class Database;

struct RollKey {
    int constructionId = 0; // the roller-shutter construction; its type is this less 1
    int boxId = 0;
    int slatId = 0;

    int rollerType() const { return constructionId - 1; }
};

// A rate a window wrote into a combination, and the colour group it came
// from.
struct WrittenRollRate {
    int group = 0;
    double value = 0;
};

// The discount and profit as the boxes hold them: a number from 0 to 999
// (decimals are kept in the combination's rates and rounded in the group's
// fields). A box the user left as it was shown keeps its group's field as
// stored. The combination keeps one discount and one profit whatever the
// group; a box left as shown leaves that rate as stored only where it is the
// group's own rate held with more digits than the group's field shows (123.456
// behind a field of 123). Any other rate, such as one another group saved
// last, gives way to the number the box shows, so that the save does not
// leave another group's rate beside this group's.
struct RollRateBoxes {
    QString discount;
    QString profit;
    bool discountUntouched = false;
    bool profitUntouched = false;
    // What the window last wrote into the combination's discount and profit,
    // which tells whose rate is stored while it is still there.
    std::array<std::optional<WrittenRollRate>, 2> written{};
};

// A discount and a profit written into a combination; nullopt where none was.
struct WrittenRollRates {
    std::optional<double> discount;
    std::optional<double> profit;
};

// Stores the table of a colour group with its rates; without a table text
// the group's stored table stays as it is and only the rates are written.
// The combination's rates are single precision: a stored rate that is the
// same single-precision number as a typed one is kept as it is stored; a
// combination without its rates row gets the two boxes' numbers.
// Refused, with nothing written, for a construction not yet stored, a box or
// slat of 0, a group outside 0..9, a rate that is not a number from 0 to 999,
// or a table text that is not whole ten-character cells. Gives the rates
// written into the combination, nullopt where its stored rate was kept.
Result<WrittenRollRates> SaveRollPrices(const Database& main, const RollKey& key,
                                        const std::optional<QString>& priceText, int group,
                                        const RollRateBoxes& rates);

// Characters a rate box takes.
inline constexpr int RateBoxLength = 6;

// What the rate boxes of a colour group show: the group's own whole-number
// fields. The combination keeps one discount and one profit, with decimals,
// from whichever group was saved last, which nothing stored tells; only where
// the window wrote that rate from this very group, and the combination still
// holds it, does the box show it with its decimals. written: what the window
// last wrote into the combination from this group.
Result<RollRateBoxes> ShownRollRates(const Database& main, const RollKey& key,
                                     const GroupRates& group, const WrittenRollRates& written);

// The discount and profit a window last wrote into each combination of box
// and slat, with the colour group each came from: the combination keeps one
// of each, and nothing stored tells which group's it is.
class RollRatesWritten {
public:
    // A rate box's number (0 discount, 1 profit) written from group.
    void note(const RollKey& key, int group, int box, double value);
    // What was written into the combination from this very group.
    WrittenRollRates fromGroup(const RollKey& key, int group) const;
    // What was last written into the combination, from whichever group.
    std::array<std::optional<WrittenRollRate>, 2> last(const RollKey& key) const;

private:
    std::map<std::pair<int, int>, std::array<std::optional<WrittenRollRate>, 2>> written_;
};

// A roller-shutter table pasted with a first width below 290 was measured in
// centimetres: its headings (row 0 and column 0, never the prices) are made
// millimetres. An empty first width counts as 0.
inline constexpr double SmallestMillimetreWidth = 290;
void ConvertCentimetreHeadings(PastedPrices& prices);

// The workbook name of a table: "R", the roller type, the box and the slat
// in three digits each (R4012007).
QString RollWorkbookName(const RollKey& key);
