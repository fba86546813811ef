#pragma once
// The three data files are SQLCipher databases. Every value reaches SQL as a
// bound parameter; table and column names come only from fixed lists in the
// code. A write of several statements runs inside one Transaction.

#include "shell/result.h"

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

using Row = std::vector<QVariant>;

class Statement {
public:
    Statement() = default;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Binds a value to the 1-based parameter index: null, integer, bool
    // (stored -1/0 like the original Yes/No columns), double, text or bytes.
    Status bind(int index, const QVariant& value);
    Status bindAll(const std::vector<QVariant>& values);

    // Runs one step: true when a row is available, false when done.
    Result<bool> step();
    Status reset();

    int columnCount() const;
    QString columnName(int index) const;
    QVariant column(int index) const;
    Row row() const;

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* stmt, QString file);
    Error failure(const char* what) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    QString file_;
};

class Database {
public:
    Database() = default;
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Opens an existing file read-write (never creates one), keys it and runs
    // a first query, so that a wrong key or a foreign file fails here. An
    // empty password opens an unencrypted file.
    static Result<Database> open(const QString& path, const QString& password);
    // Creates a new, empty database file keyed with the password.
    static Result<Database> create(const QString& path, const QString& password);

    bool isOpen() const { return db_ != nullptr; }
    // Whether the file opened for reading only (no write permission).
    bool isReadOnly() const;
    void close();
    const QString& path() const { return path_; }

    Result<Statement> prepare(const QString& sql) const;
    Result<Statement> prepareBound(const QString& sql, const std::vector<QVariant>& values) const;
    // Runs one statement with bound values; returns the number of rows changed.
    Result<int> execute(const QString& sql, const std::vector<QVariant>& values = {}) const;
    Result<std::vector<Row>> select(const QString& sql,
                                    const std::vector<QVariant>& values = {}) const;
    Result<std::optional<Row>> selectFirst(const QString& sql,
                                           const std::vector<QVariant>& values = {}) const;
    // Runs a script of fixed statements shipped with the program (schema, seed).
    Status executeScript(const QString& sql) const;

    long long lastInsertId() const;
    // How many statements this connection prepared; lets tests see that a
    // refused call never reached the database.
    long long statementsPrepared() const { return prepared_; }

private:
    static Result<Database> openWithFlags(const QString& path, const QString& password, int flags);
    Error failure(const QString& what) const;

    sqlite3* db_ = nullptr;
    QString path_;
    mutable long long prepared_ = 0;
};

// Rolls back unless committed, so an early return or a failed statement leaves
// the database as it was.
class Transaction {
public:
    static Result<Transaction> begin(const Database& db);
    Transaction(Transaction&& other) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();
    Status commit();

private:
    explicit Transaction(const Database* db) : db_(db) {}
    const Database* db_ = nullptr;
};

// The message shown when a database file is locked by another user, in the
// interface language.
QString DatabaseInUseMessage(const QString& file);
// The message shown when the database engine finds a file corrupt, in the
// interface language.
QString DamagedDatabaseMessage(const QString& file);
