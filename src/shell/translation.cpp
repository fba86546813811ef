#include "shell/translation.h"

#include "shell/app_state.h"
#include "shell/database.h"
#include "shell/vb_text.h"

QString Translate(const Database& db, int languageIndex, const QString& key) {
    const QString trimmed = VbTrim(key);
    // The key is matched with its blanks, exactly as passed.
    auto row = db.selectFirst(QStringLiteral("select * from glossa where greeklish=?"), {key});
    if (!row || !row->has_value())
        return trimmed.toUpper();
    const auto& values = **row;
    const size_t column = static_cast<size_t>(languageIndex) + 1;
    if (column >= values.size())
        return trimmed;
    const QString text = SafeTrim(values[column]);
    return text.isEmpty() ? trimmed : text;
}

QString Translate(const QString& key) {
    AppState& app = App();
    auto cached = app.TranslationCache.constFind(key);
    if (cached != app.TranslationCache.constEnd())
        return *cached;
    const QString text = Translate(app.ParameterConnection, app.LanguageIndex, key);
    app.TranslationCache.insert(key, text);
    return text;
}
