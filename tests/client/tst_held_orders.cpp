#include <QtTest>

#include <sys/stat.h>

#include "client/files/HeldOrders.h"
#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/loading/LoadAllTurnData.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderformWriter.h"
#include "client/orders/OrdersHeldAside.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/week/WeekImport.h"
#include "platform/FileMoves.h"
#include "platform/ShortDate.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/RealMessageBoxes.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoArchives.h"

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(TEST_SOURCE_DIR "/data/held_orders/") + name;
}

// Orderforms by file name, each with its bytes.
using Forms = QMap<QString, QByteArray>;

// A file of the program's kind whose only club holds `lines` lines; `clubs` clubs of one line.
QByteArray manyOf(int clubs, int lines) {
    QByteArray list;
    for (int i = 0; i < lines; ++i) {
        list += i == 0 ? "\"x\"" : ", \"x\"";
    }
    QByteArray all;
    for (int i = 0; i < clubs; ++i) {
        all += (i == 0 ? "" : ", ") + QByteArray("{\"code\": \"C") + QByteArray::number(i) +
               "\", \"name\": \"N\", \"lines\": [" + list + "]}";
    }
    return "{\"clubs\": [" + all +
           "], \"held\": \"2026-06-14T10:22:33+02:00\", \"kind\": \"valmora unsaved orders\", "
           "\"turn\": \"12/06/2026 Turn 23 VDL\", \"version\": 1}\n";
}

}  // namespace

// The orders held aside (`.unsaved-orders`): the file against hand-written bytes, and hostile
// files met by a start.
class TestHeldOrders : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void readsAndWritesTheFile_data();
    void readsAndWritesTheFile();
    void heldTurnsKeepTheirWeeks();
    void heldOrdersKeepTheirFixtures();
    void refusesWhatTheWriterNeverWrites_data();
    void refusesWhatTheWriterNeverWrites();
    void startRemovesAHostileFile_data();
    void startRemovesAHostileFile();
    void yesWritesTheOrderformsOrKeepsThem();
    void formsSavedSinceAreLeftAsTheyAre_data();
    void formsSavedSinceAreLeftAsTheyAre();
    void clubsLeftOutAreNamed_data();
    void clubsLeftOutAreNamed();
    void codesMeetAsTheSheetsGroupThem();
    void autoTurnCutShortIsSaid_data();
    void autoTurnCutShortIsSaid();
    void formsSavedAgainKeepTheirLastSave_data();
    void formsSavedAgainKeepTheirLastSave();
    void laterHoldKeepsTheOrdersThatWait_data();
    void laterHoldKeepsTheOrdersThatWait();
    void weekLoadedAgainKeepsTheOrdersThatWait_data();
    void weekLoadedAgainKeepsTheOrdersThatWait();
    void holdWhileALoadRebuildsKeepsWhatItCarries_data();
    void holdWhileALoadRebuildsKeepsWhatItCarries();
};

void TestHeldOrders::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    ClientModel::instance().reset();
    platform::MessageBoxHook().clear();
}

void TestHeldOrders::readsAndWritesTheFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("formsRecorded");
    QTest::addColumn<QByteArray>("ashValeForm");  // the digest held for Ash Vale's form, in hex
    QTest::addColumn<bool>("autoTurnCutShort");
    QTest::addColumn<bool>("clubs");                // else the file holds none
    QTest::addColumn<bool>("kingsmoorSavedSince");  // its form marked as saved since
    QTest::addColumn<QDateTime>("ashValeHeld");     // Ash Vale's own time; invalid: the file's
    QTest::addColumn<QString>("ashValeTurn");       // Ash Vale's own turn; empty: the file's
    QTest::addColumn<QString>("writtenAs");         // the fixture the writer gives; empty: `file`
    const QByteArray emptyForm("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const QDateTime earlierEnd(QDate(2026, 6, 13), QTime(19, 5), Qt::UTC);
    QTest::newRow("version 2") << "good_v2.json" << true << emptyForm << false << true << false
                               << QDateTime() << QString() << QString();
    // As the last release wrote it: no digests, and written back as it was.
    QTest::newRow("version 1") << "good.json" << false << QByteArray() << false << true << false
                               << QDateTime() << QString() << QString();
    QTest::newRow("version 2, an auto turn cut short, a form saved since")
        << "auto_turn.json" << true << emptyForm << true << true << true << QDateTime() << QString()
        << QString();
    // Nothing was unsaved before the run: the file says only that it was cut short.
    QTest::newRow("an auto turn cut short, and nothing else")
        << "auto_turn_only.json" << true << QByteArray() << true << false << false << QDateTime()
        << QString() << QString();
    // A later end kept Ash Vale's orders, held at an earlier one.
    QTest::newRow("a club held at an earlier end")
        << "earlier_end.json" << true << emptyForm << false << true << false << earlierEnd
        << QString() << QString();
    // ... while the sheets in place carried the next turn.
    QTest::newRow("a club held at an earlier end, in an earlier turn")
        << "club_turn.json" << true << emptyForm << false << true << false << earlierEnd
        << "05/06/2026 Turn 22 VDL" << QString();
    // A release before the club's own turn passed over the key, whatever it held: a number, or
    // a text longer than any turn.
    // Each turn with the week its load read; a week that does not read is no week kept, as a
    // release before passed over the key.
    QTest::newRow("the turns with their weeks")
        << "club_week.json" << true << emptyForm << false << true << false << earlierEnd
        << "05/06/2026 Turn 22 VDL" << QString();
    QTest::newRow("a week that does not read")
        << "week_unread.json" << true << emptyForm << false << true << false << earlierEnd
        << "05/06/2026 Turn 22 VDL"
        << "club_turn.json";
    QTest::newRow("a club's turn that is no turn")
        << "club_turn_no_turn.json" << true << emptyForm << false << true << false << QDateTime()
        << QString() << "good_v2.json";
}

// The reader takes the hand-written file whole, and the writer gives back its bytes.
void TestHeldOrders::readsAndWritesTheFile() {
    QFETCH(QString, file);
    QFETCH(bool, formsRecorded);
    QFETCH(QByteArray, ashValeForm);
    QFETCH(bool, autoTurnCutShort);
    QFETCH(bool, clubs);
    QFETCH(bool, kingsmoorSavedSince);
    QFETCH(QDateTime, ashValeHeld);
    QFETCH(QString, ashValeTurn);
    QFETCH(QString, writtenAs);
    QString error;
    const std::optional<HeldOrdersRec> held = ReadHeldOrders(fixture(file), &error);
    QVERIFY2(held, qPrintable(error));
    QCOMPARE(held->turn, QString("12/06/2026 Turn 23 VDL"));
    QCOMPARE(held->heldAt, QDateTime(QDate(2026, 6, 14), QTime(8, 22, 33), Qt::UTC));
    QCOMPARE(held->formsRecorded, formsRecorded);
    QCOMPARE(held->autoTurnCutShort, autoTurnCutShort);
    QCOMPARE(held->clubs.size(), clubs ? 2 : 0);
    if (clubs) {
        QCOMPARE(held->clubs[0].code, QString("ASHV"));
        QCOMPARE(held->clubs[0].name, QString("Ash Vale "));
        QCOMPARE(held->clubs[0].lines,
                 QStringList({"League Number", "1", "Betting:",
                              QString::fromUtf8("Bet 2000 on the Café Cup"), "Facility:", ""}));
        QCOMPARE(held->clubs[0].formDigest.toHex(), ashValeForm);
        QVERIFY(!held->clubs[0].formSavedSince);
        QCOMPARE(held->clubs[0].heldAt, ashValeHeld);
        QCOMPARE(HeldAt(*held, held->clubs[1]), held->heldAt);
        QCOMPARE(HeldTurn(*held, held->clubs[0]), ashValeTurn.isEmpty() ? held->turn : ashValeTurn);
        QCOMPARE(HeldTurn(*held, held->clubs[1]), held->turn);
        QCOMPARE(held->clubs[1].code, QString("KMR"));
        QCOMPARE(held->clubs[1].lines, QStringList({"League Number", "2", "Betting:", "No Bet"}));
        QVERIFY(held->clubs[1].formDigest.isEmpty());
        QCOMPARE(held->clubs[1].formSavedSince, kingsmoorSavedSince);
    }

    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("held"));
    QVERIFY(WriteHeldOrders(written, *held));
    QCOMPARE(readTestFile(written), readTestFile(fixture(writtenAs.isEmpty() ? file : writtenAs)));
}

// The orders held keep the week beside each turn, and the file's week is every club's that says
// no other.
void TestHeldOrders::heldTurnsKeepTheirWeeks() {
    const std::optional<HeldOrdersRec> held = ReadHeldOrders(fixture("club_week.json"));
    QVERIFY(held);
    const RecordedTurn ashVale = HeldTurnRecord(*held, held->clubs[0]);
    QCOMPARE(ashVale.id, QString("05/06/2026 Turn 22 VDL"));
    QVERIFY(ashVale.weekKept);
    QCOMPARE(ashVale.week, std::optional(TurnWeek{QDate(2026, 6, 5), 22}));
    const RecordedTurn kingsmoor = HeldTurnRecord(*held, held->clubs[1]);
    QCOMPARE(kingsmoor.id, QString("12/06/2026 Turn 23 VDL"));
    QVERIFY(kingsmoor.weekKept);
    QCOMPARE(kingsmoor.week, std::optional(TurnWeek{QDate(2026, 6, 12), 23}));
    const std::optional<HeldOrdersRec> unread = ReadHeldOrders(fixture("week_unread.json"));
    QVERIFY(unread);
    QVERIFY(!HeldTurnRecord(*unread, unread->clubs[1]).weekKept);
    QVERIFY(!HeldTurnRecord(*unread, unread->clubs[0]).weekKept);
}

// Each club's orders keep the fixtures they were given for, where the file lists them: a squad
// sheet sent again may list others. A file of a release before lists none.
void TestHeldOrders::heldOrdersKeepTheirFixtures() {
    QString error;
    const std::optional<HeldOrdersRec> held = ReadHeldOrders(fixture("club_fixtures.json"), &error);
    QVERIFY2(held, qPrintable(error));
    QVERIFY(held->clubs[0].fixtures);
    const std::vector<FixtureRec>& ashVale = *held->clubs[0].fixtures;
    QCOMPARE(ashVale.size(), size_t(2));
    QCOMPARE(ashVale[0].Venue, QString("A"));
    QCOMPARE(ashVale[0].Competition, QString("Premier Division"));
    QCOMPARE(ashVale[0].Opponent, QString("Northbridge United"));
    QCOMPARE(ashVale[1].Venue, QString("H"));
    QCOMPARE(ashVale[1].Competition, QString("Champions League "));
    QCOMPARE(ashVale[1].Opponent, QString("Real Club"));
    QVERIFY(held->clubs[1].fixtures && held->clubs[1].fixtures->empty());
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("held"));
    QVERIFY(WriteHeldOrders(written, *held));
    QCOMPARE(readTestFile(written), readTestFile(fixture("club_fixtures.json")));

    const std::optional<HeldOrdersRec> before = ReadHeldOrders(fixture("good_v2.json"));
    QVERIFY(before);
    QVERIFY(!before->clubs[0].fixtures);
}

void TestHeldOrders::refusesWhatTheWriterNeverWrites_data() {
    QTest::addColumn<QString>("file");  // a fixture; else made here
    QTest::addColumn<QString>("reason");
    QTest::newRow("not JSON") << "not_json.json"
                              << "it is not a file of orders this program holds aside";
    QTest::newRow("another kind") << "other_kind.json"
                                  << "it is not a file of orders this program holds aside";
    QTest::newRow("version 3") << "version_3.json"
                               << "it is not of a version this program reads";
    QTest::newRow("version 2 without a digest")
        << "no_digest.json"
        << "the club \"ASHV\" does not say how its orderform stood";
    QTest::newRow("a digest in capitals")
        << "digest_upper_case.json"
        << "the club \"ASHV\" does not say how its orderform stood";
    QTest::newRow("turn a number") << "turn_not_text.json"
                                   << "its turn is not the text of a turn";
    QTest::newRow("turn too long") << "long_turn.json"
                                   << "its turn is not the text of a turn";
    QTest::newRow("no time") << "no_time.json"
                             << "it does not say when the orders were held";
    QTest::newRow("no clubs") << "no_clubs.json"
                              << "it holds no list of clubs";
    // Only the mark of an auto turn cut short stands for the clubs.
    QTest::newRow("version 2, no clubs and no auto turn") << "no_clubs_v2.json"
                                                          << "it holds no list of clubs";
    QTest::newRow("the auto turn's mark false")
        << "auto_turn_false.json"
        << "it does not say plainly whether an auto turn was cut short";
    QTest::newRow("a form's mark in words")
        << "saved_since_text.json"
        << "the club \"ASHV\" does not say plainly whether its orderform was saved since";
    QTest::newRow("a match of two texts")
        << "fixtures_not_matches.json"
        << "the club \"ASHV\" does not list plainly the fixtures its orders were given for";
    QTest::newRow("a club's time in words")
        << "club_held_not_time.json"
        << "the club \"ASHV\" does not say plainly when its orders were held";
    QTest::newRow("no name") << "no_name.json"
                             << "a club in it has no code or no name";
    QTest::newRow("code climbs out") << "code_climbs.json"
                                     << "the club code \"../ASHV\" is not a plain file name";
    QTest::newRow("code with a backslash") << "code_backslash.json"
                                           << "the club code \"..\\ASHV\" is not a plain file name";
    QTest::newRow("code ..") << "code_dot_dot.json"
                             << "the club code \"..\" is not a plain file name";
    QTest::newRow("code with a control character")
        << "code_control.json"
        << "the club code (a text of 5 characters, not shown) is not a plain file name";
    QTest::newRow("a club twice") << "twice.json"
                                  << "it holds the club \"ashv\" twice";
    QTest::newRow("a line not text")
        << "lines_not_text.json"
        << "the orderform lines of the club \"ASHV\" hold something other than text";
    // A reader of the game master's may end a line there.
    QTest::newRow("a line with a carriage return")
        << "carriage_return.json"
        << "an orderform line of the club \"ASHV\" holds a line break";
    QTest::newRow("101 clubs") << "clubs"
                               << "it holds 101 clubs, more than a manager keeps";
    QTest::newRow("20,001 lines")
        << "lines"
        << "the club \"C0\" has 20001 orderform lines, more than any orderform";
    QTest::newRow("9 MiB") << "huge"
                           << "it holds 9437184 bytes, more than the orders of any game";
    QTest::newRow("a link") << "link"
                            << "it is a link, not a file";
    QTest::newRow("a pipe") << "fifo"
                            << "it is not a plain file";
    QTest::newRow("a folder") << "folder"
                              << "it is not a plain file";
}

void TestHeldOrders::refusesWhatTheWriterNeverWrites() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral(".unsaved-orders"));
    if (file == u"clubs") {
        QVERIFY(writeTestFile(path, manyOf(101, 1)));
    } else if (file == u"lines") {
        QVERIFY(writeTestFile(path, manyOf(1, 20001)));
    } else if (file == u"huge") {
        QVERIFY(writeTestFile(path, QByteArray(9 * 1024 * 1024, ' ')));
    } else if (file == u"link") {
        QVERIFY(QFile::link(fixture("good.json"), path));
    } else if (file == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (file == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        path = fixture(file);
    }
    QString error;
    QVERIFY(!ReadHeldOrders(path, &error));
    QCOMPARE(error, reason);
}

void TestHeldOrders::startRemovesAHostileFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a link") << "link"
                            << "it is a link, not a file";
    QTest::newRow("a pipe") << "fifo"
                            << "it is not a plain file";
    QTest::newRow("not JSON") << "not_json.json"
                              << "it is not a file of orders this program holds aside";
    QTest::newRow("code climbs out") << "code_climbs.json"
                                     << "the club code \"../ASHV\" is not a plain file name";
    // Each would put lines or a name into Ash Vale's orderform that the program never wrote.
    QTest::newRow("a line with CR LF")
        << "line_break.json"
        << "an orderform line of the club \"ASHV\" holds a line break";
    QTest::newRow("another club's name")
        << "other_name.json"
        << "the club \"ASHV\" is named \"Kestrel Moor Rovers\" in it, and \"Ash Vale\" by its "
           "squad sheet";
    QTest::newRow("a form naming another club")
        << "other_club_line.json"
        << "the club \"ASHV\" is named \"Kestrel Moor Rovers\" in it, and \"Ash Vale\" by its "
           "squad sheet";
}

// A start that finds a held file it cannot take says why in a box and removes it, and writes no
// orderform, inside the Orderform folder or outside it.
void TestHeldOrders::startRemovesAHostileFile() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    QVERIFY(MainMenu::instance().StartUp());  // the demo's turn is seen: the next start is quiet
    cleanup();
    const QString held = folder.file(QStringLiteral(".unsaved-orders"));
    if (file == u"link") {
        QVERIFY(QFile::link(fixture("good.json"), held));
    } else if (file == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(held).constData(), 0600), 0);
    } else {
        QVERIFY(QFile::copy(fixture(file), held));
    }
    const QMap<QString, QByteArray> orderforms = folderSnapshot(folder.file("Orderform"));
    QMap<QString, QByteArray> before = folderSnapshot(folder.path());
    before.remove(QStringLiteral(".unsaved-orders"));

    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), QStringList{"Unsaved orders not read"});
    QVERIFY2(shown()[0].text.contains(QStringLiteral(": ") + reason + QStringLiteral(".\r\n\r\n")),
             qPrintable(shown()[0].text));
    QCOMPARE(shown()[0].icon, platform::Icon::Warning);
    QVERIFY(!platform::entryExists(held));
    QCOMPARE(folderSnapshot(folder.file("Orderform")), orderforms);
    QCOMPARE(folderSnapshot(folder.path()), before);
    QVERIFY(QFileInfo::exists(fixture("good.json")));
    QVERIFY2(!shown()[0].text.contains(QStringLiteral("\"Kestrel Moor Rovers\" (\"ASHV\")")),
             qPrintable(shown()[0].text));
}

// Yes writes each club's orderform from its held lines, byte for byte as the orderform writer
// writes lines (CR LF, the game's code page). A write that fails is named in a box, and the
// orders stay held for the next start, which asks again.
void TestHeldOrders::yesWritesTheOrderformsOrKeepsThem() {
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    QVERIFY(MainMenu::instance().StartUp());
    cleanup();
    const QString held = folder.file(QStringLiteral(".unsaved-orders"));
    QVERIFY(QFile::copy(fixture("good.json"), held));
    const QString orderform = folder.file(QStringLiteral("Orderform/ASHV.txt"));
    const QByteArray before = readTestFile(orderform);
    // The file is of the first version, which holds no digests: the forms were last modified
    // before the orders were held.
    for (const QString& name : QDir(folder.file("Orderform")).entryList(QDir::Files)) {
        QFile form(folder.file("Orderform/" + name));
        QVERIFY(form.open(QIODevice::ReadWrite));
        QVERIFY(form.setFileTime(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC),
                                 QFileDevice::FileModificationTime));
    }

    {
        // The disk is full.
        const auto full = ResourceLimit::fileSize(8);
        QVERIFY(full->active());
        platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
        QVERIFY(MainMenu::instance().StartUp());
    }
    QCOMPARE(shownTitles(), QStringList({"Unsaved orders", "Orderform not saved"}));
    QVERIFY2(shown()[1].text.contains(orderform + QStringLiteral(": ")),
             qPrintable(shown()[1].text));
    QVERIFY(QFileInfo::exists(held));
    QCOMPARE(readTestFile(orderform), before);

    cleanup();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), QStringList{"Unsaved orders"});
    QCOMPARE(readTestFile(orderform),
             QByteArray("League Number\r\n1\r\nBetting:\r\nBet 2000 on the "
                        "Caf\xe9 Cup\r\nFacility:\r\n\r\n"));
    QCOMPARE(readTestFile(folder.file(QStringLiteral("Orderform/KMR.txt"))),
             QByteArray("League Number\r\n2\r\nBetting:\r\nNo Bet\r\n"));
    QVERIFY(!QFileInfo::exists(held));
}

namespace {

// Every file of `folder` last modified at `when`.
bool setModified(const QString& folder, const QDateTime& when) {
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::ReadWrite) ||
            !file.setFileTime(when, QFileDevice::FileModificationTime)) {
            return false;
        }
    }
    return true;
}

// A hidden folder of Load Turn's that holds the week back, and the box of the start that finds it.
const char* const kHoldsWeekBack = "Weekly/.last-week-Ab3dE9";
const char* const kWeekHeldBack = "New turn not repaired";

// The demo game placed in `folder` and started once, then Ash Vale's orderform saved with no bet.
bool placeDemoWithoutAshValesBet(const ProgramFolderFixture& folder) {
    if (!placeDemoGame(folder.path()) || !MainMenu::instance().StartUp()) {
        return false;
    }
    ClubRec& vale = state().ManagedClubs[0];
    vale.BettingOrder = "No betting this week";
    return vale.Code == u"ASHV" &&
           platform::writeLines(folder.file("Orderform/ASHV.txt"), OrderformLines(vale));
}

}  // namespace

void TestHeldOrders::formsSavedSinceAreLeftAsTheyAre_data() {
    QTest::addColumn<QString>("after");       // what the manager does once the orders are held
    QTest::addColumn<bool>("versionOne");     // the file as the last release wrote it
    QTest::addColumn<QString>("ashValeBet");  // in Ash Vale's form after Yes; none: no form
    QTest::addColumn<QString>("savedSince");  // the clubs the start names so; none: it names none
    QTest::addColumn<QString>("title");
    const QString vale =
        "The orderform of \"Ash Vale\" (\"ASHV\") has been saved, changed or "
        "removed since then: Yes leaves it as it is.";
    QTest::newRow("nothing saved since")
        << "nothing" << false << "Bet A" << QString() << "Unsaved orders";
    // The orders were held back by Load Turn's journal while the manager saved.
    QTest::newRow("Ash Vale's form saved since")
        << "Ash Vale saved" << false << "No betting this week" << vale << "Unsaved orders";
    QTest::newRow("Ash Vale's form removed since")
        << "Ash Vale removed" << false << QString() << vale << "Unsaved orders";
    QTest::newRow("every form saved since")
        << "all saved" << false << "No betting this week"
        << "The orderforms of \"Ash Vale\" (\"ASHV\"), \"Kingsmoor Rovers\" (\"KMR\") and "
           "\"OAKHAM CELTIC\" (\"OKC\") have been saved, changed or removed since then."
        << "Unsaved orders left out";
    QTest::newRow("version 1, nothing saved since")
        << "nothing" << true << "Bet A" << QString() << "Unsaved orders";
    QTest::newRow("version 1, Ash Vale's form saved since")
        << "Ash Vale saved" << true << "No betting this week" << vale << "Unsaved orders";
}

// The orders are held aside; the manager saves before they are offered (a journal held the week
// back); the next start's Yes leaves the forms saved since as they are, and says so.
void TestHeldOrders::formsSavedSinceAreLeftAsTheyAre() {
    QFETCH(QString, after);
    QFETCH(bool, versionOne);
    QFETCH(QString, ashValeBet);
    QFETCH(QString, savedSince);
    QFETCH(QString, title);
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    QVERIFY(MainMenu::instance().StartUp());
    // The demo's form of Ash Vale's, the others none, last modified before the orders are held.
    QVERIFY(setModified(folder.file("Orderform"), QDateTime::currentDateTimeUtc().addSecs(-3600)));
    const QString orderform = folder.file(QStringLiteral("Orderform/ASHV.txt"));

    ClubRec& vale = state().ManagedClubs[0];
    QCOMPARE(vale.Code, QString("ASHV"));
    vale.BettingOrder = "Bet A";
    state().OrdersChanged = true;
    QVERIFY(HoldOrdersAside());
    if (versionOne) {
        std::optional<HeldOrdersRec> held = ReadHeldOrders(HeldOrdersPath());
        QVERIFY(held);
        held->formsRecorded = false;
        held->heldAt = QDateTime::currentDateTimeUtc().addSecs(-1800);
        QVERIFY(WriteHeldOrders(HeldOrdersPath(), *held));
    }
    if (after == u"Ash Vale saved") {
        vale.BettingOrder = "No betting this week";
        QVERIFY(platform::writeLines(orderform, OrderformLines(vale)));
    } else if (after == u"Ash Vale removed") {
        QVERIFY(QFile::remove(orderform));
    } else if (after == u"all saved") {
        for (ClubRec& club : state().ManagedClubs) {
            club.BettingOrder = "Bet B";
        }
        vale.BettingOrder = "No betting this week";
        QVERIFY(WriteOrderforms());
    }
    const QMap<QString, QByteArray> saved = folderSnapshot(folder.file("Orderform"));

    cleanup();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), QStringList{title});
    const QString text = shown()[0].text;
    if (savedSince.isEmpty()) {
        QVERIFY2(!text.contains("since then"), qPrintable(text));
        QVERIFY2(text.contains("\r\n\r\nDo you want them to become your orderforms? With No"),
                 qPrintable(text));
    } else {
        QVERIFY2(text.contains("\r\n\r\n" + savedSince + "\r\n\r\n"), qPrintable(text));
    }
    if (ashValeBet.isEmpty()) {
        QVERIFY(!QFileInfo::exists(orderform));
    } else {
        const QByteArray form = readTestFile(orderform);
        QVERIFY2(form.contains("\r\nBetting:\r\n" + ashValeBet.toLatin1() + "\r\n"), form);
    }
    if (title == u"Unsaved orders left out") {
        QCOMPARE(folderSnapshot(folder.file("Orderform")), saved);
    } else {
        // Yes wrote the others as they were held.
        QVERIFY(readTestFile(folder.file("Orderform/KMR.txt")) != QByteArray());
    }
    QVERIFY(!QFileInfo::exists(HeldOrdersPath()));
}

void TestHeldOrders::clubsLeftOutAreNamed_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("written");  // orderforms the start writes, as they are then
    // Oakham Celtic's form is there, where the file says there was none.
    QTest::newRow("three clubs and one without a sheet")
        << "four_clubs.json"
        << "Unsaved orders"
        << QStringList{"They were kept aside for \"Ash Vale\" (\"ASHV\"), \"Zed Town\" "
                       "(\"ZZZ\"), \"Kingsmoor Rovers\" (\"kmr\") and \"OAKHAM CELTIC\" "
                       "(\"OKC\").",
                       "\r\n\r\nThe orderform of \"OAKHAM CELTIC\" (\"OKC\") has been saved, "
                       "changed or removed since then: Yes leaves it as it is.\r\n\r\n",
                       "\r\n\r\n\"Zed Town\" (\"ZZZ\") has no squad sheet loaded from "
                       "Squadsheets now: its orders are left out whatever the answer.\r\n\r\n",
                       "\r\n\r\nDo you want the orders of \"Ash Vale\" (\"ASHV\") and "
                       "\"Kingsmoor Rovers\" (\"kmr\") to become their orderforms? With No"}
        << QStringList{"ASHV.txt",
                       "League Number\r\n1\r\nBetting:\r\nBet 500 on the held match\r\nMatch "
                       "Number:\r\n1\r\nClub Name:\r\nAsh Vale \r\nPassword:\r\n\r\n",
                       "KMR.txt", "League Number\r\n2\r\nBetting:\r\nNo Bet\r\n"};
    // A later end kept Ash Vale's orders while the sheets in place carried the next turn.
    QTest::newRow("a club of another turn")
        << "club_turn.json"
        << "Unsaved orders"
        << QStringList{"\r\n\r\nThe orders of \"Ash Vale\" (\"ASHV\") were given in another turn "
                       "(\"05/06/2026 Turn 22 VDL\"), not in the turn loaded now (\"12/06/2026 "
                       "Turn 23 VDL\"): they are left out whatever the answer.\r\n\r\nDo you want "
                       "the orders of \"Kingsmoor Rovers\" (\"KMR\") to become its orderform? With "
                       "No"}
        << QStringList{"KMR.txt", "League Number\r\n2\r\nBetting:\r\nNo Bet\r\n"};
    QTest::newRow("only a club without a sheet")
        << "no_sheet.json"
        << "Unsaved orders left out"
        << QStringList{"\r\n\r\n\"A club\" (\"ZZZ\") has no squad sheet loaded from Squadsheets "
                       "now: its orders are left out.\r\n\r\nNone of these orders is left to "
                       "become an orderform"}
        << QStringList();
}

// A held club of another turn than the sheets', or without a squad sheet, is named and left out,
// the others are still offered; with none left, a box says so. Seen on a real box, looked at in the
// test output.
void TestHeldOrders::clubsLeftOutAreNamed() {
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QStringList, said);
    QFETCH(QStringList, written);
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    QVERIFY(MainMenu::instance().StartUp());
    cleanup();
    QVERIFY(QFile::remove(folder.file("Orderform/ASHV.txt")));
    QVERIFY(writeTestFile(folder.file("Orderform/OKC.txt"), "League Number\r\n3\r\n"));
    QVERIFY(QFile::copy(fixture(file), HeldOrdersPath()));
    QMap<QString, QByteArray> forms = folderSnapshot(folder.file("Orderform"));
    for (qsizetype i = 0; i + 1 < written.size(); i += 2) {
        forms.insert(written[i], written[i + 1].toLatin1());
    }

    QString text;
    const QString tag = QString(QTest::currentDataTag()).replace(u' ', u'_');
    RealMessageBoxes boxes({[&](QMessageBox& box) {
        text = box.text();
        QVERIFY(box.grab().save(testOutputFolder() +
                                QStringLiteral("/held_orders_left_out_%1.png").arg(tag)));
        if (box.button(QMessageBox::Yes)) {
            RealMessageBoxes::click(box, QMessageBox::Yes);
        } else {
            RealMessageBoxes::pressKey(box, Qt::Key_Return);
        }
    }});
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(boxes.titles(), QStringList{title});
    for (const QString& part : said) {
        // The real box shows its lines ended as Qt ends them.
        QVERIFY2(text.contains(QString(part).replace("\r\n", "\n")), qPrintable(text));
    }
    QCOMPARE(folderSnapshot(folder.file("Orderform")), forms);
    QVERIFY(!QFileInfo::exists(HeldOrdersPath()));
}

// Codes the sheets keep apart (the load finds a club's files without regard to case, as
// case folding takes it) are two clubs held aside, offered as two and written each to its own
// form.
void TestHeldOrders::codesMeetAsTheSheetsGroupThem() {
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    QStringList sheet = *platform::readLines(folder.file("Squadsheets/KMRSQUAD.TXT"));
    sheet[0] = sheet[0].left(32) + "Sharp Rovers";
    QVERIFY(platform::writeLines(folder.file(QString::fromUtf8("Squadsheets/ßSQUA.TXT")), sheet));
    sheet[0] = sheet[0].left(32) + "Double Rovers";
    QVERIFY(platform::writeLines(folder.file("Squadsheets/SSSQUA.TXT"), sheet));
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(state().ClubCount(), 5);
    cleanup();
    QVERIFY(QFile::copy(fixture("sharp_s.json"), HeldOrdersPath()));

    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), QStringList{"Unsaved orders"});
    QVERIFY2(shown()[0].text.contains(QString::fromUtf8(
                 "They were kept aside for \"Sharp Rovers\" (\"ß\") and \"Double Rovers\" "
                 "(\"SS\").\r\n\r\nDo you want them")),
             qPrintable(shown()[0].text));
    QCOMPARE(readTestFile(folder.file(QString::fromUtf8("Orderform/ß.txt"))),
             QByteArray("League Number\r\n4\r\nBetting:\r\nBet for Sharp\r\n"));
    QCOMPARE(readTestFile(folder.file("Orderform/SS.txt")),
             QByteArray("League Number\r\n5\r\nBetting:\r\nBet for Double\r\n"));
    QVERIFY(!QFileInfo::exists(HeldOrdersPath()));
}

void TestHeldOrders::autoTurnCutShortIsSaid_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("turn");       // put in the file's place; empty: the demo's own
    QTest::addColumn<bool>("emptyAshVale");  // Ash Vale's form as the file says it stood
    QTest::addColumn<QString>("title");      // of the one box; empty: none
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<Forms>("written");  // orderforms Yes writes
    const QString cutShort =
        "\r\n\r\nAuto Turn was running then and was cut short: none of its choices is among "
        "these orders, which are as they stood before it began. Run Auto Turn again.\r\n\r\n";
    const QString kingsmoor =
        "The orderform of \"Kingsmoor Rovers\" (\"KMR\") has been saved, changed or removed "
        "since then";
    QTest::newRow("orders from before the run")
        << "auto_turn.json" << QString() << true << "Unsaved orders"
        << QStringList{cutShort, kingsmoor + ": Yes leaves it as it is."}
        << Forms{{"ASHV.txt",
                  "League Number\r\n1\r\nBetting:\r\nBet 2000 on the "
                  "Caf\xe9 Cup\r\nFacility:\r\n\r\n"}};
    // Ash Vale's form is not as it stood either.
    QTest::newRow("orders from before the run, none left")
        << "auto_turn.json" << QString() << false << "Unsaved orders left out"
        << QStringList{cutShort,
                       "The orderforms of \"Ash Vale\" (\"ASHV\") and \"Kingsmoor Rovers\" "
                       "(\"KMR\") have been saved, changed or removed since then."}
        << Forms();
    QTest::newRow("the mark alone")
        << "auto_turn_only.json" << QString() << false << "Auto Turn cut short"
        << QStringList{"The program was ended from outside on ",
                       " while Auto Turn was running. The Auto Turn was cut short and none of "
                       "its choices was kept: the orderforms hold the orders they held before it "
                       "began.\r\n\r\nRun Auto Turn again."}
        << Forms();
    // That week's run is no run of this week.
    QTest::newRow("the mark alone, of another turn")
        << "auto_turn_only.json"
        << "01/01/2020 Turn 2 VDL" << false << QString() << QStringList() << Forms();
}

// Orders held while an auto turn ran are the orders as they stood before it: the start says that
// it was cut short and that none of its choices is among them. A file that says only that gives a
// box of its own, and goes.
void TestHeldOrders::autoTurnCutShortIsSaid() {
    QFETCH(QString, file);
    QFETCH(QString, turn);
    QFETCH(bool, emptyAshVale);
    QFETCH(QString, title);
    QFETCH(QStringList, said);
    QFETCH(Forms, written);
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    QVERIFY(MainMenu::instance().StartUp());
    cleanup();
    if (emptyAshVale) {
        QVERIFY(writeTestFile(folder.file("Orderform/ASHV.txt"), QByteArray()));
    }
    std::optional<HeldOrdersRec> held = ReadHeldOrders(fixture(file));
    QVERIFY(held);
    if (!turn.isEmpty()) {
        held->turn = turn;
    }
    QVERIFY(WriteHeldOrders(HeldOrdersPath(), *held));
    QMap<QString, QByteArray> forms = folderSnapshot(folder.file("Orderform"));
    forms.insert(written);

    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), title.isEmpty() ? QStringList() : QStringList{title});
    for (const QString& part : said) {
        QVERIFY2(shown()[0].text.contains(part), qPrintable(shown()[0].text));
    }
    QCOMPARE(folderSnapshot(folder.file("Orderform")), forms);
    QVERIFY(!QFileInfo::exists(HeldOrdersPath()));
}

void TestHeldOrders::formsSavedAgainKeepTheirLastSave_data() {
    QTest::addColumn<QString>("then");  // what the manager does while the held orders wait
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("savedSince");
    QTest::addColumn<QString>("ashValeBet");  // in Ash Vale's form after Yes
    QTest::addColumn<bool>("kingsmoorForm");  // Kingsmoor Rovers has a form after Yes
    QTest::newRow("Ash Vale's bet saved, then saved back")
        << "saved back"
        << "Unsaved orders left out"
        << "The orderforms of \"Ash Vale\" (\"ASHV\"), \"Kingsmoor Rovers\" (\"KMR\") and "
           "\"OAKHAM CELTIC\" (\"OKC\") have been saved, changed or removed since then."
        << "No betting this week" << true;
    // It had no form when the orders were held, and has none again.
    QTest::newRow("Kingsmoor Rovers' turn cleared")
        << "cleared"
        << "Unsaved orders"
        << "The orderform of \"Kingsmoor Rovers\" (\"KMR\") has been saved, changed or removed "
           "since then: Yes leaves it as it is."
        << "Bet this week" << false;
}

// The orders are held aside while a hidden folder of Load Turn holds the week back. At the next
// start, while they wait, the manager saves a form back to the bytes it had when they were held,
// or clears a turn that had no form: the start that offers them leaves that form as it is.
void TestHeldOrders::formsSavedAgainKeepTheirLastSave() {
    QFETCH(QString, then);
    QFETCH(QString, title);
    QFETCH(QString, savedSince);
    QFETCH(QString, ashValeBet);
    QFETCH(bool, kingsmoorForm);
    ProgramFolderFixture folder;
    QVERIFY(placeDemoWithoutAshValesBet(folder));
    const QString orderform = folder.file(QStringLiteral("Orderform/ASHV.txt"));
    QVERIFY(writeTestFile(folder.file(kHoldsWeekBack) + "/CODES.TXT", "last week"));
    // The week is held back, and the held orders wait.
    const QString heldBack = kWeekHeldBack;

    // The bet changed, and the program ended from outside.
    cleanup();
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), QStringList{heldBack});
    const QByteArray whenHeld = readTestFile(orderform);
    state().ManagedClubs[0].BettingOrder = "Bet this week";
    state().OrdersChanged = true;
    QVERIFY(HoldOrdersAside());

    // The held orders wait; the manager saves.
    cleanup();
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), QStringList{heldBack});
    if (then == u"saved back") {
        state().ManagedClubs[0].BettingOrder = "Bet this week";
        QVERIFY(WriteOrderforms());
        state().ManagedClubs[0].BettingOrder = "No betting this week";
        QVERIFY(WriteOrderforms());
        QCOMPARE(readTestFile(orderform), whenHeld);
    } else {
        QCOMPARE(state().ManagedClubs[1].Code, QString("KMR"));
        state().CurClub = 1;
        QCOMPARE(ClearOrderforms(false), QStringList());
    }

    QVERIFY(QDir(folder.file(kHoldsWeekBack)).removeRecursively());
    cleanup();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), QStringList{title});
    QVERIFY2(shown()[0].text.contains("\r\n\r\n" + savedSince), qPrintable(shown()[0].text));
    const QByteArray form = readTestFile(orderform);
    QVERIFY2(form.contains("\r\nBetting:\r\n" + ashValeBet.toLatin1() + "\r\n"), form);
    QCOMPARE(QFileInfo::exists(folder.file("Orderform/KMR.txt")), kingsmoorForm);
    QVERIFY(!QFileInfo::exists(HeldOrdersPath()));
}

namespace {

// Does to the clubs loaded now what a manager does before the program is ended from outside:
// "CODE=bet" gives the club that bet, "save" saves every orderform, and "Auto Turn" begins a run
// that gives Ash Vale a bet of its own and waits at a question. False when a club is not there.
bool manage(const QStringList& steps) {
    ProgramState& s = state();
    for (const QString& step : steps) {
        if (step == u"save") {
            if (!WriteOrderforms()) {
                return false;
            }
        } else if (step == u"Auto Turn") {
            autoTurnSettings().RunStart = AutoTurnStart{s.ManagedClubs, s.OrdersChanged};
            s.ManagedClubs[0].BettingOrder = "Bet of the Auto Turn";
            s.OrdersChanged = true;
        } else {
            const QString code = step.section(u'=', 0, 0);
            const auto club = std::find_if(s.ManagedClubs.begin(), s.ManagedClubs.end(),
                                           [&](const ClubRec& c) { return c.Code == code; });
            if (club == s.ManagedClubs.end()) {
                return false;
            }
            club->BettingOrder = step.section(u'=', 1);
            s.OrdersChanged = true;
        }
    }
    return true;
}

// A time as the question says it.
QString said(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    return QStringLiteral("on %1 at %2")
        .arg(platform::shortDate(local.date()), local.time().toString(QStringLiteral("hh:mm")));
}

}  // namespace

void TestHeldOrders::laterHoldKeepsTheOrdersThatWait_data() {
    QTest::addColumn<bool>(
        "weekHeldBack");  // else the question at the second start goes unanswered
    QTest::addColumn<QStringList>("first");  // what the manager does before the first end
    QTest::addColumn<QString>("file");       // what becomes of the file the first end wrote
    // "next week": the sheets in place carry the next turn from the second start on (a journal
    // no start can act on still holds the week back); "next week, then back": at the second start
    // only, last week's again at the last.
    QTest::addColumn<QString>("sheets");
    QTest::addColumn<QStringList>("second");  // what he does before the second
    // Of the start's boxes once the week is whole, split by "|".
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QString>("ashValeBet");    // in each form after Yes
    QTest::addColumn<QString>("kingsmoorBet");  // "no form": Yes wrote none
    const QString kingsmoor = "KMR=Bet 500 on Kingsmoor";
    const QString all = "Do you want them to become your orderforms?";
    const QString cutShort =
        "\r\n\r\nAuto Turn was running then and was cut short: none of its choices is among "
        "these orders";
    // Kingsmoor Rovers' bet as the demo gives it: none.
    const QString kingsmoorLoaded;
    QTest::newRow("held back; Ash Vale, then Kingsmoor")
        << true << QStringList{"ASHV=Bet this week"} << QString() << QString()
        << QStringList{kingsmoor} << "Unsaved orders" << QStringList{all} << "Bet this week"
        << "Bet 500 on Kingsmoor";
    QTest::newRow("the question unanswered; Ash Vale, then Kingsmoor")
        << false << QStringList{"ASHV=Bet this week"} << QString() << QString()
        << QStringList{kingsmoor} << "Unsaved orders" << QStringList{all} << "Bet this week"
        << "Bet 500 on Kingsmoor";
    // The latest orders the manager gave for a club are the ones kept.
    QTest::newRow("held back; Ash Vale and Kingsmoor, then Ash Vale again")
        << true << QStringList{"ASHV=Bet this week", kingsmoor} << QString() << QString()
        << QStringList{"ASHV=Bet again"} << "Unsaved orders" << QStringList{all} << "Bet again"
        << "Bet 500 on Kingsmoor";
    // The forms saved in between are the manager's later choice, and keep their mark.
    QTest::newRow("held back; Ash Vale, then every form saved and Kingsmoor")
        << true << QStringList{"ASHV=Bet this week"} << QString() << QString()
        << QStringList{"save", kingsmoor} << "Unsaved orders"
        << QStringList{"\r\n\r\nThe orderforms of \"Ash Vale\" (\"ASHV\") and \"OAKHAM CELTIC\" "
                       "(\"OKC\") have been saved, changed or removed since then: Yes leaves "
                       "them as they are.\r\n\r\nDo you want the orders of \"Kingsmoor "
                       "Rovers\" (\"KMR\") to become its orderform?"}
        << "No betting this week" << "Bet 500 on Kingsmoor";
    // The question names each end whose orders it offers.
    QTest::newRow("held back; Ash Vale at an earlier end, then Kingsmoor")
        << true << QStringList{"ASHV=Bet this week"} << "an hour earlier" << QString()
        << QStringList{kingsmoor} << "Unsaved orders"
        << QStringList{"The program was ended from outside EARLIER and on ", all} << "Bet this week"
        << "Bet 500 on Kingsmoor";
    // As the last release wrote it: the forms are known by their times, each club's its own.
    QTest::newRow("held back; Ash Vale held by the last release, then Kingsmoor")
        << true << QStringList{"ASHV=Bet this week"} << "version 1, an hour earlier" << QString()
        << QStringList{kingsmoor} << "Unsaved orders"
        << QStringList{"The program was ended from outside EARLIER and on ", all} << "Bet this week"
        << "Bet 500 on Kingsmoor";
    // With nothing unsaved before the run, the second end holds only its mark.
    QTest::newRow("held back; Ash Vale, then an Auto Turn cut short")
        << true << QStringList{"ASHV=Bet this week"} << QString() << QString()
        << QStringList{"Auto Turn"} << "Unsaved orders" << QStringList{cutShort} << "Bet this week"
        << kingsmoorLoaded;
    QTest::newRow("held back; an Auto Turn cut short, then Kingsmoor")
        << true << QStringList{"Auto Turn"} << QString() << QString() << QStringList{kingsmoor}
        << "Unsaved orders" << QStringList{cutShort} << "No betting this week"
        << "Bet 500 on Kingsmoor";
    // The orders of each turn are kept for the question, which says of which turn they are.
    const QString lastWeek = "(\"12/06/2026 Turn 23 VDL\")";
    const QString nextWeek = "(\"19/06/2026 Turn 24 VDL\")";
    const QString noForm = "no form";
    // The next week's sheets stand beside last week's weekly files, whose week the statistics
    // database holds.
    const QString weekDated = "|Week dated like an earlier one";
    QTest::newRow("held back; Ash Vale, then the next week's sheets and Kingsmoor")
        << true << QStringList{"ASHV=Bet this week"} << QString() << "next week"
        << QStringList{kingsmoor} << "Unsaved orders" + weekDated
        << QStringList{"\r\n\r\nThe orders of \"Ash Vale\" (\"ASHV\") and \"OAKHAM CELTIC\" "
                       "(\"OKC\") were given in an earlier turn " +
                       lastWeek + ", not in the turn loaded now " + nextWeek +
                       ": they are left out whatever the answer.\r\n\r\nDo you want the orders "
                       "of \"Kingsmoor Rovers\" (\"KMR\") to become its orderform? With No"}
        << "No betting this week" << "Bet 500 on Kingsmoor";
    QTest::newRow("held back; Ash Vale, then the next week's sheets and Kingsmoor, then back")
        << true << QStringList{"ASHV=Bet this week"} << QString() << "next week, then back"
        << QStringList{kingsmoor} << "Unsaved orders"
        << QStringList{"\r\n\r\nThe orders of \"Kingsmoor Rovers\" (\"KMR\") were given in "
                       "another turn " +
                       nextWeek + ", not in the turn loaded now " + lastWeek +
                       ": they are left out whatever the answer.\r\n\r\nDo you want the orders "
                       "of \"Ash Vale\" (\"ASHV\") and \"OAKHAM CELTIC\" (\"OKC\") to become "
                       "their orderforms? With No"}
        << "Bet this week" << noForm;
    // The mark of a run cut short is of its own week's orders.
    QTest::newRow("held back; an Auto Turn cut short, then the next week's sheets and Kingsmoor")
        << true << QStringList{"Auto Turn"} << QString() << "next week" << QStringList{kingsmoor}
        << "Unsaved orders" + weekDated << QStringList{"(\"OKC\").\r\n\r\n" + all}
        << "No betting this week"
        << "Bet 500 on Kingsmoor";
    QTest::newRow(
        "held back; an Auto Turn cut short, then the next week's sheets and "
        "Kingsmoor, then back")
        << true << QStringList{"Auto Turn"} << QString() << "next week, then back"
        << QStringList{kingsmoor} << "Unsaved orders of another turn|Auto Turn cut short"
        << QStringList{"were given in another turn " + nextWeek + ", not in the turn loaded now " +
                           lastWeek + ".",
                       " while Auto Turn was running. The Auto Turn was cut short"}
        << "No betting this week" << noForm;
}

// Orders held aside wait to be offered (a hidden folder of Load Turn holds the week back, or the
// question went without an answer) when the program is ended from outside again: the orders of
// each club the second run left as they were are kept as the first end held them, and the start
// once the week is whole offers them all; those of a turn other than the sheets' it names with
// their turn, and leaves out.
void TestHeldOrders::laterHoldKeepsTheOrdersThatWait() {
    QFETCH(bool, weekHeldBack);
    QFETCH(QStringList, first);
    QFETCH(QString, file);
    QFETCH(QString, sheets);
    QFETCH(QStringList, second);
    QFETCH(QString, title);
    QFETCH(QStringList, said);
    QFETCH(QString, ashValeBet);
    QFETCH(QString, kingsmoorBet);
    ProgramFolderFixture folder;
    QVERIFY(placeDemoWithoutAshValesBet(folder));
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
    QVERIFY(setModified(folder.file("Orderform"), earlier.addSecs(-3600)));
    const QString hidden = folder.file(kHoldsWeekBack);
    if (weekHeldBack) {
        QVERIFY(writeTestFile(hidden + "/CODES.TXT", "last week"));
    }
    const QStringList heldBack{kWeekHeldBack};

    cleanup();
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), weekHeldBack ? heldBack : QStringList());
    QVERIFY(manage(first));
    QVERIFY(HoldOrdersAside());
    if (!file.isEmpty()) {
        std::optional<HeldOrdersRec> held = ReadHeldOrders(HeldOrdersPath());
        QVERIFY(held);
        held->heldAt = earlier;
        held->formsRecorded = !file.startsWith("version 1");
        QVERIFY(WriteHeldOrders(HeldOrdersPath(), *held));
    }
    const QByteArray lastWeek("12/06/2026 Turn 23 VDL");
    const QByteArray nextWeek("19/06/2026 Turn 24 VDL");
    if (!sheets.isEmpty()) {
        QVERIFY(moveSquadSheetsTurn(folder.path(), lastWeek, nextWeek));
    }

    cleanup();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::None);
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), weekHeldBack ? heldBack : QStringList{"Unsaved orders"});
    QVERIFY(manage(second));
    QVERIFY(HoldOrdersAside());
    if (sheets.endsWith(u"then back")) {
        QVERIFY(moveSquadSheetsTurn(folder.path(), nextWeek, lastWeek));
    }

    QVERIFY(!platform::entryExists(hidden) || QDir(hidden).removeRecursively());
    cleanup();
    // Yes to the question, and the statistics database left as it is.
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), title.split(u'|'));
    QString text;
    for (const platform::ShownMessage& box : shown()) {
        text += box.text;
    }
    for (QString part : said) {
        part.replace("EARLIER", ::said(earlier));
        QVERIFY2(text.contains(part), qPrintable(text));
    }
    ClubRec read;
    QVERIFY(ReadOrderform(read, folder.file("Orderform/ASHV.txt")));
    QCOMPARE(read.BettingOrder, ashValeBet);
    const QString kingsmoorForm = folder.file("Orderform/KMR.txt");
    QCOMPARE(QFileInfo::exists(kingsmoorForm), kingsmoorBet != u"no form");
    if (kingsmoorBet != u"no form") {
        QVERIFY(ReadOrderform(read, kingsmoorForm));
        QCOMPARE(read.BettingOrder, kingsmoorBet);
    }
    QVERIFY(!QFileInfo::exists(HeldOrdersPath()));
}

void TestHeldOrders::weekLoadedAgainKeepsTheOrdersThatWait_data() {
    // The turn line of the sheets in place when the orders were held ends so.
    QTest::addColumn<QByteArray>("loaded");
    // The question at the load after Load Turn goes unanswered too: the next start asks again.
    QTest::addColumn<bool>("unansweredAtReload");
    QTest::newRow("the turn loaded dated a day before")
        << QByteArray("12/06/2026 Turn 23 VDL") << false;
    // The turn recorded as seen, and the orders' turn, is the line's last 22 characters,
    // "2/06/2026  Turn 23 VDL": as a turn it names a week eleven days before the archives'.
    QTest::newRow("the turn loaded with a blank doubled")
        << QByteArray("12/06/2026  Turn 23 VDL") << false;
    QTest::newRow("the turn loaded with a blank doubled, the question unanswered at the reload")
        << QByteArray("12/06/2026  Turn 23 VDL") << true;
}

// Orders held aside whose question went unanswered, then the week's archives sent again a day
// later: Load Turn takes them as the week loaded, and the orders held are still of its week,
// offered at the load after it (or at the next start, when that question goes unanswered too),
// however the turn seen was cut from its line.
void TestHeldOrders::weekLoadedAgainKeepsTheOrdersThatWait() {
    QFETCH(QByteArray, loaded);
    QFETCH(bool, unansweredAtReload);
    ProgramFolderFixture folder;
    QVERIFY(placeDemoWithoutAshValesBet(folder));
    // The week's archives as the game master sends them again, then the sheets in place as loaded.
    const QByteArray stars = QByteArray(40, '*') + ' ';
    const QByteArray sentAgain = stars + "13/06/2026 Turn 23 VDL";
    const QString squadZip = folder.file("Archives/sent-again.zip");
    const QString weeklyZip = folder.file("Archives/sent-again-weekly.zip");
    QVERIFY(moveSquadSheetsTurn(folder.path(), stars + demo::demoTurnId().toLatin1(), sentAgain));
    QVERIFY(demo::writeArchiveOfFolder(squadZip, folder.file("Squadsheets")));
    QVERIFY(demo::writeArchiveOfFolder(weeklyZip, folder.file("Weekly")));
    QVERIFY(moveSquadSheetsTurn(folder.path(), sentAgain, stars + loaded));

    cleanup();
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(TurnSeenInPreferencesFile(), QString::fromLatin1(loaded.right(22)));
    QVERIFY(manage({"ASHV=Bet this week"}));
    QVERIFY(HoldOrdersAside());
    cleanup();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::None);
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), QStringList{"Unsaved orders"});

    Prefs().SquadZip = squadZip;
    Prefs().WeeklyZip = weeklyZip;
    QVERIFY(SavePreferences());
    const WeekImportOutcome outcome = UnpackNewWeek(WeekImportRequestOfPreferences());
    QVERIFY2(outcome.ok && outcome.weekAgain, qPrintable(outcome.text));
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(unansweredAtReload ? platform::Answer::None
                                                                : platform::Answer::Yes);
    QCOMPARE(LoadAllTurnData(WeekLoad::AfterLoadTurn), LoadOutcome::Loaded);
    QCOMPARE(shownTitles(), QStringList{"Unsaved orders"});
    QCOMPARE(TurnSeenInPreferencesFile(), QString::fromLatin1(sentAgain.right(22)));
    if (unansweredAtReload) {
        cleanup();
        platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
        QVERIFY(MainMenu::instance().StartUp());
        QCOMPARE(shownTitles(), QStringList{"Unsaved orders"});
    }
    ClubRec read;
    QVERIFY(ReadOrderform(read, folder.file("Orderform/ASHV.txt")));
    QCOMPARE(read.BettingOrder, QString("Bet this week"));
    QVERIFY(!QFileInfo::exists(HeldOrdersPath()));
}

void TestHeldOrders::holdWhileALoadRebuildsKeepsWhatItCarries_data() {
    QTest::addColumn<QString>("waiting");  // where Kingsmoor's orders of an earlier end wait
    QTest::newRow("nothing waits") << "";
    QTest::newRow("Kingsmoor's waiting in the model") << "model";
    // The load's own offer asks of them: it has taken them out of the model, not out of the file.
    QTest::newRow("Kingsmoor's waiting in the file alone") << "file";
}

// An end from outside while a load rebuilds the clubs (a box of it waiting) holds the orders not
// yet saved that the load carries through, not what the half-rebuilt clubs hold, and keeps the
// orders that wait from an earlier end beside them.
void TestHeldOrders::holdWhileALoadRebuildsKeepsWhatItCarries() {
    QFETCH(QString, waiting);
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    QVERIFY(MainMenu::instance().StartUp());
    const QString turn = state().TurnId;
    HeldOrdersRec earlier;
    earlier.turn = turn;
    earlier.heldAt = QDateTime::currentDateTime().addSecs(-3600);
    earlier.clubs.append({QStringLiteral("KMR"),
                          QStringLiteral("Kingsmoor Rovers"),
                          {QStringLiteral("Betting:"), QStringLiteral("held earlier")}});
    if (!waiting.isEmpty()) {
        QVERIFY(WriteHeldOrders(HeldOrdersPath(), earlier));
    }
    if (waiting == u"model") {
        state().HeldWaiting = OrdersHeldWaiting{earlier, {}};
    }
    ClubRec& vale = state().ManagedClubs[0];
    vale.BettingOrder = QStringLiteral("Bet carried");
    HeldOrdersRec carried;
    carried.turn = turn;
    carried.clubs.append({vale.Code, vale.Name, OrderformLines(vale)});
    vale.BettingOrder = QStringLiteral("Bet of the half-read sheet");
    state().OrdersChanged = false;
    state().Rebuilding = true;
    state().OrdersCarried = carried;
    const bool held = HoldOrdersAside();
    state().Rebuilding = false;
    QVERIFY(held);

    const std::optional<HeldOrdersRec> read = ReadHeldOrders(HeldOrdersPath());
    QVERIFY(read);
    QCOMPARE(read->turn, turn);
    QList<QStringList> clubs;
    for (const HeldClubOrders& club : read->clubs) {
        clubs << (QStringList{club.code} + club.lines);
    }
    QList<QStringList> expected{QStringList{vale.Code} + carried.clubs[0].lines};
    if (!waiting.isEmpty()) {
        expected << QStringList{"KMR", "Betting:", "held earlier"};
    }
    QCOMPARE(clubs, expected);
}

QTEST_MAIN(TestHeldOrders)
#include "tst_held_orders.moc"
