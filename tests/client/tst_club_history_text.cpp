/*
 * Tests the helpers behind the club history without a database or window: position texts, sort
 * keys, the rule that starts a new season, and number formatting. Each check is table-driven
 * through its _data rows and runs without a GUI.
 */
#include <QtTest>

#include "client/stats/ClubHistory.h"

// The texts and the season rule of the club history, without a database or a window.
class TestClubHistoryText : public QObject {
    Q_OBJECT
private slots:
    void makePosition_data();
    void makePosition();
    void sortDateOrdersAsDates();
    void seasonRule_data();
    void seasonRule();
    void numbers_data();
    void numbers();
};

// Positions 1 and 2 have words. The others take ordinal suffixes, with 11 to 13 ending in th and
// 21 to 23 in st, nd and rd.
void TestClubHistoryText::makePosition_data() {
    QTest::addColumn<double>("position");
    QTest::addColumn<QString>("expected");
    const struct {
        double p;
        const char* text;
    } rows[] = {{1, "Champions"}, {2, "Runners up"}, {3, "3rd"},   {4, "4th"},     {10, "10th"},
                {11, "11th"},     {12, "12th"},      {13, "13th"}, {19, "19th"},   {20, "20th"},
                {21, "21st"},     {22, "22nd"},      {23, "23rd"}, {101, "101st"}, {111, "111st"}};
    for (const auto& r : rows) {
        QTest::addRow("%g", r.p) << r.p << QString::fromLatin1(r.text);
    }
}

// MakePosition must give the same text for the number and for its text form.
void TestClubHistoryText::makePosition() {
    QFETCH(double, position);
    QFETCH(QString, expected);
    QCOMPARE(MakePosition(position), expected);
    QCOMPARE(MakePosition(QString::number(position)), expected);
}

// Keys are yyyyMMdd with zero-padded month and day, so plain string comparison orders them as
// dates.
void TestClubHistoryText::sortDateOrdersAsDates() {
    QCOMPARE(SortDate(QDate(2006, 2, 1)), QString("20060201"));
    QCOMPARE(SortDate(QDate(2005, 12, 25)), QString("20051225"));
    // Day-first texts would put 25 Dec 2005 after 1 Feb 2006; the keys must not.
    QVERIFY(SortDate(QDate(2005, 12, 25)) < SortDate(QDate(2006, 2, 1)));
    QVERIFY(SortDate(QDate(1999, 12, 31)) < SortDate(QDate(2000, 1, 1)));
}

// A new season starts when nothing is listed yet or the date is more than 60 days after the last
// listed one. From 1 May to 30 June is 30 + 30 = 60 days, still the same season, while 1 July is
// 61 days and starts a new one.
void TestClubHistoryText::seasonRule_data() {
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("starts");
    QTest::newRow("nothing listed yet") << QDate() << QDate(2005, 5, 1) << true;
    QTest::newRow("next week") << QDate(2005, 5, 1) << QDate(2005, 5, 8) << false;
    QTest::newRow("exactly 60 days") << QDate(2005, 5, 1) << QDate(2005, 6, 30) << false;
    QTest::newRow("61 days") << QDate(2005, 5, 1) << QDate(2005, 7, 1) << true;
    QTest::newRow("a year on") << QDate(2005, 5, 1) << QDate(2006, 5, 1) << true;
    QTest::newRow("same date") << QDate(2005, 5, 1) << QDate(2005, 5, 1) << false;
}

void TestClubHistoryText::seasonRule() {
    QFETCH(QDate, last);
    QFETCH(QDate, date);
    QFETCH(bool, starts);
    // An invalid QDate in a row is passed as an empty optional.
    const std::optional<QDate> lastListed = last.isValid() ? std::optional(last) : std::nullopt;
    QCOMPARE(StartsNewSeason(lastListed, date), starts);
}

// Whole values print with no decimal part and no exponent, as 1234567 shows; a fraction keeps its
// digits.
void TestClubHistoryText::numbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 85.0 << "85";
    QTest::newRow("fraction") << 85.5 << "85.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative") << -3.0 << "-3";
    QTest::newRow("large") << 1234567.0 << "1234567";
}

void TestClubHistoryText::numbers() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(HistoryNumber(value), text);
}

QTEST_GUILESS_MAIN(TestClubHistoryText)
#include "tst_club_history_text.moc"
