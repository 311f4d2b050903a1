/*
 * Collects what a statistics refresh left out and turns it into text for the user. The recording
 * methods append to separate lists in the order they are told. matchNotPlayed and clubNotToldApart
 * merge repeats, so each match or club name shows once. Each text method builds its sections with
 * addSection and joins them with CRLF line ends; when all of its lists are empty the text is
 * empty.
 */
#include "client/stats/StatsLoadReport.h"

#include <QStringList>

#include "platform/QuotedText.h"

void StatsLoadReport::fileNotLoaded(const QString& file, const QString& reason) {
    files_.append({file, reason});
}

void StatsLoadReport::rowRefused(const QString& file, int line, const QString& reason) {
    rows_.append({file, line, reason});
}

void StatsLoadReport::partLeftOut(const QString& file, int line, const QString& what) {
    leftOut_.append({file, line, what});
}

void StatsLoadReport::matchNotPlayed(const QString& file, int line, const QString& match,
                                     const QString& what) {
    // The key is the whole told text, so one match told as postponed and again as walked over is
    // listed twice. Only an exact repeat, from any file, is dropped, and the first file and line
    // are the ones kept.
    const QString told = platform::quoted(match) + QStringLiteral(" was ") + what;
    if (notPlayedMatches_.contains(told)) {
        return;
    }
    notPlayedMatches_.append(told);
    notPlayed_.append({file, line, told});
}

void StatsLoadReport::clubNotToldApart(const QString& file, int line, int moreLines,
                                       const QString& name, const QStringList& codes,
                                       ClubRows rows) {
    // A name merges only with an entry of the same ClubRows kind, and the codes kept are those of
    // the first entry. Merging adds the new entry's own line plus its more lines: an entry with
    // moreLines 2 that meets one with moreLines 1 ends with 2 + 1 + 1 = 4.
    for (NameNotToldApart& told : clubs_) {
        if (told.name == name && told.rows == rows) {
            told.moreLines += 1 + moreLines;
            return;
        }
    }
    clubs_.append({file, line, moreLines, name, codes, rows});
}

QList<StatsLoadReport::RefusedRow> StatsLoadReport::clubsNotToldApart() const {
    QList<RefusedRow> told;
    for (const NameNotToldApart& club : clubs_) {
        // Only the StoredUnknown case with more than zero more lines uses this text; the other
        // cases leave it out.
        const QString others =
            club.moreLines == 1
                ? QStringLiteral(" and that of 1 more line naming it")
                : QStringLiteral(" and those of %1 more lines naming it").arg(club.moreLines);
        QString done;
        switch (club.rows) {
            case ClubRows::StoredUnknown:
                done = club.moreLines > 0
                           ? QStringLiteral("its row%1 were stored under 9999").arg(others)
                           : QStringLiteral("its row was stored under 9999");
                break;
            case ClubRows::MatchSide:
                done = QStringLiteral("that side's rows of the match were stored under 9999");
                break;
            case ClubRows::ManagerLeftOut:
                done = QStringLiteral("so its manager was not stored");
                break;
        }
        // The manager case reads "... could be the club "A" or "B", so its manager was not
        // stored". The other two cases put a semicolon before what became of the rows.
        told.append({club.file, club.line,
                     QStringLiteral("%1 could be %2%3 %4")
                         .arg(platform::quoted(club.name), eitherClub(club.codes),
                              club.rows == ClubRows::ManagerLeftOut ? QStringLiteral(",")
                                                                    : QStringLiteral(";"),
                              done)});
    }
    return told;
}

QString StatsLoadReport::eitherClub(const QStringList& codes) {
    QStringList quoted;
    for (const QString& code : codes) {
        quoted.append(platform::quoted(code));
    }
    // With one code the result is that code alone, and with no codes it is "the club " with
    // nothing after it. Two codes give "A" or "B", and three give "A", "B" or "C".
    const QString last = quoted.isEmpty() ? QString() : quoted.takeLast();
    return QStringLiteral("the club ") +
           (quoted.isEmpty() ? last
                             : quoted.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last);
}

namespace {

// A heading and the first `few` of `items`, each as `describe` gives it, the rest counted.
template <typename Item, typename Describe>
void addSection(QStringList& lines, const QString& heading, const QList<Item>& items, qsizetype few,
                Describe describe) {
    if (items.isEmpty()) {
        return;
    }
    // A blank line separates each section from the one before it, and none comes before the first.
    if (!lines.isEmpty()) {
        lines.append(QString());
    }
    lines.append(heading);
    // Only the few shown are written out: a file can give thousands of refused lines.
    QStringList described(items.size());
    for (qsizetype i = 0; i < items.size() && i < few; ++i) {
        described[i] = describe(items[i]);
    }
    const QString indent = QStringLiteral("   ");
    // The items are joined with CRLF plus the indent, so each shown item sits on its own indented
    // line under the heading.
    lines.append(indent + platform::firstFew(described, few, QStringLiteral("\r\n") + indent));
}

}  // namespace

// The sections come in this order: files not loaded, then refused lines, then parts left out.
// Names not told apart and matches not played have texts of their own and are not part of this
// one.
QString StatsLoadReport::problemText(int maxLines) const {
    QStringList lines;
    // The names are the files' own, and a squad archive may name its entries as it likes.
    addSection(lines, QStringLiteral("Files not loaded:"), files_, maxLines,
               [](const FileProblem& f) {
                   return platform::quoted(f.file) + QStringLiteral(": ") + f.reason;
               });
    auto lineOf = [](const RefusedRow& row) {
        return QStringLiteral("%1 line %2: %3")
            .arg(platform::quoted(row.file), QString::number(row.line), row.reason);
    };
    addSection(lines, QStringLiteral("Lines not loaded:"), rows_, maxLines, lineOf);
    addSection(lines, QStringLiteral("Not stored:"), leftOut_, maxLines, lineOf);
    return lines.join(QStringLiteral("\r\n"));
}

QString StatsLoadReport::notToldApartText(int maxLines) const {
    QStringList lines;
    addSection(lines,
               QStringLiteral("Club names that fit more than one club, where nothing in this "
                              "week's files tells which:"),
               clubsNotToldApart(), maxLines, [](const RefusedRow& row) {
                   return QStringLiteral("%1 line %2: %3")
                       .arg(platform::quoted(row.file), QString::number(row.line), row.reason);
               });
    return lines.join(QStringLiteral("\r\n"));
}

QString StatsLoadReport::notPlayedText(int maxLines) const {
    QStringList lines;
    addSection(lines, QStringLiteral("Matches not played, so with no result to load:"), notPlayed_,
               maxLines, [](const RefusedRow& row) {
                   return QStringLiteral("%1 line %2: %3")
                       .arg(platform::quoted(row.file), QString::number(row.line), row.reason);
               });
    return lines.join(QStringLiteral("\r\n"));
}
