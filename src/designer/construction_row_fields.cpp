/*
 * Converts fields of the stored construction row to and from what the designer shows. These are
 * four size limits held as four-digit groups, the opening flags as one character per cell, an
 * extras head of two padded texts, accounting figures at single precision, and the series name
 * taken from a record value. Reading is lenient: a group that cannot be read comes back as unset,
 * as zero or as its raw text, so a later save can keep what the boxes could not show.
 */
#include "designer/construction_row_fields.h"

#include "designer/series_matrix.h"
#include "shell/number_text.h"
#include "shell/vb_text.h"

#include <cmath>

std::optional<int> SizeLimitFromBox(const QString& text) {
    const QString trimmed = VbTrim(text);
    // A blank box means a limit of 0, not a refusal.
    if (trimmed.isEmpty())
        return 0;
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // The length check runs before toInt, so the digits always fit an int before they are compared
    // with the maximum.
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
        // Each limit is written as four zero-padded digits, so 75 becomes "0075". One limit out of
        // range fails the whole string rather than leaving a partial one.
        text += QStringLiteral("%1").arg(limit, 4, 10, QLatin1Char('0'));
    }
    return text;
}

SizeLimitPieces ReadSizeLimitPieces(const QString& stored) {
    // A stored text shorter than 10 characters is read as all zeros. Otherwise the groups at
    // offsets 0, 4, 8 and 12 are trimmed and parsed, and a group that toShort rejects stays unset.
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
        // The raw text is kept only for a group that has no value and is a full four characters
        // long; a short tail group is dropped.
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
    // The result has one character per cell, up to CellSlots: '1' for any nonzero flag, '0'
    // otherwise.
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

// The head of a row that held a profit matrix where the texts now stand:
// "ddd,ddddd,dd", two figures of "000,00" run together.
bool beginsWithOldMatrix(const QString& head) {
    // In the pattern, 'd' stands for any digit and every other character must match literally.
    static const QString pattern = QStringLiteral("ddd,ddddd,dd");
    if (head.size() < pattern.size())
        return false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = head.at(i);
        if (pattern.at(i) == u'd' ? (c < u'0' || c > u'9') : c != pattern.at(i))
            return false;
    }
    return true;
}
} // namespace

QString FormatExtrasHead(const QString& first, const QString& second) {
    return extrasField(first) + extrasField(second);
}

ExtrasHead ParseExtrasHead(const QString& stored) {
    const QString head = VbTrim(stored.left(ExtrasHeadWidth));
    // An old matrix head, or a trimmed head that is not the full width, gives two empty texts.
    if (beginsWithOldMatrix(head) || head.size() != ExtrasHeadWidth)
        return {};
    QString first = head.left(ExtrasTextWidth);
    QString second = head.mid(ExtrasTextWidth);
    return {StripPad(first), StripPad(second)};
}

std::optional<double> AccountingFigureFromBox(const QString& boxText) {
    const auto value = ParseDecimal(boxText);
    // Values too large for single precision are refused. The rest are rounded to the nearest
    // float, so the figure is held at the precision it is stored with.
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
    // The first character is dropped, the next 29 at most are taken, and the padding is stripped.
    QString name = value.toString().mid(1, 29);
    return StripPad(name);
}
