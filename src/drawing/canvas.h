#pragma once
// The drawing routines draw on a Canvas: the picture box they were written
// for, reduced to what they use. Coordinates are twips (x to the right, y
// downwards) and may carry fractions; each canvas turns them into pixels
// itself. Line width and line style are state of the canvas, as they were of
// the picture box: the routines set them and later primitives use them.
//
// Two canvases exist: ImageCanvas paints into a QImage (what windows show and
// what is saved as a bitmap), RecordingCanvas logs every primitive for tests.

#include "drawing/drawing_settings.h"

#include <QImage>

// Line styles by their stored numbers (the fifth line setting).
enum CanvasLineStyle {
    SolidLine = 0,
    DashLine = 1,
    DotLine = 2,
    DashDotLine = 3,
    DashDotDotLine = 4,
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // The outer width in twips; the drawing takes its whole layout from it.
    virtual double Width() const = 0;

    // Fills everything with the background colour.
    virtual void Cls() = 0;

    // A straight line between two points.
    virtual void Line(double x1, double y1, double x2, double y2, RgbColour colour) = 0;

    // An outlined and a filled box between two opposite corners, given in
    // either order.
    virtual void Box(double x1, double y1, double x2, double y2, RgbColour colour) = 0;
    virtual void FilledBox(double x1, double y1, double x2, double y2, RgbColour colour) = 0;

    // Paints a picture scaled into the rectangle at (left, top); a negative
    // width or height mirrors it on that axis, the rectangle then reaching
    // left or up from (left, top).
    virtual void PaintPicture(const QImage& picture, double left, double top, double width,
                              double height) = 0;

    // Line width in pixels (at least 1) and line style; both persist.
    void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawStyle(int style) {
        drawStyle_ = style < SolidLine || style > DashDotDotLine ? SolidLine : style;
    }
    int DrawStyle() const { return drawStyle_; }

    void SetBackColour(RgbColour colour) { backColour_ = colour; }
    RgbColour BackColour() const { return backColour_; }

private:
    int drawWidth_ = 1;
    int drawStyle_ = SolidLine;
    RgbColour backColour_{255, 255, 255};
};
