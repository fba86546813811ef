// Switching the catalogue to a category until its grid is filled and the
// first screen of pictures is painted: a category of 100 in a shop of 100
// constructions, and one of 10,000 in a shop of 13,000, each shop in a data
// folder of its own with a picture per construction.

#include "bench_data_folder.h"
#include "catalogue/catalogue_window.h"
#include "shell/twips.h"

#include <QApplication>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int ShownCategory = 1;
constexpr int EmptyCategory = 3;

struct CatalogueShop {
    int size = 0;
    BenchDataFolder folder;
    std::unique_ptr<Form3> form;

    explicit CatalogueShop(int shown) : size(shown) {
        // The large shop keeps 3,000 more constructions in other categories.
        std::vector<ShopCategory> shop{{ShownCategory, shown}};
        if (shown > 100)
            shop.insert(shop.end(), {{0, 1000}, {2, 1000}, {4, 1000}});
        FillShop(folder, shop);
        form = std::make_unique<Form3>();
        form->resize(TwipsToPixels(14955), TwipsToPixels(10460));
        form->show();
        QApplication::processEvents();
    }
};

// One shop at a time: each is a data folder of its own.
CatalogueShop& shop(int shown) {
    static std::unique_ptr<CatalogueShop> current;
    static bool registered = false;
    if (!registered) {
        registered = true;
        AtBenchmarksEnd([] { current.reset(); });
    }
    if (!current || current->size != shown) {
        current.reset();
        current = std::make_unique<CatalogueShop>(shown);
    }
    return *current;
}

void SwitchToCategory(benchmark::State& state) {
    const int shown = static_cast<int>(state.range(0));
    Form3& form = *shop(shown).form;
    for (auto _ : state) {
        state.PauseTiming();
        form.Option1_Click(EmptyCategory);
        form.MSFlexGrid1->viewport()->repaint();
        state.ResumeTiming();
        form.Option1_Click(ShownCategory);
        form.MSFlexGrid1->viewport()->repaint();
    }
    state.counters["pictures_read"] = form.PicturesRead();
    state.SetLabel(shown > 100 ? "10000 of a shop of 13000" : "100 of a shop of 100");
}
} // namespace

BENCHMARK(SwitchToCategory)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
