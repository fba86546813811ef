#pragma once
// Typed parameters: a value by numeric ID in one of six tables, one per kind.
// Rows are set up beforehand; the program only reads them and overwrites
// existing values.

#include <QVariant>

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
// Overwrites an existing parameter; a missing row changes nothing.
bool SetParameter(const Database& db, int id, int kind, const QVariant& value,
                  QString* error = nullptr);

// The same on the process-wide ParameterConnection.
QVariant GetParameter(int id, int kind);
void SetParameter(int id, int kind, const QVariant& value);

// 1 when a Yes/No value is True (-1), else 0.
int IsTrue(const QVariant& value);
