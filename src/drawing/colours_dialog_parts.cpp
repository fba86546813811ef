/*
 * Provides small painted widgets for the dialog: a horizontal sample line with a colour, width and
 * pattern; a flat colour swatch with a black border; and a palette picture that reports presses
 * and drags with the held buttons. Setters store the value and schedule a repaint, and painting
 * reads the stored values.
 */
#include "drawing/colours_dialog_parts.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

SampleLine::SampleLine(int thickness, QWidget* parent) : QWidget(parent), thickness_(thickness) {}

void SampleLine::setColour(RgbColour colour) {
    colour_ = colour;
    update();
}

void SampleLine::setBorderWidth(int pixels) {
    width_ = pixels;
    update();
}

void SampleLine::setBorderStyle(int style) {
    style_ = style;
    update();
}

void SampleLine::paintEvent(QPaintEvent*) {
    // Styles 1 to 5 map in order. style_ is clamped first, so 0 draws solid and 7 dash-dot-dot.
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    QPainter painter(this);
    QPen pen(colour_.toQColor());
    // A nonzero thickness, the fill items' bar, overrides the width; a width below 1 still draws
    // one pixel.
    pen.setWidth(thickness_ > 0 ? thickness_ : std::max(1, width_));
    pen.setCapStyle(Qt::FlatCap);
    // As on the picture boxes, only a line one pixel wide shows its pattern.
    pen.setStyle(thickness_ == 0 && width_ <= 1 ? styles[std::clamp(style_, 1, 5) - 1]
                                                : Qt::SolidLine);
    painter.setPen(pen);
    const int y = height() / 2;
    painter.drawLine(0, y, width(), y);
}

ColourBox::ColourBox(QWidget* parent) : QWidget(parent) {}

void ColourBox::setColour(RgbColour colour) {
    colour_ = colour;
    update();
}

void ColourBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_.toQColor());
    painter.setPen(Qt::black);
    // The border sits one pixel in from the right and bottom edges, so it lies inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

PaletteBox::PaletteBox(QImage picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)) {
    setFixedSize(picture_.size());
    setCursor(Qt::CrossCursor);
}

void PaletteBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void PaletteBox::mousePressEvent(QMouseEvent* event) {
    Q_EMIT MouseDown(event->buttons(), event->position().toPoint());
}

void PaletteBox::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT MouseMove(event->buttons(), event->position().toPoint());
}
