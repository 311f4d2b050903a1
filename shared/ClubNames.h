#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Which club a name written in one of the week's files is. Every file writes a club's name its
// own way: as the club codes file lists it (match reports, coaching, news, the squad report), in
// capitals (league tables, the results lines), and cut where its column ends (a league table's 20
// characters, the transfer and loan lists' 15). A written name is compared with every club's name
// written that same way, so that the one lookup serves every reader, and it fits every club it
// could be: an exact spelling never hides another club that the file's way of writing fits as
// well. Where several fit, what the week's own files show may tell them apart (ClubWeek).

// How a file writes a club's name.
struct ClubNameWriting {
    // The file may write any club's name in capitals.
    bool capitals = false;
    // The file cuts names to this many characters; 0 when it writes them whole.
    int width = 0;

    bool operator==(const ClubNameWriting&) const = default;
};

// As the club codes file lists names, whole: the match reports, coaching and news files.
inline constexpr ClubNameWriting kListedWhole{};

// `name` as a file writing names `way` writes it, blanks at both ends removed: cut where its
// column ends, and, where the file writes capitals, in capitals as well. The capitals come before
// the cut, as the file makes them: "Oakham Straße Athletic" is "OAKHAM STRASSE ATHLE" in 20
// columns.
QStringList WrittenClubNames(const QString& name, ClubNameWriting way);

// The clubs of one week, by their index from 0 in the order the club codes file lists them, with
// their codes as given and their names whole.
class ClubNames {
public:
    ClubNames();
    ~ClubNames();
    ClubNames(const ClubNames&) = delete;
    ClubNames& operator=(const ClubNames&) = delete;

    void clear();
    void add(const QString& code, const QString& name);
    int size() const { return static_cast<int>(codes_.size()); }
    const QString& code(int club) const { return codes_.at(club); }
    const QString& name(int club) const { return names_.at(club); }

    // Every club whose name, written `way`, is the name `written` (blanks at both ends removed),
    // in list order: those written exactly so; where none is, those written so but for the key of
    // names typed by hand (ClubNameKey: letter case, "SS" for "ß", accents, blanks). A file that
    // writes names whole may still cut a long one where the club table keeps names (20
    // characters): only where the whole names fit no club, the names are compared so cut. A name
    // longer than the file's column was not cut there: it is compared as a whole name, and only
    // where that fits no club, cut where the column ends.
    QList<int> fits(const QString& written, ClubNameWriting way) const;

private:
    struct Index;
    const Index& indexOf(ClubNameWriting way) const;

    QStringList codes_;
    QStringList names_;
    // Made when a way of writing is first asked for, once for all its lookups.
    mutable QHash<int, std::shared_ptr<Index>> indexes_;
};

// What the week's files show of which clubs a name may be, by their index in the week's
// ClubNames.
class ClubWeek {
public:
    virtual ~ClubWeek() = default;
    // The clubs that a match of league `league` (1 to 9, as the league tables number them) names
    // this week, each named so that it fits that club only; in list order.
    virtual QList<int> playingIn(int league) const = 0;
    // The clubs whose squad list this week holds a player whose name, cut to 15 characters as the
    // transfer and loan lists cut it, is `player`; in list order.
    virtual QList<int> holding(const QString& player) const = 0;
};

// The club a written name was found to be, or none: `several` then holds every club it could
// be, when it fits more than one and nothing in the week tells which.
struct ClubFound {
    int club = -1;
    QList<int> several;

    bool found() const { return club >= 0; }
};

// One of the clubs `fits` (a name's clubs, from ClubNames::fits), where there is one.
ClubFound OneClubOf(const QList<int>& fits);

// The clubs of the rows of one league table of league `league`, each row's name as written with
// the way of writing it was read with. A row is the club its name fits; among several, the one
// that plays a match of the league this week; and a club the table lists on one row is on no
// other of its rows.
struct TableRowName {
    QString written;
    ClubNameWriting way;
};
QList<ClubFound> TableRowClubs(const ClubNames& clubs, const QList<TableRowName>& rows, int league,
                               const ClubWeek* week);

// The club a result's side is: among several its name fits, the one that plays a match of the
// league `league` this week (0 for a match of no league).
ClubFound MatchSideClub(const ClubNames& clubs, const QString& written, ClubNameWriting way,
                        int league, const ClubWeek* week);

// The two clubs of a trade line, the player's name and the clubs he goes to and leaves as the
// line writes them. Among several clubs a name fits, the week's squad lists tell the one the
// player went to or came from where exactly one club's list holds him and it is not a club the
// other name could be: whether the lists were made before the move or after it, that club is then
// the one this name stands for.
struct TradeClubs {
    ClubFound to;
    ClubFound from;
};
TradeClubs TradeLineClubs(const ClubNames& clubs, const QString& player, const QString& to,
                          const QString& from, ClubNameWriting way, const ClubWeek* week);
