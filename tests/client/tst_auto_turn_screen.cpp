#include <QtTest>

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "client/autoturn/forms/AutoTurn.h"
#include "client/files/FieldArea.h"
#include "client/files/OrderformFile.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/matchorders/forms/PitchGrid.h"
#include "client/model/ClientModel.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/forms/Scout.h"
#include "client/squad/forms/SquadScr.h"
#include "platform/CodePage.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DatabaseHold.h"
#include "support/DemoGameFolder.h"
#include "support/RealMessageBoxes.h"
#include "support/TestSupport.h"

namespace {

constexpr int kTeamSheetLines = 13 * 6;

void click(QWidget& window, const QString& name) {
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
}

void choose(QWidget& window, const QString& name, int index) {
    QTest::mouseClick(child<QAbstractButton>(window, name, index), Qt::LeftButton);
}

// The lines of a club's orderform as written.
QStringList orderformLines(const QString& clubCode) {
    return platform::splitLines(
        platform::gameCodePage().decode(readTestFile(OrderformPath(clubCode))));
}

// The team-sheet lines of every fixture of an orderform, one block per fixture.
QList<QStringList> teamSheets(const QString& clubCode) {
    const QStringList lines = orderformLines(clubCode);
    QList<QStringList> sheets;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("Fixture - "))) {
            sheets << lines.mid(i + 1, kTeamSheetLines);
        }
    }
    return sheets;
}

QStringList expectedLines(const QString& file) {
    return platform::splitLines(platform::gameCodePage().decode(
        readTestFile(QStringLiteral(TEST_SOURCE_DIR "/data/autoturn/") + file)));
}

QStringList expectedSheet(const QString& clubCode) {
    return expectedLines(clubCode + "_team_sheet.txt");
}

// An orderform from its first fixture to its end.
QStringList fixtureOrders(const QString& clubCode) {
    const QStringList lines = orderformLines(clubCode);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("Fixture - "))) {
            // Up to the club-level orders, which the club's own phases write.
            const qsizetype end = lines.indexOf(QStringLiteral("Coach Player:"), i);
            return lines.mid(i, end < 0 ? -1 : end - i);
        }
    }
    return {};
}

// Every slot of every fixture of every club, as text to compare.
QStringList allSlots(int club) {
    QStringList out;
    for (const FixtureRec& f : state().ManagedClubs.at(static_cast<size_t>(club)).Fixtures) {
        for (const PitchSlot& s : f.Slots) {
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(s.Label)
                       .arg(s.X1)
                       .arg(s.Y1)
                       .arg(s.X2)
                       .arg(s.Y2);
        }
    }
    return out;
}

void removeOrderforms() {
    for (const ClubRec& club : state().ManagedClubs) {
        QFile::remove(OrderformPath(club.Code));
    }
}

// An orderform's club-level order lines: coaching, physio, one-to-one, scouting and moves.
QStringList clubOrderLines(const QString& clubCode) {
    const QStringList lines = orderformLines(clubCode);
    const qsizetype from = lines.indexOf(QStringLiteral("Coach Player:"));
    const qsizetype to = lines.indexOf(QStringLiteral("Messages:"), from);
    return from < 0 || to < 0 ? QStringList{} : lines.mid(from, to - from);
}

// Every managed club's orders as its orderform would hold them.
QList<QStringList> clubOrders() {
    QList<QStringList> orders;
    for (const ClubRec& club : state().ManagedClubs) {
        orders << OrderformLines(club);
    }
    return orders;
}

QList<platform::ShownMessage> shownTitled(const QString& title) {
    QList<platform::ShownMessage> found;
    for (const platform::ShownMessage& m : shown()) {
        if (m.title == title) {
            found << m;
        }
    }
    return found;
}

}  // namespace

// The auto-turn screen as a manager uses it on the demo game.
class TestAutoTurnScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void demoRunWritesTheTeamSheets();
    void demoRunGivesTheClubOrders();
    void pickTeamNoLeavesEverySlot();
    void oneChosenClubStillWritesEveryOrderform();
    void choicesAreKeptPerRow();
    void bestBlendStaysOffWithoutStatistics();
    void demoBestBlendRun();
    void unreadableDatabaseStopsBeforeWriting();
    void heldDatabaseStopsTheRunWhole_data();
    void heldDatabaseStopsTheRunWhole();
    void lineOfNoFormationKeepsItsPlaces_data();
    void lineOfNoFormationKeepsItsPlaces();

private:
    AutoTurn& start();
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestAutoTurnScreen::init() {
    ClientModel::instance().reset();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    folder_ = std::make_unique<ProgramFolderFixture>();
    QVERIFY(placeDemoGame(folder_->path()));
}

void TestAutoTurnScreen::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    platform::MessageBoxHook().clear();
    folder_.reset();
}

AutoTurn& TestAutoTurnScreen::start() {
    MainMenu& menu = MainMenu::instance();
    if (!menu.StartUp()) {
        qWarning("the demo did not start");
    }
    clientModel().Random.seed(2026);
    platform::MessageBoxHook().clear();
    click(menu, "btnAuto");
    return AutoTurn::instance();
}

void TestAutoTurnScreen::demoRunWritesTheTeamSheets() {
    AutoTurn& screen = start();
    QVERIFY(screen.isVisible());
    QCOMPARE(screen.windowTitle(),
             QStringLiteral("Valmora play by email orderform entry : Automatic Turn"));
    QCOMPARE(child<QComboBox>(screen, "PickForm")->count(), 12);
    QCOMPARE(child<QRadioButton>(screen, "optPick", 2)->text(), QStringLiteral("By Core Skills"));
    removeOrderforms();

    click(screen, "Go");
    const auto done = shownTitled(QStringLiteral("Complete"));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done[0].text, QStringLiteral("Auto Turn has Completed !"));
    QCOMPARE(done[0].icon, platform::Icon::Information);
    QVERIFY(!state().OrdersChanged);
    QVERIFY(child<QPushButton>(screen, "BtnReturnToMain")->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());

    // Every fixture of every club: the expected sheet, written by hand from the demo squads
    // (Oakham Celtic's is Kingsmoor's, each player in his squad place's twin).
    const struct {
        const char* code;
        int fixtures;
    } clubs[] = {{"ASHV", 3}, {"KMR", 2}, {"OKC", 1}};
    for (const auto& club : clubs) {
        const QList<QStringList> sheets = teamSheets(club.code);
        QCOMPARE(sheets.size(), club.fixtures);
        for (const QStringList& sheet : sheets) {
            QCOMPARE(sheet, expectedSheet(club.code));
        }
    }
    screen.grab().save(testOutputFolder() + "/auto_turn.png");

    // The pitch shows the new team sheet of the current club.
    click(screen, "BtnReturnToMain");
    QVERIFY(MainMenu::instance().isVisible());
    QVERIFY(!screen.isVisible());
    click(MainMenu::instance(), "BtnFixtures");
    click(Fixt::instance(), "Command1");
    PitchGrid& grid = PitchGrid::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&grid, kOutcomeCeilingMs));
    QVERIFY(child<QLabel>(grid, "lblname", 1)->text().contains(QStringLiteral("Lewis Crane")));
    grid.grab().save(testOutputFolder() + "/auto_turn_pitch.png");
}

void TestAutoTurnScreen::demoRunGivesTheClubOrders() {
    // The other clubs' squads: one unmanaged player above the bound, managed ones above it and
    // unmanaged ones at it.
    QVERIFY(
        writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"),
                      readTestFile(QStringLiteral(TEST_SOURCE_DIR "/data/autoturn/CLUBSQUA.TXT"))));
    AutoTurn& screen = start();
    removeOrderforms();
    using platform::Answer;
    // Sam Pryor's renewal and talk, Dale Whitcombe's talk, Karl Jensen's renewal, Peter Quist's
    // and Jan Sørlie's talks.
    for (Answer a : {Answer::Yes, Answer::Yes, Answer::No, Answer::Yes, Answer::Yes, Answer::No}) {
        platform::MessageBoxHook().setNextAnswer(a);
    }
    click(screen, "Go");

    const auto questions = shownTitled(QStringLiteral("Contract Renewal Warning"));
    QStringList asked;
    for (const platform::ShownMessage& m : questions) {
        QCOMPARE(m.buttons, platform::Buttons::YesNo);
        QCOMPARE(m.icon, platform::Icon::Question);
        asked << m.text.section(u'\r', 0, 0);
    }
    QCOMPARE(asked,
             (QStringList{"Sam Pryor for Ash Vale  has 5 months left on his contract.",
                          "Sam Pryor for Ash Vale  is unhappy, and other managers may be able to "
                          "sign him.",
                          "Dale Whitcombe for Ash Vale  is unhappy, and other managers may be "
                          "able to sign him.",
                          "Karl Jensen for Ash Vale  has 4 months left on his contract.",
                          "Peter Quist for Ash Vale  is unhappy, and other managers may be able "
                          "to sign him.",
                          QStringLiteral("Jan Sørlie for Ash Vale  is unhappy, and other managers "
                                         "may be able to sign him.")}));
    QCOMPARE(shownTitled(QStringLiteral("Complete")).size(), 1);
    QCOMPARE(clubOrderLines("ASHV"), expectedLines("ASHV_club_orders.txt"));
    QCOMPARE(clubOrderLines("KMR"), expectedLines("KMR_club_orders.txt"));
    // Oakham Celtic's balance is too low for the questions; its orders are its twin's.
    QCOMPARE(clubOrderLines("OKC"), expectedLines("OKC_club_orders.txt"));
    QVERIFY(!state().OrdersChanged);

    // Every physio point is given: the squad screen has none left to hand out.
    QCOMPARE(state().ManagedClubs.at(0).PhysioLeft, Integer{0});
    click(screen, "BtnReturnToMain");
    click(MainMenu::instance(), "btnSquad");
    SquadScr& squad = SquadScr::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&squad, kOutcomeCeilingMs));
    auto* grid = child<QTableWidget>(squad, "grdSquad");
    const auto found = grid->findItems(QStringLiteral("Tom Harker"), Qt::MatchStartsWith);
    QVERIFY(!found.isEmpty());
    grid->scrollToItem(found.first());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(found.first()).center());
    auto* points = child<QLineEdit>(squad, "txtPhysio");
    points->clear();
    QTest::keyClicks(points, QStringLiteral("1"));
    platform::MessageBoxHook().clear();
    click(squad, "btnPhysio");
    const auto refused = shownTitled(QStringLiteral("Not enough physio points"));
    QCOMPARE(refused.size(), 1);
    QVERIFY(refused[0].text.contains(QStringLiteral("You only have a total of 0 physio points")));
    QCOMPARE(state().ManagedClubs.at(0).PhysioPlayer[2], QString());
    squad.grab().save(testOutputFolder() + "/auto_turn_squad_orders.png");

    // The scouting screen lists the drawn order.
    click(squad, "BtnReturnToMain");
    click(MainMenu::instance(), "BtnScouting");
    Scout& scouting = Scout::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&scouting, kOutcomeCeilingMs));
    auto* scouted = child<QListWidget>(scouting, "lstScoutedPlayers");
    QCOMPARE(scouted->count(), 1);
    QVERIFY(scouted->item(0)->text().contains(QStringLiteral("Lee Park")));
    scouting.grab().save(testOutputFolder() + "/auto_turn_scouting_orders.png");
}

void TestAutoTurnScreen::pickTeamNoLeavesEverySlot() {
    AutoTurn& screen = start();
    const QStringList before[] = {allSlots(0), allSlots(1), allSlots(2)};
    removeOrderforms();

    choose(screen, "optPickTeam", 1);
    for (const char* name : {"Frame1", "Frame2", "TeamList", "PickForm", "lblSelHelp"}) {
        QVERIFY2(!child<QWidget>(screen, name)->isEnabled(), name);
    }
    QVERIFY(!child<QRadioButton>(screen, "optPick", 0)->isEnabled());
    click(screen, "Go");
    QCOMPARE(allSlots(0), before[0]);
    QCOMPARE(allSlots(1), before[1]);
    QCOMPARE(allSlots(2), before[2]);
    QCOMPARE(shownTitled(QStringLiteral("Complete")).size(), 1);
    for (const ClubRec& club : state().ManagedClubs) {
        QVERIFY2(QFile::exists(OrderformPath(club.Code)), qPrintable(club.Code));
    }

    choose(screen, "optPickTeam", 0);
    for (const char* name :
         {"Frame1", "Frame2", "TeamList", "PickForm", "optPick_0", "optPick_3"}) {
        QVERIFY2(child<QWidget>(screen, name)->isEnabled(), name);
    }
}

void TestAutoTurnScreen::oneChosenClubStillWritesEveryOrderform() {
    AutoTurn& screen = start();
    const QStringList ashVale = allSlots(0);
    const QStringList kingsmoor = allSlots(1);
    const QStringList oakham = allSlots(2);
    removeOrderforms();

    child<QComboBox>(screen, "TeamList")->setCurrentIndex(2);  // Kingsmoor Rovers
    click(screen, "Go");
    QCOMPARE(allSlots(0), ashVale);
    QVERIFY(allSlots(1) != kingsmoor);
    QCOMPARE(allSlots(2), oakham);
    QCOMPARE(teamSheets("KMR").value(1), expectedSheet("KMR"));
    for (const ClubRec& club : state().ManagedClubs) {
        QVERIFY2(QFile::exists(OrderformPath(club.Code)), qPrintable(club.Code));
    }
    // The run's end makes the main menu's club current again.
    QCOMPARE(state().CurClub, 0);
}

void TestAutoTurnScreen::choicesAreKeptPerRow() {
    AutoTurn& screen = start();
    auto* teams = child<QComboBox>(screen, "TeamList");
    auto* formation = child<QComboBox>(screen, "PickForm");
    const AutoTurnSettings& s = autoTurnSettings();
    QCOMPARE(teams->currentIndex(), 0);

    // With "All Teams" chosen a choice goes to every row.
    choose(screen, "optPick", 2);
    QCOMPARE(s.AutoPickMethod, (std::vector<Integer>{2, 2, 2, 2}));
    formation->setCurrentIndex(formation->findText("5 - 3 - 2"));
    QCOMPARE(s.AutoFormation,
             (std::vector<QString>{"5 - 3 - 2", "5 - 3 - 2", "5 - 3 - 2", "5 - 3 - 2"}));

    // A club's own row takes only its own.
    teams->setCurrentIndex(1);
    choose(screen, "optPick", 1);
    formation->setCurrentIndex(formation->findText("4 - 4 - 2"));
    QCOMPARE(s.AutoPickMethod, (std::vector<Integer>{2, 1, 2, 2}));
    QCOMPARE(s.AutoFormation,
             (std::vector<QString>{"5 - 3 - 2", "4 - 4 - 2", "5 - 3 - 2", "5 - 3 - 2"}));

    // Going back to "All Teams" shows its choice and stores nothing over the clubs' own.
    teams->setCurrentIndex(0);
    QVERIFY(child<QRadioButton>(screen, "optPick", 2)->isChecked());
    QCOMPARE(formation->currentText(), QStringLiteral("5 - 3 - 2"));
    QCOMPARE(s.AutoPickMethod, (std::vector<Integer>{2, 1, 2, 2}));
    QCOMPARE(s.AutoFormation,
             (std::vector<QString>{"5 - 3 - 2", "4 - 4 - 2", "5 - 3 - 2", "5 - 3 - 2"}));
    teams->setCurrentIndex(1);
    QVERIFY(child<QRadioButton>(screen, "optPick", 1)->isChecked());
    QCOMPARE(formation->currentText(), QStringLiteral("4 - 4 - 2"));

    // The four club-level options are plain choices the run reads.
    for (const char* name : {"optAutoPhysio", "optAutoWarn", "optAutoScout", "optAutoCoach"}) {
        QVERIFY(child<QRadioButton>(screen, name, 0)->isChecked());
        choose(screen, name, 1);
        QVERIFY(child<QRadioButton>(screen, name, 1)->isChecked());
        QVERIFY(!child<QRadioButton>(screen, name, 0)->isChecked());
    }
    QCOMPARE(s.AutoPickMethod, (std::vector<Integer>{2, 1, 2, 2}));
}

void TestAutoTurnScreen::bestBlendStaysOffWithoutStatistics() {
    QVERIFY(QFile::remove(folder_->file("main.mdb")));
    AutoTurn& screen = start();
    auto* bestBlend = child<QRadioButton>(screen, "optPick", 3);
    QCOMPARE(bestBlend->text(), QStringLiteral("By Best Blend (Stats DB needed)"));
    QVERIFY(!bestBlend->isEnabled());
    choose(screen, "optPickTeam", 1);
    choose(screen, "optPickTeam", 0);
    QVERIFY(child<QRadioButton>(screen, "optPick", 2)->isEnabled());
    QVERIFY(!bestBlend->isEnabled());

    // Without the database the run goes on by the ranking alone.
    removeOrderforms();
    click(screen, "Go");
    QCOMPARE(teamSheets("ASHV").value(0), expectedSheet("ASHV"));
}

void TestAutoTurnScreen::demoBestBlendRun() {
    AutoTurn& screen = start();
    removeOrderforms();
    choose(screen, "optPick", 3);
    // The club-level questions and scout draws have a test of their own; without them the seed's
    // draws are the fixtures' alone.
    choose(screen, "optAutoWarn", 1);
    choose(screen, "optAutoScout", 1);
    click(screen, "Go");
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shownTitled(QStringLiteral("Complete")).size(), 1);
    // Every fixture's orders from the lines of the clubs' past matches, written by hand from the
    // demo's reports and squads; the losing tactic as the seed draws it (Oakham Celtic's, the
    // sixth draw, is 18 as well).
    for (const char* code : {"ASHV", "KMR", "OKC"}) {
        const QStringList written = fixtureOrders(QString::fromLatin1(code));
        const QStringList expected = expectedLines(QString::fromLatin1(code) + "_best_blend.txt");
        QCOMPARE(written.size(), expected.size());
        for (qsizetype i = 0; i < written.size(); ++i) {
            QVERIFY2(written[i] == expected[i],
                     qPrintable(QStringLiteral("%1 line %2: %3").arg(code).arg(i).arg(written[i])));
        }
    }
    screen.grab().save(testOutputFolder() + "/auto_turn_best_blend.png");
}

void TestAutoTurnScreen::unreadableDatabaseStopsBeforeWriting() {
    AutoTurn& screen = start();
    QVERIFY(writeTestFile(folder_->file("main.mdb"), QByteArray("this is no database\n", 20)));
    const QStringList ashVale = allSlots(0);
    removeOrderforms();

    click(screen, "Go");
    const QList<platform::ShownMessage> messages = shown();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Auto Turn"));
    QCOMPARE(messages[0].icon, platform::Icon::Critical);
    QVERIFY(messages[0].text.contains(QStringLiteral("No orderform was written.")));
    for (const ClubRec& club : state().ManagedClubs) {
        QVERIFY2(!QFile::exists(OrderformPath(club.Code)), qPrintable(club.Code));
    }
    QCOMPARE(allSlots(0), ashVale);
    for (const char* name : {"BtnReturnToMain", "Command2", "Command3", "Go"}) {
        QVERIFY2(child<QPushButton>(screen, name)->isEnabled(), name);
    }
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!autoTurnSettings().Running);

    // Saving by hand still writes them.
    click(screen, "Command2");
    for (const ClubRec& club : state().ManagedClubs) {
        QVERIFY2(QFile::exists(OrderformPath(club.Code)), qPrintable(club.Code));
    }
}

void TestAutoTurnScreen::heldDatabaseStopsTheRunWhole_data() {
    // The run reads the database once per club, at its first fixture, and asks its questions after
    // the club's fixtures: the hold begins at the last question before that club's read.
    QTest::addColumn<int>("club");         // whose read finds the database held
    QTest::addColumn<bool>("betChanged");  // Ash Vale's, before the run
    QTest::newRow("Ash Vale, held before the run") << 0 << false;
    QTest::newRow("Kingsmoor Rovers, held at Ash Vale's first question") << 1 << false;
    QTest::newRow("Kingsmoor Rovers, held at Ash Vale's first question, the bet changed before")
        << 1 << true;
    QTest::newRow("Oakham Celtic, held at Kingsmoor Rovers' first question") << 2 << false;
}

// Another program holds the statistics database part way through a run by best blend, and every
// question is answered Yes: the run stops, every club is as the run found it, unsaved or not, by
// the time its box says that nothing was written, and leaving with Yes to every question writes
// only the orders of before the run.
void TestAutoTurnScreen::heldDatabaseStopsTheRunWhole() {
    QFETCH(int, club);
    QFETCH(bool, betChanged);
    AutoTurn& screen = start();
    if (betChanged) {
        auto* bet = child<QComboBox>(MainMenu::instance(), "ComboBet");
        bet->setCurrentIndex(bet->currentIndex() == 0 ? 1 : 0);
        QVERIFY(state().OrdersChanged);
    }
    // Kingsmoor Rovers can afford renewals as well: a question of its own comes before Oakham
    // Celtic's read.
    state().ManagedClubs.at(1).Balance = 400000;
    choose(screen, "optPick", 3);
    const QMap<QString, QByteArray> forms = folderSnapshot(folder_->file("Orderform"));
    const QList<QStringList> orders = clubOrders();
    const bool unsaved = state().OrdersChanged;

    std::unique_ptr<DatabaseHold> hold;
    const auto holdDatabase = [&] {
        hold = std::make_unique<DatabaseHold>(folder_->file("main.mdb"));
    };
    if (club == 0) {
        holdDatabase();
    }
    QString stopped;
    bool asBeforeAtTheBox = false;
    const RealMessageBoxes::Answer answer = [&](QMessageBox& box) {
        if (box.windowTitle() == u"Auto Turn") {
            stopped = box.text();
            const QString tag = QString::fromLatin1(QTest::currentDataTag());
            box.grab().save(testOutputFolder() + "/auto_turn_stopped_" +
                            tag.section(u',', 0, 0).replace(u' ', u'_') +
                            (betChanged ? "_bet_changed" : "") + ".png");
            asBeforeAtTheBox = clubOrders() == orders && state().OrdersChanged == unsaved;
            RealMessageBoxes::click(box, QMessageBox::Ok);
            return;
        }
        if (!hold &&
            box.text().contains(QStringLiteral(" for ") + state().ManagedClubs.at(club - 1).Name)) {
            holdDatabase();
        }
        RealMessageBoxes::click(box, QMessageBox::Yes);
    };
    QStringList titles;
    {
        // More than the run asks.
        const RealMessageBoxes boxes(QList<RealMessageBoxes::Answer>(32, answer));
        click(screen, "Go");
        titles = boxes.titles();
    }
    QVERIFY(hold && hold->holding());
    QVERIFY2(titles.size() >= 1 && titles.last() == u"Auto Turn", qPrintable(titles.join(u'|')));
    QCOMPARE(titles.count(QStringLiteral("Contract Renewal Warning")), titles.size() - 1);
    QVERIFY2(stopped.startsWith(QStringLiteral("The auto turn stopped: the statistics database "
                                               "could not be read. No orderform was written.")),
             qPrintable(stopped));
    QVERIFY(asBeforeAtTheBox);
    QCOMPARE(clubOrders(), orders);
    QCOMPARE(state().OrdersChanged, unsaved);
    QVERIFY(!autoTurnSettings().Running);
    QVERIFY(!autoTurnSettings().RunStart);
    hold.reset();

    click(screen, "BtnReturnToMain");
    for (int i = 0; i < 4; ++i) {
        platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    }
    click(MainMenu::instance(), "btnQuit");
    QCOMPARE(shownTitles().contains(QStringLiteral("Save Changes ?")), unsaved);
    if (!betChanged) {
        QCOMPARE(folderSnapshot(folder_->file("Orderform")), forms);
        return;
    }
    // The changed bet is saved, with nothing of the run.
    for (size_t c = 0; c < state().ManagedClubs.size(); ++c) {
        QCOMPARE(orderformLines(state().ManagedClubs[c].Code), orders.at(qsizetype(c)));
    }
    QVERIFY(orderformLines("ASHV") != platform::splitLines(platform::gameCodePage().decode(
                                          forms.value(QStringLiteral("ASHV.txt")))));
}

void TestAutoTurnScreen::lineOfNoFormationKeepsItsPlaces_data() {
    QTest::addColumn<QList<int>>("fit");    // defenders, midfielders, attackers left fit
    QTest::addColumn<QString>("expected");  // slots 2 to 11: the player's line and the area
    QTest::newRow("two defenders")
        << QList<int>{2, 5, 3} << "D@B5 D@B5 M@C1 M@C2 M@C3 M@C4 M@C5 S@E2 S@E3 S@E4";
    QTest::newRow("one midfielder")
        << QList<int>{5, 1, 3} << "D@A1 D@A2 D@A3 D@A4 D@A5 M@B5 S@E2 S@E3 S@E4 -@B5";
}

// A squad short of fit players for a formation's line: that line is no formation's and its
// markers stay where they stood; the other lines take their places as usual.
void TestAutoTurnScreen::lineOfNoFormationKeepsItsPlaces() {
    QFETCH(QList<int>, fit);
    QFETCH(QString, expected);
    AutoTurn& screen = start();
    ClubRec& club = state().ManagedClubs.at(0);
    // The first players of each line fit, in squad order; the others injured.
    const QStringList lines = {"DEF", "MID", "STR"};
    QList<int> kept = {0, 0, 0};
    for (int p = 1; p <= club.playerCount(); ++p) {
        PlayerRec& player = club.player(p);
        const qsizetype line = lines.indexOf(player.Position.left(3));
        if (line < 0) {
            continue;
        }
        const bool fitToPlay = kept[line] < fit[line];
        kept[line] += fitToPlay ? 1 : 0;
        player.SU = 0;
        player.INJ = fitToPlay ? 0 : 10;
    }
    QCOMPARE(kept, fit);
    // Every marker of the club's team sheets at "B5", where the auto turn puts none, and
    // nameless.
    for (FixtureRec& fixture : club.Fixtures) {
        for (PitchSlot& slot : fixture.Slots) {
            slot = {QString(), 7800, 3840, 0, 0};
        }
    }

    child<QComboBox>(screen, "TeamList")->setCurrentIndex(1);  // Ash Vale
    click(screen, "Go");
    QCOMPARE(shownTitled(QStringLiteral("Complete")).size(), 1);

    const auto lineOf = [&club](const QString& name) {
        for (int p = 1; p <= club.playerCount(); ++p) {
            if (!name.isEmpty() && club.player(p).Name == name) {
                return club.player(p).Position.left(1);
            }
        }
        return QStringLiteral("-");
    };
    QVERIFY(club.FixtureCount > 0);
    for (int n = 1; n <= club.FixtureCount; ++n) {
        const FixtureRec& fixture = club.fixture(n);
        QStringList got;
        for (int s = 2; s <= 11; ++s) {
            const PitchSlot& slot = fixture.slot(s);
            got << lineOf(slot.Label) + u'@' + FieldAreaText(slot.X1, slot.Y1);
        }
        QCOMPARE(got.join(u' '), expected);
    }
    // The pitch shows the short line where it stood.
    click(screen, "BtnReturnToMain");
    click(MainMenu::instance(), "BtnFixtures");
    click(Fixt::instance(), "Command1");
    PitchGrid& grid = PitchGrid::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&grid, kOutcomeCeilingMs));
    grid.grab().save(testOutputFolder() + "/auto_turn_short_line_" +
                     QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + ".png");
}

QTEST_MAIN(TestAutoTurnScreen)
#include "tst_auto_turn_screen.moc"
