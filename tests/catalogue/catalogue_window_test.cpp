/*
 * Exercises the catalogue form itself. It covers how a category's constructions fill the grid,
 * which picture each cell shows, what cell and category clicks publish and where a reload puts the
 * selection. It also covers which commands each category enables, how a resize lays the grid out
 * again, the special-category bar, lazy picture reading, a failed database read and caption
 * painting. Each test fills the table through the fixture's helpers before open() creates the
 * form, so the first load already sees the rows. Each cell stores its construction ID under
 * Qt::UserRole.
 */
#include "catalogue/catalogue_cell_delegate.h"
#include "catalogue/catalogue_window.h"
#include "controls/xp_button.h"
#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/translation.h"
#include "shell/window_helpers.h"

#include "support/fake_message_boxes.h"
#include "support/temp_data_folder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {
// Background expected on the chosen category button; White is expected on the others.
const QColor Highlight(192, 255, 255);
const QColor White(255, 255, 255);

class CatalogueWindowTest : public ::testing::Test {
protected:
    // Takes a QVariant so a test can store a NULL description.
    void add(int id, int category, const QVariant& description) {
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi) values (?, ?, ?)"),
            {id, category, description}));
    }
    void remove(int id) {
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("delete from Kufomata where ID=?"), {id}));
    }
    QString pictureFolder() const { return QDir(data.dataPath()).filePath(PictureFolder); }
    // Saves a solid-colour BMP in the data folder's picture folder; the colour lets a test tell
    // which file a cell shows.
    void writePicture(const QString& name, const QColor& colour, QSize size = QSize(40, 30)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QDir(pictureFolder()).filePath(name), "BMP"));
    }
    // A catalogue of the given width in twips; 14955 (the narrowest the main
    // window allows) gives six columns.
    std::unique_ptr<Form3> open(int widthTwips = 14955, int heightTwips = 10460) {
        auto form = std::make_unique<Form3>();
        form->resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
        form->show();
        QApplication::processEvents();
        return form;
    }
    static int idAt(const Form3& form, int row, int column) {
        const QTableWidgetItem* cell = form.MSFlexGrid1->item(row, column);
        // -1 stands for a cell that has no item.
        return cell ? cell->data(Qt::UserRole).toInt() : -1;
    }
    static QColor back(const QPushButton* button) {
        // The Button role of the palette is where the category buttons' background is read from.
        return button->palette().color(QPalette::Button);
    }

    TempDataFolder data;
};
} // namespace

TEST_F(CatalogueWindowTest, FillsCellsInIdOrderAndStartsANewRowAfterTheLastColumn) {
    // IDs go in out of order, and 15 sits in category 2, so it must not appear.
    for (int id : {30, 10, 60, 20, 50, 40})
        add(id, 1, QStringLiteral("C%1").arg(id));
    add(15, 2, QStringLiteral("elsewhere"));
    auto form = open();
    ASSERT_EQ(form->MSFlexGrid1->columnCount(), 6);

    form->Option1_Click(1);
    // Six entries fill row 0 exactly, yet the grid has a second, empty row, because a new row
    // starts after the last column; row 0 reads 10 to 60 and every cell of row 1 is empty.
    EXPECT_EQ(form->MSFlexGrid1->rowCount(), 2);
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(idAt(*form, 0, column), 10 * (column + 1));
        EXPECT_EQ(idAt(*form, 1, column), -1);
    }
    EXPECT_EQ(form->MSFlexGrid1->item(0, 2)->text(), QStringLiteral("[00030] C30"));
    // Column width and row height are both 2300 twips, so cells are square.
    EXPECT_EQ(form->MSFlexGrid1->columnWidth(0), TwipsToPixels(2300));
    EXPECT_EQ(form->MSFlexGrid1->rowHeight(1), TwipsToPixels(2300));

    // A seventh entry, 70, lands at (1,0) in the row already there, so there are still two rows.
    add(70, 1, QStringLiteral("C70"));
    form->Option1_Click(1);
    EXPECT_EQ(form->MSFlexGrid1->rowCount(), 2);
    EXPECT_EQ(idAt(*form, 1, 0), 70);
}

TEST_F(CatalogueWindowTest, CellsShowTheirOwnPictureTheSpPictureInCategoryTenOrNoPicture) {
    add(1, 10, QStringLiteral("sp"));
    add(2, 10, QStringLiteral("sp missing"));
    add(3, 0, QStringLiteral("lower case name"));
    add(4, 0, QStringLiteral("unreadable"));
    add(5, 0, QStringLiteral("missing"));
    writePicture(QStringLiteral("SP000001.BMP"), Qt::red);
    writePicture(QStringLiteral("000002.BMP"), Qt::green); // not the picture of category 10
    writePicture(QStringLiteral("000003.bmp"), Qt::blue, QSize(20, 10));
    {
        // A file named like ID 4's picture but holding text.
        QFile broken(QDir(pictureFolder()).filePath(QStringLiteral("000004.BMP")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a bitmap");
    }
    // The fallback image is read from nopic.bmp in the data folder, which must already exist; its
    // size identifies the fallback in the checks below.
    const QSize noPicture =
        QImage(QDir(pictureFolder()).filePath(QStringLiteral("nopic.bmp"))).size();
    ASSERT_FALSE(noPicture.isEmpty());
    auto form = open();

    form->Option1_Click(10);
    // ID 1 shows its red SP picture, and ID 2 gets the fallback.
    EXPECT_EQ(form->CellPicture(0, 0).toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(form->CellPicture(0, 1).size(), noPicture);

    form->Option1_Click(0);
    // In category 0 the lower-case file is found (blue), the unreadable file gives a null pixmap
    // rather than the fallback, and ID 5, with no file, gets the fallback.
    EXPECT_EQ(form->CellPicture(0, 0).toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_TRUE(form->CellPicture(0, 1).isNull());
    EXPECT_EQ(form->CellPicture(0, 2).size(), noPicture);
}

TEST_F(CatalogueWindowTest, CategoryAndCellClicksPublishTheMailboxAndTheCaption) {
    for (int id : {10, 20, 30})
        add(id, 1, QStringLiteral("C%1").arg(id));
    add(40, 1, QVariant());
    auto form = open();
    // A fresh form starts in category 0 with its button highlighted.
    EXPECT_EQ(form->CategoryCode, QStringLiteral("0"));
    EXPECT_EQ(back(form->Option1[0]), Highlight);

    form->Option1_Click(1);
    // The title is the translated category caption, a colon and the selected cell's caption;
    // choosing category 1 selects its first ID, 10.
    const QString caption = Translate(QStringLiteral("Difylla"));
    EXPECT_EQ(form->CategoryCode, QStringLiteral("1"));
    EXPECT_EQ(form->CategoryCaption, caption);
    EXPECT_EQ(form->SelectedConstructionId, 10);
    EXPECT_EQ(form->windowTitle(), caption + QStringLiteral(": [00010] C10"));
    EXPECT_EQ(back(form->Option1[1]), Highlight);
    // Only the chosen button keeps the highlight, and it is also checked.
    EXPECT_EQ(back(form->Option1[0]), White);
    EXPECT_TRUE(form->Option1[1]->isChecked());

    form->MSFlexGrid1->setCurrentCell(0, 2);
    form->MSFlexGrid1_Click();
    EXPECT_EQ(form->SelectedConstructionId, 30);
    EXPECT_EQ(form->windowTitle(), caption + QStringLiteral(": [00030] C30"));
    // Clicking a cell leaves exactly one item selected.
    EXPECT_EQ(form->MSFlexGrid1->selectedItems().size(), 1);

    // A construction without a description is still a construction.
    form->MSFlexGrid1->setCurrentCell(0, 3);
    form->MSFlexGrid1_Click();
    EXPECT_EQ(form->SelectedConstructionId, 40);
    // ID 40 has no description, so its caption, and with it the title's tail, is empty.
    EXPECT_EQ(form->windowTitle(), caption + QStringLiteral(": "));

    // Four entries fill only columns 0 to 3, so (0,4) has no item; clicking it clears both the ID
    // and the grid's selected indexes.
    form->MSFlexGrid1->setCurrentCell(0, 4);
    form->MSFlexGrid1_Click();
    EXPECT_FALSE(form->SelectedConstructionId.has_value());
    EXPECT_EQ(form->windowTitle(), caption + QStringLiteral(": "));
    EXPECT_TRUE(form->MSFlexGrid1->selectedItems().isEmpty());
    EXPECT_TRUE(form->MSFlexGrid1->selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(CatalogueWindowTest, AnEmptyCategoryShowsOneEmptyRowAndSelectsNothing) {
    add(10, 1, QStringLiteral("C10"));
    auto form = open();
    form->Option1_Click(1);
    // The title from category 1 is kept to check that an empty category leaves it alone.
    const QString title = form->windowTitle();

    form->Option1_Click(2);
    EXPECT_EQ(form->CategoryCode, QStringLiteral("2"));
    // The empty category still has one row and a current cell at (0,0), but nothing is selected.
    EXPECT_EQ(form->MSFlexGrid1->rowCount(), 1);
    EXPECT_EQ(form->MSFlexGrid1->currentRow(), 0);
    EXPECT_EQ(form->MSFlexGrid1->currentColumn(), 0);
    EXPECT_TRUE(form->MSFlexGrid1->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_FALSE(form->SelectedConstructionId.has_value());
    EXPECT_EQ(form->windowTitle(), title);
}

TEST_F(CatalogueWindowTest, ReloadKeepsTheCellPositionUnlessTheNewFlagIsSet) {
    // Eight entries give row 0 IDs 1 to 6 and row 1 IDs 7 and 8.
    for (int id = 1; id <= 8; ++id)
        add(id, 3, QStringLiteral("C%1").arg(id));
    auto form = open();
    form->Option1_Click(3);

    // A changed construction: the same position is selected and published.
    form->MSFlexGrid1->setCurrentCell(0, 3);
    form->MSFlexGrid1_Click();
    // With the flag at 0, a reload keeps grid position (0,3), which holds ID 4.
    form->KeepSelectionFlag = 0;
    form->ReloadCatalogueTrigger(1);
    EXPECT_EQ(form->SelectedConstructionId, 4);
    EXPECT_EQ(form->MSFlexGrid1->currentColumn(), 3);

    // A deleted construction: the position now holds the next one.
    remove(4);
    // After ID 4 is removed, the list is 1, 2, 3, 5, 6, 7, 8, so column 3 holds 5.
    form->ReloadCatalogueTrigger(1);
    EXPECT_EQ(form->SelectedConstructionId, 5);
    EXPECT_EQ(form->MSFlexGrid1->currentColumn(), 3);

    // A new construction: the first cell.
    add(9, 3, QStringLiteral("C9"));
    form->KeepSelectionFlag = 1;
    // Flag 1 selects the first cell, and the reload sets the flag back to 0.
    form->ReloadCatalogueTrigger(1);
    EXPECT_EQ(form->SelectedConstructionId, 1);
    EXPECT_EQ(form->KeepSelectionFlag, 0);
    EXPECT_EQ(form->MSFlexGrid1->currentColumn(), 0);

    // A position that no longer exists leaves the first cell selected.
    form->MSFlexGrid1->setCurrentCell(1, 1);
    form->MSFlexGrid1_Click();
    EXPECT_EQ(form->SelectedConstructionId, 9);
    for (int id : {6, 7, 8, 9})
        remove(id);
    form->ReloadCatalogueTrigger(1);
    EXPECT_EQ(form->SelectedConstructionId, 1);

    // Clearing the trigger reloads nothing.
    remove(1);
    // A trigger of 0 does no reload, so the removed ID 1 is still shown at (0,0).
    form->ReloadCatalogueTrigger(0);
    EXPECT_EQ(idAt(*form, 0, 0), 1);
}

TEST_F(CatalogueWindowTest, NewAndDeleteAreOffInTheCategoriesMaintainedElsewhere) {
    // New (Command1) and Delete (Command3) are expected disabled in these categories and enabled
    // in the other tested ones, while Open (Command2) is expected enabled in all of them;
    // categories 6 and 11 are not tried.
    const std::set<int> off{7, 9, 10, 12, 13, 14, 15, 16, 17};
    auto form = open();
    for (int category : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 20}) {
        form->Option1_Click(category);
        const bool on = !off.contains(category);
        EXPECT_EQ(form->Command1->isEnabled(), on) << category;
        EXPECT_EQ(form->Command3->isEnabled(), on) << category;
        EXPECT_TRUE(form->Command2->isEnabled()) << category;
    }
}

TEST_F(CatalogueWindowTest, ResizeRecomputesColumnsMovesTheBarAndKeepsTheSelection) {
    for (int id = 1; id <= 8; ++id)
        add(id, 0, QStringLiteral("C%1").arg(id));
    auto form = open();
    // The form opens in category 0; with six columns, IDs 7 and 8 sit in row 1, so (1,1) is ID 8.
    form->MSFlexGrid1->setCurrentCell(1, 1);
    form->MSFlexGrid1_Click();
    ASSERT_EQ(form->SelectedConstructionId, 8);

    // Seven columns need a grid of 16100 twips: a window of 16410.
    form->resize(TwipsToPixels(16410), TwipsToPixels(12000));
    QApplication::processEvents();
    EXPECT_EQ(form->MSFlexGrid1->columnCount(), 7);
    EXPECT_EQ(form->SelectedConstructionId, 8);
    // With seven columns, ID 8 is the first cell of row 1, so the current cell follows it to (1,0)
    // and it stays selected.
    EXPECT_EQ(idAt(*form, 1, 0), 8);
    EXPECT_EQ(form->MSFlexGrid1->currentRow(), 1);
    EXPECT_EQ(form->MSFlexGrid1->currentColumn(), 0);
    const int height = PixelsToTwips(form->height());
    // Frame2's top is the form height less 120 twips, the button height and 380 twips, and the
    // grid is 2040 twips shorter than that top. For a 12000-twip form with a 375-twip button,
    // Frame2 would sit at 11125 and the grid would be 9085 high. One pixel of slack absorbs twip
    // rounding.
    const int frame2Top = height - 120 - PixelsToTwips(form->Command1->height()) - 380;
    EXPECT_NEAR(form->Frame2->y(), TwipsToPixels(frame2Top), 1);
    EXPECT_NEAR(form->MSFlexGrid1->height(), TwipsToPixels(frame2Top - 120 - 1920), 1);
}

TEST_F(CatalogueWindowTest, ButtonSixOpensTheSpecialBarAndItsReturnShowsCategoryZero) {
    add(1, 0, QStringLiteral("zero"));
    auto form = open();
    form->Option1_Click(4);

    // Button 6 shows Frame5 at the form's top-left and unchecks button 0.
    form->Option1_Click(6);
    EXPECT_TRUE(form->Frame5->isVisible());
    EXPECT_EQ(form->Frame5->pos(), QPoint(0, 0));
    EXPECT_FALSE(form->Option1[0]->isChecked());
    // The bar chooses its first special category.
    EXPECT_EQ(form->CategoryCode, QStringLiteral("51"));

    // Bar button 0 goes back: the bar hides, category 0 is chosen with button 0 checked, and its
    // first ID, 1, is selected.
    form->Option2_Click(0);
    EXPECT_FALSE(form->Frame5->isVisible());
    EXPECT_EQ(form->CategoryCode, QStringLiteral("0"));
    EXPECT_TRUE(form->Option1[0]->isChecked());
    EXPECT_EQ(form->SelectedConstructionId, 1);
}

TEST_F(CatalogueWindowTest, OnlyThePicturesOfShownCellsAreRead) {
    // 120 entries, each with a picture, fill 20 rows of six.
    for (int id = 1; id <= 120; ++id) {
        add(id, 0, QStringLiteral("C%1").arg(id));
        writePicture(QStringLiteral("%1.BMP").arg(id, 6, 10, QChar(u'0')), Qt::gray);
    }
    auto form = open();
    form->Option1_Click(0);
    // Loading reads no picture; the count rises only when grabbing the viewport makes it paint.
    EXPECT_EQ(form->PicturesRead(), 0);
    form->MSFlexGrid1->viewport()->grab();
    // Rows visible at once, plus one for a partly shown row; one screen may read at most six
    // pictures per such row.
    const int rowsShown = form->MSFlexGrid1->viewport()->height() / TwipsToPixels(2300) + 1;
    EXPECT_GT(form->PicturesRead(), 0);
    EXPECT_LE(form->PicturesRead(), 6 * rowsShown);

    form->MSFlexGrid1->scrollToBottom();
    form->MSFlexGrid1->viewport()->grab();
    // After scrolling to the bottom and painting again, the total stays within two screens' worth
    // rather than all 120.
    EXPECT_LE(form->PicturesRead(), 12 * rowsShown);
    // Cell (19,5) holds ID 120, the last one, and asking for its picture gives a non-null pixmap.
    EXPECT_FALSE(form->CellPicture(19, 5).isNull());
}

TEST_F(CatalogueWindowTest, AFailedReadIsReportedAndLeavesAnEmptyGrid) {
    add(1, 0, QStringLiteral("zero"));
    auto form = open();
    // The boxes are faked only after the form opened, so only the failed read's box is counted.
    FakeMessageBoxes boxes;
    data.app().MainConnection.close();
    form->Option1_Click(1);
    EXPECT_EQ(boxes.shown.size(), 1u);
    // The failure leaves one empty row and no selection.
    EXPECT_EQ(form->MSFlexGrid1->rowCount(), 1);
    EXPECT_FALSE(form->SelectedConstructionId.has_value());
}

// A long description never hides the number, and the caption keeps to its
// band below the picture, inside the cell.
TEST_F(CatalogueWindowTest, ACaptionKeepsItsNumberAndStaysBelowThePicture) {
    // The 80 extra W characters make the caption far wider than a cell.
    add(12, 1, QStringLiteral("Two-leaf tilt and turn window with fanlight ") + QString(80, u'W'));
    writePicture(QStringLiteral("000012.BMP"), Qt::red, QSize(153, 153));
    auto form = open();
    form->Option1_Click(1);
    QTableWidget* grid = form->MSFlexGrid1;
    const QModelIndex cell = grid->model()->index(0, 0);
    const QRect rect = grid->visualRect(cell);

    const QFontMetrics metrics(grid->font());
    // The caption is fitted to the cell width less 4 pixels. A long one keeps its numbered start,
    // ends with an ellipsis (U+2026) and fits the width. A short one comes back unchanged.
    const QString shown =
        ShownCatalogueCaption(grid->item(0, 0)->text(), metrics, rect.width() - 4);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("[00012] Two-leaf"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(shown), rect.width() - 4);
    EXPECT_EQ(ShownCatalogueCaption(QStringLiteral("[00012] Door"), metrics, rect.width()),
              QStringLiteral("[00012] Door"));

    // The cell as the grid paints it: red picture above, caption band free of it.
    QImage image(rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(grid->font());
        // The option copies the grid viewport's state and font and puts the cell's size at the
        // origin, so the delegate paints the cell as the grid would.
        QStyleOptionViewItem option;
        option.initFrom(grid->viewport());
        option.rect = QRect(QPoint(0, 0), rect.size());
        option.font = grid->font();
        grid->itemDelegate()->paint(&painter, option, cell);
    }
    // The band is one line of the grid font at the bottom of the cell; red pixels are counted
    // above it and inside it.
    const int band = metrics.height();
    int redAbove = 0;
    int redInBand = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::red))
                ++(y < image.height() - band ? redAbove : redInBand);
    EXPECT_GT(redAbove, 0);
    EXPECT_EQ(redInBand, 0);
}
