/*
 * Checks how the best blend is worked out from small statistics databases that hold past matches
 * of the club ASHV. addMatch and makeDatabase write each match; ReadPastMatches reads them back.
 * AvailableNames, GatherBlends, BestPerFormation and PickBlendLines then run in turn.
 * foundFormations and shownLines turn the result into strings to compare. Other cases check how
 * club codes are matched, a database that was never made, and an auto turn that meets a club
 * without matches. init and cleanup give every test a fresh program folder, a reset model and an
 * empty record of message boxes.
 */
#include <QtTest>

#include "client/autoturn/AutoTurnRun.h"
#include "client/autoturn/BestBlend.h"
#include "client/model/ClientModel.h"
#include "platform/Prompt.h"
#include "platform/Random.h"
#include "platform/SqlDatabase.h"
#include "shared/StatsCodeTables.h"
#include "support/TestSupport.h"
#include "tools/demo/StatsDatabaseFile.h"

namespace {

// The squad of every case: a keeper, eight defenders, eight midfielders and six attackers, all
// named by their line and number.
ClubRec blendSquad(const QString& unavailable = {}) {
    ClubRec club;
    club.Code = QStringLiteral("ASHV");
    club.Name = QStringLiteral("Ash Vale");
    // Players are pushed in call order: k, then d1, m1, d2, m2 and so on through d8, m8, then a1
    // to a6. That order gives each player's number in the squad.
    const auto add = [&](const QString& name, const char* position, int value) {
        PlayerRec p;
        p.Name = name;
        p.Position = QString::fromLatin1(position);
        p.Value = value;
        // Names in the blank-separated list get INJ 10. In the "an injured defender" case, d1 is
        // marked this way and his match's defence is dropped.
        if (unavailable.split(u' ').contains(name)) {
            p.INJ = 10;
        }
        club.Players.push_back(p);
    };
    add(QStringLiteral("k"), "AGKP", 900);
    for (int i = 1; i <= 8; ++i) {
        // Values fall as the number rises: d1 is 799 and d8 is 792, m1 is 699, and a1 is 599.
        add(QStringLiteral("d%1").arg(i), "DEFC", 800 - i);
        add(QStringLiteral("m%1").arg(i), "MIDC", 700 - i);
    }
    for (int i = 1; i <= 6; ++i) {
        add(QStringLiteral("a%1").arg(i), "STRC", 600 - i);
    }
    return club;
}

// One past match of ASHV as "code;date;start formation,end formation;start blends;end blends;
// shirts 1 to 13", blends as "d,m,a" and each shirt "name" or "name@minute" for its TimeSub.
// The opponent fields a side of its own so that only ASHV's rows may be read. The code is stored
// as the refresh stores it, without trailing blanks.
bool addMatch(platform::SqlDatabase& db, const QString& text, const QString& code = "ASHV") {
    // Trimming means makeDatabase with "ashv " stores "ashv". clubCodesAndMissingClubs relies on
    // this.
    const QString club = TrimTrailingBlanks(code);
    const QStringList f = text.split(u';');
    const QStringList forms = f.value(2).split(u',');
    const QStringList start = f.value(3).split(u',');
    const QStringList end = f.value(4).split(u',');
    // Empty parts are skipped, so a match may list fewer than 13 shirts, as "k d5 d6" does.
    const QStringList shirts = f.value(5).split(u' ', Qt::SkipEmptyParts);
    bool ok = db.exec(QStringLiteral("INSERT INTO MatchMain (MatchCode, Date, HomeSide, AwaySide) "
                                     "VALUES (?, ?, ?, 'OPP')"),
                      {f.value(0).toInt(), f.value(1), club});
    // Both sides get the same formations and blends. The opponent's names get "x" appended, so any
    // OPP row that is read names nobody in the squad.
    for (const QString& side : {club, QStringLiteral("OPP")}) {
        ok =
            ok && db.exec(QStringLiteral("INSERT INTO MatchTeam (MatchCode, Club, StartFormation, "
                                         "EndFormation, StartDefBlend, StartMidBlend, "
                                         "StartAttBlend, EndDefBlend, EndMidBlend, EndAttBlend) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {f.value(0).toInt(), side, forms.value(0).toInt(), forms.value(1).toInt(),
                           start.value(0).toInt(), start.value(1).toInt(), start.value(2).toInt(),
                           end.value(0).toInt(), end.value(1).toInt(), end.value(2).toInt()});
    }
    for (int n = 1; n <= shirts.size() && ok; ++n) {
        const QStringList shirt = shirts[n - 1].split(u'@');
        for (const QString& side : {club, QStringLiteral("OPP")}) {
            ok = db.exec(
                QStringLiteral("INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, "
                               "Number, TimeSub) VALUES (?, ?, ?, ?, ?)"),
                {f.value(0).toInt(), side, side == club ? shirt.value(0) : shirt.value(0) + "x", n,
                 shirt.value(1).toDouble()});
        }
    }
    if (!ok) {
        qWarning() << db.lastError();
    }
    return ok;
}

// Replaces any file at path. The callback adds the matches in list order and stops at the first
// insert that fails. The maker's error text is then logged.
bool makeDatabase(const QString& path, const QStringList& matches, const QString& club = "ASHV") {
    QString error;
    const bool made = demo::makeStatsDatabase(path, demo::ExistingDatabase::Replace, &error,
                                              [&](platform::SqlDatabase& db, QString*) {
                                                  for (const QString& m : matches) {
                                                      if (!addMatch(db, m, club)) {
                                                          return false;
                                                      }
                                                  }
                                                  return true;
                                              });
    if (!made) {
        qWarning() << error;
    }
    return made;
}

// A 0 in a line is shown as "-", so an unfilled place stays visible in the string.
QString lineNames(const ClubRec& club, const std::vector<int>& line) {
    QStringList names;
    for (int p : line) {
        names << (p == 0 ? QStringLiteral("-") : club.player(p).Name);
    }
    return names.join(u' ');
}

// The three lines are joined by "|", so "||" means defence, midfield and attack are all empty.
QString shownLines(const ClubRec& club, const LineUp& team) {
    return lineNames(club, team.Lines[Defence]) + u'|' + lineNames(club, team.Lines[Midfield]) +
           u'|' + lineNames(club, team.Lines[Attack]);
}

// The formations that found a line-up, as "number:defence/midfield/attack figures".
QString foundFormations(const FormationTeams& teams) {
    QStringList out;
    // Only entries 1 to 11 are read. Figures holds the defence, midfield and attack blends of the
    // line-up found for that formation.
    for (int f = 1; f <= 11; ++f) {
        if (const auto& t = teams[static_cast<size_t>(f)]) {
            out << QStringLiteral("%1:%2/%3/%4")
                       .arg(f)
                       .arg(t->Figures[0])
                       .arg(t->Figures[1])
                       .arg(t->Figures[2]);
        }
    }
    return out.join(u' ');
}

// Eleven starters (keeper, four defenders, four midfielders, two attackers), then d5 and m5 in
// shirts 12 and 13, none with a minute.
const QString k442 = QStringLiteral("k d1 d2 d3 d4 m1 m2 m3 m4 a1 a2 d5 m5");

}  // namespace

// The best blend read from small statistics databases.
class TestAutoTurnBestBlend : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void bestBlend_data();
    void bestBlend();
    void clubCodesAndMissingClubs();
    void databaseNeverMade();
    void runAbandonsAClubWithoutMatches();

private:
    // Made again before each test, so every database file starts absent.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

// The hook is cleared, then enabled, so shown() in a test returns only the boxes that test raised.
void TestAutoTurnBestBlend::init() {
    folder_ = std::make_unique<ProgramFolderFixture>();
    ClientModel::instance().reset();
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().enable();
}

void TestAutoTurnBestBlend::cleanup() {
    platform::MessageBoxHook().disable();
    folder_.reset();
}

// Each match uses addMatch's format. "formations" is the expected foundFormations text, and
// "lines" is the expected shownLines text.
void TestAutoTurnBestBlend::bestBlend_data() {
    QTest::addColumn<QStringList>("matches");
    QTest::addColumn<QString>("unavailable");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("formations");  // what each formation found
    QTest::addColumn<QString>("lines");       // the lines picked

    QTest::newRow("no substitute on: the end formation and blends, nobody swapped")
        << QStringList{"1;2026-01-03;1,2;0,0,0;1,2,3;" + k442} << ""
        << "Auto Pick"
        << "2:1/2/3"
        << "d1 d2 d3 d4|m1 m2 m3 m4|a1 a2";
    // d2 and d5 both carry minute 60. d5 (shirt 12) takes d2's place, and the start formation 2
    // with blends 1,2,3 is read instead of the end values.
    QTest::newRow("a substitute on: he takes the starter's shirt, start formation and blends")
        << QStringList{"1;2026-01-03;2,1;1,2,3;0,0,0;k d1 d2@60 d3 d4 m1 m2 m3 m4 a1 a2 d5@60 m5"}
        << ""
        << "Auto Pick"
        << "2:1/2/3"
        << "d1 d5 d3 d4|m1 m2 m3 m4|a1 a2";
    // With four shirts changing at minute 60, the end formation 1 and figures 4,4,4 are read.
    // Under formation 1 the eleven split 4, 3 and 3, so m4 (shirt 9) appears in attack.
    QTest::newRow("both substitutes on at one minute: nobody swapped, end figures")
        << QStringList{"1;2026-01-03;2,1;1,2,3;4,4,4;k d1 d2@60 d3 d4 m1 m2 m3 m4 a1 a2@60 "
                       "d5@60 m5@60"}
        << "" << "Auto Pick" << "1:4/4/4" << "d1 d2 d3 d4|m1 m2 m3|m4 a1 a2";
    // The newer match (code 2) has figures 1,1,1 and d1 in defence. With d1 out, its defence is
    // not used and the older match's defence (5) is taken, while midfield and attack keep 1. This
    // gives 5/1/1.
    QTest::newRow("an injured defender drops only his match's defence")
        << QStringList{"2;2026-01-10;2,2;0,0,0;1,1,1;" + k442,
                       "1;2026-01-03;2,2;0,0,0;5,5,5;k d5 d6 d7 d8 m5 m6 m7 m8 a3 a4 d1 m1"}
        << "d1"
        << "Auto Pick"
        << "2:5/1/1"
        << "d5 d6 d7 d8|m1 m2 m3 m4|a1 a2";
    QTest::newRow("a blend of 11 is never remembered")
        << QStringList{"1;2026-01-03;2,2;0,0,0;11,1,1;" + k442} << ""
        << "Auto Pick"
        << ""
        << "||";
    // The 10 is kept in the formation's figures, yet no line at all is picked, not only the
    // defence.
    QTest::newRow("a blend of 10 is remembered but never picked")
        << QStringList{"1;2026-01-03;2,2;0,0,0;10,1,1;" + k442} << ""
        << "Auto Pick"
        << "2:10/1/1"
        << "||";
    // The older match's midfield (figure 1) holds d1, who is already in the newer match's defence.
    // That pair is rejected, and the newer midfield with figure 5 is used.
    QTest::newRow("a name twice among the lines: the next triple")
        << QStringList{"2;2026-01-10;2,2;0,0,0;1,5,1;" + k442,
                       "1;2026-01-03;2,2;0,0,0;5,1,5;k d5 d6 d7 d8 m5 m6 d1 m7 a3 a4 d2 m1"}
        << ""
        << "Auto Pick"
        << "2:1/5/1"
        << "d1 d2 d3 d4|m1 m2 m3 m4|a1 a2";
    // Defence comes from the formation 1 match, and midfield (m4 to m7) from the formation 5
    // match. Attack is left empty here.
    QTest::newRow("a chosen 4 - 4 - 2 takes lines from other formations")
        << QStringList{"2;2026-01-10;1,1;0,0,0;1,1,1;k d1 d2 d3 d4 m1 m2 m3 a1 a2 a3 d5 m5",
                       "1;2026-01-03;5,5;0,0,0;2,2,2;k d5 d6 d7 d8 d1 m4 m5 m6 m7 a4 d2 m1"}
        << ""
        << "4 - 4 - 2"
        << "1:1/1/1 5:2/2/2"
        << "d1 d2 d3 d4|m4 m5 m6 m7|";
    // Unlike the chosen 4 - 4 - 2 above, with the same data, Auto Pick keeps formation 1's own
    // lines, which split 4, 3 and 3.
    QTest::newRow("auto pick takes the best formation whole")
        << QStringList{"2;2026-01-10;1,1;0,0,0;1,1,1;k d1 d2 d3 d4 m1 m2 m3 a1 a2 a3 d5 m5",
                       "1;2026-01-03;5,5;0,0,0;2,2,2;k d5 d6 d7 d8 d1 m4 m5 m6 m7 a4 d2 m1"}
        << ""
        << "Auto Pick"
        << "1:1/1/1 5:2/2/2"
        << "d1 d2 d3 d4|m1 m2 m3|a1 a2 a3";
    // Both matches share a date and equal figures. Match 4 is read first, so its k442 line-up is
    // the one kept.
    QTest::newRow("one date: the lower match code is read first")
        << QStringList{"9;2026-01-03;2,2;0,0,0;3,3,3;k d5 d6 d7 d8 m5 m6 m7 m8 a3 a4 d1 m1",
                       "4;2026-01-03;2,2;0,0,0;3,3,3;" + k442}
        << ""
        << "Auto Pick"
        << "2:3/3/3"
        << "d1 d2 d3 d4|m1 m2 m3 m4|a1 a2";
    // The older match's figures 1,1,1 beat 9,9,9. Its shirts 2 and 3 name d5 and d6. Shirts it
    // leaves out keep the newer match's d3, d4 and the rest.
    QTest::newRow("a shirt the older match leaves out keeps the newer match's name")
        << QStringList{"2;2026-01-10;2,2;0,0,0;9,9,9;" + k442,
                       "1;2026-01-03;2,2;0,0,0;1,1,1;k d5 d6"}
        << ""
        << "Auto Pick"
        << "2:1/1/1"
        << "d5 d6 d3 d4|m1 m2 m3 m4|a1 a2";
}

void TestAutoTurnBestBlend::bestBlend() {
    QFETCH(QStringList, matches);
    QFETCH(QString, unavailable);
    QFETCH(QString, choice);
    QFETCH(QString, formations);
    QFETCH(QString, lines);
    const QString path = folder_->file("main.mdb");
    QVERIFY(makeDatabase(path, matches));
    auto db = platform::SqlDatabase::openReadOnly(path);
    QVERIFY(db);
    QString error;
    // Every stored match must come back as one past match before the pipeline runs.
    const auto past = ReadPastMatches(*db, QStringLiteral("ASHV"), &error);
    QVERIFY2(past, qPrintable(error));
    QCOMPARE(past->size(), static_cast<size_t>(matches.size()));

    const ClubRec club = blendSquad(unavailable);
    // AvailableNames leaves out players marked unavailable. GatherBlends collects the blends from
    // the past matches, and BestPerFormation keeps one line-up per formation.
    const FormationTeams teams = BestPerFormation(GatherBlends(*past, AvailableNames(club)));
    QCOMPARE(foundFormations(teams), formations);
    QCOMPARE(shownLines(club, PickBlendLines(teams, club, choice)), lines);
}

void TestAutoTurnBestBlend::clubCodesAndMissingClubs() {
    const QString path = folder_->file("main.mdb");
    // The code "ashv " is stored trimmed, as "ashv", for ASHV's rows.
    QVERIFY(makeDatabase(path, {"1;2026-01-03;2,2;0,0,0;1,2,3;" + k442}, "ashv "));
    auto db = platform::SqlDatabase::openReadOnly(path);
    QVERIFY(db);
    QString error;
    // Stored trimmed and compared without regard to case, whichever way the code is written.
    for (const char* code : {"ASHV", " Ashv ", "ashv"}) {
        const auto past = ReadPastMatches(*db, QString::fromLatin1(code), &error);
        // Each spelling must find the single match with its 13 shirts, and a set Side.
        QVERIFY2(past && past->size() == 1, code);
        QCOMPARE(past->front().Players.size(), size_t{13});
        QVERIFY(past->front().Side);
    }
    // An unknown code, or one that would be SQL if it were pasted in, is a club without matches.
    for (const char* code : {"KMR", "' OR 1=1 --", "ASH'V"}) {
        const auto past = ReadPastMatches(*db, QString::fromLatin1(code), &error);
        QVERIFY2(past && past->empty(), code);
    }
}

void TestAutoTurnBestBlend::databaseNeverMade() {
    const QString path = folder_->file("main.mdb");
    // No database was made at path, so the statistics report unavailable and open fails.
    StatsDatabaseForAutoTurn stats(path);
    QVERIFY(!stats.available());
    QString error;
    QVERIFY(!stats.open(&error));
    stats.close();
    // Closing after a failed open must not leave a file behind.
    QVERIFY(!QFile::exists(path));
}

void TestAutoTurnBestBlend::runAbandonsAClubWithoutMatches() {
    const QString path = folder_->file("main.mdb");
    QVERIFY(makeDatabase(path, {"1;2026-01-03;2,2;0,0,0;1,2,3;" + k442}));
    ClubRec unknown = blendSquad();
    unknown.Code = QStringLiteral("KMR");
    unknown.Name = QStringLiteral("Kingsmoor Rovers");
    // FixtureCount is kept equal to the size of Fixtures for both clubs.
    unknown.Fixtures.resize(2);
    unknown.FixtureCount = 2;
    for (FixtureRec& f : unknown.Fixtures) {
        // Slot 2's label and Tactics 4 are marked, so the test can see whether the run overwrote
        // this club's orders.
        f.slot(2).Label = QStringLiteral("as ordered");
        f.Tactics = 4;
    }
    ClubRec known = blendSquad();
    known.Fixtures.resize(3);
    known.FixtureCount = 3;
    state().ManagedClubs = {unknown, known};
    autoTurnSettings().reset(2);
    autoTurnSettings().AutoPickMethod = {3, 3, 3};

    StatsDatabaseForAutoTurn stats(path);
    platform::HeadlessPrompter prompter;
    platform::RandomSource random;
    // A fixed seed keeps the run repeatable.
    random.seed(5);
    QCOMPARE(RunAutoTurn({}, {stats, prompter, random}).kind, AutoTurnOutcome::Completed);

    const QList<platform::ShownMessage> messages = shown();
    // Only the unknown club raises a box. The known club, ASHV, gets its sheet without any prompt.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("No Stats DB data for this team"));
    QCOMPARE(messages[0].text, QStringLiteral("No stats db data can be found for Kingsmoor "
                                              "Rovers\r\nAuto turn cannot find a best blend for "
                                              "this team"));
    QCOMPARE(messages[0].icon, platform::Icon::Critical);
    // The club keeps its orders; the next one is handled, every fixture alike.
    for (const FixtureRec& f : state().ManagedClubs[0].Fixtures) {
        QCOMPARE(f.slot(2).Label, QStringLiteral("as ordered"));
        QCOMPARE(f.Tactics, Integer{4});
    }
    const auto& fixtures = state().ManagedClubs[1].Fixtures;
    for (const FixtureRec& f : fixtures) {
        QStringList sheet;
        for (const PitchSlot& s : f.Slots) {
            sheet << s.Label;
        }
        // Every fixture of the known club gets the same sheet from the single stored match. Slot
        // 13 holds d6, not the stored m5.
        QCOMPARE(sheet.join(u' '), QStringLiteral("k d1 d2 d3 d4 m1 m2 m3 m4 a1 a2 d5 d6"));
        QCOMPARE(f.Tactics, Integer{12});
        QCOMPARE(f.ChangeOneFormation, (std::array<Integer, 3>{2, 2, 2}));
    }
}

QTEST_GUILESS_MAIN(TestAutoTurnBestBlend)
#include "tst_auto_turn_best_blend.moc"
