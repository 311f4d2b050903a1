#include "client/stats/ManagersLoader.h"

#include "client/stats/StatsFileLoad.h"
#include "client/stats/StatsLoadReport.h"
#include "client/stats/StatsRowWriter.h"
#include "client/stats/StatsSession.h"
#include "platform/Paths.h"
#include "platform/SqlDatabase.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"
#include "shared/TextBetween.h"

bool LoadManagers(StatsSession& session) {
    platform::SqlDatabase& db = session.db();
    StatsRowWriter writer(
        session, QStringLiteral("Managers"),
        {QStringLiteral("Club"), QStringLiteral("Manager"), QStringLiteral("Date")},
        {QStringLiteral("Club"), QStringLiteral("Manager"), QStringLiteral("Date")},
        {QStringLiteral("Club")});
    // Club names hold apostrophes: the name is always a bound value. The column compares
    // without regard to case; trailing blanks do not count, as stored names have none.
    platform::SqlRowStatement clubOf =
        db.prepareRows(QStringLiteral("SELECT Club FROM Clubs WHERE ClubName = ? ORDER BY rowid"));
    const QDate week = session.weekDate();
    StatsFileOptions options;
    options.yieldPerLine = false;  // the address file is short
    options.skipFirstLines = 2;    // its title lines, whatever they hold
    const QString path = platform::programPath(QStringLiteral("Weekly/EMAILS.TXT"));
    // Told only when the file is kept, as the other loaders tell theirs.
    struct NotToldApart {
        int line;
        ClubNameNotToldApart club;
    };
    QList<NotToldApart> notToldApart;
    const bool kept = loadStatsFile(
        session, path, writer,
        [&](QStringView line, int number) {
            if (TrimBlanksView(line).isEmpty()) {
                return StatsLine::skip();
            }
            const QStringView club = TrimTrailingBlanksView(GetBetweenView(line, {}, u" - "));
            const QString manager = GetBetweenView(line, u" (", u")").toString();
            if (manager.size() > 255) {
                return StatsLine::refused(QStringLiteral("a manager's name over 255 characters"));
            }
            // The club is found as every other loader of the week finds it; a name that fits
            // several clubs is none of them.
            const QString found = TrimBlanks(LookupClubCode(club.toString()));
            if (const QList<ClubNameNotToldApart> several = TakeClubNamesNotToldApart();
                !several.isEmpty()) {
                notToldApart.append({number, several.first()});
                return StatsLine::skip();
            }
            if (found != QStringView(kUnknownClubCode)) {
                return StatsLine::row({found, manager, week});
            }
            // Any other row of Clubs with that name: the one that stands for unknown clubs.
            clubOf.bind(0, club);
            if (!clubOf.exec()) {
                return StatsLine::stop(clubOf.error());
            }
            if (!clubOf.next()) {
                if (!clubOf.error().isEmpty()) {
                    return StatsLine::stop(clubOf.error());
                }
                return StatsLine::skip();
            }
            const QString code = clubOf.value(0).toString();
            clubOf.finish();
            return StatsLine::row({code, manager, week});
        },
        options);
    if (kept) {
        for (const NotToldApart& entry : notToldApart) {
            session.report().clubNotToldApart(platform::baseName(path), entry.line, 0,
                                              entry.club.name, entry.club.codes,
                                              StatsLoadReport::ClubRows::ManagerLeftOut);
        }
    }
    return kept;
}
