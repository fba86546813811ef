/*
 * Writes and reads the fixed-width cell entry and checks that a parsed cell fits the grid; parsing
 * and the range check are separate, so an entry such as "16:00,01=01X01" parses but is out of
 * range.
 */
#include "stored_construction/cell_entry.h"

namespace {
QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

std::optional<int> twoDigitsAt(const QString& entry, int position) {
    bool ok = false;
    const int value = entry.mid(position, 2).toInt(&ok);
    // The digit checks refuse a sign such as "-5" or "+5", which toInt alone would accept; the
    // caller has already checked the width, so position + 1 is inside the text.
    if (!ok || !entry.at(position).isDigit() || !entry.at(position + 1).isDigit())
        return std::nullopt;
    return value;
}
} // namespace

QString FormatCellEntry(const CellRecord& cell) {
    // Cell type 3 at row 1, column 2, one column wide and four rows high gives "03:01,02=01X04".
    return twoDigits(cell.CellType) + u':' + twoDigits(cell.Row) + u',' + twoDigits(cell.Column) +
           u'=' + twoDigits(cell.ColumnSpan) + u'X' + twoDigits(cell.RowSpan);
}

std::optional<CellRecord> ParseCellEntry(const QString& entry) {
    if (entry.size() != CellEntryWidth || entry.at(2) != u':' || entry.at(5) != u',' ||
        entry.at(8) != u'=' || entry.at(11) != u'X')
        return std::nullopt;
    const auto type = twoDigitsAt(entry, 0);
    const auto row = twoDigitsAt(entry, 3);
    const auto column = twoDigitsAt(entry, 6);
    const auto columnSpan = twoDigitsAt(entry, 9);
    const auto rowSpan = twoDigitsAt(entry, 12);
    if (!type || !row || !column || !columnSpan || !rowSpan)
        return std::nullopt;
    CellRecord cell;
    cell.CellType = static_cast<quint8>(*type);
    cell.Row = static_cast<quint8>(*row);
    cell.Column = static_cast<quint8>(*column);
    cell.ColumnSpan = static_cast<quint8>(*columnSpan);
    cell.RowSpan = static_cast<quint8>(*rowSpan);
    return cell;
}

bool CellEntryInRange(const CellRecord& cell) {
    const auto onGrid = [](int value) { return value >= 1 && value <= 8; };
    return cell.CellType <= 15 && onGrid(cell.Row) && onGrid(cell.Column) &&
           onGrid(cell.ColumnSpan) && onGrid(cell.RowSpan);
}
