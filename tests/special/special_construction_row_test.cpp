/*
 * Tests the special construction's stored row. It covers reading a ConstructionRow column by
 * column into SpecialConstructionContent, and merging newly typed other prices with the rule
 * records the price list keeps behind them. The SpecialRowStore fixture turns a
 * SpecialDesignerInput into a row with MakeSpecialConstructionRow. StoreSpecialConstruction adds
 * it as a new row when no id is given and rewrites that row otherwise. A test then reads single
 * Kufomata columns back. A pasted picture is written as a file under the data folder, and its path
 * is stored in the row.
 */
#include "shell/app_state.h"
#include "special/special_construction_row.h"
#include "support/temp_data_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Builds a stored other-prices text with every box at zero except the first, so rows can be told
// apart by one number.
QString prices(int first) {
    OtherPriceBoxes boxes;
    boxes.fill(QStringLiteral("0"));
    boxes[0] = QString::number(first);
    return OtherPricesToString(boxes);
}

// Two series rules of the price list, 20 characters each.
const QString Rule1 = QStringLiteral("^0312000050000000"
                                     "00~");
const QString Rule2 = QStringLiteral("^0701000020000010"
                                     "00~");

TEST(SpecialOtherPrices, OnlyPricesAreShownAndTheRulesBehindThemAreKept) {
    // Eighteen six-digit boxes plus the two-character end mark make 110 characters, and 150 is
    // written zero-padded as 000150.
    const QString stored110 = prices(150);
    ASSERT_EQ(stored110.size(), 110);
    EXPECT_EQ(stored110.left(6), QStringLiteral("000150"));

    // 107 characters cannot hold eighteen six-digit boxes, so no prices are read.
    EXPECT_FALSE(StoredOtherPriceBoxes(stored110.left(107)));
    ASSERT_TRUE(StoredOtherPriceBoxes(stored110));
    EXPECT_EQ((*StoredOtherPriceBoxes(stored110))[0], QStringLiteral("150"));
    // Text after the 110 characters, such as a rule, leaves the boxes unchanged.
    EXPECT_EQ((*StoredOtherPriceBoxes(stored110 + Rule1))[0], QStringLiteral("150"));
    // 108 digits without the end mark are still prices.
    EXPECT_TRUE(StoredOtherPriceBoxes(stored110.left(108)));
    // The price list's rules alone are no prices.
    EXPECT_FALSE(StoredOtherPriceBoxes(Rule1 + Rule2 + Rule1 + Rule2 + Rule1 + Rule2));

    const QString mine = prices(7);
    struct Case {
        QString stored;
        QString written;
    };
    // KeepPriceListRecords writes the new prices, then appends the 20-character rule records found
    // after the stored prices. Stored prices without rules give the new prices alone.
    const Case cases[] = {
        {QString(), mine},
        {stored110, mine},
        {stored110 + Rule1 + Rule2, mine + Rule1 + Rule2},
        {Rule1 + Rule2, mine + Rule1 + Rule2},          // rules written before any price
        {QStringLiteral("junk") + Rule2, mine + Rule2}, // only whole records survive
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepPriceListRecords(mine, c.stored), c.written) << c.stored.toStdString();
}

TEST(SpecialRowReader, EachColumnIsReadOnItsOwn) {
    ConstructionRow row;
    // The description is read trimmed.
    row.Perigrafi = QStringLiteral(" Gate ");
    // Four four-digit limits, read with their leading zeros dropped: 0400 becomes 400.
    row.MinMaxKuf = QStringLiteral("0400060024002600");
    row.fores = QStringLiteral("0100");
    // A "-" in NewKerdos means no picture, so picturePath stays empty.
    row.NewKerdos = QStringLiteral("-");
    // 12 + 148 + 410 characters make the 570-character extras block, which is read whole.
    row.Prosteta = QStringLiteral("000,00000,00") + QString(148, u'0') + QString(410, u'1');
    row.AlloiTimos = prices(3);
    const SpecialConstructionContent content = ReadSpecialConstruction(row, 42);
    EXPECT_EQ(content.shared.description, QStringLiteral("Gate"));
    EXPECT_EQ(content.shared.sizeLimits,
              (std::array<std::optional<QString>, 4>{"400", "600", "2400", "2600"}));
    EXPECT_EQ(content.shared.openingFlags, QStringLiteral("0100"));
    EXPECT_TRUE(content.shared.freeText1.isEmpty());
    EXPECT_EQ(content.extras.size(), 570);
    EXPECT_TRUE(content.picturePath.isEmpty());
    EXPECT_EQ(content.otherPrices, prices(3));

    // A short limit text reads as zeros; no other prices at all stay absent.
    row.MinMaxKuf = QStringLiteral("040006002");
    row.AlloiTimos.reset();
    // Any other text here is taken as the picture path.
    row.NewKerdos = QStringLiteral("C:\\pics\\gate.jpg");
    const SpecialConstructionContent other = ReadSpecialConstruction(row, 42);
    EXPECT_EQ(other.shared.sizeLimits, (std::array<std::optional<QString>, 4>{"0", "0", "0", "0"}));
    EXPECT_TRUE(other.otherPrices.isEmpty());
    EXPECT_EQ(other.picturePath, QStringLiteral("C:\\pics\\gate.jpg"));
}

class SpecialRowStore : public ::testing::Test {
protected:
    // Category 52, one bar and one cell, DrawnPicturePath (stored as "-"), a 180-character variant
    // name area with its marks, 570 extras characters, and prices whose first box is 9.
    SpecialDesignerInput input() const {
        SpecialDesignerInput in;
        in.shared.categoryCode = QStringLiteral("52");
        in.shared.description = QStringLiteral("Gate");
        in.shared.barList = QStringList{QStringLiteral("******")};
        in.shared.cellList = QStringList{QStringLiteral("00:01,01=08X08")};
        in.picturePath = DrawnPicturePath;
        in.profileList = QStringLiteral("Basic").leftJustified(180, u'@') + QStringLiteral("01") +
                         QStringLiteral("---/////<<<<<>>>>>");
        in.extras = QString(570, u'@');
        in.otherPrices = prices(9);
        return in;
    }
    std::optional<QVariant> column(int id, const QString& name) const {
        // Gives nullopt both when the query fails and when no row has the id, which is how a test
        // sees that a row is gone.
        auto r =
            db().selectFirst(QStringLiteral("SELECT %1 FROM Kufomata WHERE ID=?").arg(name), {id});
        if (!r || !r->has_value())
            return std::nullopt;
        return (**r)[0];
    }
    const Database& db() const { return App().MainConnection; }
    std::variant<StoredSpecialConstruction, SaveFailure>
    store(std::optional<int> id, const SpecialDesignerInput& in, const OwnPictureSave& own = {}) {
        auto row = MakeSpecialConstructionRow(in);
        EXPECT_TRUE(row);
        if (!row)
            return SaveFailure{SaveFailureKind::Database, row.errorMessage()};
        return StoreSpecialConstruction(db(), id, *row, own, folder.dataPath());
    }

    TempDataFolder folder;
};

TEST_F(SpecialRowStore, AnOpenSaveRewritesOneRowAndKeepsThePriceListsRules) {
    // Without an id the row is added, and its new id comes back in StoredSpecialConstruction.
    const auto added = store(std::nullopt, input());
    const int id = std::get<StoredSpecialConstruction>(added).id;
    EXPECT_EQ(column(id, QStringLiteral("AlloiTimos"))->toString(), prices(9));
    EXPECT_EQ(column(id, QStringLiteral("NewKerdos"))->toString(), QStringLiteral("-"));
    EXPECT_EQ(column(id, QStringLiteral("Katigoria"))->toInt(), 52);

    // The price list stores its rules behind the prices meanwhile.
    ASSERT_TRUE(db().execute(QStringLiteral("UPDATE Kufomata SET AlloiTimos=? WHERE ID=?"),
                             {prices(9) + Rule1, id}));
    // A second row of the same category, to show that a save touches only its own id.
    const auto other = store(std::nullopt, input());
    const int otherId = std::get<StoredSpecialConstruction>(other).id;
    SpecialDesignerInput changed = input();
    changed.shared.description = QStringLiteral("Gate 2");
    changed.otherPrices = prices(11);
    // Saving twice shows the rule behind the prices is kept once and not appended again on each
    // save.
    for (int save = 0; save < 2; ++save)
        ASSERT_TRUE(std::holds_alternative<StoredSpecialConstruction>(store(id, changed)));
    EXPECT_EQ(column(id, QStringLiteral("AlloiTimos"))->toString(), prices(11) + Rule1);
    EXPECT_EQ(column(id, QStringLiteral("Perigrafi"))->toString(), QStringLiteral("Gate 2"));
    EXPECT_EQ(column(otherId, QStringLiteral("Perigrafi"))->toString(), QStringLiteral("Gate"));
    // Two rows of category 52 remain: saves with an id update a row and add none.
    EXPECT_EQ(db().selectFirst(QStringLiteral("SELECT COUNT(*) FROM Kufomata WHERE Katigoria=52"))
                  .value()
                  ->at(0)
                  .toInt(),
              2);
}

TEST_F(SpecialRowStore, ARowDeletedMeanwhileIsReportedAndNeverAddedAgain) {
    const int id = std::get<StoredSpecialConstruction>(store(std::nullopt, input())).id;
    // The row disappears between load and save.
    ASSERT_TRUE(db().execute(QStringLiteral("DELETE FROM Kufomata WHERE ID=?"), {id}));
    // Saving with the stale id fails as RowGone, and no row is inserted again under that id.
    const auto result = store(id, input());
    ASSERT_TRUE(std::holds_alternative<SaveFailure>(result));
    EXPECT_EQ(std::get<SaveFailure>(result).kind, SaveFailureKind::RowGone);
    EXPECT_FALSE(column(id, QStringLiteral("ID")));
}

TEST_F(SpecialRowStore, APastedPictureIsStoredUnderItsOwnNameByTheNewId) {
    SpecialDesignerInput in = input();
    // With no drawn picture, the pasted image decides the path.
    in.picturePath.clear();
    OwnPictureSave own;
    own.pasted = QImage(30, 20, QImage::Format_RGB32);
    own.pasted->fill(Qt::darkCyan);
    const auto stored = std::get<StoredSpecialConstruction>(store(std::nullopt, in, own));
    // The file name holds the new id zero-padded to six digits, so it depends on the id the insert
    // returns.
    const QString expected = PastedPictureFilePath(folder.dataPath(), stored.id);
    EXPECT_TRUE(expected.endsWith(
        QStringLiteral("/Vantrakuf/own_%1.bmp").arg(stored.id, 6, 10, QChar(u'0'))));
    EXPECT_EQ(stored.picturePath, expected);
    EXPECT_EQ(column(stored.id, QStringLiteral("NewKerdos"))->toString(), expected);
    // The file reads back as a 30 by 20 image.
    EXPECT_EQ(QImage(expected).size(), QSize(30, 20));
}

// Each picture a row is given lands in a file no other file had: a row
// re-pasted names its new file, the former one stays as it was for whoever
// still names it.
TEST_F(SpecialRowStore, EachPastedPictureOfARowTakesAFreshName) {
    SpecialDesignerInput in = input();
    in.picturePath.clear();
    OwnPictureSave own;
    own.pasted = QImage(30, 20, QImage::Format_RGB32);
    own.pasted->fill(Qt::darkCyan);
    const auto first = std::get<StoredSpecialConstruction>(store(std::nullopt, in, own));
    const int id = first.id;
    EXPECT_EQ(first.picturePath, PastedPictureFilePath(folder.dataPath(), id));

    own.pasted = QImage(20, 30, QImage::Format_RGB32);
    own.pasted->fill(Qt::darkMagenta);
    // A second paste on the same row gets the suffix _1 and does not overwrite own_<id>.bmp.
    const auto second = std::get<StoredSpecialConstruction>(store(id, in, own));
    EXPECT_TRUE(second.picturePath.endsWith(
        QStringLiteral("/Vantrakuf/own_%1_1.bmp").arg(id, 6, 10, QChar(u'0'))));
    EXPECT_EQ(column(id, QStringLiteral("NewKerdos"))->toString(), second.picturePath);
    EXPECT_EQ(QImage(second.picturePath).size(), QSize(20, 30));
    // The first file still holds its 30 by 20 image.
    EXPECT_EQ(QImage(first.picturePath).size(), QSize(30, 20));
}

} // namespace
