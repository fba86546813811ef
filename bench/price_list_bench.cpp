// The price list's tables: reading a stored table and showing it in a grid
// (a workshop's usual 100 x 100 and the largest, 400 x 400, about 1.6 MB of
// text), an automatic 200 x 200 table generated, shown, stored as text and
// written to its extra table, and one extra table read and written in a
// file that holds 100,000 of them.

#include "bench_data_folder.h"
#include "bench_price_tables.h"
#include "controls/flex_grid.h"
#include "pricelists/automatic_price_table.h"
#include "pricelists/extra_price_tables.h"
#include "pricelists/price_grid_table.h"
#include "pricelists/price_grid_text.h"
#include "shell/app_state.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {
QString storedTable(int size) {
    return *PriceGridString(SupplierPriceTable(size));
}

AutomaticTableInput automaticInput(int size) {
    AutomaticTableInput input;
    input.figures = {500,     float(500 + 50 * (size - 2)),
                     500,     float(500 + 50 * (size - 2)),
                     95.5f,   480.25f,
                     610.75f, 1890.4f};
    input.step = 50;
    input.decimals = 2;
    input.percent = 12;
    return input;
}
} // namespace

static void ParseStoredPriceTable(benchmark::State& state) {
    const QString text = storedTable(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FillGridFromString(text));
    state.counters["chars"] = double(text.size());
}
BENCHMARK(ParseStoredPriceTable)->Arg(400)->Unit(benchmark::kMillisecond);

static void ShowStoredPriceTableInGrid(benchmark::State& state) {
    const QString text = storedTable(int(state.range(0)));
    for (auto _ : state) {
        // A window opens with a fresh grid.
        state.PauseTiming();
        auto grid = std::make_unique<FlexGrid>(2, 2);
        grid->resize(800, 600);
        grid->show();
        state.ResumeTiming();
        ShowTableInGrid(*grid, FillGridFromString(text).table);
        benchmark::ClobberMemory();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ShowStoredPriceTableInGrid)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

static void GenerateShowAndStoreAutomaticTable(benchmark::State& state) {
    BenchDataFolder folder;
    FlexGrid grid(2, 2);
    grid.resize(800, 600);
    grid.show();
    const AutomaticTableInput input = automaticInput(int(state.range(0)));
    for (auto _ : state) {
        const auto table = GenerateAutomaticTable(input);
        const auto text = PriceGridString(*table);
        if (!SetExtraPrice(App().MainConnection, 42, 1, 1, *text, 0))
            state.SkipWithError("not stored");
        ShowTableInGrid(grid, *table);
    }
}
BENCHMARK(GenerateShowAndStoreAutomaticTable)->Arg(200)->Unit(benchmark::kMillisecond);

namespace {
// 100,000 extra tables: 1,000 constructions, 10 companies, 10 series, each
// with a 20 x 20 table in two of its colour groups.
// What failed, empty when every row was written.
struct FullExtraTables {
    BenchDataFolder folder;
    QString failure;

    FullExtraTables() {
        const Database& db = App().MainConnection;
        const QString table = storedTable(20);
        auto tx = Transaction::begin(db);
        if (!tx) {
            failure = tx.errorMessage();
            return;
        }
        auto insert = db.prepare(QStringLiteral(
            "insert into ExtraTIM (KufoID, EtairiasID, SeirasID, TimoSTRING0, TimoSTRING1) "
            "values (?, ?, ?, ?, ?)"));
        if (!insert) {
            failure = insert.errorMessage();
            return;
        }
        for (int id = 1; id <= 1000; ++id)
            for (int company = 1; company <= 10; ++company)
                for (int series = 1; series <= 10; ++series) {
                    Status written = insert->bindAll({id, company, series, table, table});
                    if (written) {
                        const Result<bool> stepped = insert->step();
                        written = stepped ? insert->reset() : Status(stepped.error());
                    }
                    if (!written) {
                        failure = written.errorMessage();
                        return;
                    }
                }
        if (const Status committed = tx->commit(); !committed)
            failure = committed.errorMessage();
    }

    // False, with the benchmark stopped and told why, when a row is missing.
    bool ready(benchmark::State& state) const {
        if (failure.isEmpty())
            return true;
        state.SkipWithError(("extra tables not written: " + failure).toStdString().c_str());
        return false;
    }
};
} // namespace

static void ReadExtraTableAmongMany(benchmark::State& state) {
    FullExtraTables tables;
    if (!tables.ready(state))
        return;
    int id = 0;
    for (auto _ : state) {
        id = id % 1000 + 1;
        benchmark::DoNotOptimize(
            GetExtraPrice(App().MainConnection, id, 5, 7, 1, ExtraPriceKind::Construction));
    }
}
BENCHMARK(ReadExtraTableAmongMany)->Unit(benchmark::kMillisecond);

static void WriteExtraTableAmongMany(benchmark::State& state) {
    FullExtraTables tables;
    if (!tables.ready(state))
        return;
    const QString table = storedTable(20);
    int id = 0;
    for (auto _ : state) {
        id = id % 1000 + 1;
        if (!SetExtraPrice(App().MainConnection, id, 5, 7, table, 3))
            state.SkipWithError("not stored");
    }
}
BENCHMARK(WriteExtraTableAmongMany)->Unit(benchmark::kMillisecond);
