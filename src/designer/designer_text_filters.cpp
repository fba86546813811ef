#include "designer/designer_text_filters.h"

#include "designer/series_matrix.h"

#include <QRegularExpression>

QValidator::State PaddedTextValidator::validate(QString& input, int&) const {
    return input.contains(u'@') ? Invalid : Acceptable;
}

QValidator::State SizeLimitValidator::validate(QString& input, int&) const {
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
    return number.match(typed).hasMatch();
}

QValidator::State AccountingFigureValidator::validate(QString& input, int&) const {
    return AccountingFigureTyping(input) ? Acceptable : Invalid;
}

QValidator::State SeriesFigureValidator::validate(QString& input, int&) const {
    return SeriesFigureFits(SeriesFigureFromText(input)) ? Acceptable : Invalid;
}

bool WholeNumberTyping(const QString& typed, int minimum, int maximum) {
    if (typed.isEmpty())
        return true;
    const bool negative = typed.front() == u'-';
    const QStringView digits = QStringView(typed).mid(negative ? 1 : 0);
    if (negative && minimum >= 0)
        return false;
    if (digits.isEmpty())
        return negative;
    // No int range holds more than ten digits.
    if (digits.size() > 10)
        return false;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
    }
    const long long value = (negative ? -1 : 1) * digits.toLongLong();
    return value >= minimum && value <= maximum;
}

QValidator::State WholeNumberValidator::validate(QString& input, int&) const {
    return WholeNumberTyping(input, minimum_, maximum_) ? Acceptable : Invalid;
}
