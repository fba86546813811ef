#pragma once
// Every message box goes through one interface, so that tests can answer them
// without a modal loop. The texts, titles, icons and buttons are the
// caller's; the real implementation shows a QMessageBox whose buttons are
// named in the interface language, whatever Qt's own translations are.

#include <QString>
#include <optional>

class QWidget;

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The button that Enter presses; by default the first one.
    std::optional<MessageAnswer> defaultButton;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(QWidget* parent, const MessageRequest& request) = 0;
};

// The process-wide message boxes; a QMessageBox implementation unless a test
// installed its own.
MessageBoxes& Messages();
void InstallMessageBoxes(MessageBoxes* boxes);

MessageAnswer ShowMessage(QWidget* parent, const MessageRequest& request);

// A problem told the way every window tells one: the text under the title
// "Prosoxi", with the exclamation icon and an OK button.
void ShowWarning(QWidget* parent, const QString& text);
