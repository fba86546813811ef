// The special designer's accessory grids, hardware declaration and other
// prices, driven through the window's controls.

#include "catalogue/catalogue_window.h"
#include "controls/flex_grid.h"
#include "designer/whole_number_box.h"
#include "fake_catalogue_mailbox.h"
#include "fake_message_boxes.h"
#include "shell/twips.h"
#include "special/accessory_grids.h"
#include "special/cutting_list.h"
#include "special/special_designer_window.h"
#include "special/special_extras.h"
#include "synthetic_input.h"
#include "temp_data_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// A press and release at one point of the viewport, which is where item views take their mouse
// events.
void clickAt(QWidget* viewport, QPoint at) {
    SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

void clickCell(FlexGrid* grid, int row, int col) {
    // A collapsed row has an empty rect; the assert reports that case and does not click at a
    // wrong spot.
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    ASSERT_FALSE(cell.isEmpty()) << row << "," << col;
    clickAt(grid->viewport(), cell.center());
}

// Tree nodes carry their key (A, A0, ...) in Qt::UserRole. The iterator visits every node,
// children included.
QTreeWidgetItem* nodeByKey(QTreeWidget* tree, const QString& key) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

void clickNode(QTreeWidget* tree, const QString& key) {
    QTreeWidgetItem* node = nodeByKey(tree, key);
    ASSERT_NE(node, nullptr) << key.toStdString();
    // A child of a collapsed node has no visual rect, so its kind node is expanded first.
    if (node->parent())
        node->parent()->setExpanded(true);
    const QRect rect = tree->visualItemRect(node);
    ASSERT_FALSE(rect.isEmpty()) << key.toStdString();
    clickAt(tree->viewport(), rect.center());
}

// Clicks the first item whose text starts with the prefix, such as an item code. FAIL records a
// miss without stopping the test.
void chooseItem(QListWidget* list, const QString& startingWith) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().startsWith(startingWith)) {
            const QRect rect = list->visualItemRect(list->item(i));
            ASSERT_FALSE(rect.isEmpty());
            clickAt(list->viewport(), rect.center());
            return;
        }
    }
    FAIL() << "no item " << startingWith.toStdString();
}

// Sets the index in code, so the combo's index-change handlers run just as they would for a user's
// choice.
void choose(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
}

// Flattens the tree, in visiting order, into "key text" strings so that node order and nesting
// show in one comparison.
QStringList treeShape(QTreeWidget* tree) {
    QStringList shape;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        shape << (*it)->data(0, Qt::UserRole).toString() + u' ' + (*it)->text(0);
    return shape;
}

QStringList listTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

class SpecialHardware : public ::testing::Test {
protected:
    void SetUp() override {
        folder.app().LanguageIndex = 2; // English
        // Clearing the cache makes captions load in the language just set.
        folder.app().TranslationCache.clear();
        mailbox.categoryCode = QStringLiteral("51");
        mailbox.categoryCaption = QStringLiteral("Doors 51");
        // A second frame gasket of the first company, so that kinds can
        // interleave.
        EXPECT_TRUE(folder.app().SupplierConnection.execute(
            QStringLiteral("INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) "
                           "VALUES (40, 1, 1, 'GK-102', 'Frame gasket 2')")));
    }

    // A new construction, shown on its construction tab.
    Form8* open() {
        window = new Form8(mailbox);
        window->show();
        window->Option1_Click(1);
        window->SSTab1->setCurrentIndex(2);
        QApplication::processEvents();
        return window;
    }

    // Picks a category and an item by its code prefix, then presses Command19 to declare it.
    void declare(const QString& category, const QString& item) {
        choose(window->Combo12, category);
        chooseItem(window->List5, item);
        MouseClick(window->Command19, window->Command19->rect().center());
    }

    // window is a QPointer that turns null once the window has deleted itself, and delete on null
    // does nothing.
    void TearDown() override { delete window; }

    TempDataFolder folder;
    FakeMessageBoxes boxes;
    FakeCatalogueMailbox mailbox;
    QPointer<Form8> window;
};
} // namespace

TEST_F(SpecialHardware, TheSupplierItemsFollowTheKindAndTheCompany) {
    Form8* w = open();
    // On opening, the first company and first category are chosen, listing both kind-1 gaskets;
    // the inserted one carries its id 40.
    EXPECT_EQ(w->Combo7->currentData().toInt(), 1);
    EXPECT_EQ(w->Combo12->currentIndex(), 0);
    EXPECT_EQ(listTexts(w->List5), (QStringList{QStringLiteral("GK-101 EPDM frame gasket"),
                                                QStringLiteral("GK-102 Frame gasket 2")}));
    EXPECT_EQ(w->List5->item(1)->data(Qt::UserRole).toInt(), 40);
    // A name cut at the list's edge shows whole on hover.
    EXPECT_EQ(w->List5->item(0)->toolTip(), QStringLiteral("GK-101 EPDM frame gasket"));

    choose(w->Combo12, QStringLiteral("Glazing gaskets"));
    EXPECT_EQ(listTexts(w->List5), QStringList{QStringLiteral("GY-204 Glazing gasket 4 mm")});

    // Another company lists its own items, from the first category again.
    w->Combo7->setCurrentIndex(1);
    // Changing company resets the category to the first, and the new company has no items there.
    EXPECT_EQ(w->Combo12->currentIndex(), 0);
    EXPECT_TRUE(w->List5->count() == 0);
    choose(w->Combo12, QStringLiteral("Glazing gaskets"));
    EXPECT_EQ(listTexts(w->List5), QStringList{QStringLiteral("GY-PV Glazing gasket PVC")});
    // No message box was shown along the way.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SpecialHardware, AFailedSupplierReadIsReportedAndListsNothing) {
    Form8* w = open();
    // With the items table gone, the next category change must report the failed read.
    ASSERT_TRUE(folder.app().SupplierConnection.execute(QStringLiteral("DROP TABLE DIAFORA")));
    choose(w->Combo12, QStringLiteral("Glazing gaskets"));
    EXPECT_EQ(w->List5->count(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Attention"));
    EXPECT_TRUE(
        boxes.shown[0].text.startsWith(QStringLiteral("The supplier's items could not be read.")));
}

TEST_F(SpecialHardware, DeclareRewriteDeleteAndReadTheListBackFromItsStoredText) {
    Form8* w = open();
    // Combo13 at index 2 makes each new record's piece fields "02".
    w->Combo13->setCurrentIndex(2);
    declare(QStringLiteral("Profile gaskets"), QStringLiteral("GK-101"));
    declare(QStringLiteral("Glazing blocks"), QStringLiteral("TK-100"));
    declare(QStringLiteral("Profile gaskets"), QStringLiteral("GK-102"));
    // The same item again adds nothing.
    declare(QStringLiteral("Profile gaskets"), QStringLiteral("GK-101"));
    // Three records: the repeated GK-101 was not added.
    ASSERT_EQ(w->List4.Items.size(), 3);
    // The caption is padded with 36 '@' to 60 characters, followed by nine "02" piece fields and a
    // new record's tail.
    EXPECT_EQ(w->List4.Items[0], QStringLiteral("01|000001|GK-101 EPDM frame gasket") +
                                     QString(36, u'@') + QStringLiteral("02").repeated(9) +
                                     QStringLiteral("~~000000110000000"));
    // Kinds appear in first-declared order, and each record key uses its index in List4.Items.
    // That is why GK-102 is A2 although it is the second gasket.
    EXPECT_EQ(
        treeShape(w->TreeView1),
        (QStringList{"A Profile gaskets", "A0 GK-101 EPDM frame gasket", "A2 GK-102 Frame gasket 2",
                     "I Glazing blocks", "I1 TK-100 Glazing block 100x24"}));
    EXPECT_TRUE(nodeByKey(w->TreeView1, QStringLiteral("A"))->isExpanded());
    EXPECT_FALSE(nodeByKey(w->TreeView1, QStringLiteral("I"))->isExpanded());
    // A declared name cut at the tree's edge shows whole on hover.
    EXPECT_EQ(nodeByKey(w->TreeView1, QStringLiteral("A0"))->toolTip(0),
              QStringLiteral("GK-101 EPDM frame gasket"));
    // No record is selected yet, so the properties frame is hidden.
    EXPECT_FALSE(w->Frame9[0]->isVisibleTo(w));

    // A click on the glazing block shows its properties; the user changes
    // them and rewrites the record.
    clickNode(w->TreeView1, QStringLiteral("I1"));
    // Label11 shows the clicked key, and the category combo and the List4 selection follow the
    // record.
    EXPECT_EQ(w->Label11->text(), QStringLiteral("I1"));
    EXPECT_EQ(w->Combo12->currentText(), QStringLiteral("Glazing blocks"));
    EXPECT_EQ(w->List4.ListIndex, 1);
    ASSERT_TRUE(w->Frame9[0]->isVisibleTo(w));
    EXPECT_EQ(w->Frame9[0]->title(), QStringLiteral("TK-100 Glazing block 100x24"));
    // The frame has room for its rows: no box is pressed flatter than its text.
    QApplication::processEvents();
    // After layout, each pieces box must be at least as tall as its preferred height.
    for (const QLineEdit* pieces : w->Text14)
        EXPECT_GE(pieces->height(), pieces->sizeHint().height());
    EXPECT_GE(w->Frame9[0]->height(), w->Frame9[0]->minimumSizeHint().height());
    // Values are read from the record: first pieces field 2, quantity 0, first flag off and second
    // flag on.
    EXPECT_EQ(w->Text14[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Text13->text(), QStringLiteral("0"));
    EXPECT_FALSE(w->Check3[0]->isChecked());
    EXPECT_TRUE(w->Check3[1]->isChecked());
    // Frame9[1] shows while Check3[0] is off; checking it below hides the frame.
    EXPECT_TRUE(w->Frame9[1]->isVisibleTo(w));

    w->Text14[0]->selectAll();
    KeyClicks(w->Text14[0], QStringLiteral("123")); // 99 is the most a field holds
    w->Text13->selectAll();
    KeyClicks(w->Text13, QStringLiteral("15"));
    MouseClick(w->Check3[0], w->Check3[0]->rect().center());
    EXPECT_FALSE(w->Frame9[1]->isVisibleTo(w));
    // Option box 1 at index 3 is stored as the digit 3 at character 101.
    w->Combo14[1]->setCurrentIndex(3);
    MouseClick(w->Command20[1], w->Command20[1]->rect().center());
    // Command20[1] rewrites the selected record: pieces 12 and then eight "02", quantity 0015, the
    // first flag now on and the second option 3.
    EXPECT_EQ(w->List4.Items[1].mid(70), QStringLiteral("120202020202020202~~001501110003000"));
    // The rewrite keeps the 105-character width.
    EXPECT_EQ(w->List4.Items[1].size(), 105);

    // Delete the first gasket: the tree keeps one node per kind.
    clickNode(w->TreeView1, QStringLiteral("A0"));
    EXPECT_EQ(w->List4.ListIndex, 0);
    MouseClick(w->Command21, w->Command21->rect().center());
    EXPECT_EQ(w->List4.Items.size(), 2);
    // The tree is rebuilt from the remaining list. TK-100 is now at index 0 and comes first, and
    // the gasket becomes A1.
    EXPECT_EQ(treeShape(w->TreeView1),
              (QStringList{"I Glazing blocks", "I0 TK-100 Glazing block 100x24",
                           "A Profile gaskets", "A1 GK-102 Frame gasket 2"}));
    // Deleting clears the selection and hides the frame.
    EXPECT_FALSE(w->Frame9[0]->isVisibleTo(w));

    // What the construction stores reads back into another window alike.
    w->Text6->setText(QStringLiteral("Top text"));
    // The extras text is the 570-character block followed by each 105-character record.
    const QString extras = w->ExtrasString();
    ASSERT_EQ(extras.size(), 570 + 2 * 105);
    EXPECT_EQ(extras.mid(570), w->AccessoryListToString());
    EXPECT_EQ(extras.mid(160, 410), w->AccessoryGridsToString());

    // A second window reads the stored text and must rebuild the same list and tree.
    Form8* other = new Form8(mailbox);
    other->show();
    other->StringToAccessories(extras);
    EXPECT_EQ(other->List4.Items, w->List4.Items);
    EXPECT_EQ(treeShape(other->TreeView1), treeShape(w->TreeView1));
    EXPECT_TRUE(nodeByKey(other->TreeView1, QStringLiteral("I"))->isExpanded());
    // The comparison starts at character 160 and so covers the grids and the hardware list.
    EXPECT_EQ(other->ExtrasString().mid(160), extras.mid(160));
    delete other;
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SpecialHardware, ANodeClickShowsTheOptionsOfItsKind) {
    Form8* w = open();
    declare(QStringLiteral("Profile gaskets"), QStringLiteral("GK-101"));
    declare(QStringLiteral("Mullion caps"), QStringLiteral("TP-45"));

    // A gasket is sold by length: no per-unit option.
    clickNode(w->TreeView1, QStringLiteral("A0"));
    // Kind 1 is sold by length: Label7[41] shows, the Check3[0] option hides and Label7[42] reads
    // "b". The cap below shows the reverse, with "a".
    EXPECT_TRUE(w->Label7[41]->isVisibleTo(w));
    EXPECT_FALSE(w->Check3[0]->isVisibleTo(w));
    EXPECT_EQ(w->Label7[42]->text(), QStringLiteral("b"));
    EXPECT_FALSE(w->Frame9[1]->isVisibleTo(w));

    clickNode(w->TreeView1, QStringLiteral("D1"));
    EXPECT_EQ(w->Combo12->currentText(), QStringLiteral("Mullion caps"));
    EXPECT_EQ(w->List4.ListIndex, 1);
    EXPECT_FALSE(w->Label7[41]->isVisibleTo(w));
    EXPECT_TRUE(w->Check3[0]->isVisibleTo(w));
    EXPECT_EQ(w->Label7[42]->text(), QStringLiteral("a"));
    EXPECT_TRUE(w->Frame9[1]->isVisibleTo(w));
    EXPECT_TRUE(w->Frame9[0]->isVisibleTo(w));

    // A kind node selects the category and no record.
    clickNode(w->TreeView1, QStringLiteral("A"));
    // A kind node selects its category and clears the record selection.
    EXPECT_EQ(w->Combo12->currentText(), QStringLiteral("Profile gaskets"));
    EXPECT_EQ(w->List4.ListIndex, -1);
    EXPECT_FALSE(w->Frame9[0]->isVisibleTo(w));
    // Rewrite and delete with no record selected leave both records in place.
    MouseClick(w->Command20[0], w->Command20[0]->rect().center());
    MouseClick(w->Command21, w->Command21->rect().center());
    ASSERT_EQ(w->List4.Items.size(), 2);

    // A record too short to read: the click changes nothing.
    w->List4.Items.append(w->List4.Items[0].left(21));
    // After List4.Items is edited directly, the tree is rebuilt by hand so that the short record
    // gets its node A2.
    w->RebuildHardwareTree();
    clickNode(w->TreeView1, QStringLiteral("A2"));
    // Label11 keeps "A" from the last click that succeeded.
    EXPECT_EQ(w->Label11->text(), QStringLiteral("A"));
    EXPECT_EQ(w->List4.ListIndex, -1);
    EXPECT_FALSE(w->Frame9[0]->isVisibleTo(w));
}

TEST_F(SpecialHardware, ExpandCollapseAndDeleteAll) {
    Form8* w = open();
    declare(QStringLiteral("Profile gaskets"), QStringLiteral("GK-101"));
    declare(QStringLiteral("Mullion caps"), QStringLiteral("TP-45"));
    // Image8[1] collapses every kind node and Image8[0] expands them again.
    MouseClick(w->Image8[1], w->Image8[1]->rect().center());
    EXPECT_FALSE(nodeByKey(w->TreeView1, QStringLiteral("A"))->isExpanded());
    EXPECT_FALSE(nodeByKey(w->TreeView1, QStringLiteral("D"))->isExpanded());
    MouseClick(w->Image8[0], w->Image8[0]->rect().center());
    EXPECT_TRUE(nodeByKey(w->TreeView1, QStringLiteral("A"))->isExpanded());
    EXPECT_TRUE(nodeByKey(w->TreeView1, QStringLiteral("D"))->isExpanded());

    // Image9 deletes every record, leaving the extras text as the 570-character block alone.
    MouseClick(w->Image9, w->Image9->rect().center());
    EXPECT_TRUE(w->List4.Items.isEmpty());
    EXPECT_EQ(w->TreeView1->topLevelItemCount(), 0);
    EXPECT_EQ(w->AccessoryListToString(), QString());
    EXPECT_EQ(w->ExtrasString().size(), 570);
}

TEST_F(SpecialHardware, TheAccessoryEditorWritesWhatFitsAndEscapeWritesZero) {
    Form8* w = open();
    FlexGrid* first = w->MSFlexGrid4[0];
    // Only the first switch is on: rows 2 to 4 start collapsed.
    EXPECT_GT(first->rowHeight(1), 0);
    EXPECT_EQ(first->rowHeight(2), 0);

    // Column 2 of row 1 opens the editor over a cell holding 0 and records grid 0 as the one being
    // edited.
    clickCell(first, 1, 2);
    ASSERT_TRUE(w->txEdi2->isVisibleTo(w));
    EXPECT_EQ(w->AccessoryGridIndex, 0);
    EXPECT_EQ(w->txEdi2->text(), QStringLiteral("0"));
    w->txEdi2->selectAll();
    KeyClicks(w->txEdi2, QStringLiteral("40000")); // four characters hold 9999 at most
    // Each keystroke is written to the cell as typed; the fifth digit is refused, which leaves
    // 4000.
    EXPECT_EQ(first->TextMatrix(1, 2), QStringLiteral("4000"));
    w->txEdi2->selectAll();
    KeyClicks(w->txEdi2, QStringLiteral("-5"));
    // Column 2 takes negative values too.
    EXPECT_EQ(first->TextMatrix(1, 2), QStringLiteral("-5"));
    // Return closes the editor and keeps the value.
    KeyClick(w->txEdi2, Qt::Key_Return);
    EXPECT_FALSE(w->txEdi2->isVisibleTo(w));

    // The second row opens with its switch; its "/" column takes two digits.
    w->Combo11[1]->setCurrentIndex(3);
    QApplication::processEvents();
    EXPECT_GT(w->MSFlexGrid4[1]->rowHeight(2), 0);
    clickCell(w->MSFlexGrid4[1], 2, 1);
    EXPECT_EQ(w->AccessoryGridIndex, 1);
    w->txEdi2->selectAll();
    KeyClicks(w->txEdi2, QStringLiteral("150"));
    // Column 1 holds 99 at most, so the third digit is refused.
    EXPECT_EQ(w->MSFlexGrid4[1]->TextMatrix(2, 1), QStringLiteral("15"));
    // Grid 0 keeps its own value in the same cell.
    EXPECT_EQ(first->TextMatrix(2, 1), QStringLiteral("1"));

    // The expected texts show the typed values: the -5 near the start of the 410-character block
    // and the 15 at character 250.
    const QString block = w->AccessoryGridsToString();
    EXPECT_EQ(block.left(50),
              QStringLiteral("01-005") + QString(32, u'0') + QStringLiteral("<</////#####"));
    EXPECT_EQ(block.mid(250, 2), QStringLiteral("15"));
    EXPECT_EQ(block.right(10), QStringLiteral("01030000~~"));

    // Escape closes the editor and writes 0 into the cell being edited, not the value it held
    // before.
    KeyClick(w->txEdi2, Qt::Key_Escape);
    EXPECT_FALSE(w->txEdi2->isVisibleTo(w));
    EXPECT_EQ(w->MSFlexGrid4[1]->TextMatrix(2, 1), QStringLiteral("0"));

    // The stored block reads back: cells, switches and open rows.
    const QString extras = w->ExtrasString();
    // A fresh window reading the extras gets the same block, the -5, switch 1 at index 3, and row
    // 2 of the first grid open.
    Form8* other = new Form8(mailbox);
    other->StringToAccessories(extras);
    EXPECT_EQ(other->AccessoryGridsToString(), w->AccessoryGridsToString());
    EXPECT_EQ(other->MSFlexGrid4[0]->TextMatrix(1, 2), QStringLiteral("-5"));
    EXPECT_EQ(other->Combo11[1]->currentIndex(), 3);
    EXPECT_GT(other->MSFlexGrid4[0]->rowHeight(2), 0);
    delete other;

    // A tab switch hides the editor.
    clickCell(first, 1, 1);
    ASSERT_TRUE(w->txEdi2->isVisibleTo(w));
    // Leaving the construction tab hides an open editor.
    w->SSTab1->setCurrentIndex(0);
    EXPECT_FALSE(w->txEdi2->isVisibleTo(w));
}

TEST_F(SpecialHardware, OtherPricesAreTypedAsSixDigitsAtMostAndReadBack) {
    Form8* w = open();
    // Eighteen zero boxes of six digits, then the "~~" end mark.
    EXPECT_EQ(w->OtherPricesToString(), QStringLiteral("000000").repeated(18) + "~~");
    KeyClicks(w->Text12[0], QStringLiteral("150"));
    // Seven digits are typed and the seventh is refused.
    KeyClicks(w->Text12[17], QStringLiteral("1234567"));
    // The minus and the letter are refused, which leaves 3 in box 5, stored at character 30.
    KeyClicks(w->Text12[5], QStringLiteral("-3x"));
    const QString stored = w->OtherPricesToString();
    EXPECT_EQ(stored.left(6), QStringLiteral("000150"));
    EXPECT_EQ(stored.mid(30, 6), QStringLiteral("000003"));
    // Box 17, the last one, starts at character 102, just before the end mark.
    EXPECT_EQ(stored.mid(102), QStringLiteral("123456~~"));

    Form8* other = new Form8(mailbox);
    other->StringToOtherPrices(stored);
    EXPECT_EQ(other->Text12[0]->text(), QStringLiteral("150"));
    // A zero box reads back as "0".
    EXPECT_EQ(other->Text12[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(other->OtherPricesToString(), stored);
    // A 107-character text leaves the first box showing 150.
    other->StringToOtherPrices(stored.left(107));
    EXPECT_EQ(other->Text12[0]->text(), QStringLiteral("150"));
    delete other;
}

TEST_F(SpecialHardware, TheAccessoryEditorOpenedOnAStoredValueLeavesItAsItIs) {
    // A stored construction whose first accessory value is 1500.
    AccessoryGrids grids = DefaultAccessoryGrids();
    // 1500 has four digits, the most the column holds, so one more digit has to be refused.
    grids.rows[0][0].values[0] = QStringLiteral("1500");
    const QString extras = SpecialExtrasString(QStringLiteral("upper"), QString(), grids, {});
    VariantNames names;
    names[0] = QStringLiteral("Basic");
    const Database& db = folder.app().MainConnection;
    // Inserted straight into Kufomata as if stored earlier, with the variant name head in Ergatora
    // and the extras in Prosteta.
    ASSERT_TRUE(db.execute(
        QStringLiteral("INSERT INTO Kufomata (Katigoria, Perigrafi, Korbel, fores, NewKerdos, "
                       "Ergatora, Prosteta, MinMaxKuf) VALUES (51, 'Stored gate', "
                       "'40-48k******', '00', '-', ?, ?, '0000000000000000')"),
        {FormatProfileListHead(names, 1), extras}));
    const int id =
        db.selectFirst(QStringLiteral("SELECT MAX(ID) FROM Kufomata")).value()->at(0).toInt();
    // The mailbox hands the new row's id to the window, and Option1_Click(2) opens that stored
    // row.
    mailbox.selectedId = id;
    window = new Form8(mailbox);
    window->show();
    window->Option1_Click(2);
    window->SSTab1->setCurrentIndex(2);
    QApplication::processEvents();
    Form8* w = window;
    FlexGrid* first = w->MSFlexGrid4[0];
    ASSERT_EQ(first->TextMatrix(1, 2), QStringLiteral("1500"));

    clickCell(first, 1, 2);
    ASSERT_TRUE(w->txEdi2->isVisibleTo(w));
    EXPECT_EQ(w->txEdi2->text(), QStringLiteral("1500"));
    // Opening the editor does not rewrite the cell.
    EXPECT_EQ(first->TextMatrix(1, 2), QStringLiteral("1500"));
    // A digit more would not fit: refused, and said so.
    w->txEdi2->end(false);
    // 15005 would exceed 9999, so the key is refused and a refusal note appears.
    KeyClicks(w->txEdi2, QStringLiteral("5"));
    EXPECT_EQ(w->txEdi2->text(), QStringLiteral("1500"));
    EXPECT_NE(ShownRefusalNote(w->txEdi2), nullptr);
    KeyClick(w->txEdi2, Qt::Key_Return);
    EXPECT_FALSE(w->txEdi2->isVisibleTo(w));
    EXPECT_EQ(first->TextMatrix(1, 2), QStringLiteral("1500"));
    // The extras are unchanged character for character.
    EXPECT_EQ(w->ExtrasString(), extras);

    // Saved where the user saves: the button on the drawing tab.
    w->SSTab1->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_TRUE(w->Command10->isVisible());
    // Command10 saves and closes the window, which is then deleted by deferred delete.
    MouseClick(w->Command10, w->Command10->rect().center());
    // Deferred deletes run only when posted events are delivered, so they are flushed here before
    // the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(db.selectFirst(QStringLiteral("SELECT Prosteta FROM Kufomata WHERE ID=?"), {id})
                  .value()
                  ->at(0)
                  .toString(),
              extras);
}

TEST_F(SpecialHardware, AWholeNumberBoxTellsWhatItRefusesAndRefusesAPasteWhole) {
    Form8* w = open();
    QLineEdit* price = w->Text12[0];
    // The tooltip and the refusal note of a price box share this text.
    const QString range = QStringLiteral("A whole number from 0 to 999999");
    EXPECT_EQ(price->toolTip(), range);
    price->setFocus();
    // A digit within the range shows no note.
    KeyClicks(price, QStringLiteral("1"));
    EXPECT_EQ(ShownRefusalNote(price), nullptr);
    // A comma is refused and shows the note with the range.
    KeyClicks(price, QStringLiteral(","));
    const QWidget* note = ShownRefusalNote(price);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(static_cast<const QLabel*>(note)->text(), range);
    // Next to the box, where the user looks: under it, or above it at the
    // window's bottom edge.
    const QRect box(price->mapToGlobal(QPoint(0, 0)), price->size());
    const QRect shown(note->mapToGlobal(QPoint(0, 0)), note->size());
    EXPECT_EQ(shown.left(), box.left());
    // The note starts at the box's left edge and touches its bottom or, near the window's bottom
    // edge, its top.
    EXPECT_TRUE(shown.top() == box.bottom() + 1 || shown.bottom() + 1 == box.top())
        << shown.top() << " " << box.top();

    QLineEdit* other = w->Text12[1];
    // The minus is refused but the digit goes in.
    KeyClicks(other, QStringLiteral("-5"));
    EXPECT_EQ(other->text(), QStringLiteral("5"));
    EXPECT_NE(ShownRefusalNote(other), nullptr);

    // A pasted text goes in whole or not at all.
    QLineEdit* third = w->Text12[2];
    // A Ctrl+V key press, on which QLineEdit pastes from the clipboard.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    // Each text holds something refused: a comma, a minus, a seventh digit or a space. Nothing of
    // any of them is pasted.
    for (const char* refused : {"1,5", "-5", "1234567", "12 3"}) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(refused));
        QApplication::sendEvent(third, &paste);
        EXPECT_EQ(third->text(), QString()) << refused;
    }
    EXPECT_NE(ShownRefusalNote(third), nullptr);
    // A text wholly within 0 to 999999 is pasted as it is.
    QGuiApplication::clipboard()->setText(QStringLiteral("250000"));
    QApplication::sendEvent(third, &paste);
    EXPECT_EQ(third->text(), QStringLiteral("250000"));

    // The other whole-number boxes tell their own ranges.
    EXPECT_EQ(w->Text13->toolTip(), QStringLiteral("A whole number from 0 to 9999"));
    EXPECT_EQ(w->Text14[0]->toolTip(), QStringLiteral("A whole number from 0 to 99"));
    // The grid editor's range follows the column clicked.
    clickCell(w->MSFlexGrid4[0], 1, 2);
    EXPECT_EQ(w->txEdi2->toolTip(), QStringLiteral("A whole number from -999 to 9999"));
    clickCell(w->MSFlexGrid4[0], 1, 1);
    EXPECT_EQ(w->txEdi2->toolTip(), QStringLiteral("A whole number from 0 to 99"));
    // Refusals show as notes, not message boxes.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SpecialHardware, AnItemWhoseNumberTheRecordCannotHoldIsRefusedWithAMessage) {
    // The declaration shows its caption and the hint on the cost, in the
    // window's language like the rest of the tab.
    const auto captionsOf = [](const Form8* form) {
        QStringList captions;
        for (const QLabel* label : form->findChildren<QLabel*>())
            if (label->isVisibleTo(form))
                captions << label->text();
        return captions;
    };
    folder.app().LanguageIndex = 1; // Greek
    folder.app().TranslationCache.clear();
    {
        // The Greek window shows the declaration caption and the cost hint in Greek, and it is
        // closed before the English one opens.
        const QStringList greek = captionsOf(open());
        EXPECT_TRUE(greek.contains(QStringLiteral("Δήλωση μηχανισμών")));
        EXPECT_TRUE(greek.contains(
            QStringLiteral("Για τον υπολογισμό του κόστους εισάγετε την συνολική αξία μηχανισμών "
                           "κάθε κατηγορίας (SET)")));
        delete window;
    }
    folder.app().LanguageIndex = 2;
    folder.app().TranslationCache.clear();
    Form8* w = open();
    const QStringList english = captionsOf(w);
    EXPECT_TRUE(english.contains(QStringLiteral("Hardware declaration")));
    EXPECT_TRUE(english.contains(QStringLiteral(
        "To work out the cost, enter the total value of the hardware of each category (SET)")));

    // Item number 1234567 has seven digits, more than the record's six-digit item field holds.
    ASSERT_TRUE(folder.app().SupplierConnection.execute(
        QStringLiteral("INSERT INTO DIAFORA (ID, Eidos, IDProm, Kodikos, Perigrafi) "
                       "VALUES (1234567, 1, 1, 'GK-900', 'Gasket of a big number')")));
    // Switching away from the category and back makes the list read the newly inserted item.
    w->Combo12->setCurrentIndex(1);
    declare(QStringLiteral("Profile gaskets"), QStringLiteral("GK-900"));
    // The item is refused with one message naming the limit and the item, and nothing is added.
    EXPECT_TRUE(w->List4.Items.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("The item cannot be declared: its number is above 999999.\n"
                             "GK-900 Gasket of a big number"));
    // The next item, whose number fits, is declared as usual.
    declare(QStringLiteral("Profile gaskets"), QStringLiteral("GK-101"));
    EXPECT_EQ(w->List4.Items.size(), 1);
}

TEST(SpecialHardwareRoad, TheCatalogueOpensANewSpecialConstructionWhoseHardwareIsDeclared) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    data.app().LanguageIndex = 2;
    data.app().TranslationCache.clear();
    Form3 catalogue;
    // Sized from twips converted to pixels, so the catalogue lays out at a fixed size.
    catalogue.resize(TwipsToPixels(14955), TwipsToPixels(10460));
    catalogue.show();
    QApplication::processEvents();
    catalogue.CurrentCategory = 52;
    catalogue.CategoryCode = QStringLiteral("52");
    catalogue.LoadCatalogue(52);
    // Command1_Click opens the designer for a new construction of category 52.
    catalogue.Command1_Click();
    QPointer<Form8> designer;
    // The designer is found as a visible top-level Form8.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<Form8*>(top); candidate && candidate->isVisible())
            designer = candidate;
    ASSERT_NE(designer, nullptr);
    // The catalogue stays disabled while the designer is open.
    EXPECT_FALSE(catalogue.isEnabled());
    designer->SSTab1->setCurrentIndex(2);
    QApplication::processEvents();

    // GK-101 is listed without a category being chosen first.
    chooseItem(designer->List5, QStringLiteral("GK-101"));
    MouseClick(designer->Command19, designer->Command19->rect().center());
    ASSERT_EQ(designer->List4.Items.size(), 1);
    clickNode(designer->TreeView1, QStringLiteral("A0"));
    EXPECT_TRUE(designer->Frame9[0]->isVisibleTo(designer));

    // Closing the window gives the catalogue back; nothing was stored.
    designer->close();
    // The designer deletes itself on close; flushing deferred deletes lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(designer.isNull());
    EXPECT_TRUE(catalogue.isEnabled());
    EXPECT_TRUE(boxes.shown.empty());
}
