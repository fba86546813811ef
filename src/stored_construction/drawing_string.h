#pragma once
// The stored drawing of a construction: the bar list (six-character entries
// ended by "******") directly followed by the cell list (one 14-character
// cell entry per cell), or "F" for a construction shown by its picture alone.
//
// Reading gives back the stored lists as they stand; the cells themselves are
// always rebuilt from the bars, and the stored cell entries only give the
// rebuilt cells their types. That way the cell list and the cell table cannot
// disagree, whatever an older row holds.

#include "drawing/construction_model.h"

#include <QString>
#include <QStringList>

inline const QString PictureOnlyDrawing = QStringLiteral("F");
// The bar list always keeps room for its end marker in the line table.
inline constexpr int MaxStoredBars = LineSlots - 1;

// The bar list (its end marker included) followed by the cell list.
QString FormatDrawingString(const QStringList& barList, const QStringList& cellList);

// The cell list of the first CellCount records of the cell table.
QStringList CellListOf(const ConstructionModel& model);

// Categories whose constructions are always shown by their picture, whatever
// drawing their row holds.
bool CategoryShownByPicture(int category);

enum class StoredDrawingKind {
    None,        // nothing to draw: the canvas stays empty
    PictureOnly, // shown by its picture file
    Drawn,
};

struct StoredDrawing {
    StoredDrawingKind kind = StoredDrawingKind::None;
    // Drawn: at most 62 bars, always ended by "******".
    QStringList barList;
    // Drawn: the stored 14-character pieces after the end marker, as stored.
    QStringList cellEntries;
};

// Reads a stored drawing of a construction of the given category. A bar list
// without its end marker ends at the end of the text; one of more than 62
// bars is cut to 62, and its cell part still starts after the stored marker.
StoredDrawing ReadDrawingString(const QString& stored, int category);

// Copies a bar list into the line table up to and including its end marker;
// returns the number of bars (the slot of the marker).
int FillLineTable(ConstructionModel& model, const QStringList& barList);

// Gives the cells rebuilt from the bars the stored types, positions and spans
// of the stored entries, entry k to record k, keeping every direction flag.
// Entries beyond the rebuilt CellCount are ignored; a cell without a
// well-formed stored entry stays as rebuilt. Returns the cell list of the
// result.
QStringList ApplyStoredCells(ConstructionModel& model, const QStringList& cellEntries);
