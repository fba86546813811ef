// Company switches per category group: the stored text, the group rule, the
// store's promise, and the catalogue's panel as a user works it.

#include "catalogue/catalogue_categories.h"
#include "catalogue/catalogue_window.h"
#include "catalogue/company_switches.h"
#include "controls/xp_button.h"
#include "shell/app_state.h"
#include "shell/translation.h"
#include "shell/twips.h"

#include "support/fake_message_boxes.h"
#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {
// Builds a full-length switch text of '0's with a '1' for each listed company; company k sits at
// index k-1, so {2, 3} gives "011" followed by zeros.
QString switchesWithOn(std::initializer_list<int> on) {
    QString text(CompanySwitchCount, u'0');
    for (int id : on)
        text[id - 1] = u'1';
    return text;
}

// Returns one row's stored switch text, or "<error>" when the query fails and "<no row>" when it
// succeeds but finds nothing, so an assertion tells a missing row apart from any stored text, the
// empty one included.
QString storedRow(const Database& db, int id) {
    auto row =
        db.selectFirst(QStringLiteral("select OnOffEtairia from KataskSeires where ID=?"), {id});
    if (!row)
        return QStringLiteral("<error>");
    return row->has_value() ? (**row)[0].toString() : QStringLiteral("<no row>");
}
} // namespace

// Each pair is a category and the KataskSeires ID of its switches, the group plus one. Categories
// 0, 1, 2, 3, 5 and 6 fall in group 0 and share row 1, while 4, though it lies among them, keeps
// group 4 and row 5, as 7, 17, 20, 51 and 64 keep their own.
TEST(CompanySwitchGroups, CategoriesShareRowsByTheGroupRule) {
    const std::pair<int, int> rows[] = {{0, 1}, {1, 1}, {2, 1},   {3, 1},   {5, 1},   {6, 1},
                                        {4, 5}, {7, 8}, {17, 18}, {20, 21}, {51, 52}, {64, 65}};
    for (const auto& [category, row] : rows)
        EXPECT_EQ(CompanySwitchGroup(category) + 1, row) << category;
}

// The empty, one-character and 98-character texts all count as every company on, so a write starts
// from 100 '1's: switching company 7 off gives six '1's, a '0' at index 6 and 93 more '1's.
TEST(CompanySwitchText, AShortStoredValueSwitchesEveryCompanyOn) {
    for (const QString& stored : {QString(), QStringLiteral("0"), QString(98, u'0')}) {
        for (int id : {1, 50, 100})
            EXPECT_TRUE(CompanySwitchedOn(stored, id)) << stored.size();
        EXPECT_EQ(CompanySwitchesToStore(stored, {{7, false}}),
                  QString(6, u'1') + u'0' + QString(93, u'1'));
    }
    // 99 characters are read as they stand: company 100 has no character.
    const QString ninetyNine(99, u'1');
    EXPECT_TRUE(CompanySwitchedOn(ninetyNine, 99));
    EXPECT_FALSE(CompanySwitchedOn(ninetyNine, 100));
    // Writing keeps the 99 characters as they stand and completes the text with a '0' for company
    // 100, matching how it was read.
    EXPECT_EQ(CompanySwitchesToStore(ninetyNine, {}), ninetyNine + u'0');
}

// Company 100 is the last character, while 0 and 101 have none: they read as off even against all
// '1's, and a write naming them changes nothing, so the result keeps exactly CompanySwitchCount
// characters with only 1, 3 and 100 on.
TEST(CompanySwitchText, OnlyIdsOneToOneHundredHaveACharacter) {
    const QString stored = switchesWithOn({100});
    EXPECT_TRUE(CompanySwitchedOn(stored, 100));
    EXPECT_FALSE(CompanySwitchedOn(stored, 99));
    EXPECT_FALSE(CompanySwitchedOn(stored, 0));
    EXPECT_FALSE(CompanySwitchedOn(QString(CompanySwitchCount, u'1'), 101));

    const QString written = CompanySwitchesToStore(
        switchesWithOn({3}), {{100, true}, {101, true}, {0, true}, {1, true}});
    EXPECT_EQ(written, switchesWithOn({1, 3, 100}));
    EXPECT_EQ(written.size(), CompanySwitchCount);
}

// Switches are kept in the KataskSeires row of the category's group; category 0 uses row 1.
TEST(CompanySwitchStore, AStoreKeepsUnlistedCompaniesAndCreatesAMissingRow) {
    TempDataFolder data;
    const Database& db = data.app().SupplierConnection;
    ASSERT_TRUE(db.execute(QStringLiteral("update KataskSeires set OnOffEtairia=? where ID=1"),
                           {switchesWithOn({2, 3, 40})}));
    // Only companies 1 and 2 are named, so 3 and 40 keep their '1's while 1 turns on and 2 off.
    ASSERT_TRUE(StoreCompanySwitches(db, 0, {{1, true}, {2, false}}));
    EXPECT_EQ(storedRow(db, 1), switchesWithOn({1, 3, 40}));
    EXPECT_EQ(ReadCompanySwitches(db, 0).value(), switchesWithOn({1, 3, 40}));

    // Category 11 has no row: it reads as every company on, and its first
    // store creates the row.
    ASSERT_EQ(storedRow(db, 12), QStringLiteral("<no row>"));
    // A missing row reads as an empty text, which the text rules above treat as every company on.
    EXPECT_TRUE(ReadCompanySwitches(db, 11).value().isEmpty());
    ASSERT_TRUE(StoreCompanySwitches(db, 11, {{2, false}}));
    // The new row starts from all companies on and carries the one change, a '0' at index 1 for
    // company 2.
    EXPECT_EQ(storedRow(db, 12), u'1' + QStringLiteral("0") + QString(98, u'1'));
}

namespace {
// Fixture that adds four companies to ETAIRIES_PROFIL, gives row 1 (group 0) companies 2, 3 and
// 100 on, and shows a catalogue window, with message boxes recorded in boxes.shown. Each test then
// works the company panel, List3, and reads what it stores.
class CompaniesPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Database& db = data.app().SupplierConnection;
        // Beside the two examples: a disabled company, an unnamed one, and
        // two at the ends of the ID range.
        for (const auto& [id, name, enable] : {std::tuple{3, "Old Co.", 0},
                                               {4, "  ", -1},
                                               {100, "Last Co.", -1},
                                               {101, "Beyond Co.", -1}})
            ASSERT_TRUE(db.execute(
                QStringLiteral("insert into ETAIRIES_PROFIL (ID, Onoma, Enable) values (?, ?, ?)"),
                {id, QString::fromUtf8(name), enable}));
        // Row 1 serves group 0, so these switches are the ones the panel starts with.
        ASSERT_TRUE(db.execute(QStringLiteral("update KataskSeires set OnOffEtairia=? where ID=1"),
                               {switchesWithOn({2, 3, 100})}));
        catalogue = std::make_unique<Form3>();
        catalogue->resize(TwipsToPixels(14955), TwipsToPixels(10460));
        catalogue->show();
        QApplication::processEvents();
    }
    QStringList shownNames() {
        QStringList names;
        for (int i = 0; i < catalogue->List3->count(); ++i)
            names << catalogue->List3->item(i)->text();
        return names;
    }
    // Returns the Qt::UserRole value of each selected entry in list order, which the tests read as
    // company IDs: a selected entry is a company switched on.
    QList<int> selectedIds() {
        QList<int> ids;
        for (int i = 0; i < catalogue->List3->count(); ++i)
            if (catalogue->List3->item(i)->isSelected())
                ids << catalogue->List3->item(i)->data(Qt::UserRole).toInt();
        return ids;
    }
    // Clicks the centre of one entry on the list's viewport, where QListWidget receives its mouse
    // events.
    void clickEntry(int index) {
        QListWidget* list = catalogue->List3;
        const QPoint at = list->visualItemRect(list->item(index)).center();
        MouseClick(list->viewport(), at);
    }
    const Database& suppliers() { return data.app().SupplierConnection; }

    TempDataFolder data;
    FakeMessageBoxes boxes;
    std::unique_ptr<Form3> catalogue;
};
} // namespace

// The disabled Old Co. (Enable 0) and the company with a blank name are left out, while Beyond Co.
// (ID 101) is listed though no character holds its switch, and so stays unselected. Company 3 is
// on in row 1 but not listed.
TEST_F(CompaniesPanelTest, ThePanelListsTheSwitchableCompaniesWithTheSwitchesOfGroupZero) {
    EXPECT_FALSE(catalogue->Frame4->isVisible());
    MouseClick(catalogue->Command4, catalogue->Command4->rect().center());
    EXPECT_TRUE(catalogue->Frame4->isVisible());
    EXPECT_EQ(catalogue->Label2->text(), Translate(QStringLiteral("Etairies")));
    EXPECT_EQ(
        shownNames(),
        (QStringList{QStringLiteral("Example Aluminium Co."), QStringLiteral("Example PVC Co."),
                     QStringLiteral("Last Co."), QStringLiteral("Beyond Co.")}));
    EXPECT_EQ(selectedIds(), (QList<int>{2, 100}));

    // A click on Label3 closes the panel without a message.
    MouseClick(catalogue->Label3, QPoint(2, 2));
    EXPECT_FALSE(catalogue->Frame4->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

// Category 1 falls in group 0, so the click on the first entry, company 1, is written to row 1.
TEST_F(CompaniesPanelTest, AClickStoresTheGroupAndEveryCategoryOfTheGroupShowsIt) {
    catalogue->Option1_Click(1);
    catalogue->Command4_Click();
    clickEntry(0); // switches company 1 on
    // The disabled company 3 keeps its "1"; company 101 has no character.
    EXPECT_EQ(storedRow(suppliers(), 1), switchesWithOn({1, 2, 3, 100}));

    // Category 4 keeps its switches in row 5, which here reads as every company on, so listed
    // companies 1, 2 and 100 all show selected.
    catalogue->Option1_Click(4);
    EXPECT_EQ(selectedIds(), (QList<int>{1, 2, 100}));
    clickEntry(1); // company 2 off, in category 4's own row
    // Row 5 is built from all '1's with company 2 off; companies 3 and 4, which the list does not
    // show, keep their '1's.
    EXPECT_EQ(storedRow(suppliers(), 5), QStringLiteral("1011") + QString(96, u'1'));
    EXPECT_EQ(storedRow(suppliers(), 1), switchesWithOn({1, 2, 3, 100}));

    // Category 5 shares row 1 with category 1 and shows its switches; going back to 4 shows the
    // change just stored in row 5.
    catalogue->Option1_Click(5);
    EXPECT_EQ(selectedIds(), (QList<int>{1, 2, 100}));
    catalogue->Option1_Click(4);
    EXPECT_EQ(selectedIds(), (QList<int>{1, 100}));

    // A release without a change still writes the row as the list shows it.
    ASSERT_TRUE(
        suppliers().execute(QStringLiteral("update KataskSeires set OnOffEtairia='' where ID=5")));
    // The emptied row reads as all on, so the release fills the unlisted companies with '1' and
    // the listed ones from the selection, giving the same 100 characters as before.
    catalogue->List3_MouseUp();
    EXPECT_EQ(storedRow(suppliers(), 5), QStringLiteral("1011") + QString(96, u'1'));
}

// Special category 53 keeps its switches in row 54, where only company 100 is on.
TEST_F(CompaniesPanelTest, ASpecialCategoryShowsAndStoresItsOwnRow) {
    ASSERT_TRUE(
        suppliers().execute(QStringLiteral("update KataskSeires set OnOffEtairia=? where ID=54"),
                            {switchesWithOn({100})}));
    catalogue->Option1_Click(SpecialCategoriesButton);
    catalogue->Option2_Click(3);
    ASSERT_EQ(catalogue->CurrentCategory, 53);
    EXPECT_EQ(selectedIds(), (QList<int>{100}));
    catalogue->Command4_Click();
    // The click switches company 1 on in row 54 alone; group 0's row 1 keeps its switches.
    clickEntry(0);
    EXPECT_EQ(storedRow(suppliers(), 54), switchesWithOn({1, 100}));
    EXPECT_EQ(storedRow(suppliers(), 1), switchesWithOn({2, 3, 100}));
}

// Space on the current entry toggles its selection, turning company 1 on, and the change goes to
// row 1 just as a click's would.
TEST_F(CompaniesPanelTest, AChangeWithTheKeysIsStoredAsAClickIs) {
    catalogue->Command4_Click();
    QListWidget* list = catalogue->List3;
    list->setFocus();
    // The current row is set without touching the selection, so only the key press changes it.
    list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    KeyClick(list, Qt::Key_Space, QStringLiteral(" "));
    ASSERT_EQ(selectedIds(), (QList<int>{1, 2, 100}));
    EXPECT_EQ(storedRow(suppliers(), 1), switchesWithOn({1, 2, 3, 100}));

    // Moving along the list changes nothing and stores nothing.
    ASSERT_TRUE(
        suppliers().execute(QStringLiteral("update KataskSeires set OnOffEtairia='x' where ID=1")));
    // Row 1 holds 'x' before the move, so finding 'x' afterwards shows that Down wrote nothing.
    KeyClick(list, Qt::Key_Down);
    EXPECT_EQ(storedRow(suppliers(), 1), QStringLiteral("x"));
}
