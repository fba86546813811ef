/*
 * Lists supplier companies and their series for the designers. SupplierTableForCategory picks the
 * table, LoadDesignerCompanies reads the enabled companies that have a name, and
 * LoadDesignerSeries reads one company's row through LoadNamedSeries. Each loader checks the table
 * name against the three fixed supplier tables before any SQL is built, and only the company ID is
 * bound.
 */
#include "stored_construction/designer_companies.h"

#include "shell/vb_text.h"
#include "stored_construction/construction_row_fields.h"

#include <QHash>

namespace {
// This check guards both queries, because the table name is spliced into the SQL text rather than
// bound.
bool isSupplierTable(const QString& table) {
    return table == ProfileSupplierTable || table == RollerSupplierTable ||
           table == ScreenSupplierTable;
}

Error unknownTable(const QString& table) {
    return Error{QStringLiteral("%1 is not a supplier table").arg(table)};
}
} // namespace

QString SupplierTableForCategory(const QString& categoryCode) {
    // The code is trimmed first, so " 12 " still selects the roller suppliers. Any other code, an
    // empty one included, gives the profile suppliers.
    const QString code = VbTrim(categoryCode);
    if (code == QStringLiteral("12"))
        return RollerSupplierTable;
    if (code == QStringLiteral("14"))
        return ScreenSupplierTable;
    return ProfileSupplierTable;
}

Result<QList<DesignerCompany>> LoadDesignerCompanies(const Database& db,
                                                     const QString& supplierTable) {
    if (!isSupplierTable(supplierTable))
        return unknownTable(supplierTable);
    auto rows = db.select(
        QStringLiteral("select ID, Onoma from %1 where Enable<>0 order by ID").arg(supplierTable));
    if (!rows)
        return rows.error();
    QList<DesignerCompany> companies;
    for (const Row& row : *rows) {
        // A company whose name trims to empty is dropped, and the rest keep the ascending ID order
        // of the query.
        const QString name = SafeTrim(row[1]);
        if (!name.isEmpty())
            companies.append({row[0].toInt(), name});
    }
    return companies;
}

Result<QList<DesignerSeries>> LoadDesignerSeries(const Database& db, const QString& supplierTable,
                                                 int companyId) {
    return LoadNamedSeries(db, supplierTable, companyId, SeriesNameFromRecord);
}

Result<QList<DesignerSeries>> LoadNamedSeries(const Database& db, const QString& supplierTable,
                                              int companyId, SeriesNameRule nameOf) {
    if (!isSupplierTable(supplierTable))
        return unknownTable(supplierTable);
    // Every column is read, so that a table lacking some series columns
    // still lists the others.
    auto statement = db.prepare(QStringLiteral("select * from %1 where ID=?").arg(supplierTable));
    if (!statement)
        return statement.error();
    if (auto bound = statement->bind(1, companyId); !bound)
        return bound.error();
    auto found = statement->step();
    if (!found)
        return found.error();
    QList<DesignerSeries> series;
    // An ID with no row is not an error: the caller gets an empty series list.
    if (!*found)
        return series;
    QHash<QString, int> columnOf;
    // Column names are lowered, so a column named "SEIRA3" or "Seira3" matches the lookup key
    // "seira3".
    for (int i = 0; i < statement->columnCount(); ++i)
        columnOf.insert(statement->columnName(i).toLower(), i);
    for (int n = 1; n <= DesignerSeriesColumns; ++n) {
        const auto column = columnOf.constFind(QStringLiteral("seira%1").arg(n));
        if (column == columnOf.constEnd())
            continue;
        const QString name = nameOf(statement->column(*column));
        if (!name.isEmpty())
            series.append({n, name});
    }
    return series;
}
