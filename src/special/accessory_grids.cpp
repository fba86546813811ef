/*
 * Converts the accessory block between the texts its cells show and the 410-character stored
 * string. Writing turns each cell into a number with cellNumber, clamps it to its field and
 * formats it at a fixed width, so every row takes 50 characters. Reading slices each field at a
 * fixed offset and turns it back into a cell text with cellText. AccessoryCellText checks typed
 * numbers against the ranges from AccessoryEditorFieldOf, which are the same ranges writing clamps
 * to, so a cell it accepts is stored as shown.
 */
#include "special/accessory_grids.h"

#include "shell/number_text.h"

#include <algorithm>
#include <limits>

namespace {
const QString RowEnd = QStringLiteral("<</////#####");
const QLatin1String BlockEnd("~~");
constexpr int Column1Width = 2;
constexpr int ValueWidth = 4;
constexpr int ChoiceWidth = 2;

// A cell as a 16-bit whole number; 0 for one that is not a number or does
// not fit 16 bits.
int cellNumber(const QString& text) {
    // A number outside 16 bits becomes 0 before any clamp. "40000" is written as 0, while "12345"
    // fits 16 bits and valueField then clamps it to 9999.
    const std::optional<long long> value = WholeNumberFromText(text);
    if (!value || *value < std::numeric_limits<qint16>::min() ||
        *value > std::numeric_limits<qint16>::max())
        return 0;
    return static_cast<int>(*value);
}

QString digits(long long value, int width) {
    return FormatPattern(static_cast<double>(value), QString(width, u'0'));
}

QString valueField(const QString& cell) {
    // Example: "-5" is written "-005" and "12" is written "0012", each four characters.
    const int value = std::clamp(cellNumber(cell), AccessoryValueMinimum, AccessoryValueMaximum);
    // The minus sign takes the place of the first digit.
    return digits(value, value < 0 ? ValueWidth - 1 : ValueWidth);
}

// A stored field as the cell shows it: the number without leading zeros, or
// "0" for one that holds no number.
QString cellText(const QString& field) {
    const std::optional<long long> value = WholeNumberFromText(field);
    return QString::number(value ? *value : 0);
}
} // namespace

AccessoryGrids DefaultAccessoryGrids() {
    AccessoryGrids grids;
    for (auto& grid : grids.rows) {
        for (AccessoryRow& row : grid) {
            row.column1 = QStringLiteral("1");
            row.values.fill(QStringLiteral("0"));
        }
    }
    grids.choices = {1, 0, 0, 0};
    return grids;
}

QString AccessoryGridsToString(const AccessoryGrids& grids) {
    QString s;
    s.reserve(AccessoryGridWidth);
    for (const auto& grid : grids.rows) {
        for (const AccessoryRow& row : grid) {
            s += digits(std::clamp(cellNumber(row.column1), 0, AccessoryColumn1Maximum),
                        Column1Width);
            for (const QString& value : row.values)
                s += valueField(value);
            // Each row is 2 + 9 × 4 + 12 = 50 characters. Eight rows make 400, the four switches
            // add 8 and BlockEnd adds 2, for 410 in all.
            s += RowEnd;
        }
    }
    for (const int choice : grids.choices)
        s += digits(std::clamp(choice, 0, AccessoryChoiceMaximum), ChoiceWidth);
    s += BlockEnd;
    return s;
}

AccessoryGrids AccessoryGridsFromString(const QString& block) {
    AccessoryGrids grids;
    // The loop covers all eight rows in stored order: i = 5 is grid 1, row 1, read from offset
    // 250. Fields past the end of a short block come out shorter or empty and read as their number
    // or "0".
    for (int i = 0; i < AccessoryGridCount * AccessoryRowCount; ++i) {
        const QString stored = block.mid(i * AccessoryRowWidth, AccessoryRowWidth);
        AccessoryRow& row = grids.rows[i / AccessoryRowCount][i % AccessoryRowCount];
        row.column1 = cellText(stored.left(Column1Width));
        for (int k = 0; k < AccessoryValueCount; ++k)
            row.values[k] = cellText(stored.mid(Column1Width + ValueWidth * k, ValueWidth));
    }
    if (block.size() >= AccessoryGridWidth) {
        // 410 − 10 = 400 is the first character after the eight rows. The eight characters there
        // hold the four two-digit switches, and BlockEnd after them is not read. Below 410
        // characters the switches keep the zeros of choices{}.
        const QString tail = block.mid(AccessoryGridWidth - 10, 8);
        for (int k = 0; k < AccessoryChoiceCount; ++k) {
            const std::optional<long long> choice =
                WholeNumberFromText(tail.mid(ChoiceWidth * k, ChoiceWidth));
            // An index the list does not have selects its first entry.
            grids.choices[k] =
                choice && *choice >= 0 && *choice <= AccessoryChoiceMaximum ? int(*choice) : 0;
        }
    }
    return grids;
}

AccessoryEditorField AccessoryEditorFieldOf(int column) {
    if (column == 1)
        return {0, AccessoryColumn1Maximum};
    return {AccessoryValueMinimum, AccessoryValueMaximum};
}

QString AccessoryCellText(const QString& typed, int column) {
    const AccessoryEditorField field = AccessoryEditorFieldOf(column);
    const std::optional<long long> value = WholeNumberFromText(typed);
    // Example: "100" typed in column 1 shows "0", and so does "-1000" typed in a value column.
    if (!value || *value > field.highest || *value < field.lowest)
        return QStringLiteral("0");
    return QString::number(*value);
}
