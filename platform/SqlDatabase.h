#pragma once

#include <QByteArray>
#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <unordered_set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The statistics database through Qt SQL (SQLite). Every value that comes from a file or from the
// user reaches SQL as a bound value, never as part of the SQL text.
namespace platform {

class SqlDatabase;

namespace detail {
// The connection's SQLite handle as the row statements use it; gone (null) once the database
// is closed, which finalizes every row statement still alive first.
struct SqlHandle {
    sqlite3* db = nullptr;
    std::unordered_set<sqlite3_stmt*> statements;
    QDate lastDate;
    QByteArray lastDateText;
    // Between beginTransaction() and the commit() or rollback() that ends it.
    bool inOwnTransaction = false;
    bool committing = false;
};
}  // namespace detail

// One prepared statement. Values are bound by position in the order of the placeholders ("?" or
// ":name"); a QDate is bound as its ISO text yyyy-MM-dd, the form the database stores dates in.
class SqlStatement {
public:
    // Binds `values` and runs the statement; false when it is refused (see error()). A statement
    // the database refused to prepare is never run: its error stays the reason the database
    // gave, which names the table or column it is missing.
    bool exec(const QVariantList& values = {});
    // Steps to the next row of a query's result; false after the last row.
    bool next() { return query_.next(); }
    QVariant value(int column) const { return query_.value(column); }
    QVariant value(const QString& column) const { return query_.value(column); }
    // The key the database gave the row the last INSERT added.
    QVariant lastInsertId() const { return query_.lastInsertId(); }
    bool ok() const { return ok_; }
    // Whether the database took the statement; it can run again after a refused run.
    bool prepared() const { return prepared_; }
    const QString& sql() const { return sql_; }
    QString error() const { return error_; }
    // The Qt query itself, for what the methods above do not cover (column names of a result).
    QSqlQuery& query() { return query_; }

private:
    friend class SqlDatabase;
    SqlStatement() = default;
    QSqlQuery query_;
    QString sql_;
    bool prepared_ = false;
    bool ok_ = false;
    QString error_;
};

// A statement run for many rows (the statistics refresh's inserts and probes), prepared once
// and bound through SQLite's own interface: no QVariant list, no Qt SQL result and no copy of a
// text in between. Values are bound by position from 0 and stay bound until bound again; a text
// is kept by the statement until it is bound again. Values are stored exactly as SqlStatement
// stores the same QVariant.
class SqlRowStatement {
public:
    SqlRowStatement() = default;
    ~SqlRowStatement();
    SqlRowStatement(SqlRowStatement&& other) noexcept;
    SqlRowStatement& operator=(SqlRowStatement&& other) noexcept;
    SqlRowStatement(const SqlRowStatement&) = delete;
    SqlRowStatement& operator=(const SqlRowStatement&) = delete;

    bool prepared() const { return statement_ != nullptr; }
    const QString& sql() const { return sql_; }
    // Why the statement was refused, when it was prepared or last run.
    const QString& error() const { return error_; }

    void bindNull(int index);
    void bind(int index, qint64 value);
    void bind(int index, int value) { bind(index, static_cast<qint64>(value)); }
    void bind(int index, double value);
    // A null text is NULL; an empty one is ''.
    void bind(int index, QStringView text);
    void bind(int index, const QString& text) { bind(index, QStringView(text)); }
    // As its ISO text yyyy-MM-dd; a null date is NULL.
    void bind(int index, const QDate& date);
    // As SqlStatement binds the same value.
    void bind(int index, const QVariant& value);

    // Runs the statement with the values bound. A query stands before its first row (next()).
    bool exec();
    // Steps to the next row of a query's result; false after the last row or on an error.
    bool next();
    qint64 int64(int column) const;
    // A column of the current row as Qt SQL gives it: qint64, double, QString, QByteArray, or
    // a null QVariant.
    QVariant value(int column) const;
    int columnCount() const;
    // The name of a column of the result, as the query gives it.
    QString columnName(int column) const;
    // Rows the last exec() changed, and the key of the row the last INSERT added.
    int changes() const;
    qint64 lastInsertId() const;
    // Ends reading a query's result before its last row, so that it holds no read open.
    void finish();

private:
    friend class SqlDatabase;
    // Prepared, and its database still open.
    bool live() const { return statement_ != nullptr && handle_->db != nullptr; }
    bool step();
    void reset();
    void failed();
    void bindNumber(int index, const QVariant& value, qint64 number);
    std::shared_ptr<detail::SqlHandle> handle_;
    sqlite3_stmt* statement_ = nullptr;
    QString sql_;
    QString error_;
    std::vector<QByteArray> texts_;  // the bound texts, by parameter
    bool running_ = false;           // stepped since the last reset
    bool rowWaiting_ = false;
};

// One connection to a database file that already exists. Statements must be gone before their
// database is: the connection is closed and removed when the object is destroyed.
class SqlDatabase {
public:
    // Opens the database at `path` for reading and writing. A missing file is an error and is
    // never created in its place; a file that is not a database is an error too. On failure
    // `error` holds a message for the user.
    static std::unique_ptr<SqlDatabase> openExisting(const QString& path, QString* error = nullptr);
    // The same for reading only: nothing is ever written to the file or made in its place.
    static std::unique_ptr<SqlDatabase> openReadOnly(const QString& path, QString* error = nullptr);

    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    QString path() const { return path_; }

    // Prepares `sql` once, for running it with different values (ok() is false when the SQL is
    // refused; error() says why).
    SqlStatement prepare(const QString& sql);
    // Prepares and runs `sql` with `values`; for a query, step through the result with next().
    SqlStatement run(const QString& sql, const QVariantList& values = {});
    // Runs `sql` with `values` and tells only whether it succeeded; lastError() says why not.
    bool exec(const QString& sql, const QVariantList& values = {});
    // Prepares `sql` for running it row by row through SQLite's own interface (prepared() is
    // false when the SQL is refused; error() says why).
    SqlRowStatement prepareRows(const QString& sql);

    // Transactions and savepoints. A savepoint name is a plain identifier (letters, digits, '_').
    // A transaction is for writing: it takes the write lock at once, and a database that cannot
    // be written (a read-only file, which SQLite opens read-only without a word) refuses it
    // here, before any work is done in it.
    bool beginTransaction();
    bool commit();
    bool rollback();
    bool savepoint(const QString& name);
    bool releaseSavepoint(const QString& name);
    bool rollbackToSavepoint(const QString& name);

    // The message of the last statement that failed through exec() or the transaction calls.
    QString lastError() const { return lastError_; }

private:
    SqlDatabase(QString connectionName, QString path);
    static std::unique_ptr<SqlDatabase> open(const QString& path, bool readOnly, QString* error);
    void endedTransaction();
    QString connectionName_;
    QString path_;
    QString lastError_;
    std::shared_ptr<detail::SqlHandle> handle_;
};

// A transaction that is rolled back unless it is committed before it goes out of scope.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& db) : db_(db), active_(db.beginTransaction()) {}
    ~SqlTransaction() {
        if (active_) {
            db_.rollback();
        }
    }
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    // False when the transaction could not be started.
    bool isActive() const { return active_; }
    bool commit() {
        if (!active_) {
            return false;
        }
        active_ = false;
        return db_.commit();
    }

private:
    SqlDatabase& db_;
    bool active_;
};

// A savepoint that undoes everything since it was set unless it is released before it goes out
// of scope; either way it is gone afterwards.
class SqlSavepoint {
public:
    SqlSavepoint(SqlDatabase& db, QString name)
        : db_(db), name_(std::move(name)), active_(db.savepoint(name_)) {}
    ~SqlSavepoint() {
        if (active_) {
            db_.rollbackToSavepoint(name_);
            db_.releaseSavepoint(name_);
        }
    }
    SqlSavepoint(const SqlSavepoint&) = delete;
    SqlSavepoint& operator=(const SqlSavepoint&) = delete;
    bool isActive() const { return active_; }
    bool release() {
        if (!active_) {
            return false;
        }
        active_ = false;
        return db_.releaseSavepoint(name_);
    }

private:
    SqlDatabase& db_;
    QString name_;
    bool active_;
};

}  // namespace platform
