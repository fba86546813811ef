/*
 * Checks the shipped glossa rows against the source tree. A regular-expression scan of every .cpp
 * and .h file under src collects the translation keys the code asks for. Each key must find a row,
 * matched without regard to case, whose Greek and English texts are not blank. A second test walks
 * the shipped rows in order and requires any key that appears more than once, again ignoring case,
 * to carry identical texts each time.
 */
#include "shell/data_folder.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// The keys the code uses: Translate(QStringLiteral("Key")), the same through
// TranslateMessage, and captions QStringLiteral("~Key").
QSet<QString> keysUsedByTheCode() {
    QSet<QString> keys;
    // Captures the first quoted literal passed to Translate or TranslateMessage, whether bare,
    // u-prefixed or wrapped in QStringLiteral; a key passed as a variable, e.g. Translate(name),
    // is not collected and so goes unchecked.
    const QRegularExpression translated(
        QStringLiteral(R"re(Translate(?:Message)?\(\s*(?:QStringLiteral\(|u)?"([^"]+)")re"));
    // Only QStringLiteral literals that start with a tilde count as captions, and the tilde stays
    // out of the captured key, so QStringLiteral("~Save") yields Save.
    const QRegularExpression caption(QStringLiteral(R"re(QStringLiteral\("~([^"]+)"\))re"));
    QDirIterator it(QStringLiteral(NALVERN_SOURCE_DIR "/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // An unreadable file is skipped rather than failing the test, so its keys are not checked.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto& re : {translated, caption}) {
            auto matches = re.globalMatch(text);
            while (matches.hasNext())
                keys.insert(matches.next().captured(1));
        }
    }
    return keys;
}
} // namespace

TEST(Glossa, EveryKeyTheCodeUsesHasGreekAndEnglishText) {
    // Rows are keyed by the lower-cased key, so lookup ignores case; a key shipped twice keeps
    // only its later row here, which the second test makes harmless.
    QHash<QString, GlossaRow> rows;
    for (const GlossaRow& row : ShippedGlossaRows())
        rows.insert(row.key.toLower(), row);
    for (const QString& key : keysUsedByTheCode()) {
        auto row = rows.constFind(key.toLower());
        ASSERT_NE(row, rows.constEnd()) << "no glossa row for " << key.toStdString();
        // trimmed() makes a text of only spaces count as missing.
        EXPECT_FALSE(row->greek.trimmed().isEmpty()) << key.toStdString();
        EXPECT_FALSE(row->english.trimmed().isEmpty()) << key.toStdString();
    }
}

TEST(Glossa, AKeyShippedTwiceHasTheSameTextsEverywhere) {
    QHash<QString, GlossaRow> seen;
    for (const GlossaRow& row : ShippedGlossaRows()) {
        const QString key = row.key.toLower();
        auto first = seen.constFind(key);
        if (first == seen.constEnd()) {
            seen.insert(key, row);
            continue;
        }
        // Converted to std::string so that a mismatch prints both texts readably.
        EXPECT_EQ(first->greek.toStdString(), row.greek.toStdString()) << row.key.toStdString();
        EXPECT_EQ(first->english.toStdString(), row.english.toStdString()) << row.key.toStdString();
    }
}
