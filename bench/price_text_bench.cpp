// Damaged and outsized price texts: a price list opened on a construction
// whose stored main table is damaged (a first row of thousands of cells with
// thousands of row ends, ten megabytes of random characters, of row ends
// only, or of one row without an end) against one holding the largest table
// a paste stores (600 x 600); and a clipboard of 50 MB refused by the paste,
// from reading the clipboard to the message that says why.
// Each run reports the memory the open window holds beside its time.

#include "bench_data_folder.h"
#include "pricelists/price_clipboard.h"
#include "pricelists/price_grid_text.h"
#include "pricelists/price_list_window.h"
#include "pricelists/price_table_commands.h"
#include "shell/app_state.h"
#include "shell/catalogue_mailbox.h"
#include "shell/database.h"
#include "shell/message_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <random>

namespace {
// Far above the first start's example constructions.
constexpr int DamagedId = 90001;

void require(bool ok) {
    if (!ok)
        std::abort();
}

double heapMegabytes() {
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// The price list says that a table could not be read whole, the paste asks
// before it reads and says why it refuses; the benchmark answers for the
// user, Yes where it is asked.
class CountedMessages : public MessageBoxes {
public:
    MessageAnswer show(QWidget*, const MessageRequest& request) override {
        ++shown;
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    int shown = 0;
};

class BenchMailbox : public CatalogueMailbox {
public:
    QString CategoryCode() const override { return QStringLiteral("3"); }
    QString CategoryCaption() const override { return QStringLiteral("Windows"); }
    std::optional<int> SelectedConstructionId() const override { return DamagedId; }
    void setKeepSelectionFlag(int) override {}
    void setReloadCatalogueTrigger() override {}
    QWidget* catalogueWindow() override { return nullptr; }
};

const QString PriceCell = QStringLiteral("0000120,50");

QString largestPastedTable() {
    QString text;
    for (int r = 0; r < LargestStoredTable; ++r)
        text += PriceCell.repeated(LargestStoredTable) + u'^';
    return text;
}

QString randomText(qsizetype size, unsigned seed) {
    std::mt19937 random(seed);
    QString text(size, Qt::Uninitialized);
    for (QChar& c : text)
        c = QChar(char16_t(random() % 256));
    return text;
}

constexpr qsizetype TenMegabytes = 10 * 1000 * 1000;

QString storedText(int kind) {
    switch (kind) {
    case 0:
        return largestPastedTable();
    case 1: // 24 KB
        return PriceCell.repeated(1200) + QString(12000, u'^');
    case 2:
        return randomText(TenMegabytes, 7);
    case 3:
        return QString(TenMegabytes, u'^');
    default:
        return PriceCell.repeated(TenMegabytes / PriceCell.size());
    }
}

const char* storedTextName(int kind) {
    static const char* names[] = {"largest paste 600x600", "24 KB damaged", "10 MB random",
                                  "10 MB of row ends", "10 MB one row"};
    return names[kind];
}
} // namespace

static void OpenPriceListOnStoredText(benchmark::State& state) {
    BenchDataFolder folder;
    const QString text = storedText(int(state.range(0)));
    require(App()
                .MainConnection
                .execute(QStringLiteral("insert into Kufomata (ID, Katigoria, Perigrafi, Korbel, "
                                        "fores, TimoBASIC, TimoBASIC2, NumGen1) values (?, 3, "
                                        "'Damaged', 'F', '0', ?, '', 0)"),
                         {DamagedId, text})
                .ok());
    CountedMessages messages;
    InstallMessageBoxes(&messages);
    BenchMailbox mailbox;
    QWidget designer;
    designer.resize(1200, 900);
    designer.show();
    PriceListOpening opening;
    opening.constructionId = DamagedId;
    opening.categoryCode = QStringLiteral("3");
    double held = 0;
    for (auto _ : state) {
        const double before = heapMegabytes();
        Form5* form = OpenPriceList(&designer, mailbox, opening, {});
        state.PauseTiming();
        held = std::max(held, heapMegabytes() - before);
        delete form;
        state.ResumeTiming();
    }
    InstallMessageBoxes(nullptr);
    state.SetLabel(storedTextName(int(state.range(0))));
    state.counters["textMB"] = double(text.size()) / 1e6;
    state.counters["heldMB"] = held;
    state.counters["warnings"] = double(messages.shown) / double(state.iterations());
}
BENCHMARK(OpenPriceListOnStoredText)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

namespace {
constexpr qsizetype FiftyMegabytes = 50 * 1000 * 1000;

QString clipboardText(int kind) {
    switch (kind) {
    case 0:
        return randomText(FiftyMegabytes, 11);
    case 1: { // a table that never ends: 601 rows of prices and more
        const QString row = QStringLiteral("1000") + QStringLiteral("\t120,50").repeated(20) +
                            QStringLiteral("\r\n");
        return row.repeated(FiftyMegabytes / row.size());
    }
    case 2: // one line of cells
        return QStringLiteral("120,50\t").repeated(FiftyMegabytes / 7);
    default: // one cell of digits
        return QString(FiftyMegabytes, u'7');
    }
}

const char* clipboardName(int kind) {
    static const char* names[] = {"50 MB random", "50 MB of rows", "50 MB one line of cells",
                                  "50 MB one cell"};
    return names[kind];
}
} // namespace

static void RefuseOutsizedClipboard(benchmark::State& state) {
    BenchDataFolder folder; // the messages are translated
    QGuiApplication::clipboard()->setText(clipboardText(int(state.range(0))));
    CountedMessages messages;
    InstallMessageBoxes(&messages);
    QWidget window;
    bool refused = true;
    for (auto _ : state)
        refused = refused && !PasteTableFromClipboard(&window, 2);
    InstallMessageBoxes(nullptr);
    QGuiApplication::clipboard()->clear();
    require(refused);
    state.SetLabel(clipboardName(int(state.range(0))));
    // The question, then the refusal.
    state.counters["messages"] = double(messages.shown) / double(state.iterations());
}
BENCHMARK(RefuseOutsizedClipboard)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
