#include <QtTest>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <zip.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>

#include "client/files/HeldOrders.h"
#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheetFolder.h"
#include "client/files/WeekSwapJournal.h"
#include "client/loading/LoadAllTurnData.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "client/orders/OrderformWriter.h"
#include "client/orders/OrdersHeldAside.h"
#include "client/reports/forms/MemoForm.h"
#include "client/reports/forms/TickerForm.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/LoadTurn.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Welcome.h"
#include "client/week/WeekArchives.h"
#include "client/week/WeekImport.h"
#include "client/week/WeekSwap.h"
#include "orderform_fixture.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/FileLimits.h"
#include "platform/Paths.h"
#include "platform/ShortDate.h"
#include "platform/StepHook.h"
#include "platform/Unzip.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/MessageBox.h"
#include "preferences_fixture.h"
#include "support/DemoGameFolder.h"
#include "support/FileFaults.h"
#include "support/RealMessageBoxes.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoArchives.h"
#include "tools/demo/DemoGame.h"
#include "tools/demo/DemoSquadSheets.h"

namespace {

struct ZipMember {
    QByteArray path;
    QByteArray content;
    bool symlink = false;
};

// A new archive, or one whose entries are kept beside the members put in place of their namesakes.
enum class ZipOpen { New, Existing };

bool makeZip(const QString& file, const QList<ZipMember>& members, ZipOpen open = ZipOpen::New) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(file).constData(),
                        open == ZipOpen::New ? ZIP_CREATE | ZIP_TRUNCATE : 0, &err);
    if (!z) {
        return false;
    }
    for (const ZipMember& m : members) {
        char* copy = static_cast<char*>(malloc(m.content.size() + 1));
        memcpy(copy, m.content.constData(), m.content.size());
        zip_source_t* src = zip_source_buffer(z, copy, m.content.size(), 1);
        const zip_int64_t idx =
            zip_file_add(z, m.path.constData(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            zip_discard(z);
            return false;
        }
        if (m.symlink) {
            zip_file_set_external_attributes(z, idx, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
        }
    }
    return zip_close(z) == 0;
}

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

QStringList coachingOf(const ClubRec& club) {
    QStringList lines;
    for (const CoachingOrder& c : club.Coaching) {
        lines.append(c.Player + "=" + QString::number(c.Skill));
    }
    return lines;
}

QString today() {
    return QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
}

// Writes into `folder` each of `entries`: "NAME=TEXT" a file, "NAME/" a folder, NAME a path below
// it. False at the first that cannot be made.
bool placeEntries(const QString& folder, const QStringList& entries) {
    for (const QString& entry : entries) {
        const QString path = folder + u'/' + entry.section(u'=', 0, 0);
        if (!(path.endsWith(u'/') ? QDir().mkpath(path)
                                  : writeTestFile(path, entry.section(u'=', 1).toUtf8()))) {
            return false;
        }
    }
    return true;
}

// What `folder` holds, below it too, by path: "NAME=TEXT", a folder "NAME=<dir>".
QStringList entriesIn(const QString& folder) {
    QStringList entries;
    for (auto [name, bytes] : folderSnapshot(folder).asKeyValueRange()) {
        entries << name + u'=' + QString::fromUtf8(bytes);
    }
    return entries;
}

// A squad sheet the load reads, for an archive of the import: Load Turn takes in no week whose
// sheets the load would not take.
QByteArray aSheet() {
    return demo::demoSquadSheetLines(demo::demoSquadSheetNames().first())
               .join(QStringLiteral("\r\n"))
               .toLatin1() +
           "\r\n";
}

// The turn line of a squad sheet reading `turn`.
QByteArray turnLine(const QByteArray& turn) {
    return QByteArray(40, '*') + ' ' + turn;
}

// The turn identifier a sheet whose turn line reads `turn` carries: the line's last 22
// characters, blanks after it aside.
QString turnIdOf(const QByteArray& turn) {
    return QString::fromLatin1(turnLine(turn)).trimmed().right(22);
}

// What Yes to taking archives in as a new week says it does, the orderforms kept as the
// preferences keep them by default.
const QString kNewWeekYes =
    "Yes takes the archives in as the new week: last week's files are put aside, and, as at every "
    "new turn, last week's scouting orders, player moves, betting, facility, capacity and "
    "department choices and administration entries are cleared; the other orders stay in the "
    "orderforms, as the preferences say.";

// A week as the boxes name it: by its turn number, where it has one, and its date in the desktop's
// short form.
QString turnOfWeek(int number, const QDate& date) {
    const QString week = "the week of " + platform::shortDate(date);
    return number > 0 ? QString("turn %1 of ").arg(number) + week : week;
}

// The squad sheet `sheet` with its turn line reading `turn` in place of `was`; empty when it has
// no such line.
QByteArray respelt(QByteArray sheet, const QByteArray& was, const QByteArray& turn) {
    const QByteArray line = turnLine(was) + "\r\n";
    const qsizetype at = sheet.indexOf(line);
    return at < 0 ? QByteArray() : sheet.replace(at, line.size(), turnLine(turn) + "\r\n");
}

// Every squad sheet of `folder` with its turn line reading `turn` in place of `was`.
bool respellSheetsIn(const QString& folder, const QByteArray& was, const QByteArray& turn) {
    const QStringList sheets = QDir(folder).entryList({"*SQUA*.TXT"}, QDir::Files);
    for (const QString& name : sheets) {
        const QByteArray bytes = respelt(readTestFile(folder + u'/' + name), was, turn);
        if (bytes.isEmpty() || !writeTestFile(folder + u'/' + name, bytes)) {
            return false;
        }
    }
    return !sheets.isEmpty();
}

}  // namespace

class TestWeekImport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entryNames_data();
    void entryNames();
    void backupFolderNameIgnoresTheLocale_data();
    void backupFolderNameIgnoresTheLocale();
    void threeImportsOnOneDay();
    void aFileOfTheBaseNameMovesTheNameOn();
    void overwriteDeletesOnlyFiles();
    void hostileEntriesStayInside();
    void browse_data();
    void browse();
    void browseCancelled();
    void okChecksInOrder_data();
    void okChecksInOrder();
    void brokenArchiveAtOkChangesNothing_data();
    void brokenArchiveAtOkChangesNothing();
    void sheetsTheLoadWouldNotTakeStopTheTurn_data();
    void sheetsTheLoadWouldNotTakeStopTheTurn();
    void archivesOfTheWeekLoaded_data();
    void archivesOfTheWeekLoaded();
    void turnsSpeltOtherwise_data();
    void turnsSpeltOtherwise();
    void datesAndNumbersThatDisagree_data();
    void datesAndNumbersThatDisagree();
    void weekSentAgainSpeltOtherwise_data();
    void weekSentAgainSpeltOtherwise();
    void weekReadWhereTheIdentifierPutsIt_data();
    void weekReadWhereTheIdentifierPutsIt();
    void fixtureOrdersStayWithTheirMatch_data();
    void fixtureOrdersStayWithTheirMatch();
    void unsavedOrdersOutliveTheWeekLoadedAgain_data();
    void unsavedOrdersOutliveTheWeekLoadedAgain();
    void ordersHeldInTheWeekAreOfferedAfterItIsSentAgain();
    void turnRecordedByTheReleaseBefore();
    void keptOrdersOfAPlayerGoneAreNamed();
    void failedMoveTakesEverythingBack_data();
    void failedMoveTakesEverythingBack();
    void cutSwapIsPutRightAtTheNextStart_data();
    void cutSwapIsPutRightAtTheNextStart();
    void journalOfHandWrittenBytes_data();
    void journalOfHandWrittenBytes();
    void journalOfTheWeekSentAgain_data();
    void journalOfTheWeekSentAgain();
    void journalNamingFormsAnewBeforeTheWeekIsTakenBack();
    void weekSentAgainJournalMarkedLastStepsMade_data();
    void weekSentAgainJournalMarkedLastStepsMade();
    void hostileJournalTouchesNothing_data();
    void hostileJournalTouchesNothing();
    void journalThroughALinkedFolder_data();
    void journalThroughALinkedFolder();
    void repairWithNothingToPutBackSaysSo_data();
    void repairWithNothingToPutBackSaysSo();
    void takeBackCountsItsFilesTruly_data();
    void takeBackCountsItsFilesTruly();
    void journalListsOfEveryLength_data();
    void journalListsOfEveryLength();
    void swapOfMoreMovesThanAJournalHoldsIsRefused();
    void unpackingCutShortLeavesNothingBehind_data();
    void unpackingCutShortLeavesNothingBehind();
    void journalOfTheUnpacking_data();
    void journalOfTheUnpacking();
    void temporaryOfALongUnpackedNameIsRemoved_data();
    void temporaryOfALongUnpackedNameIsRemoved();
    void journalIsWholeOnlyOnceItsMovesAreOnDisk();
    void takeBackWithNoLastWeekTouchesNothing();
    void secondDemoWeek_data();
    void secondDemoWeek();
    void entriesNotUnpackedAreTold_data();
    void entriesNotUnpackedAreTold();
    void screenshot();

private:
    // The demo game in `game` (the test's folder when empty) with its first week loaded and the
    // dialog open; its squad sheets' turn lines reading `week1`, as the game master may write
    // them, unless that is empty.
    void openDemoGame(const QString& game = {}, const QByteArray& week1 = {});
    // Load Turn of the archives chosen, with the game master's week 2 as `week2` spells it (the
    // demo's own spelling when empty); the week then loaded is week 2.
    void loadSecondWeek(const QByteArray& week2 = {});
    void chooseDemoArchives(const QString& game = {});
    // Both, then both folders backed up or overwritten, the orderforms written and `retTurn`
    // saved as the preference that keeps them or not.
    void prepareImport(bool backup, int retTurn, const QString& game = {});
    // The files prepareImport leaves, for a test that needs no window, in `game` (the test's
    // folder when empty), which becomes the working folder: copied from the game it prepared
    // first in this run of the program (each part of the program runs on its own), with the
    // same bytes and times, and the three preferences saved. The preferences are read back as a
    // start reads them. The week the import makes of them when nothing cuts it short, as their
    // folders hold it (swapFolders); empty, and the test failed, when they could not be made.
    QMap<QString, QByteArray> placePreparedImport(bool backup, int retTurn,
                                                  const QString& game = {});
    // The import of placePreparedImport(false, 0), beside folders of the manager's own that only
    // look alike (lookAlikeFiles), copied at every write (importCopiedAtEveryWrite): made once
    // per run of the program; null, and the test failed, when it could not be.
    struct UnpackingCuts {
        QString folder;  // the game the import ran in, and its copies under the names 1, 2...
        int writes = 0;
        QMap<QString, QByteArray> before;  // the swap's folders before the import
    };
    const UnpackingCuts* unpackingCuts();
    // The history files of the demo game once its second week is loaded from the demo's
    // archives: made once per run of the program.
    QMap<QString, QByteArray> secondWeekHistories();
    // The box `told` shown again as a real box, as the manager sees it, and saved as a picture
    // named for the row after `name`.
    void look(const platform::ShownMessage& told, const QString& name);

    // What these hold is made once per run of the program, for the tests that need it.
    QTemporaryDir madeOnce_;
    QString preparedImport_;
    std::map<std::pair<bool, int>, QMap<QString, QByteArray>> newWeeks_;
    std::optional<UnpackingCuts> unpackingCuts_;
    std::optional<QMap<QString, QByteArray>> secondWeekHistories_;
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestWeekImport::init() {
    // Each row and function without one is a unit of this program's parts.
    SKIP_UNLESS_IN_THIS_PART();
    resetProgram();
    folder_ = std::make_unique<ProgramFolderFixture>();
    QVERIFY(demo::writeGameIni(folder_->path(), demo::demoSettings()));
    platform::MessageBoxHook().clear();
    ClientModel::instance().reset();
    ClientModel::instance().StatusLines.clear();
    EndProgramAtOnceHook() = [] { QFAIL("the program would end"); };
    EndProgramHook() = [] { QFAIL("the program would end"); };
}

void TestWeekImport::cleanup() {
    QLocale::setDefault(QLocale::c());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetProgram();
    ClientModel::instance().reset();
    ClientModel::instance().StatusLines.clear();
    folder_.reset();
}

void TestWeekImport::entryNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("squad");
    QTest::addColumn<bool>("weekly");
    QTest::newRow("four-letter code") << "ASHVSQUA.TXT" << true << false;
    QTest::newRow("three-letter code") << "KMRSQUAD.TXT" << true << false;
    QTest::newRow("other clubs' squads") << "CLUBSQUA.TXT" << false << true;
    QTest::newRow("other clubs' squads, lower case") << "clubsqua.txt" << false << true;
    QTest::newRow("squad sheet in lower case") << "abcsquad.txt" << false << false;
    QTest::newRow("longer name") << "XCLUBSQUA.TXT" << true << false;
    QTest::newRow("news") << "NEWS.TXT" << false << false;
}

void TestWeekImport::entryNames() {
    QFETCH(QString, name);
    QFETCH(bool, squad);
    QFETCH(bool, weekly);
    QCOMPARE(IsSquadEntryName(name), squad);
    QCOMPARE(IsWeeklyEntryName(name), weekly);
}

void TestWeekImport::backupFolderNameIgnoresTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("United States (M/d/yy)") << "en_US";
    QTest::newRow("Germany (dd.MM.yy)") << "de_DE";
    QTest::newRow("Japan (yyyy/MM/dd)") << "ja_JP";
    QTest::newRow("United Kingdom (dd/MM/yyyy)") << "en_GB";
}

void TestWeekImport::backupFolderNameIgnoresTheLocale() {
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(BackupFolderBase(QDate(2026, 3, 5)), QString("05032026"));
    QCOMPARE(BackupFolderBase(QDate(2026, 12, 31)), QString("31122026"));

    // The same name through a whole import on the day it runs.
    QVERIFY(writeTestFile(folder_->file("Squadsheets/old.txt"), "old"));
    QVERIFY(makeZip(folder_->file("s.zip"), {{"KMRSQUAD.TXT", aSheet()}}));
    QVERIFY(makeZip(folder_->file("weekly.zip"), {{"CLUBSQUA.TXT", "c"}}));
    WeekImportRequest request{folder_->file("s.zip"), folder_->file("weekly.zip"), true, true,
                              true};
    const WeekImportOutcome outcome = UnpackNewWeek(request);
    QVERIFY2(outcome.ok, qPrintable(outcome.text));
    QCOMPARE(outcome.squadBackup, today());
    QCOMPARE(readTestFile(folder_->file("Squadsheets/" + today() + "/old.txt")), QByteArray("old"));
}

void TestWeekImport::threeImportsOnOneDay() {
    QVERIFY(makeZip(folder_->file("s.zip"), {{"KMRSQUAD.TXT", aSheet()}}));
    QVERIFY(makeZip(folder_->file("weekly.zip"), {{"CLUBSQUA.TXT", "c"}}));
    QVERIFY(writeTestFile(folder_->file("Squadsheets/KMRSQUAD.TXT"), "week 0"));
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"), "week 0"));
    const QDate day(2026, 6, 19);
    const WeekImportRequest request{
        folder_->file("s.zip"), folder_->file("weekly.zip"), true, true, true, day};
    const QStringList names = {"19062026", "19062026_1", "19062026_2"};
    for (const QString& name : names) {
        const WeekImportOutcome outcome = UnpackNewWeek(request);
        QVERIFY2(outcome.ok, qPrintable(outcome.text));
        QCOMPARE(outcome.squadBackup, name);
        QCOMPARE(outcome.weeklyBackup, name);
    }
    for (const char* folder : {"Squadsheets", "Weekly"}) {
        QDir dir(folder_->file(folder));
        QCOMPARE(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), names);
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
    QCOMPARE(readTestFile(folder_->file("Squadsheets/19062026/KMRSQUAD.TXT")),
             QByteArray("week 0"));
    QCOMPARE(readTestFile(folder_->file("Squadsheets/19062026_2/KMRSQUAD.TXT")), aSheet());
    QCOMPARE(readTestFile(folder_->file("Squadsheets/KMRSQUAD.TXT")), aSheet());
}

void TestWeekImport::aFileOfTheBaseNameMovesTheNameOn() {
    QVERIFY(makeZip(folder_->file("s.zip"), {{"KMRSQUAD.TXT", aSheet()}}));
    QVERIFY(makeZip(folder_->file("weekly.zip"), {{"CLUBSQUA.TXT", "c"}}));
    QVERIFY(writeTestFile(folder_->file("Squadsheets/19062026"), "a file, not a folder"));
    const WeekImportOutcome outcome =
        UnpackNewWeek({folder_->file("s.zip"), folder_->file("weekly.zip"), true, true, true,
                       QDate(2026, 6, 19)});
    QVERIFY2(outcome.ok, qPrintable(outcome.text));
    // Each folder counts on its own.
    QCOMPARE(outcome.squadBackup, QString("19062026_1"));
    QCOMPARE(outcome.weeklyBackup, QString("19062026"));
    QCOMPARE(readTestFile(folder_->file("Squadsheets/19062026_1/19062026")),
             QByteArray("a file, not a folder"));
}

void TestWeekImport::overwriteDeletesOnlyFiles() {
    QVERIFY(makeZip(folder_->file("s.zip"), {{"KMRSQUAD.TXT", aSheet()}}));
    QVERIFY(makeZip(folder_->file("weekly.zip"), {{"weekly/CLUBSQUA.TXT", "new"}}));
    QVERIFY(writeTestFile(folder_->file("Squadsheets/KMRSQUAD.TXT"), "old"));
    QVERIFY(writeTestFile(folder_->file("Squadsheets/.hidden"), "old"));
    QVERIFY(writeTestFile(folder_->file("Squadsheets/01012026/KMRSQUAD.TXT"), "older"));
    QVERIFY(writeTestFile(folder_->file("Weekly/NEWS.TXT"), "old"));
    QVERIFY(writeTestFile(folder_->file("Orderform/KMR.txt"), "orders"));
    const WeekImportOutcome outcome =
        UnpackNewWeek({folder_->file("s.zip"), folder_->file("weekly.zip"), false, false, false});
    QVERIFY2(outcome.ok, qPrintable(outcome.text));
    QVERIFY(outcome.squadBackup.isEmpty() && outcome.weeklyBackup.isEmpty());
    QCOMPARE(folderSnapshot(folder_->file("Squadsheets")),
             (QMap<QString, QByteArray>{{"KMRSQUAD.TXT", aSheet()},
                                        {"01012026", "<dir>"},
                                        {"01012026/KMRSQUAD.TXT", "older"}}));
    QCOMPARE(folderSnapshot(folder_->file("Weekly")),
             (QMap<QString, QByteArray>{{"CLUBSQUA.TXT", "new"}}));
    // Orderforms not kept are gone.
    QVERIFY(QDir(folder_->file("Orderform")).isEmpty());
}

void TestWeekImport::hostileEntriesStayInside() {
    QVERIFY(makeZip(folder_->file("s.zip"), {{"../escape.txt", "e"},
                                             {"/abs.txt", "a"},
                                             {"sheet", "/etc/passwd", true},
                                             {"../../KMRSQUAD.TXT", aSheet()}}));
    QVERIFY(makeZip(folder_->file("weekly.zip"),
                    {{"CLUBSQUA.TXT", "c"}, {"../../../weekly-escape.txt", "w"}}));
    QDir().mkpath(folder_->file("Squadsheets"));
    const WeekImportOutcome outcome =
        UnpackNewWeek({folder_->file("s.zip"), folder_->file("weekly.zip"), false, false, true});
    QVERIFY2(outcome.ok, qPrintable(outcome.text));
    // The journal, whole, waits for the load that follows.
    QVERIFY(QFile::remove(folder_->file(WeekSwapJournal::kFileName)));
    // Only base names, inside their folders; no link anywhere.
    QCOMPARE(folderSnapshot(folder_->path()),
             (QMap<QString, QByteArray>{{"game.ini", readTestFile(folder_->file("game.ini"))},
                                        {"s.zip", readTestFile(folder_->file("s.zip"))},
                                        {"weekly.zip", readTestFile(folder_->file("weekly.zip"))},
                                        {"Squadsheets", "<dir>"},
                                        {"Squadsheets/escape.txt", "e"},
                                        {"Squadsheets/abs.txt", "a"},
                                        {"Squadsheets/KMRSQUAD.TXT", aSheet()},
                                        {"Weekly", "<dir>"},
                                        {"Weekly/CLUBSQUA.TXT", "c"},
                                        {"Weekly/weekly-escape.txt", "w"}}));
    QVERIFY(!QFileInfo::exists("/abs.txt"));
    QCOMPARE(outcome.skipped.size(), 1);
    QVERIFY(outcome.skipped[0].startsWith("\"sheet\": "));
}

void TestWeekImport::browse_data() {
    QTest::addColumn<bool>("squad");
    QTest::addColumn<QByteArrayList>("entries");  // empty: a file that is no archive
    QTest::addColumn<bool>("valid");
    QTest::newRow("squad sheet") << true << QByteArrayList{"NEWS.TXT", "ASHVSQUA.TXT"} << true;
    QTest::newRow("squad sheet in a folder") << true << QByteArrayList{"x/KMRSQUAD.TXT"} << true;
    QTest::newRow("only CLUBSQUA.TXT") << true << QByteArrayList{"CLUBSQUA.TXT"} << false;
    QTest::newRow("lower-case squad sheet") << true << QByteArrayList{"abcsquad.txt"} << false;
    QTest::newRow("no archive (squad)") << true << QByteArrayList{} << false;
    QTest::newRow("weekly, lower case") << false << QByteArrayList{"clubsqua.txt"} << true;
    QTest::newRow("weekly, in a folder")
        << false << QByteArrayList{"weekly/", "weekly/CLUBSQUA.TXT"} << true;
    QTest::newRow("weekly without it") << false << QByteArrayList{"NEWS.TXT"} << false;
    QTest::newRow("no archive (weekly)") << false << QByteArrayList{} << false;
}

void TestWeekImport::browse() {
    QFETCH(bool, squad);
    QFETCH(QByteArrayList, entries);
    QFETCH(bool, valid);
    LoadTurn& dialog = LoadTurn::instance();
    dialog.show();
    QLineEdit* box =
        squad ? child<QLineEdit>(dialog, "txtSquadFile") : child<QLineEdit>(dialog, "txtWeekFile");
    QString& stored = squad ? Prefs().SquadZip : Prefs().WeeklyZip;
    stored = "/earlier/choice.zip";
    box->setText(stored);

    const QString path = folder_->file("chosen/weekly.zip");
    if (entries.isEmpty()) {
        QVERIFY(writeTestFile(path, "PK but no archive"));
    } else {
        QList<ZipMember> members;
        for (const QByteArray& e : entries) {
            members.append({e, "x"});
        }
        QDir().mkpath(folder_->file("chosen"));
        QVERIFY(makeZip(path, members));
    }
    platform::FileDialogHook().setNextAnswer(path);
    click(squad ? child<QPushButton>(dialog, "btnSquad") : child<QPushButton>(dialog, "btnWeek"));

    const platform::ShownFileDialog asked = platform::FileDialogHook().shown().last();
    QCOMPARE(asked.caption, squad ? QString("Please select the squad zip file")
                                  : QString("Please select the weekly zip file"));
    QCOMPARE(asked.folder, platform::programFolder());
    QCOMPARE(asked.filter, squad ? QString("Squadsheet zip File (*.zip)")
                                 : QString("Weekly zip File (weekly.zip)"));
    if (valid) {
        QVERIFY(shown().isEmpty());
        QCOMPARE(box->text(), path);
        QCOMPARE(stored, path);
        // Inside the game folder: kept relative to it.
        QCOMPARE(preferenceFileLines().value(squad ? 19 : 20), QString("chosen/weekly.zip"));
    } else {
        QCOMPARE(shown().size(), 1);
        const platform::ShownMessage m = shown().first();
        QCOMPARE(m.icon, platform::Icon::Critical);
        if (squad) {
            QCOMPARE(m.title, QString("No squad found in that file"));
            QCOMPARE(m.text, QString("That is not a valid squadsheet file. Please re-select"));
        } else {
            QCOMPARE(m.title, QString("No VDL weekly files found in that file"));
            QCOMPARE(m.text, QString("That is not a valid weekly file. Please re-select"));
        }
        QCOMPARE(box->text(), QString("/earlier/choice.zip"));
        QCOMPARE(stored, QString("/earlier/choice.zip"));
        QVERIFY(!QFile::exists(folder_->file("valmora.ini")));
        QVERIFY(dialog.isVisible());
    }
}

void TestWeekImport::browseCancelled() {
    LoadTurn& dialog = LoadTurn::instance();
    Prefs().SquadZip = "/earlier/choice.zip";
    child<QLineEdit>(dialog, "txtSquadFile")->setText(Prefs().SquadZip);
    click(child<QPushButton>(dialog, "btnSquad"));  // the hook answers nothing: cancelled
    QCOMPARE(child<QLineEdit>(dialog, "txtSquadFile")->text(), QString("/earlier/choice.zip"));
    QCOMPARE(Prefs().SquadZip, QString("/earlier/choice.zip"));
    QVERIFY(shown().isEmpty());
    QVERIFY(!QFile::exists(folder_->file("valmora.ini")));

    dialog.show();
    click(child<QPushButton>(dialog, "CancelButton"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(Prefs().SquadZip, QString("/earlier/choice.zip"));
}

void TestWeekImport::okChecksInOrder_data() {
    QTest::addColumn<QString>("squadPath");
    QTest::addColumn<QString>("weeklyPath");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("both empty: the squad message only") << ""
                                                        << ""
                                                        << "No squad file selected"
                                                        << "Please select the Squadsheet file.";
    QTest::newRow("weekly empty") << "s.zip"
                                  << ""
                                  << "No weekly file selected"
                                  << "Please select the Weekly zip file.";
    QTest::newRow("squad file missing")
        << "gone.zip"
        << "gone-too.zip"
        << "Cannot find the squad zip file"
        << "Unable to find the Squadsheet file. Please re-select by clicking the browse button";
    QTest::newRow("squad path is a folder")
        << "Squadsheets"
        << "weekly.zip"
        << "Cannot find the squad zip file"
        << "Unable to find the Squadsheet file. Please re-select by clicking the browse button";
    QTest::newRow("weekly file missing")
        << "s.zip"
        << "gone.zip"
        << "Cannot find the weekly zip file"
        << "Unable to find the Weekly file. Please re-select by clicking the browse button";
}

void TestWeekImport::okChecksInOrder() {
    QFETCH(QString, squadPath);
    QFETCH(QString, weeklyPath);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QVERIFY(makeZip(folder_->file("s.zip"), {{"KMRSQUAD.TXT", aSheet()}}));
    QVERIFY(makeZip(folder_->file("weekly.zip"), {{"CLUBSQUA.TXT", "c"}}));
    QVERIFY(writeTestFile(folder_->file("Squadsheets/OLD.TXT"), "old"));
    const auto before = folderSnapshot(folder_->path());
    LoadTurn& dialog = LoadTurn::instance();
    dialog.show();
    Prefs().SquadZip = squadPath.isEmpty() ? QString() : folder_->file(squadPath);
    Prefs().WeeklyZip = weeklyPath.isEmpty() ? QString() : folder_->file(weeklyPath);
    child<QLineEdit>(dialog, "txtSquadFile")->setText(Prefs().SquadZip);
    child<QLineEdit>(dialog, "txtWeekFile")->setText(Prefs().WeeklyZip);
    click(child<QPushButton>(dialog, "OKButton"));
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, title);
    QCOMPARE(shown()[0].text, text);
    QCOMPARE(shown()[0].icon, platform::Icon::Critical);
    QCOMPARE(folderSnapshot(folder_->path()), before);
    QVERIFY(dialog.isVisible());
    QVERIFY(ClientModel::instance().StatusLines.isEmpty());  // no reload
}

void TestWeekImport::brokenArchiveAtOkChangesNothing_data() {
    QTest::addColumn<bool>("squad");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("title");
    QTest::newRow("squad zip cut short") << true << "truncate"
                                         << "Cannot read the squad zip file";
    QTest::newRow("squad zip garbled") << true << "garble"
                                       << "Cannot read the squad zip file";
    QTest::newRow("weekly zip cut short") << false << "truncate"
                                          << "Cannot read the weekly zip file";
    QTest::newRow("weekly zip garbled") << false << "garble"
                                        << "Cannot read the weekly zip file";
    QTest::newRow("weekly zip replaced by one without CLUBSQUA.TXT")
        << false << "replace"
        << "No VDL weekly files found in that file";
    QTest::newRow("weekly folder cannot be made") << false << "weekly-folder-is-a-file"
                                                  << "New turn not loaded";
    QTest::newRow("weekly zip with an entry past the size limit")
        << false << "oversize"
        << "Cannot use the weekly zip file";
}

void TestWeekImport::brokenArchiveAtOkChangesNothing() {
    QFETCH(bool, squad);
    QFETCH(QString, damage);
    QFETCH(QString, title);
    openDemoGame();
    chooseDemoArchives();
    LoadTurn& dialog = LoadTurn::instance();
    click(child<QRadioButton>(dialog, "btnSqBackup_0"));
    click(child<QRadioButton>(dialog, "btnWkBackup_1"));
    QVERIFY(writeTestFile(folder_->file("Orderform/ASHV.txt"), "orders"));
    Prefs().RetTurn = 1;

    // Made unreadable after it was chosen.
    const QString zip = folder_->file(squad ? demo::demoSquadZipPath() : demo::demoWeeklyZipPath());
    QByteArray bytes = readTestFile(zip);
    if (damage == "truncate") {
        bytes.truncate(bytes.size() / 2);
    } else if (damage == "garble") {
        for (qsizetype i = 40; i < bytes.size() - 200; i += 3) {
            bytes[i] = static_cast<char>(bytes[i] ^ 0x55);
        }
    } else if (damage == "replace") {
        QVERIFY(makeZip(zip + ".new", {{"NEWS.TXT", "n"}}));
        bytes = readTestFile(zip + ".new");
        QFile::remove(zip + ".new");
    } else if (damage == "oversize") {
        // The week's files, and one entry of zeros that would fill the disk: a zip bomb.
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(zip).constData(), 0, &err);
        QVERIFY(z);
        const QByteArray zeros(platform::kMaxGameFileBytes + 1, '\0');
        zip_source_t* src = zip_source_buffer(z, zeros.constData(), zeros.size(), 0);
        QVERIFY(zip_file_add(z, "HUGE.TXT", src, ZIP_FL_ENC_RAW) >= 0);
        QVERIFY(zip_close(z) == 0);
        bytes = readTestFile(zip);
    }
    if (damage == "weekly-folder-is-a-file") {
        QVERIFY(QDir(folder_->file("Weekly")).removeRecursively());
        QVERIFY(writeTestFile(folder_->file("Weekly"), "not a folder"));
    } else {
        QVERIFY(writeTestFile(zip, bytes));
    }
    const auto before = folderSnapshot(folder_->path());
    const int clubs = state().ClubCount();
    platform::MessageBoxHook().clear();
    ClientModel::instance().StatusLines.clear();

    click(child<QPushButton>(dialog, "OKButton"));
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, title);
    QCOMPARE(shown()[0].icon, platform::Icon::Critical);
    QVERIFY2(shown()[0].text.contains("Nothing has been changed"), qPrintable(shown()[0].text));
    if (damage == "oversize") {
        QCOMPARE(
            shown()[0].text,
            "The Weekly file " + zip +
                " is refused: \"HUGE.TXT\" unpacks to more than 64 MiB, far more than any game "
                "file.\r\n\r\nNothing has been changed: last week's files are where they "
                "were.\r\n\r\nPlease ask the game master to send the archive again");
    }
    QCOMPARE(folderSnapshot(folder_->path()), before);
    QVERIFY(ClientModel::instance().StatusLines.isEmpty());
    QCOMPARE(state().ClubCount(), clubs);
    QVERIFY(dialog.isVisible());
}

namespace {

// Every entry of the archive `zip`, in its order; none when it cannot be read.
QList<ZipMember> zipMembers(const QString& zip) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &err);
    if (!z) {
        return {};
    }
    QList<ZipMember> members;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, zip_uint64_t(i), ZIP_FL_ENC_RAW, &st) != 0 ||
            !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_NAME)) {
            continue;
        }
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        if (zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0)) {
            if (zip_fread(f, bytes.data(), st.size) == zip_int64_t(st.size)) {
                members.append({QByteArray(st.name), bytes});
            }
            zip_fclose(f);
        }
    }
    zip_discard(z);
    return members;
}

// The bytes of the entry `name` of the archive `zip`; empty when it has none.
QByteArray zipEntry(const QString& zip, const char* name) {
    for (const ZipMember& member : zipMembers(zip)) {
        if (member.path == name) {
            return member.content;
        }
    }
    return {};
}

// Every squad sheet of the archive `zip` with its turn line reading `turn` in place of `was`.
bool respellArchive(const QString& zip, const QByteArray& was, const QByteArray& turn) {
    QList<ZipMember> members = zipMembers(zip);
    int sheets = 0;
    for (ZipMember& member : members) {
        if (member.path.contains("SQUA") && member.path != "CLUBSQUA.TXT") {
            member.content = respelt(member.content, was, turn);
            if (member.content.isEmpty()) {
                return false;
            }
            ++sheets;
        }
    }
    return sheets > 0 && makeZip(zip, members);
}

// The files of the game folder `game` the week's reports add to: the clubs' coaching histories
// and the scout history.
QMap<QString, QByteArray> historiesIn(const QString& game) {
    QMap<QString, QByteArray> files;
    for (const QString& pattern : {QStringLiteral("*HST.TXT"), QStringLiteral("SCOUT.TXT")}) {
        for (const QString& path : platform::listFiles(game, pattern)) {
            QFile file(path);
            files[platform::baseName(path)] =
                file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        }
    }
    return files;
}

// The files of the game folder `game` that hold what the week loaded brought and what the manager
// gave for it, which the week loaded again leaves as they were: the history files, the orderforms
// and the administration entries.
QMap<QString, QByteArray> filesOfTheWeekLoaded(const QString& game) {
    QMap<QString, QByteArray> files = historiesIn(game);
    for (auto [name, bytes] : folderSnapshot(game).asKeyValueRange()) {
        if (name.startsWith(u"Orderform/") || name == u"adm.vlm") {
            files.insert(name, bytes);
        }
    }
    return files;
}

}  // namespace

void TestWeekImport::sheetsTheLoadWouldNotTakeStopTheTurn_data() {
    // How the week's squad archive or the game folder differs from the demo's.
    QTest::addColumn<QString>("slip");
    // When the week is refused: what the box says of the sheets, then of the first, and its last
    // paragraph. When it is loaded: the closing box's text, the rest empty.
    QTest::addColumn<QString>("intro");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("advice");
    const QString corrected = "Please ask the game master for a corrected archive.";
    const QString couldNot = " could not be loaded:\r\n- ";
    const QString loaded = "New turn loaded OK";
    // The game master's slip: another club's sheet under Ash Vale's code, listed before Ash
    // Vale's own. The load would take neither, and the new turn would clear Ash Vale's orderform.
    QTest::newRow("a sheet of another club under the code")
        << "another club"
        << "These squad sheets of the Squadsheet file "
        << couldNot +
               "\"ASHVSQU.TXT\": it names the club \"Ash Wood\", and another squad sheet of the "
               "club code \"ASHV\" names another club"
        << corrected;
    QTest::newRow("a sheet cut short")
        << "cut"
        << "This squad sheet of the Squadsheet file "
        << couldNot + "\"ASHVSQUA.TXT\": it could not be read at line 5: the sheet ends before"
        << corrected;
    // A second sheet of the same club: the load takes the first, so the week is taken in.
    QTest::newRow("a second sheet of the same club") << "same club" << loaded << ""
                                                     << "";
    // Files beside the sheets whose names hold "sq" but that are no club's sheets: a match report
    // of a club whose code holds it, the game's weekly files, a list the game master added.
    QTest::newRow("a match report of a club whose code holds SQ") << "ESQ report" << loaded << ""
                                                                  << "";
    QTest::newRow("the club squads export in the squad archive") << "clubs export" << loaded << ""
                                                                 << "";
    QTest::newRow("the weekly files in the squad archive") << "one archive" << loaded << ""
                                                           << "";
    QTest::newRow("a list of the sheets")
        << "list"
        << loaded +
               "\r\n\r\nThis file of the folder Squadsheets is not a squad sheet, and no club has "
               "been loaded from it:\r\n- \"SQUADS.TXT\": it could not be read at line 3: "
               "\"CLUB COLOURS\" is missing"
        << ""
        << "";
    // Last week's sheet of a club beside this week's: the load would take its turn from the first
    // sheet, or the club from last week's.
    const QString oneWeek = " are not all of one week:\r\n- ";
    // Each turn is named with the week read from it.
    const QString week1 = ", read as " + turnOfWeek(23, QDate(2026, 6, 12));
    const QString week2 = ", read as " + turnOfWeek(24, QDate(2026, 6, 19));
    QTest::newRow("last week's sheet of a club beside this week's")
        << "last week's sheet"
        << "The squad sheets of the Squadsheet file "
        << oneWeek + "\"ASHVSQU.TXT\": turn \"" + demo::demoTurnId().trimmed() + "\"" + week1 +
               "\r\nThe other 3 squad sheets carry the turn \"" +
               demo::demoSecondTurnId().trimmed() + "\"" + week2 + "."
        << corrected;
    QTest::newRow("last week's sheet of a club in a folder listed first")
        << "last week's sheet in a folder"
        << "The squad sheets of the Squadsheet file "
        << oneWeek + "\"old/ASHVSQUA.TXT\": turn \"" + demo::demoTurnId().trimmed() + "\"" + week1 +
               "\r\nThe other 2 squad sheets carry the turn \"" +
               demo::demoSecondTurnId().trimmed() + "\"" + week2 + "."
        << corrected;
    // The game master's program may space or spell the turn another way: the week is read from
    // the turn line as a date and a number, and the turn is taken from a sheet that gives both.
    const QString secondTurn = demo::demoSecondTurnId();
    QTest::newRow("a turn line ending in two blanks") << "turn: blanks after" << loaded << ""
                                                      << "";
    QTest::newRow("a turn line with a blank doubled") << "turn: blank doubled" << loaded << ""
                                                      << "";
    QTest::newRow("a turn line with a month of one digit")
        << "turn: month of one digit" << loaded << ""
        << "";
    QTest::newRow("every sheet's turn line ending in two blanks")
        << "turn: blanks after, every sheet" << loaded << ""
        << "";
    QTest::newRow("a turn line of stars")
        << "turn: stars"
        << loaded +
               "\r\n\r\nThis squad sheet gives no date in its turn line, so its week cannot be "
               "told; it has been loaded as a sheet of the turn \"" +
               secondTurn + "\":\r\n- \"KMRSQUAD.TXT\": turn \"**********************\""
        << ""
        << "";
    // Sheets of two weeks: the odd ones are those of the week loaded or earlier; with none of
    // those, every sheet is named with its turn.
    QTest::newRow("no sheet of one club, last week's of another")
        << "last week's sheet, another club's missing"
        << "The squad sheets of the Squadsheet file "
        << oneWeek + "\"ASHVSQUA.TXT\": turn \"" + demo::demoTurnId() + "\"" + week1 +
               "\r\nThe other squad sheet carries the turn \"" + secondTurn + "\"" + week2 + "."
        << corrected;
    QTest::newRow("a sheet of the same date and the next turn")
        << "turn: next number"
        << "The squad sheets of the Squadsheet file "
        << oneWeek + "\"ASHVSQUA.TXT\": turn \"" + secondTurn + "\"" + week2 +
               "\r\n- \"KMRSQUAD.TXT\": turn \"19/06/2026 Turn 25 VDL\", read as " +
               turnOfWeek(25, QDate(2026, 6, 19)) + "\r\n- \"OKCSQUAD.TXT\": turn \"" + secondTurn +
               "\"" + week2 + "\r\n\r\nThe week is taken in"
        << corrected;
    // A folder of Squadsheets named as a sheet of the week keeps the sheet from its place.
    QTest::newRow("a folder of a sheet's name in Squadsheets")
        << "folder"
        << "This squad sheet of the Squadsheet file "
        << couldNot +
               "\"ASHVSQUA.TXT\": a folder of that name is in the folder Squadsheets, so the "
               "sheet cannot take its place there"
        << "Please move that folder out of Squadsheets, then load the new turn again.";
}

// The week's squad sheets are read as the load will read them, where the swap will put them,
// before anything of the week is taken in: a sheet it would not load, or sheets of more than one
// week, stop Load Turn with the game folder as it was, Ash Vale's orderform, histories and
// statistics included, and the box names the sheets. Files that are no club's sheet do not: the
// week is loaded as the demo's second, and the closing box names those the load passes over.
void TestWeekImport::sheetsTheLoadWouldNotTakeStopTheTurn() {
    QFETCH(QString, slip);
    QFETCH(QString, intro);
    QFETCH(QString, named);
    QFETCH(QString, advice);
    const QMap<QString, QByteArray> secondWeek =
        named.isEmpty() ? secondWeekHistories() : QMap<QString, QByteArray>();
    openDemoGame();
    chooseDemoArchives();
    giveEveryOrder(state().ManagedClubs[0]);
    QVERIFY(WriteOrderforms());
    const QString zip = folder_->file(demo::demoSquadZipPath());
    const QString weeklyZip = folder_->file(demo::demoWeeklyZipPath());
    const QByteArray sheet = zipEntry(zip, "ASHVSQUA.TXT");
    QVERIFY(!sheet.isEmpty());
    const QByteArray lastWeeks = readTestFile(folder_->file("Squadsheets/ASHVSQUA.TXT"));
    QVERIFY(!lastWeeks.isEmpty() && lastWeeks != sheet);
    if (slip == u"cut") {
        QByteArray cut;
        for (const QByteArray& line : sheet.split('\n').first(5)) {
            cut += line + '\n';
        }
        QVERIFY(makeZip(zip, {{"ASHVSQUA.TXT", cut}}, ZipOpen::Existing));
    } else if (slip == u"another club" || slip == u"same club") {
        QByteArray twin = sheet;
        if (slip == u"another club") {
            const qsizetype end = twin.indexOf('\n');
            const qsizetype name = twin.indexOf("Ash Vale");
            QVERIFY(name >= 0 && name < end);
            twin.replace(name, 8, "Ash Wood");
        }
        QVERIFY(makeZip(zip, {{"ASHVSQU.TXT", twin}}, ZipOpen::Existing));
    } else if (slip == u"ESQ report") {
        const QByteArray report = zipEntry(zip, "NBU#PREM13.TXT");
        QVERIFY(!report.isEmpty());
        QVERIFY(makeZip(zip, {{"ESQ#PREM13.TXT", report}}, ZipOpen::Existing));
    } else if (slip == u"clubs export") {
        const QByteArray clubs = zipEntry(weeklyZip, "CLUBSQUA.TXT");
        QVERIFY(!clubs.isEmpty());
        QVERIFY(makeZip(zip, {{"CLUBSQUA.TXT", clubs}}, ZipOpen::Existing));
    } else if (slip == u"one archive") {
        // Both archives' files in one, chosen as both.
        QVERIFY(makeZip(zip, zipMembers(weeklyZip), ZipOpen::Existing));
        QVERIFY(zipEntry(zip, "SQUADREP.TXT").size() > 0);
        platform::FileDialogHook().setNextAnswer(zip);
        click(child<QPushButton>(LoadTurn::instance(), "btnWeek"));
        QCOMPARE(Prefs().WeeklyZip, zip);
    } else if (slip == u"list") {
        QVERIFY(makeZip(zip, {{"SQUADS.TXT", "ASHVSQUA.TXT\r\nKMRSQUAD.TXT\r\nOKCSQUAD.TXT\r\n"}},
                        ZipOpen::Existing));
    } else if (slip == u"last week's sheet") {
        QVERIFY(makeZip(zip, {{"ASHVSQU.TXT", lastWeeks}}, ZipOpen::Existing));
    } else if (slip == u"last week's sheet in a folder") {
        QVERIFY(makeZip(zip, QList<ZipMember>{{"old/ASHVSQUA.TXT", lastWeeks}} + zipMembers(zip)));
    } else if (slip == u"last week's sheet, another club's missing") {
        QList<ZipMember> members;
        for (const ZipMember& member : zipMembers(zip)) {
            if (member.path != "KMRSQUAD.TXT") {
                members.append(member.path == "ASHVSQUA.TXT" ? ZipMember{member.path, lastWeeks}
                                                             : member);
            }
        }
        QVERIFY(members.size() == zipMembers(zip).size() - 1 && makeZip(zip, members));
    } else if (slip.startsWith(u"turn: ")) {
        const QByteArray plain = demo::demoSecondTurnId().toLatin1();
        const QString how = slip.mid(6);
        const QByteArray turn = how.startsWith(u"blanks after") ? plain + "  "
                                : how == u"blank doubled"       ? "19/06/2026  Turn 24 VDL"
                                : how == u"month of one digit"  ? "19/6/2026 Turn 24 VDL"
                                : how == u"next number"         ? "19/06/2026 Turn 25 VDL"
                                                                : QByteArray();
        const QByteArray line = QByteArray(40, '*') + ' ' + plain;
        QList<ZipMember> members;
        for (const char* name : {"ASHVSQUA.TXT", "KMRSQUAD.TXT", "OKCSQUAD.TXT"}) {
            if (how.endsWith(u"every sheet") || qstrcmp(name, "KMRSQUAD.TXT") == 0) {
                QByteArray bytes = zipEntry(zip, name);
                QVERIFY(bytes.contains(line));
                bytes.replace(
                    line, turn.isEmpty() ? QByteArray(40, '*') : QByteArray(40, '*') + ' ' + turn);
                members.append({name, bytes});
            }
        }
        QVERIFY(makeZip(zip, members, ZipOpen::Existing));
    } else if (slip == u"folder") {
        QVERIFY(QDir().mkpath(folder_->file("Squadsheets/ashvsqua.txt")));
    } else {
        QFAIL("no such slip");
    }
    const auto before = folderSnapshot(folder_->path());
    QVERIFY(before.contains("Orderform/ASHV.txt"));
    platform::MessageBoxHook().clear();
    ClientModel::instance().StatusLines.clear();

    LoadTurn& dialog = LoadTurn::instance();
    click(child<QPushButton>(dialog, "OKButton"));
    const auto look = [this](const platform::ShownMessage& told) {
        this->look(told, QStringLiteral("sheets_of_the_week"));
    };
    QStringList boxes;
    for (const platform::ShownMessage& m : shown()) {
        boxes << m.title + ": " + m.text;
    }
    if (named.isEmpty()) {
        // The second sheet of Ash Vale is named as one the load passes over.
        const qsizetype more = slip == u"same club" ? 1 : 0;
        QVERIFY2(shown().size() == 1 + more, qPrintable(boxes.join("\n")));
        QCOMPARE(shown().first().title, QString("New turn loaded !"));
        if (more > 0) {
            QCOMPARE(shown()[1].title, QString("Squad sheets share a club code"));
        }
        QCOMPARE(shown().first().text, intro);
        if (intro != u"New turn loaded OK") {
            look(shown().first());
        }
        QCOMPARE(state().TurnId, demo::demoSecondTurnId());
        QCOMPARE(Prefs().LastTurnId, demo::demoSecondTurnId());
        QCOMPARE(TurnSeenInPreferencesFile(), demo::demoSecondTurnId());
        QStringList clubs;
        for (const ClubRec& club : state().ManagedClubs) {
            clubs << club.Code;
        }
        QCOMPARE(clubs, (QStringList{"ASHV", "KMR", "OKC"}));
        // The week's history records are dated as the plain archive's.
        QCOMPARE(historiesIn(folder_->path()), secondWeek);
        return;
    }
    QVERIFY2(shown().size() == 1, qPrintable(boxes.join("\n")));
    QCOMPARE(shown()[0].title, QString("New turn not loaded"));
    QCOMPARE(shown()[0].icon, platform::Icon::Critical);
    const QString text = shown()[0].text;
    QVERIFY2(text.startsWith(intro + zip + named), qPrintable(text));
    QVERIFY2(text.endsWith("Nothing has been changed: last week's files are where they were."
                           "\r\n\r\n" +
                           advice),
             qPrintable(text));
    look(shown()[0]);
    QCOMPARE(folderSnapshot(folder_->path()), before);
    QVERIFY(ClientModel::instance().StatusLines.isEmpty());
    QCOMPARE(state().TurnId, demo::demoTurnId());
    QCOMPARE(state().ClubCount(), 3);
    QVERIFY(dialog.isVisible());
}

void TestWeekImport::look(const platform::ShownMessage& told, const QString& name) {
    const QString tag = QString(QTest::currentDataTag()).replace(u' ', u'_');
    RealMessageBoxes real({[&](QMessageBox& box) {
        box.grab().save(testOutputFolder() + u'/' + name + u'_' + tag + ".png");
        RealMessageBoxes::pressKey(box, Qt::Key_Return);
    }});
    platform::messageBox(told.text, told.buttons, told.icon, told.title);
    QCOMPARE(real.titles(), QStringList{told.title});
}

void TestWeekImport::archivesOfTheWeekLoaded_data() {
    QTest::addColumn<int>("loaded");    // the week loaded before: 1 (turn 23) or 2 (turn 24)
    QTest::addColumn<int>("archives");  // the week of the archives chosen then
    QTest::addColumn<int>("retTurn");   // 1: the preferences keep no orderform into a new week
    QTest::addColumn<QString>("slip");  // what else differs from the demo's archives
    QTest::newRow("week 1's archives again") << 1 << 1 << 0 << "";
    QTest::newRow("week 1's archives again, orderforms not kept") << 1 << 1 << 1 << "";
    QTest::newRow("week 2's archives again") << 2 << 2 << 0 << "";
    QTest::newRow("week 1's archives on week 2") << 2 << 1 << 0 << "";
    QTest::newRow("week 1's archives on week 2, orderforms not kept") << 2 << 1 << 1 << "";
    QTest::newRow("week 2 without a club's sheet") << 1 << 2 << 0 << "no KMRSQUAD.TXT";
}

// Load Turn compares the week of the archives' squad sheets with the week loaded: the same week,
// sent again, is taken in with every orderform, the turn and the histories as they were, and the
// box says the week was loaded again; an earlier week is refused with nothing changed, the box
// naming both turns. A new week that lacks a club's sheet is loaded, and the box names the club.
void TestWeekImport::archivesOfTheWeekLoaded() {
    QFETCH(int, loaded);
    QFETCH(int, archives);
    QFETCH(int, retTurn);
    QFETCH(QString, slip);
    openDemoGame();
    // Week 1's archives, as the game master sent them a week before.
    const QString firstSquadZip = folder_->file("Archives/week1-squads.zip");
    const QString firstWeeklyZip = folder_->file("Archives/week1-weekly.zip");
    QVERIFY(demo::writeArchiveOfFolder(firstSquadZip, folder_->file("Squadsheets")));
    QVERIFY(demo::writeArchiveOfFolder(firstWeeklyZip, folder_->file("Weekly")));
    chooseDemoArchives();
    LoadTurn& dialog = LoadTurn::instance();
    if (loaded == 2) {
        click(child<QPushButton>(dialog, "OKButton"));
        QCOMPARE(state().TurnId, demo::demoSecondTurnId());
        platform::MessageBoxHook().clear();
        click(child<QPushButton>(MainMenu::instance(), "BtnLoadTurn"));
    }
    if (archives == 1) {
        platform::FileDialogHook().setNextAnswer(firstSquadZip);
        click(child<QPushButton>(dialog, "btnSquad"));
        platform::FileDialogHook().setNextAnswer(firstWeeklyZip);
        click(child<QPushButton>(dialog, "btnWeek"));
    }
    if (slip == u"no KMRSQUAD.TXT") {
        const QString zip = folder_->file(demo::demoSquadZipPath());
        QList<ZipMember> members = zipMembers(zip);
        QVERIFY(members.removeIf([](const ZipMember& m) { return m.path == "KMRSQUAD.TXT"; }) == 1);
        QVERIFY(makeZip(zip, members));
    }
    // The week's orders given and saved: a bet, a scout request, a player move and the rest.
    ClubRec& ash = state().ManagedClubs[0];
    giveEveryOrder(ash);
    QVERIFY(ash.action(1).Kind != ActionFree && !ash.ScoutPlayer[0].isEmpty());
    QVERIFY(WriteOrderforms());
    Prefs().RetTurn = static_cast<Integer>(retTurn);
    QVERIFY(SavePreferences());
    const QString turn = state().TurnId;
    const auto scouted = ash.ScoutPlayer;
    const auto before = folderSnapshot(folder_->path());
    const QMap<QString, QByteArray> histories = historiesIn(folder_->path());
    QVERIFY(before.contains("Orderform/ASHV.txt"));
    platform::MessageBoxHook().clear();

    click(child<QPushButton>(dialog, "OKButton"));
    QVERIFY(!shown().isEmpty());
    const platform::ShownMessage told = shown().first();
    const qsizetype boxes = shown().size();
    look(told, QStringLiteral("week_of_the_archives"));
    const auto orderforms = [](const QMap<QString, QByteArray>& files) {
        QMap<QString, QByteArray> forms;
        for (auto [name, bytes] : files.asKeyValueRange()) {
            if (name.startsWith(u"Orderform/")) {
                forms.insert(name, bytes);
            }
        }
        return forms;
    };
    if (slip == u"no KMRSQUAD.TXT") {
        QCOMPARE(told.title, QString("New turn loaded !"));
        QCOMPARE(told.text,
                 QString("New turn loaded OK\r\n\r\nThis club has no squad sheet in the archive, "
                         "and is no longer loaded:\r\n- \"Kingsmoor Rovers\", code \"KMR\"\r\n"
                         "Please ask the game master for its squad sheet."));
        QCOMPARE(state().TurnId, demo::demoSecondTurnId());
        QCOMPARE(state().ClubCount(), 2);
        return;
    }
    if (archives < loaded) {
        QCOMPARE(boxes, 1);
        QCOMPARE(told.title, QString("New turn not loaded"));
        QCOMPARE(told.icon, platform::Icon::Critical);
        QCOMPARE(told.text,
                 QString("The squad sheets of the Squadsheet file %1 are of the turn \"%2\", "
                         "earlier than the turn loaded now, \"%3\": these are the archives of a "
                         "week gone by.\r\n\r\nNothing has been changed: last week's files are "
                         "where they were.\r\n\r\nPlease save the new week's attachments from "
                         "the game master's mail over the old archives, then load the new turn "
                         "again.")
                     .arg(firstSquadZip, demo::demoTurnId(), demo::demoSecondTurnId()));
        QCOMPARE(folderSnapshot(folder_->path()), before);
        QVERIFY(dialog.isVisible());
    } else {
        QCOMPARE(told.title, QString("Turn loaded again"));
        QCOMPARE(told.icon, platform::Icon::Information);
        QCOMPARE(told.text, QString("The turn \"%1\" was already loaded: its files have been "
                                    "loaded again from the archives, and the orders given for it "
                                    "are kept.")
                                .arg(turn));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(orderforms(folderSnapshot(folder_->path())), orderforms(before));
        QCOMPARE(historiesIn(folder_->path()), histories);
    }
    QCOMPARE(state().TurnId, turn);
    QCOMPARE(TurnSeenInPreferencesFile(), turn);
    QCOMPARE(state().ManagedClubs[0].ScoutPlayer, scouted);
}

void TestWeekImport::loadSecondWeek(const QByteArray& week2) {
    if (!week2.isEmpty()) {
        QVERIFY(respellArchive(folder_->file(demo::demoSquadZipPath()),
                               demo::demoSecondTurnId().toLatin1(), week2));
    }
    platform::MessageBoxHook().clear();
    click(child<QPushButton>(LoadTurn::instance(), "OKButton"));
    QCOMPARE(shownTitles(), QStringList{"New turn loaded !"});
    QCOMPARE(state().TurnId,
             turnIdOf(week2.isEmpty() ? demo::demoSecondTurnId().toLatin1() : week2));
    platform::MessageBoxHook().clear();
    click(child<QPushButton>(MainMenu::instance(), "BtnLoadTurn"));
}

void TestWeekImport::turnsSpeltOtherwise_data() {
    // The turn lines of the demo's two weeks as the game master writes them.
    QTest::addColumn<QByteArray>("week1");
    QTest::addColumn<QByteArray>("week2");
    QTest::addColumn<int>("loaded");    // the week loaded before: 1 or 2
    QTest::addColumn<int>("archives");  // the week of the archives chosen then
    // Ash Vale's sheet in week 2's archive is last week's, the others this week's.
    QTest::addColumn<bool>("lastWeeksSheet");
    // The box that ends Load Turn: its text, "%1" standing for the squad archive. When the week
    // is loaded, "New turn loaded OK" alone.
    QTest::addColumn<QString>("told");
    const QString refused =
        "The squad sheets of the Squadsheet file %1 are of the turn \"%2\", earlier than the "
        "turn loaded now, \"%3\": these are the archives of a week gone by.\r\n\r\nNothing has "
        "been changed: last week's files are where they were.\r\n\r\nPlease save the new week's "
        "attachments from the game master's mail over the old archives, then load the new turn "
        "again.";
    const QString notOneWeek =
        "The squad sheets of the Squadsheet file %1 are not all of one week:\r\n- "
        "\"ASHVSQUA.TXT\": turn \"%2\", read as %4\r\nThe other 2 squad sheets carry the turn "
        "\"%3\", read as %5.\r\n\r\n"
        "The week is taken in from its squad sheets once: a club would be loaded from another "
        "week's sheet, and the week's reports would be lost.\r\n\r\nNothing has been changed: "
        "last week's files are where they were.\r\n\r\nPlease ask the game master for a "
        "corrected archive.";
    // Without a number on both, an earlier date may be the week loaded misdated: Load Turn asks,
    // and No, the default, changes nothing.
    const QString asked =
        "The squad sheets of the Squadsheet file %1 carry the turn \"%2\", and the turn loaded "
        "now is \"%3\". They are dated 7 days before the week loaded, and no turn number tells "
        "whether they are the archives of a week gone by or the week loaded was misdated.\r\n\r\n" +
        kNewWeekYes +
        "\r\nNo changes nothing: last week's files stay where they are.\r\n\r\nTake these "
        "archives in as the new week?";
    const QString loaded = "New turn loaded OK";
    // Whatever follows the date is the game master's; a year of two digits is of this century.
    struct Spelling {
        const char* name;
        QByteArray week1;
        QByteArray week2;
        int numbers[2];  // the turn numbers read, 0 for none
    };
    const Spelling spellings[] = {
        {"no Turn and number", "12/06/2026 Season5 W23", "19/06/2026 Season5 W24", {0, 0}},
        {"years of two digits", "12/06/26 Turn 23 VDL", "19/06/26 Turn 24 VDL", {23, 24}},
        {"a round, years of two digits", "12/06/26 Round 23", "19/06/26 Round 24", {0, 0}},
    };
    for (const Spelling& spelt : spellings) {
        const QString id1 = turnIdOf(spelt.week1);
        const QString id2 = turnIdOf(spelt.week2);
        const QString week1 = turnOfWeek(spelt.numbers[0], QDate(2026, 6, 12));
        const QString week2 = turnOfWeek(spelt.numbers[1], QDate(2026, 6, 19));
        QTest::addRow("%s: week 2 after week 1", spelt.name)
            << spelt.week1 << spelt.week2 << 1 << 2 << false << loaded;
        QTest::addRow("%s: week 1's archives on week 2", spelt.name)
            << spelt.week1 << spelt.week2 << 2 << 1 << false
            << (spelt.numbers[0] > 0 ? refused : asked).arg("%1", id1, id2);
        QTest::addRow("%s: week 2 with Ash Vale's sheet of week 1", spelt.name)
            << spelt.week1 << spelt.week2 << 1 << 2 << true
            << notOneWeek.arg("%1", id1, id2, week1, week2);
    }
}

// The game master's program writes the turn line its own way: the week is the date it begins
// with, whatever follows. A new week loads with nothing said of its sheets and its history
// records dated as the plain demo's; last week's archives, or a sheet of last week among this
// week's, are refused with nothing changed.
void TestWeekImport::turnsSpeltOtherwise() {
    QFETCH(QByteArray, week1);
    QFETCH(QByteArray, week2);
    QFETCH(int, loaded);
    QFETCH(int, archives);
    QFETCH(bool, lastWeeksSheet);
    QFETCH(QString, told);
    const QMap<QString, QByteArray> secondWeek =
        told == u"New turn loaded OK" ? secondWeekHistories() : QMap<QString, QByteArray>();
    openDemoGame({}, week1);
    const QString week1Zip = folder_->file("Archives/week1-squads.zip");
    const QString week1Weekly = folder_->file("Archives/week1-weekly.zip");
    QVERIFY(demo::writeArchiveOfFolder(week1Zip, folder_->file("Squadsheets")));
    QVERIFY(demo::writeArchiveOfFolder(week1Weekly, folder_->file("Weekly")));
    const QByteArray ashWeek1 = readTestFile(folder_->file("Squadsheets/ASHVSQUA.TXT"));
    chooseDemoArchives();
    LoadTurn& dialog = LoadTurn::instance();
    QString squadZip = folder_->file(demo::demoSquadZipPath());
    if (loaded == 2) {
        loadSecondWeek(week2);
    } else {
        QVERIFY(respellArchive(squadZip, demo::demoSecondTurnId().toLatin1(), week2));
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    if (archives == 1) {
        squadZip = week1Zip;
        platform::FileDialogHook().setNextAnswer(week1Zip);
        click(child<QPushButton>(dialog, "btnSquad"));
        platform::FileDialogHook().setNextAnswer(week1Weekly);
        click(child<QPushButton>(dialog, "btnWeek"));
    }
    if (lastWeeksSheet) {
        QVERIFY(makeZip(squadZip, {{"ASHVSQUA.TXT", ashWeek1}}, ZipOpen::Existing));
    }
    ClubRec& ash = state().ManagedClubs[0];
    giveEveryOrder(ash);
    QVERIFY(WriteOrderforms());
    const QString turn = state().TurnId;
    const auto before = folderSnapshot(folder_->path());
    platform::MessageBoxHook().clear();

    click(child<QPushButton>(dialog, "OKButton"));
    QCOMPARE(shown().size(), 1);
    const platform::ShownMessage box = shown().first();
    look(box, QStringLiteral("turns_spelt_otherwise"));
    if (told == u"New turn loaded OK") {
        QCOMPARE(box.title, QString("New turn loaded !"));
        QCOMPARE(box.text, told);
        QCOMPARE(state().TurnId, turnIdOf(week2));
        QCOMPARE(TurnSeenInPreferencesFile(), turnIdOf(week2));
        QCOMPARE(state().ClubCount(), 3);
        // Dated 20260619, as the plain demo's week.
        QCOMPARE(historiesIn(folder_->path()), secondWeek);
        return;
    }
    const bool asked = told.contains(u"Take these archives in as the new week?");
    QCOMPARE(box.title, asked ? QString("New week?") : QString("New turn not loaded"));
    QCOMPARE(box.text, told.arg(squadZip));
    if (asked) {
        QCOMPARE(box.buttons, platform::Buttons::YesNoSafeNo);
    }
    QCOMPARE(folderSnapshot(folder_->path()), before);
    QCOMPARE(state().TurnId, turn);
    QVERIFY(dialog.isVisible());
}

void TestWeekImport::datesAndNumbersThatDisagree_data() {
    QTest::addColumn<QByteArray>("week1");  // week 1's turn lines, and the turn recorded
    QTest::addColumn<QByteArray>("week2");  // the archives' turn lines; empty: the demo's
    // How the manager answers the question: Yes or No through the hook; or on the real box,
    // Enter, Escape or its window's close.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("why");  // what the question says of the two weeks
    const QByteArray misdated = "12/07/2026 Turn 23 VDL";
    const QString earlierDate =
        "By their date they are of a week earlier than the week loaded, but by their turn "
        "number of a later one: one of the two weeks may be misdated.";
    const QByteArray demo;
    QTest::newRow("week 1 misdated a month on, Yes") << misdated << demo << "Yes" << earlierDate;
    QTest::newRow("week 1 misdated a month on, No") << misdated << demo << "No" << earlierDate;
    QTest::newRow("week 1 misdated a month on, Enter")
        << misdated << demo << "Enter" << earlierDate;
    QTest::newRow("week 1 misdated a month on, Escape")
        << misdated << demo << "Escape" << earlierDate;
    QTest::newRow("week 1 misdated a month on, closed")
        << misdated << demo << "close" << earlierDate;
    QTest::newRow("week 1 numbered after week 2, Yes")
        << QByteArray("12/06/2026 Turn 25 VDL") << demo << "Yes"
        << "By their date they are of a week later than the week loaded, but by their turn "
           "number of an earlier one: one of the two weeks may be misdated, or these may be the "
           "archives of a week gone by.";
    QTest::newRow("week 1 without a number, five days before week 2, Yes")
        << QByteArray("14/06/2026 Season5 W23") << demo << "Yes"
        << "They are dated 5 days after the week loaded, within a week of it, and no turn "
           "number tells whether they are that week sent again or a new turn.";
    QTest::newRow("week 1 without a number, the day before week 2, No")
        << QByteArray("18/06/2026 Season5 W23") << demo << "No"
        << "They are dated 1 day after the week loaded, within a week of it, and no turn "
           "number tells whether they are that week sent again or a new turn.";
    QTest::newRow("week 1 numbered as week 2, No")
        << QByteArray("12/06/2026 Turn 24 VDL") << demo << "No"
        << "They carry the turn number of the week loaded, but are dated 7 days after it.";
    // Without a number on either side, a week loaded misdated later would refuse every right
    // week after it: the archives dated before it are asked about.
    const QString misdatedWithoutNumbers =
        "They are dated 23 days before the week loaded, and no turn number tells whether they "
        "are the archives of a week gone by or the week loaded was misdated.";
    const QByteArray misdatedPlain = "12/07/2026 Season5 W23";
    const QByteArray week2Plain = "19/06/2026 Season5 W24";
    QTest::newRow("week 1 misdated a month on, no numbers, Yes")
        << misdatedPlain << week2Plain << "Yes" << misdatedWithoutNumbers;
    QTest::newRow("week 1 misdated a month on, no numbers, No")
        << misdatedPlain << week2Plain << "No" << misdatedWithoutNumbers;
    QTest::newRow("week 1 misdated a month on, no numbers, Enter")
        << misdatedPlain << week2Plain << "Enter" << misdatedWithoutNumbers;
}

// Where the archives' date and their turn number say different things of their week, Load Turn
// asks before anything moves, naming both turns: Yes takes the archives in as the new week, and
// No (the default, which Enter, Escape and the window's close give too) changes nothing and says
// nothing more.
void TestWeekImport::datesAndNumbersThatDisagree() {
    QFETCH(QByteArray, week1);
    QFETCH(QByteArray, week2);
    QFETCH(QString, answer);
    QFETCH(QString, why);
    openDemoGame({}, week1);
    chooseDemoArchives();
    const QString zip = folder_->file(demo::demoSquadZipPath());
    if (!week2.isEmpty()) {
        QVERIFY(respellArchive(zip, demo::demoSecondTurnId().toLatin1(), week2));
    }
    const QString turn2 = week2.isEmpty() ? demo::demoSecondTurnId() : turnIdOf(week2);
    const auto before = folderSnapshot(folder_->path());
    const QString question =
        QString(
            "The squad sheets of the Squadsheet file %1 carry the turn \"%2\", and the turn "
            "loaded now is \"%3\". %4\r\n\r\n" +
            kNewWeekYes +
            "\r\nNo changes nothing: last week's files stay where they are.\r\n\r\nTake "
            "these archives in as the new week?")
            .arg(zip, turn2, turnIdOf(week1), why);
    platform::MessageBoxHook().clear();
    LoadTurn& dialog = LoadTurn::instance();
    const bool yes = answer == u"Yes";
    if (answer == u"Yes" || answer == u"No") {
        platform::MessageBoxHook().setNextAnswer(yes ? platform::Answer::Yes
                                                     : platform::Answer::No);
        click(child<QPushButton>(dialog, "OKButton"));
        QVERIFY(!shown().isEmpty());
        const platform::ShownMessage asked = shown().first();
        QCOMPARE(asked.title, QString("New week?"));
        QCOMPARE(asked.buttons, platform::Buttons::YesNoSafeNo);
        QCOMPARE(asked.text, question);
        QCOMPARE(shownTitles(),
                 yes ? QStringList({"New week?", "New turn loaded !"}) : QStringList{"New week?"});
        look(asked, QStringLiteral("dates_and_numbers"));
    } else {
        QString text;
        RealMessageBoxes real({[&](QMessageBox& box) {
            text = box.text();
            QCOMPARE(box.defaultButton(), box.button(QMessageBox::No));
            if (answer == u"close") {
                RealMessageBoxes::closeWindow(box);
            } else {
                RealMessageBoxes::pressKey(box,
                                           answer == u"Enter" ? Qt::Key_Return : Qt::Key_Escape);
            }
        }});
        click(child<QPushButton>(dialog, "OKButton"));
        QCOMPARE(real.titles(), QStringList{"New week?"});
        QCOMPARE(text, QString(question).replace("\r\n", "\n"));
    }
    if (yes) {
        QCOMPARE(state().TurnId, turn2);
        QCOMPARE(TurnSeenInPreferencesFile(), turn2);
        QCOMPARE(state().ClubCount(), 3);
        QVERIFY(!dialog.isVisible());
        return;
    }
    QCOMPARE(folderSnapshot(folder_->path()), before);
    QCOMPARE(state().TurnId, turnIdOf(week1));
    QVERIFY(dialog.isVisible());
}

void TestWeekImport::weekReadWhereTheIdentifierPutsIt_data() {
    QTest::addColumn<QByteArray>("week1");  // week 1's turn lines; empty: the demo's
    QTest::addColumn<QByteArray>("week2");  // week 2's, in its archive
    QTest::addColumn<QByteArray>("odd");    // Kingsmoor's turn line in week 2's; empty: week2
    QTest::addColumn<int>("loaded");        // the week loaded before: 1 or 2
    QTest::addColumn<int>("archives");      // the week of the archives chosen then
    QTest::addColumn<QString>("answer");    // to the question, when one is asked
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("after");  // the week loaded afterwards: 1, 2, or 0 for unchanged
    // The week taken in is dated 19 June 2026, by its turn or by its weekly files: its history
    // records are the plain demo's.
    QTest::addColumn<bool>("datedLikeTheDemo");
    const QByteArray none;
    const QStringList loaded{"New turn loaded !"};
    const QStringList askedThenLoaded{"New week?", "New turn loaded !"};
    // The identifier is the line's last 22 characters: the run's own date printed before it is
    // no part of the week.
    const QByteArray printed = "Printed 18/06/2026 19/06/2026 Season5 W24";
    QTest::newRow("the run's date printed before the identifier")
        << none << printed << none << 1 << 2 << "" << loaded << 2 << true;
    QTest::newRow("one sheet printed a day later")
        << none << printed << QByteArray("Printed 19/06/2026 19/06/2026 Season5 W24") << 1 << 2
        << "" << loaded << 2 << true;
    // The identifier holds a deadline after the date: the week is the date it begins with.
    const QByteArray due1 = "12/06/2026 due 19/06/2026";
    const QByteArray due2 = "19/06/2026 due 26/06/2026";
    QTest::newRow("a deadline after the date: the next week")
        << due1 << due2 << none << 1 << 2 << "" << loaded << 2 << true;
    QTest::newRow("a deadline after the date: last week's archives again, No")
        << due1 << due2 << none << 2 << 1 << "No" << QStringList{"New week?"} << 0 << false;
    // Cut identifiers alike, of weeks apart.
    QTest::newRow("a turn past 99 not moved on, ten days later, Yes")
        << QByteArray("19/06/2026 Turn 124 VDL") << QByteArray("29/06/2026 Turn 124 VDL") << none
        << 1 << 2 << "Yes" << askedThenLoaded << 2 << false;
    QTest::newRow("a league's name pushes the date out of the identifier")
        << QByteArray("12/06/2026 Turn 23 Valmora Premier League")
        << QByteArray("19/06/2026 Turn 24 Valmora Premier League") << none << 1 << 2 << "" << loaded
        << 2 << true;
    QTest::newRow("Turn run against the date, the next turn of one date")
        << QByteArray("19/06/2026Turn 23") << QByteArray("19/06/2026Turn 24") << none << 1 << 2
        << "" << loaded << 2 << false;
    // No week can be read: only the sheets in place are taken in again without a question.
    const QByteArray dots1 = "12.06.2026 Turn 23";
    const QByteArray dots2 = "19.06.2026 Turn 24";
    QTest::newRow("dates with dots: last week's archives again, Cancel")
        << dots1 << dots2 << none << 2 << 1 << "Cancel" << QStringList{"New week?"} << 0 << false;
    QTest::newRow("dates with dots: the next week, Yes")
        << dots1 << dots2 << none << 1 << 2 << "Yes" << askedThenLoaded << 2 << true;
    QTest::newRow("dates with dots: the week loaded sent again as it is")
        << dots1 << dots2 << none << 2 << 2 << "" << QStringList{"Turn loaded again"} << 2 << false;
    QTest::newRow("year first: the next week, Yes")
        << QByteArray("2026-06-12 Turn 23") << QByteArray("2026-06-19 Turn 24") << none << 1 << 2
        << "Yes" << askedThenLoaded << 2 << true;
    const QByteArray stars = "*";
    QTest::newRow("stars only: the next week, Yes")
        << stars << stars << none << 1 << 2 << "Yes" << askedThenLoaded << 2 << true;
    QTest::newRow("stars only: the next week, No")
        << stars << stars << none << 1 << 2 << "No" << QStringList{"New week?", "Turn loaded again"}
        << 1 << false;
    QTest::newRow("stars only: the next week, Enter")
        << stars << stars << none << 1 << 2 << "Enter" << QStringList{"New week?"} << 0 << false;
}

// The week is the date the turn identifier begins with, however the game master's program fills
// the rest of the line, and it is kept as the load read it; where no week can be read, Load Turn
// asks (Yes a new week, No the week loaded sent again, Cancel, the default, nothing) unless the
// sheets are those in place. A week taken in has its history records dated with a date.
void TestWeekImport::weekReadWhereTheIdentifierPutsIt() {
    QFETCH(QByteArray, week1);
    QFETCH(QByteArray, week2);
    QFETCH(QByteArray, odd);
    QFETCH(int, loaded);
    QFETCH(int, archives);
    QFETCH(QString, answer);
    QFETCH(QStringList, titles);
    QFETCH(int, after);
    QFETCH(bool, datedLikeTheDemo);
    openDemoGame({}, week1);
    const QString week1Zip = folder_->file("Archives/week1-squads.zip");
    const QString week1Weekly = folder_->file("Archives/week1-weekly.zip");
    QVERIFY(demo::writeArchiveOfFolder(week1Zip, folder_->file("Squadsheets")));
    QVERIFY(demo::writeArchiveOfFolder(week1Weekly, folder_->file("Weekly")));
    chooseDemoArchives();
    LoadTurn& dialog = LoadTurn::instance();
    const QString squadZip = folder_->file(demo::demoSquadZipPath());
    QVERIFY(respellArchive(squadZip, demo::demoSecondTurnId().toLatin1(), week2));
    if (!odd.isEmpty()) {
        const QByteArray kingsmoor = zipEntry(squadZip, "KMRSQUAD.TXT");
        QVERIFY(makeZip(squadZip, {{"KMRSQUAD.TXT", respelt(kingsmoor, week2, odd)}},
                        ZipOpen::Existing));
    }
    const auto answerWith = [](const QString& given) {
        const platform::Answer a = given == u"Yes"      ? platform::Answer::Yes
                                   : given == u"No"     ? platform::Answer::No
                                   : given == u"Cancel" ? platform::Answer::Cancel
                                                        : platform::Answer::None;
        if (a != platform::Answer::None) {
            platform::MessageBoxHook().setNextAnswer(a);
        }
    };
    if (loaded == 2) {
        platform::MessageBoxHook().clear();
        answerWith("Yes");
        click(child<QPushButton>(dialog, "OKButton"));
        QCOMPARE(state().TurnId, turnIdOf(week2));
        platform::MessageBoxHook().clear();
        click(child<QPushButton>(MainMenu::instance(), "BtnLoadTurn"));
    }
    if (archives == 1) {
        platform::FileDialogHook().setNextAnswer(week1Zip);
        click(child<QPushButton>(dialog, "btnSquad"));
        platform::FileDialogHook().setNextAnswer(week1Weekly);
        click(child<QPushButton>(dialog, "btnWeek"));
    }
    giveEveryOrder(state().ManagedClubs[0]);
    QVERIFY(WriteOrderforms());
    const QString turnBefore = state().TurnId;
    const auto before = folderSnapshot(folder_->path());
    const QMap<QString, QByteArray> secondWeek =
        datedLikeTheDemo ? secondWeekHistories() : QMap<QString, QByteArray>();
    platform::MessageBoxHook().clear();
    QString asked;
    if (answer == u"Enter") {
        RealMessageBoxes real({[&](QMessageBox& box) {
            asked = box.text();
            QCOMPARE(box.defaultButton(), box.button(QMessageBox::Cancel));
            RealMessageBoxes::pressKey(box, Qt::Key_Return);
        }});
        click(child<QPushButton>(dialog, "OKButton"));
        QCOMPARE(real.titles(), titles);
        QVERIFY2(asked.contains("Cancel changes nothing"), qPrintable(asked));
    } else {
        answerWith(answer);
        click(child<QPushButton>(dialog, "OKButton"));
        QCOMPARE(shownTitles(), titles);
        look(shown().last(), QStringLiteral("week_read_where_the_identifier_puts_it"));
    }
    if (after == 0) {
        QCOMPARE(folderSnapshot(folder_->path()), before);
        QCOMPARE(state().TurnId, turnBefore);
        QVERIFY(dialog.isVisible());
        return;
    }
    const QString turn =
        turnIdOf(after == 1 ? (week1.isEmpty() ? demo::demoTurnId().toLatin1() : week1) : week2);
    QCOMPARE(state().TurnId,
             after == 2 && titles.last() == u"Turn loaded again" ? turnBefore : turn);
    QCOMPARE(TurnSeenInPreferencesFile(), state().TurnId);
    QCOMPARE(state().ClubCount(), 3);
    if (titles.last() == u"Turn loaded again") {
        // The orders given for the week loaded are kept: the sheets in place byte for byte, the
        // orderform too; else each fixture's on its match, and last week's orders not cleared.
        const QByteArray form = readTestFile(folder_->file("Orderform/ASHV.txt"));
        if (loaded == archives) {
            QCOMPARE(form, before.value("Orderform/ASHV.txt"));
        }
        QVERIFY(form.contains("Betting:\r\nBet 500 on a home win\r\n"));
    }
    if (!secondWeek.isEmpty()) {
        // Dated 20260619, as the plain demo's week: by the turn where it names the week, and by
        // the weekly files where it names none.
        QCOMPARE(historiesIn(folder_->path()), secondWeek);
    }
    // Every history record is dated with a date.
    for (auto [name, bytes] : historiesIn(folder_->path()).asKeyValueRange()) {
        QVERIFY2(!bytes.contains("*") && !bytes.contains(".06."), qPrintable(name));
    }
}

void TestWeekImport::fixtureOrdersStayWithTheirMatch_data() {
    // How the game master corrects Ash Vale's sheet of the week loaded: the schedule's lines
    // taken out, then those put before the rest.
    QTest::addColumn<QByteArrayList>("dropped");
    QTest::addColumn<QByteArrayList>("first");
    QTest::addColumn<bool>("unsaved");  // a change to the Champions League orders not yet saved
    const QByteArray league = "Away versus Northbridge United in the Premier Division";
    const QByteArray cup = "Home versus Real Club in the Champions League";
    QTest::newRow("the league match dropped")
        << QByteArrayList{league} << QByteArrayList{} << false;
    QTest::newRow("the league match dropped, orders not yet saved")
        << QByteArrayList{league} << QByteArrayList{} << true;
    QTest::newRow("the matches the other way round")
        << QByteArrayList{} << QByteArrayList{cup} << false;
    QTest::newRow("the matches the other way round, orders not yet saved")
        << QByteArrayList{} << QByteArrayList{cup} << true;
}

namespace {

// The lines of the orderform at `path`.
QStringList fileLines(const QString& path) {
    return QString::fromLatin1(readTestFile(path)).split(QStringLiteral("\r\n"));
}

// The fixture blocks of an orderform's lines, by the competition each names, from the line after
// the block's number to the next block or the orders after the last.
QMap<QString, QStringList> fixtureBlocks(const QStringList& lines) {
    QMap<QString, QStringList> blocks;
    QString competition;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] == u"Match Number:") {
            competition.clear();
            ++i;  // the number
            continue;
        }
        if (lines[i].startsWith(u"Fixture - ")) {
            competition = lines[i];
        }
        if (lines[i] == u"Coach Player:") {
            competition.clear();
        }
        if (!competition.isEmpty()) {
            blocks[competition].append(lines[i]);
        }
    }
    return blocks;
}

}  // namespace

// The week loaded, sent again with a fixture dropped or moved: every order given for a fixture
// stays with its match, in the orderform swapped in with the sheets and in what is still to be
// saved, and the orders of a match no longer listed are named as not kept.
void TestWeekImport::fixtureOrdersStayWithTheirMatch() {
    QFETCH(QByteArrayList, dropped);
    QFETCH(QByteArrayList, first);
    QFETCH(bool, unsaved);
    openDemoGame();
    chooseDemoArchives();
    const QString zip = folder_->file(demo::demoSquadZipPath());
    const QList<ZipMember> plain = zipMembers(zip);
    loadSecondWeek();
    if (QTest::currentTestFailed()) {
        return;
    }
    ClubRec& ash = state().ManagedClubs[0];
    QCOMPARE(ash.FixtureCount, 2);
    QCOMPARE(ash.fixture(1).Competition, QString("Premier Division"));
    QCOMPARE(ash.fixture(2).Competition, QString("Champions League"));
    giveEveryOrder(ash);
    QVERIFY(WriteOrderforms());
    const QMap<QString, QStringList> saved =
        fixtureBlocks(fileLines(folder_->file("Orderform/ASHV.txt")));
    const QString cupBlock = "Fixture - Champions League:";
    const QString leagueBlock = "Fixture - Premier Division:";
    QVERIFY(saved.contains(cupBlock) && saved.contains(leagueBlock));
    // Given since it was saved, through the screens' way to the current club.
    const Integer tactic = state().currentClub().fixture(2).Tactics == 5 ? 6 : 5;
    if (unsaved) {
        state().currentClub().fixture(2).Tactics = tactic;
        state().OrdersChanged = true;
    }
    QByteArray sheet = zipEntry(zip, "ASHVSQUA.TXT");
    for (const QByteArray& line : dropped) {
        QVERIFY(sheet.contains(line + "\r\n"));
        sheet.replace(line + "\r\n", "");
    }
    for (const QByteArray& line : first) {
        const qsizetype heading = sheet.indexOf("SCHEDULED MATCHES FOR NEXT WEEK\r\n");
        QVERIFY(heading >= 0 && sheet.contains(line + "\r\n"));
        sheet.replace(line + "\r\n", "");
        sheet.insert(heading + 33, line + "\r\n");
    }
    QVERIFY(makeZip(zip, plain));
    QVERIFY(makeZip(zip, {{"ASHVSQUA.TXT", sheet}}, ZipOpen::Existing));
    platform::MessageBoxHook().clear();

    click(child<QPushButton>(LoadTurn::instance(), "OKButton"));
    QCOMPARE(shownTitles(), QStringList{"Turn loaded again"});
    const QString text = shown().first().text;
    look(shown().first(), QStringLiteral("fixture_orders_stay_with_their_match"));
    const QString notKept =
        "The orders given for this match are not kept, as the squad sheets sent again no longer "
        "list it:\r\n- \"Ash Vale\": \"Away versus Northbridge United in the Premier Division\"";
    QCOMPARE(text.contains(notKept), !dropped.isEmpty());
    QCOMPARE(state().OrdersChanged, unsaved);
    ClubRec& now = state().ManagedClubs[0];
    const int cup = first.isEmpty() ? (dropped.isEmpty() ? 2 : 1) : 1;
    QCOMPARE(now.fixture(cup).Competition, QString("Champions League"));
    QCOMPARE(now.FixtureCount, dropped.isEmpty() ? 2 : 1);
    if (unsaved) {
        QCOMPARE(now.fixture(cup).Tactics, tactic);
    }
    // The orderform in place holds each match's orders under its own block, as saved.
    const QStringList form = fileLines(folder_->file("Orderform/ASHV.txt"));
    QMap<QString, QStringList> blocks = fixtureBlocks(form);
    QCOMPARE(blocks.value(cupBlock), saved.value(cupBlock));
    QCOMPARE(blocks.contains(leagueBlock), dropped.isEmpty());
    if (dropped.isEmpty()) {
        QCOMPARE(blocks.value(leagueBlock), saved.value(leagueBlock));
    }
    // The save writes them so, the change not yet saved with them.
    QVERIFY(WriteOrderforms());
    blocks = fixtureBlocks(fileLines(folder_->file("Orderform/ASHV.txt")));
    if (!unsaved) {
        QCOMPARE(blocks.value(cupBlock), saved.value(cupBlock));
    } else {
        QVERIFY(blocks.value(cupBlock) != saved.value(cupBlock));
    }
    QCOMPARE(form.indexOf(cupBlock) < form.indexOf(leagueBlock) || !dropped.isEmpty(),
             !first.isEmpty() || !dropped.isEmpty());
}

void TestWeekImport::weekSentAgainSpeltOtherwise_data() {
    QTest::addColumn<QByteArray>("first");  // week 2's turn lines when it was loaded
    QTest::addColumn<QByteArray>("again");  // and as the game master sends the week again
    const QByteArray plain = demo::demoSecondTurnId().toLatin1();
    QTest::newRow("corrected a day later") << plain << QByteArray("20/06/2026 Turn 24 VDL");
    QTest::newRow("corrected six days later") << plain << QByteArray("25/06/2026 Turn 24 VDL");
    QTest::newRow("a blank doubled, sent again plainly")
        << QByteArray("19/06/2026  Turn 24 VDL") << plain;
    QTest::newRow("turn 124, sent again with a month of one digit")
        << QByteArray("19/06/2026 Turn 124 VDL") << QByteArray("19/6/2026 Turn 124 VDL");
    QTest::newRow("a year of two digits, sent again with four")
        << QByteArray("19/06/26 Turn 24 VDL") << plain;
    QTest::newRow("no Turn and number, sent again as it was")
        << QByteArray("19/06/2026 Season5 W24") << QByteArray("19/06/2026 Season5 W24");
}

// The week loaded, sent again however the game master spells or dates its turn within the week,
// is the week loaded again: every orderform, history file and the administration entries stay
// byte for byte, the box names both turns where they differ, and the turn recorded is the
// archives'.
void TestWeekImport::weekSentAgainSpeltOtherwise() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, again);
    openDemoGame();
    chooseDemoArchives();
    const QString zip = folder_->file(demo::demoSquadZipPath());
    const QList<ZipMember> plain = zipMembers(zip);
    loadSecondWeek(first);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString turn = state().TurnId;
    QCOMPARE(TurnSeenInPreferencesFile(), turn);
    giveEveryOrder(state().ManagedClubs[0]);
    QVERIFY(WriteOrderforms());
    QVERIFY(writeTestFile(folder_->file("adm.vlm"),
                          readTestFile(QStringLiteral(TEST_SOURCE_DIR "/data/adm_vlm/adm.vlm"))));
    QVERIFY(makeZip(zip, plain));
    QVERIFY(respellArchive(zip, demo::demoSecondTurnId().toLatin1(), again));
    const auto kept = [this] { return filesOfTheWeekLoaded(folder_->path()); };
    const QMap<QString, QByteArray> before = kept();
    QVERIFY(before.contains("adm.vlm") && before.contains("Orderform/ASHV.txt"));
    platform::MessageBoxHook().clear();

    click(child<QPushButton>(LoadTurn::instance(), "OKButton"));
    QCOMPARE(shownTitles(), QStringList{"Turn loaded again"});
    const platform::ShownMessage told = shown().first();
    look(told, QStringLiteral("week_sent_again"));
    const QString id = turnIdOf(again);
    QCOMPARE(told.text, turn == id
                            ? QString("The turn \"%1\" was already loaded: its files have been "
                                      "loaded again from the archives, and the orders given for it "
                                      "are kept.")
                                  .arg(id)
                            : QString("The archives are of the turn loaded now, \"%1\", sent again "
                                      "as the turn \"%2\": its files have been loaded again from "
                                      "them, and the orders given for it are kept.")
                                  .arg(turn, id));
    QCOMPARE(kept(), before);
    QCOMPARE(state().TurnId, id);
    QCOMPARE(TurnSeenInPreferencesFile(), id);
    QCOMPARE(state().ClubCount(), 3);
    QVERIFY(!state().OrdersChanged);
    // The statistics a refresh stored from the week are still this turn's own: a refresh on
    // demand replaces them without asking.
    platform::MessageBoxHook().clear();
    click(child<QPushButton>(MainMenu::instance(), "btnLoadStats"));
    QVERIFY2(!shownTitles().contains("Week dated like an earlier one"),
             qPrintable(shownTitles().join(", ")));
    // The start after finds the week it recorded, and takes nothing in again.
    resetProgram();
    platform::MessageBoxHook().clear();
    QVERIFY(MainMenu::instance().StartUp());
    QVERIFY(state().SameTurn);
    QCOMPARE(kept(), before);
}

void TestWeekImport::unsavedOrdersOutliveTheWeekLoadedAgain_data() {
    QTest::addColumn<int>("retTurn");  // 1: the preferences keep no orderform into a new week
    QTest::addColumn<int>("club");     // whose bet the manager moves: 0 Ash Vale, 1 Kingsmoor
    // Kingsmoor Rovers' sheet is not in the archives sent again.
    QTest::addColumn<bool>("kingsmoorGone");
    // The week's orders given and saved before the bet moves; else the orderforms are the demo
    // game's own, which leave a weekly choice blank that the program writes in full.
    QTest::addColumn<bool>("givenAndSaved");
    // The club shown when Load Turn is pressed: the orders of a club shown before are looked for
    // all the same.
    QTest::addColumn<int>("shownAtLoad");
    QTest::newRow("orderforms kept into a new week") << 0 << 0 << false << true << 0;
    QTest::newRow("orderforms not kept into a new week") << 1 << 0 << false << true << 0;
    QTest::newRow("Kingsmoor's bet, its sheet gone from the archives")
        << 0 << 1 << true << true << 1;
    QTest::newRow("Ash Vale's bet, Kingsmoor's sheet gone, the demo's forms")
        << 0 << 0 << true << false << 0;
    QTest::newRow("Kingsmoor's bet, then Oakham Celtic shown") << 0 << 1 << false << true << 2;
}

// The manager moves a bet and does not save it, then loads the week already loaded again (the
// game master's corrected archive, or OK by mistake): the moved bet is still there and still
// unsaved, and the box says so; "Exit Program" asks "Save Changes ?" and Yes writes it. A club
// whose sheet the archives no longer hold is no longer loaded: the box says its unsaved orders
// are not kept, and the exit has nothing to ask.
void TestWeekImport::unsavedOrdersOutliveTheWeekLoadedAgain() {
    QFETCH(int, retTurn);
    QFETCH(int, club);
    QFETCH(bool, kingsmoorGone);
    QFETCH(bool, givenAndSaved);
    QFETCH(int, shownAtLoad);
    openDemoGame();
    chooseDemoArchives();
    if (givenAndSaved) {
        loadSecondWeek();
        if (QTest::currentTestFailed()) {
            return;
        }
        giveEveryOrder(state().ManagedClubs[0]);
        QVERIFY(WriteOrderforms());
    } else {
        // The week loaded again is the demo's first, with the forms it comes with.
        QVERIFY(demo::writeArchiveOfFolder(folder_->file(demo::demoSquadZipPath()),
                                           folder_->file("Squadsheets")));
        QVERIFY(demo::writeArchiveOfFolder(folder_->file(demo::demoWeeklyZipPath()),
                                           folder_->file("Weekly")));
    }
    Prefs().RetTurn = static_cast<Integer>(retTurn);
    QVERIFY(SavePreferences());
    if (kingsmoorGone) {
        const QString zip = folder_->file(demo::demoSquadZipPath());
        QList<ZipMember> members = zipMembers(zip);
        QVERIFY(members.removeIf([](const ZipMember& m) { return m.path == "KMRSQUAD.TXT"; }) == 1);
        QVERIFY(makeZip(zip, members));
    }
    MainMenu& menu = MainMenu::instance();
    menu.show();
    auto* clubs = child<QComboBox>(menu, "TeamList");
    clubs->setCurrentIndex(club);
    auto* bet = child<QComboBox>(menu, "ComboBet");
    const QString was = bet->currentText();
    bet->setFocus();
    QTest::keyClick(bet, bet->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    const QString moved = bet->currentText();
    QVERIFY(moved != was && state().OrdersChanged);
    const QString code = state().ManagedClubs[club].Code;
    const QString orderform = folder_->file("Orderform/" + code + ".txt");
    const QByteArray saved = readTestFile(orderform);
    clubs->setCurrentIndex(shownAtLoad);
    platform::MessageBoxHook().clear();

    click(child<QPushButton>(menu, "BtnLoadTurn"));
    click(child<QPushButton>(LoadTurn::instance(), "OKButton"));
    QCOMPARE(shownTitles(), QStringList{"Turn loaded again"});
    const QString text = shown().first().text;
    look(shown().first(), QStringLiteral("unsaved_orders_kept"));
    QCOMPARE(readTestFile(orderform), saved);
    int ended = 0;
    EndProgramHook() = [&ended] { ++ended; };
    platform::MessageBoxHook().clear();
    if (kingsmoorGone && club == 1) {
        QVERIFY2(text.endsWith("The orders not yet saved of this club are not kept, as the club is "
                               "no longer loaded (see below):\r\n- \"Kingsmoor "
                               "Rovers\"\r\n\r\nThis club has no squad sheet in the "
                               "archive, and is no longer loaded:\r\n- \"Kingsmoor Rovers\", "
                               "code \"KMR\"\r\nPlease ask the game master for its squad sheet."),
                 qPrintable(text));
        QVERIFY(!state().OrdersChanged);
        click(child<QPushButton>(menu, "btnQuit"));
        QCOMPARE(shownTitles(), QStringList());
        QCOMPARE(readTestFile(orderform), saved);
        QCOMPARE(ended, 1);
        return;
    }
    // Kingsmoor Rovers' orders were as its form gives them: nothing of them is said lost.
    QVERIFY2(text.endsWith(kingsmoorGone
                               ? QString("and the orders given for it are kept.\r\n\r\nThe "
                                         "orders not yet saved are kept too, and are still to be "
                                         "saved.\r\n\r\nThis club has no squad sheet in the "
                                         "archive, and is no longer loaded:\r\n- \"Kingsmoor "
                                         "Rovers\", code \"KMR\"\r\nPlease ask the game master "
                                         "for its squad sheet.")
                               : QString("and the orders given for it are kept.\r\n\r\nThe "
                                         "orders not yet saved are kept too, and are still to be "
                                         "saved.")),
             qPrintable(text));
    clubs->setCurrentIndex(club);
    QCOMPARE(bet->currentText(), moved);
    QVERIFY(state().OrdersChanged);
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    click(child<QPushButton>(menu, "btnQuit"));
    QCOMPARE(shownTitles(), QStringList{"Save Changes ?"});
    QCOMPARE(ended, 1);
    ClubRec read;
    QVERIFY(ReadOrderform(read, orderform));
    QCOMPARE(read.BettingOrder, moved);
    // The rest of the week's orders (Ash Vale's every order) were kept as saved.
    QVERIFY(!givenAndSaved || club != 0 ||
            (read.action(1).Kind != ActionFree && !read.ScoutPlayer[0].isEmpty()));
}

// Orders held aside at an end from outside in the week loaded, left waiting at the start, are
// still of that week once the game master sends it again spelt otherwise: the load after Load
// Turn offers them, and Yes makes them the orderforms.
void TestWeekImport::ordersHeldInTheWeekAreOfferedAfterItIsSentAgain() {
    openDemoGame();
    chooseDemoArchives();
    const QString zip = folder_->file(demo::demoSquadZipPath());
    const QList<ZipMember> plain = zipMembers(zip);
    // Turn 124: the identifier, the line's last 22 characters, loses the day's first digit.
    loadSecondWeek("19/06/2026 Turn 124 VDL");
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(state().TurnId, QString("9/06/2026 Turn 124 VDL"));
    ClubRec& ash = state().ManagedClubs[0];
    ash.BettingOrder = QStringLiteral("Bet all on a win");
    state().OrdersChanged = true;
    QVERIFY(HoldOrdersAside());
    // The start's question is closed without an answer: the orders wait.
    resetProgram();
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::None);
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), QStringList{"Unsaved orders"});
    QVERIFY(QFileInfo::exists(folder_->file(QLatin1StringView(HeldOrders::kFileName))));
    QVERIFY(state().ManagedClubs[0].BettingOrder != u"Bet all on a win");

    QVERIFY(makeZip(zip, plain));
    QVERIFY(respellArchive(zip, demo::demoSecondTurnId().toLatin1(), "19/6/2026 Turn 124 VDL"));
    platform::MessageBoxHook().clear();
    click(child<QPushButton>(MainMenu::instance(), "BtnLoadTurn"));
    click(child<QPushButton>(LoadTurn::instance(), "OKButton"));
    QCOMPARE(shownTitles(), QStringList({"Unsaved orders", "Turn loaded again"}));
    QVERIFY2(shown().first().text.contains("\"Ash Vale\""), qPrintable(shown().first().text));
    QVERIFY(!QFileInfo::exists(folder_->file(QLatin1StringView(HeldOrders::kFileName))));
    ClubRec read;
    QVERIFY(ReadOrderform(read, folder_->file("Orderform/ASHV.txt")));
    QCOMPARE(read.BettingOrder, QString("Bet all on a win"));
    QCOMPARE(state().ManagedClubs[0].BettingOrder, QString("Bet all on a win"));
}

// The release before cut the turn identifier from the line with the blanks after it, and
// recorded it so: the first start of this one finds the week it recorded, takes nothing of it in
// again (its administration entries, orderforms and history files as they were), records the
// turn as the sheets carry it, and offers the orders held aside in that week.
void TestWeekImport::turnRecordedByTheReleaseBefore() {
    openDemoGame();
    chooseDemoArchives();
    const QByteArray plain = demo::demoSecondTurnId().toLatin1();
    loadSecondWeek(plain + "  ");
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(state().TurnId, demo::demoSecondTurnId());
    giveEveryOrder(state().ManagedClubs[0]);
    QVERIFY(WriteOrderforms());
    QVERIFY(writeTestFile(folder_->file("adm.vlm"),
                          readTestFile(QStringLiteral(TEST_SOURCE_DIR "/data/adm_vlm/adm.vlm"))));
    const QString recorded = "/06/2026 Turn 24 VDL  ";
    // Orders held aside in that week by the release before, its turn cut the same way.
    ClubRec& ash = state().ManagedClubs[0];
    ash.BettingOrder = QStringLiteral("Bet all on a win");
    state().OrdersChanged = true;
    state().TurnId = recorded;
    QVERIFY(HoldOrdersAside());
    Prefs().LastTurnId = recorded;
    QVERIFY(SavePreferences());
    const auto files = [this] { return filesOfTheWeekLoaded(folder_->path()); };
    QMap<QString, QByteArray> before = files();

    resetProgram();
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), QStringList{"Unsaved orders"});
    QVERIFY(state().SameTurn);
    QCOMPARE(TurnSeenInPreferencesFile(), demo::demoSecondTurnId());
    ClubRec read;
    QVERIFY(ReadOrderform(read, folder_->file("Orderform/ASHV.txt")));
    QCOMPARE(read.BettingOrder, QString("Bet all on a win"));
    // Yes wrote Ash Vale's orderform; nothing else moved.
    const QMap<QString, QByteArray> after = files();
    before.insert("Orderform/ASHV.txt", after.value("Orderform/ASHV.txt"));
    QCOMPARE(after, before);
}

// The game master's corrected sheet drops a player whom orders given for the week loaded again
// still name: the load leaves them out, as it leaves out any order of a player the squad no
// longer lists, and the box that ends it names each.
void TestWeekImport::keptOrdersOfAPlayerGoneAreNamed() {
    openDemoGame();
    chooseDemoArchives();
    loadSecondWeek();
    if (QTest::currentTestFailed()) {
        return;
    }
    ClubRec& ash = state().ManagedClubs[0];
    ash.action(1) = ActionRec{ActionTransferList, QStringLiteral("Karl Jensen"), {}, 0, 0, 0};
    ash.Coaching[CoachMidSenior] = CoachingOrder{QStringLiteral("Karl Jensen"), 2};
    QVERIFY(WriteOrderforms());
    // His rows go from every table of Ash Vale's sheet; the week's report still names him.
    const QString zip = folder_->file(demo::demoSquadZipPath());
    QList<ZipMember> members = zipMembers(zip);
    for (ZipMember& member : members) {
        if (member.path == "ASHVSQUA.TXT") {
            QList<QByteArray> lines = member.content.split('\n');
            const qsizetype turn =
                lines.indexOf(turnLine(demo::demoSecondTurnId().toLatin1()) + '\r');
            QVERIFY(turn > 0);
            QList<QByteArray> squad = lines.first(turn);
            QCOMPARE(squad.removeIf(
                         [](const QByteArray& line) { return line.startsWith("Karl Jensen "); }),
                     6);
            member.content = (squad + lines.sliced(turn)).join('\n');
        }
    }
    QVERIFY(makeZip(zip, members));
    platform::MessageBoxHook().clear();

    click(child<QPushButton>(LoadTurn::instance(), "OKButton"));
    QCOMPARE(shownTitles(), QStringList{"Turn loaded again"});
    const platform::ShownMessage told = shown().first();
    look(told, QStringLiteral("orders_of_a_player_gone"));
    QVERIFY2(
        told.text.endsWith(
            "and the orders given for it are kept.\r\n\r\nThese orders given for the turn name "
            "players whom their clubs' squad sheets no longer list, and have been left "
            "out:\r\n- \"Ash Vale\": \"Karl Jensen\" in the team sheet of fixture 1\r\n- "
            "\"Ash Vale\": \"Karl Jensen\" in a coaching order\r\n- \"Ash Vale\": \"Karl "
            "Jensen\" in a player move\r\nPlease give them again as the "
            "sheets now stand."),
        qPrintable(told.text));
    QCOMPARE(state().ManagedClubs[0].action(1).Kind, Integer(ActionFree));
}

QMap<QString, QByteArray> TestWeekImport::secondWeekHistories() {
    if (!secondWeekHistories_) {
        const QString game = madeOnce_.filePath(QStringLiteral("second-week"));
        QDir(game).removeRecursively();  // what a failed attempt of an earlier test left
        [&] {
            QVERIFY(QDir().mkpath(game) && QDir::setCurrent(game));
            openDemoGame(game);
            chooseDemoArchives(game);
            click(child<QPushButton>(LoadTurn::instance(), "OKButton"));
            QCOMPARE(state().TurnId, demo::demoSecondTurnId());
            secondWeekHistories_ = historiesIn(game);
        }();
        resetProgram();
        platform::MessageBoxHook().clear();
        ClientModel::instance().reset();
        QDir::setCurrent(folder_->path());
    }
    return secondWeekHistories_.value_or(QMap<QString, QByteArray>{{"none", "made"}});
}

void TestWeekImport::failedMoveTakesEverythingBack_data() {
    QTest::addColumn<QString>("folder");  // where the file that cannot be moved lies
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("backup");  // both folders backed up, else overwritten
    QTest::addColumn<int>("retTurn");
    // Squadsheets is changed first: its files must come back from Weekly's failure.
    QTest::newRow("Weekly, backed up") << "Weekly"
                                       << "CODES.TXT" << true << 0;
    QTest::newRow("Weekly, overwritten") << "Weekly"
                                         << "CODES.TXT" << false << 0;
    QTest::newRow("Squadsheets, overwritten") << "Squadsheets"
                                              << "KMRSQUAD.TXT" << false << 0;
    QTest::newRow("Squadsheets, backed up") << "Squadsheets"
                                            << "KMRSQUAD.TXT" << true << 0;
    QTest::newRow("orderform not kept") << "Orderform"
                                        << "KMR.txt" << true << 1;
}

void TestWeekImport::failedMoveTakesEverythingBack() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, backup);
    QFETCH(int, retTurn);
    prepareImport(backup, retTurn);
    LoadTurn& dialog = LoadTurn::instance();
    const auto before = folderSnapshot(folder_->path());
    const int clubs = state().ClubCount();
    platform::MessageBoxHook().clear();
    ClientModel::instance().StatusLines.clear();
    {
        PinnedFile pinned(folder_->file(folder + "/" + name));
        QVERIFY(pinned.active());
        click(child<QPushButton>(dialog, "OKButton"));
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].title, QString("New turn not loaded"));
        QCOMPARE(shown()[0].icon, platform::Icon::Critical);
        QCOMPARE(shown()[0].text,
                 QString("The file %1 of last week in %2 could not be moved: %3.\r\n\r\n"
                         "Nothing has been changed: last week's files are where they were.")
                     .arg(name, folder_->file(folder), pinned.reason()));
    }
    // Last week whole: every file back in its place, no backup folder, nothing unpacked left.
    QCOMPARE(folderSnapshot(folder_->path()), before);
    QVERIFY(ClientModel::instance().StatusLines.isEmpty());
    QCOMPARE(state().ClubCount(), clubs);
    QCOMPARE(state().TurnId, demo::demoTurnId());
    QVERIFY(dialog.isVisible());

    // Once the file can move, the same import goes through.
    platform::MessageBoxHook().clear();
    click(child<QPushButton>(dialog, "OKButton"));
    QCOMPARE(shown().first().title, QString("New turn loaded !"));
    QCOMPARE(state().TurnId, demo::demoSecondTurnId());
}

namespace {

// The import of the chosen archives as Load Turn makes it, in a process of its own that ends at
// once, as a crash would, after step `stop` of the swap; counted back from its last step when
// `fromEnd`. True when it ended there.
bool importInAChild(int stop, bool fromEnd) {
    const WeekImportRequest request = WeekImportRequestOfPreferences();
    const pid_t child = ::fork();
    if (child == 0) {
        WeekSwapMoveHook() = [stop, fromEnd](int done, int last) {
            if (done == (fromEnd ? last - stop : stop)) {
                ::_exit(0);
            }
        };
        UnpackNewWeek(request);
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The hidden folders that an import unpacks into, full paths.
QStringList hiddenUnpackedFolders(const QString& game) {
    QStringList found;
    for (const char* folder : {"Squadsheets", "Weekly"}) {
        const QString path = game + u'/' + QLatin1String(folder);
        for (const QString& name :
             QDir(path).entryList({".new-week-??????"}, QDir::Dirs | QDir::Hidden)) {
            found << path + u'/' + name;
        }
    }
    return found;
}

// The files of the folders a swap changes, hidden ones included.
QMap<QString, QByteArray> swapFolders(const QString& game) {
    QMap<QString, QByteArray> files;
    for (const char* folder : {"Squadsheets", "Weekly", "Orderform"}) {
        for (auto [name, bytes] : folderSnapshot(game + "/" + folder).asKeyValueRange()) {
            files[QString::fromLatin1(folder) + "/" + name] = bytes;
        }
    }
    return files;
}

}  // namespace

void TestWeekImport::cutSwapIsPutRightAtTheNextStart_data() {
    QTest::addColumn<int>("stop");      // the step of the swap after which the process ends
    QTest::addColumn<bool>("fromEnd");  // counted back from its last step
    QTest::addColumn<bool>("backup");   // both folders backed up, else overwritten
    QTest::addColumn<int>("retTurn");
    QTest::addColumn<bool>("whole");  // the new week kept, else last week put back
    QTest::newRow("folders made, nothing moved") << 0 << false << true << 0 << false;
    QTest::newRow("the first file put aside") << 1 << false << false << 0 << false;
    QTest::newRow("last week's sheets aside, backed up") << 12 << false << true << 1 << false;
    QTest::newRow("half of the new week in") << 20 << true << false << 1 << false;
    QTest::newRow("every move made, not yet marked whole") << 1 << true << false << 0 << true;
    QTest::newRow("marked whole") << 0 << true << false << 1 << true;
    QTest::newRow("marked whole, backed up") << 0 << true << true << 0 << true;
}

// A crash at any step of the swap, then a start: the old week whole or the new week whole, no
// hidden folder and no journal left, and the manager told which.
void TestWeekImport::cutSwapIsPutRightAtTheNextStart() {
    QFETCH(int, stop);
    QFETCH(bool, fromEnd);
    QFETCH(bool, backup);
    QFETCH(int, retTurn);
    QFETCH(bool, whole);
    const auto newWeek = placePreparedImport(backup, retTurn);
    if (QTest::currentTestFailed()) {
        return;
    }
    const auto lastWeek = swapFolders(folder_->path());
    QVERIFY(newWeek != lastWeek);

    QVERIFY(importInAChild(stop, fromEnd));
    QVERIFY(QFile::exists(folder_->file(WeekSwapJournal::kFileName)));
    resetProgram();
    platform::MessageBoxHook().clear();
    QVERIFY(MainMenu::instance().StartUp());

    QVERIFY(!shown().isEmpty());
    QCOMPARE(shown()[0].title, whole ? QString("New turn loaded") : QString("New turn not loaded"));
    QVERIFY2(shown()[0].text.startsWith("Loading the new turn was cut short"),
             qPrintable(shown()[0].text));
    // The orderforms of a whole swap are written again by the start, without last week's
    // orders: the new turn's last steps have their own test.
    const auto withoutOrderforms = [](QMap<QString, QByteArray> files) {
        files.removeIf([](auto file) { return file.key().startsWith("Orderform/"); });
        return files;
    };
    if (whole) {
        QCOMPARE(withoutOrderforms(swapFolders(folder_->path())), withoutOrderforms(newWeek));
    } else {
        QCOMPARE(swapFolders(folder_->path()), lastWeek);
    }
    QVERIFY(!QFile::exists(folder_->file(WeekSwapJournal::kFileName)));
    QCOMPARE(state().TurnId, whole ? demo::demoSecondTurnId() : demo::demoTurnId());
    QCOMPARE(state().ClubCount(), 3);
}

void TestWeekImport::journalOfHandWrittenBytes_data() {
    QTest::addColumn<QString>("journal");
    QTest::addColumn<bool>("read");  // else refused, and nothing touched
    QTest::newRow("cut after two moves") << "cut.json" << true;
    QTest::newRow("not a journal") << "not_json.json" << false;
    QTest::newRow("a path out of the game folder") << "outside.json" << false;
    QTest::newRow("deletes a folder of the game") << "drops_weekly.json" << false;
    QTest::newRow("of a later version") << "version_2.json" << false;
}

// A journal as the hand-written bytes hold it: one that is read puts the moves it made back;
// one that is refused leaves every file where it is and says why.
void TestWeekImport::journalOfHandWrittenBytes() {
    QFETCH(QString, journal);
    QFETCH(bool, read);
    // Last week's CODES.TXT aside, the new one moved in; the new sheet still waits to go in.
    QVERIFY(writeTestFile(folder_->file("Weekly/.last-week-Ab3dE9/CODES.TXT"), "last week"));
    QVERIFY(writeTestFile(folder_->file("Weekly/CODES.TXT"), "new week"));
    QVERIFY(writeTestFile(folder_->file("Squadsheets/.new-week-Xy7Zq1/KMRSQUAD.TXT"), "new"));
    QVERIFY(writeTestFile(folder_->file("Squadsheets/KMRSQUAD.TXT"), "last week's sheet"));
    QVERIFY(QDir().mkpath(folder_->file("Squadsheets/.last-week-Qr5sT0")));
    QVERIFY(QDir().mkpath(folder_->file("Weekly/.new-week-Mn2Op4")));
    QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/data/week_swap/") + journal,
                folder_->file(WeekSwapJournal::kFileName));
    const auto before = folderSnapshot(folder_->path());

    const CutWeekSwapRepair repair = RepairCutWeekSwap();
    if (!read) {
        QCOMPARE(repair.kind, CutWeekSwapRepair::Kind::Unreadable);
        QVERIFY(!repair.problem.isEmpty());
        QCOMPARE(folderSnapshot(folder_->path()), before);
        TellOfCutWeekSwap(repair);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].title, QString("New turn not repaired"));
        QVERIFY(shown()[0].text.contains(repair.problem));
        return;
    }
    QCOMPARE(repair.kind, CutWeekSwapRepair::Kind::TakenBack);
    QVERIFY(repair.stuck.isEmpty());
    QCOMPARE(folderSnapshot(folder_->path()),
             (QMap<QString, QByteArray>{{"Squadsheets", "<dir>"},
                                        {"Squadsheets/KMRSQUAD.TXT", "last week's sheet"},
                                        {"Weekly", "<dir>"},
                                        {"Weekly/CODES.TXT", "last week"},
                                        {"game.ini", before.value("game.ini")}}));
}

void TestWeekImport::journalOfTheWeekSentAgain_data() {
    QTest::addColumn<QString>("journal");
    QTest::addColumn<bool>("everyMove");   // every move made, else cut after the first two
    QTest::addColumn<QString>("problem");  // why it is refused; empty when it is read
    // The lines that name the orders not kept, as the box shows them: the journal's own where
    // none are given.
    QTest::addColumn<QStringList>("notKeptShown");
    QTest::newRow("orderforms written anew, cut before they went in")
        << "week_again_forms.json" << false << "" << QStringList();
    QTest::newRow("orderforms written anew, every move made")
        << "week_again_forms.json" << true << "" << QStringList();
    QTest::newRow("orderforms written anew with their digests, every move made")
        << "week_again_forms_digests.json" << true << "" << QStringList();
    // A journal edited since: what it names is quoted again from what it holds.
    QTest::newRow("orders not kept naming what turns or hides the text")
        << "orders_not_kept_turned.json" << true << ""
        << QStringList{
               "- (a text of 9 characters, not shown): \"Away versus Northbridge United "
               "in the Premier Division\"",
               "- \"Ash Vale\": (a text of 50 characters, not shown)",
               "- \"Ash \"\"Vale\"\"\": \"Away versus Kingsmoor in the Cup\"",
               "- (a text of 25 characters, not shown)"};
    QTest::newRow("orderforms written anew with a digest in capitals")
        << "forms_anew_digest_upper_case.json" << true
        << "its list \"formsWrittenAnew\" holds something other than orderforms with their "
           "digests"
        << QStringList();
    QTest::newRow("orderforms written anew naming a squad sheet")
        << "forms_anew_not_a_form.json" << true
        << "its list \"formsWrittenAnew\" names \"Squadsheets/ASHVSQUA.TXT\", which is no "
           "orderform"
        << QStringList();
    QTest::newRow("last steps marked with a text")
        << "last_steps_not_a_mark.json" << true << "its mark \"lastStepsMade\" is not true or false"
        << QStringList();
    QTest::newRow("orders not kept holding a line break")
        << "orders_not_kept_line_break.json" << false
        << "its list \"ordersNotKept\" holds something other than a line of text" << QStringList();
    QTest::newRow("orders not kept that are no text")
        << "orders_not_kept_not_text.json" << false
        << "its list \"ordersNotKept\" holds something other than a line of text" << QStringList();
    QTest::newRow("orderforms written anew by a new week's swap")
        << "forms_written_anew_new_week.json" << true
        << "its list \"staging\" names the folder \"Orderform/.new-week-Pq8Rs2\", which no swap "
           "makes"
        << QStringList();
}

// The week loaded, sent again, swaps its orderforms written anew in with its sheets: a start after
// a crash takes them back with the sheets, or, every move made, keeps them and says which orders
// of matches no longer listed they do not keep. Only that swap writes orderforms anew.
void TestWeekImport::journalOfTheWeekSentAgain() {
    QFETCH(QString, journal);
    QFETCH(bool, everyMove);
    QFETCH(QString, problem);
    QFETCH(QStringList, notKeptShown);
    if (notKeptShown.isEmpty()) {
        notKeptShown = {
            "- \"Ash Vale\": \"Away versus Northbridge United in the Premier Division\""};
    }
    const QString sheet = "Squadsheets/ASHVSQUA.TXT";
    const QString form = "Orderform/ASHV.txt";
    QVERIFY(writeTestFile(folder_->file("Squadsheets/.last-week-Qr5sT0/ASHVSQUA.TXT"), "sent"));
    QVERIFY(writeTestFile(folder_->file("Orderform/.last-week-Tu9Vw3/ASHV.txt"), "as saved"));
    const QString newSheet = everyMove ? sheet : "Squadsheets/.new-week-Xy7Zq1/ASHVSQUA.TXT";
    const QString newForm = everyMove ? form : "Orderform/.new-week-Pq8Rs2/ASHV.txt";
    QVERIFY(writeTestFile(folder_->file(newSheet), "sent again"));
    QVERIFY(writeTestFile(folder_->file(newForm), "on their matches"));
    QVERIFY(QDir().mkpath(folder_->file("Squadsheets/.new-week-Xy7Zq1")));
    QVERIFY(QDir().mkpath(folder_->file("Orderform/.new-week-Pq8Rs2")));
    QVERIFY(QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/data/week_swap/") + journal,
                        folder_->file(WeekSwapJournal::kFileName)));
    const auto before = folderSnapshot(folder_->path());

    const CutWeekSwapRepair repair = RepairCutWeekSwap();
    if (!problem.isEmpty()) {
        QCOMPARE(repair.kind, CutWeekSwapRepair::Kind::Unreadable);
        QCOMPARE(repair.problem, problem);
        QCOMPARE(folderSnapshot(folder_->path()), before);
        return;
    }
    const QMap<QString, QByteArray> after = folderSnapshot(folder_->path());
    if (!everyMove) {
        QCOMPARE(repair.kind, CutWeekSwapRepair::Kind::TakenBack);
        QCOMPARE(after.value(sheet), QByteArray("sent"));
        QCOMPARE(after.value(form), QByteArray("as saved"));
    } else {
        QCOMPARE(repair.kind, CutWeekSwapRepair::Kind::Finished);
        QVERIFY(repair.weekAgain);
        QCOMPARE(repair.ordersNotKept, notKeptShown);
        QCOMPARE(after.value(sheet), QByteArray("sent again"));
        QCOMPARE(after.value(form), QByteArray("on their matches"));
        if (journal == u"week_again_forms_digests.json") {
            // The forms written anew, as the offer of orders held aside meanwhile takes them.
            QCOMPARE(repair.journal.formsWrittenAnew.size(), 2);
            QCOMPARE(repair.journal.formsWrittenAnew[0].path, folder_->file(form));
            QCOMPARE(
                repair.journal.formsWrittenAnew[0].before.toHex(),
                QByteArray("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"));
            QCOMPARE(
                repair.journal.formsWrittenAnew[0].after.toHex(),
                QByteArray("60303ae22b998861bce3b28f33eec1be758a213c86c93c076dbe9f558c11c752"));
            QVERIFY(repair.journal.formsWrittenAnew[1].before.isEmpty());
            QCOMPARE(repair.journal.lastStepsMade, std::optional(false));
        }
        NewTurnSteps steps;
        steps.clubs = true;
        TellOfCutWeekSwap(repair, steps);
        QCOMPARE(shown().size(), 1);
        const QString text = shown()[0].text;
        QVERIFY2(text.contains((notKeptShown.size() == 1
                                    ? QStringLiteral("The orders given for this match are not "
                                                     "kept, as the squad sheets sent again no "
                                                     "longer list it:\r\n")
                                    : QStringLiteral("The orders given for these matches are not "
                                                     "kept, as the squad sheets sent again no "
                                                     "longer list them:\r\n")) +
                               notKeptShown.join("\r\n") +
                               "\r\nThe orders of the other matches stay with their matches."),
                 qPrintable(text));
        QVERIFY(!text.contains(QChar(0x202e)) && !text.contains(QChar(0x1b)));
    }
    // Nothing of the swap is left behind.
    for (const QString& name : after.keys()) {
        QVERIFY2(!name.contains("/.new-week-") && !name.contains("/.last-week-"), qPrintable(name));
    }
}

// A release before this one wrote the journal of the week loaded, sent again, naming the hidden
// folder of Orderform its forms are written anew into before it said that the week was that week:
// cut there, before any move, the start takes the unpacking back as any other, rather than
// refusing the journal and naming the folders at every later start.
void TestWeekImport::journalNamingFormsAnewBeforeTheWeekIsTakenBack() {
    const QMap<QString, QByteArray> inPlace{{"Squadsheets/ASHVSQUA.TXT", "sent"},
                                            {"Weekly/CODES.TXT", "last week"},
                                            {"Orderform/ASHV.txt", "as saved"}};
    for (auto [path, bytes] : inPlace.asKeyValueRange()) {
        QVERIFY(writeTestFile(folder_->file(path), bytes));
    }
    const auto before = folderSnapshot(folder_->path());
    for (const char* unpacked :
         {"Squadsheets/.new-week-Xy7Zq1/ASHVSQUA.TXT", "Weekly/.new-week-Wk3Lm4/CODES.TXT",
          "Orderform/.new-week-Pq8Rs2/ASHV.txt"}) {
        QVERIFY(writeTestFile(folder_->file(unpacked), "sent again"));
    }
    QVERIFY(
        QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/data/week_swap/forms_unpacking_unsaid.json"),
                    folder_->file(WeekSwapJournal::kFileName)));

    const CutWeekSwapRepair repair = RepairCutWeekSwap();
    QVERIFY2(repair.problem.isEmpty(), qPrintable(repair.problem));
    QCOMPARE(repair.kind, CutWeekSwapRepair::Kind::TakenBack);
    QVERIFY(repair.unpackingOnly);
    QVERIFY(!repair.holdsWeekBack());
    QCOMPARE(folderSnapshot(folder_->path()), before);
    TellOfCutWeekSwap(repair);
    QCOMPARE(shown().size(), 0);
    QCOMPARE(RepairCutWeekSwap().kind, CutWeekSwapRepair::Kind::None);
}

void TestWeekImport::weekSentAgainJournalMarkedLastStepsMade_data() {
    QTest::addColumn<QString>("journal");  // a file of data/week_swap
    // The journal holds the mark, not yet made, as Load Turn writes it.
    QTest::addColumn<bool>("markWritten");
    QTest::newRow("the mark as Load Turn writes it") << "week_again_forms_digests.json" << true;
    QTest::newRow("no mark, as the release before wrote it") << "week_again_forms.json" << false;
}

// Once the load after the swap of the week loaded, sent again, has made its last steps, its
// journal says so: it then reads as it did, but for the mark, whole at every moment. Where the
// mark stands as Load Turn writes it only its word changes; a journal without it gets it.
void TestWeekImport::weekSentAgainJournalMarkedLastStepsMade() {
    QFETCH(QString, journal);
    QFETCH(bool, markWritten);
    QVERIFY(writeTestFile(folder_->file("Squadsheets/ASHVSQUA.TXT"), "sent again"));
    QVERIFY(writeTestFile(folder_->file("Orderform/ASHV.txt"), "on their matches"));
    const QString path = folder_->file(WeekSwapJournal::kFileName);
    const QByteArray written =
        readTestFile(QStringLiteral(TEST_SOURCE_DIR "/data/week_swap/") + journal);
    QVERIFY(writeTestFile(path, written));
    const CutWeekSwapRepair repair = RepairCutWeekSwap();
    QCOMPARE(repair.kind, CutWeekSwapRepair::Kind::Finished);
    QVERIFY(repair.weekAgain);
    QCOMPARE(repair.journal.lastStepsMade.has_value(), markWritten);

    // While the marked journal is written, the journal in place is the one read, whole.
    std::optional<WeekSwapRecord> asItStood;
    std::optional<WeekSwapRecord> asWritten;
    platform::AtomicFileWriter::beforeRename() = [&](const QString& temporary) {
        asItStood = ReadWeekSwapJournal(path, folder_->path());
        asWritten = ReadWeekSwapJournal(temporary, folder_->path());
    };
    QStringList steps;
    platform::StepDoneHook() = [&](const QString& step) { steps << step; };
    NoteWeekAgainStepsMade(repair);
    platform::AtomicFileWriter::beforeRename() = nullptr;
    platform::StepDoneHook() = nullptr;
    QCOMPARE(steps, QStringList{"journal says the week again is loaded"});
    QVERIFY(asItStood && asWritten);
    QCOMPARE(asItStood->lastStepsMade, repair.journal.lastStepsMade);
    QCOMPARE(asWritten->lastStepsMade, std::optional(true));

    const std::optional<WeekSwapRecord> marked = ReadWeekSwapJournal(path, folder_->path());
    QVERIFY(marked);
    QCOMPARE(marked->lastStepsMade, std::optional(true));
    WeekSwapRecord expected = repair.journal;
    expected.lastStepsMade = true;
    QCOMPARE(marked->moves, expected.moves);
    QCOMPARE(marked->folders + marked->dropped + marked->staging + marked->unpacked,
             expected.folders + expected.dropped + expected.staging + expected.unpacked);
    QCOMPARE(marked->turn, expected.turn);
    QCOMPARE(marked->whole, expected.whole);
    QVERIFY(marked->weekAgain);
    QCOMPARE(marked->ordersNotKept, expected.ordersNotKept);
    QCOMPARE(marked->formsWrittenAnew.size(), expected.formsWrittenAnew.size());
    for (qsizetype i = 0; i < expected.formsWrittenAnew.size(); ++i) {
        QCOMPARE(marked->formsWrittenAnew[i].path, expected.formsWrittenAnew[i].path);
        QCOMPARE(marked->formsWrittenAnew[i].before, expected.formsWrittenAnew[i].before);
        QCOMPARE(marked->formsWrittenAnew[i].after, expected.formsWrittenAnew[i].after);
    }
    const QByteArray bytes = readTestFile(path);
    if (markWritten) {
        QCOMPARE(bytes, QByteArray(written).replace("\"lastStepsMade\": false",
                                                    "\"lastStepsMade\": true"));
    } else {
        QJsonObject object = QJsonDocument::fromJson(written).object();
        object.insert("lastStepsMade", true);
        QCOMPARE(QJsonDocument::fromJson(bytes).object(), object);
    }
}

namespace {

// A journal's turn, as a hostile journal's test gives it: "turn:TEXT" among its entries.
QString turnOf(const QStringList& entries) {
    for (const QString& entry : entries) {
        if (entry.startsWith(u"turn:")) {
            return entry.mid(5);
        }
    }
    return QString();
}

// The journal at `path` with `turn` in place of its own.
bool setJournalTurn(const QString& path, const QString& turn) {
    QJsonObject journal = QJsonDocument::fromJson(readTestFile(path)).object();
    journal.insert(QStringLiteral("turn"), turn);
    return QFile::remove(path) && writeTestFile(path, QJsonDocument(journal).toJson());
}

// The entries a hostile journal's test puts into the game folder beside the journal:
// "file:PATH=TEXT", "dir:PATH", "fifo:PATH", "link:PATH=TARGET" with TARGET a path in
// `outside`, and "sheets:" for the demo game's squad sheets ("turn:" is the journal's).
bool placeEntries(const QString& game, const QString& outside, const QStringList& entries) {
    for (const QString& entry : entries) {
        const QString kind = entry.section(u':', 0, 0);
        if (kind == u"turn") {
            continue;
        }
        const QString rest = entry.section(u':', 1);
        const QString path = game + u'/' + rest.section(u'=', 0, 0);
        const QString value = rest.section(u'=', 1);
        QDir().mkpath(QFileInfo(path).absolutePath());
        bool made = false;
        if (kind == u"file") {
            made = writeTestFile(path, value.toUtf8());
        } else if (kind == u"dir") {
            made = QDir().mkpath(path);
        } else if (kind == u"fifo") {
            made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        } else if (kind == u"link") {
            made = QFile::link(outside + u'/' + value, path);
        } else if (kind == u"sheets") {
            made = demo::writeDemoSquadSheets(game);
        }
        if (!made) {
            return false;
        }
    }
    return true;
}

}  // namespace

void TestWeekImport::hostileJournalTouchesNothing_data() {
    QTest::addColumn<QString>("journal");  // a file of data/week_swap, or none
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("problem");  // what the refusal names
    QTest::newRow("a dropped folder that is a link out of the game")
        << "link_dropped.json" << QStringList{"link:Weekly/.last-week-Lk1aaa=precious"}
        << "the folder \"Weekly/.last-week-Lk1aaa\" is a link";
    QTest::newRow("an unpacked folder that is a link out: a sheet taken out")
        << "link_staging.json" << QStringList{"link:Squadsheets/.new-week-Lk2bbb=empty"}
        << "the folder \"Squadsheets/.new-week-Lk2bbb\" is a link";
    QTest::newRow("a folder aside that is a link out: a file pulled in")
        << "link_aside.json" << QStringList{"link:Weekly/.last-week-Lk3ccc=secrets"}
        << "the folder \"Weekly/.last-week-Lk3ccc\" is a link";
    QTest::newRow("a folder aside in a linked Orderform that is a link itself")
        << "link_orderform.json" << QStringList{"link:Orderform=forms"}
        << "the folder \"Orderform/.last-week-Lk4ddd\" is a link";
    QTest::newRow("an orderform moved into an unpacked folder")
        << "orderform_staging.json"
        << QStringList{"file:Orderform/ASHV.txt=orders", "dir:Orderform/.new-week-Ab1Cd2"}
        << "names the folder \"Orderform/.new-week-Ab1Cd2\", which no swap makes";
    QTest::newRow("a hidden folder of the manager's that looks alike")
        << "look_alike.json" << QStringList{"file:Weekly/.last-week-notes/mine.txt=mine"}
        << "names the folder \"Weekly/.last-week-notes\", which no swap makes";
    QTest::newRow("a swap's folder at the top of the game folder")
        << "root_hidden.json" << QStringList{"file:.last-week-Ab3dE9/mine.txt=mine"}
        << "the path \".last-week-Ab3dE9\" is not one of the places a swap works in";
    QTest::newRow("an empty folder of the manager's")
        << "empty_folder.json" << QStringList{"dir:Squadsheets/Archive"}
        << "names the folder \"Squadsheets/Archive\", which no swap makes";
    QTest::newRow("a move that renames")
        << "renamed_move.json" << QStringList{} << "is not one a swap makes";
    QTest::newRow("moves that are not pairs")
        << "wrong_types.json" << QStringList{}
        << "its list \"moves\" holds something other than pairs of paths";
    QTest::newRow("a path through ..")
        << "dot_dot.json" << QStringList{"file:Orderform/ASHV.txt=orders"}
        << "the path \"Weekly/../Orderform/ASHV.txt\" does not lead to a place inside the game "
           "folder";
    QTest::newRow("a pipe in the journal's place")
        << "" << QStringList{"fifo:.load-turn-journal"} << "it is not a plain file";
    QTest::newRow("a link in the journal's place")
        << "" << QStringList{"link:.load-turn-journal=cut.json"} << "it is a link";
    QTest::newRow("a folder in the journal's place")
        << "" << QStringList{"dir:.load-turn-journal"} << "it is not a plain file";
    // The unpacked files it names are what a clean-up removes: never last week's.
    QTest::newRow("an unpacked file that is last week's aside")
        << "unpacked_outside.json" << QStringList{"file:Weekly/.last-week-Ab3dE9/CODES.TXT=last"}
        << "its list \"unpacked\" names \"Weekly/.last-week-Ab3dE9/CODES.TXT\", which no swap "
           "unpacks";
    QTest::newRow("a count of files put back that is no count")
        << "taken_back_not_a_count.json"
        << QStringList{"file:Weekly/.last-week-Ab3dE9/CODES.TXT=last"}
        << "its count \"takenBack\" is not a count of files";
    QTest::newRow("a count of files aside that is more than a swap moves")
        << "aside_not_a_count.json" << QStringList{"file:Weekly/.last-week-Ab3dE9/CODES.TXT=last"}
        << "its count \"asideAtTakeBack\" is not a count of files";
    // A count past the files the swap put aside would have the box say that a start before put
    // back files no swap moved.
    const QStringList threeAside{"file:Weekly/.last-week-Ab3dE9/CODES.TXT=last codes",
                                 "file:Weekly/.last-week-Ab3dE9/NEWS.TXT=last news",
                                 "file:Weekly/.last-week-Ab3dE9/TABLES.TXT=last tables",
                                 "file:Weekly/NEWS.TXT=new news",
                                 "file:Weekly/CLUBSQUA.TXT=new clubs"};
    QTest::newRow("a count of files aside past those the swap put aside")
        << "aside_past_moves.json" << threeAside
        << "its count \"asideAtTakeBack\" says 4 of last week's files stood aside, but it moved "
           "only 3 of them";
    QTest::newRow("a count of files aside below nought")
        << "aside_below_nought.json" << threeAside
        << "its count \"asideAtTakeBack\" is not a count of files";
    QTest::newRow("a count of files aside that is a text")
        << "aside_a_text.json" << threeAside
        << "its count \"asideAtTakeBack\" is not a count of files";
    QTest::newRow("a mark of every move undone that is no mark")
        << "undone_not_a_mark.json" << QStringList{"file:Weekly/.last-week-Ab3dE9/CODES.TXT=last"}
        << "its mark \"undone\" is not true or false";
    QTest::newRow("a turn that is not a text")
        << "turn_not_text.json" << QStringList{"file:Weekly/.last-week-Ab3dE9/CODES.TXT=last"}
        << "its turn is not a text";
    // A finished swap's journal of another turn than the squad sheets' (one of another game
    // folder, or put back from a copy made weeks ago) would clear the week's orders.
    QTest::newRow("a whole swap of another turn")
        << "other_turn.json"
        << QStringList{"sheets:", "file:Weekly/.last-week-Ab3dE9/CODES.TXT=last week"}
        << "it is the journal of the turn \"Turn 99 of another game\", but the squad sheets in "
           "Squadsheets are of the turn";
    QTest::newRow("a swap of another turn whose every new file is in place")
        << "other_turn_not_whole.json"
        << QStringList{"sheets:", "file:Weekly/.last-week-Ab3dE9/CODES.TXT=last week",
                       "dir:Weekly/.new-week-Mn2Op4"}
        << "it is the journal of the turn \"Turn 99 of another game\"";
    // A journal's turn is shown only when it is short plain text: never a page of it, nor words
    // that would read as the program's own.
    const QStringList otherTurn{"sheets:", "file:Weekly/.last-week-Ab3dE9/CODES.TXT=last week"};
    QTest::newRow("a turn longer than any turn")
        << "other_turn.json" << otherTurn + QStringList{"turn:" + QString(101, u'7')}
        << "its turn is a text of 101 characters, longer than any turn";
    QTest::newRow("a turn of a million characters")
        << "other_turn.json" << otherTurn + QStringList{"turn:" + QString(1000000, u'7')}
        << "its turn is a text of 1000000 characters, longer than any turn";
    const QString lines = QStringLiteral("12/06/2026\r\n\r\nEvery file is in its place.");
    QTest::newRow("a turn whose lines read as the program's own")
        << "other_turn.json" << otherTurn + QStringList{"turn:" + lines}
        << QStringLiteral(
               "it is the journal of the turn (a text of %1 characters, not shown), but "
               "the squad sheets in Squadsheets are of the turn \"%2\"")
               .arg(lines.size())
               .arg(demo::demoTurnId());
    const QString turnedAround = QChar(0x202E) + QStringLiteral("42 nruT");
    QTest::newRow("a turn that turns the text around")
        << "other_turn.json" << otherTurn + QStringList{"turn:" + turnedAround}
        << QStringLiteral("it is the journal of the turn (a text of %1 characters, not shown)")
               .arg(turnedAround.size());
}

// A journal that is not one a swap writes, or in a place a swap's is not, is refused: nothing
// inside the game folder or outside it moves, and the box names what is wrong.
void TestWeekImport::hostileJournalTouchesNothing() {
    QFETCH(QString, journal);
    QFETCH(QStringList, entries);
    QFETCH(QString, problem);
    QTemporaryDir outside;
    QVERIFY(writeTestFile(outside.filePath("precious/keep.txt"), "outside"));
    QVERIFY(QDir().mkpath(outside.filePath("empty")));
    QVERIFY(writeTestFile(outside.filePath("secrets/SECRET.TXT"), "not the game's"));
    // The manager's orderforms on another disk, where a folder of the swap's name leads on.
    QVERIFY(writeTestFile(outside.filePath("forms/ASHV.txt"), "orders"));
    QVERIFY(QFile::link(outside.filePath("precious"), outside.filePath("forms/.last-week-Lk4ddd")));
    QVERIFY(QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/data/week_swap/cut.json"),
                        outside.filePath("cut.json")));
    QVERIFY(writeTestFile(folder_->file("Weekly/CODES.TXT"), "this week"));
    QVERIFY(writeTestFile(folder_->file("Squadsheets/KMRSQUAD.TXT"), "this week's sheet"));
    QVERIFY(placeEntries(folder_->path(), outside.path(), entries));
    if (!journal.isEmpty()) {
        QVERIFY(QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/data/week_swap/") + journal,
                            folder_->file(WeekSwapJournal::kFileName)));
    }
    const QString turn = turnOf(entries);
    if (!turn.isEmpty()) {
        QVERIFY(setJournalTurn(folder_->file(WeekSwapJournal::kFileName), turn));
    }
    const auto game = folderSnapshot(folder_->path());
    const auto elsewhere = folderSnapshot(outside.path());

    ::alarm(kOutcomeCeilingMs / 1000);  // a start that waits on a pipe would wait for ever
    const CutWeekSwapRepair repair = RepairCutWeekSwap();
    ::alarm(0);
    QCOMPARE(repair.kind, CutWeekSwapRepair::Kind::Unreadable);
    QVERIFY2(repair.problem.contains(problem), qPrintable(repair.problem));
    QCOMPARE(folderSnapshot(folder_->path()), game);
    QCOMPARE(folderSnapshot(outside.path()), elsewhere);
    TellOfCutWeekSwap(repair);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("New turn not repaired"));
    QVERIFY(shown()[0].text.contains(repair.problem));
    if (!turn.trimmed().isEmpty()) {
        QVERIFY(!shown()[0].text.contains(turn));
    }
}

void TestWeekImport::journalThroughALinkedFolder_data() {
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QString>("linked");      // the folder of the game that leads to `disk`
    QTest::addColumn<QStringList>("before");  // on the other disk: "PATH=TEXT", "PATH/" a folder
    QTest::addColumn<QStringList>("after");   // what it holds after the start, as snapshots
    QTest::addColumn<QStringList>("weekly");  // the same of the game's Weekly, before and after
    QTest::newRow("the orderforms on another disk, a whole swap")
        << "link_orderform.json"
        << "Orderform"
        << QStringList{"KMR.txt=this week", ".last-week-Lk4ddd/ASHV.txt=last week's orders"}
        << QStringList{"KMR.txt=this week"} << QStringList{};
    QTest::newRow("the squad sheets on another disk, a swap cut short")
        << "cut.json"
        << "Squadsheets"
        << QStringList{".new-week-Xy7Zq1/KMRSQUAD.TXT=new", "KMRSQUAD.TXT=last week's sheet",
                       ".last-week-Qr5sT0/"}
        << QStringList{"KMRSQUAD.TXT=last week's sheet"}
        << QStringList{".last-week-Ab3dE9/CODES.TXT=last week", "CODES.TXT=new week",
                       ".new-week-Mn2Op4/"};
}

// Squadsheets, Weekly and Orderform may be links to another disk, as a manager may set them up:
// the swap worked through the link, and the start puts its journal right through it too.
void TestWeekImport::journalThroughALinkedFolder() {
    QFETCH(QString, journal);
    QFETCH(QString, linked);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, weekly);
    QTemporaryDir disk;
    const auto files = [](const QString& folder) {
        QStringList list = entriesIn(folder);
        list.removeIf([](const QString& entry) { return entry.endsWith(u"=<dir>"); });
        return list;
    };
    QVERIFY(placeEntries(disk.path(), before));
    QVERIFY(placeEntries(folder_->file("Weekly"), weekly));
    QVERIFY(QDir(folder_->file(linked)).removeRecursively());
    QVERIFY(QFile::link(disk.path(), folder_->file(linked)));
    QVERIFY(QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/data/week_swap/") + journal,
                        folder_->file(WeekSwapJournal::kFileName)));

    const CutWeekSwapRepair repair = RepairCutWeekSwap();
    QVERIFY2(repair.problem.isEmpty(), qPrintable(repair.problem));
    QCOMPARE(repair.kind, weekly.isEmpty() ? CutWeekSwapRepair::Kind::Finished
                                           : CutWeekSwapRepair::Kind::TakenBack);
    QCOMPARE(files(disk.path()), after);
    QCOMPARE(QFileInfo(folder_->file(linked)).symLinkTarget(), disk.path());
    if (!weekly.isEmpty()) {
        QCOMPARE(files(folder_->file("Weekly")), QStringList{"CODES.TXT=last week"});
        QVERIFY(!QFile::exists(folder_->file(WeekSwapJournal::kFileName)));
    }
    QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{after.first().section(u'=', 0, 0)});
}

void TestWeekImport::repairWithNothingToPutBackSaysSo_data() {
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QStringList>("files");  // in Weekly before the start: "NAME=TEXT"
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("weekly");  // what Weekly holds afterwards
    QTest::addColumn<QString>("told");
    QTest::newRow("cut before any move")
        << "nothing_moved.json"
        << QStringList{"NEWS.TXT=last week's news", ".new-week-Mn2Op4/NEWS.TXT=new news",
                       ".last-week-Ab3dE9/"}
        << "New turn not loaded" << QStringList{"NEWS.TXT=last week's news"}
        << "No file had been moved yet, so every folder is as it was";
    // The swap went through and its hidden folders are gone; the journal, restored or edited,
    // says it is not whole: nothing can go back, and the new week is kept.
    QTest::newRow("a finished swap's journal marked not whole")
        << "finished_not_whole.json" << QStringList{"NEWS.TXT=new news"} << "New turn loaded"
        << QStringList{"NEWS.TXT=new news"}
        << "Every file of the new turn was already in its place, so the new turn is kept";
    // Last week's files gone as well: taking the new week out would leave no week. The journal
    // is refused and every file stays where it is.
    QTest::newRow("a new file deleted since, and the folder it came from")
        << "new_file_gone.json" << QStringList{"CODES.TXT=new codes"} << "New turn not repaired"
        << QStringList{"CODES.TXT=new codes"}
        << "last week's files it would put back are neither where they were nor where it put "
           "them, so taking the new turn out would leave no week in their place: "
           "\"Weekly/CODES.TXT\", \"Weekly/NEWS.TXT\"";
    // A start before this one put most of last week back and stopped at something in the way,
    // which the manager has since moved: this start has nothing left to put back.
    QTest::newRow("a take-back that a start before ended short")
        << "taken_back.json"
        << QStringList{"CODES.TXT=last codes", "NEWS.TXT=last week's news",
                       "TABLES.TXT=last tables", ".new-week-Mn2Op4/NEWS.TXT=new news",
                       ".new-week-Mn2Op4/CLUBSQUA.TXT=new clubs"}
        << "New turn not loaded"
        << QStringList{"CODES.TXT=last codes", "NEWS.TXT=last week's news",
                       "TABLES.TXT=last tables"}
        << "A start before this one put back 3 of last week's files; this start found nothing "
           "more in the way";
    // A start before this one put every file back and was killed in its clean-up: a new file it
    // had put back aside is gone, and last week's file of its name stands in its place, which is
    // no sign that the new file was there.
    QTest::newRow("a take-back's clean-up cut short")
        << "clean_up_cut.json"
        << QStringList{"CODES.TXT=last codes", "NEWS.TXT=last week's news",
                       "TABLES.TXT=last tables", ".new-week-Mn2Op4/CLUBSQUA.TXT=new clubs",
                       ".last-week-Ab3dE9/"}
        << "New turn not loaded"
        << QStringList{"CODES.TXT=last codes", "NEWS.TXT=last week's news",
                       "TABLES.TXT=last tables"}
        << "A start before this one put back 3 of last week's files; this start found nothing "
           "more in the way";
    // Killed once every file was back, before the journal could say so.
    QTest::newRow("a take-back killed once every file was back")
        << "aside_counted.json"
        << QStringList{"CODES.TXT=last codes", "NEWS.TXT=last week's news",
                       "TABLES.TXT=last tables", ".new-week-Mn2Op4/NEWS.TXT=new news",
                       ".new-week-Mn2Op4/CLUBSQUA.TXT=new clubs"}
        << "New turn not loaded"
        << QStringList{"CODES.TXT=last codes", "NEWS.TXT=last week's news",
                       "TABLES.TXT=last tables"}
        << "A start before this one put back 3 of last week's files; this start found nothing "
           "more in the way";
    QTest::newRow("last week's files tidied away, a new file moved back by hand")
        << "last_week_gone.json"
        << QStringList{"CODES.TXT=new codes", ".new-week-Mn2Op4/NEWS.TXT=new news"}
        << "New turn not repaired"
        << QStringList{".new-week-Mn2Op4=<dir>", ".new-week-Mn2Op4/NEWS.TXT=new news",
                       "CODES.TXT=new codes"}
        << "so taking the new turn out would leave no week in their place";
}

// The box says what the start did with a journal: never that files were put back when none was.
void TestWeekImport::repairWithNothingToPutBackSaysSo() {
    QFETCH(QString, journal);
    QFETCH(QStringList, files);
    QFETCH(QString, title);
    QFETCH(QStringList, weekly);
    QFETCH(QString, told);
    QVERIFY(placeEntries(folder_->file("Weekly"), files));
    QVERIFY(QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/data/week_swap/") + journal,
                        folder_->file(WeekSwapJournal::kFileName)));
    const CutWeekSwapRepair repair = RepairCutWeekSwap();
    QCOMPARE(repair.movedBack, 0);
    QCOMPARE(entriesIn(folder_->file("Weekly")), weekly);
    // A finished swap's journal stays until the load has made the new turn's last steps, and a
    // refused one until the manager deals with it.
    QCOMPARE(QFile::exists(folder_->file(WeekSwapJournal::kFileName)),
             repair.kind != CutWeekSwapRepair::Kind::TakenBack);
    TellOfCutWeekSwap(repair);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, title);
    QVERIFY2(shown()[0].text.contains(told), qPrintable(shown()[0].text));
    QVERIFY2(!shown()[0].text.contains("have been put back"), qPrintable(shown()[0].text));
}

void TestWeekImport::takeBackCountsItsFilesTruly_data() {
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QStringList>("files");  // in Weekly before the start: "NAME=TEXT"
    // Something in Weekly that stops the first start's take-back, moved away before a second.
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QStringList>("told");    // by each start
    QTest::addColumn<QStringList>("weekly");  // what Weekly holds at the end
    // The mark that every move is undone, which the files do not bear out (a journal restored
    // from a copy, or edited): the take-back is made as any other, and last week's files waiting
    // aside are put back, never removed with the hidden folder.
    QTest::newRow("a mark that every move is undone, which the files deny")
        << "undone_not_so.json"
        << QStringList{".last-week-Ab3dE9/CODES.TXT=last codes",
                       ".last-week-Ab3dE9/NEWS.TXT=last week's news",
                       ".new-week-Mn2Op4/NEWS.TXT=new news"}
        << ""
        << QStringList{"Last week's files have been put back where they were: the new turn is "
                       "not loaded."}
        << QStringList{"CODES.TXT=last codes", "NEWS.TXT=last week's news"};
    QTest::newRow("a count of the files aside when the take-back began")
        << "aside_counted.json"
        << QStringList{"CODES.TXT=last codes", "NEWS.TXT=last week's news",
                       ".last-week-Ab3dE9/TABLES.TXT=last tables",
                       ".new-week-Mn2Op4/NEWS.TXT=new news",
                       ".new-week-Mn2Op4/CLUBSQUA.TXT=new clubs"}
        << ""
        << QStringList{"a start before this one put back 2 of them, and this start the other 1."}
        << QStringList{"CODES.TXT=last codes", "NEWS.TXT=last week's news",
                       "TABLES.TXT=last tables"};
    // An earlier version counted the files put back as it went, past what the next start takes
    // after a few take-backs stopped short: what a start writes is always a count it accepts, and
    // never more than the files the swap put aside.
    QTest::newRow("an earlier version's count, a take-back stopped short again")
        << "taken_back_near_the_bound.json"
        << QStringList{"CODES.TXT=last codes", ".last-week-Ab3dE9/NEWS.TXT=last week's news",
                       ".last-week-Ab3dE9/TABLES.TXT=last tables", "NEWS.TXT/MINE.TXT=mine"}
        << "NEWS.TXT"
        << QStringList{"Not all of the new turn's moves could be taken back",
                       "a start before this one put back 2 of them, and this start the other 1."}
        << QStringList{"CODES.TXT=last codes", "NEWS.TXT=last week's news",
                       "TABLES.TXT=last tables"};
}

// Each start says how many of last week's files it put back and how many the starts before it
// did, truly, however those starts ended; a journal a start rewrites is one the next accepts.
void TestWeekImport::takeBackCountsItsFilesTruly() {
    QFETCH(QString, journal);
    QFETCH(QStringList, files);
    QFETCH(QString, obstacle);
    QFETCH(QStringList, told);
    QFETCH(QStringList, weekly);
    QVERIFY(placeEntries(folder_->file("Weekly"),
                         files + QStringList{".new-week-Mn2Op4/", ".last-week-Ab3dE9/"}));
    const QString journalPath = folder_->file(WeekSwapJournal::kFileName);
    QVERIFY(QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/data/week_swap/") + journal, journalPath));
    QVERIFY(QFile::setPermissions(journalPath, QFile::ReadOwner | QFile::WriteOwner));
    for (const QString& said : told) {
        platform::MessageBoxHook().clear();
        const CutWeekSwapRepair repair = RepairCutWeekSwap();
        QCOMPARE(repair.kind, CutWeekSwapRepair::Kind::TakenBack);
        TellOfCutWeekSwap(repair);
        QCOMPARE(shownTitles(), QStringList{"New turn not loaded"});
        QVERIFY2(shown()[0].text.contains(said), qPrintable(shown()[0].text));
        if (QFile::exists(journalPath)) {
            QString why;
            QVERIFY2(ReadWeekSwapJournal(journalPath, folder_->path(), &why), qPrintable(why));
            QVERIFY(QDir(folder_->file("Weekly/" + obstacle)).removeRecursively());
        }
    }
    QVERIFY(!QFile::exists(journalPath));
    QCOMPARE(entriesIn(folder_->file("Weekly")), weekly);
}

namespace {

// A journal not marked whole of `moves` moves: `distinct` of last week's files of Weekly put
// aside, then one new file moved in, repeated in that order until there are `moves`.
QByteArray journalOfMoves(int moves, int distinct) {
    // Written out here rather than through QJsonDocument, which takes seconds over a hundred
    // thousand moves under the sanitizers.
    QByteArray list;
    for (int n = 0, i = 0; n < moves; ++n, i = (i + 1) % (distinct + 1)) {
        const QByteArray name = i < distinct ? "F" + QByteArray::number(i) + ".TXT" : "NEWS.TXT";
        list += n == 0 ? "[" : ", [";
        list += i < distinct ? "\"Weekly/" + name + "\", \"Weekly/.last-week-Ab3dE9/" + name + "\"]"
                             : "\"Weekly/.new-week-Mn2Op4/" + name + "\", \"Weekly/" + name + "\"]";
    }
    return "{\"journal\": \"valmora week swap\", \"version\": 1, \"whole\": false,\n"
           " \"folders\": [\"Weekly/.last-week-Ab3dE9\"], \"dropped\": "
           "[\"Weekly/.last-week-Ab3dE9\"],\n"
           " \"staging\": [\"Weekly/.new-week-Mn2Op4\"],\n"
           " \"moves\": [" +
           list + "]}\n";
}

}  // namespace

void TestWeekImport::journalListsOfEveryLength_data() {
    // The journal: journalOfMoves(moves, 64), or when `moves` is 0 the file of data/week_swap
    // named. Made by the row that reads it: each part of this program makes every table.
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told");  // what the box says
    // Every file put aside has its place taken by one of the same name: none can go back.
    QTest::addColumn<QStringList>("files");  // in Weekly: "NAME=TEXT"
    QStringList taken;
    for (int i = 0; i < 64; ++i) {
        taken << QStringLiteral("F%1.TXT=this week").arg(i)
              << QStringLiteral(".last-week-Ab3dE9/F%1.TXT=last week").arg(i);
    }
    QTest::newRow("as many moves as a swap makes, every place taken")
        << int(WeekSwapJournal::kMostMoves) << QString()
        << "\"Weekly/.last-week-Ab3dE9/F0.TXT\": its place \"Weekly/F0.TXT\" is taken" << taken;
    QTest::newRow("one move more than a swap makes")
        << int(WeekSwapJournal::kMostMoves) + 1 << QString()
        << QStringLiteral("it lists %1 moves, more than a swap ever makes (%2)")
               .arg(WeekSwapJournal::kMostMoves + 1)
               .arg(WeekSwapJournal::kMostMoves)
        << taken;
    QTest::newRow("64 moves repeated to 100000, a new file never moved in")
        << 100000 << QString() << "it lists 100000 moves, more than a swap ever makes" << taken;
    const QString turned = QChar(0x202E) + QStringLiteral("TXT.SWEN");
    QTest::newRow("a name that turns the text around, in both of its places")
        << 0 << "turned_name.json"
        << QStringLiteral(
               "(a text of %1 characters, not shown): its place (a text of %2 "
               "characters, not shown) is taken")
               .arg(QString("Weekly/.last-week-Ab3dE9/").size() + turned.size())
               .arg(QString("Weekly/").size() + turned.size())
        << QStringList{turned + "=this week", ".last-week-Ab3dE9/" + turned + "=last week",
                       ".new-week-Mn2Op4/CODES.TXT=new codes"};
}

// A journal's lists reach a box only as a few of them named, each name quoted, and the rest
// counted: however many moves it lists, and whatever its names hold.
void TestWeekImport::journalListsOfEveryLength() {
    QFETCH(int, moves);
    QFETCH(QString, file);
    QFETCH(QString, told);
    QFETCH(QStringList, files);
    QVERIFY(placeEntries(folder_->file("Weekly"), files));
    const QByteArray journal =
        moves > 0 ? journalOfMoves(moves, 64)
                  : readTestFile(QStringLiteral(TEST_SOURCE_DIR "/data/week_swap/") + file);
    QVERIFY(!journal.isEmpty());
    QVERIFY(writeTestFile(folder_->file(WeekSwapJournal::kFileName), journal));
    const auto before = folderSnapshot(folder_->path());
    const CutWeekSwapRepair repair = RepairCutWeekSwap();
    QCOMPARE(folderSnapshot(folder_->path()), before);
    TellOfCutWeekSwap(repair);
    QCOMPARE(shown().size(), 1);
    const QString text = shown()[0].text;
    QVERIFY2(text.contains(told), qPrintable(text));
    QVERIFY2(text.size() < 2000, qPrintable(QString::number(text.size())));
    QVERIFY(!text.contains(QChar(0x202E)));
}

// A swap of more moves than a journal may list would leave, cut short, a journal the next start
// refuses: it is refused before any file moves.
void TestWeekImport::swapOfMoreMovesThanAJournalHoldsIsRefused() {
    // Last week's files are moved as well as the new ones: a Weekly folder of thousands.
    QVERIFY(makeZip(folder_->file("s.zip"), {{"KMRSQUAD.TXT", aSheet()}}));
    QVERIFY(makeZip(folder_->file("weekly.zip"), {{"CLUBSQUA.TXT", "c"}}));
    QVERIFY(QDir().mkpath(folder_->file("Squadsheets")));
    for (int i = 0; i < WeekSwapJournal::kMostMoves; ++i) {
        QVERIFY(writeTestFile(folder_->file(QStringLiteral("Weekly/F%1.TXT").arg(i)), "f"));
    }
    const auto before = folderSnapshot(folder_->path());
    const WeekImportOutcome outcome =
        UnpackNewWeek({folder_->file("s.zip"), folder_->file("weekly.zip"), false, false, true});
    QVERIFY(!outcome.ok);
    QVERIFY2(outcome.text.startsWith(QStringLiteral("The new turn would move %1 files")
                                         .arg(WeekSwapJournal::kMostMoves + 2)),
             qPrintable(outcome.text));
    QVERIFY2(outcome.text.endsWith("Nothing has been changed: last week's files are where they "
                                   "were."),
             qPrintable(outcome.text));
    QCOMPARE(folderSnapshot(folder_->path()), before);
}

namespace {

// Files of the manager's own in folders that only look like those an import unpacks into.
QStringList lookAlikeFiles() {
    return {"Weekly/.new-week-notes/kept.txt", "Squadsheets/new-week-AbC123/kept.txt"};
}

// The import of the chosen archives as Load Turn makes it, in a process of its own, up to its
// first move: just before each file it writes whole takes its place (first the journal, written
// before the unpacking, then each unpacked file, then the journal with the swap's moves), the
// game folder as it stands is copied into `cuts`/N for the Nth, as a crash there would leave it.
// The number of copies made; none when the import did not get that far.
int importCopiedAtEveryWrite(const QString& cuts) {
    const WeekImportRequest request = WeekImportRequestOfPreferences();
    const pid_t child = ::fork();
    if (child == 0) {
        int writes = 0;
        platform::AtomicFileWriter::beforeRename() = [&writes, &cuts](const QString&) {
            if (!copyFolderAsItIs(platform::programFolder(),
                                  cuts + u'/' + QString::number(++writes))) {
                ::_exit(1);
            }
        };
        WeekSwapMoveHook() = [&writes](int done, int) {
            if (done == 0) {
                ::_exit(writes < 250 ? writes : 1);
            }
        };
        UnpackNewWeek(request);
        ::_exit(1);
    }
    int status = 0;
    if (child <= 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) < 2) {
        return 0;
    }
    return WEXITSTATUS(status);
}

}  // namespace

void TestWeekImport::unpackingCutShortLeavesNothingBehind_data() {
    // The cuts taken: the odd ones or the even ones, each half a row of its own so that the
    // program's parts share them out. In the even ones the manager puts a file of his own into an
    // unpacked folder.
    QTest::addColumn<bool>("withOwn");
    QTest::newRow("odd cuts") << false;
    QTest::newRow("even cuts, a file of the manager's in an unpacked folder") << true;
}

// A crash while the archives are unpacked, before the swap began (Load Turn runs in a client
// that has loaded the week), cut before each file it writes: the next start removes what was
// unpacked without a word, and nothing of the manager's, not even what he put into an unpacked
// folder, which it names.
void TestWeekImport::unpackingCutShortLeavesNothingBehind() {
    QFETCH(bool, withOwn);
    const UnpackingCuts* cuts = unpackingCuts();
    if (!cuts) {
        return;
    }
    const int writes = cuts->writes;
    const auto& before = cuts->before;
    // The last cut is before the journal's second write: the unpacking whole, nothing moved yet.
    for (int stop = withOwn ? 2 : 1; stop <= writes; stop += 2) {
        const QString game = folder_->file(QString::number(stop));
        QVERIFY(copyFolderAsItIs(cuts->folder + u'/' + QString::number(stop), game));
        QVERIFY(QDir::setCurrent(game));
        const QStringList unpacked = hiddenUnpackedFolders(game);
        const QString mine =
            withOwn && !unpacked.isEmpty() ? unpacked.last() + "/MINE.TXT" : QString();
        if (!mine.isEmpty()) {
            QVERIFY(writeTestFile(mine, "mine"));
        }
        // What the next start does first.
        platform::MessageBoxHook().clear();
        TellOfCutWeekSwap(RepairCutWeekSwap());
        QVERIFY(!QFile::exists(game + u'/' + WeekSwapJournal::kFileName));
        const QString at = QStringLiteral("cut before write %1 of %2").arg(stop).arg(writes);
        if (mine.isEmpty()) {
            QVERIFY2(shown().isEmpty(), qPrintable(at + ": " + shownTitles().join(", ")));
            QVERIFY2(swapFolders(game) == before, qPrintable(at));
            continue;
        }
        QVERIFY2(shownTitles() == QStringList{"New turn not loaded"}, qPrintable(at));
        const QString shownMine = QStringLiteral("\"%1\"").arg(QDir(game).relativeFilePath(mine));
        QVERIFY2(shown()[0].text.contains(shownMine), qPrintable(at + ": " + shown()[0].text));
        QVERIFY2(shown()[0].text.contains("No file had been moved yet"), qPrintable(at));
        QCOMPARE(readTestFile(mine), QByteArray("mine"));
        // He takes it back out; the folder, marked as left behind, then goes at the next start.
        QVERIFY(QFile::rename(mine, game + "/MINE.TXT"));
        platform::MessageBoxHook().clear();
        TellOfCutWeekSwap(RepairCutWeekSwap());
        QVERIFY2(shown().isEmpty(), qPrintable(at + ": " + shownTitles().join(", ")));
        QVERIFY2(swapFolders(game) == before, qPrintable(at));
    }
    if (withOwn == (writes % 2 == 0)) {
        // The last cut's folder, the working folder, starts with the week seen, as before Load
        // Turn.
        resetProgram();
        platform::MessageBoxHook().clear();
        QVERIFY(MainMenu::instance().StartUp());
        QCOMPARE(shownTitles(), QStringList{});
        QCOMPARE(state().ClubCount(), 3);
        QCOMPARE(state().TurnId, demo::demoTurnId());
    }
    for (const QString& file : lookAlikeFiles()) {
        QCOMPARE(readTestFile(cuts->folder + "/game/" + file), QByteArray("mine"));
    }
    QVERIFY(QDir::setCurrent(folder_->path()));
}

void TestWeekImport::journalOfTheUnpacking_data() {
    QTest::addColumn<QStringList>("files");  // before the start: "PATH=TEXT"
    QTest::addColumn<QStringList>("after");  // the swap's folders after it, as snapshots
    QTest::addColumn<QString>("told");       // what the box names; no box when empty
    const QStringList unpacked{"Squadsheets/.new-week-Xy7Zq1/KMRSQUAD.TXT=new sheet",
                               "Weekly/.new-week-Mn2Op4/CLUBSQUA.TXT=new clubs",
                               "Weekly/.new-week-Mn2Op4/.NEWS.TXT.new-1a2b=half of the news",
                               "Weekly/NEWS.TXT=last week's news"};
    QTest::newRow("cut in the middle of the unpacking")
        << unpacked << QStringList{"Weekly/NEWS.TXT=last week's news"} << "";
    // What the journal does not list was not unpacked, whatever its name.
    QTest::newRow("files of the manager's in an unpacked folder")
        << unpacked + QStringList{"Weekly/.new-week-Mn2Op4/MINE.TXT=mine",
                                  "Weekly/.new-week-Mn2Op4/.MINE.TXT.new-1a2b=his own"}
        << QStringList{"Weekly/.new-week-Mn2Op4=<dir>",
                       "Weekly/.new-week-Mn2Op4/.MINE.TXT.new-1a2b=his own",
                       "Weekly/.new-week-Mn2Op4/.left-behind=<mark>",
                       "Weekly/.new-week-Mn2Op4/MINE.TXT=mine", "Weekly/NEWS.TXT=last week's news"}
        << "What its hidden folders hold that Load Turn did not put there stays where it is:\r\n"
           "\"Weekly/.new-week-Mn2Op4/.MINE.TXT.new-1a2b\", "
           "\"Weekly/.new-week-Mn2Op4/MINE.TXT\"";
}

// The journal Load Turn writes before it unpacks, as the hand-written bytes hold it: a start
// removes the files it lists and the temporary files of their cut writes, and nothing else.
void TestWeekImport::journalOfTheUnpacking() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, after);
    QFETCH(QString, told);
    for (const QString& file : files) {
        QVERIFY(
            writeTestFile(folder_->file(file.section(u'=', 0, 0)), file.section(u'=', 1).toUtf8()));
    }
    QVERIFY(QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/data/week_swap/unpacking.json"),
                        folder_->file(WeekSwapJournal::kFileName)));
    const CutWeekSwapRepair repair = RepairCutWeekSwap();
    QCOMPARE(repair.kind, CutWeekSwapRepair::Kind::TakenBack);
    QVERIFY(repair.unpackingOnly);
    QVERIFY(!QFile::exists(folder_->file(WeekSwapJournal::kFileName)));
    QStringList found;
    for (auto [name, bytes] : swapFolders(folder_->path()).asKeyValueRange()) {
        found << name + u'=' +
                     (name.endsWith(WeekSwapJournal::kLeftBehindMark) ? "<mark>"
                                                                      : QString::fromUtf8(bytes));
    }
    found.sort();
    after.sort();
    QCOMPARE(found, after);
    TellOfCutWeekSwap(repair);
    if (told.isEmpty()) {
        QCOMPARE(shownTitles(), QStringList{});
        return;
    }
    QCOMPARE(shownTitles(), QStringList{"New turn not loaded"});
    QVERIFY2(shown()[0].text.contains(told), qPrintable(shown()[0].text));
    QVERIFY2(shown()[0].text.contains("No file had been moved yet"), qPrintable(shown()[0].text));
}

void TestWeekImport::temporaryOfALongUnpackedNameIsRemoved_data() {
    QTest::addColumn<QString>("unpacked");     // the file Load Turn unpacked into the folder
    QTest::addColumn<QStringList>("files");    // beside it
    QTest::addColumn<QStringList>("staying");  // of those
    const QString name = QString(236, u'N') + ".TXT";
    const QString cut = u'.' + QString(231, u'N') + ".new-1a2b";
    const QString shorter = u'.' + QString(230, u'N') + ".new-1a2b";
    QTest::newRow("240 bytes") << name << QStringList{cut} << QStringList{};
    QTest::newRow("the temporary of a name it begins with")
        << name << QStringList{cut, shorter} << QStringList{shorter};
    // Two bytes of É do not fit beside the 230 before it.
    QTest::newRow("a two-byte character at the cut")
        << QString(230, u'N') + QStringLiteral(u"\u00c9\u00c9.TXT") << QStringList{shorter}
        << QStringList{};
    QTest::newRow("a name of 231 bytes")
        << QString(231, u'N') << QStringList{cut, shorter} << QStringList{shorter};
}

// The clean-up of a swap's folder knows the temporary file of a cut unpacking by its name, which
// keeps only the first 231 bytes of a long name, and takes no other file's for it.
void TestWeekImport::temporaryOfALongUnpackedNameIsRemoved() {
    QFETCH(QString, unpacked);
    QFETCH(QStringList, files);
    QFETCH(QStringList, staying);
    const QString folder = folder_->file("Weekly/.new-week-Mn2Op4");
    for (const QString& file : QStringList{unpacked} + files) {
        QVERIFY(writeTestFile(folder + u'/' + file, "part"));
    }
    QStringList stayingPaths;
    for (const QString& file : staying) {
        stayingPaths << folder + u'/' + file;
    }
    QCOMPARE(WeekSwapJournal::RemoveSwapFolder(folder, {folder + u'/' + unpacked}), stayingPaths);
    QCOMPARE(QFileInfo::exists(folder), !staying.isEmpty());
}

// Load Turn marks its journal whole only once the renames of every folder it moved files into
// or out of are on disk: each such folder is synced after the last move and before the journal
// that says so takes its place.
void TestWeekImport::journalIsWholeOnlyOnceItsMovesAreOnDisk() {
    placePreparedImport(false, 1);
    if (QTest::currentTestFailed()) {
        return;
    }
    QStringList events;
    std::optional<WeekSwapRecord> record;
    WeekSwapMoveHook() = [&](int done, int last) {
        if (done == 0) {
            record = ReadWeekSwapJournal(WeekSwapJournalPath(), platform::programFolder());
        }
        events << (done + 1 == last ? QStringLiteral("last move")
                                    : QStringLiteral("step %1").arg(done));
    };
    platform::folderSynced() = [&](const QString& folder) {
        events << QStringLiteral("sync ") + QDir::cleanPath(folder);
    };
    platform::AtomicFileWriter::beforeRename() = [&](const QString& temporary) {
        if (temporary.contains(WeekSwapJournal::kFileName)) {
            events << QStringLiteral("journal");
        }
    };
    const WeekImportOutcome outcome = UnpackNewWeek(WeekImportRequestOfPreferences());
    WeekSwapMoveHook() = nullptr;
    platform::folderSynced() = nullptr;
    platform::AtomicFileWriter::beforeRename() = nullptr;
    QVERIFY2(outcome.ok, qPrintable(outcome.text));
    QVERIFY(record);
    const qsizetype lastMove = events.indexOf(QStringLiteral("last move"));
    const qsizetype whole = events.indexOf(QStringLiteral("journal"), lastMove);
    QVERIFY(lastMove > 0 && whole > lastMove);
    const QStringList between = events.mid(lastMove + 1, whole - lastMove - 1);
    QSet<QString> folders;
    for (const auto& [from, to] : record->moves) {
        folders << QDir::cleanPath(QFileInfo(from).path()) << QDir::cleanPath(QFileInfo(to).path());
    }
    // Squadsheets, Weekly, Orderform, their hidden folders aside and the unpacked ones.
    QCOMPARE(folders.size(), 8);
    for (const QString& folder : folders) {
        QVERIFY2(between.contains(QStringLiteral("sync ") + folder),
                 qPrintable(folder + " not synced in: " + between.join(", ")));
    }
}

// Every move of the demo's second week made but the journal not yet marked whole; then last
// week's hidden folder tidied away by hand and one new file put back into the folder it was
// unpacked into. Taking the swap back would leave Weekly without either week: the start touches
// nothing, says why, and takes nothing of the week in.
void TestWeekImport::takeBackWithNoLastWeekTouchesNothing() {
    placePreparedImport(false, 0);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString turnSeen = Prefs().LastTurnId;
    QVERIFY(importInAChild(1, true));
    const QDir weekly(folder_->file("Weekly"));
    const QStringList hidden = weekly.entryList({".*-week-*"}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(hidden.size(), 2);
    const QString aside = weekly.filePath(hidden.filter(".last-week-").value(0));
    const QString unpacked = weekly.filePath(hidden.filter(".new-week-").value(0));
    QVERIFY(QDir(aside).removeRecursively());
    QVERIFY(QDir().rename(weekly.filePath("NEWS.TXT"), unpacked + "/NEWS.TXT"));
    const auto before = folderSnapshot(weekly.path());
    const int files = int(weekly.entryList(QDir::Files).size());
    QVERIFY(files > 20);

    resetProgram();
    platform::MessageBoxHook().clear();
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(folderSnapshot(weekly.path()), before);
    QCOMPARE(int(weekly.entryList(QDir::Files).size()), files);
    QVERIFY(!shown().isEmpty());
    QCOMPARE(shown()[0].title, QString("New turn not repaired"));
    QVERIFY2(shown()[0].text.contains("so taking the new turn out would leave no week in their "
                                      "place"),
             qPrintable(shown()[0].text));
    for (const platform::ShownMessage& box : shown()) {
        QVERIFY2(!box.text.contains("have been put back"), qPrintable(box.text));
    }
    QVERIFY(QFile::exists(folder_->file(WeekSwapJournal::kFileName)));
    PrefsRec stored;
    ReadPreferencesFile(stored);
    QCOMPARE(stored.LastTurnId, turnSeen);
}

void TestWeekImport::openDemoGame(const QString& game, const QByteArray& week1) {
    const QString folder = game.isEmpty() ? folder_->path() : game;
    QVERIFY(placeDemoGame(folder));
    if (!week1.isEmpty()) {
        QVERIFY(respellSheetsIn(folder + "/Squadsheets", demo::demoTurnId().toLatin1(), week1));
    }
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    QCOMPARE(state().ClubCount(), 3);
    QCOMPARE(state().TurnId, turnIdOf(week1.isEmpty() ? demo::demoTurnId().toLatin1() : week1));
    platform::MessageBoxHook().clear();
    click(child<QPushButton>(menu, "BtnLoadTurn"));
    LoadTurn& dialog = LoadTurn::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kOutcomeCeilingMs));
}

void TestWeekImport::chooseDemoArchives(const QString& game) {
    const QString folder = game.isEmpty() ? folder_->path() : game;
    const QString squadZip = folder + u'/' + demo::demoSquadZipPath();
    const QString weeklyZip = folder + u'/' + demo::demoWeeklyZipPath();
    LoadTurn& dialog = LoadTurn::instance();
    platform::FileDialogHook().setNextAnswer(squadZip);
    click(child<QPushButton>(dialog, "btnSquad"));
    platform::FileDialogHook().setNextAnswer(weeklyZip);
    click(child<QPushButton>(dialog, "btnWeek"));
    QCOMPARE(Prefs().SquadZip, squadZip);
    QCOMPARE(Prefs().WeeklyZip, weeklyZip);
    QVERIFY(shown().isEmpty());
}

void TestWeekImport::prepareImport(bool backup, int retTurn, const QString& game) {
    openDemoGame(game);
    chooseDemoArchives(game);
    LoadTurn& dialog = LoadTurn::instance();
    click(child<QRadioButton>(dialog, backup ? "btnSqBackup_0" : "btnSqBackup_1"));
    click(child<QRadioButton>(dialog, backup ? "btnWkBackup_0" : "btnWkBackup_1"));
    QVERIFY(WriteOrderforms());
    Prefs().RetTurn = static_cast<Integer>(retTurn);
    QVERIFY(SavePreferences());
}

QMap<QString, QByteArray> TestWeekImport::placePreparedImport(bool backup, int retTurn,
                                                              const QString& game) {
    const QString folder = game.isEmpty() ? folder_->path() : game;
    if (preparedImport_.isEmpty()) {
        const QString made = madeOnce_.filePath(QStringLiteral("import"));
        QDir(made).removeRecursively();  // what a failed attempt of an earlier test left
        [&] {
            QVERIFY(QDir().mkpath(made) && QDir::setCurrent(made));
            prepareImport(backup, retTurn, made);
            if (!QTest::currentTestFailed()) {
                preparedImport_ = made;
            }
        }();
        resetProgram();
        platform::MessageBoxHook().clear();
        if (preparedImport_.isEmpty()) {
            return {};
        }
    }
    const auto placed = [&](const QString& to) {
        if (!copyFolderAsItIs(preparedImport_, to) || !QDir::setCurrent(to)) {
            return false;
        }
        ReadPreferencesFile(Prefs());
        Prefs().SqBackup = Prefs().WkBackup = backup ? 0 : 1;
        Prefs().RetTurn = static_cast<Integer>(retTurn);
        return SavePreferences();
    };
    const std::pair key{backup, retTurn};
    if (!newWeeks_.contains(key)) {
        // The same import, not cut, in a game of its own.
        const QString whole =
            madeOnce_.filePath(QStringLiteral("import-whole-%1-%2").arg(backup).arg(retTurn));
        QDir(whole).removeRecursively();
        const bool made = placed(whole);
        const WeekImportOutcome outcome = UnpackNewWeek(WeekImportRequestOfPreferences());
        if (!made || !outcome.ok) {
            QTest::qFail(qPrintable("The import could not be made whole: " + outcome.text),
                         __FILE__, __LINE__);
            return {};
        }
        newWeeks_.emplace(key, swapFolders(whole));
    }
    if (!placed(folder)) {
        QTest::qFail("The prepared import could not be placed", __FILE__, __LINE__);
        return {};
    }
    return newWeeks_.at(key);
}

const TestWeekImport::UnpackingCuts* TestWeekImport::unpackingCuts() {
    if (!unpackingCuts_) {
        const QString folder = madeOnce_.filePath(QStringLiteral("unpacking"));
        const QString game = folder + QStringLiteral("/game");
        QDir(folder).removeRecursively();  // what a failed attempt of an earlier test left
        [&] {
            placePreparedImport(false, 0, game);
            if (QTest::currentTestFailed()) {
                return;
            }
            for (const QString& file : lookAlikeFiles()) {
                QVERIFY(writeTestFile(game + u'/' + file, "mine"));
            }
            UnpackingCuts cuts{folder, 0, swapFolders(game)};
            cuts.writes = importCopiedAtEveryWrite(folder);
            QVERIFY2(cuts.writes > 5, qPrintable(QString::number(cuts.writes)));
            unpackingCuts_ = cuts;
        }();
        QDir::setCurrent(folder_->path());
    }
    return unpackingCuts_ ? &*unpackingCuts_ : nullptr;
}

void TestWeekImport::secondDemoWeek_data() {
    QTest::addColumn<int>("retTurn");
    QTest::addColumn<bool>("ticker");  // the weekly reports as a ticker tape, else as memos
    QTest::newRow("orderforms retained, memos") << 0 << false;
    QTest::newRow("orderforms removed, ticker") << 1 << true;
}

void TestWeekImport::secondDemoWeek() {
    QFETCH(int, retTurn);
    QFETCH(bool, ticker);
    openDemoGame();
    ClubRec& ash = state().ManagedClubs[0];
    giveEveryOrder(ash);
    QVERIFY(ash.action(1).Kind != ActionFree && !ash.ScoutPlayer[0].isEmpty());
    const QStringList givenCoaching = coachingOf(ash);
    QVERIFY(WriteOrderforms());
    Prefs().RetTurn = static_cast<Integer>(retTurn);
    Prefs().Warnings = ticker ? 1 : 0;
    QVERIFY(SavePreferences());   // what the reload reads
    MemoForm::instance().hide();  // the manager has read last week's memos
    ClientModel::instance().StatusLines.clear();
    state().CurFixture = 3;  // the manager was on Ash Vale's third fixture
    const auto lastWeekSheets = folderSnapshot(folder_->file("Squadsheets"));
    const auto lastWeekWeekly = folderSnapshot(folder_->file("Weekly"));

    chooseDemoArchives();
    LoadTurn& dialog = LoadTurn::instance();
    click(child<QRadioButton>(dialog, "btnSqBackup_0"));
    click(child<QRadioButton>(dialog, "btnWkBackup_0"));
    click(child<QPushButton>(dialog, "OKButton"));

    QStringList boxes;
    for (const platform::ShownMessage& m : shown()) {
        boxes << m.title + ": " + m.text;
    }
    QVERIFY2(shown().size() == 1, qPrintable(boxes.join("\n")));
    QCOMPARE(shown()[0].title, QString("New turn loaded !"));
    QCOMPARE(shown()[0].text, QString("New turn loaded OK"));
    QCOMPARE(shown()[0].icon, platform::Icon::Information);
    QVERIFY(ClientModel::instance().StatusLines.contains("Loading Squadsheets"));  // the reload ran

    // Last week's files in the backup folders, the new week in place.
    QMap<QString, QByteArray> backedUp;
    for (auto [name, bytes] : lastWeekSheets.asKeyValueRange()) {
        backedUp[today() + "/" + name] = bytes;
    }
    const auto sheetsNow = folderSnapshot(folder_->file("Squadsheets"));
    for (auto [name, bytes] : backedUp.asKeyValueRange()) {
        QCOMPARE(sheetsNow.value(name), bytes);
    }
    QVERIFY(sheetsNow.contains("ASHVSQUA.TXT") && sheetsNow.contains("KMRSQUAD.TXT") &&
            sheetsNow.contains("OKCSQUAD.TXT") && sheetsNow.contains("ASHV#PREM13.TXT"));
    // The folder, the three sheets and the reports of the week's six matches.
    QCOMPARE(sheetsNow.size(), backedUp.size() + 10);
    const auto weeklyNow = folderSnapshot(folder_->file("Weekly"));
    for (auto [name, bytes] : lastWeekWeekly.asKeyValueRange()) {
        QCOMPARE(weeklyNow.value(today() + "/" + name), bytes);
    }
    QVERIFY(weeklyNow.contains("CLUBSQUA.TXT") && weeklyNow.contains("CODES.TXT"));
    QVERIFY(weeklyNow.value("CODES.TXT") != lastWeekWeekly.value("CODES.TXT"));

    // The clubs of the new week, without last week's scouting and moves.
    QCOMPARE(state().ClubCount(), 3);
    QCOMPARE(state().TurnId, demo::demoSecondTurnId());
    // The reload's selection of club 0 was a change of club: back to its first fixture.
    QCOMPARE(state().CurClub, 0);
    QCOMPARE(state().CurFixture, 1);
    QVERIFY(!state().SameClub);
    for (const ClubRec& club : state().ManagedClubs) {
        for (int slot = 0; slot < 4; ++slot) {
            QVERIFY(club.ScoutPlayer[slot].isEmpty() && club.ScoutClub[slot].isEmpty());
            QCOMPARE(club.ScoutAggressive[slot], Integer(0));
        }
        for (const ActionRec& a : club.Actions) {
            QVERIFY(a.Kind == ActionFree && a.Player.isEmpty() && a.Club.isEmpty() && a.Fee == 0 &&
                    a.Contract == 0 && a.Incentive == 0);
        }
        QCOMPARE(club.BettingOrder, QString("No betting this week"));
        QCOMPARE(club.FacilityOrder, QString("No facility increase this week"));
        QCOMPARE(club.CapacityOrder, QString("No capacity increase this week"));
        QCOMPARE(club.DeptOrder, QString("No department increase this week"));
    }
    // The menu shows the first club's orders as they now are.
    QCOMPARE(child<QComboBox>(MainMenu::instance(), "ComboBet")->currentText(),
             QString("No betting this week"));
    QVERIFY(!dialog.isVisible());
    QVERIFY(MainMenu::instance().isVisible());
    // A new week: the ticker or the first memo is in front.
    QVERIFY(!state().SameTurn);
    QVERIFY(weeklyData().MemoCount() > 0 || ticker);
    QCOMPARE(TickerForm::instance().isVisible(), ticker);
    QCOMPARE(child<platform::Timer>(TickerForm::instance(), "Timer1")->isEnabled(), ticker);
    QCOMPARE(MemoForm::instance().isVisible(), !ticker);
    if (retTurn == 0) {
        // Other orders come through the new week; the file holds the cleared ones.
        QCOMPARE(coachingOf(state().ManagedClubs[0]), givenCoaching);
        QVERIFY(QFile::exists(folder_->file("Orderform/ASHV.txt")));
        ClientModel::instance().reset();
        QCOMPARE(LoadSquadSheets(), 3);
        const ClubRec& again = state().ManagedClubs[0];
        QCOMPARE(again.Actions[0].Kind, Integer(ActionFree));
        QVERIFY(again.ScoutPlayer[0].isEmpty());
        QCOMPARE(again.BettingOrder, QString("No betting this week"));
        QCOMPARE(coachingOf(again), givenCoaching);
    } else {
        QVERIFY(QDir(folder_->file("Orderform")).entryList(QDir::Files).isEmpty());
        QVERIFY(coachingOf(state().ManagedClubs[0]) != givenCoaching);
    }
}

void TestWeekImport::entriesNotUnpackedAreTold_data() {
    QTest::addColumn<QStringList>("links");  // entries of the squad zip that are links
    QTest::addColumn<QString>("told");
    QTest::newRow("a link among its sheets")
        << QStringList{"XYZSQUAD.TXT"}
        << "These entries of the archives were not unpacked:\r\n"
           "\"XYZSQUAD.TXT\": not a regular file";
    QStringList many{QStringLiteral("XYZ\r\nSQUAD.TXT")};
    for (int i = 1; i < 300; ++i) {
        many << QStringLiteral("L%1SQUAD.TXT").arg(i, 3, 10, QLatin1Char('0'));
    }
    QTest::newRow("three hundred, the first named with a line break")
        << many
        << "These entries of the archives were not unpacked:\r\n"
           "(a text of 14 characters, not shown): not a regular file\r\n"
           "\"L001SQUAD.TXT\": not a regular file\r\n"
           "\"L002SQUAD.TXT\": not a regular file\r\n"
           "\"L003SQUAD.TXT\": not a regular file\r\n"
           "\"L004SQUAD.TXT\": not a regular file\r\n"
           "\"L005SQUAD.TXT\": not a regular file\r\n"
           "\"L006SQUAD.TXT\": not a regular file\r\n"
           "\"L007SQUAD.TXT\": not a regular file\r\n"
           "\"L008SQUAD.TXT\": not a regular file\r\n"
           "\"L009SQUAD.TXT\": not a regular file\r\n"
           "and 290 more";
}

void TestWeekImport::entriesNotUnpackedAreTold() {
    QFETCH(QStringList, links);
    QFETCH(QString, told);
    openDemoGame();
    // The squad zip of the week, with links among its sheets.
    const QString zip = folder_->file(demo::demoSquadZipPath());
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), 0, &err);
    QVERIFY(z);
    const char target[] = "/etc/passwd";
    for (const QString& link : links) {
        zip_source_t* src = zip_source_buffer(z, target, sizeof target - 1, 0);
        const zip_int64_t idx = zip_file_add(z, link.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        QVERIFY(idx >= 0);
        zip_file_set_external_attributes(z, idx, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
    QVERIFY(zip_close(z) == 0);

    chooseDemoArchives();
    click(child<QPushButton>(LoadTurn::instance(), "OKButton"));
    QVERIFY(shown().size() >= 2);
    QCOMPARE(shown()[0].title, QString("Some files not unpacked"));
    QCOMPARE(shown()[0].icon, platform::Icon::Warning);
    QCOMPARE(shown()[0].text, told);
    QCOMPARE(shown()[1].title, QString("New turn loaded !"));
    const QFileInfo link(folder_->file("Squadsheets/XYZSQUAD.TXT"));
    QVERIFY(!link.exists() && !link.isSymLink());
    QCOMPARE(state().ClubCount(), 3);
}

void TestWeekImport::screenshot() {
    LoadTurn& dialog = LoadTurn::instance();
    Prefs().SquadZip = folder_->file("Archives/manager@valmora.example.zip");
    child<QLineEdit>(dialog, "txtSquadFile")->setText(Prefs().SquadZip);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kOutcomeCeilingMs));
    QCOMPARE(dialog.windowTitle(), QString("Load new VDL turn"));
    QCOMPARE(child<QGroupBox>(dialog, "Text1")->title(), QString("Previous squad data"));
    QCOMPARE(child<QGroupBox>(dialog, "Text2")->title(), QString("Previous weekly data"));
    QCOMPARE(child<QLabel>(dialog, "lblSquad")->text(), QString("Squadsheet zip file"));
    QCOMPARE(child<QLabel>(dialog, "lblWk")->text(), QString("Weekly zip file"));
    QVERIFY(child<QLabel>(dialog, "Text3")
                ->text()
                .startsWith("To load a new turn, please select both"));
    QCOMPARE(child<QPushButton>(dialog, "btnSquad")->text(), QString("Browse..."));
    // Nothing clipped: every control has at least the room it asks for.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && !qobject_cast<QLabel*>(w)) {
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
        }
    }
    const QString png = testOutputFolder() + "/load-turn.png";
    QVERIFY(dialog.grab().save(png));
}

QTEST_MAIN(TestWeekImport)
#include "tst_week_import.moc"
