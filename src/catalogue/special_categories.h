#pragma once
// The fourteen special categories (51 to 64): their names and icons, chosen
// by the user and kept in two text parameters. Names are 15 characters each,
// padded with "@", so a name never grows past its field and never holds the
// pad character; icons are two digits each, 0 to 59.

#include "shell/result.h"

#include <QString>
#include <array>

class Database;

inline constexpr int SpecialCategoryCount = 14;
inline constexpr int SpecialCategoryNameWidth = 15;
inline constexpr int SpecialCategoryIconCount = 60;
inline constexpr int DefaultSpecialCategoryIcon = 19;
inline constexpr int SpecialCategoryNamesParam = 50;
inline constexpr int SpecialCategoryIconsParam = 51;

struct SpecialCategories {
    std::array<QString, SpecialCategoryCount> names; // index k - 1 for category 50 + k
    std::array<int, SpecialCategoryCount> icons{};

    friend bool operator==(const SpecialCategories&, const SpecialCategories&) = default;
};

// Translate("Eidika"), a blank and k, cut to the field so that no later name
// shifts.
QString DefaultSpecialCategoryName(int k);

// A typed name as it is stored: trimmed, without "@", cut to 15 characters;
// the default name when fewer than two characters remain.
QString StoredSpecialCategoryName(int k, const QString& typed);

// The parameter texts: 210 and 28 characters.
QString FormatSpecialCategoryNames(const std::array<QString, SpecialCategoryCount>& names);
QString FormatSpecialCategoryIcons(const std::array<int, SpecialCategoryCount>& icons);

// Readers of the parameter texts; nullopt when the text is too short to be
// one (the defaults then apply). An icon code that is not a number from 0 to
// 59 reads as 19.
std::optional<std::array<QString, SpecialCategoryCount>>
ParseSpecialCategoryNames(const QString& stored);
std::optional<std::array<int, SpecialCategoryCount>>
ParseSpecialCategoryIcons(const QString& stored);

// The names and icons of the technical database; a missing or too short
// value gets its default, which is written back at once. The categories come
// back whatever happened; a write that stored nothing is returned as the
// warning, for the window to tell the user once.
struct LoadedSpecialCategories {
    SpecialCategories categories;
    QString warning;
};
LoadedSpecialCategories LoadSpecialCategoryParameters(const Database& db);

// Stores what the editor holds (names as typed) and returns what was stored,
// so that the editor shows it. Names and icons are stored together or not at
// all: an error, with both parameters as they were, when either could not be
// written.
Result<SpecialCategories>
StoreSpecialCategoryParameters(const Database& db,
                               const std::array<QString, SpecialCategoryCount>& typedNames,
                               const std::array<int, SpecialCategoryCount>& icons);
