#include <QtTest>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "admin_fixture.h"
#include "client/admin/AdminText.h"
#include "client/admin/forms/Admin.h"
#include "client/files/AdminRecord.h"
#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/CodePage.h"
#include "platform/Mail.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/MailSink.h"
#include "support/TestSupport.h"

namespace {

QByteArray fixture(const QString& relative) {
    return readTestFile(QStringLiteral(TEST_SOURCE_DIR "/data/") + relative);
}

// The clubs of the hand-made records of adm_text.vlm, in record order, with their scout levels.
void manageTheTwentyClubs() {
    const QStringList names = {"ASH VALE",     "BROOK FC",    "CASTLE UTD", "DENE ROVERS",
                               "ELM TOWN",     "FERN PARK",   "GLEN CITY",  "HART UNITED",
                               "IVY ATHLETIC", "JARROW",      "KESTREL",    "LANGDON",
                               "MARSTON",      "NORTH END",   "OAKHAM",     "PORT VALE",
                               "Quarry Hill",  "QUEENS PARK", "RIVERSIDE",  "SALTASH"};
    std::vector<ClubRec> clubs;
    for (const QString& name : names) {
        ClubRec club;
        club.Name = name;
        club.Code = name.left(4);
        clubs.push_back(club);
    }
    clubs[0].ScoutLevel = 3;
    clubs[2].ScoutLevel = 1;
    state().ManagedClubs = clubs;
}

QString expectedText() {
    QString text = platform::gameCodePage().decode(fixture("admin_text/AdminFile.txt"));
    text.chop(2);  // the file's own last line break
    return text;
}

// The titles of refusals or of the boxes shown.
template <typename Box>
QStringList titles(const QList<Box>& notices) {
    QStringList t;
    for (const Box& n : notices) {
        t << n.title;
    }
    return t;
}

}  // namespace

// The weekly administration text the game master works from: every stored entry in words, every
// refused or left-out entry reported, and the text saved or mailed only as it was built.
class TestAdminText : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textOfEveryKind();
    void savedFileIsTheTextByteForByte();
    void nameRule_data();
    void nameRule();
    void missingFileIsMadeAndEveryClubRefused();
    void unreadableEntriesBuildNothing();
    void unwritableAdminFileKeepsTheOldOne();
    void mailReachesTheGameMaster();
    void mailFailureClaimsNothing_data();
    void mailFailureClaimsNothing();
    void demoScreenSavesItsEntries();
    void demoGameSavesItsCapitalClubsEntry();

private:
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestAdminText::init() {
    ClientModel::instance().reset();
    EndProgramHook() = [] {};
    folder_ = std::make_unique<ProgramFolderFixture>();
}

void TestAdminText::cleanup() {
    platform::MailHook::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    folder_.reset();
}

void TestAdminText::textOfEveryKind() {
    QVERIFY(writeTestFile(folder_->file("adm.vlm"), fixture("adm_vlm/adm_text.vlm")));
    manageTheTwentyClubs();
    const AdminTextBuild build = CreateAdminText();
    QVERIFY(build.error.isEmpty());
    QCOMPARE(build.text, expectedText());
    QCOMPARE(titles(build.refusals),
             (QStringList{"No Admin for a club", "Invalid Special Scout",
                          "Invalid Forced Skill change", "Admin left out for a club"}));
    QCOMPARE(build.refusals[0].text,
             QString("No admin has been done for BROOK FC\r\nThis clubs admin will not be saved / "
                     "sent until this is corrected."));
    QCOMPARE(build.refusals[1].text,
             QString("CASTLE UTD has too many selections for the Special Scout report\r\nYou can "
                     "increase this by improving your scout department\r\n\r\nThis clubs admin "
                     "will not be saved / sent until this is corrected."));
    QCOMPARE(build.refusals[2].text,
             QString("DENE ROVERS has an invalid forced skill actioned\r\nThis clubs admin will "
                     "not be saved / sent until this is corrected."));
    // A passed-over club's entry is named, never dropped unseen.
    QVERIFY(build.refusals[3].text.contains("Quarry Hill"));
    // The buffer holds the last record read of a club that took part: SALTASH's.
    QCOMPARE(AdminBuf().Kind, Integer(99));
    // Building changes no stored entry.
    QCOMPARE(readTestFile(folder_->file("adm.vlm")), fixture("adm_vlm/adm_text.vlm"));
}

void TestAdminText::savedFileIsTheTextByteForByte() {
    const HandOverOutcome outcome = SaveAdminText(expectedText());
    QVERIFY(outcome.done);
    QCOMPARE(readTestFile(folder_->file("AdminFile.txt")), fixture("admin_text/AdminFile.txt"));
    QCOMPARE(outcome.title, QString("Manual Admin E-mail File Saved"));
    QCOMPARE(outcome.icon, platform::Icon::Information);
    QCOMPARE(outcome.text, "The admin has been saved into the file " + folder_->path() +
                               "/AdminFile.txt\r\nPlease email that file to your game "
                               "administrator");
}

void TestAdminText::nameRule_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("takesPart");
    QTest::newRow("capitals") << "REDTOWN" << true;
    QTest::newRow("lower case from the second letter") << "Redtown" << false;
    QTest::newRow("capital third letter") << "StMary" << true;
    QTest::newRow("capital second letter") << "aBc" << true;
    QTest::newRow("capital fourth letter only") << "Ab C" << false;
    QTest::newRow("two characters") << "AB" << true;
    QTest::newRow("one character") << "A" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("digits and blanks") << "A1 CLUB" << false;
}

void TestAdminText::nameRule() {
    QFETCH(QString, name);
    QFETCH(bool, takesPart);
    QCOMPARE(TakesPartInAdminText(name), takesPart);
}

void TestAdminText::missingFileIsMadeAndEveryClubRefused() {
    ClubRec red, blue, quiet;
    red.Name = "REDTOWN";
    blue.Name = "BLUETOWN";
    quiet.Name = "Redtown";
    state().ManagedClubs = {red, quiet, blue};
    const AdminTextBuild build = CreateAdminText();
    QCOMPARE(build.text, QString("Weekly Administration\r\n\r\n\r\n\r\n\r\n\r\n"));
    // A passed-over club without an entry says nothing.
    QCOMPARE(titles(build.refusals), (QStringList{"No Admin for a club", "No Admin for a club"}));
    QVERIFY(build.refusals[1].text.contains("BLUETOWN"));
    QVERIFY(QFileInfo::exists(folder_->file("adm.vlm")));
    QCOMPARE(QFileInfo(folder_->file("adm.vlm")).size(), 0);
}

// A file of entries that is there but cannot be read is not taken for "no entries".
void TestAdminText::unreadableEntriesBuildNothing() {
    QVERIFY(QDir().mkpath(folder_->file("adm.vlm")));
    ClubRec red;
    red.Name = "REDTOWN";
    state().ManagedClubs = {red};
    const AdminTextBuild build = CreateAdminText();
    QVERIFY(build.error.contains("adm.vlm"));
    QVERIFY(build.refusals.isEmpty());
}

void TestAdminText::unwritableAdminFileKeepsTheOldOne() {
    QVERIFY(writeTestFile(folder_->file("AdminFile.txt"), "last week's text\r\n"));
    HandOverOutcome outcome;
    {
        const auto limit = ResourceLimit::fileSize(8);
        QVERIFY(limit->active());
        outcome = SaveAdminText(expectedText());
    }
    QVERIFY(!outcome.done);
    QCOMPARE(outcome.icon, platform::Icon::Critical);
    QVERIFY2(outcome.text.startsWith("The admin could not be saved into the file " +
                                     folder_->path() + "/AdminFile.txt\r\n"),
             qPrintable(outcome.text));
    QVERIFY(outcome.text.size() > outcome.text.indexOf("\r\n") + 2);  // with the reason
    QCOMPARE(readTestFile(folder_->file("AdminFile.txt")), QByteArray("last week's text\r\n"));
}

void TestAdminText::mailReachesTheGameMaster() {
    gameSettings().GameMasterEmail = "gm@valmora.example";
    MailSinkFixture sink;
    QVERIFY2(sink.started(), qPrintable(sink.error()));
    sink.useForMail();
    const HandOverOutcome outcome = EmailAdminText(expectedText());
    QVERIFY2(outcome.done, qPrintable(outcome.text));
    QCOMPARE(outcome.title, QString("Admin sent"));
    QCOMPARE(outcome.text, QString("Weekly Administation e-mail Sent OK"));
    QCOMPARE(outcome.icon, platform::Icon::Information);
    const QList<QByteArray> delivered = sink.messages(1);
    QCOMPARE(delivered.size(), 1);
    const DecodedMail mail = decodeMail(delivered.first());
    QCOMPARE(mail.to, QString("gm@valmora.example"));
    QCOMPARE(mail.subject, QString("Weekly administration"));
    // The body is the text and one blank; the sink stores LF line ends and ends with one.
    QByteArray expected = fixture("admin_text/AdminFile.txt");
    expected.chop(2);
    expected += " ";
    expected.replace("\r\n", "\n");
    QCOMPARE(mail.body, expected + "\n");
}

void TestAdminText::mailFailureClaimsNothing_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("reason");
    QTest::newRow("refused by the mail program") << "/bin/false"
                                                 << "gm@valmora.example"
                                                 << "exit code 1";
    QTest::newRow("no mail program") << "/nonexistent/sendmail"
                                     << "gm@valmora.example"
                                     << "No mail program";
    // Never handed to the program at all: /bin/true would claim it was sent.
    QTest::newRow("address taken for an option") << "/bin/true"
                                                 << "-oQ/tmp gm@valmora.example"
                                                 << "not a valid e-mail address";
    // Stopped at the limit (no program given: one that never answers).
    QTest::newRow("mail program never answers") << ""
                                                << "gm@valmora.example"
                                                << "did not finish";
}

void TestAdminText::mailFailureClaimsNothing() {
    QFETCH(QString, program);
    QFETCH(QString, address);
    QFETCH(QString, reason);
    gameSettings().GameMasterEmail = address;
    const FakeMailProgram silent(FakeMailProgram::Behaviour::NeverAnswers);
    if (program.isEmpty()) {
        QVERIFY(silent.ready());
        silent.useForMail(300);
    } else {
        platform::MailHook::setProgram(program);
    }
    const HandOverOutcome outcome = EmailAdminText(expectedText());
    QVERIFY(!outcome.done);
    QCOMPARE(outcome.title, QString("No E-mail system found, or problem sending file"));
    QCOMPARE(outcome.icon, platform::Icon::Critical);
    QVERIFY(
        outcome.text.startsWith("There has been a problem e-mailing the admin. Please use "
                                "the save option to e-mail manually"));
    QVERIFY2(outcome.text.contains(reason), qPrintable(outcome.text));
}

// A club named in capitals on the screen: the entry shown is stored first, the boxes come in
// order, the file holds the clubs that take part, and a failed mail leaves the entry to be saved.
void TestAdminText::demoScreenSavesItsEntries() {
    // Ash Vale's sheet prints its name in capitals, as the game master's own clubs' sheets do.
    QVERIFY(placeDemoGame(folder_->path()));
    const QString sheet = folder_->file("Squadsheets/ASHVSQUA.TXT");
    QByteArray bytes = readTestFile(sheet);
    const qsizetype firstLineEnd = bytes.indexOf('\n');
    bytes.replace(bytes.indexOf("Ash Vale "), 9, "ASH VALE ");
    QVERIFY(bytes.indexOf("ASH VALE") < firstLineEnd);
    QVERIFY(writeTestFile(sheet, bytes));
    QVERIFY(MainMenu::instance().StartUp() && openAdminFromMenu());
    Admin& a = Admin::instance();
    const int capitals = [] {
        for (int i = 0; i < state().ClubCount(); ++i) {
            if (TakesPartInAdminText(state().ManagedClubs[i].Name)) {
                return i;
            }
        }
        return -1;
    }();
    QVERIFY2(capitals >= 0, "a managed club named in capitals");
    QVERIFY(choose(child<QComboBox>(a, "TeamList"), state().ManagedClubs[capitals].Name));
    clickOn(child<QRadioButton>(a, "optAdmin", 12));
    const QString name = state().ManagedClubs[capitals].Name;

    platform::MailHook::setProgram("/bin/false");
    platform::MessageBoxHook().clear();
    clickOn(child<QPushButton>(a, "btnEmailAdmin"));
    QCOMPARE(shown().last().title, QString("No E-mail system found, or problem sending file"));
    for (const platform::ShownMessage& box : shown()) {
        QVERIFY(box.title != "Admin sent");
    }
    // The entry stays stored.
    QCOMPARE(ReadAdminRecord(capitals)->Kind, Integer(12));

    // Kingsmoor Rovers' entry is passed over by its name, and says so before the file's box.
    QVERIFY(choose(child<QComboBox>(a, "TeamList"), "Kingsmoor Rovers"));
    clickOn(child<QRadioButton>(a, "optAdmin", 11));
    QVERIFY(choose(child<QComboBox>(a, "TeamList"), name));
    platform::MessageBoxHook().clear();
    clickOn(child<QPushButton>(a, "btnSaveAdmin"));
    QCOMPARE(shown().size(), 3);
    QCOMPARE(shown().first().title, QString("Admin left out for a club"));
    QVERIFY(shown().first().text.contains("Kingsmoor Rovers"));
    // The demo's own club in capitals has no entry yet.
    QCOMPARE(shown()[1].title, QString("No Admin for a club"));
    QVERIFY(shown()[1].text.startsWith("No admin has been done for OAKHAM CELTIC\r\n"));
    QCOMPARE(shown().last().title, QString("Manual Admin E-mail File Saved"));
    const QByteArray saved = readTestFile(folder_->file("AdminFile.txt"));
    QVERIFY(saved.startsWith("Weekly Administration\r\n\r\n"));
    QVERIFY2(
        saved.contains(platform::gameCodePage().encode(name) + ": Home Pitch and Fan Suiting\r\n"),
        saved.constData());
    QVERIFY(saved.endsWith("\r\n"));
    QCOMPARE(a.adminText() + "\r\n", platform::gameCodePage().decode(saved));
    QVERIFY(a.grab().save(testOutputFolder() + "/admin_screen_after_save.png"));
}

// The demo game as it is made: Oakham Celtic's sheet prints its name in capitals, so the entry
// made for it on the screen reaches the file; the other two clubs, without entries, are passed
// over without a word.
void TestAdminText::demoGameSavesItsCapitalClubsEntry() {
    QVERIFY(startDemoOnAdmin(folder_->path()));
    QVERIFY(MainMenu::instance().grab().save(testOutputFolder() + "/main_menu_demo.png"));
    QCOMPARE(state().ClubCount(), 3);
    QCOMPARE(state().ManagedClubs[2].Name, QString("OAKHAM CELTIC"));
    Admin& a = Admin::instance();
    QVERIFY(choose(child<QComboBox>(a, "TeamList"), "OAKHAM CELTIC"));
    clickOn(child<QRadioButton>(a, "optAdmin", 1));
    QVERIFY(choose(child<QComboBox>(a, "SCM_Team"), "Harbour City"));
    // Another club chosen and this one again: the entry is stored and comes back.
    QVERIFY(choose(child<QComboBox>(a, "TeamList"), "Kingsmoor Rovers"));
    QVERIFY(choose(child<QComboBox>(a, "TeamList"), "OAKHAM CELTIC"));
    QCOMPARE(ReadAdminRecord(2)->Kind, Integer(1));

    // Leaving Ash Vale and Kingsmoor Rovers stored the scout reports the screen showed for
    // them: entries the name rule leaves out, and says so.
    platform::MessageBoxHook().clear();
    clickOn(child<QPushButton>(a, "btnSaveAdmin"));
    QCOMPARE(titles(shown()), (QStringList{"Admin left out for a club", "Admin left out for a club",
                                           "Manual Admin E-mail File Saved"}));
    QVERIFY(shown()[0].text.startsWith("The admin stored for Ash Vale  is not part"));
    QVERIFY(shown()[1].text.startsWith("The admin stored for Kingsmoor Rovers is not part"));
    QCOMPARE(readTestFile(folder_->file("AdminFile.txt")),
             QByteArray("Weekly Administration\r\n\r\n\r\n\r\n"
                        "OAKHAM CELTIC: Scout a clubs matches (Harbour City)\r\n\r\n"));
    QVERIFY(a.grab().save(testOutputFolder() + "/admin_screen_demo_save.png"));
}

QTEST_MAIN(TestAdminText)
#include "tst_admin_text.moc"
