#include "shell/translation.h"

#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/database.h"
#include "shell/vb_text.h"

#include <QHash>
#include <QLocale>

#include <optional>

namespace {
// A data folder made by an earlier version lacks the rows of texts added
// since; the program's own texts stand in for them, so that a message the
// user must read never shows as a bare key. The table itself is only read.
std::optional<QString> shippedText(const QString& key, int languageIndex) {
    static const QHash<QString, GlossaRow> shipped = [] {
        QHash<QString, GlossaRow> rows;
        for (const GlossaRow& row : ShippedGlossaRows())
            rows.insert(row.key.toLower(), row);
        return rows;
    }();
    const auto row = shipped.constFind(key.toLower());
    if (row == shipped.constEnd())
        return std::nullopt;
    constexpr int Greek = 1;
    constexpr int English = 2;
    return VbTrim(languageIndex == Greek     ? row->greek
                  : languageIndex == English ? row->english
                                             : QString());
}

// What a key reads as when glossa cannot tell: the shipped text, or the key.
QString withoutGlossa(const QString& key, int languageIndex) {
    const std::optional<QString> shipped = shippedText(key, languageIndex);
    if (!shipped)
        return VbTrim(key).toUpper();
    return shipped->isEmpty() ? VbTrim(key) : *shipped;
}
} // namespace

QString Translate(const Database& db, int languageIndex, const QString& key) {
    const QString trimmed = VbTrim(key);
    // The key is matched with its blanks, exactly as passed.
    auto row = db.selectFirst(QStringLiteral("select * from glossa where greeklish=?"), {key});
    if (!row || !row->has_value())
        return withoutGlossa(key, languageIndex);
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

QString TranslateMessage(const QString& key) {
    constexpr int English = 2;
    if (!HasApp())
        return withoutGlossa(key, English);
    // Looking a text up can itself fail as a storage error (the parameter
    // database busy) whose message needs a text: that one is the shipped
    // text, rather than another lookup of the same kind.
    thread_local bool lookingUp = false;
    if (lookingUp)
        return withoutGlossa(key, App().LanguageIndex);
    lookingUp = true;
    const QString text = Translate(key);
    lookingUp = false;
    return text;
}

quint8 SystemLanguageIndex() {
    return QLocale::system().language() == QLocale::Greek ? 1 : 2;
}
