/*
 * Answers the roller-shutter price list from the supplier database: the enabled companies, one
 * company's named series from its twenty Seira columns, and a company's boxes, slats and
 * mechanisms. Boxes and slats both go through itemsInSeries, which runs a query bound to the
 * company and keeps only the rows whose Seires flags admit the series, as RollItemInSeries judges
 * them. Each loader stops at the first query that fails and returns its error, with no partial
 * lists.
 */
#include "pricelists/roller_selection.h"

#include "shell/database.h"
#include "shell/vb_text.h"

namespace {
constexpr int ShortestOwnSeriesFlags = 19;
constexpr int SeriesNameStart = 1; // after the one-character flag
constexpr int SeriesNameWidth = 29;

// The one place a series column's name is made: "Seira1".."Seira20".
QString seriesColumn(int number) {
    return QStringLiteral("Seira%1").arg(number);
}

// The query must bind the company as its only value and return its columns in this order: id,
// Seires flags, caption.
Result<std::vector<RollItem>> itemsInSeries(const Database& suppliers, const QString& sql,
                                            int companyId, int series) {
    auto rows = suppliers.select(sql, {companyId});
    if (!rows)
        return rows.error();
    std::vector<RollItem> items;
    for (const Row& row : *rows) {
        if (RollItemInSeries(SafeTrim(row[1]), series))
            items.push_back({row[0].toInt(), SafeTrim(row[2])});
    }
    return items;
}
} // namespace

bool RollItemInSeries(const QString& seriesFlags, int series) {
    const QString flags = VbTrim(seriesFlags);
    if (flags.size() < ShortestOwnSeriesFlags)
        return series >= 1 && series <= RollSeriesCount;
    // Example: the 19 flags "0100000000000000000" admit series 2 only, and series 20 lies past the
    // last flag, so it is refused.
    return series >= 1 && series <= flags.size() && flags.at(series - 1) == u'1';
}

Result<std::vector<RollCompany>> LoadRollCompanies(const Database& suppliers) {
    auto rows = suppliers.select(QStringLiteral(
        "select ID, Onoma, OmadesColor from ETAIRIES_ROLLA where Enable<>0 order by ID"));
    if (!rows)
        return rows.error();
    std::vector<RollCompany> companies;
    for (const Row& row : *rows)
        companies.push_back({row[0].toInt(), SafeTrim(row[1]), SafeTrim(row[2])});
    return companies;
}

Result<std::vector<RollSeries>> LoadRollSeries(const Database& suppliers, int companyId) {
    QStringList columns;
    for (int n = 1; n <= RollSeriesCount; ++n)
        columns << seriesColumn(n);
    // One query reads Seira1..Seira20 together. A company with no row is not an error and gives an
    // empty list.
    auto row = suppliers.selectFirst(
        QStringLiteral("select %1 from ETAIRIES_ROLLA where ID=?").arg(columns.join(u',')),
        {companyId});
    if (!row)
        return row.error();
    std::vector<RollSeries> series;
    if (!row->has_value())
        return series;
    for (int n = 1; n <= RollSeriesCount; ++n) {
        // Column n always gives series n. Its first character is skipped and at most 29 characters
        // after it are kept, so unnamed columns leave gaps in the numbering but never shift it.
        QString name = SafeTrim((**row)[n - 1]).mid(SeriesNameStart, SeriesNameWidth);
        name = StripPad(name);
        if (!name.isEmpty())
            series.push_back({n, name});
    }
    return series;
}

Result<RollItems> LoadRollItems(const Database& suppliers, int companyId, int series) {
    RollItems items;
    auto boxes = itemsInSeries(
        suppliers,
        QStringLiteral("select ID, Seires, Perigrafi from R_Koutia where Etairia=? order by ID"),
        companyId, series);
    if (!boxes)
        return boxes.error();
    items.boxes = std::move(*boxes);

    auto slats =
        itemsInSeries(suppliers,
                      QStringLiteral("select ID, Seires, Kodikos from PROFIL where "
                                     "Katigoria=1 and EidosProfil=4 and Etairia=? order by ID"),
                      companyId, series);
    if (!slats)
        return slats.error();
    items.slats = std::move(*slats);

    // The limit is bound like any other value, so at most MaxRollMechanisms rows come back, in ID
    // order, whatever the series.
    auto mechanisms = suppliers.select(
        QStringLiteral(
            "select ID, Perigrafi from R_Ylika where Eidos=6 and Etairia=? order by ID limit ?"),
        {companyId, MaxRollMechanisms});
    if (!mechanisms)
        return mechanisms.error();
    for (const Row& row : *mechanisms)
        items.mechanisms.push_back(
            {row[0].toInt(), SafeTrim(row[1]).left(RollMechanismCaptionWidth)});
    return items;
}
