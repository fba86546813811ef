/*
 * Supplies the colours dialog with fixed colour schemes, a sample construction to preview them on,
 * a swatch palette and a colour wheel, parsers for the colour boxes, and the storing and reading
 * of the drawing settings. ColourScheme returns a preset colour set, or nothing for an index out
 * of range. StoreDrawingSettings writes five line settings and seven colours as parameter rows
 * inside one transaction. ReadDrawingSettings reads them back through LoadDrawingColours.
 */
#include "drawing/colour_schemes.h"

#include "shell/database.h"
#include "shell/parameters.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace {
constexpr RgbColour Black{0, 0, 0};
constexpr RgbColour DarkGrey{89, 89, 89};

// Seven colours: three blacks, then the four given in order. StoreDrawingSettings writes them
// under IDs 1 to 7, so the fourth argument lands at ID 4.
DrawingColourSet scheme(RgbColour direction, RgbColour frame, RgbColour leaf, RgbColour glass) {
    return {{Black, Black, Black, direction, frame, leaf, glass}};
}
} // namespace

DrawingColourSet ResetColourScheme() {
    return DrawingSettings::ResetColours();
}

std::optional<DrawingColourSet> ColourScheme(int index) {
    static const std::array<DrawingColourSet, ColourSchemeCount> schemes = {{
        scheme(Black, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}),
        scheme(Black, {100, 100, 100}, {150, 150, 150}, {220, 220, 220}),
        scheme(Black, {0, 50, 250}, {0, 100, 250}, {0, 200, 220}),
        scheme(Black, {200, 10, 100}, {200, 50, 200}, {250, 100, 100}),
        scheme(Black, {0, 200, 10}, {0, 150, 100}, {0, 250, 150}),
        scheme(DarkGrey, {50, 80, 255}, {130, 200, 255}, {215, 230, 255}),
        scheme(DarkGrey, {47, 180, 114}, {140, 204, 202}, {215, 230, 255}),
        scheme(DarkGrey, {191, 191, 191}, {230, 230, 230}, {190, 241, 255}),
    }};
    if (index < 0 || index >= ColourSchemeCount)
        return std::nullopt;
    return schemes[static_cast<size_t>(index)];
}

// Two cells spanning all 8 columns from column 1, one on rows 1 to 2 and one on rows 3 to 8. The
// line table holds a single entry, followed by the end marker.
void SetSampleConstruction(ConstructionModel& model) {
    model.CellCount = 2;
    CellRecord& glass = model.CellTable[0];
    glass.CellType = 0;
    glass.Row = 1;
    glass.Column = 1;
    glass.ColumnSpan = 8;
    glass.RowSpan = 2;
    CellRecord& leaves = model.CellTable[1];
    leaves.CellType = 5;
    leaves.Row = 3;
    leaves.Column = 1;
    leaves.ColumnSpan = 8;
    leaves.RowSpan = 6;
    model.LineTable[0] = QStringLiteral("02-82o");
    model.LineTable[1] = LineEndMarker;
}

// Reads digits from the start and stops at the first non-digit, so "12ab" gives 12 and "ab" gives
// 0. It stops at INT_MAX as soon as the value passes it, so "99999999999" gives INT_MAX and the
// long long never overflows.
int LeadingNumber(const QString& text) {
    long long value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

// A value above 255 keeps the current component, so "300" changes nothing, while "12x" gives 12.
quint8 CopiedComponent(const QString& text, quint8 current) {
    const int value = LeadingNumber(text);
    return value > 255 ? current : static_cast<quint8>(value);
}

// Unlike LeadingNumber, any non-digit left after trimming makes the value 0 before clamping. With
// range 1 to 255, " 42 " gives 42, and "4a" or "-5" gives 1.
int ClampedBoxValue(const QString& text, int low, int high) {
    const QString trimmed = text.trimmed();
    bool digitsOnly = !trimmed.isEmpty();
    for (const QChar c : trimmed)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    const int value = digitsOnly ? LeadingNumber(trimmed) : 0;
    return std::clamp(value, low, high);
}

QString ColourValueText(quint32 value) {
    return QString::number(value);
}

QImage SwatchPalette() {
    constexpr int columns = 12;
    constexpr int rows = 5;
    // The 12 columns split 191 pixels by integer division: column 0 covers 0 to 15 and column 1
    // covers 15 to 31.
    QImage image(191, 83, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Lightness of each hue row: light, pure, dark, darker.
    const double values[] = {1.0, 1.0, 0.7, 0.45};
    const double saturations[] = {0.4, 1.0, 1.0, 1.0};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            QColor colour;
            if (row == 0) {
                // The top row runs from grey 255 at column 0 to 0 at column 11; column 6 gets 255
                // - 1530/11 = 116.
                const int grey = 255 - column * 255 / (columns - 1);
                colour = QColor(grey, grey, grey);
            } else {
                // Hue is column/12, so the twelve hues lie 30 degrees apart.
                colour = QColor::fromHsvF(double(column) / columns, saturations[row - 1],
                                          values[row - 1]);
            }
            const int left = column * image.width() / columns;
            const int right = (column + 1) * image.width() / columns;
            const int top = row * image.height() / rows;
            const int bottom = (row + 1) * image.height() / rows;
            // One pixel of the background between swatches.
            painter.fillRect(QRect(left, top, right - left - 1, bottom - top - 1), colour);
        }
    }
    return image;
}

QImage ColourWheelPalette() {
    constexpr int size = 137;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(212, 208, 200));
    // Centre 68 and radius 68.5, so the pixels 68 from the centre on each axis still fall inside
    // the disc.
    const double centre = (size - 1) / 2.0;
    const double radius = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x - centre;
            // y is flipped so that angles grow counterclockwise from the right, as in atan2.
            const double dy = centre - y;
            const double distance = std::hypot(dx, dy) / radius;
            if (distance > 1.0)
                continue;
            double hue = std::atan2(dy, dx) / (2 * std::numbers::pi);
            if (hue < 0)
                hue += 1.0;
            // Adding 1 to a tiny negative hue can round to exactly 1.0, so the hue is capped below
            // 1. Saturation grows from 0 at the centre to 1 at the rim.
            image.setPixelColor(x, y, QColor::fromHsvF(std::min(hue, 0.9999), distance, 1.0));
        }
    }
    return image;
}

Status StoreDrawingSettings(const Database& parameters, const DrawingSettings& settings) {
    auto transaction = Transaction::begin(parameters);
    if (!transaction)
        return transaction.error();
    const auto write = [&parameters](int id, int kind, const QVariant& value) -> Status {
        auto changed = parameters.execute(
            QStringLiteral("update %1 set Timi=? where ID=?").arg(ParameterTable(kind)),
            {value, id});
        if (!changed)
            return changed.error();
        // Exactly one row must change; 0 rows means the parameter row with that ID is missing,
        // which is reported as an error.
        if (*changed != 1)
            return Error{QStringLiteral("The drawing setting %1 of table %2 is missing.")
                             .arg(id)
                             .arg(ParameterTable(kind))};
        return {};
    };
    // The line settings go to IDs 1 to 5 of the integer table, and the colours to IDs 1 to 7 of
    // the text table as ColourToText text. The first failure returns before the commit.
    for (int i = 0; i < 5; ++i) {
        if (auto s = write(i + 1, IntegerParameter, int(settings.LineSettings[size_t(i)])); !s)
            return s;
    }
    for (int k = 0; k < 7; ++k) {
        if (auto s =
                write(k + 1, Text20Parameter, ColourToText(settings.DrawingColours[size_t(k)]));
            !s)
            return s;
    }
    return transaction->commit();
}

DrawingSettings ReadDrawingSettings(const Database& parameters) {
    return LoadDrawingColours(
        [&parameters](int id, int kind) { return GetParameter(parameters, id, kind); });
}
