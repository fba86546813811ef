/*
 * Reads and writes the stored drawing column. ReadDrawingString splits a stored value into bar
 * entries and cell entries, and FillLineTable copies the bars into the model's line table. Once
 * the cells have been rebuilt from the bars, ApplyStoredCells lays the stored cell entries over
 * them. CellListOf and FormatDrawingString then produce the text that is written back.
 */
#include "stored_construction/drawing_string.h"

#include "stored_construction/cell_entry.h"

namespace {
constexpr int LineEntryWidth = 6;
} // namespace

QString FormatDrawingString(const QStringList& barList, const QStringList& cellList) {
    return barList.join(QString()) + cellList.join(QString());
}

QStringList CellListOf(const ConstructionModel& model) {
    QStringList cells;
    const int count = std::min<int>(model.CellCount, CellSlots);
    for (int i = 0; i < count; ++i)
        cells.append(FormatCellEntry(model.CellTable[static_cast<size_t>(i)]));
    return cells;
}

bool CategoryShownByPicture(int category) {
    switch (category) {
    case 7:
    case 9:
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
        return true;
    default:
        return false;
    }
}

StoredDrawing ReadDrawingString(const QString& stored, int category) {
    QString value = stored;
    // A value whose third character is "_" counts as holding no drawing. For a picture category
    // the value is then replaced by "F" whatever it held.
    if (value.size() >= 3 && value.at(2) == u'_')
        value.clear();
    if (CategoryShownByPicture(category))
        value = PictureOnlyDrawing;

    StoredDrawing drawing;
    // "F" gives PictureOnly, while any other value of up to five characters (an empty one too)
    // gives None.
    if (value.size() <= 5) {
        drawing.kind =
            value == PictureOnlyDrawing ? StoredDrawingKind::PictureOnly : StoredDrawingKind::None;
        return drawing;
    }

    drawing.kind = StoredDrawingKind::Drawn;
    qsizetype position = 0;
    bool ended = false;
    while (position < value.size()) {
        const QString entry = value.mid(position, LineEntryWidth);
        // A piece cut short by the end of the text is no bar.
        if (entry.size() < LineEntryWidth)
            break;
        position += LineEntryWidth;
        if (entry == LineEndMarker) {
            ended = true;
            break;
        }
        // Bars beyond 62 are still stepped over but not kept, so the position reaches the stored
        // marker and the cell part is found after it.
        if (drawing.barList.size() < MaxStoredBars)
            drawing.barList.append(entry);
    }
    // The marker is appended whether or not one was read. Without a stored marker, the cell part
    // stays empty.
    drawing.barList.append(LineEndMarker);
    if (!ended)
        return drawing;

    while (position < value.size()) {
        drawing.cellEntries.append(value.mid(position, CellEntryWidth));
        position += CellEntryWidth;
    }
    return drawing;
}

int FillLineTable(ConstructionModel& model, const QStringList& barList) {
    const int count = std::min<int>(static_cast<int>(barList.size()), LineSlots);
    for (int i = 0; i < count; ++i) {
        model.LineTable[static_cast<size_t>(i)] = barList.at(i);
        if (barList.at(i) == LineEndMarker)
            return i;
    }
    return count;
}

QStringList ApplyStoredCells(ConstructionModel& model, const QStringList& cellEntries) {
    const int count = std::min<int>(
        {static_cast<int>(cellEntries.size()), static_cast<int>(model.CellCount), CellSlots});
    for (int i = 0; i < count; ++i) {
        // A cell the grid cannot hold keeps what the rebuild made of it.
        const auto stored = ParseCellEntry(cellEntries.at(i));
        if (!stored || !CellEntryInRange(*stored))
            continue;
        CellRecord& cell = model.CellTable[static_cast<size_t>(i)];
        // The whole record is overwritten by the stored entry, so the rebuilt direction flag is
        // saved and put back.
        const qint16 flag = cell.DirectionFlag;
        cell = *stored;
        cell.DirectionFlag = flag;
    }
    return CellListOf(model);
}
