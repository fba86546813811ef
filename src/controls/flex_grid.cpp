/*
 * Wraps QTableWidget as a grid addressed by row and column, with no visible headers and sizes in
 * twips. Cells are created only when first written. The leading fixedRows_ rows and fixedCols_
 * columns act as headings: cells created there get a grey shade, shadeFixed re-shades existing
 * ones after any change of size or fixed counts, and clicks there raise no Clicked. widths_ keeps
 * each column's width in twips, even widths too small to show.
 */
#include "controls/flex_grid.h"

#include "shell/twips.h"

#include <QHeaderView>

namespace {
constexpr int HiddenColumnTwips = 15;
const QColor FixedShade(0xC0, 0xC0, 0xC0);
} // namespace

FlexGrid::FlexGrid(int rows, int cols, QWidget* parent) : QTableWidget(rows, cols, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A cell too narrow for its text shows the text's first letters cut at
    // the edge; an ellipsis would leave a short heading as "P..." alone.
    setTextElideMode(Qt::ElideNone);
    verticalHeader()->setDefaultSectionSize(TwipsToPixels(240));
    // Every column starts at the header's default width, in twips, so ColWidth answers before any
    // setColWidth.
    widths_.assign(cols, PixelsToTwips(horizontalHeader()->defaultSectionSize()));
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (row < fixedRows_ || col < fixedCols_)
            return;
        Q_EMIT Clicked(row, col);
    });
}

void FlexGrid::setRows(int rows) {
    setRowCount(std::max(rows, 0));
    // Only cells that already exist are shaded here; insertCell shades heading cells created
    // later.
    shadeFixed();
}

void FlexGrid::setCols(int cols) {
    const int before = columnCount();
    setColumnCount(std::max(cols, 0));
    // Dropped columns lose their width; added ones take the default.
    widths_.resize(columnCount(), PixelsToTwips(horizontalHeader()->defaultSectionSize()));
    for (int c = before; c < columnCount(); ++c)
        setColumnHidden(c, false);
    shadeFixed();
}

void FlexGrid::setFixedRows(int rows) {
    fixedRows_ = std::max(rows, 0);
    shadeFixed();
}

void FlexGrid::setFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
    shadeFixed();
}

bool FlexGrid::inGrid(int row, int col) const {
    return row >= 0 && col >= 0 && row < rowCount() && col < columnCount();
}

// A new cell goes in whole: every change of a cell already in the grid is
// signalled and costs as much as the insertion itself.
void FlexGrid::insertCell(int row, int col, const QString& text, const QColor& background) {
    // An explicit colour wins; without one a heading cell takes the shade and any other cell keeps
    // the table's default background.
    auto* cell = new QTableWidgetItem(text);
    if (background.isValid())
        cell->setBackground(background);
    else if (row < fixedRows_ || col < fixedCols_)
        cell->setBackground(FixedShade);
    setItem(row, col, cell);
}

QString FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (!inGrid(row, col))
        return;
    // An existing cell keeps its background; only its text changes.
    if (QTableWidgetItem* cell = item(row, col))
        cell->setText(text);
    else
        insertCell(row, col, text, QColor());
}

void FlexGrid::setRow(int row) {
    // With no current cell currentColumn() is -1, so setRow(3) then goes to row 3, column 0.
    setCurrentCell(row, std::max(currentColumn(), 0));
}

void FlexGrid::setCol(int col) {
    setCurrentCell(std::max(currentRow(), 0), col);
}

void FlexGrid::setColWidth(int col, int twips) {
    if (col < 0 || col >= columnCount())
        return;
    // The width is kept even when hidden: setColWidth(2, 10) hides column 2, yet ColWidth(2)
    // returns 10 and its pixel width stays as before.
    widths_[col] = twips;
    setColumnHidden(col, twips <= HiddenColumnTwips);
    if (twips > HiddenColumnTwips)
        setColumnWidth(col, TwipsToPixels(twips));
}

void FlexGrid::setRowHeight(int row, int twips) {
    QTableWidget::setRowHeight(row, TwipsToPixels(twips));
}

QColor FlexGrid::CellBackColor(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    if (cell && cell->background().style() != Qt::NoBrush)
        return cell->background().color();
    // A cell without a brush of its own reports the colour it would get: the shade in the heading
    // area, white elsewhere.
    return (row < fixedRows_ || col < fixedCols_) ? FixedShade : QColor(Qt::white);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& colour) {
    if (!inGrid(row, col))
        return;
    if (QTableWidgetItem* cell = item(row, col))
        cell->setBackground(colour);
    else
        insertCell(row, col, QString(), colour);
}

void FlexGrid::ClearData() {
    // Only text is cleared: cells stay with their backgrounds, and heading rows and columns are
    // untouched.
    for (int r = fixedRows_; r < rowCount(); ++r)
        for (int c = fixedCols_; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c))
                cell->setText(QString());
}

void FlexGrid::shadeFixed() {
    const auto shade = [this](int r, int c) {
        if (QTableWidgetItem* cell = item(r, c))
            cell->setBackground(FixedShade);
    };
    // Fixed rows are shaded across all columns, then fixed columns only in the rows below, so no
    // cell is visited twice.
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
        for (int c = 0; c < columnCount(); ++c)
            shade(r, c);
    for (int r = fixedRows_; r < rowCount(); ++r)
        for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c)
            shade(r, c);
}
