// Returning from a price list brings back the designer that opened it, in
// front of the catalogue, however the price list goes.

#include "support/fake_message_boxes.h"
#include "support/price_list_window_fixture.h"
#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Delivers pending deferred deletions before other posted events, three rounds over. A price list
// that closed itself, and its frame, are then gone, and activation has moved on before the MDI
// area is read.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Pairs a label, printed with every failed assertion, with the action that leaves the price list.
struct ReturnWay {
    const char* name;
    std::function<void(Form5&)> leave;
};
} // namespace

TEST(PriceListReturn, TheDesignerThatOpenedItIsInFrontAndSwitchedOn) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    // ClickToPriceList is later called with this row's category, 1, so it reaches construction 12.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores) "
                       "values (12, 1, 'Window', '******00:01,01=08X08', '0')")));
    MDIForm1 window;
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();

    const ReturnWay ways[] = {
        {"return button",
         [](Form5& priceList) {
             MouseClick(priceList.Command7, priceList.Command7->rect().center());
         }},
        {"close box of its frame",
         [](Form5& priceList) { qobject_cast<QMdiSubWindow*>(priceList.parentWidget())->close(); }},
    };
    // Each round opens its own price list from the main window and ends by clicking the designer's
    // Command3, so the two ways are checked on separate lists.
    for (const ReturnWay& way : ways) {
        const auto road = ClickToPriceList<Form5>(window, 1);
        ASSERT_NE(road.designer, nullptr) << way.name;
        ASSERT_NE(road.priceList, nullptr) << way.name;
        settle();
        way.leave(*road.priceList);
        settle();
        // The designer's frame must be the active one. A designer still switched off would mean
        // the return never enabled it again.
        QMdiSubWindow* active = window.MdiArea->activeSubWindow();
        ASSERT_NE(active, nullptr) << way.name;
        EXPECT_EQ(active->widget(), road.designer) << way.name;
        EXPECT_TRUE(road.designer->isEnabled()) << way.name;
        MouseClick(road.designer->Command3, road.designer->Command3->rect().center());
        settle();
    }
    // Neither way may raise any message box.
    EXPECT_TRUE(boxes.shown.empty());
}
