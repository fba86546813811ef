#pragma once
// The work grid of the designers and price lists: a table whose row 0 and
// column 0 are ordinary cells addressed by the same numbers as the stored
// layouts use (they hold headings where a window wants headings, data where
// it wants data). The widget's own headers stay hidden.
//
// Sizes are twips; a column of 15 twips or less is hidden, as a one-twip
// column was invisible on screen. The current cell (Row, Col) is the grid's
// own and moves only when code or the user moves it; a click reports the
// cell clicked after making it current.

#include <QColor>
#include <QString>
#include <QTableWidget>

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(int rows, int cols, QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    int Cols() const { return columnCount(); }
    // Growing keeps every cell; shrinking drops the cells past the new end.
    void setRows(int rows);
    void setCols(int cols);

    // Rows and columns below these are shaded as headings and cannot be
    // made current by a click.
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void setFixedRows(int rows);
    void setFixedCols(int cols);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    int Row() const { return currentRow(); }
    int Col() const { return currentColumn(); }
    void setRow(int row);
    void setCol(int col);

    int ColWidth(int col) const { return col >= 0 && col < int(widths_.size()) ? widths_[col] : 0; }
    void setColWidth(int col, int twips);
    void setRowHeight(int row, int twips);

    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& colour);

    // Cleared text in every cell past the fixed rows and columns.
    void ClearData();

Q_SIGNALS:
    // After the user clicked a cell and it became current.
    void Clicked(int row, int col);

private:
    bool inGrid(int row, int col) const;
    // background invalid: the heading shade in the fixed rows and columns.
    void insertCell(int row, int col, const QString& text, const QColor& background);
    void shadeFixed();

    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<int> widths_;
};
