/*
 * Computes every size of the drawing from the canvas width, in whole twips except SashLip.
 * Example: a canvas 5800 wide with no construction sizes gives a square area of 5400. That makes
 * FrameWidth 360, HalfBar 150, GridUnitX and GridUnitY 585, SashLip 40 and LeafGap 24.
 */
#include "drawing/drawing_layout.h"

#include "shell/number_text.h"

#include <algorithm>

namespace {
int roundEven(double v) {
    return static_cast<int>(RoundHalfEven(v));
}
} // namespace

DrawingLayout ComputeDrawingLayout(double canvasWidth, const ConstructionModel& model) {
    DrawingLayout l;
    const int sw = roundEven(canvasWidth);
    l.AreaRight = sw - l.Margin;
    l.AreaBottom = sw - l.Margin;
    const double w = model.ConstructionWidth;
    const double h = model.ConstructionHeight;
    // Only the shorter side shrinks. With width 1000 and height 2000, AreaRight becomes
    // 0.5*5400+200 = 2900, so AreaWidth is 2700 while Extent stays 5400.
    if (w > 0 && h > 0) {
        if (w < h)
            l.AreaRight = roundEven(w / h * (sw - 2 * l.Margin) + l.Margin);
        else
            l.AreaBottom = roundEven(h / w * (sw - 2 * l.Margin) + l.Margin);
    }
    l.AreaWidth = l.AreaRight - l.Margin;
    l.AreaHeight = l.AreaBottom - l.Margin;
    l.Extent = std::max(l.AreaWidth, l.AreaHeight);
    l.FrameWidth = roundEven(l.Extent / 15.0);
    l.HalfBar = roundEven(l.Extent / 18.0 / 2.0);
    l.GridUnitX = roundEven((l.AreaWidth - 2.0 * l.FrameWidth) / GridLines);
    l.GridUnitY = roundEven((l.AreaHeight - 2.0 * l.FrameWidth) / GridLines);
    l.SashLip = l.FrameWidth / 9.0;
    l.LeafGap = roundEven(l.FrameWidth / 15.0);
    return l;
}

// The exact unit is multiplied before rounding here. In the example layout this gives
// FrameGridX(n) = 585n + 560.
int DrawingLayout::FrameGridX(int n) const {
    return roundEven((AreaWidth - 2.0 * FrameWidth) / GridLines * n + (FrameWidth + Margin));
}

int DrawingLayout::FrameGridY(int n) const {
    return roundEven((AreaHeight - 2.0 * FrameWidth) / GridLines * n + (FrameWidth + Margin));
}
