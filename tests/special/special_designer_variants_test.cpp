/*
 * Checks how the special designer window reacts to the names typed into its variant boxes.
 * ViewOfVariant turns one typed name into a shown name, a short name and a named flag. The fixture
 * types names into Text10 and ends with a focus-out on the last box. It then checks which variants
 * are shown: the check box is enabled, and both cutting-list columns of the variant are white in
 * every row, or the button face colour when the variant is hidden. Other tests cover accessory and
 * summary headings, reloaded or edited rows, column widths, refused characters and tab switching.
 */
#include "controls/flex_grid.h"
#include "designer/whole_number_box.h"
#include "fake_catalogue_mailbox.h"
#include "fake_message_boxes.h"
#include "special/cutting_list.h"
#include "special/special_designer_variants.h"
#include "special/special_designer_window.h"
#include "synthetic_input.h"
#include "temp_data_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// One row of the name table: the typed text and variant index, then the shown name, short name and
// named flag expected back.
struct VariantCase {
    const char* typed;
    int variant;
    const char* name;
    const char* shortName;
    bool named;
};

// An unnamed variant shows its one-based number instead, so variant 3 shows "4" and variant 8
// shows "9". A short name keeps nine characters, so "Twelve chars" becomes "Twelve ch".
TEST(VariantNames, ANameOfTwoCharactersOrMoreCountsAsNamed) {
    const VariantCase cases[] = {
        {"Basic", 0, "Basic", "Basic", true},
        {"", 3, "4", "4", false},
        {"    ", 8, "9", "9", false},  // blanks only: no name
        {"A", 1, "A", "A", false},     // shown, but one character is no name
        {" Ab ", 2, "Ab", "Ab", true}, // trimmed before it is counted
        {"Twelve chars", 4, "Twelve chars", "Twelve ch", true},
    };
    for (const VariantCase& c : cases) {
        const VariantView view = ViewOfVariant(c.variant, QString::fromUtf8(c.typed));
        // Streaming the typed text labels a failure with the case that caused it.
        EXPECT_EQ(view.name, QString::fromUtf8(c.name)) << c.typed;
        EXPECT_EQ(view.shortName, QString::fromUtf8(c.shortName)) << c.typed;
        EXPECT_EQ(view.named, c.named) << c.typed;
    }
}

// Opens an English designer for category 51 in new mode and records the two backgrounds a
// cutting-list cell may take.
class VariantColumns : public ::testing::Test {
protected:
    void SetUp() override {
        folder.app().LanguageIndex = 2;
        folder.app().TranslationCache.clear();
        mailbox.categoryCode = QStringLiteral("51");
        window = new Form8(mailbox);
        // Option1_Click(1) puts the window in new mode, so each test starts from an empty
        // construction.
        window->Option1_Click(1);
        white = QColor(255, 255, 255);
        // Hidden variants take the window's button colour, so it is read from the palette rather
        // than fixed.
        face = window->palette().color(QPalette::Button);
    }
    void TearDown() override { delete window; }

    // Types the names and leaves the last box, as a user does.
    void name(const std::array<const char*, VariantCount>& names) {
        for (int v = 0; v < VariantCount; ++v)
            window->Text10[v]->setText(QString::fromUtf8(names[v]));
        // setText causes no focus change, so this focus-out stands in for the user tabbing away
        // after the last name.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(window->Text10[8], &leave);
    }

    // The check box decides the answer, and the grid must agree with it. A failure is added for
    // any row, the heading row 0 included, whose two variant cells do not both carry the expected
    // colour.
    bool shown(int v) const {
        // The variant owns this column and the next one, c + 1.
        const int c = CuttingListVariantColumn(v);
        const FlexGrid* cutting = window->MSFlexGrid2;
        for (int r = 0; r < cutting->Rows(); ++r) {
            const QColor expected = window->Check1[v]->isEnabled() ? white : face;
            if (cutting->CellBackColor(r, c) != expected ||
                cutting->CellBackColor(r, c + 1) != expected)
                ADD_FAILURE() << "variant " << v << " row " << r;
        }
        return window->Check1[v]->isEnabled();
    }

    TempDataFolder folder;
    FakeMessageBoxes boxes;
    FakeCatalogueMailbox mailbox;
    QPointer<Form8> window;
    QColor white;
    QColor face;
};

// Only variant 0 is named. Its box takes the name and stays checked, while the others show their
// numbers unchecked.
TEST_F(VariantColumns, OnlyBasicNamedShowsOneColumnPairAndOneAccessoryColumn) {
    name({"Basic", "", "", "", "", "", "", "", ""});
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(window->Check1[0]->text(), QStringLiteral("Basic"));
    EXPECT_TRUE(window->Check1[0]->isChecked());
    for (int v = 1; v < VariantCount; ++v) {
        EXPECT_FALSE(shown(v)) << v;
        EXPECT_EQ(window->Check1[v]->text(), QString::number(v + 1));
        EXPECT_FALSE(window->Check1[v]->isChecked());
    }
    // Each accessory grid gives the single named variant column 2 at the named width and hides
    // columns 3 to 10.
    for (FlexGrid* accessories : window->MSFlexGrid4) {
        EXPECT_EQ(accessories->ColWidth(2), NamedAccessoryColumnTwips);
        EXPECT_EQ(accessories->TextMatrix(0, 2), QStringLiteral("Basic"));
        for (int c = 3; c <= 10; ++c)
            EXPECT_TRUE(accessories->isColumnHidden(c)) << c;
    }
    EXPECT_EQ(window->MSFlexGrid3->TextMatrix(0, 5), QStringLiteral("Basic"));
    // Summary column 5 belongs to variant 0 and column 7 to variant 1, which shows its number "2".
    EXPECT_EQ(window->MSFlexGrid3->TextMatrix(0, 7), QStringLiteral("2"));
    // Text14 boxes follow the same shading: the first is white for the named variant, the second
    // is face-coloured.
    EXPECT_EQ(window->Text14[0]->palette().color(QPalette::Base), white);
    EXPECT_EQ(window->Text14[1]->palette().color(QPalette::Base), face);
}

// "A" has one character and "   " trims to nothing, so variants 2 and 3 stay hidden. Variant 2
// still shows "A" while variant 3 falls back to "4".
TEST_F(VariantColumns, ThreeNamedVariantsAndALongNameFollowTheirNames) {
    // The heading plus two data rows, so shown() checks the colouring on more than one row.
    window->MSFlexGrid2->setRows(3); // two cutting-list rows
    name({"Basic", "Twelve chars", "A", "   ", "Top", "", "", "", ""});
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
    EXPECT_FALSE(shown(3));
    EXPECT_TRUE(shown(4));
    EXPECT_EQ(window->Check1[1]->text(), QStringLiteral("Twelve chars"));
    // Label7[27] carries the full name and Label7[44] the nine-character short name.
    EXPECT_EQ(window->Label7[27]->text(), QStringLiteral("Twelve chars"));
    EXPECT_EQ(window->Label7[44]->text(), QStringLiteral("Twelve ch"));
    EXPECT_EQ(window->MSFlexGrid4[1]->TextMatrix(0, 3), QStringLiteral("Twelve ch"));
    EXPECT_GT(window->MSFlexGrid4[1]->columnWidth(3),
              window->MSFlexGrid4[1]->fontMetrics().horizontalAdvance(QStringLiteral("Twelve ch")));
    EXPECT_EQ(window->Check1[2]->text(), QStringLiteral("A"));
    EXPECT_EQ(window->Check1[3]->text(), QStringLiteral("4"));
    // The accessory column is 2 + variant, so hidden variant 2 is column 4 and named variant 4 is
    // column 6.
    EXPECT_TRUE(window->MSFlexGrid4[0]->isColumnHidden(4));
    EXPECT_FALSE(window->MSFlexGrid4[0]->isColumnHidden(6));

    // A name taken away hides its columns again.
    name({"Basic", "", "A", "", "Top", "", "", "", ""});
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(window->MSFlexGrid4[0]->isColumnHidden(3));
}

// Recolouring after a rename must leave the current cell at (2, 1). Name boxes also hold 20
// characters at most.
TEST_F(VariantColumns, RefreshKeepsTheCurrentCellAndANameTakesTwentyCharacters) {
    window->MSFlexGrid2->setRows(4);
    window->MSFlexGrid2->setCurrentCell(2, 1);
    name({"Basic", "Wide", "", "", "", "", "", "", ""});
    EXPECT_EQ(window->MSFlexGrid2->Row(), 2);
    EXPECT_EQ(window->MSFlexGrid2->Col(), 1);
    EXPECT_EQ(window->Text10[0]->maxLength(), 20);
}

// Rows read from a profile string, rows removed and rows appended all take the shading of the
// variants named at that moment.
TEST_F(VariantColumns, RowsReadAddedOrRemovedKeepTheirVariantsShades) {
    name({"Basic", "", "Top", "", "", "", "", "", ""});
    ProfileRow row;
    row.key = QStringLiteral("000007-01");
    row.lengthCode = QStringLiteral("000000000.000045.0090.001");
    VariantNames names;
    names[0] = QStringLiteral("Basic");
    window->StringToProfiles(FormatProfileListHead(names, 1) + ProfilesToString({row, row, row}));
    // Three profile rows under the heading make four rows.
    ASSERT_EQ(window->MSFlexGrid2->Rows(), 4);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2));

    // A name given and one taken away recolour every row of their variants.
    name({"Basic", "Wide", "", "", "", "", "", "", ""});
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));

    // A row removed, then one added as the row editor adds it.
    window->MSFlexGrid2->setCurrentCell(2, 0);
    // Command15 removes the current row 2, leaving three.
    window->Command15->click();
    ASSERT_EQ(window->MSFlexGrid2->Rows(), 3);
    // setRows adds a bare row, so ShowVariantColumns is called next, as the row editor does after
    // an insert.
    window->MSFlexGrid2->setRows(4);
    window->ShowVariantColumns();
    // After naming "Basic" and "Wide", only variants 0 and 1 are shown.
    for (int v = 0; v < VariantCount; ++v)
        EXPECT_EQ(shown(v), v < 2) << v;
}

TEST_F(VariantColumns, NarrowColumnsShowTheWidestAdjustmentAndLongNamesWhole) {
    const QString longName = QStringLiteral("Double leaf with sill");
    // The typed name is the first 20 characters of longName, the most a name box takes.
    name({"Basic", "Double leaf with sil", "", "", "", "", "", "", ""});
    const FlexGrid* cutting = window->MSFlexGrid2;
    for (int v = 0; v < VariantCount; ++v) {
        const int c = CuttingListVariantColumn(v);
        // The adjustment column of every variant, named or not, must fit "+9999,0". The column
        // beside it must fit its heading.
        EXPECT_GT(cutting->columnWidth(c),
                  cutting->fontMetrics().horizontalAdvance(QStringLiteral("+9999,0")))
            << v;
        EXPECT_GT(cutting->columnWidth(c + 1),
                  cutting->fontMetrics().horizontalAdvance(cutting->TextMatrix(0, c + 1)))
            << v;
    }
    const FlexGrid* summary = window->MSFlexGrid3;
    EXPECT_EQ(summary->TextMatrix(0, 7), longName.left(20));
    EXPECT_GT(summary->columnWidth(7), summary->fontMetrics().horizontalAdvance(longName.left(20)));
    // Column 9 follows the two-column step of the summary grid and belongs to unnamed variant 2,
    // so it keeps its fixed width.
    EXPECT_EQ(summary->ColWidth(9), SummaryVariantColumnTwips);
}

TEST_F(VariantColumns, ANameBoxRefusesThePadCharacterTypedOrPasted) {
    // The window is shown so that focus and key events reach the box.
    window->show();
    QLineEdit* box = window->Text10[1];
    box->setFocus();
    // The '@' is dropped from the typed text, and a refusal note appears next to the box.
    KeyClicks(box, QStringLiteral("Wide@Gate"));
    EXPECT_EQ(box->text(), QStringLiteral("WideGate"));
    EXPECT_NE(ShownRefusalNote(box), nullptr);

    QGuiApplication::clipboard()->setText(QStringLiteral("Top@"));
    box->selectAll();
    // A paste holding '@' is refused whole, leaving the selected text as it was. A paste without
    // it replaces the selection.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    QApplication::sendEvent(box, &paste);
    EXPECT_EQ(box->text(), QStringLiteral("WideGate"));
    QGuiApplication::clipboard()->setText(QStringLiteral("Top"));
    QApplication::sendEvent(box, &paste);
    EXPECT_EQ(box->text(), QStringLiteral("Top"));
}

// An open floating editor is hidden when the tab changes.
TEST_F(VariantColumns, SwitchingTabsHidesTheFloatingCellEditors) {
    QLineEdit editor(window);
    editor.show();
    window->txEdit = &editor;
    window->SSTab1->setCurrentIndex(2);
    EXPECT_TRUE(editor.isHidden());
    // The editor lives on the stack and is gone before TearDown deletes the window, so the window
    // must not keep pointing at it.
    window->txEdit = nullptr;
}

} // namespace
