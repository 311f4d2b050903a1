#include <QtTest>

#include <QComboBox>
#include <QPushButton>

#include "client/admin/forms/Admin.h"
#include "client/autoturn/forms/AutoTurn.h"
#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/matchorders/forms/PitchGrid.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "client/orders/SendOrderforms.h"
#include "client/reports/forms/LastWk.h"
#include "client/reports/forms/News.h"
#include "client/reports/forms/Vidi.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Notepad.h"
#include "client/shell/forms/Preferences.h"
#include "client/squad/forms/Scout.h"
#include "client/squad/forms/ScoutHistory.h"
#include "client/squad/forms/SquadScr.h"
#include "platform/AtomicFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/FileFaults.h"
#include "support/RealMessageBoxes.h"
#include "support/TestSupport.h"

namespace {

// While it lives, the rename that would put a save's new bytes in the place of `file` is refused,
// as by a disk that fails there.
class RenameRefused {
public:
    explicit RenameRefused(const QString& file) {
        const QString temporaries = u'.' + QFileInfo(file).fileName();
        platform::AtomicFileWriter::beforeRename() = [this, temporaries](const QString& temporary) {
            if (QFileInfo(temporary).fileName().startsWith(temporaries)) {
                pinned_ = std::make_unique<PinnedFile>(temporary);
            }
        };
    }
    ~RenameRefused() { platform::AtomicFileWriter::beforeRename() = nullptr; }
    RenameRefused(const RenameRefused&) = delete;
    RenameRefused& operator=(const RenameRefused&) = delete;
    // True once a rename was refused.
    bool refused() const { return pinned_ && pinned_->active(); }

private:
    std::unique_ptr<PinnedFile> pinned_;
};

}  // namespace

// Closing the program, whichever main screen the manager closes.
class TestExitRoutine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closingAnyMainScreenEndsTheProgram_data();
    void closingAnyMainScreenEndsTheProgram();
    void savedQuestionAskedOncePerRun();
    void sideWindowClosesOnlyItself();
    void stepsBeforeExitRunFirst();
    void realSaveQuestionOnClose_data();
    void realSaveQuestionOnClose();
    void escapeLeavesTheSaveQuestionOpen_data();
    void escapeLeavesTheSaveQuestionOpen();
    void failedSaveKeepsTheProgramOpen_data();
    void failedSaveKeepsTheProgramOpen();
    void sessionEndingEndsTheProgramAllTheSame();

private:
    // Starts the demo game with the given answer queued for the save question.
    void startDemo();
    // The main menu shown and its betting choice moved on with the keyboard: the choice now.
    QString changeTheBet();
    QWidget* screen(const QString& name);

    std::unique_ptr<ProgramFolderFixture> folder_;
    int asked_ = 0;
    int ended_ = 0;
};

void TestExitRoutine::init() {
    ClientModel::instance().reset();
    asked_ = 0;
    ended_ = 0;
    // The sender's question, as the orderform sender asks it.
    AskSaveOrderformsHook() = [this](bool) {
        ++asked_;
        platform::messageBox(QStringLiteral("Save the orderforms?"), platform::Buttons::YesNo,
                             platform::Icon::Question, QStringLiteral("Save orderforms"));
        return true;
    };
    EndProgramHook() = [this] { ++ended_; };
    EndProgramAtOnceHook() = [] { QFAIL("the program must not end at once"); };
}

void TestExitRoutine::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    AskSaveOrderformsHook() = AskSaveOrderforms;
    folder_.reset();
}

void TestExitRoutine::startDemo() {
    folder_ = std::make_unique<ProgramFolderFixture>();
    ClientModel::instance().reset();
    QVERIFY(placeDemoGame(folder_->path()));
    QVERIFY(MainMenu::instance().StartUp());
    platform::MessageBoxHook().clear();
}

QString TestExitRoutine::changeTheBet() {
    MainMenu& menu = MainMenu::instance();
    menu.show();
    auto* bet = child<QComboBox>(menu, "ComboBet");
    const QString before = bet->currentText();
    bet->setFocus();
    QTest::keyClick(bet, bet->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    const QString chosen = bet->currentText();
    return chosen != before && state().OrdersChanged ? chosen : QString();
}

QWidget* TestExitRoutine::screen(const QString& name) {
    MainMenu& menu = MainMenu::instance();
    // The screens the menu opens are opened with its buttons; the others as their own
    // subsystems open them.
    const QHash<QString, QPushButton*> buttons{
        {"Admin", child<QPushButton>(menu, "btnAdmin")},
        {"AutoTurn", child<QPushButton>(menu, "btnAuto")},
        {"SquadScr", child<QPushButton>(menu, "btnSquad")},
        {"Scout", child<QPushButton>(menu, "BtnScouting")},
        {"Fixt", child<QPushButton>(menu, "BtnFixtures")},
        {"LastWk", child<QPushButton>(menu, "BtnLastWeek")},
        {"News", child<QPushButton>(menu, "BtnNews")},
        {"Vidi", child<QPushButton>(menu, "btnVidi")},
        {"Preferences", child<QPushButton>(menu, "BtnPreferences")},
    };
    if (QPushButton* b = buttons.value(name)) {
        QTest::mouseClick(b, Qt::LeftButton);
    }
    const QHash<QString, std::function<QWidget*()>> forms{
        {"MainMenu", [] { return &MainMenu::instance(); }},
        {"Admin", [] { return &Admin::instance(); }},
        {"AutoTurn", [] { return &AutoTurn::instance(); }},
        {"SquadScr", [] { return &SquadScr::instance(); }},
        {"Scout", [] { return &Scout::instance(); }},
        {"ScoutHistory", [] { return &ScoutHistory::instance(); }},
        {"Fixt", [] { return &Fixt::instance(); }},
        {"PitchGrid", [] { return &PitchGrid::instance(); }},
        {"LastWk", [] { return &LastWk::instance(); }},
        {"News", [] { return &News::instance(); }},
        {"Vidi", [] { return &Vidi::instance(); }},
        {"Preferences", [] { return &Preferences::instance(); }},
    };
    QWidget* w = forms.value(name)();
    w->show();
    return w;
}

void TestExitRoutine::closingAnyMainScreenEndsTheProgram_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("changed");
    for (const char* name : {"MainMenu", "Admin", "AutoTurn", "SquadScr", "Scout", "ScoutHistory",
                             "Fixt", "PitchGrid", "LastWk", "News", "Vidi", "Preferences"}) {
        QTest::addRow("%s, orders changed", name) << QString(name) << true;
    }
    QTest::newRow("Fixt, nothing changed") << "Fixt" << false;
    QTest::newRow("MainMenu, nothing changed") << "MainMenu" << false;
}

void TestExitRoutine::closingAnyMainScreenEndsTheProgram() {
    QFETCH(QString, name);
    QFETCH(bool, changed);
    startDemo();
    QWidget* closing = screen(name);
    if (name != u"MainMenu") {
        // Opened from the menu, the screen stands in its place.
        QVERIFY(closing->isVisible());
    }
    state().OrdersChanged = changed;
    // A side window open beside the menu goes too.
    Notepad::instance().show();

    closing->close();
    QCOMPARE(asked_, changed ? 1 : 0);
    QCOMPARE(shown().size(), changed ? 1 : 0);
    QCOMPARE(ended_, 1);
    QVERIFY(state().Closing);
    for (QWidget* w : platform::FormRegistry::forms()) {
        QVERIFY2(!w->isVisible(), w->metaObject()->className());
    }
    // Every window is released once the event loop has its turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(platform::FormRegistry::forms().isEmpty());
}

void TestExitRoutine::savedQuestionAskedOncePerRun() {
    startDemo();
    state().OrdersChanged = true;
    MainMenu& menu = MainMenu::instance();
    QWidget* fixt = screen("Fixt");
    QTest::mouseClick(child<QPushButton>(menu, "btnQuit"), Qt::LeftButton);
    QCOMPARE(asked_, 1);
    // A second close that reaches the routine (another screen's close step) asks nothing.
    ExitRoutine(*fixt);
    QCOMPARE(asked_, 1);
    QCOMPARE(ended_, 1);
}

void TestExitRoutine::sideWindowClosesOnlyItself() {
    startDemo();
    state().OrdersChanged = true;
    Notepad& pad = Notepad::instance();
    pad.show();
    pad.close();
    QCOMPARE(asked_, 0);
    QCOMPARE(ended_, 0);
    QVERIFY(!state().Closing);
    QVERIFY(MainMenu::instance().isVisible());
}

void TestExitRoutine::stepsBeforeExitRunFirst() {
    startDemo();
    state().OrdersChanged = true;
    QStringList order;
    QWidget* vidi = screen("Vidi");
    SetStepsBeforeExit(*vidi, [&order] { order << "timer stopped"; });
    AskSaveOrderformsHook() = [&order](bool) {
        order << "asked";
        return true;
    };
    vidi->close();
    QCOMPARE(order, QStringList({"timer stopped", "asked"}));
}

void TestExitRoutine::realSaveQuestionOnClose_data() {
    QTest::addColumn<platform::Answer>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Yes saves") << platform::Answer::Yes << true << true;
    QTest::newRow("No does not") << platform::Answer::No << false << true;
    // The box went without an answer: nothing is written and nothing lost, the program stays.
    QTest::newRow("no button chosen") << platform::Answer::None << false << false;
}

void TestExitRoutine::realSaveQuestionOnClose() {
    QFETCH(platform::Answer, answer);
    QFETCH(bool, saved);
    QFETCH(bool, ends);
    startDemo();
    AskSaveOrderformsHook() = AskSaveOrderforms;
    state().OrdersChanged = true;
    platform::MessageBoxHook().setNextAnswer(answer);
    QWidget* fixt = screen("Fixt");
    fixt->close();
    const auto boxes = platform::MessageBoxHook().shown();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QString("Save Changes ?"));
    // The demo has an orderform for its first club only: the second club's tells.
    QCOMPARE(QFileInfo::exists(OrderformPath(state().ManagedClubs[1].Code)), saved);
    QCOMPARE(ended_, ends ? 1 : 0);
    QCOMPARE(state().OrdersChanged, !ends);
    QCOMPARE(fixt->isVisible(), !ends);
}

void TestExitRoutine::escapeLeavesTheSaveQuestionOpen_data() {
    QTest::addColumn<QMessageBox::StandardButton>("then");
    QTest::addColumn<bool>("saved");
    QTest::newRow("then Yes saves") << QMessageBox::Yes << true;
    QTest::newRow("then No does not") << QMessageBox::No << false;
}

// The manager changes the betting choice, presses "Exit Program", then Escape at the real
// "Save Changes ?" box: the box stays until he says Yes or No, and the program ends only then.
void TestExitRoutine::escapeLeavesTheSaveQuestionOpen() {
    QFETCH(QMessageBox::StandardButton, then);
    QFETCH(bool, saved);
    startDemo();
    AskSaveOrderformsHook() = AskSaveOrderforms;
    MainMenu& menu = MainMenu::instance();
    const QString chosen = changeTheBet();
    QVERIFY(!chosen.isEmpty());
    const QString orderform = OrderformPath(state().ManagedClubs[0].Code);

    bool openAfterEscape = false;
    int endedWhileOpen = -1;
    RealMessageBoxes boxes({[&](QMessageBox& box) {
        RealMessageBoxes::pressKey(box, Qt::Key_Escape);
        openAfterEscape = box.isVisible();
        endedWhileOpen = ended_;
        RealMessageBoxes::click(box, then);
    }});
    clickButton(menu, "btnQuit");
    QCOMPARE(boxes.titles(), QStringList{"Save Changes ?"});
    QVERIFY(openAfterEscape);
    QCOMPARE(endedWhileOpen, 0);
    QCOMPARE(ended_, 1);
    ClubRec read;
    ReadOrderform(read, orderform);
    QCOMPARE(read.BettingOrder == chosen, saved);
}

void TestExitRoutine::failedSaveKeepsTheProgramOpen_data() {
    QTest::addColumn<QString>("exit");  // "button": Exit Program; "window": the title bar's close
    QTest::newRow("Exit Program") << "button";
    QTest::newRow("the main window's close button") << "window";
}

// The manager changes the bet and leaves the program, says Yes to "Save Changes ?", and the save
// fails: the program stays with the orders held and says so. Once the fault has gone, the next
// exit asks again, saves and ends.
void TestExitRoutine::failedSaveKeepsTheProgramOpen() {
    QFETCH(QString, exit);
    startDemo();
    AskSaveOrderformsHook() = AskSaveOrderforms;
    MainMenu& menu = MainMenu::instance();
    const QString chosen = changeTheBet();
    QVERIFY(!chosen.isEmpty());
    auto* bet = child<QComboBox>(menu, "ComboBet");
    const QString orderform = OrderformPath(state().ManagedClubs[0].Code);
    const QByteArray before = readTestFile(orderform);
    const auto leave = [&] {
        if (exit == u"button") {
            clickButton(menu, "btnQuit");
        } else {
            QVERIFY(menu.windowHandle());
            menu.windowHandle()->close();
        }
    };

    {
        // The orderform's new bytes cannot take the old ones' place.
        const RenameRefused fault(orderform);
        platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
        leave();
        QVERIFY(fault.refused());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(shownTitles(), QStringList({"Save Changes ?", "Orderform not saved"}));
    QVERIFY2(shown()[1].text.endsWith("Your orders are still held by the program; save them "
                                      "again once the problem is solved."),
             qPrintable(shown()[1].text));
    QCOMPARE(ended_, 0);
    QVERIFY(!state().Closing);
    QVERIFY(platform::formLoaded<MainMenu>());
    QVERIFY(menu.isVisible());
    QCOMPARE(bet->currentText(), chosen);
    QCOMPARE(state().ManagedClubs[0].BettingOrder, chosen);
    QVERIFY(state().OrdersChanged);
    QCOMPARE(readTestFile(orderform), before);

    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    leave();
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("Save Changes ?"));
    QCOMPARE(ended_, 1);
    QVERIFY(!menu.isVisible());
    ClubRec read;
    ReadOrderform(read, orderform);
    QCOMPARE(read.BettingOrder, chosen);
}

// The session ends (the desktop's log-out asks the program to quit) with changed orders that
// cannot be saved: the program cannot stay, so it ends, and the box says truly what is lost.
void TestExitRoutine::sessionEndingEndsTheProgramAllTheSame() {
    startDemo();
    AskSaveOrderformsHook() = AskSaveOrderforms;
    MainMenu& menu = MainMenu::instance();
    menu.show();
    state().ManagedClubs[0].BettingOrder = QStringLiteral("changed");
    state().OrdersChanged = true;
    const QString orderform = OrderformPath(state().ManagedClubs[0].Code);
    const QByteArray before = readTestFile(orderform);
    {
        const RenameRefused fault(orderform);
        platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        QVERIFY(fault.refused());
    }
    QCOMPARE(shownTitles(), QStringList({"Save Changes ?", "Orderform not saved"}));
    QVERIFY2(shown()[1].text.endsWith("The program is ending all the same: these orderforms keep "
                                      "the orders they held before."),
             qPrintable(shown()[1].text));
    QCOMPARE(ended_, 1);
    QVERIFY(!menu.isVisible());
    QCOMPARE(readTestFile(orderform), before);
}

QTEST_MAIN(TestExitRoutine)
#include "tst_exit_routine.moc"
