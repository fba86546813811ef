#pragma once
// What the price-list window tests share: the user's clicks on buttons, tabs
// and boxes, the prices a grid shows, a stored construction column, the main
// window at a workshop's size, and a price list opened on a stored window
// construction with its two main tables.

#include "app/main_window.h"
#include "catalogue/catalogue_window.h"
#include "controls/flex_grid.h"
#include "controls/xp_button.h"
#include "designer/standard_designer_window.h"
#include "pricelists/price_list_window.h"
#include "shell/twips.h"

#include "fake_catalogue_mailbox.h"
#include "fake_document_opener.h"
#include "fake_message_boxes.h"
#include "synthetic_input.h"
#include "temp_data_folder.h"

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVariant>
#include <gtest/gtest.h>

// A stored main table: widths 1000 and 1100, heights 1000 and 1100, prices
// 100, 110, 120 and 130.
inline const QString SmallStoredTable = QStringLiteral("00000000000001000,000001100,00^"
                                                       "0001000,000000100,000000110,00^"
                                                       "0001100,000000120,000000130,00^");

// A click at the button's centre.
inline void PressButton(QWidget* button) {
    MouseClick(button, button->rect().center());
}

// A click on the tab itself.
inline void ShowTab(QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    MouseClick(bar, bar->tabRect(index).center());
}

// A click on the box, beside its caption.
inline void TickBox(QWidget* box) {
    MouseClick(box, QPoint(TwipsToPixels(100), box->height() / 2));
}

// A double click on the widget that stands at the widget's centre, as the
// pointer finds it there.
inline void DoubleClickWhereShown(QWidget* window, QWidget* widget) {
    const QPoint centre = widget->rect().center();
    QWidget* under = window->childAt(widget->mapTo(window, centre));
    ASSERT_EQ(under, widget) << "the widget is covered or not shown";
    SendMouse(under, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    SendMouse(under, QEvent::MouseButtonRelease, centre, Qt::LeftButton);
    SendMouse(under, QEvent::MouseButtonDblClick, centre, Qt::LeftButton);
    SendMouse(under, QEvent::MouseButtonRelease, centre, Qt::LeftButton);
}

// The prices a grid shows, row by row, headings left out.
inline QStringList GridPrices(const FlexGrid& grid) {
    QStringList prices;
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 1; c < grid.Cols(); ++c)
            prices.append(grid.TextMatrix(r, c));
    return prices;
}

// One column of a stored construction; null when there is no such row.
inline QVariant StoredConstructionColumn(TempDataFolder& data, int id, const char* column) {
    auto row = data.app().MainConnection.selectFirst(
        QStringLiteral("select %1 from Kufomata where ID=?").arg(QString::fromLatin1(column)),
        {id});
    return row.ok() && row->has_value() ? (**row)[0] : QVariant();
}

// The main window shown at the size a workshop's screen gives it.
inline void ShowMainWindow(MDIForm1& window) {
    window.resize(TwipsToPixels(19000), TwipsToPixels(12000));
    window.show();
    QApplication::processEvents();
}

// The designer and the price list of the first construction of a category,
// reached by the user's clicks: the catalogue's category button, a double
// click on the construction's picture, the designer's price-list button. A
// member is null when its window did not open.
template <typename PriceList> struct ClickedRoad {
    Form1* designer = nullptr;
    PriceList* priceList = nullptr;
};

template <typename PriceList>
ClickedRoad<PriceList> ClickToPriceList(MDIForm1& window, int category) {
    ClickedRoad<PriceList> road;
    Form3& catalogue = *window.Catalogue;
    PressButton(catalogue.Option1[static_cast<size_t>(category)]);
    QTableWidget* grid = catalogue.MSFlexGrid1;
    const QTableWidgetItem* first = grid->item(0, 0);
    if (!first)
        return road;
    QWidget* cells = grid->viewport();
    const QPoint at = grid->visualItemRect(first).center();
    MouseClick(cells, at);
    SendMouse(cells, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(cells, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    SendMouse(cells, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    road.designer = window.MdiArea->findChild<Form1*>();
    if (!road.designer)
        return road;
    PressButton(road.designer->Command12);
    road.priceList = window.MdiArea->findChild<PriceList*>();
    return road;
}

// The price list of a window construction (category 3) stored with the
// given white and coloured main tables, opened as its designer opens it.
class StoredPriceListTest : public ::testing::Test {
protected:
    static constexpr int ConstructionId = 12;

    StoredPriceListTest(QString white, QString coloured)
        : whiteTable(std::move(white)), colouredTable(std::move(coloured)) {}

    void SetUp() override {
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, "
                           "TimoBASIC, TimoBASIC2, NumGen1) values (?, 3, 'Window', "
                           "'******00:01,01=08X08', '0', ?, ?, 0)"),
            {ConstructionId, whiteTable, colouredTable}));
        mailbox.categoryCode = QStringLiteral("3");
        PriceListOpening opening;
        opening.constructionId = ConstructionId;
        opening.categoryCode = QStringLiteral("3");
        designer.show();
        form = OpenPriceList(&designer, mailbox, opening, {});
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(boxes.shown.empty());
    }
    void TearDown() override { delete form; }

    QString stored(const char* column) {
        return StoredConstructionColumn(data, ConstructionId, column).toString();
    }

    const QString whiteTable;
    const QString colouredTable;
    TempDataFolder data;
    FakeMessageBoxes boxes;
    FakeDocumentOpener opener;
    FakeCatalogueMailbox mailbox;
    QWidget designer;
    Form5* form = nullptr;
};
