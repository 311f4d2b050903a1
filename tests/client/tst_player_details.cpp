/*
 * Tests the window that exports one player's details to other managers, and the functions behind
 * it that build the text, collect addresses and hand mail over. Before each test, init resets the
 * client model, makes a fresh program folder and loads one managed club and a three-entry manager
 * address book. After each test, cleanup undoes the mail hook and unloads the forms, so the window
 * from EmailPlayer::instance() starts again. Tests open the window through open(), whose row
 * lambda reads gridRow_. They judge the outcome by the message boxes listed by shown(), by
 * PlayerDetails.txt compared byte for byte with a hand-made file, and by the mail caught by a sink
 * or fake mail program.
 */
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "admin_fixture.h"
#include "client/admin/PlayerDetails.h"
#include "client/admin/forms/EmailPlayer.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "platform/CodePage.h"
#include "platform/Mail.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/MailSink.h"
#include "support/TestSupport.h"

namespace {

// The expected bytes are the details text plus one final CR LF, in the game's code page, as
// detailsTextIsTheHandMadeFile proves.
QByteArray detailsFile() {
    return readTestFile(QStringLiteral(TEST_SOURCE_DIR "/data/player_details/PlayerDetails.txt"));
}

// The player of the hand-made PlayerDetails.txt: figures at the edges of their columns.
PlayerRec edgePlayer() {
    // Every figure here must come out exactly as the hand-made file writes it, the negative DF and
    // RS and the four-digit TS included, so changing one means remaking that file.
    PlayerRec p;
    p.Name = "Bartholomew Featherstonehaugh";
    p.Nationality = "Bosnia and Herzegovina";
    p.Position = "MIDC";
    p.Age = 9;
    p.PA = 7;
    p.CO = 1;
    p.TA = 10;
    p.RU = 100;
    p.SH = 99;
    p.DR = 0;
    p.DF = -1;
    p.OF = 3;
    p.FL = 4;
    p.ST = 5;
    p.CR = 12;
    p.SK = 15;
    p.RS = -7;
    p.TS = 1234;
    p.SU = 5;
    p.INJ = 12;
    p.CurrentInternational = "Yes";
    p.SeasonPerf = 7;
    p.CareerPerf = 6;
    p.CareerApps = 120;
    p.CareerGoals = 14;
    p.Potential = 250;
    p.Value = 1500000;
    p.Aggression = 4;
    p.LastPerfs = {1, 2, 3, 4, 5};
    p.Bookings = 2;
    p.SendingsOff = 1;
    p.BookTally = 9;
    return p;
}

// KINGSMOOR ROVERS with two players, the edge player second; three managers of whom the second
// has an address without "@" (the "@" stands in his name).
void loadClubAndBook() {
    ClubRec club;
    club.Name = "KINGSMOOR ROVERS";
    club.Code = "KMR";
    PlayerRec first;
    first.Name = "Gary Fenwick";
    // The edge player stands second, so details built from the first player in the squad would
    // fail the byte comparisons.
    club.Players = {first, edgePlayer()};
    // CurClub 0 makes this club the one whose name goes into the mail subject, which is why
    // subjectLosesLineBreaks edits ManagedClubs[0].
    state().ManagedClubs = {club};
    state().CurClub = 0;
    WeeklyData& data = weeklyData();
    // The window's recipient list has an all-managers entry at row 0 and then these three in book
    // order, so row 3 is the third entry and ManagerBook[2] is what row 3 sends to.
    data.ManagerBook = {{"Ann Hale", "ann.hale@valmora.example"},
                        {"Bo @ Home", "no address yet"},
                        {"Cy Dene", "cd.wanderers@valmora.example"}};
    data.HasManagerBook = true;
    // Emitting the signal makes an open window refill its list, which lets
    // recipientIsTheManagersChoice call this again as a new week's book.
    emit clientModel().managersLoaded();
}

// This is the text typeMessage produces, with the Return written as CR LF, so the saved file
// matches only if the window turns the typed line break into CR LF.
const QString kMessage = "Yours for 2 million,\r\nAnn";

}  // namespace

// A player's details for another manager: the fixed-width figures as a manager's program lines
// them up, sent to the right addresses or saved, and never claimed sent when they were not.
class TestPlayerDetails : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void detailsTextIsTheHandMadeFile();
    void allManagersAddresses_data();
    void allManagersAddresses();
    void windowSavesTheDetails();
    void windowMailsOneManagerOrAll_data();
    void windowMailsOneManagerOrAll();
    void windowFailuresLeaveItOpen_data();
    void windowFailuresLeaveItOpen();
    void subjectLosesLineBreaks();
    void rowNamingNoPlayerBuildsNothing();
    void recipientIsTheManagersChoice();
    void hungMailProgramIsNoSend();
    void unwritableFileKeepsTheOldOne();

private:
    // The window opened as the squad screen opens it, the grid's row naming `row`.
    EmailPlayer& open(const QString& row = "Bartholomew Featherstonehaugh (MIDC)");
    void typeMessage(EmailPlayer& w);
    // A fresh program folder per test, made in init and destroyed in cleanup; the saved
    // PlayerDetails.txt lands here.
    std::unique_ptr<ProgramFolderFixture> folder_;
    // The window reads this through the lambda that open passes, which captures this.
    QString gridRow_;
};

// The reset comes first, so an address or club name changed by an earlier test does not carry over
// into the freshly loaded book.
void TestPlayerDetails::init() {
    ClientModel::instance().reset();
    folder_ = std::make_unique<ProgramFolderFixture>();
    loadClubAndBook();
}

void TestPlayerDetails::cleanup() {
    // Drops any mail program or sink set by this test so the next test does not use it.
    platform::MailHook::reset();
    // Queued deferred deletions are delivered before the forms are unloaded and the folder
    // removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    // The folder goes last, after the window that wrote into it is unloaded.
    folder_.reset();
}

EmailPlayer& TestPlayerDetails::open(const QString& row) {
    gridRow_ = row;
    EmailPlayer& w = EmailPlayer::instance();
    // The lambda reads gridRow_ when called, so the window sees whatever row open was given, even
    // one naming no squad player.
    w.ShowForPlayer("Bartholomew Featherstonehaugh", nullptr, [this] { return gridRow_; });
    // Cleared after showing, so only boxes raised by the test's own clicks count in shown().
    platform::MessageBoxHook().clear();
    return w;
}

// Real key events put a plain line break into the box through Return, not a literal CR LF.
void TestPlayerDetails::typeMessage(EmailPlayer& w) {
    auto* box = child<QPlainTextEdit>(w, "EmailText");
    // Focus first so the key clicks reach this box.
    box->setFocus();
    QTest::keyClicks(box, "Yours for 2 million,");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "Ann");
}

void TestPlayerDetails::detailsTextIsTheHandMadeFile() {
    const QString text = PlayerDetailsText("KINGSMOOR ROVERS", edgePlayer(), kMessage);
    // The built text has no final line break, so CR LF is added before encoding to match the file.
    QCOMPARE(platform::gameCodePage().encode(text + "\r\n"), detailsFile());
    // An empty message ends the text with four line breaks after the book tally.
    QVERIFY(PlayerDetailsText("X", edgePlayer(), "").endsWith("Book Tally 9\r\n\r\n\r\n\r\n"));
}

void TestPlayerDetails::allManagersAddresses_data() {
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("leftOut");
    // Names in the book are M0, M1 and so on in order. An address without @ is dropped silently
    // and is not listed as refused.
    QTest::newRow("the second without @") << QStringList{"a@x.example", "none", "c@y.example"}
                                          << "a@x.example; c@y.example" << QStringList{};
    QTest::newRow("blanks around an address")
        << QStringList{"  a@x.example  "} << "a@x.example" << QStringList{};
    // An address starting with a dash is left out and reported as name then address in brackets,
    // here M0 because it is first in the book.
    QTest::newRow("an address taken for an option")
        << QStringList{"-oQ@x.example", "b@x.example"} << "b@x.example"
        << QStringList{"M0 (-oQ@x.example)"};
    // An empty book gives an empty To line and no refusals.
    QTest::newRow("nobody") << QStringList{} << "" << QStringList{};
}

void TestPlayerDetails::allManagersAddresses() {
    QFETCH(QStringList, addresses);
    QFETCH(QString, to);
    QFETCH(QStringList, leftOut);
    std::vector<ManagerRec> book;
    for (int i = 0; i < addresses.size(); ++i) {
        book.push_back({QString("M%1").arg(i), addresses[i]});
    }
    QStringList refused;
    QCOMPARE(AllManagersAddresses(book, &refused), to);
    QCOMPARE(refused, leftOut);
}

void TestPlayerDetails::windowSavesTheDetails() {
    EmailPlayer& w = open();
    // Title, button text and player field are compared exactly, doubled spaces included.
    QCOMPARE(w.windowTitle(), QString(" Email  a players details to another manager"));
    QCOMPARE(child<QLineEdit>(w, "txtPlayer")->text(), QString("Bartholomew Featherstonehaugh"));
    QCOMPARE(child<QPushButton>(w, "btnSaveDetails")->text(),
             QString("Save Details  (Email Manually)"));
    typeMessage(w);
    // The screenshot goes to the test output folder for inspection; only that it saves is checked.
    QVERIFY(w.grab().save(testOutputFolder() + "/email_player.png"));
    QTest::mouseClick(child<QPushButton>(w, "btnSaveDetails"), Qt::LeftButton);
    // The typed message turned into CR LF line breaks, so the file equals the hand-made one byte
    // for byte.
    QCOMPARE(readTestFile(folder_->file("PlayerDetails.txt")), detailsFile());
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().last().title, QString("Player Details exported"));
    QCOMPARE(shown().last().text, "The player details have been saved to " + folder_->path() +
                                      "/PlayerDetails.txt\r\nYou can now email that file to the "
                                      "manager of your choice");
    // A successful save hides the window.
    QVERIFY(!w.isVisible());
    // Opened again, the message is still there, and saving again replaces the file.
    open();
    QTest::mouseClick(child<QPushButton>(w, "btnSaveDetails"), Qt::LeftButton);
    QCOMPARE(readTestFile(folder_->file("PlayerDetails.txt")), detailsFile());
}

void TestPlayerDetails::windowMailsOneManagerOrAll_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("firstAddress");
    QTest::addColumn<QStringList>("recipients");
    QTest::addColumn<QString>("leftOut");
    // Row 3 sends to the third manager alone; an empty firstAddress leaves the loaded book as it
    // is.
    QTest::newRow("one manager") << 3 << "" << QStringList{"cd.wanderers@valmora.example"} << "";
    // Row 0 sends to every usable address; the second manager, with no @, is dropped without being
    // named in the box.
    QTest::newRow("all managers") << 0 << ""
                                  << QStringList{"ann.hale@valmora.example",
                                                 "cd.wanderers@valmora.example"}
                                  << "";
    // Never handed to the mail program, and named in the box.
    QTest::newRow("all managers, one address taken for an option")
        << 0 << "-oQ/tmp@valmora.example" << QStringList{"cd.wanderers@valmora.example"}
        << "\r\n\r\nNot sent to these managers, whose addresses cannot be used:\r\nAnn Hale "
           "(-oQ/tmp@valmora.example)";
}

void TestPlayerDetails::windowMailsOneManagerOrAll() {
    QFETCH(int, row);
    QFETCH(QString, firstAddress);
    QFETCH(QStringList, recipients);
    QFETCH(QString, leftOut);
    // Only the third data row replaces the first manager's address.
    if (!firstAddress.isEmpty()) {
        weeklyData().ManagerBook[0].EMail = firstAddress;
    }
    MailSinkFixture sink;
    QVERIFY2(sink.started(), qPrintable(sink.error()));
    // Points the mail layer at the sink just started; if the sink failed to start, the QVERIFY2
    // above stops the test with its error.
    sink.useForMail();
    EmailPlayer& w = open();
    auto* to = child<QComboBox>(w, "EmailTo");
    // choose picks by text, so the row number is turned into its item text first.
    QVERIFY(choose(to, to->itemText(row)));
    typeMessage(w);
    QTest::mouseClick(child<QPushButton>(w, "btnEmailDetails"), Qt::LeftButton);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().last().title, QString("Email sent"));
    QCOMPARE(shown().last().text,
             "Player Details e-mail Sent OK to " + to->itemText(row) + leftOut);
    QVERIFY(!w.isVisible());

    const QList<QByteArray> delivered = sink.messages(1);
    // One message arrives even with two recipients: every manager shares a single mail.
    QCOMPARE(delivered.size(), 1);
    const DecodedMail mail = decodeMail(delivered.first());
    QCOMPARE(mail.recipients, recipients);
    QCOMPARE(mail.subject, QString("Player Details from KINGSMOOR ROVERS"));
    QByteArray body = detailsFile();
    // The body is the file with its last CR LF chopped, a space after the final line, LF line
    // ends, and one more LF at the end. For the file ending "Ann\r\n" that gives "Ann \n".
    body.chop(2);
    body += " ";
    body.replace("\r\n", "\n");
    QCOMPARE(mail.body, body + "\n");
}

void TestPlayerDetails::windowFailuresLeaveItOpen_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("title");
    // A missing program and /bin/false, which exits with failure, raise the same box.
    QTest::newRow("no mail program") << "/nonexistent/sendmail"
                                     << ""
                                     << "Problem in emailing file";
    QTest::newRow("mail program refuses") << "/bin/false"
                                          << ""
                                          << "Problem in emailing file";
    // Refused by the mail layer before any program runs: /bin/true would have said yes.
    QTest::newRow("address with a line break") << "/bin/true"
                                               << "a@x.example\nBcc: all@x.example"
                                               << "Problem in emailing file";
    // As with the line break, the dash address is refused by the mail layer, so /bin/true never
    // gets to answer.
    QTest::newRow("address taken for an option") << "/bin/true"
                                                 << "-oQ/tmp@x.example"
                                                 << "Problem in emailing file";
}

void TestPlayerDetails::windowFailuresLeaveItOpen() {
    QFETCH(QString, program);
    QFETCH(QString, address);
    QFETCH(QString, title);
    if (!address.isEmpty()) {
        // Index 2 is the third book entry, the one combo row 3 selects below.
        weeklyData().ManagerBook[2].EMail = address;
    }
    // This program stays set until cleanup resets the hook.
    platform::MailHook::setProgram(program);
    EmailPlayer& w = open();
    auto* to = child<QComboBox>(w, "EmailTo");
    QVERIFY(choose(to, to->itemText(3)));
    QTest::mouseClick(child<QPushButton>(w, "btnEmailDetails"), Qt::LeftButton);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().last().title, title);
    QCOMPARE(shown().last().icon, platform::Icon::Critical);
    // startsWith leaves room for detail added after the fixed sentence.
    QVERIFY(
        shown().last().text.startsWith("Sorry, there has been a problem with sending to that "
                                       "manager, try the save feature to email manually"));
    // On failure the window stays open so the details can still be saved.
    QVERIFY(w.isVisible());
}

// A club name from a damaged squad sheet cannot add headers of its own to the mail.
void TestPlayerDetails::subjectLosesLineBreaks() {
    // The CR LF pair becomes one space in the subject, as the expected subject below shows.
    state().ManagedClubs[0].Name = "KINGSMOOR\r\nBcc: all@x.example";
    MailSinkFixture sink;
    QVERIFY2(sink.started(), qPrintable(sink.error()));
    sink.useForMail();
    // Called without the window; done reports the outcome and text carries the reason on failure.
    const HandOverOutcome outcome = SendPlayerDetails("Ann Hale", "details");
    QVERIFY2(outcome.done, qPrintable(outcome.text));
    const QList<QByteArray> delivered = sink.messages(1);
    QCOMPARE(delivered.size(), 1);
    const DecodedMail mail = decodeMail(delivered.first());
    QCOMPARE(mail.subject, QString("Player Details from KINGSMOOR Bcc: all@x.example"));
    QCOMPARE(mail.recipients, QStringList{"ann.hale@valmora.example"});
    // No line of the raw message starts with Bcc:, so the club name added no header.
    QVERIFY(!delivered.first().contains("\nBcc:"));
}

void TestPlayerDetails::rowNamingNoPlayerBuildsNothing() {
    MailSinkFixture sink;
    QVERIFY2(sink.started(), qPrintable(sink.error()));
    sink.useForMail();
    // The grid row names someone who is not in the squad.
    EmailPlayer& w = open("Nobody Here (MIDC)");
    auto* to = child<QComboBox>(w, "EmailTo");
    QVERIFY(choose(to, to->itemText(1)));
    // Both buttons refuse with the same box naming the row's player, and the window stays open.
    for (const char* button : {"btnEmailDetails", "btnSaveDetails"}) {
        platform::MessageBoxHook().clear();
        QTest::mouseClick(child<QPushButton>(w, button), Qt::LeftButton);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().last().title, QString("No player chosen"));
        QVERIFY(shown().last().text.contains("Nobody Here"));
    }
    QVERIFY(w.isVisible());
    // Nothing was built: no file was saved and no mail reached the sink.
    QVERIFY(!QFileInfo::exists(folder_->file("PlayerDetails.txt")));
    QCOMPARE(sink.messages(0).size(), 0);

    // No recipient chosen: its own box, nothing built.
    to->clear();
    // With the list cleared, the missing recipient is reported rather than the unknown player, so
    // that check comes first.
    platform::MessageBoxHook().clear();
    QTest::mouseClick(child<QPushButton>(w, "btnEmailDetails"), Qt::LeftButton);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().last().title, QString("No manager selected"));
    // Close hides the window without building anything.
    QTest::mouseClick(child<QPushButton>(w, "btnClose"), Qt::LeftButton);
    QVERIFY(!w.isVisible());
}

// The list opens with nobody chosen, and a new week's address book leaves nobody chosen: the
// details go nowhere until the manager picks a recipient.
void TestPlayerDetails::recipientIsTheManagersChoice() {
    // The fake program counts its starts, so the test can show that a refused send launched
    // nothing.
    FakeMailProgram program(FakeMailProgram::Behaviour::Accepts);
    QVERIFY(program.ready());
    program.useForMail(platform::kMailProgramTimeLimitMs);
    EmailPlayer& w = open();
    auto* to = child<QComboBox>(w, "EmailTo");
    // Four entries: the all-managers row and the three managers.
    QCOMPARE(to->count(), 4);
    QCOMPARE(to->currentIndex(), -1);
    QCOMPARE(to->currentText(), QString());
    QVERIFY(w.grab().save(testOutputFolder() + "/email_player_no_recipient.png"));

    const auto pressSend = [&] {
        platform::MessageBoxHook().clear();
        QTest::mouseClick(child<QPushButton>(w, "btnEmailDetails"), Qt::LeftButton);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().last().title, QString("No manager selected"));
        QCOMPARE(shown().last().text,
                 QString("Please choose who you want to email the details to"));
        QCOMPARE(shown().last().icon, platform::Icon::Critical);
        QVERIFY(w.isVisible());
        QCOMPARE(program.starts(), 0);
    };
    pressSend();

    QVERIFY(choose(to, to->itemText(3)));
    // A recipient chosen before the reload is dropped when the new book arrives.
    loadClubAndBook();  // the next week's address book
    QCOMPARE(to->count(), 4);
    QCOMPARE(to->currentIndex(), -1);
    pressSend();

    // Chosen by the manager, it goes.
    QVERIFY(choose(to, to->itemText(1)));
    platform::MessageBoxHook().clear();
    QTest::mouseClick(child<QPushButton>(w, "btnEmailDetails"), Qt::LeftButton);
    QCOMPARE(shown().last().title, QString("Email sent"));
    // One start in total: the two refused presses launched nothing.
    QCOMPARE(program.starts(), 1);
}

// A mail program that never answers is stopped at the limit, and the details are not called
// sent: the window stays open for saving them instead.
void TestPlayerDetails::hungMailProgramIsNoSend() {
    FakeMailProgram program(FakeMailProgram::Behaviour::NeverAnswers);
    QVERIFY(program.ready());
    // A 300 ms limit keeps the test short; the fake program never answers within it.
    program.useForMail(300);
    EmailPlayer& w = open();
    auto* to = child<QComboBox>(w, "EmailTo");
    QVERIFY(choose(to, to->itemText(0)));  // every manager: still one message
    QTest::mouseClick(child<QPushButton>(w, "btnEmailDetails"), Qt::LeftButton);
    QCOMPARE(program.starts(), 1);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().last().title, QString("Problem in emailing file"));
    QCOMPARE(shown().last().icon, platform::Icon::Critical);
    // The box must say the program did not finish; the full text is printed if it does not.
    QVERIFY2(shown().last().text.contains("did not finish"), qPrintable(shown().last().text));
    QVERIFY(w.isVisible());
}

void TestPlayerDetails::unwritableFileKeepsTheOldOne() {
    // An older file is written first so the test can see that it survives.
    QVERIFY(writeTestFile(folder_->file("PlayerDetails.txt"), "older\r\n"));
    EmailPlayer& w = open();
    {
        // The file size limit is held by limit and ends with this block, so the file reads below
        // run without it.
        const auto limit = ResourceLimit::fileSize(4);
        QVERIFY(limit->active());
        QTest::mouseClick(child<QPushButton>(w, "btnSaveDetails"), Qt::LeftButton);
    }
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().last().title, QString("Player Details not saved"));
    QCOMPARE(shown().last().icon, platform::Icon::Critical);
    // The failed save neither truncated nor replaced the old contents.
    QCOMPARE(readTestFile(folder_->file("PlayerDetails.txt")), QByteArray("older\r\n"));
    QVERIFY(w.isVisible());
}

// Creates the application and runs each private slot, with init and cleanup around each one.
QTEST_MAIN(TestPlayerDetails)
#include "tst_player_details.moc"
