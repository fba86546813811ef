/*
 * Checks how the special designer window fits, paints, finds and names its own picture.
 * FitPicture, PaintOwnPicture, ResolveOwnPicturePath and PastedPictureId are first called directly
 * with fixed inputs. The OwnPicture fixture then builds a Form8 on a temporary data folder, with
 * fake message boxes, file dialogs and catalogue mailbox, and presses its buttons. Each fake
 * records what was shown. The file dialog fake hands out dialogs.answers in order, one per press
 * in these tests, and an empty answer acts as a cancel.
 */
#include "drawing/canvas_widget.h"
#include "fake_catalogue_mailbox.h"
#include "fake_file_dialogs.h"
#include "fake_message_boxes.h"
#include "picture_files.h"
#include "special/special_construction_row.h"
#include "special/special_designer_picture.h"
#include "special/special_designer_window.h"
#include "temp_data_folder.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One fit case: a source width and height, where the picture came from, and the exact size
// FitPicture must return.
struct FitCase {
    double width;
    double height;
    PictureSource source;
    PictureFit expected;
};

TEST(OwnPictureFit, APictureKeepsItsProportionsInTheBox) {
    // The box is square, 2250 on each side by these expectations. For 3000x1500 the width limits
    // the scale to 0.75, giving 2250x1125. A 300x150 picture scales by 7.5 to the same size. For
    // 1000x1350 the height limits, so the width is 1000*2250/1350 = 1666.67. A file rounds this to
    // 1667, while a clipboard picture keeps it at float precision. A 0x0 size gives 0x0.
    const FitCase cases[] = {
        {3000, 1500, PictureSource::File, {2250, 1125}},
        {3000, 1500, PictureSource::Clipboard, {2250, 1125}},
        {1800, 1800, PictureSource::File, {2250, 2250}},
        {300, 150, PictureSource::File, {2250, 1125}}, // a small picture is enlarged
        {1000, 1350, PictureSource::File, {1667, 2250}},
        {1000,
         1350,
         PictureSource::Clipboard,
         {static_cast<double>(static_cast<float>(1000.0 * 2250 / 1350)), 2250}},
        {0, 0, PictureSource::Clipboard, {0, 0}},
    };
    for (const FitCase& c : cases) {
        // The same box constant is passed as both the width and the height limit.
        EXPECT_EQ(FitPicture(c.width, c.height, OwnPictureBoxTwips, OwnPictureBoxTwips, c.source),
                  c.expected)
            << c.width << " x " << c.height;
    }
}

TEST(OwnPictureFit, TheBoxIsWhiteBesideAndBelowThePicture) {
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    // A 200x100 picture in a 150 box is scaled to 150x75. Rows 0 to 74 are picture and row 76 is
    // white; the boundary row 75 is not checked.
    const QImage box = PaintOwnPicture(red, PictureSource::File, 150);
    EXPECT_EQ(box.size(), QSize(150, 150));
    EXPECT_EQ(box.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(box.pixelColor(10, 74), QColor(Qt::red));
    EXPECT_EQ(box.pixelColor(10, 76), QColor(Qt::white));
}

// A stored path either exists as given or is looked up by its bare file name in the Vantrakuf
// folder under the data folder.
TEST(OwnPicturePath, APathOfAnotherSystemIsFoundByItsNameUnderThePictureFolder) {
    QTemporaryDir data;
    QDir(data.path()).mkpath(QStringLiteral("Vantrakuf"));
    QImage(4, 4, QImage::Format_RGB32).save(data.filePath(QStringLiteral("Vantrakuf/Door.BMP")));
    const QString here = data.filePath(QStringLiteral("Vantrakuf/Door.BMP"));
    EXPECT_EQ(ResolveOwnPicturePath(here, data.path()), here);
    // A path from another system matches only by file name, and case is ignored: door.bmp finds
    // Door.BMP.
    EXPECT_EQ(ResolveOwnPicturePath(QStringLiteral("C:\\pics\\door.bmp"), data.path()), here);
    // An unknown name or an empty path resolves to an empty string, not to a guess.
    EXPECT_TRUE(ResolveOwnPicturePath(QStringLiteral("C:\\pics\\gone.bmp"), data.path()).isEmpty());
    EXPECT_TRUE(ResolveOwnPicturePath(QString(), data.path()).isEmpty());
    // A relative path is taken inside the data folder, whatever its separators.
    QImage(4, 4, QImage::Format_RGB32).save(data.filePath(QStringLiteral("porch.bmp")));
    EXPECT_EQ(ResolveOwnPicturePath(QStringLiteral("porch.bmp"), data.path()),
              data.filePath(QStringLiteral("porch.bmp")));
    EXPECT_EQ(ResolveOwnPicturePath(QStringLiteral("Vantrakuf\\Door.BMP"), data.path()), here);
}

// An id is read only from a name of the form own_ plus six digits. An extra _ followed by digits
// is allowed, case is ignored, and a folder part is ignored. A bare trailing _, a missing prefix,
// another prefix or fewer digits give no id.
TEST(OwnPicturePath, OnlyAPastedPicturesOwnFileNamesAnId) {
    const struct {
        const char* path;
        std::optional<int> id;
    } cases[] = {
        {"/data/Vantrakuf/own_000042.bmp", 42},
        {"C:\\shop\\Vantrakuf\\OWN_000007.BMP", 7},
        {"own_000042.bmp", 42},
        {"/data/Vantrakuf/own_000042_3.bmp", 42},
        {"/data/Vantrakuf/own_000042_.bmp", std::nullopt},
        {"/data/Vantrakuf/000042.BMP", std::nullopt},
        {"/data/Vantrakuf/my_own_000042.bmp", std::nullopt},
        {"/data/Vantrakuf/own_42.bmp", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PastedPictureId(QString::fromLatin1(c.path)), c.id) << c.path;
}

class OwnPicture : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected captions such as "Search picture" and "Attention" assume this language, and
        // clearing the cache makes lookups start again for it.
        folder.app().LanguageIndex = 2;
        folder.app().TranslationCache.clear();
        mailbox.categoryCode = QStringLiteral("51");
        // The test owns the window and deletes it in TearDown. The QPointer becomes null if the
        // window deletes itself first.
        window = new Form8(mailbox);
        // Mode 1 starts a new construction. The row tests pass 2 to open the row named by
        // mailbox.selectedId.
        window->Option1_Click(1);
    }
    void TearDown() override { delete window; }

    // Writes a one-colour picture of the given size into the data folder and returns its full
    // path.
    QString picture(const QString& name, QSize size, QColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = QDir(folder.app().DataPath).filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // Reads the picture that is actually displayed, so each check sees what was painted after the
    // last action.
    QColor at(int x, int y) { return window->Picture5->Canvas().Image().pixelColor(x, y); }

    TempDataFolder folder;
    FakeMessageBoxes boxes;
    FakeFileDialogs dialogs;
    FakeCatalogueMailbox mailbox;
    QPointer<Form8> window;
};

TEST_F(OwnPicture, TheTwoSourceGroupsMirrorEachOtherAndSwapThePanels) {
    // On a new construction the first source is chosen and its panel is visible.
    EXPECT_TRUE(window->Option2[0]->isChecked());
    EXPECT_FALSE(window->Frame6[0]->isHidden());
    // Clicking in one group checks the matching button in the other group and swaps which Frame6
    // panel is hidden.
    window->Option4[1]->click();
    EXPECT_TRUE(window->Option2[1]->isChecked());
    EXPECT_TRUE(window->Frame6[0]->isHidden());
    EXPECT_FALSE(window->Frame6[1]->isHidden());
    window->Option2[0]->click();
    EXPECT_TRUE(window->Option4[0]->isChecked());
    EXPECT_FALSE(window->Frame6[0]->isHidden());
    // Clicking the choice that is already set must neither toggle nor hide anything.
    window->Option2[0]->click(); // already chosen: nothing changes
    EXPECT_TRUE(window->Option4[0]->isChecked());

    window->Option3[3]->click();
    EXPECT_EQ(window->Option3Choice, 3);
}

TEST_F(OwnPicture, AChosenFileIsFittedAndItsPathShown) {
    const QString wide = picture(QStringLiteral("wide.bmp"), {300, 300}, Qt::blue);
    const QString tall = picture(QStringLiteral("tall.bmp"), {100, 200}, Qt::red);
    // The first press receives the square picture and the second press the half-width one.
    dialogs.answers = {wide, tall};
    window->Command13->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Search picture"));
    // The dialog opens in the Vantrakuf folder of the data path, not in the working directory.
    EXPECT_EQ(QDir(dialogs.shown[0].folder), QDir(folder.app().DataPath + "/Vantrakuf"));
    EXPECT_EQ(window->Label9->text(), wide);
    EXPECT_EQ(at(140, 140), QColor(Qt::blue));

    // A narrower picture leaves no remnant of the wider one beside it.
    window->Command13->click();
    EXPECT_EQ(window->Label9->text(), tall);
    // The tall picture fills the left side only, so a white top right proves the wider image was
    // cleared first.
    EXPECT_EQ(at(10, 140), QColor(Qt::red));
    EXPECT_EQ(at(140, 10), QColor(Qt::white));
}

TEST_F(OwnPicture, AMissingFileOrACancelKeepsThePathAndThePicture) {
    const QString good = picture(QStringLiteral("good.bmp"), {150, 150}, Qt::green);
    QFile junk(QDir(folder.app().DataPath).filePath(QStringLiteral("junk.jpg")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    // Cut short by an interrupted copy: its decoder would show half of it.
    const QString cut = QDir(folder.app().DataPath).filePath(QStringLiteral("cut.bmp"));
    const QByteArray bmp = PictureBytes(PatternedImage({150, 150}), "BMP");
    ASSERT_TRUE(WriteFileBytes(cut, bmp.left(bmp.size() / 2)));
    // Five answers for five presses: a good file, a missing file, a file of junk bytes, a
    // cut-short BMP, and a cancel.
    dialogs.answers = {good, QDir(folder.app().DataPath).filePath(QStringLiteral("gone.bmp")),
                       junk.fileName(), cut, QString()};
    for (int press = 0; press < 5; ++press)
        window->Command13->click();
    EXPECT_EQ(window->Label9->text(), good);
    EXPECT_EQ(at(75, 75), QColor(Qt::green));
    // A green top row shows that the good picture stayed whole and no partly decoded image
    // replaced it.
    EXPECT_EQ(at(75, 5), QColor(Qt::green));
    // The missing, the unreadable and the cut-short file.
    ASSERT_EQ(boxes.shown.size(), 3u);
    // Only the three failing files produce a message, in press order, so the third message names
    // the cut-short file.
    EXPECT_TRUE(boxes.shown[2].text.contains(cut));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Attention"));
}

TEST_F(OwnPicture, AHandedOverPathIsLoadedWithoutTheDialog) {
    const QString stored = picture(QStringLiteral("stored.bmp"), {150, 150}, Qt::green);
    // A leading caret hands over a path to load directly. The caret is removed from the label
    // after loading.
    window->Label9->setText(u'^' + stored);
    window->Command13_Click();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(window->Label9->text(), stored);
    EXPECT_EQ(at(75, 75), QColor(Qt::green));
}

TEST_F(OwnPicture, APasteShowsTheClipboardsPictureAndLeavesThePathAlone) {
    // 66x90 has nearly the 1000x1350 proportions, so the box's height limits it and it fills about
    // 110 of the 150 columns.
    QImage pasted(1000 / 15, 1350 / 15, QImage::Format_RGB32);
    pasted.fill(Qt::magenta);
    QGuiApplication::clipboard()->setImage(pasted);
    ASSERT_FALSE(QGuiApplication::clipboard()->image().isNull());
    window->Command22->click();
    EXPECT_EQ(window->Label9->text(), QStringLiteral("-"));
    ASSERT_TRUE(window->PastedPicture.has_value());
    EXPECT_EQ(window->PastedPicture->size(), pasted.size());
    // Column 100 lies inside the scaled picture, while column 140 lies beyond its right edge.
    EXPECT_EQ(at(100, 140), QColor(Qt::magenta));
    EXPECT_EQ(at(140, 140), QColor(Qt::white));

    // Only text on the clipboard: the box is emptied, nothing is said.
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    // A paste with no image clears both the box and the kept picture, and no message box is shown.
    window->Command22->click();
    EXPECT_EQ(at(10, 10), QColor(Qt::white));
    EXPECT_FALSE(window->PastedPicture.has_value());
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
