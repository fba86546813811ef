/*
 * Reads the supplier companies, each company's series with their surcharges, and the captions of a
 * company's colour groups from one of three supplier tables, for the series tab of the price-list
 * window. The companies are read first. A chosen company's id then picks the row whose forty
 * series columns are read. Its colour-group text is turned into ten captions without touching the
 * database.
 */
#include "pricelists/price_list_suppliers.h"

#include "shell/number_text.h"
#include "shell/translation.h"
#include "shell/vb_text.h"
#include "stored_construction/construction_row_fields.h"
#include "stored_construction/designer_companies.h"

#include <QHash>

namespace {
constexpr int GroupNameWidth = 20;
constexpr int SeriesColumns = 40;

// The table name is put into each statement as text, not bound as a value, so only the three
// supplier tables are accepted.
Status checkTable(const QString& table) {
    if (table == ProfileSupplierTable || table == ScreenSupplierTable ||
        table == RollerSupplierTable)
        return {};
    return Error{QStringLiteral("%1 is not a supplier table").arg(table)};
}
} // namespace

Result<QList<PriceListCompany>> LoadPriceListCompanies(const Database& db,
                                                       const QString& supplierTable) {
    if (auto known = checkTable(supplierTable); !known)
        return known.error();
    auto rows = db.select(
        QStringLiteral("select ID, Onoma, OmadesColor from %1 where Enable<>0 order by ID")
            .arg(supplierTable));
    if (!rows)
        return rows.error();
    QList<PriceListCompany> companies;
    for (const Row& row : *rows) {
        const QString name = SafeTrim(row[1]);
        // A company without a name is left out, so list positions follow the named companies only.
        if (!name.isEmpty())
            companies.append({row[0].toInt(), name, SafeTrim(row[2])});
    }
    return companies;
}

Result<QList<PriceListSeries>> LoadPriceListSeries(const Database& db, const QString& supplierTable,
                                                   int companyId) {
    if (auto known = checkTable(supplierTable); !known)
        return known.error();
    auto statement = db.prepareBound(
        QStringLiteral("select * from %1 where ID=?").arg(supplierTable), {companyId});
    if (!statement)
        return statement.error();
    auto found = statement->step();
    if (!found)
        return found.error();
    QList<PriceListSeries> series;
    if (!*found)
        return series;
    // Columns are looked up by lower-case name, so the case the table uses does not matter; a
    // column the table lacks reads as null.
    QHash<QString, int> columnOf;
    for (int i = 0; i < statement->columnCount(); ++i)
        columnOf.insert(statement->columnName(i).toLower(), i);
    const auto column = [&](const QString& name) {
        const auto at = columnOf.constFind(name);
        return at == columnOf.constEnd() ? QVariant() : statement->column(*at);
    };
    for (int n = 1; n <= SeriesColumns; ++n) {
        const QString name = SeriesNameFromRecord(column(QStringLiteral("seira%1").arg(n)));
        if (name.isEmpty())
            continue;
        // The trimmed field loses its first character and keeps at most the next seven; a
        // surcharge that is not a number counts as 0.
        const QString surcharge =
            SafeTrim(column(QStringLiteral("addseira%1").arg(n))).mid(1, SurchargeWidth);
        series.append({n, name, ParseDecimal(surcharge).value_or(0)});
    }
    return series;
}

std::array<ColourGroupCaption, 10> ColourGroupNames(const QString& text) {
    std::array<ColourGroupCaption, 10> captions;
    if (text.size() < ColourGroupNamesMinimum) {
        captions[0].caption = Translate(QStringLiteral("Lefko"));
        captions[1].caption = Translate(QStringLiteral("Egxromo"));
        return captions;
    }
    // Each name is the 20 characters at k × 20. With a text of 150 characters, the eighth field
    // holds only ten characters and the last two are empty, so they show grey as " #9" and " #10".
    for (int k = 0; k < 10; ++k) {
        QString field = text.mid(k * GroupNameWidth, GroupNameWidth);
        const QString name = StripPad(field).trimmed();
        if (!name.isEmpty())
            captions[size_t(k)] = {name, QColor(0, 0, 255)};
        else
            captions[size_t(k)] = {QStringLiteral(" #%1").arg(k + 1), QColor(128, 128, 128)};
    }
    return captions;
}
