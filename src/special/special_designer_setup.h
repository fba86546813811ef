#pragma once
// The fixed contents of the special designer: its choice lists, grid columns
// and captions. The index of an entry in these lists is stored in the
// cutting-list rows, hardware records and accessory blocks of a special
// construction, so the order of every list here is part of the stored data.

#include <QString>
#include <QStringList>
#include <array>

// One hardware category of the accessory-category list: the key of its
// caption and its kind code (the item data; plus one it is the Eidos of the
// category's items).
struct HardwareKind {
    const char* key;
    int code;
};
inline constexpr int HardwareKindCount = 16;
const std::array<HardwareKind, HardwareKindCount>& HardwareKinds();

// A column of a work grid: width in twips and the heading of row 0.
struct GridColumn {
    int widthTwips = 0;
    QString heading;
};

// The cutting list: profile key, profile, length code, angles, formula, then
// the "+/-" and pieces pair of each of the nine variants, then seven hidden
// columns. Translated headings.
inline constexpr int CuttingListColumnCount = 30;
QList<GridColumn> CuttingListColumns();
// The hardware summary: the kind, then one visible column per variant.
QList<GridColumn> HardwareSummaryColumns();
// The two accessory grids: "N", "/", then "C1".."C9".
inline constexpr int AccessoryGridColumnCount = 11;
inline constexpr int AccessoryGridRowCount = 5;
QList<GridColumn> AccessoryGridColumns();

// Entries of the cutting-list row editor's lists, index 0 first.
QStringList DivideOrMultiplyEntries(); // "  / ", "  X "
QStringList DivisorEntries();          // " 1" .. " 9"
QStringList LengthSourceEntries();     // width, height (translated)
QStringList MinusOrPlusEntries();      // "  - ", "  + "
QStringList AngleEntries();            // "45", "90", "135"
// "from" .. "to" in plain digits.
QStringList NumberEntries(int from, int to);
