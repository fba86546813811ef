// The real message box, as the user meets it: its buttons speak the
// interface's language, Enter presses the button asked for, and each button
// gives its own answer.

#include "shell/app_state.h"
#include "shell/message_box.h"

#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>

namespace {
// Values stored into LanguageIndex; the cases show 1 gives Greek button texts and 2 English ones.
constexpr int Greek = 1;
constexpr int English = 2;

// One row of the table: the request to make, the texts and default button the shown box must
// carry, which button is clicked, and the answer ShowMessage must then return.
struct ButtonCase {
    const char* name;
    int language;
    MessageButtons buttons;
    // nullopt leaves the choice to ShowMessage; the cases expect it to fall on the first button,
    // Yes or Retry.
    std::optional<MessageAnswer> defaultButton;
    // Each standard button the box shows, with the text it must carry.
    std::map<QMessageBox::StandardButton, QString> texts;
    QMessageBox::StandardButton expectedDefault;
    QMessageBox::StandardButton pressed;
    MessageAnswer expectedAnswer;
};

// The cases cover the yes-no, yes-no-cancel, retry-cancel and OK-cancel sets; Yes, No and Retry
// carry an ampersand mnemonic, while OK and Cancel carry none.
const ButtonCase buttonCases[] = {
    {"Greek yes and no, No by default",
     Greek,
     MessageButtons::YesNo,
     MessageAnswer::No,
     {{QMessageBox::Yes, QStringLiteral("&Ναι")}, {QMessageBox::No, QStringLiteral("&Όχι")}},
     QMessageBox::No,
     QMessageBox::Yes,
     MessageAnswer::Yes},
    {"Greek yes, no and cancel",
     Greek,
     MessageButtons::YesNoCancel,
     std::nullopt,
     {{QMessageBox::Yes, QStringLiteral("&Ναι")},
      {QMessageBox::No, QStringLiteral("&Όχι")},
      {QMessageBox::Cancel, QStringLiteral("Άκυρο")}},
     QMessageBox::Yes,
     QMessageBox::No,
     MessageAnswer::No},
    {"Greek retry and cancel",
     Greek,
     MessageButtons::RetryCancel,
     std::nullopt,
     {{QMessageBox::Retry, QStringLiteral("&Επανάληψη")},
      {QMessageBox::Cancel, QStringLiteral("Άκυρο")}},
     QMessageBox::Retry,
     QMessageBox::Cancel,
     MessageAnswer::Cancel},
    {"Greek OK and cancel",
     Greek,
     MessageButtons::OkCancel,
     MessageAnswer::Cancel,
     {{QMessageBox::Ok, QStringLiteral("OK")}, {QMessageBox::Cancel, QStringLiteral("Άκυρο")}},
     QMessageBox::Cancel,
     QMessageBox::Ok,
     MessageAnswer::Ok},
    {"English yes, no and cancel",
     English,
     MessageButtons::YesNoCancel,
     MessageAnswer::No,
     {{QMessageBox::Yes, QStringLiteral("&Yes")},
      {QMessageBox::No, QStringLiteral("&No")},
      {QMessageBox::Cancel, QStringLiteral("Cancel")}},
     QMessageBox::No,
     QMessageBox::Cancel,
     MessageAnswer::Cancel},
    {"English retry and cancel",
     English,
     MessageButtons::RetryCancel,
     std::nullopt,
     {{QMessageBox::Retry, QStringLiteral("&Retry")},
      {QMessageBox::Cancel, QStringLiteral("Cancel")}},
     QMessageBox::Retry,
     QMessageBox::Retry,
     MessageAnswer::Retry},
};

// What the shown box offered, read while it waits for the user.
struct SeenBox {
    // Keyed by standard button, so the comparison with the case's map does not depend on the order
    // of the buttons.
    std::map<QMessageBox::StandardButton, QString> texts;
    // Stays NoButton when the box has no default button.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// ShowMessage returns only the answer, so the test finds its box among the visible top-level
// widgets.
QMessageBox* shownMessageBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

// Reads the box once it shows, then clicks the given button where it stands.
void readAndPress(SeenBox& seen, QMessageBox::StandardButton pressed) {
    // The zero-delay timer runs inside the box's own event loop once ShowMessage has started it;
    // it has to be queued first because ShowMessage does not return until the box closes.
    QTimer::singleShot(0, [&seen, pressed] {
        QMessageBox* box = shownMessageBox();
        // The box is not visible yet, so another try is queued for the next pass of the event
        // loop.
        if (!box) {
            readAndPress(seen, pressed);
            return;
        }
        for (QAbstractButton* button : box->buttons())
            seen.texts[box->standardButton(button)] = button->text();
        if (QAbstractButton* enter = box->defaultButton())
            seen.defaultButton = box->standardButton(enter);
        QAbstractButton* button = box->button(pressed);
        // If the requested button is absent, rejecting still closes the box, so ShowMessage
        // returns and the case fails on its expectations instead of hanging.
        if (!button) {
            box->reject();
            return;
        }
        // A synthetic mouse click at the button's centre reaches the box the same way a user's
        // click would.
        MouseClick(button, button->rect().center());
    });
}
} // namespace

TEST(MessageBox, TheRealBoxNamesItsButtonsInTheInterfaceLanguageAndAnswersAsBefore) {
    TempDataFolder data;
    for (const ButtonCase& c : buttonCases) {
        // The language is switched and the translation cache emptied before each case, so the
        // texts of the previous language are not reused.
        data.app().LanguageIndex = static_cast<quint8>(c.language);
        data.app().TranslationCache.clear();
        MessageRequest request;
        request.text = QStringLiteral("Discard the pasted table?");
        request.title = QStringLiteral("Prosoxi");
        request.icon = MessageIcon::Exclamation;
        request.buttons = c.buttons;
        request.defaultButton = c.defaultButton;

        SeenBox seen;
        // Queued before the call below, which blocks until the box is answered.
        readAndPress(seen, c.pressed);
        const MessageAnswer answer = ShowMessage(nullptr, request);

        EXPECT_EQ(seen.texts, c.texts) << c.name;
        EXPECT_EQ(seen.defaultButton, c.expectedDefault) << c.name;
        EXPECT_EQ(answer, c.expectedAnswer) << c.name;
    }
}
