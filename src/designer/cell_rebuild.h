#pragma once
// The geometry behind the designers' canvas: where a new bar ends, when a bar
// is already stored, and how the cells are found again from the bars. Cells
// are never edited as such; every change of the bars rebuilds them, so these
// are pure functions of the bar list.

#include "drawing/construction_model.h"

#include <QList>
#include <QStringList>
#include <array>

// A point of the 8 x 8 grid: lines 0..8 across (x) and down (y).
struct GridPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// For every grid square the 1-based number of the cell covering it, 0 for none.
struct CellNumberMap {
    std::array<quint8, 64> Squares{};

    // row and column 1..8
    quint8 at(int row, int column) const {
        return Squares[static_cast<size_t>((row - 1) * 8 + column - 1)];
    }
    void set(int row, int column, quint8 number) {
        Squares[static_cast<size_t>((row - 1) * 8 + column - 1)] = number;
    }
    void clear() { Squares.fill(0); }

    friend bool operator==(const CellNumberMap&, const CellNumberMap&) = default;
};

// The well-formed bars stored before the end marker, in table order.
QList<Bar> StoredBars(const ConstructionModel& model);

// Where a new bar on column line x or row line y ends, seen from the pointer's
// grid point. Only bars that cross the line strictly count; one lying exactly
// on the pointer's row counts as above it, one on its column as left of it.
int NearestLineAbove(const ConstructionModel& model, int x, const GridPoint& pointer);
int NearestLineBelow(const ConstructionModel& model, int x, const GridPoint& pointer);
int NearestLineLeft(const ConstructionModel& model, int y, const GridPoint& pointer);
int NearestLineRight(const ConstructionModel& model, int y, const GridPoint& pointer);

// True when the very same entry (all six characters) is stored; an overlapping
// bar with other end points is a different bar.
bool LineExists(const ConstructionModel& model, const Bar& bar);

// Rebuilds CellTable, CellCount, the map and the cell list from the bars.
// Every cell comes out as fixed glass; direction flags are left on their
// record numbers, because the stored opening flags are kept by record.
void BuildCells(ConstructionModel& model, CellNumberMap& cellMap, QStringList& list1);
