/*
 * Tests reading a profile supplier's series names, and the profiles of one series, from the
 * supplier database of the fixture's temporary data folder. The fixture's run executes a statement
 * and fails the test on error. entries reduces LoadSeriesProfiles to its display texts: a code
 * padded to ten characters, then "| " and the description.
 */
#include "special/profile_catalogue.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

namespace {
class ProfileCatalogue : public ::testing::Test {
protected:
    const Database& suppliers() { return folder.app().SupplierConnection; }

    void run(const QString& sql, const std::vector<QVariant>& values = {}) {
        auto done = suppliers().execute(sql, values);
        ASSERT_TRUE(done.ok()) << done.errorMessage().toStdString();
    }

    QStringList entries(int company, int series) {
        auto profiles = LoadSeriesProfiles(suppliers(), company, series);
        EXPECT_TRUE(profiles.ok()) << profiles.errorMessage().toStdString();
        QStringList texts;
        // On a failed load the EXPECT above has already recorded the error; an empty list is
        // returned so the comparison fails too, instead of dereferencing an error.
        if (!profiles)
            return texts;
        for (const CatalogueProfile& p : *profiles)
            texts << p.entry;
        return texts;
    }

    // A fixture member, so each test builds its own folder object, and the statements run below
    // change that folder's supplier database.
    TempDataFolder folder;
};
} // namespace

TEST_F(ProfileCatalogue, SeriesKeepTheirNumbersAndShortValuesAreNames) {
    // Series 3 of the example PVC company is empty; series 5 holds a bare name
    // and series 6 a single character.
    run(QStringLiteral("UPDATE ETAIRIES_PROFIL SET Seira5=?, Seira6=? WHERE ID=2"),
        {QStringLiteral("  Lift and slide  "), QStringLiteral("1")});
    // Series keep their column numbers. Empty series 3, and series 6 holding the single character
    // "1", are left out, and the padded name of series 5 is trimmed.
    auto series = LoadProfileSeries(suppliers(), 2);
    ASSERT_TRUE(series.ok()) << series.errorMessage().toStdString();
    EXPECT_EQ(*series, (QList<DesignerSeries>{{1, QStringLiteral("PVC 60")},
                                              {2, QStringLiteral("PVC 70")},
                                              {4, QStringLiteral("PVC Sliding")},
                                              {5, QStringLiteral("Lift and slide")}}));

    // A company without a row of series is no error, just an empty list.
    auto none = LoadProfileSeries(suppliers(), 42);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->isEmpty());
}

TEST_F(ProfileCatalogue, ProfilesOfASeriesAreOrderedByCodeWhateverItsCase) {
    // A lowercase code checks that the ordering ignores case. Its 40-character flag string has '1'
    // only at the first character, so it shows in series 1 but not in series 3 or 40.
    run(QStringLiteral("INSERT INTO PROFIL (Kodikos, Perigrafi, Katigoria, Etairia, Seires) "
                       "VALUES (?, ?, 0, 1, ?)"),
        {QStringLiteral("al-2000"), QStringLiteral("Threshold"),
         QStringLiteral("1000000000000000000000000000000000000000")});
    // Flags shorter than 20 characters put a profile in no series.
    run(QStringLiteral("INSERT INTO PROFIL (Kodikos, Perigrafi, Katigoria, Etairia, Seires) "
                       "VALUES ('AL-3000', 'Short flags', 0, 1, '1111111111111111111')"));
    // al-2000 sorts between AL-0001 and AL-4501 as if it were upper case.
    EXPECT_EQ(entries(1, 1), (QStringList{
                                 QStringLiteral("AL-0001   | Glazing bead"),
                                 QStringLiteral("al-2000   | Threshold"),
                                 QStringLiteral("AL-4501   | Frame 45"),
                                 QStringLiteral("AL-4502   | Sash 45"),
                                 QStringLiteral("AL-4503   | Mullion 45"),
                             }));
    // Slats of the same company and series are no profiles.
    EXPECT_EQ(entries(1, 3), (QStringList{QStringLiteral("AL-0001   | Glazing bead"),
                                          QStringLiteral("AL-7001   | Sliding frame 70"),
                                          QStringLiteral("AL-7002   | Sliding sash 70")}));
    EXPECT_TRUE(entries(1, 40).isEmpty());

    auto profiles = LoadSeriesProfiles(suppliers(), 2, 4);
    ASSERT_TRUE(profiles.ok());
    // The full CatalogueProfile carries the row id, 14 here, beside the entry text.
    EXPECT_EQ(profiles->front(),
              (CatalogueProfile{14, QStringLiteral("PV-0001   | Glazing bead")}));
}

TEST_F(ProfileCatalogue, AFailedReadIsAnError) {
    // With the table gone, the load reports an error instead of an empty list.
    run(QStringLiteral("DROP TABLE PROFIL"));
    EXPECT_FALSE(LoadSeriesProfiles(suppliers(), 1, 1).ok());
    run(QStringLiteral("DROP TABLE ETAIRIES_PROFIL"));
    EXPECT_FALSE(LoadProfileSeries(suppliers(), 1).ok());
}
