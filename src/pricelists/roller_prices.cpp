/*
 * Stores and reads back the price tables and rates of a roller shutter's colour groups.
 * SaveRollPrices checks the key, group, rates and table text before it opens a transaction. It
 * then finds or adds the ExtraROLtim row for box, slat and roller type and rewrites the group's
 * fields in its rates text, plus the group's table column when a text is given. Next it updates or
 * adds the RollaTIM combination's discount and profit, and commits only after every write
 * succeeded. ShownRollRates and RollRatesWritten share which group last wrote each combination
 * rate, so the boxes show decimals only for their own group.
 */
#include "pricelists/roller_prices.h"

#include "pricelists/extra_price_tables.h"
#include "shell/database.h"
#include "shell/number_text.h"
#include "shell/translation.h"

#include <QStringList>

#include <array>
#include <charconv>
#include <cmath>

namespace {
// A new row starts with the twenty zeros its rates column always began with;
// the group rates complete it to sixty.
const QString NewRowRates(20, u'0');

// The highest whole number a box's rate may round to.
constexpr double LargestRate = 999;

// Refuses unreadable text and any value rounding above 999: 999.4 passes, while 999.5 rounds to
// 1000 and is refused.
std::optional<double> rateOf(const QString& box) {
    const auto value = ParseUnsignedDecimal(box);
    if (!value || *value < 0 || RoundHalfAwayFromZero(*value, 0) > LargestRate)
        return std::nullopt;
    return value;
}

// A rate as the combination holds it: a number, never below zero.
std::optional<double> savedRate(const QVariant& saved) {
    // Only a double or long long counts as a rate, so a null or text column reads as none.
    const int type = saved.typeId();
    if (type != QMetaType::Double && type != QMetaType::LongLong)
        return std::nullopt;
    const double value = saved.toDouble();
    if (!std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

// The shortest text that reads back as the same single-precision number,
// without exponent, with the decimal comma.
QString singlePrecisionText(double value) {
    // Fixed notation of the float gives its shortest round-trip digits, e.g. 12.5 becomes "12,5";
    // a conversion error gives an empty text.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, float(value), std::chars_format::fixed);
    if (written.ec != std::errc())
        return {};
    return QString::fromLatin1(buffer, written.ptr - buffer).replace(u'.', u',');
}

// The box shows the decimals only when this group wrote the stored value, the two agree in single
// precision, and the value is at most 1000. Even then the text must fit the box and round back to
// the field: stored 12.5 with field 13 shows "12,5", but 123.456 (seven characters) shows "123".
QString shownRate(const QVariant& saved, int field, std::optional<double> written) {
    const QString whole = QString::number(field);
    const auto value = savedRate(saved);
    if (!written || !value || float(*value) != float(*written) || *value > LargestRate + 1)
        return whole;
    const QString text = singlePrecisionText(*value);
    const auto read = ParseUnsignedDecimal(text);
    if (text.size() > RateBoxLength || !read || RoundHalfAwayFromZero(*read, 0) != field)
        return whole;
    return text;
}

// What the combination's rate column gets: the stored value when it is the
// typed rate in single precision, so that an untouched rate keeps its bytes.
QVariant rateToStore(const QVariant& saved, double typed) {
    // Keeping the saved variant keeps its type, e.g. a long long 5 against a typed 5.0.
    const auto value = savedRate(saved);
    return value && float(*value) == float(typed) ? saved : QVariant(typed);
}

// Whether a box left as shown leaves the combination's rate as stored: only
// where the stored rate is the group's own and holds more digits than the box
// shows. Whose it is, the window knows while the rate is the one it wrote;
// otherwise a rate that rounds to the group's field is taken as the group's.
bool keepsStoredRate(const QVariant& saved, double shown, int field, int group,
                     const std::optional<WrittenRollRate>& written) {
    // Example: stored 123.456, box 123, field 123. The values differ and round to the field, so
    // the stored rate is kept unless the window records writing 123.456 from another group.
    const auto value = savedRate(saved);
    if (!value || float(*value) == float(shown) || RoundHalfAwayFromZero(*value, 0) != field)
        return false;
    if (written && float(written->value) == float(*value))
        return written->group == group;
    return true;
}

// The rates text with the three characters at `at` as the stored text has
// them (a short text counts as completed with zeros).
void keepStoredField(QString& rates, const QString& stored, qsizetype at) {
    // Discount fields sit at 3*group and profit fields at 30+3*group, so group 4 copies characters
    // 12..14 or 42..44.
    QString completed = stored;
    if (completed.size() < GroupRatesWidth)
        completed += QString(GroupRatesWidth - completed.size(), u'0');
    rates.replace(at, 3, completed.mid(at, 3));
}

// "0000001200^" passes; "12^" fails because its row is not a multiple of ten, and a text without a
// trailing '^' fails too.
bool wholeCells(const QString& text) {
    for (const QString& row : text.split(u'^', Qt::SkipEmptyParts))
        if (row.size() % 10 != 0)
            return false;
    return !text.isEmpty() && text.endsWith(u'^');
}
} // namespace

Result<WrittenRollRates> SaveRollPrices(const Database& main, const RollKey& key,
                                        const std::optional<QString>& priceText, int group,
                                        const RollRateBoxes& rates) {
    if (key.constructionId < 1)
        return Error{Translate(QStringLiteral("ApothikefsteProtaKataskevi"))};
    if (key.boxId == 0 || key.slatId == 0)
        return Error{Translate(QStringLiteral("EpilexteKoutiKaiFyllaraki"))};
    if (group < 0 || group >= ColourGroupCount)
        return Error{QStringLiteral("There is no colour group %1.").arg(group)};
    const auto discount = rateOf(rates.discount);
    const auto profit = rateOf(rates.profit);
    if (!discount || !profit)
        return Error{Translate(QStringLiteral("EkptosiKerdosEktosOrion"))};
    if (priceText && !wholeCells(*priceText))
        return Error{QStringLiteral("The price table is not whole ten-character cells.")};

    // Every refusal above returns before this point, so a refused save touches no table.
    auto transaction = Transaction::begin(main);
    if (!transaction)
        return transaction.error();
    const std::vector<QVariant> keys{key.boxId, key.slatId, key.rollerType()};

    // Where several rows match, only the lowest rowid is read and written.
    auto existing = main.selectFirst(
        QStringLiteral("select rowid, ExtraTxt4 from ExtraROLtim where KoutiID=? and FyllaID=? "
                       "and TyposR=? order by rowid limit 1"),
        keys);
    if (!existing)
        return existing.error();
    long long rowid = 0;
    // A row added below starts from the twenty zeros; keepStoredField pads that text itself.
    QString oldRates = NewRowRates;
    if (existing->has_value()) {
        rowid = (**existing)[0].toLongLong();
        oldRates = (**existing)[1].toString().trimmed();
    } else {
        auto added = main.execute(QStringLiteral("insert into ExtraROLtim (KoutiID, FyllaID, "
                                                 "TyposR, ExtraTxt4) values (?, ?, ?, ?)"),
                                  {key.boxId, key.slatId, key.rollerType(), NewRowRates});
        if (!added)
            return added.error();
        rowid = main.lastInsertId();
    }
    // The group's fields hold whole numbers: a typed 12.5 is stored as 13.
    auto newRates = SetGroupRates(oldRates, group,
                                  {static_cast<int>(RoundHalfAwayFromZero(*discount, 0)),
                                   static_cast<int>(RoundHalfAwayFromZero(*profit, 0))});
    if (!newRates)
        return newRates.error();
    // A box left as shown puts back the stored three characters in place of the rounded number.
    if (rates.discountUntouched)
        keepStoredField(*newRates, oldRates, 3 * group);
    if (rates.profitUntouched)
        keepStoredField(*newRates, oldRates, 30 + 3 * group);
    // Without a table text only the rates text is rewritten, and the group's table column stays as
    // it is.
    auto written =
        priceText
            ? main.execute(QStringLiteral("update ExtraROLtim set %1=?, ExtraTxt4=? where rowid=?")
                               .arg(ExtraPriceColumn(group)),
                           {*priceText, *newRates, rowid})
            : main.execute(QStringLiteral("update ExtraROLtim set ExtraTxt4=? where rowid=?"),
                           {*newRates, rowid});
    if (!written)
        return written.error();

    auto combination = main.selectFirst(
        QStringLiteral("select rowid, Ekptosi, Kerdos from RollaTIM where KoutiID=? and "
                       "FyllaID=? and TyposR=? order by rowid limit 1"),
        keys);
    if (!combination)
        return combination.error();
    Result<int> rated = 0;
    WrittenRollRates writtenRates{discount, profit};
    if (combination->has_value()) {
        const Row& saved = **combination;
        // The fields are read from the rates text as it was before this save.
        const GroupRates fields = GroupRatesString(oldRates, group);
        // A reset entry both skips the column update and tells the caller that nothing was written
        // for that rate.
        if (rates.discountUntouched &&
            keepsStoredRate(saved[1], *discount, fields.discount, group, rates.written[0]))
            writtenRates.discount.reset();
        if (rates.profitUntouched &&
            keepsStoredRate(saved[2], *profit, fields.profit, group, rates.written[1]))
            writtenRates.profit.reset();
        QStringList columns;
        std::vector<QVariant> values;
        if (writtenRates.discount) {
            columns.append(QStringLiteral("Ekptosi=?"));
            values.push_back(rateToStore(saved[1], *discount));
        }
        if (writtenRates.profit) {
            columns.append(QStringLiteral("Kerdos=?"));
            values.push_back(rateToStore(saved[2], *profit));
        }
        // The rowid goes last to match the placeholder of the where clause.
        values.push_back(saved[0]);
        // When both stored rates are kept nothing is updated, and rated stays a success.
        if (!columns.isEmpty())
            rated = main.execute(
                QStringLiteral("update RollaTIM set %1 where rowid=?").arg(columns.join(u", ")),
                values);
    } else {
        // A new combination takes both typed rates, whatever the untouched flags say, so both stay
        // in the result.
        rated = main.execute(QStringLiteral("insert into RollaTIM (KoutiID, FyllaID, TyposR, "
                                            "Ekptosi, Kerdos) values (?, ?, ?, ?, ?)"),
                             {key.boxId, key.slatId, key.rollerType(), *discount, *profit});
    }
    if (!rated)
        return rated.error();
    // The commit comes only after the table, rates text and combination were all written.
    if (auto committed = transaction->commit(); !committed)
        return committed.error();
    return writtenRates;
}

Result<RollRateBoxes> ShownRollRates(const Database& main, const RollKey& key,
                                     const GroupRates& group, const WrittenRollRates& written) {
    auto combination = main.selectFirst(
        QStringLiteral("select Ekptosi, Kerdos from RollaTIM where KoutiID=? and FyllaID=? and "
                       "TyposR=? order by rowid limit 1"),
        {key.boxId, key.slatId, key.rollerType()});
    if (!combination)
        return combination.error();
    // A missing combination gives two null values, which savedRate rejects, so the boxes fall back
    // to the group's whole fields.
    const Row saved = combination->value_or(Row{QVariant(), QVariant()});
    return RollRateBoxes{shownRate(saved[0], group.discount, written.discount),
                         shownRate(saved[1], group.profit, written.profit)};
}

void RollRatesWritten::note(const RollKey& key, int group, int box, double value) {
    // Box numbers other than 0 and 1 are ignored; the map is keyed by box and slat alone, without
    // the roller type.
    if (box == 0 || box == 1)
        written_[{key.boxId, key.slatId}][size_t(box)] = WrittenRollRate{group, value};
}

WrittenRollRates RollRatesWritten::fromGroup(const RollKey& key, int group) const {
    const auto ofGroup = [group](const std::optional<WrittenRollRate>& rate) {
        // A rate last written from another group counts as none for this group.
        return rate && rate->group == group ? std::optional<double>(rate->value) : std::nullopt;
    };
    const auto written = last(key);
    return {ofGroup(written[0]), ofGroup(written[1])};
}

std::array<std::optional<WrittenRollRate>, 2> RollRatesWritten::last(const RollKey& key) const {
    const auto found = written_.find({key.boxId, key.slatId});
    // A combination never noted gives two empty entries.
    return found == written_.end() ? std::array<std::optional<WrittenRollRate>, 2>{}
                                   : found->second;
}

QString RollWorkbookName(const RollKey& key) {
    // The field width only pads, so a box ID of 1234 keeps all four digits.
    return QStringLiteral("R%1%2%3")
        .arg(key.rollerType())
        .arg(key.boxId, 3, 10, QLatin1Char('0'))
        .arg(key.slatId, 3, 10, QLatin1Char('0'));
}

void ConvertCentimetreHeadings(PastedPrices& prices) {
    // The first width is read at row 0, column 1, which needs at least one row and two columns.
    if (prices.Rows < 1 || prices.Cols < 2)
        return;
    // Example: a first width of 60 is below 290, so the headings are multiplied by ten and 60
    // becomes 600.
    if (prices.at(0, 1).value_or(0) >= SmallestMillimetreWidth)
        return;
    prices.HeadingsFromCentimetres = true;
    for (int r = 0; r < prices.Rows; ++r) {
        for (int c = 0; c < prices.Cols; ++c) {
            auto& cell = prices.Cells[static_cast<size_t>(r) * prices.Cols + c];
            // Only row 0 and column 0 are scaled, the corner cell among them when it is set; empty
            // cells stay empty.
            if ((r == 0 || c == 0) && cell)
                *cell *= 10;
        }
    }
}
