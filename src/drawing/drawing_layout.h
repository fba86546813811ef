#pragma once
// Where the 8 x 8 grid of a construction lies on a canvas. Everything follows
// from the canvas's outer width alone: a 200-twip margin, a drawing area at
// most square (narrowed to the construction's proportion when both sizes are
// known), a frame one fifteenth of the area's longer side.
//
// Two grids coexist and both are kept as they are: the frame and bars put
// grid line n at the rounded product of n and the exact grid unit, while the
// cells round the grid unit first and multiply after. Cell edges may stand a
// few twips off the bars for that reason; saved pictures look that way.

#include "drawing/construction_model.h"

struct DrawingLayout {
    int Margin = 200;
    int AreaRight = 0;
    int AreaBottom = 0;
    int AreaWidth = 0;  // AreaRight - Margin
    int AreaHeight = 0; // AreaBottom - Margin
    int Extent = 0;     // the larger of the two
    int FrameWidth = 0;
    int HalfBar = 0; // half the width of a bar

    // The cell grid: whole-number units.
    int GridUnitX = 0;
    int GridUnitY = 0;
    double SashLip = 0; // how far a sash reaches over its pane
    int LeafGap = 0;    // half the gap between the two leaves of a pair

    // The frame grid: grid line n (0..8) as drawn by the frame and bars.
    int FrameGridX(int n) const;
    int FrameGridY(int n) const;
};

// The layout for a canvas of the given outer width in twips.
DrawingLayout ComputeDrawingLayout(double canvasWidth, const ConstructionModel& model);
