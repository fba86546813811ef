#pragma once
// The number boxes of the designers take only what their stored field
// holds (a size limit, a price, a quantity, pieces, an accessory value, an
// adjustment). Nothing a box refuses goes without a word: when a key or a
// paste is refused, a note with what the box takes appears at once under
// the box and stays a few seconds, so that "1,5" typed into a price cannot
// silently become 15. What the box takes is also its tooltip. A pasted text
// the box does not take is refused whole.

#include <QString>

class QLineEdit;
class QWidget;

// The translated "A whole number from <lowest> to <highest>".
QString WholeNumberRangeText(int lowest, int highest);
// The translated "A number with one decimal from <lowest> to <highest>".
QString OneDecimalRangeText(const QString& lowest, const QString& highest);

// Gives the box a whole-number range: its key filter and its tooltip, and
// the note of its refusals. Called again, only the range changes (an editor
// that moves between cells of different fields).
void SetWholeNumberRange(QLineEdit* box, int lowest, int highest);

// A padded text of a stored field: at most width characters, never the pad
// character "@"; what it takes is its tooltip and the note of its refusals.
void SetPaddedTextField(QLineEdit* box, int width);

// The note of refusals for a box whose filter is set apart; the note shows
// the box's tooltip. Calling it again changes nothing.
void TellRefusals(QLineEdit* box);

// The note a box shows while it tells of a refusal; nullptr when none shows.
const QWidget* ShownRefusalNote(const QLineEdit* box);
