#include <QComboBox>
#include <QRandomGenerator>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

#include "client/admin/forms/Admin.h"
#include "client/autoturn/forms/AutoTurn.h"
#include "client/files/SquadSheet.h"
#include "client/files/SquadSheetFolder.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/matchorders/forms/PitchGrid.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/reports/forms/LastWk.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/forms/Scout.h"
#include "client/squad/forms/SearchResults.h"
#include "client/squad/forms/SquadScr.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoSquadSheets.h"

// The squad sheet parser and the loop over the squad sheets folder.
class TestSquadSheet : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void demoGameLoadsEveryClub();
    void headerRules_data();
    void headerRules();
    void scheduleLinesAndFixtureTexts();
    void handWrittenSheet();
    void blankScheduleLines_data();
    void blankScheduleLines();
    void blankLinesDoNotShiftRows();
    void contractFourthValue_data();
    void contractFourthValue();
    void valueReadsItsGrouping_data();
    void valueReadsItsGrouping();
    void turnLineGivesTheWeek_data();
    void turnLineGivesTheWeek();
    void turnIdFromTheFirstSheetOfAWeek();
    void weeksCompared_data();
    void weeksCompared();
    void recordedTurnNamesTheWeek_data();
    void recordedTurnNamesTheWeek();
    void defaultPositionsOnlyWithoutOrderform_data();
    void defaultPositionsOnlyWithoutOrderform();
    void orderformThatCannotBeRead_data();
    void orderformThatCannotBeRead();
    void clubCode_data();
    void clubCode();
    void clubNamesTypedByHand_data();
    void clubNamesTypedByHand();
    void clubNameKeyHoldsOverGeneratedNames();
    void everyCharacterKeyIsItsOwnKey();
    void sheetsFoundWithoutRegardToCase();
    void sheetsOfOneCodeAreCounted_data();
    void sheetsOfOneCodeAreCounted();
    void malformedSheet_data();
    void malformedSheet();
    void badSheetIsSkippedOthersLoad();
    void filesThatAreNoSheets_data();
    void filesThatAreNoSheets();
    void sheetNames_data();
    void sheetNames();
    void loadTakesCheckedSheetsOnlyUnchanged_data();
    void loadTakesCheckedSheetsOnlyUnchanged();
    void valuesOfASheetAfterABadOne_data();
    void valuesOfASheetAfterABadOne();

private:
    std::unique_ptr<ProgramFolderFixture> folder_;
};

namespace {

QStringList kingsmoorLines() {
    return demo::demoSquadSheetLines(QStringLiteral("KMRSQUAD.TXT"));
}

QStringList withLine(QStringList lines, int number, const QString& text) {
    lines[number - 1] = text;
    return lines;
}

ClubRec parse(const QStringList& lines) {
    SquadSheetError error;
    const auto sheet = ParseSquadSheet(lines, QStringLiteral("KMR"), &error);
    if (!sheet) {
        qWarning() << "line" << error.line << error.reason;
        return {};
    }
    return sheet->club;
}

// The sheet of tests/client/data/squad_sheet, written by hand: five players, two fixtures.
QStringList handWrittenLines() {
    return platform::readLines(QStringLiteral(TEST_SOURCE_DIR "/data/squad_sheet/HBTSQUAD.TXT"))
        .value_or(QStringList{});
}

// Each fixture as "venue|opponent|competition".
QStringList fixtureTexts(const ClubRec& club) {
    QStringList texts;
    for (const FixtureRec& f : club.Fixtures) {
        texts << f.Venue + u'|' + f.Opponent + u'|' + f.Competition;
    }
    return texts;
}

int lineOf(const QStringList& lines, const QString& text) {
    return static_cast<int>(lines.indexOf(text)) + 1;
}

}  // namespace

void TestSquadSheet::init() {
    ClientModel::instance().reset();
    folder_ = std::make_unique<ProgramFolderFixture>();
    platform::MessageBoxHook().clear();
}

void TestSquadSheet::cleanup() {
    platform::FormRegistry::unloadAll();
    folder_.reset();
}

void TestSquadSheet::demoGameLoadsEveryClub() {
    QVERIFY(placeDemoGame(folder_->path()));
    QCOMPARE(LoadSquadSheets(), 3);
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
    const ProgramState& s = state();
    QCOMPARE(s.ClubCount(), 3);
    QCOMPARE(s.TurnId, QStringLiteral("12/06/2026 Turn 23 VDL"));

    const ClubRec& ash = s.ManagedClubs[0];
    QCOMPARE(ash.Name, QStringLiteral("Ash Vale "));  // from column 33, trailing blank kept
    QCOMPARE(ash.Code, QStringLiteral("ASHV"));
    QCOMPARE(ash.League, QStringLiteral("Premier Division"));
    // As the game master writes it: the kit proper starts at the third character.
    QCOMPARE(ash.Colours, QStringLiteral("- Claret and Sky Blue"));
    QCOMPARE(ash.Credits, 12);
    QCOMPARE(ash.StampCredits, 3);
    QCOMPARE(ash.Stadium, QStringLiteral("Mill Lane"));
    QCOMPARE(ash.Capacity, 24000);
    QCOMPARE(ash.Facilities, 4);
    QCOMPARE(ash.SeasonTickets, 8500);
    QCOMPARE(ash.PotentialCrowd, 21000);
    QCOMPARE(ash.CrowdRating, 7);
    QCOMPARE(ash.GamesPlayed, 11);
    QCOMPARE(ash.AverageGate, 17250);
    QCOMPARE(ash.CapacityPending, QStringLiteral("Action capacity increase"));
    QCOMPARE(ash.FacilityPending, QStringLiteral("No facility increase this week"));
    QCOMPARE(ash.DeptUpgrade, QStringLiteral("3 wks until Physio dept upgrade"));
    QCOMPARE(ash.GkCoachLevel, 3);
    QCOMPARE(ash.DefCoachLevel, 4);
    QCOMPARE(ash.MidCoachLevel, 2);
    QCOMPARE(ash.AttCoachLevel, 8);
    QCOMPARE(ash.GroundsmanLevel, 2);
    QCOMPARE(ash.PhysioLevel, 6);
    QCOMPARE(ash.PhysioLeft, 6);
    QCOMPARE(ash.ScoutLevel, 3);
    QCOMPARE(ash.MarketingLevel, 4);
    QCOMPARE(ash.WageBill, 41250);
    QCOMPARE(ash.Costs, 5100);
    QCOMPARE(ash.GateMoney, 60300);
    QCOMPARE(ash.Merchandise, 8000);
    QCOMPARE(ash.Sponsorship, 25000);  // " --" is the marker's dash, not a minus sign
    QCOMPARE(ash.SundriesIn, 1200);
    QCOMPARE(ash.SundriesOut, 300);
    QCOMPARE(ash.MoneyBet, 500);
    QCOMPARE(ash.BettingWinnings, 1250);
    QCOMPARE(ash.TransfersRecouped, 0);
    QCOMPARE(ash.TransfersSpent, 150000);
    QCOMPARE(ash.Balance, 1234567);
    QVERIFY(ash.CapacityOrder.isEmpty() && ash.Messages.isEmpty() && ash.Actions[0].Kind == 0);

    QCOMPARE(ash.playerCount(), 16);
    const PlayerRec& keeper = ash.player(1);
    QCOMPARE(keeper.Name, QStringLiteral("Tom Harker"));
    QCOMPARE(keeper.Position, QStringLiteral("AGKP"));
    QCOMPARE(keeper.Nationality, QStringLiteral("England"));
    QCOMPARE(keeper.Age, 17);
    const std::array<Integer, 11> skills = {keeper.PA, keeper.CO, keeper.TA, keeper.RU,
                                            keeper.SH, keeper.DR, keeper.DF, keeper.OF,
                                            keeper.FL, keeper.ST, keeper.CR};
    QCOMPARE(skills, (std::array<Integer, 11>{1, 6, 11, 16, 1, 6, 11, 16, 1, 6, 11}));
    QCOMPARE(keeper.SK, 7);
    QCOMPARE(keeper.RS, 79);
    QCOMPARE(keeper.TS, 86);
    QCOMPARE(keeper.SU, 0);
    QCOMPARE(keeper.INJ, 0);
    QCOMPARE(keeper.Bookings, 0);
    QCOMPARE(keeper.SendingsOff, 1);
    QCOMPARE(keeper.BookTally, 0);
    QCOMPARE(keeper.Listed, QStringLiteral("No"));
    QCOMPARE(keeper.CurrentInternational, QStringLiteral("No"));
    QCOMPARE(keeper.LastIntShirt, 0);
    QCOMPARE(keeper.Sign, 0);
    QCOMPARE(keeper.TLFigure, 0);
    QCOMPARE(keeper.Aggression, 1);
    QCOMPARE(keeper.SeasonPerf, 7);
    QCOMPARE(keeper.Goals, 0);
    QCOMPARE(keeper.Value, 50000);
    QCOMPARE(keeper.ContractMonths, 6);
    QCOMPARE(keeper.Wages, 1200);
    QCOMPARE(keeper.LoanWeeks, 0);
    QCOMPARE(keeper.ReserveWeeks, 0);
    QCOMPARE(keeper.LoaningClub, QString());
    QCOMPARE(keeper.LastPerfs, (std::array<Integer, 5>{7, 6, 8, 7, 6}));
    QCOMPARE(keeper.Potential, 150);
    QCOMPARE(keeper.SpecialSkill, QStringLiteral("CAP"));
    QCOMPARE(keeper.CareerApps, 40);
    QCOMPARE(keeper.CareerGoals, 0);
    QCOMPARE(keeper.CareerPerf, 6);
    QCOMPARE(keeper.InterCaps, 0);
    QCOMPARE(keeper.InterGoals, 0);
    QCOMPARE(keeper.LastShirt, 1);
    QCOMPARE(keeper.PortraitParts,
             (std::array<Long, 8>{6023, 7062, 3006, 8001, 0, 5001, 11002, 2056}));

    // Texts in the game's code page, and the quirks of single rows.
    QCOMPARE(ash.player(8).Name, QStringLiteral("Zé Ribeiro"));
    QCOMPARE(ash.player(8).Nationality, QStringLiteral("Portugal"));
    QCOMPARE(ash.player(12).Name, QStringLiteral("Jan Sørlie"));
    QCOMPARE(ash.player(6).INJ, 12);
    QCOMPARE(ash.player(10).SU, 2);
    QCOMPARE(ash.player(5).Listed, QStringLiteral("TL"));
    QCOMPARE(ash.player(7).LastIntShirt, 9);
    const PlayerRec& unplayed = ash.player(11);  // "#NULL#" wherever the sheet allows it
    QCOMPARE(unplayed.SeasonPerf, 0);
    QCOMPARE(unplayed.Wages, 0);
    QCOMPARE(unplayed.LastPerfs, (std::array<Integer, 5>{0, 0, 6, 0, 5}));
    QCOMPARE(unplayed.CareerApps, 0);
    QCOMPARE(unplayed.CareerGoals, 0);
    QCOMPARE(unplayed.CareerPerf, 0);
    QCOMPARE(unplayed.InterCaps, 0);
    QCOMPARE(unplayed.InterGoals, 0);
    QCOMPARE(unplayed.LastShirt, 11);
    QCOMPARE(ash.player(13).LoanWeeks, 6);
    QCOMPARE(ash.player(13).LoaningClub, QStringLiteral("Kingsmoor"));  // first word only
    QCOMPARE(ash.player(13).ReserveWeeks, 0);
    QCOMPARE(ash.player(14).LoaningClub, QStringLiteral("Harbour"));
    QCOMPARE(ash.player(15).ReserveWeeks, 3);
    QCOMPARE(ash.player(15).LoaningClub, QString());
    QCOMPARE(ash.player(16).Name, QStringLiteral("Colm Deasy"));
    QCOMPARE(ash.player(16).ContractMonths, 36);

    QCOMPARE(ash.FixtureCount, 3);
    QCOMPARE(int(ash.Fixtures.size()), 3);
    const QStringList venues = {ash.fixture(1).Venue, ash.fixture(2).Venue, ash.fixture(3).Venue};
    QCOMPARE(venues, (QStringList{"H", "A", "N"}));
    QCOMPARE(ash.fixture(1).Opponent, QStringLiteral("Kingsmoor Rovers"));
    QCOMPARE(ash.fixture(1).Competition, QStringLiteral("Premier Division"));
    QCOMPARE(ash.fixture(2).Opponent, QStringLiteral("Harbour Town"));
    QCOMPARE(ash.fixture(2).Competition, QStringLiteral("League Cup"));
    QCOMPARE(ash.fixture(3).Opponent, QStringLiteral("Eastbrook"));
    QCOMPARE(ash.fixture(3).Competition, QStringLiteral("Charity Shield"));

    const ClubRec& kmr = s.ManagedClubs[1];
    QCOMPARE(kmr.Name, QStringLiteral("Kingsmoor Rovers"));
    QCOMPARE(kmr.Code, QStringLiteral("KMR"));
    QCOMPARE(kmr.Credits, 0);
    QCOMPARE(kmr.AverageGate, 0);  // "#NULL#"
    QCOMPARE(kmr.CapacityPending, QStringLiteral("2 weeks to completion"));
    QCOMPARE(kmr.FacilityPending, QStringLiteral("No facility increase this week"));
    QCOMPARE(kmr.DeptUpgrade, QStringLiteral("No current department upgrade"));
    QCOMPARE(kmr.SundriesOut, -450);
    QCOMPARE(kmr.Balance, -12500);
    QCOMPARE(kmr.playerCount(), 16);
    QCOMPARE(kmr.player(4).LoaningClub, QStringLiteral("Ash"));
    QCOMPARE(kmr.player(7).LastPerfs, (std::array<Integer, 5>{}));
    QCOMPARE(kmr.player(16).Wages, 0);
    QCOMPARE(kmr.FixtureCount, 2);
    QCOMPARE(kmr.fixture(1).Venue, QStringLiteral("A"));
    QCOMPARE(kmr.fixture(1).Opponent, QStringLiteral("Ash Vale"));
    QCOMPARE(kmr.fixture(2).Venue, QStringLiteral("H"));
    QCOMPARE(kmr.fixture(2).Opponent, QStringLiteral("Harbour Town"));

    // The game master's own club: its sheet prints the name in capitals.
    const ClubRec& okc = s.ManagedClubs[2];
    QCOMPARE(okc.Name, QStringLiteral("OAKHAM CELTIC"));
    QCOMPARE(okc.Code, QStringLiteral("OKC"));
    QCOMPARE(okc.League, QStringLiteral("Premier Division"));
    QCOMPARE(okc.Colours, QStringLiteral("- Green and Black"));
    QCOMPARE(okc.ScoutLevel, 2);
    QCOMPARE(okc.Balance, 185000);
    QCOMPARE(okc.DeptUpgrade, QStringLiteral("No current department upgrade"));
    QCOMPARE(okc.playerCount(), 16);
    QCOMPARE(okc.player(1).Name, QStringLiteral("Huw Bevan"));
    QCOMPARE(okc.player(1).Nationality, QStringLiteral("Wales"));
    QCOMPARE(okc.player(5).Name, QStringLiteral("Emyr Vaughan"));
    QCOMPARE(okc.player(5).SU, 1);
    QCOMPARE(okc.player(15).Name, QStringLiteral("Alun Davies"));
    QCOMPARE(okc.player(15).INJ, 10);
    QCOMPARE(okc.player(16).Name, QStringLiteral("Deiniol Watkin"));
    QCOMPARE(okc.FixtureCount, 1);
    QCOMPARE(okc.fixture(1).Venue, QStringLiteral("H"));
    QCOMPARE(okc.fixture(1).Opponent, QStringLiteral("Eastgate Town"));
    QCOMPARE(okc.fixture(1).Competition, QStringLiteral("Premier Division"));

    // Every club list has one row per club, in load order.
    QComboBox* lists[] = {
        child<QComboBox>(MainMenu::instance(), "TeamList"),
        child<QComboBox>(Fixt::instance(), "TeamList"),
        child<QComboBox>(LastWk::instance(), "TeamList"),
        child<QComboBox>(PitchGrid::instance(), "TeamList"),
        child<QComboBox>(Scout::instance(), "TeamList"),
        child<QComboBox>(SquadScr::instance(), "TeamList"),
        child<QComboBox>(SearchResults::instance(), "TeamList"),
        child<QComboBox>(AutoTurn::instance(), "TeamList"),
        child<QComboBox>(Admin::instance(), "TeamList"),
    };
    for (QComboBox* list : lists) {
        // The auto turn's list has "All Teams" first.
        const int first = list == child<QComboBox>(AutoTurn::instance(), "TeamList") ? 1 : 0;
        QCOMPARE(list->count(), 3 + first);
        QCOMPARE(list->itemText(first), QStringLiteral("Ash Vale "));
        QCOMPARE(list->itemText(first + 1), QStringLiteral("Kingsmoor Rovers"));
        QCOMPARE(list->itemText(first + 2), QStringLiteral("OAKHAM CELTIC"));
    }
}

void TestSquadSheet::headerRules_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    const QString facility = QStringLiteral(" Facility upgrade pending? - N");
    QTest::newRow("capacity Y") << 8 << "Capacity upgrade pending? - Y" + facility << "capacity"
                                << "Action capacity increase";
    QTest::newRow("capacity N") << 8 << "Capacity upgrade pending? - N" + facility << "capacity"
                                << "No capacity increase this week";
    QTest::newRow("capacity empty") << 8 << "Capacity upgrade pending? - " + facility << "capacity"
                                    << "No capacity increase this week";
    QTest::newRow("capacity lower-case")
        << 8 << "Capacity upgrade pending? - yes" + facility << "capacity"
        << "yes";
    QTest::newRow("facility Y") << 8
                                << "Capacity upgrade pending? - N Facility upgrade pending? - Yes"
                                << "facility"
                                << "Action facility increase";
    QTest::newRow("facility text")
        << 8 << "Capacity upgrade pending? - N Facility upgrade pending? - 4 wks"
        << "facility"
        << "4 wks";
    QTest::newRow("no department, any case") << 9 << "no Department upgrade"
                                             << "dept"
                                             << "No current department upgrade";
    QTest::newRow("department upgrade") << 9 << "Weeks until Scout coach upgrade - 2 "
                                        << "dept"
                                        << "2 wks until Scout dept upgrade";
    QTest::newRow("name shorter than column 33") << 1 << "SHORT HEADER"
                                                 << "name"
                                                 << "";
    QTest::newRow("average gate #NULL#")
        << 6 << "Games played - 3 Average gate - #NULL# Recent Performance average - 6"
        << "gate"
        << "0";
    QTest::newRow("average gate grouped")
        << 6 << "Games played - 3 Average gate - 12,345.5 Recent Performance average - 6"
        << "gate"
        << "12346";
    QTest::newRow("sponsorship doubled dash")
        << 16 << "Sponsorship --700 Sundries In - 1 Sundries Out - 2"
        << "sponsorship"
        << "700";
    QTest::newRow("sponsorship negative")
        << 16 << "Sponsorship - -700 Sundries In - 1 Sundries Out - 2"
        << "sponsorship"
        << "-700";
    QTest::newRow("markers in capitals")
        << 4 << "STADIUM - Mill Lane CAPACITY - 24000 FACILITIES - 4"
        << "stadium"
        << "Mill Lane";
    QTest::newRow("blanks around the values")
        << 4 << "Stadium -   Mill Lane    Capacity -   24000  Facilities -  4 "
        << "seats"
        << "24000";
    QTest::newRow("lower-case marker, value cut at the next")
        << 5 << "season ticket holders - 8500 potential crowd - 21000 crowd rating - 7"
        << "tickets"
        << "8500";
    QTest::newRow("only the first doubled dash")
        << 16 << "Sponsorship --700 Sundries In --1 Sundries Out - 2"
        << "sponsorship"
        << "(not read)";
}

void TestSquadSheet::headerRules() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    const auto sheet = ParseSquadSheet(withLine(kingsmoorLines(), line, text), QStringLiteral("K"));
    if (expected == u"(not read)") {
        QVERIFY(!sheet);
        return;
    }
    QVERIFY(sheet);
    const ClubRec& c = sheet->club;
    const QString actual = field == u"capacity"      ? c.CapacityPending
                           : field == u"facility"    ? c.FacilityPending
                           : field == u"dept"        ? c.DeptUpgrade
                           : field == u"name"        ? c.Name
                           : field == u"gate"        ? QString::number(c.AverageGate)
                           : field == u"sponsorship" ? QString::number(c.Sponsorship)
                           : field == u"stadium"     ? c.Stadium
                           : field == u"seats"       ? QString::number(c.Capacity)
                           : field == u"tickets"     ? QString::number(c.SeasonTickets)
                                                     : QString();
    QCOMPARE(actual, expected);
}

void TestSquadSheet::scheduleLinesAndFixtureTexts() {
    QStringList lines = kingsmoorLines();
    // The demo's own fixtures give way to these.
    lines = lines.mid(0, lines.indexOf(QStringLiteral("SCHEDULED MATCHES FOR NEXT WEEK")) + 1);
    lines << ""
          << "This team's kick-offs are at three"
          << "If a club is late it is fined"
          << "Resurrection round next week"
          << "Capacity at the Moor is reduced"
          << "SCHEDULED FRIENDLIES - none"
          << "away versus Ash Vale in the League Cup"
          << "    "
          << "No scheduled matches for next week";
    const ClubRec club = parse(lines);
    QCOMPARE(club.FixtureCount, 2);  // a line of blanks is passed over as an empty one
    QCOMPARE(club.fixture(1).Venue, QStringLiteral("A"));
    QCOMPARE(club.fixture(1).Opponent, QStringLiteral("Ash Vale"));
    QCOMPARE(club.fixture(1).Competition, QStringLiteral("League Cup"));
    QCOMPARE(club.fixture(2).Venue, QStringLiteral("N"));
    QCOMPARE(club.fixture(2).Opponent, QString());
    QCOMPARE(club.fixture(2).Competition, QString());
}

// A sheet written by hand, its fixtures ending in a line of 40 blanks as a report writer pads it.
void TestSquadSheet::handWrittenSheet() {
    const QStringList lines = handWrittenLines();
    QCOMPARE(lines.last(), QString(40, u' '));
    const ClubRec club = parse(lines);
    QStringList players;
    for (const PlayerRec& p : club.Players) {
        players << QStringLiteral("%1 %2 %3 %4").arg(p.Name, p.Position).arg(p.Age).arg(p.CR);
    }
    QCOMPARE(players,
             QStringList({"Nat Okafor AGKP 24 1", "Lee Brandon DEFC 27 7", "Joe Marsh DEFL 21 6",
                          "Tim Rowe MIDC 30 7", "Sam Pitt STRC 19 9"}));
    QCOMPARE(club.player(3).LoaningClub, QStringLiteral("Quayside"));
    QCOMPARE(club.player(4).ReserveWeeks, 2);
    QCOMPARE(club.player(5).PortraitParts[7], 2057);
    QCOMPARE(fixtureTexts(club),
             QStringList({"A|Ash Vale|Second Division", "H|Kingsmoor Rovers|County Cup"}));
}

void TestSquadSheet::blankScheduleLines_data() {
    QTest::addColumn<QStringList>("schedule");  // the lines after "SCHEDULED MATCHES FOR NEXT WEEK"
    QTest::addColumn<QStringList>("fixtures");
    const QString away = QStringLiteral("Away versus Ash Vale in the Second Division");
    const QString home = QStringLiteral("Home versus Kingsmoor Rovers in the County Cup");
    const QStringList both = {"A|Ash Vale|Second Division", "H|Kingsmoor Rovers|County Cup"};
    QTest::newRow("trailing blank lines")
        << QStringList{away, home, "", QString(40, u' '), "   ", ""} << both;
    QTest::newRow("blank lines between fixtures")
        << QStringList{"  ",   away, "", " ", "\t", "This team's matches are played on Saturday",
                       "    ", home}
        << both;
    QTest::newRow("blank lines only") << QStringList{"", QString(40, u' '), " "} << QStringList{};
    QTest::newRow("no matches, blanks after")
        << QStringList{"", "No scheduled matches for next week", QString(40, u' ')}
        << QStringList{"N||"};
    // A line that only starts with blanks is still a fixture line.
    QTest::newRow("fixture after leading blanks")
        << QStringList{"  Away versus Ash Vale in the Second Division", "   "}
        << QStringList{" |Ash Vale|Second Division"};
}

void TestSquadSheet::blankScheduleLines() {
    QFETCH(QStringList, schedule);
    QFETCH(QStringList, fixtures);
    QStringList lines = handWrittenLines();
    lines = lines.mid(0, lines.indexOf(QStringLiteral("SCHEDULED MATCHES FOR NEXT WEEK")) + 1);
    lines << schedule;
    const ClubRec club = parse(lines);
    QCOMPARE(club.FixtureCount, Integer(fixtures.size()));
    QCOMPARE(fixtureTexts(club), fixtures);
}

void TestSquadSheet::blankLinesDoNotShiftRows() {
    QStringList lines = kingsmoorLines();
    const int career = lineOf(lines, "CAREER RECORDS");
    lines.insert(career - 3, QStringLiteral("   "));
    lines.insert(career - 6, QString());
    // A heading stands with blanks around it as well.
    lines[lines.indexOf(QStringLiteral("CAREER RECORDS"))] = QStringLiteral("  CAREER RECORDS\t ");
    const ClubRec club = parse(lines);
    QCOMPARE(club.playerCount(), 16);
    QCOMPARE(club.player(16).Potential, 150 + 15 * 11);
    QCOMPARE(club.player(14).Potential, 150 + 13 * 11);
}

void TestSquadSheet::contractFourthValue_data() {
    QTest::addColumn<QString>("values");
    QTest::addColumn<int>("reserve");
    QTest::addColumn<QString>("loaningClub");
    QTest::newRow("reserve weeks") << "12 900 0 5" << 5 << "";
    QTest::newRow("two-word club") << "12 900 3 Ash Vale" << 0 << "Ash";
    QTest::newRow("one-word club") << "12 900 3 Eastbrook" << 0 << "Eastbrook";
    QTest::newRow("five values") << "12 900 3 7 7" << 0 << "7";
    QTest::newRow("values several blanks apart") << "12   900  3    Ash   Vale" << 0 << "Ash";
    QTest::newRow("reserve weeks, blanks after") << "12 900 0  5   " << 5 << "";
}

void TestSquadSheet::contractFourthValue() {
    QFETCH(QString, values);
    QFETCH(int, reserve);
    QFETCH(QString, loaningClub);
    QStringList lines = kingsmoorLines();
    const int row = lineOf(lines, "CONTRACT AND STATUS DETAILS") + 3;
    lines[row - 1] = QStringLiteral("Gary Fenwick").leftJustified(26, u' ') + values;
    const ClubRec club = parse(lines);
    QCOMPARE(club.player(1).ReserveWeeks, reserve);
    QCOMPARE(club.player(1).LoaningClub, loaningClub);
}

void TestSquadSheet::valueReadsItsGrouping_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("read");
    QTest::newRow("grouped") << "1,250,000" << 1250000;
    QTest::newRow("plain") << "1250000" << 1250000;
    // Not a grouping: the figure ends at the comma.
    QTest::newRow("two digits after the comma") << "12,34" << 12;
}

void TestSquadSheet::valueReadsItsGrouping() {
    QFETCH(QString, value);
    QFETCH(int, read);
    QStringList lines = kingsmoorLines();
    const int row = lineOf(lines, "OTHER SQUAD DETAILS") + 8;
    lines[row - 1] = QStringLiteral("Gary Fenwick").leftJustified(26, u' ') +
                     QStringLiteral("0 0 0 No No 0 0 0 1 7 0 ") + value;
    QCOMPARE(parse(lines).player(1).Value, read);
}

void TestSquadSheet::turnLineGivesTheWeek_data() {
    QTest::addColumn<QString>("turn");  // what follows the stars and a blank on the turn line
    QTest::addColumn<QString>("id");    // the turn identifier the sheet carries
    QTest::addColumn<QDate>("date");    // the week's date, null when none can be read
    QTest::addColumn<int>("number");
    const QDate june19(2026, 6, 19);
    QTest::newRow("the game master's own") << "19/06/2026 Turn 24 VDL"
                                           << "19/06/2026 Turn 24 VDL" << june19 << 24;
    QTest::newRow("blanks after it") << "19/06/2026 Turn 24 VDL  "
                                     << "19/06/2026 Turn 24 VDL" << june19 << 24;
    QTest::newRow("a tab after it") << "19/06/2026 Turn 24 VDL\t"
                                    << "19/06/2026 Turn 24 VDL" << june19 << 24;
    QTest::newRow("a blank doubled") << "19/06/2026  Turn 24 VDL"
                                     << "9/06/2026  Turn 24 VDL" << june19 << 24;
    QTest::newRow("a month of one digit") << "19/6/2026 Turn 24 VDL"
                                          << " 19/6/2026 Turn 24 VDL" << june19 << 24;
    QTest::newRow("day and month of one digit, small letters")
        << "9/6/2026 turn 24 vdl"
        << "* 9/6/2026 turn 24 vdl" << QDate(2026, 6, 9) << 24;
    QTest::newRow("a turn past 99") << "19/06/2026 Turn 124 VDL"
                                    << "9/06/2026 Turn 124 VDL" << june19 << 124;
    QTest::newRow("a tab for blanks") << "19/06/2026\tTURN\t24"
                                      << "*** 19/06/2026\tTURN\t24" << june19 << 24;
    QTest::newRow("no turn") << "" << QString(22, u'*') << QDate() << 0;
    QTest::newRow("no such day") << "31/02/2026 Turn 24 VDL"
                                 << "31/02/2026 Turn 24 VDL" << QDate() << 0;
    QTest::newRow("a day of three digits") << "119/06/2026 Turn 24"
                                           << "** 119/06/2026 Turn 24" << QDate() << 0;
    QTest::newRow("a year of five digits") << "19/06/20261 Turn 24"
                                           << "** 19/06/20261 Turn 24" << QDate() << 0;
    QTest::newRow("a year of three digits") << "19/06/202 Turn 24"
                                            << "**** 19/06/202 Turn 24" << QDate() << 0;
    // What follows the date is the game master's: only "Turn" and a number tell turns of one
    // date apart, and without them the date alone is the week. 0 stands for no number.
    QTest::newRow("another game master's words") << "19/06/2026 Season5 W24"
                                                 << "19/06/2026 Season5 W24" << june19 << 0;
    QTest::newRow("a round, not a turn") << "05/09/2026 Round 7 VLM"
                                         << "05/09/2026 Round 7 VLM" << QDate(2026, 9, 5) << 0;
    QTest::newRow("a week, not a turn") << "19/06/2026 Week 24"
                                        << "*** 19/06/2026 Week 24" << june19 << 0;
    QTest::newRow("no turn number") << "19/06/2026 Turn VDL"
                                    << "** 19/06/2026 Turn VDL" << june19 << 0;
    QTest::newRow("a word that ends in turn") << "19/06/2026 Return 7"
                                              << "** 19/06/2026 Return 7" << june19 << 0;
    QTest::newRow("the turn after other words") << "19/06/2026 S5 Turn 24"
                                                << " 19/06/2026 S5 Turn 24" << june19 << 24;
    QTest::newRow("a year of two digits") << "19/06/26 Turn 24 VDL"
                                          << "* 19/06/26 Turn 24 VDL" << june19 << 24;
    QTest::newRow("a year of two digits, no turn") << "19/6/26 Season5 W24"
                                                   << "** 19/6/26 Season5 W24" << june19 << 0;
}

// The week a sheet carries is read from its turn line as the date it begins with, and the number
// of a "Turn" after it, however the game master's program spaces or spells them; the identifier
// keeps its last 22 characters, blanks after it aside.
void TestSquadSheet::turnLineGivesTheWeek() {
    QFETCH(QString, turn);
    QFETCH(QString, id);
    QFETCH(QDate, date);
    QFETCH(int, number);
    QStringList lines = kingsmoorLines();
    const QString plain = QString(40, u'*') + u' ' + demo::demoTurnId();
    lines[lineOf(lines, plain) - 1] =
        turn.isEmpty() ? QString(40, u'*') : QString(40, u'*') + u' ' + turn;
    const std::optional<ParsedSquadSheet> sheet = ParseSquadSheet(lines, QStringLiteral("KMR"));
    QVERIFY(sheet);
    QCOMPARE(sheet->turnId, id);
    const std::optional<int> turnNumber = number > 0 ? std::optional(number) : std::nullopt;
    QCOMPARE(sheet->week,
             date.isValid() ? std::optional(TurnWeek{date, turnNumber}) : std::nullopt);
}

void TestSquadSheet::turnIdFromTheFirstSheetOfAWeek() {
    QVERIFY(placeDemoGame(folder_->path()));
    QStringList second = kingsmoorLines();
    const int stars = lineOf(second, QString(40, u'*') + u' ' + demo::demoTurnId());
    second[stars - 1] = QStringLiteral("*****Spring T13");  // shorter than 22, and no date
    QVERIFY(platform::writeLines(folder_->file("Squadsheets/KMRSQUAD.TXT"), second));
    QCOMPARE(LoadSquadSheets(), 3);
    QCOMPARE(state().TurnId, demo::demoTurnId());

    // A first sheet whose turn line gives no date does not give the week's turn while a later
    // one's can be read; with none, the first gives it.
    ClientModel::instance().reset();
    QVERIFY(QFile::remove(folder_->file("Squadsheets/ASHVSQUA.TXT")));
    LoadSquadSheets();
    QCOMPARE(state().TurnId, demo::demoTurnId());
    QCOMPARE(state().Week, (TurnWeek{QDate(2026, 6, 12), 23}));
    QCOMPARE(state().TurnLineEnd, demo::demoTurnId());

    ClientModel::instance().reset();
    QStringList third = demo::demoSquadSheetLines(QStringLiteral("OKCSQUAD.TXT"));
    third[lineOf(third, QString(40, u'*') + u' ' + demo::demoTurnId()) - 1] = QString(40, u'*');
    QVERIFY(platform::writeLines(folder_->file("Squadsheets/OKCSQUAD.TXT"), third));
    LoadSquadSheets();
    QCOMPARE(state().TurnId, QStringLiteral("*****Spring T13"));
    QCOMPARE(state().Week, std::nullopt);
}

void TestSquadSheet::weeksCompared_data() {
    QTest::addColumn<QString>("loaded");  // the turn identifier of the week loaded
    QTest::addColumn<QString>("other");   // the one of the other week
    QTest::addColumn<int>("order");       // WeekOrder of the other week to the week loaded
    const int same = int(WeekOrder::Same);
    const int later = int(WeekOrder::Later);
    const int earlier = int(WeekOrder::Earlier);
    const int unsure = int(WeekOrder::Unsure);
    const QString week2 = "19/06/2026 Turn 24 VDL";
    QTest::newRow("the same turn") << week2 << week2 << same;
    QTest::newRow("spelt otherwise") << week2 << "19/6/26 TURN 24" << same;
    QTest::newRow("the next turn") << week2 << "26/06/2026 Turn 25 VDL" << later;
    QTest::newRow("the turn before") << week2 << "12/06/2026 Turn 23 VDL" << earlier;
    // A game master's run that corrects the week a day or two on keeps the turn's number.
    QTest::newRow("the turn's number a day later") << week2 << "20/06/2026 Turn 24 VDL" << same;
    QTest::newRow("the turn's number six days later") << week2 << "25/06/2026 Turn 24" << same;
    QTest::newRow("the turn's number six days before") << week2 << "13/06/2026 Turn 24" << same;
    QTest::newRow("the turn's number a week later") << week2 << "26/06/2026 Turn 24" << unsure;
    // Two turns of one date are told apart by their numbers.
    QTest::newRow("the next number, the same date") << week2 << "19/06/2026 Turn 25" << later;
    QTest::newRow("an earlier number, the same date") << week2 << "19/06/2026 Turn 23" << earlier;
    // Dates and numbers that disagree: one of the two weeks is misdated.
    QTest::newRow("an earlier date, a later number") << "12/07/2026 Turn 23 VDL" << week2 << unsure;
    QTest::newRow("a later date, an earlier number") << week2 << "12/07/2026 Turn 23 VDL" << unsure;
    // Without a number on either side the date alone tells, however close.
    QTest::newRow("no numbers, the same date") << "19/06/2026 Season5 W24"
                                               << "19/06/2026 Season5 W24b" << same;
    QTest::newRow("no numbers, a week later") << "19/06/2026 Season5 W24"
                                              << "26/06/2026 Season5 W25" << later;
    QTest::newRow("no numbers, a week before") << "19/06/2026 Season5 W24"
                                               << "12/06/2026 Season5 W23" << earlier;
    // Within a week, the date alone tells nothing: the week sent again, or another turn.
    QTest::newRow("no numbers, a day later") << "19/06/2026 Season5 W24"
                                             << "20/06/2026 Season5 W24" << unsure;
    QTest::newRow("no numbers, six days before") << "19/06/2026 Season5 W24"
                                                 << "13/06/2026 Season5 W23" << unsure;
    QTest::newRow("a number on one side only, two days later")
        << week2 << "21/06/2026 Season5 W24" << unsure;
    QTest::newRow("a number on one side only") << week2 << "19/06/2026 Season5 W24" << same;
}

void TestSquadSheet::weeksCompared() {
    QFETCH(QString, loaded);
    QFETCH(QString, other);
    QFETCH(int, order);
    const std::optional<TurnWeek> week = ReadTurnIdWeek(loaded);
    const std::optional<TurnWeek> then = ReadTurnIdWeek(other);
    QVERIFY(week && then);
    QCOMPARE(int(CompareWeeks(*week, *then)), order);
    QCOMPARE(IsSameWeek(week, then), order == int(WeekOrder::Same));
}

void TestSquadSheet::recordedTurnNamesTheWeek_data() {
    QTest::addColumn<QString>("recorded");  // the turn recorded as seen
    QTest::addColumn<QString>("turn");      // what follows the stars and a blank on the turn line
    QTest::addColumn<bool>("names");
    const QString week2 = "19/06/2026 Turn 24 VDL";
    QTest::newRow("the same identifier") << week2 << week2 << true;
    QTest::newRow("with blanks around") << " " + week2 + "  " << week2 << true;
    QTest::newRow("nothing recorded") << "" << week2 << false;
    QTest::newRow("last week") << "12/06/2026 Turn 23 VDL" << week2 << false;
    // The identifier an earlier release cut from the line with the blanks after it.
    QTest::newRow("cut with the blanks after it")
        << "/06/2026 Turn 24 VDL  " << week2 + "  " << true;
    // The identifier cut short from a line spelt otherwise, the sheets now spelt plainly.
    QTest::newRow("a blank doubled, cut, then the plain line")
        << "9/06/2026  Turn 24 VDL" << week2 << true;
    QTest::newRow("turn 124, cut, then a month of one digit") << "9/06/2026 Turn 124 VDL"
                                                              << "19/6/2026 Turn 124 VDL" << true;
    QTest::newRow("cut, with the blanks after it, then the plain line")
        << "/06/2026 Turn 24 VDL  " << week2 << true;
    // A cut day is filled only from a day that ends in it, and only with a number to hold.
    QTest::newRow("cut, but the day ends otherwise") << "8/06/2026  Turn 24 VDL" << week2 << false;
    QTest::newRow("cut, another turn number") << "9/06/2026  Turn 23 VDL" << week2 << false;
    QTest::newRow("a day of one digit, no number") << "9/06/2026 Season5 W24X"
                                                   << "19/06/2026 Season5" << false;
    QTest::newRow("the week spelt otherwise") << week2 << "19/6/26 Turn 24" << true;
    QTest::newRow("the week corrected a day later") << week2 << "20/06/2026 Turn 24 VDL" << true;
    QTest::newRow("no numbers, the same date") << "19/06/2026 Season5 W24"
                                               << "19/06/2026 Season 5 week 24" << true;
    QTest::newRow("no date in the sheets") << week2 << "Turn 24" << false;
    // The identifier of a turn shorter than its 22 characters begins with stars.
    QTest::newRow("a short turn recorded, the week sent again spelt longer")
        << "* 19/06/26 Turn 24 VDL" << week2 << true;
}

// The week recorded as seen is the week of the sheets in place when the identifier is theirs,
// however it was cut from their line or spelt, and only then.
void TestSquadSheet::recordedTurnNamesTheWeek() {
    QFETCH(QString, recorded);
    QFETCH(QString, turn);
    QFETCH(bool, names);
    QStringList lines = kingsmoorLines();
    lines[lineOf(lines, QString(40, u'*') + u' ' + demo::demoTurnId()) - 1] =
        QString(40, u'*') + u' ' + turn;
    const std::optional<ParsedSquadSheet> sheet = ParseSquadSheet(lines, QStringLiteral("KMR"));
    QVERIFY(sheet);
    QCOMPARE(RecordedTurnNamesWeek(recorded, {sheet->turnId, sheet->turnLineEnd, sheet->week}),
             names);
}

void TestSquadSheet::defaultPositionsOnlyWithoutOrderform_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::newRow("folder in other case") << "orderform"
                                          << "KMR.txt";
    QTest::newRow("both in other case") << "ORDERFORM"
                                        << "kmr.TXT";
    QTest::newRow("file in other case") << "Orderform"
                                        << "Kmr.Txt";
}

void TestSquadSheet::defaultPositionsOnlyWithoutOrderform() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QVERIFY(placeDemoGame(folder_->path()));
    // Ash Vale without the orderform the demo gives it, and no orderform folder but the one
    // made below, maybe in other letter case.
    QVERIFY(QDir(folder_->file("Orderform")).removeRecursively());
    // Kingsmoor has an orderform that places slot 2 on C3 and gives it no player.
    QStringList orderform{"Match Number:",
                          " 1 ",
                          "Club Name:",
                          "Kingsmoor Rovers",
                          "Password:",
                          "",
                          "Fixture - Premier Division:"};
    for (int k = 1; k <= 13; ++k) {
        orderform << "Player:" << (k == 1 ? "Gary Fenwick" : "")
                  << "Field Area 1:" << (k == 2 ? "C3" : "") << "Field Area 2:"
                  << "";
    }
    QVERIFY(QDir().mkpath(folder_->file(folder)));
    QVERIFY(platform::writeLines(folder_->file(folder + u'/' + file), orderform));
    QCOMPARE(LoadSquadSheets(), 3);

    const std::array<QPoint, 10> defaults = {{{600, 4920},
                                              {2400, 4920},
                                              {6000, 4920},
                                              {7800, 4920},
                                              {600, 2760},
                                              {2400, 2760},
                                              {6000, 2760},
                                              {7800, 2760},
                                              {2400, 600},
                                              {6000, 600}}};
    // Ash Vale and Oakham Celtic, neither with an orderform.
    for (int club : {0, 2}) {
        for (const FixtureRec& fixture : state().ManagedClubs[club].Fixtures) {
            for (int s = 2; s <= 11; ++s) {
                QCOMPARE(QPoint(fixture.slot(s).X1, fixture.slot(s).Y1), defaults[s - 2]);
                QCOMPARE(fixture.slot(s).X2, 0);
            }
            QCOMPARE(fixture.slot(1).X1, 0);
            QCOMPARE(fixture.slot(12).Y1, 0);
        }
    }
    const FixtureRec& kmr = state().ManagedClubs[1].fixture(1);
    QCOMPARE(kmr.slot(1).Label, QStringLiteral("Gary Fenwick"));
    QCOMPARE(QPoint(kmr.slot(2).X1, kmr.slot(2).Y1), QPoint(4200, 2760));
    // An area without a letter stands where the marker stands.
    QCOMPARE(QPoint(kmr.slot(3).X1, kmr.slot(3).Y1), defaults[1]);
}

// What stands in the orderform's place decides whether the fixtures get the default positions:
// nothing that is a file does, and a file that is there gives none, read or not.
void TestSquadSheet::orderformThatCannotBeRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("defaults");
    QTest::newRow("a folder") << "folder" << true;
    QTest::newRow("an empty file") << "empty" << false;
    QTest::newRow("a file too large to read") << "large" << false;
}

void TestSquadSheet::orderformThatCannotBeRead() {
    QFETCH(QString, kind);
    QFETCH(bool, defaults);
    QVERIFY(placeDemoGame(folder_->path()));
    QVERIFY(QDir(folder_->file("Orderform")).removeRecursively());
    QVERIFY(QDir().mkpath(folder_->file("Orderform")));
    const QString path = folder_->file("Orderform/ASHV.txt");
    if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Past the largest game file read, without writing its bytes.
        QVERIFY(file.resize(kind == u"large" ? 64 * 1024 * 1024 + 1 : 0));
    }
    QCOMPARE(LoadSquadSheets(), 3);
    const ClubRec& ashVale = state().ManagedClubs[0];
    QCOMPARE(ashVale.Code, QStringLiteral("ASHV"));
    QVERIFY(!ashVale.Fixtures.empty());
    for (const FixtureRec& fixture : ashVale.Fixtures) {
        const QPoint two(fixture.slot(2).X1, fixture.slot(2).Y1);
        QCOMPARE(two, defaults ? QPoint(600, 4920) : QPoint(0, 0));
    }
}

void TestSquadSheet::clubCode_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("code");
    QTest::newRow("squad") << "ASHVSQUA.TXT"
                           << "ASHV";
    QTest::newRow("any case") << "abSQUad.TXT"
                              << "ab";
    QTest::newRow("first squ") << "xsquysquad.txt"
                               << "x";
    QTest::newRow("sq without u") << "clubsq.txt"
                                  << "clubsq.txt";
}

void TestSquadSheet::clubCode() {
    QFETCH(QString, fileName);
    QFETCH(QString, code);
    QCOMPARE(SquadSheetClubCode(fileName), code);
}

void TestSquadSheet::clubNamesTypedByHand_data() {
    QTest::addColumn<QString>("club");   // as its squad sheet names it
    QTest::addColumn<QString>("typed");  // as a line typed by hand names it
    QTest::addColumn<bool>("same");
    QTest::newRow("in capitals") << "Oakham Celtic"
                                 << "OAKHAM CELTIC" << true;
    QTest::newRow("a tab for the blank") << "Oakham Celtic"
                                         << "OAKHAM\tCELTIC" << true;
    QTest::newRow("a blank that does not break") << "Oakham Celtic"
                                                 << "Oakham\u00A0Celtic" << true;
    QTest::newRow("blanks and tabs around and within") << "Oakham Celtic "
                                                       << "\t oakham \t celtic\t" << true;
    // A letter that is two in capitals: German writes "ß" as "SS" there.
    QTest::newRow("a sharp s in capitals") << "Stra\u00DFe FC"
                                           << "STRASSE FC" << true;
    QTest::newRow("a sharp s in small letters") << "STRASSE FC"
                                                << "stra\u00DFe fc" << true;
    QTest::newRow("a capital sharp s") << "Stra\u00DFe FC"
                                       << "STRA\u1E9EE FC" << true;
    QTest::newRow("a capital sharp s against SS") << "STRASSE FC"
                                                  << "Stra\u1E9Ee FC" << true;
    // "İ" is Turkish's capital "i": without its dot it is the "I" of other languages.
    QTest::newRow("a dotted capital I") << "Istanbul Spor"
                                        << "\u0130STANBUL SPOR" << true;
    QTest::newRow("a dotted capital I typed as I and a dot") << "\u0130stanbul Spor"
                                                             << "I\u0307STANBUL SPOR" << true;
    QTest::newRow("a dotted capital I in small letters") << "\u0130STANBUL SPOR"
                                                         << "i\u0307stanbul spor" << true;
    QTest::newRow("a dotless small i") << "ISTANBUL SPOR"
                                       << "\u0131stanbul spor" << true;
    QTest::newRow("a dotted capital I with a dot below") << "\u1ECAstanbul"
                                                         << "\u0130\u0323STANBUL" << true;
    QTest::newRow("an accent as a letter and as a mark") << "Caf\u00E9 Real"
                                                         << "CAFE\u0301 REAL" << true;
    QTest::newRow("two accents as marks in either order") << "Vi\u1EC7t FC"
                                                          << "VIE\u0302\u0323T FC" << true;
    QTest::newRow("a sign that is a letter") << "\u00C5rhus K"
                                             << "\u212Brhus \u212A" << true;
    QTest::newRow("an accent against none") << "Caf\u00E9 Real"
                                            << "Cafe Real" << false;
    QTest::newRow("a dot above on another letter") << "\u017Babki United"
                                                   << "Zabki United" << false;
    QTest::newRow("another club") << "Oakham Celtic"
                                  << "Oakham Rovers" << false;
    QTest::newRow("no blank between the words") << "Oakham Celtic"
                                                << "OakhamCeltic" << false;
}

void TestSquadSheet::clubNamesTypedByHand() {
    QFETCH(QString, club);
    QFETCH(QString, typed);
    QFETCH(bool, same);
    QCOMPARE(ClubNameKey(club) == ClubNameKey(typed), same);
}

namespace {

// A letter of the model of club names: what it is, and every way it may be typed (letter case,
// an accent as a letter of its own or as marks after it, a sign that is that letter).
struct ModelLetter {
    QString is;
    QStringList typed;
};

const QList<ModelLetter>& modelLetters() {
    static const QList<ModelLetter> letters{
        {"a", {"a", "A"}},
        {"s", {"s", "S"}},
        {"ss", {"\u00DF", "\u1E9E", "ss", "SS", "Ss", "sS"}},
        {"i", {"i", "I", "\u0131", "\u0130", "I\u0307", "i\u0307"}},
        {"\u1ECB",
         {"\u1ECB", "\u1ECA", "i\u0323", "I\u0323", "\u0130\u0323", "I\u0323\u0307",
          "i\u0307\u0323", "\u1ECA\u0307"}},
        {"j", {"j", "J"}},
        {"\u01F0", {"\u01F0", "j\u030C", "J\u030C"}},
        {"k", {"k", "K", "\u212A"}},
        {"e", {"e", "E"}},
        {"\u00E9", {"\u00E9", "\u00C9", "e\u0301", "E\u0301"}},
        {"\u00E5", {"\u00E5", "\u00C5", "a\u030A", "A\u030A", "\u212B"}},
        {"z", {"z", "Z"}},
        {"\u017C", {"\u017C", "\u017B", "z\u0307", "Z\u0307"}},
        {"\u03C3", {"\u03C3", "\u03A3", "\u03C2"}},
        {"\u03AC", {"\u03AC", "\u0386", "\u03B1\u0301", "\u0391\u0301", "\u1F71"}},
        {"\u0439", {"\u0439", "\u0419", "\u0438\u0306", "\u0418\u0306"}},
        {"\u0434", {"\u0434", "\u0414"}},
        {"\u4E2D", {"\u4E2D"}},
        {"7", {"7"}},
        {"'", {"'"}},
    };
    return letters;
}

// The white space between words and around a name, as a hand may type it.
const QStringList kBlanks{" ", "  ", "\t", " \t", "\t\t ", "\u00A0", "\u3000"};
const QStringList kEnds{"", "", " ", "\t", "  \u00A0"};

// A name as the model sees it: letters, and -1 where words part.
using ModelName = QList<int>;
constexpr int kBreak = -1;

ModelName randomModelName(QRandomGenerator& rng) {
    ModelName name;
    const int words = rng.bounded(1, 4);
    for (int w = 0; w < words; ++w) {
        if (w > 0) {
            name << kBreak;
        }
        const int letters = rng.bounded(1, 7);
        for (int l = 0; l < letters; ++l) {
            name << rng.bounded(static_cast<int>(modelLetters().size()));
        }
    }
    return name;
}

// The name changed in one place: a letter for another (perhaps itself), a letter or a word break
// more or less.
ModelName changedModelName(ModelName name, QRandomGenerator& rng) {
    const int at = rng.bounded(static_cast<int>(name.size()));
    const int letter = rng.bounded(static_cast<int>(modelLetters().size()));
    switch (rng.bounded(3)) {
        case 0:
            name[at] = letter;
            break;
        case 1:
            name.removeAt(at);
            break;
        default:
            name.insert(at, rng.bounded(2) == 0 ? kBreak : letter);
            break;
    }
    return name;
}

// The model's rules: a name is its letters, its words parted by one blank, nothing around it.
QString modelKey(const ModelName& name) {
    QStringList words{QString()};
    for (const int letter : name) {
        if (letter == kBreak) {
            words << QString();
        } else {
            words.last() += modelLetters()[letter].is;
        }
    }
    words.removeAll(QString());
    return words.join(u' ');
}

QString typedAtRandom(const ModelName& name, QRandomGenerator& rng) {
    const auto any = [&rng](const QStringList& ways) {
        return ways[rng.bounded(static_cast<int>(ways.size()))];
    };
    QString typed = any(kEnds);
    for (const int letter : name) {
        typed += letter == kBreak ? any(kBlanks) : any(modelLetters()[letter].typed);
    }
    return typed + any(kEnds);
}

// A text with every character past plain ASCII written as its code, to name a failing case.
QString spelledOut(const QString& text) {
    QString out;
    for (const char32_t c : text.toUcs4()) {
        out += c >= 0x20 && c < 0x7F ? QString(QChar(c))
                                     : QStringLiteral("<U+%1>").arg(c, 4, 16, QChar(u'0'));
    }
    return out;
}

}  // namespace

// Names drawn from letters that are two in capitals, capitals without a small letter of their
// own, dotted and dotless i, accents in both writings, signs that are letters, other scripts and
// every kind of blank: two names have one key exactly when the model says they are one name, and
// a key is its own key.
void TestSquadSheet::clubNameKeyHoldsOverGeneratedNames() {
    QRandomGenerator rng(20260619);
    int same = 0;
    int other = 0;
    for (int n = 0; n < 4000; ++n) {
        const ModelName name = randomModelName(rng);
        const ModelName second = rng.bounded(2) == 0 ? name : changedModelName(name, rng);
        const QString typed = typedAtRandom(name, rng);
        const QString typedSecond = typedAtRandom(second, rng);
        const bool oneName = modelKey(name) == modelKey(second);
        const QString key = ClubNameKey(typed);
        // The failure's words are built only for a failure: building them each time would cost
        // more than the keys.
        if ((key == ClubNameKey(typedSecond)) != oneName) {
            QFAIL(qPrintable(spelledOut(typed) + (oneName ? " is " : " is not ") +
                             spelledOut(typedSecond)));
        }
        if (ClubNameKey(key) != key) {
            QFAIL(qPrintable(spelledOut(typed) + " has a key whose key is another"));
        }
        ++(oneName ? same : other);
    }
    // Both answers were asked for often.
    QVERIFY(same > 1000);
    QVERIFY(other > 1000);
}

// Every character of the first 65536 after an "a" and after an "i" whose marks it may join, in
// runs of 32 (a key a character is many times slower).
void TestSquadSheet::everyCharacterKeyIsItsOwnKey() {
    for (char32_t first = 0; first <= 0xFFFF; first += 32) {
        QString name;
        for (char32_t c = first; c < first + 32; ++c) {
            if (c != 0 && !QChar::isSurrogate(c)) {
                name += u'a' + QString(QChar(c)) + u'i' + QChar(c);
            }
        }
        const QString key = ClubNameKey(name);
        QVERIFY2(ClubNameKey(key) == key, qPrintable(QStringLiteral("U+%1 to U+%2")
                                                         .arg(first, 4, 16, QChar(u'0'))
                                                         .arg(first + 31, 4, 16, QChar(u'0'))));
    }
}

void TestSquadSheet::sheetsFoundWithoutRegardToCase() {
    const QStringList sheet = kingsmoorLines();
    QVERIFY(QDir().mkpath(folder_->file("squadsheets")));
    QVERIFY(platform::writeLines(folder_->file("squadsheets/bsquad.txt"), sheet));
    QVERIFY(platform::writeLines(folder_->file("squadsheets/Asquad.txt"), sheet));
    QVERIFY(platform::writeLines(folder_->file("squadsheets/cSQ.TXT"), sheet));
    QVERIFY(platform::writeLines(folder_->file("squadsheets/report.txt"), sheet));
    QCOMPARE(LoadSquadSheets(), 3);
    QStringList codes;
    for (const ClubRec& c : state().ManagedClubs) {
        codes << c.Code;
    }
    QCOMPARE(codes, (QStringList{"A", "b", "cSQ.TXT"}));
}

void TestSquadSheet::sheetsOfOneCodeAreCounted_data() {
    QTest::addColumn<QStringList>("twoClubs");  // codes whose last sheet names another club
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QString>("firstGroup");  // the box's first two lines of the first group
    QTest::addColumn<QString>("counted");     // its line for the groups not named
    QTest::addColumn<int>("rules");           // 1: one club's, 2: more than one club's, 3: both
    QTest::addColumn<int>("loadedNamed");     // of the three groups named
    const QString aaa =
        "\"AAAsqua.txt\", \"Kingsmoor Rovers\", code \"AAA\"\r\nNot loaded: "
        "\"AAasqua.txt\"";
    QTest::newRow("each code names one club")
        << QStringList() << QStringList{"AAA", "BBB", "CCC", "DDD", "EEE", "FFF"}
        << "Loaded: " + aaa << "and 3 more groups like these" << 1 << 3;
    QTest::newRow("two codes name two clubs")
        << QStringList{"AAA", "EEE"} << QStringList{"BBB", "CCC", "DDD", "FFF"}
        << "Not loaded: " + aaa
        << "and 3 more groups like these, 1 of them naming more than one club" << 3 << 2;
    QTest::newRow("every code names two clubs")
        << QStringList{"AAA", "BBB", "CCC", "DDD", "EEE", "FFF"} << QStringList()
        << "Not loaded: " + aaa
        << "and 3 more groups like these, 3 of them naming more than one club" << 2 << 0;
}

// However many sheets share their club codes, the one box names a few of them and counts the rest.
// Each code's first sheet alone is loaded when they all name one club, and none when they name
// more than one; the box states only the rules its groups follow.
void TestSquadSheet::sheetsOfOneCodeAreCounted() {
    QFETCH(QStringList, twoClubs);
    QFETCH(QStringList, loaded);
    QFETCH(QString, firstGroup);
    QFETCH(QString, counted);
    QFETCH(int, rules);
    QFETCH(int, loadedNamed);
    const QStringList sheet = kingsmoorLines();
    QStringList other = sheet;
    other[0] = other[0].left(32) + "Kestrel Moor";
    QVERIFY(QDir().mkpath(folder_->file("Squadsheets")));
    // Six codes, each spelt in all eight ways of its letters' case.
    for (const QString& code : QStringList{"AAA", "BBB", "CCC", "DDD", "EEE", "FFF"}) {
        for (int variant = 0; variant < 8; ++variant) {
            QString name = code + "squa.txt";
            for (int c = 0; c < 3; ++c) {
                if (variant & (1 << c)) {
                    name[c] = name[c].toLower();
                }
            }
            const bool another = variant == 7 && twoClubs.contains(code);
            QVERIFY(platform::writeLines(folder_->file("Squadsheets/" + name),
                                         another ? other : sheet));
        }
    }
    QCOMPARE(LoadSquadSheets(), loaded.size());
    QStringList codes;
    for (const ClubRec& c : state().ManagedClubs) {
        codes << c.Code;
    }
    QCOMPARE(codes, loaded);
    const auto shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QString("Squad sheets share a club code"));
    const QString text = shown[0].text;
    // Three groups named, four sheets each.
    QCOMPARE(text.count("Loaded: "), loadedNamed);
    QCOMPARE(text.count("Not loaded: "), 12 - loadedNamed);
    QCOMPARE(text.count("\r\nNo sheet of this code is loaded: they name more than one club.\r\n"),
             3 - loadedNamed);
    QVERIFY2(text.contains("\r\n\r\n" + firstGroup + ", \"Kingsmoor Rovers\", code \"AAa\"\r\n"),
             qPrintable(text));
    QCOMPARE(text.count("\r\nand 4 more sheets of this code, not loaded\r\n"), 3);
    QVERIFY2(text.contains("\r\n\r\n" + counted + "\r\n\r\n"), qPrintable(text));
    QCOMPARE(text.contains("Of a group whose sheets name one club, only the first sheet is loaded"),
             (rules & 1) != 0);
    QCOMPARE(text.contains("Of a group whose sheets name more than one club, none is loaded"),
             (rules & 2) != 0);
    QVERIFY2(!text.contains("DDD", Qt::CaseInsensitive), qPrintable(text));
}

void TestSquadSheet::malformedSheet_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    const QStringList good = kingsmoorLines();
    QTest::newRow("empty file") << QStringList{} << 0 << "ends before";
    QTest::newRow("ends in the header") << good.mid(0, 10) << 10 << "ends before";
    QTest::newRow("bad credits") << withLine(good, 3,
                                             "CLUB COLOURS Red / Number of credits = many / Stamp "
                                             "credits = 1")
                                 << 3 << "\"many\" is not a number";
    QTest::newRow("credits beyond 16 bits")
        << withLine(good, 3, "CLUB COLOURS Red / Number of credits = 40000 / Stamp credits = 1")
        << 3 << "not a number";
    QTest::newRow("missing marker")
        << withLine(good, 12, "Groundsman - 1 Physio 3 Scout - 2 Marketing - 1") << 12
        << "\"Physio -\" is missing";
    const int other = lineOf(good, "OTHER SQUAD DETAILS");
    QTest::newRow("no players") << good.mid(0, 27) + good.mid(other - 2) << 29 << "no players";
    QTest::newRow("short player row")
        << withLine(good, 28, "Gary Fenwick                Scotland      AGKP 17 1 2") << 28
        << "values where 18 are needed";
    QTest::newRow("skill not a number")
        << withLine(good, 28, QString(good[27]).replace(" 17 ", " 1x ")) << 28 << "\"1x\"";
    const int contract = lineOf(good, "CONTRACT AND STATUS DETAILS");
    QStringList extraRow = good;
    extraRow.insert(contract - 1, QStringLiteral("Extra Man").leftJustified(26, u' ') +
                                      "0 0 0 No No 0 0 0 1 7 0 10");
    QTest::newRow("more rows than players") << extraRow << contract << "more rows";
    QStringList noHeading = good;
    noHeading.removeAt(lineOf(good, "CAREER RECORDS") - 1);
    QTest::newRow("missing table heading")
        << noHeading << lineOf(good, "CAREER RECORDS") << "more rows";
    const int schedule = lineOf(good, "SCHEDULED MATCHES FOR NEXT WEEK");
    QTest::newRow("no schedule heading")
        << good.mid(0, schedule - 1) << schedule - 1 << "SCHEDULED MATCHES FOR NEXT WEEK";
}

void TestSquadSheet::malformedSheet() {
    QFETCH(QStringList, lines);
    QFETCH(int, line);
    QFETCH(QString, reason);
    SquadSheetError error;
    QVERIFY(!ParseSquadSheet(lines, QStringLiteral("K"), &error));
    QCOMPARE(error.line, line);
    QVERIFY2(error.reason.contains(reason), qPrintable(error.reason));
}

void TestSquadSheet::badSheetIsSkippedOthersLoad() {
    QVERIFY(placeDemoGame(folder_->path()));
    QStringList bad = kingsmoorLines();
    bad[14] = QStringLiteral("Wage bill - lots Costs - 1 Gate Money - 2 Merchandise - 3");
    QVERIFY(platform::writeLines(folder_->file("Squadsheets/BADsquad.txt"), bad));
    state().TurnId.clear();
    QCOMPARE(LoadSquadSheets(), 3);
    QCOMPARE(state().ClubCount(), 3);
    QCOMPARE(state().ManagedClubs[0].Code, QStringLiteral("ASHV"));
    QCOMPARE(state().ManagedClubs[1].Code, QStringLiteral("KMR"));
    QCOMPARE(state().ManagedClubs[2].Code, QStringLiteral("OKC"));
    QCOMPARE(child<QComboBox>(MainMenu::instance(), "TeamList")->count(), 3);
    const auto shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Squad sheet not loaded"));
    QCOMPARE(shown[0].icon, platform::Icon::Warning);
    QVERIFY2(shown[0].text.contains(QStringLiteral("BADsquad.txt")), qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.contains(QStringLiteral("line 15")), qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.contains(QStringLiteral("\"lots\"")), qPrintable(shown[0].text));
}

// Beside the clubs' sheets, Squadsheets holds the week's match reports and may hold files whose
// names hold "sq" that are no club's sheets. The load takes every club all the same: a match
// report or a weekly file is never read as a sheet, and a file that cannot be read and whose name
// is no sheet's is named as no squad sheet, never as a club not loaded.
void TestSquadSheet::filesThatAreNoSheets_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");  // "KMR" for a copy of Kingsmoor's sheet
    QTest::addColumn<QString>("title");     // of the one box; none when empty
    QTest::addColumn<QString>("text");      // what the box says
    const QByteArray notASheet = "ASHVSQUA.TXT\r\nKMRSQUAD.TXT\r\nOKCSQUAD.TXT\r\n";
    QTest::newRow("a match report of a code holding SQ") << "ESQ#PREM13.TXT" << notASheet << ""
                                                         << "";
    QTest::newRow("a match report of a code holding SQU") << "ASQU#PREM13.TXT" << notASheet << ""
                                                          << "";
    QTest::newRow("the club squads export") << "clubsqua.txt" << notASheet << ""
                                            << "";
    QTest::newRow("the squad report") << "SQUADREP.TXT" << notASheet << ""
                                      << "";
    const QString notLoaded =
        "This file of the folder Squadsheets is not a squad sheet, and no club has been loaded "
        "from it:\r\n- \"%1\": it could not be read at line 3: \"CLUB COLOURS\" is missing";
    QTest::newRow("a list of the sheets")
        << "SQUADS.TXT" << notASheet << "File not loaded" << notLoaded.arg("SQUADS.TXT");
    // Listed before Ash Vale's sheet, of its code: were it a sheet, Ash Vale would not be loaded.
    QTest::newRow("a note of Ash Vale's code")
        << "ASHVSQU.TXT" << notASheet << "File not loaded" << notLoaded.arg("ASHVSQU.TXT");
    // A club's sheet that cannot be read is still named as the club's.
    QTest::newRow("a sheet of a club that cannot be read")
        << "BRNSQUAD.TXT" << notASheet << "Squad sheet not loaded"
        << "The squad sheet \"BRNSQUAD.TXT\" could not be read at line 3: \"CLUB COLOURS\" is "
           "missing.\r\n\r\nThis club has not been loaded; the other clubs are.";
}

void TestSquadSheet::filesThatAreNoSheets() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QVERIFY(placeDemoGame(folder_->path()));
    QVERIFY(writeTestFile(folder_->file("Squadsheets/" + file), bytes));
    QCOMPARE(LoadSquadSheets(), 3);
    QStringList codes;
    for (const ClubRec& club : state().ManagedClubs) {
        codes << club.Code;
    }
    QCOMPARE(codes, (QStringList{"ASHV", "KMR", "OKC"}));
    const auto shown = platform::MessageBoxHook().shown();
    if (title.isEmpty()) {
        QVERIFY2(shown.isEmpty(), qPrintable(shown.value(0).text));
    } else {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, title);
        QCOMPARE(shown[0].text, text);
    }
    // What the statistics and the held orders take the folder's clubs to be.
    QCOMPARE(SquadSheetsLeftOut(folder_->file("Squadsheets")), QStringList());
    QCOMPARE(SquadSheetsClubs(folder_->file("Squadsheets")).size(), 3);
}

void TestSquadSheet::sheetNames_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("isSheet");
    QTest::newRow("four letters") << "ASHVSQUA.TXT" << true;
    QTest::newRow("three letters") << "OKCSQUAD.TXT" << true;
    QTest::newRow("any case") << "okcSquad.txt" << true;
    QTest::newRow("five letters") << "ABCDESQU.TXT" << true;
    QTest::newRow("two letters") << "ABSQUAD.TXT" << true;
    QTest::newRow("cut too short") << "ASHVSQU.TXT" << false;
    QTest::newRow("not cut") << "ASHVSQUAD.TXT" << false;
    QTest::newRow("a list") << "SQUADS.TXT" << false;
    QTest::newRow("no code") << "SQUAD.TXT" << false;
    QTest::newRow("another ending") << "ASHVSQUA.DOC" << false;
    QTest::newRow("a copy") << "ASHVSQUA (copy).TXT" << false;
    // The code is cut as the game master cuts it, whatever its letters become in capitals.
    QTest::newRow("a sharp s in the code") << "GROßSQUA.TXT" << true;
    QTest::newRow("a sharp s in small letters") << "großsqua.txt" << true;
    QTest::newRow("a sharp s, not cut") << "GROßSQUAD.TXT" << false;
}

void TestSquadSheet::sheetNames() {
    QFETCH(QString, fileName);
    QFETCH(bool, isSheet);
    QCOMPARE(IsSquadSheetName(fileName), isSheet);
}

// A check of the new week's sheets keeps what it read for the load after the swap, which renames
// them into Squadsheets; a sheet written again in between is read again, before the renames or
// after them, even when its size is kept and its modification time put back.
void TestSquadSheet::loadTakesCheckedSheetsOnlyUnchanged_data() {
    QTest::addColumn<QString>("kingsmoor");   // the club Kingsmoor's sheet names at the load
    QTest::addColumn<QString>("how");         // how the sheet is changed, if it is
    QTest::addColumn<bool>("beforeRenames");  // changed before the swap renames the sheets
    QTest::newRow("unchanged") << "Kingsmoor Rovers"
                               << "" << false;
    QTest::newRow("changed in place, of the same length") << "Kingsmoor Rivers"
                                                          << "in place" << false;
    QTest::newRow("changed in place, its time put back") << "Kingsmoor Rivers"
                                                         << "time put back" << false;
    QTest::newRow("changed in place before the renames, its time put back")
        << "Kingsmoor Rivers"
        << "time put back" << true;
    QTest::newRow("written again") << "Kingsmoor Rovers FC"
                                   << "again" << false;
}

void TestSquadSheet::loadTakesCheckedSheetsOnlyUnchanged() {
    QFETCH(QString, kingsmoor);
    QFETCH(QString, how);
    QFETCH(bool, beforeRenames);
    QVERIFY(placeDemoGame(folder_->path()));
    const QString sheets = folder_->file("Squadsheets");
    const QString staged = folder_->file("staged");
    QVERIFY(QDir().mkpath(staged));
    for (const QString& name : QDir(sheets).entryList(QDir::Files)) {
        QVERIFY(QFile::rename(sheets + "/" + name, staged + "/" + name));
    }
    SquadSheetsCheck check = CheckSquadSheets(staged);
    QVERIFY(check.notLoaded.isEmpty());
    QCOMPARE(check.sheets.sheets.size(), std::size_t(3));
    const auto change = [&](const QString& folder) {
        const QString path = folder + "/KMRSQUAD.TXT";
        if (how == u"again") {
            QStringList lines = kingsmoorLines();
            lines[0] = lines[0].left(32) + kingsmoor;
            QVERIFY(platform::writeLines(path, lines));
            return;
        }
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qsizetype at = file.readLine().indexOf("Rovers");
        QVERIFY(at > 0 && file.seek(at) && file.write("Rivers") == 6);
        file.close();
        if (how == u"time put back") {
            const timespec times[2] = {before.st_atim, before.st_mtim};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        }
    };
    if (!how.isEmpty() && beforeRenames) {
        change(staged);
    }
    // As Load Turn's swap keeps them through its renames.
    LetGoSheetsChangedSinceRead(check.sheets);
    for (const QString& name : QDir(staged).entryList(QDir::Files)) {
        QVERIFY(QFile::rename(staged + "/" + name, sheets + "/" + name));
    }
    FollowSheetsInto(check.sheets, sheets);
    QCOMPARE(check.sheets.sheets.size(), std::size_t(beforeRenames ? 2 : 3));
    weeklyData().SheetsChecked = std::move(check.sheets);
    if (!how.isEmpty() && !beforeRenames) {
        change(sheets);
    }
    QCOMPARE(LoadSquadSheets(), 3);
    QCOMPARE(state().ManagedClubs[1].Name.trimmed(), kingsmoor);
    QCOMPARE(state().ManagedClubs[0].Name.trimmed(), QString("Ash Vale"));
}

QTEST_MAIN(TestSquadSheet)
// The sheets of a load make each repeated value once; a sheet that fails after its squad table
// is let go before the next is read, and the next still reads its own values, the same as the
// bad sheet's or alike but for one character.
void TestSquadSheet::valuesOfASheetAfterABadOne_data() {
    QTest::addColumn<QString>("badOnes");
    QTest::addColumn<QString>("laterOnes");
    QTest::newRow("the same") << "Kazakhstani"
                              << "Kazakhstani";
    QTest::newRow("alike but the last") << "Kazakhstani"
                                        << "Kazakhstana";
    QTest::newRow("alike but the first") << "Kazakhstani"
                                         << "kazakhstani";
    QTest::newRow("short, alike") << "Eng"
                                  << "Enh";
}

void TestSquadSheet::valuesOfASheetAfterABadOne() {
    QFETCH(QString, badOnes);
    QFETCH(QString, laterOnes);
    QVERIFY(placeDemoGame(folder_->path()));
    const QStringList lines = kingsmoorLines();
    qsizetype first = 0;  // the first player's line, right under the table's rule
    while (first < lines.size() && !lines[first].startsWith(u"----")) {
        ++first;
    }
    ++first;
    QVERIFY(first < lines.size());
    const auto withNationality = [&](QStringList sheet, const QString& nationality) {
        sheet[first].replace(28, 14, nationality.leftJustified(14, u' '));
        return sheet;
    };
    // Sorted before every other sheet; its first row of bookings and listings is damaged.
    QStringList bad = withNationality(lines, badOnes);
    const qsizetype other = bad.indexOf(QStringLiteral("OTHER SQUAD DETAILS"));
    QVERIFY(other > 0);
    qsizetype bookings = other + 1;
    while (bookings < bad.size() && !bad[bookings].startsWith(u"NAME")) {
        ++bookings;
    }
    bookings += 4;  // the heading, then three blank lines
    QVERIFY(bookings < bad.size());
    bad[bookings].replace(27, 1, u'x');
    QVERIFY(platform::writeLines(folder_->file("Squadsheets/AAAsquad.txt"), bad));
    // Sorted after every other sheet.
    QVERIFY(platform::writeLines(folder_->file("Squadsheets/ZZZsquad.txt"),
                                 withNationality(lines, laterOnes)));
    QCOMPARE(LoadSquadSheets(), 4);
    const auto shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].text.contains(QStringLiteral("AAAsquad.txt")), qPrintable(shown[0].text));
    // At the damaged row, after the squad table.
    QVERIFY2(shown[0].text.contains(QStringLiteral("line %1:").arg(bookings + 1)),
             qPrintable(shown[0].text));
    const ClubRec& later = state().ManagedClubs.back();
    QCOMPARE(later.Code, QStringLiteral("ZZZ"));
    QCOMPARE(later.player(1).Nationality, laterOnes);
    // The other players' values are as the sheet gives them.
    QCOMPARE(later.player(2).Nationality, state().ManagedClubs[1].player(2).Nationality);
}

#include "tst_squad_sheet.moc"
