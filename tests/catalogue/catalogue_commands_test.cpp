/*
 * Drives the catalogue form's New, Open and Delete commands against a temporary data folder, with
 * message boxes replaced by fakes that record each box shown and return a scripted answer. Most
 * tests share one form over three constructions in category 1. They pick cells by setting the
 * grid's current cell and calling the click handler. The last two build a full main window, check
 * where designer windows land and, in the last one, use synthetic mouse clicks. Opening a designer
 * is expected to disable the catalogue until the designer closes and pending events have been
 * processed.
 */
#include "app/main_window.h"
#include "catalogue/catalogue_window.h"
#include "controls/xp_button.h"
#include "designer/standard_designer_window.h"
#include "shell/app_state.h"
#include "shell/translation.h"
#include "shell/window_helpers.h"
#include "special/special_designer_window.h"

#include "support/catalogue_cells.h"
#include "support/fake_message_boxes.h"
#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
class CatalogueCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // IDs 1, 2 and 3 go into category 1 as C1 to C3, so in ID order they fill row 0, columns 0
        // to 2.
        for (int id : {1, 2, 3})
            ASSERT_TRUE(data.app().MainConnection.execute(
                QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi) values (?, 1, ?)"),
                {id, QStringLiteral("C%1").arg(id)}));
        // The form is sized to 14955 by 10460 twips, shown and given its events before category 1
        // is chosen, so the list loads into a grid that already has its working width.
        form.resize(TwipsToPixels(14955), TwipsToPixels(10460));
        form.show();
        QApplication::processEvents();
        form.Option1_Click(1);
    }
    int rows() {
        auto r =
            data.app().MainConnection.selectFirst(QStringLiteral("select count(*) from Kufomata"));
        // Counts every row of the table and gives -1 when the query fails or returns no row, so a
        // broken connection can never pass as a count.
        return r && r->has_value() ? (**r)[0].toInt() : -1;
    }

    // Members are built in declaration order, so the data folder and the fake boxes exist before
    // the form and are destroyed after it.
    TempDataFolder data;
    FakeMessageBoxes boxes;
    Form3 form;
};
} // namespace

TEST_F(CatalogueCommandsTest, DeleteAsksAndNoChangesNothing) {
    // Cell (0,1) holds ID 2, the second of the three in ID order.
    form.MSFlexGrid1->setCurrentCell(0, 1);
    form.MSFlexGrid1_Click();
    ASSERT_EQ(form.SelectedConstructionId, 2);
    boxes.answer(MessageAnswer::No);
    form.Command3_Click();
    // Exactly one confirmation is expected, with Yes/No buttons, an exclamation icon, the
    // translated texts and a default button other than No; after No, the table and the selection
    // are unchanged.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(boxes.shown[0].text, Translate(QStringLiteral("Diagrafi")));
    EXPECT_EQ(boxes.shown[0].title, Translate(QStringLiteral("Epivevaiosi")));
    EXPECT_NE(boxes.shown[0].defaultButton, MessageAnswer::No);
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(form.SelectedConstructionId, 2);
}

TEST_F(CatalogueCommandsTest, DeleteRemovesTheRowAndSelectsTheSamePositionAgain) {
    form.MSFlexGrid1->setCurrentCell(0, 1);
    form.MSFlexGrid1_Click();
    boxes.answer(MessageAnswer::Yes);
    form.Command3_Click();
    // After Yes, IDs 1 and 3 remain and the current column stays at 1, which now holds ID 3.
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(form.MSFlexGrid1->currentColumn(), 1);
    // The construction that followed the deleted one now stands there.
    EXPECT_EQ(form.SelectedConstructionId, 3);
}

TEST_F(CatalogueCommandsTest, OpenAndDeleteDoNothingWithoutASelection) {
    form.Option1_Click(2); // an empty category
    // Category 2 has no rows, so nothing is selected. Delete and Open must then show no box and
    // delete nothing. They must also leave the form enabled, since an opened designer would
    // disable it.
    ASSERT_FALSE(form.SelectedConstructionId);
    form.Command3_Click();
    form.Command2_Click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(rows(), 3);
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(CatalogueCommandsTest, TheMailboxReloadsWithTheFlagInForce) {
    // ID 9 makes category 1 read 1, 2, 3, 9, so cell (0,2) holds ID 3.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi) values (9, 1, 'C9')")));
    form.MSFlexGrid1->setCurrentCell(0, 2);
    form.MSFlexGrid1_Click();
    CatalogueMailbox& mailbox = form.Mailbox();
    EXPECT_EQ(mailbox.CategoryCode(), QStringLiteral("1"));
    EXPECT_EQ(mailbox.SelectedConstructionId(), 3);
    // With flag 0, the trigger keeps the position, so column 2 stays current. The ternary yields
    // -1, failing the check, if the grid has no more than three columns.
    mailbox.setKeepSelectionFlag(0);
    mailbox.setReloadCatalogueTrigger();
    EXPECT_EQ(form.MSFlexGrid1->columnCount() > 3 ? form.MSFlexGrid1->currentColumn() : -1, 2);
    // Flag 1 moves the selection to the first cell, ID 1.
    mailbox.setKeepSelectionFlag(1);
    mailbox.setReloadCatalogueTrigger();
    EXPECT_EQ(form.SelectedConstructionId, 1);
    EXPECT_EQ(mailbox.catalogueWindow(), &form);
}

TEST_F(CatalogueCommandsTest, ASpecialCategoryOpensTheSpecialDesignerAndSwitchesTheCatalogueOff) {
    // ID 7 is stored in category 52 with a Korbel value that the designer parses; the test checks
    // only that cell 1 of the parsed model gets type 3.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral(
            "insert into Kufomata (ID, Katigoria, Perigrafi, Korbel) values (7, 52, 'S7', ?)"),
        {QStringLiteral("40-48k******00:01,01=04X0803:01,05=04X08")}));
    // Category 52 is set on the form's fields directly and loaded without clicking any bar button.
    form.CurrentCategory = 52;
    form.CategoryCode = QStringLiteral("52");
    form.LoadCatalogue(52);
    ASSERT_EQ(form.SelectedConstructionId, 7);

    form.Command2_Click();
    // The designer is looked up first as a child of the form, then among the top-level widgets.
    auto* designer = form.findChild<Form8*>();
    // Outside a main window the designer is a window of its own.
    if (!designer) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<Form8*>(top))
                designer = candidate;
    }
    ASSERT_NE(designer, nullptr);
    // While the designer is open, the catalogue stays disabled; the designer holds ID 7 and is
    // 14940 twips wide.
    EXPECT_FALSE(form.isEnabled());
    EXPECT_EQ(designer->OpenedConstructionId, 7);
    EXPECT_EQ(designer->Editor.Model.CellTable[1].CellType, 3);
    EXPECT_EQ(designer->width(), TwipsToPixels(14940));

    designer->close();
    // Events are processed twice after the close, and the catalogue is expected enabled only once
    // they have run.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(CatalogueCommandsTest, NewOpensTheStandardDesignerInNewModeAtTheTopLeftOfANarrowWindow) {
    // The fixture's 14955-twip form gives fewer than seven columns, the narrow case.
    ASSERT_LT(form.MSFlexGrid1->columnCount(), 7);
    form.Command1_Click();
    Form1* designer = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<Form1*>(top); candidate && candidate->isVisible())
            designer = candidate;
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(designer->Option1, Form1::DesignerMode::New);
    EXPECT_FALSE(form.isEnabled());
    // In the narrow case the designer opens in New mode at the top-left corner, 14940 by 10455
    // twips.
    EXPECT_EQ(designer->pos(), QPoint(0, 0));
    EXPECT_EQ(designer->size(), QSize(TwipsToPixels(14940), TwipsToPixels(10455)));
    designer->close();
    // Deferred deletions are flushed so the closed designer is destroyed before checking that the
    // catalogue is enabled again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(form.isEnabled());
}

TEST(CatalogueCommandsInMainWindow, AWideMainWindowCentresTheDesignerThreeHundredTwipsFromTheTop) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    MDIForm1 window;
    // A 19000 by 12000 twip main window gives the catalogue at least seven columns, the wide case.
    window.resize(TwipsToPixels(19000), TwipsToPixels(12000));
    window.show();
    QApplication::processEvents();
    ASSERT_GE(window.Catalogue->MSFlexGrid1->columnCount(), 7);

    window.Catalogue->Command1_Click();
    // Inside a main window, the designer lives in the MDI area within a QMdiSubWindow frame, and
    // the frame is what gets sized and placed.
    Form1* designer = window.MdiArea->findChild<Form1*>();
    ASSERT_NE(designer, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(designer->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->size(), QSize(TwipsToPixels(14940), TwipsToPixels(10455)));
    // The frame is centred across the main window's outer width by CenterOffset and set 300 twips
    // from the top.
    EXPECT_EQ(frame->x(), CenterOffset(window.frameGeometry().width(), frame->width()));
    EXPECT_EQ(frame->y(), TwipsToPixels(300));
    EXPECT_FALSE(window.Catalogue->isEnabled());
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(window.Catalogue->isEnabled());
}

// A construction another workstation deleted after the catalogue listed it:
// either designer says it no longer exists and closes, and the catalogue it
// comes back to no longer shows its cell.
TEST(CatalogueCommandsInMainWindow, AConstructionFoundDeletedLeavesTheCatalogueAtOnce) {
    TempDataFolder data;
    FakeMessageBoxes boxes;
    MDIForm1 window;
    window.show();
    QApplication::processEvents();
    Form3* catalogue = window.Catalogue;
    // Each click moves the pointer onto the widget, clicks it and lets the resulting events
    // settle.
    const auto click = [](QWidget* button) {
        MoveAndClick(button);
        Settle();
    };
    const struct {
        const char* name;
        int category;
        int kept;
        int gone;
    } cases[] = {{"standard designer", 1, 101, 102}, {"special designer", 52, 201, 202}};
    for (const auto& c : cases) {
        for (int id : {c.kept, c.gone})
            ASSERT_TRUE(data.app().MainConnection.execute(
                QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores) "
                               "values (?, ?, ?, '******00:01,01=08X08', '0')"),
                {id, c.category, QStringLiteral("C%1").arg(id)}));
        // A special category is reached through button 6 and then the bar button at the category
        // minus 50, so 52 gives Option2[2]; other categories use Option1[category] directly, which
        // is 1 here.
        if (c.category >= 50) {
            click(catalogue->Option1[6]);
            click(catalogue->Option2[static_cast<size_t>(c.category - 50)]);
        } else {
            click(catalogue->Option1[static_cast<size_t>(c.category)]);
        }
        // ID order puts kept in column 0 and gone in column 1.
        ASSERT_EQ(ShownConstructionIds(*catalogue), (QList<int>{c.kept, c.gone})) << c.name;
        QTableWidget* grid = catalogue->MSFlexGrid1;
        // A real mouse click at the centre of cell (0,1) selects gone.
        MouseClick(grid->viewport(), grid->visualItemRect(grid->item(0, 1)).center());
        ASSERT_EQ(catalogue->SelectedConstructionId, c.gone) << c.name;
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("delete from Kufomata where ID=?"), {c.gone}));

        // The box list is cleared for each case, since the second case would otherwise count the
        // first one's box.
        boxes.shown.clear();
        click(catalogue->Command2);
        // Open shows exactly one box, the translated KataskeviDenYparxei text. Afterwards neither
        // designer remains in the MDI area, the catalogue is enabled and it lists only kept.
        ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
        EXPECT_EQ(boxes.shown[0].text, Translate(QStringLiteral("KataskeviDenYparxei"))) << c.name;
        EXPECT_EQ(window.MdiArea->findChild<Form1*>(), nullptr) << c.name;
        EXPECT_EQ(window.MdiArea->findChild<Form8*>(), nullptr) << c.name;
        EXPECT_TRUE(catalogue->isEnabled()) << c.name;
        EXPECT_EQ(ShownConstructionIds(*catalogue), QList<int>{c.kept}) << c.name;
    }
}
