/*
 * Qt widgets and helpers that show the canvas editor's state. PreviewLine and PreviewCell are
 * children of the canvas that let mouse input through, and they take their geometry from the
 * editor's BarPreview and CellHighlight, converted from twips with PixelCoordinate.
 * ShowCanvasPreviews copies both marks from the editor and is meant to run after each editor
 * event. The other functions draw the palette icons, set the tooltips, colour the chosen button,
 * set the pointer shape and redraw the canvas as a CanvasRedraw value asks.
 */
#include "designer/designer_canvas_previews.h"

#include "drawing/construction_drawing.h"
#include "drawing/image_canvas.h"
#include "shell/app_state.h"

#include <QPainter>
#include <QPushButton>
#include <array>

PreviewLine::PreviewLine(QWidget* canvas) : QWidget(canvas) {
    // Moves and presses pass through to the canvas below, so the editor keeps getting pointer
    // events while the line covers the whole canvas.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No background is painted, so the canvas drawing shows around the line.
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void PreviewLine::Show(const BarPreview& preview) {
    preview_ = preview;
    // The geometry is reset to the parent's rect on each call, so a canvas that has been resized
    // stays fully covered.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    setVisible(preview.Visible);
    // The repaint is scheduled even when visibility is unchanged, so a line that has moved is
    // drawn at its new place.
    update();
}

void PreviewLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The pen is 2 pixels wide in the preview's colour; the end points are converted from twips.
    p.setPen(QPen(preview_.Colour, 2));
    p.drawLine(PixelCoordinate(preview_.X1), PixelCoordinate(preview_.Y1),
               PixelCoordinate(preview_.X2), PixelCoordinate(preview_.Y2));
}

PreviewCell::PreviewCell(QWidget* canvas) : QFrame(canvas) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    QPalette palette = this->palette();
    // QFrame draws its Box outline in the WindowText colour, so this makes the outline red.
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    setPalette(palette);
    hide();
}

void PreviewCell::Show(const CellHighlight& highlight) {
    if (highlight.Visible) {
        const int left = PixelCoordinate(highlight.Left);
        const int top = PixelCoordinate(highlight.Top);
        // Width and height come from the converted right and bottom edges minus the converted left
        // and top, so each edge rounds on its own, as the canvas positions do.
        setGeometry(left, top, PixelCoordinate(highlight.Left + highlight.Width) - left,
                    PixelCoordinate(highlight.Top + highlight.Height) - top);
        // The highlight is raised above its siblings, the preview line among them.
        raise();
    }
    setVisible(highlight.Visible);
}

void ShowCanvasPreviews(PreviewLine* line, PreviewCell* cell, const CanvasEditor& editor) {
    line->Show(editor.PreLine);
    cell->Show(editor.PreDomi);
}

QIcon CellTypeIcon(int type, int pixels) {
    ConstructionModel model;
    // With CellCount 1, the drawing routines take only record 0.
    model.CellCount = 1;
    model.CellTable[0] = CellRecord{static_cast<quint8>(type), 0, 1, 1, 8, 8};
    ImageCanvas canvas(QSize(pixels, pixels));
    // The frame is drawn first and the cell over it, in the same order as RedrawCanvas.
    DrawFrame(canvas, model, App().Drawing);
    DrawConstruction(canvas, model, App().Drawing, App().DataPath);
    return QIcon(QPixmap::fromImage(canvas.Image()));
}

namespace {
const std::array<QString, 16> CellTypeNames = {
    QStringLiteral("Σταθερό"),
    QStringLiteral("Σταθερό με φύλλο βιδωτό"),
    QStringLiteral("Μονόφυλλο  απλό ανοιγόμενο"),
    QStringLiteral("Μονόφυλλο ανοιγόμενο με ανάκλιση"),
    QStringLiteral("Δίφυλλο  απλό ανοιγόμενο"),
    QStringLiteral("Δίφυλλο ανοιγόμενο με ανάκλιση"),
    QStringLiteral("Φεγγίτης απλός"),
    QStringLiteral("Φεγγίτης ανάποδος"),
    QStringLiteral("Κύρια είσοδος"),
    QStringLiteral("Κύρια είσοδος δίφυλλη"),
    QStringLiteral("Κουζινόπορτα"),
    QStringLiteral("Κουζινόπορτα δίφυλλη"),
    QStringLiteral("Συρόμενο ανακλινόμενο μονόφυλλο"),
    QStringLiteral("Συρόμενο ανακλινόμενο δίφυλλο"),
    QStringLiteral("Περιστρεφόμενο"),
    QStringLiteral("Φεγγίτης με κορδόνι"),
};

const std::array<QString, 3> ToolNames = {QStringLiteral("Επιλογή δομικού"),
                                          QStringLiteral("Κάθετη κολώνα"),
                                          QStringLiteral("Οριζόντια κολώνα")};
} // namespace

void SetCanvasButtonToolTips(std::span<QPushButton* const, 3> tools,
                             std::span<QPushButton* const, 16> palette, QPushButton* undo,
                             QPushButton* flip) {
    // The span sizes, 3 and 16, match the name arrays, so every index stays in range.
    for (size_t i = 0; i < tools.size(); ++i)
        tools[i]->setToolTip(ToolNames[i]);
    for (size_t k = 0; k < palette.size(); ++k)
        palette[k]->setToolTip(CellTypeNames[k]);
    undo->setToolTip(QStringLiteral("Αναίρεση κολώνας"));
    flip->setToolTip(QStringLiteral("Αλλαγή φοράς"));
}

void MarkChosenButton(std::span<QPushButton* const> buttons, int chosen) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* button = buttons[i];
        QPalette palette = button->palette();
        // Only the button whose index equals `chosen` turns yellow; a value outside the range
        // leaves all of them white.
        palette.setColor(QPalette::Button, static_cast<int>(i) == chosen ? QColor(255, 255, 0)
                                                                         : QColor(255, 255, 255));
        button->setPalette(palette);
        button->setAutoFillBackground(true);
    }
}

void SetToolPointer(QWidget* canvas, CanvasToolKind tool) {
    switch (tool) {
    case CanvasToolKind::VerticalBar:
        canvas->setCursor(Qt::SplitHCursor);
        break;
    case CanvasToolKind::HorizontalBar:
        canvas->setCursor(Qt::SplitVCursor);
        break;
    default:
        // Pick, or any other value, goes back to the pointer the canvas inherits.
        canvas->unsetCursor();
        break;
    }
}

bool RedrawCanvas(CanvasWidget* canvas, const ConstructionModel& model, CanvasRedraw what) {
    // None draws nothing and skips Refresh; false tells the caller that nothing changed.
    if (what == CanvasRedraw::None)
        return false;
    DrawFrame(canvas->Canvas(), model, App().Drawing);
    // Frame draws only the frame, glass and bars; FrameAndCells draws the cells on top of them.
    if (what == CanvasRedraw::FrameAndCells)
        DrawConstruction(canvas->Canvas(), model, App().Drawing, App().DataPath);
    // Refresh runs after drawing, so the window shows the new image.
    canvas->Refresh();
    return true;
}
