#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

namespace platform {
class SqlDatabase;
}

// The two pack exports of the viewer: one club's rows (with every club, manager and trade) or
// one player's, written from the statistics database into Pack.tvp in the program folder.

// One block of a pack: its table and the query of its rows, with the values bound to it.
struct PackQuery {
    QString table;  // "Summary" for the summary part
    QString sql;
    QVariantList values;
};

// The queries of a club's pack in their order, the summaries last, for the club `code`.
QList<PackQuery> ClubPackQueries(const QString& code);
// The same for the player `name`.
QList<PackQuery> PlayerPackQueries(const QString& name);

struct PackExportResult {
    enum class Outcome {
        Written,
        NoClub,  // no Clubs row has the club's name: nothing was written
        Failed,  // a query, the compression or the file failed: the old pack is as it was
    };
    Outcome outcome = Outcome::Failed;
    QString path;   // the pack file, written or not
    QString error;  // why it failed
    int shortenedValues = 0;
    int leftOutSummaries = 0;
};

// Called once per row written, so that the window can show that it works.
using PackProgress = std::function<void()>;

// The pack file in `folder`: an existing one of any case of its name, else Pack.tvp.
QString PackFilePath(const QString& folder);

// Writes the club pack of the club called `clubName`. The pack replaces the file in `folder`
// only once it is complete; the temporary files that exports of it cut short left beside it go
// first.
PackExportResult WriteClubPack(platform::SqlDatabase& db, const QString& clubName,
                               const QString& folder, const PackProgress& progress = {});
// Writes the player pack of the player called `playerName`.
PackExportResult WritePlayerPack(platform::SqlDatabase& db, const QString& playerName,
                                 const QString& folder, const PackProgress& progress = {});
