#include "tools/demo/DemoSquadSheets.h"

#include <QDir>

#include <array>
#include <vector>

#include "platform/TextFile.h"
#include "tools/demo/DemoMatchReports.h"
#include "tools/demo/DemoPortraits.h"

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
};

struct DemoClub {
    QString fileName;
    QString name;        // from column 33, trailing blanks kept
    QStringList header;  // lines 2 to 18
    std::vector<DemoPlayer> players;
    QStringList report;
    QStringList schedule;
    int portraitSet = 0;  // tells the clubs' portrait codes apart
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
                     {QString::number(n % 3), QString::number(n % 2 == 0 && n % 5 == 0 ? 1 : 0),
                      QString::number(n % 4), p.listed, p.international,
                      QString::number(p.international == u"Yes" ? 9 : 0), QString::number(n % 6),
                      QString::number(n % 2), QString::number(1 + n % 5), p.seasonPerf,
                      QString::number(n % 9), QString::number(25000 * (n + 2))});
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
    lines << QString(40, u'*') + u' ' + demoTurnId();
    lines << club.report;
    lines << QStringLiteral("SCHEDULED MATCHES FOR NEXT WEEK");
    lines << club.schedule;
    return lines;
}

// One side's two team lines of a result block: players 1 to 6, then 7 to 13, each entry
// "( number place)name SK skill PF performance ".
QStringList teamLines(const QStringList& names) {
    static const char* places[13] = {"GK", "DF", "DF", "DF", "DF", "MF", "MF",
                                     "MF", "MF", "FW", "FW", "SB", "SB"};
    QStringList lines = {QString(), QString()};
    for (int i = 0; i < 13 && i < names.size(); ++i) {
        lines[i < 6 ? 0 : 1] += QStringLiteral("( %1 %2)%3 SK %4 PF %5 ")
                                    .arg(i + 1)
                                    .arg(QLatin1String(places[i]), names[i])
                                    .arg(10 + (i * 3) % 9)
                                    .arg(5 + i % 4);
    }
    return lines;
}

// The squad sheet's account of a last result: the result line, the figures line, then each
// side's team, scorers and man of the match (own side first). The figures are those of the
// match report, so that the statistics find the match's rows.
QStringList resultBlock(const QString& resultLine, const QString& figuresLine,
                        const QString& ownName, const QStringList& ownScorers,
                        const QString& ownBest, const QString& otherName,
                        const QStringList& otherScorers, const QString& otherBest) {
    QStringList lines = {resultLine, figuresLine};
    auto side = [&lines](const QString& name, const QStringList& scorers, const QString& best) {
        lines << teamLines(demoMatchTeam(name));
        lines << QStringLiteral("SCORERS FOR ") + name.toUpper();
        lines << (scorers.isEmpty() ? QStringList{QStringLiteral("None")} : scorers);
        lines << QStringLiteral("MAN OF THE MATCH ") + best;
    };
    side(ownName, ownScorers, ownBest);
    side(otherName, otherScorers, otherBest);
    return lines;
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

}  // namespace

QString demoTurnId() {
    return QStringLiteral("12/06/2026 Turn 23 VDL");
}

QStringList demoSquadSheetNames() {
    QStringList names;
    for (const DemoClub& club : demoClubs()) {
        names << club.fileName;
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
    const QString sheets = folder + QStringLiteral("/Squadsheets");
    if (!QDir().mkpath(sheets)) {
        return false;
    }
    for (const DemoClub& club : demoClubs()) {
        if (!platform::writeLines(sheets + u'/' + club.fileName, sheetLines(club))) {
            return false;
        }
    }
    return true;
}

}  // namespace demo
