#pragma once
// The canvas editor's own proportions, used to map the pointer to the grid
// and to place the previews. They are not the drawing routines' layout (the
// drawn frame is wider), so a preview may stand a few twips off the bar that
// is then drawn, most of all next to the frame.

#include "designer/cell_rebuild.h"

#include <optional>

// A grid square, column and row 1..8.
struct GridSquare {
    int column = 0;
    int row = 0;

    friend bool operator==(const GridSquare&, const GridSquare&) = default;
};

struct EditorLayout {
    static constexpr long Margin = 200;

    explicit EditorLayout(long canvasWidth);

    long Extent = 0;     // side of the square drawing area, twips
    long FrameWidth = 0; // twips
    double Unit = 0;     // side of one grid square, twips, with its fraction

    // A canvas too small to hold a grid maps nothing.
    bool usable() const { return Unit > 0; }

    // Twip position of grid line g, across or down.
    long GridPosition(int g) const;
    // Left or top edge of grid column or row number n (1..8), not rounded.
    double SquareEdge(int n) const;

    // The grid point nearest the pointer, clamped to the frame lines.
    GridPoint GridPointAt(double x, double y) const;
    // The square a pick acts on. Its mapping ignores the frame width, so the
    // positions that pick column c lie a little right of the square itself;
    // nullopt outside squares 1..8.
    std::optional<GridSquare> SquareAt(double x, double y) const;
};
