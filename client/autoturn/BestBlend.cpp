/*
 * Turns a club's past matches in the statistics database into outfield lines for the auto turn.
 * ReadPastMatches loads the club's match list and then its team-sheet and team rows with one query
 * per table. GatherBlends walks those matches newest first, replaying shirt names and
 * substitutions, and files each line whose players are all available under its blend figure.
 * BestPerFormation picks, per formation, the first clash-free defence, midfield and attack in
 * figure order. PickBlendLines maps the best formations' names back to squad numbers for the
 * chosen formation.
 */
#include "client/autoturn/BestBlend.h"

#include <algorithm>

#include "client/autoturn/PlayerRanking.h"
#include "client/model/OrderCodes.h"
#include "platform/SqlDatabase.h"

namespace {

// Shirts 0 to 13 are tracked; 12 and 13 are the substitutes, and 1 to 11 the starters they can
// swap with.
constexpr int kLastShirt = 13;
constexpr int kLastStarter = 11;

// The three line sizes of formation number `number`: 0, 0, 0 outside 1 to 11.
std::array<int, 3> LineSizes(int number) {
    // Figures are read at the fixed places 0, 4 and 8, which fits a text like "4 - 4 - 2"; a place
    // past the end or without a digit gives 0 for that line.
    const QString text = FormationName(number);
    const auto figure = [&](qsizetype at) {
        return at < text.size() && text.at(at).isDigit() ? text.at(at).digitValue() : 0;
    };
    return {figure(0), figure(4), figure(8)};
}

// Null columns read as 0, so a missing formation or blend becomes formation 0 or figure 0.
int intValue(const QVariant& value) {
    return value.isNull() ? 0 : value.toInt();
}

// Every row of `sql` for the club, in match code order, handed to `take` with its match code.
template <typename Take>
bool readClubRows(platform::SqlDatabase& db, const QString& sql, const QString& club,
                  QString* error, Take take) {
    // The club is bound once, and column 0 must be the match code because that is what `take` gets
    // as the code. `error` must be non-null, since a refused query writes through it.
    auto rows = db.run(sql, {club});
    if (!rows.ok()) {
        *error = rows.error();
        return false;
    }
    while (rows.next()) {
        take(rows.value(0).toLongLong(), rows);
    }
    return true;
}

}  // namespace

std::optional<std::vector<PastMatch>> ReadPastMatches(platform::SqlDatabase& db,
                                                      const QString& clubCode, QString* error) {
    // The store keeps codes trimmed and compares them without regard to case; bound that way the
    // side and club indexes serve every query.
    const QString club = clubCode.trimmed();
    std::vector<PastMatch> matches;
    QHash<qint64, size_t> byCode;
    {
        auto list = db.run(QStringLiteral("SELECT MatchCode FROM MatchMain WHERE HomeSide = ? OR "
                                          "AwaySide = ? ORDER BY Date DESC, MatchCode"),
                           {club, club});
        if (!list.ok()) {
            *error = list.error();
            return std::nullopt;
        }
        while (list.next()) {
            // A code the list yields twice keeps only its first place, so the date order holds and
            // each code maps to one entry.
            const qint64 code = list.value(0).toLongLong();
            if (!byCode.contains(code)) {
                byCode.insert(code, matches.size());
                matches.push_back(PastMatch{code, {}, std::nullopt});
            }
        }
    }
    // With no matches the two club-wide queries are skipped, so an unknown club gives an empty
    // list, not a failure.
    if (matches.empty()) {
        return matches;
    }

    // One pass over each table for the whole club, instead of two queries per match.
    const bool players = readClubRows(
        db,
        QStringLiteral("SELECT MatchCode, Number, PlayerName, TimeSub FROM MatchPlayer WHERE "
                       "Club = ? ORDER BY MatchCode, rowid"),
        club, error, [&](qint64 code, platform::SqlStatement& row) {
            // Rows whose match code the MatchMain list did not return are dropped.
            const auto at = byCode.constFind(code);
            if (at != byCode.constEnd()) {
                matches[*at].Players.push_back(
                    {intValue(row.value(1)), row.value(2).toString(),
                     row.value(3).isNull() ? 0.0 : row.value(3).toDouble()});
            }
        });
    if (!players) {
        return std::nullopt;
    }
    const bool teams = readClubRows(
        db,
        QStringLiteral("SELECT MatchCode, StartFormation, EndFormation, StartDefBlend, "
                       "StartMidBlend, StartAttBlend, EndDefBlend, EndMidBlend, EndAttBlend FROM "
                       "MatchTeam WHERE Club = ? ORDER BY MatchCode, rowid"),
        club, error, [&](qint64 code, platform::SqlStatement& row) {
            const auto at = byCode.constFind(code);
            // Only the first team row of a match, in rowid order, is kept; later rows for the same
            // code are ignored.
            if (at == byCode.constEnd() || matches[*at].Side) {
                return;
            }
            PastMatch::Team side;
            side.StartFormation = intValue(row.value(1));
            side.EndFormation = intValue(row.value(2));
            for (int i = 0; i < 3; ++i) {
                side.StartBlend[static_cast<size_t>(i)] = intValue(row.value(3 + i));
                side.EndBlend[static_cast<size_t>(i)] = intValue(row.value(6 + i));
            }
            matches[*at].Side = side;
        });
    if (!teams) {
        return std::nullopt;
    }
    return matches;
}

BlendStore GatherBlends(const std::vector<PastMatch>& matches, const QSet<QString>& available) {
    BlendStore store;
    // A shirt the next match does not list keeps the name the last one gave it.
    std::array<QString, kLastShirt + 1> names;
    // Minutes persist in the same way, so a shirt missing from this match still compares with the
    // minute it had before.
    std::array<double, kLastShirt + 1> minutes{};
    int formation = 0;
    std::array<int, 3> blends{};
    for (const PastMatch& match : matches) {
        for (const PastMatch::Player& p : match.Players) {
            if (p.Number >= 0 && p.Number <= kLastShirt) {
                names[static_cast<size_t>(p.Number)] = p.Name;
                minutes[static_cast<size_t>(p.Number)] = p.TimeSub;
            }
        }
        // Substitutes who came on at different minutes take the shirts of the players they
        // replaced; the match's start formation and blends then stand for it.
        const bool swapped = minutes[12] != minutes[13];
        // Example: minutes[12] = 60 and minutes[13] = 0 make `swapped` true. Substitute 12 swaps
        // names with every starter whose minute is 60, and 13 is skipped because its minute is not
        // above 0. Equal minutes, both 0 included, leave the names as listed and pick the end
        // formation. The swaps change `names` itself, so they carry into the next match for any
        // shirt that match does not list.
        if (swapped) {
            for (size_t sub : {size_t{12}, size_t{13}}) {
                if (minutes[sub] <= 0) {
                    continue;
                }
                for (size_t s = 1; s <= kLastStarter; ++s) {
                    if (minutes[s] == minutes[sub]) {
                        std::swap(names[s], names[sub]);
                    }
                }
            }
        }
        // A match without a team row keeps the previous match's formation and blends; before the
        // first team row both are 0.
        if (match.Side) {
            formation = swapped ? match.Side->StartFormation : match.Side->EndFormation;
            blends = swapped ? match.Side->StartBlend : match.Side->EndBlend;
        }

        const std::array<int, 3> sizes = LineSizes(formation);
        // Shirts from 2 on are dealt to the lines in order: for a text "4 - 4 - 2", defence gets
        // shirts 2 to 5, midfield 6 to 9 and attack 10 and 11.
        size_t shirt = 2;
        for (int line = 0; line < 3; ++line) {
            const int size = sizes[static_cast<size_t>(line)];
            QStringList lineUp;
            bool allAvailable = true;
            for (int i = 0; i < size; ++i, ++shirt) {
                lineUp << names[shirt];
                allAvailable = allAvailable && available.contains(names[shirt]);
            }
            const int figure = blends[static_cast<size_t>(line)];
            // A line with any unavailable name, or with a figure outside 0 to 10, is not stored;
            // the other lines of the same match still may be.
            if (!allAvailable || figure < 0 || figure >= BlendStore::kFigures) {
                continue;
            }
            auto& entries = store.Entries[static_cast<size_t>(line)][static_cast<size_t>(figure)];
            // Each line and figure keeps at most 500 entries, and since matches run newest first,
            // the older ones are dropped.
            if (static_cast<int>(entries.size()) < BlendStore::kEntries) {
                entries.push_back(lineUp);
            }
        }
    }
    return store;
}

namespace {

// A remembered line-up as numbers that stand for its names, with its blend figure.
struct Candidate {
    // Ids from the shared `ids` table, so clash tests compare integers; Line points into the
    // store, which must outlive the candidate.
    std::vector<int> Names;
    int Figure = 0;
    const QStringList* Line = nullptr;
};

// A line's entries of one size in search order: lowest figure first, then as stored. An entry
// equal to one before it would fail and succeed exactly as that one did, so it is left out.
std::vector<Candidate> Candidates(const BlendStore& store, int line, int size,
                                  QHash<QString, int>& ids) {
    std::vector<Candidate> out;
    QSet<QStringList> seen;
    for (int figure = 0; figure < BlendStore::kFigures; ++figure) {
        for (const QStringList& entry :
             store.Entries[static_cast<size_t>(line)][static_cast<size_t>(figure)]) {
            if (entry.size() != size || seen.contains(entry)) {
                continue;
            }
            seen.insert(entry);
            Candidate c{{}, figure, &entry};
            for (const QString& name : entry) {
                // An unseen name gets the next free id, which is the table's current size. `ids`
                // is shared by all lines and formations, so one name has one id everywhere, and a
                // player in both defence and midfield shows up as a clash.
                c.Names.push_back(ids.value(name, static_cast<int>(ids.size())));
                ids.insert(name, c.Names.back());
            }
            out.push_back(std::move(c));
        }
    }
    return out;
}

// Takes a copy because it sorts; true when no id repeats.
bool allDifferent(std::vector<int> names) {
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) == names.end();
}

std::vector<int> joined(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// The first duplicate-free triple of the three lines' candidates, in search order.
std::optional<FormationTeam> FirstTriple(const std::vector<Candidate>& defences,
                                         const std::vector<Candidate>& midfields,
                                         const std::vector<Candidate>& attacks) {
    // The loops nest defence, midfield, attack, so the first hit has the lowest defence figure,
    // then midfield, then attack. Among equal figures it takes the earliest stored, that is the
    // newest, entries.
    for (const Candidate& d : defences) {
        for (const Candidate& m : midfields) {
            // A defence that clashes with a midfield clashes with every attack beside them.
            const std::vector<int> back = joined(d.Names, m.Names);
            if (!allDifferent(back)) {
                continue;
            }
            for (const Candidate& a : attacks) {
                if (allDifferent(joined(back, a.Names))) {
                    return FormationTeam{{*d.Line, *m.Line, *a.Line},
                                         {d.Figure, m.Figure, a.Figure}};
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace

FormationTeams BestPerFormation(const BlendStore& store) {
    FormationTeams teams;
    QHash<QString, int> ids;
    // Index 0 is never filled. Candidates are rebuilt for each formation because each needs
    // entries of its own line sizes.
    for (int f = 1; f <= 11; ++f) {
        const std::array<int, 3> sizes = LineSizes(f);
        teams[static_cast<size_t>(f)] = FirstTriple(Candidates(store, Defence, sizes[0], ids),
                                                    Candidates(store, Midfield, sizes[1], ids),
                                                    Candidates(store, Attack, sizes[2], ids));
    }
    return teams;
}

QSet<QString> AvailableNames(const ClubRec& club) {
    QSet<QString> names;
    // Squad numbers run from 1 to playerCount.
    for (int p = 1; p <= club.playerCount(); ++p) {
        if (IsAvailable(club.player(p))) {
            names.insert(club.player(p).Name);
        }
    }
    return names;
}

LineUp PickBlendLines(const FormationTeams& teams, const ClubRec& club,
                      const QString& formationChoice) {
    const LineTargets targets = TargetsOf(formationChoice);
    const auto playerNamed = [&](const QString& name) {
        // The scan does not stop at a match, which is why the later of two namesakes is returned.
        int found = 0;
        for (int p = 1; p <= club.playerCount(); ++p) {
            if (club.player(p).Name == name) {
                found = p;
            }
        }
        return found;
    };

    LineUp team;
    std::array<bool, 3> taken{};
    // A figure of 10 never qualifies: the thresholds stop below it.
    for (int threshold = 1; threshold <= 10; ++threshold) {
        if (taken[0] && taken[1] && taken[2]) {
            break;
        }
        for (int f = 1; f <= 11; ++f) {
            const auto& formation = teams[static_cast<size_t>(f)];
            if (!formation || std::any_of(formation->Figures.begin(), formation->Figures.end(),
                                          [&](int figure) { return figure >= threshold; })) {
                continue;
            }
            const std::array<int, 3> sizes = LineSizes(f);
            for (size_t line = 0; line < 3; ++line) {
                // With a fixed formation a line is taken only from a formation whose line has the
                // target size; with Auto Pick any size is taken.
                if (taken[line] || (!targets.AutoPick && targets.Target[line] != sizes[line])) {
                    continue;
                }
                auto& picked = team.Lines[line];
                picked.clear();
                for (const QString& name : formation->Lines[line]) {
                    // A name no squad player bears gives 0, which CompleteLineUp later fills from
                    // the ranking.
                    picked.push_back(playerNamed(name));
                }
                taken[line] = true;
            }
        }
    }
    return team;
}
