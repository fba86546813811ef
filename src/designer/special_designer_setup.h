#pragma once
// The fixed contents of the special designer: its choice lists, grid columns
// and captions. The index of an entry in these lists is stored in the
// cutting-list rows, hardware records and accessory blocks of a special
// construction, so the order of every list here is part of the stored data.

#include <QString>
#include <QStringList>
#include <array>
#include <utility>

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
// The per-series figures of the chosen company: series, profit, labour hours.
QList<GridColumn> SeriesFiguresColumns();

// Entries of the cutting-list row editor's lists, index 0 first.
QStringList DivideOrMultiplyEntries(); // "  / ", "  X "
QStringList DivisorEntries();          // " 1" .. " 9"
QStringList LengthSourceEntries();     // width, height (translated)
QStringList MinusOrPlusEntries();      // "  - ", "  + "
QStringList AngleEntries();            // "45", "90", "135"
// "from" .. "to" in plain digits.
QStringList NumberEntries(int from, int to);

// The captions of the two extra-language labels: the names of the two further
// languages, or "L1" and "L2" when no further language is set. An index
// outside the language names (a bad parameter) shows as if none were set.
std::pair<QString, QString> ExtraLanguageLabels(const std::array<QString, 12>& languageNames,
                                                int extraLanguage1, int extraLanguage2);
