#pragma once
// A cell as the designers list it and the stored drawing keeps it: 14
// characters "TT:RR,CC=WWXHH" (type, row, column, column span, row span,
// each two digits). The direction flag is not part of it.

#include "drawing/construction_model.h"

#include <QString>
#include <optional>

inline constexpr int CellEntryWidth = 14;

QString FormatCellEntry(const CellRecord& cell);

// The type, row, column and spans of an entry; the direction flag is left 0.
// nullopt for a text that is not a well-formed entry.
std::optional<CellRecord> ParseCellEntry(const QString& entry);

// Whether a cell can stand on the grid: a type from 0 to 15, and row,
// column and both spans from 1 to 8. A stored entry outside these is ignored.
bool CellEntryInRange(const CellRecord& cell);
