/*
 * Builders that fill a ConstructionModel's line or cell table and a DrawingSettings, plus a
 * counter of recorded canvas calls of one kind, so drawing tests can state their inputs in one
 * line.
 */
#pragma once
// Small builders shared by the drawing tests.

#include "drawing/construction_model.h"
#include "drawing/drawing_settings.h"
#include "drawing/recording_canvas.h"

#include <algorithm>
#include <initializer_list>

// Settings whose colours and line settings are all told apart in a record.
inline DrawingSettings DistinctSettings() {
    DrawingSettings s;
    s.DrawingColours[BeadLineColour] = {1, 2, 3};
    s.DrawingColours[DirectionLineColour] = {4, 5, 6};
    s.DrawingColours[FrameFillColour] = {100, 200, 100};
    s.DrawingColours[LeafFillColour] = {100, 100, 200};
    s.DrawingColours[GlassColour] = {250, 250, 5};
    s.LineSettings[BeadLineWidth] = 2;
    s.LineSettings[DirectionLineWidth] = 3;
    s.LineSettings[DirectionLineStyle] = DotLine;
    return s;
}

// Entries go into slots from 0 in order. The end marker is written only when a slot is left, so a
// list that fills every slot ends by the all-slots rule instead.
inline ConstructionModel ModelWithBars(std::initializer_list<const char*> bars) {
    ConstructionModel m;
    int i = 0;
    for (const char* bar : bars)
        m.LineTable[static_cast<size_t>(i++)] = QString::fromLatin1(bar);
    if (i < LineSlots)
        m.LineTable[static_cast<size_t>(i)] = LineEndMarker;
    return m;
}

// Each cell goes to the next index, so CellCount ends equal to the number of cells given.
inline ConstructionModel ModelWithCells(std::initializer_list<CellRecord> cells) {
    ConstructionModel m;
    for (const CellRecord& c : cells)
        m.CellTable[m.CellCount++] = c;
    return m;
}

// Arguments come in reading order, but CellRecord holds type, flag, row, column, column span and
// row span. Each value is narrowed to quint8 or qint16, and the flag defaults to 0.
inline CellRecord Cell(int type, int row, int column, int columnSpan, int rowSpan, int flag = 0) {
    return {quint8(type),   qint16(flag),       quint8(row),
            quint8(column), quint8(columnSpan), quint8(rowSpan)};
}

inline int CountCalls(const std::vector<CanvasCall>& calls, CanvasCallKind kind) {
    return int(std::count_if(calls.begin(), calls.end(),
                             [kind](const CanvasCall& c) { return c.kind == kind; }));
}
