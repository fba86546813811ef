/*
 * Paints the gradient button's face into a QImage, pixel by pixel, with no window involved.
 * PaintButtonFace fills the background: a gradient for style 0, a flat colour when disabled, and
 * for style 1 the bevel drawer fills it itself. It then places the picture and caption in twips,
 * draws them, and adds hover, focus and disabled overlays and the rounded border last. The rounded
 * shape comes only from RoundedRowSpan, which both the outline drawer and the window-shape region
 * read, so the drawn border and the window edge match. Picture placement is written into the
 * caller's ButtonLayout, and the grey-picture calls read it back during the same paint.
 */
#include "controls/xp_button_face.h"

#include "shell/number_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Twips per pixel. Twip values are divided by this and then rounded to get pixels.
constexpr double Twips = 15.0;
// The gap between picture and caption, and the caption's side margin: 90 twips, which is 6 pixels.
constexpr int CaptionGapTwips = 90;
// The frames of the hover and focus cues are this many pixels thick.
constexpr int FrameBandPixels = 3;

int Round(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

// Coordinates off the surface are dropped without effect. This lets DrawBox and the bevel pass
// edges at -1 or width + 1 so that only part of a box shows.
void SetPixel(QImage& surface, int x, int y, QRgb colour) {
    if (surface.rect().contains(x, y))
        surface.setPixel(x, y, colour);
}

// The pen ANDed into the pixel: the frames tint the face without hiding it.
void MaskPixel(QImage& surface, int x, int y, QRgb pen) {
    // Each channel can only stay or darken, and the alpha of an opaque pen is kept. For example, a
    // white pixel ANDed with HoverFrameColour becomes exactly (253, 216, 137).
    if (surface.rect().contains(x, y))
        surface.setPixel(x, y, surface.pixel(x, y) & pen);
}

void InvertPixel(QImage& surface, int x, int y) {
    // XOR flips the three colour bytes and leaves alpha alone, so inverting the same pixel twice
    // restores it.
    if (surface.rect().contains(x, y))
        surface.setPixel(x, y, surface.pixel(x, y) ^ 0x00FFFFFFu);
}

// The one-pixel outline of the box between two corners, both inclusive.
void DrawBox(QImage& surface, int x1, int y1, int x2, int y2, QRgb colour) {
    // Corners may arrive in either order; after the swaps, both loops run from low to high.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // The loop ranges are clamped to the surface, but the edge lines are still passed to SetPixel,
    // which drops any that lie off the surface.
    const int firstX = std::max(x1, 0);
    const int lastX = std::min(x2, surface.width() - 1);
    for (int x = firstX; x <= lastX; ++x) {
        SetPixel(surface, x, y1, colour);
        SetPixel(surface, x, y2, colour);
    }
    const int firstY = std::max(y1, 0);
    const int lastY = std::min(y2, surface.height() - 1);
    for (int y = firstY; y <= lastY; ++y) {
        SetPixel(surface, x1, y, colour);
        SetPixel(surface, x2, y, colour);
    }
}

// The hover and focus cues: a band along the inside of the rounded border,
// ANDed into the face. The corner ellipse of the band is under a pixel, so
// its corners are square.
void MaskFrameBand(QImage& surface, QRgb pen) {
    // The band covers the same box as the rounded outline, from (0, 0) to (width - 2, height - 2).
    // The last column and row lie outside the button shape.
    const int right = surface.width() - 2;
    const int bottom = surface.height() - 2;
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            // This is the distance to the nearest side of the box. For a 20 x 10 surface (right
            // 18, bottom 8), pixel (5, 4) is 4 from an edge and is left alone, while (5, 2) is 2
            // from an edge and is masked.
            const int fromEdge = std::min({x, y, right - x, bottom - y});
            if (fromEdge < FrameBandPixels)
                MaskPixel(surface, x, y, pen);
        }
    }
}

// The rows of a rounded corner are cut by these many pixels, from the edge
// row inwards, as a 5 x 5 corner ellipse cuts them.
int CornerInset(int rowsFromEdge) {
    if (rowsFromEdge == 0)
        return 2;
    if (rowsFromEdge == 1)
        return 1;
    return 0;
}

// With no antialiasing, caption pixels are solid pen colour, like every other pixel on this face.
QFont DrawingFont(const QFont& font) {
    QFont drawing = font;
    drawing.setStyleStrategy(QFont::NoAntialias);
    return drawing;
}

// Measuring and drawing share these flags, so the height measured for wrapping is the height that
// gets drawn.
constexpr int CaptionFlags =
    Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

// The height in pixels of the caption word-wrapped to width pixels.
int CaptionTextHeight(const QFont& font, const QString& caption, int width) {
    const QFontMetrics metrics(font);
    // A negative width is treated as 0. The zero-height rectangle only fixes the wrap width; the
    // bounding rectangle grows to hold the text.
    return metrics.boundingRect(QRect(0, 0, std::max(width, 0), 0), CaptionFlags, caption).height();
}

void DrawCaption(QImage& surface, const QFont& font, const QString& caption, const QRect& rect,
                 QRgb colour) {
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(rect, CaptionFlags, caption);
}

// Pixel-space rectangle from left, top, right, bottom with the right and
// bottom edges left out.
QRect EdgeRect(int left, int top, int right, int bottom) {
    // For example, EdgeRect(2, 3, 10, 8) gives QRect(2, 3, 8, 5), which covers columns 2 to 9 and
    // rows 3 to 7.
    return QRect(left, top, right - left, bottom - top);
}

int LightComponent(int component) {
    // Moves the component halfway to 255, then scales it by 0.95. For example, 0 gives 121.125,
    // which rounds to 121; 255 gives 242; 200 gives 216.
    return Round(((255 - component) / 2.0 + component) / 10.0 * 9.5);
}
} // namespace

// Qt roles are mapped to the six fields: Dark to ButtonShadow, Light to ButtonHighlight, Shadow to
// DarkShadow3D, and Midlight to Light3D.
SystemColours SystemColours::FromPalette(const QPalette& palette) {
    SystemColours colours;
    colours.ButtonFace = palette.color(QPalette::Active, QPalette::Button).rgb();
    colours.ButtonShadow = palette.color(QPalette::Active, QPalette::Dark).rgb();
    colours.ButtonText = palette.color(QPalette::Active, QPalette::ButtonText).rgb();
    colours.ButtonHighlight = palette.color(QPalette::Active, QPalette::Light).rgb();
    colours.DarkShadow3D = palette.color(QPalette::Active, QPalette::Shadow).rgb();
    colours.Light3D = palette.color(QPalette::Active, QPalette::Midlight).rgb();
    return colours;
}

QRgb ResolveColour(OleColour colour, const SystemColours& system) {
    // With the high bit clear, the value is a direct colour with red in the low byte. For example,
    // OleRgb(1, 2, 3) gives 0x030201, which resolves to qRgb(1, 2, 3).
    if ((colour & 0x80000000u) == 0)
        return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    switch (colour) {
    case OleColours::ButtonFace:
        return system.ButtonFace;
    case OleColours::ButtonShadow:
        return system.ButtonShadow;
    case OleColours::ButtonText:
        return system.ButtonText;
    case OleColours::ButtonHighlight:
        return system.ButtonHighlight;
    case OleColours::DarkShadow3D:
        return system.DarkShadow3D;
    case OleColours::Light3D:
        return system.Light3D;
    default:
        return qRgb(0, 0, 0);
    }
}

// Each row advances one step, equal to the difference divided by the height, before its colour is
// taken. The result has height + 1 entries. Tracing the red channel of 255 to 235 over 10 rows:
// the step is -2, row 0 is 253, row 9 is 235, and the extra row 10 is 233.
std::vector<QRgb> GradientRowColours(QRgb start, QRgb end, int heightPixels) {
    std::vector<QRgb> rows;
    // A zero or negative height yields the start colour alone, not an empty list.
    if (heightPixels <= 0)
        return {start};
    const double stepR = double(qRed(end) - qRed(start)) / heightPixels;
    const double stepG = double(qGreen(end) - qGreen(start)) / heightPixels;
    const double stepB = double(qBlue(end) - qBlue(start)) / heightPixels;
    double r = qRed(start);
    double g = qGreen(start);
    double b = qBlue(start);
    QRgb previous = start;
    for (int row = 0; row <= heightPixels; ++row) {
        r += stepR;
        g += stepG;
        b += stepB;
        const int red = Round(r);
        const int green = Round(g);
        const int blue = Round(b);
        // A component above 255 counts as 255; one below 0 makes no colour,
        // and the line keeps the colour of the line above.
        if (red >= 0 && green >= 0 && blue >= 0)
            previous = qRgb(std::min(red, 255), std::min(green, 255), std::min(blue, 255));
        rows.push_back(previous);
    }
    return rows;
}

void DrawGradient(QImage& surface, QRgb start, QRgb end) {
    // The surface must store 32 bits per pixel for the scanLine cast to work. Only the first
    // height entries of the rows are used.
    const std::vector<QRgb> rows = GradientRowColours(start, end, surface.height());
    for (int y = 0; y < surface.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(surface.scanLine(y));
        std::fill(line, line + surface.width(), rows[std::size_t(y)]);
    }
    // The outline ends at width - 2 and height - 2, the same box that ButtonShapeRegion clips the
    // window to.
    DrawRoundedOutline(surface, surface.width() - 2, surface.height() - 2, BorderColour);
}

std::optional<RowSpan> RoundedRowSpan(int y, int right, int bottom) {
    // Bad sizes, or a row outside 0 to bottom, give no span at all.
    if (right < 0 || bottom < 0 || y < 0 || y > bottom)
        return std::nullopt;
    // The row takes the inset of whichever corner, top or bottom, cuts it more. With bottom = 2,
    // row 1 takes max(1, 1) = 1.
    const int inset = std::max(CornerInset(y), CornerInset(bottom - y));
    // A box too narrow for the cut gives no span. For example, with right = 3, row 0 has inset 2
    // and 2 > 1, so it has no span.
    if (inset > right - inset)
        return std::nullopt;
    return RowSpan{inset, right - inset};
}

void DrawRoundedOutline(QImage& surface, int right, int bottom, QRgb colour) {
    for (int y = 0; y <= bottom; ++y) {
        const std::optional<RowSpan> span = RoundedRowSpan(y, right, bottom);
        if (!span)
            continue;
        // The top and bottom rows are drawn in full; the rows between get only their two end
        // pixels.
        if (y == 0 || y == bottom) {
            for (int x = span->First; x <= span->Last; ++x)
                SetPixel(surface, x, y, colour);
        } else {
            SetPixel(surface, span->First, y, colour);
            SetPixel(surface, span->Last, y, colour);
        }
    }
}

// Each row span becomes a one-pixel-high strip. For a 20 x 10 button, row 0 covers x from 2 to 16.
QRegion ButtonShapeRegion(QSize size) {
    const int right = size.width() - 2;
    const int bottom = size.height() - 2;
    QRegion shape;
    for (int y = 0; y <= bottom; ++y) {
        if (const std::optional<RowSpan> span = RoundedRowSpan(y, right, bottom))
            shape += QRect(span->First, y, span->Last - span->First + 1, 1);
    }
    return shape & QRegion(0, 0, size.width(), size.height());
}

void DrawClassicBorder(QImage& surface, const ButtonFaceState& button, bool pressed,
                       const SystemColours& system) {
    // A button counts as checked only when it has checkbox behaviour and is set.
    const bool checked = button.Value && button.CheckboxBehaviour;
    // A focused or checked button shows its bevel one pixel in, inside a
    // black frame.
    const int o = (button.HasFocus || checked) ? 1 : 0;
    const int w = surface.width();
    const int h = surface.height();
    // The bevel is filled with ColorEnd whatever the colour scheme.
    surface.fill(ResolveColour(button.ColorEnd, system));
    if (pressed) {
        DrawBox(surface, o, o, w - 1 - o, h - 1 - o, system.ButtonShadow);
        if (button.ShowFocusRect && button.HasFocus)
            DrawFocusRectangle(surface);
    } else {
        // Later boxes overwrite earlier ones. The highlight box runs to w + 1, so only its top and
        // left lines land on the surface. The dark box starts at -1, so only its right and bottom
        // lines land.
        DrawBox(surface, o + 1, o + 1, w - o, h - o, system.Light3D);
        DrawBox(surface, o, o, w - 2 - o, h - 2 - o, system.ButtonShadow);
        DrawBox(surface, o, o, w + 1, h + 1, system.ButtonHighlight);
        DrawBox(surface, -1, -1, w - 1 - o, h - 1 - o, system.DarkShadow3D);
    }
    // This black frame takes the outermost pixel ring that the one-pixel offset left free.
    if (checked || button.HasFocus)
        DrawBox(surface, 0, 0, w - 1, h - 1, qRgb(0, 0, 0));
}

void DrawFocusRectangle(QImage& surface) {
    const int left = 4;
    const int top = 4;
    const int right = surface.width() - 5;
    const int bottom = surface.height() - 5;
    // A surface under 9 pixels wide or high gets no outline.
    if (right < left || bottom < top)
        return;
    // Every other pixel of the outline, on the surface's own checkerboard.
    auto dot = [&](int x, int y) {
        // Dots follow the parity of the absolute coordinates, so the corner at (4, 4) is always
        // dotted.
        if ((x + y) % 2 == 0)
            InvertPixel(surface, x, y);
    };
    for (int x = left; x <= right; ++x) {
        dot(x, top);
        // A single-row outline is inverted once. Inverting it a second time would erase it.
        if (bottom != top)
            dot(x, bottom);
    }
    // The sides skip the top and bottom rows, which are already inverted.
    for (int y = top + 1; y < bottom; ++y) {
        dot(left, y);
        if (right != left)
            dot(right, y);
    }
}

void DrawPictureGray(QImage& surface, const QImage& picture, int leftTwips, int topTwips) {
    if (picture.isNull())
        return;
    // Conversion to ARGB32 makes pixel() report alpha, which the transparency test below needs.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const int px = Round(leftTwips / Twips);
    const int py = Round(topTwips / Twips);
    // Only pictures at least 2 x 2 have a key colour.
    const bool hasKey = source.width() > 1 && source.height() > 1;
    const QRgb key = hasKey ? source.pixel(1, 1) : 0;
    for (int x = 0; x < source.width(); ++x) {
        for (int y = 0; y < source.height(); ++y) {
            const QRgb c = source.pixel(x, y);
            if ((hasKey && c == key) || qAlpha(c) == 0)
                continue;
            // A plain average: pure red (255, 0, 0) becomes grey 85.
            const int grey = (qRed(c) + qGreen(c) + qBlue(c)) / 3;
            // The grey copy takes no pressed shift, unlike the coloured picture.
            SetPixel(surface, px + x, py + y, qRgb(grey, grey, grey));
        }
    }
}

void PaintButtonFace(QImage& surface, const ButtonFaceState& button, bool hover, bool pressed,
                     const SystemColours& system, ButtonLayout& layout) {
    // The face size in twips. For example, an 80 x 30 surface is 1200 x 450 twips.
    const double W = surface.width() * Twips;
    const double H = surface.height() * Twips;
    const QFont font = DrawingFont(button.Font);
    const bool hasPicture = !button.Picture.isNull();
    const int alignment = button.PictureAlignment;

    layout.PictureWidth = hasPicture ? button.Picture.width() * int(Twips) : 0;
    layout.PictureHeight = hasPicture ? button.Picture.height() * int(Twips) : 0;
    const double P = layout.PictureWidth;
    const double Q = layout.PictureHeight;

    double g = 0;
    layout.CaptionWidth = 0;
    if (!button.Caption.isEmpty()) {
        // The one-line advance of the caption in twips. The gap g applies only when there is a
        // caption.
        layout.CaptionWidth = QFontMetrics(font).horizontalAdvance(button.Caption) * int(Twips);
        g = CaptionGapTwips;
    }

    double L = W;
    // With the picture beside the caption (0 or 1), the caption block is the smaller of its
    // advance and the room left after the picture and three gaps. For example, W = 1200, P = 240,
    // g = 90 leaves room 690, so an advance of 900 gives L = 690.
    if (alignment == 0 || alignment == 1) {
        const double room = W - P - 3 * g;
        L = room < layout.CaptionWidth ? room : layout.CaptionWidth;
    }

    // The wrap width in pixels. Beside the picture, it is (1200 - 240 - 270) / 15 = 46. Other
    // alignment values measure at width 0.
    int measureRight = 0;
    if (alignment == 0 || alignment == 1)
        measureRight = Round((W - P - (P >= 1 ? 3 * g : 0)) / Twips);
    else if (alignment >= 2 && alignment <= 4)
        measureRight = Round((W - 2 * g) / Twips);
    const int T = CaptionTextHeight(font, button.Caption, measureRight);

    const QRgb start = ResolveColour(
        button.ColorScheme == 0 ? OleColours::ButtonHighlight : button.ColorBegin, system);
    const QRgb end =
        ResolveColour(button.ColorScheme == 0 ? OleColours::ButtonFace : button.ColorEnd, system);
    // Pressed with a custom scheme, the gradient starts at half the end colour. For example, (200,
    // 100, 50) gives (100, 50, 25).
    const QRgb pressedStart =
        button.ColorScheme == 0
            ? system.ButtonShadow
            : qRgb(Round(qRed(end) / 2.0), Round(qGreen(end) / 2.0), Round(qBlue(end) / 2.0));
    const int lightR = LightComponent(qRed(end));
    const int lightG = LightComponent(qGreen(end));
    const int lightB = LightComponent(qBlue(end));

    // Style 1 gets its background from DrawClassicBorder later. A disabled button is filled flat
    // instead of shaded.
    if (button.Enabled && button.Style == 0)
        DrawGradient(surface, pressed ? pressedStart : start, end);
    if (!button.Enabled)
        surface.fill(button.ColorScheme != 0 ? qRgb(lightR, lightG, lightB) : DisabledBackColour);

    int captionLeft = 0;
    int captionTop = 0;
    int captionWidth = 0;
    if (!hasPicture) {
        // With no picture, the caption spans the face and is centred vertically. For example, H =
        // 450 twips is 30 pixels, and with T = 12 the top is 9.
        captionTop = Round((H / Twips - T) / 2);
        captionWidth = Round(W / Twips);
    } else if (alignment >= 0 && alignment <= 4) {
        switch (alignment) {
        case 0:
            // The picture, gap and caption form one block centred across the face. With the
            // numbers above, the picture is at 90 twips and the caption at (90 + 240 + 90) / 15 =
            // 28 pixels.
            layout.PictureLeft = Round((W - (L + P + g)) / 2);
            layout.PictureTop = Round((H - Q) / 2);
            captionLeft = Round((layout.PictureLeft + P + g) / Twips);
            captionTop = Round((H / Twips - T) / 2);
            captionWidth = Round(L / Twips);
            break;
        case 1:
            // Mirror of case 0: the caption comes first, then the gap, then the picture on the
            // right.
            layout.PictureLeft = Round((W - (L + P + g)) / 2 + (L + g));
            layout.PictureTop = Round((H - Q) / 2);
            captionWidth = Round(L / Twips);
            captionLeft = Round((layout.PictureLeft - g) / Twips - captionWidth);
            captionTop = Round((H / Twips - T) / 2);
            break;
        case 2:
            // Picture above caption: the block height is the picture, the gap and the caption's
            // pixel height in twips, centred vertically. Case 3 stacks the caption above the
            // picture, and the default centres both over each other.
            layout.GroupHeight = Round(Q + g + Twips * T);
            layout.PictureLeft = Round((W - P) / 2);
            layout.PictureTop = Round((H - layout.GroupHeight) / 2);
            captionLeft = Round(g / Twips);
            captionTop = Round((layout.PictureTop + Q + g) / Twips);
            captionWidth = Round((W - 2 * g) / Twips);
            break;
        case 3:
            layout.GroupHeight = Round(Q + g + Twips * T);
            layout.PictureLeft = Round((W - P) / 2);
            layout.PictureTop = Round(H - (H - layout.GroupHeight) / 2 - Q);
            captionLeft = Round(g / Twips);
            captionTop = Round((H - layout.GroupHeight) / 2 / Twips);
            captionWidth = Round((W - 2 * g) / Twips);
            break;
        default:
            layout.PictureLeft = Round((W - P) / 2);
            layout.PictureTop = Round((H - Q) / 2);
            captionLeft = Round(g / Twips);
            captionTop = Round((H / Twips - T) / 2);
            captionWidth = Round((W - 2 * g) / Twips);
            break;
        }
        // The picture and caption sit one pixel above the middle.
        layout.PictureTop = Round(layout.PictureTop - Twips);
        captionTop -= 1;
    }

    if (button.Style == 1)
        DrawClassicBorder(surface, button, pressed, system);

    // Pressing moves the picture, and through d the caption, one pixel right and down.
    const int shift = pressed ? int(Twips) : 0;
    if (hasPicture) {
        if (button.Enabled) {
            // With HoverEffect set, the picture stays grey until the pointer hovers or presses.
            if (!button.HoverEffect || hover || pressed) {
                QPainter painter(&surface);
                painter.drawImage(Round((layout.PictureLeft + shift) / Twips),
                                  Round((layout.PictureTop + shift) / Twips), button.Picture);
            } else {
                DrawPictureGray(surface, button.Picture, layout.PictureLeft, layout.PictureTop);
            }
        } else if (button.Style == 0) {
            DrawPictureGray(surface, button.Picture, layout.PictureLeft, layout.PictureTop);
        }
    }

    const QRgb captionColour =
        button.Enabled ? ResolveColour(button.ForeColor, system)
        : button.ColorScheme != 0
            ? qRgb(Round(lightR / 2.0), Round(lightG / 2.0), Round(lightB / 2.0))
            : DisabledBorderColour;
    const int d = pressed ? 1 : 0;
    DrawCaption(surface, font, button.Caption,
                EdgeRect(captionLeft + d, captionTop + d, captionLeft + captionWidth + d,
                         captionTop + T + d),
                captionColour);

    const int w = surface.width();
    const int h = surface.height();
    // Returning here skips the focus cue, the disabled pass and the final border pass for a
    // hovered flat button.
    if (hover && !button.MouseIsDown && button.Style == 0) {
        MaskFrameBand(surface, HoverFrameColour);
        return;
    }
    // The focus cue shows only when not pressed: a dotted outline for the classic look, a band for
    // the flat look.
    if (button.ShowFocusRect && !pressed && button.HasFocus) {
        if (button.Style != 0)
            DrawFocusRectangle(surface);
        else
            MaskFrameBand(surface, FocusFrameColour);
    }
    if (!button.Enabled) {
        if (button.Style != 0) {
            // Redrawing the bevel refills the surface, wiping the caption drawn above. The grey
            // picture and an embossed caption follow: a highlight copy one pixel down-right, then
            // the shadow copy on top.
            DrawClassicBorder(surface, button, false, system);
            DrawPictureGray(surface, button.Picture, layout.PictureLeft, layout.PictureTop);
            DrawCaption(surface, font, button.Caption,
                        EdgeRect(captionLeft + 1, captionTop + 1, captionLeft + captionWidth + 1,
                                 captionTop + T + 1),
                        system.ButtonHighlight);
            DrawCaption(
                surface, font, button.Caption,
                EdgeRect(captionLeft, captionTop, captionLeft + captionWidth, captionTop + T),
                system.ButtonShadow);
        } else {
            DrawRoundedOutline(surface, w - 2, h - 2, DisabledBorderColour);
        }
    }
    // The border is drawn last, so it sits over the focus band and any caption pixels.
    if (button.Style == 0 && button.Enabled)
        DrawRoundedOutline(surface, w - 2, h - 2, BorderColour);
}
