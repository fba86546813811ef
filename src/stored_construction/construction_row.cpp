/*
 * Reads, adds and rewrites a construction's row of Kufomata as a ConstructionRow. Loading selects
 * every field by position and turns nulls into empty texts and 0. Writing builds the column list
 * and the value list from the same row: the always-written columns come first, and the first
 * figure and the other prices follow only when set. The plain writes open their own transaction;
 * the InTransaction ones run inside the caller's.
 */
#include "stored_construction/construction_row.h"

#include "shell/number_text.h"

#include <QStringList>

namespace {
// Written by every save, in this order.
const QStringList WrittenColumns = {
    QStringLiteral("Katigoria"), QStringLiteral("Perigrafi"), QStringLiteral("Kodekf"),
    QStringLiteral("NumTxt1"),   QStringLiteral("NumTxt2"),   QStringLiteral("MinMaxKuf"),
    QStringLiteral("NewKerdos"), QStringLiteral("Ergatora"),  QStringLiteral("Prosteta"),
    QStringLiteral("fores"),     QStringLiteral("Korbel"),
};
const QString FirstFigureColumn = QStringLiteral("NumGen1");

// The values must stay in the order of writtenColumns, since value i binds column i; both
// functions append the two optional ones in the same order, NumGen1 then AlloiTimos.
std::vector<QVariant> writtenValues(const ConstructionRow& row) {
    std::vector<QVariant> values = {
        row.Katigoria, row.Perigrafi, row.Kodekf,   row.NumTxt1, row.NumTxt2, row.MinMaxKuf,
        row.NewKerdos, row.Ergatora,  row.Prosteta, row.fores,   row.Korbel,
    };
    if (row.NumGen1)
        values.emplace_back(*row.NumGen1);
    if (row.AlloiTimos)
        values.emplace_back(*row.AlloiTimos);
    return values;
}

QStringList writtenColumns(const ConstructionRow& row) {
    QStringList columns = WrittenColumns;
    if (row.NumGen1)
        columns.append(FirstFigureColumn);
    if (row.AlloiTimos)
        columns.append(QStringLiteral("AlloiTimos"));
    return columns;
}

QString text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

// The figures are numbers; an older row may hold one as text.
double figure(const QVariant& value) {
    if (value.isNull())
        return 0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok)
        return number;
    return ParseDecimal(value.toString()).value_or(0);
}
} // namespace

Result<ConstructionRow> LoadConstructionRow(const Database& db, int id) {
    auto found = FindConstructionRow(db, id);
    if (!found)
        return found.error();
    if (!found->has_value())
        return Error{QStringLiteral("construction %1 does not exist").arg(id)};
    return std::move(**found);
}

Result<std::optional<ConstructionRow>> FindConstructionRow(const Database& db, int id) {
    auto found = db.selectFirst(
        QStringLiteral(
            "SELECT Katigoria, Perigrafi, Kodekf, NumTxt1, NumTxt2, NumGen1, NumGen2, "
            "NumGen3, MinMaxKuf, fores, Korbel, NewKerdos, Ergatora, Prosteta, AlloiTimos "
            "FROM Kufomata WHERE ID=?"),
        {id});
    if (!found)
        return found.error();
    if (!found->has_value())
        return std::optional<ConstructionRow>();
    // The indices follow the SELECT list, not the written order: NumGen1 is r[5] here, although a
    // save writes it after Korbel.
    const Row& r = **found;
    ConstructionRow row;
    row.Katigoria = r[0].toInt();
    row.Perigrafi = text(r[1]);
    row.Kodekf = text(r[2]);
    row.NumTxt1 = text(r[3]);
    row.NumTxt2 = text(r[4]);
    row.NumGen1 = figure(r[5]);
    row.NumGen2 = figure(r[6]);
    row.NumGen3 = figure(r[7]);
    row.MinMaxKuf = text(r[8]);
    row.fores = text(r[9]);
    row.Korbel = text(r[10]);
    row.NewKerdos = text(r[11]);
    row.Ergatora = text(r[12]);
    row.Prosteta = text(r[13]);
    // AlloiTimos stays unset for a null column, so saving a loaded row never writes it where it
    // was null; an empty but non-null text is kept and written back.
    if (!r[14].isNull())
        row.AlloiTimos = text(r[14]);
    return std::optional<ConstructionRow>(std::move(row));
}

Result<int> InsertConstructionRowInTransaction(const Database& db, const ConstructionRow& row) {
    const QStringList columns = writtenColumns(row);
    // One placeholder per column; with both optional fields set there are 13.
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    auto added =
        db.execute(QStringLiteral("INSERT INTO Kufomata (%1) VALUES (%2)")
                       .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   writtenValues(row));
    if (!added)
        return added.error();
    return static_cast<int>(db.lastInsertId());
}

Result<int> InsertConstructionRow(const Database& db, const ConstructionRow& row) {
    auto transaction = Transaction::begin(db);
    if (!transaction)
        return transaction.error();
    auto id = InsertConstructionRowInTransaction(db, row);
    // A failed insert returns before the commit, so nothing is committed.
    if (!id)
        return id;
    if (auto committed = transaction->commit(); !committed)
        return committed.error();
    return id;
}

Status UpdateConstructionRowInTransaction(const Database& db, int id, const ConstructionRow& row) {
    QStringList assignments;
    for (const QString& column : writtenColumns(row))
        assignments.append(column + QStringLiteral("=?"));
    std::vector<QVariant> values = writtenValues(row);
    // The ID goes last, to bind the placeholder of the WHERE clause after every SET value.
    values.emplace_back(id);
    auto changed = db.execute(QStringLiteral("UPDATE Kufomata SET %1 WHERE ID=?")
                                  .arg(assignments.join(QStringLiteral(", "))),
                              values);
    if (!changed)
        return changed.error();
    // An affected-row count other than 1 (0 when the ID is gone) is reported as an error, and no
    // insert follows.
    if (*changed != 1)
        return Error{QStringLiteral("construction %1 no longer exists").arg(id)};
    return {};
}

Status UpdateConstructionRow(const Database& db, int id, const ConstructionRow& row) {
    auto transaction = Transaction::begin(db);
    if (!transaction)
        return transaction.error();
    if (auto changed = UpdateConstructionRowInTransaction(db, id, row); !changed)
        return changed;
    return transaction->commit();
}
