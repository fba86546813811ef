#pragma once
// The supplier's hardware items of one kind, as the hardware declaration
// lists them to choose from: read from DIAFORA of the suppliers database,
// every value bound, in code order.

#include "shell/database.h"
#include "shell/result.h"

#include <QList>
#include <QString>

struct HardwareItem {
    int id = 0;
    QString text; // the code, a blank, the description cut to 45 characters

    friend bool operator==(const HardwareItem&, const HardwareItem&) = default;
};

inline constexpr int HardwareDescriptionWidth = 45;

// The items of a kind (DIAFORA's Eidos) and company (IDProm) ordered by code
// and ID; an item without a code is left out.
Result<QList<HardwareItem>> LoadHardwareItems(const Database& db, int kind, int companyId);
