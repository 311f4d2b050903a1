#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTreeWidget>

#include <zip.h>

#include "client/files/VidiFiles.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/reports/forms/Kickscope.h"
#include "client/reports/forms/LastWk.h"
#include "client/reports/forms/MemoForm.h"
#include "client/reports/forms/News.h"
#include "client/reports/forms/ReplayPopups.h"
#include "client/reports/forms/Vidi.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/LoadTurn.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Preferences.h"
#include "client/stats/StatsRefresh.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/ShortDate.h"
#include "platform/SqlDatabase.h"
#include "platform/TextFile.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "preferences_fixture.h"
#include "replay_fixture.h"
#include "support/DemoGameFolder.h"
#include "support/RealMessageBoxes.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoArchives.h"
#include "tools/demo/DemoSquadSheets.h"

namespace {

constexpr int kTick = 1700;

QStringList textLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    lines.removeAll(QString());
    return lines;
}

QStringList boxLines(QWidget& window, const char* box) {
    return textLines(child<QPlainTextEdit>(window, QString::fromLatin1(box))->toPlainText());
}

QString chooserEntries(Vidi& vidi) {
    auto* box = child<QComboBox>(vidi, "CboCountry");
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) {
        entries << box->itemText(i).trimmed() + u'=' + box->itemData(i).toString();
    }
    return entries.join(u';');
}

QStringList fileLines(const QString& path) {
    return platform::readLines(path).value_or(QStringList{});
}

// The clubs of a week's club codes file, in capitals as the results and tables name them.
QStringList clubsOfTheWeek(const QString& weekly) {
    QStringList clubs;
    for (const QString& line : fileLines(weekly + QStringLiteral("/CODES.TXT"))) {
        if (line.contains(QStringLiteral(" - "))) {
            clubs << line.section(QStringLiteral(" - "), 0, 0).trimmed().toUpper();
        }
    }
    return clubs;
}

// A table as "NAME points gd" per used row, in row order.
QStringList tableText(const VidiTable& table, int rows) {
    QStringList text;
    for (int r = 1; r <= rows; ++r) {
        const VidiRow& row = table.Rows[static_cast<size_t>(r)];
        text << QStringLiteral("%1 %2 %3").arg(row.Name.trimmed()).arg(row.Points).arg(row.GD);
    }
    return text;
}

// The rows of a query on the statistics database, each as its values joined by "|".
QStringList statsRows(const QString& sql, const QVariantList& values = {}) {
    QStringList result;
    const auto db = platform::SqlDatabase::openExisting(platform::programPath("main.mdb"));
    if (!db) {
        return {QStringLiteral("no database")};
    }
    platform::SqlStatement query = db->prepare(sql);
    if (!query.exec(values)) {
        return {query.error()};
    }
    while (query.next()) {
        QStringList row;
        for (int c = 0; c < query.query().record().count(); ++c) {
            row << query.value(c).toString();
        }
        result << row.join(u'|');
    }
    return result;
}

// Every entry of the archive at `zip` dated `dated`, as a game master's tool dates them.
void dateEveryEntry(const QString& zip, const QDateTime& dated) {
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), 0, &error);
    QVERIFY(z);
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        QCOMPARE(zip_file_set_mtime(z, i, static_cast<time_t>(dated.toSecsSinceEpoch()), 0), 0);
    }
    QCOMPARE(zip_close(z), 0);
}

// Week 1's league tables in the statistics database.
const QString kFirstWeekRows = QStringLiteral(
    "SELECT League, Position, Club, Played, GD, Points FROM Tables "
    "WHERE Date = '2026-06-12' ORDER BY League, Position");

}  // namespace

// The demo game's second week as the README has a new manager import it: the two archives of
// Archives/ chosen in Load Turn, then every screen that shows last week.
class TestDemoSecondWeek : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuAndReportsShowTheSecondWeek();
    void newsListTellsTheFilesApart();
    void vidiprinterPlaysTheWeek();
    void tablesMovedOnByTheWeeksResults();
    void replayPlaysAReportOfTheWeek();
    void statisticsHoldTheWeek();
    void eachWeekKeepsItsDate_data();
    void eachWeekKeepsItsDate();
    void ratesNeverPassOneHundred_data();
    void ratesNeverPassOneHundred();
    void copiedFolderKeepsToItsOwnFiles_data();
    void copiedFolderKeepsToItsOwnFiles();
    void weekDatedLikeAnEarlierOneIsNotStoredOver_data();
    void weekDatedLikeAnEarlierOneIsNotStoredOver();
    void escapeLeavesTheDateQuestionOpen();
    void secondWeekStoredUnasked_data();
    void secondWeekStoredUnasked();

private:
    // The demo game started, then its second week imported through the dialog; last week's
    // files backed up or overwritten.
    void importSecondWeek(bool backup);
    // Load Turn in the started client with the archives of `folder`; the boxes on the way
    // answered with `answers`, then with their first buttons.
    void loadSecondWeek(const QString& folder, bool backup,
                        const QList<platform::Answer>& answers = {});
    // Load Turn opened from the started client, the archives of `folder` chosen; OK not pressed.
    void chooseSecondWeek(const QString& folder, bool backup);
    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<platform::SteppedClock> clock_;
};

void TestDemoSecondWeek::init() {
    // Each row and function without one is a unit of this program's parts.
    SKIP_UNLESS_IN_THIS_PART();
    ClientModel::instance().reset();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    AskSaveOrderformsHook() = [](bool) { return true; };
    RouteMainScreensThroughExitRoutine();
    platform::MessageBoxHook().clear();
    folder_ = std::make_unique<ProgramFolderFixture>();
    clock_ = std::make_unique<platform::SteppedClock>();
}

void TestDemoSecondWeek::cleanup() {
    platform::FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock_.reset();
    folder_.reset();
}

void TestDemoSecondWeek::importSecondWeek(bool backup) {
    QVERIFY(placeDemoGame(folder_->path()));
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    QCOMPARE(state().TurnId, demo::demoTurnId());
    loadSecondWeek(folder_->path(), backup);
    QCOMPARE(shown().size(), 1);
}

void TestDemoSecondWeek::chooseSecondWeek(const QString& folder, bool backup) {
    clickButton(MainMenu::instance(), "BtnLoadTurn");
    LoadTurn& dialog = LoadTurn::instance();
    QVERIFY(dialog.isVisible());
    platform::FileDialogHook().setNextAnswer(folder + u'/' + demo::demoSquadZipPath());
    clickButton(dialog, "btnSquad");
    platform::FileDialogHook().setNextAnswer(folder + u'/' + demo::demoWeeklyZipPath());
    clickButton(dialog, "btnWeek");
    clickButton(dialog, backup ? "btnSqBackup_0" : "btnSqBackup_1");
    clickButton(dialog, backup ? "btnWkBackup_0" : "btnWkBackup_1");
}

void TestDemoSecondWeek::loadSecondWeek(const QString& folder, bool backup,
                                        const QList<platform::Answer>& answers) {
    platform::MessageBoxHook().clear();
    for (const platform::Answer answer : answers) {
        platform::MessageBoxHook().setNextAnswer(answer);
    }
    MainMenu& menu = MainMenu::instance();
    chooseSecondWeek(folder, backup);
    clickButton(LoadTurn::instance(), "OKButton");
    QVERIFY(!shown().isEmpty());
    QCOMPARE(shown().first().title, QString("New turn loaded !"));
    QCOMPARE(state().TurnId, demo::demoSecondTurnId());
    QVERIFY(menu.isVisible());
}

// The figures of the second week's squad sheets on the main menu, its reports in the memos and
// on the last-week screen.
void TestDemoSecondWeek::menuAndReportsShowTheSecondWeek() {
    importSecondWeek(false);
    MainMenu& menu = MainMenu::instance();
    QCOMPARE(state().ManagedClubs[state().CurClub].Code, QString("ASHV"));
    QCOMPARE(child<QLineEdit>(menu, "txtGames")->text(), QString(" Games played: 14"));
    QCOMPARE(child<QLineEdit>(menu, "txtAveGate")->text(), QString(" Average gate: 17600"));
    QCOMPARE(child<QLineEdit>(menu, "txtBank")->text(), QString(" Bank Balance: $ 1293917"));
    QCOMPARE(child<QLineEdit>(menu, "txtCredit")->text(), QString(" Number of credits: 11"));
    menu.grab().save(testOutputFolder() + "/main_menu_second_week.png");

    // A new week: its first memo is in front.
    MemoForm& memo = MemoForm::instance();
    QVERIFY(memo.isVisible());
    QCOMPARE(child<QLabel>(memo, "From")->text(), QString("From: Coaching department"));
    QCOMPARE(child<QPlainTextEdit>(memo, "txtMemo")->toPlainText(),
             QString("Karl Jensen (MIDC) increases his PA to 18"));

    clickButton(menu, "BtnLastWeek");
    LastWk& lastWeek = LastWk::instance();
    QVERIFY(lastWeek.isVisible());
    const QStringList results = boxLines(lastWeek, "txtRes");
    QStringList resultLines;
    for (const QString& line : results) {
        if (line.contains("Home shots On/Off")) {
            resultLines << line.section(QStringLiteral("   Performance"), 0, 0);
        }
    }
    QCOMPARE(resultLines,
             QStringList({"Ash Vale   H 2 - 1  Kingsmoor Rovers",
                          "Ash Vale   A 2 - 1  Harbour Town", "Ash Vale   N 1 - 1  Eastbrook"}));
    QCOMPARE(boxLines(lastWeek, "txtCoach"),
             QStringList({"Karl Jensen (MIDC) increases his PA to 18",
                          "Attempt to coach Owen Lisle (DEFC) in TA failed"}));
    QCOMPARE(boxLines(lastWeek, "txtInj"),
             QStringList{"Sam Pryor will be unable to play for 2 weeks"});
    lastWeek.grab().save(testOutputFolder() + "/last_week_second_week.png");
}

// Each weekly file is listed by its title, and no two titles are the same: each league's
// table names its league, each skill news file what it lists.
void TestDemoSecondWeek::newsListTellsTheFilesApart() {
    importSecondWeek(false);
    clickButton(MainMenu::instance(), "BtnNews");
    News& news = News::instance();
    QVERIFY(news.isVisible());
    auto* list = child<QTreeWidget>(news, "lvwNewsFiles");
    QMap<QString, QString> titles;  // by file
    QSet<QString> distinct;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        titles[list->topLevelItem(r)->text(1)] = list->topLevelItem(r)->text(0);
        distinct << list->topLevelItem(r)->text(0);
    }
    QCOMPARE(distinct.size(), titles.size());
    QCOMPARE(titles["ENGTABS.TXT"], QString("Premier Division table after week 4"));
    QCOMPARE(titles["ENG1TABS.TXT"], QString("First Division table after week 4"));
    QCOMPARE(titles["ENG2TABS.TXT"], QString("Second Division table after week 4"));
    QCOMPARE(titles["NEWSINC.TXT"], QString("News - skills improved in week 4"));
    QCOMPARE(titles["NEWSDEC.TXT"], QString("News - skills gone down in week 4"));
    QCOMPARE(titles["NEWSINT.TXT"], QString("News - skills trained up in week 4"));
    // The table the manager opens is the one its title names.
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = list->topLevelItem(r);
        if (item->text(1) == u"ENGTABS.TXT") {
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(item).center());
        }
    }
    const QStringList table = boxLines(news, "NewsText");
    QCOMPARE(table.first(), QString("Premier Division table after week 4"));
    QVERIFY(table.filter(QStringLiteral("ASH VALE")).first().contains(QStringLiteral(" Y ")));
    news.grab().save(testOutputFolder() + "/news_second_week.png");
}

// The vidiprinter lists the week's competitions and prints its goals as they come; no table
// holds anything but clubs.
void TestDemoSecondWeek::vidiprinterPlaysTheWeek() {
    importSecondWeek(false);
    MainMenu& menu = MainMenu::instance();
    clickButton(menu, "btnVidi");
    Vidi& vidi = Vidi::instance();
    QVERIFY(vidi.isVisible());
    clickButton(vidi, "btnStart");
    QCOMPARE(chooserEntries(vidi),
             QString("Premier Division=1;Premier Division League Cup=44;Premier Elite Cup=87;"
                     "First Division=2;Second Division=3;Friendlies=15;"
                     "Champions League Group 1=17;Champions League Group 2=18;"
                     "World Cup Qual - Africa 1=25;World Cup Qual - Africa 2=26"));

    const QStringList clubs = clubsOfTheWeek(folder_->file("Weekly"));
    auto* chooser = child<QComboBox>(vidi, "CboCountry");
    for (int i = 0; i < chooser->count(); ++i) {
        chooser->setCurrentIndex(i);
        const int competition = chooser->itemData(i).toInt();
        const QStringList table = boxLines(vidi, "txtTable");
        if (competition > 9 && competition != 17 && competition != 18) {
            continue;  // no table, or the countries of a qualifying group
        }
        QCOMPARE(table.size(), 1 + (competition <= 9 ? 20 : 4));
        for (const QString& row : table.mid(1)) {
            const QString name = row.mid(5, 20).trimmed();
            QVERIFY2(clubs.contains(name), qPrintable(chooser->itemText(i) + ": " + row));
        }
        QVERIFY2(!boxLines(vidi, "txtResult").isEmpty(), qPrintable(chooser->itemText(i)));
    }
    chooser->setCurrentIndex(0);

    for (int i = 0; i < 400 && child<QLabel>(vidi, "LblTime")->text() != "All Games Completed";
         ++i) {
        clock_->advance(kTick);
        if (i == 30) {
            vidi.grab().save(testOutputFolder() + "/vidiprinter_second_week.png");
        }
    }
    QCOMPARE(child<QLabel>(vidi, "LblTime")->text(), QString("All Games Completed"));
    const QStringList goals = boxLines(vidi, "Scores");
    QVERIFY2(goals.contains("PREM      ASH VALE              1   kingsmoor rovers      0"
                            "          Colm Deasy    (17)"),
             qPrintable(goals.join(u'\n')));
    QVERIFY2(goals.contains("Eng L.C.  harbour town          1   ASH VALE              2"
                            "          Colm Deasy    (84)"),
             qPrintable(goals.join(u'\n')));
    // Every goal of the week's results files was printed: the leagues, cups and friendlies
    // are watched.
    int expected = 0;
    for (const char* file : {"Eng.txt", "Eng1.txt", "Eng2.txt", "EngLC.txt", "EngEC.txt", "FR.txt",
                             "CL G1.txt", "CL G2.txt", "AFR G1.txt", "AFR G2.txt"}) {
        for (const QString& line : fileLines(folder_->file("Weekly/" + QLatin1String(file)))) {
            if (IsVidiMatchLine(line)) {
                const VidiMatchLine match = ParseVidiMatchLine(line);
                expected += match.HomeGoals + match.AwayGoals;
            }
        }
    }
    QVERIFY(expected > 40);
    QCOMPARE(int(goals.size()), expected);
    while (shownPopup()) {
        clock_->advance(100);
    }
    // At the end the Premier Division's table is the file's.
    const auto file = ReadVidiLeagueTable(fileLines(folder_->file("Weekly/ENGTABS.TXT")));
    QVERIFY(file);
    QStringList fromFile;
    for (const QString& row : tableText(*file, 20)) {
        fromFile << row.section(u' ', 0, -3);
    }
    QStringList shownNames;
    for (const QString& row : boxLines(vidi, "txtTable").mid(1)) {
        shownNames << row.mid(5, 20).trimmed();
    }
    QCOMPARE(QSet<QString>(shownNames.begin(), shownNames.end()),
             QSet<QString>(fromFile.begin(), fromFile.end()));
    vidi.grab().save(testOutputFolder() + "/vidiprinter_second_week_completed.png");
}

// The second week's tables are the first week's with the second week's results counted in: the
// vidiprinter, which takes each result out again, starts from last week's tables.
void TestDemoSecondWeek::tablesMovedOnByTheWeeksResults() {
    importSecondWeek(true);
    const QString now = folder_->file("Weekly");
    const QStringList backups = QDir(now).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(backups.size(), 1);
    const QString before = now + u'/' + backups.first();
    const QStringList clubs = clubsOfTheWeek(now);

    struct League {
        const char* table;
        const char* results;
    };
    for (const League& league :
         {League{"ENGTABS.TXT", "Eng.txt"}, League{"ENG1TABS.TXT", "Eng1.txt"},
          League{"ENG2TABS.TXT", "Eng2.txt"}}) {
        const QString name = QLatin1String(league.table);
        const auto last = ReadVidiLeagueTable(fileLines(before + u'/' + name));
        auto moved = ReadVidiLeagueTable(fileLines(now + u'/' + name));
        QVERIFY(last && moved);
        for (int r = 1; r <= 20; ++r) {
            QVERIFY2(clubs.contains(moved->Rows[size_t(r)].Name.trimmed()),
                     qPrintable(name + ": " + moved->Rows[size_t(r)].Name));
        }
        VidiComp comp;
        ReadVidiResults(fileLines(now + u'/' + QLatin1String(league.results)), "x", comp,
                        {&*moved});
        QCOMPARE(comp.Results[10].Home.isEmpty(), false);  // every club played
        QStringList lastRows = tableText(*last, 20);
        QStringList unplayed = tableText(*moved, 20);
        lastRows.sort();
        unplayed.sort();
        QCOMPARE(unplayed, lastRows);
    }

    // The group tables the same way, each group with its results file.
    const auto groups = [](const QString& folder, bool international) {
        const QStringList lines =
            fileLines(folder + (international ? "/INT_TABL.TXT" : "/CL_TABLE.TXT"));
        return international ? ReadVidiInternationalGroups(lines) : ReadVidiClubGroups(lines);
    };
    for (bool international : {false, true}) {
        const QList<VidiTable> last = groups(before, international);
        QList<VidiTable> moved = groups(now, international);
        QCOMPARE(moved.size(), last.size());
        QVERIFY(moved.size() >= 2);
        for (int g = 0; g < 2; ++g) {
            VidiComp comp;
            const QString results =
                (international ? QStringLiteral("/AFR G%1.txt") : QStringLiteral("/CL G%1.txt"))
                    .arg(g + 1);
            ReadVidiResults(fileLines(now + results), "x", comp, {&moved[g]});
            QVERIFY(!comp.Results[1].Home.isEmpty());
            QStringList lastRows = tableText(last[g], 4);
            QStringList unplayed = tableText(moved[g], 4);
            lastRows.sort();
            unplayed.sort();
            QCOMPARE(unplayed, lastRows);
        }
    }
}

// The replay finds the week's reports where the import put them and plays one to its end.
void TestDemoSecondWeek::replayPlaysAReportOfTheWeek() {
    importSecondWeek(false);
    QStringList reports = QDir(folder_->file("Squadsheets"))
                              .entryList({QStringLiteral("*#*")}, QDir::Files, QDir::Name);
    QCOMPARE(reports, QStringList({"ASHV#LCUPQF.TXT", "ASHV#PREM13.TXT", "ASHV#SHIELD.TXT",
                                   "KMR#LCUPQF.TXT", "NBU#PREM13.TXT", "OKC#PREM13.TXT"}));

    MainMenu& menu = MainMenu::instance();
    clickButton(menu, "btnViewer");
    Kickscope& replay = Kickscope::instance();
    QVERIFY(replay.isVisible());
    const QString chosen = folder_->file("Squadsheets/ASHV#PREM13.TXT");
    platform::FileDialogHook().setNextAnswer(chosen);
    clickButton(replay, "cmdB");
    QCOMPARE(platform::FileDialogHook().shown().last().folder, folder_->file("Squadsheets"));
    QCOMPARE(child<QLineEdit>(replay, "txtF")->text(), chosen);
    platform::MessageBoxHook().clear();
    clickButton(replay, "cmdView");
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].text, QString("Press to start the game"));

    auto* grid = child<QTableWidget>(replay, "msfGrid");
    auto* play = child<QPushButton>(replay, "cmdView");
    // Each pop-up as it opens; the replay waits while one is shown.
    QStringList popups;
    QWidget* open = nullptr;
    for (int i = 0; i < 20000 && !play->isEnabled(); ++i) {
        clock_->advance(50);
        QWidget* now = shownPopup();
        if (now && now != open) {
            popups << now->objectName();
            if (popups.size() == 4) {
                replay.grab().save(testOutputFolder() + "/kickscope_second_week.png");
            }
        }
        open = now;
    }
    QVERIFY(play->isEnabled());
    const QStringList rows = gridRows(grid);
    QCOMPARE(rows.value(0), QString("Ash Vale v Kingsmoor Rovers"));
    QVERIFY(rows.contains("English Premier Match 13 played at Mill Lane"));
    // A line longer than a row goes on in the next one.
    QVERIFY(rows.indexOf(QRegularExpression("Colm Deasy \\(H STRC\\) SCORED with a low shot .*")) >
            0);
    QVERIFY(rows.indexOf(QRegularExpression("Jon Everitt \\(A STRC\\) SCORED with a placed .*")) >
            0);
    QVERIFY(rows.contains("Ash Vale 2 - 1 Kingsmoor Rovers"));
    // Three goals, a booking, a substitution, half and full time.
    QCOMPARE(popups.count("frmSplash2"), 3);
    QCOMPARE(popups.count("frmSplash"), 1);
    QCOMPARE(popups.count("frmSplash4"), 1);
    QCOMPARE(popups.count("frmSplash6"), 2);
}

// The statistics refresh of the import stores the week's matches, and the squad sheets' results
// find them.
void TestDemoSecondWeek::statisticsHoldTheWeek() {
    importSecondWeek(false);
    const QDate week = StatsWeekDate();
    QCOMPARE(statsRows("SELECT HomeSide, AwaySide, GameType, RoundType FROM MatchMain "
                       "WHERE Date = ? ORDER BY HomeSide, AwaySide",
                       {week}),
             QStringList({"ASHV|EBK|19|27", "ASHV|KMR|2|63", "HBT|ASHV|13|21", "KMR|HBT|13|21",
                          "NBU|HBC|2|63", "OKC|EGT|2|63"}));
    // Possession and the goals' figures come from the squad sheets: every side of a managed
    // club's match has them, the other clubs' match none.
    QCOMPARE(
        statsRows("SELECT m.HomeSide, t.Club, t.Possession FROM MatchTeam t JOIN MatchMain "
                  "m ON m.MatchCode = t.MatchCode WHERE m.Date = ? AND t.Possession > 0 "
                  "ORDER BY m.HomeSide, m.AwaySide, t.Venue DESC, t.rowid",
                  {week}),
        QStringList({"ASHV|ASHV|50", "ASHV|EBK|50", "ASHV|ASHV|55", "ASHV|KMR|45", "HBT|HBT|48",
                     "HBT|ASHV|52", "KMR|KMR|44", "KMR|HBT|56", "OKC|OKC|57", "OKC|EGT|43"}));
    QCOMPARE(statsRows("SELECT count(*) FROM MatchGoal g JOIN MatchMain m ON m.MatchCode = "
                       "g.MatchCode WHERE m.Date = ? AND g.Value > 0 AND g.Scorer > 0",
                       {week}),
             QStringList{"13"});
    QCOMPARE(statsRows("SELECT count(*) FROM Skills WHERE Date = ?", {week}), QStringList{"48"});
}

// Each week is dated by its files as the game master made them, not by the day of the import:
// the unpacked files carry their entries' times, so the two weeks stay apart in every table.
void TestDemoSecondWeek::eachWeekKeepsItsDate_data() {
    QTest::addColumn<QString>("table");
    for (const char* table : {"MatchMain", "Tables", "Skills", "Managers", "Coaching"}) {
        QTest::newRow(table) << QString::fromLatin1(table);
    }
}

void TestDemoSecondWeek::eachWeekKeepsItsDate() {
    QFETCH(QString, table);
    importSecondWeek(false);
    QCOMPARE(StatsWeekDate(), QDate(2026, 6, 19));
    QCOMPARE(statsRows(QStringLiteral("SELECT DISTINCT Date FROM %1 ORDER BY Date").arg(table)),
             QStringList({"2026-06-12", "2026-06-19"}));
}

void TestDemoSecondWeek::ratesNeverPassOneHundred_data() {
    QTest::addColumn<bool>("secondWeek");
    QTest::newRow("the first week, at the demo's first start") << false;
    QTest::newRow("the second week, imported") << true;
}

// No player of the demo's matches succeeds more often than he tries: the viewer's rates stay
// at 100 % or below.
void TestDemoSecondWeek::ratesNeverPassOneHundred() {
    QFETCH(bool, secondWeek);
    if (secondWeek) {
        importSecondWeek(false);
    } else {
        QVERIFY(placeDemoGame(folder_->path()));
        QVERIFY(MainMenu::instance().StartUp());
    }
    const QStringList players = statsRows(
        "SELECT count(*) FROM MatchPlayer p JOIN MatchMain m ON m.MatchCode = p.MatchCode "
        "WHERE m.Date = ? AND p.PlayerName <> 'Unknown'",
        {StatsWeekDate()});
    QVERIFY2(players.value(0).toInt() >= 13 * 2 * 3, qPrintable(players.join(u',')));
    const QStringList over = statsRows(
        "SELECT PlayerName, PassSuccess, PassAttempts, CrossSuccess, CrossAttempts, "
        "TackleSuccess, TackleAttempts, DribbleSuccess, DribbleAttempts, ShotSuccess, "
        "ShotAttempts, HeaderSuccess, HeaderAttempts, ControlSuccess, ControlAttempts "
        "FROM MatchPlayer WHERE PassSuccess > PassAttempts OR CrossSuccess > CrossAttempts OR "
        "TackleSuccess > TackleAttempts OR DribbleSuccess > DribbleAttempts OR "
        "ShotSuccess > ShotAttempts OR HeaderSuccess > HeaderAttempts OR "
        "ControlSuccess > ControlAttempts");
    QVERIFY2(over.isEmpty(), qPrintable(over.join(u'\n')));
}

void TestDemoSecondWeek::copiedFolderKeepsToItsOwnFiles_data() {
    // valmora.ini as an earlier version left it in the original: 49 lines, every path absolute.
    QTest::addColumn<bool>("earlierVersion");
    QTest::addColumn<bool>("copyHasDatabase");  // main.mdb copied too (it is the owner's alone)
    QTest::newRow("preferences of this version") << false << true;
    QTest::newRow("preferences of an earlier version") << true << true;
    QTest::newRow("preferences of an earlier version, the copy without its statistics database")
        << true << false;
}

// A game folder copied after its first start (a backup, a second disk): a week loaded in the copy
// goes into the copy's statistics and scout history, and the original stays as it was. Where an
// earlier version's preferences name the original's files, the copy says once that it takes its
// own, and names the original's file it has none of, which the week then goes into; a file of
// another game folder chosen in Preferences afterwards stays chosen.
void TestDemoSecondWeek::copiedFolderKeepsToItsOwnFiles() {
    QFETCH(bool, earlierVersion);
    QFETCH(bool, copyHasDatabase);
    const auto restart = [] {
        platform::FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ClientModel::instance().reset();
        platform::MessageBoxHook().clear();
        return MainMenu::instance().StartUp();
    };
    const auto toldOfOwnFiles = [] {
        QStringList texts;
        for (const platform::ShownMessage& box : shown()) {
            if (box.title == u"This folder's own files used") {
                texts << box.text;
            }
        }
        return texts;
    };
    const QString original = folder_->path();
    QVERIFY(placeDemoGame(original));
    QVERIFY(MainMenu::instance().StartUp());
    // The turn seen, and after the mark the week its load read from the sheets, with that turn.
    const QStringList seen = withLines(defaultPreferenceLines(), {{25, demo::demoTurnId()}}) +
                             QStringList{"week 2026-06-12 turn 23", "of " + demo::demoTurnId()};
    QCOMPARE(readTestFile(original + "/valmora.ini"), crlfBytes(seen));
    if (earlierVersion) {
        const QStringList absolute = withLines(seen, {{24, original + "/Kickscope.exe"},
                                                      {45, original + "/SCOUT.TXT"},
                                                      {46, original + "/main.mdb"}});
        QVERIFY(writeTestFile(original + "/valmora.ini", crlfBytes(absolute.mid(0, 49))));
    }

    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath("copy");
    QCOMPARE(QProcess::execute("cp", {"-a", original, copy}), 0);
    if (!copyHasDatabase) {
        QVERIFY(QFile::remove(copy + "/main.mdb"));
    }
    // The week goes into the copy's database, or, when it has none, into the one the preferences
    // still name.
    const QString weekDatabase = (copyHasDatabase ? copy : original) + "/main.mdb";
    QMap<QString, QByteArray> before = folderSnapshot(original);
    const QByteArray scoutsBefore = readTestFile(copy + "/SCOUT.TXT");
    QVERIFY(QDir::setCurrent(copy));
    const auto back = qScopeGuard([&] { QDir::setCurrent(original); });
    QVERIFY(restart());
    const QStringList told = toldOfOwnFiles();
    if (earlierVersion) {
        QCOMPARE(told.size(), 1);
        QStringList named{original + "/main.mdb", copy + "/SCOUT.TXT", original + "/SCOUT.TXT"};
        if (copyHasDatabase) {
            named << copy + "/main.mdb";
        } else {
            QVERIFY(!told[0].contains(copy + "/main.mdb"));
            named << "Stats Database File: " + original +
                         "/main.mdb\r\nThis folder's statistics go there until another database "
                         "is chosen in Preferences.";
        }
        for (const QString& path : named) {
            QVERIFY2(told[0].contains(path), qPrintable(path + "\n" + told[0]));
        }
    } else {
        QVERIFY(told.isEmpty());
    }
    QCOMPARE(fileLines(copy + "/valmora.ini").mid(44, 2),
             QStringList({"SCOUT.TXT", copyHasDatabase ? "main.mdb" : weekDatabase}));
    loadSecondWeek(copy, false);

    const auto db = platform::SqlDatabase::openExisting(weekDatabase);
    QVERIFY(db);
    platform::SqlStatement weekRows =
        db->run("SELECT COUNT(*) FROM Tables WHERE Date = '2026-06-19'");
    QVERIFY(weekRows.next() && weekRows.value(0).toInt() > 0);
    QVERIFY(readTestFile(copy + "/SCOUT.TXT") != scoutsBefore);
    QMap<QString, QByteArray> after = folderSnapshot(original);
    if (!copyHasDatabase) {
        QVERIFY(after.take("main.mdb") != before.take("main.mdb"));
    }
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.begin(); it != before.end(); ++it) {
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // Told once: the next start says nothing.
    QVERIFY(restart());
    QVERIFY(toldOfOwnFiles().isEmpty());
    QCOMPARE(Prefs().StatsDbPath, weekDatabase);

    // The original's database chosen in Preferences is the manager's choice from then on.
    clickButton(MainMenu::instance(), "BtnPreferences");
    QVERIFY(Preferences::instance().isVisible());
    platform::FileDialogHook().setNextAnswer(original + "/main.mdb");
    clickButton(Preferences::instance(), "btnBrowseStats");
    QVERIFY(restart());
    QVERIFY(restart());
    QVERIFY(toldOfOwnFiles().isEmpty());
    QCOMPARE(Prefs().StatsDbPath, original + "/main.mdb");
    QCOMPARE(Prefs().ScoutFile, copy + "/SCOUT.TXT");
}

void TestDemoSecondWeek::weekDatedLikeAnEarlierOneIsNotStoredOver_data() {
    QTest::addColumn<QDateTime>("dated");  // every entry of the weekly archive
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("store");              // the manager's answer: store all the same
    QTest::addColumn<QStringList>("tableDates");  // of the league tables afterwards
    QTest::addColumn<bool>("firstWeekAsItWas");   // the rows of 12 June untouched
    const QDateTime lastWeek(QDate(2026, 6, 12), QTime(18, 0));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QTest::newRow("dated like the week before, left as it is")
        << lastWeek << true << false << QStringList{"2026-06-12"} << true;
    QTest::newRow("dated like the week before, stored all the same")
        << lastWeek << true << true << QStringList{"2026-06-12"} << false;
    QTest::newRow("dated a week before the week before")
        << lastWeek.addDays(-7) << true << false << QStringList{"2026-06-12"} << true;
    QTest::newRow("dated 2099: no date, stored under the day it was loaded")
        << QDateTime(QDate(2099, 6, 19), QTime(9, 0)) << false << false
        << QStringList{"2026-06-12", today} << true;
}

// The week's date comes from its files: an archive dated like a week already stored must not
// replace that week unless the manager says so, and a date far ahead is no date.
void TestDemoSecondWeek::weekDatedLikeAnEarlierOneIsNotStoredOver() {
    QFETCH(QDateTime, dated);
    QFETCH(bool, asked);
    QFETCH(bool, store);
    QFETCH(QStringList, tableDates);
    QFETCH(bool, firstWeekAsItWas);
    QVERIFY(placeDemoGame(folder_->path()));
    dateEveryEntry(folder_->file(demo::demoWeeklyZipPath()), dated);
    QVERIFY(MainMenu::instance().StartUp());
    const QStringList before = statsRows(kFirstWeekRows);
    QVERIFY(!before.isEmpty());

    loadSecondWeek(folder_->path(), false,
                   {platform::Answer::Ok, store ? platform::Answer::No : platform::Answer::Yes});
    QStringList titles;
    for (const platform::ShownMessage& m : shown()) {
        titles << m.title;
    }
    QCOMPARE(titles.contains("Week dated like an earlier one"), asked);
    if (asked) {
        const platform::ShownMessage& box =
            shown().at(titles.indexOf("Week dated like an earlier one"));
        QVERIFY2(box.text.startsWith(
                     QStringLiteral("The new week's files (Weekly/CODES.TXT) are dated %1, but the "
                                    "statistics database already holds the week of %2.")
                         .arg(platform::shortDate(dated.date()),
                              platform::shortDate(QDate(2026, 6, 12)))),
                 qPrintable(box.text));
        QCOMPARE(box.buttons, platform::Buttons::YesNo);
    }
    QCOMPARE(statsRows("SELECT DISTINCT Date FROM Tables ORDER BY Date"), tableDates);
    QCOMPARE(statsRows(kFirstWeekRows) == before, firstWeekAsItWas);
    const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    for (const char* table : {"MatchMain", "Tables", "Skills", "Managers", "Coaching"}) {
        QCOMPARE(statsRows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Date > ?").arg(table),
                           {tomorrow}),
                 QStringList{"0"});
    }

    // "Refresh Stats Database" then, answered Yes to go on and Yes again where it asks: what the
    // week's own load left stands, whether the rows of that date are week 1's (asked again) or
    // this week's own (replaced without a word).
    const QStringList after = statsRows(kFirstWeekRows);
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    clickButton(MainMenu::instance(), "btnLoadStats");
    titles.clear();
    for (const platform::ShownMessage& m : shown()) {
        titles << m.title;
    }
    QCOMPARE(titles.contains("Week dated like an earlier one"), asked && !store);
    if (asked && !store) {
        const platform::ShownMessage& box =
            shown().at(titles.indexOf("Week dated like an earlier one"));
        QVERIFY2(
            box.text.startsWith(QStringLiteral("This week's files (Weekly/CODES.TXT) are dated")),
            qPrintable(box.text));
        QVERIFY(box.text.contains("until then it asks this again"));
        QCOMPARE(box.buttons, platform::Buttons::YesNo);
    }
    QCOMPARE(statsRows(kFirstWeekRows), after);
    QCOMPARE(statsRows("SELECT DISTINCT Date FROM Tables ORDER BY Date"), tableDates);
}

// Escape at the real question about the week's date does not answer it: the box stays until
// the manager says Yes or No, and Yes leaves week 1 as it was, for the button to ask again.
void TestDemoSecondWeek::escapeLeavesTheDateQuestionOpen() {
    QVERIFY(placeDemoGame(folder_->path()));
    dateEveryEntry(folder_->file(demo::demoWeeklyZipPath()),
                   QDateTime(QDate(2026, 6, 12), QTime(18, 0)));
    QVERIFY(MainMenu::instance().StartUp());
    const QStringList before = statsRows(kFirstWeekRows);
    QVERIFY(!before.isEmpty());
    const QStringList recorded = statsRows("SELECT Date, TurnId FROM RefreshedWeeks");
    chooseSecondWeek(folder_->path(), false);

    bool openAfterEscape = false;
    const auto escapeThenYes = [&openAfterEscape](QMessageBox& box) {
        RealMessageBoxes::pressKey(box, Qt::Key_Escape);
        openAfterEscape = box.isVisible();
        RealMessageBoxes::click(box, QMessageBox::Yes);
    };
    const auto ok = [](QMessageBox& box) { RealMessageBoxes::pressKey(box, Qt::Key_Return); };
    {
        RealMessageBoxes boxes({ok, escapeThenYes});
        clickButton(LoadTurn::instance(), "OKButton");
        QCOMPARE(boxes.titles(),
                 QStringList({"New turn loaded !", "Week dated like an earlier one"}));
    }
    QVERIFY(openAfterEscape);
    QCOMPARE(state().TurnId, demo::demoSecondTurnId());
    QCOMPARE(statsRows(kFirstWeekRows), before);
    QCOMPARE(statsRows("SELECT Date, TurnId FROM RefreshedWeeks"), recorded);

    // The button asks again, and Escape there does not store the week either.
    openAfterEscape = false;
    {
        const auto yes = [](QMessageBox& box) { RealMessageBoxes::click(box, QMessageBox::Yes); };
        RealMessageBoxes boxes({yes, escapeThenYes});
        clickButton(MainMenu::instance(), "btnLoadStats");
        QCOMPARE(boxes.titles(),
                 QStringList({"Refresh Database ?", "Week dated like an earlier one"}));
    }
    QVERIFY(openAfterEscape);
    QCOMPARE(statsRows(kFirstWeekRows), before);
    QCOMPARE(statsRows("SELECT Date, TurnId FROM RefreshedWeeks"), recorded);
}

void TestDemoSecondWeek::secondWeekStoredUnasked_data() {
    QTest::addColumn<QStringList>("statements");  // run on week 1's database before Load Turn
    QTest::newRow("a match dated 2099-12-31") << QStringList{
        "INSERT INTO MatchMain (MatchCode, Date, HomeSide, AwaySide) VALUES "
        "(999999, '2099-12-31', 'ASHV', 'KMR')"};
    QTest::newRow("a match dated 2099-12-31 in a database whose refreshes recorded no week")
        << QStringList{
               "INSERT INTO MatchMain (MatchCode, Date, HomeSide, AwaySide) VALUES "
               "(999999, '2099-12-31', 'ASHV', 'KMR')",
               "DELETE FROM RefreshedWeeks"};
    QTest::newRow("the week already there from a peer's pack") << QStringList{
        "INSERT INTO Tables (Date, League, Position, Club, Played, GD, Points) "
        "VALUES ('2026-06-19', 1, 1, 'ASHV', 14, 9, 30)",
        "INSERT INTO MatchMain (MatchCode, Date, HomeSide, AwaySide) VALUES "
        "(999998, '2026-06-19', 'ASHV', 'KMR')"};
    QTest::newRow("the record of the refreshed weeks dropped by a tool")
        << QStringList{"DROP TABLE RefreshedWeeks"};
}

// Week 2 of the demo is dated 19 June 2026, after week 1's 12 June: a date in the database that
// no week of the game's files can carry, or the week's rows that a peer's pack brought first, do
// not make it ask about its date; a database that lost the refresh's record of its weeks takes
// the week and records it.
void TestDemoSecondWeek::secondWeekStoredUnasked() {
    QFETCH(QStringList, statements);
    QVERIFY(placeDemoGame(folder_->path()));
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(statsRows("SELECT Date, TurnId, Week FROM RefreshedWeeks"),
             QStringList{"2026-06-12|" + demo::demoTurnId() + "|2026-06-12 turn 23"});
    for (const QString& sql : statements) {
        QCOMPARE(statsRows(sql), QStringList{});
    }
    loadSecondWeek(folder_->path(), false);
    QStringList titles;
    for (const platform::ShownMessage& m : shown()) {
        titles << m.title;
    }
    QCOMPARE(titles, QStringList{"New turn loaded !"});
    QCOMPARE(statsRows("SELECT DISTINCT Date FROM Tables ORDER BY Date"),
             QStringList({"2026-06-12", "2026-06-19"}));
    QVERIFY(statsRows("SELECT Date, TurnId, Week FROM RefreshedWeeks ORDER BY Date")
                .contains("2026-06-19|" + demo::demoSecondTurnId() + "|2026-06-19 turn 24"));
}

QTEST_MAIN(TestDemoSecondWeek)
#include "tst_demo_second_week.moc"
