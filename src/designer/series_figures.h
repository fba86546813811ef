#pragma once
// The profit and labour figures of one company and series as the designers'
// grid editors show and write them, without the widgets: an editor shows the
// matrix entry in its shortest number text, and every change of its text is
// written at once into the entry.

#include "shell/result.h"

#include <QString>

// Whether a company ID and series number have an entry in the matrices; the
// editors of any other stay read-only.
bool SeriesFiguresEditable(int company, int series);

// The editor's text of one entry; "0" where the matrix holds no figure.
QString SeriesFigureShown(const QString& matrix, int company, int series);

// Writes an editor's text into its entry: a text that is no number writes
// zero. Refused, the matrix untouched, for a company or series outside the
// matrix and for a figure the entry cannot hold.
Status StoreSeriesFigure(QString& matrix, int company, int series, const QString& editorText);
