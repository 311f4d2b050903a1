/*
 * Drives the main menu as a manager would: each slot finds controls by object name, clicks or
 * selects them with QTest, and then checks the program state, the files in a temporary program
 * folder, and the message and file dialogs recorded by the platform hooks. Before each function,
 * init resets the shared ClientModel and replaces both end-of-program hooks with empty lambdas.
 * After it, cleanup delivers deferred deletes, unloads the registered forms and drops the folder,
 * in that order. Functions that need a loaded game call startDemo first, while the widget-only
 * checks hold a ProgramFolderFixture and look at the singleton menu. Message boxes are answered
 * before a click through setNextAnswer and read back afterwards through shown().
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include "client/admin/forms/Admin.h"
#include "client/autoturn/forms/AutoTurn.h"
#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/loading/PreferenceChanges.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "client/orders/OrderformWriter.h"
#include "client/reports/forms/Kickscope.h"
#include "client/reports/forms/LastWk.h"
#include "client/reports/forms/MemoForm.h"
#include "client/reports/forms/News.h"
#include "client/reports/forms/TickerForm.h"
#include "client/reports/forms/Vidi.h"
#include "client/screens/forms/DefaultBackgrounds.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/LoadTurn.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Notepad.h"
#include "client/shell/forms/Preferences.h"
#include "client/squad/forms/Scout.h"
#include "client/squad/forms/SquadScr.h"
#include "platform/Clock.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/FileFaults.h"
#include "support/TestSupport.h"

// The main menu's controls as a manager finds them.
class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonCaptions_data();
    void buttonCaptions();
    void orderListEntries();
    void reportBoxesAndPictures();
    void screensOpen_data();
    void screensOpen();
    void fixturesButtonSelectsTheCurrentFixture();
    void orderListsStoreTheWeeksChoice_data();
    void orderListsStoreTheWeeksChoice();
    void clubListSwitchesClub();
    void clearTurns_data();
    void clearTurns();
    void clearThatCannotRemoveIsTold();
    void clubPictures_data();
    void clubPictures();
    void logoDrawsAsAPlainLabel_data();
    void logoDrawsAsAPlainLabel();
    void replayReports();
    void loadTurnIsPrefilled();
    void notepadKeepsItsText();
    void refreshQuestion();
    void saveWritesOrderforms();
    void backgroundFillsAnyWindow_data();
    void backgroundFillsAnyWindow();

private:
    void startDemo();
    // Owns the temporary program folder for functions that call startDemo or build it themselves;
    // cleanup releases it only after the forms are unloaded.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestMainMenu::init() {
    // Each row and function without one is a unit of this program's parts.
    SKIP_UNLESS_IN_THIS_PART();
    // Resetting the singleton model keeps clubs and flags left by the previous function from
    // carrying into this one.
    ClientModel::instance().reset();
    // With both hooks empty, a click that would end the program only runs an empty lambda, so the
    // process keeps running through clears and exits.
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
}

void TestMainMenu::cleanup() {
    // Widgets queued with deleteLater are deleted here first, so the registry only unloads forms
    // that are still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    // The folder goes last, once no form is left that could still use its files.
    folder_.reset();
}

void TestMainMenu::startDemo() {
    folder_ = std::make_unique<ProgramFolderFixture>();
    // The model is reset again for a fresh folder, so the demo game is placed into an empty model.
    ClientModel::instance().reset();
    QVERIFY(placeDemoGame(folder_->path()));
    QVERIFY(MainMenu::instance().StartUp());
    // Forgets any boxes StartUp showed, so later counts of shown() hold only what the clicked
    // control produced.
    platform::MessageBoxHook().clear();
}

void TestMainMenu::buttonCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Each row pairs a button's objectName with its expected text, and the name is also the row's
    // tag; indexed buttons such as the two clear buttons appear with their _0 and _1 suffixes.
    const char* rows[][2] = {
        {"btnAdmin", "Weekly Admin"},
        {"btnAuto", "Auto Turn"},
        {"btnSquad", "Squad Actions"},
        {"BtnScouting", "Scouting"},
        {"BtnFixtures", "Fixtures"},
        {"BtnLastWeek", "Last week"},
        {"BtnNews", "News"},
        {"btnVidi", "Vidiprinter"},
        {"BtnPreferences", "Preferences"},
        {"btnViewer", "Kickscope"},
        {"BtnHonours", "Show Club History"},
        {"btnNote", "Notepad"},
        {"BtnLoadTurn", "Load Turn"},
        {"btnLoadStats", "Refresh Stats Database"},
        {"btnMemo", "Replay weekly Reports"},
        {"btnClear_0", "Clear This Turn"},
        {"btnClear_1", "Clear All Turns"},
        {"btnChangeBadge", "Change Badge"},
        {"BtnChangeShirt", "Change Shirt"},
        {"Command2", "Save Orderform"},
        {"Command3", "Send Orderform"},
        {"btnQuit", "Exit Program"},
    };
    for (const auto& row : rows) {
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
    }
}

void TestMainMenu::buttonCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // No game is started here; the captions come from the menu instance alone.
    ProgramFolderFixture folder;
    auto* b = MainMenu::instance().findChild<QPushButton*>(name);
    QVERIFY(b);
    QCOMPARE(b->text(), caption);
}

void TestMainMenu::orderListEntries() {
    ProgramFolderFixture folder;
    MainMenu& menu = MainMenu::instance();
    auto entries = [&](const char* name) {
        QStringList items;
        auto* list = menu.findChild<QComboBox*>(name);
        // A combo that cannot be found yields an empty list instead of a null dereference, so the
        // comparison below reports it as a mismatch.
        for (int i = 0; list && i < list->count(); ++i) {
            items << list->itemText(i);
        }
        return items;
    };
    // Entries are compared in order, and later selections rely on these positions, e.g. row 6 of
    // ComboDept is the groundsman increase.
    QCOMPARE(entries("ComboDept"),
             QStringList({"No department increase this week", "GK Coach Department increase",
                          "Def Coach Department increase", "Mid Coach Department increase",
                          "Att Coach Department increase", "Physio Department increase",
                          "Groundsman Department increase", "Marketing Department increase",
                          "Scout Department increase"}));
    QCOMPARE(entries("ComboCap"),
             QStringList({"No capacity increase this week", "Action capacity increase"}));
    QCOMPARE(entries("ComboFac"),
             QStringList({"No facility increase this week", "Action facility increase"}));
    QCOMPARE(entries("ComboBet"), QStringList({"No betting this week", "Bet this week"}));
}

void TestMainMenu::reportBoxesAndPictures() {
    ProgramFolderFixture folder;
    MainMenu& menu = MainMenu::instance();
    const char* names[] = {
        "txtCredit",  "txtStamp",   "txtStadium", "txtCapacity", "txtFacilities", "txtCapInc",
        "txtFacInc",  "txtDeptUp",  "txtGames",   "txtPotCrowd", "txtSTHolders",  "txtCrowd",
        "txtAveGate", "txtGKCoach", "txtDFCoach", "txtMDCoach",  "txtATCoach",    "txtGround",
        "txtMarket",  "txtPhysio",  "txtScout",   "txtWages",    "txtCosts",      "txtGate",
        "txtMerch",   "txtSpon",    "txtMonBet",  "txtBetWin",   "txtTranRec",    "txtTranSpent",
        "txtSundIn",  "txtSundOut", "txtBank"};
    // Counting the names catches an entry added to or dropped from the list; the menu has 33 such
    // text boxes.
    QCOMPARE(std::size(names), size_t(33));
    for (const char* name : names) {
        QVERIFY2(menu.findChild<QLineEdit*>(name), name);
    }
    for (const char* name : {"ValmoraLogoImage", "BadgeImage", "ShirtImage", "Background"}) {
        QVERIFY2(menu.findChild<QLabel*>(name), name);
    }
    QVERIFY(menu.findChild<QComboBox*>("TeamList"));
    // Images is looked up from 1: slots 1 to 16 hold a picture and 17 returns a null one.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
        QVERIFY2(!menu.Images(n).isNull(), qPrintable(QString::number(n)));
    }
    QVERIFY(menu.Images(17).isNull());
}

void TestMainMenu::screensOpen_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    // menuStays tells whether the menu is still visible after the click: the first nine screens
    // replace it and the last three open over it.
    QTest::addColumn<bool>("menuStays");
    QTest::newRow("admin") << "btnAdmin"
                           << "Admin" << false;
    QTest::newRow("auto turn") << "btnAuto"
                               << "AutoTurn" << false;
    QTest::newRow("squad") << "btnSquad"
                           << "SquadScr" << false;
    QTest::newRow("scouting") << "BtnScouting"
                              << "Scout" << false;
    QTest::newRow("fixtures") << "BtnFixtures"
                              << "Fixt" << false;
    QTest::newRow("last week") << "BtnLastWeek"
                               << "LastWk" << false;
    QTest::newRow("news") << "BtnNews"
                          << "News" << false;
    QTest::newRow("vidiprinter") << "btnVidi"
                                 << "Vidi" << false;
    QTest::newRow("preferences") << "BtnPreferences"
                                 << "Preferences" << false;
    QTest::newRow("replay") << "btnViewer"
                            << "Kickscope" << true;
    QTest::newRow("notepad") << "btnNote"
                             << "Notepad" << true;
    QTest::newRow("load turn") << "BtnLoadTurn"
                               << "LoadTurn" << true;
}

void TestMainMenu::screensOpen() {
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(bool, menuStays);
    startDemo();
    MainMenu& menu = MainMenu::instance();
    QTest::mouseClick(menu.findChild<QPushButton*>(button), Qt::LeftButton);
    QWidget* opened = nullptr;
    // The loop does not stop at the first match, so the last registered form with the screen's
    // objectName is the one checked.
    for (QWidget* w : platform::FormRegistry::forms()) {
        if (w->objectName() == screen) {
            opened = w;
        }
    }
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    QCOMPARE(menu.isVisible(), menuStays);
}

void TestMainMenu::fixturesButtonSelectsTheCurrentFixture() {
    startDemo();
    // The demo's first club has three fixtures.
    QListWidget* list = child<QListWidget>(Fixt::instance(), "lstFixtures");
    QCOMPARE(list->count(), 3);
    list->setCurrentRow(1);
    // The spy is created after the row change, so only fixtureChanged signals caused by the click
    // are counted.
    QSignalSpy chosen(&ClientModel::instance(), &ClientModel::fixtureChanged);
    state().CurFixture = 2;
    QTest::mouseClick(child<QPushButton>(MainMenu::instance(), "BtnFixtures"), Qt::LeftButton);
    // Chosen again, so that the fixture's orders show even for the row the list shows.
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(state().CurFixture, 2);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(Fixt::instance().isVisible());
}

void TestMainMenu::orderListsStoreTheWeeksChoice_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    // filling marks the model as being filled in; while it is set, a selection must neither flag
    // OrdersChanged nor change the club's order field.
    QTest::addColumn<bool>("filling");
    QTest::newRow("departments") << "ComboDept" << 6 << false;
    QTest::newRow("capacity") << "ComboCap" << 1 << false;
    QTest::newRow("facility") << "ComboFac" << 1 << false;
    QTest::newRow("betting") << "ComboBet" << 1 << false;
    QTest::newRow("betting while filling") << "ComboBet" << 1 << true;
}

void TestMainMenu::orderListsStoreTheWeeksChoice() {
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(bool, filling);
    startDemo();
    MainMenu& menu = MainMenu::instance();
    auto* combo = menu.findChild<QComboBox*>(list);
    ClubRec& club = state().ManagedClubs[0];
    // Maps each combo to the field of the first managed club in which its choice is stored.
    const QHash<QString, QString*> fields{{"ComboDept", &club.DeptOrder},
                                          {"ComboCap", &club.CapacityOrder},
                                          {"ComboFac", &club.FacilityOrder},
                                          {"ComboBet", &club.BettingOrder}};
    const QString before = *fields.value(list);
    state().Filling = filling;
    // Setting -1 first makes sure the index really changes, so the handler runs even if the demo
    // already had that row selected.
    combo->setCurrentIndex(-1);
    combo->setCurrentIndex(row);
    QCOMPARE(state().OrdersChanged, !filling);
    // When not filling, the field holds the chosen entry's text, e.g. "Bet this week" for row 1 of
    // ComboBet.
    QCOMPARE(*fields.value(list), filling ? before : combo->itemText(row));
}

void TestMainMenu::clubListSwitchesClub() {
    startDemo();
    MainMenu& menu = MainMenu::instance();
    child<QComboBox>(menu, "TeamList")->setCurrentIndex(1);
    QCOMPARE(state().CurClub, 1);
    // With Filling set, a change of TeamList is ignored and CurClub stays at 1.
    state().Filling = true;
    child<QComboBox>(menu, "TeamList")->setCurrentIndex(0);
    QCOMPARE(state().CurClub, 1);
}

// An orderform that stays is read back by the reload: the manager is told his turn was not
// cleared, and which file stayed.
void TestMainMenu::clearThatCannotRemoveIsTold() {
    startDemo();
    QVERIFY(WriteOrderforms());
    const QString first = OrderformPath(state().ManagedClubs[0].Code);
    const QString second = OrderformPath(state().ManagedClubs[1].Code);
    const QByteArray kept = readTestFile(first);
    platform::MessageBoxHook().clear();
    {
        // While held exists, the first orderform cannot be removed; the clear runs inside this
        // scope and the file is released at the closing brace.
        PinnedFile held(first);
        QVERIFY(held.active());
        platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
        // Index 1 picks the Clear All Turns button, so both managed clubs' orderforms are meant to
        // go.
        QTest::mouseClick(child<QPushButton>(MainMenu::instance(), "btnClear", 1), Qt::LeftButton);
        // Two boxes are recorded: the Yes/No question first, then the warning that names the file
        // that stayed together with the reason PinnedFile gives.
        QCOMPARE(shown().size(), 2);
        QCOMPARE(shown()[1].title, QString("Turn not cleared"));
        QCOMPARE(shown()[1].icon, platform::Icon::Warning);
        QCOMPARE(shown()[1].text, "These orderforms could not be removed:\r\n\r\n" + first + ": " +
                                      held.reason() + "\r\n\r\nTheir orders are loaded again.");
    }
    // The held file is byte-for-byte unchanged while the second one is gone, so the clear carried
    // on past the file it could not remove.
    QCOMPARE(readTestFile(first), kept);
    QVERIFY(!QFileInfo::exists(second));
    // Reloaded all the same.
    QCOMPARE(state().ClubCount(), 3);
    QVERIFY(MainMenu::instance().isVisible());
}

void TestMainMenu::clearTurns_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<platform::Answer>("answer");
    QTest::newRow("this turn") << 0 << platform::Answer::Yes;
    QTest::newRow("all turns") << 1 << platform::Answer::Yes;
    QTest::newRow("this turn, answered no") << 0 << platform::Answer::No;
    // The box's loop ended from outside, no button chosen: nothing is cleared.
    QTest::newRow("all turns, no button chosen") << 1 << platform::Answer::None;
}

void TestMainMenu::clearTurns() {
    QFETCH(int, index);
    QFETCH(platform::Answer, answer);
    // Only Yes clears anything; No and None both leave every orderform in place.
    const bool yes = answer == platform::Answer::Yes;
    startDemo();
    MainMenu& menu = MainMenu::instance();
    const QString first = OrderformPath(state().ManagedClubs[0].Code);
    const QString second = OrderformPath(state().ManagedClubs[1].Code);
    const QString clubName = state().ManagedClubs[0].Name;
    QVERIFY(WriteOrderforms());
    QVERIFY(QFileInfo::exists(first) && QFileInfo::exists(second));
    // A file in the Orderform folder that belongs to no managed club must survive even when all
    // turns are cleared.
    const QString other = folder_->file("Orderform/NOTMINE.txt");
    QVERIFY(writeTestFile(other, "keep"));

    platform::MessageBoxHook().setNextAnswer(answer);
    QTest::mouseClick(child<QPushButton>(menu, "btnClear", index), Qt::LeftButton);
    QVERIFY(!shown().isEmpty());
    const platform::ShownMessage question = shown()[0];
    QCOMPARE(question.title, QString("Clear turn"));
    QCOMPARE(question.icon, platform::Icon::Question);
    QCOMPARE(question.buttons, platform::Buttons::YesNo);
    // For index 0 the question names the current club, for index 1 it asks about all turns; both
    // end with the restart notice after a blank line.
    QCOMPARE(question.text,
             (index == 1 ? QString("Are you sure that you want to clear all turns ?")
                         : "Are you sure that you want to clear " + clubName + "'s turn ?") +
                 "\r\n\r\nIf you choose to do this it will restart the program.");
    // After Yes, the first form is always gone and the second is gone only for index 1; e.g. index
    // 0 answered Yes leaves the second club's form on disk.
    QCOMPARE(QFileInfo::exists(first), !yes);
    QCOMPARE(QFileInfo::exists(second), !yes || index == 0);
    QCOMPARE(readTestFile(other), QByteArray("keep"));
    // Reloaded: the clubs are back and the menu shows.
    QCOMPARE(state().ClubCount(), 3);
    QVERIFY(menu.isVisible());
    // Whatever the answer, the reload leaves neither filling nor unsaved orders flagged.
    QVERIFY(!state().Filling);
    QVERIFY(!state().OrdersChanged);
}

void TestMainMenu::clubPictures_data() {
    QTest::addColumn<bool>("badge");
    QTest::addColumn<QString>("chosen");  // "" cancels, "bad" is no picture
    QTest::newRow("badge") << true << "badge.png";
    QTest::newRow("shirt") << false << "shirt.png";
    QTest::newRow("cancelled") << true << "";
    QTest::newRow("not a picture") << false << "bad";
}

void TestMainMenu::clubPictures() {
    QFETCH(bool, badge);
    QFETCH(QString, chosen);
    startDemo();
    MainMenu& menu = MainMenu::instance();
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(folder_->file("badge.png")));
    QVERIFY(image.save(folder_->file("shirt.png")));
    QVERIFY(writeTestFile(folder_->file("bad"), "not a picture"));
    // The file-dialog hook is given the full path of the chosen file, or an empty path when the
    // row cancels.
    const QString path = chosen.isEmpty() ? QString() : folder_->file(chosen);
    platform::FileDialogHook().setNextAnswer(path);
    // The badge's cache key from before the click; if nothing usable was chosen it must stay the
    // same, which shows the label kept its pixmap.
    const qint64 before = child<QLabel>(menu, "BadgeImage")->pixmap().cacheKey();
    QTest::mouseClick(badge ? child<QPushButton>(menu, "btnChangeBadge")
                            : child<QPushButton>(menu, "BtnChangeShirt"),
                      Qt::LeftButton);

    const auto dialog = platform::FileDialogHook().shown().last();
    QCOMPARE(dialog.caption, badge ? QString("Please select your badge picture")
                                   : QString("Please select your shirt picture"));
    // The club's picture paths are stored in a file named after its code followed by pref.ini.
    const QString pictureFile = folder_->file(state().ManagedClubs[0].Code + "pref.ini");
    if (chosen.isEmpty() || chosen == u"bad") {
        QVERIFY(!QFileInfo::exists(pictureFile));
        QCOMPARE(child<QLabel>(menu, "BadgeImage")->pixmap().cacheKey(), before);
        // A cancel shows no box, while a file that is not a picture shows exactly one.
        QCOMPARE(shown().size(), chosen.isEmpty() ? 0 : 1);
        return;
    }
    // The club that never had the other picture gets an empty line for it.
    const QByteArray expected =
        badge ? "\r\n" + path.toUtf8() + "\r\n" : path.toUtf8() + "\r\n\r\n";
    QCOMPARE(readTestFile(pictureFile), expected);
    QCOMPARE((badge ? child<QLabel>(menu, "BadgeImage") : child<QLabel>(menu, "ShirtImage"))
                 ->pixmap()
                 .size(),
             QSize(20, 20));
}

void TestMainMenu::logoDrawsAsAPlainLabel_data() {
    QTest::addColumn<QSize>("fileLogo");  // empty: no game logo file
    QTest::newRow("built-in logo") << QSize();
    QTest::newRow("game logo larger than its box") << QSize(333, 141);
    QTest::newRow("game logo smaller than its box") << QSize(61, 47);
    QTest::newRow("game logo of its box's size") << QSize(200, 100);
}

// The logo is scaled to its box ahead of the menu's first paint; the box must show what a plain
// label showing the same picture shows.
void TestMainMenu::logoDrawsAsAPlainLabel() {
    QFETCH(QSize, fileLogo);
    folder_ = std::make_unique<ProgramFolderFixture>();
    ClientModel::instance().reset();
    QVERIFY(placeDemoGame(folder_->path()));
    // The file logo is a gradient whose red grows across and whose green grows downwards, so any
    // shift or stretch changes the grab; the rows cover sizes larger than, smaller than and equal
    // to the box.
    if (!fileLogo.isEmpty()) {
        QImage logo(fileLogo, QImage::Format_RGB32);
        for (int y = 0; y < logo.height(); ++y) {
            for (int x = 0; x < logo.width(); ++x) {
                // Each channel stays within 0 to 254: for a width of 333, x = 332 gives 332 * 255
                // / 333 = 254.
                logo.setPixel(x, y, qRgb(x * 255 / logo.width(), y * 255 / logo.height(), 90));
            }
        }
        // Saved as PNG under the name log.vlm, which StartUp then loads in place of the built-in
        // logo.
        QVERIFY(logo.save(folder_->file("log.vlm"), "PNG"));
    }
    QVERIFY(MainMenu::instance().StartUp());
    platform::MessageBoxHook().clear();
    auto* box = child<QLabel>(MainMenu::instance(), "ValmoraLogoImage");
    // The box's pixmap keeps the picture's own size, and the built-in logo is 240 by 120.
    QCOMPARE(box->pixmap().size(), fileLogo.isEmpty() ? QSize(240, 120) : fileLogo);
    QLabel plain;
    // The reference label has no frame and scales its contents to exactly the box's size.
    plain.setFrameShape(QFrame::NoFrame);
    plain.setScaledContents(true);
    plain.setFixedSize(box->size());
    plain.setPixmap(box->pixmap());
    // The box lies on the menu and the plain label is a window of its own: only the formats of
    // their grabs differ, as the picture covers both.
    const auto pixels = [](QWidget* label) {
        return label->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QCOMPARE(pixels(box), pixels(&plain));
}

void TestMainMenu::replayReports() {
    startDemo();
    MainMenu& menu = MainMenu::instance();
    WeeklyData& data = weeklyData();
    // Two memos to the same recipient, so the form's counter reads "1 of 2" on its first memo.
    data.Memos = {{"Ash Vale manager", "Coach", "one"}, {"Ash Vale manager", "Physio", "two"}};
    // Warnings chooses how the button replays reports: 0 opens the memo form, 1 the ticker, and 2
    // shows nothing.
    Prefs().Warnings = 0;
    // The form is moved to memo 2 first, and the button must still start again at the first memo.
    MemoForm::instance().ShowMemo(2);
    QTest::mouseClick(child<QPushButton>(menu, "btnMemo"), Qt::LeftButton);
    MemoForm& memo = MemoForm::instance();
    QVERIFY(memo.isVisible());
    QCOMPARE(child<QLabel>(memo, "MemoNum")->text(), QString("1 of 2"));
    QCOMPARE(child<QLabel>(memo, "To")->text(), QString("To: Ash Vale manager"));
    QVERIFY(!child<QPushButton>(memo, "BtnPrevious")->isEnabled());
    QVERIFY(child<QPushButton>(memo, "BtnNext")->isEnabled());

    Prefs().Warnings = 1;
    // A ticker position left over from before must be reset to 0 by the click, and the ticker's
    // timer must be started.
    state().TickerPos = 40;
    QTest::mouseClick(child<QPushButton>(menu, "btnMemo"), Qt::LeftButton);
    QCOMPARE(state().TickerPos, 0);
    QVERIFY(TickerForm::instance().isVisible());
    QVERIFY(child<platform::Timer>(TickerForm::instance(), "Timer1")->isEnabled());

    // Reports switched off: nothing, and no message.
    TickerForm::instance().hide();
    memo.hide();
    Prefs().Warnings = 2;
    QTest::mouseClick(child<QPushButton>(menu, "btnMemo"), Qt::LeftButton);
    QVERIFY(!memo.isVisible() && !TickerForm::instance().isVisible());
    QVERIFY(shown().isEmpty());
}

void TestMainMenu::loadTurnIsPrefilled() {
    startDemo();
    Prefs().SquadZip = "/tmp/a squad.zip";
    Prefs().WeeklyZip = "/tmp/week.zip";
    // SqBackup 0 and WkBackup 1 select the radio buttons with the suffixes _0 and _1.
    Prefs().SqBackup = 0;
    Prefs().WkBackup = 1;
    QTest::mouseClick(child<QPushButton>(MainMenu::instance(), "BtnLoadTurn"), Qt::LeftButton);
    LoadTurn& dialog = LoadTurn::instance();
    QCOMPARE(child<QLineEdit>(dialog, "txtSquadFile")->text(), QString("/tmp/a squad.zip"));
    QCOMPARE(child<QLineEdit>(dialog, "txtWeekFile")->text(), QString("/tmp/week.zip"));
    QVERIFY(child<QRadioButton>(dialog, "btnSqBackup_0")->isChecked());
    QVERIFY(child<QRadioButton>(dialog, "btnWkBackup_1")->isChecked());
    // The choices were stored again by the options' own handlers.
    const QStringList lines =
        QString::fromLatin1(readTestFile(folder_->file("valmora.ini"))).split("\r\n");
    // The ini file is read as Latin-1 and split on CRLF, so the squad path must appear as one
    // whole line.
    QVERIFY(lines.contains("/tmp/a squad.zip"));
    QVERIFY(MainMenu::instance().isVisible());
}

void TestMainMenu::notepadKeepsItsText() {
    startDemo();
    const QByteArray stored("first\r\n\r\nthird\r\n");
    QVERIFY(writeTestFile(folder_->file("notepad.vlm"), stored));
    // Each of the three rounds opens the pad, types a character and removes it, and after each one
    // the file must still hold its original bytes.
    for (int round = 0; round < 3; ++round) {
        QTest::mouseClick(child<QPushButton>(MainMenu::instance(), "btnNote"), Qt::LeftButton);
        Notepad& pad = Notepad::instance();
        // The CRLF line ends show as plain newlines, and the final line end leaves no empty last
        // line.
        QCOMPARE(child<QPlainTextEdit>(pad, "txtNotes")->toPlainText(), QString("first\n\nthird"));
        // Ctrl+End puts the cursor after the last character, so the typed character and the
        // backspace only touch the end.
        QTest::keyClick(child<QPlainTextEdit>(pad, "txtNotes"), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(child<QPlainTextEdit>(pad, "txtNotes"), "!");
        QTest::keyClick(child<QPlainTextEdit>(pad, "txtNotes"), Qt::Key_Backspace);
        QCOMPARE(readTestFile(folder_->file("notepad.vlm")), stored);
    }
    // Pressed again while open, the button shows what the file holds now.
    QVERIFY(writeTestFile(folder_->file("notepad.vlm"), "changed\r\n"));
    QTest::mouseClick(child<QPushButton>(MainMenu::instance(), "btnNote"), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>(Notepad::instance(), "txtNotes")->toPlainText(),
             QString("changed"));
}

void TestMainMenu::refreshQuestion() {
    startDemo();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::No);
    QTest::mouseClick(child<QPushButton>(MainMenu::instance(), "btnLoadStats"), Qt::LeftButton);
    // Answered No, only the question itself is shown.
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("Refresh Database ?"));
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QTest::mouseClick(child<QPushButton>(MainMenu::instance(), "btnLoadStats"), Qt::LeftButton);
    // Answered Yes, at least one more box follows, and the title of the last one begins with
    // "Stats load".
    QVERIFY(shown().size() >= 2);
    QVERIFY(shown().last().title.startsWith("Stats load"));
}

void TestMainMenu::saveWritesOrderforms() {
    startDemo();
    MainMenu& menu = MainMenu::instance();
    // Choosing a bet flags the orders as changed; saving clears the flag, and the first club's
    // orderform then holds the combo's text.
    child<QComboBox>(menu, "ComboBet")->setCurrentIndex(1);
    QVERIFY(state().OrdersChanged);
    QTest::mouseClick(child<QPushButton>(menu, "Command2"), Qt::LeftButton);
    QVERIFY(!state().OrdersChanged);
    const QByteArray form = readTestFile(OrderformPath(state().ManagedClubs[0].Code));
    QVERIFY(form.contains("Bet this week"));
}

namespace {

// The points of a 10-pixel grid over the label that show the window's plain colour.
int bareCount(QLabel* background) {
    const QImage shown = background->grab().toImage();
    // The parent's Window palette colour is what shows wherever the background label paints
    // nothing.
    const QColor plain = background->parentWidget()->palette().color(QPalette::Window);
    int bare = 0;
    // Samples every tenth pixel in both directions, e.g. a 1920 by 1080 grab gives 192 by 108, or
    // 20736 points.
    for (int y = 0; y < shown.height(); y += 10) {
        for (int x = 0; x < shown.width(); x += 10) {
            bare += shown.pixelColor(x, y) == plain;
        }
    }
    return bare;
}

QImage opaque(const QImage& image) {
    // Converting to RGB32 drops alpha, so two grabs that differ only in format or in their alpha
    // channel compare equal.
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void TestMainMenu::backgroundFillsAnyWindow_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("size");  // an empty size: the screen's own
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("main menu, full HD") << "MainMenu" << QSize(1920, 1080) << false;
    QTest::newRow("main menu, its own size") << "MainMenu" << QSize() << false;
    QTest::newRow("main menu, laptop") << "MainMenu" << QSize(1280, 800) << false;
    QTest::newRow("main menu, a picture file") << "MainMenu" << QSize(1920, 1080) << true;
    QTest::newRow("squad screen") << "SquadScr" << QSize() << false;
    QTest::newRow("squad screen, full HD") << "SquadScr" << QSize(1920, 1080) << false;
    QTest::newRow("scouting, a picture file") << "Scout" << QSize(1920, 1080) << true;
}

// The background lies behind the whole window at any size; a built-in picture is drawn for the
// size it is shown at rather than enlarged from its design size, so it stays sharp.
void TestMainMenu::backgroundFillsAnyWindow() {
    QFETCH(QString, screen);
    QFETCH(QSize, size);
    QFETCH(bool, fromFile);
    startDemo();
    MainMenu& menu = MainMenu::instance();
    // The menu is shown and exposed first, because the squad and scouting screens are opened
    // through its buttons.
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu, kOutcomeCeilingMs));
    if (fromFile) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(30, 90, 200));
        const QString file = folder_->file("picture.bmp");
        QVERIFY(picture.save(file, "BMP"));
        // Both the menu and the scouting picture are set to 2 with the same file and then applied,
        // so either screen shows the 40 by 30 blue picture.
        Prefs().MainPic = 2;
        Prefs().MainPicFile = file;
        Prefs().ScoutPic = 2;
        Prefs().ScoutPicFile = file;
        ApplyPreferences();
    }
    QWidget* window = &menu;
    if (screen == u"SquadScr") {
        QTest::mouseClick(child<QPushButton>(menu, "btnSquad"), Qt::LeftButton);
        window = &SquadScr::instance();
    } else if (screen == u"Scout") {
        QTest::mouseClick(child<QPushButton>(menu, "BtnScouting"), Qt::LeftButton);
        window = &Scout::instance();
    }
    QVERIFY(QTest::qWaitForWindowExposed(window, kOutcomeCeilingMs));
    if (!size.isEmpty()) {
        window->resize(size);
        // Events are processed after the resize so that the window and its background settle
        // before the size is checked.
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), size);
    }
    // Saves a screenshot into the test output folder for inspection by eye, e.g.
    // background_MainMenu_1920x1080_file.png.
    const QString shot = QStringLiteral("%1/background_%2_%3x%4%5.png")
                             .arg(testOutputFolder(), screen)
                             .arg(window->width())
                             .arg(window->height())
                             .arg(fromFile ? "_file" : "");
    QVERIFY(window->grab().save(shot));

    auto* background = child<QLabel>(*window, "Background");
    // The background must cover the window exactly, and none of the sampled points may show the
    // bare window colour.
    QCOMPARE(background->geometry(), window->rect());
    QCOMPARE(bareCount(background), 0);
    if (fromFile) {
        const QImage shown = background->grab().toImage();
        // The bottom-right pixel has the file's colour, so the 40 by 30 picture is stretched over
        // the whole window.
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), QColor(30, 90, 200));
    } else {
        // A built-in picture is compared with one painted fresh at the window's size and device
        // pixel ratio, so an enlarged copy of a smaller render would not match.
        const int position =
            screen == u"MainMenu" ? DefaultBackgrounds::kMainMenu : DefaultBackgrounds::kGeneral;
        QVERIFY(opaque(background->grab().toImage()) ==
                opaque(PaintDefaultBackground(position, window->size(),
                                              background->devicePixelRatio())));
    }
}

// A full QApplication is needed because the functions create, show and grab widgets.
QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
