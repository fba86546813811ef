/*
 * Times drawing one fixed construction of mixed cells onto an image canvas, and the same drawing
 * followed by saving a catalogue-sized bitmap. mixedConstruction builds the model both benchmarks
 * share, and each benchmark first makes sure a GUI application exists before using images.
 */
#include "drawing/construction_drawing.h"
#include "drawing/image_canvas.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A door-and-window front: 20 bars, 21 cells of mixed types, doors included.
ConstructionModel mixedConstruction() {
    ConstructionModel m;
    const char* bars[] = {"04-84o", "40-44k", "20-24k", "60-64k", "02-22o", "42-62o", "10-12k",
                          "50-52k", "70-72k", "64-68k", "24-28k", "46-66o", "06-26o", "14-16k",
                          "54-56k", "32-34k", "02-42o", "62-82o", "11-21o", "71-81o"};
    int i = 0;
    for (const char* bar : bars)
        m.LineTable[size_t(i++)] = QString::fromLatin1(bar);
    // The 20 bars fill indexes 0 to 19, and LineEndMarker closes the table at index 20.
    m.LineTable[size_t(i)] = LineEndMarker;
    // One type per cell, 21 in all.
    const int types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 2, 3, 8, 9, 11};
    int cell = 0;
    // Three rows of seven cells start at grid rows 1, 4 and 7; the last spans 2 rows and the
    // others 3, so the cells cover rows 1 to 8.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 7; ++column, ++cell) {
            CellRecord& c = m.CellTable[size_t(cell)];
            c.CellType = quint8(types[cell]);
            c.DirectionFlag = qint16(cell % 2 ? -1 : 0);
            c.Row = quint8(1 + row * 3);
            c.Column = quint8(1 + column);
            c.ColumnSpan = 1;
            c.RowSpan = quint8(row == 2 ? 2 : 3);
        }
    }
    // The count follows the loop: 3 × 7 = 21.
    m.CellCount = quint8(cell);
    return m;
}

// Images and painters want a GUI application; whoever runs first makes it.
void app() {
    // The QApplication that main makes counts too, so under main nothing is created here.
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Statics, because the application keeps argc and argv for its whole life and is never
    // deleted.
    static int argc = 1;
    static char name[] = "nalvern_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

void DrawConstructionOnImage(benchmark::State& state) {
    app();
    const ConstructionModel model = mixedConstruction();
    const DrawingSettings settings;
    ImageCanvas pic(QSize(400, 400)); // 6000 twips
    for (auto _ : state) {
        // The frame is drawn again before the construction each round on the same canvas.
        DrawFrame(pic, model, settings);
        DrawConstruction(pic, model, settings, QString());
        benchmark::DoNotOptimize(pic.Image().constBits());
    }
}
BENCHMARK(DrawConstructionOnImage)->Unit(benchmark::kMicrosecond);

void DrawAndSaveCatalogueBitmap(benchmark::State& state) {
    app();
    const ConstructionModel model = mixedConstruction();
    const DrawingSettings settings;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("000001.BMP"));
    ImageCanvas pic(QSize(153, 153)); // 2295 twips
    for (auto _ : state) {
        DrawFrame(pic, model, settings);
        DrawConstruction(pic, model, settings, QString());
        if (!pic.SaveBitmap(path).ok())
            state.SkipWithError("cannot save");
    }
}
BENCHMARK(DrawAndSaveCatalogueBitmap)->Unit(benchmark::kMicrosecond);

} // namespace
