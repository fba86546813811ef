#pragma once
// Answers the open-file dialog without a modal loop and records what was
// asked.

#include "shell/file_dialogs.h"

#include <deque>
#include <vector>

class FakeFileDialogs final : public FileDialogs {
public:
    FakeFileDialogs() { InstallFileDialogs(this); }
    ~FakeFileDialogs() override { InstallFileDialogs(nullptr); }

    // The next answers, in order: a path, or an empty text for a cancel.
    // With none queued the dialog is cancelled.
    std::deque<QString> answers;
    std::vector<OpenFileRequest> shown;

    std::optional<QString> chooseOpenFile(QWidget*, const OpenFileRequest& request) override {
        shown.push_back(request);
        if (answers.empty())
            return std::nullopt;
        const QString answer = answers.front();
        answers.pop_front();
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }
};
