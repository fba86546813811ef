#pragma once
// The extras column of a special construction: the two free texts of 80
// characters, the 410-character accessory block and the hardware records of
// 105 characters each, one behind the other (570 + 105 n characters).
//
// Reading keeps what a whole record gives and nothing else: a partial record
// at the end is dropped, and a column of 500 to 569 characters (grids without
// a complete block) gives the grids it holds and no records. A column shorter
// than 500 characters (a standard construction's, or an empty one) holds no
// accessories at all.

#include "special/accessory_grids.h"

#include <QString>
#include <QStringList>
#include <optional>

inline constexpr int SpecialExtrasMinimum = 500;
inline constexpr int SpecialExtrasHeadWidth = 570;

// The whole column; the free texts are cut to their fields.
QString SpecialExtrasString(const QString& first, const QString& second,
                            const AccessoryGrids& grids, const QStringList& hardwareRecords);

// The hardware records joined in list order.
QString AccessoryListToString(const QStringList& hardwareRecords);

struct StoredAccessories {
    AccessoryGrids grids;
    QStringList hardwareRecords;
};

// nullopt for a column shorter than 500 characters.
std::optional<StoredAccessories> StringToAccessories(const QString& extras);
