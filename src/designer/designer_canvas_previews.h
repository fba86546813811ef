#pragma once
// The canvas parts both designer windows show alike around the canvas editor:
// the two marks over the canvas (the bar a press would add, PreLine, and the
// cell a click would type, PreDomi; they let every mouse event through to the
// canvas), the palette icons, the chosen-button colours, the tool pointers,
// the redraw and the wiring of the canvas events to the window's handlers.

#include "designer/canvas_editor.h"
#include "drawing/canvas_widget.h"

#include <QFrame>
#include <QIcon>
#include <QWidget>
#include <span>

class QPushButton;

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

// Both marks as the editor holds them now.
void ShowCanvasPreviews(PreviewLine* line, PreviewCell* cell, const CanvasEditor& editor);

// A palette button's picture: its cell type drawn as a one-cell
// construction, on a square of the given side.
// Drawn large and shown smaller: at button size the frame and margin of the
// drawing would leave no room for the cell.
inline constexpr int PaletteIconPixels = 64;
QIcon CellTypeIcon(int type, int pixels = PaletteIconPixels);

// The tooltips of the canvas buttons: the three tools, the palette (the
// name of each cell type), undo and flip. Set after the window's
// translation, which would take them for keys on buttons captioned by one.
void SetCanvasButtonToolTips(std::span<QPushButton* const, 3> tools,
                             std::span<QPushButton* const, 16> palette, QPushButton* undo,
                             QPushButton* flip);

// The chosen button yellow, the others white.
void MarkChosenButton(std::span<QPushButton* const> buttons, int chosen);

// The pointer over the canvas for a tool: the bar tools show the direction
// of their bar, the pick tool the ordinary arrow.
void SetToolPointer(QWidget* canvas, CanvasToolKind tool);

// Draws what the editor asked for on the canvas; false when nothing was to
// be drawn.
bool RedrawCanvas(CanvasWidget* canvas, const ConstructionModel& model, CanvasRedraw what);

// The canvas's pointer events go to the window's Picture1 handlers, in twips.
template <class Window> void ConnectCanvasHandlers(CanvasWidget* canvas, Window* window) {
    QObject::connect(canvas, &CanvasWidget::MouseMove, window,
                     [window](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
                         window->Picture1_MouseMove(x, y);
                     });
    QObject::connect(canvas, &CanvasWidget::MouseDown, window,
                     [window](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
                         window->Picture1_MouseDown(x, y);
                     });
    QObject::connect(canvas, &CanvasWidget::Click, window, [window] { window->Picture1_Click(); });
}
