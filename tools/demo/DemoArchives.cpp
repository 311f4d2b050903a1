#include "tools/demo/DemoArchives.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "client/loading/SquadSheet.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "tools/demo/DemoSquadSheets.h"
#include "tools/demo/DemoStatsWeeks.h"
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
// so an archive is there whole or not at all.
bool writeZip(const QString& path, const QList<Member>& members) {
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) {
        return false;
    }
    for (const Member& m : members) {
        zip_source_t* source = zip_source_file(z, QFile::encodeName(m.file).constData(), 0, -1);
        if (!source || zip_file_add(z, m.name.toLatin1().constData(), source,
                                    ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

// The game master's tool names a sheet by the club code and "SQUAD", cut to eight characters.
QString archiveSheetName(const QString& sheetFile) {
    const QString code = SquadSheetClubCode(QFileInfo(sheetFile).fileName());
    return (code.toUpper() + QStringLiteral("SQUAD")).left(8) + QStringLiteral(".TXT");
}

}  // namespace

QString demoSecondTurnId() {
    return QStringLiteral("19/06/2026 Turn 24 VDL");
}

QString demoSquadZipPath() {
    return QStringLiteral("Archives/manager@valmora.example.zip");
}

QString demoWeeklyZipPath() {
    return QStringLiteral("Archives/weekly.zip");
}

bool writeDemoArchives(const QString& folder) {
    QTemporaryDir week;
    if (!week.isValid() || !QDir().mkpath(folder + QStringLiteral("/Archives"))) {
        return false;
    }
    // The next week's files, made as the current week's are, with the new turn on every sheet.
    if (!writeDemoSquadSheets(week.path()) || !writeStatsWeek(week.path(), kSecondStatsWeek) ||
        !writeDemoWeekly(week.path())) {
        return false;
    }
    // The news writer's short TRANSFER.TXT replaced the week's transfer list, which the
    // statistics refresh reads: the archive carries the list, as the game master's does.
    QTemporaryDir stats;
    const QString transfers = QStringLiteral("/Weekly/TRANSFER.TXT");
    if (!stats.isValid() || !writeStatsWeek(stats.path(), kSecondStatsWeek) ||
        !QFile::remove(week.path() + transfers) ||
        !QFile::copy(stats.path() + transfers, week.path() + transfers)) {
        return false;
    }
    QList<Member> sheets;
    for (const QString& sheet : platform::listFiles(week.path() + QStringLiteral("/Squadsheets"),
                                                    QStringLiteral("*squ*.txt"))) {
        auto lines = platform::readLines(sheet);
        if (!lines) {
            return false;
        }
        for (QString& line : *lines) {
            line.replace(demoTurnId(), demoSecondTurnId());
        }
        if (!platform::writeLines(sheet, *lines)) {
            return false;
        }
        sheets.append({sheet, archiveSheetName(sheet)});
    }
    QList<Member> weekly;
    for (const QString& file :
         platform::listFiles(week.path() + QStringLiteral("/Weekly"), QStringLiteral("*"))) {
        weekly.append({file, QFileInfo(file).fileName()});
    }
    return writeZip(folder + u'/' + demoSquadZipPath(), sheets) &&
           writeZip(folder + u'/' + demoWeeklyZipPath(), weekly);
}

}  // namespace demo
