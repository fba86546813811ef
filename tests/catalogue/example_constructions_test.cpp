/*
 * Checks the main database of a freshly prepared data folder. For each picture-only category it
 * expects one example construction whose description starts with "Example", a 153 by 153 picture
 * in the picture folder, and a row equal to the one the standard designer would build from the
 * same fields. A second test checks where the numbering of constructions a user adds begins.
 */
#include "catalogue/catalogue_categories.h"
#include "catalogue/catalogue_query.h"
#include "shell/data_folder.h"
#include "shell/database.h"
#include "stored_construction/construction_row.h"
#include "stored_construction/construction_row_fields.h"
#include "stored_construction/drawing_string.h"
#include "stored_construction/series_matrix.h"
#include "stored_construction/standard_designer_storage.h"
#include "temp_data_folder.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A new installation must let the user reach every category, also those whose
// constructions the catalogue cannot create.
TEST(ExampleConstructions, AFirstStartGivesEveryPictureOnlyCategoryAnExampleWithItsPicture) {
    QTemporaryDir root;
    const QString data = root.path() + QStringLiteral("/dataloc");
    ASSERT_TRUE(PrepareDataFolder(data, TestPassword));
    auto db = Database::open(data + u'/' + MainDatabaseFile, TestPassword);
    ASSERT_TRUE(db);

    // Each listed category must be shown by picture and hold exactly one catalogue entry.
    for (const int category : {7, 9, 10, 12, 13, 14, 15, 16, 17}) {
        ASSERT_TRUE(CategoryShownByPicture(category));
        auto entries = LoadCatalogueEntries(*db, category);
        ASSERT_TRUE(entries);
        ASSERT_EQ(entries->size(), 1u) << category;
        const CatalogueEntry& entry = entries->front();
        ASSERT_TRUE(entry.description);
        EXPECT_TRUE(entry.description->startsWith(QStringLiteral("Example"))) << category;

        // QImage gives a null image of size zero when the file is missing or unreadable, so the
        // size check also proves the picture exists.
        const QImage picture(
            QDir(data).filePath(PictureFolder + u'/' + CataloguePictureName(entry.id, category)));
        EXPECT_EQ(picture.size(), QSize(153, 153)) << category;

        // Stored as the standard designer stores a picture-only construction,
        // so opening and saving it changes nothing but what the user changes.
        auto row = LoadConstructionRow(*db, entry.id);
        ASSERT_TRUE(row);
        // The designer's input is rebuilt from the stored row: description, code, and the size
        // limits parsed from MinMaxKuf and turned back into text, with default matrices and the
        // picture-only flag.
        StandardDesignerInput input;
        input.categoryCode = QString::number(category);
        input.description = row->Perigrafi;
        input.code = row->Kodekf;
        const SizeLimits limits = ParseSizeLimits(row->MinMaxKuf);
        for (size_t i = 0; i < limits.size(); ++i)
            input.sizeLimits[i] = QString::number(limits[i]);
        input.profitMatrix = DefaultSeriesMatrix();
        input.labourMatrix = DefaultSeriesMatrix();
        input.pictureOnly = true;
        auto expected = MakeStandardConstructionRow(input);
        ASSERT_TRUE(expected);
        expected->NumGen1 = 0.0; // read back as the stored default
        // The whole stored row must equal the freshly built one.
        EXPECT_TRUE(*row == *expected) << category;
    }
}

// The first construction a user adds to a new data folder gets ID 10.
TEST(ExampleConstructions, NewConstructionsNumberAfterTheExamples) {
    QTemporaryDir root;
    const QString data = root.path() + QStringLiteral("/dataloc");
    ASSERT_TRUE(PrepareDataFolder(data, TestPassword));
    auto db = Database::open(data + u'/' + MainDatabaseFile, TestPassword);
    ASSERT_TRUE(db);
    ConstructionRow row;
    row.Katigoria = 0;
    row.Perigrafi = QStringLiteral("Mine");
    auto id = InsertConstructionRow(*db, row);
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, 10);
}
