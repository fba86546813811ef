/*
 * Tests Translate, which looks a key up in the glossa table of the parameter database for one
 * language. When the folder lacks a key, Translate falls back to the rows shipped with the
 * program. Also tests TranslateForm, which applies Translate to a widget's captions and tooltips
 * marked with a tilde. Rows are added with addRow, and each failing check names its key and
 * language.
 */
#include "shell/data_folder.h"
#include "shell/translate_form.h"
#include "shell/translation.h"

#include "temp_data_folder.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// The key goes into greeklish. A null QVariant stores no translation, which Translate treats like
// a blank one.
void addRow(const Database& db, const QString& key, const QVariant& greek,
            const QVariant& english) {
    ASSERT_TRUE(db.execute(
        QStringLiteral("insert into glossa (greeklish, Greek, English) values (?, ?, ?)"),
        {key, greek, english}));
}
} // namespace

TEST(Translate, FollowsTheRowsOfGlossa) {
    TempDataFolder folder;
    const Database& db = folder.app().ParameterConnection;
    addRow(db, QStringLiteral("TestDiagrafi"), QStringLiteral(" Διαγραφή "),
           QStringLiteral("Delete"));
    addRow(db, QStringLiteral("TestKeno"), QStringLiteral("   "), QVariant());
    addRow(db, QStringLiteral(" TestKena "), QStringLiteral("Με κενά"), QStringLiteral("Blanks"));
    addRow(db, QStringLiteral("Test'Apostrofos"), QStringLiteral("Απόστροφος"),
           QStringLiteral("Apostrophe"));
    addRow(db, QStringLiteral("TestEna"), QStringLiteral("Ε"), QStringLiteral("E"));

    struct Case {
        QString key;
        int language;
        QString expected;
    };
    // Traced rules: keys match regardless of case but with their spaces, so " TestKena " finds its
    // row and "TestKena" does not. A key with no row comes back trimmed and upper-cased. A blank
    // or null translation gives the key as written. A found translation is trimmed. Language 11
    // returns the key untouched.
    const Case cases[] = {
        {QStringLiteral("TestDiagrafi"), 1, QStringLiteral("Διαγραφή")},
        {QStringLiteral("TestDiagrafi"), 2, QStringLiteral("Delete")},
        {QStringLiteral("testdiagrafi"), 2, QStringLiteral("Delete")},
        {QStringLiteral("NoSuchKey"), 1, QStringLiteral("NOSUCHKEY")},
        {QStringLiteral(" NoSuchKey "), 1, QStringLiteral("NOSUCHKEY")},
        {QStringLiteral("TestKeno"), 1, QStringLiteral("TestKeno")},
        {QStringLiteral("TestKeno"), 2, QStringLiteral("TestKeno")},
        {QStringLiteral(" TestKena "), 2, QStringLiteral("Blanks")},
        {QStringLiteral("TestKena"), 2, QStringLiteral("TESTKENA")},
        {QStringLiteral("Test'Apostrofos"), 2, QStringLiteral("Apostrophe")},
        {QStringLiteral("TestEna"), 1, QStringLiteral("Ε")},
        {QStringLiteral("TestDiagrafi"), 11, QStringLiteral("TestDiagrafi")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Translate(db, c.language, c.key), c.expected)
            << c.key.toStdString() << " " << c.language;
}

TEST(Translate, AFolderFromAnEarlierVersionShowsTheProgramsOwnTextForAKeyItLacks) {
    TempDataFolder folder;
    const Database& db = folder.app().ParameterConnection;
    // Row 0 of the shipped rows is deleted from the folder, and row 1 gets an English text found
    // only in the folder. So one key can come only from the program, and the other must come from
    // the folder.
    const GlossaRow shipped = ShippedGlossaRows().value(0);
    ASSERT_FALSE(shipped.key.isEmpty());
    const GlossaRow kept = ShippedGlossaRows().value(1);
    ASSERT_TRUE(db.execute(QStringLiteral("delete from glossa where greeklish=?"), {shipped.key}));
    ASSERT_TRUE(db.execute(QStringLiteral("update glossa set English=? where greeklish=?"),
                           {QStringLiteral("The workshop's own words"), kept.key}));

    EXPECT_EQ(Translate(db, 1, shipped.key), shipped.greek.trimmed());
    EXPECT_EQ(Translate(db, 2, shipped.key.toUpper()), shipped.english.trimmed());
    // Language 5 returns the key as given, unchanged and not upper-cased.
    EXPECT_EQ(Translate(db, 5, shipped.key), shipped.key);
    // What the folder holds is never overruled.
    EXPECT_EQ(Translate(db, 2, kept.key), QStringLiteral("The workshop's own words"));
}

TEST(TranslateForm, TranslatesKeyedCaptionsAndTheirTooltipsOnly) {
    TempDataFolder folder;
    folder.app().LanguageIndex = 2;
    const Database& db = folder.app().ParameterConnection;
    addRow(db, QStringLiteral("TestTitlos"), QStringLiteral("Τίτλος"), QStringLiteral("Title"));
    addRow(db, QStringLiteral("TestKoumpi"), QStringLiteral("Κουμπί"), QStringLiteral("Button"));
    // The tooltip key keeps its tilde in glossa, while the title and button keys are stored
    // without it.
    addRow(db, QStringLiteral("~TestSimvoulí"), QStringLiteral("Συμβουλή"), QStringLiteral("Tip"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("~TestTitlos"));
    auto* keyed = new QPushButton(QStringLiteral(" ~TestKoumpi "), &window);
    keyed->setToolTip(QStringLiteral("~TestSimvoulí"));
    auto* tilde = new QLabel(QStringLiteral("~"), &window);
    tilde->setToolTip(QStringLiteral("TestKoumpi"));
    auto* plain = new QLabel(QStringLiteral("Label"), &window);
    plain->setToolTip(QStringLiteral("TestKoumpi"));

    // Captions that start with '~', with spaces around allowed, are looked up without the tilde. A
    // lone '~', captions without one and tooltips without one stay as they are.
    TranslateForm(&window);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Title"));
    EXPECT_EQ(keyed->text(), QStringLiteral("Button"));
    EXPECT_EQ(keyed->toolTip(), QStringLiteral("Tip"));
    EXPECT_EQ(tilde->text(), QStringLiteral("~"));
    EXPECT_EQ(tilde->toolTip(), QStringLiteral("TestKoumpi"));
    EXPECT_EQ(plain->text(), QStringLiteral("Label"));
    EXPECT_EQ(plain->toolTip(), QStringLiteral("TestKoumpi"));

    QWidget blankTitle;
    // A title of only a tilde and spaces gives an empty key and ends as an empty title.
    blankTitle.setWindowTitle(QStringLiteral("~  "));
    TranslateForm(&blankTitle);
    EXPECT_EQ(blankTitle.windowTitle(), QString());
}
