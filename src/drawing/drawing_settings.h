#pragma once
// The seven drawing colours and five line settings. They are process-wide and
// live: the colours dialog edits them in memory and every drawing uses the
// edited values at once; they reach the parameters only when stored.

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// A colour as the drawing keeps it: red, green and blue bytes. Its single
// value holds red in the low byte, unlike QRgb.
struct RgbColour {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;

    quint32 value() const { return red | (green << 8) | (quint32(blue) << 16); }
    static RgbColour fromValue(quint32 v) {
        return {quint8(v & 0xFF), quint8((v >> 8) & 0xFF), quint8((v >> 16) & 0xFF)};
    }
    QColor toQColor() const { return QColor(red, green, blue); }
    friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

enum DrawingColourIndex {
    FrameLineColour = 0,
    LeafLineColour = 1,
    BeadLineColour = 2,
    DirectionLineColour = 3,
    FrameFillColour = 4,
    LeafFillColour = 5,
    GlassColour = 6,
};

enum LineSettingIndex {
    FrameLineWidth = 0,
    LeafLineWidth = 1,
    BeadLineWidth = 2,
    DirectionLineWidth = 3,
    DirectionLineStyle = 4, // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
};

struct DrawingSettings {
    std::array<RgbColour, 7> DrawingColours = ResetColours();
    std::array<quint8, 5> LineSettings = DefaultLineSettings();

    // The colours of "Reset color", also what a missing parameter falls back to.
    static std::array<RgbColour, 7> ResetColours() {
        return {{{0, 0, 0},
                 {0, 0, 0},
                 {0, 0, 0},
                 {0, 0, 0},
                 {100, 200, 100},
                 {100, 100, 200},
                 {250, 250, 5}}};
    }
    static std::array<quint8, 5> DefaultLineSettings() { return {1, 1, 1, 1, 0}; }
};

// The stored nine-digit form: red, green, blue as three digits each.
QString ColourToText(const RgbColour& colour);
std::optional<RgbColour> ColourFromText(const QString& text);

// Reads the settings through a parameter reader (id, kind) -> value. A missing
// or malformed colour falls back to its reset value; widths are kept within
// 1-9 and the style within 0-4, so start-up never fails on them.
DrawingSettings LoadDrawingColours(const std::function<QVariant(int id, int kind)>& getParameter);
