/*
 * Empties and refills the Clubs table from Weekly/CODES.TXT, then rebuilds the in-memory club
 * table that later lookups use. A StatsRowWriter keyed on Club stores each parsed line, and
 * loadStatsFile calls the hooks set here: before the lines it clears the table, after them it adds
 * the unknown club's row, and it reports each stored row. The stored rows collected in `kept` fill
 * the memory table on success; on failure the memory table is filled from whatever Clubs still
 * holds.
 */
#include "client/stats/ClubCodesLoader.h"

#include "client/files/ClubCodesFile.h"

#include "client/stats/StatsRowWriter.h"
#include "client/stats/StatsSession.h"
#include "platform/Paths.h"
#include "platform/SqlDatabase.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"

namespace {

// Leaves out the unknown club's row so the memory table matches one built from `kept`, in stored
// order, with the truncated name recomputed from the full name.
void fillClubTableFromDatabase(platform::SqlDatabase& db) {
    ClearStatsClubTable();
    platform::SqlStatement clubs =
        db.run(QStringLiteral("SELECT Club, ClubName FROM Clubs WHERE Club <> ? ORDER BY rowid"),
               {QString::fromUtf16(kUnknownClubCode)});
    while (clubs.next()) {
        const QString name = clubs.value(1).toString();
        AddStatsClub(clubs.value(0).toString(), name, name.left(kStatsClubTruncatedWidth));
    }
}

}  // namespace

StatsLine readClubCodeLine(QStringView line) {
    const ClubCodeLine club = ReadClubCodeLine(line, kStatsClubCodeWidth);
    switch (club.kind) {
        case ClubCodeLine::Kind::None:
            return StatsLine::skip();
        case ClubCodeLine::Kind::Refused:
            return StatsLine::refused(club.reason);
        case ClubCodeLine::Kind::Club:
            break;
    }
    // The third column is the name cut to kStatsClubTruncatedWidth characters, the same cut the
    // database fallback applies.
    return StatsLine::row({club.code, club.name, club.name.left(kStatsClubTruncatedWidth)});
}

bool LoadClubCodes(StatsSession& session) {
    platform::SqlDatabase& db = session.db();
    StatsRowWriter writer(
        session, QStringLiteral("Clubs"),
        {QStringLiteral("Club"), QStringLiteral("ClubName"), QStringLiteral("Truncated")},
        {QStringLiteral("Club")});
    // The in-memory table takes the clubs the database kept, in file order, once the file
    // is kept as a whole.
    QList<QVariantList> kept;
    StatsFileOptions options;
    // Clears every Clubs row (the condition "1" matches all of them) through the session's undo,
    // before any line is stored.
    options.before = [&session, &db](QString* error) {
        return session.undo().remove(db, QStringLiteral("Clubs"), QStringLiteral("1"), {}, error);
    };
    options.after = [&writer](QString* error) {
        // The row that stands for every club a lookup cannot find; not in the memory table.
        const QString unknown = QStringLiteral("Unknown");
        // If the database refuses the unknown club's row, the whole file counts as not kept.
        if (writer.store({QString::fromUtf16(kUnknownClubCode), unknown, unknown}) ==
            StatsRowWriter::Result::Refused) {
            *error = writer.error();
            return false;
        }
        return true;
    };
    options.stored = [&kept](const QVariantList& values) { kept.append(values); };
    options.alreadyStoredReason = QStringLiteral("a second club with the same code");
    // One club the database will not take costs that club alone: the rest of the week still
    // finds every other club under its code.
    options.refusedRowReason = [](const QVariantList& values, const QString& error) {
        return QStringLiteral("the club with the code %1 was not stored (%2)")
            .arg(values.value(0).toString(), error);
    };
    const QString path = platform::programPath(QStringLiteral("Weekly/CODES.TXT"));
    const bool loaded = loadStatsFile(
        session, path, writer,
        [&kept](QStringView text, int) {
            StatsLine line = readClubCodeLine(text);
            // `kept` counts clubs already stored, so once kStatsClubRows are kept, each later club
            // line is refused while lines that are not clubs still pass as they were read.
            if (line.kind == StatsLine::Kind::Row && kept.size() >= kStatsClubRows) {
                return StatsLine::refused(QStringLiteral("more than %1 clubs").arg(kStatsClubRows));
            }
            return line;
        },
        options);
    // The memory table is rebuilt from what Clubs holds now, which the header describes as the
    // previous week's clubs.
    if (!loaded) {
        fillClubTableFromDatabase(db);
        return false;
    }
    ClearStatsClubTable();
    for (const QVariantList& club : kept) {
        AddStatsClub(club[0].toString(), club[1].toString(), club[2].toString());
    }
    return true;
}
