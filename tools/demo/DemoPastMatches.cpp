/*
 * Builds, for each managed club of the demo, a report file of goalless friendlies played with
 * earlier line-ups, and writes those files into the squad sheets folder. Each per-club list holds
 * PastMatch records (side, shape, opponent's name and ground), and pastMatchesOf chooses among
 * them by club code. demoPastMatchesReport turns each record into a friendly against a renamed
 * copy of Harbour Town's report side and joins the reports. writeDemoPastMatches creates the
 * folder, then writes the ASHV, KMR and OKC files in turn.
 */
#include "tools/demo/DemoPastMatches.h"

#include <QDir>

#include "platform/TextFile.h"
#include "tools/demo/DemoMatchReports.h"

namespace demo {
namespace {

// One past friendly of a managed club; opponent and ground stay as UTF-8 C strings until the
// report is built, where they are turned into QString.
struct PastMatch {
    ReportTeam side;
    ReportShape shape;
    const char* opponent;
    const char* ground;
};

// Reads at most 13 "name:position" entries into slots 1 to 13 in list order; slots past a short
// list stay empty, and entries past the thirteenth are ignored. The text after a second colon is
// dropped, and an entry without a colon gets an empty position: "Zé Ribeiro:MIDL" gives name "Zé
// Ribeiro", position "MIDL".
ReportTeam team(const QString& name, const QStringList& players) {
    ReportTeam t{name, {}};
    for (int i = 0; i < 13 && i < players.size(); ++i) {
        const QStringList p = players[i].split(u':');
        t.players[static_cast<size_t>(i)] = {p.value(0), p.value(1)};
    }
    return t;
}

// Ash Vale: a 4 - 4 - 2 of today's squad, a 4 - 3 - 3 whose back four had Dale Whitcombe (now
// injured) and a 4 - 5 - 1 with the suspended Niall Rourke in midfield.
std::vector<PastMatch> ashVale() {
    const QString n = QStringLiteral("Ash Vale");
    // Each line-up follows the statistics-line order, the goalkeeper in slot 1 and the outfield
    // slots in the formation's order: in the 4 - 3 - 3, slots 2 to 5 are the back four, 6 to 8 the
    // midfield three, 9 to 11 the front three, and 12 and 13 the bench.
    return {
        {team(n, {"Tom Harker:AGKP", "Lewis Crane:DEFL", "Marco Vitti:DEFC", "Sam Pryor:DEFC",
                  "Owen Lisle:DEFR", "Zé Ribeiro:MIDL", "Karl Jensen:MIDC", "Jan Sørlie:MIDC",
                  "Peter Quist:MIDR", "Colm Deasy:STRC", "Rui Falcão:STRC", "Ade Bakare:STRL",
                  "Iwan Pugh:STRR"}),
         {QStringLiteral("4  4  2"), QStringLiteral("4  5  3")},
         "Old Town",
         "Vale Park"},
        {team(n, {"Tom Harker:AGKP", "Dale Whitcombe:DEFR", "Marco Vitti:DEFC", "Sam Pryor:DEFC",
                  "Owen Lisle:DEFC", "Karl Jensen:MIDC", "Jan Sørlie:MIDC", "Peter Quist:MIDR",
                  "Ade Bakare:STRL", "Colm Deasy:STRC", "Iwan Pugh:STRR", "Lewis Crane:DEFL",
                  "Zé Ribeiro:MIDL"}),
         {QStringLiteral("4  3  3"), QStringLiteral("3  6  4")},
         "Northbridge United",
         "Bridge Road"},
        {team(n, {"Tom Harker:AGKP", "Lewis Crane:DEFL", "Marco Vitti:DEFC", "Sam Pryor:DEFC",
                  "Owen Lisle:DEFR", "Zé Ribeiro:MIDL", "Karl Jensen:MIDC", "Niall Rourke:MIDC",
                  "Jan Sørlie:MIDC", "Peter Quist:MIDR", "Colm Deasy:STRC", "Ade Bakare:STRL",
                  "Rui Falcão:STRC"}),
         {QStringLiteral("4  5  1"), QStringLiteral("2  3  5")},
         "Riverside Athletic",
         "Riverside"},
    };
}

// Kingsmoor: a 4 - 4 - 2 with Lee Carver (now suspended) at the back, a 4 - 3 - 3 of today's
// squad and a 4 - 4 - 2 up front with Barry Cole (now injured).
std::vector<PastMatch> kingsmoor() {
    const QString n = QStringLiteral("Kingsmoor Rovers");
    return {
        {team(n, {"Gary Fenwick:AGKP", "Mick Doyle:DEFL", "Ian Thwaite:DEFC", "Lee Carver:DEFC",
                  "Paul Brannigan:DEFR", "Craig Moss:MIDL", "Dean Hollis:MIDC", "Aaron Pike:MIDC",
                  "Shaun Rudd:MIDR", "Jon Everitt:STRC", "Nathan Royle:STRC", "Kevin Lowe:MIDC",
                  "Tariq Malik:STRL"}),
         {QStringLiteral("4  4  2"), QStringLiteral("5  4  6")},
         "Eastgate Town",
         "Eastgate Road"},
        {team(n, {"Gary Fenwick:AGKP", "Mick Doyle:DEFL", "Ian Thwaite:DEFC", "Paul Brannigan:DEFR",
                  "Stu Ellery:DEFC", "Dean Hollis:MIDC", "Aaron Pike:MIDC", "Kevin Lowe:MIDC",
                  "Tariq Malik:STRL", "Jon Everitt:STRC", "Nathan Royle:STRC", "Craig Moss:MIDL",
                  "Shaun Rudd:MIDR"}),
         {QStringLiteral("4  3  3"), QStringLiteral("3  2  2")},
         "Fernhill Park",
         "Fernhill Lane"},
        {team(n, {"Gary Fenwick:AGKP", "Mick Doyle:DEFL", "Ian Thwaite:DEFC", "Paul Brannigan:DEFR",
                  "Stu Ellery:DEFC", "Craig Moss:MIDL", "Dean Hollis:MIDC", "Kevin Lowe:MIDC",
                  "Shaun Rudd:MIDR", "Barry Cole:STRR", "Jon Everitt:STRC", "Aaron Pike:MIDC",
                  "Nathan Royle:STRC"}),
         {QStringLiteral("4  4  2"), QStringLiteral("3  5  1")},
         "Port Vale Rovers",
         "Vale Rovers Park"},
    };
}

// Oakham Celtic: Kingsmoor's three line-ups, each player in his squad place's twin, against
// opponents of their own.
std::vector<PastMatch> oakham() {
    const QString n = QStringLiteral("Oakham Celtic");
    return {
        {team(n, {"Huw Bevan:AGKP", "Gareth Lloyd:DEFL", "Dai Prosser:DEFC", "Emyr Vaughan:DEFC",
                  "Owain Rees:DEFR", "Ieuan Price:MIDL", "Aled Jenkins:MIDC", "Bryn Howell:MIDC",
                  "Geraint Pask:MIDR", "Tomos Beynon:STRC", "Deiniol Watkin:STRC",
                  "Llyr Madoc:MIDC", "Sion Griffith:STRL"}),
         {QStringLiteral("4  4  2"), QStringLiteral("5  4  6")},
         "Kingsbridge Athletic",
         "Kingsbridge Lane"},
        {team(n, {"Huw Bevan:AGKP", "Gareth Lloyd:DEFL", "Dai Prosser:DEFC", "Owain Rees:DEFR",
                  "Cai Morgan:DEFC", "Aled Jenkins:MIDC", "Bryn Howell:MIDC", "Llyr Madoc:MIDC",
                  "Sion Griffith:STRL", "Tomos Beynon:STRC", "Deiniol Watkin:STRC",
                  "Ieuan Price:MIDL", "Geraint Pask:MIDR"}),
         {QStringLiteral("4  3  3"), QStringLiteral("3  2  2")},
         "Harbour City",
         "Harbour Quay"},
        {team(n, {"Huw Bevan:AGKP", "Gareth Lloyd:DEFL", "Dai Prosser:DEFC", "Owain Rees:DEFR",
                  "Cai Morgan:DEFC", "Ieuan Price:MIDL", "Aled Jenkins:MIDC", "Llyr Madoc:MIDC",
                  "Geraint Pask:MIDR", "Alun Davies:STRR", "Tomos Beynon:STRC", "Bryn Howell:MIDC",
                  "Deiniol Watkin:STRC"}),
         {QStringLiteral("4  4  2"), QStringLiteral("3  5  1")},
         "Real Club",
         "Real Park"},
    };
}

// The comparison is exact, so any code but "KMR" and "OKC", including "ASHV", an empty string or
// lower-case "kmr", gets Ash Vale's matches.
std::vector<PastMatch> pastMatchesOf(const QString& clubCode) {
    if (clubCode == u"KMR") {
        return kingsmoor();
    }
    return clubCode == u"OKC" ? oakham() : ashVale();
}

}  // namespace

QStringList demoPastMatchesReport(const QString& clubCode) {
    const std::vector<PastMatch> matches = pastMatchesOf(clubCode);
    // Every opponent lines up in this one shape, whatever the club it plays.
    const ReportShape opponentShape{QStringLiteral("4  4  2"), QStringLiteral("12  12  12")};
    QStringList out;
    // The opponents field Harbour Town's players under their own names: a match is known by its
    // date and its two clubs, so each past match has an opponent of its own, and a ground of its
    // own, since a file whose second line comes again opens with a preview.
    for (const PastMatch& m : matches) {
        // Copies Harbour Town's report side and replaces only its name, so every opponent fields
        // the same thirteen players under a different club name.
        ReportTeam opponent = *demoReportTeam(QStringLiteral("Harbour Town"));
        opponent.name = QString::fromUtf8(m.opponent);
        // Each friendly's lines are followed by an empty line, so three matches give three reports
        // separated by blank lines, and the file ends with one.
        out << demoGoallessFriendly(m.side, opponent, QString::fromUtf8(m.ground), m.shape,
                                    opponentShape)
            << QString();
    }
    return out;
}

bool writeDemoPastMatches(const QString& folder) {
    const QString reports = folder + QStringLiteral("/Squadsheets");
    if (!QDir().mkpath(reports)) {
        return false;
    }
    // Gives ASHV#PAST.TXT, KMR#PAST.TXT and OKC#PAST.TXT; the same code is passed to
    // demoPastMatchesReport. The first failed write returns false, and files already written stay
    // in place.
    for (const char* code : {"ASHV", "KMR", "OKC"}) {
        const QString name = QString::fromLatin1(code);
        if (!platform::writeLines(reports + u'/' + name + QStringLiteral("#PAST.TXT"),
                                  demoPastMatchesReport(name))) {
            return false;
        }
    }
    return true;
}

}  // namespace demo
