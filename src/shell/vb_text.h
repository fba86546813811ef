#pragma once
// The stored texts of the catalogue are fixed-width fields padded with "@" or
// "0". These helpers keep the exact trimming and padding rules those records
// were written with: only spaces are trimmed, and padding never cuts a text.

#include <QString>
#include <QVariant>

// Removes leading and trailing spaces only; tabs and line breaks stay.
QString VbTrim(const QString& s);

// Trims s in place, then returns it with every "@" removed.
QString StripPad(QString& s);

// The trimmed s followed by "@" up to width; a longer text is never cut.
QString PadRightAt(const QString& s, int width);

// The trimmed s padded with fill (added whole each time) up to width, at the
// right or at the left; never cuts.
QString PadText(const QString& s, int width, const QString& fill, bool atRight);

// A field value as trimmed text; empty for a null or non-text value.
QString SafeTrim(const QVariant& v);

// s without its last character; empty for an empty s.
QString DropLastChar(const QString& s);

// A text cut to a field's width, for writing into a fixed-width record.
QString FitToWidth(const QString& s, int width);

// The trimmed s cut to width and padded with "@" to it: a field of a record
// that must never shift.
QString PadFieldAt(const QString& s, int width);
