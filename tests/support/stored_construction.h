#pragma once
// What the catalogue's table holds of a construction, read as a test checks
// a save.

#include "shell/database.h"

#include <QLatin1String>
#include <QString>
#include <QVariant>

// One column of the construction with that ID; a null value when the row or
// the column cannot be read.
inline QVariant StoredConstructionColumn(const Database& db, int id, const char* name) {
    auto r = db.selectFirst(
        QStringLiteral("SELECT %1 FROM Kufomata WHERE ID=?").arg(QLatin1String(name)), {id});
    return r && r->has_value() ? (**r)[0] : QVariant();
}

// The highest ID of the table: the row a save has just added.
inline int LastConstructionId(const Database& db) {
    auto r = db.selectFirst(QStringLiteral("SELECT MAX(ID) FROM Kufomata"));
    return r && r->has_value() ? (**r)[0].toInt() : 0;
}
