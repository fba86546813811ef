/*
 * Shows an ImageCanvas in a widget and passes its mouse events on as signals with positions in
 * twips. The canvas is resized to the widget before every read, paint and resize, so drawing
 * always uses the current size. A Click is sent only for a left press followed by a left release
 * inside the widget.
 */
#include "drawing/canvas_widget.h"

#include "shell/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Keeps fractions: a position of 10.5 pixels becomes 10.5 times TwipsPerPixel.
double twipsOf(double pixels) {
    return pixels * TwipsPerPixel;
}
} // namespace

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    // Tracking makes MouseMove fire even with no button held.
    setMouseTracking(true);
    // The image covers the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    followSize();
}

ImageCanvas& CanvasWidget::Canvas() {
    followSize();
    return canvas_;
}

void CanvasWidget::followSize() {
    // A hidden widget gets its resize event only when shown.
    canvas_.Resize(size());
}

QSize CanvasWidget::sizeHint() const {
    return canvas_.PixelSize();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    followSize();
    QPainter p(this);
    // Image and widget share a size, so only the exposed rectangle is copied, at the same place.
    p.drawImage(event->rect(), canvas_.Image(), event->rect());
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
    followSize();
    QWidget::resizeEvent(event);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressedInside_ = true;
    const QPointF at = event->position();
    Q_EMIT MouseDown(event->button(), event->modifiers(), twipsOf(at.x()), twipsOf(at.y()));
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    Q_EMIT MouseMove(event->buttons(), event->modifiers(), twipsOf(at.x()), twipsOf(at.y()));
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    Q_EMIT MouseUp(event->button(), event->modifiers(), twipsOf(at.x()), twipsOf(at.y()));
    // A drag that leaves the widget and ends outside it gives MouseUp but no Click. The flag is
    // cleared either way.
    if (event->button() == Qt::LeftButton && pressedInside_) {
        pressedInside_ = false;
        if (rect().contains(at.toPoint()))
            Q_EMIT Click();
    }
}
