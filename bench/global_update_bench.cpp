// The settings window's global update of profit and labour hours over a shop
// of 2,000 constructions (1,800 standard, 200 special), against one plain
// UPDATE of the same columns run directly on the same file.

#include "bench_data_folder.h"
#include "designer/series_matrix.h"
#include "pricelists/global_update.h"
#include "shell/app_state.h"
#include "shell/data_folder.h"

#include <QDir>
#include <QImage>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {
// A full price grid: 20 x 20 cells of ten characters, each row ended by "^".
QString priceGrid() {
    QString row = QStringLiteral("0000120.50").repeated(20) + u'^';
    return row.repeated(20);
}

struct ShopBench {
    BenchDataFolder folder;

    explicit ShopBench(int constructions) {
        const int special = constructions / 10;
        const QString pictures = QDir(folder.dataPath()).filePath(PictureFolder);
        QImage picture(153, 153, QImage::Format_RGB32);
        picture.fill(QColor(200, 220, 240));
        const QString model = QDir(pictures).filePath(QStringLiteral("model.bmp"));
        picture.save(model, "BMP");
        const QString matrix = UniformSeriesMatrix(QStringLiteral("015,00"));
        const QString hours = UniformSeriesMatrix(QStringLiteral("003,50"));
        const QString grid = priceGrid();
        const QString cuttingList =
            QString(200, u'0') + (QString(240, u'@') + QString(40, u'*')).repeated(30);
        const Database& db = App().MainConnection;
        auto tx = Transaction::begin(db);
        for (int id = 1; id <= constructions; ++id) {
            const bool isSpecial = id > constructions - special;
            (void)db.execute(
                QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, "
                               "NewKerdos, Ergatora, Prosteta, TimoBASIC, TimoBASIC2) "
                               "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, isSpecial ? 51 + id % 14 : id % 17, QStringLiteral("Construction %1").arg(id),
                 QStringLiteral("40-48k04-44o******00:01,01=04X0402:01,05=04X0803:05,01=04X04"),
                 isSpecial ? QStringLiteral("/pictures/special.bmp") : matrix,
                 isSpecial ? cuttingList : hours, QString(500, u'@'), grid, grid});
            std::filesystem::create_hard_link(
                model.toStdString(),
                QDir(pictures)
                    .filePath(QStringLiteral("%1.BMP").arg(id, 6, 10, QChar(u'0')))
                    .toStdString());
        }
        (void)tx->commit();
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
    runRounds(state, ApplyGlobalUpdate);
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
