#pragma once
// Numbers in stored texts are written as the workshop's Greek regional
// settings wrote them: "," before the decimals, "." as grouping mark. Two
// rounding rules exist and each has exactly one home here.

#include <QString>
#include <optional>

// Whole-number conversion: halves go to the even neighbour.
long long RoundHalfEven(double value);

// Pattern formatting rounds halves away from zero.
double RoundHalfAwayFromZero(double value, int decimals);

// value written with at least intDigits digits before the decimal comma and
// exactly fracDigits after it ("000,00" for 3 and 2); a leading "-" for a
// negative value, as a pattern of zeros writes it.
QString FormatFixed(double value, int intDigits, int fracDigits);

// Formats with a pattern made of "0" with at most one "." (the decimal
// separator of the pattern), e.g. "000.00", "0000000.00", "00000".
QString FormatPattern(double value, const QString& pattern);

// The value by the pattern when the text is exactly as wide as the pattern;
// nullopt when the value needs more room (or a sign the pattern has no place
// for), so that a fixed-width record is never lengthened.
std::optional<QString> FormatPatternExact(double value, const QString& pattern);

// A single-precision result by the pattern, rounded as its own shortest
// decimal text reads (1.005f gives "1,01"), not as the binary value a double
// widens it to (1.00499999...).
QString FormatSinglePattern(float value, const QString& pattern);

// Reads a decimal as boxes and stored fields hold it: spaces around, an
// optional sign, digits with at most one "," or "." before the decimals.
// nullopt for anything else: an exponent ("1e2"), grouping, words, "inf".
std::optional<double> ParseDecimal(const QString& text);

// The same for a field that has no sign: a "+" or "-" makes it no number.
std::optional<double> ParseUnsignedDecimal(const QString& text);

// A text as a whole number, the way stored texts and boxes are converted: a
// decimal rounds half to even; nullopt for anything that is not a number or
// lies beyond what a 64-bit whole number holds.
std::optional<long long> WholeNumberFromText(const QString& text);

// A field of plain digits as its number; nullopt for an empty field, any
// other character, or more digits than an int surely holds (nine).
std::optional<int> PlainDigitsNumber(QStringView text);
