// The drawing-colours dialog as a user reaches it: opened from the
// catalogue's command bar inside the main window, edited, and closed by
// "ΟΚ", "Άκυρο" or its close box.

#include "app/main_window.h"
#include "catalogue/catalogue_window.h"
#include "controls/xp_button.h"
#include "drawing/canvas_widget.h"
#include "drawing/colour_schemes.h"
#include "drawing/colours_dialog.h"
#include "drawing/colours_dialog_parts.h"
#include "shell/app_state.h"
#include "shell/parameters.h"
#include "shell/window_helpers.h"

#include "support/fake_message_boxes.h"
#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
// Deferred deletions run first, so a dialog closed with deleteLater is gone before the checks. The
// second processEvents pass handles events posted during the first.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QApplication::processEvents();
}

void click(QWidget* widget) {
    MouseClick(widget, widget->rect().center());
}

// Selecting all first makes the keys replace the box's text rather than insert at the caret. The
// outcome then depends only on the typed keys and the dialog's own filtering.
void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    KeyClicks(box, text);
}

// Integer rows 1 to 5 and text rows 1 to 7 are read as strings in a fixed order. Two snapshots are
// equal only when no stored line setting or colour text changed.
std::vector<QString> storedTexts(const Database& parameters) {
    std::vector<QString> texts;
    for (int id = 1; id <= 5; ++id)
        texts.push_back(GetParameter(parameters, id, IntegerParameter).toString());
    for (int id = 1; id <= 7; ++id)
        texts.push_back(GetParameter(parameters, id, Text20Parameter).toString());
    return texts;
}

// Looks for an exact pixel match anywhere in the image; it proves a colour is drawn, not where.
bool shows(const QImage& picture, RgbColour colour) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == colour.toQColor())
                return true;
    return false;
}

// A caption counts as marked only when it is both bold and pure red; unmarked captions must fail
// at least one of the two.
bool bold(const QLabel* label) {
    return label->font().bold() &&
           label->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
}

class ColoursDialogTest : public ::testing::Test {
protected:
    // Text row 1 holds item 0's colour and integer row 3 the third line setting. The dialog should
    // therefore open showing {10,20,30} and a width of 3 in Text1[2], both different from the
    // defaults.
    void SetUp() override {
        // Stored colours other than the defaults, so that a reset shows.
        ASSERT_TRUE(parameters().execute(
            QStringLiteral("update pm_keimeno20 set Timi='010020030' where ID=1")));
        ASSERT_TRUE(
            parameters().execute(QStringLiteral("update pm_integer set Timi=3 where ID=3")));
        // The in-memory settings are reloaded because the updates above went straight to the
        // database. The checks compare the dialog with this in-memory copy.
        data.app().Drawing = ReadDrawingSettings(parameters());
        window.resize(TwipsToPixels(19000), TwipsToPixels(12000));
        window.show();
        QApplication::processEvents();
    }
    // Command6 on the catalogue opens the dialog inside the MDI area. The lookup gives null when
    // no dialog was created, and every test checks for that before going on.
    Form2* open() {
        click(window.Catalogue->Command6);
        return window.MdiArea->findChild<Form2*>();
    }
    const Database& parameters() { return data.app().ParameterConnection; }
    DrawingSettings& drawing() { return data.app().Drawing; }

    // Members are destroyed in reverse order, so the window goes before the message-box fake and
    // the data folder.
    TempDataFolder data;
    FakeMessageBoxes boxes;
    MDIForm1 window;
};
} // namespace

// The snapshot is taken before opening, so a write by opening, ticking or OK would show. With
// nothing edited, two ticks and OK must leave every text as it was and re-enable the catalogue.
TEST_F(ColoursDialogTest, OpeningAndStoringUntouchedKeepsEveryStoredText) {
    const std::vector<QString> before = storedTexts(parameters());
    Form2* dialog = open();
    ASSERT_NE(dialog, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(dialog->parentWidget());
    ASSERT_NE(frame, nullptr);
    ASSERT_GE(window.Catalogue->MSFlexGrid1->columnCount(), 7);
    // The frame is centred on the main window's outer width and placed 300 twips down, converted
    // to pixels.
    EXPECT_EQ(frame->x(), CenterOffset(window.frameGeometry().width(), frame->width()));
    EXPECT_EQ(frame->y(), TwipsToPixels(300));
    EXPECT_FALSE(window.Catalogue->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Ρύθμιση χρωμάτων σχεδίου κατασκευής"));

    // Item 0 is selected with its own colour in the picker.
    EXPECT_EQ(dialog->SelectedItem, 0);
    EXPECT_TRUE(bold(dialog->Sel_Col_Caption[0]));
    EXPECT_FALSE(bold(dialog->Sel_Col_Caption[4]));
    EXPECT_EQ(dialog->R_Value->text(), QStringLiteral("10"));
    EXPECT_EQ(dialog->B_Value->text(), QStringLiteral("30"));
    EXPECT_EQ(dialog->Text1[2]->text(), QStringLiteral("3"));
    // Sample line k shows item k of the in-memory colours, with item 0 already {10,20,30}.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(dialog->Line3[size_t(k)]->colour(), drawing().DrawingColours[size_t(k)]) << k;

    dialog->Timer1_Timer();
    dialog->Timer1_Timer();
    click(dialog->Command1);
    settle();
    EXPECT_EQ(storedTexts(parameters()), before);
    EXPECT_EQ(window.MdiArea->findChild<Form2*>(), nullptr);
    EXPECT_TRUE(window.Catalogue->isEnabled());
}

// Keys arrive one at a time: "3" and "30" are accepted, and the third key, making 300, is refused
// with a single message. That leaves "30" with the caret after both digits, and PickerRed and the
// spin box follow it.
TEST_F(ColoursDialogTest, TypedNumbersNeverFailAndAboveTwoHundredFiftyFiveAreCut) {
    Form2* dialog = open();
    ASSERT_NE(dialog, nullptr);
    typeInto(dialog->R_Value, QStringLiteral("300"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Invalid value. Range must be within (0-255)."));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Can't Set Red"));
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(dialog->R_Value->text(), QStringLiteral("30"));
    EXPECT_EQ(dialog->R_Value->cursorPosition(), 2);
    EXPECT_EQ(dialog->PickerRed, 30);
    EXPECT_EQ(dialog->Adjust_R->value(), 30);
    // The colour changes at the next tick, not at once.
    EXPECT_EQ(drawing().DrawingColours[0].red, 10);
    dialog->Timer1_Timer();
    // Only red changed, from the stored 10 to 30; green and blue keep 20 and 30.
    EXPECT_EQ(drawing().DrawingColours[0], (RgbColour{30, 20, 30}));

    // In the same way "256" stops at "25".
    typeInto(dialog->G_Value, QStringLiteral("256"));
    EXPECT_EQ(boxes.shown.back().title, QStringLiteral("Can't Set Green"));
    EXPECT_EQ(dialog->G_Value->text(), QStringLiteral("25"));
    // Letters never reach a box; an emptied box counts as 0.
    typeInto(dialog->B_Value, QStringLiteral("x7"));
    EXPECT_EQ(dialog->B_Value->text(), QStringLiteral("7"));
    // Clearing the box raises no message, and the tick reads blue as 0.
    dialog->B_Value->clear();
    dialog->Timer1_Timer();
    EXPECT_EQ(drawing().DrawingColours[0], (RgbColour{30, 25, 0}));
    EXPECT_EQ(boxes.shown.size(), 2u);
    // Closing the message box does not reset the item being edited.
    dialog->Sel_Col_Frame_Click(4);
    dialog->hide();
    dialog->show();
    EXPECT_EQ(dialog->SelectedItem, 4);
}

TEST_F(ColoursDialogTest, ClickingAnItemLoadsItsColourAndMarksItsCaption) {
    Form2* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The press at (240,4) falls inside item 4's frame. Its colour {100,200,100} fills the boxes,
    // and Tip shows that colour's packed value.
    MouseClick(dialog->Sel_Col_Frame[4], QPoint(240, 4));
    EXPECT_EQ(dialog->SelectedItem, 4);
    EXPECT_TRUE(bold(dialog->Sel_Col_Caption[4]));
    EXPECT_FALSE(bold(dialog->Sel_Col_Caption[0]));
    EXPECT_EQ(dialog->R_Value->text(), QStringLiteral("100"));
    EXPECT_EQ(dialog->G_Value->text(), QStringLiteral("200"));
    EXPECT_EQ(dialog->Tip->text(), QString::number(RgbColour{100, 200, 100}.value()));
    // Frames 7 and 8 are not colour items, so clicking them keeps item 4 selected.
    for (int item : {7, 8}) {
        MouseClick(dialog->Sel_Col_Frame[size_t(item)], QPoint(4, 4));
        EXPECT_EQ(dialog->SelectedItem, 4);
    }
    // Working on a line width selects that line's colour: the keyboard moved
    // there with Tab, from the frame line's width through its scroll bar and
    // the leaf line's pair.
    settle();
    // settle lets the dialog's initial focus reach Text1[0] before any Tab is pressed.
    ASSERT_EQ(QApplication::focusWidget(), dialog->Text1[0]);
    for (int tab = 0; tab < 4; ++tab)
        KeyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->Text1[2]);
    EXPECT_EQ(dialog->SelectedItem, 2);
    EXPECT_TRUE(bold(dialog->Sel_Col_Caption[2]));
}

TEST_F(ColoursDialogTest, ASchemeIsLiveUntilCancelledAndTheCloseBoxKeepsItUnstored) {
    const std::vector<QString> before = storedTexts(parameters());
    Form2* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Scheme 5 goes into the in-memory colours at once, without a tick. The picker moves to item
    // 0, whose scheme-5 red is 0.
    click(dialog->PalmetButton4[5]);
    EXPECT_EQ(drawing().DrawingColours, ColourScheme(5).value());
    EXPECT_EQ(dialog->Line3[3]->colour(), (RgbColour{89, 89, 89}));
    EXPECT_EQ(dialog->SelectedItem, 0);
    EXPECT_EQ(dialog->R_Value->text(), QStringLiteral("0"));
    // The tick leaves scheme 5 whole, because the picker already holds item 0's new colour.
    dialog->Timer1_Timer();
    EXPECT_EQ(drawing().DrawingColours, ColourScheme(5).value());
    // The preview shows the scheme's frame.
    const QImage preview = dialog->Picture1->Canvas().Image();
    EXPECT_TRUE(shows(preview, ColourScheme(5).value()[FrameFillColour]));
    EXPECT_TRUE(shows(preview, ColourScheme(5).value()[GlassColour]));

    click(dialog->Cancel);
    settle();
    // Cancel restores the colours read at opening: item 0's stored {10,20,30} and the default item
    // 4.
    EXPECT_EQ(drawing().DrawingColours[0], (RgbColour{10, 20, 30}));
    EXPECT_EQ(drawing().DrawingColours[4], (RgbColour{100, 200, 100}));
    EXPECT_TRUE(window.Catalogue->isEnabled());

    dialog = open();
    ASSERT_NE(dialog, nullptr);
    click(dialog->PalmetButton4[2]);
    // The close box re-enables the catalogue and keeps scheme 2 in memory, but like Cancel it
    // writes nothing.
    qobject_cast<QMdiSubWindow*>(dialog->parentWidget())->close();
    settle();
    EXPECT_EQ(window.MdiArea->findChild<Form2*>(), nullptr);
    EXPECT_TRUE(window.Catalogue->isEnabled());
    EXPECT_EQ(drawing().DrawingColours, ColourScheme(2).value());
    EXPECT_EQ(storedTexts(parameters()), before);
}

TEST_F(ColoursDialogTest, ResetColorIsStoredByOk) {
    Form2* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The three buttons of the special options show their captions whole.
    for (const QPushButton* button :
         {dialog->PalmetButton1, dialog->PalmetButton2, dialog->PalmetButton3})
        EXPECT_GE(button->contentsRect().width(),
                  button->fontMetrics().horizontalAdvance(button->text()))
            << button->text().toStdString();
    // PalmetButton2 applies the reset colours, whose item 0 is black. OK then stores them: item 0
    // as "000000000" and items 4 and 6 as {100,200,100} and {250,250,5}, each padded to three
    // digits.
    click(dialog->PalmetButton2);
    EXPECT_EQ(dialog->SelectedItem, 0);
    EXPECT_EQ(dialog->R_Value->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog->B_Value->text(), QStringLiteral("0"));
    click(dialog->Command1);
    EXPECT_EQ(GetParameter(parameters(), 1, Text20Parameter).toString(),
              QStringLiteral("000000000"));
    EXPECT_EQ(GetParameter(parameters(), 5, Text20Parameter).toString(),
              QStringLiteral("100200100"));
    EXPECT_EQ(GetParameter(parameters(), 7, Text20Parameter).toString(),
              QStringLiteral("250250005"));
}

TEST_F(ColoursDialogTest, LineWidthsAndTheStyleAreKeptInRangeAndReachTheDrawing) {
    Form2* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Width boxes are clamped to 1..9 as typed: "0" becomes "1". "12", typed as "1" then "12",
    // ends at "9", and the scroll bar, sample line and in-memory DirectionLineWidth follow it.
    typeInto(dialog->Text1[1], QStringLiteral("0"));
    EXPECT_EQ(dialog->Text1[1]->text(), QStringLiteral("1"));
    typeInto(dialog->Text1[3], QStringLiteral("12"));
    EXPECT_EQ(dialog->Text1[3]->text(), QStringLiteral("9"));
    EXPECT_EQ(dialog->VScroll1[3]->value(), 9);
    EXPECT_EQ(dialog->Line3[3]->borderWidth(), 9);
    EXPECT_EQ(drawing().LineSettings[DirectionLineWidth], 9);
    // The scroll bar is clamped too: setting 10 leaves 9 in both the bar and its box.
    dialog->VScroll1[0]->setValue(10);
    EXPECT_EQ(dialog->Text1[0]->text(), QStringLiteral("9"));
    EXPECT_EQ(dialog->VScroll1[0]->value(), 9);

    // The style box is clamped to 0..4, so "7" gives 4. The sample line is expected to show style
    // 4 as border style 5, one above the stored value.
    typeInto(dialog->Text2, QStringLiteral("7"));
    EXPECT_EQ(dialog->Text2->text(), QStringLiteral("4"));
    EXPECT_EQ(dialog->Line3[3]->borderStyle(), 5);
    EXPECT_EQ(drawing().LineSettings[DirectionLineStyle], 4);
    // OK stores DirectionLineWidth in integer row 4 and DirectionLineStyle in row 5.
    click(dialog->Command1);
    EXPECT_EQ(GetParameter(parameters(), 4, IntegerParameter).toInt(), 9);
    EXPECT_EQ(GetParameter(parameters(), 5, IntegerParameter).toInt(), 4);
}

TEST_F(ColoursDialogTest, APaletteIsPickedWithTheLeftButtonOnly) {
    Form2* dialog = open();
    ASSERT_NE(dialog, nullptr);
    PaletteBox* wheel = dialog->Col_Palette[1];
    // A right press at the wheel's centre is ignored, so the red box keeps 10; a left press then
    // picks the centre's white.
    SendMouse(wheel, QEvent::MouseButtonPress, QPoint(68, 68), Qt::RightButton);
    EXPECT_EQ(dialog->R_Value->text(), QStringLiteral("10"));
    SendMouse(wheel, QEvent::MouseButtonPress, QPoint(68, 68), Qt::LeftButton);
    EXPECT_EQ(dialog->R_Value->text(), QStringLiteral("255"));
    EXPECT_EQ(dialog->G_Value->text(), QStringLiteral("255"));
    EXPECT_EQ(dialog->PickedColour, 0xFFFFFFu);
    // The pick reaches the boxes, PickedColour and item 0's sample line at once, but the in-memory
    // colours only at the next tick.
    EXPECT_EQ(dialog->Line3[0]->colour(), (RgbColour{255, 255, 255}));
    EXPECT_EQ(drawing().DrawingColours[0], (RgbColour{10, 20, 30}));
    dialog->Timer1_Timer();
    EXPECT_EQ(drawing().DrawingColours[0], (RgbColour{255, 255, 255}));

    // The swatch check compares against the palette's own pixel at (2,40), not a fixed colour.
    const QImage swatches = dialog->Col_Palette[0]->picture();
    SendMouse(dialog->Col_Palette[0], QEvent::MouseButtonPress, QPoint(2, 40), Qt::LeftButton);
    EXPECT_EQ(dialog->R_Value->text(), QString::number(swatches.pixelColor(2, 40).red()));
    EXPECT_EQ(dialog->G_Value->text(), QString::number(swatches.pixelColor(2, 40).green()));
}

// Tab into a width box selects its line's item. Here the keyboard returns to Text1[0] through
// window activation, and item 4 must stay selected. So the white pick lands on FrameFillColour
// while item 0 keeps {10,20,30}.
TEST_F(ColoursDialogTest, APaletteColoursTheItemChosenInTheListWhateverBoxHasTheKeyboard) {
    Form2* dialog = open();
    ASSERT_NE(dialog, nullptr);
    settle();
    // The window opens with the caret in the frame line's width box.
    ASSERT_EQ(QApplication::focusWidget(), dialog->Text1[0]);
    MouseClick(dialog->Sel_Col_Caption[4], QPoint(4, 4));
    ASSERT_EQ(dialog->SelectedItem, 4);
    // Another window takes the keyboard and gives it back: the caret returns
    // to the width box, and the frame fill stays the item being edited.
    {
        // The other window is destroyed when the block ends, before the main window is activated
        // again.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        settle();
        ASSERT_EQ(QApplication::activeWindow(), &elsewhere);
    }
    window.activateWindow();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), dialog->Text1[0]);

    PaletteBox* wheel = dialog->Col_Palette[1];
    SendMouse(wheel, QEvent::MouseButtonPress, QPoint(68, 68), Qt::LeftButton);
    SendMouse(wheel, QEvent::MouseButtonRelease, QPoint(68, 68), Qt::LeftButton);
    dialog->Timer1_Timer();
    EXPECT_EQ(dialog->SelectedItem, 4);
    EXPECT_TRUE(bold(dialog->Sel_Col_Caption[4]));
    EXPECT_EQ(drawing().DrawingColours[FrameFillColour], (RgbColour{255, 255, 255}));
    EXPECT_EQ(dialog->Line3[4]->colour(), (RgbColour{255, 255, 255}));
    EXPECT_EQ(drawing().DrawingColours[0], (RgbColour{10, 20, 30}));
    EXPECT_EQ(dialog->Line3[0]->colour(), (RgbColour{10, 20, 30}));
}
