/*
 * Drives the special designer window Form8 through its setup, canvas editing, modes and database
 * reads. It uses a temporary data folder, fake message boxes, and a fake catalogue mailbox that
 * supplies the category and the selected construction id. The fixture sets English and opens a
 * window on request, keeping it in a QPointer so TearDown deletes it only while it still exists.
 * Canvas tests turn grid lines and squares into pixel points, send mouse events to Picture1 and
 * compare the editor's bar list, cell list and cell table. Open-mode tests first insert Kufomata
 * rows and point the mailbox at them.
 */
#include "drawing/canvas_widget.h"
#include "fake_catalogue_mailbox.h"
#include "fake_message_boxes.h"
#include "shell/window_helpers.h"
#include "special/special_designer_setup.h"
#include "special/special_designer_window.h"
#include "stored_construction/designer_captions.h"
#include "stored_construction/series_matrix.h"
#include "synthetic_input.h"
#include "temp_data_folder.h"

#include "controls/flex_grid.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
// The canvas at load is 400 pixels (6000 twips): margin 200, frame 280 and a
// grid unit of 630 twips, so grid line g lies at 480 + 630 g twips.
QPoint gridPoint(int x, int y) {
    // At 15 twips per pixel, as 400 pixels for 6000 twips gives, gridPoint(3, 5) is (2370 / 15,
    // 3630 / 15) = (158, 242). Integer division rounds down.
    return {(480 + 630 * x) / TwipsPerPixel, (480 + 630 * y) / TwipsPerPixel};
}

// A point inside square (column, row) as the pick tool maps it.
QPoint pickPoint(int column, int row) {
    // Counts from the 200-twip margin rather than the first grid line, so pickPoint(6, 4) is (3980
    // / 15, 2720 / 15) = (265, 181).
    return {(200 + 630 * column) / TwipsPerPixel, (200 + 630 * row) / TwipsPerPixel};
}

// Sends one key press per character, with the character as the event text and no release. Each
// press therefore goes through the widget's own input filtering.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Any non-white pixel counts as drawing. An all-white canvas is scanned whole before false is
// returned.
bool hasDrawing(CanvasWidget* canvas) {
    const QImage& image = canvas->Canvas().Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// Cells without an item give an empty string, so each list index still matches its column.
QStringList columnTexts(const QTableWidget* grid, int row) {
    QStringList texts;
    for (int c = 0; c < grid->columnCount(); ++c)
        texts << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
    return texts;
}

QStringList entries(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

class SpecialDesigner : public ::testing::Test {
protected:
    void SetUp() override {
        folder.app().LanguageIndex = 2; // English
        folder.app().TranslationCache.clear();
        mailbox.categoryCode = QStringLiteral("51");
        mailbox.categoryCaption = QStringLiteral("Doors 51");
    }

    // The window is not shown here. Tests that need visibility or focus call show() themselves.
    Form8* open() {
        window = new Form8(mailbox);
        return window;
    }

    // A move comes before the press and release, as a real pointer would send them. A later test
    // shows the press acts at its own point, whatever the move named.
    void press(QPoint at) {
        SendMouse(window->Picture1, QEvent::MouseMove, at);
        SendMouse(window->Picture1, QEvent::MouseButtonPress, at, Qt::LeftButton);
        SendMouse(window->Picture1, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

    // Stores the drawing in Korbel and the per-cell flags in fores under category 51, and returns
    // the new row id.
    int insertConstruction(const QString& description, const QString& drawing,
                           const QString& flags) {
        auto id = folder.app().MainConnection.execute(
            QStringLiteral("INSERT INTO Kufomata (Katigoria, Perigrafi, Korbel, fores) "
                           "VALUES (51, ?, ?, ?)"),
            {description, drawing, flags});
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(id.ok()) << id.errorMessage().toStdString();
        return static_cast<int>(folder.app().MainConnection.lastInsertId());
    }

    TempDataFolder folder;
    FakeMessageBoxes boxes;
    FakeCatalogueMailbox mailbox;
    QPointer<Form8> window;

    void TearDown() override { delete window; }
};

// Checks the tab captions and the fixed choice lists filled at setup.
TEST_F(SpecialDesigner, SetupCaptionsTheTabsAndFillsTheFixedLists) {
    Form8* w = open();
    EXPECT_EQ(w->SSTab1->count(), 3);
    EXPECT_EQ(w->SSTab1->tabText(1), QStringLiteral("Picture"));
    EXPECT_EQ(w->SSTab1->tabText(2), QStringLiteral("Construction"));
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_FALSE(w->CloneFlag);
    // Command18 stays hidden until a stored construction is opened.
    EXPECT_FALSE(w->Command18->isVisibleTo(w));
    EXPECT_EQ(w->Label7[38]->text(), QStringLiteral("Pie"));
    EXPECT_EQ(w->SupplierTable, QStringLiteral("ETAIRIES_PROFIL"));

    EXPECT_EQ(entries(w->Combo2), (QStringList{"  / ", "  X "}));
    EXPECT_EQ(entries(w->Combo3),
              (QStringList{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"}));
    EXPECT_EQ(entries(w->Combo6), entries(w->Combo3));
    EXPECT_EQ(entries(w->Combo4), (QStringList{"Width", "Height"}));
    EXPECT_EQ(entries(w->Combo5), (QStringList{"  - ", "  + "}));
    EXPECT_EQ(entries(w->Combo9[1]), (QStringList{"45", "90", "135"}));
    EXPECT_EQ(entries(w->Combo14[0]), (QStringList{"/", "X"}));
    EXPECT_EQ(entries(w->Combo14[3]).size(), 9);
    EXPECT_EQ(w->Combo13->count(), 100);
    // Combo13 holds 100 entries and starts on the second one.
    EXPECT_EQ(w->Combo13->currentIndex(), 1);
    EXPECT_EQ(w->Combo11[0]->currentIndex(), 1);
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(w->Combo11[k]->currentIndex(), 0) << k;
    EXPECT_EQ(w->Combo2->currentIndex(), 0);

    // The item data codes come in display order, not numeric order, so each entry's code is
    // checked at its position.
    const std::vector<int> codes{0, 1, 3, 4, 5, 8, 11, 7, 6, 12, 21, 10, 2, 13, 15, 18};
    ASSERT_EQ(w->Combo12->count(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(w->Combo12->itemData(i).toInt(), codes[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(w->Combo12->itemText(0), QStringLiteral("Profile gaskets"));
    // -1 means no gasket kind is selected at start.
    EXPECT_EQ(w->Combo12->currentIndex(), -1);
}

// The cutting grid has 30 columns. Variant v owns columns 5 + 2v and 6 + 2v, so the nine variants
// fill 5 to 22.
TEST_F(SpecialDesigner, SetupLaysOutTheCuttingListAndAccessoryGrids) {
    Form8* w = open();
    QTableWidget* cutting = w->MSFlexGrid2;
    ASSERT_EQ(cutting->columnCount(), 30);
    EXPECT_EQ(cutting->rowCount(), 1);
    const QStringList headings = columnTexts(cutting, 0);
    EXPECT_EQ(headings[1], QStringLiteral("Profile"));
    EXPECT_EQ(headings[3], QStringLiteral("Angles"));
    EXPECT_EQ(headings[4], QStringLiteral("Calculation"));
    for (int v = 0; v < 9; ++v) {
        EXPECT_EQ(headings[5 + 2 * v], QStringLiteral("+/-"));
        EXPECT_EQ(headings[6 + 2 * v], QStringLiteral("Pie."));
        // The designed widths, or what the widest adjustment and the heading
        // need in this font.
        EXPECT_GE(cutting->columnWidth(5 + 2 * v), 600 / 15);
        EXPECT_GE(cutting->columnWidth(6 + 2 * v), 400 / 15);
    }
    EXPECT_EQ(cutting->columnWidth(1), 3000 / 15);
    EXPECT_EQ(cutting->columnWidth(3), 750 / 15);
    EXPECT_EQ(cutting->columnWidth(4), 1300 / 15);
    for (int c : {0, 2, 23, 29})
        EXPECT_EQ(cutting->columnWidth(c), 0) << c; // one twip: hidden

    // Every accessory grid has five rows, a heading row of N, / and C1 to C9, and a first row
    // starting 1, 1 followed by zeros.
    for (QTableWidget* accessories : w->MSFlexGrid4) {
        ASSERT_EQ(accessories->rowCount(), 5);
        EXPECT_EQ(columnTexts(accessories, 0),
                  (QStringList{"N", "/", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"}));
        EXPECT_EQ(columnTexts(accessories, 1),
                  (QStringList{"1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
        EXPECT_EQ(columnTexts(accessories, 4)[0], QStringLiteral("4"));
    }
    EXPECT_EQ(columnTexts(w->MSFlexGrid3, 0)[1], QStringLiteral("Item"));
}

TEST_F(SpecialDesigner, TheConstructionTabNeedsNoSidewaysScrollingInGreekOrEnglish) {
    // Language 1 is Greek and 2 is English. Each opens its own window and must fit the
    // construction tab without a horizontal range.
    for (int language : {1, 2}) {
        folder.app().LanguageIndex = static_cast<quint8>(language);
        folder.app().TranslationCache.clear();
        Form8* w = open();
        w->show();
        w->SSTab1->setCurrentIndex(2);
        // Events are processed twice before the scroll bar is read, so layout requests posted
        // during the first pass also run.
        QApplication::processEvents();
        QApplication::processEvents();
        auto* scroll = w->SSTab1->widget(2)->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << language;
        // Deleting through the loop clears the QPointer, so TearDown does not delete the window
        // again.
        delete w;
    }
}

// A valid first index with an out-of-range second falls back only on the second, as 2 with 12
// shows. A first of 0, 12 or 200 gives L1 and L2 for both, even a second of 4 that would otherwise
// read German. A second of 0 is named, as 3 with 0 shows.
TEST(DesignerCaptions, ExtraLanguageLabelsFallBackToL1AndL2) {
    const auto names = DefaultLanguageNames();
    struct Case {
        int first, second;
        const char* label0;
        const char* label1;
    };
    const Case cases[] = {
        {0, 5, "L1", "L2"},   {2, 4, "English", "German"}, {12, 4, "L1", "L2"},
        {200, 2, "L1", "L2"}, {2, 12, "English", "L2"},    {3, 0, "France", "Latin Greek"},
    };
    for (const Case& c : cases) {
        const auto [label0, label1] = ExtraLanguageLabels(names, c.first, c.second);
        EXPECT_EQ(label0, QString::fromUtf8(c.label0)) << c.first << "," << c.second;
        EXPECT_EQ(label1, QString::fromUtf8(c.label1)) << c.first << "," << c.second;
    }
}

TEST_F(SpecialDesigner, LanguageLabelsOfTheWindowFollowTheExtraLanguages) {
    folder.app().ExtraLanguage1 = 0;
    folder.app().ExtraLanguage2 = 4;
    Form8* w = open();
    EXPECT_EQ(w->Label8[0]->text(), QStringLiteral("L1"));
    EXPECT_EQ(w->Label8[1]->text(), QStringLiteral("L2"));
    // Deleting clears the QPointer, so open() can take a new window and TearDown deletes only that
    // one.
    delete window;

    folder.app().ExtraLanguage1 = 2;
    folder.app().ExtraLanguage2 = 14;
    w = open();
    EXPECT_EQ(w->Label8[0]->text(), QStringLiteral("English"));
    EXPECT_EQ(w->Label8[1]->text(), QStringLiteral("L2"));
}

// Tool tips keep their Greek text although the window runs in English.
TEST_F(SpecialDesigner, CanvasButtonsCarryTheirNamesAsToolTipsUntranslated) {
    Form8* w = open();
    EXPECT_EQ(w->Command4[0]->toolTip(), QStringLiteral("Επιλογή δομικού"));
    EXPECT_EQ(w->Command4[1]->toolTip(), QStringLiteral("Κάθετη κολώνα"));
    EXPECT_EQ(w->Command4[2]->toolTip(), QStringLiteral("Οριζόντια κολώνα"));
    EXPECT_EQ(w->Command6->toolTip(), QStringLiteral("Αναίρεση κολώνας"));
    EXPECT_EQ(w->Command9->toolTip(), QStringLiteral("Αλλαγή φοράς"));
    EXPECT_EQ(w->Command8[0]->toolTip(), QStringLiteral("Σταθερό"));
    EXPECT_EQ(w->Command8[4]->toolTip(), QStringLiteral("Δίφυλλο  απλό ανοιγόμενο"));
    EXPECT_EQ(w->Command8[15]->toolTip(), QStringLiteral("Φεγγίτης με κορδόνι"));
}

// A fresh window holds only the end entry of the bar list and one cell over the whole frame, on a
// 6000-twip canvas with something drawn.
TEST_F(SpecialDesigner, LoadDrawsTheEmptyFrameWithItsOneCell) {
    Form8* w = open();
    EXPECT_EQ(w->Editor.List2, QStringList{"******"});
    EXPECT_EQ(w->Editor.List1, QStringList{"00:01,01=08X08"});
    EXPECT_EQ(w->Editor.CanvasWidth, 6000);
    EXPECT_TRUE(hasDrawing(w->Picture1));
}

// A bar, two texts and a direction flag are changed first. Switching to new mode must undo all of
// them.
TEST_F(SpecialDesigner, NewModeCaptionsTheCategoryAndClearsTheDrawing) {
    Form8* w = open();
    w->Command4_Click(1);
    press(gridPoint(3, 5));
    w->Text1->setText(QStringLiteral("old"));
    w->Text6->setText(QStringLiteral("old"));
    w->Editor.Model.CellTable[0].DirectionFlag = -1;

    w->Option1_Click(1);
    EXPECT_EQ(w->Option1, Form8::DesignerMode::New);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Νέα εισαγωγή κατασκευής στην κατηγορία: Doors 51"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_TRUE(w->Text6->text().isEmpty());
    EXPECT_EQ(w->Editor.List2, QStringList{"******"});
    EXPECT_EQ(w->Editor.List1, QStringList{"00:01,01=08X08"});
    EXPECT_EQ(w->Editor.Model.CellTable[0].DirectionFlag, 0);
    // The first series matrix is reset to its full 24000-character length.
    EXPECT_EQ(w->Label5[0].size(), 24000);
    EXPECT_EQ(w->Label5[1].left(12), QStringLiteral("000,00000,00"));
    EXPECT_FALSE(w->Command12->isVisibleTo(w));
    EXPECT_FALSE(w->Command18->isVisibleTo(w));
}

// With CloneFlag set, the mode still switches to new but the window's contents are left alone.
TEST_F(SpecialDesigner, CloneFlagKeepsTheWindowAsItIs) {
    Form8* w = open();
    w->Text1->setText(QStringLiteral("kept"));
    w->CloneFlag = true;
    w->Option1_Click(1);
    EXPECT_EQ(w->Option1, Form8::DesignerMode::New);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("kept"));
}

// Each added bar goes before the end entry. The vertical bar at (3, 5) and the horizontal one at
// (5, 2) split the frame into three cells.
TEST_F(SpecialDesigner, BarsAreAddedWherePressedAndADuplicateIsRefused) {
    Form8* w = open();
    w->Command4_Click(1);
    press(gridPoint(3, 5));
    EXPECT_EQ(w->Editor.List2, (QStringList{"30-38k", "******"}));
    EXPECT_EQ(w->Editor.LineCount, 1);

    w->Command4_Click(2);
    press(gridPoint(5, 2));
    EXPECT_EQ(w->Editor.List2, (QStringList{"30-38k", "32-82o", "******"}));
    EXPECT_EQ(w->Editor.Model.CellCount, 3);

    // This press is refused, so no entry is added, and Shape1 turns red.
    press(gridPoint(6, 2));
    EXPECT_EQ(w->Editor.List2.size(), 3);
    EXPECT_TRUE(w->Editor.Shape1Red);
    EXPECT_EQ(w->Shape1->palette().color(QPalette::Window), QColor(255, 0, 0));

    // A press on the frame adds nothing.
    press(gridPoint(4, 8));
    ASSERT_EQ(w->Editor.List2.size(), 3);

    // A press acts where it happens, whatever point the last move named.
    w->Command4_Click(1);
    SendMouse(w->Picture1, QEvent::MouseMove, gridPoint(1, 5));
    SendMouse(w->Picture1, QEvent::MouseButtonPress, gridPoint(6, 5), Qt::LeftButton);
    EXPECT_EQ(w->Editor.List2.at(2), QStringLiteral("62-68k"));
}

// Command6 removes the last bar added. Command5 then clears the rest, leaving one cell and no
// lines.
TEST_F(SpecialDesigner, UndoAndClearTakeBarsAway) {
    Form8* w = open();
    w->Command4_Click(1);
    press(gridPoint(3, 5));
    press(gridPoint(6, 5));
    w->Command6_Click();
    EXPECT_EQ(w->Editor.List2, (QStringList{"30-38k", "******"}));
    EXPECT_EQ(w->Editor.Model.CellCount, 2);

    w->Command5_Click();
    EXPECT_EQ(w->Editor.List2, QStringList{"******"});
    EXPECT_EQ(w->Editor.Model.CellCount, 1);
    EXPECT_EQ(w->Editor.LineCount, 0);
}

TEST_F(SpecialDesigner, PickModeGivesTheClickedCellThePaletteTypeAndFlipInvertsIt) {
    Form8* w = open();
    w->Command4_Click(1);
    press(gridPoint(3, 5));

    w->Command8_Click(5);
    EXPECT_EQ(w->Editor.CanvasTool, CanvasToolKind::Pick);
    press(pickPoint(6, 4));
    EXPECT_EQ(w->Editor.List1, (QStringList{"00:01,01=03X08", "05:01,04=05X08"}));
    EXPECT_EQ(w->Editor.Model.CellTable[1].CellType, 5);

    // Command9 flips only the picked cell, to -1.
    w->Command9_Click();
    EXPECT_EQ(w->Editor.Model.CellTable[1].DirectionFlag, -1);
    EXPECT_EQ(w->Editor.Model.CellTable[0].DirectionFlag,
              0); // fixed glass keeps its flag
}

// Moving the pointer onto the window outside Picture1 must hide both the line preview and the cell
// preview.
TEST_F(SpecialDesigner, PointerOnTheWindowBackgroundHidesThePreviews) {
    Form8* w = open();
    w->Command4_Click(1);
    SendMouse(w->Picture1, QEvent::MouseMove, gridPoint(3, 5));
    EXPECT_TRUE(w->Editor.PreLine.Visible);
    SendMouse(w, QEvent::MouseMove, QPoint(2, 2));
    EXPECT_FALSE(w->Editor.PreLine.Visible);
    EXPECT_FALSE(w->Editor.PreDomi.Visible);
}

// One zoom-in makes the canvas 6500 twips, 433 pixels. The canvas width in twips follows the
// widget at 15 twips per pixel.
TEST_F(SpecialDesigner, ZoomGrowsAndShrinksTheCanvasNotBelow1500Twips) {
    Form8* w = open();
    w->Command2_Click(0);
    EXPECT_EQ(w->Picture1->width(), 6500 / 15);
    EXPECT_EQ(w->Editor.CanvasWidth, w->Picture1->width() * 15);
    EXPECT_TRUE(hasDrawing(w->Picture1));

    // Twenty zoom-outs reach the 1500-twip floor and stop there, giving a 100-pixel square.
    for (int i = 0; i < 20; ++i)
        w->Command2_Click(1);
    EXPECT_EQ(w->Picture1->width(), 100);
    EXPECT_EQ(w->Editor.CanvasWidth, 1500);
    EXPECT_EQ(w->Picture1->height(), 100);

    // The pointer maps on the zoomed canvas: grid line 4 lies in the middle.
    w->Command4_Click(1);
    press(QPoint(50, 50));
    EXPECT_EQ(w->Editor.List2.first(), QStringLiteral("40-48k"));
}

// Command7 shows the sample picture without setting a construction width or height. A click on the
// sample hides it again.
TEST_F(SpecialDesigner, SampleShowsTheDrawingAtSampleSizeAndHidesOnClick) {
    Form8* w = open();
    w->Command7_Click();
    EXPECT_TRUE(w->Picture2->isVisibleTo(w));
    EXPECT_TRUE(hasDrawing(w->Picture2));
    EXPECT_EQ(w->Editor.Model.ConstructionWidth, 0);
    EXPECT_EQ(w->Editor.Model.ConstructionHeight, 0);

    SendMouse(w->Picture2, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    SendMouse(w->Picture2, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton);
    EXPECT_FALSE(w->Picture2->isVisibleTo(w));
}

TEST_F(SpecialDesigner, OpenModeRestoresDrawingCellTypesAndDirectionFlags) {
    // The padded description checks trimming. The flags "01" should leave cell 0 at 0 and give
    // cell 1 the flag -1.
    const int id = insertConstruction(QStringLiteral("  Door  "),
                                      QStringLiteral("30-38k******00:01,01=03X0805:01,04=05X08"),
                                      QStringLiteral("01"));
    mailbox.selectedId = id;
    Form8* w = open();
    w->Option1_Click(2);

    EXPECT_EQ(w->OpenedConstructionId, id);
    // The title carries the id padded to six digits, then the trimmed description.
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Μεταβολή κατασκευής: [%1] Door").arg(id, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("Door"));
    EXPECT_EQ(w->Editor.List2, (QStringList{"30-38k", "******"}));
    EXPECT_EQ(w->Editor.LineCount, 1);
    EXPECT_EQ(w->Editor.List1, (QStringList{"00:01,01=03X08", "05:01,04=05X08"}));
    EXPECT_EQ(w->Editor.Model.CellCount, 2);
    EXPECT_EQ(w->Editor.Model.CellTable[1].CellType, 5);
    EXPECT_EQ(w->Editor.Model.CellTable[0].DirectionFlag, 0);
    EXPECT_EQ(w->Editor.Model.CellTable[1].DirectionFlag, -1);
    EXPECT_TRUE(w->Command18->isVisibleTo(w));
    // A successful open shows no message box.
    EXPECT_TRUE(boxes.shown.empty());

    // The catalogue's selection moving on changes nothing for the open window.
    mailbox.selectedId = id + 1;
    EXPECT_EQ(w->OpenedConstructionId, id);

    // The loaded drawing is edited like a new one.
    w->Command4_Click(2);
    press(gridPoint(5, 2));
    EXPECT_EQ(w->Editor.List2, (QStringList{"30-38k", "32-82o", "******"}));
}

// An id with no row leaves the title's brackets and name empty, keeps the default drawing and
// shows one message box.
TEST_F(SpecialDesigner, OpenModeOfAMissingRowReadsNothing) {
    mailbox.selectedId = 4242;
    Form8* w = open();
    w->Option1_Click(2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Μεταβολή κατασκευής: [] "));
    EXPECT_EQ(w->Editor.List2, QStringList{"******"});
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// A row whose bitmap exists in the Vantrakuf folder, named after its six-digit id, is shown in
// Frame3 at the position of the first palette button.
TEST_F(SpecialDesigner, OpenModeOfAPictureOnlyRowShowsItsPictureOverThePalette) {
    const int id = insertConstruction(QStringLiteral("Shown by picture"), QStringLiteral("F"),
                                      QString(60, u'0'));
    const QString folderPath = folder.dataPath() + QStringLiteral("/Vantrakuf");
    QDir().mkpath(folderPath);
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(
        folderPath + QStringLiteral("/%1.BMP").arg(id, 6, 10, QLatin1Char('0')), "BMP"));
    mailbox.selectedId = id;
    Form8* w = open();
    w->Option1_Click(2);
    EXPECT_TRUE(w->Frame3->isVisibleTo(w));
    EXPECT_FALSE(w->Image2->pixmap().isNull());
    EXPECT_EQ(w->Frame3->pos(), w->Command8[0]->pos());
    EXPECT_EQ(w->Editor.List2, QStringList{"******"});
}

TEST_F(SpecialDesigner, ClosingTheWindowSwitchesTheCatalogueOnAgain) {
    Form8* w = open();
    // SwitchOffWhileOpen disables the catalogue window for as long as the designer lives.
    SwitchOffWhileOpen(mailbox.catalogueWindow(), w);
    EXPECT_FALSE(mailbox.window.isEnabled());
    w->show();
    w->close();
    // Running the posted deferred deletes destroys the closed window, which clears the QPointer
    // and enables the catalogue again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(mailbox.window.isEnabled());
}

// Closing the MDI subwindow must destroy the designer in the same way as closing the window
// itself.
TEST_F(SpecialDesigner, ClosingItsSubwindowDestroysTheDesignerAndSwitchesTheCatalogueOn) {
    QMdiArea area;
    Form8* w = open();
    QMdiSubWindow* sub = area.addSubWindow(w);
    SwitchOffWhileOpen(mailbox.catalogueWindow(), w);
    area.show();
    sub->show();
    w->Option1_Click(1);
    sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(mailbox.window.isEnabled());
}

// Command12 records in the application that the price list was opened from this designer.
TEST_F(SpecialDesigner, PriceListButtonRecordsTheSpecialDesigner) {
    folder.app().PriceListFromForm8 = false;
    Form8* w = open();
    w->Command12_Click();
    EXPECT_TRUE(folder.app().PriceListFromForm8);
}

// Companies come from ETAIRIES_PROFIL with nothing chosen. Choosing one after new mode leaves the
// series grid hidden and empty, Text8[0] hidden and both matrices at their defaults.
TEST_F(SpecialDesigner, CompaniesAreListedButNoFiguresPerSeriesAreShownOrFilled) {
    Form8* w = open();
    EXPECT_EQ(w->SupplierTable, QStringLiteral("ETAIRIES_PROFIL"));
    ASSERT_GE(w->Combo7->count(), 2);
    EXPECT_EQ(w->Combo7->itemText(0), QStringLiteral("Example Aluminium Co."));
    EXPECT_EQ(w->Combo7->currentIndex(), -1);

    w->show();
    w->Option1_Click(1);
    w->Combo7->setCurrentIndex(1);
    EXPECT_EQ(w->Combo7->currentIndex(), 1);
    EXPECT_FALSE(w->MSFlexGrid5->isVisible());
    EXPECT_EQ(w->MSFlexGrid5->rowCount(), 0);
    EXPECT_FALSE(w->Text8[0]->isVisible());
    EXPECT_EQ(w->Label5[0], DefaultSeriesMatrix());
    EXPECT_EQ(w->Label5[1], DefaultSeriesMatrix());
}

TEST_F(SpecialDesigner, SizeLimitBoxesTakeFourDigitsOnly) {
    Form8* w = open();
    // Letters and '-' are dropped and input stops at four digits, so "12a3-45" becomes "1234".
    // Text6 drops only '@'.
    typeText(w->Text5[0], QStringLiteral("12a3-45"));
    EXPECT_EQ(w->Text5[0]->text(), QStringLiteral("1234"));
    typeText(w->Text6, QStringLiteral("a@b"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("ab"));
}

TEST_F(SpecialDesigner, OpenModeReadsTheSharedColumnsAsTheStandardDesignerDoes) {
    // A special row: its extras text goes on behind the two free texts, and
    // its matrix columns hold the picture path and the cutting list.
    const QString head = QStringLiteral("free one").leftJustified(80, u'@') +
                         QStringLiteral("free two").leftJustified(80, u'@');
    const QString profiles = QStringLiteral("Basic").leftJustified(24000, u'@');
    // MinMaxKuf holds four four-digit limits, read as 400, 500, 1600 and 2400. NumGen values are
    // shown with a decimal comma, as 7.5 becomes "7,5".
    auto added = folder.app().MainConnection.execute(
        QStringLiteral("INSERT INTO Kufomata (Katigoria, Perigrafi, Kodekf, NumTxt1, NumTxt2, "
                       "NumGen1, NumGen2, NumGen3, MinMaxKuf, Prosteta, NewKerdos, Ergatora, "
                       "Korbel, fores) VALUES (51, 'Door', 'D-1', 'one', 'two', 7.5, 2, 3.25, "
                       "'0400050016002400', ?, '-', ?, '******00:01,01=08X08', '1')"),
        {head + QStringLiteral("0001000000"), profiles});
    ASSERT_TRUE(added.ok()) << added.errorMessage().toStdString();
    mailbox.selectedId = static_cast<int>(folder.app().MainConnection.lastInsertId());
    Form8* w = open();
    w->Option1_Click(2);

    EXPECT_EQ(w->Text2->text(), QStringLiteral("D-1"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("one"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("two"));
    const QStringList limits{"400", "500", "1600", "2400"};
    const QStringList figures{"7,5", "2", "3,25"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->Text5[static_cast<size_t>(i)]->text(), limits[i]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->Text9[static_cast<size_t>(i)]->text(), figures[i]);
    EXPECT_EQ(w->Text6->text(), QStringLiteral("free one"));
    EXPECT_EQ(w->Text7->text(), QStringLiteral("free two"));
    // fores "1" gives the single cell the direction flag -1.
    EXPECT_EQ(w->Editor.Model.CellTable[0].DirectionFlag, -1);
    // The matrices are the window's own; nothing of the row is read into them.
    EXPECT_EQ(w->Label5[0], DefaultSeriesMatrix());
    EXPECT_EQ(w->Label5[1], DefaultSeriesMatrix());
    // The row names no company: the first one is chosen.
    EXPECT_EQ(w->Combo7->currentIndex(), 0);
}
} // namespace
