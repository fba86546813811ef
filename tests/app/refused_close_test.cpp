// A window whose close the user refuses stays open and keeps what it holds
// switched off, even while its subwindow is minimized and its contents
// hidden; it lets go only when it has really gone.

#include "app/main_window.h"
#include "catalogue/catalogue_window.h"
#include "controls/flex_grid.h"
#include "controls/xp_button.h"
#include "designer/standard_designer_window.h"
#include "pricelists/roller_price_list_window.h"
#include "shell/app_state.h"
#include "shell/translation.h"
#include "shell/window_helpers.h"

#include "support/fake_message_boxes.h"
#include "support/price_list_window_fixture.h"
#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

namespace {
constexpr int RollerId = 5;

// The subwindow's own "Close", as its window menu offers it.
QAction* closeActionOf(QMdiSubWindow* frame) {
    for (QAction* action : frame->systemMenu()->actions())
        if (action->shortcut() == QKeySequence(QKeySequence::Close))
            return action;
    return nullptr;
}

struct CloseWay {
    const char* name;
    std::function<void(QMdiSubWindow* frame, QWidget* window)> close;
};

const CloseWay closeWays[] = {
    {"the subwindow's close box", [](QMdiSubWindow* frame, QWidget*) { frame->close(); }},
    {"the subwindow's menu",
     [](QMdiSubWindow* frame, QWidget*) {
         QAction* close = closeActionOf(frame);
         ASSERT_NE(close, nullptr);
         close->trigger();
     }},
    {"the window itself", [](QMdiSubWindow*, QWidget* window) { window->close(); }},
};
} // namespace

// The roller price list of a roller construction, opened through the
// catalogue and its designer, holding a paste not yet saved, its subwindow
// minimized.
struct MinimizedUnsavedPaste : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel) values (?, "
                           "12, 'Roller', 'F')"),
            {RollerId}));
        ShowMainWindow(window);
        catalogue = window.Catalogue;
        const ClickedRoad<Form6> road = ClickToPriceList<Form6>(window, 12);
        ASSERT_NE(road.designer, nullptr);
        ASSERT_NE(road.priceList, nullptr);
        priceList = road.priceList;
        designer = road.designer;

        QApplication::clipboard()->setText(
            QStringLiteral("\t1000\t1100\r\n1000\t123\t130\r\n1200\t140\t150\r\n"));
        boxes.answer(MessageAnswer::Yes);
        PressButton(priceList->Command7);
        ASSERT_EQ(priceList->MSFlexGrid2->TextMatrix(1, 1), QStringLiteral("123"));

        frame = qobject_cast<QMdiSubWindow*>(priceList->parentWidget());
        ASSERT_NE(frame, nullptr);
        frame->showMinimized();
        Settle();
        ASSERT_TRUE(frame->isMinimized());
        ASSERT_FALSE(priceList->isVisible()) << "a minimized subwindow hides what it holds";
    }

    TempDataFolder data;
    FakeMessageBoxes boxes;
    MDIForm1 window;
    Form3* catalogue = nullptr;
    QPointer<Form6> priceList;
    QPointer<Form1> designer;
    QMdiSubWindow* frame = nullptr;
};

TEST_F(MinimizedUnsavedPaste, StaysOpenAndHoldsItsDesignerWhenItsCloseIsRefused) {

    const QString question = Translate(QStringLiteral("AporripsiEpikolisis"));
    for (const CloseWay& way : closeWays) {
        const size_t asked = boxes.shown.size();
        boxes.answer(MessageAnswer::No);
        way.close(frame, priceList);
        Settle();
        ASSERT_EQ(boxes.shown.size(), asked + 1) << way.name << ": asked once, not again";
        EXPECT_EQ(boxes.shown.back().text, question) << way.name;
        ASSERT_FALSE(priceList.isNull()) << way.name;
        EXPECT_EQ(priceList->MSFlexGrid2->TextMatrix(1, 1), QStringLiteral("123")) << way.name;
        EXPECT_TRUE(window.MdiArea->subWindowList().contains(frame)) << way.name;
        EXPECT_TRUE(frame->isMinimized()) << way.name;
        EXPECT_FALSE(designer->isEnabled()) << way.name;
        EXPECT_TRUE(IsSwitchedOff(designer)) << way.name;
        EXPECT_FALSE(catalogue->isEnabled()) << way.name;
    }

    // Given up, the list goes with its subwindow and hands the designer back;
    // the catalogue waits for the designer.
    const size_t asked = boxes.shown.size();
    boxes.answer(MessageAnswer::Yes);
    frame->close();
    Settle();
    EXPECT_EQ(boxes.shown.size(), asked + 1);
    EXPECT_TRUE(priceList.isNull());
    EXPECT_EQ(window.MdiArea->subWindowList().size(), 2);
    ASSERT_FALSE(designer.isNull());
    EXPECT_TRUE(designer->isEnabled());
    EXPECT_FALSE(IsSwitchedOff(designer));
    EXPECT_FALSE(catalogue->isEnabled());

    PressButton(designer->Command3);
    Settle();
    EXPECT_TRUE(designer.isNull());
    EXPECT_EQ(window.MdiArea->subWindowList().size(), 1);
    EXPECT_TRUE(catalogue->isEnabled());
    EXPECT_FALSE(IsSwitchedOff(catalogue));
    EXPECT_TRUE(window.Picture1->isEnabled());
    EXPECT_EQ(boxes.shown.size(), asked + 1);
}

// Closing the main window closes the list too, and so asks first: a No keeps
// the program open with the paste, a Yes lets every window go.
TEST_F(MinimizedUnsavedPaste, ClosingTheMainWindowAsksAndANoKeepsItOpen) {
    const QString question = Translate(QStringLiteral("AporripsiEpikolisis"));
    const size_t asked = boxes.shown.size();
    boxes.answer(MessageAnswer::No);
    EXPECT_FALSE(window.close());
    Settle();
    ASSERT_EQ(boxes.shown.size(), asked + 1);
    EXPECT_EQ(boxes.shown.back().text, question);
    EXPECT_TRUE(window.isVisible());
    ASSERT_FALSE(priceList.isNull());
    EXPECT_EQ(priceList->MSFlexGrid2->TextMatrix(1, 1), QStringLiteral("123"));
    EXPECT_TRUE(frame->isMinimized());
    ASSERT_FALSE(designer.isNull());
    EXPECT_TRUE(IsSwitchedOff(designer));
    EXPECT_FALSE(catalogue->isEnabled());

    boxes.answer(MessageAnswer::Yes);
    EXPECT_TRUE(window.close());
    Settle();
    EXPECT_EQ(boxes.shown.size(), asked + 2);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(priceList.isNull());
    EXPECT_TRUE(designer.isNull());
}
