/*
 * Reads and overwrites typed parameters: the kind picks the table through ParameterTable, and
 * GetParameter and SetParameter build their queries from that table name, so a kind outside 1..6
 * stops both before any query runs. The overloads without a database use the application's
 * ParameterConnection.
 */
#include "shell/parameters.h"

#include "shell/app_state.h"
#include "shell/database.h"

QString ParameterTable(int kind) {
    switch (kind) {
    case BooleanParameter:
        return QStringLiteral("pm_boolean");
    case IntegerParameter:
        return QStringLiteral("pm_integer");
    case SingleParameter:
        return QStringLiteral("pm_single");
    case Text20Parameter:
        return QStringLiteral("pm_keimeno20");
    case Text250Parameter:
        return QStringLiteral("pm_keimeno250");
    case MemoParameter:
        return QStringLiteral("pm_ypomnima");
    default:
        return QString();
    }
}

QVariant GetParameter(const Database& db, int id, int kind, QString* error) {
    // One marker for every miss, a failed query included, whose message goes to error when one is
    // given.
    const QVariant missing(static_cast<qint16>(-1));
    const QString table = ParameterTable(kind);
    if (id < 1 || table.isEmpty())
        return missing;
    // The value is the second column of every parameter table.
    auto row = db.selectFirst(QStringLiteral("select * from %1 where ID=?").arg(table), {id});
    if (!row) {
        if (error)
            *error = row.error().message;
        return missing;
    }
    // The result holds an optional row, empty when no row has this ID; a row with fewer than two
    // columns has no value column.
    if (!row->has_value() || (*row)->size() < 2)
        return missing;
    return (**row)[1];
}

std::optional<int> ParameterTextWidth(int kind) {
    switch (kind) {
    case Text20Parameter:
        return 20;
    case Text250Parameter:
        return 250;
    default:
        return std::nullopt;
    }
}

Status SetParameter(const Database& db, int id, int kind, const QVariant& value) {
    const QString table = ParameterTable(kind);
    if (id < 1 || table.isEmpty())
        return Error{QStringLiteral("There is no parameter %1 of kind %2.").arg(id).arg(kind)};
    // Only the text kinds have a width; a 21-character value for kind 4 is refused before any
    // update.
    if (const auto width = ParameterTextWidth(kind); width && value.toString().size() > *width)
        return Error{QStringLiteral("The value of parameter %1 is longer than %2 characters.")
                         .arg(id)
                         .arg(*width)};
    // Every parameter table has the columns ID, Timi (value), Perigrafi.
    auto changed =
        db.execute(QStringLiteral("update %1 set Timi=? where ID=?").arg(table), {value, id});
    if (!changed)
        return changed.error();
    // The update reports the rows it changed; any count other than 1, such as 0 for an absent ID,
    // is a failure, since rows are never created here.
    if (*changed != 1)
        return Error{QStringLiteral("There is no parameter %1 in %2.").arg(id).arg(table)};
    return {};
}

QVariant GetParameter(int id, int kind) {
    return GetParameter(App().ParameterConnection, id, kind);
}

Status SetParameter(int id, int kind, const QVariant& value) {
    return SetParameter(App().ParameterConnection, id, kind, value);
}

// Only a value that converts to -1 is true; 1, "True" or a non-number give 0.
int IsTrue(const QVariant& value) {
    bool ok = false;
    const long long v = value.toLongLong(&ok);
    return ok && v == -1 ? 1 : 0;
}
