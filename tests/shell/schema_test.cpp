#include "shell/data_folder.h"
#include "shell/parameters.h"
#include "shell/vb_text.h"
#include "support/temp_data_folder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace {
using Connection = Database AppState::*;

struct Column {
    QString name;
    QString type;
};

// connection is a pointer to an AppState member, so one list can name tables in the parameter,
// main and supplier databases and resolve them on any folder's state.
struct TableLayout {
    Connection connection;
    QString table;
    std::vector<Column> columns;
};

// Builds columns named prefix plus number from first to last inclusive, e.g. ("Seira", 1, 40)
// gives Seira1 to Seira40; a first above last gives none.
std::vector<Column> numbered(const QString& prefix, int first, int last, const QString& type) {
    std::vector<Column> columns;
    for (int n = first; n <= last; ++n)
        columns.push_back({prefix + QString::number(n), type});
    return columns;
}

// Lets a layout be written as fixed columns plus numbered runs; a is taken by value, so the left
// operand is not changed.
std::vector<Column> operator+(std::vector<Column> a, const std::vector<Column>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Declared types exactly as table_info is expected to report them; the comparison is exact text,
// so a differently spelled declaration fails.
const QString Int = QStringLiteral("INTEGER");
const QString Real = QStringLiteral("REAL");
const QString Text = QStringLiteral("TEXT");

// The three company tables share this layout: four fixed columns, then 40 series columns and 40
// surcharge columns.
std::vector<Column> companyColumns() {
    return std::vector<Column>{
               {"ID", Int}, {"Onoma", Text}, {"Enable", Int}, {"OmadesColor", Text}} +
           numbered("Seira", 1, 40, Text) + numbered("AddSeira", 1, 40, Text);
}

std::vector<TableLayout> expectedLayouts() {
    const Connection parameters = &AppState::ParameterConnection;
    const Connection main = &AppState::MainConnection;
    const Connection suppliers = &AppState::SupplierConnection;
    std::vector<TableLayout> layouts;
    // The six parameter tables differ only in the declared type of Timi.
    for (const auto& [table, type] :
         std::vector<std::pair<QString, QString>>{{"pm_boolean", Int},
                                                  {"pm_integer", Int},
                                                  {"pm_single", Real},
                                                  {"pm_keimeno20", Text},
                                                  {"pm_keimeno250", Text},
                                                  {"pm_ypomnima", Text}})
        layouts.push_back({parameters, table, {{"ID", Int}, {"Timi", type}, {"Perigrafi", Text}}});
    layouts.push_back(
        {parameters, "glossa", {{"greeklish", Text}, {"Greek", Text}, {"English", Text}}});
    layouts.push_back({main,
                       "Kufomata",
                       {{"ID", Int},
                        {"Katigoria", Int},
                        {"Perigrafi", Text},
                        {"Kodekf", Text},
                        {"NumTxt1", Text},
                        {"NumTxt2", Text},
                        {"NumGen1", Real},
                        {"NumGen2", Real},
                        {"NumGen3", Real},
                        {"MinMaxKuf", Text},
                        {"fores", Text},
                        {"Korbel", Text},
                        {"NewKerdos", Text},
                        {"Ergatora", Text},
                        {"Prosteta", Text},
                        {"AlloiTimos", Text},
                        {"TimoBASIC", Text},
                        {"TimoBASIC2", Text},
                        {"Syndiastikos", Int}}});
    // TimoSTRING0 to TimoSTRING9: ten columns, numbered from zero.
    layouts.push_back(
        {main, "ExtraTIM",
         std::vector<Column>{{"KufoID", Int}, {"EtairiasID", Int}, {"SeirasID", Int}} +
             numbered("TimoSTRING", 0, 9, Text)});
    layouts.push_back({main, "ExtraROLtim",
                       std::vector<Column>{{"KoutiID", Int}, {"FyllaID", Int}, {"TyposR", Int}} +
                           numbered("TimoSTRING", 0, 9, Text) +
                           std::vector<Column>{{"ExtraTxt4", Text}}});
    layouts.push_back({main,
                       "RollaTIM",
                       {{"KoutiID", Int},
                        {"FyllaID", Int},
                        {"TyposR", Int},
                        {"Ekptosi", Real},
                        {"Kerdos", Real}}});
    for (const QString table : {"ETAIRIES_PROFIL", "ETAIRIES_ROLLA", "ETAIRIES_SITES"})
        layouts.push_back({suppliers, table, companyColumns()});
    layouts.push_back({suppliers,
                       "PROFIL",
                       {{"ID", Int},
                        {"Kodikos", Text},
                        {"Perigrafi", Text},
                        {"Katigoria", Int},
                        {"EidosProfil", Int},
                        {"Etairia", Int},
                        {"Seires", Text}}});
    layouts.push_back({suppliers,
                       "R_Koutia",
                       {{"ID", Int}, {"Etairia", Int}, {"Seires", Text}, {"Perigrafi", Text}}});
    layouts.push_back({suppliers,
                       "R_Ylika",
                       {{"ID", Int}, {"Etairia", Int}, {"Eidos", Int}, {"Perigrafi", Text}}});
    layouts.push_back(
        {suppliers,
         "DIAFORA",
         {{"ID", Int}, {"Eidos", Int}, {"IDProm", Int}, {"Kodikos", Text}, {"Perigrafi", Text}}});
    layouts.push_back(
        {suppliers, "KataskSeires", {{"ID", Int}, {"OnOffEtairia", Text}, {"AllaData01", Text}}});
    return layouts;
}

// A failed select is recorded as a test failure with the database's message, and the function then
// returns no rows, so the caller goes on over an empty result.
std::vector<Row> rows(const Database& db, const QString& sql,
                      const std::vector<QVariant>& values = {}) {
    auto result = db.select(sql, values);
    EXPECT_TRUE(result) << (result ? "" : result.error().message.toStdString());
    return result ? *result : std::vector<Row>{};
}

// Converting to std::string lets gtest print the values readably on failure.
std::string text(const QVariant& value) {
    return value.toString().toStdString();
}

// The fixed tail every Seira value carries after its 30-character head; it is 35 characters,
// giving the 65-character length checked below.
const QString SeriesTail = QStringLiteral("00000000000,000,000,000,000,000,000");

// The name of a series column as the series readers take it: characters
// 2-30, blanks and "@" removed.
QString seriesName(const QVariant& value) {
    // mid(1, 29) drops the leading flag character; a shorter value yields whatever remains after
    // it.
    QString name = SafeTrim(value).mid(1, 29);
    return StripPad(name);
}

const QStringList CompanyTables{"ETAIRIES_PROFIL", "ETAIRIES_ROLLA", "ETAIRIES_SITES"};
} // namespace

TEST(Schema, EveryTableHasTheColumnsTheProgramReadsAndWrites) {
    TempDataFolder folder;
    for (const TableLayout& layout : expectedLayouts()) {
        // Applying the member pointer to this folder's state picks the connection for the table.
        const Database& db = folder.app().*layout.connection;
        std::map<QString, QString> found;
        // A table_info row carries the name in column 1 and the declared type in column 2; names
        // are lower-cased because SQLite matches column names without regard to case.
        for (const Row& row : rows(db, QStringLiteral("pragma table_info(%1)").arg(layout.table)))
            found[row[1].toString().toLower()] = row[2].toString();
        for (const Column& column : layout.columns) {
            const auto it = found.find(column.name.toLower());
            // A missing column stops the test at once, since the type check below would
            // dereference the end iterator.
            ASSERT_NE(it, found.end())
                << layout.table.toStdString() << " lacks " << column.name.toStdString();
            EXPECT_EQ(text(it->second), text(column.type))
                << layout.table.toStdString() << "." << column.name.toStdString();
        }
    }
}

TEST(Schema, ParametersTheProgramReadsHaveTheirDefaults) {
    TempDataFolder folder;
    const Database& db = folder.app().ParameterConnection;
    struct Expected {
        int kind;
        int id;
        QVariant value;
    };
    // Kind, id and expected Timi for each parameter the program reads. The values are compared as
    // text, so 0 matches an integer 0, and QString() matches an empty or null Timi.
    const std::vector<Expected> expected{
        {BooleanParameter, 3, 0},          {Text250Parameter, 8, QString()},
        {IntegerParameter, 15, 0},         {IntegerParameter, 19, 0},
        {IntegerParameter, 20, 0},         {IntegerParameter, 1, 1},
        {IntegerParameter, 2, 1},          {IntegerParameter, 3, 1},
        {IntegerParameter, 4, 1},          {IntegerParameter, 5, 0},
        {Text20Parameter, 1, "000000000"}, {Text20Parameter, 2, "000000000"},
        {Text20Parameter, 3, "000000000"}, {Text20Parameter, 4, "000000000"},
        {Text20Parameter, 5, "100200100"}, {Text20Parameter, 6, "100100200"},
        {Text20Parameter, 7, "250250005"}, {Text250Parameter, 50, QString()},
        {Text250Parameter, 51, QString()}};
    for (const Expected& e : expected) {
        const QString table = ParameterTable(e.kind);
        const auto row =
            db.selectFirst(QStringLiteral("select Timi from %1 where ID=?").arg(table), {e.id});
        // The row itself must exist, since SetParameter only overwrites rows and never creates
        // them.
        ASSERT_TRUE(row && row->has_value()) << table.toStdString() << " " << e.id;
        EXPECT_EQ(text((**row)[0]), text(e.value)) << table.toStdString() << " " << e.id;
    }
    // Integer 11 is only range-checked: either of the language values 1 or 2 passes.
    const int language = GetParameter(db, 11, IntegerParameter).toInt();
    EXPECT_TRUE(language == 1 || language == 2);
}

TEST(Schema, EveryCategoryGroupHasItsSwitchRowWithEveryCompanyOn) {
    TempDataFolder folder;
    const Database& db = folder.app().SupplierConnection;
    // The categories the catalogue can show; 0 to 3 and 5 share group 0.
    std::vector<int> categories{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17};
    for (int special = 51; special <= 64; ++special)
        categories.push_back(special);
    for (int category : categories) {
        // The switch row ID is group + 1: category 2 falls in group 0 and reads row 1, while
        // category 51 reads row 52.
        const int group = (category <= 3 || category == 5) ? 0 : category;
        const auto row = db.selectFirst(
            QStringLiteral("select OnOffEtairia from KataskSeires where ID=?"), {group + 1});
        ASSERT_TRUE(row && row->has_value()) << "category " << category;
        // Every company switched on: 100 characters of '1'.
        EXPECT_EQ(text((**row)[0]), std::string(100, '1')) << "category " << category;
    }
}

TEST(Schema, ExampleCompaniesAreEnabledAndNamedAsExamples) {
    TempDataFolder folder;
    const Database& db = folder.app().SupplierConnection;
    for (const QString& table : CompanyTables) {
        const auto companies =
            rows(db, QStringLiteral("select Onoma, Enable, Seira1 from %1").arg(table));
        ASSERT_FALSE(companies.empty()) << table.toStdString();
        for (const Row& company : companies) {
            EXPECT_TRUE(company[0].toString().startsWith(QStringLiteral("Example ")));
            // Enabled is stored as -1, the one value IsTrue maps to 1.
            EXPECT_EQ(company[1].toInt(), -1) << company[0].toString().toStdString();
            // Series 1 must have a name once its flag character is dropped, so each example
            // company offers at least one series.
            EXPECT_FALSE(seriesName(company[2]).isEmpty()) << company[0].toString().toStdString();
        }
    }
}

TEST(Schema, PackedSeedValuesKeepTheirStoredWidths) {
    TempDataFolder folder;
    const Database& db = folder.app().SupplierConnection;

    // One record byte for byte, then the shape of every other one.
    const auto first = db.selectFirst(
        QStringLiteral("select Seira1, AddSeira2, OmadesColor from ETAIRIES_PROFIL where ID=1"));
    ASSERT_TRUE(first && first->has_value());
    // The flag 1, the name at a width of 29 and the tail together make the 65 characters checked
    // for every series below.
    EXPECT_EQ(text((**first)[0]), text(QStringLiteral("1") +
                                       PadRightAt(QStringLiteral("Casement 45"), 29) + SeriesTail));
    // Surcharges are five digits, a comma and two decimals.
    EXPECT_EQ(text((**first)[1]), "00008,00");
    // Ten 20-character group fields; after the three named groups, 140 '@' characters fill the
    // other seven.
    EXPECT_EQ(text((**first)[2]),
              text(PadRightAt(QStringLiteral("White"), 20) +
                   PadRightAt(QStringLiteral("RAL colours"), 20) +
                   PadRightAt(QStringLiteral("Wood effect"), 20) + QString(140, u'@')));

    // A used series head is flag 1, then a character that is not '@', then text ending in optional
    // '@' padding; it is matched against the first 30 characters only.
    const QRegularExpression series(QStringLiteral("^1[^@][^@]*@*$"));
    const QRegularExpression surcharge(QStringLiteral("^0\\d{4},\\d\\d$"));
    // Each 20-character group field is text followed only by '@', so an empty group is all '@'.
    const QRegularExpression groupField(QStringLiteral("^[^@]*@*$"));
    for (const QString& table : CompanyTables) {
        for (const Row& company : rows(db, QStringLiteral("select * from %1").arg(table))) {
            // A select that returns no rows still names its columns in the same order as select *,
            // so index i names company[i].
            auto columns = db.prepare(QStringLiteral("select * from %1 limit 0").arg(table));
            ASSERT_TRUE(columns);
            for (int i = 0; i < columns->columnCount(); ++i) {
                const QString name = columns->columnName(i);
                const QString value = company[i].toString();
                // Unused columns are null and have no shape to check.
                if (company[i].isNull())
                    continue;
                if (name.startsWith(QStringLiteral("Seira"))) {
                    EXPECT_EQ(value.size(), 65) << name.toStdString();
                    EXPECT_TRUE(series.match(value.left(30)).hasMatch()) << value.toStdString();
                    EXPECT_EQ(text(value.mid(30)), text(SeriesTail));
                } else if (name.startsWith(QStringLiteral("AddSeira"))) {
                    EXPECT_TRUE(surcharge.match(value).hasMatch()) << value.toStdString();
                } else if (name == QStringLiteral("OmadesColor")) {
                    // Asserted, so the ten 20-character slices below stay inside the value.
                    ASSERT_EQ(value.size(), 200);
                    for (int k = 0; k < 10; ++k)
                        EXPECT_TRUE(groupField.match(value.mid(20 * k, 20)).hasMatch());
                }
            }
        }
    }
    // The Seires column of items holds 40 characters of 0 or 1, one per series.
    const QRegularExpression flags(QStringLiteral("^[01]{40}$"));
    for (const QString& table : {QStringLiteral("PROFIL"), QStringLiteral("R_Koutia")}) {
        for (const Row& row : rows(db, QStringLiteral("select Seires from %1").arg(table)))
            EXPECT_TRUE(flags.match(row[0].toString()).hasMatch()) << table.toStdString();
    }
}

TEST(Schema, ExampleSuppliersOfferItemsInEveryNamedSeries) {
    TempDataFolder folder;
    const Database& db = folder.app().SupplierConnection;
    // Counts the rows whose Seires has '1' at the series' place; series n is character n-1, so
    // series 3 reads index 2.
    const auto count = [&](const QString& sql, const std::vector<QVariant>& values, int series) {
        int n = 0;
        for (const Row& row : rows(db, sql, values))
            n += row[0].toString().mid(series - 1, 1) == QStringLiteral("1");
        return n;
    };
    // Lists the series numbers up to last whose Seira column still has a name after the flag and
    // padding are stripped; each column is found by name among the prepared statement's columns.
    const auto namedSeries = [&](const QString& table, int company, int last) {
        std::vector<int> named;
        const auto row =
            db.selectFirst(QStringLiteral("select * from %1 where ID=?").arg(table), {company});
        EXPECT_TRUE(row && row->has_value());
        auto columns = db.prepare(QStringLiteral("select * from %1 limit 0").arg(table));
        for (int n = 1; n <= last; ++n) {
            for (int i = 0; i < columns->columnCount(); ++i) {
                if (columns->columnName(i) == QStringLiteral("Seira%1").arg(n) &&
                    !seriesName((**row)[i]).isEmpty())
                    named.push_back(n);
            }
        }
        return named;
    };

    for (const Row& company : rows(db, QStringLiteral("select ID from ETAIRIES_PROFIL"))) {
        const int id = company[0].toInt();
        // Profile companies are checked over series 1 to 40, roller companies below only over
        // series 1 to 20.
        for (int n : namedSeries(QStringLiteral("ETAIRIES_PROFIL"), id, 40))
            EXPECT_GT(count(QStringLiteral("select Seires from PROFIL where Katigoria=0 and "
                                           "Etairia=?"),
                            {id}, n),
                      0)
                << "company " << id << " series " << n;
        // Each profile company needs DIAFORA items of at least three different kinds, linked
        // through IDProm.
        const auto kinds =
            rows(db, QStringLiteral("select distinct Eidos from DIAFORA where IDProm=?"), {id});
        EXPECT_GE(kinds.size(), 3u) << "company " << id;
    }

    for (const Row& company : rows(db, QStringLiteral("select ID from ETAIRIES_ROLLA"))) {
        const int id = company[0].toInt();
        for (int n : namedSeries(QStringLiteral("ETAIRIES_ROLLA"), id, 20)) {
            EXPECT_GT(count(QStringLiteral("select Seires from R_Koutia where Etairia=?"), {id}, n),
                      0)
                << "boxes, series " << n;
            // Slats are PROFIL rows of category 1 with EidosProfil 4 that belong to the roller
            // company.
            EXPECT_GT(count(QStringLiteral("select Seires from PROFIL where Katigoria=1 and "
                                           "EidosProfil=4 and Etairia=?"),
                            {id}, n),
                      0)
                << "slats, series " << n;
        }
        // Each roller company must have at least one R_Ylika row of kind 6.
        EXPECT_FALSE(
            rows(db, QStringLiteral("select ID from R_Ylika where Eidos=6 and Etairia=?"), {id})
                .empty());
    }
}

TEST(Schema, ConstructionIdsAreNeverReusedAndNewRowsGetTheirDefaults) {
    TempDataFolder folder;
    const Database& db = folder.app().MainConnection;
    ASSERT_TRUE(db.execute(QStringLiteral("insert into Kufomata (Perigrafi) values (?)"),
                           {QStringLiteral("A")}));
    ASSERT_TRUE(db.execute(QStringLiteral("insert into Kufomata (Perigrafi) values (?)"),
                           {QStringLiteral("B")}));
    // The id of B, the highest so far, is noted and the row removed.
    const long long removed = db.lastInsertId();
    ASSERT_TRUE(db.execute(QStringLiteral("delete from Kufomata where ID=?"), {removed}));
    ASSERT_TRUE(db.execute(QStringLiteral("insert into Kufomata (Perigrafi) values (?)"),
                           {QStringLiteral("C")}));
    // A new id above the deleted one shows ids are not handed out again; a plain SQLite rowid
    // table would reuse the freed highest id.
    EXPECT_GT(db.lastInsertId(), removed);

    const auto row = db.selectFirst(
        QStringLiteral(
            "select Katigoria, Syndiastikos, NumGen1, NumGen2, NumGen3 from Kufomata where ID=?"),
        {db.lastInsertId()});
    ASSERT_TRUE(row && row->has_value());
    // Columns left out of the insert must read back as 0, not null.
    for (const QVariant& value : **row) {
        EXPECT_FALSE(value.isNull());
        EXPECT_EQ(value.toDouble(), 0.0);
    }
}

TEST(Schema, PreparingAnExistingDataFolderAgainChangesNoDatabase) {
    TempDataFolder folder(false);
    struct Snapshot {
        QByteArray bytes;
        QDateTime modified;
    };
    std::map<QString, Snapshot> before;
    for (const QString& file : {ParameterDatabaseFile, MainDatabaseFile, SupplierDatabaseFile}) {
        const QString path = folder.dataPath() + u'/' + file;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        // Both the contents and the modification time are kept, so even a rewrite with identical
        // bytes is caught.
        before[file] = {f.readAll(), QFileInfo(path).lastModified()};
    }
    // The already prepared folder is prepared a second time with the same test password.
    ASSERT_TRUE(PrepareDataFolder(folder.dataPath(), TestPassword));
    for (const auto& [file, snapshot] : before) {
        const QString path = folder.dataPath() + u'/' + file;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), snapshot.bytes) << file.toStdString();
        EXPECT_EQ(QFileInfo(path).lastModified(), snapshot.modified) << file.toStdString();
    }
}
