#pragma once
// A picture box: a widget showing an ImageCanvas. The designers' canvas, the
// colours dialog's preview and its colour boxes are made of it. Mouse events
// come out as signals with their positions in twips, so that handlers work
// in the same units as the drawing.

#include "drawing/image_canvas.h"

#include <QWidget>

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    // The canvas to draw on, always the widget's size (windows draw before
    // they are shown); call Refresh() after drawing.
    ImageCanvas& Canvas();
    void Refresh() { update(); }

    QSize sizeHint() const override;

Q_SIGNALS:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    // A press and release of the left button inside the widget.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void followSize();

    ImageCanvas canvas_;
    bool pressedInside_ = false;
};
