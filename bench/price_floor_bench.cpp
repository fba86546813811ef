// The price grid's fill and the workbook export side by side with the
// libraries alone doing the same work, in one run, so that the ratio holds
// on any machine:
// - a 400 x 400 table shown in a fresh price grid, against a plain
//   QTableWidget given each cell as a finished item (text, and the heading
//   shade where it goes);
// - the table written as a workbook, against libxlsxwriter alone writing the
//   same numbers with the same formats from values it already holds.
// - a pasted 600 x 600 table read from its clipboard text, against
//   splitting the same text at its line ends and TABs and converting each
//   cell with strtod.
// Each iteration times both, interleaved; the counters give each one's
// milliseconds and our time over the floor's. The export also reports the
// peak memory of one write of each (the rise of the resident size above
// where it stood, the heap first given back), and its ratio.

#include "bench_price_tables.h"
#include "controls/flex_grid.h"
#include "pricelists/price_clipboard.h"
#include "pricelists/price_export.h"
#include "pricelists/price_grid_table.h"
#include "pricelists/price_grid_text.h"
#include "pricelists/xlsx_workbook.h"

#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <xlsxwriter.h>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// As the grid shows a stored supplier's table.
PriceTable ShownTable(int size) {
    return FillGridFromString(*PriceGridString(SupplierPriceTable(size, LargePrices::Some))).table;
}

// ---------------------------------------------------------------- grid

const QColor HeadingShade(0xC0, 0xC0, 0xC0);

void FillPlainTable(QTableWidget& grid, const PriceTable& table) {
    grid.setVisible(false);
    grid.setUpdatesEnabled(false);
    const int cols = int(table.front().size());
    grid.setRowCount(int(table.size()));
    grid.setColumnCount(cols);
    for (int r = 0; r < table.size(); ++r) {
        for (int c = 0; c < cols; ++c) {
            auto* item = new QTableWidgetItem(table[r][c]);
            if (r == 0 || c == 0)
                item->setBackground(HeadingShade);
            grid.setItem(r, c, item);
        }
    }
    grid.setUpdatesEnabled(true);
    grid.setVisible(true);
}

template <class Grid> std::unique_ptr<Grid> FreshGrid() {
    auto grid = std::make_unique<Grid>(2, 2);
    grid->resize(800, 600);
    grid->show();
    return grid;
}

void BM_PriceGridFillAgainstFloor(benchmark::State& state) {
    const PriceTable table = ShownTable(int(state.range(0)));
    Clock::duration ours{}, floor{};
    for (auto _ : state) {
        auto plain = FreshGrid<QTableWidget>();
        auto grid = FreshGrid<FlexGrid>();
        const auto start = Clock::now();
        FillPlainTable(*plain, table);
        const auto between = Clock::now();
        ShowTableInGrid(*grid, table);
        const auto end = Clock::now();
        floor += between - start;
        ours += end - between;
        state.SetIterationTime(std::chrono::duration<double>(end - between).count());
        if (grid->TextMatrix(1, 1) != plain->item(1, 1)->text())
            state.SkipWithError("the grids differ");
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = Milliseconds(ours) / n;
    state.counters["floor_ms"] = Milliseconds(floor) / n;
    state.counters["time_ratio"] = double(ours.count()) / double(floor.count());
}
BENCHMARK(BM_PriceGridFillAgainstFloor)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- export

// The resident size's rise above where it stood at the start, in bytes;
// free heap is handed back first, so that what the work allocates has to
// be brought in.
class PeakMemory {
public:
    PeakMemory() {
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        ok_ = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        start_ = Field("VmRSS:");
    }
    // Negative when the system cannot tell.
    double rise() const { return ok_ ? double(Field("VmHWM:") - start_) : -1; }

private:
    static long long Field(const char* name) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(name))
                return line.mid(int(qstrlen(name))).trimmed().split(' ').front().toLongLong() *
                       1024;
        return 0;
    }
    bool ok_ = false;
    long long start_ = 0;
};

// What the floor is given: the numbers and their decimals, already read.
struct FloorCell {
    double value = 0;
    int decimals = -1; // -1: an empty cell
};

struct FloorSheet {
    std::vector<FloorCell> cells;
    int cols = 0;
};

FloorSheet FloorCells(const PriceTable& table) {
    FloorSheet sheet;
    sheet.cols = int(table.front().size());
    for (const QStringList& row : table)
        for (const QString& text : row) {
            const auto number = ReadShownNumber(text);
            sheet.cells.push_back(number ? FloorCell{number->Value, number->Decimals}
                                         : FloorCell{});
        }
    return sheet;
}

bool WriteFloorWorkbook(const FloorSheet& sheet, const char* path) {
    lxw_workbook* workbook = workbook_new(path);
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, "Price list");
    lxw_format* title = workbook_add_format(workbook);
    format_set_bold(title);
    format_set_font_size(title, 12);
    // Heading and price formats per decimals, the first without a number
    // format.
    lxw_format* formats[2][4] = {};
    for (int heading = 0; heading < 2; ++heading)
        for (int decimals = -1; decimals <= 2; ++decimals) {
            lxw_format* f = workbook_add_format(workbook);
            if (heading) {
                format_set_bold(f);
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, ExportHeadingGrey);
            }
            format_set_border(f, LXW_BORDER_THIN);
            if (decimals >= 0)
                format_set_num_format(f, DecimalsFormat(decimals).toUtf8().constData());
            formats[heading][decimals + 1] = f;
        }
    worksheet_write_string(worksheet, 0, 1, "42", title);
    const int rows = int(sheet.cells.size()) / sheet.cols;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < sheet.cols; ++c) {
            const FloorCell& cell = sheet.cells[size_t(r * sheet.cols + c)];
            lxw_format* f = formats[r == 0 || c == 0][cell.decimals + 1];
            if (cell.decimals < 0)
                worksheet_write_blank(worksheet, lxw_row_t(4 + r), lxw_col_t(1 + c), f);
            else
                worksheet_write_number(worksheet, lxw_row_t(4 + r), lxw_col_t(1 + c), cell.value,
                                       f);
        }
    worksheet_set_selection(worksheet, 4, 1, 4, 1);
    return workbook_close(workbook) == LXW_NO_ERROR;
}

bool WriteOurWorkbook(const PriceTable& table, const QString& path) {
    const PriceExportPlan plan =
        PlanPriceExport(table, QStringLiteral("42"), QString(), QString(), ExportSheetName("S"));
    return WritePriceWorkbook(plan, path).ok();
}

void BM_PriceExportAgainstFloor(benchmark::State& state) {
    QTemporaryDir dir;
    const PriceTable table = ShownTable(int(state.range(0)));
    const FloorSheet floorSheet = FloorCells(table);
    const QString ourPath = PriceWorkbookPath(dir.path(), QStringLiteral("K0000042"));
    const QByteArray floorPath = QFile::encodeName(dir.filePath(QStringLiteral("floor.xlsx")));

    double ourPeak = 0, floorPeak = 0;
    {
        PeakMemory probe;
        WriteFloorWorkbook(floorSheet, floorPath.constData());
        floorPeak = probe.rise();
    }
    {
        PeakMemory probe;
        WriteOurWorkbook(table, ourPath);
        ourPeak = probe.rise();
    }

    Clock::duration ours{}, floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool floorWritten = WriteFloorWorkbook(floorSheet, floorPath.constData());
        const auto between = Clock::now();
        const bool ourWritten = WriteOurWorkbook(table, ourPath);
        const auto end = Clock::now();
        if (!floorWritten || !ourWritten)
            state.SkipWithError("workbook not written");
        floor += between - start;
        ours += end - between;
        state.SetIterationTime(std::chrono::duration<double>(end - between).count());
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = Milliseconds(ours) / n;
    state.counters["floor_ms"] = Milliseconds(floor) / n;
    state.counters["time_ratio"] = double(ours.count()) / double(floor.count());
    state.counters["ours_peak_MB"] = ourPeak / 1e6;
    state.counters["floor_peak_MB"] = floorPeak / 1e6;
    state.counters["memory_ratio"] = floorPeak > 0 ? ourPeak / floorPeak : -1;
}
BENCHMARK(BM_PriceExportAgainstFloor)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- paste

// The table as a spreadsheet puts it on the clipboard: cells between TABs,
// every line ended by CR LF, prices with a decimal comma.
QString SpreadsheetClipboardText(int size) {
    QString text;
    for (const QStringList& row : SupplierPriceTable(size, LargePrices::Some)) {
        text += row.join(u'\t');
        text += QStringLiteral("\r\n");
    }
    return text;
}

// The floor: each cell between its TABs and line ends, converted by strtod.
std::vector<double> FloorRead(const QString& text) {
    std::vector<double> values;
    values.reserve(size_t(text.size() / 4));
    char cell[64];
    int length = 0;
    const auto convert = [&] {
        cell[length] = 0;
        values.push_back(std::strtod(cell, nullptr));
        length = 0;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\t' || c == u'\n') {
            convert();
        } else if (c == u'\r') {
            convert();
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (length < int(sizeof cell) - 1) {
            cell[length++] = c == u',' ? '.' : char(c);
        }
    }
    return values;
}

void BM_PasteReadAgainstFloor(benchmark::State& state) {
    const QString text = SpreadsheetClipboardText(int(state.range(0)));
    Clock::duration ours{}, floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const std::vector<double> plain = FloorRead(text);
        const auto between = Clock::now();
        const auto read = ReadPastedTable(text);
        const auto end = Clock::now();
        floor += between - start;
        ours += end - between;
        state.SetIterationTime(std::chrono::duration<double>(end - between).count());
        const auto* prices = std::get_if<PastedPrices>(&read);
        if (!prices || prices->at(1, 1) != plain[size_t(prices->Cols) + 1])
            state.SkipWithError("the reads differ");
        benchmark::DoNotOptimize(plain.data());
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = Milliseconds(ours) / n;
    state.counters["floor_ms"] = Milliseconds(floor) / n;
    state.counters["time_ratio"] = double(ours.count()) / double(floor.count());
}
BENCHMARK(BM_PasteReadAgainstFloor)->Arg(600)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
