#pragma once
// The accessory block of a special construction, without the widgets.
//
// The window shows two accessory grids of four rows each and four row
// switches (Combo11). It hands the cells to this code as the texts they show
// (AccessoryGrids) and gets texts back to show, so the conversion of a cell
// to its stored number lives here alone.
//
// Stored, the block is 410 characters: eight rows of 50 (the "/" column in
// two digits, the nine variant values in four characters each, then
// "<</////#####"), the four switches in two digits each, then "~~". No row
// ever shifts: a cell that is not a number is written as 0, and a number is
// kept within its field before it reaches a pattern. Reading takes every
// field on its own: one that holds no number reads as 0 and the rest still
// read.

#include <QString>
#include <array>

inline constexpr int AccessoryGridCount = 2;
inline constexpr int AccessoryRowCount = 4;   // rows 1..4 of each grid
inline constexpr int AccessoryValueCount = 9; // columns 2..10, one per variant
inline constexpr int AccessoryChoiceCount = 4;
inline constexpr int AccessoryRowWidth = 50;
inline constexpr int AccessoryGridWidth = 410;

// What the fields hold: the "/" column two digits, a value four characters
// with its minus sign, a switch two digits.
inline constexpr int AccessoryColumn1Maximum = 99;
inline constexpr int AccessoryValueMinimum = -999;
inline constexpr int AccessoryValueMaximum = 9999;
inline constexpr int AccessoryChoiceMaximum = 9; // Combo11 offers 0..9

// One grid row as its cells show it.
struct AccessoryRow {
    QString column1; // the "/" column
    std::array<QString, AccessoryValueCount> values;

    friend bool operator==(const AccessoryRow&, const AccessoryRow&) = default;
};

struct AccessoryGrids {
    std::array<std::array<AccessoryRow, AccessoryRowCount>, AccessoryGridCount> rows;
    // The list index of Combo11(0..3); -1 for a list without a selection.
    std::array<int, AccessoryChoiceCount> choices{};

    friend bool operator==(const AccessoryGrids&, const AccessoryGrids&) = default;
};

// What a new construction starts with: "1" in the "/" column, "0" in every
// value, the first switch on 1 and the others on 0.
AccessoryGrids DefaultAccessoryGrids();

// The 410-character block.
QString AccessoryGridsToString(const AccessoryGrids& grids);

// The grids and switches of a stored block, as their cells show them ("5",
// "-5"). A block shorter than 410 characters has no switches: all read 0.
AccessoryGrids AccessoryGridsFromString(const QString& block);

// What the editor of an accessory cell takes: column 1 0..99, a value what
// its four characters hold (-999..9999), so that every stored value can be
// edited where it stands.
struct AccessoryEditorField {
    int lowest = 0;
    int highest = 0;
};
AccessoryEditorField AccessoryEditorFieldOf(int column);

// What an accessory cell shows for the text typed into its editor: the whole
// number it holds, or "0" for a text that holds none or one its editor field
// cannot take.
QString AccessoryCellText(const QString& typed, int column);
