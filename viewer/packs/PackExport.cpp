/*
 * Builds the ordered query lists for a club pack or a player pack and streams their rows into a
 * pack::Writer backed by an atomic file. writePack clears leftovers and opens the file, then runs
 * each query through WritePackTable with a shared PackRun. It closes the tables part just before
 * the summary query, then finishes and commits. Any failure, or a CompressedTextError, ends the
 * run before the commit with the outcome left Failed and the error kept. The summary query has to
 * come last, because endTables runs when it is reached.
 */
#include "viewer/packs/PackExport.h"

#include <QSqlError>
#include <QSqlRecord>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/QuotedText.h"
#include "platform/SqlDatabase.h"
#include "shared/CompressedText.h"
#include "viewer/packs/PackFile.h"

namespace {

// writePack and WritePackTable recognise the summary query by this table name rather than by a
// separate flag.
const QString kSummaryTable = QStringLiteral("Summary");

// Names and codes are stored without trailing blanks, and compared so.
QString asStored(const QString& text) {
    // Only spaces are trimmed, not tabs. For example, "Rovers  " becomes "Rovers", and a name made
    // only of blanks becomes empty.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') {
        --end;
    }
    return text.left(end);
}

// The rows of the matches chosen by `matches`, a subquery with one value, for the four match
// tables and the summaries. Rows go in the order they were stored, on every database alike.
QList<PackQuery> matchQueries(const QString& matches, const QVariant& value) {
    // Each query has a single "?" inside the matches subquery, so the same one value is bound to
    // every query.
    QList<PackQuery> queries;
    for (const char* table : {"MatchGoal", "MatchMain", "MatchPlayer", "MatchTeam"}) {
        const QString name = QString::fromLatin1(table);
        queries.append({name,
                        QStringLiteral("SELECT * FROM %1 WHERE MatchCode IN (%2) ORDER BY rowid")
                            .arg(name, matches),
                        {value}});
    }
    return queries;
}

PackQuery summaryQuery(const QString& matches, const QVariant& value) {
    return {
        kSummaryTable,
        QStringLiteral("SELECT * FROM Summary WHERE MatchCode IN (%1) ORDER BY rowid").arg(matches),
        {value}};
}

// The letters of a text that the game's code page cannot hold, named with the text.
QString notHeldText(const pack::TextNotHeld& notHeld, const QString& table, const QString& column) {
    QStringList letters;
    for (const QString& letter : notHeld.letters) {
        letters.append(platform::quoted(letter));
    }
    return QStringLiteral(
               "%1 (table %2, column %3) has letters that the game's character set "
               "cannot hold: %4. A pack carries every name in the game's code page, "
               "windows-%5, in which they would become \"?\".")
        .arg(platform::quoted(notHeld.text), table, column, letters.join(QStringLiteral(", ")))
        .arg(platform::gameCodePage().number());
}

// error stays empty when the writer itself refused a write, and writePack then reports the file's
// error instead.
struct PackRun {
    platform::SqlDatabase& db;
    pack::Writer& writer;
    const PackProgress& progress;
    QString error;
};

// One table's rows as its block, or the summaries as the summary part. A table without rows
// leaves no trace.
bool WritePackTable(PackRun& run, const PackQuery& query) {
    // The summary query has no column lookup. Each of its rows is read as a code in column 0 and a
    // text in column 1.
    const bool summaries = query.table == kSummaryTable;
    QList<pack::Column> columns;
    if (!summaries) {
        const std::optional<QList<pack::Column>> found =
            pack::tableColumns(run.db, query.table, &run.error);
        if (!found) {
            return false;
        }
        columns = *found;
    }
    platform::SqlStatement rows = run.db.run(query.sql, query.values);
    if (!rows.ok()) {
        run.error = rows.error();
        return false;
    }
    // Values are written by position using columns[c].kind, so a query whose column count differs
    // from the table's is refused rather than misaligned.
    if (!summaries && rows.query().record().count() != columns.size()) {
        run.error = QStringLiteral("The query of %1 gives %2 columns, the table has %3")
                        .arg(query.table)
                        .arg(rows.query().record().count())
                        .arg(columns.size());
        return false;
    }
    bool first = true;
    while (rows.next()) {
        // A table's block is opened only when its first row arrives, which is how a table with no
        // rows leaves nothing in the pack.
        if (first && !summaries && !run.writer.beginTable(query.table)) {
            return false;
        }
        first = false;
        if (run.progress) {
            run.progress();
        }
        if (summaries) {
            // The summary text is compressed and then encoded in the compressed-text code page
            // before it is handed to the writer.
            const QByteArray stored =
                compressedTextCodePage().encode(storedCompressedText(rows.value(1)));
            if (!run.writer.addSummary(rows.value(0).toLongLong(), stored)) {
                return false;
            }
            continue;
        }
        for (int c = 0; c < columns.size(); ++c) {
            try {
                if (!run.writer.addValue(rows.value(c), columns[c].kind)) {
                    return false;
                }
            } catch (const pack::TextNotHeld& notHeld) {
                run.error = notHeldText(notHeld, query.table, columns[c].name);
                return false;
            }
        }
    }
    // next() returns false both at the end of the rows and on a failed read, and lastError tells
    // the two apart.
    if (rows.query().lastError().isValid()) {
        run.error = rows.query().lastError().text();
        return false;
    }
    return true;
}

PackExportResult writePack(platform::SqlDatabase& db, const QString& folder,
                           const QList<PackQuery>& queries, const PackProgress& progress) {
    PackExportResult result;
    result.path = PackFilePath(folder);
    // An export cut short (the viewer killed, the power gone) left its temporary file, the size
    // of a whole pack, in a folder no start clears: the next export takes it away. Only the
    // pack's own, since the folder may be any of the manager's.
    platform::removeAtomicLeftoversOf(result.path);
    platform::AtomicFileWriter file(result.path);
    if (!file.open()) {
        result.error = file.errorString();
        return result;
    }
    // The lambda holds file by reference. Both are locals of this call, so the writer never
    // outlives the file.
    pack::Writer writer([&](const QByteArray& bytes) { return file.write(bytes); });
    PackRun run{db, writer, progress, QString()};
    try {
        bool written = true;
        for (const PackQuery& query : queries) {
            // endTables runs once, right before the summary query. A failure there stops the loop
            // before any summary is written.
            if (query.table == kSummaryTable && !writer.endTables()) {
                written = false;
            }
            if (!written || !WritePackTable(run, query)) {
                written = false;
                break;
            }
        }
        if (!written || !writer.finish() || !file.commit()) {
            // A run error from WritePackTable takes precedence. Otherwise the writer, finish or
            // commit failed, and the file's own error string explains why.
            result.error = run.error.isEmpty() ? file.errorString() : run.error;
            return result;
        }
    } catch (const CompressedTextError& e) {
        result.error = e.description();
        return result;
    }
    result.outcome = PackExportResult::Outcome::Written;
    result.shortenedValues = writer.shortenedValues();
    result.leftOutSummaries = writer.leftOutSummaries();
    return result;
}

}  // namespace

QList<PackQuery> ClubPackQueries(const QString& code) {
    // This subquery selects every match in which the club appears in MatchTeam, and it scopes the
    // match tables and the summaries.
    const QString matches = QStringLiteral("SELECT MatchCode FROM MatchTeam WHERE Club = ?");
    // Clubs, Managers and Trades bind no value and are copied whole. Coaching, Skills and Tables
    // are filtered by the club's code.
    QList<PackQuery> queries = {
        {QStringLiteral("Clubs"), QStringLiteral("SELECT * FROM Clubs ORDER BY rowid"), {}},
        {QStringLiteral("Coaching"),
         QStringLiteral("SELECT * FROM Coaching WHERE Club = ? ORDER BY rowid"),
         {code}},
        {QStringLiteral("Managers"), QStringLiteral("SELECT * FROM Managers ORDER BY rowid"), {}},
    };
    queries.append(matchQueries(matches, code));
    queries.append({QStringLiteral("Skills"),
                    QStringLiteral("SELECT * FROM Skills WHERE Club = ? ORDER BY rowid"),
                    {code}});
    // Every row of each league table (league and week) the club stands in.
    queries.append({QStringLiteral("Tables"),
                    QStringLiteral("SELECT Tables.* FROM Tables INNER JOIN Tables AS Tables_1 "
                                   "ON Tables.League = Tables_1.League AND Tables.Date = "
                                   "Tables_1.Date WHERE Tables_1.Club = ? ORDER BY Tables.rowid"),
                    {code}});
    queries.append(
        {QStringLiteral("Trades"), QStringLiteral("SELECT * FROM Trades ORDER BY rowid"), {}});
    queries.append(summaryQuery(matches, code));
    return queries;
}

QList<PackQuery> PlayerPackQueries(const QString& name) {
    const QString player = asStored(name);
    // Coaching keeps the first 15 characters of a name, stored without trailing blanks.
    const QString truncated = asStored(player.left(15));
    const QString matches =
        QStringLiteral("SELECT MatchCode FROM MatchPlayer WHERE PlayerName = ?");
    QList<PackQuery> queries = {
        {QStringLiteral("Coaching"),
         QStringLiteral("SELECT * FROM Coaching WHERE TruncatedName = ? ORDER BY rowid"),
         {truncated}},
    };
    queries.append(matchQueries(matches, player));
    queries.append({QStringLiteral("Skills"),
                    QStringLiteral("SELECT * FROM Skills WHERE PlayerName = ? ORDER BY rowid"),
                    {player}});
    queries.append(summaryQuery(matches, player));
    return queries;
}

QString PackFilePath(const QString& folder) {
    return platform::resolvePath(folder, pack::kFileName);
}

PackExportResult WriteClubPack(platform::SqlDatabase& db, const QString& clubName,
                               const QString& folder, const PackProgress& progress) {
    // The code is looked up by the trimmed name. With LIMIT 1, a name held by several rows takes
    // the first row the database returns.
    platform::SqlStatement club = db.run(
        QStringLiteral("SELECT Club FROM Clubs WHERE ClubName = ? LIMIT 1"), {asStored(clubName)});
    if (!club.ok()) {
        PackExportResult result;
        result.path = PackFilePath(folder);
        result.error = club.error();
        return result;
    }
    // NoClub returns before writePack runs, so neither the existing pack nor any leftovers are
    // touched.
    if (!club.next()) {
        PackExportResult result;
        result.outcome = PackExportResult::Outcome::NoClub;
        result.path = PackFilePath(folder);
        return result;
    }
    return writePack(db, folder, ClubPackQueries(club.value(0).toString()), progress);
}

PackExportResult WritePlayerPack(platform::SqlDatabase& db, const QString& playerName,
                                 const QString& folder, const PackProgress& progress) {
    // A player is not looked up, so a name with no rows still gives a Written pack that contains
    // no table blocks.
    return writePack(db, folder, PlayerPackQueries(playerName), progress);
}
