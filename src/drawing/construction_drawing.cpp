/*
 * Draws a construction onto a Canvas in twips, in two passes that share one layout from
 * ComputeDrawingLayout. DrawFrame clears the canvas and paints the frame, its mitres and the glass
 * of the whole opening, then lays each bar of the line table on top as a filled, outlined strip.
 * DrawConstruction then walks the cell table with one CellPainter. Its draw call stores the cell's
 * glass rectangle and middle in members, then calls the mark routines for that cell type, and
 * those routines read the stored values. Canvas line width and style are shared state: each
 * routine sets what it needs, and draw leaves a solid one-pixel line behind.
 */
#include "drawing/construction_drawing.h"

#include "drawing/drawing_layout.h"
#include "shell/number_text.h"

#include <algorithm>

namespace {

constexpr RgbColour Black{0, 0, 0};
constexpr RgbColour FittingGrey{200, 200, 200};

// Rounds through RoundHalfEven but keeps the double type that the canvas calls take.
double roundEven(double v) {
    return static_cast<double>(RoundHalfEven(v));
}

// Maps '0'..'8' to 0..8 and anything else to -1, so the '*' of the end marker fails too.
int gridDigit(QChar c) {
    return c >= u'0' && c <= u'8' ? c.unicode() - u'0' : -1;
}

// A bar as the frame drawing reads it: only a lower-case "k" makes a bar
// vertical, any other kind letter draws it horizontal. Entries whose grid
// digits are not 0-8 are left out.
std::optional<Bar> barOfEntry(const QString& entry) {
    // Only the length is checked. Index 2 and anything past index 5 are never read, so this
    // accepts entries that ParseLineEntry refuses.
    if (entry.size() < 6)
        return std::nullopt;
    Bar bar{gridDigit(entry.at(0)), gridDigit(entry.at(1)), gridDigit(entry.at(3)),
            gridDigit(entry.at(4)), entry.at(5) == u'k'};
    if (bar.x1 < 0 || bar.y1 < 0 || bar.x2 < 0 || bar.y2 < 0)
        return std::nullopt;
    return bar;
}

// Fitting sizes of one cell.
struct Fittings {
    double Unit = 0; // width of a hinge tab
    double TabLength = 0;
    double HandleWidth = 0;
    double HandleLength = 0;
};

// With FrameWidth 360 this gives Unit 80, TabLength 480, HandleWidth 120 and HandleLength 576. For
// types 8 and 9 Unit then becomes 120, while the other three keep the values derived from 80.
Fittings fittingsFor(int frameWidth, int cellType) {
    Fittings f;
    f.Unit = roundEven(frameWidth / 4.5);
    f.TabLength = 6 * f.Unit;
    f.HandleWidth = roundEven(1.5 * f.Unit);
    f.HandleLength = roundEven(1.2 * f.TabLength);
    // Entrance doors carry heavier hinges: wider tabs, same lengths.
    if (cellType == 8 || cellType == 9)
        f.Unit = roundEven(1.5 * f.Unit);
    return f;
}

// Two corners in canvas twips. Callers do not keep x1 < x2 or y1 < y2: leftTabs and the bottom
// hinge tab give reversed pairs.
struct Rect {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// Hinge tabs stand outside the sash, from its outer edge outwards: the x of
// that edge's side and of the tab's far side.
struct TabColumn {
    double x1;
    double x2;
};

enum class Body { None, FixedGlass, OneSash, TwoLeaves };

// Types 0-15 each map to a body; any other value gives None, and draw then paints nothing for that
// cell.
Body bodyOf(int cellType) {
    switch (cellType) {
    case 0:
        return Body::FixedGlass;
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
    case 10:
    case 12:
    case 14:
    case 15:
        return Body::OneSash;
    case 4:
    case 5:
    case 9:
    case 11:
    case 13:
        return Body::TwoLeaves;
    default:
        return Body::None;
    }
}

bool isOneOf(int cellType, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), cellType) != types.end();
}

// Draws one cell: its body, then its panel, marks and fittings.
class CellPainter {
public:
    // Colours and line settings are copied here. The layout and the panel source are held by
    // reference, so they must outlive the painter, as they do in DrawConstruction.
    CellPainter(Canvas& pic, const DrawingLayout& layout, const DrawingSettings& settings,
                const PanelSource& panels)
        : pic_(pic), l_(layout), panels_(panels),
          leafFill_(settings.DrawingColours[LeafFillColour]),
          glass_(settings.DrawingColours[GlassColour]),
          bead_(settings.DrawingColours[BeadLineColour]),
          direction_(settings.DrawingColours[DirectionLineColour]),
          beadWidth_(settings.LineSettings[BeadLineWidth]),
          directionWidth_(settings.LineSettings[DirectionLineWidth]),
          directionStyle_(settings.LineSettings[DirectionLineStyle]) {}

    void draw(const CellRecord& cell);

private:
    Rect paneOf(const CellRecord& cell) const;
    Rect sashOf(const Rect& pane) const;
    void glassWithBead(const Rect& r);
    void outerMitres(const Rect& sash);
    void oneSash(const Rect& sash);
    void twoLeaves(const Rect& sash);

    void directionStyle();
    void fittingStyle();
    void fitting(const Rect& r);
    TabColumn rightTabs() const;
    TabColumn leftTabs() const;
    void hingePair(const TabColumn& tabs); // top and bottom
    void middleTab(const TabColumn& tabs);
    void sideHandle(double cx); // upright, centred on cx and the glass middle
    void panel(const QString& fileName, double left, double top, double width, double height);

    void sideHungMarks(); // types 2, 3, 8, 10
    void tiltMarks();     // types 3, 6, 12, 15
    void reverseMarks();  // type 7
    void pairMarks();     // types 4, 5, 9, 11
    void leafTilt(bool rightLeaf);
    void pivotMarks(); // type 14

    Canvas& pic_;
    const DrawingLayout& l_;
    const PanelSource& panels_;
    RgbColour leafFill_, glass_, bead_, direction_;
    int beadWidth_, directionWidth_, directionStyle_;

    // The cell being drawn.
    int type_ = 0;
    bool mirrored_ = false;
    Fittings f_;
    Rect g_;        // glass rectangle (both leaves of a pair)
    double mx_ = 0; // middle of the glass rectangle
    double my_ = 0;
};

Rect CellPainter::paneOf(const CellRecord& cell) const {
    Rect r;
    r.x1 = (cell.Column - 1) * l_.GridUnitX + l_.FrameWidth + l_.Margin;
    r.y1 = (cell.Row - 1) * l_.GridUnitY + l_.FrameWidth + l_.Margin;
    r.x2 = r.x1 + cell.ColumnSpan * l_.GridUnitX;
    r.y2 = r.y1 + cell.RowSpan * l_.GridUnitY;
    // Edges against a bar stop at its side; edges on the frame stay.
    if (cell.Column > 1)
        r.x1 += l_.HalfBar;
    if (cell.Row > 1)
        r.y1 += l_.HalfBar;
    if (cell.Column + cell.ColumnSpan - 1 < GridLines)
        r.x2 -= l_.HalfBar;
    if (cell.Row + cell.RowSpan - 1 < GridLines)
        r.y2 -= l_.HalfBar;
    return r;
}

// The sash reaches past the pane by SashLip on the left and top and by twice that on the right and
// bottom. With SashLip 40, a pane from 1880 to 2750 gives a sash from 1840 to 2830.
Rect CellPainter::sashOf(const Rect& pane) const {
    return {roundEven(pane.x1 - l_.SashLip), roundEven(pane.y1 - l_.SashLip),
            roundEven(pane.x2 + 2 * l_.SashLip), roundEven(pane.y2 + 2 * l_.SashLip)};
}

// The bead is drawn in the bead width, then the width drops back to 1; the draw style is left
// unchanged.
void CellPainter::glassWithBead(const Rect& r) {
    pic_.FilledBox(r.x1, r.y1, r.x2, r.y2, glass_);
    pic_.SetDrawWidth(beadWidth_);
    pic_.Box(r.x1, r.y1, r.x2, r.y2, bead_);
    pic_.SetDrawWidth(1);
}

// Each sash corner gets one diagonal running FrameWidth inwards to the glass corner, which draws
// the mitre of the stiles.
void CellPainter::outerMitres(const Rect& s) {
    const double fw = l_.FrameWidth;
    pic_.Line(s.x1, s.y1, s.x1 + fw, s.y1 + fw, Black);
    pic_.Line(s.x1, s.y2, s.x1 + fw, s.y2 - fw, Black);
    pic_.Line(s.x2, s.y1, s.x2 - fw, s.y1 + fw, Black);
    pic_.Line(s.x2, s.y2, s.x2 - fw, s.y2 - fw, Black);
}

// The glass is inset by FrameWidth on every side; draw later derives this same rectangle again as
// g_.
void CellPainter::oneSash(const Rect& s) {
    pic_.FilledBox(s.x1, s.y1, s.x2, s.y2, leafFill_);
    pic_.Box(s.x1, s.y1, s.x2, s.y2, Black);
    outerMitres(s);
    const double fw = l_.FrameWidth;
    glassWithBead({s.x1 + fw, s.y1 + fw, s.x2 - fw, s.y2 - fw});
}

// The sash is split at its middle m, leaving 2*LeafGap between the leaves. A sash from 0 to 1000
// with LeafGap 24 gives leaves 0..476 and 524..1000. The four extra diagonals mitre the meeting
// stiles. Each leaf is glazed separately, while g_ still spans both.
void CellPainter::twoLeaves(const Rect& s) {
    const double fw = l_.FrameWidth;
    const double gap = l_.LeafGap;
    const double m = s.x1 + (s.x2 - s.x1) / 2;
    pic_.FilledBox(s.x1, s.y1, m - gap, s.y2, leafFill_);
    pic_.Box(s.x1, s.y1, m - gap, s.y2, Black);
    pic_.FilledBox(m + gap, s.y1, s.x2, s.y2, leafFill_);
    pic_.Box(m + gap, s.y1, s.x2, s.y2, Black);
    outerMitres(s);
    pic_.Line(m + gap, s.y1, m + gap + fw, s.y1 + fw, Black);
    pic_.Line(m + gap, s.y2, m + gap + fw, s.y2 - fw, Black);
    pic_.Line(m - gap, s.y1, m - gap - fw, s.y1 + fw, Black);
    pic_.Line(m - gap, s.y2, m - gap - fw, s.y2 - fw, Black);
    glassWithBead({s.x1 + fw, s.y1 + fw, m - gap - fw, s.y2 - fw});
    glassWithBead({m + gap + fw, s.y1 + fw, s.x2 - fw, s.y2 - fw});
}

void CellPainter::directionStyle() {
    pic_.SetDrawWidth(directionWidth_);
    pic_.SetDrawStyle(directionStyle_);
}

// Fittings always use a solid one-pixel line, whatever style a mark routine set before.
void CellPainter::fittingStyle() {
    pic_.SetDrawWidth(1);
    pic_.SetDrawStyle(SolidLine);
}

void CellPainter::fitting(const Rect& r) {
    pic_.FilledBox(r.x1, r.y1, r.x2, r.y2, FittingGrey);
    pic_.Box(r.x1, r.y1, r.x2, r.y2, Black);
}

// An empty source or a null picture leaves the panel out without an error.
void CellPainter::panel(const QString& fileName, double left, double top, double width,
                        double height) {
    const QImage picture = panels_ ? panels_(fileName) : QImage();
    if (!picture.isNull())
        pic_.PaintPicture(picture, left, top, width, height);
}

// Tabs start at the sash's outer edge, one FrameWidth beyond the glass, and are one Unit wide.
// leftTabs runs leftwards, so its x2 is the smaller x.
TabColumn CellPainter::rightTabs() const {
    return {g_.x2 + l_.FrameWidth, g_.x2 + l_.FrameWidth + f_.Unit};
}

TabColumn CellPainter::leftTabs() const {
    return {g_.x1 - l_.FrameWidth, g_.x1 - l_.FrameWidth - f_.Unit};
}

// The top tab hangs down TabLength from the sash top, and the bottom tab rises the same distance
// from the sash bottom.
void CellPainter::hingePair(const TabColumn& tabs) {
    const double fw = l_.FrameWidth;
    const Rect top{tabs.x1, g_.y1 - fw, tabs.x2, g_.y1 - fw + f_.TabLength};
    const Rect bottom{tabs.x1, g_.y2 + fw, tabs.x2, g_.y2 + fw - f_.TabLength};
    pic_.FilledBox(top.x1, top.y1, top.x2, top.y2, FittingGrey);
    pic_.FilledBox(bottom.x1, bottom.y1, bottom.x2, bottom.y2, FittingGrey);
    pic_.Box(top.x1, top.y1, top.x2, top.y2, Black);
    pic_.Box(bottom.x1, bottom.y1, bottom.x2, bottom.y2, Black);
}

void CellPainter::middleTab(const TabColumn& tabs) {
    fitting(
        {tabs.x1, roundEven(my_ - f_.TabLength / 2), tabs.x2, roundEven(my_ + f_.TabLength / 2)});
}

// The handle is centred on (cx, my_). Callers pass the middle of a stile, outside the glass by
// FrameWidth/2.
void CellPainter::sideHandle(double cx) {
    fitting({cx - f_.HandleWidth / 2, my_ - f_.HandleLength / 2, cx + f_.HandleWidth / 2,
             my_ + f_.HandleLength / 2});
}

// Unmirrored, the direction lines run from the right glass corners to the left middle, the hinges
// go on the right and the handle on the left stile. Mirrored swaps all three. Types 8 and 10 first
// get a panel inset by 20 twips on each side, so the lines lie over it. Type 8 also gets a middle
// hinge.
void CellPainter::sideHungMarks() {
    const double fw = l_.FrameWidth;
    if (type_ == 8 || type_ == 10)
        panel(PanelFileForCellType(type_), g_.x1 + 20, g_.y1 + 20, (g_.x2 - g_.x1) - 40,
              (g_.y2 - g_.y1) - 40);
    directionStyle();
    if (!mirrored_) {
        pic_.Line(g_.x2, g_.y1, g_.x1, my_, direction_);
        pic_.Line(g_.x2, g_.y2, g_.x1, my_, direction_);
    } else {
        pic_.Line(g_.x1, g_.y1, g_.x2, my_, direction_);
        pic_.Line(g_.x1, g_.y2, g_.x2, my_, direction_);
    }
    fittingStyle();
    const TabColumn tabs = !mirrored_ ? rightTabs() : leftTabs();
    hingePair(tabs);
    if (type_ == 8)
        middleTab(tabs);
    sideHandle(!mirrored_ ? g_.x1 - fw / 2 : g_.x2 + fw / 2);
}

// Both lines rise from the bottom corners to the top middle. Type 12 adds an arrow three quarters
// of the way down. With glass from 0 to 700 it runs from 175 to 525, with barbs of 100 at the left
// end, or at the right end when mirrored. Types 6 and 15 get a lying handle on the top stile.
void CellPainter::tiltMarks() {
    const double fw = l_.FrameWidth;
    directionStyle();
    pic_.Line(g_.x1, g_.y2, mx_, g_.y1, direction_);
    pic_.Line(g_.x2, g_.y2, mx_, g_.y1, direction_);
    if (type_ == 12) {
        // The arrow is always solid, in the direction line's width.
        pic_.SetDrawStyle(SolidLine);
        const double w = g_.x2 - g_.x1;
        const double xa = roundEven(g_.x1 + w / 4);
        const double xb = roundEven(g_.x1 + w / 4 * 3);
        const double ya = roundEven(g_.y1 + (g_.y2 - g_.y1) / 4 * 3);
        const double s = roundEven(w / 7);
        pic_.Line(xa, ya, xb, ya, direction_);
        if (!mirrored_) {
            pic_.Line(xa, ya, xa + s, ya - s, direction_);
            pic_.Line(xa, ya, xa + s, ya + s, direction_);
        } else {
            pic_.Line(xb, ya, xb - s, ya - s, direction_);
            pic_.Line(xb, ya, xb - s, ya + s, direction_);
        }
        pic_.SetDrawStyle(directionStyle_);
    }
    if (type_ == 6 || type_ == 15) {
        fittingStyle();
        fitting(
            {roundEven(mx_ - f_.HandleLength / 2), roundEven(g_.y1 - fw / 2 - f_.HandleWidth / 2),
             roundEven(mx_ + f_.HandleLength / 2), roundEven(g_.y1 - fw / 2 + f_.HandleWidth / 2)});
    }
}

// These lines run from the top corners down to the bottom middle, and the lying handle goes on the
// bottom stile.
void CellPainter::reverseMarks() {
    const double fw = l_.FrameWidth;
    directionStyle();
    pic_.Line(g_.x1, g_.y1, mx_, g_.y2, direction_);
    pic_.Line(g_.x2, g_.y1, mx_, g_.y2, direction_);
    fittingStyle();
    fitting({roundEven(mx_ - f_.HandleLength / 2), roundEven(g_.y2 + fw / 2 - f_.HandleWidth / 2),
             roundEven(mx_ + f_.HandleLength / 2), roundEven(g_.y2 + fw / 2 + f_.HandleWidth / 2)});
}

// lw is the width of one leaf's glass, and types 9 and 11 get an inset panel in each leaf. Each
// leaf's lines run from its outer corners to the middle of its meeting edge. Both outer edges get
// hinges, with a middle one on each for type 9. The handle sits on the right leaf's meeting stile,
// or on the left one when mirrored.
void CellPainter::pairMarks() {
    const double fw = l_.FrameWidth;
    const double gap = l_.LeafGap;
    const double m = mx_;
    if (type_ == 9 || type_ == 11) {
        const QString file = PanelFileForCellType(type_);
        const double lw = roundEven((g_.x2 - g_.x1) / 2 - fw - gap);
        const double height = (g_.y2 - g_.y1) - 40;
        panel(file, g_.x1 + 20, g_.y1 + 20, lw - 40, height);
        panel(file, roundEven(m + fw + gap) + 20, g_.y1 + 20, lw - 40, height);
    }
    directionStyle();
    const double rl = m + gap + fw;
    const double lr = m - gap - fw;
    pic_.Line(g_.x2, g_.y1, rl, my_, direction_);
    pic_.Line(g_.x2, g_.y2, rl, my_, direction_);
    pic_.Line(g_.x1, g_.y1, lr, my_, direction_);
    pic_.Line(g_.x1, g_.y2, lr, my_, direction_);
    fittingStyle();
    hingePair(rightTabs());
    hingePair(leftTabs());
    if (type_ == 9) {
        middleTab(rightTabs());
        middleTab(leftTabs());
    }
    sideHandle(!mirrored_ ? roundEven(m + gap + fw / 2) : roundEven(m - gap - fw / 2));
}

// Marks one leaf as tilting. A line runs from the leaf's outer bottom corner up to the top at the
// middle of that leaf's glass, then down to its inner bottom corner.
void CellPainter::leafTilt(bool rightLeaf) {
    const double fw = l_.FrameWidth;
    const double gap = l_.LeafGap;
    directionStyle();
    if (rightLeaf) {
        const double xr = roundEven(mx_ + gap + fw);
        const double ar = roundEven(xr + (g_.x2 - xr) / 2);
        pic_.Line(g_.x2, g_.y2, ar, g_.y1, direction_);
        pic_.Line(ar, g_.y1, xr, g_.y2, direction_);
    } else {
        const double xl = roundEven(mx_ - gap - fw);
        const double al = roundEven(g_.x1 + (xl - g_.x1) / 2);
        pic_.Line(g_.x1, g_.y2, al, g_.y1, direction_);
        pic_.Line(al, g_.y1, xl, g_.y2, direction_);
    }
}

// A diamond through the middles of the four glass edges, with a tab on each side's middle and no
// hinges or handle.
void CellPainter::pivotMarks() {
    directionStyle();
    const double cx = roundEven(mx_);
    const double cy = roundEven(my_);
    pic_.Line(g_.x1, cy, cx, g_.y1, direction_);
    pic_.Line(g_.x1, cy, cx, g_.y2, direction_);
    pic_.Line(g_.x2, cy, cx, g_.y1, direction_);
    pic_.Line(g_.x2, cy, cx, g_.y2, direction_);
    fittingStyle();
    middleTab(rightTabs());
    middleTab(leftTabs());
}

// The per-cell members are overwritten here before any mark routine reads them. For fixed glass g_
// is the pane. Otherwise g_ is the sash inset by FrameWidth, which spans both leaves of a pair.
void CellPainter::draw(const CellRecord& cell) {
    type_ = cell.CellType;
    mirrored_ = cell.DirectionFlag != 0;
    f_ = fittingsFor(l_.FrameWidth, type_);
    const Body body = bodyOf(type_);
    if (body != Body::None) {
        const Rect pane = paneOf(cell);
        const double fw = l_.FrameWidth;
        if (body == Body::FixedGlass) {
            glassWithBead(pane);
            g_ = pane;
        } else {
            const Rect sash = sashOf(pane);
            if (body == Body::OneSash)
                oneSash(sash);
            else
                twoLeaves(sash);
            g_ = {sash.x1 + fw, sash.y1 + fw, sash.x2 - fw, sash.y2 - fw};
        }
        mx_ = g_.x1 + (g_.x2 - g_.x1) / 2;
        my_ = g_.y1 + (g_.y2 - g_.y1) / 2;
        pic_.SetDrawWidth(1);
        pic_.SetDrawStyle(SolidLine);

        // These tests overlap. Type 3 gets both side-hung and tilt marks, and type 5 gets pair
        // marks plus a tilt on one leaf. Type 13 gets only the two leaf tilts, with no hinges or
        // handle, and types 0 and 1 get no marks.
        if (isOneOf(type_, {2, 3, 8, 10}))
            sideHungMarks();
        if (isOneOf(type_, {3, 6, 12, 15}))
            tiltMarks();
        if (type_ == 7)
            reverseMarks();
        if (isOneOf(type_, {4, 5, 9, 11}))
            pairMarks();
        if (type_ == 5)
            leafTilt(!mirrored_);
        if (type_ == 13) {
            leafTilt(true);
            leafTilt(false);
        }
        if (type_ == 14)
            pivotMarks();
    }
    // Every cell hands the next one a plain one-pixel line.
    pic_.SetDrawWidth(1);
    pic_.SetDrawStyle(SolidLine);
}

} // namespace

// In the 5800-wide square layout the frame spans 200..5600 and the glass 560..5240, the same inner
// edge that FrameGridX(0) and FrameGridX(8) give.
void DrawFrame(Canvas& pic, const ConstructionModel& model, const DrawingSettings& settings) {
    const DrawingLayout l = ComputeDrawingLayout(pic.Width(), model);
    const RgbColour frameFill = settings.DrawingColours[FrameFillColour];
    const RgbColour glass = settings.DrawingColours[GlassColour];
    const int m = l.Margin;
    const int fw = l.FrameWidth;
    const int right = l.AreaRight;
    const int bottom = l.AreaBottom;

    pic.Cls();
    pic.FilledBox(m, m, right, bottom, frameFill);
    pic.Box(m, m, right, bottom, Black);
    pic.FilledBox(m + fw, m + fw, right - fw, bottom - fw, glass);
    pic.Box(m + fw, m + fw, right - fw, bottom - fw, Black);
    pic.Line(m, m, m + fw, m + fw, Black);
    pic.Line(m, bottom, m + fw, bottom - fw, Black);
    pic.Line(right, m, right - fw, m + fw, Black);
    pic.Line(right, bottom, right - fw, bottom - fw, Black);

    const int slots = LineTableLength(model);
    const int hb = l.HalfBar;
    // Only slots before the first end marker are read, and barOfEntry drops malformed ones, so one
    // bad entry does not stop the rest.
    for (int i = 0; i < slots; ++i) {
        const auto bar = barOfEntry(model.LineTable[static_cast<size_t>(i)]);
        if (!bar)
            continue;
        const int x1 = l.FrameGridX(bar->x1);
        const int y1 = l.FrameGridY(bar->y1);
        const int x2 = l.FrameGridX(bar->x2);
        const int y2 = l.FrameGridY(bar->y2);
        // An end on the frame runs to its inner edge; any other end meets a
        // bar and stops at that bar's side.
        int left, top, rightEdge, bottomEdge;
        // Example: "20-28k" with HalfBar 150 gives x 1580..1880 around FrameGridX(2) = 1730. Both
        // of its ends lie on the frame, so y runs from 560 to 5240.
        if (bar->vertical) {
            left = x1 - hb;
            rightEdge = x2 + hb;
            top = y1 + (bar->y1 != 0 ? hb : 0);
            bottomEdge = y2 - (bar->y2 != GridLines ? hb : 0);
        } else {
            left = x1 + (bar->x1 != 0 ? hb : 0);
            rightEdge = x2 - (bar->x2 != GridLines ? hb : 0);
            top = y1 - hb;
            bottomEdge = y2 + hb;
        }
        pic.FilledBox(left, top, rightEdge, bottomEdge, frameFill);
        pic.Box(left, top, rightEdge, bottomEdge, Black);
    }
}

void DrawConstruction(Canvas& pic, const ConstructionModel& model, const DrawingSettings& settings,
                      const PanelSource& panels) {
    const DrawingLayout l = ComputeDrawingLayout(pic.Width(), model);
    CellPainter painter(pic, l, settings, panels);
    // CellCount can exceed the table, so at most CellSlots cells are drawn.
    const int cells = std::min<int>(model.CellCount, CellSlots);
    for (int i = 0; i < cells; ++i)
        painter.draw(model.CellTable[static_cast<size_t>(i)]);
}

void DrawConstruction(Canvas& pic, const ConstructionModel& model, const DrawingSettings& settings,
                      const QString& dataPath) {
    DrawConstruction(pic, model, settings, DataFolderPanels(dataPath));
}
