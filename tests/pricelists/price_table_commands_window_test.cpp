// The change of every price, copy, paste and spreadsheet export, driven
// through the price-list window as a user reaches them.

#include "pricelists/price_list_window.h"

#include "app/main_window.h"
#include "controls/flex_grid.h"
#include "controls/xp_button.h"
#include "pricelists/price_clipboard.h"
#include "pricelists/price_grid_table.h"
#include "pricelists/price_grid_text.h"
#include "shell/translation.h"
#include "shell/twips.h"
#include "stored_construction/standard_designer_storage.h"

#include "support/price_list_window_fixture.h"
#include "support/xlsx_reader.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The same sizes, prices 200, 210, 220 and 230.
const QString ColouredTable = QStringLiteral("00000000000001000,000001100,00^"
                                             "0001000,000000200,000000210,00^"
                                             "0001100,000000220,000000230,00^");

// The decimals chosen as a user chooses them: the generator panel opened,
// its list set and the panel closed again.
void ChooseDecimals(Form5& form, int decimals) {
    PressButton(form.Command3);
    form.Combo5->setCurrentIndex(decimals);
    MouseClick(form.Command9, form.Command9->rect().center());
}

// The text pasted through the paste button, its question and the next
// yeses - 1 answered Yes, anything further by its default.
void PasteAnsweringYes(Form5& form, FakeMessageBoxes& boxes, const QString& text, int yeses = 1) {
    QGuiApplication::clipboard()->setText(text);
    // Earlier boxes are cleared so each paste's messages start at index 0: the paste question,
    // then any rounding question or refusal.
    boxes.shown.clear();
    for (int i = 0; i < yeses; ++i)
        boxes.answer(MessageAnswer::Yes);
    PressButton(form.Command11);
}

// Opens the price list of construction 12, stored with SmallStoredTable as its white table (prices
// 100, 110, 120, 130) and ColouredTable as its coloured one. Its exports go to K0000012.xlsx.
class PriceTableCommandsWindow : public StoredPriceListTest {
protected:
    PriceTableCommandsWindow() : StoredPriceListTest(SmallStoredTable, ColouredTable) {}

    int extraTables() {
        // Counts the ExtraTIM rows. A failed query or an empty result gives -1, so a failure never
        // reads as zero.
        auto rows =
            data.app().MainConnection.selectFirst(QStringLiteral("select count(*) from ExtraTIM"));
        return rows.ok() && rows->has_value() ? (**rows)[0].toInt() : -1;
    }

    // Typed into the change box of the generator panel, then "+" or "%".
    void change(int index, const char* value) {
        // Command3 opens the generator panel. Command1[0] adds the typed value and Command1[1]
        // raises by that percentage, as the tests show: 10 with index 1 turns 100 into 110.
        PressButton(form->Command3);
        form->Text6->clear();
        KeyClicks(form->Text6, QString::fromLatin1(value));
        PressButton(form->Command1[size_t(index)]);
    }
};

} // namespace

TEST_F(PriceTableCommandsWindow, ChangedPricesAreShownCopiedAndExportedButNotSaved) {
    EXPECT_TRUE(form->UnstoredChangeLabel->isHidden());
    // Ten per cent on 100, 110, 120 and 130 gives 110, 121, 132 and 143. They are shown whole
    // because the decimals list opens at 0.
    change(1, "10");
    // While the changed prices are on view the window says they are not stored.
    EXPECT_TRUE(form->UnstoredChangeLabel->isVisible());
    EXPECT_EQ(form->UnstoredChangeLabel->text(),
              Translate(QStringLiteral("AllagmenesTimesDenApothikevontai")));
    EXPECT_TRUE(form->UnstoredChangeLabel->text().startsWith(QStringLiteral("The prices on view")));
    // The generator panel closes once the change is applied.
    EXPECT_TRUE(form->Frame4->isHidden());
    EXPECT_EQ(GridPrices(*form->MSFlexGrid1), (QStringList{"110", "121", "132", "143"}));
    EXPECT_EQ(form->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("1000"));
    EXPECT_EQ(form->MSFlexGrid1->TextMatrix(1, 0), QStringLiteral("1000"));

    // The second change works on the changed prices: 110 + 5 = 115 and 121 + 5 = 126, shown with
    // the two decimals now chosen.
    form->Combo5->setCurrentIndex(2);
    change(0, "5");
    EXPECT_EQ(GridPrices(*form->MSFlexGrid1),
              (QStringList{"115,00", "126,00", "137,00", "148,00"}));

    // The copy holds the changed prices and ends each row with a tab and a bare newline, not a
    // spreadsheet's CRLF.
    PressButton(form->Command10);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("\t1000\t1100\t\n1000\t115,00\t126,00\t\n1100\t137,00\t148,00\t\n"));
    // The export writes the changed prices too: C6 holds 115 for the first price and B1 the
    // construction number, 12.
    PressButton(form->Command4);
    const XlsxReader book(data.dataPath() + QStringLiteral("/NVExcel/K0000012.xlsx"));
    ASSERT_TRUE(book.ok());
    EXPECT_EQ(book.cell(QStringLiteral("C6")).value, QStringLiteral("115"));
    EXPECT_EQ(book.cell(QStringLiteral("B1")).value, QStringLiteral("12"));

    // The save asks nothing and leaves both stored strings as they were, so the label stays up.
    PressButton(form->Command12);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(stored("TimoBASIC"), SmallStoredTable);
    EXPECT_EQ(stored("TimoBASIC2"), ColouredTable);
    EXPECT_TRUE(form->UnstoredChangeLabel->isVisible()) << "still not stored after the save";

    // The coloured table shows its stored prices; the white one its changed.
    TickBox(form->Option2[1]);
    // The label follows the white table: it hides while the coloured one is shown and comes back
    // with the white one.
    EXPECT_TRUE(form->UnstoredChangeLabel->isHidden());
    TickBox(form->Option2[0]);
    EXPECT_TRUE(form->UnstoredChangeLabel->isVisible());
    // A table generated in its place is what a save stores.
    PressButton(form->Command3);
    // Generating with Command8 replaces the changed prices. What is on view is then what a save
    // stores, so the label hides.
    PressButton(form->Command8);
    EXPECT_TRUE(form->UnstoredChangeLabel->isHidden());
}

TEST_F(PriceTableCommandsWindow, ARefusedChangeLeavesTheGridAndThePanel) {
    // A word and an empty box are each refused with a single message.
    for (const char* value : {"ten", ""}) {
        change(0, value);
        EXPECT_EQ(boxes.shown.size(), 1u);
        boxes.shown.clear();
    }
    // 100 - 125 would fall below zero. The refusal keeps the panel open and the grid at its stored
    // prices.
    change(0, "-125");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(form->Frame4->isHidden());
    EXPECT_EQ(GridPrices(*form->MSFlexGrid1), (QStringList{"100", "110", "120", "130"}));
}

TEST_F(PriceTableCommandsWindow, PasteWithDecimalsZeroStoresWhatItShowsOnceTheUserAgrees) {
    // Option2[1] shows the coloured table in MSFlexGrid3, with prices 200 to 230.
    TickBox(form->Option2[1]);
    // Here the dot in 1234.56 is the decimal mark and the commas in 12,345,678 group thousands. At
    // 0 decimals, 1234.56 becomes 1235 and 320,4 becomes 320: these are the two rounded values the
    // question counts.
    const QString pastedTable =
        QStringLiteral("\t1000\t1500\t2000\r\n1000\t1234.56\t300\t12,345,678\r\n"
                       "1500\t310\t320,4\t330\r\n");
    QGuiApplication::clipboard()->setText(pastedTable);
    ASSERT_EQ(form->Combo5->currentText(), QStringLiteral("0")) << "as the window opens";

    // The rounding is told before the table is replaced; No is the default.
    boxes.answer(MessageAnswer::Yes);
    // The queued Yes passes the paste question, and the rounding question takes its default, No.
    // The coloured grid and its string stay as they were.
    PressButton(form->Command11);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text,
              QStringLiteral("With 0 decimals (chosen in the «Decimals» list of the «Automatic» "
                             "panel; widths and heights in whole millimetres) the paste rounds 2 "
                             "of its values, such as «1234.56» to «1235», and stores them so. "
                             "Paste them rounded? To keep the decimals, choose No, then more "
                             "decimals in the «Decimals» list of the «Automatic» panel."));
    EXPECT_EQ(boxes.shown[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes.shown[1].defaultButton, MessageAnswer::No);
    EXPECT_EQ(GridPrices(*form->MSFlexGrid3), (QStringList{"200", "210", "220", "230"}));
    EXPECT_EQ(form->BasicColouredPriceString, ColouredTable);

    boxes.shown.clear();
    // Two Yes answers pass both questions. The coloured table becomes the pasted 3 by 4 grid,
    // while the white table keeps its 3 rows and its string.
    boxes.answer(MessageAnswer::Yes);
    boxes.answer(MessageAnswer::Yes);
    PressButton(form->Command11);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(form->MSFlexGrid3->Rows(), 3);
    EXPECT_EQ(form->MSFlexGrid3->Cols(), 4);
    EXPECT_EQ(form->MSFlexGrid3->TextMatrix(0, 3), QStringLiteral("2000"));
    EXPECT_EQ(form->MSFlexGrid3->TextMatrix(1, 1), QStringLiteral("1235"));
    // 12345678 is above ten million and is stored whole, in ten digits, as 0012345678.
    EXPECT_EQ(form->MSFlexGrid3->TextMatrix(1, 3), QStringLiteral("12345678"));
    EXPECT_EQ(form->MSFlexGrid1->Rows(), 3);
    EXPECT_EQ(form->BasicPriceString, SmallStoredTable);

    EXPECT_EQ(form->MSFlexGrid3->TextMatrix(2, 2), QStringLiteral("320"));

    // Shown, copied, exported and stored alike.
    PressButton(form->Command10);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("\t1000\t1500\t2000\t\n1000\t1235\t300\t12345678\t\n"
                             "1500\t310\t320\t330\t\n"));
    // The export and the save both use the rounded values: C6 holds 1235, and TimoBASIC2 stores
    // 0001235,00.
    PressButton(form->Command4);
    const XlsxReader book(data.dataPath() + QStringLiteral("/NVExcel/K0000012.xlsx"));
    ASSERT_TRUE(book.ok());
    EXPECT_EQ(book.cell(QStringLiteral("C6")).value, QStringLiteral("1235"));
    PressButton(form->Command12);
    EXPECT_EQ(stored("TimoBASIC"), SmallStoredTable);
    EXPECT_EQ(stored("TimoBASIC2"), QStringLiteral("00000000000001000,000001500,000002000,00^"
                                                   "0001000,000001235,000000300,000012345678^"
                                                   "0001500,000000310,000000320,000000330,00^"));
    // Reading the stored string back gives the same table as the grid on view.
    EXPECT_EQ(FillGridFromString(stored("TimoBASIC2")).table, TableFromGrid(*form->MSFlexGrid3));

    // With two decimals nothing is rounded and nothing more is asked.
    form->Combo5->setCurrentIndex(2);
    QGuiApplication::clipboard()->setText(pastedTable);
    boxes.shown.clear();
    boxes.answer(MessageAnswer::Yes);
    PressButton(form->Command11);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(form->MSFlexGrid3->TextMatrix(1, 1), QStringLiteral("1234,56"));
    EXPECT_TRUE(form->BasicColouredPriceString.contains(QStringLiteral("0001234,56")));
}

// The advice to choose more decimals is given only where more decimals
// would keep what the paste rounds: not at two decimals, not for headings.
TEST_F(PriceTableCommandsWindow, ThePasteAdvisesMoreDecimalsOnlyWhereTheyWouldKeepTheValues) {
    struct Case {
        int decimals;
        const char* clipboard;
        const char* key;
        const char* pasted;
        const char* rounded;
    };
    // At 2 decimals 1234,567 rounds to 1234,57, and no higher setting exists. At 1 decimal the
    // heading 1000,5 rounds to whole millimetres, which no setting keeps. Both get the message
    // without advice. Only 10,25 at 1 decimal, which 2 decimals would keep, gets the advice.
    const Case cases[] = {
        {2, "\t1000\t1500\r\n1000\t1234,567\t300\r\n1500\t310\t320\r\n",
         "StrogylopoiisiEpikolisisDekadikaTeliki", "1234,567", "1234,57"},
        {1, "\t1000,5\t1500\r\n1000\t100\t300\r\n1500\t310\t320\r\n",
         "StrogylopoiisiEpikolisisDekadikaTeliki", "1000,5", "1001"},
        {1, "\t1000\t1500\r\n1000\t10,25\t300\r\n1500\t310\t320\r\n",
         "StrogylopoiisiEpikolisisDekadika", "10,25", "10,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        ChooseDecimals(*form, c.decimals);
        // The rounding question is answered by its default, No.
        PasteAnsweringYes(*form, boxes, QString::fromUtf8(c.clipboard));
        ASSERT_EQ(boxes.shown.size(), 2u);
        // Each message is filled with the decimals, a count of one rounded value, and that value
        // before and after rounding.
        EXPECT_EQ(boxes.shown[1].text,
                  Translate(QString::fromLatin1(c.key))
                      .arg(c.decimals)
                      .arg(1)
                      .arg(QString::fromUtf8(c.pasted), QString::fromUtf8(c.rounded)));
        // The rounding question took its default, No, so the white table keeps its stored string.
        EXPECT_EQ(form->BasicPriceString, SmallStoredTable);
    }
}

TEST_F(PriceTableCommandsWindow, ARefusedPasteChangesNothing) {
    const QStringList before = GridPrices(*form->MSFlexGrid1);
    QGuiApplication::clipboard()->setText(
        QStringLiteral("\t1000\t1500\r\n1000\t100\t-3\r\n1500\t310\t320\r\n"));
    // The Yes passes the paste question, and the -3 is then refused under an exclamation icon.
    boxes.answer(MessageAnswer::Yes);
    PressButton(form->Command11);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(GridPrices(*form->MSFlexGrid1), before);
    EXPECT_EQ(form->BasicPriceString, SmallStoredTable);

    boxes.shown.clear();
    PressButton(form->Command11); // No is the default
    // With no answer queued, only the paste question is shown, and it is declined.
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(GridPrices(*form->MSFlexGrid1), before);
}

TEST_F(PriceTableCommandsWindow, PasteOnTheSeriesTabStoresTheColourGroupsTableAtOnce) {
    // On the series tab, Option1[1] selects the series' own price list, which MSFlexGrid2 shows.
    form->SSTab1->setCurrentIndex(1);
    form->Option1[1]->setChecked(true);
    form->Option4[2]->setChecked(true);
    const QString copied = PriceTableClipboardText(
        {{"", "1000", "1100"}, {"1000", "10,50", "20"}, {"1100", "30", "40"}});
    QGuiApplication::clipboard()->setText(copied);
    // At one decimal, 10,50 loses only a trailing zero. Nothing counts as rounded, so only the
    // paste question appears.
    form->Combo5->setCurrentIndex(1);
    boxes.answer(MessageAnswer::Yes);
    PressButton(form->Command11);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(form->MSFlexGrid2->TextMatrix(1, 1), QStringLiteral("10,5"));
    // The series table is written to ExtraTIM as soon as it is pasted, with no save pressed, and
    // the white table string is left alone.
    auto row = data.app().MainConnection.selectFirst(QStringLiteral(
        "select TimoSTRING2 from ExtraTIM where KufoID=12 and EtairiasID=1 and SeirasID=1"));
    ASSERT_TRUE(row.ok() && row->has_value());
    EXPECT_EQ((**row)[0].toString(), QStringLiteral("00000000000001000,000001100,00^"
                                                    "0001000,000000010,500000020,00^"
                                                    "0001100,000000030,000000040,00^"));
    EXPECT_EQ(form->BasicPriceString, SmallStoredTable);
}

TEST_F(PriceTableCommandsWindow, TheTableCommandsAreOffWhereNoTableIsOnView) {
    // These five buttons are checked together. Their enabled states are compared as a list in this
    // order.
    const std::array<XPButton*, 5> commands = {form->Command3, form->Command5, form->Command10,
                                               form->Command11, form->Command4};
    const auto enabled = [&] {
        QList<bool> on;
        for (XPButton* command : commands)
            on.append(command->isEnabled());
        return on;
    };
    const QList<bool> allOn(5, true), allOff(5, false);
    ASSERT_EQ(enabled(), allOn);

    // The combined tab holds no table.
    ShowTab(form->SSTab1, 2);
    // With Check1 ticked the combined tab stays current and shows no table.
    TickBox(form->Check1);
    ASSERT_TRUE(form->Check1->isChecked());
    ASSERT_EQ(form->SSTab1->currentIndex(), 2);
    EXPECT_EQ(enabled(), allOff);
    const QString pasted =
        PriceTableClipboardText({{"", "1000", "1100"}, {"1000", "10", "20"}, {"1100", "30", "40"}});
    QGuiApplication::clipboard()->setText(pasted);
    // This Yes goes unused while the buttons are off. It stays queued for the paste on the series
    // tab below.
    boxes.answer(MessageAnswer::Yes);
    // Pressing the disabled buttons does nothing: no box, no panel, no change to the clipboard,
    // nothing opened and no ExtraTIM row.
    for (XPButton* command : commands)
        PressButton(command);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(form->Frame4->isHidden());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), pasted);
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_EQ(extraTables(), 0);

    // A series priced as an increase shows no table either.
    TickBox(form->Check1);
    ShowTab(form->SSTab1, 1);
    // The series tab opens on Option1[0], the increase, which shows no table.
    ASSERT_TRUE(form->Option1[0]->isChecked());
    EXPECT_EQ(enabled(), allOff);
    PressButton(form->Command11);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(extraTables(), 0);

    // Its own price list does, and so does the main tab.
    TickBox(form->Option1[1]);
    EXPECT_EQ(enabled(), allOn);
    // The Yes queued earlier answers this paste. The series table is stored, and ExtraTIM gains
    // its first row.
    PressButton(form->Command11);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(extraTables(), 1);
    TickBox(form->Option1[0]);
    EXPECT_EQ(enabled(), allOff);
    ShowTab(form->SSTab1, 0);
    EXPECT_EQ(enabled(), allOn);
}

TEST(PriceTableCommandsRoad, FromTheCatalogueATableIsExportedWithThePictureAndOpened) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    FakeDocumentOpener opener;
    // Construction 12 is stored with SmallStoredTable and a description, so the catalogue lists it
    // and its export goes to K0000012.xlsx.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, TimoBASIC, "
                       "NumGen1) values (12, 1, 'Window', '******00:01,01=08X08', '0', ?, 3)"),
        {SmallStoredTable}));
    // A 153 by 153 BMP is saved at the construction's picture path. The workbook carries it as a
    // PNG part.
    QImage picture(153, 153, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(ConstructionPicturePath(data.dataPath(), 12), "BMP"));
    MDIForm1 window;
    window.resize(TwipsToPixels(19000), TwipsToPixels(12000));
    window.show();
    QApplication::processEvents();
    Form5* priceList = ClickToPriceList<Form5>(window, 1).priceList;
    ASSERT_NE(priceList, nullptr);

    PressButton(priceList->Command4);
    const QString path = data.dataPath() + QStringLiteral("/NVExcel/K0000012.xlsx");
    EXPECT_EQ(opener.opened, QStringList{path});
    EXPECT_TRUE(boxes.shown.empty());
    const XlsxReader book(path);
    ASSERT_TRUE(book.ok());
    EXPECT_EQ(book.cell(QStringLiteral("B1")).value, QStringLiteral("12"));
    // C5 holds the first width heading and D7 the last price, 130, because the grid starts at B5.
    EXPECT_EQ(book.cell(QStringLiteral("C5")).value, QStringLiteral("1000"));
    EXPECT_EQ(book.cell(QStringLiteral("D7")).value, QStringLiteral("130"));
    EXPECT_TRUE(book.parts().contains(QStringLiteral("xl/media/image1.png")));

    // Exported again, the workbook is replaced once the user agrees.
    PressButton(priceList->Command4);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(opener.opened.size(), 2);
    PressButton(priceList->Command7);
}

TEST_F(PriceTableCommandsWindow, AConstructionNotStoredYetIsNotExported) {
    PriceListOpening opening;
    // A price list opened by category code alone, with no stored construction, opens read-only and
    // shows one message.
    opening.categoryCode = QStringLiteral("3");
    Form5* unsaved = OpenPriceList(&designer, mailbox, opening, {});
    ASSERT_EQ(boxes.shown.size(), 1u); // opened read-only
    // The export shows a second message and writes nothing: no workbook for construction 0, and
    // nothing opened.
    PressButton(unsaved->Command4);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(data.dataPath() + QStringLiteral("/NVExcel/K0000000.xlsx")));
    // The window is owned by the test, which deletes it here.
    delete unsaved;
}

namespace {
// Prices 100, 110, 120,25 and 130: the table shows two decimals.
const QString TableWithCents = QStringLiteral("00000000000001000,000001100,00^"
                                              "0001000,000000100,000000110,00^"
                                              "0001100,000000120,250000130,00^");

// The white table is TableWithCents, so at two decimals 120,25 is shown with its cents.
class LargeChangedPrices : public StoredPriceListTest {
protected:
    LargeChangedPrices() : StoredPriceListTest(TableWithCents, ColouredTable) {}
};
} // namespace

TEST_F(LargeChangedPrices, ChangedPricesFromTenMillionShowWholeAndPasteBackAsCopied) {
    // Adding 12345678 takes every price past ten million, where prices are shown whole: 120,25 +
    // 12345678 is shown as 12345798, not 12345798,25.
    form->Combo5->setCurrentIndex(2);
    PressButton(form->Command3);
    form->Text6->clear();
    KeyClicks(form->Text6, QStringLiteral("12345678"));
    PressButton(form->Command1[0]);
    ASSERT_TRUE(boxes.shown.empty());
    EXPECT_EQ(GridPrices(*form->MSFlexGrid1),
              (QStringList{"12345778", "12345788", "12345798", "12345808"}));

    PressButton(form->Command10);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("\t1000\t1100\t\n1000\t12345778\t12345788\t\n"
                             "1100\t12345798\t12345808\t\n"));
    // Pasting the copy back changes nothing shown: the values are whole, so nothing is rounded.
    boxes.answer(MessageAnswer::Yes);
    PressButton(form->Command11);
    ASSERT_EQ(boxes.shown.size(), 1u) << "only the paste's own question";
    EXPECT_EQ(GridPrices(*form->MSFlexGrid1),
              (QStringList{"12345778", "12345788", "12345798", "12345808"}));
    // The save stores each price as ten plain digits, such as 0012345778, with no decimal part.
    PressButton(form->Command12);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(stored("TimoBASIC"), QStringLiteral("00000000000001000,000001100,00^"
                                                  "0001000,0000123457780012345788^"
                                                  "0001100,0000123457980012345808^"));
    EXPECT_EQ(stored("TimoBASIC2"), ColouredTable);

    // A price from ten million with decimals is refused for what it is.
    PasteAnsweringYes(
        *form, boxes,
        QStringLiteral("\t1000\t1100\r\n1000\t12345678,90\t130\r\n1100\t140\t150\r\n"));
    // At two decimals a price above ten million with decimals is refused rather than rounded, and
    // the stored string stays as it was saved.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text,
              QStringLiteral("The price list was not changed.\nFrom 10,000,000 up a price is kept "
                             "only as a whole number, without decimals:\nRow 2, column 2: "
                             "«12345678,90»"));
    EXPECT_EQ(stored("TimoBASIC"), QStringLiteral("00000000000001000,000001100,00^"
                                                  "0001000,0000123457780012345788^"
                                                  "0001100,0000123457980012345808^"));
}

TEST_F(PriceTableCommandsWindow, AGreekSpreadsheetsGroupedWholeTableIsPastedAndStored) {
    // Widths and heights as "1.000", prices whole, one of them grouped too.
    PasteAnsweringYes(*form, boxes,
                      QStringLiteral("\t1.000\t1.100\r\n1.000\t120\t1.250\r\n1.100\t140\t150\r\n"));
    EXPECT_EQ(boxes.shown.size(), 1u) << "only the paste's own question";
    // The dots in the headings 1.000 and 1.100 and in the price 1.250 are all read as thousands
    // separators. The paste asks nothing beyond its own question.
    EXPECT_EQ(form->MSFlexGrid1->TextMatrix(0, 2), QStringLiteral("1100"));
    EXPECT_EQ(form->MSFlexGrid1->TextMatrix(2, 0), QStringLiteral("1100"));
    EXPECT_EQ(GridPrices(*form->MSFlexGrid1), (QStringList{"120", "1250", "140", "150"}));
    PressButton(form->Command12);
    const QString pasted = QStringLiteral("00000000000001000,000001100,00^"
                                          "0001000,000000120,000001250,00^"
                                          "0001100,000000140,000000150,00^");
    EXPECT_EQ(stored("TimoBASIC"), pasted);

    // Nothing else in this paste tells what its "1.250" is: the refusal says
    // what would.
    PasteAnsweringYes(*form, boxes,
                      QStringLiteral("\t1000\t1100\r\n1000\t120\t1.250\r\n1100\t140\t150\r\n"));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text,
              QStringLiteral("The price list was not changed.\nThe mark in this value may be a "
                             "decimal mark or a thousands separator, and the paste does not show "
                             "which. A price with decimals in the table decides it, or a copy "
                             "without thousands separators:\nRow 2, column 3: «1.250»"));
    // The refused paste leaves the string from the paste before it.
    EXPECT_EQ(form->BasicPriceString, pasted);
}

TEST_F(PriceTableCommandsWindow, AtNoDecimalsAPriceFromTenMillionWithDecimalsIsRoundedOnceAsked) {
    ASSERT_EQ(form->Combo5->currentText(), QStringLiteral("0"));
    // Two Yes answers: one for the paste question and one for the rounding question.
    PasteAnsweringYes(*form, boxes,
                      QStringLiteral("\t1000\t1100\r\n1000\t12345678,4\t130\r\n1100\t140\t150\r\n"),
                      2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    // More decimals would not keep it: it is stored whole at any.
    EXPECT_EQ(boxes.shown[1].text,
              Translate(QStringLiteral("StrogylopoiisiEpikolisisDekadikaTeliki"))
                  .arg(0)
                  .arg(1)
                  .arg(QStringLiteral("12345678,4"), QStringLiteral("12345678")));
    // 12345678,4 is shown whole as 12345678, and the save stores it as 0012345678.
    EXPECT_EQ(GridPrices(*form->MSFlexGrid1), (QStringList{"12345678", "130", "140", "150"}));
    PressButton(form->Command12);
    EXPECT_EQ(stored("TimoBASIC"), QStringLiteral("00000000000001000,000001100,00^"
                                                  "0001000,0000123456780000130,00^"
                                                  "0001100,000000140,000000150,00^"));
}

// A mark followed by 127 digits is the longest cell that once overran the
// reader's buffer; any length is read as its value.
TEST_F(PriceTableCommandsWindow, APastedCellOfAMarkAndManyDigitsIsReadAsItsValue) {
    // One decimal is chosen so that 0,5 is shown as it is stored.
    ChooseDecimals(*form, 1);
    for (const int digits : {127, 500}) {
        for (const QChar mark : {u',', u'.'}) {
            SCOPED_TRACE(digits);
            // Each cell is a mark, a 5 and then zeros, such as ,5000… or .5000…, and its value is
            // 0,5 whatever its length.
            PasteAnsweringYes(*form, boxes,
                              QStringLiteral("\t1000\t1100\r\n1000\t") + mark + u'5' +
                                  QString(digits - 1, u'0') + QStringLiteral("\t130\r\n"));
            // Only the paste question appears, since the trailing zeros change nothing when
            // rounded.
            EXPECT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(form->MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("0,5"));
            // The pasted table has a single price row, and 0,5 is stored as 0000000,50.
            EXPECT_EQ(
                form->BasicPriceString,
                QStringLiteral("00000000000001000,000001100,00^0001000,000000000,500000130,00^"));
        }
    }
}

namespace {
// A price above 99,999 with cents, one with cents that rounds above the
// cut-off, a whole one above it and a small one.
const QString TableAboveCutOff = QStringLiteral("00000000000001000,000001100,00^"
                                                "0001000,000123456,780099999,78^"
                                                "0001100,000123456,000000130,25^");

// The white table is TableAboveCutOff: 123456,78 and 99999,78 with cents, 123456 whole, and
// 130,25.
class PricesAboveTheCutOff : public StoredPriceListTest {
protected:
    PricesAboveTheCutOff() : StoredPriceListTest(TableAboveCutOff, ColouredTable) {}
};
} // namespace

TEST_F(PricesAboveTheCutOff, ShowCopyExportAndPasteBackWithTheCentsTheyAreStoredWith) {
    // Prices above 99999 are shown with the cents they are stored with.
    EXPECT_EQ(GridPrices(*form->MSFlexGrid1),
              (QStringList{"123456,78", "99999,78", "123456", "130,25"}));
    // The export also copies the table, so after Command4 the clipboard holds the copy text.
    PressButton(form->Command4);
    const QString copied = QStringLiteral("\t1000\t1100\t\n1000\t123456,78\t99999,78\t\n"
                                          "1100\t123456\t130,25\t\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
    const XlsxReader book(data.dataPath() + QStringLiteral("/NVExcel/K0000012.xlsx"));
    ASSERT_TRUE(book.ok());
    // Workbook cells use a dot: 123456,78 is written as 123456.78.
    EXPECT_EQ(book.cell(QStringLiteral("C6")).value, QStringLiteral("123456.78"));
    EXPECT_EQ(book.cell(QStringLiteral("D6")).value, QStringLiteral("99999.78"));
    EXPECT_EQ(book.cell(QStringLiteral("C7")).value, QStringLiteral("123456"));

    // Pasted into the coloured table at the decimals that show the cents,
    // the copy is stored as the white table is, byte for byte.
    PressButton(form->Command10);
    TickBox(form->Option2[1]);
    ChooseDecimals(*form, 2);
    // At two decimals every pasted price keeps its cents. Only the paste question appears, and the
    // save stores the coloured table exactly as the white one.
    PasteAnsweringYes(*form, boxes, QGuiApplication::clipboard()->text());
    EXPECT_EQ(boxes.shown.size(), 1u) << "nothing is rounded";
    PressButton(form->Command12);
    EXPECT_EQ(stored("TimoBASIC2"), TableAboveCutOff);
    EXPECT_EQ(stored("TimoBASIC"), TableAboveCutOff);
}
