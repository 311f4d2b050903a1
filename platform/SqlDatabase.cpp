#include "platform/SqlDatabase.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUrl>

#include <atomic>

namespace platform {
namespace {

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

bool isIdentifier(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

}  // namespace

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
    : connectionName_(std::move(connectionName)), path_(std::move(path)) {}

SqlDatabase::~SqlDatabase() {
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
    return writable;
}

bool SqlDatabase::commit() {
    return exec(QStringLiteral("COMMIT"));
}

bool SqlDatabase::rollback() {
    return exec(QStringLiteral("ROLLBACK"));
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
