/*
 * Tests the standard designer's storage layer. It turns designer input into a construction row,
 * checks the description and size limits, and stores the row in a temporary database. It also puts
 * back the pictures of a save that does not commit, and reads a row back into the designer's
 * boxes. Each row test starts from emptyDrawingInput and changes one field, so a failure points at
 * that field's rule.
 */
#include "stored_construction/picture_writes.h"
#include "stored_construction/standard_designer_storage.h"

#include "picture_files.h"
#include "stored_construction/series_matrix.h"
#include "temp_data_folder.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Smallest input that builds: a bar list holding only the end marker, one cell entry covering the
// whole 8x8 grid, and a model whose CellCount matches that single entry. The description carries
// blanks so that trimming can be seen in the stored row.
StandardDesignerInput emptyDrawingInput() {
    StandardDesignerInput input;
    input.categoryCode = QStringLiteral("3");
    input.description = QStringLiteral("  Window  ");
    input.profitMatrix = DefaultSeriesMatrix();
    input.labourMatrix = DefaultSeriesMatrix();
    input.barList = {QStringLiteral("******")};
    input.cellList = {QStringLiteral("00:01,01=08X08")};
    input.model.CellCount = 1;
    return input;
}
} // namespace

// Blanks do not count toward the two characters: "   A   " has only one other character and is
// refused, while " A B " has two and passes.
TEST(StandardDesignerStorage, ADescriptionNeedsTwoCharactersBesideBlanks) {
    EXPECT_FALSE(DescriptionCanBeSaved(QString()));
    EXPECT_FALSE(DescriptionCanBeSaved(QStringLiteral("A")));
    EXPECT_FALSE(DescriptionCanBeSaved(QStringLiteral("   A   ")));
    EXPECT_TRUE(DescriptionCanBeSaved(QStringLiteral("AB")));
    EXPECT_TRUE(DescriptionCanBeSaved(QStringLiteral(" A B ")));
}

TEST(StandardDesignerStorage, ADrawingWithoutBarsStoresTheMarkerOneCellAndOneFlag) {
    StandardDesignerInput input = emptyDrawingInput();
    // The empty second box is stored as 0000 and the last box "0" as 0000, so the four limits
    // become the sixteen digits checked below: 0600, 0000, 9999, 0000.
    input.sizeLimits = {QStringLiteral("600"), QString(), QStringLiteral("9999"),
                        QStringLiteral("0")};
    input.freeText1 = QStringLiteral("first");
    auto row = MakeStandardConstructionRow(input);
    // The ASSERT stops the test before a failed row is dereferenced, and it prints the row's error
    // message.
    ASSERT_TRUE(row) << row.errorMessage().toStdString();
    // Korbel holds the bar list followed directly by the cell list. fores holds one opening-flag
    // character per cell, here the single cell's 0.
    EXPECT_EQ(row->Korbel, QStringLiteral("******00:01,01=08X08"));
    EXPECT_EQ(row->fores, QStringLiteral("0"));
    EXPECT_EQ(row->MinMaxKuf, QStringLiteral("0600000099990000"));
    EXPECT_EQ(row->Perigrafi, QStringLiteral("Window"));
    EXPECT_EQ(row->Katigoria, 3);
    // Prosteta is the 160-character extras head. The first free text is padded with @ to its 80
    // characters, and the empty second text follows as padding.
    EXPECT_EQ(row->Prosteta.size(), 160);
    EXPECT_TRUE(row->Prosteta.startsWith(QStringLiteral("first@@@")));
    // NumGen1 stays empty because firstFigure was never set.
    EXPECT_FALSE(row->NumGen1.has_value());
}

TEST(StandardDesignerStorage, APictureOnlyConstructionStoresFAndSixtyZeros) {
    StandardDesignerInput input = emptyDrawingInput();
    // pictureOnly stores "F" and sixty zero flags, even though the input still carries a bar list
    // and a cell list.
    input.pictureOnly = true;
    auto row = MakeStandardConstructionRow(input);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Korbel, QStringLiteral("F"));
    EXPECT_EQ(row->fores, QString(60, u'0'));
}

TEST(StandardDesignerStorage, TheFirstFigureIsWrittenOnlyWhenGiven) {
    StandardDesignerInput input = emptyDrawingInput();
    // The comma decimal "12,5" is read as 12.5.
    input.firstFigure = QStringLiteral("12,5");
    auto row = MakeStandardConstructionRow(input);
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->NumGen1.has_value());
    EXPECT_DOUBLE_EQ(*row->NumGen1, 12.5);
}

TEST(StandardDesignerStorage, ASizeLimitThatCannotBeFourDigitsIsRefused) {
    // "10000" needs five digits, "-1" is negative and "12a" is no number. Any one of them in the
    // third box refuses the whole row.
    for (const char* bad : {"10000", "-1", "12a"}) {
        StandardDesignerInput input = emptyDrawingInput();
        input.sizeLimits[2] = QString::fromLatin1(bad);
        EXPECT_FALSE(MakeStandardConstructionRow(input)) << bad;
    }
}

// A nullopt id inserts the row and returns its new id, and passing that id rewrites the same row.
// Once the row has been deleted behind the storage's back, a store with the id reports RowGone
// instead of inserting anew, which the zero row count confirms.
TEST(StandardDesignerStorage, AddsRewritesAndReportsARowDeletedMeanwhile) {
    TempDataFolder data;
    const Database& db = data.app().MainConnection;
    auto row = MakeStandardConstructionRow(emptyDrawingInput());
    ASSERT_TRUE(row);
    const auto added = StoreStandardConstruction(db, std::nullopt, *row);
    ASSERT_TRUE(std::holds_alternative<int>(added));
    const int id = std::get<int>(added);

    row->Perigrafi = QStringLiteral("Changed");
    const auto changed = StoreStandardConstruction(db, id, *row);
    ASSERT_TRUE(std::holds_alternative<int>(changed));
    EXPECT_EQ(std::get<int>(changed), id);
    EXPECT_EQ(LoadConstructionRow(db, id)->Perigrafi, QStringLiteral("Changed"));

    ASSERT_TRUE(db.execute(QStringLiteral("delete from Kufomata where ID=?"), {id}));
    const auto gone = StoreStandardConstruction(db, id, *row);
    ASSERT_TRUE(std::holds_alternative<SaveFailure>(gone));
    EXPECT_EQ(std::get<SaveFailure>(gone).kind, SaveFailureKind::RowGone);
    auto count = db.selectFirst(QStringLiteral("select count(*) from Kufomata"));
    EXPECT_EQ((**count)[0].toInt(), 0);
}

// Pictures written for a save that does not commit are put back as they
// were: a former file keeps its bytes, a new one is gone.
TEST(StandardDesignerStorage, PicturesOfASaveThatDoesNotCommitArePutBack) {
    // Before the save, "former" exists as an 8x8 picture and "added" does not exist.
    QTemporaryDir dir;
    const QString former = dir.filePath(QStringLiteral("000042.BMP"));
    const QString added = dir.filePath(QStringLiteral("own_000042.bmp"));
    ASSERT_TRUE(FilledImage({8, 8}, Qt::darkYellow).save(former, "BMP"));
    const QByteArray bytes = FileBytes(former);
    ASSERT_FALSE(bytes.isEmpty());

    const QImage after = FilledImage({16, 16}, Qt::darkBlue);
    {
        PictureWrites pictures;
        ASSERT_TRUE(pictures.write(after, added));
        ASSERT_TRUE(pictures.write(after, former));
        // The overwrite has really reached the disk before the put-back happens.
        ASSERT_EQ(QImage(former).size(), QSize(16, 16));
    }
    EXPECT_EQ(FileBytes(former), bytes);
    EXPECT_FALSE(QFileInfo::exists(added));
}

TEST(StandardDesignerStorage, PictureNamesAreSixDigitsInTheConstructionFolder) {
    // The id is zero-padded to six digits and placed in the Vantrakuf subfolder, with an
    // upper-case BMP extension.
    EXPECT_EQ(ConstructionPicturePath(QStringLiteral("/data"), 42),
              QStringLiteral("/data/Vantrakuf/000042.BMP"));
}

TEST(StandardDesignerStorage, ReadingARowGivesTheBoxesTheirTexts) {
    ConstructionRow row;
    row.Perigrafi = QStringLiteral(" Door ");
    row.MinMaxKuf = QStringLiteral("0600080012002400");
    row.NumGen1 = 7.25;
    // A stored profit matrix shorter than the whole 24000 characters loads as the default matrix.
    row.NewKerdos = QStringLiteral("short");
    // Prosteta is cut from the old series-matrix pattern, so it is no extras head, and both free
    // texts load empty.
    row.Prosteta = QStringLiteral("000,00000,00").repeated(14).left(160); // an old matrix
    const StandardDesignerContent content = ReadStandardConstruction(row, 42);
    // The caption carries the id padded to six digits and the trimmed description.
    EXPECT_EQ(content.caption, QStringLiteral("Μεταβολή κατασκευής: [000042] Door"));
    // Each four-digit group is shown without its leading zeros.
    EXPECT_EQ(content.sizeLimits, (std::array<std::optional<QString>, 4>{
                                      QStringLiteral("600"), QStringLiteral("800"),
                                      QStringLiteral("1200"), QStringLiteral("2400")}));
    // The figure is shown with a comma decimal.
    EXPECT_EQ(content.figures[0], QStringLiteral("7,25"));
    EXPECT_EQ(content.profitMatrix, DefaultSeriesMatrix());
    EXPECT_TRUE(content.freeText1.isEmpty());
    // A new construction's caption names the category text instead of an id.
    EXPECT_EQ(NewConstructionCaption(QStringLiteral("Doors")),
              QStringLiteral("Νέα εισαγωγή κατασκευής στην κατηγορία: Doors"));
}
