#pragma once
// The hardware declaration of a special construction, without the widgets.
//
// The declaration is a list of 105-character HardwareRecords in the order
// the user added them (the window's hidden List4, here a HardwareList). The
// tree the window shows is built from that list alone (HardwareTree): one
// node per kind, in the order the kinds first appear, and under it one node
// per record of the kind, however the records of the kinds are interleaved.
// A node's key names its kind ("A" for kind 1) and, for a record, the
// record's place in the list ("A0"); a click on a node is answered by
// SelectHardwareNode with what the window selects and shows.
//
// A record is: the kind in two digits, "|", the supplier item's ID in six
// digits, "|" (these ten characters are the record's identity: one record per
// kind and item), the item's text padded with "@" to 60, the pieces of the
// nine variants in two digits each, "~~", a quantity in four digits, "0",
// three option flags, "00", four option indexes of one digit each, "0". No
// record ever shifts: every value is kept within its field when written.

#include "shell/result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

inline constexpr int HardwareRecordWidth = 105;
inline constexpr int HardwareIdentityWidth = 10;
inline constexpr int HardwareItemTextWidth = 60;
inline constexpr int HardwareVariantCount = 9;
inline constexpr int HardwarePiecesWidth = 2;
inline constexpr int HardwarePiecesMaximum = 99;
inline constexpr int HardwareQuantityWidth = 4;
inline constexpr int HardwareQuantityMaximum = 9999;
inline constexpr int HardwareItemIdMaximum = 999999;

// The properties of a declared item that the user edits.
struct HardwareProperties {
    std::array<int, HardwareVariantCount> pieces{}; // 0..99 per variant
    int quantity = 0;                               // 0..9999
    std::array<bool, 3> flags{};                    // per unit, width, height
    // The list indexes of the four option lists: "/" or "X" (0, 1), a
    // factor 1..9 (0..8), "/" or "X", a factor.
    std::array<int, 4> options{};

    friend bool operator==(const HardwareProperties&, const HardwareProperties&) = default;
};

// The largest list index of each option list.
inline constexpr std::array<int, 4> HardwareOptionMaximum{1, 8, 1, 8};

// "01|000012|": the identity of kind 1's item 12.
QString HardwareIdentity(int kind, int itemId);

// Refuses a kind outside 1..99 or an item ID outside 0..999999: cut to its
// digits, such an item would share its identity with another one.
Status CheckHardwareIdentity(int kind, int itemId);

// A record of a newly declared item whose identity CheckHardwareIdentity
// takes: its text cut to 60, the same pieces for every variant, and the
// options of a new record (width and height ticked).
QString NewHardwareRecord(int kind, int itemId, const QString& itemText, int pieces);

// The record with its first 70 characters kept and the properties written
// behind them, each kept within its field.
QString RewriteHardwareRecord(const QString& record, const HardwareProperties& properties);

// The properties of a whole record; nullopt for one that is short or holds
// no number, flag or index where they belong.
std::optional<HardwareProperties> ReadHardwareProperties(const QString& record);

// The item's code and description without the "@" padding.
QString HardwareItemCaption(const QString& record);

// The kind in a record's first two characters; 0 when they hold no number.
int HardwareRecordKind(const QString& record);

// The records of a construction in stored order, and the one selected.
struct HardwareList {
    QStringList Items;
    int ListIndex = -1; // -1: none selected

    // Appends a record unless one of the same identity is declared already;
    // false when nothing was added.
    bool Add(const QString& record);
    // Rewrites the selected record's properties; false without a selection.
    bool RewriteSelected(const HardwareProperties& properties);
    // Removes the selected record; nothing is selected afterwards.
    bool DeleteSelected();
    void Clear();
};

// ------------------------------------------------------------------- the tree
// "A" for kind 1, "V" for kind 22: the character 64 + kind.
QString HardwareKindKey(int kind);
// The kind code of a kind's category list entry (its item data) is kind - 1.
inline int HardwareKindCode(int kind) {
    return kind - 1;
}

struct HardwareRecordNode {
    QString key; // the kind's key, then the record's place in the list
    QString text;

    friend bool operator==(const HardwareRecordNode&, const HardwareRecordNode&) = default;
};

struct HardwareKindNode {
    QString key;
    int kind = 0;
    std::vector<HardwareRecordNode> records;

    friend bool operator==(const HardwareKindNode&, const HardwareKindNode&) = default;
};

std::vector<HardwareKindNode> HardwareTree(const QStringList& records);

// Kinds sold by length (gaskets, reinforcements, brushes, profiles): their
// items have no per-unit option and count what a length leaves out.
bool IsLengthHardwareKind(int kindCode);

// What a click on a tree node selects.
struct HardwareNodeSelection {
    // The category to select, by its item data; none for an empty key.
    std::optional<int> kindCode;
    // A record node: its place in the list, caption and properties.
    std::optional<int> position;
    QString caption;
    HardwareProperties properties;
};

// nullopt for a record node whose record is missing, short or unreadable:
// such a click changes nothing.
std::optional<HardwareNodeSelection> SelectHardwareNode(const QString& key,
                                                        const QStringList& records);
