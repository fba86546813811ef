/*
 * Builds the window captions and labels that the designer windows show. Each function is pure: it
 * takes values the caller has already read and returns text, touching no widget and keeping no
 * state.
 */
#include "stored_construction/designer_captions.h"

#include "shell/vb_text.h"

QString NewConstructionCaption(const QString& categoryCaption) {
    return QStringLiteral("Νέα εισαγωγή κατασκευής στην κατηγορία: ") + categoryCaption;
}

// The ID is zero-padded to six decimal digits, so 42 shows as "[000042]", and the description is
// trimmed with VbTrim before it is appended.
QString OpenedConstructionCaption(int id, const QString& description) {
    return QStringLiteral("Μεταβολή κατασκευής: [%1] %2")
        .arg(id, 6, 10, QLatin1Char('0'))
        .arg(VbTrim(description));
}

QString UnreadConstructionCaption() {
    return QStringLiteral("Μεταβολή κατασκευής: [] ");
}

std::pair<QString, QString> ExtraLanguageLabels(const std::array<QString, 12>& languageNames,
                                                int extraLanguage1, int extraLanguage2) {
    const auto known = [&](int index) {
        return index >= 0 && index < static_cast<int>(languageNames.size());
    };
    const QString first = QStringLiteral("L1");
    const QString second = QStringLiteral("L2");
    // A first index of 0 or outside the twelve names gives "L1" and "L2" even when the second
    // index is valid. A valid first index with a bad second one keeps "L2" for the second label.
    if (extraLanguage1 == 0 || !known(extraLanguage1))
        return {first, second};
    return {languageNames[static_cast<size_t>(extraLanguage1)],
            known(extraLanguage2) ? languageNames[static_cast<size_t>(extraLanguage2)] : second};
}

QString AccountingLabel(int languageIndex) {
    return languageIndex == 1 ? QStringLiteral("Λογιστήριο") : QStringLiteral("Acount");
}
