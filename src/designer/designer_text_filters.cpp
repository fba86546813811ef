/*
 * Validators for the designers' line edits. Each validate method hands the text to a free
 * predicate or a plain check and answers only Acceptable or Invalid, never Intermediate, so a
 * keystroke either stands or is refused outright. IsTypableNumber and IsTypableWholeNumber also
 * work without a widget. WholeNumberValidator alone can change its range after construction, and
 * it emits changed when it does.
 */
#include "designer/designer_text_filters.h"

#include "stored_construction/series_matrix.h"

#include <QRegularExpression>

QValidator::State PaddedTextValidator::validate(QString& input, int&) const {
    return input.contains(u'@') ? Invalid : Acceptable;
}

QValidator::State SizeLimitValidator::validate(QString& input, int&) const {
    // Length is checked before the characters, so a fifth digit is refused even when every
    // character is a digit: "12345" fails here.
    if (input.size() > 4)
        return Invalid;
    for (const QChar c : input) {
        if (c < u'0' || c > u'9')
            return Invalid;
    }
    return Acceptable;
}

bool AccountingFigureTyping(const QString& typed) {
    // Large and small figures are shown with an exponent ("1,5E+09"), which
    // the user may keep editing.
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("-?[0-9]*([.,][0-9]*)?([eE][-+]?[0-9]*)?")));
    // anchoredPattern makes the whole text match. Every part is optional, so "", "-", "1,", "1,5E"
    // and "1,5E+" all stand while typing, but "1.2.3" does not.
    return number.match(typed).hasMatch();
}

QValidator::State AccountingFigureValidator::validate(QString& input, int&) const {
    return AccountingFigureTyping(input) ? Acceptable : Invalid;
}

QValidator::State SeriesFigureValidator::validate(QString& input, int&) const {
    return SeriesFigureFits(SeriesFigureFromText(input)) ? Acceptable : Invalid;
}

// Worked case: ("-12,5", 3, 1, true) skips the sign, counts whole = 2 ≤ 3, takes the comma and
// counts fraction = 1, so it returns true. "12,55" gives fraction 2 and fails. "12," gives
// fraction 0 and passes.
bool IsTypableNumber(const QString& text, int intDigits, int decimals, bool isSigned) {
    qsizetype i = 0;
    if (isSigned && i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    int whole = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        ++i;
        ++whole;
    }
    if (whole > intDigits)
        return false;
    if (i == text.size())
        return true;
    // With decimals 0, any separator is refused; otherwise "," and "." both count.
    if (decimals == 0 || (text[i] != u',' && text[i] != u'.'))
        return false;
    ++i;
    int fraction = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        ++i;
        ++fraction;
    }
    return i == text.size() && fraction <= decimals;
}

QValidator::State NumberFieldValidator::validate(QString& input, int&) const {
    return IsTypableNumber(input, intDigits_, decimals_, signed_) ? Acceptable : Invalid;
}

bool IsTypableWholeNumber(const QString& text, int lowest, int highest) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative) {
        if (lowest >= 0)
            return false;
        ++i;
    }
    // An empty text or a lone "-" returns here before the range check, so "" stands even when 0
    // lies outside lowest..highest.
    if (i == text.size())
        return true;
    // More digits than any int holds cannot be in range.
    if (text.size() - i > 10)
        return false;
    // At most ten digits reach 9999999999, which long long holds, so the sum cannot overflow
    // before the range check. For example, "-5" with a range of -10..10 gives value 5, then -5,
    // which is in range.
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    if (negative)
        value = -value;
    return value >= lowest && value <= highest;
}

QValidator::State WholeNumberValidator::validate(QString& input, int&) const {
    return IsTypableWholeNumber(input, lowest_, highest_) ? Acceptable : Invalid;
}

void WholeNumberValidator::setRange(int lowest, int highest) {
    // changed is emitted only on a real change, so bound editors revalidate only when the range
    // differs.
    if (lowest == lowest_ && highest == highest_)
        return;
    lowest_ = lowest;
    highest_ = highest;
    Q_EMIT changed();
}
