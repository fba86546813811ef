/*
 * Reads and writes the price-list columns of one Kufomata row. LoadPriceListRow turns the row's
 * values into a PriceListRow, keeping a null table null and a null or unreadable figure as
 * nullopt. CheckPriceListBoxes turns the window's typed boxes into the optional figures of a
 * PriceListUpdate. SavePriceListRow then writes that update with one statement built only from the
 * columns the update holds.
 */
#include "pricelists/price_list_row.h"

#include "pricelists/box_left_as_shown.h"
#include "shell/number_text.h"
#include "shell/translation.h"
#include "stored_construction/construction_row_fields.h"

#include <QStringList>

namespace {
// A null column gives a null QString, which SavePriceListRow's table lambda writes back as null,
// so a table that was never made and never touched stays null.
QString text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

// A value the driver holds as a number converts directly; one held as text is read by the
// program's decimal parser, and nullopt means that neither worked.
std::optional<double> figure(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok)
        return number;
    return ParseDecimal(value.toString());
}

Result<double> boxFigure(const QString& box, const QString& captionKey) {
    const auto value = AccountingFigureFromBox(box);
    if (!value)
        return Error{Translate(QStringLiteral("LathosTimiSto")).arg(Translate(captionKey))};
    return *value;
}
} // namespace

Result<PriceListRow> LoadPriceListRow(const Database& db, int id) {
    auto found = db.selectFirst(
        QStringLiteral("select ID, TimoBASIC, TimoBASIC2, AlloiTimos, Syndiastikos, NumGen1, "
                       "NumGen2, NumGen3 from Kufomata where ID=?"),
        {id});
    if (!found)
        return found.error();
    if (!found->has_value())
        return Error{Translate(QStringLiteral("DenYparxeiKataskevi")).arg(id)};
    const Row& r = **found;
    PriceListRow row;
    row.id = r[0].toInt();
    row.TimoBASIC = text(r[1]);
    row.TimoBASIC2 = text(r[2]);
    row.AlloiTimos = text(r[3]);
    // A null or unreadable switch counts as off.
    row.Syndiastikos = figure(r[4]).value_or(0) != 0;
    row.NumGen1 = figure(r[5]);
    row.NumGen2 = figure(r[6]);
    row.NumGen3 = figure(r[7]);
    return row;
}

Status CheckPriceListBoxes(const PriceListBoxes& boxes, PriceListUpdate& update) {
    const auto edited = [](const QString& box, const std::optional<QString>& shown) {
        return !BoxLeftAsShown(box, shown);
    };
    // The added value is read before the insect-screen check, so every construction can store it.
    // A figure whose box still shows the stored text is not written, so digits the box rounded
    // away are kept.
    auto added = boxFigure(boxes.addedValue, QStringLiteral("Prostheti axia"));
    if (added) {
        if (edited(boxes.addedValue, boxes.addedValueShown))
            update.NumGen1 = *added;
    } else if (boxes.addedValueOnView) {
        return added.error();
    }
    if (!boxes.insectScreen)
        return {};
    // Discount and profit must both read even when untouched, and discount is checked first, so
    // when both are unreadable the error names discount.
    auto discount = boxFigure(boxes.discount, QStringLiteral("Ekptosi"));
    if (!discount)
        return discount.error();
    auto profit = boxFigure(boxes.profit, QStringLiteral("Kerdos"));
    if (!profit)
        return profit.error();
    if (edited(boxes.discount, boxes.discountShown))
        update.NumGen2 = *discount;
    if (edited(boxes.profit, boxes.profitShown))
        update.NumGen3 = *profit;
    return {};
}

Status SavePriceListRow(const Database& db, int id, const PriceListUpdate& update) {
    if (id < 1)
        return Error{Translate(QStringLiteral("ApothikefsteProtaKataskevi"))};
    // Columns and values are appended in step: each "=?" takes the value at the same place, and id
    // comes last for the where clause. With NumGen1 and NumGen3 set, the statement lists five
    // columns and binds six values.
    QStringList columns = {QStringLiteral("TimoBASIC=?"), QStringLiteral("TimoBASIC2=?"),
                           QStringLiteral("Syndiastikos=?")};
    // A main table never made stays null, as the designers leave it.
    const auto table = [](const QString& text) {
        return text.isNull() ? QVariant() : QVariant(text);
    };
    std::vector<QVariant> values = {table(update.TimoBASIC), table(update.TimoBASIC2),
                                    update.Syndiastikos};
    if (update.NumGen1) {
        columns.append(QStringLiteral("NumGen1=?"));
        values.emplace_back(*update.NumGen1);
    }
    if (update.AlloiTimos) {
        columns.append(QStringLiteral("AlloiTimos=?"));
        values.emplace_back(*update.AlloiTimos);
    }
    if (update.NumGen2) {
        columns.append(QStringLiteral("NumGen2=?"));
        values.emplace_back(*update.NumGen2);
    }
    if (update.NumGen3) {
        columns.append(QStringLiteral("NumGen3=?"));
        values.emplace_back(*update.NumGen3);
    }
    values.emplace_back(id);
    auto transaction = Transaction::begin(db);
    if (!transaction)
        return transaction.error();
    auto changed = db.execute(
        QStringLiteral("update Kufomata set %1 where ID=?").arg(columns.join(QStringLiteral(", "))),
        values);
    if (!changed)
        return changed.error();
    // No row matched, so the row is reported missing and the commit is never reached.
    if (*changed == 0)
        return Error{Translate(QStringLiteral("DenYparxeiKataskevi")).arg(id)};
    return transaction->commit();
}
