/*
 * Drives the order profiles of the fixture orders screen on a copy of the demo game. It covers
 * saving the current fixture's orders under a name typed into an input box, loading a profile
 * chosen from the combo box into a fixture after a Yes/No question, and deleting the listed file.
 * init enables InputBoxHook and MessageBoxHook, and cleanup disables them. While on, they record
 * every prompt and supply queued answers, so no dialog waits for a person. Profiles under test are
 * built by profileLines from a 71-line template with chosen 1-based lines replaced. Results are
 * read back through describeOrders of the first managed club or from the fields of fixture 1.
 */
#include <QtTest>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "client/files/FieldArea.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "orderform_fixture.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/InputBox.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

// The order profiles on the fixture orders screen, driven as a manager does on the demo game:
// saved under a typed name, chosen to load into a fixture, deleted.
class TestProfileList : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void savedProfileLoadsOnAnotherFixture();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void deleteAsksAndActsOnTheListedFile();
    void unreadableProfileChangesNothing_data();
    void unreadableProfileChangesNothing();
    void oldProfileKeepsTheTeamSheet();
    void profileLinesAreRead_data();
    void profileLinesAreRead();
    void noAnswerLoadsNothing();
    void demoProfilesLoad_data();
    void demoProfilesLoad();

private:
    Fixt& openDemoFixtures();
    // Holds the copy of the demo game; created in init and released in cleanup.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

namespace {

// The profile of Ash Vale's first demo fixture, line by line as the format gives it, in the
// game's code page.
const QByteArray kAshValeFirstFixture =
    "4 - 4 - 2\r\n3\r\n2\r\n4\r\nPass It\r\n"                  // formation, aggression, tactic
    "4\r\n9\r\n7\r\n8\r\n"                                     // set-piece takers
    "3\r\n0\r\n1\r\n10\r\n0\r\n0\r\n"                          // style of play
    "60\r\n4 - 3 - 3\r\n4 - 4 - 2\r\n5 - 3 - 2\r\n"            // change one
    "Pot Shot\r\nNo Specific Tactic Employed\r\nThe Wall\r\n"  //
    "0\r\n\r\n\r\n\r\n"                                        // change two
    "No Specific Tactic Employed\r\nNo Specific Tactic Employed\r\n"
    "No Specific Tactic Employed\r\n"
    "70\r\n13 for 9\r\n12 for worst midfielder\r\n13 for worst defender\r\n"  // substitutions
    "0\r\nNo Change\r\nNo Change\r\nNo Change\r\n"
    "Ben Oduya\r\n\r\n"  // the keeper: no field area
    "Lewis Crane\r\nA1\r\nMarco Vitti\r\nA2\r\nSam Pryor\r\nA4\r\nOwen Lisle\r\nA5\r\n"
    "Z\xe9 Ribeiro\r\nC1\r\nKarl Jensen\r\nC2\r\nJan S\xf8rlie\r\nC4\r\nPeter Quist\r\nC5\r\n"
    "Colm Deasy\r\nE2\r\nRui Falc\xe3o\r\nE4\r\n"
    "Ade Bakare\r\nIwan Pugh\r\n"                  // the substitutes
    "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nD5\r\n";  // arrows: slot 11's only

// The orders and team sheet of fixture `n` of the first club, without the fixture's number.
QStringList fixtureOrders(int n) {
    // The prefix keeps its trailing blank, so "F1 " does not also collect the lines of fixtures 10
    // to 19, such as "F12 …"; the prefix is cut off each kept line.
    const QString prefix = QStringLiteral("F%1 ").arg(n);
    QStringList lines;
    for (const QString& line : describeOrders(state().ManagedClubs.at(0))) {
        if (line.startsWith(prefix)) {
            lines << line.mid(prefix.size());
        }
    }
    return lines;
}

QStringList allOrders() {
    // Covers every fixture of the first club, which is how the tests show that a refused or failed
    // action changed nothing.
    return describeOrders(state().ManagedClubs.at(0));
}

QString profileFile(const ProgramFolderFixture& folder, const QString& name) {
    // Profiles sit in the Profiles subfolder, and name carries the file's extension, e.g. "Cup
    // plan.txt".
    return folder.file(QStringLiteral("Profiles/") + name);
}

// setCurrentIndex does not emit activated, the signal for a user's pick, so it is emitted by hand.
// A false return, for a missing exact and case-sensitive text, lets QVERIFY catch a profile that
// was never listed.
bool chooseProfile(QComboBox* box, const QString& name) {
    const int at = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) {
        return false;
    }
    box->setCurrentIndex(at);
    emit box->activated(at);
    return true;
}

void clickRow(QListWidget* list, int row) {
    // QVERIFY returns from this void helper on failure; the click lands on the centre of the row,
    // in viewport coordinates.
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A profile written by the orderform writer's format, with some lines replaced.
QStringList profileLines(const QMap<int, QString>& replaced = {}) {
    QStringList lines = {"4 - 4 - 2",
                         "1",
                         "2",
                         "3",
                         "Pass It",
                         "4",
                         "9",
                         "7",
                         "8",
                         "3",
                         "0",
                         "1",
                         "10",
                         "0",
                         "0",
                         "60",
                         "4 - 3 - 3",
                         "",
                         "",
                         "Stopcross",
                         "No Specific Tactic Employed",
                         "No Specific Tactic Employed",
                         "0",
                         "",
                         "",
                         "",
                         "No Specific Tactic Employed",
                         "No Specific Tactic Employed",
                         "No Specific Tactic Employed",
                         "70",
                         "12 for 1",
                         "No Change",
                         "No Change",
                         "0",
                         "No Change",
                         "No Change",
                         "No Change"};
    lines << QString() << QString();  // the keeper's label and his unused area
    for (int k = 2; k <= 11; ++k) {
        // k % 5 + 1 spreads the areas over C1 to C5: slot 2 gets C3, slot 5 gets C1 and slot 11
        // gets C2.
        lines << QString() << QStringLiteral("C%1").arg(k % 5 + 1);
    }
    lines << QString() << QString();  // the substitutes
    // Empty arrow lines for slots 2 to 11.
    for (int k = 2; k <= 11; ++k) {
        lines << QString();
    }
    for (auto it = replaced.begin(); it != replaced.end(); ++it) {
        lines[it.key() - 1] = it.value();
    }
    return lines;
}

}  // namespace

void TestProfileList::init() {
    // Each row and function without one is a unit of this program's parts.
    SKIP_UNLESS_IN_THIS_PART();
    ClientModel::instance().reset();
    // Both end-program hooks become empty functions, so a path that would end the program returns
    // instead of stopping the test run.
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    folder_ = std::make_unique<ProgramFolderFixture>();
    QVERIFY(placeDemoGame(folder_->path()));
    // The start-up must succeed before the main menu's fixtures button can be used.
    QVERIFY(MainMenu::instance().StartUp());
    // Clears what earlier tests left in both hooks before capture is switched on.
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().enable();
    platform::InputBoxHook().clear();
    platform::InputBoxHook().enable();
}

void TestProfileList::cleanup() {
    // Runs pending deleteLater deletions before the forms are unloaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    platform::MessageBoxHook().disable();
    platform::InputBoxHook().disable();
    folder_.reset();
}

Fixt& TestProfileList::openDemoFixtures() {
    QTest::mouseClick(child<QPushButton>(MainMenu::instance(), "BtnFixtures"), Qt::LeftButton);
    Fixt& fixt = Fixt::instance();
    // A failed wait only warns, because QVERIFY returns void and cannot be used in a function that
    // returns a reference.
    if (!QTest::qWaitForWindowExposed(&fixt, kOutcomeCeilingMs)) {
        qWarning("Fixt was not shown");
    }
    return fixt;
}

void TestProfileList::savedProfileLoadsOnAnotherFixture() {
    Fixt& fixt = openDemoFixtures();
    auto* profiles = child<QComboBox>(fixt, "cboProfiles");
    // The name is queued before the click that asks for it.
    platform::InputBoxHook().setNextAnswer(QStringLiteral("Cup plan"));
    QTest::mouseClick(child<QPushButton>(fixt, "cmdAddProfile"), Qt::LeftButton);
    const auto asked = platform::InputBoxHook().shown();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].prompt, QStringLiteral("Enter name to save this profile under."));
    QCOMPARE(asked[0].title, QStringLiteral("Name"));
    auto shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Successfully saved profile."));
    QCOMPARE(shown[0].icon, platform::Icon::None);
    QCOMPARE(profiles->currentText(), QStringLiteral("Cup plan"));
    // The written file must match the expected bytes exactly, line endings and code page included.
    QCOMPARE(readTestFile(profileFile(*folder_, "Cup plan.txt")), kAshValeFirstFixture);

    const QStringList saved = fixtureOrders(1);
    // Fixture 2 must start out different, or the later load would prove nothing.
    QVERIFY(fixtureOrders(2) != saved);
    // Row 1 is the second fixture, and CurFixture counts from 1, so it becomes 2.
    clickRow(child<QListWidget>(fixt, "lstFixtures"), 1);
    QCOMPARE(state().CurFixture, Integer(2));
    // Cleared first, so the later check shows that the load itself set the flag.
    state().OrdersChanged = false;
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(chooseProfile(profiles, QStringLiteral("Cup plan")));
    shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Are you sure you want to load this profile?"));
    QCOMPARE(shown[0].title, QStringLiteral("Question"));
    QCOMPARE(shown[0].icon, platform::Icon::Question);
    QCOMPARE(fixtureOrders(2), saved);
    QVERIFY(state().OrdersChanged);
    QCOMPARE(profiles->currentText(), QStringLiteral("Cup plan"));
}

// told is whether a message is expected. Every name here is refused, but the empty name is refused
// without one.
void TestProfileList::unsafeNamesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("told");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << true;
    QTest::newRow("dot dot") << ".." << true;
    QTest::newRow("blanks only") << "   " << true;
    QTest::newRow("leading blank") << " plan" << true;
    QTest::newRow("trailing blank") << "plan " << true;
    QTest::newRow("leading dot") << ".plan" << true;
    QTest::newRow("trailing dot") << "plan." << true;
    QTest::newRow("too long") << QString(300, u'x') << true;
}

void TestProfileList::unsafeNamesAreRefused() {
    QFETCH(QString, name);
    QFETCH(bool, told);
    Fixt& fixt = openDemoFixtures();
    // Comparing snapshots shows that no file was written or changed.
    const auto before = folderSnapshot(folder_->path());
    const QStringList orders = allOrders();
    platform::InputBoxHook().setNextAnswer(name);
    QTest::mouseClick(child<QPushButton>(fixt, "cmdAddProfile"), Qt::LeftButton);
    const auto shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), told ? 1 : 0);
    if (told) {
        QVERIFY(shown[0].text.contains(QStringLiteral("cannot be saved")));
        QCOMPARE(shown[0].icon, platform::Icon::Critical);
    }
    QCOMPARE(folderSnapshot(folder_->path()), before);
    QCOMPARE(allOrders(), orders);
}

void TestProfileList::deleteAsksAndActsOnTheListedFile() {
    // The list shows keep.txt.txt and keep both as "keep", while notes.doc keeps its full name.
    // The tests therefore find a file by its item data, not by the text shown.
    QVERIFY(writeTestFile(profileFile(*folder_, "keep.txt.txt"), "x\r\n"));
    QVERIFY(writeTestFile(profileFile(*folder_, "keep"), "x\r\n"));
    QVERIFY(writeTestFile(profileFile(*folder_, "notes.doc"), "x\r\n"));
    Fixt& fixt = openDemoFixtures();
    auto* profiles = child<QComboBox>(fixt, "cboProfiles");
    QStringList items;
    for (int i = 0; i < profiles->count(); ++i) {
        items << profiles->itemText(i);
    }
    // The demo game brings two profiles of its own.
    QCOMPARE(items, (QStringList{"Ash Vale cup 3-5-2", "Ash Vale pressing at home", "keep", "keep",
                                 "notes.doc"}));
    // No profile is chosen right after the screen opens.
    QCOMPARE(profiles->currentIndex(), -1);

    // The item of keep.txt.txt, chosen without loading it.
    const int at = profiles->findData(QStringLiteral("keep.txt.txt"));
    QVERIFY(at >= 0);
    {
        const FillingScope filling;
        profiles->setCurrentIndex(at);
    }
    auto* del = child<QPushButton>(fixt, "cmdDelProfiles");
    platform::MessageBoxHook().setNextAnswer(platform::Answer::No);
    QTest::mouseClick(del, Qt::LeftButton);
    QVERIFY(QFileInfo::exists(profileFile(*folder_, "keep.txt.txt")));
    auto shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Are you sure you want to delete this profile?"));
    QCOMPARE(shown[0].title, QStringLiteral("Question"));
    QCOMPARE(shown[0].icon, platform::Icon::Question);
    QCOMPARE(shown[0].buttons, platform::Buttons::YesNo);

    platform::MessageBoxHook().clear();
    // Even a file that only its owner may read is deleted after Yes, and only the question is
    // shown.
    QFile(profileFile(*folder_, "keep.txt.txt")).setPermissions(QFileDevice::ReadOwner);
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(platform::MessageBoxHook().shown().size(), 1);
    QVERIFY(!QFileInfo::exists(profileFile(*folder_, "keep.txt.txt")));
    QVERIFY(QFileInfo::exists(profileFile(*folder_, "keep")));
    // Five items become four, and no profile is chosen afterwards.
    QCOMPARE(profiles->count(), 4);
    QCOMPARE(profiles->currentIndex(), -1);

    // A file gone behind the list's back: the manager is told, the list shows what is there.
    {
        const FillingScope filling;
        profiles->setCurrentIndex(profiles->findData(QStringLiteral("notes.doc")));
    }
    QVERIFY(QFile::remove(profileFile(*folder_, "notes.doc")));
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QTest::mouseClick(del, Qt::LeftButton);
    shown = platform::MessageBoxHook().shown();
    // The question is followed by a second message naming the file, and the list is reread: the
    // two demo profiles and "keep" remain.
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[1].text.contains(QStringLiteral("notes.doc")));
    QCOMPARE(profiles->count(), 3);
}

void TestProfileList::unreadableProfileChangesNothing_data() {
    // said is a fragment of the second message. The truncated row keeps the first 60 of the
    // template's 71 lines.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::newRow("ends inside the team sheet")
        << platform::joinLines(profileLines().mid(0, 60)) << "ends after line 60";
    QTest::newRow("empty file") << QByteArray() << "ends after line 0";
    QTest::newRow("gone") << QByteArray("<gone>") << "could not be read";
}

void TestProfileList::unreadableProfileChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    const QString path = profileFile(*folder_, "bad.txt");
    QVERIFY(writeTestFile(path, bytes));
    Fixt& fixt = openDemoFixtures();
    // Slot 11 gets a non-zero arrow, so a load that cleared arrows would show up in allOrders.
    state().currentClub().fixture(1).slot(11).X2 = 600;
    state().currentClub().fixture(1).slot(11).Y2 = 600;
    // The file is listed when the screen opens, then deleted, so the chosen entry exists but
    // cannot be read.
    if (bytes == "<gone>") {
        QVERIFY(QFile::remove(path));
    }
    const QStringList orders = allOrders();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(chooseProfile(child<QComboBox>(fixt, "cboProfiles"), QStringLiteral("bad")));
    const auto shown = platform::MessageBoxHook().shown();
    // The question comes first and the error second.
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[1].text.contains(said), qPrintable(shown[1].text));
    QCOMPARE(shown[1].icon, platform::Icon::Critical);
    QCOMPARE(allOrders(), orders);
}

void TestProfileList::oldProfileKeepsTheTeamSheet() {
    const FixtureRec& before = state().ManagedClubs.at(0).fixture(1);
    const QString keeper = before.slot(1).Label;
    QVERIFY(!keeper.isEmpty());
    QVERIFY(writeTestFile(
        profileFile(*folder_, "old.txt"),
        platform::joinLines(
            profileLines({{5, "Stopcross"}, {38, keeper}, {39, "2760"}, {40, "Nobody"}})
                .mid(0, 61))));
    Fixt& fixt = openDemoFixtures();
    FixtureRec& f = state().currentClub().fixture(1);
    // Every slot is given the same non-zero arrow, so it shows which arrows the load clears.
    for (int k = 1; k <= 11; ++k) {
        f.slot(k).X2 = 4200;
        f.slot(k).Y2 = 2760;
    }
    const FixtureRec kept = f;
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(chooseProfile(child<QComboBox>(fixt, "cboProfiles"), QStringLiteral("old")));
    const auto shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].title, QStringLiteral("Old profile will not set pitchgrid coordinates"));
    QCOMPARE(shown[1].text,
             QStringLiteral("This is an old profile.\r\n\r\nYou will need to redo your pitchgrid "
                            "but all other details will be retained.\r\n\r\nPlease save your "
                            "profile once you have changed the pitchgrid to stop this message"));
    QCOMPARE(shown[1].icon, platform::Icon::Information);
    const FixtureRec& now = state().currentClub().fixture(1);
    QCOMPARE(now.Tactics, Integer(5));
    QCOMPARE(now.DefAgg, Integer(1));
    QCOMPARE(now.slot(1).Label, keeper);
    QCOMPARE(now.slot(1).X2, kept.slot(1).X2);  // the keeper's own arrow is never touched
    // The outfield labels and areas are kept from the fixture, with "Nobody" ignored, while their
    // arrows are cleared to 0.
    for (int k = 2; k <= 11; ++k) {
        QCOMPARE(now.slot(k).Label, kept.slot(k).Label);
        QCOMPARE(now.slot(k).X1, kept.slot(k).X1);
        QCOMPARE(now.slot(k).Y2, Long(0));
    }
}

// value -1 means slot 2's position must be left as it was, not compared to a number. "2.5" rounds
// half to even, giving 2, and "99999" leaves DefAgg at the 3 that the test sets.
void TestProfileList::profileLinesAreRead_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::newRow("main tactic Stopcross") << 5 << "Stopcross"
                                           << "Tactics" << 5;
    QTest::newRow("main tactic Stop Cross") << 5 << "Stop Cross"
                                            << "Tactics" << 5;
    QTest::newRow("main tactic Snappy") << 5 << "Snappy"
                                        << "Tactics" << 8;
    QTest::newRow("main tactic No Tactic") << 5 << "No Tactic"
                                           << "Tactics" << 0;
    QTest::newRow("in-match Revolver") << 20 << "Revolver"
                                       << "ChangeOneTactic" << 10;
    QTest::newRow("in-match none given") << 20 << "No Specific Tactic Employed"
                                         << "ChangeOneTactic" << 1;
    // No tactic given is shown as the first once the fixture is shown again.
    QTest::newRow("in-match No Tactic") << 20 << "No Tactic"
                                        << "ChangeOneTactic" << 1;
    QTest::newRow("empty formation") << 17 << ""
                                     << "ChangeOneFormation" << 0;
    QTest::newRow("formation 3 - 5 - 2") << 17 << "3 - 5 - 2"
                                         << "ChangeOneFormation" << 11;
    QTest::newRow("no change") << 31 << "No Change"
                               << "SubOne" << 0;
    QTest::newRow("13 for worst attacker") << 31 << "13 for worst attacker"
                                           << "SubOne" << 4113;
    QTest::newRow("number with blanks") << 2 << "  4"
                                        << "DefAgg" << 4;
    QTest::newRow("half to even") << 2 << "2.5"
                                  << "DefAgg" << 2;
    QTest::newRow("not a number") << 2 << "lots"
                                  << "DefAgg" << 0;
    QTest::newRow("out of range kept") << 2 << "99999"
                                       << "DefAgg" << 3;
    QTest::newRow("fifth character not a digit") << 1 << "5 -x- 1"
                                                 << "Midfield" << 4;
    QTest::newRow("first character not a digit") << 1 << "x - 4 - 2"
                                                 << "Defence" << 0;
    QTest::newRow("area C3") << 41 << "C3"
                             << "slot 2 X1" << 4200;
    QTest::newRow("area F1 keeps the position") << 41 << "F1"
                                                << "slot 2 Y1" << -1;
    QTest::newRow("area lower case keeps the position") << 41 << "c3"
                                                        << "slot 2 Y1" << -1;
    QTest::newRow("area C6 keeps the position") << 41 << "C6"
                                                << "slot 2 X1" << -1;
    QTest::newRow("arrow C3") << 62 << "C3"
                              << "slot 2 X2" << 4200;
    QTest::newRow("arrow of blanks") << 62 << "   "
                                     << "slot 2 Y2" << 0;
    QTest::newRow("arrow of the last outfield slot") << 71 << "E5"
                                                     << "slot 11 Y2" << 600;
}

void TestProfileList::profileLinesAreRead() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(int, value);
    QVERIFY(writeTestFile(profileFile(*folder_, "p.txt"),
                          platform::joinLines(profileLines({{line, text}}))));
    Fixt& fixt = openDemoFixtures();
    FixtureRec& f = state().currentClub().fixture(1);
    // Set before the copy, so an out-of-range line can be seen to keep 3.
    f.DefAgg = 3;
    const FixtureRec before = f;
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(chooseProfile(child<QComboBox>(fixt, "cboProfiles"), QStringLiteral("p")));
    // Only the question is shown, with no error.
    QCOMPARE(platform::MessageBoxHook().shown().size(), 1);
    const FixtureRec& now = state().currentClub().fixture(1);
    // Maps each field name in the data rows to the loaded value, with IfLosing picking the entry
    // used for the in-match changes.
    const QMap<QString, int> fields = {
        {"Tactics", now.Tactics},
        {"ChangeOneTactic", now.ChangeOneTactic[IfLosing]},
        {"ChangeOneFormation", now.ChangeOneFormation[IfLosing]},
        {"SubOne", now.SubOne[IfLosing]},
        {"DefAgg", now.DefAgg},
        {"Defence", now.Defence},
        {"Midfield", now.Midfield},
        {"slot 2 X1", now.slot(2).X1},
        {"slot 2 Y1", now.slot(2).Y1},
        {"slot 2 X2", now.slot(2).X2},
        {"slot 2 Y2", now.slot(2).Y2},
        {"slot 11 Y2", now.slot(11).Y2},
    };
    QVERIFY(fields.contains(field));
    if (value == -1) {  // the position stays as it was
        QCOMPARE(now.slot(2).X1, before.slot(2).X1);
        QCOMPARE(now.slot(2).Y1, before.slot(2).Y1);
    } else {
        QCOMPARE(fields[field], value);
    }
}

void TestProfileList::noAnswerLoadsNothing() {
    QVERIFY(writeTestFile(profileFile(*folder_, "p.txt"), platform::joinLines(profileLines())));
    Fixt& fixt = openDemoFixtures();
    // A non-zero arrow on slot 5, so a load of the template, whose arrows are empty, would show.
    state().currentClub().fixture(1).slot(5).Y2 = 600;
    const QStringList orders = allOrders();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::No);
    QVERIFY(chooseProfile(child<QComboBox>(fixt, "cboProfiles"), QStringLiteral("p")));
    QCOMPARE(allOrders(), orders);
}

// The demo game's two profiles load whole: the newer one with its arrows; the one written before
// profiles held arrows leaves every outfield slot without one.
void TestProfileList::demoProfilesLoad_data() {
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("defence");
    QTest::addColumn<int>("tactic");
    QTest::addColumn<QString>("keeper");
    QTest::addColumn<QStringList>("arrows");  // slots 2 to 11
    QTest::newRow("pressing") << "Ash Vale pressing at home" << 4 << 1 << "Ben Oduya"
                              << QStringList{"B1", "", "", "B5", "D1", "", "", "D5", "", ""};
    // QStringList(10) is ten empty strings, so no slot from 2 to 11 has an arrow.
    QTest::newRow("before arrows")
        << "Ash Vale cup 3-5-2" << 3 << 13 << "Tom Harker" << QStringList(10);
}

void TestProfileList::demoProfilesLoad() {
    QFETCH(QString, profile);
    QFETCH(int, defence);
    QFETCH(int, tactic);
    QFETCH(QString, keeper);
    QFETCH(QStringList, arrows);
    Fixt& fixt = openDemoFixtures();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(chooseProfile(child<QComboBox>(fixt, "cboProfiles"), profile));
    QCOMPARE(platform::MessageBoxHook().shown().size(), 1);  // the question only
    const FixtureRec& f = state().currentClub().fixture(1);
    QCOMPARE(f.Defence, Integer(defence));
    QCOMPARE(f.Tactics, Integer(tactic));
    QCOMPARE(f.slot(1).Label, keeper);
    QStringList loaded;
    for (int k = 2; k <= 11; ++k) {
        // A Y2 of 0 counts as no arrow and is shown as empty; any other arrow is turned back into
        // an area name by FieldAreaText.
        loaded << (f.slot(k).Y2 == 0 ? QString() : FieldAreaText(f.slot(k).X2, f.slot(k).Y2));
    }
    QCOMPARE(loaded, arrows);
}

QTEST_MAIN(TestProfileList)
#include "tst_profile_list.moc"
