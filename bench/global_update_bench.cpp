// The settings window's global update of profit and labour hours over a shop
// of 2,000 constructions (1,800 standard, 200 special), against one plain
// UPDATE of the same columns run directly on the same file.

#include "bench_data_folder.h"
#include "pricelists/global_update.h"
#include "shell/app_state.h"
#include "stored_construction/series_matrix.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {
// A shop of the given size, a tenth of it special constructions, whose
// NewKerdos and Ergatora hold a picture path and a cutting list.
struct ShopBench {
    BenchDataFolder folder;

    explicit ShopBench(int constructions) {
        const int special = constructions / 10;
        FillShop(folder, {{1, (constructions - special) / 2},
                          {4, constructions - special - (constructions - special) / 2},
                          {52, special}});
        const QString cuttingList =
            QString(200, u'0') + (QString(240, u'@') + QString(40, u'*')).repeated(30);
        if (!App().MainConnection.execute(
                QStringLiteral("update Kufomata set NewKerdos=?, Ergatora=? where Katigoria>=50"),
                {QStringLiteral("/pictures/special.bmp"), cuttingList}))
            std::abort();
    }
};

// Each round writes figures other than the stored ones.
GlobalUpdateMatrices roundMatrices(int round) {
    GlobalUpdateMatrices m;
    m.profit = UniformSeriesMatrix(round % 2 ? QStringLiteral("012,00") : QStringLiteral("013,00"));
    m.hours = UniformSeriesMatrix(round % 2 ? QStringLiteral("002,50") : QStringLiteral("002,75"));
    return m;
}

// Runs one update per round over a shop of state.range(0) constructions.
template <class Update> void runRounds(benchmark::State& state, Update update) {
    ShopBench shop(static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        const Result<int> changed = update(App().MainConnection, roundMatrices(++round));
        if (!changed)
            state.SkipWithError(changed.errorMessage().toStdString().c_str());
    }
}
} // namespace

static void GlobalUpdateOfProfitAndHours(benchmark::State& state) {
    runRounds(state, [](const Database& db, const GlobalUpdateMatrices& m) {
        return ApplyGlobalUpdate(db, m);
    });
}
BENCHMARK(GlobalUpdateOfProfitAndHours)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

static void PlainUpdateOfTheSameColumns(benchmark::State& state) {
    runRounds(state, [](const Database& db, const GlobalUpdateMatrices& m) {
        return db.execute(
            QStringLiteral("update Kufomata set NewKerdos=?, Ergatora=? where Katigoria<50"),
            {*m.profit, *m.hours});
    });
}
BENCHMARK(PlainUpdateOfTheSameColumns)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
