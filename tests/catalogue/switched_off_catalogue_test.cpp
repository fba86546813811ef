// While a window opened from the catalogue is open, the catalogue is switched
// off: a click on it must not bring it in front of the window the user has to
// finish first, and once that window goes the catalogue is in front again.

#include "app/main_window.h"
#include "catalogue/catalogue_window.h"

#include "support/fake_message_boxes.h"
#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// A click from the window system also hands the focus to the nearest enabled
// widget under it that takes focus by clicks; a subwindow that gets the focus
// becomes the active one.
void clickAsTheWindowSystemDoes(QWidget* widget, QPoint at) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (w->isWindow())
            break;
    }
    MouseClick(widget, at);
}

struct Opening {
    const char* name;
    std::function<void(Form3&)> open;
};
} // namespace

TEST(SwitchedOffCatalogue, AClickOnItLeavesTheOpenedWindowInFront) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    MDIForm1 window;
    window.show();
    QApplication::setActiveWindow(&window);
    settle();
    Form3& catalogue = *window.Catalogue;
    auto* catalogueFrame = qobject_cast<QMdiSubWindow*>(catalogue.parentWidget());
    ASSERT_NE(catalogueFrame, nullptr);

    const Opening openings[] = {
        {"new standard construction", [](Form3& c) { c.Command1_Click(); }},
        {"settings", [](Form3& c) { c.Command5_Click(); }},
        {"colours", [](Form3& c) { c.Command6_Click(); }},
    };
    for (const Opening& opening : openings) {
        opening.open(catalogue);
        settle();
        QMdiSubWindow* opened = window.MdiArea->activeSubWindow();
        ASSERT_NE(opened, nullptr) << opening.name;
        ASSERT_NE(opened, catalogueFrame) << opening.name;
        EXPECT_FALSE(catalogue.isEnabled()) << opening.name;

        clickAsTheWindowSystemDoes(catalogue.MSFlexGrid1->viewport(), QPoint(20, 20));
        settle();
        EXPECT_EQ(window.MdiArea->activeSubWindow(), opened) << opening.name;

        opened->close();
        settle();
        EXPECT_EQ(window.MdiArea->subWindowList().size(), 1) << opening.name;
        EXPECT_TRUE(catalogue.isEnabled()) << opening.name;
        EXPECT_EQ(window.MdiArea->activeSubWindow(), catalogueFrame) << opening.name;
    }
}
