/*
 * Reads the supplier items of one kind and company with bound values, skips rows whose trimmed
 * code is empty, and turns each remaining row into its ID and a text of code, blank and cut
 * description.
 */
#include "special/hardware_items.h"

#include "shell/vb_text.h"

Result<QList<HardwareItem>> LoadHardwareItems(const Database& db, int kind, int companyId) {
    auto rows = db.select(QStringLiteral("select ID, Kodikos, Perigrafi from DIAFORA "
                                         "where Eidos=? and IDProm=? order by Kodikos,ID"),
                          {kind, companyId});
    if (!rows)
        return rows.error();
    QList<HardwareItem> items;
    for (const Row& row : *rows) {
        const QString code = SafeTrim(row[1]);
        if (code.isEmpty())
            continue;
        const QString description = FitToWidth(SafeTrim(row[2]), HardwareDescriptionWidth);
        items.append({row[0].toInt(), code + u' ' + description});
    }
    return items;
}
