#include "designer/designer_canvas_previews.h"

#include "drawing/image_canvas.h"

#include <QPainter>

PreviewLine::PreviewLine(QWidget* canvas) : QWidget(canvas) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void PreviewLine::Show(const BarPreview& preview) {
    preview_ = preview;
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    setVisible(preview.Visible);
    update();
}

void PreviewLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(preview_.Colour, 2));
    p.drawLine(PixelCoordinate(preview_.X1), PixelCoordinate(preview_.Y1),
               PixelCoordinate(preview_.X2), PixelCoordinate(preview_.Y2));
}

PreviewCell::PreviewCell(QWidget* canvas) : QFrame(canvas) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    setPalette(palette);
    hide();
}

void PreviewCell::Show(const CellHighlight& highlight) {
    if (highlight.Visible) {
        const int left = PixelCoordinate(highlight.Left);
        const int top = PixelCoordinate(highlight.Top);
        setGeometry(left, top, PixelCoordinate(highlight.Left + highlight.Width) - left,
                    PixelCoordinate(highlight.Top + highlight.Height) - top);
        raise();
    }
    setVisible(highlight.Visible);
}
