/*
 * Converts packed columns of a construction row between their stored text and the designers'
 * values: the four size limits, one opening flag per cell, the two free texts heading the extras
 * column, single-precision accounting figures and a series name taken from its record. The readers
 * turn what does not parse into nothing or 0, while FormatSizeLimits refuses a value it cannot
 * store.
 */
#include "stored_construction/construction_row_fields.h"

#include "shell/number_text.h"
#include "shell/vb_text.h"
#include "stored_construction/series_matrix.h"

#include <cmath>

std::optional<int> SizeLimitFromBox(const QString& text) {
    const QString trimmed = VbTrim(text);
    if (trimmed.isEmpty())
        return 0;
    // Only digits pass, so a sign or a decimal mark refuses the text rather than being cut off;
    // capping the text at nine digits keeps toInt from overflowing before the limit is compared.
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    if (trimmed.size() > 9)
        return std::nullopt;
    const int value = trimmed.toInt();
    if (value > SizeLimitMaximum)
        return std::nullopt;
    return value;
}

Result<QString> FormatSizeLimits(const SizeLimits& limits) {
    QString text;
    for (const int limit : limits) {
        if (limit < 0 || limit > SizeLimitMaximum)
            return Error{QStringLiteral("the size limit %1 is outside 0 to 9999").arg(limit)};
        // Each limit takes four zero-padded digits: {600, 1400, 0, 2100} gives "0600140000002100".
        text += QStringLiteral("%1").arg(limit, 4, 10, QLatin1Char('0'));
    }
    return text;
}

SizeLimitPieces ReadSizeLimitPieces(const QString& stored) {
    // A text under 10 characters reads as all zeros; otherwise each group of four that does not
    // parse, such as the empty fourth group of a 10-character text, stays unset.
    const QString text = stored.size() < 10 ? QString(SizeLimitsWidth, QLatin1Char('0')) : stored;
    SizeLimitPieces pieces{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const short value = text.mid(4 * i, 4).trimmed().toShort(&ok);
        if (ok)
            pieces[static_cast<size_t>(i)] = value;
    }
    return pieces;
}

UnreadSizeLimits ReadUnreadSizeLimits(const QString& stored) {
    const SizeLimitPieces pieces = ReadSizeLimitPieces(stored);
    UnreadSizeLimits unread{};
    if (stored.size() < 10)
        return unread;
    for (int i = 0; i < 4; ++i) {
        const QString group = stored.mid(4 * i, 4);
        // Only a whole four-character group that did not parse is kept, so "0600ab  14002100"
        // keeps "ab  " as the second group.
        if (!pieces[static_cast<size_t>(i)] && group.size() == 4)
            unread[static_cast<size_t>(i)] = group;
    }
    return unread;
}

SizeLimits ParseSizeLimits(const QString& stored) {
    const SizeLimitPieces pieces = ReadSizeLimitPieces(stored);
    SizeLimits limits{};
    for (size_t i = 0; i < limits.size(); ++i)
        limits[i] = pieces[i].value_or(0);
    return limits;
}

QString FormatOpeningFlags(const ConstructionModel& model) {
    QString flags;
    const int count = std::min<int>(model.CellCount, CellSlots);
    for (int i = 0; i < count; ++i)
        flags += model.CellTable[static_cast<size_t>(i)].DirectionFlag != 0 ? u'1' : u'0';
    return flags;
}

QString PictureOnlyOpeningFlags() {
    return QString(PictureOnlyFlagCount, QLatin1Char('0'));
}

void ApplyOpeningFlags(ConstructionModel& model, const QString& stored) {
    const int count = std::min<int>(static_cast<int>(stored.size()), CellSlots);
    for (int i = 0; i < count; ++i)
        model.CellTable[static_cast<size_t>(i)].DirectionFlag = stored.at(i) == u'0' ? 0 : -1;
}

namespace {
QString extrasField(const QString& text) {
    return PadFieldAt(text, ExtrasTextWidth);
}

// One six-character figure of a series matrix: "ddd,dd" for 0 and above; a
// negative figure was written whole with a grouping pattern, its mark in
// either place ("-dd,dd", "-d.ddd", "-d,ddd").
bool isMatrixEntry(QStringView entry) {
    const auto digitsWithMark = [](QStringView text, qsizetype markAt, bool groupingToo) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool mark = c == u',' || (groupingToo && c == u'.');
            if (i == markAt ? !mark : (c < u'0' || c > u'9'))
                return false;
        }
        return true;
    };
    if (entry.size() != 6)
        return false;
    if (entry.at(0) != u'-')
        return digitsWithMark(entry, 3, false);
    const QStringView magnitude = entry.mid(1);
    return digitsWithMark(magnitude, 2, false) || digitsWithMark(magnitude, 1, true);
}

// The head of a row that held a profit matrix where the texts now stand: two
// figures of a series matrix run together ("000,00000,00", "-05,00012,50").
bool beginsWithOldMatrix(const QString& head) {
    constexpr qsizetype Entry = 6;
    if (head.size() < 2 * Entry)
        return false;
    return isMatrixEntry(QStringView(head).mid(0, Entry)) &&
           isMatrixEntry(QStringView(head).mid(Entry, Entry));
}
} // namespace

QString FormatExtrasHead(const QString& first, const QString& second) {
    return extrasField(first) + extrasField(second);
}

ExtrasHead ParseExtrasHead(const QString& stored) {
    const QString head = VbTrim(stored.left(ExtrasHeadWidth));
    // Only a head that is exactly ExtrasHeadWidth characters after VbTrim, and that does not begin
    // like a series matrix, is split; anything else gives an empty ExtrasHead.
    if (beginsWithOldMatrix(head) || head.size() != ExtrasHeadWidth)
        return {};
    QString first = head.left(ExtrasTextWidth);
    QString second = head.mid(ExtrasTextWidth);
    return {StripPad(first), StripPad(second)};
}

std::optional<double> AccountingFigureFromBox(const QString& boxText) {
    const auto value = ParseDecimal(boxText);
    // A value beyond single-precision range is refused; the rest is rounded through float, so 0.1
    // is kept as 0.100000001490116...
    if (!value || std::fabs(*value) > 3.4e38)
        return std::nullopt;
    return static_cast<double>(static_cast<float>(*value));
}

QString AccountingFigureText(double figure) {
    // Single precision holds seven significant digits; more would show the
    // binary noise of the conversion (0,100000001...).
    return ShortestNumberText(figure, 7);
}

QString SeriesNameFromRecord(const QVariant& value) {
    if (value.isNull() || !value.isValid() || !value.canConvert<QString>())
        return QString();
    // The first character is skipped and at most the next 29 are taken before the padding is
    // stripped.
    QString name = value.toString().mid(1, 29);
    return StripPad(name);
}
