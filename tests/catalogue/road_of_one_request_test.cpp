// One request end to end: the catalogue opens a construction, the designer
// adds a bar and an opening type, saves, and the catalogue shows the new
// picture.

#include "catalogue/catalogue_window.h"
#include "designer/standard_designer_window.h"
#include "drawing/canvas_widget.h"
#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/window_helpers.h"

#include "support/fake_message_boxes.h"
#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
// Moves the pointer onto the point, then clicks there.
void clickAt(QWidget* widget, QPoint at) {
    MouseMove(widget, at);
    MouseClick(widget, at);
}

// Grid line g of a designer canvas, in pixels.
int gridPixel(double g) {
    return static_cast<int>((697.5 * g + 510) / 15);
}

// Returns the first visible top-level standard designer, or null when none is open; the test uses
// it both to find the designer and to see it gone.
Form1* openStandardDesigner() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* designer = qobject_cast<Form1*>(top); designer && designer->isVisible())
            return designer;
    }
    return nullptr;
}
} // namespace

// Construction 12 of category 1 starts with no picture file; once the designer saves it, the
// catalogue cell must show the very image written to Vantrakuf/000012.BMP.
TEST(RoadOfOneRequest, OpenDrawSaveAndTheCatalogueShowsTheNewPicture) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores) "
                       "values (12, 1, 'Window', '******00:01,01=08X08', '0')")));
    const QString picture = data.dataPath() + QStringLiteral("/Vantrakuf/000012.BMP");
    ASSERT_FALSE(QFileInfo::exists(picture));

    Form3 catalogue;
    catalogue.resize(TwipsToPixels(14955), TwipsToPixels(10460));
    catalogue.show();
    QApplication::processEvents();
    catalogue.Option1_Click(1);
    catalogue.MSFlexGrid1->setCurrentCell(0, 0);
    catalogue.MSFlexGrid1_Click();
    ASSERT_EQ(catalogue.SelectedConstructionId, 12);

    // The double click opens the designer on construction 12 and switches the catalogue off while
    // it is open.
    catalogue.MSFlexGrid1_DblClick();
    Form1* designer = openStandardDesigner();
    ASSERT_NE(designer, nullptr);
    EXPECT_FALSE(catalogue.isEnabled());
    EXPECT_EQ(designer->Text1->text(), QStringLiteral("Window"));

    designer->Command4_Click(1); // vertical bar tool
    clickAt(designer->Picture1, QPoint(gridPixel(4), gridPixel(0)));
    ASSERT_EQ(designer->List2, (QStringList{QStringLiteral("40-48k"), QStringLiteral("******")}));
    designer->Command8_Click(2); // single side-hung leaf
    // The leaf goes at grid point (5.5, 4.5), pixel (289, 243), and becomes the second entry of
    // List1.
    clickAt(designer->Picture1, QPoint(gridPixel(5.5), gridPixel(4.5)));
    ASSERT_EQ(designer->List1.value(1), QStringLiteral("02:01,05=04X08"));

    designer->Command10_Click();
    // Deferred deletions are flushed so the saved designer no longer counts among the top-level
    // widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(openStandardDesigner(), nullptr);
    EXPECT_TRUE(catalogue.isEnabled());
    EXPECT_TRUE(boxes.shown.empty());

    auto row = data.app().MainConnection.selectFirst(
        QStringLiteral("select Korbel from Kufomata where ID=12"));
    ASSERT_TRUE(row && row->has_value());
    // The stored text joins the List2 entries and both openings; the first opening's 08X08 now
    // reads 04X08.
    EXPECT_EQ((**row)[0].toString(), QStringLiteral("40-48k******00:01,01=04X0802:01,05=04X08"));
    ASSERT_TRUE(QFileInfo::exists(picture));
    EXPECT_EQ(catalogue.SelectedConstructionId, 12);
    const QPixmap shown = catalogue.CellPicture(0, 0);
    ASSERT_FALSE(shown.isNull());
    // Both images are converted to one pixel format so only their pixels are compared.
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
              QImage(picture).convertToFormat(QImage::Format_RGB32));
}
