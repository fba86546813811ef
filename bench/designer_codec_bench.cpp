// Packing and unpacking the stored texts of a construction, and saving a
// construction row with its two whole matrices into a catalogue of realistic
// size.

#include "shell/data_folder.h"
#include "stored_construction/construction_row.h"
#include "stored_construction/construction_row_fields.h"
#include "stored_construction/drawing_string.h"
#include "stored_construction/series_matrix.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Each entry gets its own figure, (company × 7 + series) % 500 − 100.25: company 57, series 23
// gives 422 − 100.25 = 321.75.
QString filledMatrix() {
    QString matrix = DefaultSeriesMatrix();
    for (int company = 1; company <= SeriesMatrixCompanies; ++company) {
        for (int series = 1; series <= SeriesMatrixSeries; ++series)
            (void)WriteSeriesEntry(matrix, company, series, (company * 7 + series) % 500 - 100.25);
    }
    return matrix;
}

// A drawing with every bar the line table can hold and a full grid of cells.
struct FullDrawing {
    // Bar entries, ended by LineEndMarker.
    QStringList barList;
    ConstructionModel model;
};

FullDrawing fullDrawing() {
    FullDrawing d;
    // Vertical bars two rows long, on every line from 1, until the list reaches MaxStoredBars;
    // later lines then add nothing.
    for (int line = 1; line < GridLines; ++line) {
        for (int row = 0; row < GridLines && d.barList.size() < MaxStoredBars; row += 2)
            d.barList.append(FormatLineEntry({line, row, line, row + 2, true}));
    }
    d.barList.append(LineEndMarker);
    // The 64 cells form an 8 × 8 grid: cell 10 sits at row 2, column 3, with type 10; every third
    // cell has DirectionFlag −1.
    d.model.CellCount = 64;
    for (int i = 0; i < 64; ++i) {
        CellRecord& cell = d.model.CellTable[static_cast<size_t>(i)];
        cell.CellType = static_cast<quint8>(i % 16);
        cell.Row = static_cast<quint8>(i / 8 + 1);
        cell.Column = static_cast<quint8>(i % 8 + 1);
        cell.ColumnSpan = 1;
        cell.RowSpan = 1;
        cell.DirectionFlag = static_cast<qint16>(i % 3 == 0 ? -1 : 0);
    }
    return d;
}
} // namespace

// The same 12.5 goes into every entry each round, so after the first round each write replaces
// equal text.
static void BM_SeriesMatrixWriteEveryEntry(benchmark::State& state) {
    QString matrix = DefaultSeriesMatrix();
    for (auto _ : state) {
        for (int company = 1; company <= SeriesMatrixCompanies; ++company) {
            for (int series = 1; series <= SeriesMatrixSeries; ++series)
                (void)WriteSeriesEntry(matrix, company, series, 12.5);
        }
        benchmark::DoNotOptimize(matrix.data());
    }
}
BENCHMARK(BM_SeriesMatrixWriteEveryEntry)->Unit(benchmark::kMicrosecond);

static void BM_SeriesMatrixReadEveryEntry(benchmark::State& state) {
    const QString matrix = filledMatrix();
    for (auto _ : state) {
        double sum = 0;
        for (int company = 1; company <= SeriesMatrixCompanies; ++company) {
            for (int series = 1; series <= SeriesMatrixSeries; ++series)
                sum += ReadSeriesEntry(matrix, company, series).value();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SeriesMatrixReadEveryEntry)->Unit(benchmark::kMicrosecond);

static void BM_SeriesMatrixOneEditorKeystroke(benchmark::State& state) {
    QString matrix = filledMatrix();
    for (auto _ : state) {
        (void)WriteSeriesEntry(matrix, 57, 23, SeriesFigureFromText(QStringLiteral("12,5")));
        benchmark::DoNotOptimize(ReadSeriesEntry(matrix, 57, 23).value());
    }
}
BENCHMARK(BM_SeriesMatrixOneEditorKeystroke)->Unit(benchmark::kMicrosecond);

static void BM_DrawingStringWrite(benchmark::State& state) {
    const FullDrawing d = fullDrawing();
    for (auto _ : state) {
        QString stored = FormatDrawingString(d.barList, CellListOf(d.model));
        QString flags = FormatOpeningFlags(d.model);
        benchmark::DoNotOptimize(stored.data());
        benchmark::DoNotOptimize(flags.data());
    }
}
BENCHMARK(BM_DrawingStringWrite)->Unit(benchmark::kMicrosecond);

static void BM_DrawingStringRead(benchmark::State& state) {
    const FullDrawing d = fullDrawing();
    const QString stored = FormatDrawingString(d.barList, CellListOf(d.model));
    const QString flags = FormatOpeningFlags(d.model);
    for (auto _ : state) {
        const StoredDrawing read = ReadDrawingString(stored, 3);
        ConstructionModel model;
        // The read reverses the write: bars into the line table, then the opening flags, then the
        // cells.
        FillLineTable(model, read.barList);
        ApplyOpeningFlags(model, flags);
        model.CellCount = 64; // as the cell rebuild would count them
        QStringList cells = ApplyStoredCells(model, read.cellEntries);
        benchmark::DoNotOptimize(cells.size());
    }
}
BENCHMARK(BM_DrawingStringRead)->Unit(benchmark::kMicrosecond);

// Unlike the shared folder, this data folder is prepared here, and any failure skips the benchmark
// with its message instead of aborting.
static void BM_SaveRowWithTwoMatricesAmong2000(benchmark::State& state) {
    QTemporaryDir folder;
    const QString dataPath = folder.path() + QStringLiteral("/dataloc");
    const QString password = QStringLiteral("bench-key");
    if (auto prepared = PrepareDataFolder(dataPath, password); !prepared) {
        state.SkipWithError(prepared.errorMessage().toStdString().c_str());
        return;
    }
    auto db = Database::open(dataPath + QStringLiteral("/vantra.mdb"), password);
    if (!db) {
        state.SkipWithError(db.errorMessage().toStdString().c_str());
        return;
    }
    ConstructionRow row;
    row.Katigoria = 3;
    row.Perigrafi = QStringLiteral("Bench construction");
    // value() assumes the formatter accepts these limits.
    row.MinMaxKuf = FormatSizeLimits({400, 600, 2400, 2600}).value();
    const FullDrawing d = fullDrawing();
    row.Korbel = FormatDrawingString(d.barList, CellListOf(d.model));
    row.fores = FormatOpeningFlags(d.model);
    row.NewKerdos = filledMatrix();
    row.Ergatora = filledMatrix();
    // Every inserted row carries the full-size texts that the timed saves write.
    row.Prosteta = FormatExtrasHead(QStringLiteral("A"), QStringLiteral("B"));
    // The catalogue is filled in one go; only the measured saves go through
    // the row writer, one transaction each.
    {
        // The block ends the transaction before any timing starts.
        auto transaction = Transaction::begin(*db);
        if (!transaction) {
            state.SkipWithError(transaction.errorMessage().toStdString().c_str());
            return;
        }
        // i % 21 spreads the rows over categories 0 to 20.
        for (int i = 0; i < 2000; ++i) {
            const auto inserted =
                db->execute(QStringLiteral("INSERT INTO Kufomata (Katigoria, Perigrafi, "
                                           "MinMaxKuf, fores, Korbel, NewKerdos, Ergatora, "
                                           "Prosteta) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                            {i % 21, row.Perigrafi, row.MinMaxKuf, row.fores, row.Korbel,
                             row.NewKerdos, row.Ergatora, row.Prosteta});
            if (!inserted) {
                state.SkipWithError(inserted.errorMessage().toStdString().c_str());
                return;
            }
        }
        if (const Status committed = transaction->commit(); !committed) {
            state.SkipWithError(committed.errorMessage().toStdString().c_str());
            return;
        }
    }
    const int id = 1000;
    int edits = 0;
    for (auto _ : state) {
        (void)WriteSeriesEntry(row.NewKerdos, 1 + edits % 100, 1 + edits % 40, edits % 900);
        ++edits;
        // Each round saves the row with ID 1000 and skips the benchmark on the first failed save.
        if (auto saved = UpdateConstructionRow(*db, id, row); !saved) {
            state.SkipWithError(saved.errorMessage().toStdString().c_str());
            return;
        }
    }
}
BENCHMARK(BM_SaveRowWithTwoMatricesAmong2000)->Unit(benchmark::kMillisecond)->Iterations(50);
