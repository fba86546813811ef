#pragma once
// The texts both designer windows put on themselves: the window captions of
// the two modes, the labels of the two extra-language texts and the label of
// the accounting figures. No widgets here; the windows set what they get.

#include <QString>
#include <array>
#include <utility>

// The caption of a window that creates a construction in a category.
QString NewConstructionCaption(const QString& categoryCaption);
// The caption of a window that opened a construction: its six-digit ID and
// its trimmed description.
QString OpenedConstructionCaption(int id, const QString& description);
// The caption of a window whose construction could not be read: no ID, no
// description, so nothing of another construction seems to be on show.
QString UnreadConstructionCaption();

// The captions of the two extra-language labels: the names of the two further
// languages, or "L1" and "L2" when no further language is set. An index
// outside the language names (a bad parameter) shows as if none were set.
std::pair<QString, QString> ExtraLanguageLabels(const std::array<QString, 12>& languageNames,
                                                int extraLanguage1, int extraLanguage2);

// The label of the accounting figures: Greek under the Greek interface
// (language 1), the workshop's English word under any other.
QString AccountingLabel(int languageIndex);
