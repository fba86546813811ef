#pragma once
// Answers message boxes without a modal loop and records what was asked.

#include "shell/message_box.h"

#include <deque>
#include <functional>
#include <vector>

class FakeMessageBoxes final : public MessageBoxes {
public:
    FakeMessageBoxes() : previous_(&Messages()) { InstallMessageBoxes(this); }
    ~FakeMessageBoxes() override { InstallMessageBoxes(nullptr); }

    // The next answers, in order; when none is queued the default button (or
    // the first button) is pressed.
    void answer(MessageAnswer a) { answers.push_back(a); }

    MessageAnswer show(QWidget*, const MessageRequest& request) override {
        shown.push_back(request);
        if (whenAsked)
            whenAsked(request);
        if (!answers.empty()) {
            const MessageAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        if (request.defaultButton)
            return *request.defaultButton;
        switch (request.buttons) {
        case MessageButtons::Ok:
        case MessageButtons::OkCancel:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Yes;
        case MessageButtons::RetryCancel:
            return MessageAnswer::Retry;
        }
        return MessageAnswer::Ok;
    }

    std::deque<MessageAnswer> answers;
    std::vector<MessageRequest> shown;
    // Runs as each box is asked, while the window behind it stands as it was
    // when it asked.
    std::function<void(const MessageRequest&)> whenAsked;

private:
    MessageBoxes* previous_;
};
