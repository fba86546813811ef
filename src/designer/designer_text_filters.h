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

// Whether a text may stand in an editor while it is typed: at most intDigits
// digits, at most one decimal where decimals is 1, a leading sign where
// signed. An empty text and a lone sign may stand.
bool IsTypableNumber(const QString& text, int intDigits, int decimals, bool isSigned);

// Lets only numbers through that their field can hold (IsTypableNumber).
class NumberFieldValidator final : public QValidator {
public:
    NumberFieldValidator(int intDigits, int decimals, bool isSigned, QObject* parent = nullptr)
        : QValidator(parent), intDigits_(intDigits), decimals_(decimals), signed_(isSigned) {}
    State validate(QString& input, int& pos) const override;

private:
    int intDigits_;
    int decimals_;
    bool signed_;
};

// Whether a text may stand in a whole-number box while it is typed: plain
// digits, a leading "-" only where lowest is below 0, and a value from lowest
// to highest. An empty text and a lone "-" may stand: the box then counts as
// 0 (a lone "-" only where negatives are taken).
bool IsTypableWholeNumber(const QString& text, int lowest, int highest);

// Lets through only what IsTypableWholeNumber takes; a pasted text that is
// not such a number is refused whole.
class WholeNumberValidator final : public QValidator {
public:
    WholeNumberValidator(int lowest, int highest, QObject* parent = nullptr)
        : QValidator(parent), lowest_(lowest), highest_(highest) {}
    State validate(QString& input, int& pos) const override;
    void setRange(int lowest, int highest);
    int lowest() const { return lowest_; }
    int highest() const { return highest_; }

private:
    int lowest_;
    int highest_;
};
