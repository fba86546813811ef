#include "designer/designer_text_filters.h"

#include "designer/series_matrix.h"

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

QValidator::State SeriesFigureValidator::validate(QString& input, int&) const {
    return SeriesFigureFits(SeriesFigureFromText(input)) ? Acceptable : Invalid;
}
