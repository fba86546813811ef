/*
 * Tests the layout computed from a canvas size and the construction's proportions, then DrawFrame
 * as recorded by RecordingCanvas. The recorded order is a clear, the frame and the opening as
 * filled and outlined boxes, and four mitre lines. One filled and outlined rectangle follows for
 * each well-formed bar entry. The helpers read the frame grid back and keep only the bar fills, so
 * each case can be checked against numbers traced on a 1006-twip canvas.
 */
#include "drawing/construction_drawing.h"
#include "drawing/drawing_layout.h"
#include "drawing_test_support.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> gridX(const DrawingLayout& l) {
    std::vector<int> xs;
    for (int n = 0; n <= 8; ++n)
        xs.push_back(l.FrameGridX(n));
    return xs;
}

// The bar rectangles DrawFrame drew, as filled boxes after the frame's two.
std::vector<CanvasCall> barFills(const RecordingCanvas& pic) {
    std::vector<CanvasCall> fills;
    for (const CanvasCall& c : pic.calls())
        if (c.kind == CanvasCallKind::FilledBox)
            fills.push_back(c);
    // The first two fills are the frame and the glass, so removing them leaves only the bars.
    fills.erase(fills.begin(), fills.begin() + 2);
    return fills;
}

} // namespace

TEST(DrawingLayout, FrameGridRoundsTheProductHalvesToEven) {
    const DrawingLayout l = ComputeDrawingLayout(1006, ConstructionModel());
    EXPECT_EQ(l.AreaRight, 806);
    EXPECT_EQ(l.AreaBottom, 806);
    EXPECT_EQ(l.Extent, 606);
    EXPECT_EQ(l.FrameWidth, 40);
    EXPECT_EQ(l.HalfBar, 17);
    EXPECT_EQ(gridX(l), (std::vector<int>{240, 306, 372, 437, 503, 569, 634, 700, 766}));
    EXPECT_EQ(l.FrameGridY(8), 766);
}

// Height 900 is the larger side, so AreaBottom keeps 806 and the width scales to 200 + 606 × 600 /
// 900 = 604. The opening 240..564 then has eighths of 40.5, so x(1) = 280.5 rounds to 280 and x(3)
// = 361.5 to 362.
TEST(DrawingLayout, NarrowConstructionKeepsItsProportionAndTheHeightSetsTheFrame) {
    ConstructionModel m;
    m.ConstructionWidth = 600;
    m.ConstructionHeight = 900;
    const DrawingLayout l = ComputeDrawingLayout(1006, m);
    EXPECT_EQ(l.AreaRight, 604);
    EXPECT_EQ(l.AreaBottom, 806);
    EXPECT_EQ(l.Extent, 606);
    EXPECT_EQ(l.FrameWidth, 40);
    EXPECT_EQ(gridX(l), (std::vector<int>{240, 280, 321, 362, 402, 442, 483, 524, 564}));

    m.ConstructionWidth = 900;
    m.ConstructionHeight = 600;
    const DrawingLayout wide = ComputeDrawingLayout(1006, m);
    EXPECT_EQ(wide.AreaRight, 806);
    EXPECT_EQ(wide.AreaBottom, 604);
}

// If either size is zero or negative, the area stays square at 4000 − 200 = 3800; equal sizes give
// a square by proportion.
TEST(DrawingLayout, AreaIsSquareUnlessBothSizesAreKnown) {
    for (auto [w, h] : {std::pair{0, 0}, {1400, 0}, {0, 2100}, {-5, 900}, {1200, 1200}}) {
        ConstructionModel m;
        m.ConstructionWidth = qint16(w);
        m.ConstructionHeight = qint16(h);
        const DrawingLayout l = ComputeDrawingLayout(4000, m);
        EXPECT_EQ(l.AreaRight, 3800) << w << "x" << h;
        EXPECT_EQ(l.AreaBottom, 3800) << w << "x" << h;
    }
}

// At 4000 the opening runs from 440 to 3560, so the unit is exactly 3120 / 8 = 390.
TEST(DrawingLayout, CellGridRoundsTheUnitFirst) {
    const DrawingLayout l = ComputeDrawingLayout(4000, ConstructionModel());
    EXPECT_EQ(l.FrameWidth, 240);
    EXPECT_EQ(l.HalfBar, 100);
    EXPECT_EQ(l.GridUnitX, 390);
    EXPECT_EQ(l.GridUnitY, 390);
    EXPECT_NEAR(l.SashLip, 26.667, 0.001);
    EXPECT_EQ(l.LeafGap, 16);

    // 1006 twips: the exact unit is 65.75, the cell grid uses 66.
    const DrawingLayout small = ComputeDrawingLayout(1006, ConstructionModel());
    EXPECT_EQ(small.GridUnitX, 66);
    EXPECT_EQ(small.FrameGridX(2), 372);
    // At 1006 the cell grid uses 66 per step, unlike the frame grid: both give 372 at n = 2, but
    // at n = 6 the cell grid gives 636 and the frame grid 634.
    EXPECT_EQ(2 * small.GridUnitX + small.FrameWidth + small.Margin, 372);
    EXPECT_EQ(small.FrameGridX(6), 634);
    EXPECT_EQ(6 * small.GridUnitX + small.FrameWidth + small.Margin, 636);
}

TEST(DrawFrame, EmptyBarListDrawsFrameOpeningAndMitresInOrder) {
    RecordingCanvas pic(1006);
    DrawFrame(pic, ModelWithBars({}), DistinctSettings());
    const RgbColour black{0, 0, 0}, fill{100, 200, 100}, glass{250, 250, 5};
    using K = CanvasCallKind;
    struct Expected {
        K kind;
        double x1, y1, x2, y2;
        RgbColour colour;
    };
    // The order is the outer frame fill and outline (200..806), then the glass and its outline on
    // the opening (240..766). Four black mitres follow, each joining an outer corner to the
    // matching opening corner.
    const Expected expected[] = {
        {K::FilledBox, 200, 200, 806, 806, fill},  {K::Box, 200, 200, 806, 806, black},
        {K::FilledBox, 240, 240, 766, 766, glass}, {K::Box, 240, 240, 766, 766, black},
        {K::Line, 200, 200, 240, 240, black},      {K::Line, 200, 806, 240, 766, black},
        {K::Line, 806, 200, 766, 240, black},      {K::Line, 806, 806, 766, 766, black},
    };
    const auto& calls = pic.calls();
    ASSERT_EQ(calls.size(), std::size(expected) + 1);
    EXPECT_EQ(calls[0].kind, K::Clear);
    for (size_t i = 0; i < std::size(expected); ++i) {
        const CanvasCall& c = calls[i + 1];
        const Expected& e = expected[i];
        EXPECT_EQ(c.kind, e.kind) << i;
        EXPECT_EQ((std::array{c.x1, c.y1, c.x2, c.y2}), (std::array{e.x1, e.y1, e.x2, e.y2})) << i;
        EXPECT_EQ(c.colour, e.colour) << i;
    }
}

TEST(DrawFrame, BarEndsStopOnTheFrameOrAtTheSideOfTheBarTheyMeet) {
    // x(n) and y(n) on a 1006-twip box: 240 306 372 437 503 569 634 700 766; HalfBar 17.
    struct Case {
        const char* entry;
        std::array<double, 4> rect;
    };
    // The first digit of each pair is x and the second y, and the bar spans HalfBar on both sides
    // of its grid line. An end at 0 or 8 stops at the opening's edge. An interior end moves
    // HalfBar toward the other end, even with no other entry: "42-48k" starts at 372 + 17 = 389.
    const Case cases[] = {
        {"02-82o", {240, 355, 766, 389}}, // frame to frame
        {"40-48k", {486, 240, 520, 766}}, // full height, no pull-back
        {"42-48k", {486, 389, 520, 766}}, // starts on a bar at y(2)
        {"04-44o", {240, 486, 486, 520}}, // ends on a bar at x(4)
        {"14-74o", {323, 486, 683, 520}}, // both ends on bars
        {"42-48K", {520, 355, 486, 783}}, // only a lower-case "k" is vertical
    };
    for (const Case& c : cases) {
        RecordingCanvas pic(1006);
        DrawFrame(pic, ModelWithBars({c.entry}), DistinctSettings());
        const auto fills = barFills(pic);
        ASSERT_EQ(fills.size(), 1u) << c.entry;
        EXPECT_EQ((std::array{fills[0].x1, fills[0].y1, fills[0].x2, fills[0].y2}), c.rect)
            << c.entry;
        EXPECT_EQ(fills[0].colour, (RgbColour{100, 200, 100}));
        const CanvasCall& outline = pic.calls().back();
        EXPECT_EQ(outline.kind, CanvasCallKind::Box);
        EXPECT_EQ((std::array{outline.x1, outline.y1, outline.x2, outline.y2}), c.rect);
        EXPECT_EQ(outline.colour, (RgbColour{0, 0, 0}));
    }
}

TEST(DrawFrame, MalformedEntriesAreSkippedAndTheRestDrawnInSlotOrder) {
    RecordingCanvas pic(1006);
    // Entries with a 9 or a letter in a digit place, and an empty text, are skipped without ending
    // the list. The two valid bars keep slot order: the horizontal one (y1 355) comes first, then
    // the vertical one (x1 486).
    DrawFrame(pic, ModelWithBars({"02-82o", "9x-82o", "02-92o", "", "40-48k"}), DistinctSettings());
    const auto fills = barFills(pic);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].y1, 355);
    EXPECT_EQ(fills[1].x1, 486);
}

TEST(DrawFrame, ReadingStopsAtTheEndMarkerOrAtTheLastSlot) {
    // The marker in slot 1 ends reading, so the later "40-48k" is not drawn; a table with no
    // marker draws every slot.
    ConstructionModel m = ModelWithBars({"02-82o", "******", "40-48k"});
    RecordingCanvas stopped(1006);
    DrawFrame(stopped, m, DistinctSettings());
    EXPECT_EQ(barFills(stopped).size(), 1u);

    ConstructionModel full;
    full.LineTable.fill(QStringLiteral("02-82o"));
    RecordingCanvas all(1006);
    DrawFrame(all, full, DistinctSettings());
    EXPECT_EQ(barFills(all).size(), size_t(LineSlots));
}

TEST(DrawFrame, OutlinesTakeTheCanvasLineWidthAndStyle) {
    RecordingCanvas pic(1006);
    pic.SetDrawWidth(3);
    pic.SetDrawStyle(DashLine);
    DrawFrame(pic, ModelWithBars({"02-82o"}), DistinctSettings());
    // Every call, the clear included, keeps the canvas width 3 and DashLine. DrawFrame is expected
    // not to apply DistinctSettings' own widths or DotLine.
    for (const CanvasCall& c : pic.calls()) {
        EXPECT_EQ(c.width, 3);
        EXPECT_EQ(c.style, DashLine);
    }
}
