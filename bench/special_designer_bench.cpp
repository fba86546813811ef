// Opening a special construction in its designer, and saving it with the
// catalogue reload that follows, on a database of 2,000 special
// constructions, each with a full cutting list (100 profiles), 50 hardware
// records, its other prices and a picture.

#include "bench_data_folder.h"
#include "catalogue/catalogue_window.h"
#include "controls/flex_grid.h"
#include "designer_save_rounds.h"
#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/window_helpers.h"
#include "special/accessory_grids.h"
#include "special/cutting_list.h"
#include "special/hardware_list.h"
#include "special/other_prices.h"
#include "special/special_designer_window.h"
#include "special/special_extras.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int Constructions = 2000;
constexpr int Category = 54;
constexpr int ProfileRows = 100;
constexpr int HardwareRecords = 50;

QString cuttingList() {
    VariantNames names;
    names[0] = QStringLiteral("Basic");
    names[1] = QStringLiteral("Wide");
    QList<ProfileRow> rows;
    for (int i = 0; i < ProfileRows; ++i) {
        ProfileRow row;
        row.key = QStringLiteral("%1-01").arg(i + 1, 6, 10, QChar(u'0'));
        row.profile = QStringLiteral("Profile %1").arg(i + 1);
        row.lengthCode = QStringLiteral("000000000.000045.0090.001");
        row.angles = QStringLiteral("45/90");
        row.formula = QStringLiteral("W/1-0");
        row.variants[0] = {QStringLiteral("-12"), QStringLiteral("2")};
        row.variants[1] = {QStringLiteral("4"), QStringLiteral("1")};
        rows.append(row);
    }
    return FormatProfileListHead(names, 1) + ProfilesToString(rows);
}

QString extras() {
    QStringList records;
    for (int i = 0; i < HardwareRecords; ++i)
        records.append(NewHardwareRecord(1 + i % 16, i + 1, QStringLiteral("Item %1").arg(i), 2));
    return SpecialExtrasString(QStringLiteral("first text"), QStringLiteral("second text"),
                               DefaultAccessoryGrids(), records);
}

struct SpecialBench {
    BenchDataFolder folder;
    std::unique_ptr<Form3> catalogue;

    SpecialBench() {
        const Database& db = App().MainConnection;
        const QString profiles = cuttingList();
        const QString extrasText = extras();
        OtherPriceBoxes boxes;
        boxes.fill(QStringLiteral("150"));
        const QString prices = OtherPricesToString(boxes);
        // Every construction shows a picture, as in a shop; one bitmap serves
        // them all through links.
        const QString pictures = QDir(App().DataPath).filePath(PictureFolder);
        const QString first = pictures + QStringLiteral("/000001.BMP");
        QImage picture(153, 153, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.save(first, "BMP");
        auto tx = Transaction::begin(db);
        for (int id = 1; id <= Constructions; ++id) {
            (void)db.execute(
                QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, "
                               "NewKerdos, Ergatora, Prosteta, AlloiTimos, MinMaxKuf) "
                               "values (?, ?, ?, ?, ?, '-', ?, ?, ?, '0400050016002400')"),
                {id, Category, QStringLiteral("Special %1").arg(id),
                 QStringLiteral("40-48k04-44o******00:01,01=04X0402:01,05=04X0803:05,01=04X04"),
                 QStringLiteral("010"), profiles, extrasText, prices});
            if (id > 1)
                QFile::link(first,
                            pictures + QStringLiteral("/%1.BMP").arg(id, 6, 10, QChar(u'0')));
        }
        (void)tx->commit();
        catalogue = std::make_unique<Form3>();
        catalogue->resize(TwipsToPixels(14955), TwipsToPixels(10460));
        catalogue->show();
        QApplication::processEvents();
        catalogue->Option1_Click(6);
        catalogue->Option2_Click(Category - 50);
        catalogue->MSFlexGrid1->setCurrentCell(0, 3);
        catalogue->MSFlexGrid1_Click();
    }
    ~SpecialBench() { catalogue.reset(); }
};
} // namespace

static void LoadSpecialConstructionIntoTheDesigner(benchmark::State& state) {
    SpecialBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        auto* designer = new Form8(bench.catalogue->Mailbox());
        designer->show();
        state.ResumeTiming();

        designer->Option1_Click(2);

        state.PauseTiming();
        if (designer->MSFlexGrid2->rowCount() != ProfileRows + 1)
            state.SkipWithError("the cutting list was not loaded");
        delete designer;
        state.ResumeTiming();
    }
}
BENCHMARK(LoadSpecialConstructionIntoTheDesigner)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

static void SaveSpecialConstructionAndReloadCatalogue(benchmark::State& state) {
    SpecialBench bench;
    TimeDesignerSaves<Form8>(state, bench.catalogue->Mailbox());
}
BENCHMARK(SaveSpecialConstructionAndReloadCatalogue)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
