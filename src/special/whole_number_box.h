#pragma once
// A box of the special designer that takes a whole number within what its
// stored field holds (a price, a quantity, pieces, an accessory value).
// Nothing it refuses goes without a word: when a key or a paste is refused,
// a note with the box's range appears at once under the box and stays a few
// seconds, so that "1,5" typed into a price cannot silently become 15. The
// range is also the box's tooltip. A pasted text that is not a whole number
// in range is refused whole.

#include <QString>

class QLineEdit;
class QWidget;

// The translated "A whole number from <lowest> to <highest>".
QString WholeNumberRangeText(int lowest, int highest);

// Gives the box its range: its key filter and its tooltip, and the first
// time the note of its refusals. Called again, only the range changes (the
// accessory editor moves between columns of different fields).
void SetWholeNumberRange(QLineEdit* box, int lowest, int highest);

// The note a box shows while it tells of a refusal; nullptr when none shows.
const QWidget* ShownRefusalNote(const QLineEdit* box);
