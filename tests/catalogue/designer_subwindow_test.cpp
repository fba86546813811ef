// A designer lives in a subwindow of the main window: however it closes, the
// subwindow goes with it and the catalogue is switched on again.

#include "app/main_window.h"
#include "catalogue/catalogue_window.h"
#include "controls/xp_button.h"
#include "designer/standard_designer_window.h"
#include "shell/app_state.h"
#include "shell/window_helpers.h"
#include "special/special_designer_window.h"

#include "support/fake_message_boxes.h"
#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Returns the QMdiSubWindow holding a designer, or null when the designer's parent is not one.
QMdiSubWindow* holderOf(QWidget* designer) {
    return qobject_cast<QMdiSubWindow*>(designer->parentWidget());
}

// One way of closing a designer: a name for failure messages, the category whose designer is
// opened, and the action that closes it.
struct CloseWay {
    const char* name;
    int category;
    std::function<void(QWidget* designer)> close;
};

// Category 1 opens the standard designer, Form1, and 52 the special one, Form8. Only the first way
// saves: it types "door" as the description and clicks Command10, so the test later expects
// exactly one row with that description.
const CloseWay closeWays[] = {
    {"standard designer saved", 1,
     [](QWidget* w) {
         auto* designer = static_cast<Form1*>(w);
         designer->Text1->setFocus();
         KeyClicks(designer->Text1, QStringLiteral("door"));
         MoveAndClick(designer->Command10);
     }},
    {"standard designer cancelled", 1,
     [](QWidget* w) { MoveAndClick(static_cast<Form1*>(w)->Command3); }},
    {"standard designer closed by its close box", 1, [](QWidget* w) { holderOf(w)->close(); }},
    {"special designer closed by its close box", 52, [](QWidget* w) { holderOf(w)->close(); }},
    {"special designer closed by itself", 52, [](QWidget* w) { w->close(); }},
};
} // namespace

// Every way must go from two subwindows while the designer is open to one, holding the catalogue,
// with the catalogue enabled again.
TEST(DesignerSubwindow, GoesHoweverTheDesignerCloses) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    MDIForm1 window;
    window.show();
    QApplication::processEvents();
    Form3* catalogue = window.Catalogue;

    for (const CloseWay& way : closeWays) {
        catalogue->CurrentCategory = way.category;
        catalogue->CategoryCode = QString::number(way.category);
        catalogue->LoadCatalogue(way.category);
        // Command1 opens a designer for the loaded category in a new subwindow.
        catalogue->Command1_Click();
        QWidget* designer = way.category >= 50
                                ? static_cast<QWidget*>(window.MdiArea->findChild<Form8*>())
                                : static_cast<QWidget*>(window.MdiArea->findChild<Form1*>());
        ASSERT_NE(designer, nullptr) << way.name;
        ASSERT_NE(holderOf(designer), nullptr) << way.name;
        ASSERT_EQ(window.MdiArea->subWindowList().size(), 2) << way.name;

        way.close(designer);
        Settle();
        EXPECT_EQ(window.MdiArea->subWindowList().size(), 1) << way.name;
        EXPECT_EQ(window.MdiArea->subWindowList().value(0)->widget(), catalogue) << way.name;
        EXPECT_TRUE(catalogue->isEnabled()) << way.name;
    }
    EXPECT_TRUE(boxes.shown.empty());
    // Only the saved way writes a construction, so one row is described as "door".
    auto saved = data.app().MainConnection.selectFirst(
        QStringLiteral("select count(*) from Kufomata where Perigrafi='door'"));
    ASSERT_TRUE(saved);
    EXPECT_EQ((**saved)[0].toInt(), 1);
}

// A window that refuses to close keeps its subwindow.
TEST(DesignerSubwindow, StaysWhileTheWindowItHoldsStaysOpen) {
    TempDataFolder data;
    MDIForm1 window;
    window.show();
    QApplication::processEvents();

    // A widget that ignores every close request.
    class Stubborn : public QWidget {
    protected:
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    auto* held = new Stubborn;
    // HoldInSubWindow returns the frame around the held widget, not the widget itself.
    QWidget* frame = HoldInSubWindow(held, window.Catalogue);
    ASSERT_NE(frame, held);
    frame->show();
    // The refused close leaves both the frame and its subwindow in place.
    held->close();
    Settle();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(window.MdiArea->subWindowList().size(), 2);
}
