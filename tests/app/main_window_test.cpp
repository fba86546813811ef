/*
 * Tests the main MDI window: how a saved placement string is read and applied, the window's
 * minimum size and the catalogue frame inside it, the closing of the three connections, and how
 * the start panel, the catalogue and the designers switch one another off so that only one
 * designer is open at a time. Each test makes a TempDataFolder before the MDIForm1, because the
 * window works on the app state that folder provides. Sizes are written in twips and compared in
 * pixels through TwipsToPixels. After closes and clicks, the tests run settle() so that queued
 * events and deferred deletes have taken effect before anything is checked.
 */
#include "app/main_window.h"
#include "app/window_placement.h"
#include "catalogue/catalogue_window.h"
#include "controls/xp_button.h"
#include "designer/standard_designer_window.h"
#include "shell/app_state.h"
#include "shell/window_helpers.h"
#include "special/special_designer_window.h"

#include "support/fake_message_boxes.h"
#include "support/price_list_road.h"
#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {
// One placement string and the fields ParseWindowPlacement is expected to read from it; nullopt
// marks a field that is absent or unreadable.
struct PlacementCase {
    const char* value;
    std::optional<int> left, top, width, height;
    std::optional<PlacementState> state;
};

// Worked case: "00120002401500012000" followed by "2" is read in five-character fields: left
// 00120=120, top 00240=240, width 15000, height 12000, and the digit 2 gives Maximised. Leading
// spaces still read as a number, and one bad field ("abcde", "1200x") loses only that field. A
// state digit of 7, or no digit at all, gives no state. Five characters give only the left, and ""
// or "*error*" give nothing.
const PlacementCase placementCases[] = {
    {"00120002401500012000"
     "2",
     120, 240, 15000, 12000, PlacementState::Maximised},
    {"  120  2401500012000"
     "1",
     120, 240, 15000, 12000, PlacementState::Minimised},
    {"00120002401500012000", 120, 240, 15000, 12000, std::nullopt},
    {"00120abcde1500012000"
     "0",
     120, std::nullopt, 15000, 12000, PlacementState::Normal},
    {"0012000240150001200x", 120, 240, 15000, std::nullopt, std::nullopt},
    {"00120002401500012000"
     "7",
     120, 240, 15000, 12000, std::nullopt},
    {"00120", 120, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"*error*", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
};

// Converts a width and height given in twips into a pixel QSize, so expected sizes can be written
// the way the window's design states them.
QSize twipsSize(int width, int height) {
    return QSize(TwipsToPixels(width), TwipsToPixels(height));
}

// Three rounds, because handling one round's events can post more, such as a closed subwindow's
// deleteLater followed by the re-enabling that comes after it. processEvents alone does not run
// DeferredDelete events outside an event loop, so they are sent explicitly.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Moves the pointer onto the button before clicking its centre, so the click arrives through
// synthetic mouse input rather than by calling the handler directly.
template <class Button> void clickButton(Button* button) {
    const QPoint middle = button->rect().center();
    MouseMove(button, middle);
    MouseClick(button, middle);
}

// Adds construction ID 12 in category 1. A failing ASSERT here returns only from this helper, and
// the calling SetUp carries on.
void insertWindowConstruction(TempDataFolder& data) {
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores) "
                       "values (12, 1, 'Window', '******00:01,01=08X08', '0')")));
}
} // namespace

// Streaming c.value after each check names the placement string whose field differs.
TEST(WindowPlacement, ReadsFourFiveCharacterFieldsAndAnOptionalStateDigit) {
    for (const PlacementCase& c : placementCases) {
        const WindowPlacement p = ParseWindowPlacement(QString::fromLatin1(c.value));
        EXPECT_EQ(p.left, c.left) << c.value;
        EXPECT_EQ(p.top, c.top) << c.value;
        EXPECT_EQ(p.width, c.width) << c.value;
        EXPECT_EQ(p.height, c.height) << c.value;
        EXPECT_EQ(p.state, c.state) << c.value;
    }
}

// The status text is in Greek, the interface language of the test data folder. The start panel's
// first button is 855 twips square.
TEST(MainWindow, OpensWithTheCatalogueAsFirstChildAndTheStartPanel) {
    TempDataFolder data;
    MDIForm1 window;
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(window.StatusBar1Panel1->text(), QStringLiteral("Σχέδια κατασκευών"));
    ASSERT_FALSE(window.MdiArea->subWindowList().isEmpty());
    EXPECT_EQ(window.MdiArea->subWindowList().first()->widget(), window.Catalogue);
    EXPECT_EQ(CatalogueWindow(), window.Catalogue);
    EXPECT_EQ(window.Catalogue->CategoryCode, QStringLiteral("0"));
    EXPECT_TRUE(window.Picture1->isVisible());
    for (QPushButton* button : window.Command2)
        EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(window.Command2[0]->size(), twipsSize(855, 855));
}

// Worked case: "00120abcde16000120002" gives left 120, an unreadable top, width 16000, height
// 12000 and state 2. The top therefore stays at the 40 set by move(), while everything else is
// applied and the window is maximised.
TEST(MainWindow, AppliesThePlacementFieldByFieldAndTheState) {
    TempDataFolder data;
    MDIForm1 window;
    window.move(30, 40);
    window.resize(twipsSize(16500, 12500));

    window.RestoreWindowPlacement(QStringLiteral("00120abcde16000120002"));
    EXPECT_EQ(window.pos(), QPoint(TwipsToPixels(120), 40));
    EXPECT_EQ(window.size(), twipsSize(16000, 12000));
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));

    // Exactly 20 characters: the state stays; too small a size is raised.
    window.setWindowState(Qt::WindowNoState);
    // Width 01500 and height 00900 are both below the minimum, so the size becomes 15255 by 11460
    // twips, the floor the next test checks.
    window.RestoreWindowPlacement(QStringLiteral("00120002400150000900"));
    EXPECT_EQ(window.pos(), QPoint(TwipsToPixels(120), TwipsToPixels(240)));
    EXPECT_EQ(window.size(), twipsSize(15255, 11460));
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);

    // No settings at all: the window stays as it is.
    window.RestoreWindowPlacement(QStringLiteral("*error*"));
    EXPECT_EQ(window.pos(), QPoint(TwipsToPixels(120), TwipsToPixels(240)));
    EXPECT_EQ(window.size(), twipsSize(15255, 11460));
}

TEST(MainWindow, NeverShrinksBelowItsMinimumAndKeepsTheCatalogueInsideIt) {
    TempDataFolder data;
    MDIForm1 window;
    window.show();
    // The first size asked for is below the minimum and the other two are above it. The window is
    // shown, so each resize runs the real layout before the catalogue frame is measured.
    for (const QSize& wanted : {QSize(300, 200), QSize(1200, 900), QSize(1017, 1000)}) {
        window.resize(wanted);
        QApplication::processEvents();
        EXPECT_GE(window.width(), TwipsToPixels(15255));
        EXPECT_GE(window.height(), TwipsToPixels(11460));
        // The actual size is turned back into twips, so the designed catalogue size (300 and 1000
        // twips smaller) can be worked out from it.
        const int width = PixelsToTwips(window.width());
        const int height = PixelsToTwips(window.height());
        // 300 twips narrower and 1000 lower than the main window, within the
        // room the start panel and the status bar leave.
        const QSize area = window.MdiArea->viewport()->size();
        const QSize designed = twipsSize(width - 300, height - 1000);
        EXPECT_EQ(window.CatalogueFrame->pos(), QPoint(0, 0));
        EXPECT_EQ(window.CatalogueFrame->size(), designed.boundedTo(area))
            << wanted.width() << "x" << wanted.height();
    }
    // The last size asked for, 1017 by 1000 pixels, is at or above the minimum here, so it is kept
    // exactly.
    EXPECT_EQ(window.size(), QSize(1017, 1000));
    // The narrowest catalogue still has six columns.
    window.resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(window.Catalogue->MSFlexGrid1->columnCount(), 6);
}

// Leaving the inner scope destroys the window, and all three connections are closed once it has
// gone.
TEST(MainWindow, ClosesTheThreeConnectionsWhenItGoes) {
    TempDataFolder data;
    {
        MDIForm1 window;
        ASSERT_TRUE(data.app().MainConnection.isOpen());
    }
    EXPECT_FALSE(data.app().MainConnection.isOpen());
    EXPECT_FALSE(data.app().ParameterConnection.isOpen());
    EXPECT_FALSE(data.app().SupplierConnection.isOpen());
}

// Start-panel button 3 opens a new designer: the panel hides, the catalogue is switched off, and
// the subwindow is 15000 by 11000 twips, centred across the window's frame width and 100 twips
// from the top. The catalogue comes back only after the deferred delete has removed the designer.
TEST(MainWindow, AStartPanelButtonOpensANewStandardConstructionInAnMdiSubwindow) {
    TempDataFolder data;
    MDIForm1 window;
    window.show();
    QApplication::processEvents();
    window.Command2_Click(3);
    EXPECT_FALSE(window.Picture1->isVisible());
    Form1* designer = window.MdiArea->findChild<Form1*>();
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(designer->Option1, Form1::DesignerMode::New);
    EXPECT_FALSE(window.Catalogue->isEnabled());
    auto* frame = qobject_cast<QMdiSubWindow*>(designer->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->size(), twipsSize(15000, 11000));
    EXPECT_EQ(frame->x(), CenterOffset(window.frameGeometry().width(), frame->width()));
    EXPECT_EQ(frame->y(), TwipsToPixels(100));

    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(window.MdiArea->findChild<Form1*>(), nullptr);
    EXPECT_TRUE(window.Catalogue->isEnabled());
}

namespace {
// True when the frame's geometry lies wholly inside the visible viewport, whose origin is its own
// top-left corner.
bool inside(const QWidget* frame, const QMdiArea* area) {
    return QRect(QPoint(0, 0), area->viewport()->size()).contains(frame->geometry());
}
} // namespace

// At the main window's minimum size, with the start panel shown, the
// catalogue and the designers stand inside the area, and nothing scrolls.
TEST(MainWindow, AtItsMinimumSizeTheCatalogueAndTheDesignersFitTheArea) {
    TempDataFolder data;
    MDIForm1 window;
    window.show();
    QApplication::processEvents();
    // The test relies on the window opening at exactly its minimum size. If it does not, the fit
    // checks below prove nothing, so the test stops here.
    ASSERT_EQ(window.size(), twipsSize(15255, 11460));
    ASSERT_TRUE(window.Picture1->isVisible());
    EXPECT_TRUE(inside(window.CatalogueFrame, window.MdiArea));
    EXPECT_FALSE(window.MdiArea->verticalScrollBar()->isVisible());
    EXPECT_FALSE(window.MdiArea->horizontalScrollBar()->isVisible());

    // The catalogue's own "new" button is used while the start panel is still shown, so the
    // designer must fit the room the panel leaves.
    window.Catalogue->Command1_Click();
    QApplication::processEvents();
    Form1* designer = window.MdiArea->findChild<Form1*>();
    ASSERT_NE(designer, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(designer->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(inside(frame, window.MdiArea)) << frame->geometry().height();
    EXPECT_GE(designer->height(), designer->minimumHeight());
    EXPECT_FALSE(window.MdiArea->verticalScrollBar()->isVisible());
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();

    // Once the panel goes, the catalogue takes the room it leaves.
    window.Command2_Click(0);
    QApplication::processEvents();
    frame = qobject_cast<QMdiSubWindow*>(window.MdiArea->findChild<Form1*>()->parentWidget());
    EXPECT_TRUE(inside(frame, window.MdiArea));
    // With the panel hidden, the catalogue frame is the minimum size less 300 by 1000 twips, still
    // bounded by the viewport.
    EXPECT_EQ(window.CatalogueFrame->size(),
              twipsSize(15255 - 300, 11460 - 1000).boundedTo(window.MdiArea->viewport()->size()));
}

// Every start-panel button opens a designer in new mode: the standard one in
// every standard category, even where the catalogue's own "new" is off, and
// the special one in a special category.
TEST(MainWindow, StartPanelButtonsOpenTheDesignerOfTheCategoryInNewMode) {
    TempDataFolder data;
    MDIForm1 window;
    window.show();
    QApplication::processEvents();

    // Category 12 switches the catalogue's own "new" off, yet start-panel button 5 must still open
    // a standard designer in new mode.
    window.Catalogue->Option1_Click(12);
    ASSERT_FALSE(window.Catalogue->Command1->isEnabled());
    window.Command2_Click(5);
    Form1* standard = window.MdiArea->findChild<Form1*>();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->Option1, Form1::DesignerMode::New);
    EXPECT_FALSE(window.Catalogue->isEnabled());
    standard->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_TRUE(window.Catalogue->isEnabled());

    // Category 53 is set directly on the catalogue rather than through a click. Button 0 must then
    // open the special designer (Form8) and no standard one.
    window.Catalogue->CurrentCategory = 53;
    window.Catalogue->CategoryCode = QStringLiteral("53");
    window.Command2_Click(0);
    Form8* special = window.MdiArea->findChild<Form8*>();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->Option1, Form8::DesignerMode::New);
    EXPECT_EQ(window.MdiArea->findChild<Form1*>(), nullptr);
}

namespace {
// The main window over a shop with one construction, ID 12 in category 1.
class MainWindowWithAConstruction : public ::testing::Test {
protected:
    // The construction is inserted before the window is made, so the catalogue finds it when the
    // tests select category 1. The window is made active so that synthetic clicks reach it.
    void SetUp() override {
        insertWindowConstruction(data);
        window_ = std::make_unique<MDIForm1>();
        window_->show();
        QApplication::setActiveWindow(window_.get());
        settle();
    }
    // Destroys the window in TearDown, before the data folder and the fake message boxes are
    // destroyed.
    void TearDown() override { window_.reset(); }

    TempDataFolder data;
    // Records each message box in shown instead of displaying it; the tests here end by expecting
    // none.
    FakeMessageBoxes boxes;
    std::unique_ptr<MDIForm1> window_;
};
} // namespace

// A second designer could open the construction the first one holds, and the
// later save would overwrite the earlier edits.
TEST_F(MainWindowWithAConstruction, NothingOpensASecondDesignerWhileOneIsOpen) {
    MDIForm1& window = *window_;
    Form3& catalogue = *window.Catalogue;
    catalogue.Option1_Click(1);
    ASSERT_EQ(catalogue.SelectedConstructionId, 12);

    // The first designer opens in its own subwindow beside the catalogue's.
    clickButton(catalogue.Command1);
    settle();
    ASSERT_EQ(window.MdiArea->findChildren<Form1*>().size(), 1);
    // The start panel is still shown, but switched off with the catalogue.
    EXPECT_TRUE(window.Picture1->isVisible());
    EXPECT_FALSE(window.Picture1->isEnabled());
    // A real click on a start-panel button that is switched off.
    clickButton(window.Command2[2]);
    // Clicks already on their way when the catalogue went off.
    window.Command2_Click(2);
    catalogue.MSFlexGrid1_DblClick();
    catalogue.Command1_Click();
    catalogue.Command2_Click();
    settle();
    // Neither the real click nor the direct handler calls opened anything: there is still one
    // designer, the subwindows are the catalogue's and the designer's, and the panel is still
    // shown.
    EXPECT_EQ(window.MdiArea->findChildren<Form1*>().size(), 1);
    EXPECT_EQ(window.MdiArea->subWindowList().size(), 2);
    EXPECT_TRUE(window.Picture1->isVisible());
    EXPECT_FALSE(catalogue.isEnabled());

    // The designer's Command3 closes it. Only then do the catalogue and the panel come back, and
    // the same panel button now opens a designer and hides the panel.
    clickButton(window.MdiArea->findChild<Form1*>()->Command3);
    settle();
    ASSERT_EQ(window.MdiArea->subWindowList().size(), 1);
    EXPECT_TRUE(catalogue.isEnabled());
    EXPECT_TRUE(window.Picture1->isEnabled());
    clickButton(window.Command2[2]);
    settle();
    EXPECT_EQ(window.MdiArea->findChildren<Form1*>().size(), 1);
    EXPECT_FALSE(window.Picture1->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowWithAConstruction,
       TheCatalogueComesBackOnlyWhenTheDesignerAndItsPriceListHaveGone) {
    MDIForm1& window = *window_;
    Form3& catalogue = *window.Catalogue;

    // Opens the designer of category 1 and its price list through the catalogue. The designer is
    // switched off for as long as the list is open.
    const PriceListRoad road = OpenPriceListFromCatalogue(window, 1);
    ASSERT_NE(road.designer, nullptr);
    ASSERT_NE(road.priceList, nullptr);
    settle();
    EXPECT_FALSE(road.designer->isEnabled());
    // After the list's Command7 no Form5 is left. The designer comes back, but the catalogue and
    // the panel stay off because the designer still holds them.
    clickButton(road.priceList->Command7);
    settle();
    ASSERT_EQ(window.MdiArea->findChild<Form5*>(), nullptr);
    EXPECT_TRUE(road.designer->isEnabled());
    EXPECT_FALSE(catalogue.isEnabled());
    EXPECT_FALSE(window.Picture1->isEnabled());
    // A double-click on the catalogue while the designer is still open must not open a second
    // designer.
    catalogue.MSFlexGrid1_DblClick();
    EXPECT_EQ(window.MdiArea->findChildren<Form1*>().size(), 1);

    clickButton(road.designer->Command3);
    settle();
    EXPECT_EQ(window.MdiArea->subWindowList().size(), 1);
    EXPECT_TRUE(catalogue.isEnabled());
    // Once the designer has gone, the catalogue's frame becomes the active subwindow again.
    EXPECT_EQ(window.MdiArea->activeSubWindow(), window.CatalogueFrame);
    EXPECT_TRUE(boxes.shown.empty());
}

// A window opened over another holds off what that one holds off: when the
// one underneath goes first, the catalogue stays off until the last has gone.
TEST(MainWindow, AWindowSwitchedOffByTwoComesBackWhenTheLastGoes) {
    TempDataFolder data;
    MDIForm1 window;
    window.show();
    settle();
    Form3* catalogue = window.Catalogue;

    // Each widget deletes itself on close. The lower one is held by the catalogue and switches it
    // off; the upper one is held by the lower one and switches that one off.
    auto* lower = new QWidget;
    lower->setAttribute(Qt::WA_DeleteOnClose);
    QWidget* lowerFrame = HoldInSubWindow(lower, catalogue);
    SwitchOffWhileOpen(catalogue, lower);
    auto* upper = new QWidget;
    upper->setAttribute(Qt::WA_DeleteOnClose);
    QWidget* upperFrame = HoldInSubWindow(upper, lower);
    SwitchOffWhileOpen(lower, upper);
    // The frames are shown only after both switch-offs are registered.
    lowerFrame->show();
    upperFrame->show();
    settle();
    EXPECT_FALSE(lower->isEnabled());
    EXPECT_TRUE(IsSwitchedOff(catalogue));

    lowerFrame->close();
    settle();
    // With the lower window gone, the catalogue and the upper window remain, and the catalogue is
    // still switched off through the upper one.
    EXPECT_EQ(window.MdiArea->subWindowList().size(), 2);
    EXPECT_FALSE(catalogue->isEnabled());
    EXPECT_TRUE(IsSwitchedOff(catalogue));

    upperFrame->close();
    settle();
    EXPECT_EQ(window.MdiArea->subWindowList().size(), 1);
    EXPECT_TRUE(catalogue->isEnabled());
    EXPECT_FALSE(IsSwitchedOff(catalogue));
    EXPECT_TRUE(window.Picture1->isEnabled());
}
