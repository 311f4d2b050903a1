#include <QRandomGenerator>
#include <QtTest>

#include <optional>
#include <vector>

#include "client/files/TurnWeek.h"

Q_DECLARE_METATYPE(std::optional<TurnWeek>)
Q_DECLARE_METATYPE(RecordedTurn)

namespace {

// A turn line as a squad sheet holds it: the stars that end the portrait table, a blank, and what
// the game master's program writes after them.
QString turnLine(const QString& turn) {
    return QString(40, u'*') + u' ' + turn;
}

std::optional<TurnWeek> week(int day, int month, int year = 2026, int number = 0) {
    return TurnWeek{QDate(year, month, day), number > 0 ? std::optional(number) : std::nullopt};
}

const std::optional<TurnWeek> kNoWeek;

// One date the generator wrote into a line, where it stands.
struct DateWritten {
    qsizetype start = 0;
    qsizetype end = 0;
    QDate date;
};

// A line made for the model, with what the model needs to know of it.
struct GeneratedLine {
    QString line;
    std::vector<DateWritten> dates;  // in the order they stand
    qsizetype turnAt = -1;           // where "Turn" and its number begin, -1 for none
    int turnNumber = 0;
};

// Writes a date the way some game master's program might: one or two digits for day and month, a
// year of four digits or of two.
QString dateText(const QDate& date, QRandomGenerator& random) {
    const auto part = [&](int value) {
        return value < 10 && random.bounded(2) == 0 ? QString::number(value)
                                                    : QString("%1").arg(value, 2, 10, QChar('0'));
    };
    const QString year =
        random.bounded(3) == 0 ? QString::number(date.year() % 100) : QString::number(date.year());
    return part(date.day()) + u'/' + part(date.month()) + u'/' + year;
}

GeneratedLine generateLine(QRandomGenerator& random) {
    GeneratedLine made;
    QString text = QString(40, u'*') + u' ';
    const auto addDate = [&](const QDate& date) {
        const QString written = dateText(date, random);
        made.dates.push_back({text.size(), text.size() + written.size(), date});
        text += written;
    };
    const QDate base(2026, 6, 19);
    const QDate day = base.addDays(random.bounded(-400, 400));
    // The run's own date printed before the turn.
    if (random.bounded(3) == 0) {
        text += QStringLiteral("Printed ");
        addDate(day.addDays(-random.bounded(0, 3)));
        text += u' ';
    }
    addDate(day);
    const QStringList between = {" ", "", "  ", " S5 ", "\t"};
    const QString gap = between[random.bounded(int(between.size()))];
    switch (random.bounded(5)) {
        case 0:
        case 1: {
            text += gap;
            const QStringList words = {"Turn", "TURN", "turn"};
            made.turnAt = text.size();
            made.turnNumber = random.bounded(1, 400);
            text += words[random.bounded(int(words.size()))] +
                    (random.bounded(3) == 0 ? QString() : QStringLiteral(" ")) +
                    QString::number(made.turnNumber);
            break;
        }
        case 2:
            // Words that hold no turn number.
            text += QStringLiteral(" Round ") + QString::number(random.bounded(1, 60));
            break;
        case 3:
            text += QStringLiteral(" Return ") + QString::number(random.bounded(1, 9));
            break;
        default:
            break;
    }
    switch (random.bounded(4)) {
        case 0:
            text += QStringLiteral(" VDL");
            break;
        case 1:
            text += QStringLiteral(" Valmora Premier League");
            break;
        case 2:
            text += QStringLiteral(" due ");
            addDate(day.addDays(7));
            break;
        default:
            break;
    }
    text += QString(random.bounded(4), u' ');
    made.line = text;
    return made;
}

bool onlyStarsAndBlanks(QStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == u'*' || c == u' ' || c == u'\t'; });
}

// The rules, told with what the generator knows of where each date stands: the week's date is the
// one the identifier (the last 22 characters, blanks after them aside) begins with, stars and
// blanks before it aside, or that the cut runs through; where it begins with none, the line's
// first date. The number is that of the "Turn" written after the date.
std::optional<TurnWeek> modelWeek(const GeneratedLine& made) {
    QString line = made.line;
    while (!line.isEmpty() && line.back().isSpace()) {
        line.chop(1);
    }
    const qsizetype cut = std::max<qsizetype>(0, line.size() - 22);
    const DateWritten* taken = &made.dates.front();
    for (const DateWritten& date : made.dates) {
        const bool begins =
            date.start >= cut && onlyStarsAndBlanks(QStringView(line).mid(cut, date.start - cut));
        if (begins || (date.start < cut && cut < date.end)) {
            taken = &date;
            break;
        }
    }
    const bool numbered = made.turnAt >= taken->end;
    return TurnWeek{taken->date, numbered ? std::optional(made.turnNumber) : std::nullopt};
}

}  // namespace

// The week of a turn line, and how two weeks stand to each other: the week is the date the turn
// identifier begins with, read once from the whole line, and a turn number tells two turns of one
// date apart.
class TestTurnWeek : public QObject {
    Q_OBJECT
private slots:
    void turnLineGivesTheWeek_data();
    void turnLineGivesTheWeek();
    void weekReadOverGeneratedLines();
    void weeksComparedOverGeneratedWeeks();
    void recordedTurnJudged_data();
    void recordedTurnJudged();
    void weekTexts_data();
    void weekTexts();
    void turnWithItsWeek_data();
    void turnWithItsWeek();
    void turnIdFitsItsWeek_data();
    void turnIdFitsItsWeek();
};

void TestTurnWeek::turnLineGivesTheWeek_data() {
    QTest::addColumn<QString>("turn");  // what follows the stars and a blank
    QTest::addColumn<std::optional<TurnWeek>>("week");
    const auto june19 = week(19, 6);
    QTest::newRow("the game master's own") << "19/06/2026 Turn 24 VDL" << week(19, 6, 2026, 24);
    QTest::newRow("no turn number") << "19/06/2026 Season5 W24" << june19;
    // The identifier is the line's last 22 characters: a date before it is the run's own.
    QTest::newRow("the run's date printed before the identifier")
        << "Printed 18/06/2026 19/06/2026 Season5 W24" << june19;
    QTest::newRow("printed a day later") << "Printed 19/06/2026 19/06/2026 Season5 W24" << june19;
    // The cut at 22 characters runs through the date: it is read whole.
    QTest::newRow("a turn past 99, the cut in the day")
        << "19/06/2026 Turn 124 VDL" << week(19, 6, 2026, 124);
    QTest::newRow("printed before, the cut after the day")
        << "Printed 18/06/2026 19/06/2026 Season5 W2456" << june19;
    QTest::newRow("printed before, the cut in the year")
        << "Printed 18/06/2026 19/06/2026 Season5 W24567890" << june19;
    // Words after the date are the game master's, another date among them too.
    QTest::newRow("the deadline after the date") << "12/06/2026 due 19/06/2026" << week(12, 6);
    QTest::newRow("the deadline after the date, cut")
        << "12/06/2026 due 19/06/2026 VDL" << week(12, 6);
    // The identifier begins with no date: the line's date is the week's.
    QTest::newRow("a league's name pushes the date out")
        << "19/06/2026 Turn 24 Valmora Premier League" << week(19, 6, 2026, 24);
    QTest::newRow("Turn run against the date") << "19/06/2026Turn 24" << week(19, 6, 2026, 24);
    QTest::newRow("Turn and its number run together")
        << "19/06/2026 Turn24 VDL" << week(19, 6, 2026, 24);
    QTest::newRow("a word that ends in turn") << "19/06/2026 Return 7" << june19;
    QTest::newRow("a year of two digits") << "19/06/26 Turn 24 VDL" << week(19, 6, 2026, 24);
    // No date that can be read.
    QTest::newRow("a date with dots") << "12.06.2026 Turn 23" << kNoWeek;
    QTest::newRow("a date year first") << "2026-06-12 Turn 23" << kNoWeek;
    QTest::newRow("a date without a year") << "12/06 Turn 23" << kNoWeek;
    QTest::newRow("a turn alone") << "Turn 23" << kNoWeek;
    QTest::newRow("stars only") << "" << kNoWeek;
    QTest::newRow("no such day") << "31/02/2026 Turn 24 VDL" << kNoWeek;
}

void TestTurnWeek::turnLineGivesTheWeek() {
    QFETCH(QString, turn);
    QFETCH(std::optional<TurnWeek>, week);
    QCOMPARE(ReadTurnLineWeek(turnLine(turn)), week);
    // Blanks after the turn are no part of it.
    QCOMPARE(ReadTurnLineWeek(turnLine(turn) + QStringLiteral("   ")), week);
}

// Lines the generator writes in many of the shapes a game master's program might, each held
// against the model of the rules.
void TestTurnWeek::weekReadOverGeneratedLines() {
    QRandomGenerator random(20261217);
    for (int i = 0; i < 5000; ++i) {
        const GeneratedLine made = generateLine(random);
        const std::optional<TurnWeek> expected = modelWeek(made);
        const std::optional<TurnWeek> read = ReadTurnLineWeek(made.line);
        QVERIFY2(read == expected,
                 qPrintable(QString("%1\nread %2, the rules give %3")
                                .arg(made.line, WeekText(read), WeekText(expected))));
    }
}

// Pairs of weeks a few days to a few weeks apart, numbered or not, each held against the rules:
// the same number within six days is one week; numbers that agree with the dates order them;
// without a number on both, the dates alone, a week or more apart; anything else is unsure.
void TestTurnWeek::weeksComparedOverGeneratedWeeks() {
    QRandomGenerator random(17122026);
    for (int i = 0; i < 5000; ++i) {
        const QDate day = QDate(2026, 6, 19).addDays(random.bounded(-200, 200));
        const int number = random.bounded(1, 60);
        const TurnWeek loaded{day, random.bounded(4) == 0 ? std::nullopt : std::optional(number)};
        const qint64 days = random.bounded(-20, 21);
        const int step = random.bounded(-2, 3);
        const TurnWeek other{day.addDays(days),
                             random.bounded(4) == 0 ? std::nullopt : std::optional(number + step)};
        WeekOrder expected;
        if (!loaded.number || !other.number) {
            expected = days == 0    ? WeekOrder::Same
                       : days >= 7  ? WeekOrder::Later
                       : days <= -7 ? WeekOrder::Earlier
                                    : WeekOrder::Unsure;
        } else if (step == 0) {
            expected = std::abs(days) <= 6 ? WeekOrder::Same : WeekOrder::Unsure;
        } else if (step > 0) {
            expected = days >= 0 ? WeekOrder::Later : WeekOrder::Unsure;
        } else {
            expected = days <= 0 ? WeekOrder::Earlier : WeekOrder::Unsure;
        }
        QVERIFY2(CompareWeeks(loaded, other) == expected,
                 qPrintable(QString("%1 against %2").arg(WeekText(loaded), WeekText(other))));
        QCOMPARE(IsSameWeek(loaded, other), expected == WeekOrder::Same);
        QCOMPARE(IsSameWeek(loaded, std::nullopt), false);
    }
}

void TestTurnWeek::recordedTurnJudged_data() {
    QTest::addColumn<RecordedTurn>("recorded");
    QTest::addColumn<QString>("turn");  // the sheets' turn line after the stars and a blank
    QTest::addColumn<int>("order");     // WeekOrder of the sheets' week to the turn recorded
    QTest::addColumn<bool>("same");     // RecordedTurnIsWeek
    const auto kept = [](const QString& id, const std::optional<TurnWeek>& w) {
        return RecordedTurn{id, w, true};
    };
    const auto unkept = [](const QString& id) { return RecordedTurn{id, {}, false}; };
    const int same = int(WeekOrder::Same);
    const int later = int(WeekOrder::Later);
    const int unsure = int(WeekOrder::Unsure);
    const int unknown = int(WeekOrder::Unknown);
    QTest::newRow("the same week kept") << kept("19/06/2026 Turn 24 VDL", week(19, 6, 2026, 24))
                                        << "19/06/2026 Turn 24 VDL" << same << true;
    // Equal identifiers are one week only where their weeks are.
    QTest::newRow("the same cut identifier, ten days on")
        << kept("9/06/2026 Turn 124 VDL", week(19, 6, 2026, 124)) << "29/06/2026 Turn 124 VDL"
        << unsure << false;
    QTest::newRow("the same identifier, a league's name")
        << kept("Valmora Premier League", week(12, 6, 2026, 23))
        << "19/06/2026 Turn 24 Valmora Premier League" << later << false;
    QTest::newRow("a deadline, the week kept") << kept("06/2026 due 19/06/2026", week(12, 6))
                                               << "19/06/2026 due 26/06/2026" << later << false;
    QTest::newRow("the week kept, sent again a day later")
        << kept("19/06/2026 Turn 24 VDL", week(19, 6, 2026, 24)) << "20/06/2026 Turn 24 VDL" << same
        << true;
    // No week on one side: nothing tells; the identifier alone says the start's "same".
    QTest::newRow("no week recorded, the same identifier")
        << kept("**********************", kNoWeek) << "" << unknown << true;
    QTest::newRow("no week recorded, another identifier")
        << kept("12.06.2026 Turn 23", kNoWeek) << "19.06.2026 Turn 24" << unknown << false;
    QTest::newRow("no week in the sheets")
        << kept("19/06/2026 Turn 24 VDL", week(19, 6, 2026, 24)) << "Turn 25" << unknown << false;
    // A turn recorded by a release that kept no week: read from the identifier's start.
    QTest::newRow("the release before, the same identifier")
        << unkept("19/06/2026 Turn 24 VDL") << "19/06/2026 Turn 24 VDL" << same << true;
    QTest::newRow("the release before, the next week")
        << unkept("19/06/2026 Turn 24 VDL") << "26/06/2026 Turn 25 VDL" << later << false;
    QTest::newRow("the release before, a deadline cut")
        << unkept("06/2026 due 19/06/2026") << "19/06/2026 due 26/06/2026" << unknown << false;
}

void TestTurnWeek::recordedTurnJudged() {
    QFETCH(RecordedTurn, recorded);
    QFETCH(QString, turn);
    QFETCH(int, order);
    QFETCH(bool, same);
    QString line = turnLine(turn);
    const SheetsTurn sheets{line.trimmed().right(22), line.right(22), ReadTurnLineWeek(line)};
    QCOMPARE(int(JudgeRecordedTurn(recorded, sheets)), order);
    QCOMPARE(RecordedTurnIsWeek(recorded, sheets), same);
}

void TestTurnWeek::weekTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<std::optional<TurnWeek>>("week");
    QTest::newRow("a week with its number")
        << "2026-06-19 turn 24" << true << week(19, 6, 2026, 24);
    QTest::newRow("a week without") << "2026-06-19" << true << week(19, 6);
    QTest::newRow("none") << "none" << true << kNoWeek;
    QTest::newRow("blanks around") << " 2026-06-19 turn 7 " << true << week(19, 6, 2026, 7);
    QTest::newRow("no such day") << "2026-02-31" << false << kNoWeek;
    QTest::newRow("a day first") << "19/06/2026" << false << kNoWeek;
    QTest::newRow("no number") << "2026-06-19 turn " << false << kNoWeek;
    QTest::newRow("a number that is not one") << "2026-06-19 turn 2x" << false << kNoWeek;
    QTest::newRow("a number too long") << "2026-06-19 turn 1234567890" << false << kNoWeek;
    QTest::newRow("a sign") << "2026-06-19 turn -3" << false << kNoWeek;
    QTest::newRow("other words") << "2026-06-19 round 3" << false << kNoWeek;
    QTest::newRow("empty") << "" << false << kNoWeek;
}

// The week as the program writes it into its own files, read back; anything else is no week kept.
void TestTurnWeek::weekTexts() {
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(std::optional<TurnWeek>, week);
    std::optional<TurnWeek> got;
    QCOMPARE(ReadWeekText(text, got), read);
    if (read) {
        QCOMPARE(got, week);
        QCOMPARE(WeekText(got), text.trimmed());
    }
}

void TestTurnWeek::turnWithItsWeek_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<RecordedTurn>("turn");
    QTest::newRow("with its week")
        << "19/06/2026 Turn 24 VDL [week 2026-06-19 turn 24]"
        << RecordedTurn{"19/06/2026 Turn 24 VDL", week(19, 6, 2026, 24), true};
    QTest::newRow("with no week") << "********************** [week none]"
                                  << RecordedTurn{"**********************", kNoWeek, true};
    QTest::newRow("blanks kept") << "  9/06/2026  Turn 24 [week 2026-06-19 turn 24]"
                                 << RecordedTurn{"  9/06/2026  Turn 24", week(19, 6, 2026, 24),
                                                 true};
    // As a release before this one stored it: the turn alone.
    QTest::newRow("the turn alone")
        << "19/06/2026 Turn 24 VDL" << RecordedTurn{"19/06/2026 Turn 24 VDL", kNoWeek, false};
    QTest::newRow("a week that does not read")
        << "19/06/2026 Turn 24 VDL [week 19/06/2026]"
        << RecordedTurn{"19/06/2026 Turn 24 VDL [week 19/06/2026]", kNoWeek, false};
}

void TestTurnWeek::turnWithItsWeek() {
    QFETCH(QString, text);
    QFETCH(RecordedTurn, turn);
    const RecordedTurn read = ReadTurnWithWeekText(text);
    QCOMPARE(read.id, turn.id);
    QCOMPARE(read.week, turn.week);
    QCOMPARE(read.weekKept, turn.weekKept);
    if (turn.weekKept) {
        QCOMPARE(TurnWithWeekText(turn.id, turn.week), text);
    }
}

// A week kept where nothing names the turn it was read with is taken only beside an identifier
// that reads as that week: an identifier changed since (another date, another number) or one
// that tells nothing (no date in it) does not take it.
void TestTurnWeek::turnIdFitsItsWeek_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<std::optional<TurnWeek>>("week");
    QTest::addColumn<bool>("fits");
    QTest::newRow("its own week") << "19/06/2026 Turn 24 VDL" << week(19, 6, 2026, 24) << true;
    QTest::newRow("last week's") << "19/06/2026 Turn 24 VDL" << week(12, 6, 2026, 23) << false;
    QTest::newRow("another turn of the date")
        << "19/06/2026 Turn 24 VDL" << week(19, 6, 2026, 25) << false;
    QTest::newRow("no number in the identifier")
        << "19/06/2026 Season5 W24" << week(19, 6, 2026, 24) << true;
    QTest::newRow("a turn past 99, the cut in the day")
        << "9/06/2026 Turn 124 VDL" << week(19, 6, 2026, 124) << true;
    QTest::newRow("a turn past 99, another day")
        << "9/06/2026 Turn 124 VDL" << week(29, 6, 2026, 124) << true;
    QTest::newRow("a turn past 99, last week's")
        << "9/06/2026 Turn 124 VDL" << week(12, 6, 2026, 123) << false;
    QTest::newRow("a league's name first") << "Premier 19/06/26 T24" << week(19, 6) << true;
    QTest::newRow("no date, a week") << "Premier League Turn 24" << week(19, 6, 2026, 24) << false;
    QTest::newRow("no date, no week") << "Premier League Turn 24" << kNoWeek << true;
    QTest::newRow("a date, no week") << "19/06/2026 Turn 24 VDL" << kNoWeek << false;
}

void TestTurnWeek::turnIdFitsItsWeek() {
    QFETCH(QString, id);
    QFETCH(std::optional<TurnWeek>, week);
    QFETCH(bool, fits);
    QCOMPARE(TurnIdFitsWeek(id, week), fits);
}

QTEST_GUILESS_MAIN(TestTurnWeek)
#include "tst_turn_week.moc"
