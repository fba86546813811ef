#include "pricelists/global_update.h"

#include "designer/series_matrix.h"
#include "shell/database.h"
#include "shell/number_text.h"

namespace {
constexpr double HighestFigure = 999.99;

// The entry of a typed figure; nullopt when it must be refused.
std::optional<QString> figureEntry(const QString& text, bool wholeNumber) {
    const std::optional<double> typed = ParseDecimal(text);
    if (!typed || *typed < 0 || *typed > HighestFigure)
        return std::nullopt;
    const double value = wholeNumber ? double(RoundHalfEven(*typed)) : *typed;
    // 999.6 is in range as typed but its whole percentage is not.
    if (value > HighestFigure)
        return std::nullopt;
    return FormatSeriesEntry(value);
}
} // namespace

QString UniformSeriesMatrix(const QString& entry) {
    return entry.repeated(SeriesMatrixCompanies * SeriesMatrixSeries);
}

GlobalUpdateCheck CheckGlobalUpdate(const GlobalUpdateInput& input) {
    GlobalUpdateCheck check;
    if (input.applyProfit) {
        const auto entry = figureEntry(input.profitText, true);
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

Result<int> ApplyGlobalUpdate(const Database& main, const GlobalUpdateMatrices& matrices) {
    QString sql;
    std::vector<QVariant> values;
    if (matrices.profit && matrices.hours) {
        sql = QStringLiteral("update Kufomata set NewKerdos=?, Ergatora=? where Katigoria<50");
        values = {*matrices.profit, *matrices.hours};
    } else if (matrices.profit) {
        sql = QStringLiteral("update Kufomata set NewKerdos=? where Katigoria<50");
        values = {*matrices.profit};
    } else if (matrices.hours) {
        sql = QStringLiteral("update Kufomata set Ergatora=? where Katigoria<50");
        values = {*matrices.hours};
    } else {
        return 0;
    }
    auto transaction = Transaction::begin(main);
    if (!transaction)
        return transaction.error();
    auto changed = main.execute(sql, values);
    if (!changed)
        return changed.error();
    if (auto committed = transaction->commit(); !committed)
        return committed.error();
    return changed;
}

Result<int> CountStandardConstructions(const Database& main) {
    auto row = main.selectFirst(QStringLiteral("select count(*) from Kufomata where Katigoria<50"));
    if (!row)
        return row.error();
    return row->has_value() ? (**row)[0].toInt() : 0;
}
