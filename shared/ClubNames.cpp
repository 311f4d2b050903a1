#include "shared/ClubNames.h"

#include <algorithm>

#include "shared/ClubNameKey.h"
#include "shared/StatsCodeTables.h"

namespace {

// The characters the club table keeps of a name, where a file that writes names whole may still
// have cut a long one.
constexpr int kKeptWidth = 20;

QString cut(const QString& name, int width) {
    return width > 0 ? TrimBlanks(name.left(width)) : name;
}

int wayKey(ClubNameWriting way) {
    return way.width * 2 + (way.capitals ? 1 : 0);
}

using Rows = QHash<QString, QList<int>>;

void addRow(Rows& rows, const QString& text, int club) {
    QList<int>& clubs = rows[text];
    if (clubs.isEmpty() || clubs.last() != club) {
        clubs.append(club);
    }
}

// The clubs common to two lists in list order.
QList<int> common(const QList<int>& a, const QList<int>& b) {
    QList<int> both;
    std::set_intersection(a.cbegin(), a.cend(), b.cbegin(), b.cend(), std::back_inserter(both));
    return both;
}

}  // namespace

QStringList WrittenClubNames(const QString& name, ClubNameWriting way) {
    const QString whole = TrimBlanks(name);
    QStringList written{cut(whole, way.width)};
    if (way.capitals) {
        const QString capitals = cut(whole.toUpper(), way.width);
        if (capitals != written.first()) {
            written.append(capitals);
        }
    }
    return written;
}

// Every club's name written one way, exactly and by key. The keys are made only when a lookup
// first needs them: most weeks spell every name as their files write it.
struct ClubNames::Index {
    Rows exact;
    mutable Rows keyed;
    mutable bool keyedMade = false;

    const Rows& keys() const {
        if (!keyedMade) {
            for (auto it = exact.cbegin(); it != exact.cend(); ++it) {
                const QString key = ClubNameKey(it.key());
                for (const int club : it.value()) {
                    addRow(keyed, key, club);
                }
            }
            // Clubs from several spellings of one key come in the order the spellings came.
            for (QList<int>& clubs : keyed) {
                std::sort(clubs.begin(), clubs.end());
                clubs.erase(std::unique(clubs.begin(), clubs.end()), clubs.end());
            }
            keyedMade = true;
        }
        return keyed;
    }
};

ClubNames::ClubNames() = default;
ClubNames::~ClubNames() = default;

void ClubNames::clear() {
    codes_.clear();
    names_.clear();
    indexes_.clear();
}

void ClubNames::add(const QString& code, const QString& name) {
    codes_.append(code);
    names_.append(TrimBlanks(name));
    indexes_.clear();
}

const ClubNames::Index& ClubNames::indexOf(ClubNameWriting way) const {
    std::shared_ptr<Index>& index = indexes_[wayKey(way)];
    if (!index) {
        index = std::make_shared<Index>();
        for (int club = 0; club < size(); ++club) {
            for (const QString& written : WrittenClubNames(names_[club], way)) {
                if (!written.isEmpty()) {
                    addRow(index->exact, written, club);
                }
            }
        }
    }
    return *index;
}

QList<int> ClubNames::fits(const QString& written, ClubNameWriting way) const {
    const QString name = TrimBlanks(written);
    if (name.isEmpty()) {
        return {};
    }
    // The name as `asWritten` writes names: cut where its column ends.
    const auto find = [this, &name](ClubNameWriting asWritten) -> QList<int> {
        const Index& index = indexOf(asWritten);
        const QString text = cut(name, asWritten.width);
        if (const auto exact = index.exact.constFind(text); exact != index.exact.cend()) {
            return *exact;
        }
        return index.keys().value(ClubNameKey(text));
    };
    if (way.width > 0 && name.size() > way.width) {
        // Not cut where the file's column ends: a whole name, or else cut there.
        if (QList<int> clubs = find({way.capitals, 0}); !clubs.isEmpty()) {
            return clubs;
        }
        return find(way);
    }
    if (QList<int> clubs = find(way); !clubs.isEmpty() || way.width > 0) {
        return clubs;
    }
    return find({way.capitals, kKeptWidth});
}

ClubFound OneClubOf(const QList<int>& fits) {
    if (fits.size() == 1) {
        return {fits.first(), {}};
    }
    return {-1, fits.size() > 1 ? fits : QList<int>{}};
}

QList<ClubFound> TableRowClubs(const ClubNames& clubs, const QList<TableRowName>& rows, int league,
                               const ClubWeek* week) {
    QList<QList<int>> fits;
    for (const TableRowName& row : rows) {
        fits.append(clubs.fits(row.written, row.way));
    }
    QList<QList<int>> left = fits;
    // Among the clubs a row could be, those that play a match of the league this week.
    if (week) {
        for (QList<int>& could : left) {
            if (could.size() > 1) {
                if (QList<int> playing = common(could, week->playingIn(league));
                    !playing.isEmpty()) {
                    could = std::move(playing);
                }
            }
        }
    }
    // A club on one row is on no other: its rows' other clubs are left to the rest. A row that
    // could be several clubs and is left with a club another such row is left with as well is
    // neither: nothing tells which of the two rows that club is.
    const auto decided = [&left](qsizetype row) {
        return left[row].size() == 1 && std::count(left.cbegin(), left.cend(), left[row]) == 1;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (qsizetype row = 0; row < left.size(); ++row) {
            if (left[row].size() < 2) {
                continue;
            }
            for (qsizetype other = 0; other < left.size(); ++other) {
                if (other != row && decided(other) && left[row].removeOne(left[other].first())) {
                    changed = true;
                }
            }
        }
    }
    QList<ClubFound> found;
    for (qsizetype row = 0; row < left.size(); ++row) {
        if (fits[row].size() == 1) {
            found.append(
                ClubFound{fits[row].first(), {}});  // the one club it can be, on however many rows
        } else if (decided(row)) {
            found.append(ClubFound{left[row].first(), {}});
        } else {
            found.append(OneClubOf(fits[row]));
        }
    }
    return found;
}

ClubFound MatchSideClub(const ClubNames& clubs, const QString& written, ClubNameWriting way,
                        int league, const ClubWeek* week) {
    const QList<int> fits = clubs.fits(written, way);
    if (fits.size() > 1 && week && league > 0) {
        if (const QList<int> playing = common(fits, week->playingIn(league)); playing.size() == 1) {
            return {playing.first(), {}};
        }
    }
    return OneClubOf(fits);
}

TradeClubs TradeLineClubs(const ClubNames& clubs, const QString& player, const QString& to,
                          const QString& from, ClubNameWriting way, const ClubWeek* week) {
    const QList<int> toFits = clubs.fits(to, way);
    const QList<int> fromFits = clubs.fits(from, way);
    QList<int> holders;
    if (week && (toFits.size() > 1 || fromFits.size() > 1)) {
        holders = week->holding(TrimBlanks(player));
    }
    const auto side = [&holders](const QList<int>& fits, const QList<int>& other) {
        if (fits.size() > 1 && holders.size() == 1 && fits.contains(holders.first()) &&
            !other.contains(holders.first())) {
            return ClubFound{holders.first(), {}};
        }
        return OneClubOf(fits);
    };
    return {side(toFits, fromFits), side(fromFits, toFits)};
}
