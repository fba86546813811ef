#include "pricelists/series_rules.h"

#include "shell/number_text.h"
#include "shell/translation.h"

#include <algorithm>

namespace {
QString ruleKey(int company, int series) {
    return QStringLiteral("^") + FormatPattern(company, QStringLiteral("00")) +
           FormatPattern(series, QStringLiteral("00"));
}

// A signed figure in a field of width characters: digits with leading zeros,
// or a minus sign and one digit less.
std::optional<QString> signedField(long long value, int width) {
    const QString pattern(value < 0 ? width - 1 : width, u'0');
    QString text = FormatPattern(double(value), pattern);
    if (text.size() != width)
        return std::nullopt;
    return text;
}

// A field of digits, or for a signed field a minus sign and digits; anything
// else ("+5", " 5", "1e3") is no number.
std::optional<long long> wholeField(QStringView field, bool isSigned) {
    const bool negative = isSigned && field.startsWith(u'-');
    const auto digits = PlainDigitsNumber(negative ? field.mid(1) : field);
    if (!digits)
        return std::nullopt;
    return negative ? -*digits : *digits;
}

// The characters of the record at `at`: its twenty, or fewer when a damaged
// record is cut short by the "^" of the next one or by the end of the list,
// so that neither reading nor replacing it ever reaches another record.
qsizetype recordLength(const QString& list, qsizetype at) {
    const qsizetype next = list.indexOf(u'^', at + 1);
    const qsizetype end = next < 0 ? list.size() : next;
    return std::min<qsizetype>(end - at, SeriesRuleWidth);
}

bool inRange(long long value, long long low, long long high) {
    return value >= low && value <= high;
}
} // namespace

Result<QString> SeriesRuleRecord(const SeriesRule& rule) {
    const auto percentage = signedField(rule.percentage, RulePercentageWidth);
    const auto amount = signedField(rule.amount, RuleAmountWidth);
    if (!inRange(rule.company, 0, 99) || !inRange(rule.series, 0, 99) ||
        !inRange(rule.baseSeries, 0, 99) || !inRange(rule.mode, 0, 1))
        return Error{Translate(QStringLiteral("SeiraEktosOrion"))};
    if (!percentage)
        return Error{Translate(QStringLiteral("PosostoEktosOrion"))};
    if (!amount)
        return Error{Translate(QStringLiteral("PosoEktosOrion"))};
    return ruleKey(rule.company, rule.series) + QString::number(rule.mode) + *percentage + *amount +
           FormatPattern(rule.baseSeries, QStringLiteral("00")) + QStringLiteral("~");
}

std::optional<qsizetype> FindSeriesRule(const QString& list, int company, int series) {
    const qsizetype at = list.indexOf(ruleKey(company, series));
    if (at < 0)
        return std::nullopt;
    return at;
}

StoredSeriesRule ReadSeriesRule(const QString& list, qsizetype at) {
    StoredSeriesRule stored;
    const QStringView record = QStringView(list).mid(at, recordLength(list, at));
    const auto field = [record](qsizetype start, qsizetype width,
                                bool isSigned) -> std::optional<long long> {
        if (record.size() < start + width)
            return std::nullopt;
        return wholeField(record.mid(start, width), isSigned);
    };
    const auto mode = field(5, 1, false);
    if (!mode || !inRange(*mode, 0, 1))
        return stored;
    stored.mode = int(*mode);
    if (!(stored.percentage = field(6, RulePercentageWidth, true)))
        return stored;
    if (!(stored.amount = field(10, RuleAmountWidth, true)))
        return stored;
    if (const auto base = field(17, 2, false))
        stored.baseSeries = int(*base);
    return stored;
}

Result<QString> StoreSeriesRule(const QString& list, const SeriesRule& rule) {
    auto record = SeriesRuleRecord(rule);
    if (!record)
        return record.error();
    const auto at = FindSeriesRule(list, rule.company, rule.series);
    if (!at)
        return list + *record;
    QString result = list;
    result.replace(*at, recordLength(list, *at), *record);
    return result;
}

std::optional<long long> RuleFigureFromBox(const QString& text) {
    if (text.trimmed().isEmpty())
        return 0;
    const auto value = ParseDecimal(text);
    if (!value)
        return std::nullopt;
    // Far beyond any field either way; the record refuses it as too large.
    const double bounded = std::clamp(*value, -1e15, 1e15);
    return static_cast<long long>(RoundHalfAwayFromZero(bounded, 0));
}
