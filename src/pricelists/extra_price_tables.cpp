/*
 * Reads and writes the per-colour-group price tables of ExtraTIM and ExtraROLtim, and packs
 * discounts and profits into a fixed-width rate text. Only a column name from TableColumns is
 * formatted into the SQL, after the group is checked to be 0..9; keys and values go in as bound
 * parameters. GetExtraPrice reads a roller row's rates through GroupRatesString, and SetGroupRates
 * writes the text that function reads.
 */
#include "pricelists/extra_price_tables.h"

#include "shell/number_text.h"

#include <algorithm>
#include <array>

namespace {
// The column of each colour group's table; names never come from elsewhere.
const std::array<QString, ColourGroupCount> TableColumns = {
    QStringLiteral("TimoSTRING0"), QStringLiteral("TimoSTRING1"), QStringLiteral("TimoSTRING2"),
    QStringLiteral("TimoSTRING3"), QStringLiteral("TimoSTRING4"), QStringLiteral("TimoSTRING5"),
    QStringLiteral("TimoSTRING6"), QStringLiteral("TimoSTRING7"), QStringLiteral("TimoSTRING8"),
    QStringLiteral("TimoSTRING9")};

bool isGroup(int group) {
    return group >= 0 && group < ColourGroupCount;
}

Error badGroup(int group) {
    return Error{QStringLiteral("Colour group %1 is not one of 0 to 9").arg(group)};
}

QString textOf(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

constexpr int RateWidth = 3;
const QString RatePattern = QStringLiteral("000");

// A text shorter than 60 characters is padded with zeros so every field can be read or replaced; a
// longer one is only trimmed.
QString completedRates(const QString& text) {
    QString rates = text.trimmed();
    if (rates.size() < GroupRatesWidth)
        rates += QString(GroupRatesWidth - rates.size(), u'0');
    return rates;
}

// A field that does not parse reads 0; a fractional one is rounded half to even.
int rateAt(const QString& rates, qsizetype at) {
    const auto value = ParseUnsignedDecimal(rates.mid(at, RateWidth));
    return value ? int(RoundHalfEven(*value)) : 0;
}
} // namespace

// A group outside 0..9 is clamped to 0 or 9 rather than refused; the functions below check the
// group before calling this.
const QString& ExtraPriceColumn(int group) {
    return TableColumns[size_t(std::clamp(group, 0, ColourGroupCount - 1))];
}

Result<ExtraPrice> GetExtraPrice(const Database& db, int key1, int key2, int key3, int group,
                                 ExtraPriceKind kind) {
    if (!isGroup(group))
        return badGroup(group);
    const QString& column = ExtraPriceColumn(group);
    const bool roller = kind == ExtraPriceKind::RollerShutter;
    const QString sql =
        roller ? QStringLiteral("select %1, ExtraTxt4 from ExtraROLtim where TyposR=? and "
                                "KoutiID=? and FyllaID=? order by rowid limit 1")
                     .arg(column)
               : QStringLiteral("select %1 from ExtraTIM where KufoID=? and EtairiasID=? and "
                                "SeirasID=? order by rowid limit 1")
                     .arg(column);
    // The outer result fails on a database error; the inner optional is empty when no row matches,
    // which gives an empty ExtraPrice rather than an error.
    auto row = db.selectFirst(sql, {key1, key2, key3});
    if (!row)
        return row.error();
    ExtraPrice price;
    if (!*row)
        return price;
    price.text = textOf((**row)[0]);
    if (roller) {
        const GroupRates rates = GroupRatesString(textOf((**row)[1]), group);
        price.discount = rates.discount;
        price.profit = rates.profit;
    }
    return price;
}

Status SetExtraPrice(const Database& db, int constructionId, int companyId, int seriesNumber,
                     const QString& text, int group) {
    if (!isGroup(group))
        return badGroup(group);
    if (constructionId < 1)
        return Error{QStringLiteral("A price table needs a stored construction")};
    const QString& column = ExtraPriceColumn(group);
    // The lookup of the row and the insert or update run inside one transaction, committed only
    // after the write succeeds.
    auto transaction = Transaction::begin(db);
    if (!transaction)
        return transaction.error();
    auto existing = db.selectFirst(QStringLiteral("select rowid from ExtraTIM where KufoID=? and "
                                                  "EtairiasID=? and SeirasID=? order by rowid "
                                                  "limit 1"),
                                   {constructionId, companyId, seriesNumber});
    if (!existing)
        return existing.error();
    // The update targets the first row found by rowid; the insert fills only the three keys and
    // this group's column.
    Result<int> written =
        *existing
            ? db.execute(QStringLiteral("update ExtraTIM set %1=? where rowid=?").arg(column),
                         {text, (**existing)[0]})
            : db.execute(QStringLiteral("insert into ExtraTIM (KufoID, EtairiasID, SeirasID, %1) "
                                        "values (?, ?, ?, ?)")
                             .arg(column),
                         {constructionId, companyId, seriesNumber, text});
    if (!written)
        return written.error();
    return transaction->commit();
}

GroupRates GroupRatesString(const QString& text, int group) {
    if (!isGroup(group))
        return {};
    const QString rates = completedRates(text);
    // Discount at 3g and profit at 30 + 3g: for group 2, characters 6..8 and 36..38.
    return {rateAt(rates, RateWidth * group), rateAt(rates, 30 + RateWidth * group)};
}

Result<QString> SetGroupRates(const QString& text, int group, const GroupRates& rates) {
    if (!isGroup(group))
        return badGroup(group);
    // A negative rate, or one FormatPatternExact cannot fit into three digits, leaves no text and
    // is refused.
    const auto discount =
        rates.discount >= 0 ? FormatPatternExact(rates.discount, RatePattern) : std::nullopt;
    const auto profit =
        rates.profit >= 0 ? FormatPatternExact(rates.profit, RatePattern) : std::nullopt;
    if (!discount || !profit)
        return Error{QStringLiteral("A discount or profit must be a whole number from 0 to 999")};
    QString result = completedRates(text);
    // Each replace swaps exactly three characters, so the text keeps its length.
    result.replace(RateWidth * group, RateWidth, *discount);
    result.replace(30 + RateWidth * group, RateWidth, *profit);
    return result;
}
