#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "client/files/AdminRecord.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/matchorders/forms/PitchGrid.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Preferences.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "preferences_fixture.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

// What the client writes does not depend on which screens the manager opened: the demo game is
// started twice from the same files, saved once straight from the main menu and once after the
// fixture screens were opened and left, and the two orderforms must be the same byte for byte.
class TestOrdersAnyScreens : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shownFixtureIsSettled_data();
    void shownFixtureIsSettled();
    void clearedClubTakesTheMarkersOfTheFixtureShown();
    void lowerInjuryThresholdTakesThePlayerOff();
    void aClubChosenTakesUpItsAdministrationEntry();

private:
    // The demo game in a fresh folder, with `edits` made to Ash Vale's orderform ("key=value";
    // a key alone removes the file) and valmora.ini holding the injury threshold (0: no file).
    void placeGame(const QStringList& edits, int injuryThreshold);
    void start();
    // Opens the fixture orders screen and the pitch grid from the main menu and goes back.
    void visitFixtureScreens();
    std::unique_ptr<ProgramFolderFixture> folder_;
};

namespace {

const QString kAshValeOrderform = QStringLiteral("Orderform/ASHV.txt");

QStringList readLines(const QString& path) {
    return platform::readLines(path).value_or(QStringList{});
}

// The value line after the first line `key`: the first fixture's, for a fixture's key.
QString valueAfter(const QStringList& lines, const QString& key) {
    const qsizetype at = lines.indexOf(key);
    return at >= 0 && at + 1 < lines.size() ? lines[at + 1] : QStringLiteral("<none>");
}

}  // namespace

void TestOrdersAnyScreens::init() {
    ClientModel::instance().reset();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
}

void TestOrdersAnyScreens::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    platform::MessageBoxHook().clear();
    folder_.reset();
}

void TestOrdersAnyScreens::placeGame(const QStringList& edits, int injuryThreshold) {
    // The working directory goes back before it moves to the next folder.
    folder_.reset();
    folder_ = std::make_unique<ProgramFolderFixture>();
    QVERIFY(placeDemoGame(folder_->path()));
    const QString orderform = folder_->file(kAshValeOrderform);
    QStringList lines = readLines(orderform);
    for (const QString& edit : edits) {
        if (!edit.contains(u'=')) {
            QVERIFY(QFile::remove(orderform));
            continue;
        }
        const qsizetype at = lines.indexOf(edit.section(u'=', 0, 0));
        QVERIFY2(at >= 0, qPrintable(edit));
        lines[at + 1] = edit.section(u'=', 1);
    }
    if (QFileInfo::exists(orderform)) {
        QVERIFY(platform::writeLines(orderform, lines));
    }
    if (injuryThreshold > 0) {
        const QString threshold = u' ' + QString::number(injuryThreshold) + u' ';
        QVERIFY(writeTestFile(folder_->file("valmora.ini"),
                              crlfBytes(withLines(defaultPreferenceLines(), {{17, threshold}}))));
    }
}

void TestOrdersAnyScreens::start() {
    platform::FormRegistry::unloadAll();
    ClientModel::instance().reset();
    QVERIFY(MainMenu::instance().StartUp());
    platform::MessageBoxHook().clear();
}

void TestOrdersAnyScreens::visitFixtureScreens() {
    clickButton(MainMenu::instance(), "BtnFixtures");
    Fixt& fixt = Fixt::instance();
    QVERIFY(fixt.isVisible());
    clickButton(fixt, "Command1");
    PitchGrid& grid = PitchGrid::instance();
    QVERIFY(grid.isVisible());
    clickButton(grid, "BtnReturnToFixt");
    clickButton(fixt, "BtnReturnToMain");
    QVERIFY(MainMenu::instance().isVisible());
}

void TestOrdersAnyScreens::shownFixtureIsSettled_data() {
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<int>("injuryThreshold");
    // "key=value" of the first fixture as the orderform saved from the main menu holds them.
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("absent");  // a line the orderform must not hold

    QTest::newRow("orders never given: the first shirt takes every set piece")
        << QStringList{QStringLiteral("no orderform")} << 0
        << QStringList{"Captain:= 1 ", "Penalties:= 1 ", "Corners:= 1 ", "FreeKicks:= 1 ",
                       // Tactics are written one below the list position they keep.
                       "Time To Change One Tactic If Losing:= 0 ",
                       "Time To Change Two Tactic If Winning:= 0 "}
        << QString();
    QTest::newRow("takers of 0 read back")
        << QStringList{"Captain:= 0 ", "Penalties:= 0 ", "Corners:= 0 ", "FreeKicks:= 0 "} << 0
        << QStringList{"Captain:= 1 ", "Penalties:= 1 ", "Corners:= 1 ", "FreeKicks:= 1 "}
        << QString();
    QTest::newRow("a change without a minute")
        << QStringList{"Time To Change One:= 0 "} << 0
        << QStringList{"Time To Change One Formation If Losing:= 0 ",
                       "Time To Change One Formation If Winning:= 0 ",
                       "Time To Change One Tactic If Losing:= 0 ",
                       "Time To Change One Tactic If Winning:= 0 "}
        << QString();
    QTest::newRow("a substitution without a minute")
        << QStringList{"Time For Substitution One:= 0 "} << 0
        << QStringList{"What To Do If Losing:= 0 ", "What To Do If Drawing:= 0 ",
                       "What To Do If Winning:= 0 "}
        << QString();
    QTest::newRow("an injured player under the manager's threshold")
        << QStringList{} << 3 << QStringList{"Captain:= 4 "} << QStringLiteral("Lewis Crane");
}

// The start-up shows the first club's first fixture: what showing it settles is saved whether
// or not the fixture screens were ever opened.
void TestOrdersAnyScreens::shownFixtureIsSettled() {
    QFETCH(QStringList, edits);
    QFETCH(int, injuryThreshold);
    QFETCH(QStringList, written);
    QFETCH(QString, absent);

    QByteArray saved[2];
    for (const bool visit : {false, true}) {
        placeGame(edits, injuryThreshold);
        start();
        if (visit) {
            visitFixtureScreens();
        }
        clickButton(MainMenu::instance(), "Command2");
        QVERIFY(shown().isEmpty());
        saved[visit] = readTestFile(folder_->file(kAshValeOrderform));
        const QStringList lines = readLines(folder_->file(kAshValeOrderform));
        for (const QString& pair : written) {
            QCOMPARE(valueAfter(lines, pair.section(u'=', 0, 0)), pair.section(u'=', 1));
        }
        if (!absent.isEmpty()) {
            QVERIFY(!lines.contains(absent));
        }
    }
    QCOMPARE(saved[false], saved[true]);
}

// A club whose turn is cleared takes the places of the pitch grid's markers as its team sheet:
// those of the fixture shown last, whether or not the pitch grid was ever opened.
void TestOrdersAnyScreens::clearedClubTakesTheMarkersOfTheFixtureShown() {
    QByteArray saved[2];
    for (const bool visit : {false, true}) {
        placeGame({}, 0);
        // Ash Vale's left back plays one row further up the pitch than the design puts him.
        const QString orderform = folder_->file(kAshValeOrderform);
        QStringList lines = readLines(orderform);
        const qsizetype back = lines.indexOf(QStringLiteral("Lewis Crane"));
        QVERIFY(back > 0);
        QCOMPARE(lines[back + 1], QStringLiteral("Field Area 1:"));
        lines[back + 2] = QStringLiteral("B1");
        QVERIFY(platform::writeLines(orderform, lines));
        start();
        if (visit) {
            visitFixtureScreens();
        }
        platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
        clickButton(MainMenu::instance(), "btnClear_0");
        clickButton(MainMenu::instance(), "Command2");
        saved[visit] = readTestFile(orderform);
        const QStringList cleared = readLines(orderform);
        QVERIFY(!cleared.contains(QStringLiteral("Lewis Crane")));
        // The first outfield slot of the first fixture: the block after the keeper's.
        const qsizetype keeper = cleared.indexOf(QStringLiteral("Player:"));
        QVERIFY(keeper > 0);
        QCOMPARE(cleared.mid(keeper + 6, 4), (QStringList{"Player:", "", "Field Area 1:", "B1"}));
    }
    QCOMPARE(saved[false], saved[true]);
}

// The manager lowers the injury threshold on the preferences screen: the defender with 4 injury
// points can no longer play and leaves the team sheet of the fixture on show.
void TestOrdersAnyScreens::lowerInjuryThresholdTakesThePlayerOff() {
    QByteArray saved[2];
    for (const bool visit : {false, true}) {
        placeGame({}, 0);
        start();
        if (visit) {
            visitFixtureScreens();
        }
        clickButton(MainMenu::instance(), "BtnPreferences");
        Preferences& preferences = Preferences::instance();
        QVERIFY(preferences.isVisible());
        auto* threshold = child<QLineEdit>(preferences, "txtPhysio");
        threshold->selectAll();
        QTest::keyClicks(threshold, QStringLiteral("3"));
        QCOMPARE(threshold->text(), QStringLiteral("3"));
        clickButton(preferences, "BtnReturnToMain");
        clickButton(MainMenu::instance(), "Command2");
        saved[visit] = readTestFile(folder_->file(kAshValeOrderform));
        const QStringList lines = readLines(folder_->file(kAshValeOrderform));
        QVERIFY(!lines.contains(QStringLiteral("Lewis Crane")));
        QVERIFY(lines.contains(QStringLiteral("Marco Vitti")));
    }
    QCOMPARE(saved[false], saved[true]);
}

// The administration screen saves into the entry buffer what its controls show of the chosen
// kind, the rest as the buffer holds it: the buffer follows the club chosen on any screen.
void TestOrdersAnyScreens::aClubChosenTakesUpItsAdministrationEntry() {
    placeGame({}, 0);
    start();
    AdminRec stored;
    stored.Kind = 3;
    stored.TR_Team = QStringLiteral("Harbour Town");
    stored.TR_Player = QStringLiteral("Nils Varga");
    QVERIFY(WriteAdminRecord(1, stored, nullptr));

    auto* clubs = child<QComboBox>(MainMenu::instance(), "TeamList");
    clubs->setFocus();
    QTest::keyClick(clubs, Qt::Key_Down);
    QCOMPARE(state().CurClub, 1);
    QCOMPARE(AdminBuf().Kind, 3);
    QCOMPARE(AdminBuf().TR_Team.trimmed(), stored.TR_Team);
    QCOMPARE(AdminBuf().TR_Player.trimmed(), stored.TR_Player);
}

QTEST_MAIN(TestOrdersAnyScreens)
#include "tst_orders_any_screens.moc"
