#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/startup.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Opening the three databases and reading the start-up parameters, as every
// start of the program does (the data folder already exists).
static void BM_StartApplication(benchmark::State& state) {
    QTemporaryDir root;
    const QString appPath = root.path() + QStringLiteral("/bin");
    QDir().mkpath(appPath);
    const QString password = QStringLiteral("bench-key");
    if (!PrepareDataFolder(root.path() + QStringLiteral("/dataloc"), password)) {
        state.SkipWithError("cannot prepare the data folder");
        return;
    }
    for (auto _ : state) {
        AppState app;
        auto report = StartApplication(app, appPath, password);
        benchmark::DoNotOptimize(report.ok());
        app.CloseConnections();
    }
}
BENCHMARK(BM_StartApplication)->Unit(benchmark::kMillisecond);
