/*
 * Qt Test suite for converting between pitch coordinates and field-area text, for the 71-line
 * profile text built from a fixture record, and for the profile files the orderform writer saves
 * under the Profiles folder. Before each test, init resets the client model, creates a fresh
 * program folder fixture and clears the message-box hook, and cleanup drops the folder. Each
 * data-driven test pairs a _data method that fills rows with a method that fetches them. The file
 * tests set the managed clubs and the SaveProf preference, call WriteOrderforms, then compare the
 * folder listing and any message boxes shown.
 */
#include <QtTest>

#include "client/files/FieldArea.h"
#include "client/files/PreferencesFile.h"
#include "client/files/Profiles.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderformWriter.h"
#include "orderform_fixture.h"
#include "platform/TextFile.h"
#include "platform/gui/MessageBox.h"
#include "support/TestSupport.h"

// Field areas and the order profiles the orderform writer keeps per fixture.
class TestProfiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fieldAreaText_data();
    void fieldAreaText();
    void fieldAreaPosition_data();
    void fieldAreaPosition();
    void emptyFixtureProfile();
    void profileValueTexts_data();
    void profileValueTexts();
    void profileSlots();
    void automaticProfiles();
    void noProfilesWhenNotWanted();
    void unsafeNamesStayInsideProfiles_data();
    void unsafeNamesStayInsideProfiles();
    void nameTooLongIsReported();
    void saveProfileRefusesOtherFolders();

private:
    // Recreated by init and released by cleanup, so no test sees files that another test wrote.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

namespace {

// Names of plain files directly inside the Profiles subfolder, sorted by name; the list is empty
// when that folder does not exist.
QStringList profileFiles(const QString& folder) {
    return QDir(folder + QStringLiteral("/Profiles")).entryList(QDir::Files, QDir::Name);
}

// Every file under the folder, relative to it.
QStringList allFiles(const QString& folder) {
    QStringList files;
    // Hidden files are included and subfolders are walked, so a stray file written anywhere under
    // the folder shows up in the comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    // Sorting makes the comparison against a literal list independent of the order the iterator
    // returns files in.
    files.sort();
    return files;
}

}  // namespace

void TestProfiles::init() {
    ClientModel::instance().reset();
    Prefs().WarnInc = 1;
    folder_ = std::make_unique<ProgramFolderFixture>();
    // Cleared so that shown() holds only the boxes raised by the current test.
    platform::MessageBoxHook().clear();
}

void TestProfiles::cleanup() {
    folder_.reset();
}

void TestProfiles::fieldAreaText_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("area");
    // The expected letter follows y (A at 4920, C at 2760, E at 600, F at 0) and the digit follows
    // x (1 at 600, 3 at 4200, 5 at 7800). Exact halves round to even, and coordinates off the grid
    // still give text, such as "E-1" for a negative x or "?" for a huge y.
    QTest::newRow("C2") << 2400 << 2760 << "C2";
    QTest::newRow("E5") << 7800 << 600 << "E5";
    QTest::newRow("A1") << 600 << 4920 << "A1";
    QTest::newRow("C3") << 4200 << 2760 << "C3";
    QTest::newRow("origin") << 0 << 0 << "F1";
    QTest::newRow("halves to even: down") << 1500 << 2000 << "D1";
    QTest::newRow("halves to even: up") << 5100 << 1140 << "D3";
    QTest::newRow("far left") << -3000 << 600 << "E-1";
    QTest::newRow("far off the pitch") << 600 << 2000000000 << "?1";
}

void TestProfiles::fieldAreaText() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, area);
    QCOMPARE(FieldAreaText(x, y), area);
}

void TestProfiles::fieldAreaPosition_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QPoint>("position");
    // Only the first two characters count, so "C3x" parses as C3. Lower case is accepted but
    // yields a far-off y. A digit first, '@' (the ASCII character before 'A'), a single character,
    // an empty string or a missing digit are all rejected.
    QTest::newRow("E1") << "E1" << true << QPoint(600, 600);
    QTest::newRow("A5") << "A5" << true << QPoint(7800, 4920);
    QTest::newRow("C3 and more") << "C3x" << true << QPoint(4200, 2760);
    QTest::newRow("lower case") << "c3" << true << QPoint(4200, -31800);
    QTest::newRow("digit first") << "33" << false << QPoint();
    QTest::newRow("code 64") << "@3" << false << QPoint();
    QTest::newRow("one character") << "C" << false << QPoint();
    QTest::newRow("empty") << "" << false << QPoint();
    QTest::newRow("no digit") << "Cx" << false << QPoint();
}

void TestProfiles::fieldAreaPosition() {
    QFETCH(QString, area);
    QFETCH(bool, valid);
    QFETCH(QPoint, position);
    const auto at = FieldAreaPosition(area);
    // The result converts to bool for validity, and the position is dereferenced only when a value
    // is present.
    QCOMPARE(bool(at), valid);
    if (valid) {
        QCOMPARE(*at, position);
    }
}

// A record with only the formation counts set must still give all 71 lines. The loops list 1-based
// line numbers, hence the index line - 1.
void TestProfiles::emptyFixtureProfile() {
    FixtureRec f;
    f.Defence = 4;
    f.Midfield = 4;
    f.Attack = 2;
    const QStringList lines = ProfileLines(f);
    QCOMPARE(lines.size(), 71);
    QCOMPARE(lines[0], QStringLiteral("4 - 4 - 2"));
    QCOMPARE(lines[4], QStringLiteral("No Specific Tactic Employed"));
    for (int line : {17, 18, 19, 24, 25, 26}) {
        QCOMPARE(lines[line - 1], QString());
    }
    for (int line : {20, 21, 22, 27, 28, 29}) {
        QCOMPARE(lines[line - 1], QStringLiteral("No Specific Tactic Employed"));
    }
    for (int line : {31, 32, 33, 35, 36, 37}) {
        QCOMPARE(lines[line - 1], QStringLiteral("No Change"));
    }
    for (int line = 62; line <= 71; ++line) {
        QCOMPARE(lines[line - 1], QString());
    }
    QCOMPARE(lines[1], QStringLiteral("0"));  // plain numbers, no print-form blanks
}

// Each row names the FixtureRec field to set, its value, the 1-based profile line that shows it,
// and the expected text. Change-tactic values are one above plain tactic values (6 and 5 both give
// Stopcross, 1 gives no tactic). A substitution code that is not recognised falls back to "No
// Change".
void TestProfiles::profileValueTexts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("tactic 5") << "tactic" << 5 << 5 << "Stopcross";
    QTest::newRow("tactic 8") << "tactic" << 8 << 5 << "Snappy";
    QTest::newRow("tactic 9") << "tactic" << 9 << 5 << "Revolver";
    QTest::newRow("tactic 22") << "tactic" << 22 << 5 << "Sardines";
    QTest::newRow("change tactic 6") << "change tactic" << 6 << 20 << "Stopcross";
    QTest::newRow("change tactic 1") << "change tactic" << 1 << 20 << "No Specific Tactic Employed";
    QTest::newRow("change tactic 23") << "change tactic" << 23 << 20 << "Sardines";
    QTest::newRow("formation 1") << "formation" << 1 << 17 << "4 - 3 - 3";
    QTest::newRow("formation 11") << "formation" << 11 << 17 << "3 - 5 - 2";
    QTest::newRow("sub 12 for 1") << "sub" << 1111 << 31 << "12 for 1";
    QTest::newRow("sub 12 for 10") << "sub" << 11110 << 31 << "12 for 10";
    QTest::newRow("sub 13 for 11") << "sub" << 21111 << 31 << "13 for 11";
    QTest::newRow("sub worst midfielder") << "sub" << 3112 << 31 << "12 for worst midfielder";
    QTest::newRow("sub 13 worst attacker") << "sub" << 4113 << 31 << "13 for worst attacker";
    QTest::newRow("sub unknown code") << "sub" << 1120 << 31 << "No Change";
    QTest::newRow("negative captain") << "captain" << -3 << 6 << "-3";
}

void TestProfiles::profileValueTexts() {
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(int, line);
    QFETCH(QString, text);
    FixtureRec f;
    const auto v = static_cast<Integer>(value);
    if (field == u"tactic") {
        f.Tactics = v;
    } else if (field == u"change tactic") {
        f.ChangeOneTactic[IfLosing] = v;
    } else if (field == u"formation") {
        f.ChangeOneFormation[IfLosing] = v;
    } else if (field == u"sub") {
        f.SubOne[IfLosing] = v;
    } else {
        f.Captain = v;
    }
    QCOMPARE(ProfileLines(f)[line - 1], text);
}

void TestProfiles::profileSlots() {
    FixtureRec f;
    f.slot(1) = {QStringLiteral("Tom Harker"), 4200, 2760, 4200, 600};
    f.slot(2) = {QString(), 2400, 2760, 4200, 0};  // empty slot, arrow without Y2
    f.slot(3) = {QStringLiteral("1 (DEFC) Lewis Crane TS 140"), 7800, 600, 600, 4920};
    f.slot(12) = {QStringLiteral("Iwan Pugh"), 0, 0, 0, 0};
    f.slot(13) = {QStringLiteral("Colm Deasy"), 0, 0, 0, 0};
    // Indexes here are 0-based. Each slot gives its name, then the area of its first point (slot
    // 1's is blank). After the two substitute names come arrow areas from the second point, blank
    // when Y2 is zero. For slot 3, (600, 4920) gives A1.
    const QStringList lines = ProfileLines(f);
    QCOMPARE(lines[37], QStringLiteral("Tom Harker"));
    QCOMPARE(lines[38], QString());  // never the keeper's area
    QCOMPARE(lines[39], QString());
    QCOMPARE(lines[40], QStringLiteral("C2"));
    QCOMPARE(lines[41], QStringLiteral("1 (DEFC) Lewis Crane TS 140"));  // as stored
    QCOMPARE(lines[42], QStringLiteral("E5"));
    QCOMPARE(lines[59], QStringLiteral("Iwan Pugh"));
    QCOMPARE(lines[60], QStringLiteral("Colm Deasy"));
    QCOMPARE(lines[61], QString());  // slot 2's arrow has no Y2
    QCOMPARE(lines[62], QStringLiteral("A1"));
}

void TestProfiles::automaticProfiles() {
    ClubRec club = demoAshVale();
    giveEveryOrder(club);
    // A blank competition suppresses that fixture's profile, so only fixtures 1 and 2 produce
    // files.
    club.fixture(3).Competition = QStringLiteral("   ");  // no profile for it
    ClubRec twin = club;  // the same name, competition, opponent and venue: one profile
    twin.Code = QStringLiteral("TWIN");
    // Two clubs with identical fixtures map to the same file names, so the listing still has
    // exactly two entries.
    state().ManagedClubs = {club, twin};
    // Here SaveProf 0 means profiles are written; noProfilesWhenNotWanted uses 1 to turn them off.
    Prefs().SaveProf = 0;
    QVERIFY(WriteOrderforms());
    QCOMPARE(profileFiles(folder_->path()),
             (QStringList{"Ash Vale  League Cup Harbour Town Away.txt",
                          "Ash Vale  Premier Division Kingsmoor Rovers Home.txt"}));
    const QByteArray bytes =
        readTestFile(folder_->file("Profiles/Ash Vale  League Cup Harbour Town Away.txt"));
    QCOMPARE(bytes, platform::joinLines(ProfileLines(club.fixture(2))));
    // 71 CRLF pairs for 71 lines means every line, including the last, ends in CRLF.
    QCOMPARE(bytes.count("\r\n"), 71);
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
}

void TestProfiles::noProfilesWhenNotWanted() {
    state().ManagedClubs = {demoAshVale()};
    Prefs().SaveProf = 1;
    QVERIFY(WriteOrderforms());
    QVERIFY(!QFileInfo::exists(folder_->file("Profiles")));
}

void TestProfiles::unsafeNamesStayInsideProfiles_data() {
    QTest::addColumn<QString>("competition");
    QTest::addColumn<QString>("file");
    // Slashes, backslashes and control characters are expected to become underscores, while ':'
    // and '?' are kept as they are.
    QTest::newRow("parent folder") << "../x"
                                   << "Ash Vale  .._x Kingsmoor Rovers Home.txt";
    QTest::newRow("backslash") << "..\\..\\x"
                               << "Ash Vale  .._.._x Kingsmoor Rovers Home.txt";
    QTest::newRow("absolute") << "/tmp/x"
                              << "Ash Vale  _tmp_x Kingsmoor Rovers Home.txt";
    QTest::newRow("control characters")
        << QStringLiteral("Cup\tFinal\x01") << "Ash Vale  Cup_Final_ Kingsmoor Rovers Home.txt";
    QTest::newRow("ordinary name unchanged")
        << "F.A. Cup: Round 3?"
        << "Ash Vale  F.A. Cup: Round 3? Kingsmoor Rovers Home.txt";
}

void TestProfiles::unsafeNamesStayInsideProfiles() {
    QFETCH(QString, competition);
    QFETCH(QString, file);
    ClubRec club = demoAshVale();
    // Cutting the club to one fixture leaves exactly one profile to expect next to the orderform.
    club.Fixtures.resize(1);
    club.FixtureCount = 1;
    club.fixture(1).Competition = competition;
    state().ManagedClubs = {club};
    Prefs().SaveProf = 0;
    QVERIFY(WriteOrderforms());
    // The whole folder tree is listed, so any file written outside Profiles would break the match.
    QCOMPARE(allFiles(folder_->path()),
             (QStringList{"Orderform/ASHV.txt", QStringLiteral("Profiles/") + file}));
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
}

void TestProfiles::nameTooLongIsReported() {
    ClubRec club = demoAshVale();
    // A 300-character competition makes that profile's name too long. The orderform must still
    // save, OrdersChanged must be cleared, and the other two fixtures' profiles must still be
    // written, with exactly one message box reporting the failure.
    club.fixture(1).Competition = QString(300, u'x');
    state().ManagedClubs = {club};
    state().OrdersChanged = true;
    Prefs().SaveProf = 0;
    QVERIFY(WriteOrderforms());  // the orderform itself is saved
    QVERIFY(!state().OrdersChanged);
    QCOMPARE(profileFiles(folder_->path()).size(), 2);  // the other two fixtures
    const auto shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Profile not saved"));
    QVERIFY(shown[0].text.contains(QStringLiteral("too long")));
}

void TestProfiles::saveProfileRefusesOtherFolders() {
    state().ManagedClubs = {demoAshVale()};
    QString error;
    // The arguments are the path, a 0-based club index and a 1-based fixture number. A path
    // outside Profiles is refused with an error text, including one that escapes through "..".
    QVERIFY(!SaveProfile(folder_->file("elsewhere.txt"), 0, 1, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!SaveProfile(folder_->file("Profiles/../elsewhere.txt"), 0, 1, &error));
    QVERIFY(!SaveProfile(ProfilePath("x"), 0, 4, &error));  // no fourth fixture
    QVERIFY(!SaveProfile(ProfilePath("x"), 1, 1, &error));  // no second club
    // None of the refused calls may leave a file behind.
    QCOMPARE(allFiles(folder_->path()), QStringList{});
    QVERIFY(SaveProfile(ProfilePath("x"), 0, 1, &error));
    QCOMPARE(allFiles(folder_->path()), QStringList{"Profiles/x.txt"});
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestProfiles)
#include "tst_profiles.moc"
