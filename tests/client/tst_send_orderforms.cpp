#include <QtTest>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "client/files/GameSettings.h"
#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheetFolder.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderformWriter.h"
#include "client/orders/SendOrderforms.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/CodePage.h"
#include "platform/Mail.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/MailSink.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoGame.h"

// The week's orderforms reach the game master only through this path: a failure must never
// look like a send that worked.
// What a screen's Send button does: the sending and its closing message.
void sendFromAScreen() {
    QWidget screen;
    SendOrderformsFrom(screen);
}

class TestSendOrderforms : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mailOfFile_data();
    void mailOfFile();
    void demoOrderformsReachTheSink();
    void secondFormOfAClubIsNotSent_data();
    void secondFormOfAClubIsNotSent();
    void copyNamingTheClubInTheGamesLettersIsNotSent_data();
    void copyNamingTheClubInTheGamesLettersIsNotSent();
    void secondFormIsNamedWhenTheMailProgramFails_data();
    void secondFormIsNamedWhenTheMailProgramFails();
    void incompleteTeamSheetOnSend_data();
    void incompleteTeamSheetOnSend();
    void incompleteTeamSheetOnSaveInformsThenSends();
    void incompleteTeamSheetQuotesTheSheetsNames_data();
    void incompleteTeamSheetQuotesTheSheetsNames();
    void mailProgramFailureNamesTheFiles_data();
    void mailProgramFailureNamesTheFiles();
    void loudMailProgramIsShownInAFewLines();
    void noOrderformFileSaysNothingWasSent();
    void hungMailProgramIsWaitedForOnce();
    void stopWaitingEndsTheSendAsNotSent();
    void unusableGameMasterAddressIsRefused();
    void saveQuestionComesOnce_data();
    void saveQuestionComesOnce();

private:
    void loadDemoGame();
    void loadPlacedGame();
    bool placeSecondForms(const QString& sheetCode, const QString& ownForm,
                          const QStringList& strays, const QStringList& others,
                          const QString& strayClub = QString(),
                          const QString& keyPadding = QString());
    bool changeAshValesSheet(const QByteArray& from, const QByteArray& to);
    void changeBetAndSave();
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestSendOrderforms::init() {
    ClientModel::instance().reset();
    Prefs().SaveProf = 1;
    folder_ = std::make_unique<ProgramFolderFixture>();
}

void TestSendOrderforms::cleanup() {
    platform::MailHook::reset();
    platform::setGameCharset(0);
    folder_.reset();
    platform::FormRegistry::unloadAll();
}

void TestSendOrderforms::loadDemoGame() {
    QVERIFY(placeDemoGame(folder_->path()));
    loadPlacedGame();
}

void TestSendOrderforms::loadPlacedGame() {
    LoadGameSettings();
    QVERIFY(LoadSquadSheets() >= 2);
    // A complete team sheet for every fixture, so that the check has nothing to say.
    for (ClubRec& club : state().ManagedClubs) {
        for (FixtureRec& fixture : club.Fixtures) {
            for (int n = 1; n <= 13; ++n) {
                fixture.slot(n).Label = club.player(n).Name;
            }
        }
    }
}

void TestSendOrderforms::mailOfFile_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::newRow("fixture") << QStringList{"League Number", "DIV1", "Club Name:", "Ash Vale",
                                            "Match 1"}
                             << "DIV1 - Game Orderform For Ash Vale"
                             << "DIV1\r\nClub Name:\r\nAsh Vale\r\nMatch 1\r\n ";
    QTest::newRow("no fixture keeps the plain subject")
        << QStringList{"League Number", "DIV2", "Coaching"} << "Game Orderform"
        << "DIV2\r\nCoaching\r\n ";
    QTest::newRow("empty file") << QStringList{} << "Game Orderform"
                                << " ";
    QTest::newRow("file ends after the key")
        << QStringList{"x", "League Number"} << "Game Orderform"
        << "x\r\n ";
}

void TestSendOrderforms::mailOfFile() {
    QFETCH(QStringList, lines);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    const OrderformMail mail = BuildOrderformMail(lines, "Game");
    QCOMPARE(mail.subject, subject);
    QCOMPARE(mail.body, body);
}

void TestSendOrderforms::demoOrderformsReachTheSink() {
    loadDemoGame();
    MailSinkFixture sink;
    QVERIFY2(sink.started(), qPrintable(sink.error()));
    sink.useForMail();
    sendFromAScreen();
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().last().text, QString("Orderform Sent OK"));
    QCOMPARE(shown().last().title, QString("Orderform sent"));
    QCOMPARE(shown().last().icon, platform::Icon::Information);

    const QList<QByteArray> delivered = sink.messages(state().ClubCount());
    QCOMPARE(delivered.size(), state().ClubCount());
    QMap<QString, DecodedMail> bySubject;
    for (const QByteArray& raw : delivered) {
        const DecodedMail mail = decodeMail(raw);
        bySubject.insert(mail.subject, mail);
    }
    for (const ClubRec& club : state().ManagedClubs) {
        // What the game master must get, built here from the file itself.
        const QStringList lines = *platform::readLines(OrderformPath(club.Code));
        const qsizetype key = lines.indexOf("League Number");
        QVERIFY(key >= 0);
        const QString league = lines[key + 1];
        const QString name = lines[lines.indexOf("Club Name:") + 1];
        QStringList bodyLines = lines;
        bodyLines.removeAt(key);
        const QString subject = league + " - " + gameSettings().GameName + " Orderform For " + name;
        QVERIFY2(bySubject.contains(subject), qPrintable(subject));
        const DecodedMail& mail = bySubject[subject];
        QCOMPARE(mail.to, gameSettings().GameMasterEmail);
        // The sink stores LF line ends and ends the message with one.
        QByteArray expected = platform::gameCodePage().encode(bodyLines.join("\r\n") + "\r\n ");
        expected.replace("\r\n", "\n");
        QCOMPARE(mail.body, expected + "\n");
    }
}

namespace {

const QString kManagersBet = "Manager's bet";

// Ash Vale's orderform as the demo saves it, with `change` made to it.
bool writeChangedForm(const QString& demoForm, const QString& path,
                      const std::function<void(QStringList&)>& change) {
    std::optional<QStringList> lines = platform::readLines(demoForm);
    if (!lines || !lines->contains("Betting:") || !lines->contains("PlayerScout:")) {
        return false;
    }
    change(*lines);
    return platform::writeLines(path, *lines);
}

void setValue(QStringList& lines, const QString& key, const QString& value) {
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == key) {
            lines[i + 1] = value;
        }
    }
}

}  // namespace

// The demo game with Ash Vale's squad sheet named for `sheetCode` and its saved orderform named
// `ownForm`; beside it, under each name of `strays`, a copy of it with other orders (a restore, a
// copy from another computer) whose "Club Name:" is `strayClub` unless that is null, and under
// each name of `others` the orderform of a club no sheet has.
bool TestSendOrderforms::placeSecondForms(const QString& sheetCode, const QString& ownForm,
                                          const QStringList& strays, const QStringList& others,
                                          const QString& strayClub, const QString& keyPadding) {
    if (!placeDemoGame(folder_->path())) {
        return false;
    }
    // Set aside under a name Send does not list, so that a copy may take the name it had.
    const QString demoForm = folder_->file("Orderform/ASHV.demo");
    if (!QFile::rename(folder_->file("Orderform/ASHV.txt"), demoForm)) {
        return false;
    }
    for (const QString& stray : strays) {
        if (!writeChangedForm(demoForm, folder_->file("Orderform/" + stray), [&](QStringList& l) {
                setValue(l, "Betting:", "Stale bet");
                setValue(l, "PlayerScout:", "Stale Scout");
                if (!strayClub.isNull()) {
                    setValue(l, "Club Name:", strayClub);
                }
                for (QString& line : l) {
                    if (line == u"Club Name:" || line == u"League Number") {
                        line += keyPadding;
                    }
                }
            })) {
            return false;
        }
    }
    for (const QString& other : others) {
        if (!writeChangedForm(demoForm, folder_->file("Orderform/" + other), [](QStringList& l) {
                setValue(l, "Club Name:", "Old Rovers");
                setValue(l, "Betting:", "Old bet");
            })) {
            return false;
        }
    }
    return QFile::rename(demoForm, folder_->file("Orderform/" + ownForm)) &&
           (sheetCode == "ASHV" ||
            QFile::rename(folder_->file("Squadsheets/ASHVSQUA.TXT"),
                          folder_->file("Squadsheets/" + sheetCode + "SQUA.TXT")));
}

// The manager changes Ash Vale's bet and saves.
void TestSendOrderforms::changeBetAndSave() {
    loadPlacedGame();
    QCOMPARE(state().ManagedClubs[0].Name.trimmed(), QString("Ash Vale"));
    // The club read its own orderform, not a copy beside it.
    QVERIFY(state().ManagedClubs[0].BettingOrder != "Stale bet");
    QVERIFY(state().ManagedClubs[0].ScoutPlayer[0] != "Stale Scout");
    state().ManagedClubs[0].BettingOrder = kManagersBet;
    state().OrdersChanged = true;
    QVERIFY(WriteOrderforms());
}

void TestSendOrderforms::secondFormOfAClubIsNotSent_data() {
    QTest::addColumn<QString>("sheetCode");
    QTest::addColumn<QString>("ownForm");
    QTest::addColumn<QStringList>("strays");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("strayClub");
    QTest::addColumn<QString>("keyPadding");  // after the strays' "Club Name:" and "League Number"
    QTest::newRow("a copy in small letters beside the club's form")
        << "ASHV"
        << "ASHV.txt" << QStringList{"ashv.txt"} << QStringList{} << QString() << QString();
    // The club's form is listed after the copy: the first of the folder is not the one.
    QTest::newRow("the club's form in small letters beside a copy")
        << "ashv"
        << "ashv.txt" << QStringList{"ASHV.txt"} << QStringList{} << QString() << QString();
    QTest::newRow("the club's one form spelled unlike its code")
        << "AshV"
        << "ASHV.txt" << QStringList{} << QStringList{} << QString() << QString();
    // Of a code no loaded club has, nothing tells which form counts: both go.
    QTest::newRow("two copies, and two forms of a code no club has")
        << "ASHV"
        << "ASHV.txt" << QStringList{"Ashv.txt", "ashv.txt"} << QStringList{"OLDR.txt", "oldr.txt"}
        << QString() << QString();
    // A copy whose name gives no loaded club's code is still known by the club its form names.
    QTest::newRow("a file manager's copy, also under another club's code")
        << "ASHV"
        << "ASHV.txt" << QStringList{"ASHV (copy).txt", "OKC (copy).txt"} << QStringList{}
        << QString() << QString();
    QTest::newRow("a copy under a code no club has, beside a form of another club")
        << "ASHV"
        << "ASHV.txt" << QStringList{"ZZZ.txt"} << QStringList{"OLDR.txt"} << QString()
        << QString();
    QTest::newRow("copies under names that fold unlike the club's code")
        << "ASHV"
        << "ASHV.txt" << QStringList{"ASHV\u0130.txt", "ASHV\u00DF.txt"} << QStringList{}
        << QString() << QString();
    // "Club Name:" is typed by hand: however its letter case and blanks go, it names the club.
    QTest::newRow("a copy naming the club in capitals")
        << "ASHV"
        << "ASHV.txt" << QStringList{"ZZZ.txt"} << QStringList{"OLDR.txt"} << "ASH VALE"
        << QString();
    QTest::newRow("a file manager's copy naming the club with a blank doubled")
        << "ASHV"
        << "ASHV.txt" << QStringList{"OKC (copy).txt"} << QStringList{} << "Ash  Vale" << QString();
    QTest::newRow("a copy naming the club in small letters, with blanks around and within")
        << "ASHV"
        << "ASHV.txt" << QStringList{"ZZZ.txt"} << QStringList{} << " \tash   vale  " << QString();
    QTest::newRow("a file manager's copy naming the club in capitals with a tab")
        << "ASHV"
        << "ASHV.txt" << QStringList{"OKC (copy).txt"} << QStringList{} << "ASH\tVALE" << QString();
    // A hand edit pads the keys: the copy still names the club.
    QTest::newRow("a file manager's copy with blanks after its keys")
        << "ASHV"
        << "ASHV.txt" << QStringList{"OKC (copy).txt"} << QStringList{} << "Ash Vale"
        << "  \t";
}

void TestSendOrderforms::secondFormOfAClubIsNotSent() {
    QFETCH(QString, sheetCode);
    QFETCH(QString, ownForm);
    QFETCH(QStringList, strays);
    QFETCH(QStringList, others);
    QFETCH(QString, strayClub);
    QFETCH(QString, keyPadding);
    QVERIFY(placeSecondForms(sheetCode, ownForm, strays, others, strayClub, keyPadding));
    QMap<QString, QByteArray> strayBytes;
    for (const QString& stray : strays) {
        strayBytes.insert(stray, readTestFile(folder_->file("Orderform/" + stray)));
    }
    changeBetAndSave();
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(platform::baseName(OrderformPath(state().ManagedClubs[0].Code)), ownForm);
    MailSinkFixture sink;
    QVERIFY2(sink.started(), qPrintable(sink.error()));
    sink.useForMail();
    sendFromAScreen();

    const int expected = state().ClubCount() + static_cast<int>(others.size());
    const QList<QByteArray> delivered = sink.messages(expected);
    QCOMPARE(delivered.size(), expected);
    int ashVale = 0;
    int oldRovers = 0;
    for (const QByteArray& raw : delivered) {
        const DecodedMail mail = decodeMail(raw);
        QVERIFY2(!mail.body.contains("Stale"), qPrintable(mail.subject));
        // The demo's sheet gives the name with a blank after it.
        const QString subject = mail.subject.trimmed();
        if (subject.endsWith("Orderform For Ash Vale")) {
            ++ashVale;
            QVERIFY(mail.body.contains(kManagersBet.toUtf8()));
        } else if (subject.endsWith("Orderform For Old Rovers")) {
            ++oldRovers;
        }
    }
    QCOMPARE(ashVale, 1);
    QCOMPARE(oldRovers, static_cast<int>(others.size()));

    QCOMPARE(shown().size(), 1);
    const platform::ShownMessage box = shown().last();
    QCOMPARE(box.title, QString("Orderform sent"));
    if (strays.isEmpty()) {
        QCOMPARE(box.text, QString("Orderform Sent OK"));
        QCOMPARE(box.icon, platform::Icon::Information);
    } else {
        QVERIFY2(box.text.startsWith("Orderform Sent OK\r\n\r\nThese files were NOT sent: each "
                                     "is a second orderform of a club"),
                 qPrintable(box.text));
        QCOMPARE(box.icon, platform::Icon::Warning);
        for (const QString& stray : strays) {
            const QString line =
                "\"" + stray + "\" (the orders of \"Ash Vale\" are in \"" + ownForm + "\")";
            QVERIFY2(box.text.contains(line), qPrintable(box.text));
        }
        QVERIFY(box.text.contains("stay in the folder Orderform as they are"));
        QVERIFY(!box.text.contains("OLDR") && !box.text.contains("oldr"));
    }
    // Nothing is removed or rewritten but the club's own form.
    for (auto stray = strayBytes.cbegin(); stray != strayBytes.cend(); ++stray) {
        QCOMPARE(readTestFile(folder_->file("Orderform/" + stray.key())), stray.value());
    }
}

// Ash Vale's squad sheet in the placed game with the bytes `from` made `to`.
bool TestSendOrderforms::changeAshValesSheet(const QByteArray& from, const QByteArray& to) {
    const QString path = folder_->file("Squadsheets/ASHVSQUA.TXT");
    QByteArray sheet = readTestFile(path);
    if (!sheet.contains(from)) {
        return false;
    }
    return writeTestFile(path, sheet.replace(from, to));
}

void TestSendOrderforms::copyNamingTheClubInTheGamesLettersIsNotSent_data() {
    QTest::addColumn<int>("charset");
    QTest::addColumn<QByteArray>("sheetName");  // in the game's code page
    QTest::addColumn<QString>("club");          // as the program reads it
    QTest::addColumn<QByteArray>("typed");      // the copy's "Club Name:"
    // A Turkish game: a keyboard without "İ" types "I".
    QTest::newRow("a dotted capital I typed as I")
        << 162 << QByteArray("\xDDstanbul Spor") << "\u0130stanbul Spor"
        << QByteArray("ISTANBUL SPOR");
    // A Vietnamese game: its code page writes an accent as a letter or as a mark after one.
    QTest::newRow("an accent typed as a mark")
        << 163 << QByteArray("Caf\xE9 Real") << "Caf\u00E9 Real" << QByteArray("CAFE\xEC REAL");
}

// The copy beside a club's form that names the club as a hand types it in the letters of the
// game's code page is passed over, as one in capitals is.
void TestSendOrderforms::copyNamingTheClubInTheGamesLettersIsNotSent() {
    QFETCH(int, charset);
    QFETCH(QByteArray, sheetName);
    QFETCH(QString, club);
    QFETCH(QByteArray, typed);
    QVERIFY(placeDemoGame(folder_->path()));
    LoadGameSettings();
    GameSettingsRec settings = gameSettings();
    settings.Charset = static_cast<Integer>(charset);
    QVERIFY(writeTestFile(folder_->file("game.ini"), GameIniRecord(settings)));
    QVERIFY(changeAshValesSheet("SQUAD SHEET Ash Vale ", "SQUAD SHEET " + sheetName + ' '));
    QByteArray copy = readTestFile(folder_->file("Orderform/ASHV.txt"));
    QVERIFY(copy.contains("Club Name:\r\nAsh Vale \r\n") && copy.contains("Betting:\r\n"));
    copy.replace("Club Name:\r\nAsh Vale \r\n", "Club Name:\r\n" + typed + "\r\n");
    copy.replace("Betting:\r\n", "Betting:\r\nStale bet\r\n");
    QVERIFY(writeTestFile(folder_->file("Orderform/ZZZ.txt"), copy));
    loadPlacedGame();
    QCOMPARE(state().ManagedClubs[0].Name.trimmed(), club);
    MailSinkFixture sink;
    QVERIFY2(sink.started(), qPrintable(sink.error()));
    sink.useForMail();
    sendFromAScreen();

    const QList<QByteArray> delivered = sink.messages(state().ClubCount());
    QCOMPARE(delivered.size(), state().ClubCount());
    for (const QByteArray& raw : delivered) {
        QVERIFY(!decodeMail(raw).body.contains("Stale"));
    }
    QCOMPARE(shown().size(), 1);
    const QString line = "\"ZZZ.txt\" (the orders of \"" + club + "\" are in \"ASHV.txt\")";
    QVERIFY2(shown().last().text.contains(line), qPrintable(shown().last().text));
}

void TestSendOrderforms::secondFormIsNamedWhenTheMailProgramFails_data() {
    QTest::addColumn<bool>("installed");
    QTest::newRow("refused") << true;
    QTest::newRow("not installed") << false;
}

// The box that tells the manager to send the orderforms by hand names the copy that is not the
// club's orders.
void TestSendOrderforms::secondFormIsNamedWhenTheMailProgramFails() {
    QFETCH(bool, installed);
    QVERIFY(placeSecondForms("ASHV", "ASHV.txt", {"ashv.txt"}, {}));
    changeBetAndSave();
    if (QTest::currentTestFailed()) {
        return;
    }
    const FakeMailProgram program("exit 75\n");
    QVERIFY(program.ready());
    if (installed) {
        program.useForMail(60000);
    } else {
        platform::MailHook::setProgram("/nonexistent/sendmail");
    }
    sendFromAScreen();
    QCOMPARE(shown().size(), 1);
    const platform::ShownMessage box = shown().last();
    QCOMPARE(box.title, QString("Orderform not sent"));
    QCOMPARE(box.icon, platform::Icon::Critical);
    const QString hint = "you can send them to the game master by hand.";
    const QString named = "\r\n\r\nThese files were NOT sent: each is a second orderform of a club";
    const QString line = "\"ashv.txt\" (the orders of \"Ash Vale\" are in \"ASHV.txt\")";
    QVERIFY2(box.text.contains(hint + named), qPrintable(box.text));
    QVERIFY2(box.text.endsWith(line), qPrintable(box.text));
    if (installed) {
        QVERIFY2(
            box.text.startsWith("These orderforms were NOT sent:\r\n\r\nASHV.txt (Ash Vale): "),
            qPrintable(box.text));
        QCOMPARE(program.starts(), state().ClubCount());
    }
    QVERIFY(!box.text.contains("ashv.txt ("));
}

void TestSendOrderforms::incompleteTeamSheetOnSend_data() {
    QTest::addColumn<platform::Answer>("answer");
    QTest::newRow("No sends nothing") << platform::Answer::No;
    QTest::newRow("Yes sends") << platform::Answer::Yes;
}

void TestSendOrderforms::incompleteTeamSheetOnSend() {
    QFETCH(platform::Answer, answer);
    loadDemoGame();
    Prefs().WarnInc = 1;
    ClubRec& club = state().ManagedClubs[0];
    club.fixture(1).slot(5).Label.clear();
    platform::MailHook::setProgram("/bin/true");
    platform::MessageBoxHook().setNextAnswer(answer);
    sendFromAScreen();
    const auto first = shown().first();
    QCOMPARE(first.title, QString("Warning of incomplete orderform"));
    QCOMPARE(first.text, "\"" + club.Name.trimmed() +
                             "\" do not have all players selected for game against \"" +
                             club.fixture(1).Opponent + '"' +
                             "\r\n\r\nDo you still want to send this "
                             "orderform ?");
    QCOMPARE(first.icon, platform::Icon::Warning);
    // The demo has an orderform for its first club only: the second club's tells whether the
    // orderforms were written.
    const QString written = OrderformPath(state().ManagedClubs[1].Code);
    if (answer == platform::Answer::No) {
        QCOMPARE(shown().size(), 1);
        QVERIFY(!QFileInfo::exists(written));
    } else {
        QVERIFY(QFileInfo::exists(written));
        QCOMPARE(shown().last().text, QString("Orderform Sent OK"));
    }
}

void TestSendOrderforms::incompleteTeamSheetOnSaveInformsThenSends() {
    loadDemoGame();
    Prefs().WarnInc = 0;
    ClubRec& club = state().ManagedClubs[0];
    club.fixture(1).slot(13).Label = "LBLNAME";  // the marker nobody was dragged onto
    platform::MailHook::setProgram("/bin/true");
    sendFromAScreen();
    QCOMPARE(shown().size(), 2);
    QVERIFY(shown().first().text.endsWith("\r\n\r\nYour orderform has been saved."));
    QCOMPARE(shown().last().text, QString("Orderform Sent OK"));
}

void TestSendOrderforms::incompleteTeamSheetQuotesTheSheetsNames_data() {
    QTest::addColumn<QByteArray>("from");  // in Ash Vale's squad sheet
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("club");      // as the warning names the club
    QTest::addColumn<QString>("opponent");  // and the opponent of its first fixture
    const QByteArray name = "SQUAD SHEET Ash Vale ";
    const QByteArray opponent = "versus Kingsmoor Rovers in";
    QTest::newRow("plain names") << name << name << "\"Ash Vale\""
                                 << "\"Kingsmoor Rovers\"";
    // A name shows as every box shows a text from a file with a tab in it: quoted, the tab as a
    // blank.
    QTest::newRow("a tab in the club's name")
        << name << QByteArray("SQUAD SHEET Ash\tVale ") << "\"Ash Vale\""
        << "\"Kingsmoor Rovers\"";
    QTest::newRow("a tab after the club's name")
        << name << QByteArray("SQUAD SHEET Ash Vale\t") << "\"Ash Vale\""
        << "\"Kingsmoor Rovers\"";
    QTest::newRow("quotes in the club's name")
        << name << QByteArray("SQUAD SHEET Ash \"Vale\" ") << "\"Ash \"\"Vale\"\"\""
        << "\"Kingsmoor Rovers\"";
    QTest::newRow("a tab in the opponent's name")
        << opponent << QByteArray("versus Kingsmoor\tRovers in") << "\"Ash Vale\""
        << "\"Kingsmoor Rovers\"";
}

// The warning names a club and its opponent as its squad sheet gives them, each quoted, however
// they are written there.
void TestSendOrderforms::incompleteTeamSheetQuotesTheSheetsNames() {
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, club);
    QFETCH(QString, opponent);
    QVERIFY(placeDemoGame(folder_->path()));
    QVERIFY(changeAshValesSheet(from, to));
    loadPlacedGame();
    Prefs().WarnInc = 1;
    state().ManagedClubs[0].fixture(1).slot(5).Label.clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::No);
    sendFromAScreen();
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QString("Warning of incomplete orderform"));
    QCOMPARE(shown().first().text, club + " do not have all players selected for game against " +
                                       opponent +
                                       "\r\n\r\nDo you still want to send this orderform ?");
}

void TestSendOrderforms::mailProgramFailureNamesTheFiles_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("reason");
    QTest::newRow("refused") << "/bin/false"
                             << "exit code 1";
    QTest::newRow("not installed") << "/nonexistent/sendmail"
                                   << "No mail program";
}

void TestSendOrderforms::mailProgramFailureNamesTheFiles() {
    QFETCH(QString, program);
    QFETCH(QString, reason);
    loadDemoGame();
    platform::MailHook::setProgram(program);
    sendFromAScreen();
    QCOMPARE(shown().size(), 1);
    const auto box = shown().last();
    QCOMPARE(box.title, QString("Orderform not sent"));
    QCOMPARE(box.icon, platform::Icon::Critical);
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    QVERIFY(box.text.contains("saved in the folder Orderform"));
    if (program == "/bin/false") {
        for (const ClubRec& club : state().ManagedClubs) {
            QVERIFY(box.text.contains(club.Code + ".txt"));
        }
    }
    // The orderforms are on disk for sending by hand.
    for (const ClubRec& club : state().ManagedClubs) {
        QVERIFY(QFileInfo::exists(OrderformPath(club.Code)));
    }
}

// A mail program that pours out errors: the box names every file with a few lines of what the
// program said, not all of it.
void TestSendOrderforms::loudMailProgramIsShownInAFewLines() {
    loadDemoGame();
    const QString said = "msmtp: recipient address gm@valmora.example not accepted by the server";
    const FakeMailProgram program("yes '" + said.toUtf8() + "' | head -c 15728640 >&2\nexit 75\n");
    QVERIFY(program.ready());
    program.useForMail(60000);
    sendFromAScreen();
    QCOMPARE(shown().size(), 1);
    const auto box = shown().last();
    QCOMPARE(box.title, QString("Orderform not sent"));
    const QString refusal =
        "The mail program refused the message (exit code 75): " + QStringList(5, said).join('\n') +
        "\n(\u2026)";
    for (const ClubRec& club : state().ManagedClubs) {
        const QString line = club.Code + ".txt (" + club.Name.trimmed() + "): " + refusal;
        QVERIFY2(box.text.contains(line), qPrintable(box.text.left(2000)));
    }
    QCOMPARE(box.text.count(said), 5 * state().ClubCount());
}

void TestSendOrderforms::noOrderformFileSaysNothingWasSent() {
    QVERIFY(demo::writeGameIni(folder_->path(), demo::demoSettings()));
    LoadGameSettings();
    platform::MailHook::setProgram("/bin/true");
    sendFromAScreen();
    QCOMPARE(shown().size(), 1);
    QVERIFY(shown().first().text.startsWith("Nothing was sent"));
}

// A mail program that never answers holds the manager for one limit: the first orderform waits
// it out, the others are not tried, and every club is named as not sent, its orderform left in
// the folder for sending by hand.
void TestSendOrderforms::hungMailProgramIsWaitedForOnce() {
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    QVERIFY(placeDemoGame(folder_->path()));
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    QCOMPARE(state().ClubCount(), 3);
    FakeMailProgram program(FakeMailProgram::Behaviour::NeverAnswers);
    QVERIFY(program.ready());
    program.useForMail(300);
    platform::MessageBoxHook().clear();
    // The demo's team sheets are incomplete: send them all the same.
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);

    QTest::mouseClick(child<QPushButton>(menu, "Command3"), Qt::LeftButton);
    QCOMPARE(program.starts(), 1);
    QCOMPARE(shown().size(), 2);
    QCOMPARE(shown().first().title, QString("Warning of incomplete orderform"));
    const platform::ShownMessage box = shown().last();
    QCOMPARE(box.title, QString("Orderform not sent"));
    QCOMPARE(box.icon, platform::Icon::Critical);
    QVERIFY2(box.text.startsWith("These orderforms were NOT sent:"), qPrintable(box.text));
    QVERIFY2(!box.text.contains("were sent"), qPrintable(box.text));
    QVERIFY2(box.text.contains("did not finish"), qPrintable(box.text));
    QCOMPARE(box.text.count("Not tried"), 2);
    QVERIFY(box.text.contains("saved in the folder Orderform"));
    for (const ClubRec& club : state().ManagedClubs) {
        const QString line = club.Code + ".txt (" + club.Name.trimmed() + "): ";
        QVERIFY2(box.text.contains(line), qPrintable(line + "\n" + box.text));
        const auto written = platform::readLines(OrderformPath(club.Code));
        QVERIFY2(written && written->contains("Club Name:"), qPrintable(club.Code));
    }
    QVERIFY(menu.isEnabled());
}

namespace {

// What the manager saw of the wait box, and what his clicks did, while the send waited.
struct WaitBoxSeen {
    bool seen = false;
    QString text;
    QString waited;
    int barValue = -1;
    int barMaximum = -1;
    bool menuEnabled = true;
    bool boxEnabled = false;
    bool menuClosed = true;
    Qt::CursorShape cursorOverBox = Qt::WaitCursor;
    QString screenshot;
};

QWidget* visibleWaitBox() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "WaitBox" && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

// A mail program that hangs: a box says what is being sent and for how long; "Stop Waiting"
// ends the wait long before the limit, the program and its child end, and every orderform is
// reported NOT sent, none as sent.
void TestSendOrderforms::stopWaitingEndsTheSendAsNotSent() {
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    QVERIFY(placeDemoGame(folder_->path()));
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    menu.show();
    const QString firstFile = platform::listFiles(folder_->file("Orderform"), "*.txt").value(0);
    QVERIFY(!firstFile.isEmpty());
    FakeMailProgram program(FakeMailProgram::Behaviour::HangsWithChild);
    QVERIFY(program.ready());
    program.useForMail(60000);
    platform::MessageBoxHook().clear();
    // The demo's team sheets are incomplete: send them all the same.
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);

    WaitBoxSeen seen;
    QTimer manager;
    manager.setInterval(100);
    connect(&manager, &QTimer::timeout, [&] {
        QWidget* box = visibleWaitBox();
        // Let the box count a second or more before reading it.
        if (!box || !child<QLabel>(*box, "lblWaited")->text().startsWith("Waited 1 s")) {
            return;
        }
        manager.stop();
        seen.seen = true;
        seen.text = child<QLabel>(*box, "lblWaitText")->text();
        seen.waited = child<QLabel>(*box, "lblWaited")->text();
        seen.barValue = child<QProgressBar>(*box, "prgWaited")->value();
        seen.barMaximum = child<QProgressBar>(*box, "prgWaited")->maximum();
        seen.menuEnabled = menu.isEnabled();
        seen.boxEnabled = box->isEnabled();
        seen.screenshot = testOutputFolder() + "/wait_box.png";
        box->grab().save(seen.screenshot);
        // The main menu's close button does nothing while the send waits.
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        // As the window system delivers it: sendEvent() would make it a call from code.
        qApp->notify(&menu, &close);
        seen.menuClosed = close.isAccepted() || !menu.isVisible();
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(box, &enter);
        seen.cursorOverBox = QGuiApplication::overrideCursor()
                                 ? QGuiApplication::overrideCursor()->shape()
                                 : Qt::ArrowCursor;
        QTest::mouseClick(child<QPushButton>(*box, "btnStopWaiting"), Qt::LeftButton);
    });
    manager.start();
    QTest::mouseClick(child<QPushButton>(menu, "Command3"), Qt::LeftButton);
    manager.stop();

    QVERIFY(seen.seen);
    const auto lines = platform::readLines(firstFile);
    QVERIFY(lines);
    const QString club = BuildOrderformMail(*lines, gameSettings().GameName).club.trimmed();
    QCOMPARE(seen.text, "Sending the orderform of " + club + " to the game master");
    QCOMPARE(seen.waited, QString("Waited 1 s of at most 60 s"));
    QCOMPARE(seen.barMaximum, 60000);
    QVERIFY2(seen.barValue >= 1000 && seen.barValue < 2000,
             qPrintable(QString::number(seen.barValue)));
    QVERIFY(!seen.menuEnabled);
    QVERIFY(seen.boxEnabled);
    QVERIFY(!seen.menuClosed);
    QCOMPARE(seen.cursorOverBox, Qt::ArrowCursor);

    QCOMPARE(program.starts(), 1);
    QVERIFY(remainingProcesses(program.processes(), kOutcomeCeilingMs).isEmpty());
    QCOMPARE(shown().size(), 2);
    const platform::ShownMessage box = shown().last();
    QCOMPARE(box.title, QString("Orderform not sent"));
    QCOMPARE(box.icon, platform::Icon::Critical);
    QVERIFY2(box.text.startsWith("These orderforms were NOT sent:"), qPrintable(box.text));
    QVERIFY2(!box.text.contains("were sent"), qPrintable(box.text));
    QVERIFY2(box.text.contains("(" + club + "): You stopped waiting for the mail program"),
             qPrintable(box.text));
    QCOMPARE(box.text.count("Not tried: you stopped waiting"), 2);
    for (const ClubRec& each : state().ManagedClubs) {
        QVERIFY(box.text.contains(each.Code + ".txt (" + each.Name.trimmed() + "): "));
    }
    // The wait is over: no box, the windows usable, no cursor left over.
    QVERIFY(!visibleWaitBox());
    QVERIFY(menu.isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestSendOrderforms::unusableGameMasterAddressIsRefused() {
    loadDemoGame();
    gameSettings().GameMasterEmail = "-oQ/tmp/x gm@valmora.example";
    // A program that would fail loudly if it ran at all.
    platform::MailHook::setProgram("/bin/false");
    sendFromAScreen();
    QCOMPARE(shown().size(), 1);
    QVERIFY(shown().first().text.contains("game master's address"));
}

void TestSendOrderforms::saveQuestionComesOnce_data() {
    QTest::addColumn<platform::Answer>("answer");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes saves") << platform::Answer::Yes << true;
    QTest::newRow("No does not") << platform::Answer::No << false;
}

void TestSendOrderforms::saveQuestionComesOnce() {
    QFETCH(platform::Answer, answer);
    QFETCH(bool, saved);
    loadDemoGame();
    state().OrdersChanged = true;
    platform::MessageBoxHook().setNextAnswer(answer);
    AskSaveOrderforms();
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QString("Save Changes ?"));
    QCOMPARE(shown().first().text,
             QString("Changes have been made to the orderform\r\n\r\nDo you want to save the "
                     "orderform ?"));
    // The demo has an orderform for its first club only: the second club's tells.
    QCOMPARE(QFileInfo::exists(OrderformPath(state().ManagedClubs[1].Code)), saved);
    QVERIFY(!state().OrdersChanged);
    state().OrdersChanged = true;
    AskSaveOrderforms();
    QCOMPARE(shown().size(), 1);
}

QTEST_MAIN(TestSendOrderforms)
#include "tst_send_orderforms.moc"
