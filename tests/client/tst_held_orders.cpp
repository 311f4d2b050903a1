#include <QtTest>

#include <sys/stat.h>

#include "client/files/HeldOrders.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/FileMoves.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(TEST_SOURCE_DIR "/data/held_orders/") + name;
}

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
    void readsAndWritesTheFile();
    void refusesWhatTheWriterNeverWrites_data();
    void refusesWhatTheWriterNeverWrites();
    void startRemovesAHostileFile_data();
    void startRemovesAHostileFile();
    void yesWritesTheOrderformsOrKeepsThem();
};

void TestHeldOrders::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    ClientModel::instance().reset();
    platform::MessageBoxHook().clear();
}

// The reader takes the hand-written file whole, and the writer gives back its bytes.
void TestHeldOrders::readsAndWritesTheFile() {
    QString error;
    const std::optional<HeldOrdersRec> held = ReadHeldOrders(fixture("good.json"), &error);
    QVERIFY2(held, qPrintable(error));
    QCOMPARE(held->turn, QString("12/06/2026 Turn 23 VDL"));
    QCOMPARE(held->heldAt, QDateTime(QDate(2026, 6, 14), QTime(8, 22, 33), Qt::UTC));
    QCOMPARE(held->clubs.size(), 2);
    QCOMPARE(held->clubs[0].code, QString("ASHV"));
    QCOMPARE(held->clubs[0].name, QString("Ash Vale "));
    QCOMPARE(held->clubs[0].lines,
             QStringList({"League Number", "1", "Betting:",
                          QString::fromUtf8("Bet 2000 on the Café Cup"), "Facility:", ""}));
    QCOMPARE(held->clubs[1].code, QString("KMR"));
    QCOMPARE(held->clubs[1].lines, QStringList({"League Number", "2", "Betting:", "No Bet"}));

    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("held"));
    QVERIFY(WriteHeldOrders(written, *held));
    QCOMPARE(readTestFile(written), readTestFile(fixture("good.json")));
}

void TestHeldOrders::refusesWhatTheWriterNeverWrites_data() {
    QTest::addColumn<QString>("file");  // a fixture; else made here
    QTest::addColumn<QString>("reason");
    QTest::newRow("not JSON") << "not_json.json"
                              << "it is not a file of orders this program holds aside";
    QTest::newRow("another kind") << "other_kind.json"
                                  << "it is not a file of orders this program holds aside";
    QTest::newRow("version 2") << "version_2.json"
                               << "it is not of the version this program writes";
    QTest::newRow("turn a number") << "turn_not_text.json"
                                   << "its turn is not the text of a turn";
    QTest::newRow("turn too long") << "long_turn.json"
                                   << "its turn is not the text of a turn";
    QTest::newRow("no time") << "no_time.json"
                             << "it does not say when the orders were held";
    QTest::newRow("no clubs") << "no_clubs.json"
                              << "it holds no list of clubs";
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
    QTest::newRow("a club without a sheet") << "no_sheet.json"
                                            << "the club \"ZZZ\" has no squad sheet in Squadsheets";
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

QTEST_MAIN(TestHeldOrders)
#include "tst_held_orders.moc"
