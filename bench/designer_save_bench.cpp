// Saving an opened construction from the standard designer: the row with its
// two 24,000-character matrices, the drawing, the bitmap, and the catalogue
// reload that follows, in a shop of 2,000 constructions with their stored
// texts and pictures.

#include "bench_data_folder.h"
#include "catalogue/catalogue_window.h"
#include "designer/standard_designer_window.h"
#include "designer_save_rounds.h"
#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/startup.h"
#include "shell/window_helpers.h"
#include "stored_construction/series_matrix.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int Constructions = 2000;
constexpr int Category = 1;

struct SaveBench {
    BenchDataFolder folder;
    std::unique_ptr<Form3> catalogue;

    SaveBench() {
        FillShop(folder, {{Category, Constructions}});
        catalogue = std::make_unique<Form3>();
        catalogue->resize(TwipsToPixels(14955), TwipsToPixels(10460));
        catalogue->show();
        QApplication::processEvents();
        catalogue->Option1_Click(Category);
        catalogue->MSFlexGrid1->setCurrentCell(0, 3);
        catalogue->MSFlexGrid1_Click();
    }
    ~SaveBench() { catalogue.reset(); }
};
} // namespace

static void SaveOpenedConstructionAndReloadCatalogue(benchmark::State& state) {
    SaveBench bench;
    TimeDesignerSaves<Form1>(state, bench.catalogue->Mailbox());
}
BENCHMARK(SaveOpenedConstructionAndReloadCatalogue)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
