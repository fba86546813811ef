/*
 * Converts the cutting list between the window's model and its stored fixed-width text: profile
 * keys, the row editor's length code, texts typed into variant cells, 250-character rows, the
 * 200-character head, whole lists, and company series records and flags. Format functions bound
 * every value before it reaches a pattern, returning an Error or writing 0 when it does not fit,
 * so no field changes width. Parse functions return nullopt for a field that holds no number.
 * ReadProfileList expects the 200-character head before the rows that ProfilesToString packs.
 */
#include "special/cutting_list.h"

#include "shell/number_text.h"
#include "shell/vb_text.h"
#include "stored_construction/construction_row_fields.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int ProfileKeyFieldWidth = 10;
constexpr int VariantFieldWidth = AdjustmentTextWidth + PiecesTextWidth;
// The sum 10 (key) + 50 (profile) + 30 (length code) + 10 (angles) + 20 (formula) = 120 is where
// the first variant's adjustment begins.
constexpr int VariantsStart = 120;
const QString RowEnd = QString(40, u'*');
// This tail is 35 characters. With the flag and the 29-character name, a normalised record has 1 +
// 29 + 35 = 65 characters, which is SeriesRecordWidth.
const QString SeriesRecordTail = QStringLiteral("00000000000,000,000,000,000,000,000");

// A digit 0..highest at position index, or nullopt.
std::optional<int> digitAt(const QString& text, int index, int highest) {
    const QChar c = text.at(index);
    if (!c.isDigit() || c.digitValue() > highest)
        return std::nullopt;
    return c.digitValue();
}

// A decimal of the stored code: the magnitude, within its pattern.
std::optional<double> storedDecimal(const QString& text, double highest) {
    const auto value = ParseDecimal(text);
    if (!value || *value < 0 || *value > highest)
        return std::nullopt;
    return value;
}

bool fitsOneDecimal(double magnitude, double highest) {
    // The check uses the rounded value, because that is what the pattern writes. For example,
    // 9999.97 rounds to 10000.0 and is refused, since it would not fit the six characters of
    // "0000.0".
    return magnitude >= 0 && RoundHalfAwayFromZero(magnitude, 1) <= highest;
}

// A stored field without its "@" padding, as StripPad gives it (blanks
// trimmed, then every "@" removed), read in place: a cutting list of a
// hundred rows holds over two thousand fields.
QString cellAt(QStringView record, int from, int width) {
    QStringView field = record.mid(from, width);
    while (!field.isEmpty() && field.front() == u' ')
        field = field.sliced(1);
    while (!field.isEmpty() && field.back() == u' ')
        field.chop(1);
    // Example: "Abc@@@@" has "@" only at its end and is cut to "Abc" without a
    // character-by-character copy. "A@b" has "@" inside, so every "@" is dropped, giving "Ab".
    const qsizetype pad = field.indexOf(u'@');
    if (pad < 0)
        return field.toString();
    const QStringView tail = field.sliced(pad);
    if (std::all_of(tail.begin(), tail.end(), [](QChar c) { return c == u'@'; }))
        return field.first(pad).toString();
    QString cell;
    cell.reserve(field.size());
    for (const QChar c : field)
        if (c != u'@')
            cell += c;
    return cell;
}
} // namespace

// ----------------------------------------------------------------- ProfileKey

Result<QString> FormatProfileKey(const ProfileKey& key) {
    if (key.profileId < 1 || key.profileId > MaxKeyedProfileId)
        return Error{QStringLiteral("profile ID %1 does not fit the key").arg(key.profileId)};
    if (key.series < 1 || key.series > MaxKeyedSeries)
        return Error{QStringLiteral("series %1 does not fit the key").arg(key.series)};
    // Example: ID 123 and series 2 give "000123-02", the nine characters of ProfileKeyWidth.
    return FormatPattern(key.profileId, QStringLiteral("000000")) + u'-' +
           FormatPattern(key.series, QStringLiteral("00"));
}

std::optional<ProfileKey> ParseProfileKey(const QString& key) {
    if (key.size() < ProfileKeyWidth)
        return std::nullopt;
    // The character at index 6, the "-", is not checked, and characters after the ninth are
    // ignored.
    const auto id = PlainDigitsNumber(key.left(6));
    const auto series = PlainDigitsNumber(key.mid(7, 2));
    if (!id || !series)
        return std::nullopt;
    return ProfileKey{*id, *series};
}

// ----------------------------------------------------------------- LengthCode

Result<QString> FormatLengthCode(const LengthCode& code) {
    const auto inList = [](int index, int highest) { return index >= 0 && index <= highest; };
    // Each list's highest index is a single digit, so every index is written as one character,
    // except piecesIndex, which the pattern below writes in two.
    if (!inList(code.lengthSource, 1) || !inList(code.operation, 1) ||
        !inList(code.factorIndex, 8) || !inList(code.sign, 1) || !inList(code.piecesIndex, 8) ||
        !inList(code.option, 4))
        return Error{QStringLiteral("a choice of the row editor is outside its list")};
    const double adjustment = std::fabs(code.adjustment);
    const double first = std::fabs(code.firstAngle);
    const double second = std::fabs(code.secondAngle);
    if (!fitsOneDecimal(adjustment, MaxAdjustment) || !fitsOneDecimal(first, MaxAngle) ||
        !fitsOneDecimal(second, MaxAngle))
        return Error{QStringLiteral("a number of the row editor does not fit its place")};
    // The total is four single digits + 6 + 2 + 5 + 5 + 1 + 1 = 24 characters, in the order
    // ParseLengthCode reads them: digits at 0..3, adjustment at 4..9, pieces at 10..11, angles at
    // 12..16 and 17..21, option at 22 and accessory at 23.
    return QString::number(code.lengthSource) + QString::number(code.operation) +
           QString::number(code.factorIndex) + QString::number(code.sign) +
           FormatPattern(adjustment, QStringLiteral("0000.0")) +
           FormatPattern(code.piecesIndex, QStringLiteral("00")) +
           FormatPattern(first, QStringLiteral("000.0")) +
           FormatPattern(second, QStringLiteral("000.0")) + QString::number(code.option) +
           (code.profileAccessory ? u'1' : u'0');
}

std::optional<LengthCode> ParseLengthCode(const QString& stored) {
    if (stored.size() < LengthCodeWidth)
        return std::nullopt;
    const auto lengthSource = digitAt(stored, 0, 1);
    const auto operation = digitAt(stored, 1, 1);
    const auto factor = digitAt(stored, 2, 8);
    const auto sign = digitAt(stored, 3, 1);
    const auto adjustment = storedDecimal(stored.mid(4, 6), MaxAdjustment);
    const auto pieces = PlainDigitsNumber(stored.mid(10, 2));
    const auto first = storedDecimal(stored.mid(12, 5), MaxAngle);
    const auto second = storedDecimal(stored.mid(17, 5), MaxAngle);
    const auto option = digitAt(stored, 22, 4);
    const auto accessory = digitAt(stored, 23, 1);
    if (!lengthSource || !operation || !factor || !sign || !adjustment || !pieces || *pieces > 8 ||
        !first || !second || !option || !accessory)
        return std::nullopt;
    return LengthCode{*lengthSource, *operation, *factor, *sign,   *adjustment,
                      *pieces,       *first,     *second, *option, *accessory == 1};
}

// --------------------------------------------------------- Variant cell texts

QString VariantAdjustmentText(int sign, double adjustment) {
    // Rounding first means 0.04 shows "0" rather than a signed zero. Any sign other than 0 writes
    // "+".
    const double magnitude = RoundHalfAwayFromZero(std::fabs(adjustment), 1);
    if (magnitude == 0)
        return QStringLiteral("0");
    return (sign == 0 ? u'-' : u'+') + FormatPattern(magnitude, QStringLiteral("0.0"));
}

QString AdjustmentCellText(const QString& typed) {
    const auto value = ParseDecimal(typed);
    if (!value || !fitsOneDecimal(std::fabs(*value), MaxAdjustment))
        return QStringLiteral("0");
    // A typed "-3" takes sign 0 and shows "-" followed by 3 in the "0.0" pattern. A typed 10000
    // shows "0".
    return VariantAdjustmentText(*value < 0 ? 0 : 1, *value);
}

QString PiecesCellText(const QString& typed) {
    const auto value = PlainDigitsNumber(VbTrim(typed));
    if (!value || *value > MaxVariantPieces)
        return QStringLiteral("0");
    return QString::number(*value);
}

// ----------------------------------------------------------------- ProfileRow

QString ProfileRowCell(const ProfileRow& row, int column) {
    switch (column) {
    case 0:
        return row.key;
    case 1:
        return row.profile;
    case 2:
        return row.lengthCode;
    case 3:
        return row.angles;
    case 4:
        return row.formula;
    default:
        break;
    }
    // Variant columns come in pairs: column 5 is variant 0's adjustment and column 6 its pieces.
    // Column 22 gives (22 − 5) / 2 = 8, the last variant's pieces.
    if (column < FirstVariantColumn || column > LastProfileColumn)
        return QString();
    const VariantCells& cells =
        row.variants[static_cast<size_t>((column - FirstVariantColumn) / 2)];
    return (column - FirstVariantColumn) % 2 == 0 ? cells.adjustment : cells.pieces;
}

void SetProfileRowCell(ProfileRow& row, int column, const QString& text) {
    switch (column) {
    case 0:
        row.key = text;
        return;
    case 1:
        row.profile = text;
        return;
    case 2:
        row.lengthCode = text;
        return;
    case 3:
        row.angles = text;
        return;
    case 4:
        row.formula = text;
        return;
    default:
        break;
    }
    if (column < FirstVariantColumn || column > LastProfileColumn)
        return;
    VariantCells& cells = row.variants[static_cast<size_t>((column - FirstVariantColumn) / 2)];
    ((column - FirstVariantColumn) % 2 == 0 ? cells.adjustment : cells.pieces) = text;
}

QString FormatProfileRow(const ProfileRow& row) {
    QString record;
    record.reserve(ProfileRowWidth);
    record += PadFieldAt(FitToWidth(VbTrim(row.key), ProfileKeyWidth), ProfileKeyFieldWidth);
    record += PadFieldAt(row.profile, ProfileTextWidth);
    // The length code is padded with "0" rather than "@". A 24-character code therefore carries
    // six "0" behind it, which ParseLengthCode ignores because it reads only 24 characters.
    record += FitToWidth(PadText(row.lengthCode, LengthCodeFieldWidth, QStringLiteral("0"), true),
                         LengthCodeFieldWidth);
    record += PadFieldAt(row.angles, AnglesTextWidth);
    record += PadFieldAt(row.formula, FormulaTextWidth);
    for (const VariantCells& cells : row.variants) {
        record += PadFieldAt(cells.adjustment, AdjustmentTextWidth);
        record += PadFieldAt(cells.pieces, PiecesTextWidth);
    }
    // The fields add up to 10 + 50 + 30 + 10 + 20 + 9 × 10 + 40 = 250.
    record += RowEnd;
    return record;
}

ProfileRow ReadProfileRow(QStringView record) {
    ProfileRow row;
    row.key = cellAt(record, 0, ProfileKeyFieldWidth);
    // The literal offsets 10, 60, 90 and 100 are the running sums of the field widths
    // FormatProfileRow writes, so changing a width means changing them too.
    row.profile = cellAt(record, 10, ProfileTextWidth);
    // The length code is read raw, not through cellAt, because its padding is "0" and not "@". The
    // row keeps all 30 characters.
    row.lengthCode = record.mid(60, LengthCodeFieldWidth).toString();
    row.angles = cellAt(record, 90, AnglesTextWidth);
    row.formula = cellAt(record, 100, FormulaTextWidth);
    for (int v = 0; v < VariantCount; ++v) {
        const int start = VariantsStart + v * VariantFieldWidth;
        VariantCells& cells = row.variants[static_cast<size_t>(v)];
        cells.adjustment = cellAt(record, start, AdjustmentTextWidth);
        cells.pieces = cellAt(record, start + AdjustmentTextWidth, PiecesTextWidth);
    }
    return row;
}

// --------------------------------------------------------- ProfileListString

QString ProfilesToString(const QList<ProfileRow>& rows) {
    QString packed;
    packed.reserve(rows.size() * ProfileRowWidth);
    for (const ProfileRow& row : rows)
        packed += FormatProfileRow(row);
    return packed;
}

QString FormatProfileListHead(const VariantNames& names, int company) {
    QString head;
    head.reserve(ProfileListHeadWidth);
    for (int v = 0; v < VariantCount; ++v) {
        const QString& name = names[static_cast<size_t>(v)];
        head += PadFieldAt(v == 0 && VbTrim(name).isEmpty() ? DefaultVariantName : name,
                           VariantNameWidth);
    }
    const bool fits = company >= 1 && company <= MaxHeadCompany;
    head += FormatPattern(fits ? company : 0, QStringLiteral("00"));
    // Nine names of 20 characters end at 180 and the company at 182. The 18-character marker then
    // brings the head to 200.
    head += ProfileListMarker;
    return head;
}

bool IsOldProfileListFormat(const QString& stored) {
    if (stored.mid(182, ProfileListMarker.size()) == ProfileListMarker)
        return false;
    // Without the marker, a value is old if it is empty, shorter than 99 characters or begins with
    // "000". Any other value is read as a list even though it has no marker.
    return stored.size() < 99 || stored.startsWith(QStringLiteral("000"));
}

ProfileList ReadProfileList(const QString& stored) {
    ProfileList list;
    if (IsOldProfileListFormat(stored)) {
        list.variantNames[0] = DefaultVariantName;
        return list;
    }
    for (int v = 0; v < VariantCount; ++v)
        list.variantNames[static_cast<size_t>(v)] =
            cellAt(stored, v * VariantNameWidth, VariantNameWidth);
    list.company = PlainDigitsNumber(VbTrim(stored.mid(180, 2)));
    // The min keeps the start inside a value shorter than its head, which gives an empty body and
    // no rows.
    const QStringView body = QStringView(stored).mid(std::min<qsizetype>(stored.size(), 200));
    // A damaged or foreign tail still counts as a row once it is half a row
    // or more (an exact half to the even count), so that a save keeps what
    // it holds.
    const qsizetype count =
        RoundHalfEven(static_cast<double>(body.size()) / static_cast<double>(ProfileRowWidth));
    list.rows.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        list.rows.append(ReadProfileRow(body.mid(i * ProfileRowWidth, ProfileRowWidth)));
    return list;
}

// --------------------------------------------------- SeriesRecord, SeriesFlags

QString NormaliseSeriesRecord(const QVariant& value) {
    const QString trimmed = SafeTrim(value);
    // A value of 60 characters or more is taken as a full record and kept as it is, neither cut
    // nor padded to 65.
    if (trimmed.size() >= 60)
        return trimmed;
    return (trimmed.isEmpty() ? u'0' : u'1') + PadFieldAt(trimmed, 29) + SeriesRecordTail;
}

QString ProfileSeriesName(const QVariant& value) {
    const QString name = SeriesNameFromRecord(NormaliseSeriesRecord(value));
    return name.size() > 1 ? name : QString();
}

bool InSeries(const QVariant& seriesFlags, int series) {
    QString flags = SafeTrim(seriesFlags);
    if (flags.size() < 20)
        return false;
    // Series are counted from 1, so series 1 reads the first flag, and a series beyond the length
    // of the flags is not in.
    return series >= 1 && series <= flags.size() && flags.at(series - 1) == u'1';
}
