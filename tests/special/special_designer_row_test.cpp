// A special construction saved, opened again, changed and cloned through the
// designer window, on a real data folder.

#include "controls/flex_grid.h"
#include "drawing/canvas_widget.h"
#include "fake_catalogue_mailbox.h"
#include "fake_message_boxes.h"
#include "shell/app_state.h"
#include "shell/list_helpers.h"
#include "special/cutting_list.h"
#include "special/hardware_list.h"
#include "special/special_designer_window.h"
#include "stored_construction.h"
#include "temp_data_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class SpecialDesignerRow : public ::testing::Test {
protected:
    // Category 54 and its caption are what a new save writes into Katigoria and what the window
    // title uses.
    void SetUp() override {
        data.app().LanguageIndex = 2;
        data.app().TranslationCache.clear();
        mailbox.categoryCode = QStringLiteral("54");
        mailbox.categoryCaption = QStringLiteral("Gates");
    }

    // selectedId must be set before Option1_Click. Mode 2 opens that row, and mode 1 starts a
    // blank construction.
    QPointer<Form8> open(std::optional<int> id) {
        QPointer<Form8> w = new Form8(mailbox);
        mailbox.selectedId = id;
        w->Option1_Click(id ? 2 : 1);
        return w;
    }

    // A save or clone closes the window with a deferred delete. Both steps run so the QPointer is
    // null afterwards and queued events have been handled.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // What a user fills in: texts, limits, a bar, two variants, a profile, an
    // accessory value, a hardware item and an other price.
    void fill(Form8* w) {
        w->Text1->setText(QStringLiteral("Garden gate"));
        w->Text2->setText(QStringLiteral("GG-1"));
        // Text5[2] holds one of the limits, and it is checked again after the reopen.
        w->Text5[2]->setText(QStringLiteral("2400"));
        w->Text6->setText(QStringLiteral("free one"));
        w->Text10[1]->setText(QStringLiteral("Wide"));
        w->Text12[4]->setText(QStringLiteral("150"));
        // A single cell in the second accessory grid, used to confirm that grid cells are stored
        // and read back.
        w->MSFlexGrid4[1]->setTextMatrix(2, 3, QStringLiteral("-5"));
        // One hardware item is added so List4 has exactly one entry after the reopen.
        w->List4.Add(NewHardwareRecord(4, 12, QStringLiteral("Cap 12"), 2));
        ProfileRow row;
        row.key = QStringLiteral("000007-01");
        row.profile = QStringLiteral("Frame");
        row.lengthCode = QStringLiteral("000000000.000045.0090.001");
        row.angles = QStringLiteral("45/90");
        row.formula = QStringLiteral("W/1-0");
        row.variants[0] = {QStringLiteral("-12"), QStringLiteral("2")};
        VariantNames names;
        names[0] = QStringLiteral("Basic");
        // The profile list head names variant 0 "Basic", which Text10[0] shows on reopen. The one
        // row appears as row 1 of MSFlexGrid2.
        w->StringToProfiles(FormatProfileListHead(names, 1) + FormatProfileRow(row));
        // Replaces whatever model the window built when it opened, so the save starts from an
        // empty ConstructionModel.
        w->Editor.Model = ConstructionModel{};
    }

    QVariant column(int id, const char* name) {
        // Reads one named column of the stored row with that id.
        return StoredConstructionColumn(data.app().MainConnection, id, name);
    }
    int count() {
        return data.app()
            .MainConnection.selectFirst(QStringLiteral("SELECT COUNT(*) FROM Kufomata"))
            .value()
            ->at(0)
            .toInt();
    }
    // New rows get increasing ids in these tests, so the last id is the row just saved or cloned.
    int lastId() { return LastConstructionId(data.app().MainConnection); }
    QString bitmap(int id) {
        // Picture file for a row, with the id padded to six digits: id 42 gives
        // Vantrakuf/000042.BMP.
        return data.dataPath() + QStringLiteral("/Vantrakuf/%1.BMP").arg(id, 6, 10, QChar(u'0'));
    }

    TempDataFolder data;
    FakeMessageBoxes boxes;
    FakeCatalogueMailbox mailbox;
};

TEST_F(SpecialDesignerRow, ASavedConstructionOpensAgainWithEveryField) {
    const int before = count();
    QPointer<Form8> w = open(std::nullopt);
    fill(w);
    w->Command10_Click();
    settle();
    // A successful save closes the window. When it stays open, the first message explains why.
    ASSERT_TRUE(w.isNull()) << (boxes.shown.empty() ? "" : boxes.shown[0].text.toStdString());
    ASSERT_EQ(count(), before + 1);
    const int id = lastId();
    EXPECT_EQ(column(id, "Katigoria").toInt(), 54);
    // With no own picture chosen, NewKerdos holds "-" instead of a path.
    EXPECT_EQ(column(id, "NewKerdos").toString(), QStringLiteral("-"));
    EXPECT_EQ(column(id, "Ergatora").toString().size(), 450);
    EXPECT_EQ(column(id, "Prosteta").toString().size(), 570 + 105);
    // Each other price takes six digits, so Text12[4] = 150 is stored at offset 4*6 = 24 as
    // 000150.
    EXPECT_EQ(column(id, "AlloiTimos").toString().mid(24, 6), QStringLiteral("000150"));
    EXPECT_TRUE(QFileInfo::exists(bitmap(id)));
    // One reload with the value 1 is sent to the catalogue after a save.
    EXPECT_EQ(mailbox.reloads, std::vector<int>{1});

    QPointer<Form8> again = open(id);
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(again->Text1->text(), QStringLiteral("Garden gate"));
    EXPECT_EQ(again->Text2->text(), QStringLiteral("GG-1"));
    EXPECT_EQ(again->Text5[2]->text(), QStringLiteral("2400"));
    EXPECT_EQ(again->Text6->text(), QStringLiteral("free one"));
    EXPECT_EQ(again->Text10[0]->text(), QStringLiteral("Basic"));
    EXPECT_EQ(again->Text10[1]->text(), QStringLiteral("Wide"));
    // Check1[1] is enabled because variant 1 was given a name.
    EXPECT_TRUE(again->Check1[1]->isEnabled());
    EXPECT_EQ(again->Text12[4]->text(), QStringLiteral("150"));
    EXPECT_EQ(again->MSFlexGrid4[1]->TextMatrix(2, 3), QStringLiteral("-5"));
    ASSERT_EQ(again->List4.Items.size(), 1);
    EXPECT_EQ(again->MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(again->MSFlexGrid2->TextMatrix(1, 1), QStringLiteral("Frame"));
    EXPECT_EQ(ItemDataAsId(again->Combo7->currentData()), 1);
    EXPECT_TRUE(again->Option2[0]->isChecked());
    EXPECT_TRUE(again->windowTitle().contains(QStringLiteral("Garden gate")));

    // Two saves in open mode rewrite the one row.
    again->Text2->setText(QStringLiteral("GG-2"));
    again->Command10_Click();
    settle();
    ASSERT_TRUE(again.isNull());
    QPointer<Form8> third = open(id);
    third->Command10_Click();
    settle();
    // A save in open mode updates the row with that id, so after two saves the count is still one
    // above the start.
    EXPECT_EQ(count(), before + 1);
    EXPECT_EQ(column(id, "Kodekf").toString(), QStringLiteral("GG-2"));
    delete third;
}

TEST_F(SpecialDesignerRow, ADesignerSaveKeepsThePriceListsRulesBehindTheOtherPrices) {
    QPointer<Form8> w = open(std::nullopt);
    fill(w);
    w->Command10_Click();
    settle();
    const int id = lastId();
    // A rule appended after the designer's own 110 characters of other prices, 20 characters long.
    const QString rule = QStringLiteral("^0312000050000000"
                                        "00~");
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("UPDATE Kufomata SET AlloiTimos=AlloiTimos || ? WHERE ID=?"), {rule, id}));
    QPointer<Form8> again = open(id);
    again->Text12[0]->setText(QStringLiteral("7"));
    again->Command10_Click();
    settle();
    const QString stored = column(id, "AlloiTimos").toString();
    // The designer rewrites the first 110 characters and keeps the rest: 110 + 20 = 130, with 7 at
    // the front as 000007.
    EXPECT_EQ(stored.size(), 130);
    EXPECT_EQ(stored.left(6), QStringLiteral("000007"));
    EXPECT_EQ(stored.mid(110), rule);
}

TEST_F(SpecialDesignerRow, ACloneMakesANewRowAndPictureAndLeavesTheOriginal) {
    QPointer<Form8> w = open(std::nullopt);
    fill(w);
    w->Command10_Click();
    settle();
    const int id = lastId();
    const QString rule = QStringLiteral("^0312000050000000"
                                        "00~");
    ASSERT_TRUE(data.app().MainConnection.execute(
        QStringLiteral("UPDATE Kufomata SET AlloiTimos=AlloiTimos || ? WHERE ID=?"), {rule, id}));
    const QVariant original = column(id, "Korbel");

    QPointer<Form8> again = open(id);
    // The clone button is shown only when a stored row has been opened.
    ASSERT_TRUE(again->Command18->isVisibleTo(again));
    // Refusing the question leaves the id and the window untouched. The question defaults to No.
    boxes.answer(MessageAnswer::No);
    again->Command18_Click();
    EXPECT_EQ(boxes.shown.back().title, QStringLiteral("Clone item"));
    EXPECT_EQ(boxes.shown.back().defaultButton, MessageAnswer::No);
    EXPECT_EQ(lastId(), id);
    EXPECT_FALSE(again.isNull());

    again->Text1->setText(QStringLiteral("Garden gate copy"));
    boxes.answer(MessageAnswer::Yes);
    // Yes inserts a new row from the window's current fields and closes the window. The original
    // row keeps its description.
    again->Command18_Click();
    settle();
    ASSERT_TRUE(again.isNull());
    const int copy = lastId();
    EXPECT_GT(copy, id);
    EXPECT_EQ(column(id, "Perigrafi").toString(), QStringLiteral("Garden gate"));
    EXPECT_EQ(column(copy, "Perigrafi").toString(), QStringLiteral("Garden gate copy"));
    EXPECT_EQ(column(copy, "Ergatora"), column(id, "Ergatora"));
    EXPECT_EQ(column(copy, "Prosteta"), column(id, "Prosteta"));
    EXPECT_EQ(column(copy, "Korbel"), original);
    // The copy carries only the 110 designer characters, so the appended price-list rule is not
    // copied.
    EXPECT_EQ(column(copy, "AlloiTimos").toString().size(), 110);
    EXPECT_TRUE(QFileInfo::exists(bitmap(copy)));
}

TEST_F(SpecialDesignerRow, AFailedSaveKeepsTheWindowOpenAndWritesNoPicture) {
    QPointer<Form8> w = open(std::nullopt);
    fill(w);
    // With the table dropped, the insert fails. The window must stay open with its fields, write
    // no picture and send no reload.
    ASSERT_TRUE(data.app().MainConnection.execute(QStringLiteral("drop table Kufomata")));
    w->Command10_Click();
    settle();
    ASSERT_FALSE(w.isNull());
    ASSERT_EQ(boxes.shown.size(), 1u);
    // No saved-row bitmap, named with a leading zero, may appear when the row itself was not
    // written.
    EXPECT_TRUE(QDir(data.dataPath() + QStringLiteral("/Vantrakuf"))
                    .entryList({QStringLiteral("0*.BMP")})
                    .isEmpty());
    EXPECT_TRUE(mailbox.reloads.empty());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("GG-1"));
    delete w;
}

TEST_F(SpecialDesignerRow, AnOwnPictureNeedsAPictureAndAPastedOneSurvivesASaveAndAReopen) {
    QPointer<Form8> w = open(std::nullopt);
    fill(w);
    // The own-picture source without any chosen or pasted picture blocks the save with an error,
    // and the window stays open.
    w->Option2[1]->click();
    w->Command10_Click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("No image file!"));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Error"));
    ASSERT_FALSE(w.isNull());

    QImage pasted(90, 60, QImage::Format_RGB32);
    pasted.fill(Qt::darkCyan);
    QGuiApplication::clipboard()->setImage(pasted);
    w->Command22_Click();
    w->Command10_Click();
    settle();
    ASSERT_TRUE(w.isNull());
    const int id = lastId();
    const QString own = column(id, "NewKerdos").toString();
    // The pasted picture is written beside the data as own_ plus the new id in six digits, and
    // NewKerdos stores that full path.
    EXPECT_TRUE(own.endsWith(QStringLiteral("own_%1.bmp").arg(id, 6, 10, QChar(u'0'))));
    ASSERT_TRUE(QFileInfo::exists(own));
    // The pasted image is kept at its own 90x60 size and is not scaled to the box.
    EXPECT_EQ(QImage(own).size(), pasted.size());

    QPointer<Form8> again = open(id);
    EXPECT_TRUE(again->Option2[1]->isChecked());
    EXPECT_EQ(again->Label9->text(), own);
    EXPECT_EQ(again->Picture5->Canvas().Image().pixelColor(10, 10), QColor(Qt::darkCyan));

    // The file gone: the option stays, the last bitmap shows, the user is told.
    ASSERT_TRUE(QFile::remove(own));
    delete again;
    boxes.shown.clear();
    QPointer<Form8> third = open(id);
    EXPECT_TRUE(third->Option2[1]->isChecked());
    EXPECT_EQ(third->Label9->text(), own);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(third->Picture5->Canvas().Image().pixelColor(10, 10), QColor(Qt::darkCyan));
    delete third;
}

// One stored row read on its own: raw Ergatora and Korbel, and what the window must show for
// variant 0, List2, and the count in List1 and CellCount.
struct StoredCase {
    const char* name;
    QString ergatora;
    QString korbel;
    QString variant0; // what Text10(0) shows
    QStringList bars; // List2
    int cells;        // List1 entries
};

TEST_F(SpecialDesignerRow, EachStoredColumnIsReadOnItsOwn) {
    const QString marker = QStringLiteral("---/////<<<<<>>>>>");
    // A 99-character Ergatora with a name padded by '@'. Its length alone makes it read as a
    // cutting list.
    const QString named99 = QStringLiteral("Long").leftJustified(99, u'@');
    // Name padded to 180, then "01" and the marker, so a name starting 000 is still read as a
    // name.
    const QString zeroFirst =
        QStringLiteral("000 frame").leftJustified(180, u'@') + QStringLiteral("01") + marker;
    const StoredCase cases[] = {
        {"98 characters are an old matrix",
         QString(98, u'A'),
         QStringLiteral("******"),
         QStringLiteral("Basic"),
         {QStringLiteral("******")},
         1},
        {"99 characters are a cutting list",
         named99,
         QStringLiteral("******"),
         QStringLiteral("Long"),
         {QStringLiteral("******")},
         1},
        {"a name beginning 000 with the marker",
         zeroFirst,
         QStringLiteral("******"),
         QStringLiteral("000 frame"),
         {QStringLiteral("******")},
         1},
        {"one bar without cells",
         QString(),
         QStringLiteral("02-82o******"),
         QStringLiteral("Basic"),
         {QStringLiteral("02-82o"), QStringLiteral("******")},
         2},
        {"more stored cells than rebuilt",
         QString(),
         QStringLiteral("******00:01,01=08X0802:01,01=08X0803:01,01=08X08"),
         QStringLiteral("Basic"),
         {QStringLiteral("******")},
         1},
    };
    // Each case inserts its own row and opens it by lastId, so no case reads another's data. Every
    // row has a 9-character MinMaxKuf and a 107-character AlloiTimos.
    for (const StoredCase& c : cases) {
        ASSERT_TRUE(data.app().MainConnection.execute(
            QStringLiteral("INSERT INTO Kufomata (Katigoria, Perigrafi, Ergatora, Korbel, fores, "
                           "MinMaxKuf, AlloiTimos) VALUES (54, 'Row', ?, ?, '0100', ?, ?)"),
            {c.ergatora, c.korbel, QStringLiteral("040005001"), QString(107, u'1')}));
        QPointer<Form8> w = open(lastId());
        ASSERT_FALSE(w.isNull()) << c.name;
        EXPECT_EQ(w->Text10[0]->text(), c.variant0) << c.name;
        EXPECT_EQ(w->Editor.List2, c.bars) << c.name;
        EXPECT_EQ(w->Editor.List1.size(), c.cells) << c.name;
        // The model's cell count must equal the List1 entries, even when Korbel holds more stored
        // cells than are rebuilt.
        EXPECT_EQ(w->Editor.Model.CellCount, c.cells) << c.name;
        EXPECT_EQ(w->Text5[0]->text(), QStringLiteral("0")) << c.name; // 9 characters: zeros
        // The first cell's direction flag stays 0 in every case, whatever the stored Korbel holds.
        EXPECT_EQ(w->Editor.Model.CellTable[0].DirectionFlag, 0) << c.name;
        EXPECT_EQ(w->Text12[0]->text(), QString()) << c.name; // 107 characters: no prices
        delete w;
    }
}

} // namespace
