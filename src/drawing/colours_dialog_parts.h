#pragma once
// The small picture boxes of the colours dialog: a sample line that shows a
// colour with a width and a border style, a box filled with one colour, and
// a palette picture that reports the pointer while a button is held.

#include "drawing/drawing_settings.h"

#include <QImage>
#include <QWidget>

class SampleLine : public QWidget {
    Q_OBJECT
public:
    // thickness: fixed pixel height for the fill items, 0 to follow width.
    explicit SampleLine(int thickness, QWidget* parent = nullptr);

    RgbColour colour() const { return colour_; }
    void setColour(RgbColour colour);
    int borderWidth() const { return width_; }
    void setBorderWidth(int pixels);
    // 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot.
    int borderStyle() const { return style_; }
    void setBorderStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int thickness_ = 0;
    RgbColour colour_;
    int width_ = 1;
    int style_ = 1;
};

class ColourBox : public QWidget {
    Q_OBJECT
public:
    explicit ColourBox(QWidget* parent = nullptr);
    RgbColour colour() const { return colour_; }
    void setColour(RgbColour colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RgbColour colour_;
};

class PaletteBox : public QWidget {
    Q_OBJECT
public:
    PaletteBox(QImage picture, QWidget* parent = nullptr);
    const QImage& picture() const { return picture_; }

Q_SIGNALS:
    void MouseDown(Qt::MouseButtons buttons, QPoint at);
    void MouseMove(Qt::MouseButtons buttons, QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};
