#pragma once
// What the catalogue's bars share of its look: the design grid in twips and
// the colours of its buttons and panels.

#include "shell/twips.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QWidget>

namespace catalogue_look {
// Design sizes, in twips.
inline constexpr int Margin = 120;
inline constexpr int CategoryButtonWidth = 1815;
inline constexpr int CategoryButtonHeight = 855;

inline const QColor ButtonWhite(255, 255, 255);
inline const QColor ButtonHighlight(192, 255, 255);
inline const QColor SpecialBarBack(192, 192, 255);

inline QRect twips(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

// The back colour of a button, or of a panel.
inline void paintBack(QWidget* widget, const QColor& colour) {
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}
} // namespace catalogue_look
