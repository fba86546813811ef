/*
 * Shows message boxes through a replaceable MessageBoxes object: Messages() returns a test's
 * installed one when set, otherwise a static QMessageBox implementation. That implementation maps
 * the request's icon and button set onto QMessageBox, renames the standard buttons with translated
 * texts, picks the default button, runs the modal loop and maps the clicked button back to a
 * MessageAnswer. ShowWarning builds the common exclamation request and goes through the same path.
 */
#include "shell/message_box.h"

#include "shell/app_state.h"
#include "shell/translation.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {
// Qt names its standard buttons in the language of its own translations,
// which a workshop's machine seldom has installed; the buttons speak the
// interface's language instead, as the texts above them do. "OK" reads the
// same in both. Yes, No and Retry keep a mnemonic on their first letter;
// Cancel is Escape's.
QString withMnemonic(QString text) {
    // Doubles any '&' already in the text so it shows literally, then prefixes one '&' to mark the
    // first letter; "A&B" becomes "&A&&B".
    return QLatin1Char('&') + text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void nameButtonsInTheInterfaceLanguage(QMessageBox& box) {
    // Without an application state nothing is translated, and the buttons keep Qt's own texts.
    if (!HasApp())
        return;
    // button() gives null for a button not in the set, so only the buttons present are renamed.
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->setText(withMnemonic(Translate(QStringLiteral("Nai"))));
    if (QAbstractButton* no = box.button(QMessageBox::No))
        no->setText(withMnemonic(Translate(QStringLiteral("Oxi"))));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(Translate(QStringLiteral("Akyro")));
    if (QAbstractButton* retry = box.button(QMessageBox::Retry))
        retry->setText(withMnemonic(Translate(QStringLiteral("Epanalipsi"))));
}

class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* parent, const MessageRequest& request) override {
        QMessageBox box(parent);
        box.setWindowTitle(request.title);
        box.setText(request.text);
        switch (request.icon) {
        case MessageIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MessageIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::None:
            break;
        }
        QMessageBox::StandardButtons buttons;
        // The default when the request names none: the first button listed in each set.
        QMessageBox::StandardButton first = QMessageBox::Ok;
        switch (request.buttons) {
        case MessageButtons::Ok:
            buttons = QMessageBox::Ok;
            first = QMessageBox::Ok;
            break;
        case MessageButtons::OkCancel:
            buttons = QMessageBox::Ok | QMessageBox::Cancel;
            first = QMessageBox::Ok;
            break;
        case MessageButtons::YesNo:
            buttons = QMessageBox::Yes | QMessageBox::No;
            first = QMessageBox::Yes;
            break;
        case MessageButtons::YesNoCancel:
            buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            first = QMessageBox::Yes;
            break;
        case MessageButtons::RetryCancel:
            buttons = QMessageBox::Retry | QMessageBox::Cancel;
            first = QMessageBox::Retry;
            break;
        }
        box.setStandardButtons(buttons);
        // Renaming must follow setStandardButtons, since the buttons exist only from then on.
        nameButtonsInTheInterfaceLanguage(box);
        // A requested default overrides first; YesNo with defaultButton No makes Enter answer No.
        box.setDefaultButton(request.defaultButton ? toStandard(*request.defaultButton) : first);
        switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Retry:
            return MessageAnswer::Retry;
        // Any other result of exec counts as Ok for a box with only OK, and as Cancel otherwise.
        default:
            return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok
                                                         : MessageAnswer::Cancel;
        }
    }

private:
    // Maps an answer to its QMessageBox button; the final return is reached only by a value
    // outside the enum.
    static QMessageBox::StandardButton toStandard(MessageAnswer a) {
        switch (a) {
        case MessageAnswer::Ok:
            return QMessageBox::Ok;
        case MessageAnswer::Cancel:
            return QMessageBox::Cancel;
        case MessageAnswer::Yes:
            return QMessageBox::Yes;
        case MessageAnswer::No:
            return QMessageBox::No;
        case MessageAnswer::Retry:
            return QMessageBox::Retry;
        }
        return QMessageBox::Ok;
    }
};

// Not owned; installing null brings back the QMessageBox implementation.
MessageBoxes* installed = nullptr;
} // namespace

MessageBoxes& Messages() {
    static QtMessageBoxes qtBoxes;
    return installed ? *installed : qtBoxes;
}

void InstallMessageBoxes(MessageBoxes* boxes) {
    installed = boxes;
}

MessageAnswer ShowMessage(QWidget* parent, const MessageRequest& request) {
    return Messages().show(parent, request);
}

// Goes through ShowMessage, so an installed test implementation also receives warnings; the answer
// is discarded.
void ShowWarning(QWidget* parent, const QString& text) {
    MessageRequest request;
    request.text = text;
    request.title = Translate(QStringLiteral("Prosoxi"));
    request.icon = MessageIcon::Exclamation;
    ShowMessage(parent, request);
}
