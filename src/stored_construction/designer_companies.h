#pragma once
// The supplier companies and their series as the designers list them for the
// profit and labour grid. The company table depends on the category: roller
// shutters and insect screens have suppliers of their own. Table names come
// only from the fixed list below; everything else is bound.

#include "shell/database.h"
#include "shell/result.h"

#include <QList>
#include <QString>

inline const QString ProfileSupplierTable = QStringLiteral("ETAIRIES_PROFIL");
inline const QString RollerSupplierTable = QStringLiteral("ETAIRIES_ROLLA");
inline const QString ScreenSupplierTable = QStringLiteral("ETAIRIES_SITES");

// "12" (roller shutters) and "14" (insect screens) have their own suppliers;
// every other category lists the profile suppliers.
QString SupplierTableForCategory(const QString& categoryCode);

struct DesignerCompany {
    int id = 0;
    QString name;

    friend bool operator==(const DesignerCompany&, const DesignerCompany&) = default;
};

struct DesignerSeries {
    int number = 0; // 1..40, the "seira" column it was read from
    QString name;

    friend bool operator==(const DesignerSeries&, const DesignerSeries&) = default;
};

inline constexpr int DesignerSeriesColumns = 40;

// The enabled companies of the table in ID order; companies without a name
// are left out. A table outside the fixed list is refused.
Result<QList<DesignerCompany>> LoadDesignerCompanies(const Database& db,
                                                     const QString& supplierTable);

// The named series of one company in series-number order; a series column
// that is missing or holds no name is skipped. An unknown company has none.
Result<QList<DesignerSeries>> LoadDesignerSeries(const Database& db, const QString& supplierTable,
                                                 int companyId);

// The same read with the reader's own rule for the name of a series column
// (an empty name skips the column).
using SeriesNameRule = QString (*)(const QVariant& column);
Result<QList<DesignerSeries>> LoadNamedSeries(const Database& db, const QString& supplierTable,
                                              int companyId, SeriesNameRule nameOf);
