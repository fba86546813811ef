/*
 * Builds, reads and rewrites the fixed-width hardware records, keeps the declared list with its
 * selection, and derives the tree and the answer to a node click from that list. Every writer
 * clamps a value before formatting it, so each field stays at the fixed offset that the reader and
 * RewriteHardwareRecord rely on. HardwareTree and SelectHardwareNode share one key scheme: the
 * character 64 + kind, then the record's index in the whole list.
 */
#include "special/hardware_list.h"

#include "shell/number_text.h"
#include "shell/vb_text.h"

#include <algorithm>

namespace {
constexpr int KindWidth = 2;
constexpr int ItemIdWidth = 6;
// Offsets from 0: pieces 70..87, "~~" 88..89, quantity 90..93, "0" at 94, flags 95..97, "00"
// 98..99, options 100..103, a final "0" at 104.
constexpr int PiecesStart = 70;
constexpr int QuantityStart = 90;
constexpr int FlagsStart = 95;
constexpr int OptionsStart = 100;
const QString Separator = QStringLiteral("|");
const QLatin1String PiecesEnd("~~");

// Callers clamp the value to what width digits can hold before calling, so the text keeps its
// width.
QString digits(int value, int width) {
    return FormatPattern(static_cast<double>(value), QString(width, u'0'));
}

// The number written in plain digits at a record's position; nullopt when
// anything else stands there.
std::optional<int> digitsAt(const QString& record, int start, int width) {
    if (record.size() < start + width)
        return std::nullopt;
    return PlainDigitsNumber(QStringView(record).mid(start, width));
}

// Writes the 35 characters from offset 70 on, each value clamped to its field: a quantity of 12000
// is written as 9999, and an option index 5 in a list whose maximum is 1 is written as 1.
QString propertiesText(const HardwareProperties& properties) {
    QString s;
    for (const int pieces : properties.pieces)
        s += digits(std::clamp(pieces, 0, HardwarePiecesMaximum), HardwarePiecesWidth);
    s += PiecesEnd;
    s += digits(std::clamp(properties.quantity, 0, HardwareQuantityMaximum), HardwareQuantityWidth);
    s += u'0';
    for (const bool flag : properties.flags)
        s += flag ? u'1' : u'0';
    s += QStringLiteral("00");
    for (size_t i = 0; i < properties.options.size(); ++i)
        s += digits(std::clamp(properties.options[i], 0, HardwareOptionMaximum[i]), 1);
    s += u'0';
    return s;
}
} // namespace

QString HardwareIdentity(int kind, int itemId) {
    return digits(std::clamp(kind, 0, 99), KindWidth) + Separator +
           digits(std::clamp(itemId, 0, HardwareItemIdMaximum), ItemIdWidth) + Separator;
}

Status CheckHardwareIdentity(int kind, int itemId) {
    if (kind < 1 || kind > 99)
        return Error{QStringLiteral("kind %1 does not fit the record").arg(kind)};
    if (itemId < 0 || itemId > HardwareItemIdMaximum)
        return Error{QStringLiteral("item ID %1 does not fit the record").arg(itemId)};
    return {};
}

QString NewHardwareRecord(int kind, int itemId, const QString& itemText, int pieces) {
    HardwareProperties properties;
    properties.pieces.fill(pieces);
    // A new item counts by width and height.
    properties.flags = {false, true, true};
    return HardwareIdentity(kind, itemId) + PadFieldAt(itemText, HardwareItemTextWidth) +
           propertiesText(properties);
}

QString RewriteHardwareRecord(const QString& record, const HardwareProperties& properties) {
    // A record shorter than 70 characters is padded with "@" to 70, so the properties still start
    // at offset 70; everything past offset 70 in the old record is replaced.
    return record.left(PiecesStart).leftJustified(PiecesStart, u'@') + propertiesText(properties);
}

std::optional<HardwareProperties> ReadHardwareProperties(const QString& record) {
    if (record.size() < HardwareRecordWidth)
        return std::nullopt;
    HardwareProperties properties;
    for (int v = 0; v < HardwareVariantCount; ++v) {
        const auto pieces =
            digitsAt(record, PiecesStart + HardwarePiecesWidth * v, HardwarePiecesWidth);
        if (!pieces)
            return std::nullopt;
        properties.pieces[v] = *pieces;
    }
    const auto quantity = digitsAt(record, QuantityStart, HardwareQuantityWidth);
    if (!quantity)
        return std::nullopt;
    properties.quantity = *quantity;
    // Each flag must be a single 0 or 1; a 2 makes the whole record unreadable instead of setting
    // the flag.
    for (int i = 0; i < 3; ++i) {
        const auto flag = digitsAt(record, FlagsStart + i, 1);
        if (!flag || *flag > 1)
            return std::nullopt;
        properties.flags[i] = *flag == 1;
    }
    for (int i = 0; i < 4; ++i) {
        const auto option = digitsAt(record, OptionsStart + i, 1);
        if (!option || *option > HardwareOptionMaximum[i])
            return std::nullopt;
        properties.options[i] = *option;
    }
    return properties;
}

QString HardwareItemCaption(const QString& record) {
    QString text = record.mid(HardwareIdentityWidth, HardwareItemTextWidth);
    return StripPad(text);
}

int HardwareRecordKind(const QString& record) {
    return digitsAt(record, 0, KindWidth).value_or(0);
}

bool HardwareList::Add(const QString& record) {
    // Only the first ten characters, kind and item ID, decide a duplicate, so a second record of
    // the same item is refused whatever its properties.
    const QStringView identity = QStringView(record).left(HardwareIdentityWidth);
    for (const QString& item : Items) {
        if (QStringView(item).left(HardwareIdentityWidth) == identity)
            return false;
    }
    Items.append(record);
    return true;
}

bool HardwareList::RewriteSelected(const HardwareProperties& properties) {
    if (ListIndex < 0 || ListIndex >= Items.size())
        return false;
    Items[ListIndex] = RewriteHardwareRecord(Items[ListIndex], properties);
    return true;
}

bool HardwareList::DeleteSelected() {
    if (ListIndex < 0 || ListIndex >= Items.size())
        return false;
    Items.removeAt(ListIndex);
    // The selection is dropped because every record after the removed one moves up a place, so the
    // old index would name a different record.
    ListIndex = -1;
    return true;
}

void HardwareList::Clear() {
    Items.clear();
    ListIndex = -1;
}

QString HardwareKindKey(int kind) {
    return QString(QChar(static_cast<char16_t>(64 + kind)));
}

std::vector<HardwareKindNode> HardwareTree(const QStringList& records) {
    std::vector<HardwareKindNode> kinds;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const int kind = HardwareRecordKind(records[i]);
        auto node = std::find_if(kinds.begin(), kinds.end(),
                                 [kind](const HardwareKindNode& n) { return n.kind == kind; });
        if (node == kinds.end()) {
            kinds.push_back({HardwareKindKey(kind), kind, {}});
            node = kinds.end() - 1;
        }
        // The number is the index in the whole list, not within the kind: records of kinds 1, 2, 1
        // give "A0", "B1" and "A2", with "A0" and "A2" under one "A" node.
        node->records.push_back({node->key + QString::number(i), HardwareItemCaption(records[i])});
    }
    return kinds;
}

bool IsLengthHardwareKind(int kindCode) {
    // Takes a kind code, which is kind - 1 as HardwareKindCode gives it, so these codes are kinds
    // 1, 2, 3, 7, 11 and 22.
    constexpr std::array<int, 6> byLength{0, 1, 2, 6, 10, 21};
    return std::find(byLength.begin(), byLength.end(), kindCode) != byLength.end();
}

std::optional<HardwareNodeSelection> SelectHardwareNode(const QString& key,
                                                        const QStringList& records) {
    HardwareNodeSelection selection;
    if (key.isEmpty())
        return selection;
    // Undoes HardwareKindKey through HardwareKindCode: the key "A" gives 65 - 65 = 0, the code of
    // kind 1.
    selection.kindCode = key.front().unicode() - 65;
    if (key.size() == 1)
        return selection;
    // Everything after the kind character must be plain digits: "A12" selects index 12 with kind
    // code 0, and an index at or past the end of the list gives nullopt.
    const auto position = digitsAt(key, 1, static_cast<int>(key.size()) - 1);
    if (!position || *position >= records.size())
        return std::nullopt;
    const QString& record = records[*position];
    const auto properties = ReadHardwareProperties(record);
    if (!properties)
        return std::nullopt;
    selection.position = *position;
    selection.caption = HardwareItemCaption(record);
    selection.properties = *properties;
    return selection;
}
