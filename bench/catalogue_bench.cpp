// Switching the catalogue to a category until its grid is filled and the
// first screen of pictures is painted.

#include "bench_data_folder.h"
#include "catalogue/catalogue_window.h"
#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/startup.h"
#include "shell/window_helpers.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {
constexpr int LargeCategory = 1;
constexpr int SmallCategory = 2;
constexpr int EmptyCategory = 3;
constexpr int LargeCount = 2000;
constexpr int SmallCount = 100;

// One program state over a temporary data folder with 2,000 constructions in
// one category and 100 in another, each with its own 153 x 153 bitmap.
struct CatalogueBench {
    BenchDataFolder folder;
    std::unique_ptr<Form3> form;

    CatalogueBench() {
        const QString dataPath = folder.dataPath();
        const QString pictures = QDir(dataPath).filePath(PictureFolder);
        QImage picture(153, 153, QImage::Format_RGB32);
        picture.fill(QColor(200, 220, 240));
        const QString model = QDir(pictures).filePath(QStringLiteral("model.bmp"));
        picture.save(model, "BMP");
        const Database& db = App().MainConnection;
        auto tx = Transaction::begin(db);
        int id = 0;
        for (int category : {LargeCategory, SmallCategory}) {
            const int count = category == LargeCategory ? LargeCount : SmallCount;
            for (int i = 0; i < count; ++i) {
                ++id;
                (void)db.execute(QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi) "
                                                "values (?, ?, ?)"),
                                 {id, category, QStringLiteral("Construction %1").arg(id)});
                // Hard links keep the folder realistic without 150 MB of copies.
                std::filesystem::create_hard_link(
                    model.toStdString(),
                    QDir(pictures)
                        .filePath(QStringLiteral("%1.BMP").arg(id, 6, 10, QChar(u'0')))
                        .toStdString());
            }
        }
        (void)tx->commit();

        form = std::make_unique<Form3>();
        form->resize(TwipsToPixels(14955), TwipsToPixels(10460));
        form->show();
        QApplication::processEvents();
    }
};

CatalogueBench& bench() {
    static CatalogueBench instance;
    return instance;
}

void SwitchToCategory(benchmark::State& state) {
    Form3& form = *bench().form;
    const int category = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        form.Option1_Click(EmptyCategory);
        form.MSFlexGrid1->viewport()->repaint();
        state.ResumeTiming();
        form.Option1_Click(category);
        form.MSFlexGrid1->viewport()->repaint();
    }
    state.counters["pictures_read"] = form.PicturesRead();
    state.SetLabel(category == LargeCategory ? "2000 constructions" : "100 constructions");
}
} // namespace

BENCHMARK(SwitchToCategory)
    ->Arg(SmallCategory)
    ->Arg(LargeCategory)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
