/*
 * Drives the standard designer window (Form1) end to end against a temporary data folder, fake
 * message boxes and a fake catalogue mailbox. The fixture opens a window in new mode (1) or in
 * open mode (2) for the mailbox's selected id, stores construction rows, and converts grid lines
 * to canvas pixels so that simulated mouse input can place bars and pick cells. Closes and saves
 * destroy the window through deferred deletion, so tests call settle before checking the QPointer.
 * Storage tests check the database row, the picture file in the data folder's Vantrakuf folder,
 * the messages shown and the catalogue reloads requested.
 */
#include "designer/standard_designer_window.h"

#include "controls/xp_button.h"
#include "designer/designer_canvas_previews.h"
#include "drawing/canvas_widget.h"
#include "fake_catalogue_mailbox.h"
#include "fake_message_boxes.h"
#include "other_workstation.h"
#include "picture_files.h"
#include "shell/translation.h"
#include "shell/window_helpers.h"
#include "stored_construction.h"
#include "stored_construction/construction_row.h"
#include "stored_construction/series_matrix.h"
#include "stored_construction/standard_designer_storage.h"
#include "synthetic_input.h"
#include "temp_data_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
// Grid line g of the canvas, in pixels: the editor's unit is 697.5 twips
// and its grid starts 510 twips in.
int gridPixel(double g) {
    return static_cast<int>((697.5 * g + 510) / 15);
}

class StandardDesignerWindow : public ::testing::Test {
protected:
    // The mailbox category and caption are set before construction, and the mode is applied only
    // once the window is shown.
    QPointer<Form1> open(int mode, const QString& category = QStringLiteral("3")) {
        mailbox.categoryCode = category;
        mailbox.categoryCaption = QStringLiteral("Doors");
        QPointer<Form1> form = new Form1(mailbox);
        form->show();
        form->Option1_Click(mode);
        return form;
    }

    // Stores a construction and makes it the catalogue's selection.
    int storeSelected(ConstructionRow row) {
        // Category 3 matches open's default, so the stored row belongs to the category the window
        // opens under.
        row.Katigoria = 3;
        auto added = InsertConstructionRow(data.app().MainConnection, row);
        EXPECT_TRUE(added);
        // A failed insert has already failed the test; the selection then falls back to 0.
        mailbox.selectedId = added.ok() ? *added : 0;
        return mailbox.selectedId.value_or(0);
    }

    // Runs the deletion a close asked for.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void moveTo(Form1& form, int gx, int gy) {
        MouseMove(form.Picture1, QPoint(gridPixel(gx), gridPixel(gy)));
    }

    // The move comes before the click, as it would with a real pointer; tool 1 draws a vertical
    // bar and tool 2 a horizontal one, per the bar test below.
    void addBar(Form1& form, int tool, int gx, int gy) {
        form.Command4_Click(tool);
        moveTo(form, gx, gy);
        MouseClick(form.Picture1, QPoint(gridPixel(gx), gridPixel(gy)));
    }

    // A click on the square of column c and row r (1..8) in pick mode.
    void pick(Form1& form, int column, int row) {
        // Square c spans grid lines c-1 and c, so c-0.5 aims at its middle; pick(6, 7) clicks
        // pixel (289, 336).
        const QPoint at(gridPixel(column - 0.5), gridPixel(row - 0.5));
        MouseMove(form.Picture1, at);
        MouseClick(form.Picture1, at);
    }

    void clickGrid(Form1& form, int row, int column) {
        Q_EMIT form.MSFlexGrid5->cellClicked(row, column);
    }

    int rowCount() {
        auto count =
            data.app().MainConnection.selectFirst(QStringLiteral("select count(*) from Kufomata"));
        return (**count)[0].toInt();
    }

    // Picture files are named after six-digit ids, so this lists every stored picture and nothing
    // else.
    QStringList pictures() {
        return QDir(data.dataPath() + QStringLiteral("/Vantrakuf"))
            .entryList({QStringLiteral("0*.BMP")}, QDir::Files);
    }

    TempDataFolder data;
    FakeMessageBoxes boxes;
    FakeCatalogueMailbox mailbox;
};
} // namespace

TEST_F(StandardDesignerWindow, ANewConstructionStartsEmptyWithDefaultsAndTheFirstCompany) {
    // Language 1 gives the Greek title and labels checked below.
    data.app().LanguageIndex = 1;
    auto form = open(1);
    EXPECT_EQ(form->focusWidget(), form->Text1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Νέα εισαγωγή κατασκευής στην κατηγορία: Doors"));
    EXPECT_TRUE(form->Text1->text().isEmpty());
    EXPECT_TRUE(form->Text6->text().isEmpty());
    EXPECT_TRUE(form->Text7->text().isEmpty());
    EXPECT_EQ(form->Label5[0], DefaultSeriesMatrix());
    EXPECT_EQ(form->Label5[1], DefaultSeriesMatrix());
    EXPECT_TRUE(form->Command12->isHidden());
    // A new construction holds only the end marker and one cell covering all 8×8 squares.
    EXPECT_EQ(form->List2, QStringList{QStringLiteral("******")});
    EXPECT_EQ(form->List1, QStringList{QStringLiteral("00:01,01=08X08")});
    EXPECT_EQ(form->SupplierTable, QStringLiteral("ETAIRIES_PROFIL"));
    EXPECT_EQ(form->Combo7->currentIndex(), 0);
    EXPECT_EQ(form->Combo7->currentText(), QStringLiteral("Example Aluminium Co."));
    // The first company's three series each start with zero figures in both matrix columns.
    ASSERT_EQ(form->MSFlexGrid5->rowCount(), 3);
    EXPECT_FALSE(form->MSFlexGrid5->isHidden());
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(form->MSFlexGrid5->item(row, 1)->text(), QStringLiteral("0"));
        EXPECT_EQ(form->MSFlexGrid5->item(row, 2)->text(), QStringLiteral("0"));
    }
    EXPECT_EQ(form->MSFlexGrid5->item(1, 0)->text(), QStringLiteral("Thermal break 60"));
    EXPECT_EQ(form->Label8[0]->text(), QStringLiteral("L1"));
    EXPECT_EQ(form->Label8[1]->text(), QStringLiteral("L2"));
    EXPECT_EQ(form->Label9->text(), QStringLiteral("Λογιστήριο"));
    EXPECT_EQ(form->Command8[2]->toolTip(), QStringLiteral("Μονόφυλλο  απλό ανοιγόμενο"));
    delete form;
}

TEST_F(StandardDesignerWindow, RollerShuttersAndInsectScreensListTheirOwnSuppliers) {
    // Categories 12 and 14 each list exactly one supplier of their own.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("12"), QStringLiteral("Example Roller Shutters Co.")},
        {QStringLiteral("14"), QStringLiteral("Example Insect Screens Co.")},
    };
    for (const auto& [category, company] : cases) {
        auto form = open(1, category);
        EXPECT_EQ(form->Combo7->count(), 1) << category.toStdString();
        EXPECT_EQ(form->Combo7->currentText(), company);
        delete form;
    }
}

TEST_F(StandardDesignerWindow, LanguageLabelsFallBackToL1AndL2) {
    struct Case {
        quint8 language, extra1, extra2;
        QString label0, label1, label9;
    };
    const QStringList names = [] {
        QStringList n;
        for (const QString& name : DefaultLanguageNames())
            n << name;
        return n;
    }();
    // Language 1 shows L1 and L2 even with extra language 3 set; language 2 with extras 2 and 3
    // shows those names; extras 12 and 200 fall back to L1 and L2.
    const Case cases[] = {
        {1, 0, 3, QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("Λογιστήριο")},
        {2, 2, 3, names[2], names[3], QStringLiteral("Acount")},
        {2, 12, 200, QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("Acount")},
    };
    for (const Case& c : cases) {
        data.app().LanguageIndex = c.language;
        data.app().ExtraLanguage1 = c.extra1;
        data.app().ExtraLanguage2 = c.extra2;
        auto form = open(1);
        EXPECT_EQ(form->Label8[0]->text(), c.label0) << int(c.extra1);
        EXPECT_EQ(form->Label8[1]->text(), c.label1) << int(c.extra2);
        EXPECT_EQ(form->Label9->text(), c.label9);
        delete form;
    }
}

TEST_F(StandardDesignerWindow, BarsAreAddedWherePressedAndDuplicatesRefused) {
    auto form = open(1);
    addBar(*form, 1, 4, 2);
    EXPECT_EQ(form->List2, (QStringList{QStringLiteral("40-48k"), QStringLiteral("******")}));
    EXPECT_FALSE(form->PreLine->isHidden());

    addBar(*form, 2, 2, 5);
    EXPECT_EQ(form->List2, (QStringList{QStringLiteral("40-48k"), QStringLiteral("05-45o"),
                                        QStringLiteral("******")}));
    EXPECT_EQ(form->List1.size(), 3);

    // Pressing the same spot again produces an identical entry, which is refused.
    addBar(*form, 2, 2, 5);
    EXPECT_EQ(form->List2.size(), 3);

    // Command6 removes the last bar and Command5 removes them all, and the cells are rebuilt each
    // time.
    form->Command6_Click();
    EXPECT_EQ(form->List2, (QStringList{QStringLiteral("40-48k"), QStringLiteral("******")}));
    EXPECT_EQ(form->List1.size(), 2);

    form->Command5_Click();
    EXPECT_EQ(form->List2, QStringList{QStringLiteral("******")});
    EXPECT_EQ(form->List1, QStringList{QStringLiteral("00:01,01=08X08")});
    delete form;
}

TEST_F(StandardDesignerWindow, PickModeGivesTheWholeCellThePaletteTypeAndInvertFlipsOpenings) {
    auto form = open(1);
    addBar(*form, 1, 4, 2);
    // Palette type 3 switches the canvas to pick mode.
    form->Command8_Click(3);
    EXPECT_EQ(form->Editor.CanvasTool, CanvasToolKind::Pick);
    // Square (6, 7) lies in the right-hand cell, so its string takes type 3 and record 1 holds the
    // type.
    pick(*form, 6, 7);
    EXPECT_FALSE(form->PreDomi->isHidden());
    EXPECT_EQ(form->List1,
              (QStringList{QStringLiteral("00:01,01=04X08"), QStringLiteral("03:01,05=04X08")}));
    EXPECT_EQ(form->Editor.Model.CellTable[1].CellType, 3);

    // Only the cell given a type changes its flag; each press toggles it between 0 and -1.
    form->Command9_Click();
    EXPECT_EQ(form->Editor.Model.CellTable[0].DirectionFlag, 0);
    EXPECT_EQ(form->Editor.Model.CellTable[1].DirectionFlag, -1);
    form->Command9_Click();
    EXPECT_EQ(form->Editor.Model.CellTable[1].DirectionFlag, 0);

    // Leaving the canvas for the window's background hides the highlight.
    MouseMove(form.data(), QPoint(form->width() - 5, form->height() - 5));
    EXPECT_TRUE(form->PreDomi->isHidden());
    delete form;
}

TEST_F(StandardDesignerWindow, ChoosingACompanyListsItsSeries) {
    auto form = open(1);
    form->Combo7->setCurrentIndex(1);
    ASSERT_EQ(form->MSFlexGrid5->rowCount(), 3);
    EXPECT_EQ(form->MSFlexGrid5->item(2, 0)->text(), QStringLiteral("PVC Sliding"));
    EXPECT_EQ(form->Combo8->itemData(2).toInt(), 4);
    delete form;
}

// Company 2's series 4 is the second grid row; the first editor opens over column 1 and takes the
// focus.
TEST_F(StandardDesignerWindow, EditingAFigureWritesExactlyItsMatrixEntry) {
    auto form = open(1);
    form->Combo7->setCurrentIndex(1); // company 2
    clickGrid(*form, 2, 1);           // series 4
    ASSERT_FALSE(form->Text8[0]->isHidden());
    EXPECT_EQ(form->focusWidget(), form->Text8[0]);
    form->Text8[0]->selectAll();
    KeyClicks(form->Text8[0], QStringLiteral("12,5"));

    QString expected = DefaultSeriesMatrix();
    // The entry is six characters wide at 240 + 18, and "12,5" is stored padded and with two
    // decimals as "012,50"; the second matrix stays untouched.
    expected.replace(240 + 18, 6, QStringLiteral("012,50"));
    EXPECT_EQ(form->Label5[0], expected);
    EXPECT_EQ(form->Label5[1], DefaultSeriesMatrix());
    EXPECT_EQ(form->MSFlexGrid5->item(2, 1)->text(), QStringLiteral("12,5"));

    // A figure that its six characters cannot hold is refused as typed.
    form->Text8[1]->setFocus();
    form->Text8[1]->selectAll();
    // Typed one key at a time, the fourth zero is refused, so "100" is stored as "100,00" and the
    // matrix keeps its length.
    KeyClicks(form->Text8[1], QStringLiteral("1000"));
    EXPECT_EQ(form->Text8[1]->text(), QStringLiteral("100"));
    EXPECT_EQ(form->Label5[1].mid(258, 6), QStringLiteral("100,00"));
    EXPECT_EQ(form->Label5[1].size(), SeriesMatrixLength);

    // Another company and back shows the figure again.
    form->Combo7->setCurrentIndex(0);
    form->Combo7->setCurrentIndex(1);
    EXPECT_EQ(form->MSFlexGrid5->item(2, 1)->text(), QStringLiteral("12,5"));
    delete form;
}

TEST_F(StandardDesignerWindow, AnotherCompanyHidesTheEditorsSoTheyWriteNothingThere) {
    auto form = open(1);
    form->Combo7->setCurrentIndex(1);
    clickGrid(*form, 2, 1);
    ASSERT_FALSE(form->Text8[0]->isHidden());
    // The company switch hides both editors and moves focus off them, so a stray key reaches no
    // matrix entry.
    form->Combo7->setCurrentIndex(0);
    EXPECT_TRUE(form->Text8[0]->isHidden());
    EXPECT_TRUE(form->Text8[1]->isHidden());
    // What the user types next reaches no matrix entry.
    EXPECT_NE(form->focusWidget(), form->Text8[0]);
    if (QWidget* focused = form->focusWidget())
        KeyClicks(focused, QStringLiteral("7"));
    EXPECT_EQ(form->Label5[0], DefaultSeriesMatrix());
    delete form;
}

TEST_F(StandardDesignerWindow, EnterMovesDownInTheSameColumnAndEscapeHides) {
    auto form = open(1);
    // Column 2 opens the second editor; Enter moves both editors to the next row, and on the last
    // row the current row stays put.
    clickGrid(*form, 0, 2);
    EXPECT_EQ(form->focusWidget(), form->Text8[1]);
    KeyClick(form->Text8[1], Qt::Key_Return);
    EXPECT_EQ(form->MSFlexGrid5->currentRow(), 1);
    EXPECT_EQ(form->focusWidget(), form->Text8[1]);
    const QRect second = form->MSFlexGrid5->visualItemRect(form->MSFlexGrid5->item(1, 1));
    EXPECT_EQ(form->Text8[0]->geometry(), second);

    KeyClick(form->Text8[1], Qt::Key_Return);
    KeyClick(form->Text8[1], Qt::Key_Return); // the last row stays
    EXPECT_EQ(form->MSFlexGrid5->currentRow(), 2);

    KeyClick(form->Text8[1], Qt::Key_Escape);
    EXPECT_TRUE(form->Text8[0]->isHidden());
    EXPECT_TRUE(form->Text8[1]->isHidden());
    delete form;
}

TEST_F(StandardDesignerWindow, CompaniesWithoutSeriesOrBeyondTheMatrixLeaveItAlone) {
    const Database& suppliers = data.app().SupplierConnection;
    // Adds a company without series and one whose id 150 lies beyond the matrix.
    ASSERT_TRUE(suppliers.execute(QStringLiteral("insert into ETAIRIES_PROFIL (ID, Onoma, Enable, "
                                                 "Seira1) values (3, 'No series', -1, '1@@@@')")));
    ASSERT_TRUE(suppliers.execute(QStringLiteral("insert into ETAIRIES_PROFIL (ID, Onoma, Enable, "
                                                 "Seira1) values (150, 'Far', -1, '1Far one@@')")));
    auto form = open(1);
    // Without series the series box shows the error text and the grid is hidden and empty.
    form->Combo7->setCurrentIndex(2);
    EXPECT_EQ(form->Combo8->currentText(), QStringLiteral("***ERROR***"));
    EXPECT_EQ(form->MSFlexGrid5->rowCount(), 0);
    EXPECT_TRUE(form->MSFlexGrid5->isHidden());

    form->Combo7->setCurrentIndex(3);
    ASSERT_EQ(form->MSFlexGrid5->rowCount(), 1);
    clickGrid(*form, 0, 1);
    // Company 150 shows a grid row, but a figure typed there writes nothing to the matrix.
    KeyClicks(form->Text8[0], QStringLiteral("5"));
    EXPECT_EQ(form->Label5[0], DefaultSeriesMatrix());
    delete form;
}

TEST_F(StandardDesignerWindow, ANewConstructionIsSavedWithItsPictureUnderItsNewId) {
    auto form = open(1);
    addBar(*form, 1, 4, 2);
    // The description is trimmed before it is stored, so " AB " is saved as "AB".
    form->Text1->setText(QStringLiteral(" AB "));
    form->Command10_Click();
    settle();
    EXPECT_TRUE(form.isNull());
    // A new construction asks the catalogue to reload with 1; rewrites and deletions below ask
    // with 0.
    EXPECT_EQ(mailbox.reloads, std::vector<int>{1});
    auto id = data.app().MainConnection.selectFirst(QStringLiteral("select max(ID) from Kufomata"));
    const int newId = (**id)[0].toInt();
    auto row = LoadConstructionRow(data.app().MainConnection, newId);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Perigrafi, QStringLiteral("AB"));
    EXPECT_EQ(row->Katigoria, 3);
    // Korbel holds the bar entries, the end marker, then the cell strings.
    EXPECT_EQ(row->Korbel, QStringLiteral("40-48k******00:01,01=04X0800:01,05=04X08"));
    EXPECT_EQ(row->fores, QStringLiteral("00"));
    EXPECT_EQ(row->NewKerdos, DefaultSeriesMatrix());
    // Exactly one picture is written, named after the new id with six zero-padded digits.
    EXPECT_EQ(pictures(),
              QStringList{QStringLiteral("%1.BMP").arg(newId, 6, 10, QLatin1Char('0'))});
    EXPECT_FALSE(QImage(ConstructionPicturePath(data.dataPath(), newId)).isNull());
}

TEST_F(StandardDesignerWindow, AOneCharacterDescriptionSavesNothing) {
    auto form = open(1);
    // Trimmed, "  A " is one character, so the save stores nothing, shows no message and leaves
    // the window open.
    form->Text1->setText(QStringLiteral("  A "));
    form->Command10_Click();
    settle();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(mailbox.reloads.empty());
    delete form;
}

TEST_F(StandardDesignerWindow, OpeningRestoresEverythingTheSaveStored) {
    auto form = open(1);
    addBar(*form, 1, 4, 2);
    addBar(*form, 2, 2, 5);
    // Type 4 is picked into the right-hand cell and its flag is flipped, so the reopened records
    // can be checked.
    form->Command8_Click(4);
    pick(*form, 6, 7);
    form->Command9_Click();
    form->Text1->setText(QStringLiteral("Double door"));
    form->Text2->setText(QStringLiteral("DD-1"));
    form->Text3->setText(QStringLiteral("first language"));
    form->Text4->setText(QStringLiteral("second language"));
    KeyClicks(form->Text9[0], QStringLiteral("7,5"));
    const std::array<QString, 4> limits = {QStringLiteral("400"), QStringLiteral("500"),
                                           QStringLiteral("1600"), QStringLiteral("2400")};
    for (size_t i = 0; i < 4; ++i)
        form->Text5[i]->setText(limits[i]);
    form->Text6->setText(QStringLiteral("free one"));
    form->Text7->setText(QStringLiteral("free two"));
    // Row 1, column 2 edits the second matrix, which is compared whole after reopening.
    clickGrid(*form, 1, 2);
    form->Text8[1]->selectAll();
    KeyClicks(form->Text8[1], QStringLiteral("3,25"));
    const QStringList bars = form->List2;
    const QStringList cells = form->List1;
    const QString labour = form->Label5[1];
    form->Command10_Click();
    settle();
    ASSERT_TRUE(form.isNull());

    auto id = data.app().MainConnection.selectFirst(QStringLiteral("select max(ID) from Kufomata"));
    mailbox.selectedId = (**id)[0].toInt();
    // Opening the row that was just saved must bring back every box, both lists, the cell records
    // and the figure.
    auto opened = open(2);
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("Μεταβολή κατασκευής: [%1] Double door")
                                         .arg(*mailbox.selectedId, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(opened->Text1->text(), QStringLiteral("Double door"));
    EXPECT_EQ(opened->Text2->text(), QStringLiteral("DD-1"));
    EXPECT_EQ(opened->Text3->text(), QStringLiteral("first language"));
    EXPECT_EQ(opened->Text4->text(), QStringLiteral("second language"));
    EXPECT_EQ(opened->Text9[0]->text(), QStringLiteral("7,5"));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(opened->Text5[i]->text(), limits[i]);
    EXPECT_EQ(opened->Text6->text(), QStringLiteral("free one"));
    EXPECT_EQ(opened->Text7->text(), QStringLiteral("free two"));
    EXPECT_EQ(opened->List2, bars);
    EXPECT_EQ(opened->List1, cells);
    EXPECT_EQ(opened->Editor.Model.CellTable[1].CellType, 4);
    EXPECT_EQ(opened->Editor.Model.CellTable[1].DirectionFlag, -1);
    EXPECT_EQ(opened->Editor.Model.CellTable[0].DirectionFlag, 0);
    EXPECT_EQ(opened->Label5[1], labour);
    EXPECT_EQ(opened->MSFlexGrid5->item(1, 2)->text(), QStringLiteral("3,25"));
    // Command12 shows for an opened construction; a new one hides it.
    EXPECT_FALSE(opened->Command12->isHidden());
    delete opened;
}

TEST_F(StandardDesignerWindow, AnOpenedConstructionIsRewrittenAndKeepsAFigureItDidNotChange) {
    auto form = open(1);
    form->Text1->setText(QStringLiteral("Window"));
    form->Command10_Click();
    settle();
    auto id = data.app().MainConnection.selectFirst(QStringLiteral("select max(ID) from Kufomata"));
    const int constructionId = (**id)[0].toInt();
    mailbox.selectedId = constructionId;
    mailbox.reloads.clear();

    auto opened = open(2);
    // The catalogue's selection moves on; the window keeps its construction.
    mailbox.selectedId = 999;
    // The price list stores the first figure while the designer is open.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("update Kufomata set NumGen1=9 where ID=?"), {constructionId}));
    opened->Text2->setText(QStringLiteral("W-2"));
    opened->Command10_Click();
    settle();
    EXPECT_TRUE(opened.isNull());
    EXPECT_EQ(mailbox.reloads, std::vector<int>{0});
    // A rewrite keeps one row under the same id instead of adding another.
    EXPECT_EQ(rowCount(), 1);
    auto row = LoadConstructionRow(data.app().MainConnection, constructionId);
    EXPECT_EQ(row->Kodekf, QStringLiteral("W-2"));
    EXPECT_DOUBLE_EQ(row->NumGen1.value_or(0), 9);
}

TEST_F(StandardDesignerWindow, APictureOnlyCategoryKeepsFAndItsBitmap) {
    ConstructionRow stored;
    stored.Katigoria = 12;
    stored.Perigrafi = QStringLiteral("Roller");
    stored.Korbel = QStringLiteral("40-48k******00:01,01=04X0800:01,05=04X08");
    auto added = InsertConstructionRow(data.app().MainConnection, stored);
    ASSERT_TRUE(added);
    const QString path = ConstructionPicturePath(data.dataPath(), *added);
    // A bitmap stored beforehand, whose bytes are compared after the save.
    ASSERT_TRUE(FilledImage({20, 20}, Qt::blue).save(path, "BMP"));
    const QByteArray before = FileBytes(path);
    ASSERT_FALSE(before.isEmpty());

    mailbox.selectedId = *added;
    auto form = open(2, QStringLiteral("12"));
    // Category 12 shows Frame3 where the Command8 buttons start, with the stored picture in
    // Image2.
    EXPECT_FALSE(form->Frame3->isHidden());
    EXPECT_EQ(form->Frame3->pos(), form->Command8[0]->pos());
    EXPECT_FALSE(form->Image2->pixmap().isNull());
    form->Command10_Click();
    settle();
    EXPECT_TRUE(form.isNull());
    auto row = LoadConstructionRow(data.app().MainConnection, *added);
    // The save stores "F" and sixty zeros and leaves the stored bitmap byte for byte as it was.
    EXPECT_EQ(row->Korbel, QStringLiteral("F"));
    EXPECT_EQ(row->fores, QString(60, u'0'));
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(StandardDesignerWindow, AFailedSaveKeepsTheWindowOpenAndWritesNoPicture) {
    auto form = open(1);
    form->Text1->setText(QStringLiteral("Window"));
    form->Text2->setText(QStringLiteral("typed"));
    // Without its table the save fails: one exclamation message, no picture, no reload, and the
    // typed text kept.
    ASSERT_TRUE(data.app().MainConnection.execute(QStringLiteral("drop table Kufomata")));
    form->Command10_Click();
    settle();
    ASSERT_FALSE(form.isNull());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(pictures().isEmpty());
    EXPECT_TRUE(mailbox.reloads.empty());
    EXPECT_EQ(form->Text2->text(), QStringLiteral("typed"));
    delete form;
}

// The row and its picture are stored together: a picture that cannot be
// written stores no row, the window stays open as it was, and the next save
// stores both.
TEST_F(StandardDesignerWindow, APictureThatCannotBeWrittenStoresNothingAndTheNextSaveStoresBoth) {
    const QString folder = data.dataPath() + QStringLiteral("/Vantrakuf");
    // A plain file put where the picture folder was makes the picture write fail.
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".aside")));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto form = open(1);
    form->Text1->setText(QStringLiteral("Window"));
    MouseClick(form->Command10, form->Command10->rect().center());
    settle();
    ASSERT_FALSE(form.isNull());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(
        boxes.shown[0].text.startsWith(Translate(QStringLiteral("DenApothikeftikeKataskevi"))));
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(mailbox.reloads.empty());
    // No id is kept from the failed attempt, so the next save still adds a new row.
    EXPECT_FALSE(form->OpenedConstructionId);

    ASSERT_TRUE(QFile::remove(folder));
    // With the folder back, the second save stores the row and its picture and shows no further
    // message.
    ASSERT_TRUE(QDir().rename(folder + QStringLiteral(".aside"), folder));
    form->Text2->setText(QStringLiteral("second"));
    MouseClick(form->Command10, form->Command10->rect().center());
    settle();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(boxes.shown.size(), 1u);
    ASSERT_EQ(rowCount(), 1);
    const int id = LastConstructionId(data.app().MainConnection);
    EXPECT_EQ(LoadConstructionRow(data.app().MainConnection, id)->Kodekf, QStringLiteral("second"));
    EXPECT_TRUE(QFileInfo::exists(ConstructionPicturePath(data.dataPath(), id)));
}

// Another workstation reading past the busy wait makes the commit fail: the
// row and its picture stay as they were.
TEST_F(StandardDesignerWindow, AFailedCommitLeavesTheRowAndItsPictureAsTheyWere) {
    ConstructionRow stored;
    stored.Perigrafi = QStringLiteral("Window");
    stored.Kodekf = QStringLiteral("first");
    const int id = storeSelected(stored);
    const QString picture = ConstructionPicturePath(data.dataPath(), id);
    ASSERT_TRUE(FilledImage({20, 20}, Qt::darkYellow).save(picture, "BMP"));
    const QByteArray bytes = FileBytes(picture);
    ASSERT_FALSE(bytes.isEmpty());

    auto form = open(2);
    form->Text2->setText(QStringLiteral("second"));
    {
        // The other workstation exists only inside this block; leaving it lets the next save
        // commit.
        ReadingWorkstation other(data.dataPath());
        MouseClick(form->Command10, form->Command10->rect().center());
        settle();
    }
    ASSERT_FALSE(form.isNull());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(
        boxes.shown[0].text.startsWith(Translate(QStringLiteral("DenApothikeftikeKataskevi"))));
    EXPECT_EQ(LoadConstructionRow(data.app().MainConnection, id)->Kodekf, QStringLiteral("first"));
    EXPECT_EQ(FileBytes(picture), bytes);
    EXPECT_TRUE(mailbox.reloads.empty());

    MouseClick(form->Command10, form->Command10->rect().center());
    settle();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(LoadConstructionRow(data.app().MainConnection, id)->Kodekf, QStringLiteral("second"));
    EXPECT_FALSE(FileBytes(picture).isEmpty());
    // The retried save writes a fresh picture in place of the earlier bytes.
    EXPECT_NE(FileBytes(picture), bytes);
}

TEST_F(StandardDesignerWindow, ARowDeletedMeanwhileIsReportedAndNeverAddedAgain) {
    ConstructionRow stored;
    stored.Perigrafi = QStringLiteral("Gone soon");
    const int added = storeSelected(stored);
    auto form = open(2);
    // The row vanishes while the window is open, so the save finds nothing to rewrite.
    ASSERT_TRUE(data.app().MainConnection.execute(QStringLiteral("delete from Kufomata where ID=?"),
                                                  {added}));
    MouseClick(form->Command10, form->Command10->rect().center());
    settle();
    ASSERT_FALSE(form.isNull());
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Said in the interface's own words, with no technical detail after them.
    EXPECT_EQ(boxes.shown[0].text, Translate(QStringLiteral("KataskeviDiagrafike")));
    // The row is not added again, and no picture is written.
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(pictures().isEmpty());
    // The catalogue no longer shows it once the window closes.
    EXPECT_EQ(mailbox.reloads, std::vector<int>{0});
    delete form;
}

TEST_F(StandardDesignerWindow, ClosingItsSubwindowDestroysItAndSwitchesTheCatalogueOn) {
    QMdiArea area;
    mailbox.categoryCode = QStringLiteral("3");
    QPointer<Form1> form = new Form1(mailbox);
    QMdiSubWindow* sub = area.addSubWindow(form);
    // The subwindow deletes itself on close and takes the form with it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The catalogue window stays disabled while the form exists and is enabled again once it is
    // destroyed.
    SwitchOffWhileOpen(&mailbox.window, form);
    area.show();
    sub->show();
    form->Option1_Click(1);
    EXPECT_FALSE(mailbox.window.isEnabled());
    sub->close();
    settle();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(mailbox.window.isEnabled());
}

TEST_F(StandardDesignerWindow, ClosingInAnyWaySwitchesTheCatalogueOnAgain) {
    // Way 0 is Command3, way 1 a successful save, way 2 a plain close; each must destroy the form.
    for (int way = 0; way < 3; ++way) {
        auto form = open(1);
        SwitchOffWhileOpen(&mailbox.window, form);
        EXPECT_FALSE(mailbox.window.isEnabled());
        if (way == 0) {
            form->Command3_Click();
        } else if (way == 1) {
            form->Text1->setText(QStringLiteral("Saved"));
            form->Command10_Click();
        } else {
            form->close();
        }
        settle();
        EXPECT_TRUE(form.isNull()) << way;
        EXPECT_TRUE(mailbox.window.isEnabled()) << way;
    }
}

namespace {
// Answers the question about a failed read once the other workstation is done.
class RetryOnceReleased final : public MessageBoxes {
public:
    // Installs itself as the message box handler for its lifetime and removes itself on
    // destruction.
    explicit RetryOnceReleased(OtherWorkstation& other) : other_(other) {
        InstallMessageBoxes(this);
    }
    ~RetryOnceReleased() override { InstallMessageBoxes(nullptr); }
    // Records the question, frees the other workstation, then answers Retry, so the next read
    // finds the row free.
    MessageAnswer show(QWidget*, const MessageRequest& request) override {
        shown.push_back(request);
        other_.release();
        return MessageAnswer::Retry;
    }
    std::vector<MessageRequest> shown;

private:
    OtherWorkstation& other_;
};
} // namespace

// A row that cannot be read while it exists is reported; given up, the window
// closes rather than offer to save its empty boxes over the stored row.
TEST_F(StandardDesignerWindow, ABusyRowIsReportedAndNeverSavedOver) {
    ConstructionRow stored;
    stored.Perigrafi = QStringLiteral("Held elsewhere");
    stored.Korbel = QStringLiteral("40-48k******00:01,01=04X0804:01,05=04X08");
    const int added = storeSelected(stored);
    {
        OtherWorkstation other(data.dataPath());
        // Cancel gives up the read; the window then closes itself, and no save can write its empty
        // boxes over the stored row.
        boxes.answer(MessageAnswer::Cancel);
        auto form = open(2);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::RetryCancel);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(
            Translate(QStringLiteral("Adynati anagnosi kataskevis"))));
        settle();
        EXPECT_TRUE(form.isNull());
    }
    // Read after the other workstation is gone: the stored row is unchanged, with no picture and
    // no reload.
    auto row = LoadConstructionRow(data.app().MainConnection, added);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Perigrafi, stored.Perigrafi);
    EXPECT_EQ(row->Korbel, stored.Korbel);
    EXPECT_TRUE(pictures().isEmpty());
    EXPECT_TRUE(mailbox.reloads.empty());
}

TEST_F(StandardDesignerWindow, ReadingABusyRowAgainShowsItOnceFree) {
    ConstructionRow stored;
    stored.Perigrafi = QStringLiteral("Held elsewhere");
    storeSelected(stored);
    OtherWorkstation other(data.dataPath());
    RetryOnceReleased answers(other);
    auto form = open(2);
    // One question is asked; the retry after the release loads the row into the window.
    EXPECT_EQ(answers.shown.size(), 1u);
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(form->Text1->text(), stored.Perigrafi);
    delete form;
}

TEST_F(StandardDesignerWindow, ARowDeletedBeforeItOpensIsToldAndTheWindowCloses) {
    // No row with this id is stored, so opening it gives an Ok message and the window closes.
    mailbox.selectedId = 4242;
    auto form = open(2);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(boxes.shown[0].text, Translate(QStringLiteral("KataskeviDenYparxei")));
    settle();
    EXPECT_TRUE(form.isNull());
}

TEST_F(StandardDesignerWindow, AReopenedLongTextShowsItsStart) {
    ConstructionRow stored;
    stored.Perigrafi = QStringLiteral("Begins here ") + QString(200, u'x') + QStringLiteral(" end");
    storeSelected(stored);
    auto form = open(2);
    ASSERT_EQ(form->Text1->text(), stored.Perigrafi);
    // The cursor is at 0, so the start of a long description is what shows.
    EXPECT_EQ(form->Text1->cursorPosition(), 0);
    delete form;
}
