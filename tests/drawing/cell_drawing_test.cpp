/*
 * Tests for DrawConstruction that draw cells on a RecordingCanvas and check the recorded canvas
 * calls, with exact twip corners, colours, widths and styles. drawCell feeds one cell at a time
 * through DistinctSettings, so each call's role can be told from its colour alone. hasCall and
 * corners compare rectangles with exact double equality, so every expected number must be hit
 * precisely. marksOf reduces a drawing to the side on which each kind of opening mark or fitting
 * stands, which lets the direction-flag cases be listed compactly as five-letter strings.
 */
#include "drawing/construction_drawing.h"
#include "drawing_test_support.h"
#include "picture_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

// The tests identify each call's role by these colours, so they must equal the colours
// DistinctSettings assigns; a change there breaks every colour comparison below.
const RgbColour Black{0, 0, 0};
const RgbColour Grey{200, 200, 200};
const RgbColour Bead{1, 2, 3};
const RgbColour Direction{4, 5, 6};
const RgbColour LeafFill{100, 100, 200};
const RgbColour Glass{250, 250, 5};

// Draws one cell on a 4000-twip canvas (FrameWidth 240, grid unit 390).
std::vector<CanvasCall> drawCell(const CellRecord& cell, const PanelSource& panels = nullptr) {
    // The default source returns a non-null 8 by 16 image, so door types draw their panel Picture
    // calls unless a caller passes another source.
    RecordingCanvas pic(4000);
    const PanelSource source =
        panels ? panels : [](const QString&) { return QImage(8, 16, QImage::Format_RGB32); };
    DrawConstruction(pic, ModelWithCells({cell}), DistinctSettings(), source);
    return pic.calls();
}

std::array<double, 4> corners(const CanvasCall& c) {
    return {c.x1, c.y1, c.x2, c.y2};
}

// True if any call matches kind, all four corners exactly and colour; order and duplicates are
// ignored.
bool hasCall(const std::vector<CanvasCall>& calls, CanvasCallKind kind, std::array<double, 4> rect,
             RgbColour colour) {
    return std::any_of(calls.begin(), calls.end(), [&](const CanvasCall& c) {
        return c.kind == kind && corners(c) == rect && c.colour == colour;
    });
}

} // namespace

TEST(DrawConstruction, WorkedCellGivesPaneSashAndGlassRectangles) {
    // Row 1, column 1, four columns by eight rows: only the right edge meets a bar.
    const auto glass = drawCell(Cell(0, 1, 1, 4, 8));
    // An 8-row pane spans 440 to 3560, which is 8 times 390. The right edge would reach 440 plus 4
    // times 390, or 2000, but it meets a bar and is pulled back 100 to 1900.
    ASSERT_EQ(glass.size(), 2u);
    EXPECT_EQ(corners(glass[0]), (std::array<double, 4>{440, 440, 1900, 3560}));
    EXPECT_EQ(glass[0].colour, Glass);
    EXPECT_EQ(glass[1].colour, Bead);
    EXPECT_EQ(glass[1].width, 2);

    const auto sash = drawCell(Cell(1, 1, 1, 4, 8));
    using K = CanvasCallKind;
    // Eight calls per sash cell: leaf fill, leaf outline, four corner mitres, glass and bead. The
    // later state test relies on this count.
    ASSERT_EQ(sash.size(), 8u);
    EXPECT_EQ(sash[0].kind, K::FilledBox);
    // Glass sits 240, one FrameWidth, inside the sash on every side: 413 plus 240 gives 653, and
    // 1953 less 240 gives 1713.
    EXPECT_EQ(corners(sash[0]), (std::array<double, 4>{413, 413, 1953, 3613}));
    EXPECT_EQ(sash[0].colour, LeafFill);
    EXPECT_EQ(sash[1].kind, K::Box);
    EXPECT_EQ(sash[1].colour, Black);
    // Each mitre runs diagonally from a sash corner 240 inward toward the glass corner.
    EXPECT_EQ(corners(sash[2]), (std::array<double, 4>{413, 413, 653, 653}));
    EXPECT_EQ(corners(sash[3]), (std::array<double, 4>{413, 3613, 653, 3373}));
    EXPECT_EQ(corners(sash[4]), (std::array<double, 4>{1953, 413, 1713, 653}));
    EXPECT_EQ(corners(sash[5]), (std::array<double, 4>{1953, 3613, 1713, 3373}));
    EXPECT_EQ(corners(sash[6]), (std::array<double, 4>{653, 653, 1713, 3373}));
    EXPECT_EQ(sash[6].colour, Glass);
    EXPECT_EQ(corners(sash[7]), (std::array<double, 4>{653, 653, 1713, 3373}));
    EXPECT_EQ(sash[7].colour, Bead);
}

TEST(DrawConstruction, PaneEdgesArePulledBackOnlyWhereTheyMeetABar) {
    struct Case {
        CellRecord cell;
        std::array<double, 4> pane;
    };
    // Worked: column 3 starts at 440 plus 2 times 390, or 1220, and meets a bar on its left,
    // giving 1320. Row 3, column 2 meets bars on all four sides, so x runs 830 plus 100 to 1610
    // less 100.
    const Case cases[] = {
        {Cell(0, 1, 1, 8, 8), {440, 440, 3560, 3560}},
        {Cell(0, 1, 3, 6, 8), {1320, 440, 3560, 3560}},
        {Cell(0, 3, 2, 2, 2), {930, 1320, 1510, 1900}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(corners(drawCell(c.cell)[0]), c.pane) << int(c.cell.Column);
}

TEST(DrawConstruction, TwoLeavesMeetAroundTheExactMiddleOfTheSash) {
    // Sash 413..1953: middle 1183, leaf gap 16, frame 240.
    const auto calls = drawCell(Cell(13, 1, 1, 4, 8));
    // The middle 1183 less half the 16 gap is 1167 and plus half is 1199. Each leaf's bead box is
    // inset 240 from its own edges, so it ends at 927 and starts at 1439.
    EXPECT_TRUE(hasCall(calls, CanvasCallKind::FilledBox, {413, 413, 1167, 3613}, LeafFill));
    EXPECT_TRUE(hasCall(calls, CanvasCallKind::FilledBox, {1199, 413, 1953, 3613}, LeafFill));
    EXPECT_TRUE(hasCall(calls, CanvasCallKind::Line, {1199, 413, 1439, 653}, Black));
    EXPECT_TRUE(hasCall(calls, CanvasCallKind::Line, {1167, 3613, 927, 3373}, Black));
    EXPECT_TRUE(hasCall(calls, CanvasCallKind::Box, {653, 653, 927, 3373}, Bead));
    EXPECT_TRUE(hasCall(calls, CanvasCallKind::Box, {1439, 653, 1713, 3373}, Bead));
}

TEST(DrawConstruction, WorkedMarksOfSideHungSlideAndFanlightCells) {
    const auto sideHung = drawCell(Cell(2, 1, 1, 4, 8));
    using K = CanvasCallKind;
    // Both direction lines meet at the glass's left edge at height 2013, the middle of 653..3373.
    EXPECT_TRUE(hasCall(sideHung, K::Line, {1713, 653, 653, 2013}, Direction));
    EXPECT_TRUE(hasCall(sideHung, K::Line, {1713, 3373, 653, 2013}, Direction));
    // Hinge tabs are 53 wide and 318 tall, standing just outside the sash's right edge at its top
    // and bottom.
    EXPECT_TRUE(hasCall(sideHung, K::FilledBox, {1953, 413, 2006, 731}, Grey));
    EXPECT_TRUE(hasCall(sideHung, K::FilledBox, {1953, 3613, 2006, 3295}, Grey));
    EXPECT_TRUE(hasCall(sideHung, K::Box, {1953, 3613, 2006, 3295}, Black));
    // The handle is 80 wide and 382 tall, centred on 2013, since 1822 plus 2204 is twice 2013.
    EXPECT_TRUE(hasCall(sideHung, K::FilledBox, {493, 1822, 573, 2204}, Grey));
    EXPECT_TRUE(hasCall(sideHung, K::Box, {493, 1822, 573, 2204}, Black));

    const auto slide = drawCell(Cell(12, 1, 1, 4, 8));
    // The arrow shaft is horizontal, and its two head strokes run 151 right and 151 up or down
    // from the tip at 918.
    EXPECT_TRUE(hasCall(slide, K::Line, {918, 2693, 1448, 2693}, Direction));
    EXPECT_TRUE(hasCall(slide, K::Line, {918, 2693, 1069, 2542}, Direction));
    EXPECT_TRUE(hasCall(slide, K::Line, {918, 2693, 1069, 2844}, Direction));

    const auto fanlight = drawCell(Cell(6, 1, 1, 4, 8));
    // A line from the bottom-left glass corner to the top middle, 1183; the handle here lies flat,
    // 382 wide and 80 tall, centred on that middle.
    EXPECT_TRUE(hasCall(fanlight, K::Line, {653, 3373, 1183, 653}, Direction));
    EXPECT_TRUE(hasCall(fanlight, K::FilledBox, {992, 493, 1374, 573}, Grey));
}

TEST(DrawConstruction, EachTypeDrawsItsPrimitivesWithTheirWidthsAndStyles) {
    struct Case {
        int type;
        int filled, boxes, lines, pictures;
        // Counts Direction-coloured lines drawn dotted. Any solid one is counted as an arrow line
        // instead.
        int directionLines; // in the direction line's width and style
        int arrowLines;     // in its width, always solid
        int beads;
    };
    const Case cases[] = {
        {0, 1, 1, 0, 0, 0, 0, 1},    {1, 2, 2, 4, 0, 0, 0, 1},   {2, 5, 5, 6, 0, 2, 0, 1},
        {3, 5, 5, 8, 0, 4, 0, 1},    {4, 9, 9, 12, 0, 4, 0, 2},  {5, 9, 9, 14, 0, 6, 0, 2},
        {6, 3, 3, 6, 0, 2, 0, 1},    {7, 3, 3, 6, 0, 2, 0, 1},   {8, 6, 6, 6, 1, 2, 0, 1},
        {9, 11, 11, 12, 2, 4, 0, 2}, {10, 5, 5, 6, 1, 2, 0, 1},  {11, 9, 9, 12, 2, 4, 0, 2},
        {12, 2, 2, 9, 0, 2, 3, 1},   {13, 4, 4, 12, 0, 4, 0, 2}, {14, 4, 4, 8, 0, 4, 0, 1},
        {15, 3, 3, 6, 0, 2, 0, 1},
    };
    for (const Case& c : cases) {
        const auto calls = drawCell(Cell(c.type, 1, 1, 4, 8));
        EXPECT_EQ(CountCalls(calls, CanvasCallKind::FilledBox), c.filled) << c.type;
        EXPECT_EQ(CountCalls(calls, CanvasCallKind::Box), c.boxes) << c.type;
        EXPECT_EQ(CountCalls(calls, CanvasCallKind::Line), c.lines) << c.type;
        EXPECT_EQ(CountCalls(calls, CanvasCallKind::Picture), c.pictures) << c.type;
        int direction = 0, arrow = 0, beads = 0;
        for (const CanvasCall& call : calls) {
            if (call.colour == Direction && call.kind == CanvasCallKind::Line) {
                EXPECT_EQ(call.width, 3) << c.type;
                (call.style == DotLine ? direction : arrow)++;
                // Only type 12 may draw solid Direction lines, its slide arrow; every other
                // direction line must be dotted.
                EXPECT_TRUE(call.style == DotLine || (c.type == 12 && call.style == SolidLine));
            } else if (call.colour == Bead) {
                EXPECT_EQ(call.width, 2) << c.type;
                EXPECT_EQ(call.style, SolidLine) << c.type;
                ++beads;
            } else {
                // Bodies, mitres and fittings: one pixel, solid.
                EXPECT_EQ(call.width, 1) << c.type;
                EXPECT_EQ(call.style, SolidLine) << c.type;
            }
            // Grey is used only for fittings, which must always be drawn as filled boxes.
            if (call.colour == Grey) {
                EXPECT_EQ(call.kind, CanvasCallKind::FilledBox) << c.type;
            }
        }
        EXPECT_EQ(direction, c.directionLines) << c.type;
        EXPECT_EQ(arrow, c.arrowLines) << c.type;
        EXPECT_EQ(beads, c.beads) << c.type;
    }
}

TEST(DrawConstruction, EntranceDoorTabsAreWiderThanKitchenDoorTabs) {
    // Tabs are picked out as grey calls 318 tall. Collecting widths into a set shows whether every
    // tab of a type has the same width.
    auto tabWidths = [](int type) {
        std::set<double> widths;
        for (const CanvasCall& c : drawCell(Cell(type, 1, 1, 4, 8)))
            if (c.colour == Grey && std::abs(c.y2 - c.y1) == 318)
                widths.insert(std::abs(c.x2 - c.x1));
        return widths;
    };
    // Types 8 and 9 give 80-twip tabs, type 10 gives 53, the same width as the side-hung tabs
    // above.
    EXPECT_EQ(tabWidths(8), (std::set<double>{80}));
    EXPECT_EQ(tabWidths(10), (std::set<double>{53}));
    EXPECT_EQ(tabWidths(9), (std::set<double>{80}));
}

namespace {

// Where the marks of a cell filling the grid stand: glass 653..3373 both
// ways, middle 2013. L left, R right, B both, C centre, - none.
struct MarkSides {
    char apex = '-';   // triangle apexes
    char tabs = '-';   // hinge tabs
    char handle = '-'; // upright handle
    char tilt = '-';   // tilt-mark apexes
    char arrow = '-';  // slide arrow head
};

// One side gives its own letter. Two or more distinct sides, including C with L or R, collapse to
// B.
char sideOf(const std::set<char>& sides) {
    if (sides.empty())
        return '-';
    if (sides.size() > 1)
        return 'B';
    return *sides.begin();
}

// The glass bounds and middle hold only for a cell filling the 8 by 8 grid, which is why the flag
// cases use that size.
MarkSides marksOf(const std::vector<CanvasCall>& calls) {
    const double g1 = 653, g2 = 3373, mid = 2013;
    auto side = [mid](double x) { return x == mid ? 'C' : x < mid ? 'L' : 'R'; };
    std::set<char> apex, tabs, handle, tilt, arrow;
    for (const CanvasCall& c : calls) {
        if (c.kind == CanvasCallKind::FilledBox && c.colour == Grey) {
            const double height = std::abs(c.y2 - c.y1);
            // A 318-tall grey box lying above or below the glass is a tab. A 382-tall one is an
            // upright handle. A flat 382-wide handle, 80 tall, is not counted.
            if (height == 318 && c.y1 != c.y2 && (c.y1 < g1 || c.y1 > g2))
                tabs.insert(side(c.x1));
            else if (height == 382)
                handle.insert(side((c.x1 + c.x2) / 2));
        }
        if (c.kind != CanvasCallKind::Line || c.colour != Direction)
            continue;
        // A solid Direction line that is not horizontal is an arrow head stroke. A line ending at
        // mid height is a triangle side ending at its apex. A line from the bottom glass edge to
        // the top is a tilt mark, placed by where it ends.
        if (c.style == SolidLine && c.y1 != c.y2)
            arrow.insert(side(c.x1));
        else if (c.y2 == mid)
            apex.insert(side(c.x2));
        else if (c.y1 == g2 && c.y2 == g1)
            tilt.insert(side(c.x2));
    }
    return {sideOf(apex), sideOf(tabs), sideOf(handle), sideOf(tilt), sideOf(arrow)};
}

} // namespace

TEST(DrawConstruction, DirectionFlagMovesMarksAndFittingsToTheOtherSide) {
    struct Case {
        int type;
        int flag;
        const char* sides; // apex, tabs, handle, tilt, arrow
    };
    const Case cases[] = {
        {2, 0, "LRL--"},   {2, -1, "RLR--"}, {3, 0, "LRLC-"},   {3, -1, "RLRC-"}, {8, 0, "LRL--"},
        {8, -1, "RLR--"},  {10, 0, "LRL--"}, {10, -1, "RLR--"}, {4, 0, "BBR--"},  {4, -1, "BBL--"},
        {5, 0, "BBRR-"},   {5, -1, "BBLL-"}, {9, 0, "BBR--"},   {9, -1, "BBL--"}, {11, 0, "BBR--"},
        {11, -1, "BBL--"}, {12, 0, "---CL"}, {12, 1, "---CR"},  {13, 0, "---B-"},
    };
    for (const Case& c : cases) {
        const MarkSides m = marksOf(drawCell(Cell(c.type, 1, 1, 8, 8, c.flag)));
        const std::string got{m.apex, m.tabs, m.handle, m.tilt, m.arrow};
        EXPECT_EQ(got, c.sides) << "type " << c.type << " flag " << c.flag;
    }
}

TEST(DrawConstruction, DirectionFlagChangesNothingOfTheOtherTypes) {
    // Types whose marks are symmetric or absent must give identical call counts and corners
    // whatever the flag.
    for (int type : {0, 1, 6, 7, 13, 14, 15}) {
        const auto normal = drawCell(Cell(type, 1, 1, 4, 8, 0));
        const auto mirrored = drawCell(Cell(type, 1, 1, 4, 8, -1));
        ASSERT_EQ(normal.size(), mirrored.size()) << type;
        for (size_t i = 0; i < normal.size(); ++i)
            EXPECT_EQ(corners(normal[i]), corners(mirrored[i])) << type << " call " << i;
    }
}

TEST(DrawConstruction, DoorPanelsFillTheGlassLessTwentyTwipsOnePerLeaf) {
    const auto single = drawCell(Cell(8, 1, 1, 4, 8));
    using K = CanvasCallKind;
    // For Picture calls the last two values are width and height, not a corner. The glass is 1060
    // by 2720, and less 20 per side this gives 1020 by 2680 at 673, 673.
    EXPECT_TRUE(hasCall(single, K::Picture, {673, 673, 1020, 2680}, RgbColour{}));
    // Glass 653..1713, middle 1183: leaf width round(530 - 240 - 16) = 274.
    const auto pair = drawCell(Cell(11, 1, 1, 4, 8));
    // Each leaf's panel is 274 less 40, or 234 wide. The second starts 20 inside the right leaf's
    // glass at 1439.
    EXPECT_TRUE(hasCall(pair, K::Picture, {673, 673, 234, 2680}, RgbColour{}));
    EXPECT_TRUE(hasCall(pair, K::Picture, {1459, 673, 234, 2680}, RgbColour{}));
}

TEST(DrawConstruction, DoorWithoutPanelPictureIsDrawnWhole) {
    const PanelSource none = [](const QString&) { return QImage(); };
    for (int type : {8, 9, 10, 11}) {
        const auto withPanel = drawCell(Cell(type, 1, 1, 4, 8));
        const auto without = drawCell(Cell(type, 1, 1, 4, 8), none);
        EXPECT_EQ(CountCalls(without, CanvasCallKind::Picture), 0) << type;
        // A null panel image removes only the Picture calls; every other call is still drawn.
        EXPECT_EQ(without.size() + size_t(CountCalls(withPanel, CanvasCallKind::Picture)),
                  withPanel.size())
            << type;
    }
}

TEST(DrawConstruction, PanelComesFromTheDataFolderIgnoringCaseElseFromTheProgram) {
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("panel")));
    QImage own(4, 6, QImage::Format_RGB32);
    own.fill(Qt::red);
    // The file is saved with an upper-case name so that type 8 finding its 4 by 6 image shows the
    // lookup ignores case.
    ASSERT_TRUE(own.save(data.filePath(QStringLiteral("panel/00000.BMP")), "BMP"));

    auto pictureSize = [&](int type) {
        RecordingCanvas pic(4000);
        DrawConstruction(pic, ModelWithCells({Cell(type, 1, 1, 4, 8)}), DistinctSettings(),
                         data.path());
        for (const CanvasCall& c : pic.calls())
            if (c.kind == CanvasCallKind::Picture)
                return c.pictureSize;
        return QSize();
    };
    EXPECT_EQ(pictureSize(8), QSize(4, 6));
    // No data file exists for this name, so the built-in resource picture is used.
    EXPECT_EQ(pictureSize(10), QImage(QStringLiteral(":/panel/00000h.bmp")).size());

    // A file that does not decode gives way to the program's own.
    QFile broken(data.filePath(QStringLiteral("panel/00000h.bmp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a bitmap");
    broken.close();
    EXPECT_EQ(pictureSize(10), QImage(QStringLiteral(":/panel/00000h.bmp")).size());
    EXPECT_FALSE(QImage(QStringLiteral(":/panel/00000h.bmp")).isNull());

    // So does one cut short, which its decoder alone would read in part.
    const QByteArray cut = DecodableHalf(PictureBytes(PatternedImage({40, 60}), "BMP"), "bmp");
    ASSERT_FALSE(cut.isEmpty());
    // Without differing sizes, a partly decoded 40 by 60 picture could not be told apart from the
    // built-in one.
    ASSERT_NE(QImage(QStringLiteral(":/panel/00000h.bmp")).size(), QSize(40, 60));
    ASSERT_TRUE(WriteFileBytes(data.filePath(QStringLiteral("panel/00000h.bmp")), cut));
    EXPECT_EQ(pictureSize(10), QImage(QStringLiteral(":/panel/00000h.bmp")).size());
}

TEST(DrawConstruction, UnknownTypesAreSkippedAndLaterCellsDrawn) {
    RecordingCanvas pic(4000);
    ConstructionModel m = ModelWithCells({Cell(16, 1, 1, 4, 8), Cell(0, 1, 5, 4, 8)});
    // Type 16 produces no calls, and the following type 0 cell still gives its glass and bead.
    DrawConstruction(pic, m, DistinctSettings(), PanelSource());
    ASSERT_EQ(pic.calls().size(), 2u);
    EXPECT_EQ(pic.calls()[0].colour, Glass);
}

TEST(DrawConstruction, FirstCellTakesTheCanvasStateAndLaterCellsStartPlain) {
    RecordingCanvas pic(4000);
    pic.SetDrawWidth(4);
    pic.SetDrawStyle(DashLine);
    DrawConstruction(pic, ModelWithCells({Cell(1, 1, 1, 4, 8), Cell(1, 1, 5, 4, 8)}),
                     DistinctSettings(), PanelSource());
    const auto& calls = pic.calls();
    // Two sash cells of 8 calls each. Index 1 is the first cell's outline, still in the caller's
    // width and style, and index 9 is the second cell's outline, back to 1 and solid.
    ASSERT_EQ(calls.size(), 16u);
    EXPECT_EQ(calls[1].width, 4);
    EXPECT_EQ(calls[1].style, DashLine);
    EXPECT_EQ(calls[9].width, 1);
    EXPECT_EQ(calls[9].style, SolidLine);
    // Drawing leaves the canvas at width 1 and solid, but an empty model issues no calls and
    // leaves the canvas state as the caller set it.
    EXPECT_EQ(pic.DrawWidth(), 1);
    EXPECT_EQ(pic.DrawStyle(), SolidLine);

    RecordingCanvas empty(4000);
    empty.SetDrawWidth(4);
    DrawConstruction(empty, ConstructionModel(), DistinctSettings(), PanelSource());
    EXPECT_TRUE(empty.calls().empty());
    EXPECT_EQ(empty.DrawWidth(), 4);
}

TEST(DrawConstruction, CellCountBeyondTheTableDrawsTheTableOnly) {
    ConstructionModel m;
    m.CellTable.fill(Cell(0, 1, 1, 8, 8));
    // CellCount exceeds the table. Each type 0 cell gives 2 calls, so only the CellSlots entries
    // of the table are drawn.
    m.CellCount = 200;
    RecordingCanvas pic(4000);
    DrawConstruction(pic, m, DistinctSettings(), PanelSource());
    EXPECT_EQ(pic.calls().size(), size_t(2 * CellSlots));
}
