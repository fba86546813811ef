#pragma once
// What the cutting list offers of a supplier company: its profile series
// (the named Seira columns of its ETAIRIES_PROFIL row) and, for one series,
// its profiles from PROFIL. Both are reads of the suppliers database with
// bound values; they never write.

#include "shell/database.h"
#include "shell/result.h"
#include "stored_construction/designer_companies.h"

#include <QList>
#include <QString>

// The company's series in series-number order, each with a name of two or
// more characters; series numbers keep their places when columns between
// them are empty. A company without a row has none.
Result<QList<DesignerSeries>> LoadProfileSeries(const Database& db, int companyId);

struct CatalogueProfile {
    int id = 0;
    QString entry; // the code padded to 10, "| ", the description

    friend bool operator==(const CatalogueProfile&, const CatalogueProfile&) = default;
};

// The company's profiles (Katigoria 0) that belong to the series, ordered by
// their code without regard to case.
Result<QList<CatalogueProfile>> LoadSeriesProfiles(const Database& db, int companyId, int series);
