#include "tools/demo/StatsDatabaseFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <unistd.h>

#include <atomic>
#include <cstdio>

// The schema is compiled into this static library; the call keeps the linker from dropping it.
static void initSchemaResource() {
    Q_INIT_RESOURCE(stats_schema);
}

namespace demo {
namespace {

bool fail(QString* error, const QString& message) {
    if (error) {
        *error = message;
    }
    return false;
}

// Runs every statement of the schema on a new, empty file.
bool buildDatabase(const QString& file, QString* error) {
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("valmora-schema-%1").arg(++counter);
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open()) {
            problem = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("BEGIN"))) {
                problem = query.lastError().text();
            }
            for (const QString& statement : statsSchemaStatements()) {
                if (problem.isEmpty() && !query.exec(statement)) {
                    problem = query.lastError().text() + QStringLiteral(" in: ") + statement;
                }
            }
            if (problem.isEmpty() && !query.exec(QStringLiteral("COMMIT"))) {
                problem = query.lastError().text();
            }
            query = QSqlQuery();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return problem.isEmpty() || fail(error, problem);
}

bool syncFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && ::fsync(file.handle()) == 0;
}

}  // namespace

QStringList statsSchemaStatements() {
    initSchemaResource();
    QFile file(QStringLiteral(":/valmora/schema.sql"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A statement ends with the line that ends in ";".
    QStringList statements;
    QString current;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QStringLiteral("--"))) {
            continue;
        }
        current += raw + u'\n';
        if (line.endsWith(u';')) {
            statements.append(current.trimmed());
            current.clear();
        }
    }
    return statements;
}

bool makeStatsDatabase(const QString& path, ExistingDatabase existing, QString* error,
                       const DatabaseFilling& fill) {
    const QFileInfo target(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (existing == ExistingDatabase::Keep && target.exists()) {
        return fail(error, QStringLiteral("%1 already exists; it is left as it is.").arg(shown));
    }
    if (target.exists() && !target.isFile()) {
        return fail(error, QStringLiteral("%1 is not a file.").arg(shown));
    }
    QTemporaryFile temporary(target.absolutePath() + u'/' + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        return fail(error, QStringLiteral("Cannot write into %1: %2")
                               .arg(QDir::toNativeSeparators(target.absolutePath()),
                                    temporary.errorString()));
    }
    temporary.close();
    if (!buildDatabase(temporary.fileName(), error)) {
        return false;
    }
    if (fill) {
        const auto db = platform::SqlDatabase::openExisting(temporary.fileName(), error);
        if (!db) {
            return false;
        }
        // Nothing is under the file's name until it is complete, so the fill need not wait for
        // the disk: without this, a large fill spilled its cache through a synced journal again
        // and again. The whole file is synced once before it takes its name.
        for (const char* pragma : {"PRAGMA synchronous = OFF", "PRAGMA journal_mode = MEMORY",
                                   "PRAGMA cache_size = -65536"}) {
            db->exec(QString::fromLatin1(pragma));
        }
        if (!fill(*db, error)) {
            return false;
        }
    }
    if (fill && !syncFile(temporary.fileName())) {
        return fail(error, QStringLiteral("Cannot write %1.").arg(shown));
    }
    if (existing == ExistingDatabase::Keep) {
        // Never replaces a file that appeared meanwhile.
        if (!QFile::rename(temporary.fileName(), target.absoluteFilePath())) {
            return fail(error, QStringLiteral("Cannot create %1.").arg(shown));
        }
    } else if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                           QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        return fail(error, QStringLiteral("Cannot replace %1.").arg(shown));
    }
    temporary.setAutoRemove(false);
    return true;
}

}  // namespace demo
