// Damaged and outsized input where the user meets it: a damaged stored table
// in a price list reached from the catalogue, a change beyond any price typed
// in the change box, and a paste whose cells mark their thousands.

#include "pricelists/price_list_window.h"

#include "app/main_window.h"
#include "controls/flex_grid.h"
#include "controls/xp_button.h"
#include "shell/translation.h"
#include "shell/twips.h"

#include "support/price_list_window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
constexpr int Id = 12;

class PriceTextWindow : public StoredPriceListTest {
protected:
    PriceTextWindow() : StoredPriceListTest(SmallStoredTable, SmallStoredTable) {}
};
} // namespace

// 24 KB that once asked for millions of cells: a first row of 1,200 cells
// and 12,000 row ends.
TEST(PriceTextRoad, ADamagedStoredTableIsRefusedWithAMessageAndKeptAsStored) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    const QString damaged = QStringLiteral("0000120,50").repeated(1200) + QString(12000, u'^');
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, TimoBASIC, "
                       "TimoBASIC2, NumGen1) values (?, 1, 'Window', '******00:01,01=08X08', "
                       "'0', ?, ?, 0)"),
        {Id, damaged, SmallStoredTable}));
    MDIForm1 window;
    ShowMainWindow(window);
    const auto road = ClickToPriceList<Form5>(window, 1);
    ASSERT_NE(road.priceList, nullptr);
    Form5& priceList = *road.priceList;

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, Translate(QStringLiteral("DenDiavastikePlirosTimokatalogos")));
    EXPECT_EQ(priceList.MSFlexGrid1->Rows(), 2);
    EXPECT_EQ(priceList.MSFlexGrid1->Cols(), 2);
    EXPECT_EQ(priceList.MSFlexGrid3->TextMatrix(2, 2), QStringLiteral("130"));

    // Saving what the user did not touch keeps the damaged text as it was.
    PressButton(priceList.Command12);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(StoredConstructionColumn(data, Id, "TimoBASIC").toString(), damaged);
    EXPECT_EQ(StoredConstructionColumn(data, Id, "TimoBASIC2").toString(), SmallStoredTable);
}

TEST_F(PriceTextWindow, AChangeBeyondAnyPriceIsRefusedForWhatItIs) {
    PressButton(form->Command3);
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"1e20", "I metavoli den einai arithmos"},
        {"99999999999", "I metavoli xeperna kathe timi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        form->Text6->clear();
        KeyClicks(form->Text6, QString::fromLatin1(c.typed));
        ASSERT_EQ(form->Text6->text(), QString::fromLatin1(c.typed));
        boxes.shown.clear();
        PressButton(form->Command1[1]);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, Translate(QString::fromLatin1(c.message)));
        EXPECT_EQ(GridPrices(*form->MSFlexGrid1), (QStringList{"100", "110", "120", "130"}));
    }
}

// "1.500" groups its thousands as "1.234,56" does beside it.
TEST_F(PriceTextWindow, APasteMarkingThousandsIsReadByItsOtherCells) {
    form->Combo5->setCurrentIndex(2);
    QGuiApplication::clipboard()->setText(
        QStringLiteral("\t1.000\t1.100\r\n1.000\t1.500\t1.234,56\r\n1.100\t2.625\t900\r\n"));
    boxes.answer(MessageAnswer::Yes);
    PressButton(form->Command11);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(form->MSFlexGrid1->TextMatrix(0, 2), QStringLiteral("1100"));
    EXPECT_EQ(GridPrices(*form->MSFlexGrid1),
              (QStringList{"1500,00", "1234,56", "2625,00", "900,00"}));

    PressButton(form->Command12);
    EXPECT_EQ(stored("TimoBASIC"), QStringLiteral("00000000000001000,000001100,00^"
                                                  "0001000,000001500,000001234,56^"
                                                  "0001100,000002625,000000900,00^"));
}
