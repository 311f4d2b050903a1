#include "tools/demo/DemoVidiprinter.h"

#include <QStringList>

#include <array>
#include <random>

#include "platform/TextFile.h"
#include "tools/demo/DemoStatsWeeks.h"

namespace demo {
namespace {

constexpr int kClubsPerLeague = 20;
constexpr std::array<const char*, 10> kScorers = {
    "J. Smith",  "K. Okafor", "P. Novak",    "T. Yamada",  "L. Brennan",
    "A. Duarte", "B. Petrov", "R. Castillo", "D. O'Neill", "S. Achebe"};

struct Goal {
    QString scorer;
    int minute;
};

struct Match {
    QString home;
    QString away;
    QList<Goal> homeGoals;
    QList<Goal> awayGoals;
    int aggHome = -1;  // the aggregate after this match, when it is a second leg
    int aggAway = -1;
};

QList<Goal> goals(std::mt19937& rng, int count) {
    QList<Goal> list;
    for (int i = 0; i < count; ++i) {
        list.append({QString::fromLatin1(kScorers[rng() % kScorers.size()]),
                     1 + static_cast<int>(rng() % 95)});
    }
    std::sort(list.begin(), list.end(),
              [](const Goal& a, const Goal& b) { return a.minute < b.minute; });
    return list;
}

int firstHalf(const QList<Goal>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const Goal& g) { return g.minute <= 45; }));
}

// The goals line of one side: "Goals: \scorer mm \scorer mm  MOM name".
QString goalsLine(const QList<Goal>& list, const QString& manOfTheMatch) {
    QString line = QStringLiteral("Goals: ");
    for (const Goal& g : list) {
        line += u'\\' + g.scorer + u' ' +
                QStringLiteral("%1").arg(g.minute, 2, 10, QLatin1Char('0')) + u' ';
    }
    return line + QStringLiteral(" MOM ") + manOfTheMatch;
}

QStringList resultsFile(const QString& title, const QList<Match>& matches) {
    QStringList lines = {title, QString()};
    int attendance = 4200;
    for (const Match& m : matches) {
        const auto h = m.homeGoals.size();
        const auto a = m.awayGoals.size();
        QString bracket =
            QStringLiteral("(%1-%2").arg(firstHalf(m.homeGoals)).arg(firstHalf(m.awayGoals));
        if (m.aggHome >= 0) {
            bracket += QStringLiteral(", agg %1 - %2").arg(m.aggHome).arg(m.aggAway);
        }
        bracket += u')';
        attendance += 737;
        lines.append(m.home.toUpper().leftJustified(21, u' ') +
                     QStringLiteral("%1 - %2  ").arg(h).arg(a) + bracket + QStringLiteral("  ") +
                     m.away.toUpper().leftJustified(21, u' ') +
                     QStringLiteral(" (%1,%2)")
                         .arg(attendance / 1000)
                         .arg(attendance % 1000, 3, 10, QLatin1Char('0')));
        const QString mom =
            (m.homeGoals.isEmpty() ? QStringLiteral("A. Moreau") : m.homeGoals[0].scorer);
        lines.append(goalsLine(m.homeGoals, mom));
        lines.append(goalsLine(m.awayGoals, mom));
        lines.append(QString());
    }
    return lines;
}

QList<Match> leagueMatches(const QStringList& names, int league) {
    QList<Match> matches;
    std::mt19937 rng(static_cast<unsigned>(1000 + league));
    for (int i = 0; i < kClubsPerLeague; i += 2) {
        Match m;
        m.home = names[league * kClubsPerLeague + i];
        m.away = names[league * kClubsPerLeague + i + 1];
        m.homeGoals = goals(rng, static_cast<int>(rng() % 4));
        m.awayGoals = goals(rng, static_cast<int>(rng() % 3));
        matches.append(m);
    }
    if (league == 0) {
        // Ash Vale, at home in the third match, scores twice in minute 3 and once in injury time.
        std::swap(matches[2].home, matches[2].away);
        matches[2].homeGoals = {{QStringLiteral("J. Smith"), 3},
                                {QStringLiteral("K. Okafor"), 3},
                                {QStringLiteral("J. Smith"), 93}};
        matches[2].awayGoals = {{QStringLiteral("R. Castillo"), 17}};
    }
    return matches;
}

// A group table in the layout of CL_TABLE.TXT and INT_TABL.TXT: name in the first 25
// characters, the goal difference and points under their titles.
QString groupRow(const QString& name, int goalDifference, int points) {
    return name.leftJustified(25, u' ') + QStringLiteral("No    3") +
           QStringLiteral("%1").arg(goalDifference, 5) + QStringLiteral("%1").arg(points, 4);
}
const QString kGroupHeader = QStringLiteral("Team                     Mgd  PYD   GD  PTS");

}  // namespace

bool writeDemoVidiprinter(const QString& folder) {
    const QString weekly = folder + QStringLiteral("/Weekly/");
    const QStringList names = statsClubNames(3 * kClubsPerLeague);
    auto write = [&weekly](const QString& name, const QStringList& lines) {
        return platform::writeLines(weekly + name, lines);
    };
    bool ok =
        write(QStringLiteral("Eng.txt"),
              resultsFile(QStringLiteral("Premier Division - results"), leagueMatches(names, 0)));
    ok = ok &&
         write(QStringLiteral("Eng1.txt"),
               resultsFile(QStringLiteral("First Division - results"), leagueMatches(names, 1)));

    std::mt19937 rng(77);
    QList<Match> cup;
    for (int i = 0; i < 4; ++i) {
        Match m;
        m.home = names[40 + 2 * i];
        m.away = names[7 + i];
        m.homeGoals = goals(rng, static_cast<int>(rng() % 3));
        m.awayGoals = goals(rng, static_cast<int>(rng() % 3));
        m.aggHome = static_cast<int>(m.homeGoals.size()) + i % 3;
        m.aggAway = static_cast<int>(m.awayGoals.size()) + 1;
        cup.append(m);
    }
    cup[0].home = QStringLiteral("Kingsmoor Rovers");
    ok = ok && write(QStringLiteral("EngLC.txt"),
                     resultsFile(QStringLiteral("Premier Division League Cup - second legs"), cup));

    QList<Match> elite = {
        {QStringLiteral("Harbour City"), names[25], goals(rng, 2), goals(rng, 2), -1, -1},
        {names[30], QStringLiteral("Old Town"), goals(rng, 1), {}, -1, -1},
    };
    ok = ok && write(QStringLiteral("EngEC.txt"),
                     resultsFile(QStringLiteral("Premier Elite Cup"), elite));

    QList<Match> group = {
        {QStringLiteral("Real Club"),
         QStringLiteral("Northbridge United"),
         {{QStringLiteral("P. Novak"), 55}},
         {},
         -1,
         -1},
        {QStringLiteral("St. Mary's"),
         QStringLiteral("Ash Vale"),
         {{QStringLiteral("L. Brennan"), 8}},
         {{QStringLiteral("K. Okafor"), 8}, {QStringLiteral("J. Smith"), 71}},
         -1,
         -1},
    };
    ok = ok && write(QStringLiteral("CL G1.txt"),
                     resultsFile(QStringLiteral("Champions League - Group 1"), group));
    ok = ok && write(QStringLiteral("CL_TABLE.TXT"),
                     {QStringLiteral("Champions League - group tables"), kGroupHeader,
                      QStringLiteral("Group 1"), QString(25, u'-'),
                      groupRow(QStringLiteral("ASH VALE"), 4, 9),
                      groupRow(QStringLiteral("REAL CLUB"), 2, 6),
                      groupRow(QStringLiteral("ST. MARY'S"), -1, 3),
                      groupRow(QStringLiteral("NORTHBRIDGE UNITED"), -5, 0), QString(),
                      QStringLiteral("Group 2"), QString(25, u'-'),
                      groupRow(QStringLiteral("HARBOUR CITY"), 3, 7),
                      groupRow(QStringLiteral("OAKHAM CELTIC"), 1, 5),
                      groupRow(QStringLiteral("EASTBROOK"), 0, 4),
                      groupRow(QStringLiteral("FERNHILL PARK"), -4, 0)});
    ok = ok &&
         write(
             QStringLiteral("INT_TABL.TXT"),
             {QStringLiteral("World Cup qualifying tables"), kGroupHeader,
              QStringLiteral("AFR Group 1"), QString(25, u'-'),
              groupRow(QStringLiteral("Nigeria"), 5, 9), groupRow(QStringLiteral("Ghana"), 2, 6),
              groupRow(QStringLiteral("Mali"), -3, 3), groupRow(QStringLiteral("Togo"), -4, 0),
              QStringLiteral("AFR Group 2"), QString(25, u'-'),
              groupRow(QStringLiteral("Senegal"), 4, 7), groupRow(QStringLiteral("Cameroon"), 1, 7),
              groupRow(QStringLiteral("Egypt"), 0, 4), groupRow(QStringLiteral("Benin"), -5, 1),
              QString(), QStringLiteral("WORLD CUP TOP GOALSCORERS"),
              QStringLiteral("  J. Okocha        Nigeria      6")});
    return ok;
}

}  // namespace demo
