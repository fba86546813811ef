#pragma once
// The price-table commands (copy, paste, change of every price, spreadsheet
// export) work on a plain table of cell texts, as a price-list grid shows
// them: row 0 the widths, column 0 the heights, cell (0, 0) the corner. Both
// price-list windows hand their grid over as such a table and show the
// answer, so the rules live here once and are tested without a window.

#include <QList>
#include <QStringList>

// Rows of cell texts; every row has the same number of cells.
using PriceTable = QList<QStringList>;

#include <QString>

// The display pattern of a price-list window's decimals list: 0, 1 or 2
// decimals give "0", "0.0" or "0.00".
inline const QString& DecimalsPattern(int decimals) {
    static const QString patterns[] = {QStringLiteral("0"), QStringLiteral("0.0"),
                                       QStringLiteral("0.00")};
    return patterns[decimals < 0 ? 0 : decimals > 2 ? 2 : decimals];
}
