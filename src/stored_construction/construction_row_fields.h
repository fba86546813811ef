#pragma once
// The small packed columns of a construction row that both designers write
// the same way: the size limits, the opening directions, the head of the
// extras text, the first accounting figure, and the series column of a
// supplier company as the designer reads it. Writers keep every field at its
// width; readers accept what older rows hold.

#include "drawing/construction_model.h"
#include "shell/result.h"

#include <QString>
#include <QVariant>
#include <array>
#include <optional>

// ---------------------------------------------------------------- SizeLimits
// Millimetres, in stored order: minimum width, minimum height, maximum width,
// maximum height. 16 characters, four digits each.
using SizeLimits = std::array<int, 4>;
inline constexpr int SizeLimitsWidth = 16;
inline constexpr int SizeLimitMaximum = 9999;

// The limit typed in a size-limit box: an empty box is 0; nullopt for a text
// that is not a whole number from 0 to 9999.
std::optional<int> SizeLimitFromBox(const QString& text);

// Refuses a limit outside 0..9999, which could not be written in four digits.
Result<QString> FormatSizeLimits(const SizeLimits& limits);

// A value shorter than 10 characters counts as all zeros; a group that holds
// no number is nullopt, so that its box is left as it was.
using SizeLimitPieces = std::array<std::optional<int>, 4>;
SizeLimitPieces ReadSizeLimitPieces(const QString& stored);
// The same with a group that holds no number read as 0.
SizeLimits ParseSizeLimits(const QString& stored);
// The four characters of each stored group that holds no number (a damaged
// or foreign value), which a save writes back as they are while the user
// leaves that box alone; nullopt for a group that holds a number or has
// fewer than four characters.
using UnreadSizeLimits = std::array<std::optional<QString>, 4>;
UnreadSizeLimits ReadUnreadSizeLimits(const QString& stored);

// -------------------------------------------------------------- OpeningFlags
// One character per cell of the cell table, "1" for a mirrored opening.
inline constexpr int PictureOnlyFlagCount = 60;

// The flags of cells 0..CellCount - 1.
QString FormatOpeningFlags(const ConstructionModel& model);
// What a construction shown by its picture alone stores: 60 "0".
QString PictureOnlyOpeningFlags();
// Character i sets the flag of cell record i: "0" clears it, anything else
// sets it (-1). Records beyond the text keep their flags; characters beyond
// the cell table are ignored.
void ApplyOpeningFlags(ConstructionModel& model, const QString& stored);

// -------------------------------------------------------- ExtrasString head
// Two free texts of 80 characters, each padded with "@".
inline constexpr int ExtrasTextWidth = 80;
inline constexpr int ExtrasHeadWidth = 2 * ExtrasTextWidth;

struct ExtrasHead {
    QString first;  // the upper free text
    QString second; // the lower free text

    friend bool operator==(const ExtrasHead&, const ExtrasHead&) = default;
};

// 160 characters; a text longer than its field is cut to it so that the
// special designer's blocks behind the head never move.
QString FormatExtrasHead(const QString& first, const QString& second);

// Both texts empty unless the first 160 characters, trimmed, are exactly 160
// characters long and are not an old matrix: a head that begins like a
// series matrix, two of its six-character figures ("000,00000,00", any
// digits with the commas in those places, a negative figure "-05,00" or
// "-0.005" among them), is the old default. A text that merely holds
// "000,00000" somewhere, or begins with one figure ("-12,50 off each"), is
// a text.
ExtrasHead ParseExtrasHead(const QString& stored);

// ------------------------------------------------------ Accounting figure
// The first accounting figure typed in its box, at single precision; nullopt
// when the box holds no number (the stored figure is then left as it is).
std::optional<double> AccountingFigureFromBox(const QString& boxText);
// A stored accounting figure as its box shows it ("12,5").
QString AccountingFigureText(double figure);

// -------------------------------------------------------------- SeriesRecord
// The series name of a supplier company's "seira" column: characters 2-30
// without blanks around them and without "@"; empty for a missing or
// unreadable value, which means the company has no such series.
QString SeriesNameFromRecord(const QVariant& value);
