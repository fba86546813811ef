// Every figure box of both price lists, reached as a user reaches it on
// each tab at the size the list opens with, shows the whole figure it holds,
// and takes no more characters than it shows.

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
#include <vector>

namespace {
// The construction row's ID in the parameterised test; the limit test adds the category to it,
// giving IDs 15 and 26 for categories 3 and 14, so its two rows never share an ID.
constexpr int ConstructionId = 12;
// ID of the roller row with category 12 that both tests insert and open through
// ClickToPriceList<Form6>.
constexpr int RollerId = 5;

// The pixels a line edit lays its text in: inside its frame and text
// margins, less the two pixels it keeps clear on either side.
int TextRoom(const QLineEdit& box) {
    // The option is filled the way the box paints itself: its state, font and palette from the
    // widget, the style's default frame width only when the box has a frame, and a sunken state,
    // so SE_LineEditContents returns the rectangle the text is really drawn in.
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = box.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, &box)
                               .marginsRemoved(box.textMargins());
    // For example, a contents rectangle 100 px wide with no text margins leaves 96 px of room.
    return contents.width() - 2 * 2;
}

// A box shows its text whole when the text and the cursor's pixel beside
// it fit its room; otherwise it scrolls the start of the figure away.
void ExpectWhole(const QLineEdit* box, const char* what) {
    // An empty box would pass the width check trivially, so a box with no text fails the check
    // instead.
    ASSERT_NE(box, nullptr) << what;
    ASSERT_TRUE(box->isVisible()) << what;
    ASSERT_FALSE(box->text().isEmpty()) << what;
    // The advance is measured in fractional pixels and then rounded. An advance of 95.4 px rounds
    // to 95, and with the cursor's pixel that makes 96, which fits a room of 96. An advance of
    // 95.6 rounds to 96, needs 97 and fails.
    const int text = qRound(QFontMetricsF(box->font()).horizontalAdvance(box->text()));
    EXPECT_LE(text + 1, TextRoom(*box))
        << what << " shows \"" << box->text().toStdString() << "\" in " << box->width() << " px";
}

// The combo's current text is measured against the width of the edit-field subcontrol, which the
// style works out from the list's frame and text. Unlike the line-edit check, no pixel is added
// for a cursor.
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
    // Selecting everything first makes the typed keys replace the old figure rather than add to
    // it. Processing events afterwards lets anything queued by the typing run before the caller
    // reads the box.
    box->setFocus();
    box->selectAll();
    KeyClicks(box, QString::fromLatin1(figure));
    QApplication::processEvents();
}

void TypeAndExpectWhole(QLineEdit* box, const char* figure, const char* what) {
    TypeOver(box, figure);
    // A box that dropped or changed any typed character fails here, before its width is measured.
    ASSERT_EQ(box->text(), QString::fromLatin1(figure)) << what;
    ExpectWhole(box, what);
}

// The widest figures each box is made for: an accounting figure as wide as
// the designer's box for it takes, a rule's amount and a series' surcharge,
// the generator's figures and percentage, a roller group's rate.
constexpr const char* WidestAccountingFigure = "-1234567890,12345678";
// Each figure's length matches what the limit test expects its box to keep. This one has 7
// characters, as does WidestAmount, and the series boxes keep 7 of a longer figure.
constexpr const char* WidestPercentage = "-999,99";
constexpr const char* WidestAmount = "9999999";
// This figure has 12 characters, the number the automatic-table boxes keep of OverlongFigure
// ("123456789,12").
constexpr const char* WidestGeneratorFigure = "99999999,999";
constexpr const char* WidestGeneratorPercent = "-99999";
// This figure has 6 characters, the number a roller group's discount and profit boxes keep
// ("123456").
constexpr const char* WidestRate = "999,99";

// The kind picks the walk and the category: Main opens category 3 and InsectScreen category 14,
// both through Form5, while Roller opens category 12 through Form6.
enum class ListKind { Main, InsectScreen, Roller };

// Language is the index written to the app's LanguageIndex. The name serves both as the gtest
// parameter name and as the printed form of the case.
struct FitCase {
    ListKind kind;
    quint8 language;
    const char* name;
};

// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const FitCase& fit, std::ostream* out) {
    *out << fit.name;
}

class FigureBoxesOfThePriceLists : public ::testing::TestWithParam<FitCase> {
protected:
    void SetUp() override {
        // Captions differ in width between languages, so the language is set before any window
        // opens, and the translation cache is cleared so captions are looked up again for it.
        data.app().LanguageIndex = GetParam().language;
        data.app().TranslationCache.clear();
    }

    // Category is 14 for the insect screen and 3 otherwise. Later the stored values must read
    // "12,5" in the discount box and "123456,7" in the added-value box.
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
        // Command3 opens the automatic-table frame. Command9 is pressed last, the same step
        // ShowStage takes before it moves to the series tab.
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
        // Only the insect screen has the Text9 discount and profit boxes. They are checked again
        // at each stage, because other tabs and frames share the window's layout.
        if (GetParam().kind != ListKind::InsectScreen)
            return;
        SCOPED_TRACE(where);
        ExpectWhole(list.Text9[0], "discount");
        ExpectWhole(list.Text9[1], "profit");
    }

    void walkPriceList() {
        const bool screen = GetParam().kind == ListKind::InsectScreen;
        // The same category is used to insert the row and to click to its price list, so the list
        // opens on that row.
        insertConstruction(screen ? 14 : 3);
        MDIForm1 window;
        ShowMainWindow(window);
        const auto road = ClickToPriceList<Form5>(window, screen ? 14 : 3);
        ASSERT_NE(road.priceList, nullptr);
        Form5& list = *road.priceList;
        QApplication::processEvents();
        // The list must open at 14000 by 9000 twips. The size is checked again at the end, so
        // typing and changing tabs must not have resized it.
        EXPECT_EQ(list.size(), QSize(TwipsToPixels(14000), TwipsToPixels(9000)));
        // A command taller than its minimum height means the layout gave spare height to a button
        // rather than to the boxes.
        for (XPButton* button : {list.Command3, list.Command5, list.Command10, list.Command11,
                                 list.Command4, list.Command12, list.Command7})
            EXPECT_EQ(button->height(), button->minimumHeight()) << "a command stretched";

        // The stored discount is checked before anything overwrites it. A shorter typed profit
        // ("123,75") comes before the widest accounting figure in both boxes.
        if (screen) {
            ASSERT_EQ(list.Text9[0]->text(), QStringLiteral("12,5"));
            ExpectWhole(list.Text9[0], "stored discount");
            TypeAndExpectWhole(list.Text9[1], "123,75", "typed profit");
            TypeAndExpectWhole(list.Text9[0], WidestAccountingFigure, "discount");
            TypeAndExpectWhole(list.Text9[1], WidestAccountingFigure, "profit");
        }
        expectGeneratorFits(list);
        expectScreenFiguresFit(list, "main table");

        // Tab 1 holds the series percentage (Text3) and amount (Text4).
        ShowTab(list.SSTab1, 1);
        QApplication::processEvents();
        TypeAndExpectWhole(list.Text3, WidestPercentage, "series percentage");
        TypeAndExpectWhole(list.Text4, WidestAmount, "series amount");
        expectScreenFiguresFit(list, "series");

        // An insect screen without a combined price list keeps that tab
        // hidden until its picture is double-clicked.
        if (screen)
            DoubleClickWhereShown(&list, list.Image1);
        // Ticking Check1 on tab 2 shows Frame5. Its stored added value is checked as read before
        // the widest figure replaces it.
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
        // The roller row holds no stored figures, so every box checked below is checked with a
        // typed figure.
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel) values (?, "
                           "12, 'Roller', 'F')"),
            {RollerId}));
        MDIForm1 window;
        ShowMainWindow(window);
        // The price list pointer is null when the click path did not reach a list, which the next
        // assertion stops on.
        Form6* list = ClickToPriceList<Form6>(window, 12).priceList;
        ASSERT_NE(list, nullptr);
        QApplication::processEvents();
        // ReturnB takes the place that Command7 holds in the main list's set of commands.
        for (XPButton* button : {list->Command1, list->Command3, list->Command6, list->Command7,
                                 list->Command4, list->ReturnB})
            EXPECT_EQ(button->height(), button->minimumHeight()) << "a command stretched";
        TypeAndExpectWhole(list->Text1[0], WidestRate, "discount");
        TypeAndExpectWhole(list->Text1[1], WidestRate, "profit");

        // Unlike the main list, the generator is not closed afterwards, because the walk ends
        // here.
        PressButton(list->Command3);
        QApplication::processEvents();
        ASSERT_TRUE(list->Frame4->isVisible());
        for (QLineEdit* box : list->Text5)
            TypeAndExpectWhole(box, WidestGeneratorFigure, "automatic-table figure");
        TypeAndExpectWhole(list->Text6, WidestGeneratorPercent, "automatic-table change");
        ExpectWhole(list->Combo6, "step");
        ExpectWhole(list->Combo5, "decimals");
    }

    // Each test gets its own data folder, whose MainConnection takes the inserted rows.
    TempDataFolder data;
    // Records message boxes instead of showing them. The test expects none during a walk.
    FakeMessageBoxes boxes;
};
} // namespace

TEST_P(FigureBoxesOfThePriceLists, EachBoxShowsTheWholeFigureItHoldsAtTheOpeningSize) {
    if (GetParam().kind == ListKind::Roller)
        walkRollerList();
    else
        walkPriceList();
    // Any message box raised while opening, typing or switching tabs fails the case.
    EXPECT_TRUE(boxes.shown.empty());
}

// Six cases: each of the three kinds in language 1 and language 2. The lambda gives gtest the
// case's name.
INSTANTIATE_TEST_SUITE_P(
    KindsAndLanguages, FigureBoxesOfThePriceLists,
    ::testing::Values(FitCase{ListKind::Main, 1, "MainListInGreek"},
                      FitCase{ListKind::Main, 2, "MainListInEnglish"},
                      FitCase{ListKind::InsectScreen, 1, "InsectScreenInGreek"},
                      FitCase{ListKind::InsectScreen, 2, "InsectScreenInEnglish"},
                      FitCase{ListKind::Roller, 1, "RollerListInGreek"},
                      FitCase{ListKind::Roller, 2, "RollerListInEnglish"}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

namespace {
// A figure typed longer than any figure box shows whole, and one longer than
// an accounting figure's.
constexpr const char* OverlongFigure = "123456789,12345";
// This figure has 24 characters. Its box keeps the first 20 ("1234567890,123456789"), as many as
// WidestAccountingFigure has.
constexpr const char* OverlongAccountingFigure = "1234567890,1234567890123";

// Each stage is where a box is reached. ShowStage brings a list there the way a user does.
enum class Stage { Opened, Generator, SeriesTab, CombinedTab };

// One kind of figure box of a list, where the user finds it, and what it
// keeps of a longer figure typed into it: as many characters as it shows.
struct LimitCase {
    // The boxes function picks the boxes of one kind from the list. The kept text is the leading
    // part of the typed figure that the box holds.
    ListKind list;
    Stage stage;
    const char* what;
    std::vector<QLineEdit*> (*boxes)(QWidget& list);
    const char* typed;
    const char* kept;
};

// The cast is valid only when the widget is that list. Each case pairs its kind with the matching
// type: Form5 for Main and InsectScreen, Form6 for Roller.
template <typename List> List& as(QWidget& list) {
    return static_cast<List&>(list);
}

// Copies a fixed array of boxes into a vector, so single-box cases and array cases share one
// function signature.
template <size_t N> std::vector<QLineEdit*> all(const std::array<QLineEdit*, N>& boxes) {
    return {boxes.begin(), boxes.end()};
}

// Main's change box keeps 11 characters of OverlongFigure and the roller's keeps 6, so the same
// member name holds different limits in the two lists.
const LimitCase LimitCases[] = {
    {ListKind::Main, Stage::Generator, "main list's automatic-table figures",
     [](QWidget& w) { return all(as<Form5>(w).Text5); }, OverlongFigure, "123456789,12"},
    {ListKind::Main, Stage::Generator, "main list's change, a price's size",
     [](QWidget& w) { return std::vector{as<Form5>(w).Text6}; }, OverlongFigure, "123456789,1"},
    {ListKind::Main, Stage::SeriesTab, "series percentage",
     [](QWidget& w) { return std::vector{as<Form5>(w).Text3}; }, OverlongFigure, "1234567"},
    {ListKind::Main, Stage::SeriesTab, "series amount",
     [](QWidget& w) { return std::vector{as<Form5>(w).Text4}; }, OverlongFigure, "1234567"},
    {ListKind::Main, Stage::CombinedTab, "added value",
     [](QWidget& w) { return std::vector{as<Form5>(w).Text7}; }, OverlongAccountingFigure,
     "1234567890,123456789"},
    {ListKind::InsectScreen, Stage::Opened, "insect screen's discount and profit",
     [](QWidget& w) { return all(as<Form5>(w).Text9); }, OverlongAccountingFigure,
     "1234567890,123456789"},
    {ListKind::Roller, Stage::Opened, "roller group's discount and profit",
     [](QWidget& w) { return all(as<Form6>(w).Text1); }, OverlongFigure, "123456"},
    {ListKind::Roller, Stage::Generator, "roller list's automatic-table figures",
     [](QWidget& w) { return all(as<Form6>(w).Text5); }, OverlongFigure, "123456789,12"},
    {ListKind::Roller, Stage::Generator, "roller list's automatic-table change",
     [](QWidget& w) { return std::vector{as<Form6>(w).Text6}; }, OverlongFigure, "123456"},
};

// Only cases matching both the list kind and the stage run. Each box must keep exactly the leading
// characters of the overlong figure, and what it keeps must still show whole, so its character
// limit is never larger than its width.
void ExpectCasesOf(QWidget& list, ListKind kind, Stage stage) {
    for (const LimitCase& c : LimitCases) {
        if (c.list != kind || c.stage != stage)
            continue;
        for (QLineEdit* box : c.boxes(list)) {
            TypeOver(box, c.typed);
            EXPECT_EQ(box->text().toStdString(), std::string(c.kept)) << c.what;
            ExpectWhole(box, c.what);
        }
    }
}

// Shows the stage of a list where its boxes stand, as the user gets there.
void ShowStage(QWidget& list, Stage stage) {
    // Exactly one of the two casts succeeds. Only the generator stage handles both lists; the
    // series and combined stages use the Form5 members alone, so the walks list them only for
    // Main.
    auto* main = qobject_cast<Form5*>(&list);
    auto* roller = qobject_cast<Form6*>(&list);
    switch (stage) {
    case Stage::Opened:
        break;
    case Stage::Generator:
        // The static_cast gives both branches of the conditional the common type QWidget*.
        PressButton(main ? static_cast<QWidget*>(main->Command3) : roller->Command3);
        QApplication::processEvents();
        ASSERT_TRUE(main ? main->Frame4->isVisible() : roller->Frame4->isVisible());
        break;
    case Stage::SeriesTab:
        // Command9 is pressed before the tab changes, as expectGeneratorFits does after the
        // generator stage, since the Main walk reaches here straight from that stage.
        PressButton(main->Command9);
        ShowTab(main->SSTab1, 1);
        break;
    case Stage::CombinedTab:
        ShowTab(main->SSTab1, 2);
        TickBox(main->Check1);
        QApplication::processEvents();
        ASSERT_TRUE(main->Frame5->isVisible());
        break;
    }
    QApplication::processEvents();
}
} // namespace

// A single main window serves all three lists. Each walk opens its list, visits its stages in
// order, returns through the list's own return button and closes the designer before the next walk
// clicks from the same window.
TEST(FigureBoxesOfBothPriceLists, ABoxTakesNoMoreCharactersThanItShowsWhole) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    // These rows store zeros, unlike insertConstruction, so no stored figure is checked here.
    // Their IDs are 15 and 26.
    for (const int category : {3, 14}) {
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, "
                           "TimoBASIC, NumGen1, NumGen2, NumGen3) values (?, ?, 'Window', "
                           "'******00:01,01=08X08', '0', ?, 0, 0, 0)"),
            {ConstructionId + category, category, SmallStoredTable}));
    }
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel) values (?, 12, "
                       "'Roller', 'F')"),
        {RollerId}));

    // The order within a walk matters: ShowStage for the series tab assumes the generator was open
    // just before it.
    const struct {
        ListKind kind;
        int category;
        std::vector<Stage> stages;
    } walks[] = {
        {ListKind::Main, 3, {Stage::Generator, Stage::SeriesTab, Stage::CombinedTab}},
        {ListKind::InsectScreen, 14, {Stage::Opened}},
        {ListKind::Roller, 12, {Stage::Opened, Stage::Generator}},
    };
    // One main window for the three: closing it closes the databases.
    MDIForm1 window;
    ShowMainWindow(window);
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.category);
        Form1* designer = nullptr;
        QWidget* list = nullptr;
        XPButton* returnButton = nullptr;
        if (walk.kind == ListKind::Roller) {
            const auto road = ClickToPriceList<Form6>(window, walk.category);
            designer = road.designer;
            list = road.priceList;
            // The return button stays null when no list opened; the assertion below stops the walk
            // before it is pressed.
            returnButton = road.priceList ? road.priceList->ReturnB : nullptr;
        } else {
            const auto road = ClickToPriceList<Form5>(window, walk.category);
            designer = road.designer;
            list = road.priceList;
            returnButton = road.priceList ? road.priceList->Command7 : nullptr;
        }
        ASSERT_NE(list, nullptr);
        QApplication::processEvents();
        for (const Stage stage : walk.stages) {
            ShowStage(*list, stage);
            ExpectCasesOf(*list, walk.kind, stage);
        }
        // The list is left through its return button and the designer closed. Settle runs before
        // the next walk, so the next list opens from the main window alone.
        PressButton(returnButton);
        designer->close();
        Settle();
    }
}
