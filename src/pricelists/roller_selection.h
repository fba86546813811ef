#pragma once
// What the roller-shutter price list offers to choose from: the enabled
// roller-shutter companies, the named series of one company, and for a
// company and series its boxes, slats and mechanisms. The supplier database
// is only read here; the window fills its lists from these answers.

#include "shell/result.h"

#include <QString>
#include <vector>

class Database;

struct RollCompany {
    int id = 0;
    QString name;
    // The company's colour-group names, ten fields of 20 characters.
    QString colourGroupNames;
};

struct RollSeries {
    int number = 0; // 1..20, kept when earlier series are unnamed
    QString name;
};

struct RollItem {
    int id = 0;
    QString text;
};

struct RollItems {
    std::vector<RollItem> boxes;
    std::vector<RollItem> slats;
    // At most MaxRollMechanisms, in row order, captions cut to 23 characters.
    std::vector<RollItem> mechanisms;
};

inline constexpr int RollSeriesCount = 20;
inline constexpr int MaxRollMechanisms = 15;
inline constexpr int RollMechanismCaptionWidth = 23;

// Enabled companies in row order.
Result<std::vector<RollCompany>> LoadRollCompanies(const Database& suppliers);

// The named series of a company; a series whose name holds only "@" or blanks
// is not offered.
Result<std::vector<RollSeries>> LoadRollSeries(const Database& suppliers, int companyId);

// The boxes and slats of a company that belong to the series, and the
// company's mechanisms (which do not depend on the series).
Result<RollItems> LoadRollItems(const Database& suppliers, int companyId, int series);

// Whether a box or slat with this Seires value belongs to the series. A value
// shorter than 19 characters belongs to every series; a longer one is read
// as it stands, one character per series.
bool RollItemInSeries(const QString& seriesFlags, int series);
