/*
 * Tests the catalogue's special categories: how their names and icons are packed into two text
 * parameters and read back, and how the catalogue window shows, edits and stores them. The format
 * test uses the text functions alone; the window tests build a Form3 over a temporary data folder
 * and check the stored parameters, the message boxes raised and the layout of the category bar. A
 * failed icon store leaves the stored names untouched.
 */
#include "catalogue/catalogue_window.h"
#include "catalogue/special_categories.h"
#include "controls/xp_button.h"
#include "designer/whole_number_box.h"
#include "shell/app_state.h"
#include "shell/parameters.h"
#include "shell/twips.h"
#include "special/special_designer_window.h"

#include "support/fake_message_boxes.h"
#include "support/synthetic_input.h"
#include "support/temp_data_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Reads the Text250Parameter text of parameter row id.
QString storedText(TempDataFolder& data, int id) {
    return GetParameter(data.app().ParameterConnection, id, Text250Parameter).toString();
}

// Writes the Text250Parameter text of parameter row id and fails the test if the store does not
// succeed.
void setStored(TempDataFolder& data, int id, const QString& text) {
    ASSERT_TRUE(SetParameter(data.app().ParameterConnection, id, Text250Parameter, text).ok());
}

// A click in the middle of a button, where the user finds it.
void clickWhereItStands(QWidget* button) {
    MouseClick(button, button->rect().center());
}

// Each of the fourteen names takes 15 characters, cut when longer and padded with '@' when
// shorter, 210 in all; an '@' inside a name is dropped, so "no@pad" is stored as "nopad". Reading
// strips the padding and refuses 98 characters. Icons take two digits each, 28 in all.
TEST(SpecialCategoryTexts, NamesKeepTheirFifteenCharactersAndIconsTheirTwoDigits) {
    std::array<QString, SpecialCategoryCount> names;
    for (int k = 0; k < SpecialCategoryCount; ++k)
        names[k] = QStringLiteral("Cat %1").arg(k + 1);
    names[1] = QStringLiteral("A name longer than fifteen");
    names[2] = QStringLiteral("no@pad");
    const QString text = FormatSpecialCategoryNames(names);
    ASSERT_EQ(text.size(), 210);
    EXPECT_EQ(text.left(30), QStringLiteral("Cat 1@@@@@@@@@@A name longer t"));
    EXPECT_EQ(text.mid(30, 15), QStringLiteral("nopad@@@@@@@@@@"));
    const auto read = ParseSpecialCategoryNames(text);
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)[1], QStringLiteral("A name longer t"));
    EXPECT_EQ((*read)[13], QStringLiteral("Cat 14"));
    EXPECT_FALSE(ParseSpecialCategoryNames(text.left(98)));

    std::array<int, SpecialCategoryCount> icons{};
    icons.fill(19);
    icons[1] = 7;
    icons[13] = 59;
    const QString codes = FormatSpecialCategoryIcons(icons);
    EXPECT_EQ(codes, QStringLiteral("1907191919191919191919191959"));
    EXPECT_EQ(*ParseSpecialCategoryIcons(codes), icons);
    // Codes that are no icon read as 19; a text shorter than 19 is no text.
    const auto odd = ParseSpecialCategoryIcons(QStringLiteral("6-xx0105 9191919191919191919"));
    ASSERT_TRUE(odd);
    EXPECT_EQ((*odd)[0], 19);
    EXPECT_EQ((*odd)[1], 19);
    EXPECT_EQ((*odd)[2], 1);
    EXPECT_EQ((*odd)[4], 19);
    EXPECT_FALSE(ParseSpecialCategoryIcons(QStringLiteral("191919191919191919")));
}

// Fixture with a temporary data folder, recorded message boxes, language index 2 and an emptied
// translation cache, so captions are translated afresh for that language.
class SpecialCategoriesWindow : public ::testing::Test {
protected:
    void SetUp() override {
        data.app().LanguageIndex = 2;
        data.app().TranslationCache.clear();
    }
    TempDataFolder data;
    FakeMessageBoxes boxes;
};

// With both parameters empty the window shows the names "Special 1" to "Special 14", stores them
// padded to 15 characters, and stores icon code 19 for all fourteen, all without a message.
TEST_F(SpecialCategoriesWindow, EmptyParametersGiveAndStoreTheDefaults) {
    setStored(data, SpecialCategoryNamesParam, QString());
    setStored(data, SpecialCategoryIconsParam, QString());
    Form3 catalogue;
    EXPECT_EQ(catalogue.Option2[3]->text(), QStringLiteral("Special 3"));
    EXPECT_EQ(storedText(data, SpecialCategoryNamesParam).left(30),
              QStringLiteral("Special 1@@@@@@Special 2@@@@@@"));
    EXPECT_EQ(storedText(data, SpecialCategoryIconsParam),
              QString(QStringLiteral("19")).repeated(14));
    EXPECT_TRUE(boxes.shown.empty());
}

// Both parameter rows are deleted; the window still shows the defaults, and failing to store them
// raises one message, not one per parameter.
TEST_F(SpecialCategoriesWindow, AMissingParameterRowIsReportedOnce) {
    ASSERT_TRUE(data.app().ParameterConnection.execute(
        QStringLiteral("delete from pm_keimeno250 where ID in (50, 51)")));
    Form3 catalogue;
    EXPECT_EQ(catalogue.Option2[14]->text(), QStringLiteral("Special 14"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("The setting was not stored.")));
}

// Option1 button 6 opens the special bar and Option2 button 15 its editor, Frame6. The second name
// is renamed, the third made too short, and Image1[2] opens the icon picker FrRm1, where icon 7 is
// chosen. Once the window is gone the second icon fills characters 2 to 3 of the icon text and the
// second name characters 15 to 29 of the names; a new window reads both back and limits the box to
// 15 characters.
TEST_F(SpecialCategoriesWindow, ARenameAndAnIconAreStoredAndShownAfterARestart) {
    {
        Form3 catalogue;
        catalogue.Option1_Click(6);
        catalogue.Option2_Click(15);
        EXPECT_TRUE(catalogue.Frame6->isVisibleTo(&catalogue));
        catalogue.Text1[2]->setText(QStringLiteral("Balcony doors"));
        catalogue.Text1[3]->setText(QStringLiteral("x")); // too short: the default is stored
        catalogue.Image1[2]->click();
        EXPECT_TRUE(catalogue.FrRm1->isVisibleTo(&catalogue));
        catalogue.Im1[7]->click();
        EXPECT_FALSE(catalogue.FrRm1->isVisibleTo(&catalogue));
        catalogue.Text1_Click(0);
        EXPECT_FALSE(catalogue.Frame6->isVisibleTo(&catalogue));
        EXPECT_EQ(catalogue.Text1[3]->text(), QStringLiteral("Special 3"));
        EXPECT_EQ(catalogue.Option2[2]->text(), QStringLiteral("Balcony doors"));
        EXPECT_EQ(catalogue.CategoryCode, QStringLiteral("51"));
    }
    EXPECT_EQ(storedText(data, SpecialCategoryIconsParam).mid(2, 2), QStringLiteral("07"));
    EXPECT_EQ(storedText(data, SpecialCategoryNamesParam).mid(15, 15),
              QStringLiteral("Balcony doors@@"));

    Form3 again;
    EXPECT_EQ(again.Option2[2]->text(), QStringLiteral("Balcony doors"));
    EXPECT_EQ(again.Label4[2], 7);
    EXPECT_EQ(again.Text1[2]->maxLength(), 15);
}

// Names and icons are one choice of the user: a name is never stored without
// the icon given with it.
TEST_F(SpecialCategoriesWindow, NamesStayAsTheyWereWhenTheIconsCannotBeStored) {
    Form3 catalogue;
    const QString namesBefore = storedText(data, SpecialCategoryNamesParam);
    // With parameter row 51 deleted the store fails: one message, the stored names as before, and
    // the second button not renamed.
    ASSERT_TRUE(data.app().ParameterConnection.execute(
        QStringLiteral("delete from pm_keimeno250 where ID=51")));
    catalogue.Option1_Click(6);
    catalogue.Option2[15]->click();
    catalogue.Text1[2]->selectAll();
    KeyClicks(catalogue.Text1[2], QStringLiteral("Balcony doors"));
    ASSERT_EQ(catalogue.Text1[2]->text(), QStringLiteral("Balcony doors"));
    catalogue.Image1[2]->click();
    catalogue.Im1[7]->click();
    MouseClick(catalogue.Text1[0], catalogue.Text1[0]->rect().center());

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("The setting was not stored.")));
    EXPECT_EQ(storedText(data, SpecialCategoryNamesParam), namesBefore);
    EXPECT_NE(catalogue.Option2[2]->text(), QStringLiteral("Balcony doors"));
}

// The pad character of the stored names cannot be typed into a name: read
// back, it would be taken for padding and lost.
TEST_F(SpecialCategoriesWindow, ANameRefusesThePadCharacter) {
    Form3 catalogue;
    catalogue.show();
    clickWhereItStands(catalogue.Option1[6]);
    clickWhereItStands(catalogue.Option2[15]);
    ASSERT_TRUE(catalogue.Text1[4]->isVisible());
    catalogue.Text1[4]->selectAll();
    // Typed as a user types, the '@' of "Bay@ doors" is dropped, and the note shown for the box
    // names the refused character and the 15-character limit.
    KeyClicks(catalogue.Text1[4], QStringLiteral("Bay@ doors"));
    EXPECT_EQ(catalogue.Text1[4]->text(), QStringLiteral("Bay doors"));
    // Refused with a word, as the designers' boxes refuse.
    const auto* note = qobject_cast<const QLabel*>(ShownRefusalNote(catalogue.Text1[4]));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(u'@'));
    EXPECT_TRUE(note->text().contains(QStringLiteral("15")));
}

// The bar's two commands stand in one column: the options above the return.
TEST_F(SpecialCategoriesWindow, TheReturnStandsInLineUnderTheOptions) {
    Form3 catalogue;
    catalogue.show();
    clickWhereItStands(catalogue.Option1[6]);
    ASSERT_TRUE(catalogue.Option2[15]->isVisible());
    // The options button, Option2[15], and the return, Option2[0], share their left edge and
    // width, and the return starts on or below the options' last pixel row.
    const QRect options = catalogue.Option2[15]->geometry();
    const QRect back = catalogue.Option2[0]->geometry();
    EXPECT_EQ(back.left(), options.left());
    EXPECT_EQ(back.width(), options.width());
    // One row of pixels shared, as between the two rows of categories.
    EXPECT_LE(options.bottom(), back.top());
    for (int k = 1; k <= SpecialCategoryCount; ++k)
        EXPECT_FALSE(catalogue.Option2[static_cast<size_t>(k)]->geometry().intersects(options))
            << k;
}

// The bar shows every name whole, however wide its letters, and leaves the
// first row of pictures under it in view.
TEST_F(SpecialCategoriesWindow, FifteenCharacterNamesShowWholeAboveTheGrid) {
    // Fifteen W's give the widest name. Each button must fit its text inside its frame across, and
    // its icon plus one text line down, lie inside Frame5, and Frame5 must end at or above the
    // grid's top.
    std::array<QString, SpecialCategoryCount> names;
    for (int k = 0; k < SpecialCategoryCount; ++k)
        names[k] = QStringLiteral("Category %1").arg(k + 1);
    names[0] = QStringLiteral("WWWWWWWWWWWWWWW");
    names[1] = QStringLiteral("Balcony doors 2");
    setStored(data, SpecialCategoryNamesParam, FormatSpecialCategoryNames(names));
    Form3 catalogue;
    catalogue.resize(TwipsToPixels(14955), TwipsToPixels(10460));
    catalogue.show();
    catalogue.Option1_Click(6);
    QApplication::processEvents();

    for (int k = 1; k <= SpecialCategoryCount; ++k) {
        const QAbstractButton* button = catalogue.Option2[k];
        ASSERT_EQ(button->text(), names[k - 1]);
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()),
                  button->width() - 2 * frame)
            << names[k - 1].toStdString();
        EXPECT_LE(button->iconSize().height() + button->fontMetrics().height(),
                  button->height() - 2 * frame)
            << names[k - 1].toStdString();
        EXPECT_TRUE(catalogue.Frame5->rect().contains(button->geometry()));
    }
    // An ordinary name keeps the window's font.
    EXPECT_EQ(catalogue.Option2[3]->font(), catalogue.font());
    EXPECT_LE(catalogue.Frame5->geometry().bottom(), catalogue.MSFlexGrid1->y());
}

// Construction 9 of category 53 is inserted first; the third special button then loads category
// 53, selects construction 9, takes the colour (192, 255, 255) while the others stay white, and
// enables Command1 and Command3.
TEST_F(SpecialCategoriesWindow, ASpecialCategoryPublishesItselfAndNewOpensTheSpecialDesigner) {
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel) values (9, 53, "
                       "'Gate', '******')")));
    Form3 catalogue;
    catalogue.Option1_Click(6);
    catalogue.Option2[3]->click();
    EXPECT_EQ(catalogue.CategoryCode, QStringLiteral("53"));
    EXPECT_EQ(catalogue.CategoryCaption, catalogue.Option2[3]->text());
    EXPECT_EQ(catalogue.SelectedConstructionId, 9);
    EXPECT_EQ(catalogue.Option2[3]->palette().color(QPalette::Button), QColor(192, 255, 255));
    EXPECT_EQ(catalogue.Option2[1]->palette().color(QPalette::Button), QColor(255, 255, 255));
    EXPECT_TRUE(catalogue.Command1->isEnabled());
    EXPECT_TRUE(catalogue.Command3->isEnabled());

    // The same category again reloads it.
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel) values (10, 53, "
                       "'Gate 2', '******')")));
    // A second click on the same button reloads the category, so the grid now holds two filled
    // cells.
    catalogue.Option2[3]->click();
    int cells = 0;
    for (int r = 0; r < catalogue.MSFlexGrid1->rowCount(); ++r)
        for (int c = 0; c < catalogue.MSFlexGrid1->columnCount(); ++c)
            cells += catalogue.MSFlexGrid1->item(r, c) != nullptr;
    EXPECT_EQ(cells, 2);

    // Command1 opens the special designer, Form8, in New mode and switches the catalogue off; once
    // the designer is closed and events are processed, the catalogue is enabled again.
    catalogue.Command1_Click();
    Form8* designer = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<Form8*>(top))
            designer = candidate;
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(designer->Option1, Form8::DesignerMode::New);
    EXPECT_FALSE(catalogue.isEnabled());
    designer->close();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(catalogue.isEnabled());
}

} // namespace
