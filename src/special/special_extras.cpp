/*
 * Joins and splits the extras column of a special construction: the padded two-text head, the
 * accessory grids' text and the hardware records, which are concatenated with no separator.
 */
#include "special/special_extras.h"

#include "special/hardware_list.h"
#include "stored_construction/construction_row_fields.h"

QString SpecialExtrasString(const QString& first, const QString& second,
                            const AccessoryGrids& grids, const QStringList& hardwareRecords) {
    return FormatExtrasHead(first, second) + AccessoryGridsToString(grids) +
           AccessoryListToString(hardwareRecords);
}

QString AccessoryListToString(const QStringList& hardwareRecords) {
    return hardwareRecords.join(QString());
}

std::optional<StoredAccessories> StringToAccessories(const QString& extras) {
    if (extras.size() < SpecialExtrasMinimum)
        return std::nullopt;
    StoredAccessories stored;
    stored.grids = AccessoryGridsFromString(extras.mid(ExtrasHeadWidth, AccessoryGridWidth));
    const QStringView rest =
        QStringView(extras).mid(std::min<qsizetype>(extras.size(), SpecialExtrasHeadWidth));
    // Only whole records are taken from offset 570: an 800-character column leaves 230, giving
    // records at 0 and 105 and dropping the last 20 characters.
    for (qsizetype at = 0; at + HardwareRecordWidth <= rest.size(); at += HardwareRecordWidth)
        stored.hardwareRecords.append(rest.mid(at, HardwareRecordWidth).toString());
    return stored;
}
