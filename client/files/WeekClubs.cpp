/*
 * Gathers, for one week, what WeekClubs tells about which club a name is. playingIn collects the
 * clubs that a league's results file and the Squadsheets match reports name, and holding maps a
 * player's cut name to the clubs whose CLUBSQUA.TXT squads list him. Each caches its first read in
 * a mutable member, so a second ask reads nothing. Both rest on the ClubNames reference, which
 * must already hold the week's clubs, as ReadWeekClubNames fills it from CODES.TXT.
 */
#include "client/files/WeekClubs.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <utility>

#include "client/files/ClubCodesFile.h"
#include "client/files/ClubExports.h"
#include "client/files/MatchReport.h"
#include "client/files/VidiFiles.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"

namespace {

// The league a league table file's results file stands beside: "Eng2.txt" beside ENG2TABS.TXT.
std::optional<int> resultsLeague(const QString& fileName) {
    // Example: "Eng2.txt" becomes "ENG2.TXT", then "ENG2" and "ENG2TABS.TXT", whose league
    // LeagueTableNumber gives; a name not ending in ".TXT" has no league.
    const QString upper = fileName.toUpper();
    if (!upper.endsWith(QStringLiteral(".TXT"))) {
        return std::nullopt;
    }
    return LeagueTableNumber(upper.chopped(4) + QStringLiteral("TABS.TXT"));
}

// The league a match report's competition is, by the league tables' names.
int leagueOfCompetition(int gameType) {
    const StatsCodeTables& tables = StatsTables();
    // A gameType of 0 or less, or past the competition names, is no league, as is a competition
    // named like none of league tables 1 to 9; the lowest matching league wins.
    if (gameType < 1 || gameType >= static_cast<int>(tables.CompetitionNames.size())) {
        return 0;
    }
    const QString& competition = tables.CompetitionNames[static_cast<size_t>(gameType)];
    for (int league = 1; league <= 9; ++league) {
        if (tables.LeagueTableNames[static_cast<size_t>(league)] == competition) {
            return league;
        }
    }
    return 0;
}

void addClub(QList<int>& clubs, const QList<int>& fits) {
    // Only a name that fits exactly one club counts, so an ambiguous or unknown name adds nothing,
    // and a club already listed is not added twice.
    if (fits.size() == 1 && !clubs.contains(fits.first())) {
        clubs.append(fits.first());
    }
}

QString cutPlayer(const QString& name) {
    return TrimBlanks(name.left(kStatsClubTruncatedWidth));
}

}  // namespace

WeekClubs::WeekClubs(const ClubNames& clubs, QString weeklyFolder, QString squadSheetsFolder)
    : clubs_(clubs), weekly_(std::move(weeklyFolder)), squadSheets_(std::move(squadSheetsFolder)) {}

void WeekClubs::readMatchReports() const {
    if (reported_) {
        return;
    }
    // The cache is made before any file is read, so a later call returns at once even when no
    // report could be read.
    reported_.emplace();
    // The reports are parsed for their matches' titles and competitions only: no club is looked
    // up while they are read.
    const stats::ClubCodeLookup noLookup = [](const QString&) { return QString(); };
    for (const QString& path : platform::listFiles(squadSheets_, QStringLiteral("*#*"))) {
        const std::optional<QStringList> lines = platform::readLines(path);
        if (!lines) {
            continue;
        }
        const stats::MatchReport report = stats::parseMatchReport(*lines, noLookup);
        // Finished and unfinished matches both count, and sides 1 and 2 are each looked up.
        for (const auto* matches : {&report.matches, &report.unfinished}) {
            for (const stats::ParsedMatch& match : *matches) {
                const int league = leagueOfCompetition(match.gameType);
                if (league == 0) {
                    continue;
                }
                for (const int side : {1, 2}) {
                    addClub((*reported_)[league],
                            clubs_.fits(match.sides[side].name, kListedWhole));
                }
            }
        }
    }
}

QList<int> WeekClubs::playingIn(int league) const {
    // Each league's list is cached once made, an empty one included.
    if (const auto known = playing_.constFind(league); known != playing_.cend()) {
        return *known;
    }
    QList<int> clubs;
    for (const QString& path : platform::listFiles(weekly_)) {
        if (resultsLeague(platform::baseName(path)) != league) {
            continue;
        }
        const std::optional<QStringList> lines = platform::readLines(path);
        // An unreadable file gives no lines and so no clubs.
        for (const QString& line : lines.value_or(QStringList())) {
            const VidiMatchLine match = ParseVidiMatchLine(line);
            addClub(clubs, clubs_.fits(match.HomeWritten, kVidiResultsWriting));
            addClub(clubs, clubs_.fits(match.AwayWritten, kVidiResultsWriting));
        }
    }
    readMatchReports();
    for (const int club : reported_->value(league)) {
        // A reported club went through addClub's one-fit test when read, so this call only drops
        // duplicates.
        addClub(clubs, {club});
    }
    // Sorting makes the list independent of the order in which files are listed and read.
    std::sort(clubs.begin(), clubs.end());
    playing_.insert(league, clubs);
    return clubs;
}

QList<int> WeekClubs::holding(const QString& player) const {
    if (!squads_) {
        squads_.emplace();
        const QString path = platform::resolvePath(weekly_, QStringLiteral("CLUBSQUA.TXT"));
        const ClubExportsParse squads =
            parseClubExports(platform::readLines(path).value_or(QStringList()));
        for (const ClubExportRec& squad : squads.clubs) {
            const QList<int> fits = clubs_.fits(squad.ClubName, kListedWhole);
            if (fits.size() != 1) {
                continue;  // a squad that is no one club's tells nothing
            }
            for (const ExportPlayerRec& held : squad.Players) {
                // Players are keyed by their names cut and trimmed exactly as the lookup below
                // cuts them, so both sides compare alike.
                QList<int>& holders = (*squads_)[cutPlayer(held.Name)];
                if (!holders.contains(fits.first())) {
                    holders.append(fits.first());
                }
            }
        }
        for (QList<int>& holders : *squads_) {
            std::sort(holders.begin(), holders.end());
        }
    }
    // A player no squad holds gives an empty list.
    return squads_->value(cutPlayer(player));
}

void ReadWeekClubNames(const QString& weeklyFolder, ClubNames& clubs) {
    // The list is cleared first, so an unreadable CODES.TXT leaves it empty.
    clubs.clear();
    const std::optional<QStringList> lines =
        platform::readLines(platform::resolvePath(weeklyFolder, QStringLiteral("CODES.TXT")));
    QSet<QString> codes;
    for (const QString& line : lines.value_or(QStringList())) {
        const ClubCodeLine club = ReadClubCodeLine(line, kStatsClubCodeWidth);
        // Codes are compared in capitals, so a later "abc" after "ABC" is passed over; only lines
        // read as clubs are added.
        if (club.kind == ClubCodeLine::Kind::Club && !codes.contains(club.code.toUpper())) {
            codes.insert(club.code.toUpper());
            clubs.add(club.code, club.name);
        }
    }
}
