/*
 * Reads a match's first stored summary and uncompresses it, giving one of four outcomes. A refused
 * query leaves the default Failed with the database's message, no row gives NoSummary, and a
 * stored value that fails to uncompress gives Damaged with the reader's error text.
 */
#include "viewer/clubs/MatchSummary.h"

#include "shared/CompressedText.h"
#include "viewer/window/ViewerSubs.h"

namespace {

const QString kSummary =
    QStringLiteral("SELECT Summary FROM Summary WHERE MatchCode = ? ORDER BY rowid LIMIT 1");

}  // namespace

MatchSummaryText ReadMatchSummary(platform::SqlDatabase& db, std::int32_t matchCode) {
    MatchSummaryText out;
    platform::SqlStatement q = db.run(kSummary, {matchCode});
    if (!q.ok()) {
        out.error = q.error();
        return out;
    }
    if (!q.next()) {
        out.outcome = MatchSummaryText::Outcome::NoSummary;
        return out;
    }
    // Text and Shown are set only after uncompressing succeeds, so a damaged summary leaves text
    // empty.
    try {
        out.text = UncompressString(storedCompressedText(q.value(0)));
        out.outcome = MatchSummaryText::Outcome::Shown;
    } catch (const CompressedTextError& e) {
        out.outcome = MatchSummaryText::Outcome::Damaged;
        out.error = e.description();
    }
    return out;
}

QString MatchSummaryQuery(std::int32_t matchCode) {
    return SqlWithLiterals(kSummary, {matchCode});
}
