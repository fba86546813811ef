#pragma once
// A construction keeps one figure per supplier company and series (profit
// percentage or labour hours) in a single 24,000-character text: 100 company
// blocks of 40 six-character entries. Every entry must stay exactly six
// characters wide, or every later company and series would shift; figures
// that cannot be written in six characters are refused, and companies or
// series beyond the matrix are never written.

#include "shell/result.h"

#include <QString>
#include <optional>

inline constexpr int SeriesMatrixCompanies = 100;
inline constexpr int SeriesMatrixSeries = 40;
inline constexpr int SeriesEntryWidth = 6;
inline constexpr int SeriesCompanyBlockWidth = SeriesMatrixSeries * SeriesEntryWidth; // 240
inline constexpr int SeriesMatrixLength = SeriesMatrixCompanies * SeriesCompanyBlockWidth;
inline const QString ZeroSeriesEntry = QStringLiteral("000,00");

// Every entry "000,00".
QString DefaultSeriesMatrix();

// The matrix a construction starts from when its stored text is read: a text
// shorter than a whole matrix (empty, cut, never written) is replaced by the
// default.
QString SeriesMatrixFromStored(const QString& stored);

// 0-based position of the entry of a company ID (1..100) and series number
// (1..40); nullopt for anything the matrix has no place for.
std::optional<int> SeriesMatrixOffset(int company, int series);

// The six-character entry of a figure: "000,00" form for 0 and above, for a
// negative figure a whole number of four digits with a grouping mark
// ("-0.012" for -12). nullopt when the entry would not be six characters
// (from 999.995 up, or -9999.5 and below).
std::optional<QString> FormatSeriesEntry(double value);
bool SeriesFigureFits(double value);

// The figure of a stored entry; nullopt when it holds no number.
std::optional<double> ParseSeriesEntry(const QString& entry);

// The figure an editor's text stands for: a number with "," or "." before its
// decimals, taken at single precision as the editors always held it; any other
// text (empty, a lone "-", letters) is 0.
double SeriesFigureFromText(const QString& text);

// Rewrites exactly the six characters of one entry. Refuses, leaving the
// matrix untouched, a company or series outside the matrix, a figure that
// does not fit, and a matrix that is not whole.
Status WriteSeriesEntry(QString& matrix, int company, int series, double value);

// The figure of one entry.
Result<double> ReadSeriesEntry(const QString& matrix, int company, int series);

// The shortest text of a number as the editors show it: no leading or
// trailing zeros, "," before the decimals, none for a whole number.
QString ShortestNumberText(double value, int significantDigits = 15);
