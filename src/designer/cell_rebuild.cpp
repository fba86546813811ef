/*
 * Reads the bars stored in the model's line table and derives from them where a new bar ends,
 * whether a bar is already stored, and the cell layout. StoredBars is the common source. The
 * nearest-line searches and BuildCells read it again on every call, so they follow the table as it
 * stands at that moment. BuildCells writes CellTable, CellCount, the square-to-cell map and the
 * cell list together, so the four stay in step.
 */
#include "designer/cell_rebuild.h"

#include "stored_construction/cell_entry.h"

#include <algorithm>

QList<Bar> StoredBars(const ConstructionModel& model) {
    QList<Bar> bars;
    const int length = LineTableLength(model);
    for (int i = 0; i < length; ++i) {
        // An entry that ParseLineEntry cannot read is skipped, and the scan goes on to the next
        // one up to LineTableLength.
        if (const auto bar = ParseLineEntry(model.LineTable[static_cast<size_t>(i)]))
            bars.append(*bar);
    }
    return bars;
}

namespace {
enum class Side { AtOrBefore, After };

// The nearest bar of one kind that crosses the line `across` strictly, at or
// before the pointer's coordinate (above or left) or after it (below or
// right); the frame line when there is none.
int nearestLine(const ConstructionModel& model, bool vertical, int across, int pointer, Side side) {
    const bool before = side == Side::AtOrBefore;
    const int frame = before ? 0 : GridLines;
    // A pointer already on the frame line on the searched side has nothing beyond it; for example,
    // pointer 0 searched AtOrBefore returns 0 at once.
    if (pointer == frame)
        return frame;
    int result = frame;
    for (const Bar& bar : StoredBars(model)) {
        if (bar.vertical != vertical)
            continue;
        const int start = vertical ? bar.y1 : bar.x1;
        const int end = vertical ? bar.y2 : bar.x2;
        const int position = vertical ? bar.x1 : bar.y1;
        // The bar's span must contain `across` strictly. A horizontal bar from x 2 to x 5 counts
        // for x = 3, but not for x = 2 or x = 5, so a bar that merely ends on the line does not
        // stop the new one.
        if (start >= across || across >= end)
            continue;
        // Example: pointer y 4 and crossing horizontal bars at y 2 and y 4. Above gives 4, because
        // a bar on the pointer's own line counts as before it. Below skips both bars and gives 8
        // unless a bar lies further down.
        if (before && position <= pointer)
            result = std::max(result, position);
        else if (!before && position > pointer)
            result = std::min(result, position);
    }
    return result;
}
} // namespace

int NearestLineAbove(const ConstructionModel& model, int x, const GridPoint& pointer) {
    return nearestLine(model, false, x, pointer.y, Side::AtOrBefore);
}

int NearestLineBelow(const ConstructionModel& model, int x, const GridPoint& pointer) {
    return nearestLine(model, false, x, pointer.y, Side::After);
}

int NearestLineLeft(const ConstructionModel& model, int y, const GridPoint& pointer) {
    return nearestLine(model, true, y, pointer.x, Side::AtOrBefore);
}

int NearestLineRight(const ConstructionModel& model, int y, const GridPoint& pointer) {
    return nearestLine(model, true, y, pointer.x, Side::After);
}

bool LineExists(const ConstructionModel& model, const Bar& bar) {
    const QString key = FormatLineEntry(bar);
    const int length = LineTableLength(model);
    for (int i = 0; i < length; ++i) {
        if (model.LineTable[static_cast<size_t>(i)] == key)
            return true;
    }
    return false;
}

void BuildCells(ConstructionModel& model, CellNumberMap& cellMap, QStringList& list1) {
    const QList<Bar> bars = StoredBars(model);
    cellMap.clear();
    int next = 1;
    for (int r = 1; r <= GridLines; ++r) {
        for (int c = 1; c <= GridLines; ++c) {
            // A square already covered by an earlier cell is skipped, so each new cell starts at
            // the first uncovered square in row-major order.
            if (cellMap.at(r, c) != 0)
                continue;
            int width = GridLines + 1 - c;
            int height = GridLines + 1 - r;
            for (const Bar& bar : bars) {
                if (bar.vertical && bar.y1 < r && r <= bar.y2 && bar.x1 >= c)
                    width = std::min(width, bar.x1 - c + 1);
                // Likewise, a horizontal bar on line y1 >= r that crosses column c cuts the height
                // to y1 - r + 1.
                if (!bar.vertical && bar.x1 < c && c <= bar.x2 && bar.y1 >= r)
                    height = std::min(height, bar.y1 - r + 1);
            }
            // A bar list the editor cannot produce may give overlapping cells:
            // the later cell then takes the squares over.
            for (int row = r; row < r + height; ++row) {
                for (int column = c; column < c + width; ++column)
                    cellMap.set(row, column, static_cast<quint8>(next));
            }
            // Record next - 1 receives the cell's type 0, position and spans; its DirectionFlag is
            // not touched, so the flag stays with the record number.
            CellRecord& record = model.CellTable[static_cast<size_t>(next - 1)];
            record.CellType = 0;
            record.Row = static_cast<quint8>(r);
            record.Column = static_cast<quint8>(c);
            record.ColumnSpan = static_cast<quint8>(width);
            record.RowSpan = static_cast<quint8>(height);
            ++next;
        }
    }
    // With no bars there is exactly one cell: it starts at row 1, column 1 and spans 8 x 8.
    model.CellCount = static_cast<quint8>(next - 1);
    // List1 is made again from the records in table order, with one formatted entry per cell.
    list1.clear();
    for (int i = 0; i < model.CellCount; ++i)
        list1.append(FormatCellEntry(model.CellTable[static_cast<size_t>(i)]));
}
