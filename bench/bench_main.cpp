/*
 * Runs the selected benchmarks under one QApplication, on the offscreen platform unless
 * QT_QPA_PLATFORM already names another.
 */
#include "bench_data_folder.h"

#include <QApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Benchmarks never touch the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Endings run here, while app still exists, before it is destroyed on return.
    EndBenchmarks();
    benchmark::Shutdown();
    return 0;
}
