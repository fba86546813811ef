#pragma once
// What the drawing-colours dialog knows without its window: the fixed colour
// schemes, the sample construction of its preview, the reading of its number
// boxes (which never fail, whatever was typed or pasted), the two palette
// pictures, and the store of the settings.
//
// The store keeps this promise: the seven colours and five line settings are
// written together or not at all; a parameter row that is missing fails the
// store instead of being skipped.

#include "drawing/construction_model.h"
#include "drawing/drawing_settings.h"
#include "shell/result.h"

#include <QImage>
#include <QString>
#include <array>
#include <optional>

class Database;

using DrawingColourSet = std::array<RgbColour, 7>;

inline constexpr int ColourSchemeCount = 8;

// The colours of "Reset color".
DrawingColourSet ResetColourScheme();
// The colours of scheme button index (0 to 7); nullopt for any other index.
std::optional<DrawingColourSet> ColourScheme(int index);

// The preview's construction: a fixed glass above a double tilt-and-turn
// leaf, divided by one bar at grid line 2. The cells' direction flags and the
// construction's size are left as they are.
void SetSampleConstruction(ConstructionModel& model);

// The number that the leading digits of a box stand for; 0 when it starts
// with anything else or is empty. A number too long to hold counts as
// INT_MAX, which every box treats as too large.
int LeadingNumber(const QString& text);

// A colour component as the timer copies it from a box: the number of its
// leading digits, or the current component when that is above 255.
quint8 CopiedComponent(const QString& text, quint8 current);

// A box's value kept within low and high: empty, unreadable or signed text
// counts as 0 before the clamping.
int ClampedBoxValue(const QString& text, int low, int high);

// The colour value shown in the picker: red in the low byte.
QString ColourValueText(quint32 value);

// The two palette pictures the picker offers: a grid of swatches (greys, then
// hues in lighter and darker rows), 191 x 83 pixels, and a colour wheel with
// the hues around the rim and white at the centre, 137 x 137 pixels.
QImage SwatchPalette();
QImage ColourWheelPalette();

// Writes the line settings (integer parameters 1 to 5) and the colours (text
// parameters 1 to 7, nine digits each) in one transaction.
Status StoreDrawingSettings(const Database& parameters, const DrawingSettings& settings);

// The settings as stored.
DrawingSettings ReadDrawingSettings(const Database& parameters);
