/*
 * Wraps SQLCipher's C interface. Database owns a connection handle, and Statement owns one
 * prepared statement along with the connection pointer and path its error messages need.
 * Transaction issues BEGIN IMMEDIATE, COMMIT and ROLLBACK through a pointer to a Database, which
 * must therefore outlive it and stay in place. Every failure passes through describe, which turns
 * busy, locked and corrupt codes into translated messages.
 */
#include "shell/database.h"

#include "shell/translation.h"

// Defined before the header is included so that the header declares sqlite3_key.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFileInfo>

namespace {
// A network folder may be busy for a moment while another workstation writes.
constexpr int BusyTimeoutMs = 5000;

QString fileNameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// Busy and locked codes become the in-use message, and masking with 0xff reduces an extended
// corrupt code to SQLITE_CORRUPT. Any other failure reads as "path: what (reason)", with the
// reason taken from the connection when there is one and from the bare code otherwise.
Error describe(sqlite3* db, int code, const QString& file, const QString& what) {
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return Error{DatabaseInUseMessage(file)};
    if ((code & 0xff) == SQLITE_CORRUPT)
        return Error{DamagedDatabaseMessage(file)};
    const QString reason =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    return Error{QStringLiteral("%1: %2 (%3)").arg(file, what, reason)};
}
} // namespace

// The user meets these two on opening and on saving, in the middle of the
// program's own sentences: they are its own texts too, in the interface
// language.
QString DamagedDatabaseMessage(const QString& file) {
    // The damaged message shows the full native path; the in-use message below shows only the file
    // name.
    return TranslateMessage(QStringLiteral("Vasi katestrammeni"))
        .arg(QDir::toNativeSeparators(file));
}

QString DatabaseInUseMessage(const QString& file) {
    return TranslateMessage(QStringLiteral("Vasi se xrisi apo allo xristi")).arg(fileNameOf(file));
}

// ---------------------------------------------------------------- Statement

Statement::Statement(sqlite3* db, sqlite3_stmt* stmt, QString file)
    : db_(db), stmt_(stmt), file_(std::move(file)) {}

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)),
      file_(std::move(other.file_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // The statement held until now is finalized before the other's is taken over, so none is
        // leaked.
        if (stmt_)
            sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
        file_ = std::move(other.file_);
    }
    return *this;
}

Statement::~Statement() {
    if (stmt_)
        sqlite3_finalize(stmt_);
}

Error Statement::failure(const char* what) const {
    return describe(db_, sqlite3_errcode(db_), file_, QString::fromUtf8(what));
}

Status Statement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(stmt_, index, value.toBool() ? -1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::SChar:
        case QMetaType::Long:
        case QMetaType::ULong:
            // Every integer kind goes through toLongLong into one 64-bit integer.
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the local
            // array is gone when the statement runs.
            rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(),
                                     static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        // Any other type, such as a date, is bound as its toString text in UTF-8.
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt_, index, text.constData(),
                                     static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        return failure("cannot bind a value");
    return {};
}

Status Statement::bindAll(const std::vector<QVariant>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (auto s = bind(static_cast<int>(i + 1), values[i]); !s)
            return s;
    }
    return {};
}

Result<bool> Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any code other than ROW or DONE is an error, described with the code that step returned.
    return describe(db_, rc, file_, QStringLiteral("statement failed"));
}

// The return of sqlite3_reset is ignored, so this always succeeds. Clearing the bindings sets
// every parameter back to NULL, so a reused statement must be bound in full again.
Status Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return {};
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int index) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, index));
}

QVariant Statement::column(int index) const {
    // Each value keeps its stored type: integers become qlonglong, reals double, text QString,
    // blobs QByteArray, and NULL an invalid QVariant.
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt_, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, index));
    case SQLITE_TEXT: {
        // The text is fetched before its byte count, so the count is that of the UTF-8 form; this
        // also keeps embedded zero bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, index)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, index));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, index)));
    }
    default:
        return QVariant();
    }
}

Row Statement::row() const {
    Row r;
    const int n = columnCount();
    r.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        r.push_back(column(i));
    return r;
}

// ----------------------------------------------------------------- Database

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)),
      prepared_(other.prepared_) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // The connection held so far is closed before the other's is taken over.
        close();
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
        prepared_ = other.prepared_;
    }
    return *this;
}

Database::~Database() {
    close();
}

void Database::close() {
    // sqlite3_close_v2 defers the real close until the connection's remaining statements are
    // finalized, so a Statement that outlives its Database can still finalize. Nulling db_ makes a
    // second close do nothing.
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

Error Database::failure(const QString& what) const {
    return describe(db_, db_ ? sqlite3_errcode(db_) : SQLITE_MISUSE, path_, what);
}

Result<Database> Database::openWithFlags(const QString& path, const QString& password, int flags) {
    Database db;
    db.path_ = path;
    const QByteArray file = path.toUtf8();
    // sqlite3_open_v2 can hand back a handle even when it fails, so the handle is closed after its
    // message is read.
    const int rc = sqlite3_open_v2(file.constData(), &db.db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        Error e = describe(db.db_, rc, path, QStringLiteral("cannot open the file"));
        db.close();
        return e;
    }
    sqlite3_busy_timeout(db.db_, BusyTimeoutMs);
    // Returns after this point leave db to its destructor, which closes the handle.
    if (!password.isEmpty()) {
        const QByteArray key = password.toUtf8();
        // The key must be set before the first read, since that read is what decrypts the file.
        if (sqlite3_key(db.db_, key.constData(), static_cast<int>(key.size())) != SQLITE_OK)
            return db.failure(QStringLiteral("cannot set the database key"));
    }
    // The first read is what detects a wrong key or a file that is no database.
    char* message = nullptr;
    const int check =
        sqlite3_exec(db.db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &message);
    sqlite3_free(message);
    if (check != SQLITE_OK) {
        if (check == SQLITE_BUSY || check == SQLITE_LOCKED)
            return Error{DatabaseInUseMessage(path)};
        if ((check & 0xff) == SQLITE_CORRUPT)
            return Error{DamagedDatabaseMessage(path)};
        return Error{TranslateMessage(QStringLiteral("Vasi allou programmatos"))
                         .arg(QDir::toNativeSeparators(path))};
    }
    // A shared network folder needs the classic rollback journal.
    sqlite3_exec(db.db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    return db;
}

Result<Database> Database::open(const QString& path, const QString& password) {
    // Checking first gives a clear missing-file message instead of an open error, and a folder
    // path is refused as well.
    if (!QFileInfo(path).isFile())
        return Error{TranslateMessage(QStringLiteral("Vasi den yparxei"))
                         .arg(QDir::toNativeSeparators(path))};
    return openWithFlags(path, password, SQLITE_OPEN_READWRITE);
}

Result<Database> Database::create(const QString& path, const QString& password) {
    // With the create flag, an existing file is opened rather than replaced; writeDatabase removes
    // it first.
    return openWithFlags(path, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

Result<Statement> Database::prepare(const QString& sql) const {
    if (!db_)
        return Error{QStringLiteral("%1: the database is not open.").arg(path_)};
    // The count goes up before preparing, so a prepare that fails is counted too.
    ++prepared_;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc =
        sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        Error e = failure(QStringLiteral("cannot prepare a query"));
        sqlite3_finalize(stmt);
        return e;
    }
    return Statement(db_, stmt, path_);
}

Result<Statement> Database::prepareBound(const QString& sql,
                                         const std::vector<QVariant>& values) const {
    auto stmt = prepare(sql);
    if (!stmt)
        return stmt;
    if (auto b = stmt->bindAll(values); !b)
        return b.error();
    return stmt;
}

Result<int> Database::execute(const QString& sql, const std::vector<QVariant>& values) const {
    auto stmt = prepareBound(sql, values);
    if (!stmt)
        return stmt.error();
    for (;;) {
        auto more = stmt->step();
        if (!more)
            return more.error();
        if (!*more)
            break;
    }
    // sqlite3_changes gives the number of rows changed by the most recent insert, update or delete
    // on this connection.
    return sqlite3_changes(db_);
}

Result<std::vector<Row>> Database::select(const QString& sql,
                                          const std::vector<QVariant>& values) const {
    auto stmt = prepareBound(sql, values);
    if (!stmt)
        return stmt.error();
    std::vector<Row> rows;
    for (;;) {
        auto more = stmt->step();
        if (!more)
            return more.error();
        if (!*more)
            break;
        rows.push_back(stmt->row());
    }
    return rows;
}

Result<std::optional<Row>> Database::selectFirst(const QString& sql,
                                                 const std::vector<QVariant>& values) const {
    auto stmt = prepareBound(sql, values);
    if (!stmt)
        return stmt.error();
    // Only the first row is read; the statement is finalized with the rest unread when stmt goes
    // out of scope.
    auto more = stmt->step();
    if (!more)
        return more.error();
    if (!*more)
        return std::optional<Row>();
    return std::optional<Row>(stmt->row());
}

Status Database::executeScript(const QString& sql) const {
    if (!db_)
        return Error{QStringLiteral("%1: the database is not open.").arg(path_)};
    char* message = nullptr;
    const QByteArray text = sql.toUtf8();
    // sqlite3_exec runs the statements in order and stops at the first failure. Changes made by
    // earlier statements stay unless a transaction surrounds the call, as it does in
    // writeDatabase.
    const int rc = sqlite3_exec(db_, text.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        Error e{QStringLiteral("%1: %2").arg(path_, QString::fromUtf8(message ? message : ""))};
        sqlite3_free(message);
        return e;
    }
    return {};
}

bool Database::isReadOnly() const {
    // False when the connection is closed; sqlite3_db_readonly returns 1 when the main schema is
    // read-only.
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

long long Database::lastInsertId() const {
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

// -------------------------------------------------------------- Transaction

Result<Transaction> Transaction::begin(const Database& db) {
    // IMMEDIATE takes the write lock at once, so another writer makes begin fail after the busy
    // timeout rather than a later statement.
    if (auto r = db.execute(QStringLiteral("BEGIN IMMEDIATE")); !r)
        return r.error();
    return Transaction(&db);
}

Transaction::Transaction(Transaction&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Transaction::~Transaction() {
    // A failed rollback cannot be reported from a destructor, so it is ignored.
    if (db_)
        (void)db_->execute(QStringLiteral("ROLLBACK"));
}

Status Transaction::commit() {
    if (!db_)
        return Error{QStringLiteral("the transaction has already ended")};
    auto r = db_->execute(QStringLiteral("COMMIT"));
    if (!r)
        return r.error();
    // db_ is cleared only after COMMIT succeeds. A failed COMMIT leaves it set, so the destructor
    // rolls back; after a success, a second commit reports that the transaction has ended.
    db_ = nullptr;
    return {};
}
