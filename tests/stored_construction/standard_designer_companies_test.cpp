/*
 * Tests the lookups behind the standard designer's company and series choices on the supplier
 * database of a TempDataFolder. It covers which supplier table a category code selects, which
 * companies LoadDesignerCompanies lists, and that a table name outside the supplier tables is
 * refused before any statement is prepared. It also covers how LoadDesignerSeries turns a
 * company's Seira columns into numbered series. Companies 1 and 2 and their series already exist
 * in the data folder; addCompany adds more to ETAIRIES_PROFIL.
 */
#include "stored_construction/designer_companies.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

namespace {
// Enable stores -1 for enabled and 0 for disabled; a null QString becomes SQL NULL, so an unset
// series column stays NULL rather than empty text.
void addCompany(const Database& db, int id, const QString& name, bool enabled,
                const QString& seira1 = QString(), const QString& seira40 = QString()) {
    ASSERT_TRUE(
        db.execute(QStringLiteral("insert into ETAIRIES_PROFIL (ID, Onoma, Enable, Seira1, "
                                  "Seira40) values (?, ?, ?, ?, ?)"),
                   {id, name, enabled ? -1 : 0, seira1.isNull() ? QVariant() : QVariant(seira1),
                    seira40.isNull() ? QVariant() : QVariant(seira40)}));
}
} // namespace

TEST(StandardDesignerCompanies, CategoryChoosesTheSupplierTable) {
    // Codes 12 and 14 pick the roller and screen tables; every other code here, including an empty
    // one, falls back to the profile table.
    const std::pair<const char*, QString> cases[] = {
        {"0", ProfileSupplierTable}, {"3", ProfileSupplierTable},  {"12", RollerSupplierTable},
        {"14", ScreenSupplierTable}, {"20", ProfileSupplierTable}, {"", ProfileSupplierTable},
    };
    for (const auto& [code, table] : cases)
        EXPECT_EQ(SupplierTableForCategory(QString::fromLatin1(code)), table) << code;
}

TEST(StandardDesignerCompanies, ListsEnabledNamedCompaniesInIdOrder) {
    TempDataFolder data;
    const Database& db = data.app().SupplierConnection;
    // Company 5 is disabled and 6 has only spaces, so neither is listed; 7's name comes back
    // trimmed, after the data folder's companies 1 and 2.
    addCompany(db, 7, QStringLiteral("  Seventh  "), true);
    addCompany(db, 5, QStringLiteral("Disabled"), false);
    addCompany(db, 6, QStringLiteral("   "), true);
    auto companies = LoadDesignerCompanies(db, ProfileSupplierTable);
    ASSERT_TRUE(companies) << companies.errorMessage().toStdString();
    const QList<DesignerCompany> expected = {{1, QStringLiteral("Example Aluminium Co.")},
                                             {2, QStringLiteral("Example PVC Co.")},
                                             {7, QStringLiteral("Seventh")}};
    EXPECT_EQ(*companies, expected);

    auto rollers = LoadDesignerCompanies(db, RollerSupplierTable);
    ASSERT_TRUE(rollers);
    ASSERT_EQ(rollers->size(), 1);
    EXPECT_EQ(rollers->first().name, QStringLiteral("Example Roller Shutters Co."));
}

TEST(StandardDesignerCompanies, RefusesATableOutsideTheSupplierTables) {
    TempDataFolder data;
    const Database& db = data.app().SupplierConnection;
    const long long before = db.statementsPrepared();
    EXPECT_FALSE(LoadDesignerCompanies(db, QStringLiteral("PROFIL")));
    EXPECT_FALSE(LoadDesignerSeries(db, QStringLiteral("ETAIRIES_PROFIL; drop table PROFIL"), 1));
    // An unchanged statementsPrepared count shows both calls refuse the table name before
    // preparing anything, so the "; drop table" text never reaches SQL.
    EXPECT_EQ(db.statementsPrepared(), before);
}

TEST(StandardDesignerCompanies, SeriesComeByNumberWithoutPaddingAndGapsAreSkipped) {
    TempDataFolder data;
    const Database& db = data.app().SupplierConnection;
    auto series = LoadDesignerSeries(db, ProfileSupplierTable, 2);
    ASSERT_TRUE(series);
    // Company 2 has series 1, 2 and 4; the missing 3 is skipped rather than listed empty.
    const QList<DesignerSeries> expected = {{1, QStringLiteral("PVC 60")},
                                            {2, QStringLiteral("PVC 70")},
                                            {4, QStringLiteral("PVC Sliding")}};
    EXPECT_EQ(*series, expected);

    // "0Forty@@@@" in Seira40 gives series 40 named Forty, without its first character or the '@'
    // padding. "1@@@@ " in Seira1 leaves no name, so series 1 is skipped.
    addCompany(db, 9, QStringLiteral("Last series only"), true, QStringLiteral("1@@@@ "),
               QStringLiteral("0Forty@@@@"));
    auto last = LoadDesignerSeries(db, ProfileSupplierTable, 9);
    ASSERT_TRUE(last);
    EXPECT_EQ(*last, (QList<DesignerSeries>{{40, QStringLiteral("Forty")}}));

    // An unknown company yields an empty list, not an error.
    auto unknown = LoadDesignerSeries(db, ProfileSupplierTable, 999);
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->isEmpty());
}
