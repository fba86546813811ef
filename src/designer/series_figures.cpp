/*
 * Bridges the series matrices and the grid editors. Each function finds the company's and series'
 * entry through series_matrix and converts between that entry and the editor's text.
 */
#include "designer/series_figures.h"

#include "stored_construction/series_matrix.h"

bool SeriesFiguresEditable(int company, int series) {
    return SeriesMatrixOffset(company, series).has_value();
}

QString SeriesFigureShown(const QString& matrix, int company, int series) {
    const auto figure = ReadSeriesEntry(matrix, company, series);
    return ShortestNumberText(figure ? *figure : 0);
}

Status StoreSeriesFigure(QString& matrix, int company, int series, const QString& editorText) {
    return WriteSeriesEntry(matrix, company, series, SeriesFigureFromText(editorText));
}
