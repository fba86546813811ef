/*
 * Turns colours to and from their nine-digit stored text, and builds DrawingSettings from a
 * parameter reader, falling back to the defaults entry by entry.
 */
#include "drawing/drawing_settings.h"

#include <QVariant>
#include <algorithm>

// Each channel is zero-padded to three digits, so {5, 10, 250} gives "005010250".
QString ColourToText(const RgbColour& colour) {
    return QStringLiteral("%1%2%3")
        .arg(colour.red, 3, 10, QLatin1Char('0'))
        .arg(colour.green, 3, 10, QLatin1Char('0'))
        .arg(colour.blue, 3, 10, QLatin1Char('0'));
}

// Refuses text that is not nine characters long, or any group that does not read as a number in
// 0-255. "100200100" gives {100, 200, 100}.
std::optional<RgbColour> ColourFromText(const QString& text) {
    if (text.size() != 9)
        return std::nullopt;
    std::array<int, 3> parts{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        parts[static_cast<size_t>(i)] = text.mid(i * 3, 3).toInt(&ok);
        if (!ok || parts[static_cast<size_t>(i)] < 0 || parts[static_cast<size_t>(i)] > 255)
            return std::nullopt;
    }
    return RgbColour{quint8(parts[0]), quint8(parts[1]), quint8(parts[2])};
}

DrawingSettings LoadDrawingColours(const std::function<QVariant(int id, int kind)>& getParameter) {
    DrawingSettings settings;
    const auto defaults = DrawingSettings::DefaultLineSettings();
    // Line settings are parameter ids 1-5 of kind 2. An integer is clamped rather than refused, so
    // 12 becomes width 9. A value that is not an integer takes the default.
    for (int i = 0; i < 5; ++i) {
        const QVariant v = getParameter(i + 1, 2);
        bool ok = false;
        const int value = v.toInt(&ok);
        const int low = i == DirectionLineStyle ? 0 : 1;
        const int high = i == DirectionLineStyle ? 4 : 9;
        settings.LineSettings[static_cast<size_t>(i)] =
            ok ? quint8(std::clamp(value, low, high)) : defaults[static_cast<size_t>(i)];
    }
    const auto reset = DrawingSettings::ResetColours();
    for (int k = 0; k < 7; ++k) {
        const QVariant v = getParameter(k + 1, 4);
        // Colours are ids 1-7 of kind 4. Only a string value is parsed, after trimming; any other
        // type or bad text gives that colour's reset value.
        const auto colour = v.typeId() == QMetaType::QString
                                ? ColourFromText(v.toString().trimmed())
                                : std::nullopt;
        settings.DrawingColours[static_cast<size_t>(k)] =
            colour.value_or(reset[static_cast<size_t>(k)]);
    }
    return settings;
}
