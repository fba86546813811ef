#pragma once
// The columns of a construction row that its price list keeps: the white and
// coloured main tables, the series rules, the combined-price switch with its
// added value and, for insect screens, discount and profit. Every other
// column of the row belongs to the designers and is never written here.
//
// A save is all or nothing: the boxes are checked first, and the row is then
// written by one statement inside one transaction. A row that no longer
// exists is reported, never made again.

#include "shell/database.h"
#include "shell/result.h"

#include <QString>
#include <optional>

struct PriceListRow {
    int id = 0;
    QString TimoBASIC;
    QString TimoBASIC2;
    QString AlloiTimos;
    bool Syndiastikos = false;
    // nullopt: null or unreadable, so that its box keeps what it showed.
    std::optional<double> NumGen1;
    std::optional<double> NumGen2;
    std::optional<double> NumGen3;
};

Result<PriceListRow> LoadPriceListRow(const Database& db, int id);

// What a save writes.
struct PriceListUpdate {
    QString TimoBASIC;
    QString TimoBASIC2;
    // nullopt leaves the column as stored (the special designer keeps other
    // prices there).
    std::optional<QString> AlloiTimos;
    bool Syndiastikos = false;
    // nullopt leaves the column as stored.
    std::optional<double> NumGen1;
    // Only insect screens keep these; nullopt leaves them as stored.
    std::optional<double> NumGen2;
    std::optional<double> NumGen3;
};

// The boxes of the window as typed, and whether the insect-screen boxes are
// stored; refuses a box that holds no number, naming it. The added value is
// refused only while the user can reach its box (a combined price list on
// its usable tab); out of reach, one that holds no number stays as stored.
// A box that still shows the text its stored figure was shown as leaves the
// column as stored: the figure may hold more digits than the box shows.
struct PriceListBoxes {
    QString addedValue; // Text7
    QString discount;   // Text9(0)
    QString profit;     // Text9(1)
    bool insectScreen = false;
    bool addedValueOnView = true;
    // The texts the stored figures were shown as; nullopt where none was.
    std::optional<QString> addedValueShown;
    std::optional<QString> discountShown;
    std::optional<QString> profitShown;
};
Status CheckPriceListBoxes(const PriceListBoxes& boxes, PriceListUpdate& update);

Status SavePriceListRow(const Database& db, int id, const PriceListUpdate& update);
