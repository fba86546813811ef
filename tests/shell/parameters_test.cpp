/*
 * Tests GetParameter and SetParameter on the parameter database of a fresh temporary data folder.
 * Each kind constant selects its own table. An id of zero or less, or an unknown kind, is turned
 * away with -1 or false before any statement is prepared, as the prepared-statement counter shows.
 * Writes only replace an existing row, refuse text wider than its field and report a failed
 * update, while a missing table is reported through the optional error string.
 */
#include "shell/parameters.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

TEST(Parameters, BadIdOrKindRunsNoQuery) {
    TempDataFolder folder;
    const Database& db = folder.app().ParameterConnection;
    // Comparing the prepared-statement count before and after shows that the bad arguments are
    // rejected without touching the database.
    const long long before = db.statementsPrepared();
    EXPECT_EQ(GetParameter(db, 0, IntegerParameter).toInt(), -1);
    // Kinds 7 and 0 are refused just like a bad id.
    EXPECT_EQ(GetParameter(db, 5, 7).toInt(), -1);
    EXPECT_EQ(GetParameter(db, 5, 0).toInt(), -1);
    EXPECT_FALSE(SetParameter(db, -2, IntegerParameter, 4));
    EXPECT_FALSE(SetParameter(db, 3, 9, 4));
    EXPECT_EQ(db.statementsPrepared(), before);
}

TEST(Parameters, TheSameIdInTwoKindsReadsTwoTables) {
    TempDataFolder folder;
    const Database& db = folder.app().ParameterConnection;
    ASSERT_TRUE(
        db.execute(QStringLiteral("insert into pm_keimeno250 (ID, Timi) values (11, 'eleven')")));
    EXPECT_EQ(GetParameter(db, 11, Text250Parameter).toString(), QStringLiteral("eleven"));
    EXPECT_NE(GetParameter(db, 11, IntegerParameter).toString(), QStringLiteral("eleven"));
    EXPECT_EQ(GetParameter(db, 1, Text20Parameter).toString(), QStringLiteral("000000000"));
    EXPECT_EQ(GetParameter(db, 1, IntegerParameter).toInt(), 1);
}

TEST(Parameters, SetParameterOverwritesAnExistingRowAndNeverCreatesOne) {
    TempDataFolder folder;
    const Database& db = folder.app().ParameterConnection;
    EXPECT_TRUE(SetParameter(db, 50, Text250Parameter, QStringLiteral("names")));
    EXPECT_EQ(GetParameter(db, 50, Text250Parameter).toString(), QStringLiteral("names"));

    // A missing row is a failure, not a silent success.
    EXPECT_FALSE(SetParameter(db, 77, Text250Parameter, QStringLiteral("x")));
    // Counted directly in SQL, so the check does not depend on GetParameter.
    auto count = db.selectFirst(QStringLiteral("select count(*) from pm_keimeno250 where ID=77"));
    ASSERT_TRUE(count);
    EXPECT_EQ((**count)[0].toInt(), 0);
    // Reading a missing row gives -1, the same answer as a bad id.
    EXPECT_EQ(GetParameter(db, 77, Text250Parameter).toInt(), -1);
}

TEST(Parameters, SetParameterRefusesATextLongerThanItsField) {
    TempDataFolder folder;
    const Database& db = folder.app().ParameterConnection;
    struct Case {
        int id;
        int kind;
        int width;
    };
    for (const Case& c : {Case{1, Text20Parameter, 20}, Case{50, Text250Parameter, 250}}) {
        const QString before = GetParameter(db, c.id, c.kind).toString();
        // One character over the width is refused and leaves the stored value as it was, while
        // exactly the width is accepted: for Text20, 21 sevens fail and 20 succeed.
        EXPECT_FALSE(SetParameter(db, c.id, c.kind, QString(c.width + 1, u'7'))) << c.kind;
        EXPECT_EQ(GetParameter(db, c.id, c.kind).toString(), before) << c.kind;
        EXPECT_TRUE(SetParameter(db, c.id, c.kind, QString(c.width, u'7'))) << c.kind;
        EXPECT_EQ(GetParameter(db, c.id, c.kind).toString(), QString(c.width, u'7')) << c.kind;
    }
}

TEST(Parameters, AFailedUpdateIsReported) {
    TempDataFolder folder;
    const Database& db = folder.app().ParameterConnection;
    // With the table gone the update itself fails, and SetParameter must report that as false.
    ASSERT_TRUE(db.execute(QStringLiteral("drop table pm_integer")));
    EXPECT_FALSE(SetParameter(db, 1, IntegerParameter, 2));
}

TEST(Parameters, AMissingTableIsReportedToTheCaller) {
    TempDataFolder folder;
    const Database& db = folder.app().ParameterConnection;
    ASSERT_TRUE(db.execute(QStringLiteral("drop table pm_single")));
    QString error;
    // The error string is filled only on failure, here because pm_single no longer exists.
    EXPECT_EQ(GetParameter(db, 1, SingleParameter, &error).toInt(), -1);
    EXPECT_FALSE(error.isEmpty());
}

TEST(Parameters, IsTrueOnlyForMinusOne) {
    EXPECT_EQ(IsTrue(-1), 1);
    EXPECT_EQ(IsTrue(1), 0);
    EXPECT_EQ(IsTrue(0), 0);
    EXPECT_EQ(IsTrue(QVariant()), 0);
}
