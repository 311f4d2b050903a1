/*
 * Tests the viewer's small conversions: position numbers to codes, club codes to names and back
 * through the shared model's club table, sorted combo-box filling, locale-independent date text,
 * the team-list progress value and SQL with its marks filled in. Every test function except
 * shownDates is data-driven: the _data function lists rows and the test fetches them. The club
 * look-ups need fillClubTable before each call. cleanup resets the model afterwards, so no table
 * rows carry into the next test.
 */
#include <QtTest>

#include <QComboBox>

#include "viewer/clubs/ViewerLists.h"
#include "viewer/window/ViewerClubTable.h"
#include "viewer/window/ViewerModel.h"
#include "viewer/window/ViewerSubs.h"
#include "viewer/window/forms/ViewerControls.h"

// The small conversions and look-ups every view of the viewer leans on.
class TestViewerSubs : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function; fillClubTable writes into the shared model's club table, and
    // this empties it again.
    void cleanup() { viewerModel().reset(); }
    void positionCode_data();
    void positionCode();
    void clubNameFromCode_data();
    void clubNameFromCode();
    void clubCodeFromName_data();
    void clubCodeFromName();
    void sortedLists_data();
    void sortedLists();
    void shownDates();
    void teamListProgress_data();
    void teamListProgress();
    void sqlWithLiterals_data();
    void sqlWithLiterals();
};

void TestViewerSubs::positionCode_data() {
    QTest::addColumn<QVariant>("number");
    QTest::addColumn<QString>("code");
    // Together the rows show that 1 to 10 map whether given as an integer, a real, or text with
    // blanks around it or characters after its number. Zero, eleven, fractions, negatives, empty
    // text, no value and text starting with a letter all give "?".
    QTest::newRow("number 1") << QVariant(1) << "AGKP";
    QTest::newRow("text 1") << QVariant("1") << "AGKP";
    QTest::newRow("stored real 3.0") << QVariant(3.0) << "DEFC";
    QTest::newRow("text with blanks after") << QVariant("7  ") << "MIDR";
    QTest::newRow("text with blanks before") << QVariant(" 8") << "STRL";
    QTest::newRow("text 1.0") << QVariant("1.0") << "AGKP";
    QTest::newRow("leading number of a text") << QVariant("9x") << "STRC";
    QTest::newRow("10") << QVariant(10) << "STRR";
    QTest::newRow("0") << QVariant(0) << "?";
    QTest::newRow("11") << QVariant(11) << "?";
    QTest::newRow("fraction") << QVariant(2.5) << "?";
    QTest::newRow("fraction as text") << QVariant("1.5") << "?";
    QTest::newRow("negative") << QVariant(-2) << "?";
    QTest::newRow("empty text") << QVariant("") << "?";
    QTest::newRow("no value") << QVariant() << "?";
    QTest::newRow("letters first") << QVariant("x1") << "?";
}

void TestViewerSubs::positionCode() {
    QFETCH(QVariant, number);
    QFETCH(QString, code);
    QCOMPARE(PositionCodeFromNumber(number), code);
}

namespace {

// Clears the model's club table and, unless `empty`, fills it with five rows; the look-up tests
// below rely on these exact rows.
void fillClubTable(bool empty) {
    ViewerClubTable& table = viewerModel().ClubTable;
    table.clear();
    if (empty) {
        return;
    }
    table.add("KLR", "King's Lynn Rovers");
    table.add("AV", "Ash Vale");
    // ClubCodeFromName must return "AV", not "AV2", for this name.
    table.add("AV2", "Ash Vale");  // the same name twice: the first row answers
    table.add("abc", "Lower Case");
    table.add("LONGCODE", "Kingsbridge Athletic Reserves");  // both cut to their widths
}

}  // namespace

void TestViewerSubs::clubNameFromCode_data() {
    QTest::addColumn<bool>("emptyTable");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    // Codes are matched at a width of five and names are given back padded to twenty: "King's Lynn
    // Rovers" is 18 characters, so two blanks follow.
    QTest::newRow("padded code") << false << "KLR  "
                                 << "King's Lynn Rovers  ";
    // The match is exact on the padded code, so the bare three letters miss, as does a code in
    // another case.
    QTest::newRow("unpadded code") << false << "KLR"
                                   << "?";
    QTest::newRow("other case") << false << "klr  "
                                << "?";
    QTest::newRow("lower-case code as stored") << false << "abc  "
                                               << "Lower Case          ";
    // "LONGCODE" is stored as its first five letters and the name as its first twenty, so only the
    // cut code finds it, and the eight-letter one does not.
    QTest::newRow("cut code and name") << false << "LONGC"
                                       << "Kingsbridge Athletic";
    QTest::newRow("whole long code") << false << "LONGCODE"
                                     << "?";
    QTest::newRow("empty code") << false << ""
                                << "?";
    QTest::newRow("empty table") << true << "KLR  "
                                 << "?";
}

void TestViewerSubs::clubNameFromCode() {
    QFETCH(bool, emptyTable);
    QFETCH(QString, code);
    QFETCH(QString, name);
    fillClubTable(emptyTable);
    QCOMPARE(ClubNameFromCode(code), name);
}

void TestViewerSubs::clubCodeFromName_data() {
    QTest::addColumn<bool>("emptyTable");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    // The name match ignores case and blanks around it, but must cover the whole stored name; the
    // code comes back padded to five.
    QTest::newRow("exact") << false << "King's Lynn Rovers"
                           << "KLR  ";
    QTest::newRow("lower case with blanks around") << false << "  king's lynn rovers "
                                                   << "KLR  ";
    QTest::newRow("two rows of one name") << false << "ASH VALE"
                                          << "AV   ";
    QTest::newRow("part of a name") << false << "Ash"
                                    << "?";
    // The stored name is the 20-character cut, so the full 29-character name no longer matches.
    QTest::newRow("name as stored, cut") << false << "kingsbridge athletic"
                                         << "LONGC";
    QTest::newRow("name longer than stored") << false << "Kingsbridge Athletic Reserves"
                                             << "?";
    QTest::newRow("empty table") << true << "Ash Vale"
                                 << "?";
}

void TestViewerSubs::clubCodeFromName() {
    QFETCH(bool, emptyTable);
    QFETCH(QString, name);
    QFETCH(QString, code);
    fillClubTable(emptyTable);
    QCOMPARE(ClubCodeFromName(name), code);
}

void TestViewerSubs::sortedLists_data() {
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("shown");
    // Entries starting with "<" come before every name here; "alpha" before "Beta" shows the names
    // are not ordered by raw character code.
    QTest::newRow("first entries above every name") << QStringList{"Zeta",
                                                                   "<All League Games>",
                                                                   "alpha",
                                                                   "<<All Games>>",
                                                                   "Beta",
                                                                   "<All Cup Games>",
                                                                   "<All Competitive Games>"}
                                                    << QStringList{"<<All Games>>",
                                                                   "<All Competitive Games>",
                                                                   "<All Cup Games>",
                                                                   "<All League Games>",
                                                                   "alpha",
                                                                   "Beta",
                                                                   "Zeta"};
    // "_Under" before "Apple" and "Ärzte United" last fit an order by character code with letters
    // taken as lower case, whatever the locale.
    QTest::newRow("character codes, not the locale")
        << QStringList{"Ärzte United", "zebra", "Apple", " Lead", "10 Men", "_Under"}
        << QStringList{" Lead", "10 Men", "_Under", "Apple", "zebra", "Ärzte United"};
    // Names equal apart from case keep every spelling and fall in one order, upper case first.
    QTest::newRow("case kept, one fixed order")
        << QStringList{"tom harker", "Tom Harker", "TOM HARKER"}
        << QStringList{"TOM HARKER", "Tom Harker", "tom harker"};
}

void TestViewerSubs::sortedLists() {
    QFETCH(QStringList, added);
    QFETCH(QStringList, shown);
    // Both ways of filling a box, the whole list at once and one entry at a time, must give the
    // same order.
    QComboBox filled;
    fillSorted(&filled, added);
    QComboBox grown;
    for (const QString& entry : added) {
        addSorted(&grown, entry);
    }
    for (const QComboBox* combo : {&filled, &grown}) {
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i) {
            entries.append(combo->itemText(i));
        }
        QCOMPARE(entries, shown);
    }
}

void TestViewerSubs::shownDates() {
    // Day first whatever the desktop's locale: a month-first or a dotted one changes nothing.
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        QLocale::setDefault(locale);
        QCOMPARE(ShownDateText(QDate(2005, 12, 25)), QString("25/12/2005"));
        // Day and month keep their leading zeros in every locale.
        QCOMPARE(ShownDateText(QDate(2006, 2, 1)), QString("01/02/2006"));
    }
    QLocale::setDefault(before);
}

void TestViewerSubs::teamListProgress_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("clubs");
    QTest::addColumn<int>("progress");
    QTest::newRow("first of three") << 1 << 3 << 46;  // 20 + 0.8 x 33
    QTest::newRow("last row, every club played") << 3 << 3 << 100;
    // Row 2 of 3 is 66 per cent in whole numbers; 20 + 0.8 x 66 = 72.8 is cut to 72.
    QTest::newRow("last row, a club never played") << 2 << 3 << 72;
    // 100 / 180 is 0 in whole numbers, so the value stays at its base of 20.
    QTest::newRow("one club of 180") << 1 << 180 << 20;
    // Four of three would be 133 per cent, giving 126; the value is held at 100.
    QTest::newRow("more rows than clubs") << 4 << 3 << 100;
}

void TestViewerSubs::teamListProgress() {
    QFETCH(int, row);
    QFETCH(int, clubs);
    QFETCH(int, progress);
    QCOMPARE(TeamListProgress(row, clubs), progress);
}

void TestViewerSubs::sqlWithLiterals_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("text");
    // Each "?" takes the next value in order. Numbers are written in full without quotes, and text
    // goes in single quotes with each quote inside doubled.
    QTest::newRow("code and club")
        << "SELECT * FROM T WHERE MatchCode = ? AND Club = ?" << QVariantList{16777217, "O'H"}
        << "SELECT * FROM T WHERE MatchCode = 16777217 AND Club = 'O''H'";
    // A date becomes ISO yyyy-MM-dd text in quotes.
    QTest::newRow("ISO date") << "WHERE Date = ? AND League = ?"
                              << QVariantList{QDate(2025, 8, 9), 1}
                              << "WHERE Date = '2025-08-09' AND League = 1";
    // Marks with no value left over stay as "?".
    QTest::newRow("fewer values than marks")
        << "a = ? AND b = ?" << QVariantList{2} << "a = 2 AND b = ?";
}

void TestViewerSubs::sqlWithLiterals() {
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(QString, text);
    QCOMPARE(SqlWithLiterals(sql, values), text);
}

// Makes the test program's main function; the moc include below is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestViewerSubs)
#include "tst_viewer_subs.moc"
