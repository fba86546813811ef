/*
 * Drives the price list window, Form5, in two ways. One calls OpenPriceList directly, with a bare
 * QWidget as the opening designer and a fake catalogue mailbox. The other goes end to end from the
 * main window through ClickToPriceList, a designer and its Command12. The PriceListWindow fixture
 * inserts construction Id into Kufomata with a small stored table and optional rule text, and
 * reads the row or single columns back to prove what a save wrote or left alone. generate() brings
 * up the table generator with Command3, types eight figures into the Text5 boxes, picks the
 * decimals in Combo5 and computes with Command8. Command12 saves, Command7 returns, and
 * FakeMessageBoxes records every message shown.
 */
#include "pricelists/price_list_window.h"

#include "app/main_window.h"
#include "catalogue/catalogue_window.h"
#include "controls/flex_grid.h"
#include "controls/xp_button.h"
#include "designer/standard_designer_window.h"
#include "pricelists/price_grid_table.h"
#include "shell/translation.h"
#include "shell/twips.h"
#include "special/special_designer_window.h"

#include "support/messages_over_windows.h"
#include "support/price_list_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <utility>

namespace {
// Every row the fixture inserts and reads back uses this ID, and the end-to-end tests insert 12
// literally to match it.
constexpr int Id = 12;

// One round only: deferred deletes are delivered first, so a list that deleted itself on return is
// destroyed before its QPointer is checked.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Fills the generator's boxes and computes.
void generate(Form5& form, std::array<const char*, 8> figures, int decimals = 0) {
    // Each box is cleared and then typed into key by key rather than set, so the form sees user
    // input. Combo5's index is the decimal count: index 1 shows 130.5 as "130,5", while 0 shows
    // whole figures.
    PressButton(form.Command3);
    for (size_t i = 0; i < figures.size(); ++i) {
        form.Text5[i]->clear();
        KeyClicks(form.Text5[i], QString::fromLatin1(figures[i]));
    }
    form.Combo5->setCurrentIndex(decimals);
    PressButton(form.Command8);
}

// Each test gets a fresh data folder, message-box fake and catalogue mailbox, plus a plain QWidget
// standing for the designer that opened the list.
class PriceListWindow : public ::testing::Test {
protected:
    // The small stored table goes into TimoBASIC, an empty TimoBASIC2, the given rules into
    // AlloiTimos and the combined flag into Syndiastikos. NumGen1 to NumGen3 become 1.5, 7 and 9,
    // and an insect screen shows the last two as its discount 7 and profit 9.
    void insertRow(int category, const QString& rules = QString(), int combined = 0) {
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, "
                           "TimoBASIC, TimoBASIC2, AlloiTimos, Syndiastikos, NumGen1, NumGen2, "
                           "NumGen3) values (?, ?, 'Window', '******00:01,01=08X08', '0', ?, '', "
                           "?, ?, 1.5, 7, 9)"),
            {Id, category, SmallStoredTable, rules, combined}));
    }

    // Returns the whole stored row, or an empty Row after a failed expectation. Tests take a row
    // before and after, and equal rows prove that nothing was written.
    Row storedRow() {
        auto row = data.app().MainConnection.selectFirst(
            QStringLiteral("select * from Kufomata where ID=?"), {Id});
        EXPECT_TRUE(row.ok() && row->has_value());
        return row.ok() && row->has_value() ? **row : Row{};
    }

    QVariant column(const char* name) { return StoredConstructionColumn(data, Id, name); }

    // The category is set both in the mailbox and in the opening. A nullopt id stands for a
    // construction not stored yet, and special marks an opening from the special designer. The
    // designer is shown first, and the returned QPointer turns null once the list is deleted.
    QPointer<Form5> open(const QString& category, std::optional<int> id = Id,
                         bool special = false) {
        mailbox.categoryCode = category;
        PriceListOpening opening;
        opening.constructionId = id;
        opening.categoryCode = category;
        opening.fromSpecialDesigner = special;
        designer.show();
        return OpenPriceList(&designer, mailbox, opening, {});
    }

    TempDataFolder data;
    FakeMessageBoxes boxes;
    FakeCatalogueMailbox mailbox;
    QWidget designer;
};

// Reopening from a designer returns no handle, so the list is looked up among the MDI area's
// children.
Form5* priceListIn(QMdiArea* area) {
    return area->findChild<Form5*>();
}
} // namespace

TEST(PriceListRoad, FromTheCatalogueThroughTheDesignerATableIsGeneratedSavedAndShownAgain) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    // NumGen1 of 3 is what Text7 shows when the list opens.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, NumGen1) "
                       "values (12, 1, 'Window', '******00:01,01=08X08', '0', 3)")));
    MDIForm1 window;
    ShowMainWindow(window);
    Form3& catalogue = *window.Catalogue;
    // With category 1, this goes through the catalogue and the designer to the price list.
    const auto road = ClickToPriceList<Form5>(window, 1);
    Form1* designer = road.designer;
    ASSERT_NE(designer, nullptr);
    QPointer<Form5> priceList = road.priceList;
    ASSERT_NE(priceList, nullptr);
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(priceList->parentWidget()), nullptr);
    // The designer stays switched off while its price list is open.
    EXPECT_FALSE(designer->isEnabled());
    EXPECT_EQ(priceList->Label2->text(), QStringLiteral("12"));
    EXPECT_EQ(priceList->Text7->text(), QStringLiteral("3"));
    EXPECT_TRUE(boxes.shown.empty());

    // Computing hides Frame4. With one decimal, the last figure shows in the grid as "130,5".
    generate(*priceList, {"1000", "1100", "1000", "1100", "100", "110", "120", "130.5"}, 1);
    EXPECT_TRUE(priceList->Frame4->isHidden());
    EXPECT_EQ(priceList->MSFlexGrid1->TextMatrix(2, 2), QStringLiteral("130,5"));
    // Saving sends Text7's value back into the designer's first Text9 box without any message.
    priceList->Text7->setText(QStringLiteral("4,5"));
    PressButton(priceList->Command12);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(designer->Text9[0]->text(), QStringLiteral("4,5"));
    // The frames are counted while the price list is still framed, so the check below proves that
    // returning removes its frame too.
    const qsizetype framesWithPriceList = window.MdiArea->subWindowList().size();
    PressButton(priceList->Command7);
    settle();
    EXPECT_TRUE(priceList.isNull());
    EXPECT_TRUE(designer->isEnabled());
    // No empty frame stays behind.
    EXPECT_EQ(window.MdiArea->subWindowList().size(), framesWithPriceList - 1);

    // Each generated figure is stored as a zero-padded, fixed-width cell with two decimals and a
    // comma, and each row ends in ^. For example, 130.5 becomes 000000130,50.
    auto stored = data.app().MainConnection.selectFirst(
        QStringLiteral("select TimoBASIC from Kufomata where ID=12"));
    EXPECT_EQ((**stored)[0].toString().toStdString(), "00000000000001000,000001100,00^"
                                                      "0001000,000000100,000000110,00^"
                                                      "0001100,000000120,000000130,50^");

    // The designer's Command12 opens the list again from the saved table. With the saved decimal,
    // 100 now shows as "100,0".
    PressButton(designer->Command12);
    priceList = priceListIn(window.MdiArea);
    ASSERT_NE(priceList, nullptr);
    EXPECT_EQ(priceList->MSFlexGrid1->TextMatrix(2, 2), QStringLiteral("130,5"));
    EXPECT_EQ(priceList->MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("100,0"));
    // The close box of its frame returns as well.
    qobject_cast<QMdiSubWindow*>(priceList->parentWidget())->close();
    settle();
    EXPECT_TRUE(priceList.isNull());
    EXPECT_TRUE(designer->isEnabled());
    // Only the designer is brought back; the catalogue behind it stays switched off.
    EXPECT_FALSE(catalogue.isEnabled());
}

TEST_F(PriceListWindow, AConstructionNotStoredYetOpensReadOnlyAndStoresNothing) {
    insertRow(3);
    const Row before = storedRow();
    // Without an id the list warns once, shows an empty two-row grid, has PriceConstructionId 0
    // and switches saving off.
    auto form = open(QStringLiteral("3"), std::nullopt);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(form->PriceConstructionId, 0);
    EXPECT_EQ(form->MSFlexGrid1->Rows(), 2);
    EXPECT_FALSE(form->Command12->isEnabled());

    // Switched off, and refusing even when reached.
    form->Command12_Click();
    form->SSTab1->setCurrentIndex(1);
    form->Option1[1]->setChecked(true);
    generate(*form, {"1000", "1100", "1000", "1100", "1", "2", "3", "4"});
    EXPECT_EQ(boxes.shown.size(), 3u);
    auto extra =
        data.app().MainConnection.selectFirst(QStringLiteral("select count(*) from ExtraTIM"));
    EXPECT_EQ((**extra)[0].toInt(), 0);
    EXPECT_EQ(storedRow(), before);
    delete form;
}

TEST_F(PriceListWindow, InsectScreensAloneShowAndStoreDiscountAndProfit) {
    insertRow(14);
    {
        // Category 14 shows Frame8 with the discount and profit from NumGen2 and NumGen3, and
        // takes its suppliers from ETAIRIES_SITES. The combined tab stays hidden until Image1 is
        // double-clicked.
        auto form = open(QStringLiteral("14"));
        EXPECT_FALSE(form->Frame8->isHidden());
        EXPECT_FALSE(form->SSTab1->isTabVisible(2));
        EXPECT_EQ(form->Text9[0]->text(), QStringLiteral("7"));
        EXPECT_EQ(form->Text9[1]->text(), QStringLiteral("9"));
        EXPECT_EQ(form->SupplierTable, QStringLiteral("ETAIRIES_SITES"));
        EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("Example Insect Screens Co."));
        DoubleClickWhereShown(form, form->Image1);
        EXPECT_TRUE(form->SSTab1->isTabVisible(2));
        // The comma is read as a decimal point, so "12,5" is stored as 12.5 and "30" as 30.
        form->Text9[0]->setText(QStringLiteral("12,5"));
        form->Text9[1]->setText(QStringLiteral("30"));
        PressButton(form->Command12);
        delete form;
    }
    EXPECT_EQ(column("NumGen2").toDouble(), 12.5);
    EXPECT_EQ(column("NumGen3").toDouble(), 30);

    // Any other category neither shows nor writes them.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("update Kufomata set Katigoria=3, NumGen2=7, NumGen3=9")));
    auto form = open(QStringLiteral("3"));
    EXPECT_TRUE(form->Frame8->isHidden());
    EXPECT_TRUE(form->SSTab1->isTabVisible(2));
    form->Text9[0]->setText(QStringLiteral("50"));
    PressButton(form->Command12);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(column("NumGen2").toDouble(), 7);
    EXPECT_EQ(column("NumGen3").toDouble(), 9);
    delete form;
}

TEST_F(PriceListWindow, ReturningWithoutSavingLeavesTheRowAsItWas) {
    insertRow(3);
    const Row before = storedRow();
    auto form = open(QStringLiteral("3"));
    // A generated table, the combined tick, Text7 and a rule amount in Text4 are all changed.
    // Returning with Command7 must discard every one of them.
    generate(*form, {"1000", "1500", "1000", "1500", "1", "2", "3", "4"});
    form->Check1->setChecked(true);
    form->Text7->setText(QStringLiteral("99"));
    form->SSTab1->setCurrentIndex(1);
    form->Text4->setText(QStringLiteral("40"));
    PressButton(form->Command7);
    settle();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(designer.isEnabled());
    EXPECT_EQ(storedRow(), before);
}

TEST_F(PriceListWindow, ABoxWithoutANumberIsRefusedAndNothingIsWritten) {
    insertRow(14);
    const Row before = storedRow();
    auto form = open(QStringLiteral("14"));
    generate(*form, {"1000", "1500", "1000", "1500", "1", "2", "3", "4"});
    // The added value's box is reached on the combined tab, once shown.
    DoubleClickWhereShown(form, form->Image1);
    ShowTab(form->SSTab1, 2);
    TickBox(form->Check1);
    ASSERT_TRUE(form->Text7->isVisible());
    // The bad boxes are tried one at a time: "abc" in Text7, then an empty second Text9. Each save
    // shows one message and writes nothing. The box is then restored, so the next case holds only
    // its own fault.
    for (auto [box, text] : {std::pair{form->Text7, "abc"}, std::pair{form->Text9[1], ""}}) {
        const QString was = box->text();
        box->setText(QString::fromLatin1(text));
        boxes.shown.clear();
        PressButton(form->Command12);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(storedRow(), before);
        box->setText(was);
    }
    // A rule its record cannot hold: the amount box takes no more than its
    // field, but the percentage box, wide enough for a surcharge, does.
    form->Text3->setText(QStringLiteral("10000"));
    boxes.shown.clear();
    PressButton(form->Command12);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(storedRow(), before);
    delete form;
}

TEST_F(PriceListWindow, AnEditedRuleSurvivesASeriesOrCompanySwitchAndIsSaved) {
    insertRow(3);
    auto form = open(QStringLiteral("3"));
    form->SSTab1->setCurrentIndex(1);
    // The fixture's first company lists three series.
    ASSERT_EQ(form->Combo1->currentText(), QStringLiteral("Example Aluminium Co."));
    ASSERT_EQ(form->Combo2->count(), 3);
    // Each series shown gets its rule: an increase by its surcharge.
    EXPECT_EQ(form->SeriesRules, QStringLiteral("^010100000000000000~"));
    // Series 1 gets an amount of 25 with Combo3 at index 0. In the saved text this becomes the
    // 2500 ending its first record.
    form->Text4->setText(QStringLiteral("25"));
    form->Combo3->setCurrentIndex(0);

    // Switching to series 2 shows that series' own values: 8 in Text3 and 0 in Text4.
    form->Combo2->setCurrentIndex(1);
    EXPECT_EQ(form->Text3->text(), QStringLiteral("8"));
    EXPECT_EQ(form->Text4->text(), QStringLiteral("0"));
    form->Combo3->setCurrentIndex(1); // the first series as base
    // Combo1 switches to the second company and back. Series 1 must still hold the typed 25, and
    // series 2 its chosen base, index 1.
    form->Combo1->setCurrentIndex(1);
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("PVC 60"));
    form->Combo1->setCurrentIndex(0);
    EXPECT_EQ(form->Text4->text(), QStringLiteral("25"));
    form->Combo2->setCurrentIndex(1);
    EXPECT_EQ(form->Combo3->currentIndex(), 1);

    // Three records are saved: series 1 with 25, series 2 with its 8 and base 1, and the second
    // company's first series. That series was shown during the company switch, so it gets a
    // default record.
    PressButton(form->Command12);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(column("AlloiTimos").toString().toStdString(), "^010100000000002500~"
                                                             "^010200008000000001~"
                                                             "^020100000000000000~");
    delete form;
}

TEST_F(PriceListWindow, ChoosingTheSeriesItselfAsBaseMovesTheBaseOneUp) {
    insertRow(3);
    auto form = open(QStringLiteral("3"));
    form->SSTab1->setCurrentIndex(1);
    // On series 2, Combo3 index 2 would be series 2 itself (index 1 is the first series), so the
    // choice is moved back to index 1.
    form->Combo2->setCurrentIndex(1);
    form->Combo3->setCurrentIndex(2);
    EXPECT_EQ(form->Combo3->currentIndex(), 1);
    delete form;
}

TEST_F(PriceListWindow, OwnPriceListsKeepATablePerColourGroupStoredAtOnce) {
    insertRow(3);
    auto form = open(QStringLiteral("3"));
    form->SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(form->Frame6->isHidden());
    // Option1[1] is the own-price-list mode. It reveals Frame6, with the colour group options, and
    // MSFlexGrid2.
    form->Option1[1]->setChecked(true);
    EXPECT_FALSE(form->Frame6->isHidden());
    EXPECT_FALSE(form->MSFlexGrid2->isHidden());
    // The captions come from the company's colour-group text. Unnamed groups read " #n", so index
    // 3 gives " #4" and index 9 gives " #10".
    EXPECT_EQ(form->Option4[1]->text(), QStringLiteral("RAL colours"));
    EXPECT_EQ(form->Option4[3]->text(), QStringLiteral(" #4"));
    EXPECT_EQ(form->Option4[9]->text(), QStringLiteral(" #10"));
    EXPECT_EQ(form->CurrentColourGroup, 0);

    // Generating on group 2 is stored at once in ExtraTIM's TimoSTRING2, keyed by construction 12,
    // company 1 and series 1. Group 0's TimoSTRING0 stays NULL.
    form->Option4[2]->setChecked(true);
    generate(*form, {"1000", "1100", "1000", "1100", "10", "20", "30", "40"});
    auto stored = data.app().MainConnection.selectFirst(QStringLiteral(
        "select TimoSTRING2, TimoSTRING0 from ExtraTIM where KufoID=12 and EtairiasID=1 and "
        "SeirasID=1"));
    ASSERT_TRUE(stored.ok() && stored->has_value());
    EXPECT_EQ((**stored)[0].toString().toStdString(), "00000000000001000,000001100,00^"
                                                      "0001000,000000010,000000020,00^"
                                                      "0001100,000000030,000000040,00^");
    EXPECT_TRUE((**stored)[1].isNull());

    // Group 0 has no table, so MSFlexGrid2 shows the two-row empty grid. Choosing group 2 again
    // brings back its 40.
    form->Option4[0]->setChecked(true);
    EXPECT_EQ(form->MSFlexGrid2->Rows(), 2);
    form->Option4[2]->setChecked(true);
    EXPECT_EQ(form->MSFlexGrid2->TextMatrix(2, 2), QStringLiteral("40"));

    // Another series in its own-price-list mode shows its group 0 again,
    // even though group 0 was chosen before.
    form->Option4[0]->setChecked(true);
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into ExtraTIM (KufoID, EtairiasID, SeirasID, TimoSTRING0) values "
                       "(12, 1, 2, ?)"),
        {SmallStoredTable}));
    // Series 2 is put in own-list mode, and then series 1 and series 2 are chosen again, so its
    // group 0 is read from the row just inserted. The 130 at (2, 2) comes from the small stored
    // table.
    form->Combo2->setCurrentIndex(1);
    form->Option1[1]->setChecked(true);
    form->Combo2->setCurrentIndex(0);
    form->Combo2->setCurrentIndex(1);
    EXPECT_EQ(form->MSFlexGrid2->TextMatrix(2, 2), QStringLiteral("130"));

    // The colour groups follow the company.
    form->Combo1->setCurrentIndex(1);
    EXPECT_EQ(form->Option4[0]->text(), Translate(QStringLiteral("Lefko")));
    EXPECT_EQ(form->Option4[1]->text(), Translate(QStringLiteral("Egxromo")));
    EXPECT_TRUE(form->Option4[2]->text().isEmpty());
    delete form;
}

TEST_F(PriceListWindow, TheSpecialDesignerUsesTheMainTabAloneAndKeepsItsOtherPrices) {
    const QString otherPrices = QStringLiteral("^9999special prices of the row~");
    insertRow(51, otherPrices);
    // Category 51, opened from the special designer, starts on tab 0 with tabs 1 and 2 switched
    // off.
    auto form = open(QStringLiteral("51"), Id, true);
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
    EXPECT_FALSE(form->SSTab1->isTabEnabled(1));
    EXPECT_FALSE(form->SSTab1->isTabEnabled(2));
    // The stored table shows 110 at row 1, column 2.
    EXPECT_EQ(form->MSFlexGrid1->TextMatrix(1, 2), QStringLiteral("110"));
    generate(*form, {"1000", "1100", "1000", "1100", "1", "2", "3", "4"});
    // Saving keeps the row's own AlloiTimos text untouched and stores the generated last figure,
    // 4, as a "0000004,00^" cell.
    PressButton(form->Command12);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(column("AlloiTimos").toString(), otherPrices);
    EXPECT_TRUE(column("TimoBASIC").toString().contains(QStringLiteral("0000004,00^")));
    delete form;
}

TEST_F(PriceListWindow, ACombinedPriceListOpensOnItsTabWithTheOthersOff) {
    // A stored combined flag ticks Check1 and opens the list on tab 2, with tabs 0 and 1 switched
    // off and Frame5 shown.
    insertRow(3, QString(), -1);
    auto form = open(QStringLiteral("3"));
    EXPECT_TRUE(form->Check1->isChecked());
    EXPECT_EQ(form->SSTab1->currentIndex(), 2);
    EXPECT_FALSE(form->SSTab1->isTabEnabled(0));
    EXPECT_FALSE(form->SSTab1->isTabEnabled(1));
    EXPECT_FALSE(form->Frame5->isHidden());
    // Unticking turns the other tabs back on and hides Frame5 without leaving tab 2. Saving then
    // writes 0 to Syndiastikos and leaves the mailbox's keepSelectionFlag at 0.
    form->Check1->setChecked(false);
    EXPECT_TRUE(form->SSTab1->isTabEnabled(0));
    EXPECT_TRUE(form->SSTab1->isTabEnabled(1));
    EXPECT_TRUE(form->Frame5->isHidden());
    EXPECT_EQ(form->SSTab1->currentIndex(), 2);
    PressButton(form->Command12);
    EXPECT_EQ(column("Syndiastikos").toInt(), 0);
    EXPECT_EQ(mailbox.keepSelectionFlag, 0);
    delete form;
}

TEST_F(PriceListWindow, TheGeneratorReadsTheTableOnViewAndDeletingLeavesTheZeroTable) {
    insertRow(3);
    auto form = open(QStringLiteral("3"));
    // Bringing up the generator fills the Text5 boxes from the table on view.
    PressButton(form->Command3);
    const std::array<const char*, 8> fromTable = {"1000", "1100", "1000", "1100",
                                                  "100",  "110",  "120",  "130"};
    for (size_t i = 0; i < fromTable.size(); ++i)
        EXPECT_EQ(form->Text5[i]->text(), QString::fromLatin1(fromTable[i]));
    PressButton(form->Command9);
    EXPECT_TRUE(form->Frame4->isHidden());

    // The coloured table is empty: eight zeros.
    form->Option2[1]->setChecked(true);
    EXPECT_TRUE(form->MSFlexGrid1->isHidden());
    PressButton(form->Command3);
    EXPECT_EQ(form->Text5[7]->text(), QStringLiteral("0"));
    PressButton(form->Command9);

    form->Option2[0]->setChecked(true);
    // Answered No, the first Command5 leaves the three-row table. After the second press the grid
    // holds only zeros, BasicPriceString holds the zero table, and the coloured string stays
    // empty.
    boxes.answer(MessageAnswer::No);
    PressButton(form->Command5);
    EXPECT_EQ(form->MSFlexGrid1->Rows(), 3);
    PressButton(form->Command5);
    EXPECT_EQ(TableFromGrid(*form->MSFlexGrid1), (PriceTable{{"", "0"}, {"0", "0"}}));
    EXPECT_EQ(form->BasicPriceString, QStringLiteral("00000000000000000,00^0000000,000000000,00^"));
    EXPECT_EQ(form->BasicColouredPriceString, QString());
    delete form;
}

TEST_F(PriceListWindow, AStoredTableThatCannotBeReadWholeIsShownWithAMessage) {
    insertRow(3);
    // Five extra characters after the coloured table keep it from being read whole.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("update Kufomata set TimoBASIC2=? where ID=?"),
        {SmallStoredTable + QStringLiteral("00001"), Id}));
    auto form = open(QStringLiteral("3"));
    // There is one message, but the readable part still shows in MSFlexGrid3, with 130 at (2, 2).
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(form->MSFlexGrid3->TextMatrix(2, 2), QStringLiteral("130"));
    delete form;
}

TEST_F(PriceListWindow, ASeriesOfItsOwnPriceListTellsOnceOfAGroupTableItCouldNotReadWhole) {
    // Series 1 an increase, series 2 a price list of its own whose group 0
    // table is cut inside a cell.
    insertRow(3, QStringLiteral("^010100000000000000~^010210000000000000~"));
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into ExtraTIM (KufoID, EtairiasID, SeirasID, TimoSTRING0) values "
                       "(12, 1, 2, ?)"),
        {SmallStoredTable.left(70)}));
    auto form = open(QStringLiteral("3"));
    // Opening reads only the first series, which is an increase, so there is no message yet.
    ASSERT_TRUE(boxes.shown.empty());
    ShowTab(form->SSTab1, 1);
    ASSERT_EQ(form->SSTab1->currentIndex(), 1);
    ASSERT_FALSE(form->Option1[1]->isChecked());
    // Key Down moves to series 2, which turns on the own-list mode. Its cut group 0 table warns
    // exactly once, and the cell read before the cut, 100, still shows.
    KeyClick(form->Combo2, Qt::Key_Down);
    ASSERT_EQ(form->Combo2->currentData().toInt(), 2);
    ASSERT_TRUE(form->Option1[1]->isChecked());
    ASSERT_EQ(boxes.shown.size(), 1u) << "the series' group 0 is read for the user once";
    EXPECT_EQ(boxes.shown[0].text, Translate(QStringLiteral("DenDiavastikePlirosTimokatalogos")));
    EXPECT_EQ(form->MSFlexGrid2->TextMatrix(1, 1), QStringLiteral("100"));
    delete form;
}

TEST_F(PriceListWindow, EnterMovesThroughTheGeneratorBoxesInARing) {
    insertRow(3);
    auto form = open(QStringLiteral("3"));
    form->activateWindow();
    PressButton(form->Command3);
    form->Text5[7]->setFocus();
    // Return on the last box wraps round to the first. Keypad Enter then moves on just as Return
    // does.
    KeyClick(form->Text5[7], Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->Text5[0]);
    KeyClick(form->Text5[0], Qt::Key_Enter);
    EXPECT_EQ(form->focusWidget(), form->Text5[1]);
    delete form;
}

TEST_F(PriceListWindow, TheSpecialDesignersButtonOpensItsConstructionAndIsSwitchedOnByReturn) {
    const QString otherPrices = QStringLiteral("special prices");
    insertRow(51, otherPrices);
    mailbox.categoryCode = QStringLiteral("51");
    // Form8 is opened on the mailbox's selection and its Option1_Click(2) runs before its
    // Command12.
    mailbox.selectedId = Id;
    auto* special = new Form8(mailbox);
    special->show();
    special->Option1_Click(2);
    // The catalogue's selection moving on changes nothing for the designer.
    mailbox.selectedId = 77;
    special->Command12->click();
    QPointer<Form5> form;
    // This list is looked up among the top-level widgets rather than in an MDI area.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Form5*>(top))
            form = found;
    ASSERT_FALSE(form.isNull());
    // PriceListFromForm8 is set and Form8 stays off while the list is open. Saving sends Text7's
    // "2" into Form8's first Text9 box.
    EXPECT_TRUE(data.app().PriceListFromForm8);
    EXPECT_FALSE(special->isEnabled());
    EXPECT_EQ(form->PriceConstructionId, Id);
    EXPECT_FALSE(form->SSTab1->isTabEnabled(1));
    form->Text7->setText(QStringLiteral("2"));
    PressButton(form->Command12);
    EXPECT_EQ(special->Text9[0]->text(), QStringLiteral("2"));
    // Closing the list deletes it and switches Form8 back on, and AlloiTimos keeps its text.
    form->close();
    settle();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(special->isEnabled());
    EXPECT_EQ(column("AlloiTimos").toString(), otherPrices);
    delete special;
}

TEST_F(PriceListWindow, ARuleThatCannotBeKeptHoldsItsSeriesOnShow) {
    insertRow(3);
    auto form = open(QStringLiteral("3"));
    form->SSTab1->setCurrentIndex(1);
    const QString rules = form->SeriesRules;
    // Text3 gets 12000, which the record cannot hold. Moving to another series shows a message,
    // leaves Combo2 at 0 and keeps SeriesRules as it was.
    form->Text3->setText(QStringLiteral("12000"));
    form->Combo2->setCurrentIndex(2);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(form->Combo2->currentIndex(), 0);
    EXPECT_EQ(form->SeriesRules, rules);
    // A company switch is refused in the same way, and Combo1 stays at 0.
    form->Combo1->setCurrentIndex(1);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(form->Combo1->currentIndex(), 0);
    // The value -12,4 fits, so the switch goes through, and series 1's record is written starting
    // "^01010-012".
    form->Text3->setText(QStringLiteral("-12,4"));
    form->Combo2->setCurrentIndex(2);
    EXPECT_EQ(form->Combo2->currentIndex(), 2);
    EXPECT_TRUE(form->SeriesRules.startsWith(QStringLiteral("^01010-012")));
    delete form;
}

TEST_F(PriceListWindow, RulesTheUserOnlyLooksAtKeepTheirRecordsToTheCharacter) {
    // Company 1: series 1 on the main table plus 25; series 2 on series 7,
    // which the supplier no longer lists; series 3 with a percentage that is
    // no number. Company 2: series 2 on its series 7, not listed either.
    const QString rules = QStringLiteral("^010100000000002500~"
                                         "^010200005000000007~"
                                         "^0103007x0000250001~"
                                         "^020200005000000007~");
    const QString secondCompanyShown = QStringLiteral("^020100000000000000~");
    // Each step is one user action on the list, replayed in order on a freshly opened series tab.
    enum Step {
        NextSeries,
        NextCompany,
        PreviousCompany,
        TypeAmount40,
        TypeAmount0,
        ChooseOwnList,
        ChooseIncrease,
        DeleteMainTable
    };
    // Each case names its steps and the exact AlloiTimos text expected after saving. A record the
    // user only looked at must come back unchanged to the character, while typing rewrites only
    // the record of the series it was typed on.
    const struct {
        const char* why;
        std::vector<Step> steps;
        QString stored;
    } cases[] = {
        {"saved on the series with the unlisted base", {NextSeries}, rules},
        {"saved on the record that cannot be read", {NextSeries, NextSeries}, rules},
        {"browsed over another company and back; that company's first series gets its record",
         {NextSeries, NextSeries, NextCompany, PreviousCompany},
         rules + secondCompanyShown},
        {"the main table deleted while the series with the unlisted base is on show",
         {NextSeries, DeleteMainTable},
         rules},
        {"an amount typed and typed back on the series with the unlisted base",
         {NextSeries, TypeAmount40, TypeAmount0, NextSeries},
         rules},
        {"the mode chosen and chosen back on the series with the unlisted base",
         {NextSeries, ChooseOwnList, ChooseIncrease, NextSeries},
         rules},
        {"an amount typed on the series with the unlisted base, kept over a switch",
         {NextSeries, TypeAmount40, NextSeries},
         QStringLiteral("^010100000000002500~"
                        "^010200005000004000~"
                        "^0103007x0000250001~"
                        "^020200005000000007~")},
        {"saved on the second company's series with the unlisted base",
         {NextCompany, NextSeries},
         rules + secondCompanyShown},
        {"an amount typed on the second company's series with the unlisted base, saved there",
         {NextCompany, NextSeries, TypeAmount40},
         QStringLiteral("^010100000000002500~"
                        "^010200005000000007~"
                        "^0103007x0000250001~"
                        "^020200005000004000~") +
             secondCompanyShown},
    };
    // The row is deleted and inserted again, so each case starts from the same rules and a fresh
    // list.
    for (const auto& c : cases) {
        ASSERT_TRUE(data.app().MainConnection.execute(QStringLiteral("delete from Kufomata")));
        insertRow(3, rules);
        auto form = open(QStringLiteral("3"));
        ShowTab(form->SSTab1, 1);
        ASSERT_EQ(form->SSTab1->currentIndex(), 1);
        for (const Step step : c.steps) {
            switch (step) {
            case NextSeries:
                KeyClick(form->Combo2, Qt::Key_Down);
                break;
            case NextCompany:
                KeyClick(form->Combo1, Qt::Key_Down);
                break;
            case PreviousCompany:
                KeyClick(form->Combo1, Qt::Key_Up);
                break;
            case TypeAmount40:
                form->Text4->setFocus();
                form->Text4->selectAll();
                KeyClicks(form->Text4, QStringLiteral("40"));
                break;
            case TypeAmount0:
                form->Text4->setFocus();
                form->Text4->selectAll();
                KeyClicks(form->Text4, QStringLiteral("0"));
                break;
            case ChooseOwnList:
            case ChooseIncrease: {
                QRadioButton* option = form->Option1[step == ChooseOwnList ? 1 : 0];
                MouseClick(option, option->rect().center());
                ASSERT_TRUE(option->isChecked());
                break;
            }
            case DeleteMainTable:
                ShowTab(form->SSTab1, 0);
                PressButton(form->Command5);
                // Deleting the main table asks one question and leaves the zero table, but must
                // not alter any series' record.
                ASSERT_EQ(boxes.shown.size(), 1u) << "the question alone";
                boxes.shown.clear();
                ASSERT_EQ(form->BasicPriceString,
                          QStringLiteral("00000000000000000,00^0000000,000000000,00^"));
                break;
            }
        }
        // The save must show no message and store exactly the case's expected text.
        PressButton(form->Command12);
        EXPECT_TRUE(boxes.shown.empty()) << c.why;
        EXPECT_EQ(column("AlloiTimos").toString().toStdString(), c.stored.toStdString()) << c.why;
        delete form;
    }
}

// An insect screen with a main table, a discount and a profit, and no
// added value ever stored.
void insertInsectScreen(TempDataFolder& data) {
    // Row 12 matches the fixture's Id, so StoredConstructionColumn reads this row. NumGen1 is
    // NULL, NumGen2 is 7 and NumGen3 is 9.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, TimoBASIC, "
                       "NumGen1, NumGen2, NumGen3) values (12, 14, 'Screen', "
                       "'******00:01,01=08X08', '0', ?, NULL, 7, 9)"),
        {SmallStoredTable}));
}

// The main window starts at its smallest size; an insect screen's price
// list, the widest, shows whole in it, its commands and picture included.
TEST(PriceListRoad, AnInsectScreenListShowsWholeInTheMainWindowAtItsFirstSize) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    insertInsectScreen(data);
    MDIForm1 window;
    window.show();
    QApplication::processEvents();
    // The test relies on the main window first showing at its minimum size.
    ASSERT_EQ(window.size(), window.minimumSize());
    const auto road = ClickToPriceList<Form5>(window, 14);
    ASSERT_NE(road.priceList, nullptr);
    QApplication::processEvents();
    Form5& priceList = *road.priceList;
    ASSERT_TRUE(priceList.Frame8->isVisible());
    QWidget* area = window.MdiArea->viewport();
    // Command7, Image1 and the profit box must each lie wholly inside the MDI viewport, mapped
    // into its coordinates.
    for (QWidget* shown : std::initializer_list<QWidget*>{priceList.Command7, priceList.Image1,
                                                          priceList.Text9[1]}) {
        const QRect where(shown->mapTo(area, QPoint(0, 0)), shown->size());
        EXPECT_TRUE(area->rect().contains(where)) << shown->metaObject()->className();
    }
}

TEST(PriceListRoad, AnInsectScreenListShowsItsCombinedTabByItsPictureAndOpensOnIt) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    insertInsectScreen(data);
    const auto column = [&](const char* name) { return StoredConstructionColumn(data, Id, name); };
    MDIForm1 window;
    ShowMainWindow(window);
    const auto road = ClickToPriceList<Form5>(window, 14);
    ASSERT_NE(road.designer, nullptr);
    QPointer<Form5> priceList = road.priceList;
    ASSERT_NE(priceList, nullptr);
    QApplication::processEvents();
    // The combined tab starts hidden for an insect screen.
    EXPECT_FALSE(priceList->SSTab1->isTabVisible(2));

    // No added value was ever stored and its box is out of reach: the save
    // goes through and leaves the column as it was.
    priceList->Text9[0]->setText(QStringLiteral("12,5"));
    PressButton(priceList->Command12);
    EXPECT_TRUE(boxes.shown.empty());
    // The unreached added-value box writes nothing, while the discount is stored as 12.5.
    EXPECT_TRUE(column("NumGen1").isNull());
    EXPECT_EQ(column("NumGen2").toDouble(), 12.5);

    // The picture stands outside the tab it shows, on no page of the tabs.
    for (int page = 0; page < priceList->SSTab1->count(); ++page)
        EXPECT_FALSE(priceList->SSTab1->widget(page)->isAncestorOf(priceList->Image1)) << page;
    // Image1 must hold a picture, since double-clicking it is the only way to reveal tab 2.
    EXPECT_FALSE(priceList->Image1->pixmap().isNull());
    DoubleClickWhereShown(priceList, priceList->Image1);
    ASSERT_TRUE(priceList->SSTab1->isTabVisible(2));
    ShowTab(priceList->SSTab1, 2);
    ASSERT_EQ(priceList->SSTab1->currentIndex(), 2);
    TickBox(priceList->Check1);
    ASSERT_TRUE(priceList->Check1->isChecked());
    // On view, the empty added value is refused.
    ASSERT_TRUE(priceList->Text7->isVisible());
    // The refused save writes nothing, so Syndiastikos stays 0.
    PressButton(priceList->Command12);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(column("Syndiastikos").toInt(), 0);
    // Typing "2,5" lets the save through without another message. Syndiastikos becomes non-zero
    // and NumGen1 becomes 2.5.
    priceList->Text7->setFocus();
    KeyClicks(priceList->Text7, QStringLiteral("2,5"));
    PressButton(priceList->Command12);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(column("Syndiastikos").toInt(), 0);
    EXPECT_EQ(column("NumGen1").toDouble(), 2.5);
    PressButton(priceList->Command7);
    settle();

    // Opened again, the combined list is on its own tab, which the user can use.
    PressButton(road.designer->Command12);
    priceList = priceListIn(window.MdiArea);
    ASSERT_NE(priceList, nullptr);
    EXPECT_TRUE(priceList->SSTab1->isTabVisible(2));
    EXPECT_TRUE(priceList->SSTab1->isTabEnabled(2));
    EXPECT_EQ(priceList->SSTab1->currentIndex(), 2);
    // Tab 0 is switched off while the combined list is open, as for any stored combined flag.
    EXPECT_FALSE(priceList->SSTab1->isTabEnabled(0));
    EXPECT_EQ(priceList->Text7->text(), QStringLiteral("2,5"));
    EXPECT_TRUE(priceList->Text7->isVisible());
    PressButton(priceList->Command7);
    settle();
}

// Figures an earlier version stored with more digits than their boxes show
// (a price above 99,999 with cents among them), and a coloured main table
// never made, stay as stored through a save the user changed nothing for; a
// typed figure is written as typed.
TEST(PriceListRoad, AnUntouchedSaveKeepsTheStoredFiguresAndANeverMadeTable) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    // Each figure is rounded through float, the precision the test expects these columns to hold,
    // so EXPECT_EQ can compare them exactly.
    const double added = static_cast<float>(123456.78);
    const double discount = static_cast<float>(1234.5678);
    const double profit = static_cast<float>(99999.78);
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, TimoBASIC, "
                       "Syndiastikos, NumGen1, NumGen2, NumGen3) values (?, 14, 'Screen', "
                       "'******00:01,01=08X08', '0', ?, -1, ?, ?, ?)"),
        {Id, SmallStoredTable, added, discount, profit}));
    const auto column = [&](const char* name) { return StoredConstructionColumn(data, Id, name); };
    MDIForm1 window;
    ShowMainWindow(window);
    const auto road = ClickToPriceList<Form5>(window, 14);
    ASSERT_NE(road.priceList, nullptr);
    Form5& priceList = *road.priceList;
    // The discount box shows 1234.5678 to three decimals, as "1234,568", which is fewer digits
    // than were stored.
    ASSERT_EQ(priceList.Text9[0]->text(), QStringLiteral("1234,568"));

    // An untouched save keeps all three full stored values and TimoBASIC exactly as stored, and
    // leaves TimoBASIC2 NULL rather than writing an empty coloured table.
    PressButton(priceList.Command12);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(column("NumGen1").toDouble(), added);
    EXPECT_EQ(column("NumGen2").toDouble(), discount);
    EXPECT_EQ(column("NumGen3").toDouble(), profit);
    EXPECT_TRUE(column("TimoBASIC2").isNull());
    EXPECT_EQ(column("TimoBASIC").toString(), SmallStoredTable);

    // Typed away and back to the text shown, the box is left as shown.
    QLineEdit* box = priceList.Text9[0];
    // A 4 is added at the end and then deleted, so the text ends as shown, and the full stored
    // discount survives the save.
    MouseClick(box, box->rect().center());
    KeyClick(box, Qt::Key_End);
    KeyClicks(box, QStringLiteral("4"));
    ASSERT_EQ(box->text(), QStringLiteral("1234,5684"));
    KeyClick(box, Qt::Key_Backspace);
    PressButton(priceList.Command12);
    EXPECT_EQ(column("NumGen2").toDouble(), discount);

    // Typed, even back to the text first shown, a figure is the user's.
    for (const char* typed : {"12,5", "1234,568"}) {
        // Each typed text is stored as typed, with its comma read as a point and rounded through
        // float. Retyping "1234,568" therefore replaces the stored 1234.5678. The added value and
        // the profit keep their stored values.
        priceList.Text9[0]->setFocus();
        priceList.Text9[0]->selectAll();
        KeyClicks(priceList.Text9[0], QString::fromLatin1(typed));
        PressButton(priceList.Command12);
        EXPECT_EQ(column("NumGen2").toDouble(),
                  static_cast<float>(QString::fromLatin1(typed).replace(u',', u'.').toDouble()))
            << typed;
        EXPECT_EQ(column("NumGen1").toDouble(), added) << typed;
        EXPECT_EQ(column("NumGen3").toDouble(), profit) << typed;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

namespace {
// A window construction whose coloured main table cannot be read whole and
// whose first series has a price list of its own.
void insertStoredSeriesList(TempDataFolder& data) {
    // TimoBASIC2 gets five extra characters so it cannot be read whole. AlloiTimos gives series 1
    // a price list of its own, and ExtraTIM's row fills series 1's group 0 table.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, TimoBASIC, "
                       "TimoBASIC2, AlloiTimos, NumGen1) values (12, 3, 'Window', "
                       "'******00:01,01=08X08', '0', ?, ?, ?, 0)"),
        {SmallStoredTable, SmallStoredTable + QStringLiteral("00001"),
         QStringLiteral("^010110000000000000~^010200005000000007~")}));
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into ExtraTIM (KufoID, EtairiasID, SeirasID, TimoSTRING0) values "
                       "(12, 1, 1, ?)"),
        {SmallStoredTable}));
}
} // namespace

TEST(PriceListRoad, WhatTheLoadCouldNotReadIsToldOverTheOpenedList) {
    TempDataFolder data;
    // MessagesOverWindows records each message's parent and whether that parent was visible.
    MessagesOverWindows messages;
    insertStoredSeriesList(data);
    MDIForm1 window;
    ShowMainWindow(window);
    const auto road = ClickToPriceList<Form5>(window, 3);
    ASSERT_NE(road.priceList, nullptr);
    // The one unreadable-table message must be parented to the opened list and shown while that
    // list is visible.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              Translate(QStringLiteral("DenDiavastikePlirosTimokatalogos")));
    EXPECT_EQ(messages.shown[0].parent, road.priceList);
    EXPECT_TRUE(messages.shown[0].parentVisible);
}

// The main window starts at its smallest size; the list opens there at the
// size it was laid out for, and a series with its own tables does not make
// it taller.
TEST(PriceListRoad, AStoredSeriesListKeepsTheListAtItsDesignedSize) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    insertStoredSeriesList(data);
    MDIForm1 window;
    window.show();
    QApplication::processEvents();
    const auto road = ClickToPriceList<Form5>(window, 3);
    ASSERT_NE(road.priceList, nullptr);
    Form5& priceList = *road.priceList;
    // The list's designed size is 14000 by 9000 twips, converted to pixels. Its frame must also
    // lie inside the MDI viewport.
    const QSize designed(TwipsToPixels(14000), TwipsToPixels(9000));
    const auto expectDesignedSize = [&](const char* when) {
        QApplication::processEvents();
        EXPECT_EQ(priceList.size(), designed) << when;
        QWidget* area = window.MdiArea->viewport();
        const QRect frame(priceList.parentWidget()->mapTo(area, QPoint(0, 0)),
                          priceList.parentWidget()->size());
        EXPECT_TRUE(area->rect().contains(frame)) << when;
    };
    // Where the series choice and the rule's row stand on the tab.
    const auto rowTops = [&] {
        return std::pair{priceList.Combo2->mapTo(priceList.SSTab1, QPoint(0, 0)).y(),
                         priceList.Text3->mapTo(priceList.SSTab1, QPoint(0, 0)).y()};
    };
    expectDesignedSize("opened");
    // Tab 1 opens on series 1, whose own list shows Frame6.
    ShowTab(priceList.SSTab1, 1);
    ASSERT_TRUE(priceList.Frame6->isVisible());
    expectDesignedSize("series with its own tables");
    const auto ownListTops = rowTops();
    // Moving to series 2 hides Frame6. The list must keep its designed size, and the series choice
    // and rule row must stay at the same height.
    KeyClick(priceList.Combo2, Qt::Key_Down);
    ASSERT_FALSE(priceList.Frame6->isVisible());
    expectDesignedSize("series on the main table");
    EXPECT_EQ(rowTops(), ownListTops) << "the choice and the rule stay at the top of the tab";
    KeyClick(priceList.Combo2, Qt::Key_Up);
    // Back on series 1, the main tab is checked last at the same size.
    ShowTab(priceList.SSTab1, 0);
    expectDesignedSize("main table");
}
