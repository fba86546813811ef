// The price-table commands on tables of the sizes a workshop pastes and
// exports: a paste read from spreadsheet text into the table shown and its
// stored text, the grid filled with it, and a workbook written with the
// construction's picture.

#include "controls/flex_grid.h"
#include "pricelists/price_clipboard.h"
#include "pricelists/price_grid_table.h"
#include "pricelists/price_table_commands.h"
#include "pricelists/xlsx_workbook.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A priced table as a spreadsheet puts it on the clipboard: widths and
// heights in steps of 50 mm, prices with two decimals.
QString SpreadsheetText(int size, const QString& lineEnd) {
    QString text;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            if (c > 0)
                text += u'\t';
            if (r == 0 && c == 0)
                continue;
            if (r == 0 || c == 0)
                text += QString::number(400 + 50 * (r + c));
            else
                text += QStringLiteral("%1.%2")
                            .arg(1000 + 3 * r + 7 * c)
                            .arg((r * c) % 100, 2, 10, QChar(u'0'));
        }
        text += lineEnd;
    }
    return text;
}

PriceTable ShownTable(int size) {
    auto read = ReadPastedTable(SpreadsheetText(size, QStringLiteral("\r\n")));
    return PastedDisplayTable(std::get<PastedPrices>(read), 2);
}

void BM_PasteTable(benchmark::State& state) {
    const QString text =
        SpreadsheetText(int(state.range(0)), state.range(1) ? QStringLiteral("\r\n") : "\n");
    for (auto _ : state) {
        auto read = ReadPastedTable(text);
        const PastedPrices& prices = std::get<PastedPrices>(read);
        PriceTable shown = PastedDisplayTable(prices, 2);
        QString stored = PastedPriceGridString(prices);
        benchmark::DoNotOptimize(shown);
        benchmark::DoNotOptimize(stored);
    }
    state.counters["MB"] = double(text.size()) / 1e6;
}
BENCHMARK(BM_PasteTable)
    ->ArgNames({"size", "crlf"})
    ->Args({100, 1})
    ->Args({600, 1})
    ->Args({600, 0})
    ->Unit(benchmark::kMillisecond);

// Everything a paste does after the user's Yes: the read, the rounding to
// the chosen decimals, the grid filled and the stored text.
void BM_WholePaste(benchmark::State& state) {
    const QString text = SpreadsheetText(int(state.range(0)), QStringLiteral("\r\n"));
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<FlexGrid>(2, 2);
        state.ResumeTiming();
        auto read = ReadPastedTable(text);
        auto* prices = std::get_if<PastedPrices>(&read);
        if (!prices) {
            state.SkipWithError("the paste was refused");
            return;
        }
        benchmark::DoNotOptimize(RoundPastedPrices(*prices, 2));
        ShowTableInGrid(*grid, PastedDisplayTable(*prices, 2));
        QString stored = PastedPriceGridString(*prices);
        benchmark::DoNotOptimize(stored);
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholePaste)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_ShowPastedTableInGrid(benchmark::State& state) {
    const PriceTable shown = ShownTable(int(state.range(0)));
    for (auto _ : state) {
        // A grid as a window has it before its first paste.
        state.PauseTiming();
        auto grid = std::make_unique<FlexGrid>(2, 2);
        state.ResumeTiming();
        ShowTableInGrid(*grid, shown);
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowPastedTableInGrid)->Arg(100)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_ExportWorkbook(benchmark::State& state) {
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("000042.BMP"));
    QImage image(153, 153, QImage::Format_RGB32);
    image.fill(QColor(200, 220, 255));
    image.save(picture, "BMP");
    const PriceTable table = ShownTable(int(state.range(0)));
    const QString path = PriceWorkbookPath(dir.path(), QStringLiteral("K0000042"));
    for (auto _ : state) {
        const PriceExportPlan plan = PlanPriceExport(table, QStringLiteral("42"), QString(),
                                                     picture, QStringLiteral("Τιμοκατάλογος"));
        if (!WritePriceWorkbook(plan, path).ok())
            state.SkipWithError("workbook not written");
    }
}
BENCHMARK(BM_ExportWorkbook)->Arg(200)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace
