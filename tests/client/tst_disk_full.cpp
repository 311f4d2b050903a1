#include <QtTest>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "client/admin/forms/Admin.h"
#include "client/files/PreferencesFile.h"
#include "client/loading/ProcessWeeklyReports.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/OrderformWriter.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/LoadTurn.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Notepad.h"
#include "client/shell/forms/Preferences.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/MessageBox.h"
#include "preferences_fixture.h"
#include "support/DemoGameFolder.h"
#include "support/FileFaults.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoArchives.h"
#include "tools/demo/StatsDatabaseFile.h"

// Every whole-file write the manager relies on, on a disk that fills up: the file keeps its old
// bytes, the manager is told which file could not be written and why, and nothing that depends
// on the write goes ahead as if it had worked.
class TestDiskFull : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writeOnAFullDisk_data();
    void writeOnAFullDisk();

private:
    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<FullDisk> disk_;
};

namespace {

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

}  // namespace

void TestDiskFull::init() {
    resetProgram();
    folder_ = std::make_unique<ProgramFolderFixture>();
    disk_ = std::make_unique<FullDisk>(folder_->path());
    qInfo() << (disk_->mounted() ? "a small file system that fills up"
                                 : "the file size limit of the test program");
    QVERIFY(placeDemoGame(folder_->path()));
    EndProgramAtOnceHook() = [] { QFAIL("the program would end"); };
    EndProgramHook() = [] { QFAIL("the program would end"); };
    QVERIFY(MainMenu::instance().StartUp());
    // Only the writes under test: no completeness check, no automatic profiles.
    Prefs().WarnInc = 2;
    Prefs().SaveProf = 1;
    QVERIFY(SavePreferences());
    QVERIFY(WriteOrderforms());
    platform::MessageBoxHook().clear();
}

void TestDiskFull::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetProgram();
    ClientModel::instance().reset();
    disk_.reset();
    folder_.reset();
}

void TestDiskFull::writeOnAFullDisk_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("titles");  // every message, in order
    // The first message's text: %1 the system's reason, %2 the game folder.
    QTest::addColumn<QString>("text");
    const QString orderformsNotSaved = QStringLiteral(
        "These files could not be written:\r\n\r\n"
        "%2/Orderform/ASHV.txt: %1\r\n%2/Orderform/KMR.txt: %1\r\n%2/Orderform/OKC.txt: %1\r\n"
        "\r\n"
        "Your orders are still held by the program; save them again once the problem is solved.");
    QTest::newRow("orderform save")
        << "save" << QStringList{"Orderform not saved"} << orderformsNotSaved;
    // Send mails what is on disk: last week's files must not go as this week's orders.
    QTest::newRow("orderform send")
        << "send" << QStringList{"Orderform not saved", "Orderform not sent"} << orderformsNotSaved;
    QTest::newRow("preferences save") << "preferences" << QStringList{"Preferences not saved"}
                                      << "The preferences could not be saved to valmora.ini:\n%1"
                                         "\n\nThey stay in effect until the program ends.";
    // Saved at every keystroke: told once.
    QTest::newRow("notepad") << "notepad" << QStringList{"Notes not saved"}
                             << "The notes could not be saved to notepad.vlm:\n%1\n\nThey stay "
                                "in the notepad while it is open, and each change tries again to "
                                "save them.";
    QTest::newRow("administration entry")
        << "admin" << QStringList{"Administration entry not saved"}
        << "The administration entry could not be saved in adm.vlm: %1";
    // Each club's coaching history, and the scout file they share once.
    const QStringList histories{"History not saved", "History not saved", "History not saved",
                                "History not saved"};
    QTest::newRow("history append")
        << "history" << histories
        << "This week's coaching results could not be added to ASHVHST.TXT: %1";
    // The whole load of a new week: each file that cannot be written is told once, whatever
    // number of steps and clubs write it.
    QTest::newRow("new week load")
        << "new week"
        << QStringList{"Preferences not saved"} + histories +
               QStringList{"Stats database not updated"}
        << "The preferences could not be saved to valmora.ini:\n%1\n\nThey stay in effect until "
           "the program ends.";
    // Load Turn writes its journal first, before the unpacked folders are made.
    QTest::newRow("week import") << "import" << QStringList{"New turn not loaded"}
                                 << "The journal of the new turn could not be written into "
                                    "%2/.load-turn-journal: %1.\r\n\r\n";
    // Room for the journal, none for the files it unpacks: what was unpacked goes, then the
    // journal.
    QTest::newRow("week import, room for its journal")
        << "import with room" << QStringList{"New turn not loaded"}
        << "The Squadsheet file %2/" + demo::demoSquadZipPath() + " could not be unpacked:\r\n";
}

void TestDiskFull::writeOnAFullDisk() {
    QFETCH(QString, action);
    QFETCH(QStringList, titles);
    QFETCH(QString, text);
    MainMenu& menu = MainMenu::instance();
    // What each write would change, and what must be there before it.
    if (action == u"save" || action == u"send") {
        state().ManagedClubs[0].Messages = QStringLiteral("A new message for the game master");
        state().OrdersChanged = true;
    } else if (action == u"admin") {
        Admin& admin = Admin::instance();
        child<QRadioButton>(admin, "optAdmin_5")->setChecked(true);
        QVERIFY(admin.SaveAdminRecord());
        child<QLineEdit>(admin, "LPO_Weeks")->setText(QStringLiteral("12"));
    } else if (action == u"notepad") {
        OpenNotepad();
        QTest::keyClicks(child<QPlainTextEdit>(Notepad::instance(), "txtNotes"), "Sell ");
        QCOMPARE(readTestFile(folder_->file("notepad.vlm")), QByteArray("Sell \r\n"));
    }
    if (action == u"history" || action == u"new week") {
        // The week's files are the start's own: the history files that already end with the
        // week's records would be left as they are. A new week's are not there yet.
        for (const QString& history : QDir(folder_->path()).entryList({"*HST.TXT", "SCOUT.TXT"})) {
            QVERIFY(writeTestFile(folder_->file(history), QByteArray()));
        }
    }
    if (action == u"history") {
        QFile::remove(folder_->file("adm.vlm"));  // a new week removes it, full disk or not
        state().SameTurn = false;
        // A week the statistics do not hold yet, as a new week's is.
        QVERIFY(
            demo::makeStatsDatabase(folder_->file("main.mdb"), demo::ExistingDatabase::Replace));
    } else if (action == u"new week") {
        Prefs().LastTurnId = QStringLiteral("last week");
        Prefs().LastTurnWeekKept = false;
        QVERIFY(SavePreferences());
        QVERIFY(
            demo::makeStatsDatabase(folder_->file("main.mdb"), demo::ExistingDatabase::Replace));
    } else if (action.startsWith(u"import")) {
        if (action == u"import with room" && !disk_->mounted()) {
            QSKIP("a file size limit leaves no room for the journal alone");
        }
        // A journal the start refused and left for the manager: a Load Turn that cannot write
        // its own leaves it as it is.
        if (action == u"import") {
            QVERIFY(writeTestFile(folder_->file(".load-turn-journal"), "{\"journal\": 1}"));
        }
        LoadTurn& dialog = LoadTurn::instance();
        platform::FileDialogHook().setNextAnswer(folder_->file(demo::demoSquadZipPath()));
        click(child<QPushButton>(dialog, "btnSquad"));
        platform::FileDialogHook().setNextAnswer(folder_->file(demo::demoWeeklyZipPath()));
        click(child<QPushButton>(dialog, "btnWeek"));
        click(child<QRadioButton>(dialog, "btnSqBackup_1"));
        click(child<QRadioButton>(dialog, "btnWkBackup_1"));
    }
    const int clubs = state().ClubCount();
    platform::MessageBoxHook().clear();
    ClientModel::instance().StatusLines.clear();
    QVERIFY(disk_->fill(action == u"import with room" ? 12 * 1024 : 0));
    const auto before = folderSnapshot(folder_->path());

    if (action == u"save") {
        click(child<QPushButton>(menu, "Command2"));
    } else if (action == u"send") {
        click(child<QPushButton>(menu, "Command3"));
    } else if (action == u"preferences") {
        child<QLineEdit>(Preferences::instance(), "txtPhysio")->setText(QStringLiteral("7"));
    } else if (action == u"notepad") {
        QTest::keyClicks(child<QPlainTextEdit>(Notepad::instance(), "txtNotes"), "the keeper");
    } else if (action == u"admin") {
        QVERIFY(!Admin::instance().SaveAdminRecord());
    } else if (action == u"history") {
        ProcessWeeklyReports();
    } else if (action == u"new week") {
        QVERIFY(menu.ReloadWeek());
    } else if (action.startsWith(u"import")) {
        click(child<QPushButton>(LoadTurn::instance(), "OKButton"));
    }

    const auto after = folderSnapshot(folder_->path());
    const QString reason = disk_->reason();
    disk_->release();
    QStringList seen = shownTitles();
    if (action == u"history") {
        // The new week's statistics cannot be stored either; that has its own message.
        seen.removeAll(QStringLiteral("Stats database not updated"));
        seen.removeAll(QStringLiteral("Stats load incomplete"));
    }
    QVERIFY2(seen == titles,
             qPrintable(seen.join(" | ") + "\n" + (shown().isEmpty() ? "" : shown().last().text)));
    const QString expected = QString(text).replace("%1", reason).replace("%2", folder_->path());
    if (action.startsWith(u"import")) {
        // One line per entry that could not be written, each with the reason.
        QVERIFY2(shown()[0].text.startsWith(expected), qPrintable(shown()[0].text));
        if (action == u"import with room") {
            QVERIFY2(shown()[0].text.contains(": could not be written: " + reason),
                     qPrintable(shown()[0].text));
        }
        QVERIFY(shown()[0].text.endsWith(
            "Nothing has been changed: last week's files are where they were."));
        QVERIFY(ClientModel::instance().StatusLines.isEmpty());  // no reload
        QCOMPARE(state().ClubCount(), clubs);
    } else {
        QCOMPARE(shown()[0].text, expected);
    }
    if (action == u"send") {
        QCOMPARE(shown()[1].text,
                 QString("No orderform was sent, because the orderforms could not all be saved."));
    }
    if (action == u"save" || action == u"send") {
        QVERIFY(state().OrdersChanged);  // the exit question must still ask
    }
    // Not one byte of the game folder changed, and nothing part-written was left.
    QCOMPARE(after, before);
}

QTEST_MAIN(TestDiskFull)
#include "tst_disk_full.moc"
