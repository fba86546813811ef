// The roller-shutter price list in a large supplier file: one change of
// company runs the whole cascade (series, boxes, slats, mechanisms) and shows
// the stored table of the first box, slat and colour group.
//
// The shop: 30 roller-shutter companies, 50,000 profiles (a slat in every
// tenth), 2,000 boxes, 5,000 materials (a mechanism in every fifth) and
// 20,000 stored tables of 21 widths by 16 heights.

#include "bench_data_folder.h"
#include "controls/flex_grid.h"
#include "pricelists/price_grid_text.h"
#include "pricelists/roller_price_list_window.h"
#include "shell/app_state.h"
#include "shell/database.h"

#include <QComboBox>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <map>
#include <vector>

namespace {
// Company IDs run from 101 to 130 (100 + k); profiles, boxes and materials use 101 + i %
// Companies, so they spread evenly over exactly these IDs.
constexpr int Companies = 30;
constexpr int Profiles = 50000;
constexpr int Boxes = 2000;
constexpr int Materials = 5000;
constexpr int StoredTables = 20000;
// Stored as the Kufomata ID in the main database and given to Form6; the stored tables carry
// TyposR = RollerId - 1 = 100.
constexpr int RollerId = 101;

// Any failed step aborts the process, so the benchmark never runs on a shop filled only in part.
void require(bool ok) {
    if (!ok)
        std::abort();
}

// Builds a grid of 16 rows by 21 columns: a header row with an empty corner and widths 600 to
// 2500, then 15 rows with heights 800 to 2200, each followed by 20 prices. Row r = 1, column c =
// 2, for example, gives 120 + 7 + 22 = 149, written "149,50".
QString rollerTable() {
    PriceTable table;
    QStringList widths{QString()};
    for (int c = 0; c < 20; ++c)
        widths << QString::number(600 + 100 * c);
    table << widths;
    for (int r = 0; r < 15; ++r) {
        QStringList row{QString::number(800 + 100 * r)};
        for (int c = 0; c < 20; ++c)
            row << QStringLiteral("%1,50").arg(120 + 7 * r + 11 * c);
        table << row;
    }
    // The text is made once and the same string is stored in every table row.
    auto text = PriceGridString(table);
    require(text.ok());
    return *text;
}

// The supplier database is filled and committed first, because the tables stored in the main
// database are keyed by slat and box IDs read back from it; each database is filled in one
// transaction.
void fillShop(const Database& suppliers, const Database& main) {
    const QString allSeries = QStringLiteral("111") + QString(37, u'0');
    {
        auto tx = Transaction::begin(suppliers);
        require(tx.ok());
        // The companies are all inserted with the same Enable value, the same colour-group text
        // and the same three series texts.
        for (int k = 1; k <= Companies; ++k)
            require(suppliers
                        .execute(QStringLiteral("insert into ETAIRIES_ROLLA (ID, Onoma, Enable, "
                                                "OmadesColor, Seira1, Seira2, Seira3) values (?, "
                                                "?, -1, ?, ?, ?, ?)"),
                                 {100 + k, QStringLiteral("Rollers %1").arg(k),
                                  QStringLiteral("White@@@@@@@@@@@@@@@Grey@@@@@@@@@@@@@@@@") +
                                      QString(160, u'@'),
                                  QStringLiteral("1Mini@@@@@@@@@@@@@@@@@@@@@@@@"),
                                  QStringLiteral("1Midi@@@@@@@@@@@@@@@@@@@@@@@@"),
                                  QStringLiteral("1Maxi@@@@@@@@@@@@@@@@@@@@@@@@")})
                        .ok());
        auto profile = suppliers.prepare(
            QStringLiteral("insert into PROFIL (Kodikos, Perigrafi, Katigoria, EidosProfil, "
                           "Etairia, Seires) values (?, ?, ?, ?, ?, ?)"));
        require(profile.ok());
        for (int i = 0; i < Profiles; ++i) {
            // i / Companies numbers runs of 30 profiles, one per company; only every tenth run (i
            // 0 to 29, 300 to 329, …) holds slats. That gives 167 slats per company, all marked
            // Katigoria 1 and EidosProfil 4, which the slat query filters on.
            const bool slat = (i / Companies) % 10 == 0;
            // The prepared statement is reset before each row so that one statement serves all
            // 50,000 inserts.
            require(profile->reset().ok());
            require(profile
                        ->bindAll({QStringLiteral("P-%1").arg(i),
                                   QStringLiteral("Profile number %1").arg(i), slat ? 1 : 0,
                                   slat ? 4 : 0, 101 + i % Companies, allSeries})
                        .ok());
            require(profile->step().ok());
        }
        auto box = suppliers.prepare(
            QStringLiteral("insert into R_Koutia (Etairia, Seires, Perigrafi) values (?, ?, ?)"));
        require(box.ok());
        for (int i = 0; i < Boxes; ++i) {
            require(box->reset().ok());
            // Box i goes to company 101 + i % 30, so the 2,000 boxes give 67 boxes to each of the
            // first 20 companies and 66 to each of the rest.
            require(box->bindAll({101 + i % Companies, allSeries,
                                  QStringLiteral("Box %1 mm").arg(137 + i)})
                        .ok());
            require(box->step().ok());
        }
        auto material = suppliers.prepare(
            QStringLiteral("insert into R_Ylika (Etairia, Eidos, Perigrafi) values (?, ?, ?)"));
        require(material.ok());
        for (int i = 0; i < Materials; ++i) {
            require(material->reset().ok());
            require(material
                        ->bindAll({101 + i % Companies, i % 5 == 0 ? 6 : 1,
                                   QStringLiteral("Material number %1").arg(i)})
                        .ok());
            require(material->step().ok());
        }
        require(tx->commit().ok());
    }
    {
        auto tx = Transaction::begin(main);
        require(tx.ok());
        require(main.execute(QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, "
                                            "Korbel) values (?, 12, 'Roller', 'F')"),
                             {RollerId})
                    .ok());
        auto table = main.prepare(
            QStringLiteral("insert into ExtraROLtim (KoutiID, FyllaID, TyposR, TimoSTRING0, "
                           "ExtraTxt4) values (?, ?, ?, ?, ?)"));
        require(table.ok());
        const QString text = rollerTable();
        // The same 60-character text goes into ExtraTxt4 for every table.
        const QString rates = QString(60, u'0');
        // Every box of the shop has tables for ten slats of its company.
        auto slats = suppliers.select(QStringLiteral(
            "select ID, Etairia from PROFIL where Katigoria=1 and EidosProfil=4 order by ID"));
        auto boxes = suppliers.select(QStringLiteral("select ID, Etairia from R_Koutia where "
                                                     "Etairia>100 order by ID"));
        require(slats.ok() && boxes.ok());
        // Holds the first ten slat IDs of each company in ID order; operator[] makes an empty list
        // for a company without slats, so its boxes would get no tables.
        std::map<int, std::vector<int>> slatsOf;
        for (const Row& slat : *slats)
            if (slatsOf[slat[1].toInt()].size() < 10)
                slatsOf[slat[1].toInt()].push_back(slat[0].toInt());
        // Each company has 167 slats, so every box gets ten tables: 2,000 boxes times ten gives
        // the 20,000 rows of StoredTables.
        for (const Row& box : *boxes) {
            for (int slat : slatsOf[box[1].toInt()]) {
                require(table->reset().ok());
                require(table->bindAll({box[0], slat, RollerId - 1, text, rates}).ok());
                require(table->step().ok());
            }
        }
        require(tx->commit().ok());
    }
}
} // namespace

static void RollerPriceListChangeOfCompany(benchmark::State& state) {
    // The folder is declared first, so it lives for the whole function, through the filling, the
    // window and the counters.
    BenchDataFolder folder;
    fillShop(App().SupplierConnection, App().MainConnection);
    Form6 window(RollerId);
    window.show();
    // The company index cycles 1, 2, …, 30, 1 through company % 30 + 1; with 30 iterations each of
    // the indexes 1 to 30 is selected exactly once.
    int company = 1;
    for (auto _ : state) {
        // The only timed step is setting the combo index; what is measured is the work the window
        // does in answer to the change.
        window.Combo1->setCurrentIndex(company);
        company = company % Companies + 1;
    }
    // The counters are read after the loop, so they show the boxes, slats and table rows left by
    // the last change, to index 30.
    state.counters["boxes"] = window.Combo3->count();
    state.counters["slats"] = window.Combo4->count();
    state.counters["tableRows"] = window.MSFlexGrid2->Rows();
}
BENCHMARK(RollerPriceListChangeOfCompany)->Unit(benchmark::kMillisecond)->Iterations(30);
