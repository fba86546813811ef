// The global update of profit and labour hours: the figures it accepts, what
// it writes, and that it is all or nothing.

#include "pricelists/global_update.h"
#include "shell/app_state.h"
#include "stored_construction/series_matrix.h"

#include "support/temp_data_folder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// When entry is set, it is the six-character cell that the figure becomes; the expected matrix is
// that cell repeated.
struct FigureCase {
    bool profit;
    const char* typed;
    const char* entry; // nullptr: refused
};

// The profit rounds to a whole number, with the half going to the even one (12.5 gives 12, 13,5
// gives 14), and is refused once it reaches 1000, so 999.6 fails. Hours keep two decimals, and
// 0,125 becomes 000,13. Either mark may be the decimal one, and a sign, letters or blanks refuse
// the figure.
const FigureCase figureCases[] = {
    {true, "12", "012,00"},      {true, "12.5", "012,00"},   {true, "13,5", "014,00"},
    {true, "0", "000,00"},       {true, "999", "999,00"},    {true, "999.6", nullptr},
    {true, "abc", nullptr},      {true, "", nullptr},        {true, "1000", nullptr},
    {true, "-1", nullptr},       {false, "2.5", "002,50"},   {false, "2,5", "002,50"},
    {false, "999.99", "999,99"}, {false, "0,125", "000,13"}, {false, "1000", nullptr},
    {false, "12a", nullptr},     {false, " ", nullptr},      {false, "-0.5", nullptr},
};

TEST(GlobalUpdateFigures, EachTypedFigureGivesItsEntryOrIsRefused) {
    for (const FigureCase& c : figureCases) {
        GlobalUpdateInput input;
        (c.profit ? input.applyProfit : input.applyHours) = true;
        (c.profit ? input.profitText : input.hoursText) = QString::fromUtf8(c.typed);
        const GlobalUpdateCheck check = CheckGlobalUpdate(input);
        const std::optional<QString>& matrix =
            c.profit ? check.matrices.profit : check.matrices.hours;
        if (!c.entry) {
            ASSERT_TRUE(check.refused) << c.typed;
            EXPECT_EQ(*check.refused, c.profit ? RefusedFigure::Profit : RefusedFigure::Hours);
            EXPECT_FALSE(matrix) << c.typed;
            continue;
        }
        EXPECT_FALSE(check.refused) << c.typed;
        ASSERT_TRUE(matrix) << c.typed;
        // 4000 copies of a six-character entry make a 24000-character matrix.
        EXPECT_EQ(*matrix, QString::fromUtf8(c.entry).repeated(4000)) << c.typed;
    }
}

// The value is set only when a profit is refused because rounding carried it to 1000. For example,
// 999,5 rounds to the even 1000. A figure of 999,4 rounds to 999 and is accepted; 1000 and abc are
// refused as typed, so none of the three reports a value.
TEST(GlobalUpdateFigures, AProfitRefusedOnlyOnceRoundedTellsWhatItRoundedTo) {
    GlobalUpdateInput input;
    input.applyProfit = true;
    for (const char* typed : {"999,5", "999.6", "999,99"}) {
        input.profitText = QString::fromUtf8(typed);
        EXPECT_EQ(CheckGlobalUpdate(input).roundedProfit, 1000) << typed;
    }
    for (const char* typed : {"1000", "abc", "999,4"}) {
        input.profitText = QString::fromUtf8(typed);
        EXPECT_FALSE(CheckGlobalUpdate(input).roundedProfit) << typed;
    }
}

TEST(GlobalUpdateFigures, AFigureNotAppliedIsNeitherCheckedNorWritten) {
    GlobalUpdateInput input;
    input.applyHours = true;
    input.hoursText = QStringLiteral("7");
    // The bad profit text is ignored while applyProfit is false.
    input.profitText = QStringLiteral("abc");
    const GlobalUpdateCheck check = CheckGlobalUpdate(input);
    EXPECT_FALSE(check.refused);
    EXPECT_FALSE(check.matrices.profit);
    ASSERT_TRUE(check.matrices.hours);
    EXPECT_EQ(check.matrices.hours->size(), SeriesMatrixLength);

    // A bad profit refuses the whole update, a good hours figure included.
    input.applyProfit = true;
    const GlobalUpdateCheck refused = CheckGlobalUpdate(input);
    EXPECT_EQ(refused.refused, RefusedFigure::Profit);
    // A refusal yields no matrix at all, so nothing can be written half-way.
    EXPECT_FALSE(refused.matrices.hours);
}

class GlobalUpdateStore : public ::testing::Test {
protected:
    // IDs 1 to 4 get categories 0 to 3 and the default matrix in both columns. IDs 5 and 6 get
    // categories 55 and 56, holding a picture path and cutting-list text that no update may touch.
    void SetUp() override {
        const QString matrix = DefaultSeriesMatrix();
        for (int id = 1; id <= 6; ++id) {
            const int category = id <= 4 ? id - 1 : 50 + id;
            ASSERT_TRUE(db().execute(
                QStringLiteral("insert into Kufomata (ID, Katigoria, "
                               "NewKerdos, Ergatora) values (?, ?, ?, ?)"),
                {id, category, category < 50 ? matrix : QStringLiteral("/pics/door.bmp"),
                 category < 50 ? matrix : QStringLiteral("cutting list %1").arg(id)}));
        }
    }
    const Database& db() { return data.app().MainConnection; }
    std::vector<Row> rows() {
        auto all = db().select(
            QStringLiteral("select ID, Katigoria, NewKerdos, Ergatora from Kufomata order by ID"));
        // A failed select yields an empty vector; comparisons with it then fail on size.
        return all ? *all : std::vector<Row>{};
    }

    TempDataFolder data;
};
} // namespace

TEST_F(GlobalUpdateStore, AProfitAloneRewritesEveryStandardRowAndNothingElse) {
    const std::vector<Row> before = rows();
    GlobalUpdateMatrices matrices;
    matrices.profit = UniformSeriesMatrix(QStringLiteral("012,00"));
    const Result<int> changed = ApplyGlobalUpdate(db(), matrices);
    ASSERT_TRUE(changed) << changed.errorMessage().toStdString();
    // Four rows have a category below 50, so four rows are changed.
    EXPECT_EQ(*changed, 4);
    const std::vector<Row> after = rows();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i][1].toInt() < 50)
            EXPECT_EQ(after[i][2].toString(), QStringLiteral("012,00").repeated(4000));
        else
            EXPECT_EQ(after[i][2], before[i][2]);
        // No hours matrix was given, so Ergatora must stay as it was in every row.
        EXPECT_EQ(after[i][3], before[i][3]) << "Ergatora of row " << i;
    }
    EXPECT_EQ(CountStandardConstructions(db()).value(), 4);
}

TEST_F(GlobalUpdateStore, AFailingRowLeavesEveryRowAsItWas) {
    // The trigger aborts any update of row 3, in the middle of the six rows. The error must carry
    // the trigger's message, and every row must read as before.
    ASSERT_TRUE(
        db().execute(QStringLiteral("create trigger fault before update on Kufomata when new.ID=3 "
                                    "begin select raise(abort, 'injected fault'); end")));
    const std::vector<Row> before = rows();
    GlobalUpdateMatrices matrices;
    matrices.profit = UniformSeriesMatrix(QStringLiteral("012,00"));
    matrices.hours = UniformSeriesMatrix(QStringLiteral("002,50"));
    const Result<int> changed = ApplyGlobalUpdate(db(), matrices);
    ASSERT_FALSE(changed);
    EXPECT_TRUE(changed.errorMessage().contains(QStringLiteral("injected fault")));
    EXPECT_EQ(rows(), before);
}

TEST_F(GlobalUpdateStore, RowsWrittenAreReportedAsTheyGoAndALateFailureStillUndoesThemAll) {
    const QString matrix = DefaultSeriesMatrix();
    // Fifty more standard rows, IDs 10 to 59, make 54 in all with the first four. That is enough
    // for progress to be reported more than once.
    for (int id = 10; id < 60; ++id)
        ASSERT_TRUE(db().execute(QStringLiteral("insert into Kufomata (ID, Katigoria, NewKerdos, "
                                                "Ergatora) values (?, 2, ?, ?)"),
                                 {id, matrix, matrix}));
    GlobalUpdateMatrices matrices;
    matrices.hours = UniformSeriesMatrix(QStringLiteral("002,50"));
    std::vector<int> reported;
    const Result<int> changed = ApplyGlobalUpdate(
        db(), matrices, [&reported](int written) { reported.push_back(written); });
    ASSERT_TRUE(changed) << changed.errorMessage().toStdString();
    EXPECT_EQ(*changed, 54);
    ASSERT_GT(reported.size(), 1u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), 54);

    // Row 59 is the last inserted, so the abort comes after progress was reported. The rows
    // already written must still revert.
    ASSERT_TRUE(
        db().execute(QStringLiteral("create trigger fault before update on Kufomata when new.ID=59 "
                                    "begin select raise(abort, 'injected fault'); end")));
    const std::vector<Row> before = rows();
    matrices.hours = UniformSeriesMatrix(QStringLiteral("003,00"));
    reported.clear();
    const Result<int> failed = ApplyGlobalUpdate(
        db(), matrices, [&reported](int written) { reported.push_back(written); });
    ASSERT_FALSE(failed);
    EXPECT_FALSE(reported.empty()) << "the failure comes after rows were written";
    EXPECT_EQ(rows(), before);
}
