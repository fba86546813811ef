// What a special construction stores is kept when the designer cannot show
// it as stored, walked as a user reaches it: the main window, the catalogue's
// special category, a construction's picture cell, "open" or "new", and the
// designer's own buttons and boxes.

#include "app/main_window.h"
#include "catalogue/catalogue_cell_delegate.h"
#include "catalogue/catalogue_window.h"
#include "catalogue_cells.h"
#include "controls/xp_button.h"
#include "designer/standard_designer_window.h"
#include "designers_in_main_window.h"
#include "drawing/canvas_widget.h"
#include "fake_file_dialogs.h"
#include "fake_message_boxes.h"
#include "other_workstation.h"
#include "picture_files.h"
#include "shell/app_state.h"
#include "shell/translation.h"
#include "special/cutting_list.h"
#include "special/special_designer_window.h"
#include "stored_construction.h"
#include "stored_construction/series_matrix.h"
#include "synthetic_input.h"
#include "temp_data_folder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString OneCell = QStringLiteral("******00:01,01=08X08");

void type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    KeyClick(box, Qt::Key_Backspace);
    KeyClicks(box, text);
}

class KeptConstruction : public DesignersInMainWindow {
protected:
    KeptConstruction() : DesignersInMainWindow(2) {} // English

    // The construction's picture cell in its category, then "open".
    void open(int id, int category = 54) { DesignersInMainWindow::open(id, category); }

    void openNew(int category = 54) {
        chooseCategory(category);
        click(catalogue()->Command1);
    }

    int insert(const QString& columns, const std::vector<QVariant>& values) {
        QStringList marks;
        for (size_t i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        auto added = data.app().MainConnection.execute(
            QStringLiteral("INSERT INTO Kufomata (%1) VALUES (%2)").arg(columns, marks.join(u',')),
            values);
        EXPECT_TRUE(added.ok()) << added.errorMessage().toStdString();
        return static_cast<int>(data.app().MainConnection.lastInsertId());
    }
    // A drawn special construction of category 54.
    int insertSpecial(const QString& ergatora = QString(), const QString& newKerdos = "-",
                      double numGen1 = 0) {
        return insert(QStringLiteral("Katigoria, Perigrafi, Korbel, fores, MinMaxKuf, Ergatora, "
                                     "NewKerdos, NumGen1"),
                      {54, QStringLiteral("Garden gate"), OneCell, QStringLiteral("0"),
                       QStringLiteral("0400050016002400"), ergatora, newKerdos, numGen1});
    }

    // A cutting list of company 2 of the example suppliers, with one profile
    // of its series 1.
    static QString companyTwoList() {
        VariantNames names;
        names[0] = QStringLiteral("Basic");
        names[1] = QStringLiteral("Wide");
        ProfileRow row;
        row.key = QStringLiteral("000031-01");
        row.profile = QStringLiteral("Sash");
        row.lengthCode = QStringLiteral("000000000.000045.0090.001");
        return FormatProfileListHead(names, 2) + FormatProfileRow(row);
    }

    // A special construction of category 54 and a standard one of category
    // 1, both with these stored size limits.
    std::pair<int, int> insertWithSizeLimits(const QString& limits) {
        const int special = insertSpecial();
        EXPECT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("UPDATE Kufomata SET MinMaxKuf=? WHERE ID=?"), {limits, special}));
        const int standard =
            insert(QStringLiteral("Katigoria, Perigrafi, Korbel, fores, MinMaxKuf"),
                   {1, QStringLiteral("Window"), OneCell, QStringLiteral("0"), limits});
        return {special, standard};
    }

    QVariant column(int id, const char* name) {
        return StoredConstructionColumn(data.app().MainConnection, id, name);
    }
    int lastId() { return LastConstructionId(data.app().MainConnection); }
    QString pictureFolder() const { return data.dataPath() + QStringLiteral("/Vantrakuf"); }
    QString bitmap(int id) const {
        return pictureFolder() + QStringLiteral("/%1.BMP").arg(id, 6, 10, QChar(u'0'));
    }
    QString ownFile(int id) const {
        return pictureFolder() + QStringLiteral("/own_%1.bmp").arg(id, 6, 10, QChar(u'0'));
    }
    // A file of the picture folder that holds no picture, as a damaged one.
    QString damagedPicture(const QString& name) const {
        const QString path = pictureFolder() + u'/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a picture");
        return path;
    }
    QColor shownAt(int x, int y) { return special()->Picture5->Canvas().Image().pixelColor(x, y); }

    // The own picture chosen, then the clipboard's picture pasted.
    void pasteOwnPicture(const QImage& picture) {
        click(special()->Option2[1]);
        QGuiApplication::clipboard()->setImage(picture);
        click(special()->Command22);
    }
};

TEST_F(KeptConstruction, ACompanyTheListDoesNotOfferIsToldOnceAndSavedBack) {
    const QString ergatora = companyTwoList();
    const struct {
        const char* name;
        const char* supplierChange;
    } cases[] = {
        {"switched off", "UPDATE ETAIRIES_PROFIL SET Enable=0 WHERE ID=2"},
        // Last: the companies can no longer be read at all.
        {"supplier table unreadable", "ALTER TABLE ETAIRIES_PROFIL RENAME TO Gone"},
    };
    for (const auto& c : cases) {
        const int id = insertSpecial(ergatora);
        ASSERT_TRUE(data.app().SupplierConnection.execute(QString::fromLatin1(c.supplierChange)));
        boxes.shown.clear();

        open(id);
        Form8* w = special();
        ASSERT_NE(w, nullptr) << c.name;
        const auto told = std::count_if(boxes.shown.begin(), boxes.shown.end(), [](auto& box) {
            return box.text.contains(QStringLiteral("company 02"));
        });
        EXPECT_EQ(told, 1) << c.name;
        EXPECT_TRUE(w->Combo7->currentText().startsWith(QStringLiteral("02"))) << c.name;
        EXPECT_FALSE(w->Combo7->isEnabled()) << c.name; // the list has a row

        const size_t beforeSave = boxes.shown.size();
        type(w->Text2, QStringLiteral("GG-7"));
        click(w->Command10);
        EXPECT_EQ(special(), nullptr) << c.name;
        EXPECT_EQ(boxes.shown.size(), beforeSave) << c.name; // nothing more at the save
        EXPECT_EQ(column(id, "Kodekf").toString(), QStringLiteral("GG-7")) << c.name;
        EXPECT_EQ(column(id, "Ergatora").toString(), ergatora) << c.name;
    }
}

// A list cut after the company's first digit keeps that company in its two
// places: the saved head is whole and every field after it where it belongs.
TEST_F(KeptConstruction, ACompanyCutToOneDigitIsSavedBackInItsTwoPlaces) {
    VariantNames names;
    names[0] = QStringLiteral("Basic");
    names[1] = QStringLiteral("Wide");
    const QString cut = FormatProfileListHead(names, 7).left(181);
    ASSERT_TRUE(cut.endsWith(QStringLiteral("@0")));
    const QString stored = cut.left(180) + QStringLiteral("7");
    const int id = insertSpecial(stored);

    open(id);
    ASSERT_NE(special(), nullptr);
    EXPECT_TRUE(special()->Combo7->currentText().startsWith(QStringLiteral("07")));
    type(special()->Text2, QStringLiteral("GG-5"));
    click(special()->Command10);
    ASSERT_EQ(special(), nullptr);
    EXPECT_EQ(column(id, "Ergatora").toString(), FormatProfileListHead(names, 7));
}

// What a load could not read is told in one message once the window shows
// the construction, the supplier's profiles among the rest, not box after box
// while the window is being filled.
TEST_F(KeptConstruction, TheLoadTellsAnUnreadableSupplierWithItsOtherNotices) {
    // Company 2, not the one a new window starts with: the load changes it.
    const QString ergatora = companyTwoList();
    const int id = insertSpecial(ergatora, pictureFolder() + QStringLiteral("/gone.bmp"));
    ASSERT_TRUE(
        data.app().SupplierConnection.execute(QStringLiteral("ALTER TABLE PROFIL RENAME TO Gone")));
    boxes.shown.clear();

    open(id);
    ASSERT_NE(special(), nullptr);
    const QString supplier = QStringLiteral("The supplier data could not be read.");
    const QString picture = QStringLiteral("picture was not found");
    const auto pictureBox =
        std::find_if(boxes.shown.begin(), boxes.shown.end(),
                     [&](const MessageRequest& box) { return box.text.contains(picture); });
    ASSERT_NE(pictureBox, boxes.shown.end());
    EXPECT_TRUE(pictureBox->text.contains(supplier)) << pictureBox->text.toStdString();
    EXPECT_EQ(pictureBox->text.count(supplier), 1) << pictureBox->text.toStdString();
    // Nothing was told before the one message but what the window's set-up
    // could not read.
    for (auto box = boxes.shown.begin(); box != pictureBox; ++box)
        EXPECT_EQ(box->text.count(supplier), 1) << box->text.toStdString();
    EXPECT_LE(pictureBox - boxes.shown.begin(), 1);
    EXPECT_EQ(pictureBox + 1, boxes.shown.end());
}

// What the load could not read is told over the whole window: its
// construction shown and its commands in place.
TEST_F(KeptConstruction, TheLoadTellsItsNoticesOverTheFilledWindow) {
    const int id = insertSpecial(QString(), pictureFolder() + QStringLiteral("/gone.bmp"));
    struct Watching final : MessageBoxes {
        std::function<void()> onShow;
        MessageBoxes* next = nullptr;
        MessageAnswer show(QWidget* parent, const MessageRequest& request) override {
            onShow();
            return next->show(parent, request);
        }
    } watching;
    watching.next = &boxes;
    bool cloneShown = false;
    QString description;
    watching.onShow = [&] {
        cloneShown = special() && special()->Command18->isVisible();
        description = special() ? special()->Text1->text() : QString();
    };
    InstallMessageBoxes(&watching);
    const struct Restore {
        MessageBoxes* fake;
        ~Restore() { InstallMessageBoxes(fake); }
    } restore{&boxes};
    open(id);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(cloneShown);
    EXPECT_EQ(description, QStringLiteral("Garden gate"));
}

// An own picture that cannot be read whole, refused by its decoder or cut
// short by an interrupted copy, is told once; the stored bitmap shows in its
// place, and neither a save nor a clone writes anything from that file.
TEST_F(KeptConstruction, AnUnreadableOwnPictureShowsTheStoredBitmapWhichASaveLeavesAsItIs) {
    QTemporaryDir theirs;
    const QByteArray bmp = PictureBytes(PatternedImage({151, 100}), "BMP");
    const QByteArray jpeg = PictureBytes(PatternedImage({300, 200}), "JPG");
    // Cut where its decoder alone would read on and show half a picture.
    const QByteArray runLength =
        DecodableHalf(RunLengthBmpBytes(RunsAndSinglesImage({150, 150}), false), "bmp");
    ASSERT_FALSE(runLength.isEmpty());
    const struct {
        QString path;
        QByteArray bytes;
        const char* typed; // nullptr: saved untouched
    } cases[] = {
        {pictureFolder() + QStringLiteral("/door.jpg"), "not a picture", "GG-8"},
        // A pasted picture's own file, which a clone would copy.
        {pictureFolder() + QStringLiteral("/own_000900.bmp"), bmp.left(bmp.size() / 2), nullptr},
        {theirs.filePath(QStringLiteral("porch.jpg")), jpeg.left(jpeg.size() / 2), nullptr},
        {theirs.filePath(QStringLiteral("arch.bmp")), runLength, nullptr},
    };
    for (const auto& c : cases) {
        const std::string name = c.path.toStdString();
        ASSERT_TRUE(WriteFileBytes(c.path, c.bytes)) << name;
        const int id = insertSpecial(QString(), c.path);
        ASSERT_TRUE(FilledImage({150, 150}, Qt::darkCyan).save(bitmap(id), "BMP"));
        const QByteArray stored = FileBytes(bitmap(id));
        boxes.shown.clear();

        open(id);
        Form8* w = special();
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->Option2[1]->isChecked()) << name;
        EXPECT_EQ(w->Label9->text(), c.path) << name;
        EXPECT_EQ(shownAt(10, 10), QColor(Qt::darkCyan)) << name;
        EXPECT_EQ(shownAt(140, 140), QColor(Qt::darkCyan)) << name;
        ASSERT_EQ(boxes.shown.size(), 1u) << name;
        EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("could not be read"))) << name;
        EXPECT_TRUE(boxes.shown[0].text.contains(c.path)) << name;

        if (c.typed)
            type(w->Text2, QString::fromLatin1(c.typed));
        click(w->Command10);
        EXPECT_EQ(special(), nullptr) << name;
        if (c.typed) {
            EXPECT_EQ(column(id, "Kodekf").toString(), QString::fromLatin1(c.typed)) << name;
        }
        EXPECT_EQ(column(id, "NewKerdos").toString(), c.path) << name;
        EXPECT_EQ(FileBytes(bitmap(id)), stored) << name;

        // The clone names the same file; its bitmap is the one shown.
        open(id);
        ASSERT_NE(special(), nullptr) << name;
        boxes.answer(MessageAnswer::Yes);
        click(special()->Command18);
        ASSERT_EQ(special(), nullptr) << name;
        const int copy = lastId();
        ASSERT_GT(copy, id) << name;
        EXPECT_EQ(column(copy, "NewKerdos").toString(), c.path) << name;
        EXPECT_FALSE(QFileInfo::exists(ownFile(copy))) << name;
        EXPECT_EQ(QImage(bitmap(copy)).pixelColor(140, 140), QColor(Qt::darkCyan)) << name;
        EXPECT_EQ(FileBytes(bitmap(id)), stored) << name;
        EXPECT_EQ(FileBytes(c.path), c.bytes) << name;
    }
}

// An own picture missing or unreadable: the notice says the last saved
// picture is shown only where there is one to show. A stored bitmap cut short
// is none: half of it is not shown, nor handed to a clone.
TEST_F(KeptConstruction, TheNoticeOfALostOwnPictureSaysABitmapShowsOnlyWhenOneDoes) {
    const QString damaged = damagedPicture(QStringLiteral("door.jpg"));
    enum class Bitmap { None, Whole, CutShort };
    const struct {
        QString path;
        Bitmap bitmap;
        const char* said;
    } cases[] = {
        {damaged, Bitmap::Whole, "could not be read; its last saved picture is shown"},
        {damaged, Bitmap::None, "could not be read, and it has no saved picture to show"},
        {damaged, Bitmap::CutShort, "could not be read, and it has no saved picture to show"},
        {pictureFolder() + QStringLiteral("/gone.bmp"), Bitmap::Whole,
         "was not found; its last saved picture is shown"},
        {pictureFolder() + QStringLiteral("/gone.bmp"), Bitmap::None,
         "was not found, and it has no saved picture to show"},
        {pictureFolder() + QStringLiteral("/gone.bmp"), Bitmap::CutShort,
         "was not found, and it has no saved picture to show"},
    };
    const QByteArray whole = PictureBytes(FilledImage({150, 150}, Qt::darkCyan), "BMP");
    for (const auto& c : cases) {
        const int id = insertSpecial(QString(), c.path);
        if (c.bitmap != Bitmap::None) {
            ASSERT_TRUE(WriteFileBytes(
                bitmap(id), c.bitmap == Bitmap::Whole ? whole : whole.left(whole.size() / 2)));
        }
        boxes.shown.clear();
        open(id);
        ASSERT_NE(special(), nullptr) << c.said;
        EXPECT_TRUE(special()->Option2[1]->isChecked()) << c.said;
        EXPECT_EQ(special()->Label9->text(), c.path) << c.said;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.said;
        EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromUtf8(c.said)))
            << boxes.shown[0].text.toStdString();
        EXPECT_EQ(shownAt(10, 10) == QColor(Qt::darkCyan), c.bitmap == Bitmap::Whole) << c.said;
        special()->close();
        Settle();
        ASSERT_EQ(special(), nullptr) << c.said;
    }
}

TEST_F(KeptConstruction, ACloneHoldsTheFirstFigureAndACopyOfThePastedPictureOfItsOwn) {
    // More digits than the box shows.
    const int id = insertSpecial(QString(), QStringLiteral("-"), 123456.78);
    open(id);
    const QImage pasted = FilledImage({90, 60}, Qt::darkCyan);
    pasteOwnPicture(pasted);
    click(special()->Command10);
    ASSERT_EQ(special(), nullptr);
    ASSERT_EQ(column(id, "NewKerdos").toString(), ownFile(id));
    const QByteArray original = FileBytes(ownFile(id));

    open(id);
    ASSERT_NE(special(), nullptr);
    EXPECT_EQ(special()->Text9[0]->text(), QStringLiteral("123456,8"));
    boxes.answer(MessageAnswer::Yes);
    click(special()->Command18);
    EXPECT_EQ(special(), nullptr);
    const int copy = lastId();
    ASSERT_GT(copy, id);
    EXPECT_EQ(column(copy, "NumGen1").toDouble(), column(id, "NumGen1").toDouble());
    EXPECT_DOUBLE_EQ(column(copy, "NumGen1").toDouble(), 123456.78);
    EXPECT_EQ(column(copy, "NewKerdos").toString(), ownFile(copy));
    EXPECT_EQ(QImage(ownFile(copy)).size(), pasted.size());
    EXPECT_EQ(QImage(ownFile(copy)).pixelColor(5, 5), QColor(Qt::darkCyan));
    EXPECT_TRUE(QFileInfo::exists(bitmap(copy)));
    EXPECT_EQ(column(id, "NewKerdos").toString(), ownFile(id));
    EXPECT_EQ(FileBytes(ownFile(id)), original);
}

// Only a clone's first save gives it a copy of its original's own file, and
// only of a file in the picture folder that was read: a picture of the
// user's own folder that merely bears such a name, an old clone opened and
// saved, and an original whose file cannot be read all keep their paths.
TEST_F(KeptConstruction, OnlyAClonesFirstSaveCopiesItsOriginalsReadableOwnFile) {
    QTemporaryDir theirs;
    const QString chosen = theirs.filePath(QStringLiteral("own_000005.bmp"));
    ASSERT_TRUE(FilledImage({60, 60}, Qt::darkRed).save(chosen, "BMP"));
    FakeFileDialogs dialogs;
    dialogs.answers.push_back(chosen);
    openNew();
    ASSERT_NE(special(), nullptr);
    type(special()->Text1, QStringLiteral("Railing"));
    click(special()->Option2[1]);
    click(special()->Command13);
    click(special()->Command10);
    ASSERT_EQ(special(), nullptr);
    const int railing = lastId();
    EXPECT_EQ(column(railing, "NewKerdos").toString(), chosen);

    // Its clone names the same file of the user's folder.
    open(railing);
    boxes.answer(MessageAnswer::Yes);
    click(special()->Command18);
    ASSERT_EQ(special(), nullptr);
    EXPECT_EQ(column(lastId(), "NewKerdos").toString(), chosen);

    // A clone made by an earlier version names its original's file: opened
    // and saved, it keeps that path, read or not.
    const int original = insertSpecial(QString(), QStringLiteral("-"));
    ASSERT_TRUE(FilledImage({60, 60}, Qt::darkGreen).save(ownFile(original), "BMP"));
    const int oldClone = insertSpecial(QString(), ownFile(original));
    for (const bool readable : {true, false}) {
        if (!readable)
            damagedPicture(QFileInfo(ownFile(original)).fileName());
        open(oldClone);
        ASSERT_NE(special(), nullptr);
        type(special()->Text2, readable ? QStringLiteral("GG-1") : QStringLiteral("GG-2"));
        click(special()->Command10);
        ASSERT_EQ(special(), nullptr) << readable;
        EXPECT_EQ(column(oldClone, "NewKerdos").toString(), ownFile(original)) << readable;
        EXPECT_FALSE(QFileInfo::exists(ownFile(oldClone))) << readable;
    }

    // Its original's file unreadable and no bitmap to show: the clone is
    // told that the two share one file.
    ASSERT_TRUE(QFile::remove(bitmap(oldClone)));
    boxes.shown.clear();
    open(oldClone);
    ASSERT_NE(special(), nullptr);
    boxes.answer(MessageAnswer::Yes);
    click(special()->Command18);
    ASSERT_EQ(special(), nullptr);
    const int copy = lastId();
    ASSERT_GT(copy, oldClone);
    EXPECT_EQ(column(copy, "NewKerdos").toString(), ownFile(original));
    EXPECT_FALSE(QFileInfo::exists(ownFile(copy)));
    ASSERT_FALSE(boxes.shown.empty());
    // The path shown is the shared file, named where the text says so; the
    // window closes, so the user is told to open the clone.
    EXPECT_TRUE(boxes.shown.back().text.endsWith(QStringLiteral("share this picture file:\n") +
                                                 ownFile(original)))
        << boxes.shown.back().text.toStdString();
    EXPECT_TRUE(boxes.shown.back().text.contains(QStringLiteral("Open the clone")));
}

// A re-pasted picture and the bitmap are written with the row: a commit that
// another workstation's read makes fail leaves the row naming its former
// file, which still holds the former picture.
TEST_F(KeptConstruction, AFailedCommitLeavesTheRowNamingItsFormerPicture) {
    const int id = insertSpecial();
    open(id);
    pasteOwnPicture(FilledImage({90, 60}, Qt::darkCyan));
    click(special()->Command10);
    ASSERT_EQ(special(), nullptr);
    ASSERT_EQ(column(id, "NewKerdos").toString(), ownFile(id));
    const QByteArray former = FileBytes(ownFile(id));
    const QByteArray formerBitmap = FileBytes(bitmap(id));
    ASSERT_FALSE(formerBitmap.isEmpty());
    const QStringList filesBefore = QDir(pictureFolder()).entryList(QDir::Files);

    open(id);
    ASSERT_NE(special(), nullptr);
    pasteOwnPicture(FilledImage({60, 90}, Qt::darkMagenta));
    {
        ReadingWorkstation other(data.dataPath());
        click(special()->Command10);
    }
    ASSERT_NE(special(), nullptr);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("was not saved")));
    EXPECT_EQ(column(id, "NewKerdos").toString(), ownFile(id));
    EXPECT_EQ(FileBytes(ownFile(id)), former);
    EXPECT_EQ(FileBytes(bitmap(id)), formerBitmap);
    EXPECT_EQ(QDir(pictureFolder()).entryList(QDir::Files), filesBefore);

    // Saved again once the read ended: the row names a new file holding the
    // new picture; the former file is left as it was.
    click(special()->Command10);
    ASSERT_EQ(special(), nullptr);
    const QString repasted = column(id, "NewKerdos").toString();
    EXPECT_NE(repasted, ownFile(id));
    EXPECT_EQ(PastedPictureId(repasted), id);
    EXPECT_EQ(QImage(repasted).size(), QSize(60, 90));
    EXPECT_EQ(FileBytes(ownFile(id)), former);
    EXPECT_NE(FileBytes(bitmap(id)), formerBitmap);
}

// The bitmap is written before the commit: a bitmap that cannot be written
// stores nothing, and the own picture already written for the save is gone.
TEST_F(KeptConstruction, ABitmapThatCannotBeWrittenStoresNeitherRowNorPicture) {
    const int id = insertSpecial();
    // A folder where the bitmap should stand: no file can be written there.
    ASSERT_TRUE(QDir().mkdir(bitmap(id)));
    const QStringList filesBefore = QDir(pictureFolder()).entryList(QDir::AllEntries);
    open(id);
    ASSERT_NE(special(), nullptr);
    type(special()->Text2, QStringLiteral("GG-7"));
    pasteOwnPicture(FilledImage({90, 60}, Qt::darkCyan));
    click(special()->Command10);
    ASSERT_NE(special(), nullptr);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("was not saved")));
    EXPECT_TRUE(boxes.shown[0].text.contains(bitmap(id)));
    EXPECT_TRUE(column(id, "Kodekf").isNull());
    EXPECT_EQ(column(id, "NewKerdos").toString(), QStringLiteral("-"));
    EXPECT_EQ(QDir(pictureFolder()).entryList(QDir::AllEntries), filesBefore);

    ASSERT_TRUE(QDir().rmdir(bitmap(id)));
    click(special()->Command10);
    ASSERT_EQ(special(), nullptr);
    EXPECT_EQ(column(id, "Kodekf").toString(), QStringLiteral("GG-7"));
    EXPECT_EQ(column(id, "NewKerdos").toString(), ownFile(id));
    EXPECT_TRUE(QFileInfo(bitmap(id)).isFile());
}

TEST_F(KeptConstruction, APastedPictureWhoseFileWasNotWrittenIsWrittenByTheNextSave) {
    const int id = insertSpecial();
    open(id);
    const QImage pasted = FilledImage({80, 40}, Qt::darkMagenta);
    pasteOwnPicture(pasted);
    // Something in the way of the file: the write fails.
    ASSERT_TRUE(QDir().mkpath(ownFile(id)));
    click(special()->Command10);
    ASSERT_NE(special(), nullptr);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("was not saved")));
    EXPECT_EQ(column(id, "NewKerdos").toString(), QStringLiteral("-"));
    EXPECT_FALSE(QFileInfo::exists(bitmap(id)));

    ASSERT_TRUE(QDir().rmdir(ownFile(id)));
    click(special()->Command10);
    EXPECT_EQ(special(), nullptr);
    EXPECT_EQ(column(id, "NewKerdos").toString(), ownFile(id));
    EXPECT_EQ(QImage(ownFile(id)).size(), pasted.size());
    EXPECT_TRUE(QFileInfo::exists(bitmap(id)));
}

TEST_F(KeptConstruction, AFreeTextHoldingAFigureSurvivesAReopen) {
    openNew();
    Form8* w = special();
    ASSERT_NE(w, nullptr);
    type(w->Text1, QStringLiteral("Railing"));
    type(w->Text6, QStringLiteral("Net 1000,00000 each"));
    type(w->Text7, QStringLiteral("000,00000"));
    click(w->Command10);
    ASSERT_EQ(special(), nullptr);
    const int id = lastId();

    open(id);
    ASSERT_NE(special(), nullptr);
    EXPECT_EQ(special()->Text6->text(), QStringLiteral("Net 1000,00000 each"));
    EXPECT_EQ(special()->Text7->text(), QStringLiteral("000,00000"));
}

// An old head that is a series matrix with a negative first figure shows no
// texts; a text that begins with one figure is a text, saved back as stored.
TEST_F(KeptConstruction, AnOldNegativeMatrixHeadIsEmptyAndAFigureTextIsKeptInBothDesigners) {
    const QString oldHead = QStringLiteral("-05,00012,50") + QStringLiteral("000,00").repeated(40);
    const QString first = QStringLiteral("-12,50 off each");
    const QString second = QStringLiteral("Τζάμι 4-16-4 ~^\"%1");
    const QString textHead =
        first + QString(80 - first.size(), u'@') + second + QString(80 - second.size(), u'@');
    for (const int category : {54, 1}) {
        const auto opened = [&](const QString& prosteta) {
            const int id =
                insert(QStringLiteral("Katigoria, Perigrafi, Korbel, fores, NewKerdos, Prosteta"),
                       {category, QStringLiteral("Gate"), OneCell, QStringLiteral("0"),
                        QStringLiteral("-"), prosteta});
            open(id, category);
            return id;
        };
        const auto texts = [&] {
            if (category >= 50)
                return QStringList{special()->Text6->text(), special()->Text7->text()};
            return QStringList{standard()->Text6->text(), standard()->Text7->text()};
        };
        const auto window = [&]() -> QWidget* {
            return category >= 50 ? static_cast<QWidget*>(special()) : standard();
        };

        opened(oldHead);
        ASSERT_NE(window(), nullptr) << category;
        EXPECT_EQ(texts(), (QStringList{QString(), QString()})) << category;
        window()->close();
        Settle();

        const int id = opened(textHead);
        ASSERT_NE(window(), nullptr) << category;
        EXPECT_EQ(texts(), (QStringList{first, second})) << category;
        if (category >= 50)
            click(special()->Command10);
        else
            click(standard()->Command10);
        ASSERT_EQ(window(), nullptr) << category;
        EXPECT_EQ(column(id, "Prosteta").toString().left(160), textHead) << category;
        open(id, category);
        ASSERT_NE(window(), nullptr) << category;
        EXPECT_EQ(texts(), (QStringList{first, second})) << category;
        window()->close();
        Settle();
    }
}

TEST_F(KeptConstruction, ASizeLimitPieceWithoutANumberLeavesItsBoxInBothDesigners) {
    const auto [special54, standard1] = insertWithSizeLimits(QStringLiteral("0400xx0024002600"));

    open(special54);
    ASSERT_NE(special(), nullptr);
    const auto& boxesOf = special()->Text5;
    EXPECT_EQ(boxesOf[0]->text(), QStringLiteral("400"));
    EXPECT_EQ(boxesOf[1]->text(), QString());
    EXPECT_EQ(boxesOf[2]->text(), QStringLiteral("2400"));
    special()->close();
    Settle();

    open(standard1, 1);
    ASSERT_NE(standard(), nullptr);
    EXPECT_EQ(standard()->Text5[0]->text(), QStringLiteral("400"));
    EXPECT_EQ(standard()->Text5[1]->text(), QString());
    EXPECT_EQ(standard()->Text5[3]->text(), QStringLiteral("2600"));
}

// A size-limit group the box cannot show is written back as it was stored
// until the user types into its box; both designers save alike.
TEST_F(KeptConstruction, ASizeLimitPieceWithoutANumberIsSavedAsStoredUntilItsBoxIsTyped) {
    const auto [special54, standard1] = insertWithSizeLimits(QStringLiteral("0400xx0024002600"));

    const auto saveWith = [&](int id, int category, const QString& secondLimit) {
        open(id, category);
        std::array<QLineEdit*, 4> boxesOf{};
        QWidget* save = nullptr;
        if (category >= 50) {
            boxesOf = special()->Text5;
            type(special()->Text2, QStringLiteral("GG-9"));
            save = special()->Command10;
        } else {
            boxesOf = standard()->Text5;
            type(standard()->Text2, QStringLiteral("GG-9"));
            save = standard()->Command10;
        }
        // Another limit changed by the user is written as typed.
        type(boxesOf[3], QStringLiteral("2700"));
        if (!secondLimit.isNull())
            type(boxesOf[1], secondLimit);
        click(save);
        EXPECT_EQ(special(), nullptr);
        EXPECT_EQ(standard(), nullptr);
        EXPECT_EQ(column(id, "Kodekf").toString(), QStringLiteral("GG-9"));
        return column(id, "MinMaxKuf").toString();
    };
    for (const auto& [id, category] : {std::pair{special54, 54}, std::pair{standard1, 1}}) {
        EXPECT_EQ(saveWith(id, category, QString()), QStringLiteral("0400xx0024002700"))
            << category;
        // Saved again untouched, the group stays; typed, it is the user's.
        EXPECT_EQ(saveWith(id, category, QString()), QStringLiteral("0400xx0024002700"))
            << category;
        EXPECT_EQ(saveWith(id, category, QStringLiteral("7")), QStringLiteral("0400000724002700"))
            << category;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(KeptConstruction, ARelativeOwnPicturePathIsReadInTheDataFolderAndStoredAsItWas) {
    ASSERT_TRUE(FilledImage({150, 150}, Qt::darkGreen).save(pictureFolder() + "/porch.bmp", "BMP"));
    // The same name beside the program's working folder must not be taken.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(elsewhere.path()).mkpath(QStringLiteral("Vantrakuf")));
    ASSERT_TRUE(
        FilledImage({150, 150}, Qt::red).save(elsewhere.filePath("Vantrakuf/porch.bmp"), "BMP"));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QString relative = QStringLiteral("Vantrakuf\\porch.bmp");
    const int id = insertSpecial(QString(), relative);

    open(id);
    Form8* w = special();
    QDir::setCurrent(before);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(w->Option2[1]->isChecked());
    EXPECT_EQ(shownAt(75, 75), QColor(Qt::darkGreen));
    EXPECT_EQ(w->Label9->text(), relative);
    click(w->Command10);
    EXPECT_EQ(special(), nullptr);
    EXPECT_EQ(column(id, "NewKerdos").toString(), relative);
}

TEST_F(KeptConstruction, ThePictureSourceLeavesTheTextBoxesTheirWidth) {
    openNew();
    Form8* w = special();
    ASSERT_NE(w, nullptr);
    const int description = w->Text1->width();
    const int freeText = w->Text6->width();
    for (QRadioButton* source : {w->Option2[1], w->Option2[0], w->Option2[1]}) {
        click(source);
        EXPECT_EQ(w->Text1->width(), description) << source->text().toStdString();
        EXPECT_EQ(w->Text6->width(), freeText) << source->text().toStdString();
    }
}

TEST_F(KeptConstruction, ALongOwnPicturePathDoesNotWidenTheDrawingTab) {
    openNew();
    Form8* w = special();
    ASSERT_NE(w, nullptr);
    click(w->Option2[1]);
    QWidget* tab = w->SSTab1->widget(0);
    const int width = tab->sizeHint().width();
    const int labelWidth = w->Label9->width();
    w->Label9->setText(QStringLiteral("/home/shop/") + QString(300, u'x') +
                       QStringLiteral("/gate.bmp"));
    Settle();
    EXPECT_EQ(tab->sizeHint().width(), width);
    EXPECT_EQ(w->Label9->width(), labelWidth);
}

} // namespace

// Figures in the hand of another machine or an older version ("-0,012" with
// a comma as grouping mark, "012.50" with a point) and one that is no number
// stay as stored while the user only looks at their companies in the grid;
// the figure the user types is written in the program's own hand.
TEST_F(KeptConstruction, SeriesFiguresTheUserOnlyLooksAtKeepTheirEntries) {
    const auto entry = [](QString matrix, int company, int series, const char* text) {
        return matrix.replace(*SeriesMatrixOffset(company, series), SeriesEntryWidth,
                              QString::fromLatin1(text));
    };
    QString profit = entry(DefaultSeriesMatrix(), 1, 2, "-0,012");
    profit = entry(profit, 1, 3, "012.50");
    profit = entry(profit, 2, 1, "xx,xxx");
    const QString labour = entry(DefaultSeriesMatrix(), 2, 2, "2.7500");
    const int id =
        insert(QStringLiteral("Katigoria, Perigrafi, Korbel, fores, NewKerdos, Ergatora"),
               {1, QStringLiteral("Window"), OneCell, QStringLiteral("0"), profit, labour});

    open(id, 1);
    ASSERT_NE(standard(), nullptr);
    QTableWidget* grid = standard()->MSFlexGrid5;
    for (int company = 0; company < standard()->Combo7->count(); ++company) {
        if (company > 0)
            KeyClick(standard()->Combo7, Qt::Key_Down);
        ASSERT_EQ(standard()->Combo7->currentIndex(), company);
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 1; column <= 2; ++column)
                MouseClick(grid->viewport(),
                           grid->visualItemRect(grid->item(row, column)).center());
    }
    click(standard()->Command10);
    ASSERT_EQ(standard(), nullptr);
    const auto expectStored = [&](const QString& profitMatrix) {
        const QString storedProfit = column(id, "NewKerdos").toString();
        const QString storedLabour = column(id, "Ergatora").toString();
        // The first two companies' blocks, where the entries stand, read on
        // failure; the whole columns must match too.
        EXPECT_EQ(storedProfit.left(480).toStdString(), profitMatrix.left(480).toStdString());
        EXPECT_EQ(storedLabour.left(480).toStdString(), labour.left(480).toStdString());
        EXPECT_TRUE(storedProfit == profitMatrix && storedLabour == labour);
    };
    expectStored(profit);

    open(id, 1);
    ASSERT_NE(standard(), nullptr);
    ASSERT_EQ(standard()->Combo7->currentIndex(), 0);
    grid = standard()->MSFlexGrid5;
    MouseClick(grid->viewport(), grid->visualItemRect(grid->item(2, 1)).center());
    KeyClicks(standard()->Text8[0], QStringLiteral("7,5"));
    // And one in the second company's block, beside the entries it keeps.
    KeyClick(standard()->Combo7, Qt::Key_Down);
    ASSERT_EQ(standard()->Combo7->currentIndex(), 1);
    MouseClick(grid->viewport(), grid->visualItemRect(grid->item(1, 1)).center());
    KeyClicks(standard()->Text8[0], QStringLiteral("3,25"));
    click(standard()->Command10);
    ASSERT_EQ(standard(), nullptr);
    expectStored(entry(entry(profit, 1, 3, "007,50"), 2, 2, "003,25"));
}

// Another workstation deletes the opened construction: the save says so in
// the interface's own words, adds nothing, and the catalogue lets its cell go.
TEST_F(KeptConstruction, ASaveOfAConstructionDeletedMeanwhileSaysSoAndLeavesTheCatalogue) {
    const int kept = insertSpecial();
    const int gone = insertSpecial();
    open(gone);
    ASSERT_NE(special(), nullptr);
    ASSERT_TRUE(data.app().MainConnection.execute(QStringLiteral("delete from Kufomata where ID=?"),
                                                  {gone}));
    boxes.shown.clear();
    click(special()->Command10);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, Translate(QStringLiteral("KataskeviDiagrafike")));
    EXPECT_EQ(lastId(), kept);
    special()->close();
    Settle();
    ASSERT_EQ(special(), nullptr);
    EXPECT_EQ(ShownConstructionIds(*catalogue()), QList<int>{kept});
}
