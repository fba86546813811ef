/*
 * Tests the catalogue's plain helpers and its database read. The helpers build the cell caption
 * and the picture file name of a construction. The read lists one category. The picture folder
 * index looks files up by name, and its kept form lasts between loads. Each test makes its own
 * temporary data folder or directory.
 */
#include "catalogue/catalogue_query.h"
#include "shell/app_state.h"
#include "stored_construction/picture_folder.h"

#include "support/temp_data_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
// Creates an empty file at path; a failed open stops only this helper through ASSERT_TRUE, while
// the calling test records the failure and carries on.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}
} // namespace

TEST(CatalogueQuery, CellCaptionIsBracketedFiveDigitIdAndDescription) {
    // The ID is zero-padded to five digits in brackets, then a space and the description, so 12
    // gives "[00012] ". Wider IDs such as 123456 are not cut. An empty description keeps the
    // bracket and space, but a missing one (nullopt) yields an empty caption.
    EXPECT_EQ(CatalogueCellCaption({12, QStringLiteral("Παράθυρο 1")}),
              QStringLiteral("[00012] Παράθυρο 1"));
    EXPECT_EQ(CatalogueCellCaption({123456, QStringLiteral("X")}), QStringLiteral("[123456] X"));
    EXPECT_EQ(CatalogueCellCaption({7, QString()}), QStringLiteral("[00007] "));
    EXPECT_EQ(CatalogueCellCaption({7, std::nullopt}), QString());
}

TEST(CatalogueQuery, PictureNameHasSixDigitsAndTheSpPrefixOnlyInCategoryTen) {
    // Six zero-padded digits and .BMP; the SP prefix appears for category 10 only, not for 0, 9 or
    // 51.
    EXPECT_EQ(CataloguePictureName(123, 0), QStringLiteral("000123.BMP"));
    EXPECT_EQ(CataloguePictureName(123, 9), QStringLiteral("000123.BMP"));
    EXPECT_EQ(CataloguePictureName(123, 10), QStringLiteral("SP000123.BMP"));
    EXPECT_EQ(CataloguePictureName(123, 51), QStringLiteral("000123.BMP"));
}

TEST(CatalogueQuery, ReadsOneCategoryInAscendingIdWithMissingDescriptionsKeptApart) {
    TempDataFolder data;
    const Database& db = data.app().MainConnection;
    const QString insert =
        QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi) values (?, ?, ?)");
    // Rows go in out of order, with ID 20 in another category, so category 4 must come back as 10,
    // 15, 30.
    ASSERT_TRUE(db.execute(insert, {30, 4, QStringLiteral("third")}));
    ASSERT_TRUE(db.execute(insert, {10, 4, QVariant()}));
    ASSERT_TRUE(db.execute(insert, {20, 5, QStringLiteral("other category")}));
    ASSERT_TRUE(db.execute(insert, {15, 4, QStringLiteral("")}));

    auto entries = LoadCatalogueEntries(db, 4);
    ASSERT_TRUE(entries) << entries.errorMessage().toStdString();
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].id, 10);
    // A NULL description stays nullopt, while an empty string comes back as a present, empty
    // value.
    EXPECT_FALSE((*entries)[0].description.has_value());
    EXPECT_EQ((*entries)[1].id, 15);
    EXPECT_EQ((*entries)[1].description, QString());
    EXPECT_EQ((*entries)[2].id, 30);
    EXPECT_EQ((*entries)[2].description, QStringLiteral("third"));
    // A category with no rows reads as an empty list, not an error.
    EXPECT_TRUE(LoadCatalogueEntries(db, 6)->empty());
}

TEST(CatalogueQuery, AClosedConnectionIsAnErrorNotAnEmptyCategory) {
    TempDataFolder data;
    data.app().MainConnection.close();
    // With the connection closed, the result is false, an error, unlike the empty list for
    // category 6 above.
    EXPECT_FALSE(LoadCatalogueEntries(data.app().MainConnection, 0));
}

TEST(PictureFolderIndex, FindsExactThenIgnoringCaseAndFallsBackToNoPicture) {
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("000001.BMP")));
    // 000002 exists only with a lower-case extension, so the second lookup checks that matching
    // ignores case and returns the name as stored on disk.
    touch(dir.filePath(QStringLiteral("000002.bmp")));
    touch(dir.filePath(QStringLiteral("NoPic.BMP")));
    const PictureFolderIndex folder(dir.path());

    EXPECT_EQ(folder.find(QStringLiteral("000001.BMP")),
              dir.filePath(QStringLiteral("000001.BMP")));
    EXPECT_EQ(folder.find(QStringLiteral("000002.BMP")),
              dir.filePath(QStringLiteral("000002.bmp")));
    // Plain find gives an empty string for a missing picture. pictureOrNoPicture falls back to
    // NoPic.BMP, and to an empty string when the folder itself does not exist.
    EXPECT_EQ(folder.find(QStringLiteral("000003.BMP")), QString());
    EXPECT_EQ(folder.pictureOrNoPicture(QStringLiteral("000003.BMP")),
              dir.filePath(QStringLiteral("NoPic.BMP")));
    EXPECT_EQ(PictureFolderIndex(dir.filePath(QStringLiteral("missing")))
                  .pictureOrNoPicture(QStringLiteral("000001.BMP")),
              QString());
}

// The folder is listed once and kept: a picture the program writes is added
// to the kept list, and a change made outside the program (which moves the
// folder's time) has the folder listed again.
TEST(PictureFolderIndex, IsKeptBetweenLoadsAndFollowsWritesAndOutsideChanges) {
    namespace fs = std::filesystem;
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("000001.BMP")));
    const fs::path folder = dir.path().toStdString();
    // The folder's own time is saved so it can be put back after a file is added.
    const auto listedAt = fs::last_write_time(folder);
    EXPECT_FALSE(KeptPictureFolderIndex(dir.path()).find(QStringLiteral("000001.BMP")).isEmpty());

    // A file that appeared while the folder kept its time: the kept list does
    // not know it, so the folder was not listed again.
    touch(dir.filePath(QStringLiteral("000002.BMP")));
    fs::last_write_time(folder, listedAt);
    EXPECT_TRUE(KeptPictureFolderIndex(dir.path()).find(QStringLiteral("000002.BMP")).isEmpty());

    // NotePictureWritten adds the file to the kept list, so the lookup finds it without the folder
    // being listed again.
    NotePictureWritten(dir.filePath(QStringLiteral("000002.BMP")));
    EXPECT_EQ(KeptPictureFolderIndex(dir.path()).find(QStringLiteral("000002.BMP")),
              dir.filePath(QStringLiteral("000002.BMP")));

    touch(dir.filePath(QStringLiteral("000003.BMP")));
    // Setting the folder time 5 seconds past the saved one makes the next lookup list the folder
    // again and find 000003.BMP.
    fs::last_write_time(folder, listedAt + std::chrono::seconds(5));
    EXPECT_EQ(KeptPictureFolderIndex(dir.path()).find(QStringLiteral("000003.BMP")),
              dir.filePath(QStringLiteral("000003.BMP")));
}
