#pragma once
// The supplier companies a price list offers, with their colour groups and
// their series with each series' surcharge, read from the supplier table of
// the construction's category (never written here).
//
// A company's colour groups (OmadesColor) are ten names of 20 characters
// padded with "@"; a text shorter than 150 characters stands for the two
// groups white and coloured.

#include "shell/database.h"
#include "shell/result.h"

#include <QColor>
#include <QList>
#include <QString>
#include <array>

struct PriceListCompany {
    int id = 0;
    QString name;
    QString colourGroups; // OmadesColor, trimmed
};

// Characters of a series' surcharge field (AddSeira<n>, from its second).
inline constexpr int SurchargeWidth = 7;

struct PriceListSeries {
    int number = 0; // 1..40
    QString name;
    double surcharge = 0; // AddSeira<n>, characters 2-8
};

// The enabled companies with a name, in ID order.
Result<QList<PriceListCompany>> LoadPriceListCompanies(const Database& db,
                                                       const QString& supplierTable);

// The named series of a company in series order; none for an unknown company.
Result<QList<PriceListSeries>> LoadPriceListSeries(const Database& db, const QString& supplierTable,
                                                   int companyId);

// The caption and colour of each of the ten colour-group choices. Named
// groups are blue, unnamed ones grey " #<k+1>"; the two default groups are
// named by translation and the other eight stay empty without a colour.
struct ColourGroupCaption {
    QString caption;
    QColor colour; // invalid: left as it was
};
inline constexpr int ColourGroupNamesMinimum = 150;
std::array<ColourGroupCaption, 10> ColourGroupNames(const QString& text);
