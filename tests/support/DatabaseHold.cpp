/*
 * Opens its own named QSQLITE connection to the file and begins an exclusive transaction; the
 * destructor rolls it back, closes the connection and removes it by name.
 */
#include "support/DatabaseHold.h"

#include <QSqlDatabase>
#include <QSqlQuery>

DatabaseHold::DatabaseHold(const QString& path) {
    // The counter gives each hold a unique connection name, so several holds can exist at once.
    static int count = 0;
    connection_ = QStringLiteral("database-hold-%1").arg(++count);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path);
    // An exclusive transaction keeps even readers out once it has written its lock.
    holding_ = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
}

DatabaseHold::~DatabaseHold() {
    {
        // Scoped so that this handle is gone before removeDatabase.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isOpen()) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection_);
}
