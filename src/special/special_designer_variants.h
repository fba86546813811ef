#pragma once
// The nine variants of a special construction. Every per-variant figure of
// the special designer (a column pair of the cutting list, a column of each
// accessory grid, a heading of the hardware summary, a pieces box of the
// hardware properties, a check box and two labels) follows the variant's
// name: a named variant is shown and editable, an unnamed one greyed,
// disabled or hidden. This file answers, per variant, what those controls
// show; the window applies it.

#include <QString>
#include <array>

inline constexpr int VariantCount = 9;
// What a variant name box takes; the stored head keeps 20 characters each.
inline constexpr int VariantNameWidth = 20;
// A named variant's accessory column; an unnamed one is hidden (one twip).
inline constexpr int NamedAccessoryColumnTwips = 800;
inline constexpr int UnnamedColumnTwips = 1;
// A variant's heading column in the hardware summary, wider for a long name.
inline constexpr int SummaryVariantColumnTwips = 1000;
// Accessory headings and the short variant labels show this much of a name.
inline constexpr int VariantShortNameLength = 9;

// The first cutting-list column of variant v: its "+/-" column; its pieces
// column follows.
constexpr int CuttingListVariantColumn(int v) {
    return 5 + 2 * v;
}
// Variant v's column in each accessory grid.
constexpr int AccessoryVariantColumn(int v) {
    return 2 + v;
}

struct VariantView {
    // The trimmed name, or the variant's number ("1".."9") when there is none.
    QString name;
    QString shortName; // its first 9 characters
    // Two characters or more: a one-character name counts as no name.
    bool named = false;

    friend bool operator==(const VariantView&, const VariantView&) = default;
};

VariantView ViewOfVariant(int v, const QString& typedName);
std::array<VariantView, VariantCount>
ViewOfVariants(const std::array<QString, VariantCount>& names);
