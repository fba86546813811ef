// The special designer's cutting list of 200 rows, every variant in use:
// packing and unpacking its stored text, and the same round through the
// window, whose grid is filled from the text and packed back.

#include "catalogue/catalogue_window.h"
#include "special/cutting_list.h"
#include "special/special_designer_window.h"
#include "special_designer_fixture.h"

#include <QApplication>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int Rows = 200;

// The stored text comes from the same formatters the benchmarks pack with, so every round reads
// formatter output.
QString storedList() {
    QList<ProfileRow> rows;
    for (int i = 0; i < Rows; ++i) {
        ProfileRow row;
        // The key is dereferenced unchecked; i % 40 + 1 keeps the second number between 1 and 40.
        row.key = *FormatProfileKey({100000 + i, i % 40 + 1});
        // The text is cut to ProfileTextWidth, so longer values of i still fit the field.
        row.profile = QStringLiteral("AL-%1    | Frame profile with thermal break %2")
                          .arg(4500 + i)
                          .arg(i)
                          .left(ProfileTextWidth);
        row.lengthCode = QStringLiteral("01%1%2012,5%3045,0090,000")
                             .arg(i % 9)
                             .arg(i % 2)
                             .arg(i % 9, 2, 10, QChar(u'0'));
        row.angles = QStringLiteral("45-90");
        row.formula = QStringLiteral("Height  X  %1").arg(i % 9 + 1);
        // Every variant gets a value, so none is left empty: variant 2 holds "-222,5" and "3".
        for (int v = 0; v < VariantCount; ++v)
            row.variants[static_cast<size_t>(v)] = {QStringLiteral("-%1,5").arg(v * 111),
                                                    QString::number(v + 1)};
        rows.append(row);
    }
    VariantNames names;
    for (int v = 0; v < VariantCount; ++v)
        names[static_cast<size_t>(v)] = QStringLiteral("Variant number %1").arg(v + 1);
    // The head carries the names and company 1, which the reader returns as read.company.
    return FormatProfileListHead(names, 1) + ProfilesToString(rows);
}
} // namespace

static void CuttingListPackAndUnpack200Rows(benchmark::State& state) {
    const QString stored = storedList();
    for (auto _ : state) {
        // Each round parses the whole list and packs it again with what was read.
        const ProfileList read = ReadProfileList(stored);
        QString packed =
            FormatProfileListHead(read.variantNames, *read.company) + ProfilesToString(read.rows);
        benchmark::DoNotOptimize(packed.data());
    }
}
BENCHMARK(CuttingListPackAndUnpack200Rows)->Unit(benchmark::kMillisecond);

static void CuttingListUnpackFillGridAndPack200Rows(benchmark::State& state) {
    NewSpecialConstructionTab tab;
    Form8* designer = tab.designer;
    const QString stored = storedList();
    for (auto _ : state) {
        // The timed part fills the designer's grid from the text and packs it back.
        designer->StringToProfiles(stored);
        QString packed = designer->ProfilesToString();
        benchmark::DoNotOptimize(packed.data());
        // Showing the grid happens outside timing, so only filling and packing are measured.
        state.PauseTiming();
        // The grid is shown once per round, as the user would see it.
        QApplication::processEvents();
        designer->Command17_Click();
        state.ResumeTiming();
    }
}
// A fixed 50 rounds, three times over, reporting only the aggregates.
BENCHMARK(CuttingListUnpackFillGridAndPack200Rows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
