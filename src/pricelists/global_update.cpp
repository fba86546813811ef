#include "pricelists/global_update.h"

#include "shell/database.h"
#include "shell/number_text.h"
#include "stored_construction/series_matrix.h"

#include <algorithm>

namespace {
constexpr double HighestFigure = 999.99;
// About a megabyte of matrices a run: short enough for the window to follow.
constexpr size_t RowsPerRun = 20;

// The entry of a typed figure; nullopt when it must be refused, with the
// whole number it rounded to when only that is out of range.
std::optional<QString> figureEntry(const QString& text, bool wholeNumber,
                                   std::optional<int>* roundedOut = nullptr) {
    const std::optional<double> typed = ParseDecimal(text);
    if (!typed || *typed < 0 || *typed > HighestFigure)
        return std::nullopt;
    const double value = wholeNumber ? double(RoundHalfEven(*typed)) : *typed;
    // 999.6 is in range as typed but its whole percentage is not.
    if (value > HighestFigure) {
        if (roundedOut)
            *roundedOut = static_cast<int>(value);
        return std::nullopt;
    }
    return FormatSeriesEntry(value);
}
} // namespace

QString UniformSeriesMatrix(const QString& entry) {
    return entry.repeated(SeriesMatrixCompanies * SeriesMatrixSeries);
}

GlobalUpdateCheck CheckGlobalUpdate(const GlobalUpdateInput& input) {
    GlobalUpdateCheck check;
    if (input.applyProfit) {
        const auto entry = figureEntry(input.profitText, true, &check.roundedProfit);
        if (!entry) {
            check.refused = RefusedFigure::Profit;
            return check;
        }
        check.matrices.profit = UniformSeriesMatrix(*entry);
    }
    if (input.applyHours) {
        const auto entry = figureEntry(input.hoursText, false);
        if (!entry) {
            check.refused = RefusedFigure::Hours;
            check.matrices = {};
            return check;
        }
        check.matrices.hours = UniformSeriesMatrix(*entry);
    }
    return check;
}

Result<int> ApplyGlobalUpdate(const Database& main, const GlobalUpdateMatrices& matrices,
                              const GlobalUpdateProgress& progress) {
    QString columns;
    std::vector<QVariant> values;
    if (matrices.profit) {
        columns = QStringLiteral("NewKerdos=?");
        values.emplace_back(*matrices.profit);
    }
    if (matrices.hours) {
        columns += QLatin1String(columns.isEmpty() ? "" : ", ") + QStringLiteral("Ergatora=?");
        values.emplace_back(*matrices.hours);
    }
    if (values.empty())
        return 0;
    auto transaction = Transaction::begin(main);
    if (!transaction)
        return transaction.error();
    auto rows =
        main.select(QStringLiteral("select rowid from Kufomata where Katigoria<50 order by rowid"));
    if (!rows)
        return rows.error();
    // The rows are written in runs of consecutive row numbers inside the one
    // transaction, so that how far it is can be told between runs.
    const QString sql =
        QStringLiteral("update Kufomata set %1 where Katigoria<50 and rowid between ? and ?")
            .arg(columns);
    values.resize(values.size() + 2);
    int written = 0;
    for (size_t first = 0; first < rows->size(); first += RowsPerRun) {
        const size_t last = std::min(rows->size(), first + RowsPerRun) - 1;
        values[values.size() - 2] = (*rows)[first][0];
        values[values.size() - 1] = (*rows)[last][0];
        auto changed = main.execute(sql, values);
        if (!changed)
            return changed.error();
        written += *changed;
        if (progress)
            progress(written);
    }
    if (auto committed = transaction->commit(); !committed)
        return committed.error();
    return written;
}

Result<int> CountStandardConstructions(const Database& main) {
    auto row = main.selectFirst(QStringLiteral("select count(*) from Kufomata where Katigoria<50"));
    if (!row)
        return row.error();
    return row->has_value() ? (**row)[0].toInt() : 0;
}
