/*
 * Maps canvas positions in twips to the 8 x 8 grid and back for the canvas editor. The constructor
 * derives every proportion from the canvas width, and the methods then use those proportions to
 * place grid lines and squares or to find the grid point or square under the pointer.
 */
#include "designer/canvas_layout.h"

#include "shell/number_text.h"

#include <algorithm>

// Worked example with eight grid lines: width 4200 gives Extent 3800, FrameWidth 190 and Unit
// (3800 - 380) / 8 = 427.5.
EditorLayout::EditorLayout(long canvasWidth)
    : Extent(canvasWidth - 2 * Margin),
      FrameWidth(static_cast<long>(RoundHalfEven(static_cast<double>(Extent) / 20.0))),
      Unit(static_cast<double>(Extent - 2 * FrameWidth) / GridLines) {}

long EditorLayout::GridPosition(int g) const {
    return static_cast<long>(RoundHalfEven(Unit * g + static_cast<double>(FrameWidth + Margin)));
}

double EditorLayout::SquareEdge(int n) const {
    return Unit * (n - 1) + static_cast<double>(Margin + FrameWidth);
}

GridPoint EditorLayout::GridPointAt(double x, double y) const {
    const auto toLine = [this](double position) {
        const long long line =
            RoundHalfEven((position - static_cast<double>(Margin + FrameWidth)) / Unit);
        return static_cast<int>(std::clamp<long long>(line, 0, GridLines));
    };
    return {toLine(x), toLine(y)};
}

std::optional<GridSquare> EditorLayout::SquareAt(double x, double y) const {
    // Rounding (x - Margin) / Unit picks the column: with Unit 427.5, x = 627.5 gives 1.0, which
    // is column 1.
    const long long column = RoundHalfEven((x - Margin) / Unit);
    const long long row = RoundHalfEven((y - Margin) / Unit);
    if (column < 1 || column > GridLines || row < 1 || row > GridLines)
        return std::nullopt;
    return GridSquare{static_cast<int>(column), static_cast<int>(row)};
}
