/*
 * Drives the roller price list window, Form6, the way a user meets it: built directly from a
 * construction id, or reached through the catalogue, the roller designer and its price-list
 * button, with real clicks and keys on its controls. Each test works on one temporary database;
 * the box, slat and group chosen in the window decide which ExtraROLtim row and which TimoSTRINGn
 * column the table is read from and saved to, with the group number as n. Each group's discount
 * and profit sit as three-character fields in ExtraTxt4, and the last saved pair also goes to
 * RollaTIM's Ekptosi and Kerdos. FakeMessageBoxes records every box raised and gives each the
 * answer queued with answer(), so queued answers must match the order in which the window asks.
 */
#include "pricelists/roller_price_list_window.h"

#include "app/main_window.h"
#include "catalogue/catalogue_window.h"
#include "controls/flex_grid.h"
#include "controls/xp_button.h"
#include "designer/standard_designer_window.h"
#include "shell/app_state.h"
#include "shell/translation.h"
#include "shell/twips.h"

#include "support/fake_message_boxes.h"
#include "support/messages_over_windows.h"
#include "support/other_workstation.h"
#include "support/price_list_window_fixture.h"
#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The window reports this construction as RollerType 4, one less than its id; the designer test
// checks exactly RollerId - 1.
constexpr int RollerId = 5; // roller type 4

// Closed MDI frames and windows are removed through deferred deletion, which processEvents alone
// does not carry out; posting DeferredDelete first lets a test check that a closed price list is
// really gone.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The roller construction the list opens on.
void insertRoller(TempDataFolder& data) {
    // Katigoria 12 is the category that ClickToPriceList(window, 12) and the catalogue's
    // Option1[12] open, so the catalogue's first cell is this construction.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel) values (?, "
                       "12, 'Roller', 'F')"),
        {RollerId}));
}

// The table of group 0 of the first company's first box and slat, cut
// inside a cell.
void insertCutGroupZeroTable(TempDataFolder& data) {
    // The table stops in the middle of a cell: after the full cells "0000000000", "0001000,00",
    // "0001000,00" and "0000123,45", only "00001" is left, short of a ten-character cell. KoutiID
    // 1 is the box that Combo3 shows first, and the table is in column TimoSTRING0, so group 0.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into ExtraROLtim (KoutiID, FyllaID, TyposR, TimoSTRING0) values "
                       "(1, 15, 4, '00000000000001000,00^0001000,000000123,45^00001')")));
}

// SetUp puts the roller row in before any window is opened. The members are built in the order
// data, boxes, window, so the database and the fake boxes exist before the main window and outlive
// it.
class RollerPriceList : public ::testing::Test {
protected:
    void SetUp() override { insertRoller(data); }
    // MSFlexGrid2 holds the price table; row 0 holds the width headings and column 0 the height
    // headings, as the paste tests below show.
    QString cell(const Form6& w, int r, int c) { return w.MSFlexGrid2->TextMatrix(r, c); }

    // The roller list as a user reaches it: the roller-shutter category, the
    // construction's cell, its designer and the designer's price-list button.
    Form6* openFromCatalogue() {
        // The window is shown first, because ClickToPriceList works through visible widgets.
        ShowMainWindow(window);
        return ClickToPriceList<Form6>(window, 12).priceList;
    }
    // Group 3 of box 165 mm (the second of series 1) and slat SL-39 (15)
    // holding table and rates, on show as a user chooses it.
    Form6* openGroupThreeOfBox165(const QString& table, const QString& rates) {
        // The insert's result is kept so the window is still opened, and the failure reported,
        // before nullptr is returned. Google Test's ASSERT macros only work in functions that
        // return void, so a failed insert is reported with EXPECT and the nullptr makes the
        // caller's ASSERT_NE stop the test.
        const bool inserted = bool(data.app().MainConnection.execute(
            QStringLiteral("insert into ExtraROLtim (KoutiID, FyllaID, TyposR, TimoSTRING2, "
                           "ExtraTxt4) values (2, 15, 4, ?, ?)"),
            {table, rates}));
        EXPECT_TRUE(inserted);
        Form6* w = openFromCatalogue();
        if (!inserted || !w)
            return nullptr;
        // One Key_Down moves Combo3 from box 137 to box 165, which matches KoutiID 2 of the
        // inserted row.
        KeyClick(w->Combo3, Qt::Key_Down);
        EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("Box 165 mm"));
        // The click lands 6 pixels from the left edge, on the radio mark. Option2[2] makes
        // CurrentColourGroup 2, which the comments here call group 3; the table is read from
        // TimoSTRING2.
        MouseClick(w->Option2[2], QPoint(6, w->Option2[2]->height() / 2));
        EXPECT_EQ(w->CurrentColourGroup, 2);
        return w;
    }
    // Box 165 mm (the second of series 1) and slat SL-39 (15) of roller
    // type 4, as a condition on a stored row.
    static inline const QString Box165Keys =
        QStringLiteral(" where KoutiID=2 and FyllaID=15 and TyposR=4");
    // The rates of box 165 mm and slat SL-39 as an earlier save left them:
    // each colour group's fields, and the combination's one discount and
    // profit.
    void storeBox165Rates(const QString& groupFields, double discount, double profit) {
        // The group fields go to ExtraTxt4. Every 30 characters hold ten three-character groups,
        // discount first and then profit; for example "000000007..." gives group index 2 a
        // discount of 7.
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("insert into ExtraROLtim (KoutiID, FyllaID, TyposR, ExtraTxt4) values "
                           "(2, 15, 4, ?)"),
            {groupFields}));
        // The combination's single discount and profit are stored apart from the group fields.
        // They are what the tests below compare with each group's own field.
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("insert into RollaTIM (KoutiID, FyllaID, TyposR, Ekptosi, Kerdos) "
                           "values (2, 15, 4, ?, ?)"),
            {discount, profit}));
    }
    // A missing row gives a null QVariant, not an error, so a test can check that a column was
    // never written by calling isNull.
    QVariant stored(const QString& sql) {
        auto row = data.app().MainConnection.selectFirst(sql);
        return row && row->has_value() ? (**row)[0] : QVariant();
    }

    TempDataFolder data;
    FakeMessageBoxes boxes;
    MDIForm1 window;
};
} // namespace

// Built directly from the id, without a parent, the window fills its company, series, box and slat
// combos one after another from the example supplier data.
TEST_F(RollerPriceList, TheCascadeShowsTheExampleCompanySeriesBoxesSlatsAndGroups) {
    Form6 w(RollerId);
    EXPECT_EQ(w.RollerType, 4);
    // The first tab's text carries a leading '&' ahead of the translated title; the test expects
    // the '&' and the translation joined.
    EXPECT_EQ(w.SSTab1->tabText(0),
              QStringLiteral("&") + Translate(QStringLiteral("Ana omada xromatos")));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("Example Roller Shutters Co."));
    EXPECT_EQ(w.Combo2->count(), 2);
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("Mini 39"));
    // Series 1: boxes 137 and 165, slat SL-39; the mechanisms of the company.
    EXPECT_EQ(w.Combo3->count(), 2);
    EXPECT_EQ(w.Combo3->currentText(), QStringLiteral("Box 137 mm"));
    EXPECT_EQ(w.Combo4->currentText(), QStringLiteral("SL-39"));
    EXPECT_EQ(w.List1, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(w.Option1[1]->text(), QStringLiteral("Strap winder"));
    EXPECT_EQ(w.Option2[1]->text(), QStringLiteral("Beige"));
    EXPECT_EQ(w.Option2[7]->text(), QStringLiteral(" #8"));
    EXPECT_EQ(w.CurrentColourGroup, 0);
    EXPECT_FALSE(w.ShowsItemError());
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_TRUE(boxes.shown.empty());
    // An empty combination shows the table of zeros.
    EXPECT_EQ(w.MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(w.MSFlexGrid2->Cols(), 2);

    // Changing the series fills the box and slat combos again for that series.
    w.Combo2->setCurrentIndex(1); // Maxi 55: boxes 165 and 205, slats 55 and 55I
    EXPECT_EQ(w.Combo3->count(), 2);
    EXPECT_EQ(w.Combo4->count(), 2);
}

TEST_F(RollerPriceList, ASeriesWithoutSlatsStopsEveryCommandButReturn) {
    // The third series is given boxes only, and box 1 is taken out of every series, so choosing
    // that series leaves Combo4 with no slat to show.
    ASSERT_TRUE(data.app().SupplierConnection.execute(
        QStringLiteral("update ETAIRIES_ROLLA set Seira3='1Boxes only@@@' where ID=1")));
    ASSERT_TRUE(data.app().SupplierConnection.execute(
        QStringLiteral("update R_Koutia set Seires='' where ID=1")));
    Form6 w(RollerId);
    w.Combo2->setCurrentIndex(2);
    // The marker item carries data 0, so no real slat id reaches a save or a paste.
    EXPECT_EQ(w.Combo4->currentText(), QStringLiteral("***ERROR***"));
    EXPECT_EQ(w.Combo4->currentData().toInt(), 0);
    EXPECT_TRUE(w.ShowsItemError());
    // Saving, the table commands and pasting all need a slat; only ReturnB stays enabled.
    for (XPButton* b : {w.Command1, w.Command3, w.Command4, w.Command7})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(w.ReturnB->isEnabled());
    // Going back to a series that has slats clears the error and enables the commands again.
    w.Combo2->setCurrentIndex(0);
    EXPECT_FALSE(w.ShowsItemError());
    EXPECT_TRUE(w.Command1->isEnabled());
}

// The inner scope destroys the first window before the second is built, so the second can only
// show the table and rates that were stored.
TEST_F(RollerPriceList, AnAutomaticTableIsStoredForTheGroupAndShownAgainAfterReopening) {
    {
        Form6 w(RollerId);
        w.show();
        // Option2[3] picks group index 3, so the automatic table is written to that group's own
        // column.
        TickBox(w.Option2[3]);
        w.Text1[0]->setText(QStringLiteral("10"));
        w.Text1[1]->setText(QStringLiteral("25"));
        PressButton(w.Command3);
        const char* figures[] = {"1000", "3000", "1000", "2000", "100", "300", "200", "400"};
        for (int i = 0; i < 8; ++i)
            w.Text5[i]->setText(QString::fromLatin1(figures[i]));
        w.Text6->setText(QStringLiteral("10"));
        PressButton(w.Command8);
        // The automatic table has 21 width columns and 11 height rows, plus the heading column and
        // row; the corner prices are 110 at (1,1) and 440 at (11,21).
        EXPECT_EQ(w.MSFlexGrid2->Cols(), 22);
        EXPECT_EQ(w.MSFlexGrid2->Rows(), 12);
        EXPECT_EQ(cell(w, 1, 1), QStringLiteral("110"));
        EXPECT_EQ(cell(w, 11, 21), QStringLiteral("440"));
    }
    Form6 reopened(RollerId);
    reopened.show();
    TickBox(reopened.Option2[3]);
    EXPECT_EQ(reopened.MSFlexGrid2->Cols(), 22);
    // The last width heading, 3000, matches the second figure typed, so the headings come back
    // from the store and are not worked out again.
    EXPECT_EQ(cell(reopened, 0, 21), QStringLiteral("3000"));
    EXPECT_EQ(cell(reopened, 11, 21), QStringLiteral("440"));
    EXPECT_EQ(reopened.Text1[0]->text(), QStringLiteral("10"));
    EXPECT_EQ(reopened.Text1[1]->text(), QStringLiteral("25"));
    TickBox(reopened.Option2[0]);
    // Group index 0 has no table stored, so it shows only the heading row and column.
    EXPECT_EQ(reopened.MSFlexGrid2->Rows(), 2) << "another group has its own table";
}

TEST_F(RollerPriceList, ARateThatDoesNotFitRefusesTheSave) {
    Form6 w(RollerId);
    w.show();
    // A group's rate field holds three characters, so a four-digit rate cannot be stored. The save
    // stops with a box, and ExtraROLtim stays empty.
    w.Text1[0]->setText(QStringLiteral("1000"));
    PressButton(w.Command1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    auto rows =
        data.app().MainConnection.selectFirst(QStringLiteral("select count(*) from ExtraROLtim"));
    ASSERT_TRUE(rows && rows->has_value());
    EXPECT_EQ((**rows)[0].toInt(), 0);
}

TEST_F(RollerPriceList, ACentimetreTableIsPastedInMillimetresAndKeptOnlyAfterTheQuestion) {
    Form6 w(RollerId);
    w.show();
    // The headings 60, 70, 100 and 120 are read as centimetres and made millimetres; the prices
    // are left as they are.
    QApplication::clipboard()->setText(
        QStringLiteral("\t60\t70\r\n100\t123.45\t130\r\n120\t140\t150\r\n"));
    // The first Yes takes the headings as centimetres. The second agrees to round 123.45 to the
    // decimals Combo5 shows, 0, which gives 123.
    boxes.answer(MessageAnswer::Yes);
    boxes.answer(MessageAnswer::Yes); // rounded to the decimals shown
    PressButton(w.Command7);
    EXPECT_EQ(cell(w, 1, 1), QStringLiteral("123"));
    EXPECT_EQ(cell(w, 0, 1), QStringLiteral("600"));
    EXPECT_EQ(cell(w, 1, 0), QStringLiteral("1000"));
    EXPECT_EQ(cell(w, 2, 2), QStringLiteral("150")) << "prices are not converted";

    // Another box would replace the unsaved paste: No keeps it and the box.
    boxes.answer(MessageAnswer::No);
    // The pasted table is not yet stored, so changing the box asks first. No keeps the paste and
    // puts Combo3 back to index 0.
    w.Combo3->setCurrentIndex(1);
    EXPECT_EQ(w.Combo3->currentIndex(), 0);
    EXPECT_EQ(cell(w, 0, 1), QStringLiteral("600"));

    PressButton(w.Command1);
    auto stored = data.app().MainConnection.selectFirst(
        QStringLiteral("select TimoSTRING0 from ExtraROLtim where TyposR=4"));
    ASSERT_TRUE(stored && stored->has_value());
    // The cell shown as 123 is stored with two decimals in its ten-character form, "0000123,00".
    EXPECT_TRUE((**stored)[0].toString().contains(QStringLiteral("0000123,00")))
        << "the pasted value is stored as shown";

    // Stored: another box no longer asks.
    const size_t asked = boxes.shown.size();
    // After the save nothing unsaved is left, so the box changes without a question, and box 165,
    // which has no table, shows the empty grid.
    w.Combo3->setCurrentIndex(1);
    EXPECT_EQ(boxes.shown.size(), asked);
    EXPECT_EQ(w.MSFlexGrid2->Rows(), 2);
}

TEST_F(RollerPriceList, ThePasteQuotesACentimetreHeadingAsPastedAndRefusesOneThatNoLongerFits) {
    Form6* w = openFromCatalogue();
    ASSERT_NE(w, nullptr);
    // 60,55 cm becomes 605.5 mm, which cannot be shown at 0 decimals without rounding; the message
    // quotes both the pasted "60,55" and the rounded "606".
    QApplication::clipboard()->setText(
        QStringLiteral("\t60,55\t70\r\n100\t123\t130\r\n120\t140\t150\r\n"));
    // Only one answer is queued. The second box, the rounding question, is left with its default
    // No, which gives the paste up, so the grid stays 2×2.
    boxes.answer(MessageAnswer::Yes); // the rounding question takes its default, No
    MouseClick(w->Command7, w->Command7->rect().center());
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text,
              Translate(QStringLiteral("StrogylopoiisiEpikolisisDekadikaTeliki"))
                  .arg(0)
                  .arg(1)
                  .arg(QStringLiteral("60,55"), QStringLiteral("606")));
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);

    // Made millimetres, a height of a thousand million centimetres has
    // eleven digits: refused, never shown over a stored zero.
    QApplication::clipboard()->setText(
        QStringLiteral("\t60\t70\r\n1000000000\t123\t130\r\n120\t140\t150\r\n"));
    // Made millimetres, 1000000000 cm becomes 10000000000, which has eleven digits and is too
    // large for a stored cell. The paste is refused before the grid is touched.
    boxes.shown.clear();
    boxes.answer(MessageAnswer::Yes);
    MouseClick(w->Command7, w->Command7->rect().center());
    ASSERT_EQ(boxes.shown.size(), 2u);
    // The height as pasted fits a stored cell: what made it too large is said.
    EXPECT_EQ(boxes.shown[1].text,
              QStringLiteral("The price list was not changed.\nValue too large once made "
                             "millimetres (the paste's widths and heights were read as "
                             "centimetres):\nRow 2, column 1: «1000000000»"));
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
}

// More decimals keep a price's decimals, never a heading's: where they are
// advised, the value quoted is a price they keep, even after a centimetre
// heading the paste rounds first.
TEST_F(RollerPriceList, WhereMoreDecimalsAreAdvisedTheRoundingQuestionQuotesAPriceTheyKeep) {
    Form6* w = openFromCatalogue();
    ASSERT_NE(w, nullptr);
    // Combo5 at "0" means no decimals are shown, so every pasted value with decimals needs
    // rounding.
    ASSERT_EQ(w->Combo5->currentText(), QStringLiteral("0"));
    QApplication::clipboard()->setText(
        QStringLiteral("\t60,55\t70\r\n100\t123\t130,45\r\n120\t140,5\t150\r\n"));
    boxes.answer(MessageAnswer::Yes); // the rounding question takes its default, No
    MouseClick(w->Command7, w->Command7->rect().center());
    ASSERT_EQ(boxes.shown.size(), 2u);
    // Three pasted cells have decimals (60,55, 130,45 and 140,5) against one in the test above,
    // and the count argument becomes 3 to match. The quoted example is 130,45, a price, not the
    // heading 60,55.
    EXPECT_EQ(boxes.shown[1].text, Translate(QStringLiteral("StrogylopoiisiEpikolisisDekadika"))
                                       .arg(0)
                                       .arg(3)
                                       .arg(QStringLiteral("130,45"), QStringLiteral("130")));
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
}

TEST_F(RollerPriceList, APriceAboveNinetyNineThousandWithCentsIsCopiedAndPastedBackAsStored) {
    // Each cell has ten characters, and each row ends with '^'. At 0 decimals, "0123456,78" still
    // shows its cents because the price is above 99,999, and "0099999,78" shows them as well,
    // while "0123456,00" shows as a whole 123456.
    const QString table = QStringLiteral("00000000000001000,000001100,00^"
                                         "0001000,000123456,780099999,78^"
                                         "0001200,000123456,000000099,50^");
    // The rates are 60 zeros, so every group has discount and profit 0.
    Form6* w = openGroupThreeOfBox165(table, QString(60, u'0'));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(cell(*w, 1, 1), QStringLiteral("123456,78"));
    EXPECT_EQ(cell(*w, 1, 2), QStringLiteral("99999,78"));
    EXPECT_EQ(cell(*w, 2, 1), QStringLiteral("123456"));
    MouseClick(w->Command6, w->Command6->rect().center());
    // Copying writes each grid row with a tab after every cell, the last one too, and ends it with
    // '\n'; the prices are copied as they are shown.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("\t1000\t1100\t\n1000\t123456,78\t99999,78\t\n"
                             "1200\t123456\t99,50\t\n"));

    // Pasted into group 5 at the decimals that show the cents and saved.
    MouseClick(w->Option2[4], QPoint(6, w->Option2[4]->height() / 2));
    ASSERT_EQ(w->CurrentColourGroup, 4);
    // Two Key_Down presses take Combo5 from "0" to "2", so every copied price fits without
    // rounding.
    KeyClick(w->Combo5, Qt::Key_Down);
    KeyClick(w->Combo5, Qt::Key_Down);
    ASSERT_EQ(w->Combo5->currentText(), QStringLiteral("2"));
    // One Yes is enough: the copied headings, 1000 and up, are read as millimetres, and nothing
    // needs rounding.
    boxes.answer(MessageAnswer::Yes);
    MouseClick(w->Command7, w->Command7->rect().center());
    EXPECT_EQ(boxes.shown.size(), 1u) << "nothing is rounded";
    MouseClick(w->Command1, w->Command1->rect().center());
    // Group index 4 saves to TimoSTRING4, and the stored text matches group 2's table exactly,
    // character for character.
    EXPECT_EQ(stored(QStringLiteral("select TimoSTRING4 from ExtraROLtim where KoutiID=2 and "
                                    "FyllaID=15 and TyposR=4"))
                  .toString(),
              table);
}

TEST_F(RollerPriceList, ANewConstructionOpensReadOnly) {
    QWidget designer;
    designer.show();
    // With no construction id the window opens read-only after a box asks for the construction to
    // be saved first. The returned window is deleted here by the test.
    Form6* w = OpenRollerPriceList(&designer, std::nullopt);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, Translate(QStringLiteral("ApothikefsteProtaKataskevi")));
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Command7->isEnabled());
    EXPECT_TRUE(w->ReturnB->isEnabled());
    delete w;
}

TEST(RollerPriceListRoad, ATableTheLoadCouldNotReadWholeIsToldOverTheOpenedList) {
    TempDataFolder data;
    // MessagesOverWindows records each message's parent and whether that parent was visible when
    // the message came up.
    MessagesOverWindows messages;
    insertRoller(data);
    insertCutGroupZeroTable(data);
    MDIForm1 window;
    ShowMainWindow(window);
    Form6* priceList = ClickToPriceList<Form6>(window, 12).priceList;
    ASSERT_NE(priceList, nullptr);
    // The list opens on box 1, whose cut table is the one the notice is about.
    ASSERT_EQ(priceList->Combo3->currentData().toInt(), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              Translate(QStringLiteral("DenDiavastikePlirosTimokatalogos")));
    // The notice is raised over the price list itself once it is visible, not over the catalogue
    // or designer that opened it.
    EXPECT_EQ(messages.shown[0].parent, priceList);
    EXPECT_TRUE(messages.shown[0].parentVisible);
}

TEST_F(RollerPriceList, ACompanyChosenAgainTellsOnceOfAGroupTableItCouldNotReadWhole) {
    // A second company with one series, Compact 37, is added so Combo1 has another company to move
    // to and back from.
    ASSERT_TRUE(data.app().SupplierConnection.execute(
        QStringLiteral("insert into ETAIRIES_ROLLA (ID, Onoma, Enable, OmadesColor, Seira1) "
                       "values (2, 'Second Shutters', -1, '', '1Compact 37@@@@@@@@@@@@@@@@@@@')")));
    insertCutGroupZeroTable(data);
    Form6* w = openFromCatalogue();
    ASSERT_NE(w, nullptr);
    const QString notice = Translate(QStringLiteral("DenDiavastikePlirosTimokatalogos"));
    const auto told = [&] {
        return std::count_if(boxes.shown.begin(), boxes.shown.end(),
                             [&](const auto& shown) { return shown.text == notice; });
    };
    ASSERT_EQ(told(), 1);
    KeyClick(w->Combo1, Qt::Key_Down);
    ASSERT_EQ(w->Combo1->currentText(), QStringLiteral("Second Shutters"));
    // The second company has no cut table, so moving to it raises no further notice.
    ASSERT_EQ(told(), 1);
    KeyClick(w->Combo1, Qt::Key_Up);
    ASSERT_EQ(w->Combo3->currentData().toInt(), 1);
    EXPECT_EQ(w->CurrentColourGroup, 0);
    // Coming back reads box 1 and group 0 again, so the notice comes a second time, once for this
    // reading and not once per combo refilled along the way.
    EXPECT_EQ(told(), 2) << "the company's group 0 is read for the user once";
    // The cell read before the cut still shows.
    EXPECT_EQ(cell(*w, 1, 1), QStringLiteral("123,45"));
}

TEST_F(RollerPriceList, TheRollerDesignerOpensItAndGetsItsWindowBackByReturnOrCloseBox) {
    // This local window hides the fixture's member of the same name. The catalogue, designer and
    // price list all live in this one.
    MDIForm1 window;
    ShowMainWindow(window);
    Form3& catalogue = *window.Catalogue;
    PressButton(catalogue.Option1[12]);
    QTableWidget* grid = catalogue.MSFlexGrid1;
    ASSERT_NE(grid->item(0, 0), nullptr);
    MouseClick(grid->viewport(), grid->visualItemRect(grid->item(0, 0)).center());
    ASSERT_EQ(catalogue.SelectedConstructionId, RollerId);

    // The same path is taken twice: first closed with ReturnB, then with the MDI frame's close
    // box. Both must give the designer back.
    for (const bool byCloseBox : {false, true}) {
        PressButton(catalogue.Command2);
        Form1* designer = window.MdiArea->findChild<Form1*>();
        ASSERT_NE(designer, nullptr);
        PressButton(designer->Command12);
        Form6* priceList = window.MdiArea->findChild<Form6*>();
        ASSERT_NE(priceList, nullptr);
        // The catalogue click earlier picked RollerId, and the designer's Command12 opens its
        // price list for RollerType RollerId - 1.
        EXPECT_EQ(priceList->RollerType, RollerId - 1);
        // The designer stays disabled while its price list is open.
        EXPECT_FALSE(designer->isEnabled());
        // The price list sits inside a QMdiSubWindow. Closing that frame is what the user's close
        // box does.
        auto* frame = qobject_cast<QMdiSubWindow*>(priceList->parentWidget());
        ASSERT_NE(frame, nullptr);
        if (byCloseBox)
            frame->close();
        else
            PressButton(priceList->ReturnB);
        settle();
        EXPECT_EQ(window.MdiArea->findChild<Form6*>(), nullptr);
        EXPECT_TRUE(designer->isEnabled()) << byCloseBox;
        // A frame whose widget has been deleted would be left with no widget; no such frame must
        // stay after either way of closing.
        for (QMdiSubWindow* sub : window.MdiArea->subWindowList())
            EXPECT_NE(sub->widget(), nullptr) << "no empty frame stays behind";
        // The designer is closed and settled before the next pass, so findChild<Form1*> finds only
        // the new designer.
        designer->close();
        settle();
    }
}

TEST_F(RollerPriceList, ASaveOfANewDiscountKeepsTheStoredTableByteForByte) {
    // A price above 99,999 shows its cents, one of eight digits shows whole.
    const QString table = QStringLiteral("00000000000001000,000001100,00^"
                                         "0001000,000123456,780012345678^"
                                         "0001200,000000099,500000100,00^");
    // Group index 2 holds discount "007" and profit "030".
    const QString rates = QStringLiteral("000000007000000000000000000000"
                                         "000000030000000000000000000000");
    Form6* w = openGroupThreeOfBox165(table, rates);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(cell(*w, 1, 1), QStringLiteral("123456,78"));
    EXPECT_EQ(cell(*w, 1, 2), QStringLiteral("12345678"));
    // The field "007" is shown without its leading zeros.
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("7"));

    w->Text1[0]->setFocus();
    w->Text1[0]->selectAll();
    KeyClicks(w->Text1[0], QStringLiteral("15"));
    MouseClick(w->Command1, w->Command1->rect().center());
    EXPECT_TRUE(boxes.shown.empty());
    // Only the rate was changed, so the table is written back exactly as it was read, digits and
    // separators included.
    EXPECT_EQ(stored(QStringLiteral("select TimoSTRING2 from ExtraROLtim where KoutiID=2 and "
                                    "FyllaID=15 and TyposR=4"))
                  .toString(),
              table);
    // The discount field of group 2 becomes "015"; its profit "030" is left alone.
    EXPECT_EQ(
        stored(QStringLiteral("select ExtraTxt4 from ExtraROLtim where KoutiID=2")).toString(),
        QStringLiteral("000000015000000000000000000000"
                       "000000030000000000000000000000"));
    // The combination takes the discount of the group that was saved.
    EXPECT_EQ(stored(QStringLiteral("select Ekptosi from RollaTIM where KoutiID=2 and FyllaID=15 "
                                    "and TyposR=4"))
                  .toDouble(),
              15);

    // A group with no table yet keeps none: its rates alone are stored.
    MouseClick(w->Option2[4], QPoint(6, w->Option2[4]->height() / 2));
    ASSERT_EQ(w->CurrentColourGroup, 4);
    w->Text1[1]->setFocus();
    w->Text1[1]->selectAll();
    KeyClicks(w->Text1[1], QStringLiteral("40"));
    MouseClick(w->Command1, w->Command1->rect().center());
    EXPECT_TRUE(boxes.shown.empty());
    // Saving group 4, which has no table, must not create TimoSTRING4.
    EXPECT_TRUE(
        stored(QStringLiteral("select TimoSTRING4 from ExtraROLtim where KoutiID=2")).isNull());
    EXPECT_EQ(stored(QStringLiteral("select TimoSTRING2 from ExtraROLtim where KoutiID=2")), table);
    // Position 43 counted from 1 is 30 + 4×3 + 1: the profit half begins after 30 characters, and
    // group index 4 is its fifth three-character field, so "040" is the profit 40 just typed.
    EXPECT_EQ(stored(QStringLiteral("select substr(ExtraTxt4, 43, 3) from ExtraROLtim where "
                                    "KoutiID=2"))
                  .toString(),
              QStringLiteral("040"));
}

TEST_F(RollerPriceList, AnotherCompanyOrSeriesAsksBeforeAnUnsavedPasteIsLost) {
    ASSERT_TRUE(data.app().SupplierConnection.execute(
        QStringLiteral("insert into ETAIRIES_ROLLA (ID, Onoma, Enable, OmadesColor, Seira1) "
                       "values (2, 'Second Shutters', -1, '', '1Compact 37@@@@@@@@@@@@@@@@@@@')")));
    Form6* w = openFromCatalogue();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Combo1->count(), 2);
    QApplication::clipboard()->setText(
        QStringLiteral("\t1000\t1100\r\n1000\t123\t130\r\n1200\t140\t150\r\n"));
    boxes.answer(MessageAnswer::Yes);
    MouseClick(w->Command7, w->Command7->rect().center());
    ASSERT_EQ(cell(*w, 1, 1), QStringLiteral("123"));
    const QString question = Translate(QStringLiteral("AporripsiEpikolisis"));

    // No keeps the paste and the choice it was pasted for.
    for (QComboBox* list : {w->Combo2, w->Combo1}) {
        const size_t asked = boxes.shown.size();
        boxes.answer(MessageAnswer::No);
        KeyClick(list, Qt::Key_Down);
        ASSERT_EQ(boxes.shown.size(), asked + 1);
        EXPECT_EQ(boxes.shown.back().text, question);
        // The question's default button is No, so pressing Enter keeps the paste.
        EXPECT_EQ(boxes.shown.back().defaultButton, MessageAnswer::No);
        EXPECT_EQ(w->Combo1->currentIndex(), 0);
        EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("Mini 39"));
        EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("Box 137 mm"));
        EXPECT_EQ(cell(*w, 1, 1), QStringLiteral("123"));
    }
    // Kept, it is stored for that box and slat.
    MouseClick(w->Command1, w->Command1->rect().center());
    // KoutiID 1 is box 137, the box the paste was made for.
    EXPECT_TRUE(stored(QStringLiteral("select TimoSTRING0 from ExtraROLtim where KoutiID=1 and "
                                      "FyllaID=15 and TyposR=4"))
                    .toString()
                    .contains(QStringLiteral("0000123,00")));

    // Yes, asked once for the whole change, gives the paste up.
    boxes.answer(MessageAnswer::Yes);
    // The paste is made again so there is something unsaved for the company change to ask about.
    MouseClick(w->Command7, w->Command7->rect().center());
    const size_t asked = boxes.shown.size();
    boxes.answer(MessageAnswer::Yes);
    KeyClick(w->Combo1, Qt::Key_Down);
    // The company change refills series, box and slat, yet only one question is asked.
    EXPECT_EQ(boxes.shown.size(), asked + 1);
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("Second Shutters"));
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("Compact 37"));
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
    // The paste is given up: going back asks nothing.
    KeyClick(w->Combo1, Qt::Key_Up);
    EXPECT_EQ(boxes.shown.size(), asked + 1);
    // Giving the paste up threw away only the unsaved grid; box 137 shows its stored 123 again.
    EXPECT_EQ(cell(*w, 1, 1), QStringLiteral("123")) << "the stored table shows again";
}

namespace {
// The box as the user replaces its text.
void TypeInto(QLineEdit* box, const QString& text) {
    // Focus and selectAll make the typed keys replace the box's whole text, as a user's typing
    // over a selection would.
    box->setFocus();
    box->selectAll();
    KeyClicks(box, text);
}

// The box clicked, "4" typed at its end and taken back with Backspace.
void TypeAtTheEndAndBack(QLineEdit* box, const QString& typed) {
    // Typing a character and taking it back marks the box as edited while its text ends as it
    // began. ASSERT_EQ checks the typed form, so Backspace removes only the "4".
    MouseClick(box, box->rect().center());
    KeyClick(box, Qt::Key_End);
    KeyClicks(box, QStringLiteral("4"));
    ASSERT_EQ(box->text(), typed);
    KeyClick(box, Qt::Key_Backspace);
}

void ChooseGroup(Form6& w, int group) {
    // As in openGroupThreeOfBox165, the click lands on the radio mark, and CurrentColourGroup
    // shows the group really changed.
    MouseClick(w.Option2[size_t(group)], QPoint(6, w.Option2[size_t(group)]->height() / 2));
    ASSERT_EQ(w.CurrentColourGroup, group);
}
} // namespace

TEST_F(RollerPriceList, ARateWithDecimalsShowsAgainAsTypedAndAnUntouchedSaveKeepsBothStoredForms) {
    Form6* w = openFromCatalogue();
    ASSERT_NE(w, nullptr);
    KeyClick(w->Combo3, Qt::Key_Down);
    ASSERT_EQ(w->Combo3->currentText(), QStringLiteral("Box 165 mm"));
    ChooseGroup(*w, 2);
    // Group 2 gets discount 5,5 and profit 12,25.
    TypeInto(w->Text1[0], QStringLiteral("5,5"));
    TypeInto(w->Text1[1], QStringLiteral("12,25"));
    // The three-character fields keep whole numbers: 5,5 is stored as "006" and 12,25 as "012",
    // while RollaTIM keeps 5.5 and 12.25.
    const QString rates = QStringLiteral("000000006000000000000000000000"
                                         "000000012000000000000000000000");
    auto expectStored = [&](const char* when) {
        EXPECT_EQ(stored(QStringLiteral("select ExtraTxt4 from ExtraROLtim") + Box165Keys), rates)
            << when;
        EXPECT_EQ(stored(QStringLiteral("select Ekptosi from RollaTIM") + Box165Keys), 5.5) << when;
        EXPECT_EQ(stored(QStringLiteral("select Kerdos from RollaTIM") + Box165Keys), 12.25)
            << when;
    };
    PressButton(w->Command1);
    EXPECT_TRUE(boxes.shown.empty());
    expectStored("typed");

    // Shown again with the decimals the combination keeps for the group.
    ChooseGroup(*w, 4);
    // Group 4 has no fields of its own, so it shows 0.
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("0"));
    ChooseGroup(*w, 2);
    // Group 2's field is "006", but the window shows 5,5 again: it takes the combination's
    // decimals because the combination was last saved from this group.
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("5,5"));
    EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("12,25"));
    PressButton(w->Command1);
    EXPECT_TRUE(boxes.shown.empty());
    expectStored("saved again untouched");
}

TEST_F(RollerPriceList, AnUntouchedSaveKeepsASinglePrecisionRateFromAnOlderFile) {
    // Group 3 of box 165 and slat SL-39 holds discount 5 and profit 20; the
    // combination holds 5.1 in single precision, saved from a group that
    // nothing stored names.
    const QString rates = QStringLiteral("000000000005000000000000000000"
                                         "000000007020000000000000000000");
    // 5.1 as a float, widened to double, is not the double 5.1. The untouched save must store this
    // exact value again.
    const double singleFiveOne = double(5.1f);
    storeBox165Rates(rates, singleFiveOne, 20);
    Form6* w = openFromCatalogue();
    ASSERT_NE(w, nullptr);
    KeyClick(w->Combo3, Qt::Key_Down);
    ChooseGroup(*w, 2);
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("0"));
    // Group index 2 has discount "000" and profit "007"; the combination's 20 does not belong to
    // it.
    EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("7")) << "another group shows its own field";
    ChooseGroup(*w, 3);
    // Group index 3 has fields "005" and "020", so it shows 5 and 20. The 5.1f is not taken as
    // this group's own.
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("5"));
    EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("20"));

    PressButton(w->Command1);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(stored(QStringLiteral("select ExtraTxt4 from ExtraROLtim") + Box165Keys), rates);
    // Nothing was typed, so the combination keeps its single-precision discount exactly, not the
    // shown 5.
    EXPECT_EQ(stored(QStringLiteral("select Ekptosi from RollaTIM") + Box165Keys), singleFiveOne);
    EXPECT_EQ(stored(QStringLiteral("select Kerdos from RollaTIM") + Box165Keys), 20.0);

    // A rate the user changes is stored as typed.
    TypeInto(w->Text1[0], QStringLiteral("5,2"));
    PressButton(w->Command1);
    // A typed rate replaces the stored one with the double 5.2.
    EXPECT_EQ(stored(QStringLiteral("select Ekptosi from RollaTIM") + Box165Keys), 5.2);
}

TEST_F(RollerPriceList, EachGroupShowsItsOwnRateWhicheverGroupWasSavedLast) {
    Form6* w = openFromCatalogue();
    ASSERT_NE(w, nullptr);
    KeyClick(w->Combo3, Qt::Key_Down);
    ASSERT_EQ(w->Combo3->currentText(), QStringLiteral("Box 165 mm"));
    // After each save, what each group's discount box shows: its own field;
    // the decimals only for the group that wrote the combination's rate.
    const struct {
        int group;
        const char* discount;
        std::vector<std::pair<int, const char*>> shown;
    } saves[] = {
        {0, "6", {{0, "6"}, {1, "0"}}},
        {1, "5,5", {{0, "6"}, {6, "0"}, {1, "5,5"}}},
        {3, "0,4", {{6, "0"}, {1, "6"}, {0, "6"}, {3, "0,4"}}},
    };
    for (const auto& save : saves) {
        ChooseGroup(*w, save.group);
        TypeInto(w->Text1[0], QString::fromLatin1(save.discount));
        PressButton(w->Command1);
        ASSERT_TRUE(boxes.shown.empty());
        for (const auto& [group, shown] : save.shown) {
            ChooseGroup(*w, group);
            EXPECT_EQ(w->Text1[0]->text(), QString::fromLatin1(shown))
                << "group " << group << " after " << save.discount;
        }
    }
}

TEST_F(RollerPriceList, ABoxLeftAsShownKeepsOnlyItsGroupsOwnRateWithMoreDigitsThanItShows) {
    // Group 3 holds discount 123 and profit 7 and group 4 a discount field
    // that is no number; the combination holds rates older than any box:
    // one of more than six characters and a negative one.
    const QString rates = QStringLiteral("0000000001230x5000000000000000"
                                         "000000000007000000000000000000");
    // The discount 123.456 rounds to group 3's field 123, so it is taken as that group's own;
    // -7.25 matches no group's field.
    storeBox165Rates(rates, 123.456, -7.25);
    const auto storedText = [&](const char* what) {
        return stored(QString::fromLatin1(what) + Box165Keys).toString();
    };
    const auto combinationRates = [&] {
        return storedText("select quote(Ekptosi) || ' ' || quote(Kerdos) from RollaTIM");
    };
    Form6* w = openFromCatalogue();
    ASSERT_NE(w, nullptr);
    KeyClick(w->Combo3, Qt::Key_Down);

    // Group 3's discount, 123.456 behind its field 123, is its own; the
    // negative profit is no group's. Left as shown, or typed away and back,
    // the box keeps the discount.
    ChooseGroup(*w, 3);
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("123"));
    // The profit shown is group 3's field 7, not the combination's -7.25.
    EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("7"));
    for (const bool typedBack : {false, true}) {
        if (typedBack) {
            TypeAtTheEndAndBack(w->Text1[0], QStringLiteral("1234"));
        }
        PressButton(w->Command1);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(storedText("select ExtraTxt4 from ExtraROLtim"), rates) << typedBack;
        // The discount keeps its extra digits, 123.456, both untouched and after a
        // typed-and-removed character. The profit is written as shown, 7.0.
        EXPECT_EQ(combinationRates(), QStringLiteral("123.456 7.0")) << typedBack;
    }

    // Group 4's boxes show 0: neither stored rate is its own.
    ChooseGroup(*w, 4);
    // Group 4's discount field "0x5" is no number, and neither combination rate matches its
    // fields, so both boxes show 0.
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("0"));
    PressButton(w->Command1);
    EXPECT_EQ(storedText("select ExtraTxt4 from ExtraROLtim"), rates);
    // Saving group 4 writes the 0s it shows into the combination. Its ExtraTxt4 fields are left as
    // they were, "0x5" included.
    EXPECT_EQ(combinationRates(), QStringLiteral("0.0 0.0"));

    // Typed, a rate is written as typed; the box left alone writes what it
    // shows over the other group's rate.
    ChooseGroup(*w, 3);
    TypeInto(w->Text1[1], QStringLiteral("8,75"));
    PressButton(w->Command1);
    // Group 3 no longer owns the combination, so its untouched discount writes the shown 123.0,
    // and the typed 8,75 is written as typed.
    EXPECT_EQ(combinationRates(), QStringLiteral("123.0 8.75"));
    // The profit field of group 3 becomes "009": 8.75 rounded to a whole number.
    EXPECT_EQ(storedText("select ExtraTxt4 from ExtraROLtim"),
              QStringLiteral("0000000001230x5000000000000000"
                             "000000000009000000000000000000"));
}

TEST_F(RollerPriceList, ASavedGroupLeavesTheCombinationItsOwnPairNotOneHalfOfAnotherGroups) {
    // Box 137 has no rates yet; box 165's Beige already holds 6 and 10.
    storeBox165Rates(QStringLiteral("000006") + QString(24, u'0') + QStringLiteral("000010") +
                         QString(24, u'0'),
                     0, 0);
    const struct {
        int box;
        const char* keys;
        const char* whiteDiscount;
        const char* beigeShows;
        const char* beigeDiscount; // nullptr: left as shown
        const char* combination;
        const char* groupFields;
    } saves[] = {
        {0, " where KoutiID=1 and FyllaID=15 and TyposR=4", "6", "0", "5,5", "5.5 0.0",
         "006006000000000000000000000000010000000000000000000000000000"},
        // White's 6.4 rounds to Beige's field, but this window wrote it from White.
        {1, " where KoutiID=2 and FyllaID=15 and TyposR=4", "6,4", "6", nullptr, "6.0 10.0",
         "006006000000000000000000000000010010000000000000000000000000"},
    };
    Form6* w = openFromCatalogue();
    ASSERT_NE(w, nullptr);
    for (const auto& save : saves) {
        // Key_Up returns to box 137 at index 0 and Key_Down goes to box 165 at index 1; both
        // presses are from the box now shown.
        KeyClick(w->Combo3, save.box == 0 ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_EQ(w->Combo3->currentIndex(), save.box);
        ChooseGroup(*w, 0);
        ASSERT_EQ(w->Option2[0]->text(), QStringLiteral("White"));
        TypeInto(w->Text1[0], QString::fromLatin1(save.whiteDiscount));
        TypeInto(w->Text1[1], QStringLiteral("10"));
        PressButton(w->Command1);
        ChooseGroup(*w, 1);
        EXPECT_EQ(w->Text1[0]->text(), QString::fromLatin1(save.beigeShows)) << save.box;
        if (save.beigeDiscount)
            TypeInto(w->Text1[0], QString::fromLatin1(save.beigeDiscount));
        PressButton(w->Command1);
        EXPECT_TRUE(boxes.shown.empty());
        const QString keys = QString::fromLatin1(save.keys);
        EXPECT_EQ(stored(QStringLiteral("select quote(Ekptosi) || ' ' || quote(Kerdos) from "
                                        "RollaTIM") +
                         keys)
                      .toString(),
                  QString::fromLatin1(save.combination))
            << save.box;
        EXPECT_EQ(stored(QStringLiteral("select ExtraTxt4 from ExtraROLtim") + keys).toString(),
                  QString::fromLatin1(save.groupFields))
            << save.box;
    }
}

TEST_F(RollerPriceList, AGroupTableNotReadWholeIsToldOverThatGroupsOwnRates) {
    // Group 0 of box 137 is cut and holds 12 and 40; group 1 holds 7 and 30.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into ExtraROLtim (KoutiID, FyllaID, TyposR, TimoSTRING0, "
                       "ExtraTxt4) values (1, 15, 4, '00000000000001000,00^0001000,000000123,45^"
                       "00001', ?)"),
        {QStringLiteral("012007") + QString(24, u'0') + QStringLiteral("040030") +
         QString(24, u'0')}));
    Form6* w = openFromCatalogue();
    ASSERT_NE(w, nullptr);
    const QString notice = Translate(QStringLiteral("DenDiavastikePlirosTimokatalogos"));
    QStringList ratesWhenTold;
    // Recording the rates at the moment the notice is raised shows whether group 0's own rates are
    // already in the boxes when the user is told.
    boxes.whenAsked = [&](const MessageRequest& request) {
        if (request.text == notice)
            ratesWhenTold.append(w->Text1[0]->text() + u'/' + w->Text1[1]->text());
    };
    // Group 0 chosen from group 1, and series Mini 39 chosen again from Maxi 55.
    ChooseGroup(*w, 1);
    // Group 1's discount field "007" is on show before group 0 is chosen.
    ASSERT_EQ(w->Text1[0]->text(), QStringLiteral("7"));
    ChooseGroup(*w, 0);
    KeyClick(w->Combo2, Qt::Key_Down);
    ASSERT_EQ(w->Combo2->currentText(), QStringLiteral("Maxi 55"));
    // Maxi 55 has no stored row for this box, so the discount shows 0.
    ASSERT_EQ(w->Text1[0]->text(), QStringLiteral("0"));
    KeyClick(w->Combo2, Qt::Key_Up);
    ASSERT_EQ(w->Combo3->currentData().toInt(), 1);
    // Both readings of group 0 tell the notice with 12 and 40 already shown: its fields "012" and
    // "040".
    EXPECT_EQ(ratesWhenTold, (QStringList{QStringLiteral("12/40"), QStringLiteral("12/40")}));
}

// A group whose table and rates could not be read shows nothing of its own,
// so nothing may be stored from it: the rates it shows are no one's.
TEST_F(RollerPriceList, AGroupThatCouldNotBeReadStoresNothingUntilItIsReadAgain) {
    // Group 3 of box 165 holds 12 and 40; the combination 12.25 and 40.25.
    storeBox165Rates(QStringLiteral("000000000012") + QString(18, u'0') +
                         QStringLiteral("000000000040") + QString(18, u'0'),
                     12.25, 40.25);
    const auto combinationRates = [&] {
        return stored(
                   QStringLiteral("select quote(Ekptosi) || ' ' || quote(Kerdos) from RollaTIM") +
                   Box165Keys)
            .toString();
    };
    Form6* w = openFromCatalogue();
    ASSERT_NE(w, nullptr);
    KeyClick(w->Combo3, Qt::Key_Down);
    ChooseGroup(*w, 4);
    {
        // While OtherWorkstation is alive, the group cannot be read. The scope ends before the
        // group is chosen again.
        OtherWorkstation other(data.dataPath());
        ChooseGroup(*w, 3);
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The single box names the database file that could not be read.
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("vantra.mdb")));
    // No rate of the group was read: the boxes show none.
    EXPECT_EQ(w->Text1[0]->text(), QString());
    EXPECT_EQ(w->Text1[1]->text(), QString());
    // Saving is disabled, and pressing it anyway writes nothing; the combination stays 12.25 and
    // 40.25.
    EXPECT_FALSE(w->Command1->isEnabled());
    PressButton(w->Command1);
    EXPECT_EQ(combinationRates(), QStringLiteral("12.25 40.25"));

    // Chosen again once the database is free, the group is on show and stored.
    ChooseGroup(*w, 3);
    // Read again, group 3 shows its fields 12 and 40, and the untouched save keeps the
    // combination's decimals.
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("12"));
    EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("40"));
    ASSERT_TRUE(w->Command1->isEnabled());
    PressButton(w->Command1);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(combinationRates(), QStringLiteral("12.25 40.25"));
}
