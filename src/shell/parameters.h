#pragma once
// Typed parameters: a value by numeric ID in one of six tables, one per kind.
// Rows are set up beforehand; the program only reads them and overwrites
// existing values.

#include "shell/result.h"

#include <QVariant>
#include <optional>

class Database;

enum ParameterKind : int {
    BooleanParameter = 1,
    IntegerParameter = 2,
    SingleParameter = 3,
    Text20Parameter = 4,
    Text250Parameter = 5,
    MemoParameter = 6,
};

// The table of a kind, or an empty text for a kind outside 1..6.
QString ParameterTable(int kind);

// The value of parameter id of the given kind; the 16-bit -1 for a bad id or
// kind (no query runs) and for a missing row. A failed query (a missing
// table) is returned as an error value.
QVariant GetParameter(const Database& db, int id, int kind, QString* error = nullptr);
// Overwrites an existing parameter. Nothing stored is a failure the caller
// must handle: a bad id or kind (no query runs), a text longer than its field
// (20 or 250 characters; nothing is written), a missing row (never created)
// or a failed update.
Status SetParameter(const Database& db, int id, int kind, const QVariant& value);

// The same on the process-wide ParameterConnection.
QVariant GetParameter(int id, int kind);
Status SetParameter(int id, int kind, const QVariant& value);

// The longest text a parameter of that kind holds; nullopt for the kinds
// that hold no bounded text.
std::optional<int> ParameterTextWidth(int kind);

// 1 when a Yes/No value is True (-1), else 0.
int IsTrue(const QVariant& value);
