/*
 * Tests the weekly report handling end to end. It covers sorting report lines into kinds, turning
 * coaching and scouting lines into fixed-width history records, and scanning a club's squad sheet
 * into memos and ticker text. It also runs the whole ProcessWeeklyReports and PresentWeeklyReports
 * load against a scratch program folder. Each test starts from a reset ClientModel, the demo turn
 * and a new ProgramFolderFixture, all set in init. addClub registers managed clubs and writes
 * their squad sheets. Expected file contents are built byte by byte, so a field written at another
 * place or width fails the comparison. Messages raised during a test are read back through
 * shown().
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "client/files/HistoryFiles.h"
#include "client/files/PreferencesFile.h"
#include "client/files/WeeklyReports.h"
#include "client/loading/ProcessWeeklyReports.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/reports/forms/MemoForm.h"
#include "client/reports/forms/TickerForm.h"
#include "client/shell/forms/Welcome.h"
#include "platform/Clock.h"
#include "platform/FixedRecord.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/FileFaults.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoGame.h"
#include "tools/demo/DemoSquadSheets.h"
#include "tools/demo/DemoWeekly.h"

using namespace Qt::StringLiterals;

namespace {

// A squad sheet's lines before the report, and its schedule after it.
const QStringList kSheetHead{"Club: Northbridge United", "League: Premier Division",
                             "J Carter is injured and unhappy"};
const QStringList kSheetTail{"SCHEDULED MATCHES FOR NEXT WEEK",
                             "Home vs Harbour City in the League versus"};

// The second club's report: three lines worth a memo.
const QStringList kShortReport{"Orderform processed", "A Bell (AGKP) increases his PA to 6",
                               "B Cole was treated with 2 physio points",
                               "Gate receipts were 9000"};

// A third club's report: one player scouted, nothing coached.
const QStringList kScoutingReport{
    "Orderform processed", "Z Olsen (ATTR) Harbour City was scouted and reported as follows",
    "Age 30  TS 050  ELEVEN MAIN SKILLS : 1 2 3 4 5 6 7 8 9 9 8",
    "POTENTIAL 60 PERF 55 GLS 12 TL FIGURE 2 SIGNING FIGURE 5 VALUE 250000 International? N "
    "Retiring? Y Flinging? N"};

// The memo lines of the demo report, in order, with their departments.
const QList<std::pair<QString, QString>> kDemoMemos{
    {"Attempt to coach J Carter (DEFC) in PA failed", "Coaching department"},
    {"Attempt to coach M Okafor (MIDL) in CO failed, potential reached", "Coaching department"},
    {"T Brennan (STRC) increases his SH to 8", "Coaching department"},
    {"P Lindqvist was treated with 3 physio points", "Physio department"},
    {"D Moreau will be unable to play for 2 weeks", "Physio department"},
    {"K Tanaka (MIDR) Harbour City was scouted this week by Riverside Athletic", "Club Scout"},
    {"Your team's blend figure is now 64", "First team coach"},
    {"R Silva is UNHAPPY with his place in the team", "First team coach"},
    {"Northbridge United versus Harbour City: the crowd was unhappy", "First team coach"},
    {"Gate receipts were 45000", "First team coach"},
};

// Pads value on the right with blanks to width bytes, as the history files' text fields are
// stored; text("J Carter", 30) gives the 8 letters followed by 22 blanks. Callers pass values no
// longer than width.
QByteArray text(const char* value, int width) {
    QByteArray field(value);
    field.append(QByteArray(width - field.size(), ' '));
    return field;
}

// Writes v as two bytes, low byte first; int16le(8) gives 0x08 then 0x00, and int16le(12) gives
// 0x0C then 0x00.
QByteArray int16le(int v) {
    QByteArray b(2, '\0');
    b[0] = char(v & 0xff);
    b[1] = char((v >> 8) & 0xff);
    return b;
}

// The demo report's coaching history records, written out by hand.
QByteArray expectedCoachingBytes() {
    // Each record is 8 + 30 + 4 + 1 + 2 + 2 = 47 bytes: date, player, position, one result letter,
    // skill and new value. The result letter is N for a failed attempt, P when potential was
    // reached and Y for an increase. Only the increase carries a new value, 8 here; the failures
    // store 0.
    return text("20260612", 8) + text("J Carter", 30) + "DEFC" + "N" + "PA" + int16le(0) +
           text("20260612", 8) + text("M Okafor", 30) + "MIDL" + "P" + "CO" + int16le(0) +
           text("20260612", 8) + text("T Brennan", 30) + "STRC" + "Y" + "SH" + int16le(8);
}

// The S Varga record is date, 30-byte name, position and a 20-byte club, then eleven skills, seven
// two-byte figures, eight bytes of value and three flag letters: 8 + 30 + 4 + 20 + 22 + 14 + 8 + 3
// = 109 bytes. The club is kept with the blanks around it as the report line gives them, and at 20
// characters it needs no padding.
QByteArray expectedScoutBytes() {
    QByteArray b = text("20260612", 8) + text("S Varga", 30) + "DEFL" + " Riverside Athletic ";
    // The eleven main skills, in the order the report's second line lists them.
    for (int v : {7, 6, 8, 5, 4, 3, 6, 2, 5, 7, 4}) {
        b += int16le(v);
    }
    for (int v : {45, 4, 3, 24, 72, 65, 3}) {  // TS, TL, goals, age, potential, perf, sign
        b += int16le(v);
    }
    b += QByteArray("\x00\x00\x00\x00\x60\xe3\x36\x41", 8);  // 1500000.0
    // International, retiring and flinging flags, in that order, matching "International? Y
    // Retiring? N Flinging? N".
    b += "YNN";
    return b;
}

// The scouting report's record.
QByteArray expectedOlsenBytes() {
    // Here the club " Harbour City" is only 13 characters, so text() pads it to the 20-byte field,
    // unlike the Varga record's club, which fills it exactly.
    QByteArray b = text("20260612", 8) + text("Z Olsen", 30) + "ATTR" + text(" Harbour City", 20);
    // The skills from kScoutingReport's second line.
    for (int v : {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 8}) {
        b += int16le(v);
    }
    for (int v : {50, 2, 12, 30, 60, 55, 5}) {  // TS, TL, goals, age, potential, perf, sign
        b += int16le(v);
    }
    b += QByteArray("\x00\x00\x00\x00\x80\x84\x0e\x41", 8);  // 250000.0
    // From "International? N Retiring? Y Flinging? N" in kScoutingReport.
    b += "NYN";
    return b;
}

// Every field of a record, in file order, as text.
QStringList fieldsOf(const HistRec& r) {
    // Fields come out as strings so that a QCOMPARE of two lists names the field that differs
    // instead of only reporting unequal records.
    return {r.Date, r.Player, r.Position, r.Result, r.Skill, QString::number(r.NewValue)};
}

// The scout record's fields in the same order as the encoded bytes: the text fields, then skills,
// then figures, then value and flags.
QStringList fieldsOf(const ScoutRec& r) {
    QStringList fields{r.Date, r.Name, r.Position, r.Club};
    for (Integer v : r.Skills) {
        fields << QString::number(v);
    }
    for (Integer v : {r.TS, r.TL, r.Goals, r.Age, r.Potential, r.Perf, r.Sign}) {
        fields << QString::number(v);
    }
    // Seventeen significant digits make any double print distinctly, so 2345678.25 is compared
    // whole rather than rounded to the default six digits.
    return fields << QString::number(r.Value, 'g', 17) << r.International << r.Retiring
                  << r.Flinging;
}

}  // namespace

// The weekly report scan: the ticker, the memos, and on a new week the history records, the
// administration file and the statistics refresh.
class TestWeeklyReports : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs these slots in declaration order, each with init before it and cleanup after it,
    // and feeds each test the rows of its _data slot; initTestCase runs once before all of them.
    void initTestCase();
    void init();
    void cleanup();
    void classify_data();
    void classify();
    void coachingRecords_data();
    void coachingRecords();
    void scoutRecordFromDemoReport();
    void scoutValueReadsItsGrouping_data();
    void scoutValueReadsItsGrouping();
    void historyRecordsReadBackAsWritten();
    void scoutRecordRefused_data();
    void scoutRecordRefused();
    void demoReportGivesMemosInOrder();
    void tickerTextOfTwoClubs();
    void newWeekAppendsRecordsOnce();
    void newWeekOfSeveralClubs_data();
    void newWeekOfSeveralClubs();
    void scoutFileNotWritable();
    void scoutFileOnAFullDiskToldOnce();
    void coachingHistoryFoundInAnyCase_data();
    void coachingHistoryFoundInAnyCase();
    void newWeekSteps_data();
    void newWeekSteps();
    void lastWeeksAdminFileThatCannotGo();
    void presentation_data();
    void presentation();
    void scoutFileRepaired_data();
    void scoutFileRepaired();
    void historyWriteFailureIsReported();
    void memosHaveNoUpperBound();
    void memoButtonsAndTicker();
    void demoGameWeeklyFiles();

private:
    // Adds a managed club and, unless report is empty, writes its squad sheet with the report
    // between kSheetHead and kSheetTail.
    void addClub(const QString& name, const QString& code, const QStringList& report);
    // A fresh program folder for each test, made in init and dropped in cleanup, so no file
    // written by one test reaches the next.
    std::unique_ptr<ProgramFolderFixture> folder_;
    // Counts ClientModel::preferencesSaved signals in the current test; scoutFileRepaired and
    // newWeekOfSeveralClubs expect exactly one save when the scout file had to be named.
    int saves_ = 0;
    // Counts ClientModel::preferencesChanged signals, zeroed with saves_ in init.
    int applies_ = 0;
};

// The model is reset before the turn, week and LastTurnId are set, so the reset cannot wipe them.
// The counters are zeroed and the message hook cleared so that each test sees only its own signals
// and messages.
void TestWeeklyReports::init() {
    ClientModel::instance().reset();
    // The week's records carry the date of the turn loaded.
    state().TurnId = demo::demoTurnId();
    state().Week = TurnWeek{QDate(2026, 6, 12), 23};
    Prefs().LastTurnId = demo::demoTurnId();
    folder_ = std::make_unique<ProgramFolderFixture>();
    platform::MessageBoxHook().clear();
    saves_ = applies_ = 0;
}

// The connections are made once for the whole run, because the model is a single instance; init
// only zeroes the counters.
void TestWeeklyReports::initTestCase() {
    connect(&ClientModel::instance(), &ClientModel::preferencesSaved, this, [this] { ++saves_; });
    connect(&ClientModel::instance(), &ClientModel::preferencesChanged, this,
            [this] { ++applies_; });
}

// Forms a test opened are unloaded, so the next test starts with MemoForm and TickerForm unloaded,
// which presentation relies on when it checks formLoaded.
void TestWeeklyReports::cleanup() {
    platform::FormRegistry::unloadAll();
    folder_.reset();
}

// The club is registered even with an empty report, which stands for a club whose squad sheet is
// missing. A failed QVERIFY in here marks the test failed but only returns from addClub, so the
// caller carries on.
void TestWeeklyReports::addClub(const QString& name, const QString& code,
                                const QStringList& report) {
    ClubRec club;
    club.Name = name;
    club.Code = code;
    state().ManagedClubs.push_back(club);
    if (report.isEmpty()) {
        return;  // no squad sheet
    }
    // The sheet name is the code with "SQUAD" appended, cut to 8 characters: "NBU" gives
    // NBUSQUAD.TXT and "RIVER" gives RIVERSQU.TXT.
    const QString sheet = folder_->file("Squadsheets/" + (code + "SQUAD").left(8) + ".TXT");
    QVERIFY(writeTestFile(sheet, platform::joinLines(kSheetHead + kSheetTail)));
    // The demo report is added by demo::addDemoReport to a sheet holding only the head and the
    // tail. Any other report is written between them directly.
    if (report == demo::demoReportLines()) {
        QVERIFY(demo::addDemoReport(sheet));
    } else {
        QVERIFY(writeTestFile(sheet, platform::joinLines(kSheetHead + report + kSheetTail)));
    }
}

// Each row pairs a report line with the ReportLine kind expected from classifyReportLine. The kind
// is stored as int so the data column needs no registered enum type.
void TestWeeklyReports::classify_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    using K = ReportLine;
    QTest::newRow("coaching attempt") << "Attempt to coach X (DEFC) in PA" << int(K::Coaching);
    QTest::newRow("coaching success") << "X (DEFC) increases his PA to 7" << int(K::Coaching);
    QTest::newRow("treated") << "X was treated with 2 points" << int(K::PhysioTreated);
    QTest::newRow("unable") << "X will be unable to play" << int(K::PhysioUnable);
    // The line holds both "was scouted" and "was scouted this week by"; the more specific
    // ScoutedBy must be tested first.
    QTest::newRow("scouted by beats scouted")
        << "X (MIDC) Y was scouted this week by Z" << int(K::ScoutedBy);
    QTest::newRow("scout report") << "X (MIDC) Y was scouted and reported" << int(K::ScoutReport);
    QTest::newRow("keyword in capitals") << "TEAM TALK WAS ROUSING" << int(K::CoachKeyword);
    // A coach keyword outranks the "versus" that would otherwise make the line Ignored.
    QTest::newRow("keyword before versus") << "A versus B left him unhappy" << int(K::CoachKeyword);
    QTest::newRow("position") << "He wants a new Position" << int(K::CoachKeyword);
    QTest::newRow("versus") << "A versus B 2 - 1" << int(K::Ignored);
    QTest::newRow("start marker") << "Orderform processed" << int(K::Ignored);
    QTest::newRow("sent off") << "X was SENT OFF" << int(K::Ignored);
    QTest::newRow("exempt") << "Club's are exempt from tax" << int(K::Ignored);
    QTest::newRow("match statistics") << "Away shots On/Off 3/4" << int(K::MatchStatistics);
    // Capital BOOKED yields Nothing, while lower-case "booked" in the next row falls through to
    // CoachOther; markers such as this one match only in their written case.
    QTest::newRow("booked") << "X was BOOKED" << int(K::Nothing);
    QTest::newRow("booked in lower case is news") << "X was booked" << int(K::CoachOther);
    QTest::newRow("blanks") << "    " << int(K::Nothing);
    QTest::newRow("empty") << "" << int(K::Nothing);
    QTest::newRow("anything else") << "Gate receipts were 100" << int(K::CoachOther);
    QTest::newRow("attempt in other case") << "attempt to coach X (DEFC)" << int(K::CoachOther);
    // The order of the tests decides, not where in the line a text stands.
    QTest::newRow("earlier test, later in the line")
        << "Away shots On/Off after he was treated with ice" << int(K::PhysioTreated);
    QTest::newRow("keyword at the very end") << "He was DROPPED" << int(K::CoachKeyword);
    // The keyword must be present whole; a truncated one at the line's end does not count.
    QTest::newRow("keyword cut short at the end") << "He was droppe" << int(K::CoachOther);
    // Keywords, unlike the markers, are found whatever their case, as the lowered line is
    // searched.
    QTest::newRow("keyword in mixed case") << "Best Coaching award" << int(K::CoachKeyword);
    // Letters outside ASCII around the keyword neither stop the match nor break the lowering.
    QTest::newRow("keyword beside letters outside ASCII")
        << u"M\u00FCller SUSPENSION \u00E9t\u00E9"_s << int(K::CoachKeyword);
    // The line is lowered, not case-folded: the long s folds to "s" but is its own lower case.
    QTest::newRow("keyword with a letter that only folds to it")
        << u"He faces \u017Fuspension"_s << int(K::CoachOther);
    // "Match To Be Played" differs in case from the marker it resembles, so it is treated as
    // ordinary news.
    QTest::newRow("other markers only as written")
        << "Match To Be Played at noon" << int(K::CoachOther);
    // BOOKED on its own yields Nothing, but a keyword in the same line makes it coach news.
    QTest::newRow("booked and a keyword") << "X was BOOKED for aggression" << int(K::CoachKeyword);
    // The first "was " starts a match that breaks at the second "was", so the search has to resume
    // inside the failed attempt to find the marker.
    QTest::newRow("a marker's start repeated")
        << "was was scouted this week by" << int(K::ScoutedBy);
}

// The line is classified on its own, with no report around it.
void TestWeeklyReports::classify() {
    QFETCH(QString, line);
    QFETCH(int, kind);
    QCOMPARE(int(classifyReportLine(line)), kind);
}

// Each row gives a report line and the records CoachingRecords must return, each as
// player|position|result|skill|value; an empty list means the line makes no record.
void TestWeeklyReports::coachingRecords_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("records");  // player|position|result|skill|value
    QTest::newRow("failure") << "Attempt to coach J Carter (DEFC) in PA failed"
                             << QStringList{"J Carter|DEFC|N|PA|0"};
    QTest::newRow("potential reached")
        << "Attempt to coach M Okafor (MIDL) in CO - potential reached"
        << QStringList{"M Okafor|MIDL|P|CO|0"};
    QTest::newRow("success") << "T Brennan (STRC) increases his SH to 8"
                             << QStringList{"T Brennan|STRC|Y|SH|8"};
    // The new value is read as the whole number after " to ", 12 here, not just its first digit.
    QTest::newRow("success to two digits")
        << "T Brennan (STRC) increases his SH to 12 now" << QStringList{"T Brennan|STRC|Y|SH|12"};
    // A line with both a coaching attempt and an increase gives two records, the failure first.
    // The second takes as its player all the text before the bracket and has value 0, as no " to "
    // figure follows it.
    QTest::newRow("both, failure first")
        << "Attempt to coach J Carter (DEFC) in PA, increases his CO"
        << QStringList{"J Carter|DEFC|N|PA|0", "Attempt to coach J Carter|DEFC|Y|CO|0"};
    // Without a bracketed position there is no record, though the line still counts as coaching
    // news.
    QTest::newRow("no bracket: memo only") << "Attempt to coach J Carter in PA" << QStringList{};
    QTest::newRow("bracket too early for a name")
        << "Attempt to coach (DEFC) in PA" << QStringList{};
    // With the bracket at the very start there is no player name before it, so no record is made.
    QTest::newRow("success with bracket first") << "(STRC) increases his SH to 8" << QStringList{};
}

// Every record must carry the date passed in; the fields are then joined so that the whole list
// compares at once.
void TestWeeklyReports::coachingRecords() {
    QFETCH(QString, line);
    QFETCH(QStringList, records);
    QStringList got;
    for (const HistRec& rec : CoachingRecords(line, "20260612")) {
        QCOMPARE(rec.Date, QString("20260612"));
        got.append(QStringList{rec.Player, rec.Position, rec.Result, rec.Skill,
                               QString::number(rec.NewValue)}
                       .join(u'|'));
    }
    QCOMPARE(got, records);
}

// The three lines starting at the scout report's first line are the header, the age and skills
// line, and the figures line. at > 0 proves the header is found, since indexOf gives -1 otherwise,
// and that it is not the report's first line.
void TestWeeklyReports::scoutRecordFromDemoReport() {
    const QStringList report = demo::demoReportLines();
    const qsizetype at =
        report.indexOf("S Varga (DEFL) Riverside Athletic was scouted and reported as follows");
    QVERIFY(at > 0);
    const auto rec = ScoutRecord(report[at], report[at + 1], report[at + 2], "20260612");
    QVERIFY(rec);
    QCOMPARE(rec->Name, QString("S Varga"));
    QCOMPARE(rec->Position, QString("DEFL"));
    // The club is the text between the closing bracket and "was", blanks included.
    QCOMPARE(rec->Club, QString(" Riverside Athletic "));
    QCOMPARE(rec->Age, Integer(24));
    QCOMPARE(rec->TS, Integer(45));
    QCOMPARE(rec->Skills, (std::array<Integer, 11>{7, 6, 8, 5, 4, 3, 6, 2, 5, 7, 4}));
    QCOMPARE(rec->Potential, Integer(72));
    QCOMPARE(rec->Perf, Integer(65));
    QCOMPARE(rec->Goals, Integer(3));
    QCOMPARE(rec->TL, Integer(4));
    QCOMPARE(rec->Sign, Integer(3));
    QCOMPARE(rec->Value, 1500000.0);
    QCOMPARE(rec->International, QString("Y"));
    QCOMPARE(rec->Retiring, QString("N"));
    QCOMPARE(rec->Flinging, QString("N"));
    // The final check compares the encoded bytes with the hand-written record, which fixes both
    // the values and the layout.
    QCOMPARE(encodeScoutRec(*rec), expectedScoutBytes());
}

// In the figures line, a comma followed by exactly three digits is read as a thousands group;
// anything else ends the figure at the comma. "1,5" reads 1.0 and "12,34" reads 12.0, while
// "2.5,000" stops after the fraction at 2.5.
void TestWeeklyReports::scoutValueReadsItsGrouping_data() {
    QTest::addColumn<QString>("value");  // as the report writes it after " VALUE "
    QTest::addColumn<double>("read");
    QTest::newRow("grouped") << "1,650,000" << 1650000.0;
    QTest::newRow("plain") << "1650000" << 1650000.0;
    QTest::newRow("grouped with a fraction, not rounded") << "1,650,000.5" << 1650000.5;
    // Not a grouping: the figure ends at the comma.
    QTest::newRow("one digit after the comma") << "1,5" << 1.0;
    QTest::newRow("two digits after the comma") << "12,34" << 12.0;
    QTest::newRow("after the fraction") << "2.5,000" << 2.5;
}

// Only the value varies between rows; the rest of the three lines is a valid scout report.
void TestWeeklyReports::scoutValueReadsItsGrouping() {
    QFETCH(QString, value);
    QFETCH(double, read);
    const auto rec =
        ScoutRecord("S Varga (DEFL) Riverside Athletic was scouted and reported as follows",
                    "Age 24  TS 045  ELEVEN MAIN SKILLS : 7 6 8 5 4 3 6 2 5 7 4",
                    "POTENTIAL 72 PERF 65 GLS 3 TL FIGURE 4 SIGNING FIGURE 3 VALUE " + value +
                        " International? Y Retiring? N Flinging? N",
                    "20260612");
    QVERIFY(rec);
    QCOMPARE(rec->Value, read);
    // The signing figure, which comes just before VALUE, reads 3 whatever value text follows it.
    QCOMPARE(rec->Sign, Integer(3));
}

// The encoded record must match the record length, and decoding it must give back every field.
void TestWeeklyReports::historyRecordsReadBackAsWritten() {
    // Every field full width and unlike its neighbours, so that a field read at another place
    // or width than it was written shows.
    HistRec coached;
    coached.Date = "20261128";
    // The name is exactly 30 characters, the full field width.
    coached.Player = "Bartholomew Featherstonehaugh-";
    coached.Position = "MIDR";
    coached.Result = "P";
    coached.Skill = "DH";
    // A negative value checks that the number is read back signed.
    coached.NewValue = -12;
    const QByteArray coachedBytes = encodeHistRec(coached);
    QCOMPARE(coachedBytes.size(), HistoryFile::kCoachingRecordLength);
    QCOMPARE(fieldsOf(decodeHistRec(coachedBytes)), fieldsOf(coached));

    ScoutRec scouted;
    scouted.Date = "20270102";
    scouted.Name = "Maximilian Oyelaran-Whitcombes";
    scouted.Position = "GKPC";
    // A leading blank plus 19 characters fills the 20-byte club field exactly.
    scouted.Club = " Saint Ives Wanderer";
    scouted.Skills = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // A three-digit figure, which a reader taking fewer digits would cut.
    scouted.TS = 312;
    scouted.TL = 13;
    scouted.Goals = 14;
    scouted.Age = 35;
    scouted.Potential = -16;
    scouted.Perf = 17;
    scouted.Sign = 18;
    scouted.Value = 2345678.25;
    scouted.International = "Y";
    // The three flags get different letters, so two swapped flags would show.
    scouted.Retiring = "R";
    scouted.Flinging = "F";
    const QByteArray scoutedBytes = encodeScoutRec(scouted);
    QCOMPARE(scoutedBytes.size(), HistoryFile::kScoutRecordLength);
    QCOMPARE(fieldsOf(decodeScoutRec(scoutedBytes)), fieldsOf(scouted));
}

// Each row spoils one thing in the first two lines of an otherwise valid report, and ScoutRecord
// must refuse it.
void TestWeeklyReports::scoutRecordRefused_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    const QString a = "S Varga (DEFL) Riverside was scouted";
    const QString b = "Age 24  TS 045  ELEVEN MAIN SKILLS : 7 6 8 5 4 3 6 2 5 7 4";
    QTest::newRow("no bracket") << "S Varga DEFL Riverside was scouted" << b;
    QTest::newRow("bracket first") << "(DEFL) Riverside was scouted" << b;
    // The bracket comes after "was", so there is no club between the bracket and "was".
    QTest::newRow("club after was") << "S Varga was scouted (DEFL)" << b;
    QTest::newRow("age not a number")
        << a << "Age xx  TS 045  ELEVEN MAIN SKILLS : 7 6 8 5 4 3 6 2 5 7 4";
    // Only ten skills, one short of the eleven the record holds.
    QTest::newRow("ten skills") << a << "Age 24  TS 045  ELEVEN MAIN SKILLS : 7 6 8 5 4 3 6 2 5 7";
    // 99999 does not fit the two bytes each skill is stored in.
    QTest::newRow("skill beyond 16 bits")
        << a << "Age 24  TS 045  ELEVEN MAIN SKILLS : 7 6 8 5 4 3 6 2 5 7 99999";
}

// The third line is a valid figures line, so only the spoiled lines can cause the refusal.
void TestWeeklyReports::scoutRecordRefused() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    const QString c = "POTENTIAL 72 PERF 65 GLS 3 TL FIGURE 4 SIGNING FIGURE 3 VALUE 1";
    QVERIFY(!ScoutRecord(a, b, c, "20260612"));
}

// Scans the demo report for the club "Northbridge". Each memo is addressed to the club name plus "
// manager", with text and sender as kDemoMemos lists them. The scan also yields three coaching
// records and one scout record.
void TestWeeklyReports::demoReportGivesMemosInOrder() {
    const ClubReport report =
        ScanClubReport(kSheetHead + demo::demoReportLines() + kSheetTail, "Northbridge", "x");
    QCOMPARE(report.memos.size(), size_t(kDemoMemos.size()));
    for (qsizetype i = 0; i < kDemoMemos.size(); ++i) {
        QCOMPARE(report.memos[i].MemoTo, QString("Northbridge manager"));
        QCOMPARE(report.memos[i].MemoText, kDemoMemos[i].first);
        QCOMPARE(report.memos[i].MemoFrom, kDemoMemos[i].second);
    }
    QCOMPARE(report.coaching.size(), size_t(3));
    QCOMPARE(report.scouts.size(), size_t(1));
    // A week already seen makes no records, and the same memos and ticker.
    const ClubReport seen = ScanClubReport(kSheetHead + demo::demoReportLines() + kSheetTail,
                                           "Northbridge", "x", false);
    QVERIFY(seen.coaching.empty());
    QVERIFY(seen.scouts.empty());
    QCOMPARE(seen.ticker, report.ticker);
    QCOMPARE(seen.memos.size(), report.memos.size());
    for (std::size_t i = 0; i < report.memos.size(); ++i) {
        QCOMPARE(seen.memos[i].MemoText, report.memos[i].MemoText);
        QCOMPARE(seen.memos[i].MemoFrom, report.memos[i].MemoFrom);
    }
    // A report cut off inside the match statistics or a scout report ends quietly.
    QStringList cut = demo::demoReportLines();
    // Cutting the report just before "Possession 55 - 45" drops the tenth demo memo, which stands
    // after that line, so nine remain and the scan does not fail.
    cut = cut.mid(0, cut.indexOf("Possession 55 - 45"));
    QCOMPARE(ScanClubReport(cut, "N", "x").memos.size(), size_t(9));
    // The scout report stops after its second line. It yields neither a scout record nor a memo
    // for the scout header.
    const QStringList scoutCut{"Orderform processed", "S Varga (DEFL) R was scouted and more",
                               "Age 24"};
    const ClubReport shortScout = ScanClubReport(scoutCut, "N", "x");
    QVERIFY(shortScout.scouts.empty());
    QVERIFY(shortScout.memos.empty());
    // Without the start marker nothing is reported.
    QVERIFY(ScanClubReport(kSheetHead + kSheetTail, "N", "x").memos.empty());
}

// Three clubs: the demo report, the short report under a five-letter code, and a club with no
// sheet. Warnings 2 turns both the memo window and the ticker off, as presentation_data shows.
void TestWeeklyReports::tickerTextOfTwoClubs() {
    addClub("Northbridge United", "NBU", demo::demoReportLines());
    addClub("Riverside Athletic", "RIVER", kShortReport);
    addClub("No Sheet FC", "NSF", {});
    Prefs().Warnings = 2;
    ProcessWeeklyReports();
    // The ticker starts with 90 blanks, then each club's name and colon, then each of its memos.
    // Five blanks follow every piece. The start marker line is not part of it, hence mid(1).
    QString expected = QString(90, u' ') + "Northbridge United:     ";
    for (const auto& memo : kDemoMemos) {
        expected += memo.first + "     ";
    }
    expected += "Riverside Athletic:     ";
    for (const QString& line : kShortReport.mid(1)) {
        expected += line + "     ";
    }
    QCOMPARE(state().TickerText, expected);
    // Memos of all clubs form one list, 10 + 3 = 13, and are counted from 1: memo 11 is the first
    // Riverside memo.
    QCOMPARE(weeklyData().MemoCount(), kDemoMemos.size() + 3);
    QCOMPARE(weeklyData().memo(11).MemoTo, QString("Riverside Athletic manager"));
    QCOMPARE(weeklyData().memo(11).MemoFrom, QString("Coaching department"));
    // The five-letter code gives the sheet name RIVERSQU.TXT.
    QVERIFY(SquadSheetPath("RIVER").endsWith("/RIVERSQU.TXT"));
    // A club without a squad sheet gets no coaching history file.
    QVERIFY(!QFile::exists(folder_->file("NSFHST.TXT")));
}

// The history file starts with one whole 47-byte record and the 7 bytes "partial", which the new
// records must overwrite.
void TestWeeklyReports::newWeekAppendsRecordsOnce() {
    addClub("Northbridge United", "NBU", demo::demoReportLines());
    const QByteArray earlier = QByteArray(47, 'E');
    // A partial record after the whole one is not a record: the next one takes its place.
    QVERIFY(writeTestFile(folder_->file("NBUHST.TXT"), earlier + "partial"));
    Prefs().Warnings = 2;
    state().SameTurn = false;
    ProcessWeeklyReports();
    // No message is expected, except the one saying the statistics database was not updated.
    QVERIFY(shown().isEmpty() || shown().first().title == "Stats database not updated");
    QCOMPARE(readTestFile(folder_->file("NBUHST.TXT")), earlier + expectedCoachingBytes());
    QCOMPARE(readTestFile(folder_->file("SCOUT.TXT")), expectedScoutBytes());

    // The same week loaded again: the memos come back, the files stay as they are.
    state().SameTurn = true;
    // A reload of the same week rebuilds the memo list to 10 rather than adding to it, and writes
    // no records.
    ProcessWeeklyReports();
    QCOMPARE(weeklyData().MemoCount(), kDemoMemos.size());
    QCOMPARE(readTestFile(folder_->file("NBUHST.TXT")), earlier + expectedCoachingBytes());
    QCOMPARE(readTestFile(folder_->file("SCOUT.TXT")), expectedScoutBytes());

    // Taken in again as new, as a start does after a crash ended the load before the turn was
    // recorded as seen: the week's records are already at the files' ends.
    state().SameTurn = false;
    // The week's records already stand at the end of both files, so taking the week in as new
    // again adds nothing.
    ProcessWeeklyReports();
    QCOMPARE(readTestFile(folder_->file("NBUHST.TXT")), earlier + expectedCoachingBytes());
    QCOMPARE(readTestFile(folder_->file("SCOUT.TXT")), expectedScoutBytes());

    // The records read back as written.
    const auto second = platform::readRecord(folder_->file("NBUHST.TXT"), 47, 3);
    QVERIFY(second);
    const HistRec rec = decodeHistRec(*second);
    QCOMPARE(rec.Player, QString("M Okafor").leftJustified(30));
    QCOMPARE(rec.Result, QString("P"));
    QCOMPARE(rec.NewValue, Integer(0));
}

// NBU gets the demo report with one scout record, RVA the short report with none, and OLS
// kScoutingReport with one. A null scoutsBefore means no SCOUT.TXT and no ScoutFile preference; an
// empty but non-null one writes an empty file.
void TestWeeklyReports::newWeekOfSeveralClubs_data() {
    QTest::addColumn<QStringList>("codes");  // NBU the demo report, RVA the short one, OLS scouting
    QTest::addColumn<QByteArray>("scoutsBefore");  // SCOUT.TXT before; null for none at all
    QTest::addColumn<QByteArray>("scoutsAfter");
    const QByteArray earlier(HistoryFile::kScoutRecordLength, 'E');
    const QByteArray both = expectedScoutBytes() + expectedOlsenBytes();
    QTest::newRow("no scout file yet") << QStringList{"NBU", "OLS"} << QByteArray() << both;
    QTest::newRow("an empty scout file") << QStringList{"NBU", "OLS"} << QByteArray("") << both;
    // A partial record after the whole one is not a record: the first club's takes its place.
    QTest::newRow("a partial record at the end")
        << QStringList{"NBU", "OLS"} << earlier + "partial" << earlier + both;
    // Scout records are appended in the order the clubs are managed, not by code.
    QTest::newRow("in the clubs' order") << QStringList{"OLS", "NBU"} << earlier
                                         << earlier + expectedOlsenBytes() + expectedScoutBytes();
    QTest::newRow("a club with no scout report between")
        << QStringList{"NBU", "RVA", "OLS"} << earlier << earlier + both;
    // No scout record from any club still leaves an empty SCOUT.TXT.
    QTest::newRow("no club with a scout report")
        << QStringList{"RVA"} << QByteArray() << QByteArray("");
}

void TestWeeklyReports::newWeekOfSeveralClubs() {
    QFETCH(QStringList, codes);
    QFETCH(QByteArray, scoutsBefore);
    QFETCH(QByteArray, scoutsAfter);
    // The code picks the report, and each club is named "Club " plus its code.
    for (const QString& code : codes) {
        addClub("Club " + code, code,
                code == u"NBU"   ? demo::demoReportLines()
                : code == u"RVA" ? kShortReport
                                 : kScoutingReport);
    }
    // ScoutFile is set only when a file existed before; otherwise the load must name SCOUT.TXT in
    // the folder itself.
    if (!scoutsBefore.isNull()) {
        QVERIFY(writeTestFile(folder_->file("SCOUT.TXT"), scoutsBefore));
        Prefs().ScoutFile = folder_->file("SCOUT.TXT");
    }
    Prefs().Warnings = 2;
    state().SameTurn = false;
    ProcessWeeklyReports();
    QVERIFY(shown().isEmpty() || shown().first().title == "Stats database not updated");
    QCOMPARE(readTestFile(folder_->file("SCOUT.TXT")), scoutsAfter);
    QCOMPARE(Prefs().ScoutFile, folder_->path() + "/SCOUT.TXT");
    // The preferences name the scout file once, when there was none.
    QCOMPARE(saves_, scoutsBefore.isNull() ? 1 : 0);
    // Every club's coaching history made with its records, or empty without any.
    for (const QString& code : codes) {
        const QByteArray history = readTestFile(folder_->file(code + "HST.TXT"));
        QVERIFY(QFileInfo(folder_->file(code + "HST.TXT")).isFile());
        if (code == u"NBU") {
            QCOMPARE(history, expectedCoachingBytes());
        } else if (code == u"RVA") {
            QCOMPARE(history.size(), HistoryFile::kCoachingRecordLength);
        } else {
            QCOMPARE(history, QByteArray(""));
        }
    }
}

// Folders stand where NBUHST.TXT and SCOUT.TXT should be, so neither can be written. RVA and OLS
// have their own history files, and those must still be made.
void TestWeeklyReports::scoutFileNotWritable() {
    addClub("Northbridge United", "NBU", demo::demoReportLines());
    addClub("Riverside Athletic", "RVA", kShortReport);
    addClub("Olsen Town", "OLS", kScoutingReport);
    // Folders where a history and the scout file should be.
    QVERIFY(QDir().mkpath(folder_->file("NBUHST.TXT")));
    QVERIFY(QDir().mkpath(folder_->file("SCOUT.TXT")));
    Prefs().ScoutFile = folder_->file("SCOUT.TXT");
    Prefs().Warnings = 2;
    state().SameTurn = false;
    ProcessWeeklyReports();
    // Club by club, each file once: the scout file, which every club adds to, only for the
    // first club.
    QStringList texts;
    for (const auto& message : shown()) {
        if (message.title == u"History not saved") {
            // Only the text before the first colon is kept, since the reason after it depends on
            // the platform.
            texts << message.text.section(':', 0, 0);
        }
    }
    const QString coaching = "This week's coaching results could not be added to NBUHST.TXT";
    const QString scouts = "This week's scout reports could not be added to SCOUT.TXT";
    // One message for NBU's history and one for the scout file. The failures of RVA and OLS to add
    // scouts repeat neither.
    QCOMPARE(texts, (QStringList{coaching, scouts}));
    // RVA's own history still gets its one record.
    QCOMPARE(readTestFile(folder_->file("RVAHST.TXT")).size(), HistoryFile::kCoachingRecordLength);
    QCOMPARE(readTestFile(folder_->file("OLSHST.TXT")), QByteArray(""));
}

// Every club adds its reports to the one scout file: when the disk is full, the manager hears
// it once, however many clubs had something to add.
void TestWeeklyReports::scoutFileOnAFullDiskToldOnce() {
    // Each of the three clubs has a scout report to add. Their empty history files exist before
    // the disk fills, and none of them has anything to coach, so the scout file is the only file
    // that must grow.
    FullDisk disk(folder_->path());
    for (const QString& code : {u"NBU"_s, u"OLS"_s, u"STM"_s}) {
        addClub("Club " + code, code, kScoutingReport);
        QVERIFY(writeTestFile(folder_->file(code + "HST.TXT"), QByteArray()));
    }
    const QByteArray earlier(HistoryFile::kScoutRecordLength, 'E');
    QVERIFY(writeTestFile(folder_->file("SCOUT.TXT"), earlier));
    Prefs().ScoutFile = folder_->file("SCOUT.TXT");
    Prefs().Warnings = 2;
    state().SameTurn = false;
    QVERIFY(disk.fill());
    ProcessWeeklyReports();
    QStringList texts;
    for (const auto& message : shown()) {
        if (message.title == u"History not saved") {
            texts << message.text;
        }
    }
    // The whole text is compared, reason included, and must appear once for the three clubs.
    QCOMPARE(texts, QStringList{"This week's scout reports could not be added to SCOUT.TXT: " +
                                disk.reason()});
    // The record already in the file is all that remains: nothing of this week's records is left
    // behind.
    QCOMPARE(readTestFile(folder_->file("SCOUT.TXT")), earlier);
}

// For each row, the club codes, a history file made beforehand (empty for none), the file expected
// to receive the records, how many clubs' records it gets, and a file that must not be created.
void TestWeeklyReports::coachingHistoryFoundInAnyCase_data() {
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("existing");  // a history there before, empty
    QTest::addColumn<QString>("history");   // the file that gets the records
    QTest::addColumn<int>("clubs");         // how many clubs' records it gets
    QTest::addColumn<QString>("absent");
    QTest::newRow("named in another case") << QStringList{"NBU"} << "nbuhst.txt"
                                           << "nbuhst.txt" << 1 << "NBUHST.TXT";
    // The first club's history is made during the scan; the second club's code names it in
    // another case, so it is found there too.
    QTest::newRow("made on the way, then met in another case")
        << QStringList{"abc", "ABC"} << QString() << "abcHST.TXT" << 2 << "ABCHST.TXT";
}

void TestWeeklyReports::coachingHistoryFoundInAnyCase() {
    QFETCH(QStringList, codes);
    QFETCH(QString, existing);
    QFETCH(QString, history);
    QFETCH(int, clubs);
    QFETCH(QString, absent);
    // Every club gets the demo report, so each adds the same three coaching records.
    for (const QString& code : codes) {
        addClub("Club " + code, code, demo::demoReportLines());
    }
    if (!existing.isEmpty()) {
        QVERIFY(writeTestFile(folder_->file(existing), QByteArray()));
    }
    Prefs().Warnings = 2;
    state().SameTurn = false;
    ProcessWeeklyReports();
    QCOMPARE(readTestFile(folder_->file(history)), expectedCoachingBytes().repeated(clubs));
    QVERIFY(!QFileInfo::exists(folder_->file(absent)));
    // The week taken in again after a crash: the shared file holds it already, for both clubs.
    ProcessWeeklyReports();
    QCOMPARE(readTestFile(folder_->file(history)), expectedCoachingBytes().repeated(clubs));
}

// For each row, whether the week was seen, whether CODES.TXT exists, whether adm.vlm must survive,
// how many messages are expected, and the first message's title.
void TestWeeklyReports::newWeekSteps_data() {
    QTest::addColumn<bool>("sameTurn");
    QTest::addColumn<bool>("codes");
    QTest::addColumn<bool>("admKept");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("title");
    // With CODES.TXT the refresh itself runs, and this folder has no statistics database.
    QTest::newRow("new week with CODES.TXT")
        << false << true << false << 1 << "Stats database not found";
    QTest::newRow("new week without CODES.TXT")
        << false << false << false << 1 << "Stats database not updated";
    QTest::newRow("same week") << true << false << true << 0 << "";
}

// Checks the status line, the removal of adm.vlm, the messages, and whether the memo window
// appears for a new week or a week already seen.
void TestWeeklyReports::newWeekSteps() {
    QFETCH(bool, sameTurn);
    QFETCH(bool, codes);
    QFETCH(bool, admKept);
    QFETCH(int, messages);
    QFETCH(QString, title);
    addClub("Northbridge United", "NBU", demo::demoReportLines());
    // An administration file of 3524 bytes, which a new week removes and a week already seen
    // keeps.
    QVERIFY(writeTestFile(folder_->file("adm.vlm"), QByteArray(3524, 'a')));
    if (codes) {
        // Written in lower case under "weekly", so CODES.TXT is found whatever the case of its
        // name.
        QVERIFY(writeTestFile(folder_->file("weekly/codes.txt"), "codes\r\n"));
    }
    // The start-up shows its steps on the welcome window's status line.
    QLabel* status = child<QLabel>(Welcome::instance(), "Status");
    const QString before = status->text();
    // Warnings 0 selects the memo window, so the memos are presented on a new week.
    Prefs().Warnings = 0;
    state().SameTurn = sameTurn;
    ProcessWeeklyReports();
    PresentWeeklyReports();
    // A new week leaves "Populating Stats Database" on the status line; a seen week does not touch
    // it.
    QCOMPARE(status->text(), sameTurn ? before : QString("Populating Stats Database"));
    QCOMPARE(QFile::exists(folder_->file("adm.vlm")), admKept);
    QCOMPARE(shown().size(), messages);
    if (messages) {
        QCOMPARE(shown().first().title, title);
    }
    if (!sameTurn && !codes) {
        QCOMPARE(shown().first().text,
                 QString("The statistics database was not updated with this week's data: the "
                         "file Weekly/CODES.TXT is missing.\r\n\r\nLoad the week's files again, "
                         "then refresh the statistics from the main menu."));
        QCOMPARE(shown().first().icon, platform::Icon::Warning);
    }
    // The load goes on to present the reports.
    QCOMPARE(MemoForm::instance().isVisible(), !sameTurn);
}

// Last week's entries left in adm.vlm would stand as this week's: the manager is told.
void TestWeeklyReports::lastWeeksAdminFileThatCannotGo() {
    // The administration file is held open by PinnedFile, so its removal fails. Its bytes must
    // stay as written, and a warning must explain that last week's entries would be sent again.
    addClub("Northbridge United", "NBU", demo::demoReportLines());
    const QByteArray entries(3524, 'a');
    QVERIFY(writeTestFile(folder_->file("adm.vlm"), entries));
    Prefs().Warnings = 2;
    state().SameTurn = false;
    PinnedFile held(folder_->file("adm.vlm"));
    QVERIFY(held.active());
    ProcessWeeklyReports();
    QCOMPARE(readTestFile(folder_->file("adm.vlm")), entries);
    QVERIFY(!shown().isEmpty());
    QCOMPARE(shown().first().title, QString("Administration entries not removed"));
    QCOMPARE(shown().first().icon, platform::Icon::Warning);
    QCOMPARE(
        shown().first().text,
        "Last week's administration entries could not be removed from adm.vlm: " + held.reason() +
            "\r\n\r\nUntil the file is removed they stand as this week's entries, and "
            "they would be sent with this week's administration.");
}

// Warnings 0 shows the memo window, but only on a new week. Warnings 1 shows the ticker on any
// week, and 2 shows neither.
void TestWeeklyReports::presentation_data() {
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("sameTurn");
    QTest::addColumn<bool>("memoShown");
    QTest::addColumn<bool>("tickerShown");
    QTest::newRow("memo, new week") << 0 << false << true << false;
    QTest::newRow("memo, same week") << 0 << true << false << false;
    QTest::newRow("ticker, new week") << 1 << false << false << true;
    QTest::newRow("ticker, same week") << 1 << true << false << true;
    QTest::newRow("off") << 2 << false << false << false;
}

void TestWeeklyReports::presentation() {
    QFETCH(int, warnings);
    QFETCH(bool, sameTurn);
    QFETCH(bool, memoShown);
    QFETCH(bool, tickerShown);
    addClub("Northbridge United", "NBU", demo::demoReportLines());
    QVERIFY(writeTestFile(folder_->file("Weekly/CODES.TXT"), "codes\r\n"));
    Prefs().Warnings = Integer(warnings);
    state().SameTurn = sameTurn;
    // A nonzero position shows that presenting the ticker sets it back to 0.
    state().TickerPos = 55;
    ProcessWeeklyReports();
    PresentWeeklyReports();
    QCOMPARE(platform::formLoaded<MemoForm>() && MemoForm::instance().isVisible(), memoShown);
    QCOMPARE(platform::formLoaded<TickerForm>() && TickerForm::instance().isVisible(), tickerShown);
    if (tickerShown) {
        QCOMPARE(state().TickerPos, 0);
        QVERIFY(child<platform::Timer>(TickerForm::instance(), "Timer1")->isEnabled());
    }
    if (warnings == 0) {
        // Filled on every load, shown only on a new week.
        MemoForm& memo = MemoForm::instance();
        QCOMPARE(memo.findChild<QLabel*>("To")->text(), QString("To: Northbridge United manager"));
        QCOMPARE(memo.findChild<QLabel*>("From")->text(), QString("From: Coaching department"));
        QCOMPARE(memo.findChild<QPlainTextEdit*>("txtMemo")->toPlainText(), kDemoMemos[0].first);
        QCOMPARE(memo.findChild<QLabel*>("MemoNum")->text(), QString("1 of 10"));
        QVERIFY(!memo.findChild<QPushButton*>("BtnPrevious")->isEnabled());
        QVERIFY(memo.findChild<QPushButton*>("BtnNext")->isEnabled());
        QCOMPARE(weeklyData().MemoShown, 1);
    }
}

// A blank preference or one naming a missing file is replaced by SCOUT.TXT in the program folder;
// an existing file is kept.
void TestWeeklyReports::scoutFileRepaired_data() {
    QTest::addColumn<QString>("scoutFile");
    QTest::addColumn<bool>("repaired");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("a missing file") << "gone/SCOUTS.TXT" << true;
    QTest::newRow("an existing file") << "MYSCOUT.TXT" << false;
}

void TestWeeklyReports::scoutFileRepaired() {
    QFETCH(QString, scoutFile);
    QFETCH(bool, repaired);
    addClub("Northbridge United", "NBU", demo::demoReportLines());
    addClub("Riverside Athletic", "RVA", kShortReport);
    // Only the kept case needs a file made in advance.
    if (!repaired) {
        QVERIFY(writeTestFile(folder_->file(scoutFile), QByteArray()));
    }
    Prefs().ScoutFile = scoutFile.isEmpty() ? QString() : folder_->file(scoutFile);
    Prefs().Warnings = 2;
    ProcessWeeklyReports();
    const QString expected = repaired ? folder_->path() + "/SCOUT.TXT" : folder_->file(scoutFile);
    QCOMPARE(Prefs().ScoutFile, expected);
    // A replaced name is both applied and saved once; a kept one causes neither signal.
    QCOMPARE(saves_, repaired ? 1 : 0);
    QCOMPARE(applies_, repaired ? 1 : 0);
    // Created empty on a reload of the same week, as both coaching history files are.
    QVERIFY(QFileInfo(expected).isFile());
    QCOMPARE(QFileInfo(expected).size(), 0);
    QVERIFY(QFileInfo(folder_->file("NBUHST.TXT")).isFile());
    QVERIFY(QFileInfo(folder_->file("RVAHST.TXT")).isFile());
}

// A folder in place of NBUHST.TXT makes its write fail. Every message other than the missing
// statistics database must be about that file. The memos and the scout file are handled as usual.
void TestWeeklyReports::historyWriteFailureIsReported() {
    addClub("Northbridge United", "NBU", demo::demoReportLines());
    QVERIFY(QDir().mkpath(folder_->file("NBUHST.TXT")));  // a folder where the file should be
    QVERIFY(writeTestFile(folder_->file("Weekly/CODES.TXT"), "codes\r\n"));
    Prefs().Warnings = 2;
    state().SameTurn = false;
    ProcessWeeklyReports();
    QVERIFY(!shown().isEmpty());
    int historyMessages = 0;
    for (const auto& message : shown()) {
        if (message.title == QString("Stats database not found")) {
            continue;  // this folder has no statistics database
        }
        QCOMPARE(message.title, QString("History not saved"));
        QVERIFY(message.text.contains("NBUHST.TXT"));
        ++historyMessages;
    }
    QVERIFY(historyMessages > 0);
    QCOMPARE(weeklyData().MemoCount(), kDemoMemos.size());
    QCOMPARE(readTestFile(folder_->file("SCOUT.TXT")), expectedScoutBytes());
}

// 600 report lines, each of which becomes a memo; all must be kept, and number 600, counted from
// 1, is the last line.
void TestWeeklyReports::memosHaveNoUpperBound() {
    QStringList report{"Orderform processed"};
    for (int i = 1; i <= 600; ++i) {
        report.append(QString("Note %1 from the training ground").arg(i));
    }
    addClub("Northbridge United", "NBU", report);
    Prefs().Warnings = 2;
    ProcessWeeklyReports();
    QCOMPARE(weeklyData().MemoCount(), 600);
    QCOMPARE(weeklyData().memo(600).MemoText, QString("Note 600 from the training ground"));
}

// Nine clicks on Next take the memo window from memo 1 to memo 10, where Next is disabled; one
// click on Previous goes back to 9.
void TestWeeklyReports::memoButtonsAndTicker() {
    addClub("Northbridge United", "NBU", demo::demoReportLines());
    QVERIFY(writeTestFile(folder_->file("Weekly/CODES.TXT"), "codes\r\n"));
    Prefs().Warnings = 0;
    state().SameTurn = false;
    ProcessWeeklyReports();
    PresentWeeklyReports();
    MemoForm& memo = MemoForm::instance();
    auto* next = memo.findChild<QPushButton*>("BtnNext");
    auto* previous = memo.findChild<QPushButton*>("BtnPrevious");
    for (int i = 0; i < 9; ++i) {
        QTest::mouseClick(next, Qt::LeftButton);
    }
    QCOMPARE(memo.findChild<QLabel*>("MemoNum")->text(), QString("10 of 10"));
    QCOMPARE(memo.findChild<QLabel*>("From")->text(), QString("From: First team coach"));
    QVERIFY(!next->isEnabled());
    QVERIFY(previous->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(weeklyData().MemoShown, 9);
    // The window image is saved for inspection beside the test output; nothing is compared with
    // it.
    memo.grab().save(testOutputFolder() + "/memo_window.png");

    // The ticker shows 100 characters from TickerPos on, 0 counting as 1.
    TickerForm& ticker = TickerForm::instance();
    // Position 0 is read as 1: the box shows the first 100 characters, and the position then
    // stands at 2.
    state().TickerPos = 0;
    ticker.Timer1_Timer();
    auto* box = ticker.findChild<QLineEdit*>("txtTicker");
    QCOMPARE(box->text(), state().TickerText.left(100));
    QCOMPARE(state().TickerPos, 2);
    // With the ticker text 500 long, position 497 leaves characters 497 to 500, the last four.
    // They are padded with 96 blanks to the box's width of 100.
    state().TickerPos = int(state().TickerText.size()) - 3;
    ticker.Timer1_Timer();
    QCOMPARE(box->text(), state().TickerText.right(4) + QString(96, u' '));
}

// Running makeDemoGame twice must leave the squad sheet with the demo report inserted once between
// its head and tail, and must create the four weekly files.
void TestWeeklyReports::demoGameWeeklyFiles() {
    const QString sheet = folder_->file("Squadsheets/NBUSQUAD.TXT");
    QVERIFY(writeTestFile(sheet, platform::joinLines(kSheetHead + kSheetTail)));
    QVERIFY(demo::makeDemoGame(folder_->path()));
    QVERIFY(demo::makeDemoGame(folder_->path()));  // a second run adds no second report
    const auto lines = platform::readLines(sheet);
    QVERIFY(lines);
    QCOMPARE(*lines, kSheetHead + demo::demoReportLines() + kSheetTail);
    for (const char* name : {"CLUBSQUA.TXT", "EMAILS.TXT", "NEWS.TXT", "TRANSFER.TXT"}) {
        QVERIFY2(QFileInfo(folder_->file(QString("Weekly/") + name)).isFile(), name);
    }
}

// Creates the application object the widgets need and runs every private slot of
// TestWeeklyReports.
QTEST_MAIN(TestWeeklyReports)
#include "tst_weekly_reports.moc"
