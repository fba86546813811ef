// Opening a special construction in its designer, and saving it with the
// catalogue reload that follows, on a database of 2,000 special
// constructions, each with a full cutting list (100 profiles), 50 hardware
// records, its other prices and a picture, numbered after the examples of a
// first start.
//
// The load is measured beside its floor: the same row read and its texts
// unpacked into plain grids, a plain tree and plain boxes of the same shapes,
// in the same run. What the designer costs above that floor is its own
// work (its lists, handlers and shading).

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
#include "special/special_designer_setup.h"
#include "special/special_designer_window.h"
#include "special/special_extras.h"
#include "stored_construction/construction_row.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// After the commit the fixture counts the rows of Category and aborts unless there are exactly
// this many.
constexpr int Constructions = 2000;
// The catalogue is put on this category through Option2_Click(Category - 50), that is 4.
constexpr int Category = 54;
// The designer check and the floor check both expect ProfileRows + 1 grid rows, because the
// profiles start in row 1.
constexpr int ProfileRows = 100;
constexpr int HardwareRecords = 50;

// A fixture that cannot be made as meant measures nothing worth reading.
[[noreturn]] void fixtureFailed(const char* what, const QString& detail) {
    // Reports which part of the fixture failed, and the detail, on stderr before aborting, so no
    // benchmark result is printed.
    std::fprintf(stderr, "special designer benchmark: %s: %s\n", what, qPrintable(detail));
    std::abort();
}

// Keys run from "000001-01" to "000100-01": arg(i + 1, 6, 10, '0') pads each number to six digits.
// Every row has two variants, named by the head.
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

// The first argument of each hardware record cycles through 1 to 16 (1 + i % 16), the second
// numbers the records 1 to 50.
QString extras() {
    QStringList records;
    for (int i = 0; i < HardwareRecords; ++i)
        records.append(NewHardwareRecord(1 + i % 16, i + 1, QStringLiteral("Item %1").arg(i), 2));
    return SpecialExtrasString(QStringLiteral("first text"), QStringLiteral("second text"),
                               DefaultAccessoryGrids(), records);
}

// The fixture of all three benchmarks: it fills the main database, opens the catalogue on the new
// category and keeps the ID the catalogue selected.
struct SpecialBench {
    // Declared before the catalogue, so the folder is made first and destroyed last.
    BenchDataFolder folder;
    std::unique_ptr<Form3> catalogue;
    int openedId = 0;

    SpecialBench() {
        const Database& db = App().MainConnection;
        const QString profiles = cuttingList();
        const QString extrasText = extras();
        OtherPriceBoxes boxes;
        // Every price box holds "150" before the boxes are packed into one text.
        boxes.fill(QStringLiteral("150"));
        const QString prices = OtherPricesToString(boxes);
        // Every construction shows a picture, as in a shop; one bitmap serves
        // them all through links.
        const QString pictures = QDir(App().DataPath).filePath(PictureFolder);
        // One white bitmap of 153 by 153 pixels is saved once; each construction then gets a link
        // to it named by its ID, padded to six digits: ID 42 becomes "000042.BMP".
        const QString model = QDir(pictures).filePath(QStringLiteral("special-model.bmp"));
        QImage picture(153, 153, QImage::Format_RGB32);
        picture.fill(Qt::white);
        if (!picture.save(model, "BMP"))
            fixtureFailed("the model picture", model);

        auto tx = Transaction::begin(db);
        auto insert = db.prepare(
            QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, fores, "
                           "NewKerdos, Ergatora, Prosteta, AlloiTimos, MinMaxKuf) "
                           "values (?, ?, ?, ?, ?, '-', ?, ?, ?, '0400050016002400')"));
        // The first start's example constructions keep their IDs.
        auto last = db.selectFirst(QStringLiteral("select max(ID) from Kufomata"));
        // The transaction, the prepared insert and the max(ID) read are all checked here, and any
        // failure aborts before a row is written.
        if (!tx)
            fixtureFailed("the transaction", tx.errorMessage());
        if (!insert)
            fixtureFailed("the insert", insert.errorMessage());
        if (!last || !last->has_value())
            fixtureFailed("the last ID", last.errorMessage());
        // New IDs follow the highest ID already stored, so rows already present keep theirs.
        const int firstId = (**last)[0].toInt() + 1;
        for (int id = firstId; id < firstId + Constructions; ++id) {
            if (const Status reset = insert->reset(); !reset)
                fixtureFailed("an insert", reset.errorMessage());
            // The profile list goes into Ergatora, the extras into Prosteta and the prices into
            // AlloiTimos, the same columns PlainShapes::fill reads back.
            const Status bound = insert->bindAll(
                {id, Category, QStringLiteral("Special %1").arg(id),
                 QStringLiteral("40-48k04-44o******00:01,01=04X0402:01,05=04X0803:05,01=04X04"),
                 QStringLiteral("010"), profiles, extrasText, prices});
            if (!bound)
                fixtureFailed("an insert", bound.errorMessage());
            if (const auto stepped = insert->step(); !stepped)
                fixtureFailed("an insert", stepped.errorMessage());
            const QString file =
                QDir(pictures).filePath(QStringLiteral("%1.BMP").arg(id, 6, 10, QChar(u'0')));
            if (!QFile::link(model, file))
                fixtureFailed("a picture", file);
        }
        if (const Status committed = tx->commit(); !committed)
            fixtureFailed("the commit", committed.errorMessage());
        auto count = db.selectFirst(
            QStringLiteral("select count(*) from Kufomata where Katigoria=?"), {Category});
        // A count other than Constructions aborts, which also happens when rows of this category
        // were stored before.
        if (!count || !count->has_value() || (**count)[0].toInt() != Constructions)
            fixtureFailed("the shop", QStringLiteral("not every construction was stored"));

        catalogue = std::make_unique<Form3>();
        // The catalogue is sized from twips and shown, and pending events run before the clicks
        // that pick the category and the cell.
        catalogue->resize(TwipsToPixels(14955), TwipsToPixels(10460));
        catalogue->show();
        QApplication::processEvents();
        catalogue->Option1_Click(6);
        catalogue->Option2_Click(Category - 50);
        catalogue->MSFlexGrid1->setCurrentCell(0, 3);
        catalogue->MSFlexGrid1_Click();
        // value_or(0) turns a missing selection into 0, which fails the check below, as does the
        // ID of any construction stored before firstId.
        openedId = catalogue->Mailbox().SelectedConstructionId().value_or(0);
        if (openedId < firstId)
            fixtureFailed("the selection", QString::number(openedId));
    }
    // The catalogue goes before the folder member is destroyed.
    ~SpecialBench() { catalogue.reset(); }
};

// Plain widgets of the designer's shapes: a cutting list of 30 columns, two
// accessory grids, a tree and the eighteen price boxes.
struct PlainShapes {
    // Every widget below is created with this window as parent, so they are deleted together with
    // it.
    QWidget window;
    QTableWidget* cuttingList = new QTableWidget(1, CuttingListColumnCount, &window);
    std::array<QTableWidget*, AccessoryGridCount> accessories{new QTableWidget(5, 11, &window),
                                                              new QTableWidget(5, 11, &window)};
    QTreeWidget* tree = new QTreeWidget(&window);
    std::array<QLineEdit*, OtherPriceCount> prices{};

    PlainShapes() {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(cuttingList);
        for (QTableWidget* grid : accessories)
            layout->addWidget(grid);
        layout->addWidget(tree);
        for (QLineEdit*& box : prices) {
            box = new QLineEdit(&window);
            layout->addWidget(box);
        }
        window.show();
    }

    // Follows the designer's load with plain widgets: one row read, then each text unpacked into
    // its widget. If the row cannot be loaded, nothing is filled.
    void fill(const Database& db, int id, const QIcon& kindIcon, const QIcon& recordIcon) {
        const auto row = LoadConstructionRow(db, id);
        if (!row)
            return;
        const ProfileList list = ReadProfileList(row->Ergatora);
        // The grid gets one more row than there are profiles and profile r goes to row r + 1: 100
        // profiles give 101 rows, as the checks expect.
        cuttingList->setRowCount(static_cast<int>(list.rows.size()) + 1);
        for (int r = 0; r < list.rows.size(); ++r)
            for (int c = 0; c <= LastProfileColumn; ++c)
                cuttingList->setItem(r + 1, c,
                                     new QTableWidgetItem(ProfileRowCell(list.rows[r], c)));
        // The accessory grids and the tree are filled only when the Prosteta text unpacks; the
        // prices below are read on their own.
        const auto read = StringToAccessories(row->Prosteta);
        if (read) {
            for (int g = 0; g < AccessoryGridCount; ++g)
                for (int r = 0; r < AccessoryRowCount; ++r) {
                    const AccessoryRow& cells = read->grids.rows[g][r];
                    accessories[g]->setItem(r + 1, 1, new QTableWidgetItem(cells.column1));
                    for (int v = 0; v < AccessoryValueCount; ++v)
                        accessories[g]->setItem(r + 1, v + 2,
                                                new QTableWidgetItem(cells.values[v]));
                }
            tree->clear();
            for (const HardwareKindNode& kind : HardwareTree(read->hardwareRecords)) {
                auto* node = new QTreeWidgetItem(tree, {kind.key});
                node->setIcon(0, kindIcon);
                for (const HardwareRecordNode& record : kind.records)
                    new QTreeWidgetItem(node, {record.text});
                // The record icon is set on the children after they are added to the kind node.
                for (int i = 0; i < node->childCount(); ++i)
                    node->child(i)->setIcon(0, recordIcon);
                node->setExpanded(true);
            }
        }
        // A missing AlloiTimos is read as an empty string through value_or.
        if (const auto boxes = StringToOtherPrices(row->AlloiTimos.value_or(QString())))
            for (int i = 0; i < OtherPriceCount; ++i)
                prices[i]->setText((*boxes)[i]);
    }
};
} // namespace

// Each round also times the floor between two loads, so that the counter
// times_floor compares the two under the same load of the machine.
static void LoadSpecialConstructionIntoTheDesigner(benchmark::State& state) {
    // The fixture is built before the loop and is never timed.
    SpecialBench bench;
    const QIcon kindIcon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon recordIcon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    using Clock = std::chrono::steady_clock;
    Clock::duration loads{};
    Clock::duration floors{};
    for (auto _ : state) {
        // Making and showing the designer is not timed; the own clock starts just before timing
        // resumes, so loads covers the same span as the benchmark timer.
        state.PauseTiming();
        auto* designer = new Form8(bench.catalogue->Mailbox());
        designer->show();
        const Clock::time_point start = Clock::now();
        state.ResumeTiming();

        // The only timed step: Option1_Click(2) on the shown designer.
        designer->Option1_Click(2);

        state.PauseTiming();
        loads += Clock::now() - start;
        if (designer->MSFlexGrid2->rowCount() != ProfileRows + 1)
            state.SkipWithError("the cutting list was not loaded");
        if (designer->List4.Items.size() != HardwareRecords)
            state.SkipWithError("the hardware declaration was not loaded");
        // The designer is deleted before the floor runs, so the two are never open at the same
        // time.
        delete designer;
        // The floor is timed only by the own clock, while the benchmark timer is paused; making
        // the plain widgets stays outside both.
        auto shapes = std::make_unique<PlainShapes>();
        const Clock::time_point floorStart = Clock::now();
        shapes->fill(App().MainConnection, bench.openedId, kindIcon, recordIcon);
        floors += Clock::now() - floorStart;
        shapes.reset();
        state.ResumeTiming();
    }
    // floor_ms is the mean floor per iteration: 20 iterations with 100 ms of floors in all give 5
    // ms. times_floor divides all load time by all floor time, so 400 ms of loads give 4.
    const double floorMs = std::chrono::duration<double, std::milli>(floors).count();
    state.counters["floor_ms"] = floorMs / static_cast<double>(state.iterations());
    state.counters["times_floor"] =
        std::chrono::duration<double, std::milli>(loads).count() / floorMs;
}
// Each repetition runs 20 iterations; of the five repetitions only the aggregates are reported.
BENCHMARK(LoadSpecialConstructionIntoTheDesigner)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The floor of the load above, on the same shop: run both in one run
// (--benchmark_filter=LoadSpecialConstruction) and compare their means.
static void LoadSpecialConstructionFloor(benchmark::State& state) {
    SpecialBench bench;
    const QIcon kindIcon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon recordIcon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    // Only fill is timed here; the plain widgets are made and destroyed while timing is paused.
    for (auto _ : state) {
        state.PauseTiming();
        auto shapes = std::make_unique<PlainShapes>();
        state.ResumeTiming();

        shapes->fill(App().MainConnection, bench.openedId, kindIcon, recordIcon);

        state.PauseTiming();
        if (shapes->cuttingList->rowCount() != ProfileRows + 1)
            state.SkipWithError("the cutting list was not read");
        shapes.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadSpecialConstructionFloor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

static void SaveSpecialConstructionAndReloadCatalogue(benchmark::State& state) {
    SpecialBench bench;
    // The save rounds are timed by TimeDesignerSaves with the special designer type, over the
    // catalogue's mailbox.
    TimeDesignerSaves<Form8>(state, bench.catalogue->Mailbox());
}
BENCHMARK(SaveSpecialConstructionAndReloadCatalogue)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
