/*
 * Reads one category's constructions, forms the caption and picture file name of each one, and
 * deletes a construction's row inside a transaction.
 */
#include "catalogue/catalogue_query.h"

#include "shell/database.h"
#include "shell/number_text.h"

namespace {
// Only pictures of this category carry the "SP" prefix.
constexpr int SpecialPictureCategory = 10;
}

// A database error is passed on unchanged. A null Perigrafi leaves description empty, which
// differs from an empty string.
Result<std::vector<CatalogueEntry>> LoadCatalogueEntries(const Database& db, int category) {
    auto rows = db.select(
        QStringLiteral("select ID, Perigrafi from Kufomata where Katigoria=? order by ID"),
        {category});
    if (!rows)
        return rows.error();
    std::vector<CatalogueEntry> entries;
    entries.reserve(rows->size());
    for (const Row& row : *rows) {
        CatalogueEntry entry;
        entry.id = row[0].toInt();
        if (!row[1].isNull())
            entry.description = row[1].toString();
        entries.push_back(std::move(entry));
    }
    return entries;
}

// For ID 12 and "Door" this gives "[00012] Door". An empty but non-null description still gives
// "[00012] ".
QString CatalogueCellCaption(const CatalogueEntry& entry) {
    if (!entry.description)
        return QString();
    return u'[' + FormatPattern(entry.id, QStringLiteral("00000")) + QStringLiteral("] ") +
           *entry.description;
}

// ID 12 gives "SP000012.BMP" in category 10 and "000012.BMP" in any other category.
QString CataloguePictureName(int id, int category) {
    const QString prefix = category == SpecialPictureCategory ? QStringLiteral("SP") : QString();
    return prefix + FormatPattern(id, QStringLiteral("000000")) + QStringLiteral(".BMP");
}

// A failed delete returns its error before commit is reached.
Status DeleteConstruction(const Database& db, int id) {
    auto transaction = Transaction::begin(db);
    if (!transaction)
        return transaction.error();
    if (auto deleted = db.execute(QStringLiteral("delete from Kufomata where ID=?"), {id});
        !deleted)
        return deleted.error();
    return transaction->commit();
}
