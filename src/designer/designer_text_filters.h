#pragma once
// What the designers' boxes let the user type, so that no stored field can
// shift: padded texts refuse the pad character, size limits take four digits
// at most, and a profit or labour figure must fit its six-character entry.

#include <QValidator>

// Refuses any text holding "@", the pad character of the stored fields.
class PaddedTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Digits only, at most four: 0 to 9999 millimetres.
class SizeLimitValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// An accounting figure: an optional "-", digits, at most one "," or "."
// before the decimals and an optional exponent; anything else cannot be
// stored as a number.
bool AccountingFigureTyping(const QString& typed);
class AccountingFigureValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Refuses a figure that its series-matrix entry cannot hold; any other text,
// numbers or not, is left to the user as it always was.
class SeriesFigureValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Whether typed is on its way to a whole number from minimum to maximum:
// empty, a lone "-" where negatives are allowed, or digits after an optional
// "-" whose value lies in the range.
bool WholeNumberTyping(const QString& typed, int minimum, int maximum);

// Refuses every keystroke that would leave WholeNumberTyping.
class WholeNumberValidator : public QValidator {
public:
    WholeNumberValidator(int minimum, int maximum, QObject* parent = nullptr)
        : QValidator(parent), minimum_(minimum), maximum_(maximum) {}
    State validate(QString& input, int& pos) const override;

private:
    int minimum_;
    int maximum_;
};
