#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "client/admin/AdminRecord.h"
#include "client/admin/forms/Admin.h"
#include "client/loading/model/ClientModel.h"
#include "client/loading/model/ProgramState.h"
#include "client/loading/model/WeeklyRecords.h"
#include "client/orders/AdminEntryLoader.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/OrderViews.h"
#include "orderform_fixture.h"
#include "platform/gui/MessageBox.h"
#include "support/TestSupport.h"

namespace {

constexpr int kRecord = 3524;

// One record as the file holds it, built from field offsets rather than from our own writer.
struct RecordBytes {
    QByteArray bytes = QByteArray(kRecord, ' ');
    RecordBytes& kind(qint16 k) { return int16(0, k); }
    RecordBytes& int16(int at, qint16 v) {
        bytes[at] = char(v & 0xff);
        bytes[at + 1] = char((v >> 8) & 0xff);
        return *this;
    }
    RecordBytes& text(int at, const QByteArray& t) {
        bytes.replace(at, t.size(), t);
        return *this;
    }
};

// Field offsets in the record.
enum Offset {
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
        const QString name = line.section(u'=', 0, 0) + u'=';
        if (std::any_of(expected.begin(), expected.end(),
                        [&](const QString& e) { return e.startsWith(name); })) {
            named << line;
        }
    }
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
    for (int i = 0; i < 6; ++i) {
        entry << QStringLiteral("SSR_Skill_%1=None").arg(i)
              << QStringLiteral("SSR_Min_%1=Any").arg(i) << QStringLiteral("SSR_Max_%1=Any").arg(i);
    }
    for (int i = 0; i < 3; ++i) {
        entry << QStringLiteral("FSC_Decrease_%1=").arg(i);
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
    ClientModel::instance().reset();
    Admin& a = Admin::instance();
    state().Filling = true;
    child<QComboBox>(a, "TeamList")->clear();
    for (int i = 0; i < 3; ++i) {
        ClubRec club = demoAshVale();
        club.Name += QString::number(i);
        state().ManagedClubs.push_back(club);
    }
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
        if (box->objectName() != u"TeamList" && box->count() > 1) {
            box->setCurrentIndex(box->count() - 1);
        }
    }
    for (QLineEdit* box : {child<QLineEdit>(a, "LPO_Weeks"), child<QLineEdit>(a, "CP_Name"),
                           child<QLineEdit>(a, "CP_Nation")}) {
        box->setText(QStringLiteral("typed before"));
    }
    child<QLabel>(a, "FTD_Caption")->setText(QStringLiteral("old caption"));
    child<QComboBox>(a, "FPC_To")->addItem(QStringLiteral("MIDC"));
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
};

void TestAdminEntry::storedEntryShows_data() {
    QTest::addColumn<int>("club");
    QTest::addColumn<QByteArray>("file");  // empty: no file
    QTest::addColumn<QStringList>("expected");

    auto fileWith = [](int number, const RecordBytes& r) {
        return QByteArray((number - 1) * kRecord, '\0') + r.bytes;
    };

    QTest::newRow("no file") << 0 << QByteArray() << defaultEntry({});
    QTest::newRow("record past the end")
        << 2 << fileWith(1, RecordBytes().kind(4)) << defaultEntry({});
    QTest::newRow("record never written")
        << 0 << fileWith(3, RecordBytes().kind(3)) << defaultEntry({});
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
    QTest::newRow("create player, typed texts as typed")
        << 0
        << fileWith(1, RecordBytes()
                           .kind(10)
                           .text(CP_Position, "Central Striker")
                           .text(CP_Name, "  <b>Ned</b> Ash")
                           .text(CP_Nation, "Wales"))
        << defaultEntry({"kind=10", "CP_Position=Central Striker", "CP_Name=<b>Ned</b> Ash",
                         "CP_Nation=Wales"});
    QTest::newRow("instant cash chance only chooses its option")
        << 0 << fileWith(1, RecordBytes().kind(13).text(SCM_Team, "Riverside Athletic"))
        << defaultEntry({"kind=13"});
    QTest::newRow("short last record")
        << 0 << RecordBytes().kind(6).bytes.left(100) << defaultEntry({"kind=6"});
}

void TestAdminEntry::storedEntryShows() {
    QFETCH(int, club);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    ProgramFolderFixture folder;
    loadGame();
    SelectClub(club);
    disturb();
    if (!file.isEmpty()) {
        QVERIFY(writeTestFile(folder.file("adm.vlm"), file));
    }
    RefreshOrderViews();
    QCOMPARE(shownEntry(expected), expected);
}

// Club 2 asked for a trade, club 0 for nothing: each shows its own when it becomes current.
void TestAdminEntry::eachClubItsOwnEntry() {
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("ADM.VLM"),
                          QByteArray(2 * kRecord, '\0') + RecordBytes()
                                                              .kind(3)
                                                              .text(TR_Team, "Riverside Athletic")
                                                              .text(TR_Player, "(DEFC) R Back")
                                                              .bytes));
    loadGame();
    SelectClub(2);
    const QStringList trade =
        defaultEntry({"kind=3", "TR_Team=Riverside Athletic", "TR_Player=(DEFC) R Back"});
    QCOMPARE(shownEntry(trade), trade);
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
    QVERIFY(a.SaveAdminRecord());
    const QByteArray file = readTestFile(folder.file("adm.vlm"));
    QCOMPARE(file.size(), 2 * kRecord);
    QCOMPARE(file.mid(kRecord, 2), QByteArray("\x05\x00", 2));
    QCOMPARE(file.mid(kRecord + LPO_Weeks, 80), QByteArray("12").leftJustified(80, ' '));
    disturb();
    RefreshOrderViews();
    QCOMPARE(a.chosenKind(), 5);
    QCOMPARE(child<QLineEdit>(a, "LPO_Weeks")->text(), QStringLiteral("12"));
    QCOMPARE(child<QComboBox>(a, "LPO_Club")->currentText(), QStringLiteral("Riverside Athletic"));

    // A file that cannot be written is reported and the entry is not claimed saved.
    QFile::remove(folder.file("adm.vlm"));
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
    QCOMPARE(stored->FSC_Player, QString("Tom Harker (AGKP)").leftJustified(80));
    QCOMPARE(stored->FSC_Decrease[2], QString("Pace").leftJustified(80));
    for (int club : {0, 5}) {  // never written, past the end
        const std::optional<AdminRec> empty = ReadAdminRecord(club);
        QVERIFY(empty);
        QCOMPARE(empty->Kind, Integer(0));
        QCOMPARE(empty->FSC_Player, QString(80, QChar(0)));
    }

    QVERIFY(QFile::remove(folder.file("adm.vlm")));
    QVERIFY(QDir().mkdir(folder.file("adm.vlm")));
    QVERIFY(!ReadAdminRecord(0));
    QVERIFY(!WriteAdminRecord(0, rec, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TestAdminEntry)
#include "tst_admin_entry.moc"
