#pragma once

#include <QString>

#include <functional>

#include "platform/FileLimits.h"

namespace platform {
class Prompter;
class SqlDatabase;
}  // namespace platform

// The import of a statistics pack into the local statistics database. Packs come from other
// managers and from the game master, so the whole file is read and checked before anything is
// written; then every row goes in through one transaction, which either commits whole or leaves
// the database as it was.

// The largest pack file taken, and the most text its values and summaries may inflate to
// together. The busiest club pack of ten seasons of a large game is 21 MB and inflates to under
// 3 MB; a pack past either limit is refused whole, before anything of it is inflated. The
// import holds the file while it checks it and the inflated texts until they are stored, so its
// memory stays within the two limits (and a digest of each row it stores).
inline constexpr qint64 kMaxPackBytes = platform::kMaxGameFileBytes;
inline constexpr qint64 kMaxPackTextBytes = platform::kMaxGameFileBytes;

// The pack to import in `folder`: the regular file named pack.tvp in any letter case; empty when
// there is none (a folder or a link of that name is none).
QString FindPackFile(const QString& folder);

struct PackImportResult {
    enum class Outcome {
        Imported,  // committed
        BadPack,   // the pack failed its checks: nothing was written
        Failed,    // the database failed: everything was rolled back
        Declined,  // the question on the pack's dates was answered Cancel: nothing was written
    };
    Outcome outcome = Outcome::Failed;
    // Why the pack or the database failed, naming the record.
    QString error;
    // Matches whose code or whose content was already stored (an earlier match of the pack
    // counting as stored).
    int refusedMatches = 0;
    // Of those, the matches whose code is used in the database by another match.
    int matchCodesInUse = 0;
    // Rows not added: those of refused matches, those equal to a stored row and those the pack
    // gave before.
    int skippedRows = 0;
    // Summaries added to refused matches that were stored as the pack gives them, but without a
    // summary (as a pack cut after its tables leaves them).
    int summariesOfStoredMatches = 0;
    // Rows left out because they, or the match they belong to, are dated after tomorrow (the
    // local date at the import): no such week has been played, and the rest of the pack goes in.
    // They count neither as refused matches nor as skipped rows.
    int rowsAfterTomorrow = 0;
};

struct PackImportProgress {
    // A table's rows are about to be read into the database (in each of the two passes).
    std::function<void(const QString& table)> reading;
    // Called very often; the window may take its events here now and then.
    std::function<void()> tick;
};

// Imports the pack at `path`. A "Clubs" block replaces every club; the match rows of the pack go
// in first, so that the rows of a match the database refuses, or that is dated after tomorrow,
// can be left out.
//
// The order of day and month is one for the whole pack: that of its dates which read one way
// only (a day over 12), and a pack whose dates disagree is refused. Where every date reads two
// ways, `prompter` is asked which (Yes day first, No month first, Cancel nothing imported);
// without a prompter such a pack is refused. Nothing is stored under a guess.
PackImportResult ImportPack(platform::SqlDatabase& db, const QString& path,
                            const PackImportProgress& progress = {},
                            platform::Prompter* prompter = nullptr);
