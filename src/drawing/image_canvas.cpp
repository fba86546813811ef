/*
 * Draws lines, boxes, filled boxes and pictures given in twips onto a persistent RGB32 image,
 * turning each coordinate into a pixel with PixelCoordinate. One QPainter is opened by painter()
 * at the first primitive and reused by the ones after it. endPainting closes it before Cls refills
 * the image, before Resize replaces it, before Image() hands it out, and in the destructor. Pens
 * follow DrawWidth and DrawStyle through currentPen. SaveBitmap reads through Image(), so the
 * painter is closed before anything is written.
 */
#include "drawing/image_canvas.h"

#include "shell/number_text.h"
#include "shell/twips.h"

#include <QPainter>
#include <QPen>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <utility>

int PixelCoordinate(double twips) {
    return static_cast<int>(RoundHalfEven(twips / TwipsPerPixel));
}

namespace {

// The pixel rectangle between two twip corners in either order, both corner
// pixels included.
QRect pixelRect(double x1, double y1, double x2, double y2) {
    // If x1 becomes pixel 20 and x2 pixel 0, the rectangle runs from 0 to 20 and QRect reports a
    // width of 21, since both corner pixels count.
    const int a = PixelCoordinate(x1);
    const int b = PixelCoordinate(x2);
    const int c = PixelCoordinate(y1);
    const int d = PixelCoordinate(y2);
    return QRect(QPoint(std::min(a, b), std::min(c, d)), QPoint(std::max(a, b), std::max(c, d)));
}

// Dash patterns in pixels, as a one-pixel dashed pen on the old screens drew
// them.
QList<qreal> dashPattern(int style) {
    // Entries alternate dash and gap lengths. They are pixels only because currentPen uses them
    // with a one-pixel pen. Any other style gives an empty pattern.
    switch (style) {
    case DashLine:
        return {18, 6};
    case DotLine:
        return {3, 3};
    case DashDotLine:
        return {9, 6, 3, 6};
    case DashDotDotLine:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

} // namespace

ImageCanvas::ImageCanvas(QSize pixels)
    : image_(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32) {
    image_.fill(BackColour().toQColor());
}

ImageCanvas::~ImageCanvas() {
    endPainting();
}

double ImageCanvas::Width() const {
    return PixelsToTwips(image_.width());
}

QPainter& ImageCanvas::painter() {
    // Made once and then reused until endPainting resets it.
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    return *painter_;
}

// Const so that the const Image() and SaveBitmap can close it; painter_ is mutable for this.
void ImageCanvas::endPainting() const {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPen ImageCanvas::currentPen(RgbColour colour) const {
    QPen pen(colour.toQColor());
    const int width = DrawWidth();
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    // Dashes apply only to one-pixel pens; wider pens draw solid whatever DrawStyle says.
    if (width == 1 && DrawStyle() != SolidLine) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(dashPattern(DrawStyle()));
    } else {
        // A one-pixel line includes both end points; wider lines end round.
        pen.setCapStyle(width == 1 ? Qt::SquareCap : Qt::RoundCap);
    }
    return pen;
}

void ImageCanvas::Cls() {
    endPainting();
    image_.fill(BackColour().toQColor());
}

void ImageCanvas::Line(double x1, double y1, double x2, double y2, RgbColour colour) {
    QPainter& p = painter();
    p.setPen(currentPen(colour));
    p.drawLine(QPoint(PixelCoordinate(x1), PixelCoordinate(y1)),
               QPoint(PixelCoordinate(x2), PixelCoordinate(y2)));
}

void ImageCanvas::Box(double x1, double y1, double x2, double y2, RgbColour colour) {
    const QRect r = pixelRect(x1, y1, x2, y2);
    QPainter& p = painter();
    p.setPen(currentPen(colour));
    p.setBrush(Qt::NoBrush);
    // For a box one pixel wide or tall, shrinking the rectangle by one would leave no width, so a
    // line covers its pixels instead. For example, r from (5,3) to (5,9) draws the line
    // (5,3)-(5,9).
    if (r.width() == 1 || r.height() == 1)
        p.drawLine(r.topLeft(), r.bottomRight());
    else
        // QRect's width counts both edges' pixels; the stroke covers them
        // when drawn on a rectangle one pixel smaller.
        p.drawRect(r.adjusted(0, 0, -1, -1));
}

void ImageCanvas::FilledBox(double x1, double y1, double x2, double y2, RgbColour colour) {
    const QRect r = pixelRect(x1, y1, x2, y2);
    QPainter& p = painter();
    p.fillRect(r, colour.toQColor());
    // A wide line width also widens the filled box's edge, as the outline
    // drawn in the fill colour would.
    if (DrawWidth() > 1) {
        QPen pen(colour.toQColor(), DrawWidth());
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void ImageCanvas::PaintPicture(const QImage& picture, double left, double top, double width,
                               double height) {
    if (picture.isNull())
        return;
    const int x0 = PixelCoordinate(left);
    const int x1 = PixelCoordinate(left + width);
    const int y0 = PixelCoordinate(top);
    const int y1 = PixelCoordinate(top + height);
    // A width or height that rounds to no pixels draws nothing.
    if (x0 == x1 || y0 == y1)
        return;
    // A negative width or height flips the picture. For example, a left edge at pixel 40 and right
    // edge at pixel 10 give a target at x 10, 30 pixels wide, mirrored across.
    const bool mirrorX = x1 < x0;
    const bool mirrorY = y1 < y0;
    const QRect target(QPoint(std::min(x0, x1), std::min(y0, y1)),
                       QSize(std::abs(x1 - x0), std::abs(y1 - y0)));
    QPainter& p = painter();
    if (mirrorX || mirrorY)
        p.drawImage(target, picture.mirrored(mirrorX, mirrorY));
    else
        p.drawImage(target, picture);
}

void ImageCanvas::Resize(QSize pixels) {
    pixels = pixels.expandedTo(QSize(1, 1));
    // Returning here keeps the open painter and the drawing as they are.
    if (pixels == image_.size())
        return;
    // The painter must close first because it paints on the image that is about to be replaced.
    endPainting();
    QImage resized(pixels, QImage::Format_RGB32);
    resized.fill(BackColour().toQColor());
    {
        QPainter p(&resized);
        // The old drawing keeps its top-left corner: anything past the new size is cut off, and
        // new area shows the background.
        p.drawImage(QPoint(0, 0), image_);
    }
    image_ = std::move(resized);
}

const QImage& ImageCanvas::Image() const {
    endPainting();
    return image_;
}

Status ImageCanvas::SaveBitmap(const QString& path) const {
    return SaveBitmapFile(Image(), path);
}

Status SaveBitmapFile(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file. Cancelling discards it, so any existing file at the
    // path stays as it was, and only commit puts the new file in place.
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "BMP")) {
        file.cancelWriting();
        return Error{path + u'\n' + file.errorString()};
    }
    if (!file.commit())
        return Error{path + u'\n' + file.errorString()};
    return {};
}
