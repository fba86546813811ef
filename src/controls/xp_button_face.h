#pragma once
// The face of the gradient button, drawn pixel by pixel onto an image the
// button keeps as its persistent surface. Nothing here needs a window, so
// every look (gradient, bevel, frames, grey picture) can be checked on an
// image alone. Sizes handed in are pixels; the layout arithmetic runs in
// twips at a fixed 15 twips per pixel, because the placement rules round in
// twips and a different order of rounding would move captions by a pixel.

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRegion>
#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

// A colour as the button's properties hold it: 0x00BBGGRR for a direct colour
// (red in the low byte), or the high bit plus a system-colour index.
using OleColour = quint32;

namespace OleColours {
inline constexpr OleColour ButtonFace = 0x8000000F;
inline constexpr OleColour ButtonShadow = 0x80000010;
inline constexpr OleColour ButtonText = 0x80000012;
inline constexpr OleColour ButtonHighlight = 0x80000014;
inline constexpr OleColour DarkShadow3D = 0x80000015;
inline constexpr OleColour Light3D = 0x80000016;
} // namespace OleColours

constexpr OleColour OleRgb(int red, int green, int blue) {
    return OleColour(red) | (OleColour(green) << 8) | (OleColour(blue) << 16);
}

// The six system colours the button paints with, taken from a palette's
// active group: the button draws its own disabled and inactive looks.
struct SystemColours {
    QRgb ButtonFace = qRgb(236, 233, 216);
    QRgb ButtonShadow = qRgb(172, 168, 153);
    QRgb ButtonText = qRgb(0, 0, 0);
    QRgb ButtonHighlight = qRgb(255, 255, 255);
    QRgb DarkShadow3D = qRgb(113, 111, 100);
    QRgb Light3D = qRgb(241, 239, 226);

    static SystemColours FromPalette(const QPalette& palette);
};

// The direct colour shown for a property colour. A system index the button
// never uses shows black.
QRgb ResolveColour(OleColour colour, const SystemColours& system);

// Everything of a button that its face depends on.
struct ButtonFaceState {
    int Style = 0;
    int ColorScheme = 0;
    OleColour ColorBegin = OleColours::ButtonHighlight;
    OleColour ColorEnd = OleColours::ButtonFace;
    OleColour ForeColor = OleColours::ButtonText;
    int PictureAlignment = 0;
    bool Enabled = true;
    bool HasFocus = false;
    bool MouseIsDown = false;
    bool Value = false;
    bool CheckboxBehaviour = false;
    bool ShowFocusRect = true;
    bool HoverEffect = false;
    QString Caption;
    QFont Font;
    QImage Picture;
};

// Where the last paint placed the picture and how large the caption block
// was, in twips; kept between paints as the button's own fields.
struct ButtonLayout {
    int PictureLeft = 0;
    int PictureTop = 0;
    int PictureWidth = 0;
    int PictureHeight = 0;
    int CaptionWidth = 0;
    int GroupHeight = 0;
};

inline constexpr QRgb BorderColour = qRgb(0, 78, 152);
inline constexpr QRgb DisabledBorderColour = qRgb(151, 151, 117);
inline constexpr QRgb DisabledBackColour = qRgb(231, 231, 224);
inline constexpr QRgb HoverFrameColour = qRgb(253, 216, 137);
inline constexpr QRgb FocusFrameColour = qRgb(169, 197, 239);

// Paints the whole face onto surface (its size is the button's size).
void PaintButtonFace(QImage& surface, const ButtonFaceState& button, bool hover, bool pressed,
                     const SystemColours& system, ButtonLayout& layout);

// The colour of every gradient line from the top row down: one line per
// pixel row, plus the one that falls just below the surface. The first line
// already carries one step of shading.
std::vector<QRgb> GradientRowColours(QRgb start, QRgb end, int heightPixels);

// Shades the surface from start to end and draws the rounded border.
void DrawGradient(QImage& surface, QRgb start, QRgb end);

// The three-dimensional bevel of the classic look, raised or pressed.
void DrawClassicBorder(QImage& surface, const ButtonFaceState& button, bool pressed,
                       const SystemColours& system);

// The dotted focus outline four pixels inside the edge, drawn by inverting.
void DrawFocusRectangle(QImage& surface);

// A grey copy of picture with its top-left corner at (leftTwips, topTwips).
// The picture's pixel at (1, 1) is its key colour: pixels of that colour, and
// fully transparent ones, leave the face showing through.
void DrawPictureGray(QImage& surface, const QImage& picture, int leftTwips, int topTwips);

// The one-pixel rounded outline (5 x 5 corner ellipse) of the box from (0, 0)
// to (right, bottom), both inclusive.
void DrawRoundedOutline(QImage& surface, int right, int bottom, QRgb colour);

// The first and last pixel of row y inside that rounded box, if any.
struct RowSpan {
    int First;
    int Last;
};
std::optional<RowSpan> RoundedRowSpan(int y, int right, int bottom);

// The window shape of a rounded button of the given size in pixels: the
// filled rounded box whose outline is the border, so that the border is the
// button's edge and the last column and row of the surface fall outside.
QRegion ButtonShapeRegion(QSize size);
