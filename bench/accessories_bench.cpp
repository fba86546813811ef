// The special designer's accessory block and hardware declaration: packing
// and unpacking the extras column, and the same round through the window,
// whose grids and hardware tree are filled from the column and packed back.
// A usual construction declares about a dozen items; a large one declares
// four items of each of the sixteen kinds, interleaved as they were added.

#include "catalogue/catalogue_window.h"
#include "special/hardware_list.h"
#include "special/special_designer_setup.h"
#include "special/special_designer_window.h"
#include "special/special_extras.h"
#include "special_designer_fixture.h"

#include <QApplication>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
QString storedExtras(int records) {
    AccessoryGrids grids = DefaultAccessoryGrids();
    for (int g = 0; g < AccessoryGridCount; ++g)
        for (int r = 0; r < AccessoryRowCount; ++r)
            for (int v = 0; v < AccessoryValueCount; ++v)
                grids.rows[g][r].values[v] = QString::number((g + 1) * (r + 1) * (v - 4) * 37);
    grids.choices = {1, 2, 3, 4};
    QStringList list;
    for (int i = 0; i < records; ++i) {
        const int kind = HardwareKinds()[i % HardwareKindCount].code + 1;
        HardwareProperties properties;
        properties.pieces.fill(i % 100);
        properties.quantity = i * 13;
        properties.flags = {i % 2 == 0, true, i % 3 == 0};
        properties.options = {i % 2, i % 9, 1, 8};
        list.append(RewriteHardwareRecord(
            NewHardwareRecord(
                kind, 1000 + i,
                QStringLiteral("HW-%1 Hardware item with a long description %2").arg(i).arg(i), 1),
            properties));
    }
    return SpecialExtrasString(QStringLiteral("Upper free text of the construction"),
                               QStringLiteral("Lower free text"), grids, list);
}

constexpr int UsualRecords = 12;
constexpr int LargeRecords = 4 * HardwareKindCount;
} // namespace

static void ExtrasPackAndUnpack(benchmark::State& state) {
    const QString stored = storedExtras(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto read = StringToAccessories(stored);
        QString packed =
            SpecialExtrasString(QString(), QString(), read->grids, read->hardwareRecords);
        benchmark::DoNotOptimize(packed.data());
    }
}
BENCHMARK(ExtrasPackAndUnpack)->Arg(UsualRecords)->Arg(LargeRecords)->Unit(benchmark::kMicrosecond);

static void ExtrasUnpackFillWindowAndPack(benchmark::State& state) {
    NewSpecialConstructionTab tab;
    Form8* designer = tab.designer;
    const QString stored = storedExtras(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        designer->StringToAccessories(stored);
        QString packed = designer->ExtrasString();
        benchmark::DoNotOptimize(packed.data());
        state.PauseTiming();
        // The tree is shown once per round, as the user would see it.
        QApplication::processEvents();
        designer->Image9_Click();
        state.ResumeTiming();
    }
}
BENCHMARK(ExtrasUnpackFillWindowAndPack)
    ->Arg(UsualRecords)
    ->Arg(LargeRecords)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
