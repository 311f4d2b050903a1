#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>

#include "client/autoturn/AutoTurnHelp.h"
#include "client/autoturn/forms/AutoTurn.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheet.h"
#include "client/files/SquadSheetFolder.h"
#include "client/loading/LoadAllTurnData.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "client/orders/OrderformWriter.h"
#include "client/reports/forms/MemoForm.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Welcome.h"
#include "platform/Mail.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "preferences_fixture.h"
#include "support/DemoGameFolder.h"
#include "support/MailSink.h"
#include "support/RealMessageBoxes.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoGame.h"
#include "tools/demo/DemoLargeGame.h"
#include "tools/demo/DemoSquadSheets.h"
#include "tools/demo/StatsDatabaseFile.h"

// The program's start as the manager sees it: the missing settings file, a first run on an
// empty game folder, and a start on the demo game.
// The menu's 33 report boxes, found by their names.
QList<QLineEdit*> reportBoxes(const QWidget& menu) {
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : menu.findChildren<QLineEdit*>()) {
        if (box->objectName().startsWith(u"txt")) {
            boxes.append(box);
        }
    }
    return boxes;
}

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void missingGameIniEndsAtOnce();
    void firstRunPreparesTheFolder_data();
    void firstRunPreparesTheFolder();
    void firstRunLeavesNoClubToTouch();
    void demoGameStarts();
    void leftoversOfCutSavesAreRemoved();
    void sameWeekShowsNoReports();
    void weekKeptOnlyBesideItsTurn_data();
    void weekKeptOnlyBesideItsTurn();
    void clubPicturesAfterTheLoad();
    void notesReminder_data();
    void notesReminder();
    void reloadAfterFirstRunFindsTheClubs();
    void moreThanTwentyClubs();
    void bestBlendNeedsTheDatabase();
    void clubsOfOneCode_data();
    void clubsOfOneCode();

private:
    int endedAtOnce_ = 0;
    int ended_ = 0;
};

namespace {

// The names of the main menu's buttons and lists that are enabled.
QStringList enabledControls(MainMenu& menu) {
    QStringList names;
    for (QWidget* w : menu.findChildren<QWidget*>()) {
        if ((qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w)) &&
            w->objectName() != u"TeamList" && w->isEnabled() && !w->isHidden()) {
            names << w->objectName();
        }
    }
    names.sort();
    return names;
}

QStringList folderEntries(const QString& path) {
    QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

}  // namespace

void TestStartUp::init() {
    // Each row and function without one is a unit of this program's parts.
    SKIP_UNLESS_IN_THIS_PART();
    ClientModel::instance().reset();
    endedAtOnce_ = 0;
    ended_ = 0;
    EndProgramAtOnceHook() = [this] { ++endedAtOnce_; };
    EndProgramHook() = [this] { ++ended_; };
}

void TestStartUp::cleanup() {
    platform::MailHook::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    ClientModel::instance().StatusLines.clear();
}

void TestStartUp::missingGameIniEndsAtOnce() {
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    QVERIFY(!MainMenu::instance().StartUp());
    QCOMPARE(endedAtOnce_, 1);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("Missing game.ini file"));
    QCOMPARE(shown()[0].text, QString("The game.ini file is missing !   Please contact your game "
                                      "administrator to obtain this file."));
    QCOMPARE(shown()[0].icon, platform::Icon::Critical);
    // Nothing else happened: no window shown, no folder made, no file written.
    QVERIFY(!platform::formLoaded<Welcome>());
    QVERIFY(!MainMenu::instance().isVisible());
    QVERIFY(folderEntries(folder.path()).isEmpty());
}

void TestStartUp::firstRunPreparesTheFolder_data() {
    QTest::addColumn<QString>("gameName");
    QTest::addColumn<bool>("adminHidden");
    QTest::newRow("demo game") << "Valmora Demo League" << false;
    QTest::newRow("wren game, any case") << "wReN Cup" << true;
    QTest::newRow("name shorter than four") << "Wre" << false;
}

void TestStartUp::firstRunPreparesTheFolder() {
    QFETCH(QString, gameName);
    QFETCH(bool, adminHidden);
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    GameSettingsRec settings = demo::demoSettings();
    settings.GameName = gameName;
    QVERIFY(demo::writeGameIni(folder.path(), settings));
    // A folder that is there already stays as it is.
    QVERIFY(writeTestFile(folder.file("weekly/keep.txt"), "x"));

    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    QCOMPARE(folderEntries(folder.path()),
             QStringList({"Orderform", "Profiles", "Squadsheets", "game.ini", "weekly"}));
    QCOMPARE(readTestFile(folder.file("weekly/keep.txt")), QByteArray("x"));

    QCOMPARE(shown().size(), 1);
    const platform::ShownMessage box = shown()[0];
    QCOMPARE(box.title, "Welcome to " + gameName + " !");
    QCOMPARE(box.text,
             "Welcome to " + gameName +
                 "!\r\n\r\nUpon pressing 'OK', you will be directed to the VDL Main Menu.\r\n\r\n"
                 "Please select the 'Load New Turn' option, where you will be asked to select "
                 "the \r\nsquad and weekly zip files that have been sent to you.\r\n\r\nYou will "
                 "recieve new zip files at the start of each turn, where you can press the 'Load "
                 "New Turn' button to load them.");
    QCOMPARE(box.icon, platform::Icon::None);
    QCOMPARE(box.buttons, platform::Buttons::Ok);

    QCOMPARE(enabledControls(menu),
             QStringList({"BtnHonours", "BtnLoadTurn", "btnClear_0", "btnClear_1", "btnLoadStats",
                          "btnMemo", "btnQuit"}));
    QCOMPARE(child<QPushButton>(menu, "btnAdmin")->isHidden(), adminHidden);
    if (!adminHidden) {
        menu.grab().save(testOutputFolder() + "/main_menu_first_run.png");
    }
    QVERIFY(menu.isVisible());
    QVERIFY(platform::formLoaded<Welcome>());
    QVERIFY(!Welcome::instance().isVisible());
    QCOMPARE(ClientModel::instance().StatusLines, QStringList({"Loading Squadsheets"}));
    QCOMPARE(Prefs().WarnInc, Integer(1));
    QCOMPARE(Prefs().SaveProf, Integer(1));
    QVERIFY(!QFileInfo::exists(folder.file("valmora.ini")));
    QCOMPARE(endedAtOnce_, 0);
}

void TestStartUp::firstRunLeavesNoClubToTouch() {
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    QVERIFY(demo::writeGameIni(folder.path(), demo::demoSettings()));
    QVERIFY(demo::makeStatsDatabase(folder.file("main.mdb"), demo::ExistingDatabase::Replace));
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    Prefs().StatsDbPath = folder.file("main.mdb");
    platform::MessageBoxHook().clear();

    // "Clear This Turn" has no club to name: a short message, nothing deleted, no reload.
    QVERIFY(writeTestFile(folder.file("Orderform/OTHER.txt"), "keep"));
    QTest::mouseClick(child<QPushButton>(menu, "btnClear_0"), Qt::LeftButton);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("Clear turn"));
    QCOMPARE(shown()[0].buttons, platform::Buttons::Ok);
    QCOMPARE(readTestFile(folder.file("Orderform/OTHER.txt")), QByteArray("keep"));
    QCOMPARE(state().ClubCount(), 0);

    // The club history has no club to show: nothing happens.
    platform::MessageBoxHook().clear();
    QTest::mouseClick(child<QPushButton>(menu, "BtnHonours"), Qt::LeftButton);
    QVERIFY(shown().isEmpty());
    QVERIFY(!platform::formLoaded<Fixt>() || !Fixt::instance().isVisible());
    QCOMPARE(state().ClubCount(), 0);
    QVERIFY(menu.isVisible());
}

void TestStartUp::demoGameStarts() {
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    QVERIFY(placeDemoGame(folder.path()));
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    QCOMPARE(endedAtOnce_, 0);

    QCOMPARE(menu.windowTitle(), QString("Valmora Demo League orderform entry : Main Menu"));
    QVERIFY(menu.isVisible());
    QVERIFY(!platform::formLoaded<Welcome>());
    QCOMPARE(state().ClubCount(), 3);
    QCOMPARE(child<QComboBox>(menu, "TeamList")->count(), 3);
    QCOMPARE(child<QComboBox>(menu, "TeamList")->currentIndex(), 0);
    QCOMPARE(state().CurClub, 0);
    QCOMPARE(child<QComboBox>(menu, "TeamList")->itemText(0), state().ManagedClubs[0].Name);
    QVERIFY(!state().Filling);
    QVERIFY(!state().OrdersChanged);
    QVERIFY(!state().SameTurn);  // the demo's first start is a new week
    QCOMPARE(ClientModel::instance().StatusLines,
             QStringList({"Loading Squadsheets", "Setting Portraits", "Loading Club Squad Details",
                          "Loading News", "Loading Profiles", "Loading Team Information",
                          "Populating Stats Database"}));

    // Every control that needs a club is there to use.
    QStringList enabled = enabledControls(menu);
    for (const char* name :
         {"btnSquad", "BtnFixtures", "BtnScouting", "btnAdmin", "btnAuto", "BtnLastWeek", "BtnNews",
          "btnVidi", "btnViewer", "btnNote", "BtnPreferences", "Command2", "Command3", "ComboBet",
          "ComboFac", "btnChangeBadge", "BtnChangeShirt"}) {
        QVERIFY2(enabled.contains(QString::fromLatin1(name)), name);
    }
    // Ash Vale's capacity upgrade is pending: the week's end of the load leaves its choice locked.
    QVERIFY(!enabled.contains(QStringLiteral("ComboCap")));
    QVERIFY(!child<QLabel>(menu, "ValmoraLogoImage")->pixmap().isNull());
    QVERIFY(!child<QLabel>(menu, "BadgeImage")->pixmap().isNull());
    QVERIFY(!child<QPushButton>(menu, "btnSquad")->icon().isNull());

    // The other screens got their lists and texts.
    AutoTurn& autoTurn = AutoTurn::instance();
    QCOMPARE(child<QComboBox>(autoTurn, "TeamList")->count(), 4);
    QCOMPARE(child<QComboBox>(autoTurn, "TeamList")->itemText(0), QString("All Teams"));
    QCOMPARE(child<QLabel>(autoTurn, "lblHelp")->text(), AutoTurnHelpText());
    QCOMPARE(child<QComboBox>(autoTurn, "PickForm")->currentText(), QString("Auto Pick"));
    QCOMPARE(autoTurnSettings().AutoFormation.size(), size_t(4));
    QCOMPARE(child<QComboBox>(Fixt::instance(), "cboTactics")->count(), 23);
    QVERIFY(child<QRadioButton>(autoTurn, "optPick_3")->isEnabled());  // the demo has its database
    QCOMPARE(Prefs().LastTurnId, state().TurnId);
    QVERIFY(QFileInfo::exists(folder.file("valmora.ini")));

    // Club 0's report fills every box.
    QCOMPARE(reportBoxes(menu).size(), 33);
    for (QLineEdit* box : reportBoxes(menu)) {
        QVERIFY2(!box->text().isEmpty(), qPrintable(box->objectName()));
    }

    menu.grab().save(testOutputFolder() + "/main_menu.png");
    // Nothing sticks out of the window or is squeezed below its size.
    for (QWidget* w : menu.findChildren<QWidget*>()) {
        if (w->isVisibleTo(&menu) && w->parentWidget() == &menu) {
            QVERIFY2(menu.rect().contains(w->geometry()), qPrintable(w->objectName()));
        }
    }
    for (QPushButton* b : menu.findChildren<QPushButton*>()) {
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
    }
    for (QLineEdit* box : reportBoxes(menu)) {
        QVERIFY2(box->width() >= box->fontMetrics().horizontalAdvance(" Season ticket holders: "
                                                                      "$ -12345678"),
                 qPrintable(box->objectName()));
    }
}

// Saves killed midway leave their temporary files beside the files they were writing: the next
// start removes them from the folders the program writes, and leaves every other file alone.
void TestStartUp::leftoversOfCutSavesAreRemoved() {
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    QVERIFY(placeDemoGame(folder.path()));
    const QStringList leftovers = {".valmora.ini.new-1a2b", ".notepad.vlm.new-z",
                                   "Orderform/.ASHV.txt.new-3k9z", "Profiles/.Plan.txt.new-7"};
    const QStringList kept = {
        ".valmora.ini.bak",              // the manager's own hidden file
        "Orderform/.ASHV.txt.new-KEEP",  // a name of the kind, but not one the program makes
        "Orderform/ASHV.txt.new-3k9z",
        "Squadsheets/.ASHVSQUA.TXT.new-1a",  // a folder the program does not write into
    };
    for (const QString& name : leftovers + kept) {
        QVERIFY(writeTestFile(folder.file(name), "half"));
    }
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(state().ClubCount(), 3);
    for (const QString& name : leftovers) {
        QVERIFY2(!QFileInfo::exists(folder.file(name)), qPrintable(name));
    }
    for (const QString& name : kept) {
        QCOMPARE(readTestFile(folder.file(name)), QByteArray("half"));
    }
}

void TestStartUp::sameWeekShowsNoReports() {
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    QVERIFY(placeDemoGame(folder.path()));
    QVERIFY(MainMenu::instance().StartUp());
    QVERIFY(!state().SameTurn);
    const QByteArray prefs = readTestFile(folder.file("valmora.ini"));
    platform::FormRegistry::unloadAll();
    ClientModel::instance().reset();
    // The next start of the same week: the turn is known, the preferences file stays.
    QVERIFY(MainMenu::instance().StartUp());
    QVERIFY(state().SameTurn);
    QCOMPARE(readTestFile(folder.file("valmora.ini")), prefs);
    // The week's memos are ready for the replay button but not put in front of the manager.
    QVERIFY(weeklyData().MemoCount() > 0);
    QVERIFY(!platform::formLoaded<MemoForm>() || !MemoForm::instance().isVisible());
    QTest::mouseClick(child<QPushButton>(MainMenu::instance(), "btnMemo"), Qt::LeftButton);
    MemoForm& memo = MemoForm::instance();
    QVERIFY(memo.isVisible());
    QCOMPARE(child<QLabel>(memo, "MemoNum")->text(),
             QStringLiteral("1 of %1").arg(weeklyData().MemoCount()));
    QCOMPARE(child<QPlainTextEdit>(memo, "txtMemo")->toPlainText(), weeklyData().memo(1).MemoText);
}

namespace {

// The history files the week's reports add to, with what they hold.
QMap<QString, QByteArray> historyFiles(const ProgramFolderFixture& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name :
         QDir(folder.path()).entryList({"*HST.TXT", "SCOUT.TXT"}, QDir::Files)) {
        files.insert(name, readTestFile(folder.file(name)));
    }
    return files;
}

}  // namespace

void TestStartUp::weekKeptOnlyBesideItsTurn_data() {
    QTest::addColumn<QString>("turn");            // valmora.ini's line 25, edited
    QTest::addColumn<QStringList>("weekLines");   // its lines from 51 on
    QTest::addColumn<bool>("sameWeek");           // the sheets' week is the turn recorded
    const QString thisTurn = demo::demoTurnId();  // 12/06/2026 Turn 23 VDL
    const QString lastTurn = QStringLiteral("05/06/2026 Turn 22 VDL");
    // As the release that first kept the week wrote them, with no turn beside the week.
    QTest::newRow("last week's week beside this week's turn")
        << thisTurn << QStringList{"week 2026-06-05 turn 22"} << true;
    QTest::newRow("this week's week beside last week's turn")
        << lastTurn << QStringList{"week 2026-06-12 turn 23"} << false;
    // With the turn the week was read with.
    QTest::newRow("last week's week and turn beside this week's turn")
        << thisTurn << QStringList{"week 2026-06-05 turn 22", "of " + lastTurn} << true;
    QTest::newRow("this week's week and turn beside last week's turn")
        << lastTurn << QStringList{"week 2026-06-12 turn 23", "of " + thisTurn} << false;
}

// The week kept in valmora.ini is the week of the turn it was read with: beside another turn on
// line 25 the start judges that turn as it reads, neither taking the week loaded for a new one
// nor missing a new week and its memo.
void TestStartUp::weekKeptOnlyBesideItsTurn() {
    QFETCH(QString, turn);
    QFETCH(QStringList, weekLines);
    QFETCH(bool, sameWeek);
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    QVERIFY(placeDemoGame(folder.path()));
    QVERIFY(MainMenu::instance().StartUp());
    QVERIFY(!state().SameTurn);
    const QMap<QString, QByteArray> histories = historyFiles(folder);
    QVERIFY(!histories.isEmpty());
    QStringList lines = preferenceFileLines();
    QCOMPARE(lines.mid(24, 1), QStringList{demo::demoTurnId()});
    QCOMPARE(lines.mid(50), QStringList({"week 2026-06-12 turn 23", "of " + demo::demoTurnId()}));
    lines[24] = turn;
    lines = lines.mid(0, 50) + weekLines;
    QVERIFY(writeTestFile(folder.file("valmora.ini"), crlfBytes(lines)));
    platform::FormRegistry::unloadAll();
    ClientModel::instance().reset();

    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(state().SameTurn, sameWeek);
    if (sameWeek) {
        QCOMPARE(historyFiles(folder), histories);
    }
    QCOMPARE(platform::formLoaded<MemoForm>() && MemoForm::instance().isVisible(), !sameWeek);
    // Recorded with its week once more, as this start read it.
    QCOMPARE(preferenceFileLines().mid(24, 1), QStringList{demo::demoTurnId()});
    QCOMPARE(preferenceFileLines().mid(50),
             QStringList({"week 2026-06-12 turn 23", "of " + demo::demoTurnId()}));
}

void TestStartUp::clubPicturesAfterTheLoad() {
    // The club's own badge, chosen before this start, stands on the menu once the load is over,
    // not the default picture the week's pictures bring.
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    QVERIFY(placeDemoGame(folder.path()));
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(folder.file("badge.png")));
    QVERIFY(writeTestFile(folder.file("ASHVpref.ini"),
                          "\r\n" + folder.file("badge.png").toLocal8Bit() + "\r\n"));
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    QCOMPARE(child<QLabel>(menu, "BadgeImage")->pixmap().toImage().pixel(5, 5), qRgb(255, 0, 0));
    QCOMPARE(child<QLabel>(menu, "ShirtImage")->pixmap().cacheKey(), menu.Images(1).cacheKey());
    // Starting again in the same week shows the same.
    platform::FormRegistry::unloadAll();
    ClientModel::instance().reset();
    MainMenu& again = MainMenu::instance();
    QVERIFY(again.StartUp());
    QVERIFY(state().SameTurn);
    QCOMPARE(child<QLabel>(again, "BadgeImage")->pixmap().toImage().pixel(5, 5), qRgb(255, 0, 0));
}

void TestStartUp::notesReminder_data() {
    QTest::addColumn<QByteArray>("notes");
    QTest::addColumn<int>("warnNot");
    QTest::addColumn<bool>("reminded");
    QTest::newRow("notes") << QByteArray("\r\nSell the keeper\r\n") << 0 << true;
    QTest::newRow("empty lines only") << QByteArray("\r\n\r\n") << 0 << false;
    QTest::newRow("reminder switched off") << QByteArray("Sell\r\n") << 1 << false;
    QTest::newRow("no notepad") << QByteArray() << 0 << false;
}

void TestStartUp::notesReminder() {
    QFETCH(QByteArray, notes);
    QFETCH(int, warnNot);
    QFETCH(bool, reminded);
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    QVERIFY(placeDemoGame(folder.path()));
    if (!notes.isEmpty()) {
        QVERIFY(writeTestFile(folder.file("notepad.vlm"), notes));
    }
    // The preferences are read during the load: the switch is stored in the file.
    Prefs().WarnNot = static_cast<Integer>(warnNot);
    QVERIFY(platform::writeLines(folder.file("valmora.ini"), PreferencesFileLines(Prefs())));
    QVERIFY(MainMenu::instance().StartUp());
    int reminders = 0;
    for (const platform::ShownMessage& box : shown()) {
        if (box.title == u"Reminder of manager notes") {
            ++reminders;
            QCOMPARE(box.text, QString("You have notes within the manager notepad.\r\n\r\nThis "
                                       "reminder can be switched off in the preferences screen "
                                       "if preferred"));
            QCOMPARE(box.icon, platform::Icon::Information);
        }
    }
    QCOMPARE(reminders, reminded ? 1 : 0);
}

void TestStartUp::reloadAfterFirstRunFindsTheClubs() {
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    QVERIFY(demo::writeGameIni(folder.path(), demo::demoSettings()));
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    QCOMPARE(state().ClubCount(), 0);

    // The week arrives; "Clear All Turns" reloads and finds it.
    QVERIFY(placeDemoGame(folder.path()));
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QTest::mouseClick(child<QPushButton>(menu, "btnClear_1"), Qt::LeftButton);
    QCOMPARE(state().ClubCount(), 3);
    QVERIFY(menu.isVisible());
    QVERIFY(child<QPushButton>(menu, "btnSquad")->isEnabled());
    QVERIFY(child<QPushButton>(menu, "Command2")->isEnabled());
    QCOMPARE(child<QComboBox>(menu, "TeamList")->count(), 3);
    QCOMPARE(child<QComboBox>(AutoTurn::instance(), "TeamList")->count(), 4);
    QVERIFY(!platform::formLoaded<Welcome>());
}

void TestStartUp::moreThanTwentyClubs() {
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    demo::LargeGameShape shape;
    shape.managedClubs = 21;
    shape.exportedClubs = 3;
    shape.scoutRecords = 10;
    QVERIFY(demo::makeLargeDemoGame(folder.path(), shape));
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(state().ClubCount(), 21);
    QCOMPARE(child<QComboBox>(MainMenu::instance(), "TeamList")->count(), 21);
    // The auto turn keeps a row for every club, the twenty-first too.
    QCOMPARE(child<QComboBox>(AutoTurn::instance(), "TeamList")->count(), 22);
    QCOMPARE(autoTurnSettings().AutoPickMethod.size(), size_t(22));
    child<QComboBox>(AutoTurn::instance(), "TeamList")->setCurrentIndex(21);
    QCOMPARE(child<QComboBox>(AutoTurn::instance(), "PickForm")->currentText(),
             QString("Auto Pick"));
}

void TestStartUp::bestBlendNeedsTheDatabase() {
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    QVERIFY(placeDemoGame(folder.path()));
    QVERIFY(QFile::rename(folder.file("main.mdb"), folder.file("elsewhere.mdb")));
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    QRadioButton* bestBlend = child<QRadioButton>(AutoTurn::instance(), "optPick_3");
    QCOMPARE(bestBlend->text(), QString("By Best Blend (Stats DB needed)"));
    QVERIFY(!bestBlend->isEnabled());
    QVERIFY(!QFileInfo::exists(folder.file("main.mdb")));  // never made in its place

    // A reload that finds the database leaves the option as it is until the next start.
    QVERIFY(QFile::rename(folder.file("elsewhere.mdb"), folder.file("main.mdb")));
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QTest::mouseClick(child<QPushButton>(menu, "btnClear_1"), Qt::LeftButton);
    QCOMPARE(state().ClubCount(), 3);
    QVERIFY(!bestBlend->isEnabled());
}

namespace {

// Rows of the Skills table for a player, counted in the game folder's statistics database.
int skillRows(const QString& database, const QString& player) {
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "skills");
        db.setDatabaseName(database);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare("SELECT count(*) FROM Skills WHERE PlayerName = ?");
            query.addBindValue(player);
            if (query.exec() && query.next()) {
                rows = query.value(0).toInt();
            }
        }
    }
    QSqlDatabase::removeDatabase("skills");
    return rows;
}

// True when `text` holds a control character other than a line break, or a mark that turns the
// writing direction.
bool holdsRawControls(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c.category() == QChar::Other_Control && c != u'\r' && c != u'\n') ||
               c.category() == QChar::Other_Format;
    });
}

}  // namespace

// A second sheet that gives a club's code, alike but for case or the same, would read and write
// the club's orderform: of sheets naming one club only the first listed is loaded, of sheets
// naming two clubs none, and the start says so. Saved and sent, the club's orders stay its own,
// under its own name.
void TestStartUp::clubsOfOneCode_data() {
    QTest::addColumn<QString>("sheet");           // the club's own sheet
    QTest::addColumn<QString>("copy");            // its sheet with another name, or none
    QTest::addColumn<QString>("copyName");        // the club the copy names
    QTest::addColumn<QString>("damaged");         // a sheet that cannot be read, or none
    QTest::addColumn<bool>("loaded");             // the club
    QTest::addColumn<QStringList>("groupLines");  // the box's lines for the group, in order
    const QString vale = "\"ASHVSQUA.TXT\", \"Ash Vale\", code \"ASHV\"";
    const QString wood = ", \"Ash Wood\", code \"ashv\"";
    const QString two = "No sheet of this code is loaded: they name more than one club.";
    QTest::newRow("lower-case copy listed after")
        << "ASHVSQUA.TXT"
        << "ashvsqua.txt"
        << "Ash Wood" << QString() << false
        << QStringList{"Not loaded: " + vale, "Not loaded: \"ashvsqua.txt\"" + wood, two};
    QTest::newRow("lower-case copy of the same club listed after")
        << "ASHVSQUA.TXT"
        << "ashvsqua.txt"
        << "Ash Vale" << QString() << true
        << QStringList{"Loaded: " + vale,
                       "Not loaded: \"ashvsqua.txt\", \"Ash Vale\", code \"ashv\""};
    QTest::newRow("identical code")
        << "ASHVSQUA.TXT"
        << "ASHVSQUAD.TXT"
        << "Ash Wood" << QString() << false
        << QStringList{"Not loaded: " + vale,
                       "Not loaded: \"ASHVSQUAD.TXT\", \"Ash Wood\", code \"ASHV\"", two};
    // The listing puts "SQU." before "SQUA": the other club's sheet comes first.
    QTest::newRow("another club's sheet listed first")
        << "ASHVSQUA.TXT"
        << "ASHVSQU.TXT"
        << "Ash Wood" << QString() << false
        << QStringList{"Not loaded: \"ASHVSQU.TXT\", \"Ash Wood\", code \"ASHV\"",
                       "Not loaded: " + vale, two};
    QTest::newRow("another club's sheet listed first, SQUA before SQUAD")
        << "KMRSQUAD.TXT"
        << "KMRSQUA.TXT"
        << "Kestrel Moor" << QString() << false
        << QStringList{"Not loaded: \"KMRSQUA.TXT\", \"Kestrel Moor\", code \"KMR\"",
                       "Not loaded: \"KMRSQUAD.TXT\", \"Kingsmoor Rovers\", code \"KMR\"", two};
    // Ash Wood would read Ash Vale's orderform if the first sheet's fault let it in.
    QTest::newRow("first sheet unreadable")
        << "ASHVSQUA.TXT"
        << "ashvsqua.txt"
        << "Ash Wood"
        << "ASHVSQUA.TXT" << false
        << QStringList{"Not loaded, cannot be read: \"ASHVSQUA.TXT\", code \"ASHV\"",
                       "Not loaded: \"ashvsqua.txt\"" + wood};
    QTest::newRow("turning mark, listed after")
        << "ASHVSQUA.TXT" << QStringLiteral("ashvsqua\u202Etxt.txt") << "Ash Wood" << QString()
        << false
        << QStringList{"Not loaded: " + vale,
                       "Not loaded: (a text of 16 characters, not shown)" + wood, two};
    // A file of the code that cannot be read and whose name is no sheet's is no sheet at all: it
    // keeps no club from its own sheet, and no group is named.
    QTest::newRow("control character, first and unreadable")
        << "ASHVSQUA.TXT" << QString() << QString() << QStringLiteral("ASHVSQU\x01\u202E.TXT")
        << true << QStringList();
}

void TestStartUp::clubsOfOneCode() {
    QFETCH(QString, sheet);
    QFETCH(QString, copy);
    QFETCH(QString, copyName);
    QFETCH(QString, damaged);
    QFETCH(bool, loaded);
    QFETCH(QStringList, groupLines);
    const QString code = SquadSheetClubCode(sheet);
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    QVERIFY(placeDemoGame(folder.path()));

    // The club's orders of the week saved: a bet, a scout request and a bid, both at the other
    // club of the two (Ash Vale's at Kingsmoor Rovers, Kingsmoor's at Ash Vale).
    QCOMPARE(LoadSquadSheets(), 3);
    std::vector<ClubRec>& clubs = state().ManagedClubs;
    const auto ofCode = [&clubs](const QString& wanted) {
        return std::find_if(clubs.begin(), clubs.end(),
                            [&](const ClubRec& c) { return c.Code == wanted; });
    };
    ClubRec& club = *ofCode(code);
    const ClubRec& other = *ofCode(code == u"KMR" ? QStringLiteral("ASHV") : QStringLiteral("KMR"));
    const QString clubName = club.Name.trimmed();
    const QString otherName = other.Name.trimmed();
    const bool copyOfAnother = !copyName.isEmpty() && copyName != clubName;
    const QString bidFor = other.Players[0].Name;
    club.BettingOrder = "Bet this week";
    club.ScoutPlayer[0] = "Tariq Malik";
    club.ScoutClub[0] = otherName;
    club.ScoutAggressive[0] = 1;
    club.Actions[0] = {ActionBid, bidFor, otherName, 1500000, 24, 5000};
    QVERIFY(WriteOrderforms());
    const QString orderform = folder.file("Orderform/" + code + ".txt");
    const QByteArray saved = readTestFile(orderform);
    ClientModel::instance().reset();
    platform::MessageBoxHook().clear();

    // The copy: the club's sheet with another club's name, and a first player of its own.
    QStringList copied = *platform::readLines(folder.file("Squadsheets/" + sheet));
    qsizetype firstPlayer = 0;
    while (firstPlayer < copied.size() && !copied[firstPlayer].startsWith(u"----")) {
        ++firstPlayer;
    }
    ++firstPlayer;
    QVERIFY(firstPlayer < copied.size());
    const QString ownPlayer = copied[firstPlayer].left(20).trimmed();
    QVERIFY(!ownPlayer.isEmpty());
    copied[0] = copied[0].left(32) + copyName;
    copied[firstPlayer].replace(0, 20, QString("Wood Only").leftJustified(20));
    if (!copy.isEmpty()) {
        QVERIFY(platform::writeLines(folder.file("Squadsheets/" + copy), copied));
    }
    if (!damaged.isEmpty()) {
        QVERIFY(writeTestFile(folder.file("Squadsheets/" + damaged), "no sheet\r\n"));
    }
    // The club's files beside the orderform: its history and its pictures.
    const auto clubFiles = [&folder, &code] {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
            if (name.startsWith(code, Qt::CaseInsensitive)) {
                files.insert(name, readTestFile(folder.file(name)));
            }
        }
        return files;
    };
    const QMap<QString, QByteArray> clubFilesBefore = clubFiles();

    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    const QList<platform::ShownMessage> boxes = shown();
    for (const platform::ShownMessage& box : boxes) {
        QVERIFY2(!holdsRawControls(box.text), qPrintable(box.title));
    }
    QStringList titles = titlesOf(boxes);
    if (groupLines.isEmpty()) {
        QVERIFY(!titles.contains("Squad sheets share a club code"));
        QVERIFY(!titles.contains("Squad sheet not loaded"));
        QCOMPARE(titles.count("File not loaded"), 1);
        const QString text = boxes[titles.indexOf("File not loaded")].text;
        QVERIFY2(text.startsWith("This file of the folder Squadsheets is not a squad sheet, and "
                                 "no club has been loaded from it:\r\n- (a text of 13 "
                                 "characters, not shown): it could not be read"),
                 qPrintable(text));
    } else {
        QCOMPARE(titles.count("Squad sheets share a club code"), 1);
        const platform::ShownMessage box = boxes[titles.indexOf("Squad sheets share a club code")];
        QCOMPARE(box.icon, platform::Icon::Warning);
        QCOMPARE(box.buttons, platform::Buttons::Ok);
        QVERIFY2(box.text.contains("\r\n\r\n" + groupLines.join("\r\n") + "\r\n\r\n"),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains("nothing is saved or sent"), qPrintable(box.text));
        QVERIFY2(box.text.contains("remove the others from the folder Squadsheets"),
                 qPrintable(box.text));
    }
    if (damaged.isEmpty() || groupLines.isEmpty()) {
        QVERIFY(!titles.contains("Squad sheet not loaded"));
    } else {
        // The sheet that cannot be read is named in its own box as in this one.
        QCOMPARE(titles.count("Squad sheet not loaded"), 1);
        const QString named = groupLines[0].section(": ", 1).section(", code", 0, 0);
        QVERIFY2(boxes[titles.indexOf("Squad sheet not loaded")].text.startsWith(
                     "The squad sheet " + named + " could not be read"),
                 qPrintable(boxes[titles.indexOf("Squad sheet not loaded")].text));
    }

    // The club is loaded from its own sheet or not at all; the copy's club never.
    QComboBox* list = child<QComboBox>(menu, "TeamList");
    QStringList listed;
    for (int i = 0; i < list->count(); ++i) {
        listed << list->itemText(i).trimmed();
    }
    QCOMPARE(listed.count(clubName), loaded ? 1 : 0);
    if (copyOfAnother) {
        QCOMPARE(listed.count(copyName), 0);
    }
    QCOMPARE(state().ClubCount(), loaded ? 3 : 2);
    // Nor did the week's statistics take the left-out sheet's players as the club's.
    QCOMPARE(skillRows(folder.file("main.mdb"), "Wood Only"), 0);
    QCOMPARE(skillRows(folder.file("main.mdb"), ownPlayer) > 0, loaded);

    // "Save Orderform", then "Send Orderform": the club's orders go under its own name or not at
    // all.
    MailSinkFixture sink;
    QVERIFY2(sink.started(), qPrintable(sink.error()));
    sink.useForMail();
    QTest::mouseClick(child<QPushButton>(menu, "Command2"), Qt::LeftButton);
    const QByteArray form = readTestFile(orderform);
    QVERIFY(form.contains("Club Name:\r\n" + clubName.toLatin1()));
    QVERIFY(!copyOfAnother || !form.contains(copyName.toLatin1()));
    QVERIFY(form.contains("Betting:\r\nBet this week\r\n"));
    QVERIFY(form.contains("PlayerScout:\r\nTariq Malik\r\nClubScout:\r\n" + otherName.toLatin1() +
                          "\r\n"));
    QVERIFY(form.contains("PlayerMove:\r\n 1 \r\nPlayerMovement:\r\n" + bidFor.toUtf8() + "\r\n"));
    if (!loaded) {
        // Nothing was written under the club's code.
        QCOMPARE(form, saved);
        QCOMPARE(clubFiles(), clubFilesBefore);
    }
    QTest::mouseClick(child<QPushButton>(menu, "Command3"), Qt::LeftButton);
    QCOMPARE(shown().last().title, QString("Orderform sent"));
    // Every orderform of the folder is sent, the club's as it was saved when it is not loaded.
    const QList<QByteArray> mails = sink.messages(3);
    QCOMPARE(mails.size(), 3);
    int withTheBet = 0;
    for (const QByteArray& raw : mails) {
        const DecodedMail mail = decodeMail(raw);
        QVERIFY2(!copyOfAnother || !mail.subject.contains(copyName), qPrintable(mail.subject));
        if (mail.body.contains("Bet this week")) {
            ++withTheBet;
            QVERIFY2(mail.subject.trimmed().endsWith(" Orderform For " + clubName),
                     qPrintable(mail.subject));
        }
    }
    QCOMPARE(withTheBet, 1);
    for (const QString& name : clubFiles().keys()) {
        QVERIFY2(name.startsWith(code), qPrintable(name));
    }
    QCOMPARE(folderEntries(folder.file("Orderform")),
             QStringList({"ASHV.txt", "KMR.txt", "OKC.txt"}));

    // The boxes as the manager sees them, shown again by the next load.
    state().ManagedClubs.clear();
    const QString tag = QString(QTest::currentDataTag()).replace(u' ', u'_').remove(u',');
    int looked = 0;
    const auto look = [&](QMessageBox& real) {
        real.grab().save(testOutputFolder() +
                         QStringLiteral("/clubs_of_one_code_%1_%2.png").arg(tag).arg(++looked));
        RealMessageBoxes::pressKey(real, Qt::Key_Return);
    };
    titles.clear();
    {
        RealMessageBoxes real(damaged.isEmpty() ? QList<RealMessageBoxes::Answer>{look}
                                                : QList<RealMessageBoxes::Answer>{look, look});
        LoadSquadSheets();
        titles = real.titles();
    }
    QCOMPARE(titles.last(),
             QString(groupLines.isEmpty() ? "File not loaded" : "Squad sheets share a club code"));
    QCOMPARE(titles.size(), damaged.isEmpty() || groupLines.isEmpty() ? 1 : 2);
}

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
