#include "client/files/WeekSwapJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include "platform/AtomicFile.h"
#include "platform/Paths.h"

namespace {

const QString kKind = QStringLiteral("valmora week swap");
constexpr int kVersion = 1;

// A journal of the largest swap is a few kilobytes a thousand files; nothing near this is one.
constexpr qint64 kMaxJournalBytes = 16 * 1024 * 1024;

// A path of the journal, made absolute; empty when it is not a path into the game folder.
QString placed(const QString& base, const QJsonValue& value) {
    const QString stored = value.toString();
    if (stored.isEmpty() || QDir::isAbsolutePath(stored)) {
        return QString();
    }
    const QString path = QDir::cleanPath(base + u'/' + stored);
    return platform::relativeBelow(base, path).isEmpty() ? QString() : path;
}

}  // namespace

QString WeekSwapJournalPath() {
    return platform::programPath(QString::fromLatin1(WeekSwapJournal::kFileName));
}

bool WriteWeekSwapJournal(const QString& base, const WeekSwapRecord& record, QString* error) {
    bool inside = true;
    const auto paths = [&](const QStringList& list) {
        QJsonArray array;
        for (const QString& path : list) {
            const QString relative = platform::relativeBelow(base, path);
            inside = inside && !relative.isEmpty();
            array.append(relative);
        }
        return array;
    };
    QJsonArray moves;
    for (const auto& [from, to] : record.moves) {
        moves.append(paths({from, to}));
    }
    QJsonObject object;
    object.insert(QStringLiteral("journal"), kKind);
    object.insert(QStringLiteral("version"), kVersion);
    object.insert(QStringLiteral("whole"), record.whole);
    object.insert(QStringLiteral("folders"), paths(record.folders));
    object.insert(QStringLiteral("dropped"), paths(record.dropped));
    object.insert(QStringLiteral("staging"), paths(record.staging));
    object.insert(QStringLiteral("moves"), moves);
    if (!inside) {
        if (error) {
            *error = QStringLiteral("a path of the swap lies outside the game folder %1").arg(base);
        }
        return false;
    }
    return platform::writeFileAtomic(WeekSwapJournalPath(),
                                     QJsonDocument(object).toJson(QJsonDocument::Indented), error);
}

std::optional<WeekSwapRecord> ReadWeekSwapJournal(const QString& path, const QString& base,
                                                  QString* error) {
    const auto refuse = [error](const QString& why) -> std::optional<WeekSwapRecord> {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refuse(file.errorString());
    }
    if (file.size() > kMaxJournalBytes) {
        return refuse(
            QStringLiteral("it holds %1 bytes, more than a journal ever does").arg(file.size()));
    }
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(file.read(kMaxJournalBytes), &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        return refuse(QStringLiteral("it is not a journal of this program"));
    }
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("journal")).toString() != kKind ||
        object.value(QStringLiteral("version")).toInt() != kVersion ||
        !object.value(QStringLiteral("whole")).isBool()) {
        return refuse(QStringLiteral("it is not a journal of this program"));
    }
    WeekSwapRecord record;
    record.whole = object.value(QStringLiteral("whole")).toBool();
    bool inside = true;
    const auto paths = [&](const QString& key) {
        QStringList list;
        for (const QJsonValue& value : object.value(key).toArray()) {
            list.append(placed(base, value));
            inside = inside && !list.last().isEmpty();
        }
        return list;
    };
    record.folders = paths(QStringLiteral("folders"));
    record.dropped = paths(QStringLiteral("dropped"));
    record.staging = paths(QStringLiteral("staging"));
    // What is deleted whole must be one of the swap's own hidden folders.
    const auto named = [](const QStringList& folders, const char* prefix) {
        return std::all_of(folders.begin(), folders.end(), [prefix](const QString& folder) {
            return QFileInfo(folder).fileName().startsWith(QLatin1String(prefix));
        });
    };
    if (!named(record.dropped, WeekSwapJournal::kDroppedPrefix) ||
        !named(record.staging, WeekSwapJournal::kStagingPrefix)) {
        return refuse(QStringLiteral("it would delete folders that are not the swap's own"));
    }
    for (const QJsonValue& move : object.value(QStringLiteral("moves")).toArray()) {
        const QJsonArray pair = move.toArray();
        const QString from = placed(base, pair.at(0));
        const QString to = placed(base, pair.at(1));
        inside = inside && pair.size() == 2 && !from.isEmpty() && !to.isEmpty();
        record.moves.append({from, to});
    }
    if (!inside) {
        return refuse(QStringLiteral("it names files outside the game folder"));
    }
    return record;
}
