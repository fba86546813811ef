#pragma once
// Answers message boxes with OK and records each with the window it stands
// over, as that window was when the message came.

#include "shell/message_box.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

class MessagesOverWindows final : public MessageBoxes {
public:
    MessagesOverWindows() { InstallMessageBoxes(this); }
    ~MessagesOverWindows() override { InstallMessageBoxes(nullptr); }

    MessageAnswer show(QWidget* parent, const MessageRequest& request) override {
        shown.push_back({parent, parent && parent->isVisible(), request.text});
        return MessageAnswer::Ok;
    }

    struct Shown {
        QPointer<QWidget> parent;
        bool parentVisible = false;
        QString text;
    };
    std::vector<Shown> shown;
};
