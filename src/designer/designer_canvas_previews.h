#pragma once
// The two marks the canvas editor shows over the canvas: the bar a press
// would add (PreLine) and the cell a click would type (PreDomi). They lie
// over the canvas widget and let every mouse event through to it.

#include "designer/canvas_editor.h"

#include <QFrame>
#include <QWidget>

class PreviewLine : public QWidget {
public:
    // Covers the whole parent canvas.
    explicit PreviewLine(QWidget* canvas);
    void Show(const BarPreview& preview);
    const BarPreview& Preview() const { return preview_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BarPreview preview_;
};

class PreviewCell : public QFrame {
public:
    explicit PreviewCell(QWidget* canvas);
    void Show(const CellHighlight& highlight);
};
