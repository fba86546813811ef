/*
 * Tests the fixed-width text record that declares one hardware item, and the list and tree built
 * from such records. NewHardwareRecord and RewriteHardwareRecord write a record,
 * CheckHardwareIdentity tells whether a kind and item number fit its first ten characters, and
 * ReadHardwareProperties and HardwareItemCaption read it back. HardwareList holds records with a
 * selected index. HardwareTree groups records into one node per kind, and SelectHardwareNode turns
 * a node key such as "D1" back into a kind code, a record position and that record's properties.
 */
#include "special/hardware_list.h"

#include <gtest/gtest.h>

namespace {
const QString Gasket = QStringLiteral("GK-101 EPDM frame gasket");

// Pads a caption with '@' to the 60 characters of the record's caption field, as the expected
// records show; it expects text of at most 60 characters.
QString padded(const QString& text) {
    return text + QString(60 - text.size(), u'@');
}
} // namespace

TEST(HardwareRecord, ANewRecordHasItsIdentityTextPiecesAndNewOptions) {
    const QString record = NewHardwareRecord(1, 1, Gasket, 1);
    // Expected layout: a two-digit kind and a six-digit item number split by '|', the padded
    // caption, nine two-digit piece counts all equal to the pieces argument, then "~~" and the
    // quantity, flag and option characters a new record starts with.
    EXPECT_EQ(record, QStringLiteral("01|000001|") + padded(Gasket) +
                          QStringLiteral("01").repeated(9) + QStringLiteral("~~0000001100") +
                          QStringLiteral("00000"));
    EXPECT_EQ(record.size(), HardwareRecordWidth);

    // Every field keeps its width: a long text is cut, pieces stop at 99.
    const QString longText = QString(70, u'x');
    // Kind 22 fits in two digits, but item 1234567 is clamped to 999999, the 70-character text is
    // cut to 60, and a piece count of 150 becomes 99 in each of the nine fields.
    const QString clamped = NewHardwareRecord(22, 1234567, longText, 150);
    ASSERT_EQ(clamped.size(), HardwareRecordWidth);
    EXPECT_EQ(clamped.left(10), QStringLiteral("22|999999|"));
    EXPECT_EQ(clamped.mid(10, 60), QString(60, u'x'));
    EXPECT_EQ(clamped.mid(70, 18), QStringLiteral("99").repeated(9));
    // Zero pieces writes "00" in each field and no default.
    EXPECT_EQ(NewHardwareRecord(4, 3, Gasket, 0).mid(70, 18), QString(18, u'0'));
}

TEST(HardwareRecord, AnIdentityTheTenCharactersCannotHoldIsRefused) {
    struct Case {
        int kind;
        int itemId;
        bool fits;
    };
    // Kinds from 1 to 99 and item numbers from 0 to 999999 fit. Kinds 0 and 100, and item numbers
    // of seven digits or below zero, are refused, where NewHardwareRecord would clamp them
    // instead.
    const Case cases[] = {{1, 0, true},        {22, 999999, true},  {99, 1, true},
                          {1, 1000000, false}, {1, 1234567, false}, {0, 5, false},
                          {100, 5, false},     {1, -1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CheckHardwareIdentity(c.kind, c.itemId).ok(), c.fits)
            << c.kind << " " << c.itemId;
}

TEST(HardwareRecord, PropertiesRewriteBehindTheFirst70CharactersAndReadBack) {
    const QString record = NewHardwareRecord(4, 3, QStringLiteral("TP-45 Mullion end cap 45"), 1);
    HardwareProperties properties;
    properties.pieces = {0, 1, 2, 3, 4, 5, 6, 7, 99};
    properties.quantity = 1250;
    properties.flags = {true, false, true};
    properties.options = {1, 8, 0, 4};
    const QString rewritten = RewriteHardwareRecord(record, properties);
    // Only characters from 70 on change: the nine piece pairs, "~~", quantity 1250 as four digits,
    // the flags as '1','0','1' from character 95, and options 1, 8, 0, 4 as one digit each from
    // character 100. The caption and identity stay as they were.
    EXPECT_EQ(rewritten, record.left(70) + QStringLiteral("000102030405060799~~12500101001804") +
                             QStringLiteral("0"));
    EXPECT_EQ(ReadHardwareProperties(rewritten), properties);
    EXPECT_EQ(HardwareItemCaption(rewritten), QStringLiteral("TP-45 Mullion end cap 45"));

    // Values beyond their fields are kept within them.
    HardwareProperties tooLarge;
    tooLarge.pieces.fill(150);
    tooLarge.quantity = 20000;
    tooLarge.options = {5, 9, -1, 12};
    const QString clamped = RewriteHardwareRecord(record, tooLarge);
    ASSERT_EQ(clamped.size(), HardwareRecordWidth);
    const HardwareProperties read = *ReadHardwareProperties(clamped);
    EXPECT_EQ(read.pieces[0], 99);
    EXPECT_EQ(read.quantity, 9999);
    // Options are clamped one by one: 5 becomes 1 in the first, 9 becomes 8 in the second, -1
    // becomes 0 in the third and 12 becomes 8 in the fourth, so each option has its own upper
    // bound.
    EXPECT_EQ(read.options, (std::array<int, 4>{1, 8, 0, 8}));
}

TEST(HardwareRecord, ShortOrDamagedRecordsHaveNoProperties) {
    const QString record = NewHardwareRecord(1, 1, Gasket, 1);
    // A record one character short of the full width, or cut just after the identity, has no
    // properties.
    EXPECT_FALSE(ReadHardwareProperties(record.left(104)));
    EXPECT_FALSE(ReadHardwareProperties(record.left(21)));
    // These positions are a piece digit (70), the last quantity digit (93), a flag (96) and the
    // second option (101). A letter in any of them fails the read.
    for (int position : {70, 93, 96, 101}) {
        QString damaged = record;
        damaged[position] = u'x';
        EXPECT_FALSE(ReadHardwareProperties(damaged)) << position;
    }
    QString flagTwo = record;
    // The flag at character 95 refuses '2' just as it refuses a letter.
    flagTwo[95] = u'2';
    EXPECT_FALSE(ReadHardwareProperties(flagTwo));
}

TEST(HardwareList, AnItemIsDeclaredOncePerKind) {
    HardwareList list;
    // Duplicates are matched by kind and item number. The second kind-1, item-1 record is refused
    // even though its piece count differs, and the first record keeps pieces "01". Kind 2 with the
    // same item is a separate entry.
    EXPECT_TRUE(list.Add(NewHardwareRecord(1, 1, Gasket, 1)));
    EXPECT_FALSE(list.Add(NewHardwareRecord(1, 1, Gasket, 5)));
    EXPECT_TRUE(list.Add(NewHardwareRecord(2, 1, Gasket, 1)));
    ASSERT_EQ(list.Items.size(), 2);
    EXPECT_EQ(list.Items[0].mid(70, 2), QStringLiteral("01"));

    // A new list has no selection, so both rewrite and delete report false.
    EXPECT_FALSE(list.RewriteSelected({}));
    EXPECT_FALSE(list.DeleteSelected());
    list.ListIndex = 1;
    EXPECT_TRUE(list.DeleteSelected());
    EXPECT_EQ(list.Items.size(), 1);
    // Deleting the selected record resets the selection to -1.
    EXPECT_EQ(list.ListIndex, -1);
}

TEST(HardwareTree, OneNodePerKindWithItsRecordsInStoredOrder) {
    const QStringList records{
        NewHardwareRecord(1, 1, QStringLiteral("A one"), 1),
        NewHardwareRecord(2, 2, QStringLiteral("B one"), 1),
        NewHardwareRecord(1, 3, QStringLiteral("A two"), 1),
        NewHardwareRecord(22, 4, QStringLiteral("V one"), 1),
    };
    // Kind nodes appear in the order their kind first occurs. A record key is its kind letter plus
    // its index in the whole list (A0, A2), not its index within the kind. Kind 22 takes the
    // letter V.
    const std::vector<HardwareKindNode> expected{
        {"A", 1, {{"A0", "A one"}, {"A2", "A two"}}},
        {"B", 2, {{"B1", "B one"}}},
        {"V", 22, {{"V3", "V one"}}},
    };
    EXPECT_EQ(HardwareTree(records), expected);
    EXPECT_TRUE(HardwareTree({}).empty());
}

TEST(HardwareTree, ANodeClickSelectsItsKindAndRecord) {
    HardwareProperties properties;
    properties.pieces = {0, 1, 3, 0, 0, 0, 0, 0, 0};
    properties.flags = {false, true, true};
    properties.options = {1, 2, 0, 0};
    properties.quantity = 12;
    // The third record is cut to 21 characters: it still gets a node key (A2) but has no readable
    // properties.
    const QStringList records{
        NewHardwareRecord(1, 1, Gasket, 1),
        RewriteHardwareRecord(NewHardwareRecord(4, 3, QStringLiteral("TP-45 Cap"), 1), properties),
        NewHardwareRecord(1, 1, Gasket, 1).left(21),
    };

    // A bare kind letter selects kind code 0, one below kind number 1, with no record position.
    const auto kind = SelectHardwareNode(QStringLiteral("A"), records);
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->kindCode, 0);
    EXPECT_FALSE(kind->position);

    // D1 names the rewritten cap at list index 1. Kind 4 gives code 3, and the caption and
    // properties come back from the record text.
    const auto cap = SelectHardwareNode(QStringLiteral("D1"), records);
    ASSERT_TRUE(cap);
    EXPECT_EQ(cap->kindCode, 3);
    EXPECT_EQ(cap->position, 1);
    EXPECT_EQ(cap->caption, QStringLiteral("TP-45 Cap"));
    EXPECT_EQ(cap->properties, properties);

    // An empty key still gives a selection, but one with no kind.
    const auto none = SelectHardwareNode(QString(), records);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->kindCode);

    // Short, stale or unreadable: nothing to select.
    for (const char* key : {"A2", "A3", "A99999999999", "Ax", "A-1"})
        EXPECT_FALSE(SelectHardwareNode(QString::fromLatin1(key), records)) << key;
}

TEST(HardwareTree, KindsSoldByLengthAreTheSixWithoutAPerUnitOption) {
    std::vector<int> byLength;
    for (int code = 0; code < 22; ++code)
        if (IsLengthHardwareKind(code))
            byLength.push_back(code);
    EXPECT_EQ(byLength, (std::vector<int>{0, 1, 2, 6, 10, 21}));
    EXPECT_EQ(HardwareKindKey(22), QStringLiteral("V"));
    // Kind number 22 gives key V and code 21, the last of the codes tested above.
    EXPECT_EQ(HardwareKindCode(22), 21);
}
