#include "tools/demo/DemoSquadSheets.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/TextFile.h"
#include "tools/demo/DemoMatchReports.h"
#include "tools/demo/DemoPortraits.h"
#include "tools/demo/DemoSecondWeekMatches.h"

namespace demo {
namespace {

struct DemoPlayer {
    QString name;
    QString nationality;
    QString position;
    int age;
    std::array<int, 11> skills;  // PA CO TA RU SH DR DF OF FL ST CR
    int su = 0;
    int inj = 0;
    QString listed = QStringLiteral("No");
    QString international = QStringLiteral("No");
    QString seasonPerf = QStringLiteral("7");
    QString wages = QStringLiteral("1200");
    int loanWeeks = 0;
    int months = -1;  // months left on the contract; by the squad place when negative
    QString fourth = QStringLiteral("0");  // weeks in the reserves, or the loaning club
    std::array<QString, 5> lastPerfs = {"7", "6", "8", "7", "6"};
    QString special = QStringLiteral("-");
    std::array<QString, 5> career = {"120", "14", "7", "3", "1"};
    int bookings = 0;  // this season
    int goals = 0;     // this season
    int value = 0;
};

struct DemoClub {
    QString fileName;
    QString name;        // from column 33, trailing blanks kept
    QStringList header;  // lines 2 to 18
    std::vector<DemoPlayer> players;
    QStringList report;
    QStringList schedule;
    int portraitSet = 0;  // tells the clubs' portrait codes apart
    QString turnId = demoTurnId();
};

int sum(const std::array<int, 11>& skills) {
    int total = 0;
    for (int s : skills) {
        total += s;
    }
    return total;
}

// A squad of 16: a keeper, defenders, midfielders and attackers whose figures follow from their
// place in the squad, so that every row differs.
std::vector<DemoPlayer> squad(const QStringList& names, const QString& nationality) {
    static const char* positions[16] = {"AGKP", "AGKP", "DEFL", "DEFC", "DEFC", "DEFR",
                                        "DEFC", "MIDL", "MIDC", "MIDC", "MIDR", "MIDC",
                                        "STRL", "STRC", "STRR", "STRC"};
    std::vector<DemoPlayer> players;
    for (int i = 0; i < names.size(); ++i) {
        DemoPlayer p;
        p.name = names[i];
        p.nationality = nationality;
        p.position = QString::fromLatin1(positions[i % 16]);
        p.age = 17 + (i * 3) % 16;
        for (int s = 0; s < 11; ++s) {
            p.skills[static_cast<std::size_t>(s)] = 1 + (i * 7 + s * 5) % 20;
        }
        p.career = {QString::number(40 + i * 9), QString::number(i % 7), QString::number(6 + i % 3),
                    QString::number(i % 4), QString::number(i % 2)};
        p.bookings = i % 3;
        p.goals = i % 9;
        p.value = 25000 * (i + 2);
        players.push_back(p);
    }
    return players;
}

QString row(const QString& name, int column, const QStringList& values) {
    return name.leftJustified(column - 1, u' ') + values.join(u' ');
}

QStringList sheetLines(const DemoClub& club) {
    QStringList lines;
    lines << QStringLiteral("VALMORA DEMO LEAGUE SQUAD SHEET").leftJustified(32, u' ') + club.name;
    lines << club.header;
    // Lines 19 to 27, which the club's loader passes over. The player table's heading and its
    // rule stand right above the first player (line 28), where the statistics look for them.
    lines << QStringLiteral("PLEASE NOTE - all figures are in dollars");
    lines << QString() << QString() << QString() << QString() << QStringLiteral("SQUAD DETAILS")
          << QString();
    lines << QStringLiteral(
        "NAME                        NATIONALITY   POS  AGE PA CO TA RU SH DR DF OF FL ST CR SK RS "
        "TS "
        "SU INJ");
    lines << QStringLiteral(
        "----                        -----------   ---  --- -- -- -- -- -- -- -- "
        "-- -- -- -- -- -- -- -- ---");

    for (const DemoPlayer& p : club.players) {
        const int ts = sum(p.skills);
        QStringList v{p.position, QString::number(p.age)};
        for (int s : p.skills) {
            v << QString::number(s);
        }
        v << QString::number(ts / 11) << QString::number(ts - ts / 11) << QString::number(ts)
          << QString::number(p.su) << QString::number(p.inj);
        lines << p.name.leftJustified(28, u' ') + p.nationality.leftJustified(14, u' ') +
                     v.join(u' ');
    }
    lines << QString() << QStringLiteral("OTHER SQUAD DETAILS");
    lines << QString() << QStringLiteral("Bookings, dismissals, listings and form this season")
          << QString()
          << QStringLiteral(
                 "NAME                      BK SO BT LIST INT SHIRT SIGN "
                 "TL AGG PERF GLS VALUE")
          << QString() << QString() << QString();
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        const DemoPlayer& p = club.players[i];
        const int n = static_cast<int>(i);
        lines << row(p.name, 27,
                     {QString::number(p.bookings),
                      QString::number(n % 2 == 0 && n % 5 == 0 ? 1 : 0), QString::number(n % 4),
                      p.listed, p.international, QString::number(p.international == u"Yes" ? 9 : 0),
                      QString::number(n % 6), QString::number(n % 2), QString::number(1 + n % 5),
                      p.seasonPerf, QString::number(p.goals), QString::number(p.value)});
    }
    lines << QStringLiteral("CONTRACT AND STATUS DETAILS");
    lines << QStringLiteral("NAME                      MONTHS WAGES LOAN RESERVES/LOANED FROM")
          << QString();
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        const DemoPlayer& p = club.players[i];
        const int months = p.months >= 0 ? p.months : 6 + static_cast<int>(i) * 2;
        lines << row(p.name, 27,
                     {QString::number(months), p.wages, QString::number(p.loanWeeks), p.fourth});
        if (i == 3) {
            lines << QString();  // the game master's tool leaves a gap now and then
        }
    }
    lines << QString()
          << QStringLiteral("PERFORMANCES FOR THE LAST FIVE MATCHES (#NULL# denotes did not play)");
    lines << QString() << QStringLiteral("NAME                         1 2 3 4 5 POT SPEC")
          << QString();
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        const DemoPlayer& p = club.players[i];
        QStringList v(p.lastPerfs.begin(), p.lastPerfs.end());
        v << QString::number(150 + static_cast<int>(i) * 11) << p.special;
        lines << row(p.name, 30, v);
    }
    lines << QStringLiteral("CAREER RECORDS");
    lines << QStringLiteral(
                 "NAME                                          APPS GLS PERF CAPS IGLS SHIRT A B")
          << QString();
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        const DemoPlayer& p = club.players[i];
        QStringList v(p.career.begin(), p.career.end());
        v << QString::number(1 + static_cast<int>(i) % 16) << QStringLiteral("0")
          << QStringLiteral("0");
        lines << row(p.name, 47, v);
    }
    lines << QStringLiteral(
        "PORTRAIT FEATURES (nose, eyes, head, eyebrows, beard, mouth, hair, body)");
    lines << QString() << QString();
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        QStringList v;
        for (int code : demoPortraitCodes(static_cast<int>(i), club.portraitSet)) {
            v << QString::number(code);
        }
        lines << row(club.players[i].name, 47, v);
    }
    lines << QString(40, u'*') + u' ' + club.turnId;
    lines << club.report;
    lines << QStringLiteral("SCHEDULED MATCHES FOR NEXT WEEK");
    lines << club.schedule;
    return lines;
}

// One side's two team lines of a result block: players 1 to 6, then 7 to 13, each entry
// "( number place)name SK skill PF performance ".
// The performances are the match report's when given.
QStringList teamLines(const QStringList& names, const QList<int>& perfs = {}) {
    static const char* places[13] = {"GK", "DF", "DF", "DF", "DF", "MF", "MF",
                                     "MF", "MF", "FW", "FW", "SB", "SB"};
    QStringList lines = {QString(), QString()};
    for (int i = 0; i < 13 && i < names.size(); ++i) {
        lines[i < 6 ? 0 : 1] += QStringLiteral("( %1 %2)%3 SK %4 PF %5 ")
                                    .arg(i + 1)
                                    .arg(QLatin1String(places[i]), names[i])
                                    .arg(10 + (i * 3) % 9)
                                    .arg(perfs.value(i, 5 + i % 4));
    }
    return lines;
}

// One side's part of a result block: its team, its scorers and its man of the match.
QStringList sideLines(const QStringList& team, const QString& club, const QStringList& scorers,
                      const QString& best, const QList<int>& perfs = {}) {
    return teamLines(team, perfs) + QStringList{QStringLiteral("SCORERS FOR ") + club.toUpper()} +
           (scorers.isEmpty() ? QStringList{QStringLiteral("None")} : scorers) +
           QStringList{QStringLiteral("MAN OF THE MATCH ") + best};
}

// The squad sheet's account of a last result: the result line, the figures line, then each
// side's team, scorers and man of the match (own side first). The figures are those of the
// match report, so that the statistics find the match's rows.
QStringList resultBlock(const QString& resultLine, const QString& figuresLine,
                        const QString& ownName, const QStringList& ownScorers,
                        const QString& ownBest, const QString& otherName,
                        const QStringList& otherScorers, const QString& otherBest) {
    return QStringList{resultLine, figuresLine} +
           sideLines(demoMatchTeam(ownName), ownName, ownScorers, ownBest) +
           sideLines(demoMatchTeam(otherName), otherName, otherScorers, otherBest);
}

// What the auto turn asks Ash Vale's manager about: a contract about to run out, one that does
// for an unhappy player too, and one of a listed player that is not offered. The unhappy ones
// are those whose signing figure, set by their squad place, is above 3.
void addContractCases(DemoClub& c) {
    c.players[4].months = 5;  // Sam Pryor, signing figure 4
    c.players[8].months = 4;  // Karl Jensen
    c.players[9].months = 2;  // Niall Rourke, transfer-list figure 1
}

DemoClub ashVale() {
    DemoClub c;
    c.fileName = QStringLiteral("ASHVSQUA.TXT");  // the game master's 8.3 names
    c.name = QStringLiteral("Ash Vale ");
    c.header = {
        QStringLiteral("Premier Division"),
        QStringLiteral(
            "CLUB COLOURS - Claret and Sky Blue / Number of credits = 12 / Stamp credits = 3"),
        QStringLiteral("Stadium - Mill Lane Capacity - 24,000 Facilities - 4"),
        QStringLiteral("Ticket price - 12 Season ticket holders - 8,500 Potential crowd - 21,000 "
                       "Crowd rating - 7"),
        QStringLiteral("Games played - 11 Average gate - 17,250 Recent Performance average - 6.4"),
        QStringLiteral("Main club sponsor - Harbour Ales"),
        QStringLiteral("Capacity upgrade pending? - Y Facility upgrade pending? - N"),
        QStringLiteral("Weeks until Physio coach upgrade is complete - 3"),
        QString(),
        QStringLiteral(
            "Goalkeeper coach - 3 Defence coach - 4 Midfield coach - 2 Attack coach - 8"),
        QStringLiteral("Groundsman - 2 Physio - 6 Scout - 3 Marketing - 4"),
        QStringLiteral("Blend averages - Defence 12 Passing - 14.5 Crossing - 9.1"),
        QString(),
        QStringLiteral("Wage bill - 41,250 Costs - 5,100 Gate Money - 60,300 Merchandise - 8,000"),
        QStringLiteral("Sponsorship --25,000 Sundries In - 1,200 Sundries Out - 300"),
        QStringLiteral("Money bet - 500 Betting winnings - 1,250 Transfers recouped - 0 Transfers "
                       "spent - 150,000"),
        QStringLiteral("BALANCE - 1,234,567 PLEASE NOTE - an overdraft costs 10% a week"),
    };
    c.players =
        squad({"Tom Harker", "Ben Oduya", "Lewis Crane", "Marco Vitti", "Sam Pryor",
               "Dale Whitcombe", "Owen Lisle", "Zé Ribeiro", "Karl Jensen", "Niall Rourke",
               "Peter Quist", "Jan Sørlie", "Ade Bakare", "Rui Falcão", "Iwan Pugh", "Colm Deasy"},
              QStringLiteral("England"));
    c.players[7].nationality = QStringLiteral("Portugal");
    c.players[11].nationality = QStringLiteral("Norway");
    c.players[2].inj = 4;
    c.players[5].inj = 12;  // too injured to play or to be coached
    c.players[9].su = 2;    // suspended
    c.players[4].listed = QStringLiteral("TL");
    c.players[6].international = QStringLiteral("Yes");
    c.players[10].seasonPerf = QStringLiteral("#NULL#");
    c.players[10].wages = QStringLiteral("#NULL#");
    c.players[10].lastPerfs = {"#NULL#", "#NULL#", "6", "#NULL#", "5"};
    c.players[10].career = {"#NULL#", "#NULL#", "#NULL#", "#NULL#", "#NULL#"};
    c.players[12].loanWeeks = 6;  // on loan from a club with a name of two words
    c.players[12].fourth = QStringLiteral("Kingsmoor Rovers");
    c.players[13].loanWeeks = 1;
    c.players[13].fourth = QStringLiteral("Harbour Town");
    c.players[14].fourth = QStringLiteral("3");  // three more weeks in the reserves
    c.players[9].skills[8] = 7;                  // flair 7: can still be raised once, or lowered
    c.players[8].special = QStringLiteral("PENS");
    c.players[0].special = QStringLiteral("CAP");
    addContractCases(c);
    c.report =
        QStringList{
            QString(),
            QStringLiteral("DEPARTMENT REPORTS"),
            QStringLiteral("Coaching - Karl Jensen improved his passing"),
            QStringLiteral("Physio - Lewis Crane is recovering well"),
            QStringLiteral("LAST RESULT"),
        } +
        resultBlock(QStringLiteral("Ash Vale   H 3 - 2  Harbour Town   Performance  72 - 65 "
                                   "Possession % 54 46 Home shots On/Off target 7 / 5 "
                                   "Away shots On/Off target 4 / 6"),
                    QStringLiteral("Movement  58 - 61 Style  64 - 55 Attendance - 23456 "
                                   "Home support was 15200 away support was 8256 "),
                    QStringLiteral("Ash Vale"),
                    {QStringLiteral("Colm Deasy 23 ( 8 )"),
                     QStringLiteral("Sam Hale 55 ( 3 )"),  // an own goal
                     QStringLiteral("Iwan Pugh 88 ( 9 )")},
                    QStringLiteral("Colm Deasy  CAP  7 PENS  8 CORN  6 FK  5 "),
                    QStringLiteral("Harbour Town"),
                    {QStringLiteral("Lee Park 38 ( 7 ) Lee Park 78 ( 6 )")},
                    QStringLiteral("Lee Park  CAP  5 PENS  9 CORN  4 FK  6 ")) +
        QStringList{QString()};
    c.schedule = {
        QString(),
        QStringLiteral("Home versus Kingsmoor Rovers in the Premier Division"),
        QStringLiteral("This team's matches are played on Saturday"),
        QStringLiteral("Away versus Harbour Town in the League Cup"),
        QStringLiteral("If a club cannot field eleven players the match is forfeited"),
        QStringLiteral("Neutral ground versus Eastbrook in the Charity Shield"),
        QStringLiteral("Resurrection matches are played midweek"),
        QStringLiteral("Capacity at neutral grounds is shared"),
    };
    return c;
}

// What the auto turn has to weigh at Kingsmoor: a player injured just past playing, a suspended
// defender (four are left, enough for any back line), and a second fixture to pick a team for.
void addAutoTurnCases(DemoClub& c) {
    c.players[4].su = 1;     // Lee Carver
    c.players[14].inj = 10;  // Barry Cole: 10 points keep him out
    c.schedule << QStringLiteral("Home versus Harbour Town in the League Cup");
}

DemoClub kingsmoor() {
    DemoClub c;
    c.fileName = QStringLiteral("KMRSQUAD.TXT");
    c.portraitSet = 1;
    c.name = QStringLiteral("Kingsmoor Rovers");
    c.header = {
        QStringLiteral("First Division"),
        QStringLiteral(
            "CLUB COLOURS - Green and White / Number of credits = 0 / Stamp credits = 1"),
        QStringLiteral("Stadium - The Moor Capacity - 9,800 Facilities - 2"),
        QStringLiteral("Ticket price - 8 Season ticket holders - 2,100 Potential crowd - 8,000 "
                       "Crowd rating - 4"),
        QStringLiteral(
            "Games played - 0 Average gate - #NULL# Recent Performance average - #NULL#"),
        QStringLiteral("Main club sponsor - Moorland Dairies"),
        QStringLiteral("Capacity upgrade pending? - 2 weeks to completion Facility upgrade "
                       "pending? - "),
        QStringLiteral("No department upgrade in progress"),
        QString(),
        QStringLiteral(
            "Goalkeeper coach - 1 Defence coach - 2 Midfield coach - 3 Attack coach - 1"),
        QStringLiteral("Groundsman - 1 Physio - 3 Scout - 2 Marketing - 1"),
        QStringLiteral("Blend averages - Defence 9 Passing - 10.2 Crossing - 8"),
        QString(),
        QStringLiteral("Wage bill - 18,400 Costs - 2,300 Gate Money - 0 Merchandise - 1,100"),
        QStringLiteral("Sponsorship - 9,000 Sundries In - 0 Sundries Out - -450"),
        QStringLiteral("Money bet - 0 Betting winnings - 0 Transfers recouped - 40,000 Transfers "
                       "spent - 0"),
        QStringLiteral("BALANCE - -12,500 PLEASE NOTE - an overdraft costs 10% a week"),
    };
    c.players = squad(
        {"Gary Fenwick", "Rob Astley", "Mick Doyle", "Ian Thwaite", "Lee Carver", "Paul Brannigan",
         "Stu Ellery", "Craig Moss", "Dean Hollis", "Aaron Pike", "Shaun Rudd", "Kevin Lowe",
         "Tariq Malik", "Jon Everitt", "Barry Cole", "Nathan Royle"},
        QStringLiteral("Scotland"));
    c.players[3].loanWeeks = 4;
    c.players[3].fourth = QStringLiteral("Ash Vale");
    c.players[6].seasonPerf = QStringLiteral("#NULL#");
    c.players[6].lastPerfs = {"#NULL#", "#NULL#", "#NULL#", "#NULL#", "#NULL#"};
    c.players[15].career = {"0", "0", "#NULL#", "0", "0"};
    c.players[15].wages = QStringLiteral("#NULL#");
    c.report =
        QStringList{QStringLiteral("DEPARTMENT REPORTS"),
                    QStringLiteral("Scout - no report this week"), QStringLiteral("LAST RESULT")} +
        resultBlock(QStringLiteral("Kingsmoor Rovers   H 0 - 0  Ash Vale   Performance  "
                                   "58 - 61 Possession % 48 52 Home shots On/Off target "
                                   "0 / 3 Away shots On/Off target 0 / 2"),
                    QStringLiteral("Movement  47 - 52 Style  51 - 57 Attendance - 4120 Home "
                                   "support was 3000 away support was 1120 "),
                    QStringLiteral("Kingsmoor Rovers"), {},
                    QStringLiteral("Dean Hollis  CAP  6 PENS  4 CORN  5 FK  3 "),
                    QStringLiteral("Ash Vale"), {},
                    QStringLiteral("Karl Jensen  CAP  7 PENS  8 CORN  4 FK  4 "));
    c.schedule = {QStringLiteral("Away versus Ash Vale in the Premier Division")};
    addAutoTurnCases(c);
    return c;
}

// The game master's own club, its name in capitals as his tool prints it: the weekly
// administration takes part only for such names. For the auto turn it is Kingsmoor's twin: the
// same figures in each squad place, the same player suspended and the same one injured, the same
// coaches, physio and scout, and past matches of the same line-ups, so that it is picked,
// coached and treated as Kingsmoor is. Its balance keeps the contract questions away, and it had
// no match last week.
DemoClub oakham() {
    DemoClub c;
    c.fileName = QStringLiteral("OKCSQUAD.TXT");  // after the other two, which keep their places
    c.portraitSet = 2;
    c.name = QStringLiteral("OAKHAM CELTIC");
    c.header = {
        QStringLiteral("Premier Division"),
        QStringLiteral(
            "CLUB COLOURS - Green and Black / Number of credits = 4 / Stamp credits = 0"),
        QStringLiteral("Stadium - Oakham Road Capacity - 15,500 Facilities - 3"),
        QStringLiteral("Ticket price - 10 Season ticket holders - 4,800 Potential crowd - 13,000 "
                       "Crowd rating - 5"),
        QStringLiteral("Games played - 11 Average gate - 11,900 Recent Performance average - 6.1"),
        QStringLiteral("Main club sponsor - Celtic Timber"),
        QStringLiteral("Capacity upgrade pending? - N Facility upgrade pending? - N"),
        QStringLiteral("No department upgrade in progress"),
        QString(),
        QStringLiteral(
            "Goalkeeper coach - 1 Defence coach - 2 Midfield coach - 3 Attack coach - 1"),
        QStringLiteral("Groundsman - 4 Physio - 3 Scout - 2 Marketing - 2"),
        QStringLiteral("Blend averages - Defence 11 Passing - 12.4 Crossing - 10"),
        QString(),
        QStringLiteral("Wage bill - 27,300 Costs - 3,400 Gate Money - 31,000 Merchandise - 2,600"),
        QStringLiteral("Sponsorship - 12,000 Sundries In - 400 Sundries Out - 150"),
        QStringLiteral("Money bet - 0 Betting winnings - 0 Transfers recouped - 0 Transfers "
                       "spent - 60,000"),
        QStringLiteral("BALANCE - 185,000 PLEASE NOTE - an overdraft costs 10% a week"),
    };
    c.players = squad(
        {"Huw Bevan", "Rhys Tudor", "Gareth Lloyd", "Dai Prosser", "Emyr Vaughan", "Owain Rees",
         "Cai Morgan", "Ieuan Price", "Aled Jenkins", "Bryn Howell", "Geraint Pask", "Llyr Madoc",
         "Sion Griffith", "Tomos Beynon", "Alun Davies", "Deiniol Watkin"},
        QStringLiteral("Wales"));
    c.players[4].su = 1;     // Emyr Vaughan, as Lee Carver
    c.players[14].inj = 10;  // Alun Davies, as Barry Cole
    c.report = {QString(), QStringLiteral("DEPARTMENT REPORTS"),
                QStringLiteral("Groundsman - the pitch at Oakham Road is in good shape"),
                QString()};
    c.schedule = {
        QString(),
        QStringLiteral("Home versus Eastgate Town in the Premier Division"),
        QStringLiteral("This team's matches are played on Saturday"),
    };
    return c;
}

std::vector<DemoClub> demoClubs() {
    return {ashVale(), kingsmoor(), oakham()};
}

// The second week: each club as the first week's orders, its matches, its coaches and its
// physio left it.

// Replaces the header line that begins with `start`.
void replaceHeader(DemoClub& c, const QString& start, const QString& line) {
    for (QString& h : c.header) {
        if (h.startsWith(start)) {
            h = line;
        }
    }
}

QString number(int n) {
    return QString::number(n);
}

bool plays(const DemoClub& c, const DemoSide& side) {
    return side.team.name.compare(c.name.trimmed(), Qt::CaseInsensitive) == 0;
}

// The slot (1 to 13) of a player in a side, 0 when he was not among the thirteen.
int slotOf(const DemoSide& side, const QString& name) {
    for (int slot = 1; slot <= 13; ++slot) {
        if (side.team.players[static_cast<size_t>(slot - 1)].name == name) {
            return slot;
        }
    }
    return 0;
}

// The squad sheet's account of a match the club played, told from its side: the venue "H" at
// home, "A" away, "N" on neutral ground; the home shots are the opponent's unless the club
// played at home, and the home support is always the club's own, as the statistics read them.
QStringList playedResultBlock(const DemoMatch& m, bool ownHome) {
    const DemoSide& own = ownHome ? m.home : m.away;
    const DemoSide& other = ownHome ? m.away : m.home;
    const QString venue = m.neutral ? QStringLiteral("N")
                          : ownHome ? QStringLiteral("H")
                                    : QStringLiteral("A");
    const int ownScore = ownHome ? m.homeScore() : m.awayScore();
    const int otherScore = ownHome ? m.awayScore() : m.homeScore();
    const DemoSide& homeShots = venue == u"H" ? own : other;
    const DemoSide& awayShots = venue == u"H" ? other : own;
    const QString result =
        own.team.name + QStringLiteral("   ") + venue + u' ' + number(ownScore) +
        QStringLiteral(" - ") + number(otherScore) + QStringLiteral("  ") + other.team.name +
        QStringLiteral("   Performance  ") + number(own.performance) + QStringLiteral(" - ") +
        number(other.performance) + QStringLiteral(" Possession % ") + number(own.possession) +
        u' ' + number(other.possession) + QStringLiteral(" Home shots On/Off target ") +
        number(homeShots.shotsOn) + QStringLiteral(" / ") + number(homeShots.shotsOff) +
        QStringLiteral(" Away shots On/Off target ") + number(awayShots.shotsOn) +
        QStringLiteral(" / ") + number(awayShots.shotsOff);
    const QString figures =
        QStringLiteral("Movement  ") + number(own.movement) + QStringLiteral(" - ") +
        number(other.movement) + QStringLiteral(" Style  ") + number(own.style) +
        QStringLiteral(" - ") + number(other.style) + QStringLiteral(" Attendance - ") +
        number(m.attendance) + QStringLiteral(" Home support was ") + number(own.support) +
        QStringLiteral(" away support was ") + number(other.support) + u' ';
    // One goal a line: the scorer, the minute and the goal's figure in brackets.
    const auto scorers = [&m](bool home) {
        const DemoSide& side = home ? m.home : m.away;
        QStringList lines;
        for (const DemoGoal& g : m.goals) {
            if (g.home == home) {
                lines << side.team.players[static_cast<size_t>(g.scorer - 1)].name + u' ' +
                             number(g.minute) + QStringLiteral(" ( ") + number(5 + g.minute % 5) +
                             QStringLiteral(" )");
            }
        }
        return lines;
    };
    const auto names = [](const DemoSide& side) {
        QStringList list;
        for (const ReportPlayer& p : side.team.players) {
            list << p.name;
        }
        return list;
    };
    const auto perfs = [](const DemoSide& side) {
        QList<int> list;
        for (int slot = 1; slot <= 13; ++slot) {
            list << demoReportPerf(side.team, slot);
        }
        return list;
    };
    const auto best = [](const DemoSide& side) {
        return side.team.players[static_cast<size_t>(side.manOfTheMatch - 1)].name +
               QStringLiteral("  ") + side.setPieces;
    };
    return QStringList{result, figures} +
           sideLines(names(own), own.team.name, scorers(ownHome), best(own), perfs(own)) +
           sideLines(names(other), other.team.name, scorers(!ownHome), best(other), perfs(other));
}

// What the week's matches leave on the squad, match by match: a game a player took part in
// comes first among his last five performances (one he missed as "#NULL#") and counts among his
// career games; his goals count for the season and the career and raise his value; a booking
// counts for the season.
void playWeek(DemoClub& c, const QList<DemoMatch>& matches) {
    for (const DemoMatch& m : matches) {
        const bool home = plays(c, m.home);
        const DemoSide& own = home ? m.home : m.away;
        for (DemoPlayer& p : c.players) {
            const int slot = slotOf(own, p.name);
            const bool cameOn = std::any_of(
                m.substitutions.begin(), m.substitutions.end(),
                [&](const DemoSubstitution& s) { return s.home == home && s.on == slot; });
            const bool played = slot >= 1 && (slot <= 11 || cameOn);
            std::rotate(p.lastPerfs.rbegin(), p.lastPerfs.rbegin() + 1, p.lastPerfs.rend());
            p.lastPerfs[0] =
                played ? number(demoReportPerf(own.team, slot)) : QStringLiteral("#NULL#");
            const auto addToCareer = [&p](size_t column, int n) {
                if (p.career[column] != u"#NULL#") {
                    p.career[column] = number(p.career[column].toInt() + n);
                }
            };
            if (played) {
                addToCareer(0, 1);
            }
            const int goals = static_cast<int>(std::count_if(
                m.goals.begin(), m.goals.end(),
                [&](const DemoGoal& g) { return g.home == home && g.scorer == slot && slot > 0; }));
            p.goals += goals;
            p.value += 25000 * goals;
            addToCareer(1, goals);
            for (const DemoBooking& b : m.bookings) {
                if (b.home == home && b.player == slot && slot > 0) {
                    ++p.bookings;
                }
            }
        }
    }
}

// The report of the week: the orderform line, then the departments' and the coach's lines
// given, each result block with the four lines that close it, and the lines that end it.
QStringList secondWeekReport(const DemoClub& c, const QStringList& departments,
                             const QStringList& closing) {
    static const char* const referees[] = {"J Marsh", "P Kettle", "R Oldham"};
    QStringList report = {QStringLiteral("Orderform processed for the week of 19/06/2026")};
    report << departments;
    const QList<DemoMatch> matches = demoSecondWeekMatchesOf(c.name);
    for (qsizetype i = 0; i < matches.size(); ++i) {
        const DemoMatch& m = matches[i];
        const bool home = plays(c, m.home);
        report << playedResultBlock(m, home)
               << QStringLiteral("Referee: ") + QLatin1String(referees[i % 3])
               << QStringLiteral("Weather: dry") << QStringLiteral("Pitch: good")
               << QStringLiteral("Crowd trouble: none");
    }
    report << closing;
    for (const DemoMatch& m : matches) {
        const bool home = plays(c, m.home);
        for (const DemoBooking& b : m.bookings) {
            if (b.home == home) {
                report << (home ? m.home : m.away)
                                  .team.players[static_cast<size_t>(b.player - 1)]
                                  .name +
                              QStringLiteral(" was BOOKED");
            }
        }
    }
    return report;
}

QString coachedUp(const DemoPlayer& p, int skill, const char* code) {
    return p.name + QStringLiteral(" (") + p.position + QStringLiteral(") increases his ") +
           QLatin1String(code) + QStringLiteral(" to ") +
           number(p.skills[static_cast<size_t>(skill)]);
}

DemoClub ashValeSecondWeek() {
    DemoClub c = ashVale();
    c.turnId = demoSecondTurnId();
    replaceHeader(c, QStringLiteral("CLUB COLOURS"),
                  QStringLiteral("CLUB COLOURS - Claret and Sky Blue / Number of credits = 11 / "
                                 "Stamp credits = 3"));
    replaceHeader(c, QStringLiteral("Games played"),
                  QStringLiteral("Games played - 14 Average gate - 17,600 Recent Performance "
                                 "average - 6.6"));
    replaceHeader(c, QStringLiteral("Weeks until"),
                  QStringLiteral("Weeks until Physio coach upgrade is complete - 2"));
    replaceHeader(c, QStringLiteral("Blend averages"),
                  QStringLiteral("Blend averages - Defence 12 Passing - 14.8 Crossing - 9.4"));
    replaceHeader(c, QStringLiteral("Wage bill"),
                  QStringLiteral("Wage bill - 41,250 Costs - 5,300 Gate Money - 71,600 "
                                 "Merchandise - 8,400"));
    replaceHeader(c, QStringLiteral("Money bet"),
                  QStringLiteral("Money bet - 0 Betting winnings - 0 Transfers recouped - 0 "
                                 "Transfers spent - 0"));
    replaceHeader(
        c, QStringLiteral("BALANCE"),
        QStringLiteral("BALANCE - 1,293,917 PLEASE NOTE - an overdraft costs 10% a week"));
    DemoPlayer& crane = c.players[2];
    DemoPlayer& pryor = c.players[4];
    DemoPlayer& jensen = c.players[8];
    crane.inj = 2;         // treated
    c.players[5].inj = 9;  // Dale Whitcombe, on the mend
    pryor.inj = 6;         // hurt in the Charity Shield
    pryor.value -= 25000;
    c.players[9].su = 1;    // Niall Rourke has served one match of two
    jensen.age += 1;        // his birthday
    jensen.skills[0] += 1;  // coached in passing
    c.players[12].loanWeeks = 5;
    c.players[13].loanWeeks = 0;  // his loan ends this week
    c.players[14].fourth = QStringLiteral("2");
    playWeek(c, demoSecondWeekMatchesOf(c.name));
    c.report = secondWeekReport(
        c,
        {coachedUp(jensen, 0, "PA"),
         QStringLiteral("Attempt to coach Owen Lisle (DEFC) in TA failed"),
         crane.name + QStringLiteral(" was treated with 2 physio points"),
         pryor.name + QStringLiteral(" will be unable to play for 2 weeks"),
         QStringLiteral("V Wolde (STRR) Port Vale Rovers was scouted and reported as follows"),
         QStringLiteral("Age 22  TS 080  ELEVEN MAIN SKILLS : 7 8 4 9 9 8 3 8 8 7 9"),
         QStringLiteral("POTENTIAL 86 PERF 71 GLS 9 TL FIGURE 3 SIGNING FIGURE 3 VALUE 1650000 "
                        "International? Y Retiring? N Flinging? N"),
         QStringLiteral("Your team's blend figure is now 66"),
         QStringLiteral("Niall Rourke is UNHAPPY with his place in the team")},
        {QStringLiteral("The club paid 41250 in wages"),
         QStringLiteral("Bonus money of 3000 was paid to the squad"),
         QStringLiteral("Gate receipts were 71600")});
    c.schedule = {
        QString(),
        QStringLiteral("Away versus Northbridge United in the Premier Division"),
        QStringLiteral("This team's matches are played on Saturday"),
        QStringLiteral("Home versus Real Club in the Champions League"),
        QStringLiteral("If a club cannot field eleven players the match is forfeited"),
    };
    return c;
}

DemoClub kingsmoorSecondWeek() {
    DemoClub c = kingsmoor();
    c.turnId = demoSecondTurnId();
    replaceHeader(c, QStringLiteral("Games played"),
                  QStringLiteral("Games played - 2 Average gate - 3,950 Recent Performance "
                                 "average - 5.9"));
    replaceHeader(c, QStringLiteral("Capacity upgrade"),
                  QStringLiteral("Capacity upgrade pending? - 1 week to completion Facility "
                                 "upgrade pending? - "));
    replaceHeader(c, QStringLiteral("Wage bill"),
                  QStringLiteral("Wage bill - 18,400 Costs - 2,300 Gate Money - 31,600 "
                                 "Merchandise - 1,300"));
    replaceHeader(c, QStringLiteral("Money bet"),
                  QStringLiteral("Money bet - 0 Betting winnings - 0 Transfers recouped - 0 "
                                 "Transfers spent - 0"));
    replaceHeader(c, QStringLiteral("BALANCE"),
                  QStringLiteral("BALANCE - 8,250 PLEASE NOTE - an overdraft costs 10% a week"));
    DemoPlayer& cole = c.players[14];
    c.players[4].su = 0;  // Lee Carver sat out the league match
    cole.inj = 7;
    c.players[3].loanWeeks = 3;
    c.players[10].age += 1;  // Shaun Rudd's birthday
    playWeek(c, demoSecondWeekMatchesOf(c.name));
    c.report = secondWeekReport(
        c,
        {QStringLiteral("Attempt to coach Jon Everitt (STRC) in SH failed, potential reached"),
         cole.name + QStringLiteral(" was treated with 3 physio points"),
         QStringLiteral("Lee Carver has served his suspension")},
        {QStringLiteral("The club paid 18400 in wages")});
    c.schedule = {QStringLiteral("Home versus Eastgate Town in the Premier Division")};
    return c;
}

DemoClub oakhamSecondWeek() {
    DemoClub c = oakham();
    c.turnId = demoSecondTurnId();
    replaceHeader(c, QStringLiteral("Games played"),
                  QStringLiteral("Games played - 12 Average gate - 11,920 Recent Performance "
                                 "average - 6.3"));
    replaceHeader(c, QStringLiteral("Wage bill"),
                  QStringLiteral("Wage bill - 27,300 Costs - 3,400 Gate Money - 36,300 "
                                 "Merchandise - 2,600"));
    replaceHeader(c, QStringLiteral("Money bet"),
                  QStringLiteral("Money bet - 0 Betting winnings - 0 Transfers recouped - 0 "
                                 "Transfers spent - 0"));
    replaceHeader(c, QStringLiteral("BALANCE"),
                  QStringLiteral("BALANCE - 205,450 PLEASE NOTE - an overdraft costs 10% a week"));
    DemoPlayer& beynon = c.players[13];
    DemoPlayer& davies = c.players[14];
    c.players[4].su = 0;  // Emyr Vaughan has served his suspension
    davies.inj = 8;
    beynon.age += 1;
    beynon.skills[4] += 1;  // coached in shooting
    playWeek(c, demoSecondWeekMatchesOf(c.name));
    c.report = secondWeekReport(c,
                                {coachedUp(beynon, 4, "SH"),
                                 davies.name + QStringLiteral(" was treated with 2 physio points")},
                                {QStringLiteral("The club paid 27300 in wages")});
    c.schedule = {
        QString(),
        QStringLiteral("Away versus Harbour City in the Premier Division"),
        QStringLiteral("This team's matches are played on Saturday"),
    };
    return c;
}

std::vector<DemoClub> secondWeekClubs() {
    return {ashValeSecondWeek(), kingsmoorSecondWeek(), oakhamSecondWeek()};
}

bool writeSheets(const QString& folder, const std::vector<DemoClub>& clubs) {
    const QString sheets = folder + QStringLiteral("/Squadsheets");
    if (!QDir().mkpath(sheets)) {
        return false;
    }
    for (const DemoClub& club : clubs) {
        if (!platform::writeLines(sheets + u'/' + club.fileName, sheetLines(club))) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString demoTurnId() {
    return QStringLiteral("12/06/2026 Turn 23 VDL");
}

QString demoSecondTurnId() {
    return QStringLiteral("19/06/2026 Turn 24 VDL");
}

QStringList demoSquadSheetNames() {
    QStringList names;
    for (const DemoClub& club : demoClubs()) {
        names << club.fileName;
    }
    return names;
}

QStringList demoManagedClubNames() {
    QStringList names;
    for (const DemoClub& club : demoClubs()) {
        names << club.name.trimmed();
    }
    return names;
}

QStringList demoSquadSheetLines(const QString& fileName) {
    for (const DemoClub& club : demoClubs()) {
        if (club.fileName == fileName) {
            return sheetLines(club);
        }
    }
    return {};
}

bool writeDemoSquadSheets(const QString& folder) {
    return writeSheets(folder, demoClubs());
}

bool writeDemoSecondWeekSquadSheets(const QString& folder) {
    return writeSheets(folder, secondWeekClubs());
}

}  // namespace demo
