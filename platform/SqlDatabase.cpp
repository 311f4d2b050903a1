#include "platform/SqlDatabase.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>

namespace platform {
namespace {

// SQLite counts every allocation it makes under a lock of its own, for statistics no program
// here reads: a refresh took that lock some forty times per row. The setting is taken only
// before SQLite's first use in the process, so it is made as the program loads.
[[maybe_unused]] const bool kNoMemoryStatistics =
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

QString errorText(const QSqlError& error) {
    QString text = error.databaseText();
    if (text.isEmpty()) {
        text = error.text();
    }
    return text;
}

QVariant boundValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate) {
        return value.toDate().toString(Qt::ISODate);
    }
    return value;
}

// Nothing commits on its own between beginTransaction() and the commit() or rollback() that ends
// the transaction. A full disk makes SQLite take the whole transaction back by itself when the
// statement that met it kept no journal of its own; every statement after it would then be a
// transaction of its own, kept at once, and the caller's work would be kept in part.
int refuseCommitInTransaction(void* handle) {
    const auto* h = static_cast<const detail::SqlHandle*>(handle);
    return h->inOwnTransaction && !h->committing ? 1 : 0;
}

bool isIdentifier(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

QString messageOf(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

}  // namespace

SqlRowStatement::~SqlRowStatement() {
    if (statement_ && handle_->db) {
        handle_->statements.erase(statement_);
        sqlite3_finalize(statement_);
    }
}

SqlRowStatement::SqlRowStatement(SqlRowStatement&& other) noexcept
    : handle_(std::move(other.handle_)),
      statement_(std::exchange(other.statement_, nullptr)),
      sql_(std::move(other.sql_)),
      error_(std::move(other.error_)),
      texts_(std::move(other.texts_)),
      running_(other.running_),
      rowWaiting_(other.rowWaiting_) {}

SqlRowStatement& SqlRowStatement::operator=(SqlRowStatement&& other) noexcept {
    if (this != &other) {
        SqlRowStatement gone(std::move(*this));
        handle_ = std::move(other.handle_);
        statement_ = std::exchange(other.statement_, nullptr);
        sql_ = std::move(other.sql_);
        error_ = std::move(other.error_);
        texts_ = std::move(other.texts_);
        running_ = other.running_;
        rowWaiting_ = other.rowWaiting_;
    }
    return *this;
}

void SqlRowStatement::reset() {
    if (running_) {
        sqlite3_reset(statement_);
        running_ = false;
        rowWaiting_ = false;
    }
}

void SqlRowStatement::bindNull(int index) {
    if (!live()) {
        return;
    }
    reset();
    sqlite3_bind_null(statement_, index + 1);
}

void SqlRowStatement::bind(int index, qint64 value) {
    if (!live()) {
        return;
    }
    reset();
    sqlite3_bind_int64(statement_, index + 1, value);
}

void SqlRowStatement::bind(int index, double value) {
    if (!live()) {
        return;
    }
    reset();
    sqlite3_bind_double(statement_, index + 1, value);
}

void SqlRowStatement::bind(int index, QStringView text) {
    if (!live()) {
        return;
    }
    reset();
    if (text.isNull()) {
        sqlite3_bind_null(statement_, index + 1);
        return;
    }
    // The database keeps its texts in UTF-8: a text in ASCII, as nearly every one of the weekly
    // files is, is narrowed into a buffer this statement keeps, which spares SQLite a conversion
    // and a copy of its own.
    if (texts_.size() <= static_cast<size_t>(index)) {
        texts_.resize(static_cast<size_t>(index) + 1);
    }
    QByteArray& buffer = texts_[static_cast<size_t>(index)];
    const qsizetype size = text.size();
    buffer.resize(size);
    char* out = buffer.data();
    const char16_t* in = text.utf16();
    char16_t any = 0;
    char16_t least = 0xFFFF;
    for (qsizetype i = 0; i < size; ++i) {
        any |= in[i];
        least = std::min(least, in[i]);
        out[i] = static_cast<char>(in[i]);
    }
    if (any >= 0x80) {
        // SQLite converts it, as it converts every text Qt SQL binds.
        sqlite3_bind_text16(statement_, index + 1, in, static_cast<int>(size * sizeof(char16_t)),
                            SQLITE_TRANSIENT);
        return;
    }
    // A text bound with its length is copied by SQLite again each time a check or a trigger
    // reads it, to end it with a NUL; one bound as ending at its NUL (the buffer's own) is read
    // in place. A text that holds a NUL keeps its length, so that it is stored whole.
    sqlite3_bind_text(statement_, index + 1, buffer.constData(),
                      least == 0 ? static_cast<int>(size) : -1, SQLITE_STATIC);
}

void SqlRowStatement::bind(int index, const QDate& date) {
    if (!live()) {
        return;
    }
    reset();
    if (date.isNull()) {
        sqlite3_bind_null(statement_, index + 1);
        return;
    }
    // A refresh binds the one week date to every row: it is formatted once, and each statement
    // keeps a share of the text for as long as it is bound (ended by its NUL, as texts are).
    detail::SqlHandle& handle = *handle_;
    if (date != handle.lastDate) {
        handle.lastDate = date;
        handle.lastDateText = date.toString(Qt::ISODate).toUtf8();
    }
    if (texts_.size() <= static_cast<size_t>(index)) {
        texts_.resize(static_cast<size_t>(index) + 1);
    }
    QByteArray& kept = texts_[static_cast<size_t>(index)];
    kept = handle.lastDateText;
    sqlite3_bind_text(statement_, index + 1, kept.constData(), -1, SQLITE_STATIC);
}

void SqlRowStatement::bind(int index, const QVariant& value) {
    // The types and forms Qt's SQLite driver binds the same values as.
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            bindNull(index);
            return;
        case QMetaType::Int:
            bindNumber(index, value, *static_cast<const int*>(value.constData()));
            return;
        case QMetaType::Bool:
            bindNumber(index, value, *static_cast<const bool*>(value.constData()) ? 1 : 0);
            return;
        case QMetaType::UInt:
            bindNumber(index, value, *static_cast<const uint*>(value.constData()));
            return;
        case QMetaType::LongLong:
            bindNumber(index, value, *static_cast<const qlonglong*>(value.constData()));
            return;
        case QMetaType::Double:
            if (value.isNull()) {
                bindNull(index);
            } else {
                bind(index, *static_cast<const double*>(value.constData()));
            }
            return;
        case QMetaType::QString:
            bind(index, QStringView(*static_cast<const QString*>(value.constData())));
            return;
        case QMetaType::QDate:
            bind(index, *static_cast<const QDate*>(value.constData()));
            return;
        case QMetaType::QByteArray: {
            const auto* bytes = static_cast<const QByteArray*>(value.constData());
            if (!live()) {
                return;
            }
            reset();
            if (bytes->isNull()) {
                sqlite3_bind_null(statement_, index + 1);
            } else {
                sqlite3_bind_blob(statement_, index + 1, bytes->constData(),
                                  static_cast<int>(bytes->size()), SQLITE_STATIC);
            }
            return;
        }
        default:
            break;
    }
    if (value.isNull()) {
        bindNull(index);
        return;
    }
    bind(index, QStringView(value.toString()));
}

void SqlRowStatement::bindNumber(int index, const QVariant& value, qint64 number) {
    if (value.isNull()) {
        bindNull(index);
    } else {
        bind(index, number);
    }
}

void SqlRowStatement::failed() {
    error_ = messageOf(handle_->db);
    sqlite3_reset(statement_);
    running_ = false;
    rowWaiting_ = false;
}

bool SqlRowStatement::step() {
    running_ = true;
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        sqlite3_reset(statement_);
        running_ = false;
        return false;
    }
    failed();
    return false;
}

bool SqlRowStatement::exec() {
    if (!live()) {
        return false;
    }
    reset();
    error_.clear();
    rowWaiting_ = step();
    return error_.isEmpty();
}

bool SqlRowStatement::next() {
    if (!live() || !running_) {
        return false;
    }
    if (rowWaiting_) {
        rowWaiting_ = false;
        return true;
    }
    return step();
}

qint64 SqlRowStatement::int64(int column) const {
    return sqlite3_column_int64(statement_, column);
}

QString SqlRowStatement::columnName(int column) const {
    if (!statement_) {
        return {};
    }
    return QString::fromUtf8(sqlite3_column_name(statement_, column));
}

QVariant SqlRowStatement::value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qint64>(sqlite3_column_int64(statement_, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(statement_, column));
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
            return QVariant(QByteArray(data, sqlite3_column_bytes(statement_, column)));
        }
        case SQLITE_TEXT: {
            const auto* data =
                static_cast<const char16_t*>(sqlite3_column_text16(statement_, column));
            return QVariant(QString::fromUtf16(
                data, sqlite3_column_bytes16(statement_, column) / sizeof(char16_t)));
        }
        default:
            return QVariant(QMetaType::fromType<QString>());
    }
}

int SqlRowStatement::columnCount() const {
    return live() ? sqlite3_column_count(statement_) : 0;
}

int SqlRowStatement::changes() const {
    return live() ? sqlite3_changes(handle_->db) : 0;
}

qint64 SqlRowStatement::lastInsertId() const {
    return live() ? sqlite3_last_insert_rowid(handle_->db) : 0;
}

void SqlRowStatement::finish() {
    if (live()) {
        reset();
    }
}

bool SqlStatement::exec(const QVariantList& values) {
    if (!prepared_) {
        // Qt would run it all the same and answer "Parameter count mismatch".
        ok_ = false;
        return false;
    }
    for (qsizetype i = 0; i < values.size(); ++i) {
        query_.bindValue(static_cast<int>(i), boundValue(values[i]));
    }
    ok_ = query_.exec();
    error_ = ok_ ? QString() : errorText(query_.lastError());
    return ok_;
}

std::unique_ptr<SqlDatabase> SqlDatabase::openExisting(const QString& path, QString* error) {
    return open(path, false, error);
}

std::unique_ptr<SqlDatabase> SqlDatabase::openReadOnly(const QString& path, QString* error) {
    return open(path, true, error);
}

std::unique_ptr<SqlDatabase> SqlDatabase::open(const QString& path, bool readOnly, QString* error) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        if (error) {
            *error = QStringLiteral("The statistics database %1 does not exist.").arg(shown);
        }
        return nullptr;
    }
    if (!info.isFile()) {
        if (error) {
            *error = QStringLiteral("The statistics database %1 is not a file.").arg(shown);
        }
        return nullptr;
    }
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("valmora-sql-%1").arg(++counter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // mode=rw and mode=ro fail when the file is gone, so that even a file removed since the
        // test above is not made again as an empty database.
        db.setDatabaseName(
            QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded) +
            (readOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw")));
        // Both programs may have the file open at once: wait a while for the other's write.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
        QString problem;
        if (!db.open()) {
            problem = errorText(db.lastError());
        } else {
            // SQLite reads the file only at the first statement: a file that is not a database
            // shows here.
            QSqlQuery probe(db);
            if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
                problem = errorText(probe.lastError());
            }
        }
        if (!problem.isEmpty()) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            if (error) {
                *error = QStringLiteral("The statistics database %1 cannot be opened: %2")
                             .arg(shown, problem);
            }
            return nullptr;
        }
    }
    return std::unique_ptr<SqlDatabase>(new SqlDatabase(name, info.absoluteFilePath()));
}

SqlDatabase::SqlDatabase(QString connectionName, QString path)
    : connectionName_(std::move(connectionName)),
      path_(std::move(path)),
      handle_(std::make_shared<detail::SqlHandle>()) {
    const QVariant handle = QSqlDatabase::database(connectionName_, false).driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        handle_->db = *static_cast<sqlite3* const*>(handle.constData());
        sqlite3_commit_hook(handle_->db, refuseCommitInTransaction, handle_.get());
    }
}

SqlDatabase::~SqlDatabase() {
    // Qt closes only a connection none of whose statements is left.
    for (sqlite3_stmt* statement : handle_->statements) {
        sqlite3_finalize(statement);
    }
    handle_->statements.clear();
    handle_->db = nullptr;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

SqlStatement SqlDatabase::prepare(const QString& sql) {
    SqlStatement statement;
    statement.query_ = QSqlQuery(QSqlDatabase::database(connectionName_, false));
    statement.query_.setForwardOnly(true);
    statement.sql_ = sql;
    statement.prepared_ = statement.query_.prepare(sql);
    statement.ok_ = statement.prepared_;
    if (!statement.ok_) {
        statement.error_ = errorText(statement.query_.lastError());
    }
    return statement;
}

SqlRowStatement SqlDatabase::prepareRows(const QString& sql) {
    SqlRowStatement statement;
    statement.handle_ = handle_;
    statement.sql_ = sql;
    if (!handle_->db) {
        statement.error_ = QStringLiteral("The statistics database is not open.");
        return statement;
    }
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare16_v3(handle_->db, sql.utf16(),
                                            static_cast<int>(sql.size() * sizeof(char16_t)),
                                            SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    if (result != SQLITE_OK || !prepared) {
        statement.error_ = messageOf(handle_->db);
        sqlite3_finalize(prepared);
        return statement;
    }
    statement.statement_ = prepared;
    handle_->statements.insert(prepared);
    return statement;
}

SqlStatement SqlDatabase::run(const QString& sql, const QVariantList& values) {
    SqlStatement statement = prepare(sql);
    if (statement.ok()) {
        statement.exec(values);
    }
    return statement;
}

bool SqlDatabase::exec(const QString& sql, const QVariantList& values) {
    const SqlStatement statement = run(sql, values);
    lastError_ = statement.error();
    return statement.ok();
}

bool SqlDatabase::beginTransaction() {
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return false;
    }
    // SQLite opens a file it may not write read-only without a word, and then begins even an
    // immediate transaction as a reading one. Writing back a value the file already holds
    // finds that out now, before any work is done in the transaction.
    int version = 0;
    bool writable = false;
    {
        SqlStatement read = run(QStringLiteral("PRAGMA main.user_version"));
        if (read.ok() && read.next()) {
            version = read.value(0).toInt();
            writable = true;
        } else {
            lastError_ = read.error();
        }
    }
    writable = writable && exec(QStringLiteral("PRAGMA main.user_version = %1").arg(version));
    if (!writable) {
        const QString why = lastError_;
        exec(QStringLiteral("ROLLBACK"));
        lastError_ = why;
    }
    handle_->inOwnTransaction = writable;
    return writable;
}

bool SqlDatabase::commit() {
    handle_->committing = true;
    const bool committed = exec(QStringLiteral("COMMIT"));
    handle_->committing = false;
    endedTransaction();
    return committed;
}

bool SqlDatabase::rollback() {
    const bool rolledBack = exec(QStringLiteral("ROLLBACK"));
    endedTransaction();
    return rolledBack;
}

void SqlDatabase::endedTransaction() {
    // A commit the database refused (another program reading) leaves the transaction open.
    handle_->inOwnTransaction = handle_->db != nullptr && sqlite3_get_autocommit(handle_->db) == 0;
}

bool SqlDatabase::savepoint(const QString& name) {
    if (!isIdentifier(name)) {
        lastError_ = QStringLiteral("Bad savepoint name: %1").arg(name);
        return false;
    }
    return exec(QStringLiteral("SAVEPOINT ") + name);
}

bool SqlDatabase::releaseSavepoint(const QString& name) {
    if (!isIdentifier(name)) {
        lastError_ = QStringLiteral("Bad savepoint name: %1").arg(name);
        return false;
    }
    return exec(QStringLiteral("RELEASE SAVEPOINT ") + name);
}

bool SqlDatabase::rollbackToSavepoint(const QString& name) {
    if (!isIdentifier(name)) {
        lastError_ = QStringLiteral("Bad savepoint name: %1").arg(name);
        return false;
    }
    return exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
}

}  // namespace platform
