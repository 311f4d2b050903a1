/*
 * Drives the splash window and the manager's notepad the way a user would, each test in a fresh
 * program folder, and checks the bytes left in notepad.vlm. The welcome tests read the caption,
 * status text and image from a league ini written first. The notepad is expected to rewrite its
 * file after every keystroke, ending each line with CRLF. It must leave the file alone while the
 * program state's Filling flag is set. NotepadHasNotes is expected to report notes only once the
 * file holds a filled line.
 */
#include <QtTest>

#include <QLabel>
#include <QPlainTextEdit>

#include "client/files/NotepadFile.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/shell/forms/Notepad.h"
#include "client/shell/forms/Welcome.h"
#include "platform/gui/FormRegistry.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoGame.h"

// The splash window and the manager's notepad, driven as a manager would.
class TestWelcomeNotepad : public QObject {
    Q_OBJECT
private slots:
    // Resets the shared client model before each test so that one test's state cannot reach the
    // next.
    void init() { ClientModel::instance().reset(); }
    // Unloads every form after each test, so a form shown by one test is not still loaded in the
    // next.
    void cleanup() { platform::FormRegistry::unloadAll(); }
    void welcomeCaptionAndStatus();
    void marlinLayout_data();
    void marlinLayout();
    void typingRewritesTheFile();
    void reopenAndEditKeepsTheText();
    void fillingLeavesTheFileAlone();
    void reminderNeedsAFilledLine_data();
    void reminderNeedsAFilledLine();
};

void TestWelcomeNotepad::welcomeCaptionAndStatus() {
    ProgramFolderFixture folder;
    // The ini is written before Welcome::instance() is first asked for, since the expected caption
    // names the demo league.
    QVERIFY(demo::writeGameIni(folder.path(), demo::demoSettings()));
    Welcome& w = Welcome::instance();
    QCOMPARE(w.windowTitle(), QString("  Welcome to Valmora Demo League !"));
    QCOMPARE(w.findChild<QLabel*>("Status")->text(), QString("Loading.   Please wait"));
    QVERIFY(!w.findChild<QLabel*>("Image2")->pixmap().isNull());
    w.show();
    // The grab is saved only for looking at by eye; nothing compares it.
    w.grab().save(testOutputFolder() + "/welcome.png");
}

void TestWelcomeNotepad::marlinLayout_data() {
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<bool>("marlin");
    QTest::newRow("exact") << "MARLIN" << true;
    // The cases expect blanks and case to be ignored, but the name must match whole: "MARLINS" is
    // not "MARLIN".
    QTest::newRow("lower case with blanks") << " marlin " << true;
    QTest::newRow("longer name") << "MARLINS" << false;
    QTest::newRow("other") << "VDL" << false;
}

void TestWelcomeNotepad::marlinLayout() {
    QFETCH(QString, shortName);
    QFETCH(bool, marlin);
    QCOMPARE(UsesMarlinLayout(shortName), marlin);
}

void TestWelcomeNotepad::typingRewritesTheFile() {
    ProgramFolderFixture folder;
    OpenNotepad();
    Notepad& pad = Notepad::instance();
    QVERIFY(pad.isVisible());
    QCOMPARE(child<QPlainTextEdit>(pad, "txtNotes")->toPlainText(), QString());
    QTest::keyClicks(child<QPlainTextEdit>(pad, "txtNotes"), "Sell the keeper");
    // The file is already rewritten after typing alone, with no save step, and even the last line
    // ends with CRLF.
    QCOMPARE(readTestFile(folder.file("notepad.vlm")), QByteArray("Sell the keeper\r\n"));
    QTest::keyClick(child<QPlainTextEdit>(pad, "txtNotes"), Qt::Key_Return);
    QTest::keyClicks(child<QPlainTextEdit>(pad, "txtNotes"), "Bid");
    QCOMPARE(readTestFile(folder.file("notepad.vlm")), QByteArray("Sell the keeper\r\nBid\r\n"));
    pad.grab().save(testOutputFolder() + "/notepad.png");
}

void TestWelcomeNotepad::reopenAndEditKeepsTheText() {
    ProgramFolderFixture folder;
    // The blank middle line checks that empty lines survive the round trip through the editor.
    const QByteArray stored("line one\r\n\r\nline three\r\n");
    QVERIFY(writeTestFile(folder.file("notepad.vlm"), stored));
    for (int round = 0; round < 3; ++round) {
        OpenNotepad();
        Notepad& pad = Notepad::instance();
        // Ctrl+End, then typing x and deleting it, makes two edits that leave the text as loaded.
        // The file written back must therefore equal the stored bytes, and three rounds check that
        // reopening never drifts them.
        QTest::keyClick(child<QPlainTextEdit>(pad, "txtNotes"), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(child<QPlainTextEdit>(pad, "txtNotes"), "x");
        QTest::keyClick(child<QPlainTextEdit>(pad, "txtNotes"), Qt::Key_Backspace);
        QCOMPARE(readTestFile(folder.file("notepad.vlm")), stored);
        pad.close();
    }
}

void TestWelcomeNotepad::fillingLeavesTheFileAlone() {
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("notepad.vlm"), "keep\r\n"));
    Notepad& pad = Notepad::instance();
    // With Filling set, a change made by code counts as no user edit and must not reach the file.
    state().Filling = true;
    child<QPlainTextEdit>(pad, "txtNotes")->setPlainText("changed by code");
    state().Filling = false;
    QCOMPARE(readTestFile(folder.file("notepad.vlm")), QByteArray("keep\r\n"));
}

void TestWelcomeNotepad::reminderNeedsAFilledLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("reminder");
    // A file holding only a line ending counts as empty, while one filled line among blank ones is
    // enough.
    QTest::newRow("empty notepad") << QByteArray("\r\n") << false;
    QTest::newRow("notes") << QByteArray("\r\nBuy a striker\r\n") << true;
}

void TestWelcomeNotepad::reminderNeedsAFilledLine() {
    QFETCH(QByteArray, content);
    QFETCH(bool, reminder);
    ProgramFolderFixture folder;
    // Before the file exists, no notes are reported.
    QVERIFY(!NotepadHasNotes());
    QVERIFY(writeTestFile(folder.file("notepad.vlm"), content));
    QCOMPARE(NotepadHasNotes(), reminder);
}

QTEST_MAIN(TestWelcomeNotepad)
#include "tst_welcome_notepad.moc"
