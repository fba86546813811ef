// The cutting list walked as a user reaches it: a special category of the
// catalogue, "new", the special designer's construction tab, the row editor,
// the grid and its in-cell editor, on the example supplier data.

#include "catalogue/catalogue_window.h"
#include "controls/flex_grid.h"
#include "controls/xp_button.h"
#include "designer/whole_number_box.h"
#include "fake_message_boxes.h"
#include "shell/twips.h"
#include "special/cutting_list.h"
#include "special/special_designer_window.h"
#include "synthetic_input.h"
#include "temp_data_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
// Reads every column of one grid row, from 0 to LastProfileColumn, so a test can compare a whole
// row at once, empty trailing cells included.
QStringList rowCells(const FlexGrid* grid, int row) {
    QStringList cells;
    for (int c = 0; c <= LastProfileColumn; ++c)
        cells << grid->TextMatrix(row, c);
    return cells;
}

// Builds the row that rowCells is compared with: the given texts in column order, then empty
// strings until there are LastProfileColumn + 1 entries, so a test writes only the leading cells.
QStringList expectedCells(std::initializer_list<const char*> texts) {
    QStringList cells;
    for (const char* text : texts)
        cells << QString::fromUtf8(text);
    while (cells.size() <= LastProfileColumn)
        cells << QString();
    return cells;
}

class CuttingListWindow : public ::testing::Test {
protected:
    void SetUp() override {
        folder.app().LanguageIndex = 2; // English
        // Cleared after the language is switched so that no text cached for another language is
        // reused.
        folder.app().TranslationCache.clear();
        catalogue.resize(TwipsToPixels(14955), TwipsToPixels(10460));
        catalogue.show();
        // Lets the shown window handle its pending events before the catalogue is loaded into it.
        QApplication::processEvents();
        catalogue.CurrentCategory = 52;
        catalogue.CategoryCode = QStringLiteral("52");
        catalogue.LoadCatalogue(52);
    }

    // window is a QPointer, so once the designer has been destroyed, as after the save in the
    // partial-row test, it reads null and this delete does nothing.
    void TearDown() override { delete window; }

    // "New" in the catalogue, then the construction tab of the designer.
    Form8* openDesigner() {
        catalogue.Command1_Click();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* designer = qobject_cast<Form8*>(top))
                window = designer;
        // The designer is looked for among top-level windows first, the last match winning; a
        // designer created as a child of the catalogue is found here instead.
        if (!window)
            window = catalogue.findChild<Form8*>();
        if (window) {
            // Index 2 is the construction tab that holds the cutting list; processEvents lets the
            // tab switch settle before the test touches its controls.
            window->SSTab1->setCurrentIndex(2);
            QApplication::processEvents();
        }
        return window;
    }

    void clickCell(int row, int column) {
        FlexGrid* grid = window->MSFlexGrid2;
        // Scrolling first keeps the cell inside the viewport, so its visual rectangle is valid and
        // the synthetic click lands on it.
        grid->scrollTo(grid->model()->index(row, column));
        const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
        MouseClick(grid->viewport(), at);
    }

    void type(QWidget* box, const QString& text) {
        box->setFocus();
        KeyClicks(box, text);
    }

    void setBox(QLineEdit* box, const QString& text) {
        // Selecting all and pressing Backspace clears the box by keyboard, so its edit handlers
        // see the change as typing; with an empty text the box is simply left empty.
        box->selectAll();
        KeyClick(box, Qt::Key_Backspace);
        type(box, text);
    }

    // Leaving a name box shows the variant's columns and ticks its box.
    void nameVariant(int v, const QString& name) {
        setBox(window->Text10[static_cast<size_t>(v)], name);
        // The FocusOut is sent straight to the box, so its leave handler runs without focus having
        // to move anywhere.
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(window->Text10[static_cast<size_t>(v)], &leave);
    }

    // Width / 2, minus 12,5, 3 pieces, 45-90, for variants 0 and 1.
    void fillEditor() {
        nameVariant(1, QStringLiteral("With sill"));
        // Variant 0 is ticked from the start and variant 1 becomes ticked by being named, so the
        // added row gets cells for both.
        ASSERT_TRUE(window->Check1[0]->isChecked());
        ASSERT_TRUE(window->Check1[1]->isChecked());
        window->Combo4->setCurrentIndex(0);
        window->Combo2->setCurrentIndex(0);
        window->Combo3->setCurrentIndex(1);
        // Index 0 gives the minus sign; index 1 gives plus, as the "+3,0" and "+12,5" rows below
        // show.
        window->Combo5->setCurrentIndex(0);
        setBox(window->Text11, QStringLiteral("12,5"));
        // Index 2 is the pieces count 3 seen in the expected rows.
        window->Combo6->setCurrentIndex(2);
        // Index 0 of the first angle list and index 1 of the second give the angles "45-90".
        window->Combo9[0]->setCurrentIndex(0);
        window->Combo9[1]->setCurrentIndex(1);
    }

    TempDataFolder folder;
    // boxes.shown collects every message the code tries to show, so a test can require silence or
    // one exact text.
    FakeMessageBoxes boxes;
    Form3 catalogue;
    // Held through a QPointer so the fixture notices when the code under test deletes the
    // designer.
    QPointer<Form8> window;
};
} // namespace

// Combo7 holds the companies, Combo1 the series of the chosen company and Combo10 the profiles of
// the chosen series; changing the company refills both lists below it.
TEST_F(CuttingListWindow, TheCompanyListsItsSeriesAndTheSeriesItsProfiles) {
    Form8* w = openDesigner();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Combo7->currentIndex(), 0);
    ASSERT_EQ(w->Combo1->count(), 3);
    EXPECT_EQ(w->Combo1->itemText(1), QStringLiteral("Thermal break 60"));
    // Series entries carry their id as item data rather than their position: the third entry is id
    // 3 here, but id 4 for the second company.
    EXPECT_EQ(w->Combo1->itemData(2).toInt(), 3);
    EXPECT_EQ(w->Combo10->currentText(), QStringLiteral("AL-0001   | Glazing bead"));
    EXPECT_EQ(w->Combo10->count(), 4);
    EXPECT_EQ(w->List3->count(), 4);

    w->Combo7->setCurrentIndex(1); // PVC: series 1, 2 and 4
    ASSERT_EQ(w->Combo1->count(), 3);
    EXPECT_EQ(w->Combo1->itemData(2).toInt(), 4);
    w->Combo1->setCurrentIndex(2);
    // The third series of the second company has two profiles, the second with id 13.
    EXPECT_EQ(w->Combo10->count(), 2);
    EXPECT_EQ(w->Combo10->itemData(1).toInt(), 13);
    // Filling and switching the lists shows no message.
    EXPECT_TRUE(boxes.shown.empty());
}

// Command14 adds a row, Command16 replaces the selected row, Command15 deletes it and Command17
// clears the list; grid row 0 is the heading, so LastProfileRow counts data rows.
TEST_F(CuttingListWindow, RowsAreAddedReplacedDeletedAndClearedAndPackByteForByte) {
    Form8* w = openDesigner();
    ASSERT_NE(w, nullptr);
    fillEditor();
    w->Command14->click();
    ASSERT_EQ(w->LastProfileRow(), 1);
    // Both ticked variants get the same adjustment and pieces, in columns 5-6 and 7-8; the
    // length-code cell is built from the editor's choices.
    EXPECT_EQ(rowCells(w->MSFlexGrid2, 1),
              expectedCells({"000008-01", "AL-0001   | Glazing bead", "00100012,502045,0090,000",
                             "45-90", "Width  /  2", "-12,5", "3", "-12,5", "3"}));
    // Once the list holds a row the company can no longer be changed; clearing the list below
    // unlocks it again.
    EXPECT_FALSE(w->Combo7->isEnabled());
    EXPECT_EQ(w->CurrentProfileRow, 1);

    // A second row for the frame, the first variant only, plus 3.
    w->Combo10->setCurrentIndex(1);
    w->Check1[1]->setChecked(false);
    // Plus sign this time; the typed "3" is stored as "+3,0", with a sign and one decimal.
    w->Combo5->setCurrentIndex(1);
    setBox(w->Text11, QStringLiteral("3"));
    w->Command14->click();
    ASSERT_EQ(w->LastProfileRow(), 2);
    EXPECT_EQ(rowCells(w->MSFlexGrid2, 2),
              expectedCells({"000001-01", "AL-4501   | Frame 45", "00110003,002045,0090,000",
                             "45-90", "Width  /  2", "+3,0", "3"}));

    // Each row packs to ProfileRowWidth characters. In the first row below the key is 10 wide, the
    // profile 50, the length code 30 padded with zeros, the angles 10 and the formula 20; from
    // offset 120 come 10 per variant (8 for the adjustment, 2 for the pieces). '@' fills every gap
    // and 40 '*' close the row, 250 characters in all.
    const QString packed = w->ProfilesToString();
    ASSERT_EQ(packed.size(), 2 * ProfileRowWidth);
    EXPECT_EQ(packed.left(ProfileRowWidth),
              QStringLiteral("000008-01@AL-0001   | Glazing bead") + QString(26, u'@') +
                  QStringLiteral("00100012,502045,0090,000000000") +
                  QStringLiteral("45-90@@@@@Width  /  2@@@@@@@@@") +
                  QStringLiteral("-12,5@@@3@-12,5@@@3@") + QString(70, u'@') + QString(40, u'*'));

    // Replace row 1 with a zero adjustment; "0" goes into every ticked variant.
    clickCell(1, 1);
    // A click in the profile column loads the row into the editor, so the profile list shows the
    // row's profile, item data 8.
    EXPECT_EQ(w->Combo10->currentData().toInt(), 8);
    // An empty adjustment box is written as "0" on replace.
    setBox(w->Text11, QString());
    w->Command16->click();
    EXPECT_EQ(w->LastProfileRow(), 2);
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 2), QStringLiteral("00100000,002045,0090,000"));
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 5), QStringLiteral("0"));
    // Variant 1 was unticked for the second row and is still unticked, so the replace writes only
    // variant 0 and leaves variant 1's cells empty.
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 7), QString());
    // The other row is left untouched.
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 0), QStringLiteral("000001-01"));

    // Delete row 1; the last row stays until the list is cleared.
    clickCell(1, 3);
    // Deleting row 1 moves the old row 2 up; CuttingList holds one entry for each grid row.
    w->Command15->click();
    ASSERT_EQ(w->LastProfileRow(), 1);
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 0), QStringLiteral("000001-01"));
    EXPECT_EQ(w->CuttingList.size(), 1);
    // With a single row left, the delete button leaves it in place.
    w->Command15->click();
    EXPECT_EQ(w->LastProfileRow(), 1);

    w->Command17->click();
    EXPECT_EQ(w->LastProfileRow(), 0);
    EXPECT_TRUE(w->CuttingList.isEmpty());
    // With no rows the packed text is empty, not a string of padding.
    EXPECT_TRUE(w->ProfilesToString().isEmpty());
    EXPECT_TRUE(w->Combo7->isEnabled());
    // Replace with only the heading row does nothing.
    w->Command16->click();
    EXPECT_EQ(w->LastProfileRow(), 0);
    // None of the steps showed a message.
    EXPECT_TRUE(boxes.shown.empty());
}

// The row stores every editor setting, so after the controls are reset, a click on a row cell
// outside the variants must bring each one back.
TEST_F(CuttingListWindow, ARowClickLoadsEveryEditorSettingBack) {
    Form8* w = openDesigner();
    ASSERT_NE(w, nullptr);
    w->Combo1->setCurrentIndex(1);  // Thermal break 60
    w->Combo10->setCurrentIndex(3); // AL-6002
    w->Combo4->setCurrentIndex(1);
    w->Combo2->setCurrentIndex(1);
    w->Combo3->setCurrentIndex(8);
    w->Combo5->setCurrentIndex(1);
    setBox(w->Text11, QStringLiteral("9999,9"));
    w->Combo6->setCurrentIndex(8);
    // The first angle box is editable; the typed "22,5" is kept as text and appears in the angles
    // cell as "22,5-135".
    setBox(w->Combo9[0]->lineEdit(), QStringLiteral("22,5"));
    w->Combo9[1]->setCurrentIndex(2);
    w->Option3[3]->click();
    w->Check2->setChecked(true);
    w->Command14->click();
    // The length-code cell changes with every setting chosen above; this exact text is the check
    // that all of them reached the row.
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 2), QStringLiteral("11819999,908022,5135,031"));
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 3), QStringLiteral("22,5-135"));

    // Every control is moved off its stored value so that the reload below can be seen.
    w->Combo1->setCurrentIndex(0);
    for (QComboBox* list : {w->Combo4, w->Combo2, w->Combo3, w->Combo5, w->Combo6, w->Combo9[1]})
        list->setCurrentIndex(0);
    setBox(w->Text11, QStringLiteral("1"));
    setBox(w->Combo9[0]->lineEdit(), QStringLiteral("90"));
    w->Option3[0]->click();
    w->Check2->setChecked(false);

    // Column 4 is the formula cell; a click there loads the editor rather than opening the in-cell
    // editor, which stays hidden.
    clickCell(1, 4);
    EXPECT_EQ(w->Combo1->currentData().toInt(), 2);
    EXPECT_EQ(w->Combo10->currentData().toInt(), 5);
    EXPECT_EQ(w->Combo4->currentIndex(), 1);
    EXPECT_EQ(w->Combo2->currentIndex(), 1);
    EXPECT_EQ(w->Combo3->currentIndex(), 8);
    EXPECT_EQ(w->Combo5->currentIndex(), 1);
    EXPECT_EQ(w->Text11->text(), QStringLiteral("9999,9"));
    EXPECT_EQ(w->Combo6->currentIndex(), 8);
    EXPECT_EQ(w->Combo9[0]->currentText(), QStringLiteral("22,5"));
    EXPECT_EQ(w->Combo9[1]->currentText(), QStringLiteral("135"));
    // Option3Choice records which Option3 button was picked and is restored together with the
    // button.
    EXPECT_EQ(w->Option3Choice, 3);
    EXPECT_TRUE(w->Option3[3]->isChecked());
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_TRUE(w->txEdit->isHidden());
}

TEST_F(CuttingListWindow, TheInCellEditorWritesWhatIsTypedAndEscapeRestoresTheCell) {
    Form8* w = openDesigner();
    ASSERT_NE(w, nullptr);
    fillEditor();
    // Index 1 makes the adjustment "+12,5" in both ticked variants.
    w->Combo5->setCurrentIndex(1);
    w->Command14->click();
    ASSERT_EQ(w->MSFlexGrid2->TextMatrix(1, 5), QStringLiteral("+12,5"));

    // Opening leaves the cell as it is; typing rewrites it.
    clickCell(1, 5);
    // A click on a named variant's cell opens txEdit over it, filled with the cell's text.
    ASSERT_TRUE(w->txEdit->isVisible());
    EXPECT_EQ(w->txEdit->text(), QStringLiteral("+12,5"));
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 5), QStringLiteral("+12,5"));
    setBox(w->txEdit, QStringLiteral("-"));
    // The grid follows each keystroke: "-" alone is not yet a number and shows as "0", and "-5" is
    // shown with its decimal as "-5,0".
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 5), QStringLiteral("0"));
    type(w->txEdit, QStringLiteral("5"));
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 5), QStringLiteral("-5,0"));
    // ShownRefusalNote returns null while no input has been refused.
    EXPECT_EQ(ShownRefusalNote(w->txEdit), nullptr);
    type(w->txEdit, QStringLiteral(",25")); // a second decimal cannot be typed
    // Of ",25" the "2" is accepted as the one decimal and the "5" is refused, leaving "-5,2".
    EXPECT_EQ(w->txEdit->text(), QStringLiteral("-5,2"));
    // and the editor says so at once.
    const auto* note = static_cast<const QLabel*>(ShownRefusalNote(w->txEdit));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("A number with one decimal from -9999,9 to 9999,9"));
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 5), QStringLiteral("-5,2"));
    // Escape hides the editor and puts back the text the cell had when it opened; the CuttingList
    // entry also still holds "+12,5", so the typing never reached the stored row.
    KeyClick(w->txEdit, Qt::Key_Escape);
    EXPECT_TRUE(w->txEdit->isHidden());
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 5), QStringLiteral("+12,5"));
    EXPECT_EQ(w->CuttingList[0].variants[0].adjustment, QStringLiteral("+12,5"));

    // Pieces take whole numbers up to 99; Enter keeps what was typed.
    clickCell(1, 8);
    // Column 8 holds the pieces of variant 1.
    setBox(w->txEdit, QStringLiteral("1"));
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 8), QStringLiteral("1"));
    type(w->txEdit, QStringLiteral("29"));
    // Typing "2" gives 12; the "9" would make 129, above 99, so it is refused and the cell keeps
    // "12".
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 8), QStringLiteral("12"));
    note = static_cast<const QLabel*>(ShownRefusalNote(w->txEdit));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("A whole number from 0 to 99"));
    KeyClick(w->txEdit, Qt::Key_Return);
    EXPECT_TRUE(w->txEdit->isHidden());
    // Enter writes the typed pieces into the stored row. Variant 1 of row 1 starts at offset 130
    // of the packed text, with 8 characters of adjustment and then 2 of pieces.
    EXPECT_EQ(w->ProfilesToString().mid(120 + 10, 10), QStringLiteral("+12,5@@@12"));

    // The third variant has no name: its cells are shaded and a click on
    // them loads the row.
    EXPECT_NE(w->MSFlexGrid2->CellBackColor(1, 9), QColor(255, 255, 255));
    EXPECT_EQ(w->MSFlexGrid2->CellBackColor(1, 8), QColor(255, 255, 255));
    // Combo6 is moved away from the row's value so that a row load can be seen.
    w->Combo6->setCurrentIndex(0);
    clickCell(1, 9);
    EXPECT_TRUE(w->txEdit->isHidden());
    // The click loaded the row, putting Combo6 back to the row's index 2, and opened no in-cell
    // editor.
    EXPECT_EQ(w->Combo6->currentIndex(), 2);
}

TEST_F(CuttingListWindow, AStoredListFillsTheGridAndLocksTheCompany) {
    Form8* w = openDesigner();
    ASSERT_NE(w, nullptr);
    // A stored list is a head from FormatProfileListHead followed by packed rows; here it holds
    // 230 copies of one row.
    ProfileRow row;
    row.key = QStringLiteral("000004-02");
    row.profile = QStringLiteral("AL-6001   | Frame 60 thermal");
    row.lengthCode = QStringLiteral("00100012,500045,0090,000");
    row.angles = QStringLiteral("45-90");
    row.formula = QStringLiteral("Width  /  2");
    row.variants[0] = {QStringLiteral("-12,5"), QStringLiteral("1")};
    VariantNames names;
    names[0] = QStringLiteral("Basic");
    QList<ProfileRow> rows;
    for (int i = 0; i < 230; ++i)
        rows.append(row);
    const QString stored = FormatProfileListHead(names, 1) + ProfilesToString(rows);

    // A head alone leaves the company as it was.
    w->StringToProfiles(FormatProfileListHead(names, 1));
    // A head alone gives no rows, so the company stays selectable.
    EXPECT_EQ(w->LastProfileRow(), 0);
    EXPECT_TRUE(w->Combo7->isEnabled());

    // The trailing 20 characters are too short to make a row and are dropped, as the round trip
    // below shows. The 230 rows load, and the last becomes current.
    w->StringToProfiles(stored + QStringLiteral("000004-02@half a row"));
    ASSERT_EQ(w->LastProfileRow(), 230);
    EXPECT_EQ(w->CurrentProfileRow, 230);
    EXPECT_FALSE(w->Combo7->isEnabled());
    // A row read from stored text keeps its full 30-character length code, zero padding included,
    // unlike a row just added in the editor.
    EXPECT_EQ(w->MSFlexGrid2->TextMatrix(230, 2), QStringLiteral("00100012,500045,0090,000000000"));
    // Packing the loaded rows again reproduces the stored rows exactly.
    EXPECT_EQ(FormatProfileListHead(names, 1) + w->ProfilesToString(), stored);

    // The company's series reload keeps the series of the first row.
    w->LoadProfileSeries();
    // Reloading the series list selects the series of the first row, id 2.
    EXPECT_EQ(w->Combo1->currentData().toInt(), 2);
    EXPECT_EQ(w->Combo10->currentText(), QStringLiteral("AL-0001   | Glazing bead"));
}

// A row with values the editor would not produce, such as a length code with dots and a
// whole-number adjustment, is stored in the catalogue database and then opened through the
// catalogue.
TEST_F(CuttingListWindow, APartialLastRowIsShownAndSavedWithWhatItHolds) {
    ProfileRow row;
    row.key = QStringLiteral("000007-01");
    row.profile = QStringLiteral("Sash 62");
    row.lengthCode = QStringLiteral("000000000.000045.0090.001");
    row.angles = QStringLiteral("45-90");
    row.formula = QStringLiteral("Width  /  1");
    row.variants[0] = {QStringLiteral("-12"), QStringLiteral("2")};
    // Variant 2 is set so that the first, complete row carries it while the cut second row loses
    // it: 130 characters reach only through variant 0, which starts at offset 120.
    row.variants[2] = {QStringLiteral("+4,0"), QStringLiteral("1")};
    VariantNames names;
    names[0] = QStringLiteral("Basic");
    // A foreign text cut after the first variant of its second row.
    const QString damaged =
        FormatProfileListHead(names, 2) + FormatProfileRow(row) + FormatProfileRow(row).left(130);
    const Database& db = folder.app().MainConnection;
    // The damaged text goes into the Ergatora column of a new construction in category 52, as a
    // bound parameter.
    ASSERT_TRUE(db.execute(
        QStringLiteral("INSERT INTO Kufomata (Katigoria, Perigrafi, Korbel, fores, NewKerdos, "
                       "Ergatora, MinMaxKuf) VALUES (52, 'Cut gate', '40-48k******', '00', '-', "
                       "?, '0000000000000000')"),
        {damaged}));
    catalogue.LoadCatalogue(52);
    QTableWidget* pictures = catalogue.MSFlexGrid1;
    // Clicking the first picture selects the new construction; Command2 then opens it in the
    // designer.
    MouseClick(pictures->viewport(), pictures->visualRect(pictures->model()->index(0, 0)).center());
    ASSERT_TRUE(catalogue.SelectedConstructionId.has_value());
    const int id = *catalogue.SelectedConstructionId;
    MouseClick(catalogue.Command2, catalogue.Command2->rect().center());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* designer = qobject_cast<Form8*>(top))
            window = designer;
    ASSERT_NE(window, nullptr);
    // The heading plus two rows, the cut second row being shown with the fields that survived.
    ASSERT_EQ(window->MSFlexGrid2->Rows(), 3);
    EXPECT_EQ(rowCells(window->MSFlexGrid2, 2),
              expectedCells({"000007-01", "Sash 62", "000000000.000045.0090.00100000", "45-90",
                             "Width  /  1", "-12", "2"}));

    // Saved where the user saves: the button on the drawing tab.
    window->SSTab1->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_TRUE(window->Command10->isVisible());
    MouseClick(window->Command10, window->Command10->rect().center());
    // Carries out any deleteLater requested during the save before the database is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString saved =
        db.selectFirst(QStringLiteral("SELECT Ergatora FROM Kufomata WHERE ID=?"), {id})
            .value()
            ->at(0)
            .toString();
    // The head is 200 characters and each row 250. The given text is 200 + 250 + 130 = 580
    // characters; 80 '@' then fill the second row's remaining fields to offset 210, and 40 '*'
    // close it, 700 in all.
    ASSERT_EQ(saved.size(), 200 + 2 * 250);
    // The text up to the cut is saved unchanged, the first row's foreign values included.
    EXPECT_EQ(saved.left(damaged.size()), damaged);
    EXPECT_EQ(saved.mid(damaged.size()), QString(80, u'@') + QString(40, u'*'));
}

TEST_F(CuttingListWindow, AddIsRefusedWithoutASeriesAndAProfile) {
    // A company with id 5 and no series is added to the supplier data before the designer opens.
    ASSERT_TRUE(folder.app().SupplierConnection.execute(QStringLiteral(
        "INSERT INTO ETAIRIES_PROFIL (ID, Onoma, Enable) VALUES (5, 'No series', -1)")));
    Form8* w = openDesigner();
    ASSERT_NE(w, nullptr);
    w->Combo7->setCurrentIndex(2);
    // With no series, the series list shows a single "*** ERROR ***" entry and the profile list is
    // empty.
    ASSERT_EQ(w->Combo1->count(), 1);
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral("*** ERROR ***"));
    EXPECT_EQ(w->Combo10->count(), 0);
    // Add is refused with one message and adds no row.
    w->Command14->click();
    EXPECT_EQ(w->LastProfileRow(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Choose a series and a profile first."));
}

TEST_F(CuttingListWindow, CompaniesAboveNinetyNineAreNotOfferedAndTheUserIsTold) {
    // Company id 100 is left out of the company list, which keeps its two entries, and the user is
    // told as soon as the designer opens.
    ASSERT_TRUE(folder.app().SupplierConnection.execute(
        QStringLiteral("INSERT INTO ETAIRIES_PROFIL (ID, Onoma, Enable) VALUES (100, 'Big', -1)")));
    Form8* w = openDesigner();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Combo7->findData(100), -1);
    EXPECT_EQ(w->Combo7->count(), 2);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Companies numbered above 99 cannot be used in special constructions "
                             "and are not listed."));
}

TEST_F(CuttingListWindow, AFailedSupplierReadIsToldAndLeavesTheListsEmpty) {
    Form8* w = openDesigner();
    ASSERT_NE(w, nullptr);
    // The profile table is dropped after the designer has opened, so only the next list refresh
    // fails.
    ASSERT_TRUE(folder.app().SupplierConnection.execute(QStringLiteral("DROP TABLE PROFIL")));
    // A series change reads the profiles; when that read fails, both profile lists are left empty
    // and one message is shown.
    w->Combo1->setCurrentIndex(1);
    EXPECT_EQ(w->Combo10->count(), 0);
    EXPECT_EQ(w->List3->count(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(
        boxes.shown[0].text.startsWith(QStringLiteral("The supplier data could not be read.")));

    ASSERT_TRUE(
        folder.app().SupplierConnection.execute(QStringLiteral("DROP TABLE ETAIRIES_PROFIL")));
    // With the company table gone as well, the series reload shows only the "*** ERROR ***" entry
    // and a second message.
    w->LoadProfileSeries();
    EXPECT_EQ(w->Combo1->count(), 1);
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral("*** ERROR ***"));
    EXPECT_EQ(boxes.shown.size(), 2u);
}
