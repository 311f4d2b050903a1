/*
 * Tests EstimateBlend, which reads a statistics database and turns a fixture's line sizes and slot
 * labels into a "defence - midfield - attack" text, or "?" for a line it cannot match. It also
 * tests the PitchGrid button that shows the result. Estimate cases build a fresh database with
 * demo::makeStatsDatabase, and fillMatches writes MatchMain, MatchTeam and MatchPlayer rows from
 * compact text lines. Screen cases start the demo game, open the pitch through the main menu and
 * fixtures screen, and point Prefs().StatsDbPath at a file. Each case gets a new folder in init,
 * and the message box hook records boxes so that they can be checked.
 */
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>

#include "client/files/PreferencesFile.h"
#include "client/matchorders/BlendEstimate.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/matchorders/forms/PitchGrid.h"
#include "client/model/ClientModel.h"
#include "client/model/ClubRecords.h"
#include "client/model/ProgramState.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/stats/StatsRefresh.h"
#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"
#include "tools/demo/StatsDatabaseFile.h"

// The blend estimate read from small statistics databases made for each case.
class TestBlendEstimate : public QObject {
    Q_OBJECT
private slots:
    // Each case gets its own program folder, so no file from one case reaches the next.
    void init();
    // Flushes deferred deletes and unloads the forms before the folder is dropped, and turns the
    // message box hook off for the next case.
    void cleanup();
    void estimate_data();
    void estimate();
    void missingAndUnreadableDatabases();
    void pitchGridShowsTheEstimate();
    void pitchGridWithoutTheDatabase_data();
    void pitchGridWithoutTheDatabase();
    void demoGameAfterRefresh();

private:
    // Starts the demo game and returns its PitchGrid once the window is shown.
    PitchGrid& openDemoPitch();

    // Made anew in init and reset in cleanup.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

namespace {

// The labels of slots 1 to 11 by default, in the same order as the first eleven players of kAll,
// so an unchanged sheet matches a match's kick-off line-up.
const QStringList kSheet = {"Tom Keeper", "Dan One", "Dan Two", "Dan Three",
                            "Dan Four",   "Mat One", "Mat Two", "Mat Three",
                            "Mat Four",   "Art One", "Art Two"};

// The team sheet's eleven labels with some replaced ("slot=name").
QStringList sheet(const QStringList& changes = {}) {
    // Each change is "slot=name" with a 1-based slot, so sheet({"5=Sub One"}) puts Sub One where
    // Dan Four was.
    QStringList labels = kSheet;
    for (const QString& change : changes) {
        const auto parts = change.split(u'=');
        labels[parts[0].toInt() - 1] = parts[1];
    }
    return labels;
}

// One match per line: "code;date;home;away;start;end;six blends;players", the players as
// "name" or "name:minute" separated by commas, in the order of their Number.
bool fillMatches(platform::SqlDatabase& db, const QStringList& matches, QString* error) {
    // The starred side is the club whose rows are written to MatchTeam and MatchPlayer, star
    // removed, and MatchMain keeps both sides with the star removed. For
    // "7;…;*ASHV;KING;2;2;11,21,31,12,22,32;…", match 7 gets ASHV at home to KING, formation 2 at
    // kick-off and at the end, kick-off blends 11, 21, 31 and end blends 12, 22, 32.
    for (const QString& line : matches) {
        const QStringList f = line.split(u';');
        const qint64 code = f[0].toLongLong();
        const QString club = f[2].startsWith(u'*') ? f[2].mid(1) : f[3].mid(1);
        bool ok = db.exec(QStringLiteral("INSERT INTO MatchMain (MatchCode, Date, HomeSide, "
                                         "AwaySide) VALUES (?, ?, ?, ?)"),
                          {code, f[1], QString(f[2]).remove(u'*'), QString(f[3]).remove(u'*')});
        const QStringList blends = f[6].split(u',');
        // The six blends follow in the order of the insert's columns: defence, midfield and attack
        // at kick-off, then the same three at the end.
        QVariantList team = {code, club, f[4].toInt(), f[5].toInt()};
        for (const QString& b : blends) {
            team << b.toInt();
        }
        ok = ok && db.exec(QStringLiteral("INSERT INTO MatchTeam (MatchCode, Club, StartFormation, "
                                          "EndFormation, StartDefBlend, StartMidBlend, "
                                          "StartAttBlend, EndDefBlend, EndMidBlend, EndAttBlend) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           team);
        const QStringList players = f[7].split(u',');
        // Players are numbered 1 upwards in list order; a player without ":minute" gets TimeSub 0.
        // The loop stops at the first failed insert.
        for (int n = 0; n < players.size() && ok; ++n) {
            const QStringList p = players[n].split(u':');
            ok = db.exec(QStringLiteral("INSERT INTO MatchPlayer (MatchCode, Club, PlayerName, "
                                        "Number, TimeSub) VALUES (?, ?, ?, ?, ?)"),
                         {code, club, p[0], n + 1, p.size() > 1 ? p[1].toDouble() : 0.0});
        }
        // Any failure copies the database's last error to *error and skips the remaining lines;
        // false goes back to the caller, which reports the error.
        if (!ok) {
            *error = db.lastError();
            return false;
        }
    }
    return true;
}

// Thirteen players: the eleven of kSheet, then two substitutes with no minute.
const QString kAll = kSheet.join(u',') + QStringLiteral(",Sub One,Sub Two");

}  // namespace

void TestBlendEstimate::init() {
    folder_ = std::make_unique<ProgramFolderFixture>();
}

void TestBlendEstimate::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    platform::MessageBoxHook().disable();
    folder_.reset();
}

// QVERIFY cannot be used in a helper that returns a reference, so a failed start or an unshown
// window only warns, and the test's own checks fail later. The model is reset and both end-program
// hooks are replaced by empty functions, so a screen that asks to end the program does not end the
// test run. The message box hook is cleared and enabled before the clicks, so shown() then lists
// only the boxes that follow.
PitchGrid& TestBlendEstimate::openDemoPitch() {
    ClientModel::instance().reset();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    if (!placeDemoGame(folder_->path()) || !MainMenu::instance().StartUp()) {
        qWarning("the demo did not start");
    }
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().enable();
    QTest::mouseClick(child<QPushButton>(MainMenu::instance(), "BtnFixtures"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(Fixt::instance(), "Command1"), Qt::LeftButton);
    PitchGrid& grid = PitchGrid::instance();
    if (!QTest::qWaitForWindowExposed(&grid, kOutcomeCeilingMs)) {
        qWarning("PitchGrid was not shown");
    }
    return grid;
}

void TestBlendEstimate::estimate_data() {
    QTest::addColumn<QString>("formation");  // "D M A"
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("club");
    QTest::addColumn<QStringList>("matches");  // the club marked with "*"
    QTest::addColumn<QString>("text");
    // The list is the end line-up: Dan Four, twelfth at minute 60, and Sub One, fifth at minute
    // 60, are the pair that a case taking the substitution back must swap to recover the kick-off
    // line-up.
    const QString kSixty = QStringLiteral(
        "Tom Keeper,Dan One,Dan Two,Dan Three,Sub One:60,Mat One,Mat Two,Mat Three,Mat Four,"
        "Art One,Art Two,Dan Four:60,Sub Two");
    // The only match has KING starred, so ASHV has no rows and every line shows "?".
    QTest::newRow("no match of the club")
        << "4 4 2" << sheet() << "ASHV"
        << QStringList{"1;2026-01-10;*KING;HARB;2;2;1,2,3,4,5,6;" + kAll} << "? - ? - ?";
    // Match 3 is dated after match 7 and wins every line, though its code is smaller: 10, 20 and
    // 30 are its kick-off blends.
    QTest::newRow("newest match per line")
        << "4 4 2" << sheet() << "ASHV"
        << QStringList{"7;2026-01-10;*ASHV;KING;2;2;11,21,31,12,22,32;" + kAll,
                       "3;2026-02-10;HARB;*ASHV;2;2;10,20,30,12,22,32;" + kAll}
        << "10 - 20 - 30";
    // Art One is absent from the newer match, so attack falls back to the older match's kick-off
    // blend 31, while defence and midfield keep 10 and 20 from the newer one.
    QTest::newRow("a line only in an older match")
        << "4 4 2" << sheet() << "ASHV"
        << QStringList{"7;2026-01-10;*ASHV;KING;2;2;11,21,31,12,22,32;" + kAll,
                       "3;2026-02-10;HARB;*ASHV;2;2;10,20,30,12,22,32;" +
                           QString(kAll).replace("Art One", "Someone Else")}
        << "10 - 20 - 31";
    QTest::newRow("kick-off line-up with the substitute taken back")
        << "4 4 2" << sheet() << "ASHV"
        << QStringList{"3;2026-02-10;*ASHV;KING;2;2;10,20,30,11,21,31;" + kSixty} << "10 - 20 - 30";
    // With Sub One in slot 5 the defence matches only the end line-up and takes the end blend 11;
    // midfield and attack keep the kick-off 20 and 30.
    QTest::newRow("end line-up as listed")
        << "4 4 2" << sheet({"5=Sub One"}) << "ASHV"
        << QStringList{"3;2026-02-10;*ASHV;KING;2;2;10,20,30,11,21,31;" + kSixty} << "11 - 20 - 30";
    // Two players came on and two went off in the same minute, and the kick-off blends must still
    // be found, however the pairs are matched.
    QTest::newRow("two substitutes in one minute, either pairing")
        << "4 4 2" << sheet() << "ASHV"
        << QStringList{"3;2026-02-10;*ASHV;KING;2;2;10,20,30,11,21,31;"
                       "Tom Keeper,Dan One,Dan Two,Dan Three,Sub One:60,Mat One,Mat Two,"
                       "Mat Three,Sub Two:60,Art One,Art Two,Mat Four:60,Dan Four:60"}
        << "10 - 20 - 30";
    QTest::newRow("lone attacker")
        << "4 5 1" << sheet() << "ASHV"
        << QStringList{"3;2026-02-10;*ASHV;KING;2;2;10,20,30,11,21,31;" + kAll} << "10 - ? - 0";
    // Kick-off formation 0 instead of 2, otherwise the same data, leaves no figure for any line.
    QTest::newRow("lone attacker without a usable match")
        << "4 5 1" << sheet() << "ASHV"
        << QStringList{"3;2026-02-10;*ASHV;KING;0;2;10,20,30,11,21,31;" + kAll} << "? - ? - ?";
    // The club code matches after trimming and regardless of case: " ashv " finds the rows stored
    // as "Ashv".
    QTest::newRow("club code in another case and blanks")
        << "4 4 2" << sheet() << " ashv "
        << QStringList{"3;2026-02-10;*Ashv;KING;2;2;10,20,30,11,21,31;" + kAll} << "10 - 20 - 30";
    QTest::newRow("kick-off formation of none of the eleven")
        << "4 4 2" << sheet() << "ASHV"
        << QStringList{"3;2026-02-10;*ASHV;KING;12;2;10,20,30,11,21,31;" + kAll} << "? - ? - ?";
    // Player names match only in the same case: "dan one" loses the defence alone.
    QTest::newRow("name in another case")
        << "4 4 2" << sheet({"2=dan one"}) << "ASHV"
        << QStringList{"3;2026-02-10;*ASHV;KING;2;2;10,20,30,11,21,31;" + kAll} << "? - 20 - 30";
    // Labels are compared as the database stores names, cut to 19 characters and trimmed:
    // "Maximilian Oberhausen-Smith  " becomes "Maximilian Oberhaus".
    QTest::newRow("long name as stored")
        << "4 4 2" << sheet({"2=Maximilian Oberhausen-Smith  "}) << "ASHV"
        << QStringList{"3;2026-02-10;*ASHV;KING;2;2;10,20,30,11,21,31;" +
                       QString(kAll).replace("Dan One", "Maximilian Oberhaus")}
        << "10 - 20 - 30";
    // The keeper and a defender swap slots and two defenders swap with each other, yet every line
    // still expects its kick-off blend.
    QTest::newRow("a defender who kept goal, lines in another order")
        << "4 4 2" << sheet({"2=Tom Keeper", "1=Dan One", "3=Dan Three", "4=Dan Two"}) << "ASHV"
        << QStringList{"3;2026-02-10;*ASHV;KING;2;2;10,20,30,11,21,31;" + kAll} << "10 - 20 - 30";
    // A defender labelled into a midfield slot loses the midfield alone.
    QTest::newRow("a midfielder who played in defence")
        << "4 4 2" << sheet({"6=Dan One"}) << "ASHV"
        << QStringList{"3;2026-02-10;*ASHV;KING;2;2;10,20,30,11,21,31;" + kAll} << "10 - ? - 30";
    QTest::newRow("no line of the same size")
        << "3 5 2" << sheet() << "ASHV"
        << QStringList{"3;2026-02-10;*ASHV;KING;1;1;10,20,30,11,21,31;" + kAll} << "? - ? - ?";
    // A 3-5-2 sheet against end formation 11 expects the end blends 11 and 21 for defence and
    // midfield, beside the kick-off attack blend 30.
    QTest::newRow("kick-off before the end formation")
        << "3 5 2" << sheet() << "ASHV"
        << QStringList{"3;2026-02-10;*ASHV;KING;2;11;10,20,30,11,21,31;"
                       "Tom Keeper,Dan One,Dan Two,Dan Three,Dan Four,Mat One,Mat Two,Mat Three,"
                       "Mat Four,Art One,Art Two"}
        << "11 - 21 - 30";
}

void TestBlendEstimate::estimate() {
    QFETCH(QString, formation);
    QFETCH(QStringList, labels);
    QFETCH(QString, club);
    QFETCH(QStringList, matches);
    QFETCH(QString, text);
    const QString path = folder_->file(QStringLiteral("main.mdb"));
    QString error;
    QVERIFY2(demo::makeStatsDatabase(path, demo::ExistingDatabase::Keep, &error,
                                     [&](platform::SqlDatabase& db, QString* why) {
                                         return fillMatches(db, matches, why);
                                     }),
             qPrintable(error));
    FixtureRec fixture;
    // "D M A" gives the fixture's line sizes; only slots 1 to 11 get labels.
    const QStringList sizes = formation.split(u' ');
    fixture.Defence = static_cast<Integer>(sizes[0].toInt());
    fixture.Midfield = static_cast<Integer>(sizes[1].toInt());
    fixture.Attack = static_cast<Integer>(sizes[2].toInt());
    for (int k = 1; k <= 11; ++k) {
        fixture.slot(k).Label = labels[k - 1];
    }
    // The file's bytes before and after the call must match, so the estimate leaves the database
    // untouched on disk.
    const QByteArray before = readTestFile(path);
    const BlendOutcome outcome = EstimateBlend(path, club, fixture);
    QCOMPARE(outcome.read, BlendRead::Done);
    QCOMPARE(outcome.text, text);
    QCOMPARE(readTestFile(path), before);
}

void TestBlendEstimate::missingAndUnreadableDatabases() {
    FixtureRec fixture;
    fixture.Defence = 4;
    fixture.Midfield = 4;
    fixture.Attack = 2;
    const QString path = folder_->file(QStringLiteral("main.mdb"));
    // A path with no file gives MissingDatabase, and the attempt must not create the file.
    QCOMPARE(EstimateBlend(path, "ASHV", fixture).read, BlendRead::MissingDatabase);
    QVERIFY(!QFileInfo::exists(path));  // never made in its place
    // A text file at the path must give Unreadable with an error text.
    QVERIFY(writeTestFile(path, "not a database at all, just some text"));
    const BlendOutcome outcome = EstimateBlend(path, "ASHV", fixture);
    QCOMPARE(outcome.read, BlendRead::Unreadable);
    QVERIFY(!outcome.error.isEmpty());
    QCOMPARE(MissingStatsDatabaseTitle(), QStringLiteral("Can't find the stats database"));
    QCOMPARE(MissingStatsDatabaseText(),
             QStringLiteral("You need the Stats database to be able to use this option.\r\n\r\n"
                            "If you have the database, but this option still isn't working, then "
                            "make sure you have set the location correctly in the preferences "
                            "screen"));
}

void TestBlendEstimate::pitchGridShowsTheEstimate() {
    PitchGrid& grid = openDemoPitch();
    // All thirteen labels are cut to 19 characters and trimmed, as stored names are, so the new
    // match lists the fixture's own players in slot order and the button shows its kick-off blends
    // 14, 17 and 9.
    const FixtureRec& fixture = state().currentClub().fixture(1);
    QStringList players;
    for (int k = 1; k <= 13; ++k) {
        players << fixture.slot(k).Label.left(19).trimmed();
    }
    const QString path = folder_->file(QStringLiteral("blend.mdb"));
    QString error;
    QVERIFY2(demo::makeStatsDatabase(
                 path, demo::ExistingDatabase::Keep, &error,
                 [&](platform::SqlDatabase& db, QString* why) {
                     return fillMatches(
                         db, {"5;2026-03-01;*ASHV;KING;2;2;14,17,9,12,15,8;" + players.join(u',')},
                         why);
                 }),
             qPrintable(error));
    Prefs().StatsDbPath = path;
    QTest::mouseClick(child<QPushButton>(grid, "btnBlend"), Qt::LeftButton);
    // A readable database must show no box.
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
    QCOMPARE(child<QLineEdit>(grid, "TxtBlend")->text(), QStringLiteral("14 - 17 - 9"));
    QVERIFY(grid.grab().save(testOutputFolder() + QStringLiteral("/pitch_grid_blend.png")));
}

void TestBlendEstimate::pitchGridWithoutTheDatabase_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    // An empty array means no file is written; the second row leaves the title unchecked.
    QTest::newRow("missing") << QByteArray() << MissingStatsDatabaseTitle();
    QTest::newRow("not a database") << QByteArray("plain text") << QString();
}

void TestBlendEstimate::pitchGridWithoutTheDatabase() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    PitchGrid& grid = openDemoPitch();
    const QString path = folder_->file(QStringLiteral("elsewhere.mdb"));
    if (!bytes.isEmpty()) {
        QVERIFY(writeTestFile(path, bytes));
    }
    Prefs().StatsDbPath = path;
    QTest::mouseClick(child<QPushButton>(grid, "btnBlend"), Qt::LeftButton);
    const auto shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, platform::Icon::Critical);
    if (!title.isEmpty()) {
        QCOMPARE(shown[0].title, title);
    }
    // A missing file must not be created by the click, and an unreadable one must keep its bytes.
    if (bytes.isEmpty()) {
        QCOMPARE(shown[0].text, MissingStatsDatabaseText());
        QVERIFY(!QFileInfo::exists(path));
    } else {
        QVERIFY(shown[0].text.contains(QStringLiteral("could not be read")));
        QCOMPARE(readTestFile(path), bytes);
    }
    QCOMPARE(child<QLineEdit>(grid, "TxtBlend")->text(), QStringLiteral("? - ? - ?"));
}

QTEST_MAIN(TestBlendEstimate)
#include "tst_blend_estimate.moc"

// The demo's first fixture fields players of the demo's match reports: once the manager has
// refreshed the statistics, the estimate has figures for every line.
void TestBlendEstimate::demoGameAfterRefresh() {
    PitchGrid& grid = openDemoPitch();
    // The refresh must run and report complete before the click; clearing the hook then leaves
    // shown() with only the click's boxes.
    const StatsRefreshResult refreshed = RunStatsRefresh(0);
    QVERIFY(refreshed.ran);
    QVERIFY2(refreshed.report.complete(), qPrintable(refreshed.report.problemText()));
    platform::MessageBoxHook().clear();
    QTest::mouseClick(child<QPushButton>(grid, "btnBlend"), Qt::LeftButton);
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
    const QString text = child<QLineEdit>(grid, "TxtBlend")->text();
    // A "?" anywhere means some line found no figures.
    QVERIFY2(!text.contains(u'?'), qPrintable(text));
}
