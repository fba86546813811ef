/*
 * Reads a company's profile series through the shared named-series loader, and lists its
 * category-0 profiles as the code padded to ten, "| " and the description.
 */
#include "special/profile_catalogue.h"

#include "shell/vb_text.h"
#include "special/cutting_list.h"

Result<QList<DesignerSeries>> LoadProfileSeries(const Database& db, int companyId) {
    return LoadNamedSeries(db, ProfileSupplierTable, companyId, ProfileSeriesName);
}

Result<QList<CatalogueProfile>> LoadSeriesProfiles(const Database& db, int companyId, int series) {
    auto rows = db.select(QStringLiteral("select ID, Kodikos, Perigrafi, Seires from PROFIL "
                                         "where Katigoria=0 and Etairia=? "
                                         "order by Kodikos collate nocase, ID"),
                          {companyId});
    if (!rows)
        return rows.error();
    QList<CatalogueProfile> profiles;
    for (const Row& row : *rows) {
        // The series is filtered here on each row's Seires value, not in the query, so every
        // profile of the company is read first.
        if (!InSeries(row[3], series))
            continue;
        profiles.append({row[0].toInt(), PadText(SafeTrim(row[1]), 10, QStringLiteral(" "), true) +
                                             QStringLiteral("| ") + SafeTrim(row[2])});
    }
    return profiles;
}
