#include "tools/demo/DemoArchives.h"

#include <zip.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Paths.h"
#include "tools/demo/DemoSecondWeekMatches.h"
#include "tools/demo/DemoSquadSheets.h"
#include "tools/demo/DemoStatsWeeks.h"
#include "tools/demo/DemoVidiprinter.h"
#include "tools/demo/DemoWeekly.h"

namespace demo {
namespace {

// The statistics week that follows the demo game's current one.
constexpr int kSecondStatsWeek = 4;

struct Member {
    QString file;  // on disk
    QString name;  // in the archive
};

// The zip library writes the archive under a temporary name and renames it when it is closed,
// so an archive is there whole or not at all. Every entry is dated `time`, so that the same
// week makes the same archive.
bool writeZip(const QString& path, const QList<Member>& members, const QDateTime& time) {
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) {
        return false;
    }
    for (const Member& m : members) {
        zip_source_t* source = zip_source_file(z, QFile::encodeName(m.file).constData(), 0, -1);
        const zip_int64_t index = source ? zip_file_add(z, m.name.toLatin1().constData(), source,
                                                        ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE)
                                         : -1;
        if (index < 0 || zip_file_set_mtime(z, static_cast<zip_uint64_t>(index),
                                            static_cast<time_t>(time.toSecsSinceEpoch()), 0) < 0) {
            if (index < 0) {
                zip_source_free(source);
            }
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

QList<Member> membersOf(const QString& folder) {
    QList<Member> members;
    for (const QString& file : platform::listFiles(folder, QStringLiteral("*"))) {
        members.append({file, QFileInfo(file).fileName()});
    }
    return members;
}

// The second week as the game master sends it: into Squadsheets the squad sheets and the
// reports of the week's matches, into Weekly the whole game's files of a week of full leagues.
bool writeSecondWeek(const QString& folder) {
    StatsWeekShape shape;
    shape.clubsPerLeague = 20;
    return writeDemoSecondWeekSquadSheets(folder) && writeDemoSecondWeekReports(folder) &&
           writeStatsWeek(folder, kSecondStatsWeek, shape) &&
           writeDemoSecondWeekVidiprinter(folder) && writeDemoSecondWeekly(folder);
}

}  // namespace

QString demoSquadZipPath() {
    return QStringLiteral("Archives/manager@valmora.example.zip");
}

QString demoWeeklyZipPath() {
    return QStringLiteral("Archives/weekly.zip");
}

bool writeArchiveOfFolder(const QString& zip, const QString& folder) {
    return writeZip(zip, membersOf(folder),
                    QDateTime(statsWeekDate(kSecondStatsWeek), QTime(9, 30)));
}

bool writeDemoArchives(const QString& folder) {
    QTemporaryDir week;
    if (!week.isValid() || !QDir().mkpath(folder + QStringLiteral("/Archives")) ||
        !writeSecondWeek(week.path())) {
        return false;
    }
    const QDateTime sent(statsWeekDate(kSecondStatsWeek), QTime(9, 30));
    return writeZip(folder + u'/' + demoSquadZipPath(),
                    membersOf(week.path() + QStringLiteral("/Squadsheets")), sent) &&
           writeZip(folder + u'/' + demoWeeklyZipPath(),
                    membersOf(week.path() + QStringLiteral("/Weekly")), sent);
}

}  // namespace demo
