#pragma once
// What the catalogue's grid shows, as a test reads it after a window has
// gone back to it.

#include "catalogue/catalogue_cell_delegate.h"
#include "catalogue/catalogue_window.h"

#include <QList>
#include <QTableWidget>

// The constructions whose cells the grid shows, row by row.
inline QList<int> ShownConstructionIds(const Form3& catalogue) {
    QList<int> ids;
    const QTableWidget* grid = catalogue.MSFlexGrid1;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (const QTableWidgetItem* item = grid->item(r, c);
                item && item->data(CatalogueCellDelegate::IdRole).isValid())
                ids << item->data(CatalogueCellDelegate::IdRole).toInt();
    return ids;
}
