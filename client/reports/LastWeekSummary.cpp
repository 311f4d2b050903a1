/*
 * Sorts the lines of a club's squad sheet into the seven LastWk panels by matching phrases, and
 * reads the current club's sheet for that purpose. Each line goes to the first panel whose test it
 * passes, so the order of the tests decides overlaps. Scouting and result blocks also consume the
 * lines that follow them.
 */
#include "client/reports/LastWeekSummary.h"

#include "client/files/WeeklyReports.h"
#include "client/model/ProgramState.h"
#include "platform/TextFile.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

void append(QString& panel, const QString& line) {
    panel += line + kLineEnd;
}

// These words are matched without regard to case, unlike the other panel tests, which are
// case-sensitive.
bool mentionsOneToOne(const QString& line) {
    static const char* const words[] = {"blend figure", "position",   "best coaching",
                                        "dropped",      "unhappy",    "aggression",
                                        "lowered",      "suspension", "rousing"};
    const QString lower = line.toLower();
    for (const char* word : words) {
        if (lower.contains(QLatin1String(word))) {
            return true;
        }
    }
    return false;
}

}  // namespace

LastWeekPanels SummariseLastWeek(const QStringList& lines) {
    LastWeekPanels p;
    bool started = false;
    const qsizetype count = lines.size();
    // A sheet that ends inside a scouting report or a result block keeps what was shown so far.
    for (qsizetype i = 0; i < count; ++i) {
        const QString& line = lines[i];
        // Once this line is seen, sorting stays on for it and every later line.
        if (line.contains(QLatin1String("Orderform processed"))) {
            started = true;
        }
        if (!started) {
            continue;
        }
        if (line.contains(QLatin1String("increases his ")) ||
            line.contains(QLatin1String("Attempt to coach"))) {
            append(p.Coach, line);
        } else if (line.contains(QLatin1String("treated with"))) {
            append(p.Physio, line);
        } else if (line.contains(QLatin1String("will be unable to play"))) {
            append(p.Inj, line);
        } else if (line.contains(QLatin1String("was scouted this week by"))) {
            // another club scouted one of ours: not shown
        } else if (line.contains(QLatin1String("was scouted "))) {
            append(p.Scout, line);
            // The two lines after a scouting line go with it, or fewer when the sheet ends first.
            for (int k = 0; k < 2 && i + 1 < count; ++k) {
                append(p.Scout, lines[++i]);
            }
            append(p.Scout, QString());
        } else if (line.contains(QLatin1String("Away shots On/Off"))) {
            append(p.Res, line);
            // Shown up to and including the first man of the match after the block's first line,
            // then passed over up to the second, and four lines after it.
            bool first = false;
            // When there is no MAN OF THE MATCH line, the rest of the sheet goes into the result
            // panel.
            while (!first && i + 1 < count) {
                append(p.Res, lines[++i]);
                first = lines[i].contains(QLatin1String("MAN OF THE MATCH"));
            }
            bool second = false;
            while (first && !second && i + 1 < count) {
                second = lines[++i].contains(QLatin1String("MAN OF THE MATCH"));
            }
            // The four lines are skipped only after a second man of the match has been found.
            for (int k = 0; k < 4 && second && i + 1 < count; ++k) {
                ++i;
            }
            append(p.Res, QString());
        } else if (mentionsOneToOne(line)) {
            append(p.One, line);
        } else if (line.count(u' ') != line.size() && !line.contains(QLatin1String("BOOKED")) &&
                   !line.contains(QLatin1String("SENT OFF"))) {
            append(p.Other, line);
        }
    }
    return p;
}

QString LastWeekSheetPath(const QString& clubCode) {
    return SquadSheetPath(clubCode);
}

std::optional<LastWeekPanels> CurrentClubLastWeek() {
    if (!state().hasCurrentClub()) {
        return std::nullopt;
    }
    const std::optional<QStringList> lines =
        platform::readLines(LastWeekSheetPath(state().currentClub().Code));
    if (!lines) {
        return std::nullopt;
    }
    return SummariseLastWeek(*lines);
}
