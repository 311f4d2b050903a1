/*
 * Tests the administration screen's entry: how each club's record in adm.vlm fills the screen's
 * controls, how it is written back when saved, and how it survives club switches and restarts.
 * RecordBytes builds records from raw field offsets, without using the program's own writer.
 * loadGame and disturb prepare a screen whose controls all differ from the defaults, so comparing
 * shownEntry with defaultEntry shows any control that was not reset. act drives the screen the way
 * the manager would and showing reads it back. The byte-for-byte tests compare the written file
 * with the stored files in data/adm_vlm.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <QPushButton>

#include "admin_fixture.h"
#include "client/admin/AdminEntryLoader.h"
#include "client/admin/forms/Admin.h"
#include "client/files/AdminRecord.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/OrderViews.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "orderform_fixture.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/TestSupport.h"

namespace {

// Each record is 3524 bytes, and club n's record starts at n * 3524; for example, club 2's starts
// at 7048.
constexpr int kRecord = 3524;

// One record as the file holds it, built from field offsets rather than from our own writer.
struct RecordBytes {
    // Fields that are not set stay blanks, while fileWith fills the records in front of this one
    // with zero bytes.
    QByteArray bytes = QByteArray(kRecord, ' ');
    RecordBytes& kind(qint16 k) { return int16(0, k); }
    // Low byte first: 5 gives 05 00, and -1 gives FF FF.
    RecordBytes& int16(int at, qint16 v) {
        bytes[at] = char(v & 0xff);
        bytes[at + 1] = char((v >> 8) & 0xff);
        return *this;
    }
    RecordBytes& text(int at, const QByteArray& t) {
        // replace() with the same length overwrites in place, so the record stays 3524 bytes as
        // long as the text ends inside it.
        bytes.replace(at, t.size(), t);
        return *this;
    }
};

// Field offsets in the record.
enum Offset {
    // The kind is the two bytes at 0. Most fields are 80-byte texts. The six skill criteria rows
    // take 480 bytes for each of skill, minimum and maximum, with row i at +80 * i. SSS_Opt is a
    // two-byte number, which is why SSS_Best starts two bytes after it.
    SSR_Pos = 2,
    SSR_Int = 82,
    SSR_Sign = 162,
    SSR_Skill = 242,
    SSR_Min = 722,
    SSR_Max = 1202,
    SCM_Team = 1682,
    SSS_Opt = 1762,
    SSS_Best = 1764,
    SSS_Score = 1844,
    SSS_Player = 1924,
    TR_Team = 2004,
    TR_Player = 2084,
    SP_Player = 2164,
    SP_Points = 2244,
    LPO_Player = 2324,
    LPO_Club = 2404,
    LPO_Weeks = 2484,
    FTD_Dept = 2564,
    FSC_Player = 2644,
    FPC_Player = 3044,
    DS_Swap = 3204,
    CP_Position = 3284,
    CP_Name = 3364,
    CP_Nation = 3444,
};

// What the administration screen shows of the controls named in `expected`, one
// "control=text" line each.
QStringList shownEntry(const QStringList& expected) {
    // Gathers every list except the club list, the LPO and CP text boxes and two labels, then
    // keeps only the lines whose control is named in `expected`.
    Admin& a = Admin::instance();
    QStringList shown = {
        QStringLiteral("kind=%1").arg(a.chosenKind()),
        QStringLiteral("SSS_Opt=%1").arg(child<QRadioButton>(a, "SSS_Opt_1")->isChecked() ? 1 : 0)};
    for (QComboBox* box : a.findChildren<QComboBox*>()) {
        if (box->objectName() != u"TeamList") {
            shown << box->objectName() + u'=' + box->currentText();
        }
    }
    for (QLineEdit* box : a.findChildren<QLineEdit*>()) {
        if (box->objectName().startsWith(u"LPO") || box->objectName().startsWith(u"CP")) {
            shown << box->objectName() + u'=' + box->text();
        }
    }
    for (QLabel* label : {child<QLabel>(a, "FTD_Caption"), child<QLabel>(a, "FPC_Help")}) {
        shown << label->objectName() + u'=' + label->text();
    }
    QStringList named;
    for (const QString& line : shown) {
        // Adding "=" makes the match exact on the control's name, so a name that is the start of
        // another name does not match it.
        const QString name = line.section(u'=', 0, 0) + u'=';
        if (std::any_of(expected.begin(), expected.end(),
                        [&](const QString& e) { return e.startsWith(name); })) {
            named << line;
        }
    }
    // Sorted, like defaultEntry, so the two lists compare line by line whatever order the controls
    // were found in.
    named.sort();
    return named;
}

// The entry a club without one sees, with `changes` on top.
QStringList defaultEntry(const QStringList& changes) {
    QStringList entry = {
        "kind=0",
        "SSS_Opt=0",
        "SSR_Pos=Goalkeeper",
        "SSR_Int=Any",
        "SSR_Sign=Any",
        "SCM_Team=Harbour City",
        "SSS_Best=Intelligence",
        "SSS_Score=Intelligence",
        "SSS_Player=Tom Harker (AGKP)",
        "SP_Points=1",
        "LPO_Club=Harbour City",
        "LPO_Weeks=6",
        "FTD_Dept=Goalkeeper Coach",
        "FTD_Caption=",
        "FPC_To=",
        "FPC_Help=",
        "CP_Position=Goalkeeper",
        "CP_Name=",
        "CP_Nation=",
    };
    // Six rows of skill criteria, each with a skill, a minimum and a maximum.
    for (int i = 0; i < 6; ++i) {
        entry << QStringLiteral("SSR_Skill_%1=None").arg(i)
              << QStringLiteral("SSR_Min_%1=Any").arg(i) << QStringLiteral("SSR_Max_%1=Any").arg(i);
    }
    // The decreases offered for the player last chosen stay; their first line is chosen.
    for (int i = 0; i < 3; ++i) {
        entry << QStringLiteral("FSC_Decrease_%1=None").arg(i);
    }
    // The lists the loader does not reset (the club's players, the swaps, the trade) are
    // compared only where a row names them.
    for (const QString& change : changes) {
        const QString name = change.section(u'=', 0, 0) + u'=';
        bool replaced = false;
        for (QString& line : entry) {
            if (line.startsWith(name)) {
                line = change;
                replaced = true;
            }
        }
        if (!replaced) {
            entry << change;
        }
    }
    entry.sort();
    return entry;
}

ExportPlayerRec exported(const QString& name, const QString& pos) {
    ExportPlayerRec p;
    p.Name = name;
    p.Pos = pos;
    return p;
}

// Three managed clubs (the demo's Ash Vale three times) and two clubs of the week.
void loadGame() {
    // The model is reset before the clubs go in, so no club from an earlier test is left. Filling
    // stays true while the lists are filled and is cleared at the end.
    ClientModel::instance().reset();
    Admin& a = Admin::instance();
    state().Filling = true;
    child<QComboBox>(a, "TeamList")->clear();
    for (int i = 0; i < 3; ++i) {
        ClubRec club = demoAshVale();
        // Each copy gets its index added to its name, so the three managed clubs are told apart in
        // the lists.
        club.Name += QString::number(i);
        state().ManagedClubs.push_back(club);
    }
    // The signal is sent once the clubs are in place, and the exports' signal once the exports are
    // in place, so anything reading the model at that point finds them.
    emit ClientModel::instance().clubsLoaded();
    weeklyData().ClubExports = {
        {QStringLiteral("Harbour City"),
         {exported("H Keeper", "AGKP"), exported("K Tanaka", "MIDR")}},
        {QStringLiteral("Riverside Athletic"),
         {exported("R Back", "DEFC"), exported("S Varga", "DEFL")}},
    };
    weeklyData().ClubExportsRead = true;
    emit ClientModel::instance().clubExportsLoaded();
    a.TR_Team_Click(0);
    state().Filling = false;
}

// Something other than the defaults on every control, so that a control not reset shows.
void disturb() {
    Admin& a = Admin::instance();
    child<QRadioButton>(a, "optAdmin_7")->setChecked(true);
    child<QRadioButton>(a, "SSS_Opt_1")->setChecked(true);
    for (QComboBox* box : a.findChildren<QComboBox*>()) {
        // Each list with more than one line is moved to its last line, so its default first line
        // shows again only if the loader resets it. A list with one line cannot show that.
        if (box->objectName() != u"TeamList" && box->count() > 1) {
            box->setCurrentIndex(box->count() - 1);
        }
    }
    for (QLineEdit* box : {child<QLineEdit>(a, "LPO_Weeks"), child<QLineEdit>(a, "CP_Name"),
                           child<QLineEdit>(a, "CP_Nation")}) {
        // Typed text in these boxes must be replaced, for example by "6" in LPO_Weeks or an empty
        // CP_Name.
        box->setText(QStringLiteral("typed before"));
    }
    child<QLabel>(a, "FTD_Caption")->setText(QStringLiteral("old caption"));
    // Adds a line to FPC_To, so the expected "FPC_To=" holds only if the list is emptied again.
    child<QComboBox>(a, "FPC_To")->addItem(QStringLiteral("MIDC"));
}

// What the administration screen shows in the controls named by `expected` ("name=text" each;
// "kind" is the option chosen, "SSS_Opt" the special-skill question).
QStringList showing(const QStringList& expected) {
    // The lines keep the order of `expected`, unlike shownEntry, which sorts them.
    Admin& a = Admin::instance();
    QStringList shown;
    for (const QString& line : expected) {
        const QString name = line.section(u'=', 0, 0);
        QString text;
        if (name == u"kind") {
            text = QString::number(a.chosenKind());
            // All 14 option buttons are checked against chosenKind. For example, kind 5 shown with
            // optAdmin_7 also checked reads "5 (option 7 disagrees)".
            for (int k = 0; k < 14; ++k) {
                if (child<QRadioButton>(a, "optAdmin", k)->isChecked() != (k == a.chosenKind())) {
                    text += QStringLiteral(" (option %1 disagrees)").arg(k);
                }
            }
        } else if (name == u"SSS_Opt") {
            text = child<QRadioButton>(a, "SSS_Opt_1")->isChecked() ? "1" : "0";
        } else if (auto* list = a.findChild<QComboBox*>(name)) {
            text = list->currentText();
        } else if (auto* box = a.findChild<QLineEdit*>(name)) {
            text = box->text();
        } else {
            text = child<QLabel>(a, name)->text();
        }
        shown << name + u'=' + text;
    }
    return shown;
}

// The manager's steps, each "box=line" (a choice in a list), "type box=text" or "click name".
bool act(const QStringList& steps) {
    Admin& a = Admin::instance();
    for (const QString& step : steps) {
        // "click optAdmin_11" clicks optAdmin_11. "type LPO_Weeks=10" types "10", and
        // section(u'=', 1) keeps everything after the first "=", so text that holds "=" stays
        // whole.
        if (step.startsWith(u"click ")) {
            clickOn(child<QAbstractButton>(a, step.mid(6)));
        } else if (step.startsWith(u"type ")) {
            typeInto(child<QLineEdit>(a, step.mid(5).section(u'=', 0, 0)), step.section(u'=', 1));
        } else if (!choose(child<QComboBox>(a, step.section(u'=', 0, 0)), step.section(u'=', 1))) {
            qWarning("no line for %s", qPrintable(step));
            return false;
        }
    }
    return true;
}

QByteArray adminData(const QString& name) {
    // The stored files are read from the source tree through TEST_SOURCE_DIR, not from the program
    // folder.
    return readTestFile(QStringLiteral(TEST_SOURCE_DIR "/data/adm_vlm/") + name);
}

}  // namespace

class TestAdminEntry : public QObject {
    Q_OBJECT

private slots:
    void storedEntryShows_data();
    void storedEntryShows();
    void eachClubItsOwnEntry();
    void savedEntryReadsBack();
    void entriesThroughTheFile();
    void init();
    void cleanup();
    void eachKindStoredAndShownAfterARestart_data();
    void eachKindStoredAndShownAfterARestart();
    void storedRecordsByteForByte_data();
    void storedRecordsByteForByte();
    void kindTwelveStoresOnlyTheKind();
    void aSwitchOnTheMenuStoresNothing();
    void anUnwritableFileIsReported();
};

void TestAdminEntry::init() {
    EndProgramHook() = [] {};
}

void TestAdminEntry::cleanup() {
    // Deleting the widgets queued for deletion first means the registry does not unload forms that
    // are already on their way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
}

void TestAdminEntry::storedEntryShows_data() {
    QTest::addColumn<int>("club");
    QTest::addColumn<QByteArray>("file");  // empty: no file
    QTest::addColumn<QStringList>("expected");

    // Puts `number` - 1 zero-filled records in front of r, so r is that club's record: fileWith(3,
    // r) is 7048 zero bytes and then club 2's record.
    auto fileWith = [](int number, const RecordBytes& r) {
        return QByteArray((number - 1) * kRecord, '\0') + r.bytes;
    };

    // No file at all gives the defaults.
    QTest::newRow("no file") << 0 << QByteArray() << defaultEntry({});
    // Club 2 is asked for, but the file ends after club 0's record, so the defaults show.
    QTest::newRow("record past the end")
        << 2 << fileWith(1, RecordBytes().kind(4)) << defaultEntry({});
    // Club 0's record is all zeros, which gives kind 0 and the defaults.
    QTest::newRow("record never written")
        << 0 << fileWith(3, RecordBytes().kind(3)) << defaultEntry({});
    // Criteria row 5 starts 400 bytes into each of the three 480-byte blocks.
    QTest::newRow("scout report with its criteria")
        << 1
        << fileWith(2, RecordBytes()
                           .kind(0)
                           .text(SSR_Pos, "Any Defender")
                           .text(SSR_Int, "Yes")
                           .text(SSR_Sign, "3")
                           .text(SSR_Skill + 80 * 5, "Creativity")
                           .text(SSR_Min + 80 * 5, "4")
                           .text(SSR_Max + 80 * 5, "9"))
        << defaultEntry({"SSR_Pos=Any Defender", "SSR_Int=Yes", "SSR_Sign=3",
                         "SSR_Skill_5=Creativity", "SSR_Min_5=4", "SSR_Max_5=9"});
    QTest::newRow("scouts a club's matches")
        << 0 << fileWith(1, RecordBytes().kind(1).text(SCM_Team, "Riverside Athletic"))
        << defaultEntry({"kind=1", "SCM_Team=Riverside Athletic"});
    QTest::newRow("special skill spot, second question")
        << 0
        << fileWith(1, RecordBytes()
                           .kind(2)
                           .int16(SSS_Opt, 1)
                           .text(SSS_Best, "Vision")
                           .text(SSS_Score, "Stamina")
                           .text(SSS_Player, "Ben Oduya (AGKP)"))
        << defaultEntry({"kind=2", "SSS_Opt=1", "SSS_Best=Vision", "SSS_Score=Stamina",
                         "SSS_Player=Ben Oduya (AGKP)"});
    QTest::newRow("trade request: the club's players come first")
        << 2
        << fileWith(3, RecordBytes()
                           .kind(3)
                           .text(TR_Team, "Riverside Athletic")
                           .text(TR_Player, "(DEFL) S Varga"))
        << defaultEntry({"kind=3", "TR_Team=Riverside Athletic", "TR_Player=(DEFL) S Varga"});
    // "7" is not a line in SP_Points, so the list keeps its default of 1 while the kind still
    // shows 4.
    QTest::newRow("special physio, points not offered")
        << 0 << fileWith(1, RecordBytes().kind(4).text(SP_Points, "7")) << defaultEntry({"kind=4"});
    QTest::newRow("loan of ten weeks")
        << 0
        << fileWith(1, RecordBytes()
                           .kind(5)
                           .text(LPO_Player, "Tom Harker (AGKP)")
                           .text(LPO_Club, "Riverside Athletic")
                           .text(LPO_Weeks, "10"))
        << defaultEntry({"kind=5", "LPO_Player=Tom Harker (AGKP)", "LPO_Club=Riverside Athletic",
                         "LPO_Weeks=10"});
    QTest::newRow("fast track") << 0 << fileWith(1, RecordBytes().kind(6).text(FTD_Dept, "Scout"))
                                << defaultEntry({"kind=6", "FTD_Dept=Scout"});
    QTest::newRow("department swap")
        << 0
        << fileWith(1, RecordBytes().kind(9).text(
                           DS_Swap, "Increase Physio to 7, Decrease Goalkeeper Coach to 2"))
        << defaultEntry({"kind=9", "DS_Swap=Increase Physio to 7, Decrease Goalkeeper Coach to 2"});
    // The leading blanks are dropped, and the markup is shown as text, as typed.
    QTest::newRow("create player, typed texts as typed")
        << 0
        << fileWith(1, RecordBytes()
                           .kind(10)
                           .text(CP_Position, "Central Striker")
                           .text(CP_Name, "  <b>Ned</b> Ash")
                           .text(CP_Nation, "Wales"))
        << defaultEntry({"kind=10", "CP_Position=Central Striker", "CP_Name=<b>Ned</b> Ash",
                         "CP_Nation=Wales"});
    // Kind 13 only chooses its option, and the text stored at SCM_Team is not shown.
    QTest::newRow("instant cash chance only chooses its option")
        << 0 << fileWith(1, RecordBytes().kind(13).text(SCM_Team, "Riverside Athletic"))
        << defaultEntry({"kind=13"});
    // A file shorter than one record still gives its kind from the first two bytes.
    QTest::newRow("short last record")
        << 0 << RecordBytes().kind(6).bytes.left(100) << defaultEntry({"kind=6"});
    // Kinds beyond 13 and below 0 show the defaults, including kind 0.
    QTest::newRow("kind past the last")
        << 0 << fileWith(1, RecordBytes().kind(14).text(CP_Position, "Central Striker"))
        << defaultEntry({});
    QTest::newRow("negative kind") << 0 << fileWith(1, RecordBytes().kind(-1)) << defaultEntry({});
}

void TestAdminEntry::storedEntryShows() {
    QFETCH(int, club);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    ProgramFolderFixture folder;
    loadGame();
    // The file is written after the club is selected and the screen disturbed, so only the refresh
    // can bring what it holds onto the screen.
    SelectClub(club);
    disturb();
    if (!file.isEmpty()) {
        QVERIFY(writeTestFile(folder.file("adm.vlm"), file));
    }
    // The box hook is emptied, so shown() afterwards holds only boxes that the refresh raised.
    platform::MessageBoxHook().clear();
    RefreshOrderViews();
    QCOMPARE(shownEntry(expected), expected);
    // Showing an entry asks nothing and writes nothing.
    QVERIFY(shown().isEmpty());
    if (!file.isEmpty()) {
        QCOMPARE(readTestFile(folder.file("adm.vlm")), file);
    }
}

// Club 2 asked for a trade, club 0 for nothing: each shows its own when it becomes current.
void TestAdminEntry::eachClubItsOwnEntry() {
    ProgramFolderFixture folder;
    // Club 2's record follows two zero-filled records, and the file is written under an upper-case
    // name.
    QVERIFY(writeTestFile(folder.file("ADM.VLM"),
                          QByteArray(2 * kRecord, '\0') + RecordBytes()
                                                              .kind(3)
                                                              .text(TR_Team, "Riverside Athletic")
                                                              .text(TR_Player, "(DEFC) R Back")
                                                              .bytes));
    loadGame();
    SelectClub(2);
    // A club just made current offers no skill change until a player is chosen.
    const QStringList trade =
        defaultEntry({"kind=3", "TR_Team=Riverside Athletic", "TR_Player=(DEFC) R Back",
                      "FSC_Decrease_0=", "FSC_Decrease_1=", "FSC_Decrease_2="});
    QCOMPARE(shownEntry(trade), trade);
    // Club 0's record is all zeros, so it shows kind 0 and the default six weeks.
    SelectClub(0);
    QCOMPARE(Admin::instance().chosenKind(), 0);
    QCOMPARE(child<QLineEdit>(Admin::instance(), "LPO_Weeks")->text(), QStringLiteral("6"));
}

void TestAdminEntry::savedEntryReadsBack() {
    ProgramFolderFixture folder;
    loadGame();
    SelectClub(1);
    Admin& a = Admin::instance();
    child<QRadioButton>(a, "optAdmin_5")->setChecked(true);
    child<QComboBox>(a, "LPO_Player")->setCurrentIndex(1);
    child<QComboBox>(a, "LPO_Club")->setCurrentIndex(1);
    child<QLineEdit>(a, "LPO_Weeks")->setText(QStringLiteral("12"));
    // Saving club 1 writes its record second, behind a record for club 0, so the file is exactly
    // two records long.
    QVERIFY(a.SaveAdminRecord());
    const QByteArray file = readTestFile(folder.file("adm.vlm"));
    QCOMPARE(file.size(), 2 * kRecord);
    // The kind is stored as 05 00, and the weeks as "12" padded with blanks to 80 bytes.
    QCOMPARE(file.mid(kRecord, 2), QByteArray("\x05\x00", 2));
    QCOMPARE(file.mid(kRecord + LPO_Weeks, 80), QByteArray("12").leftJustified(80, ' '));
    // The screen is disturbed and then refreshed, so what shows can only come from the stored
    // record.
    disturb();
    RefreshOrderViews();
    QCOMPARE(a.chosenKind(), 5);
    QCOMPARE(child<QLineEdit>(a, "LPO_Weeks")->text(), QStringLiteral("12"));
    QCOMPARE(child<QComboBox>(a, "LPO_Club")->currentText(), QStringLiteral("Riverside Athletic"));

    // A file that cannot be written is reported and the entry is not claimed saved.
    QFile::remove(folder.file("adm.vlm"));
    // A folder at the file's path cannot be opened as a file, so the save must fail.
    QDir().mkdir(folder.file("adm.vlm"));
    QVERIFY(!a.SaveAdminRecord());
    QCOMPARE(platform::MessageBoxHook().shown().last().title,
             QStringLiteral("Administration entry not saved"));
}

// Club n's entry is record n + 1; the records before it stay empty, and a file that cannot be
// read gives no entry at all rather than an empty one.
void TestAdminEntry::entriesThroughTheFile() {
    ProgramFolderFixture folder;
    AdminRec rec;
    rec.Kind = 7;
    rec.FSC_Player = "Tom Harker (AGKP)";
    rec.FSC_Decrease[2] = "Pace";
    QString error;
    // Writing club 2 first puts two zero-filled records in front of it, 7048 bytes.
    QVERIFY(WriteAdminRecord(2, rec, &error));
    const QByteArray file = readTestFile(folder.file("adm.vlm"));
    QCOMPARE(file.size(), 3 * kRecord);
    QCOMPARE(file.left(2 * kRecord), QByteArray(2 * kRecord, '\0'));
    QCOMPARE(file.mid(2 * kRecord, 2), QByteArray("\x07\x00", 2));
    QCOMPARE(file.mid(2 * kRecord + FSC_Player, 80),
             QByteArray("Tom Harker (AGKP)").leftJustified(80, ' '));

    const std::optional<AdminRec> stored = ReadAdminRecord(2);
    QVERIFY(stored);
    QCOMPARE(stored->Kind, Integer(7));
    // Texts come back with their blank padding to 80, not trimmed.
    QCOMPARE(stored->FSC_Player, QString("Tom Harker (AGKP)").leftJustified(80));
    QCOMPARE(stored->FSC_Decrease[2], QString("Pace").leftJustified(80));
    // Record 0 is zeros, and record 5 lies past the end of the three-record file; both read as an
    // entry of kind 0 whose texts are 80 NUL characters.
    for (int club : {0, 5}) {  // never written, past the end
        const std::optional<AdminRec> empty = ReadAdminRecord(club);
        QVERIFY(empty);
        QCOMPARE(empty->Kind, Integer(0));
        QCOMPARE(empty->FSC_Player, QString(80, QChar(0)));
    }

    QVERIFY(QFile::remove(folder.file("adm.vlm")));
    QVERIFY(QDir().mkdir(folder.file("adm.vlm")));
    // A folder at the path gives no record at all, and the write reports an error text.
    QVERIFY(!ReadAdminRecord(0));
    QVERIFY(!WriteAdminRecord(0, rec, &error));
    QVERIFY(!error.isEmpty());
}

void TestAdminEntry::eachKindStoredAndShownAfterARestart_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    // The end of the help text shared by the forced skill change row.
    const QString bid = ". Other managers can bid for him when his signing goes above 3.";
    QTest::newRow("0 special scout report")
        << QStringList{"SSR_Pos=Any Midfielder", "SSR_Int=Yes", "SSR_Skill_2=Flair", "SSR_Min_2=5"}
        << QStringList{"kind=0",
                       "SSR_Pos=Any Midfielder",
                       "SSR_Int=Yes",
                       "SSR_Sign=Any",
                       "SSR_Skill_2=Flair",
                       "SSR_Min_2=5",
                       "SSR_Max_2=Any",
                       "SSR_Skill_0=None",
                       "SSR_PointsLeft=You have 1 scout points remaining"};
    QTest::newRow("1 scout a club's matches")
        << QStringList{"SCM_Team=Harbour City"} << QStringList{"kind=1", "SCM_Team=Harbour City"};
    QTest::newRow("2 special skill spot")
        << QStringList{"SSS_Score=Stamina", "SSS_Player=Karl Jensen (MIDC)"}
        << QStringList{"kind=2", "SSS_Opt=1", "SSS_Score=Stamina", "SSS_Player=Karl Jensen (MIDC)",
                       "SSS_Best=Intelligence"};
    QTest::newRow("3 trade request")
        << QStringList{"TR_Team=Harbour City", "TR_Player=(STRC) G Lindqvist"}
        << QStringList{"kind=3", "TR_Team=Harbour City", "TR_Player=(STRC) G Lindqvist"};
    QTest::newRow("4 special physio")
        << QStringList{"SP_Player=Dale Whitcombe (DEFR)", "SP_Points=3"}
        << QStringList{"kind=4", "SP_Player=Dale Whitcombe (DEFR)", "SP_Points=3"};
    QTest::newRow("5 loan") << QStringList{"LPO_Player=Karl Jensen (MIDC)", "LPO_Club=Harbour City",
                                           "type LPO_Weeks=10"}
                            << QStringList{"kind=5", "LPO_Player=Karl Jensen (MIDC)",
                                           "LPO_Club=Harbour City", "LPO_Weeks=10"};
    QTest::newRow("6 fast track") << QStringList{"FTD_Dept=Groundsman"}
                                  << QStringList{"kind=6", "FTD_Dept=Groundsman"};
    QTest::newRow("7 forced skill change")
        << QStringList{"FSC_Player=Karl Jensen (MIDC)", "FSC_Increase=Control to 3",
                       "FSC_Decrease_0=Creativity to 6"}
        << QStringList{"kind=7",
                       "FSC_Player=Karl Jensen (MIDC)",
                       "FSC_Increase=Control to 3",
                       "FSC_Decrease_0=Creativity to 6",
                       "FSC_Decrease_1=None",
                       "FSC_Help=This is a valid change. His signing will be raised to 3" + bid};
    QTest::newRow("8 forced position change")
        << QStringList{"FPC_Player=Zé Ribeiro (MIDL)", "FPC_To=STRR"}
        << QStringList{"kind=8", "FPC_Player=Zé Ribeiro (MIDL)", "FPC_To=STRR",
                       "FPC_Help=His signing will become 5"};
    QTest::newRow("9 department swap")
        << QStringList{"DS_Swap=Increase Attack Coach to 9, Decrease Scout to 2"}
        << QStringList{"kind=9", "DS_Swap=Increase Attack Coach to 9, Decrease Scout to 2"};
    QTest::newRow("10 created player")
        << QStringList{"CP_Position=Central Striker", "type CP_Name=Ned Ash",
                       "type CP_Nation=Wales"}
        << QStringList{"kind=10", "CP_Position=Central Striker", "CP_Name=Ned Ash",
                       "CP_Nation=Wales"};
    // Kinds 11 to 13 have no boxes of their own, so the default lines of the other kinds (SSR_Pos,
    // CP_Position, LPO_Weeks) should still show.
    for (int k = 11; k < 14; ++k) {
        QTest::addRow("%d without boxes", k)
            << QStringList{QStringLiteral("click optAdmin_%1").arg(k)}
            << QStringList{QStringLiteral("kind=%1").arg(k), "SSR_Pos=Goalkeeper",
                           "CP_Position=Goalkeeper", "LPO_Weeks=6"};
    }
}

// Made on the screen, stored by "Main Menu", there again when the program starts anew.
void TestAdminEntry::eachKindStoredAndShownAfterARestart() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    ProgramFolderFixture folder;
    QVERIFY(startDemoOnAdmin(folder.path(), 12000000));  // Ash Vale can pay for everything
    QVERIFY(act(steps));
    QCOMPARE(showing(shown), shown);
    // The :: is needed because the QFETCH variable `shown` hides the free function of the same
    // name.
    QVERIFY(::shown().isEmpty());
    clickOn(child<QPushButton>(Admin::instance(), "BtnReturnToMain"));
    QVERIFY(MainMenu::instance().isVisible());
    QVERIFY(!Admin::instance().isVisible());
    QVERIFY(QFileInfo::exists(folder.file("adm.vlm")));

    QVERIFY(restartProgram());
    QVERIFY(openAdminFromMenu());
    // After the restart the first club is current again, and its stored entry is shown.
    QCOMPARE(state().CurClub, 0);
    QCOMPARE(showing(shown), shown);
    QVERIFY(::shown().isEmpty());
}

void TestAdminEntry::storedRecordsByteForByte_data() {
    QTest::addColumn<QString>("before");  // adm.vlm when the week is loaded again; "" none
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");
    // The stored skill change's texts stay behind the special physio's.
    QTest::newRow("special physio over a skill change")
        << "adm_skill_change.vlm"
        << QStringList{"SP_Player=Dale Whitcombe (DEFR)", "SP_Points=2", "click btnSaveAdmin"}
        << "adm_physio_saved.vlm";
    // Leaving Ash Vale stores its untouched scout report; Kingsmoor's record, never written,
    // was read as zeros, and only the position change is written over them.
    QTest::newRow("a switch, then a position change")
        << ""
        << QStringList{"TeamList=Kingsmoor Rovers", "FPC_Player=Mick Doyle (DEFL)", "FPC_To=MIDC",
                       "click BtnReturnToMain"}
        << "adm_switch_saved.vlm";
}

void TestAdminEntry::storedRecordsByteForByte() {
    QFETCH(QString, before);
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    ProgramFolderFixture folder;
    QVERIFY(startDemoOnAdmin(folder.path()));
    if (!before.isEmpty()) {
        QVERIFY(writeTestFile(folder.file("adm.vlm"), adminData(before)));
        // The restart makes the program read the file written just before it.
        QVERIFY(restartProgram());
        QVERIFY(openAdminFromMenu());
    }
    QVERIFY(act(steps));
    // Nothing went wrong: the only boxes are the saved text's (Ash Vale and Kingsmoor Rovers
    // are left out of it by their names, OAKHAM CELTIC has no entry).
    for (const platform::ShownMessage& box : shown()) {
        QVERIFY2(box.title == u"Manual Admin E-mail File Saved" ||
                     box.title == u"Admin left out for a club" ||
                     (box.title == u"No Admin for a club" &&
                      box.text.startsWith(u"No admin has been done for OAKHAM CELTIC\r\n")),
                 qPrintable(box.title));
    }
    const QByteArray expected = adminData(after);
    // An empty expected file would mean the data file is missing, and the comparison below would
    // prove nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(readTestFile(folder.file("adm.vlm")), expected);
}

// Kingsmoor Rovers' stored skill change, saved as kind 12: two bytes change.
void TestAdminEntry::kindTwelveStoresOnlyTheKind() {
    ProgramFolderFixture folder;
    QVERIFY(startDemoOnAdmin(folder.path()));
    const QByteArray before = adminData("adm.vlm");
    QVERIFY(writeTestFile(folder.file("adm.vlm"), before));
    QVERIFY(restartProgram());
    QVERIFY(choose(child<QComboBox>(MainMenu::instance(), "TeamList"), "Kingsmoor Rovers"));
    QVERIFY(openAdminFromMenu());
    // The stored file gives Kingsmoor Rovers (club 1) a skill change, kind 7.
    QCOMPARE(Admin::instance().chosenKind(), 7);
    clickOn(child<QRadioButton>(Admin::instance(), "optAdmin_12"));
    clickOn(child<QPushButton>(Admin::instance(), "btnSaveAdmin"));
    QByteArray expected = before;
    // Only club 1's kind changes, to 12 and 0. All the other bytes, including that record's stored
    // texts, stay as they were.
    expected[kRecord] = 12;
    expected[kRecord + 1] = 0;
    QCOMPARE(readTestFile(folder.file("adm.vlm")), expected);
}

// Only the administration screen stores its entry: a switch on the menu after "Main Menu" stored
// it leaves the file as it was, and the entry shows again.
void TestAdminEntry::aSwitchOnTheMenuStoresNothing() {
    ProgramFolderFixture folder;
    QVERIFY(startDemoOnAdmin(folder.path()));
    QVERIFY(
        act({"DS_Swap=Increase Scout to 4, Decrease Attack Coach to 7", "click BtnReturnToMain"}));
    const QByteArray stored = readTestFile(folder.file("adm.vlm"));
    // The file holds one record, Ash Vale's, and no record yet for Kingsmoor Rovers.
    QCOMPARE(stored.size(), kRecord);
    QComboBox* clubs = child<QComboBox>(MainMenu::instance(), "TeamList");
    QVERIFY(choose(clubs, "Kingsmoor Rovers"));
    QCOMPARE(state().CurClub, 1);
    // The club list shows the name with its trailing blank, and choose needs the text exactly.
    QVERIFY(choose(clubs, "Ash Vale "));
    QCOMPARE(readTestFile(folder.file("adm.vlm")), stored);
    QVERIFY(openAdminFromMenu());
    QCOMPARE(showing({"kind=9", "DS_Swap=Increase Scout to 4, Decrease Attack Coach to 7"}),
             QStringList({"kind=9", "DS_Swap=Increase Scout to 4, Decrease Attack Coach to 7"}));

    // A switch on this screen stores the entry of the club it leaves.
    QVERIFY(act({"click optAdmin_11", "TeamList=Kingsmoor Rovers"}));
    // Club 0's kind is now 11, 0B 00, written when the switch left Ash Vale.
    QCOMPARE(readTestFile(folder.file("adm.vlm")).left(2), QByteArray("\x0b\x00", 2));
}

// A file that cannot be replaced: the manager is told why, and the file is as it was.
void TestAdminEntry::anUnwritableFileIsReported() {
    ProgramFolderFixture folder;
    QVERIFY(startDemoOnAdmin(folder.path()));
    // A first save with kind 13 makes a file to compare against.
    QVERIFY(act({"click optAdmin_13", "click btnSaveAdmin"}));
    const QByteArray stored = readTestFile(folder.file("adm.vlm"));
    QVERIFY(act({"click optAdmin_12"}));
    platform::MessageBoxHook().clear();
    {
        // A file size limit of 100 bytes, less than one 3524-byte record, is in force only inside
        // this block.
        const auto full = ResourceLimit::fileSize(100);
        QVERIFY(full->active());
        clickOn(child<QPushButton>(Admin::instance(), "btnEmailAdmin"));
    }
    // Exactly one box is shown, so the failure is reported once and raises nothing else.
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QStringLiteral("Administration entry not saved"));
    // The reason follows the file's name.
    QVERIFY2(!shown()[0].text.section(QStringLiteral("adm.vlm: "), 1).trimmed().isEmpty(),
             qPrintable(shown()[0].text));
    // The file still holds kind 13, because the failed write left it as it was.
    QCOMPARE(readTestFile(folder.file("adm.vlm")), stored);
}

QTEST_MAIN(TestAdminEntry)
#include "tst_admin_entry.moc"
