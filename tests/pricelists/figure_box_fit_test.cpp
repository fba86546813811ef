// Every figure box of both price lists, reached as a user reaches it on
// each tab at the size the list opens with, shows the whole figure it holds.

#include "pricelists/price_list_window.h"
#include "pricelists/roller_price_list_window.h"

#include "shell/app_state.h"
#include "shell/twips.h"

#include "support/price_list_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>
#include <ostream>

namespace {
constexpr int ConstructionId = 12;
constexpr int RollerId = 5;

// The pixels a line edit lays its text in: inside its frame and text
// margins, less the two pixels it keeps clear on either side.
int TextRoom(const QLineEdit& box) {
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = box.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, &box)
                               .marginsRemoved(box.textMargins());
    return contents.width() - 2 * 2;
}

// A box shows its text whole when the text and the cursor's pixel beside
// it fit its room; otherwise it scrolls the start of the figure away.
void ExpectWhole(const QLineEdit* box, const char* what) {
    ASSERT_NE(box, nullptr) << what;
    ASSERT_TRUE(box->isVisible()) << what;
    ASSERT_FALSE(box->text().isEmpty()) << what;
    const int text = qRound(QFontMetricsF(box->font()).horizontalAdvance(box->text()));
    EXPECT_LE(text + 1, TextRoom(*box))
        << what << " shows \"" << box->text().toStdString() << "\" in " << box->width() << " px";
}

void ExpectWhole(const QComboBox* list, const char* what) {
    ASSERT_TRUE(list->isVisible()) << what;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.frame = list->hasFrame();
    option.currentText = list->currentText();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    EXPECT_LE(qRound(QFontMetricsF(list->font()).horizontalAdvance(list->currentText())),
              field.width())
        << what << " shows \"" << list->currentText().toStdString() << "\"";
}

// What the user types into a box, over what it held.
void TypeOver(QLineEdit* box, const char* figure) {
    box->setFocus();
    box->selectAll();
    KeyClicks(box, QString::fromLatin1(figure));
    QApplication::processEvents();
}

void TypeAndExpectWhole(QLineEdit* box, const char* figure, const char* what) {
    TypeOver(box, figure);
    ASSERT_EQ(box->text(), QString::fromLatin1(figure)) << what;
    ExpectWhole(box, what);
}

// The widest figures each box is made for: an accounting figure as wide as
// the designer's box for it takes, a rule's amount and a series' surcharge,
// the generator's figures and percentage, a roller group's rate.
constexpr const char* WidestAccountingFigure = "-1234567890,12345678";
constexpr const char* WidestPercentage = "-999,99";
constexpr const char* WidestAmount = "9999999";
constexpr const char* WidestGeneratorFigure = "99999999,999";
constexpr const char* WidestGeneratorPercent = "-99999";
constexpr const char* WidestRate = "999,99";

enum class ListKind { Main, InsectScreen, Roller };

struct FitCase {
    ListKind kind;
    quint8 language;
    const char* name;
};

void PrintTo(const FitCase& fit, std::ostream* out) {
    *out << fit.name;
}

class FigureBoxesOfThePriceLists : public ::testing::TestWithParam<FitCase> {
protected:
    void SetUp() override {
        data.app().LanguageIndex = GetParam().language;
        data.app().TranslationCache.clear();
    }

    void insertConstruction(int category) {
        // A stored discount of 12,5 and an added value above 99.999 with
        // decimals, both other than any default.
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, "
                           "TimoBASIC, NumGen1, NumGen2, NumGen3) values (?, ?, 'Window', "
                           "'******00:01,01=08X08', '0', ?, 123456.7, 12.5, 0)"),
            {ConstructionId, category, SmallStoredTable}));
    }

    // The generator's boxes on the table on view, as the user opens it.
    void expectGeneratorFits(Form5& list) {
        PressButton(list.Command3);
        QApplication::processEvents();
        ASSERT_TRUE(list.Frame4->isVisible());
        for (QLineEdit* box : list.Text5)
            TypeAndExpectWhole(box, WidestGeneratorFigure, "automatic-table figure");
        TypeAndExpectWhole(list.Text6, WidestGeneratorPercent, "automatic-table change");
        ExpectWhole(list.Combo6, "step");
        ExpectWhole(list.Combo5, "decimals");
        PressButton(list.Command9);
    }

    void expectScreenFiguresFit(Form5& list, const char* where) {
        if (GetParam().kind != ListKind::InsectScreen)
            return;
        SCOPED_TRACE(where);
        ExpectWhole(list.Text9[0], "discount");
        ExpectWhole(list.Text9[1], "profit");
    }

    void walkPriceList() {
        const bool screen = GetParam().kind == ListKind::InsectScreen;
        insertConstruction(screen ? 14 : 3);
        MDIForm1 window;
        ShowMainWindow(window);
        const auto road = ClickToPriceList<Form5>(window, screen ? 14 : 3);
        ASSERT_NE(road.priceList, nullptr);
        Form5& list = *road.priceList;
        QApplication::processEvents();
        EXPECT_EQ(list.size(), QSize(TwipsToPixels(14000), TwipsToPixels(9000)));
        for (XPButton* button : {list.Command3, list.Command5, list.Command10, list.Command11,
                                 list.Command4, list.Command12, list.Command7})
            EXPECT_EQ(button->height(), button->minimumHeight()) << "a command stretched";

        if (screen) {
            ASSERT_EQ(list.Text9[0]->text(), QStringLiteral("12,5"));
            ExpectWhole(list.Text9[0], "stored discount");
            TypeAndExpectWhole(list.Text9[1], "123,75", "typed profit");
            TypeAndExpectWhole(list.Text9[0], WidestAccountingFigure, "discount");
            TypeAndExpectWhole(list.Text9[1], WidestAccountingFigure, "profit");
        }
        expectGeneratorFits(list);
        expectScreenFiguresFit(list, "main table");

        ShowTab(list.SSTab1, 1);
        QApplication::processEvents();
        TypeAndExpectWhole(list.Text3, WidestPercentage, "series percentage");
        TypeAndExpectWhole(list.Text4, WidestAmount, "series amount");
        expectScreenFiguresFit(list, "series");

        // An insect screen without a combined price list keeps that tab
        // hidden until its picture is double-clicked.
        if (screen)
            DoubleClickWhereShown(&list, list.Image1);
        ShowTab(list.SSTab1, 2);
        TickBox(list.Check1);
        QApplication::processEvents();
        ASSERT_TRUE(list.Frame5->isVisible());
        ASSERT_EQ(list.Text7->text(), QStringLiteral("123456,7"));
        ExpectWhole(list.Text7, "stored added value");
        TypeAndExpectWhole(list.Text7, WidestAccountingFigure, "added value");
        expectScreenFiguresFit(list, "combined");
        EXPECT_EQ(list.size(), QSize(TwipsToPixels(14000), TwipsToPixels(9000)));
    }

    void walkRollerList() {
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel) values (?, "
                           "12, 'Roller', 'F')"),
            {RollerId}));
        MDIForm1 window;
        ShowMainWindow(window);
        Form6* list = ClickToPriceList<Form6>(window, 12).priceList;
        ASSERT_NE(list, nullptr);
        QApplication::processEvents();
        for (XPButton* button : {list->Command1, list->Command3, list->Command6, list->Command7,
                                 list->Command4, list->ReturnB})
            EXPECT_EQ(button->height(), button->minimumHeight()) << "a command stretched";
        TypeAndExpectWhole(list->Text1[0], WidestRate, "discount");
        TypeAndExpectWhole(list->Text1[1], WidestRate, "profit");

        PressButton(list->Command3);
        QApplication::processEvents();
        ASSERT_TRUE(list->Frame4->isVisible());
        for (QLineEdit* box : list->Text5)
            TypeAndExpectWhole(box, WidestGeneratorFigure, "automatic-table figure");
        TypeAndExpectWhole(list->Text6, WidestGeneratorPercent, "automatic-table change");
        ExpectWhole(list->Combo6, "step");
        ExpectWhole(list->Combo5, "decimals");
    }

    TempDataFolder data;
    FakeMessageBoxes boxes;
};
} // namespace

TEST_P(FigureBoxesOfThePriceLists, EachBoxShowsTheWholeFigureItHoldsAtTheOpeningSize) {
    if (GetParam().kind == ListKind::Roller)
        walkRollerList();
    else
        walkPriceList();
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndLanguages, FigureBoxesOfThePriceLists,
    ::testing::Values(FitCase{ListKind::Main, 1, "MainListInGreek"},
                      FitCase{ListKind::Main, 2, "MainListInEnglish"},
                      FitCase{ListKind::InsectScreen, 1, "InsectScreenInGreek"},
                      FitCase{ListKind::InsectScreen, 2, "InsectScreenInEnglish"},
                      FitCase{ListKind::Roller, 1, "RollerListInGreek"},
                      FitCase{ListKind::Roller, 2, "RollerListInEnglish"}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });
