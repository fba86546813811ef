/*
 * Builds the benchmarks' program and data folders inside one temporary directory, starts the
 * application state on them, and fills its catalogue table with a shop's constructions and
 * pictures. The constructor aborts on any failed step, so no benchmark runs on a half-made folder,
 * and FillShop writes through App().MainConnection, so it needs a constructed BenchDataFolder
 * first. AtBenchmarksEnd collects endings in a list that EndBenchmarks runs once, in the order
 * they were added.
 */
#include "bench_data_folder.h"

#include "shell/app_state.h"
#include "shell/data_folder.h"
#include "shell/startup.h"
#include "stored_construction/series_matrix.h"

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <functional>

BenchDataFolder::BenchDataFolder() {
    QDir().mkpath(appPath());
    if (!PrepareDataFolder(dataPath(), password()))
        std::abort();
    // The state is installed before StartApplication, which receives it through App().
    InstallApp(std::make_unique<AppState>());
    if (!StartApplication(App(), appPath(), password()))
        std::abort();
}

BenchDataFolder::~BenchDataFolder() {
    // Connections close in the destructor body, before root_ is destroyed and removes the
    // temporary folder under them.
    App().CloseConnections();
}

namespace {
// A function-local static is built on first use, so benchmarks in other files can register endings
// whatever their initialisation order.
std::vector<std::function<void()>>& endings() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void AtBenchmarksEnd(std::function<void()> ending) {
    endings().push_back(std::move(ending));
}

void EndBenchmarks() {
    for (auto& ending : endings())
        ending();
    // Emptying the list makes a second call run nothing.
    endings().clear();
}

namespace {
// A price table of 32 x 32 cells of ten characters, each row ended by "^".
QString priceTable() {
    // Each row is 32 × 10 characters plus "^", 321 in all, so the table holds 32 × 321 = 10,272
    // characters.
    return (QStringLiteral("0000120,50").repeated(32) + u'^').repeated(32);
}
} // namespace

void FillShop(const BenchDataFolder& folder, const std::vector<ShopCategory>& categories) {
    const QString pictures = QDir(folder.dataPath()).filePath(PictureFolder);
    QImage picture(153, 153, QImage::Format_RGB32);
    picture.fill(QColor(200, 220, 240));
    const QString model = QDir(pictures).filePath(QStringLiteral("model.bmp"));
    // Every construction's picture is a hard link to this one file, so nothing can go on without
    // it.
    if (!picture.save(model, "BMP"))
        std::abort();
    // Each matrix entry gets a six-character figure, so profit and hours are each 6 × entries
    // characters long.
    const int entries = SeriesMatrixCompanies * SeriesMatrixSeries;
    const QString profit = QStringLiteral("015,00").repeated(entries);
    const QString hours = QStringLiteral("003,50").repeated(entries);
    const QString prices = priceTable();
    const QString extras = QString(160, u'@') + QString(340, u'0');

    const Database& db = App().MainConnection;
    // All inserts share one transaction and become visible only at the commit below.
    auto tx = Transaction::begin(db);
    auto insert = db.prepare(QStringLiteral(
        "insert into Kufomata (ID, Katigoria, Perigrafi, Kodekf, MinMaxKuf, fores, Korbel, "
        "NewKerdos, Ergatora, Prosteta, TimoBASIC, TimoBASIC2) "
        "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The first start's example constructions keep their IDs.
    auto last = db.selectFirst(QStringLiteral("select max(ID) from Kufomata"));
    if (!tx || !insert || !last || !last->has_value())
        std::abort();
    // New IDs continue after the largest stored one: with a largest ID of 5, the first inserted
    // construction gets 6.
    int id = (**last)[0].toInt();
    for (const ShopCategory& shop : categories) {
        for (int i = 0; i < shop.count; ++i) {
            ++id;
            (void)insert->reset();
            const bool bound =
                insert
                    ->bindAll({id, shop.category,
                               QStringLiteral("Two-leaf tilt and turn window %1").arg(id),
                               QStringLiteral("TT-%1").arg(id), QStringLiteral("0400080003002400"),
                               QString(60, u'0'),
                               QStringLiteral(
                                   "40-48k04-44o******00:01,01=04X0402:01,05=04X0803:05,01=04X04"),
                               profit, hours, extras, prices, prices})
                    .ok();
            // A failed bind or insert aborts before commit, so the transaction never commits a
            // partial shop.
            if (!bound || !insert->step())
                std::abort();
            // Hard links give each construction its own picture file without
            // a gigabyte of copies.
            std::filesystem::create_hard_link(
                model.toStdString(),
                QDir(pictures)
                    .filePath(QStringLiteral("%1.BMP").arg(id, 6, 10, QChar(u'0')))
                    .toStdString());
        }
    }
    // The commit is checked too; the picture links made so far stay on disk either way.
    if (!tx->commit())
        std::abort();
}
