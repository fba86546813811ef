/*
 * Provides space-only trimming and "@" padding for fixed-width fields. PadFieldAt chains trim, cut
 * and pad: " abc " at width 5 gives "abc@@", and "abcdefg" gives "abcde".
 */
#include "shell/vb_text.h"

QString VbTrim(const QString& s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin) == u' ')
        ++begin;
    while (end > begin && s.at(end - 1) == u' ')
        --end;
    return s.mid(begin, end - begin);
}

QString StripPad(QString& s) {
    // The caller's string is trimmed too, since it is passed by reference.
    s = VbTrim(s);
    QString result = s;
    result.remove(u'@');
    return result;
}

QString PadText(const QString& s, int width, const QString& fill, bool atRight) {
    QString trimmed = VbTrim(s);
    QString padding;
    // The loop counts once per missing character but adds the whole fill each time: "ab" at width
    // 5 with fill "xy" gives "abxyxyxy".
    for (qsizetype i = trimmed.size(); i < width; ++i)
        padding += fill;
    return atRight ? trimmed + padding : padding + trimmed;
}

QString PadRightAt(const QString& s, int width) {
    return PadText(s, width, QStringLiteral("@"), true);
}

QString SafeTrim(const QVariant& v) {
    // A null, invalid or non-convertible value gives an empty string.
    if (v.isNull() || !v.isValid() || !v.canConvert<QString>())
        return QString();
    return VbTrim(v.toString());
}

QString DropLastChar(const QString& s) {
    return s.isEmpty() ? QString() : s.left(s.size() - 1);
}

QString FitToWidth(const QString& s, int width) {
    return s.size() > width ? s.left(width) : s;
}

QString PadFieldAt(const QString& s, int width) {
    return PadRightAt(FitToWidth(VbTrim(s), width), width);
}
