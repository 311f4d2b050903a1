/*
 * Checks MatchReplay, which loads a match report file and returns it one Step at a time. Each step
 * holds rows to show with their background and text colours, any pop-ups, an interval and an end
 * flag. The started helper writes report lines into a temporary folder, loads them, stops the run
 * on any load problem and calls start, and the first step after start shows the title row. The
 * functions cover which lines are passed over, how colour lines set the colours of later rows,
 * half time and pop-up words, pacing, load checks, the search helpers, and a loop over randomly
 * damaged copies of a hand-written report.
 */
#include <QtTest>

#include <QRandomGenerator>

#include "client/reports/MatchReplay.h"
#include "platform/TextFile.h"
#include "support/TestSupport.h"

namespace {

QString fixture(const QString& name) {
    // Reports kept with the sources under data/replay.
    return QStringLiteral(TEST_SOURCE_DIR "/data/replay/") + name;
}

QString colourText(ReplayColour c) {
    // Six upper-case hex digits padded with zeros, e.g. 0xFF0000 gives FF0000 and 0x1 gives
    // 000001.
    return QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0')).toUpper();
}

// A step as the grid and the pop-ups show it: "row text [back/text]" and "<Popup>".
QStringList shown(const MatchReplay::Step& step) {
    // Indexed by the pop-up's enum value, so this order has to follow that enum's order.
    static const char* names[] = {"Booking",      "SendingOff", "Goal",     "Corner",
                                  "Substitution", "Analysis",   "HalfTime", "FullTime"};
    QStringList out;
    for (const ReplayAction& a : step.actions) {
        if (a.popup) {
            out << QStringLiteral("<%1>").arg(QLatin1String(names[int(*a.popup)]));
        } else {
            out << QStringLiteral("%1 [%2/%3]").arg(a.row, colourText(a.back), colourText(a.text));
        }
    }
    // "(end)" is appended after the actions of the step that ends the report.
    if (step.ended) {
        out << QStringLiteral("(end)");
    }
    return out;
}

// A report of the given lines, loaded and started.
MatchReplay started(const ProgramFolderFixture& folder, const QStringList& lines) {
    // Every call writes to the same file name and overwrites what was there.
    const QString path = folder.file(QStringLiteral("Squadsheets/TEST#1.TXT"));
    writeTestFile(path, platform::joinLines(lines));
    MatchReplay replay;
    const MatchReplay::Check check = replay.load(path);
    // A load problem ends the whole run at once and prints the problem's text.
    if (!check.problem.isEmpty()) {
        qFatal("%s", qPrintable(check.problem));
    }
    replay.start();
    return replay;
}

const QString kTitle = QStringLiteral("Ash Vale v Harbour Town");
// The title row, and every later row until a colour pair changes them, shows back FFFFFF and text
// FF0000.
const QString kTitleRow = kTitle + QStringLiteral(" [FFFFFF/FF0000]");

}  // namespace

// How the replay reads a match report, line by line.
class TestMatchReplay : public QObject {
    Q_OBJECT
private slots:
    void lineRules_data();
    void lineRules();
    void halfTimeOncePerReplay();
    void handWrittenReport();
    void colourValue_data();
    void colourValue();
    void colourPairCutShortByTheEnd();
    void coloursCarryToTheNextReplay();
    void intervals();
    void loadChecks_data();
    void loadChecks();
    void searchWords_data();
    void searchWords();
    void garbledReportsNeverCrash();
};

void TestMatchReplay::lineRules_data() {
    QTest::addColumn<QStringList>("lines");     // after the title line
    QTest::addColumn<QStringList>("expected");  // what the step after the title shows

    const QString white = QStringLiteral(" [FFFFFF/FF0000]");
    const QString next = QStringLiteral("next line");
    QTest::newRow("a plain line is shown")
        << QStringList{"Kick off"} << QStringList{"Kick off" + white};
    QTest::newRow("the home club's statistics are passed over")
        << QStringList{"Ash Vale, 55 per cent", next} << QStringList{next + white};
    QTest::newRow("the home club without a comma is shown")
        << QStringList{"Ash Vale 55 per cent"} << QStringList{"Ash Vale 55 per cent" + white};
    // Markers are passed over only when they are the whole line in upper case; "HG " is trimmed
    // and shown, and "hg" is shown as it is.
    for (const char* marker : {"M", "A", "H", "HG", "HS", "HH", "AS", "AG", "AH"}) {
        QTest::newRow(qPrintable(QStringLiteral("marker %1 is passed over").arg(marker)))
            << QStringList{marker, next} << QStringList{next + white};
    }
    QTest::newRow("a marker with blanks is shown")
        << QStringList{"HG "} << QStringList{"HG" + white};
    QTest::newRow("lower-case marker is shown") << QStringList{"hg"} << QStringList{"hg" + white};
    // A breakdown phrase anywhere inside the line is enough to pass the line over.
    for (const char* phrase :
         {"Last ten minutes possession", "Broken down as follows", "Home def - away att",
          "Home mid - away mid", "Home att - away def", "minutes gone", "Possession breakdowns"}) {
        QTest::newRow(qPrintable(QStringLiteral("breakdown '%1' is passed over").arg(phrase)))
            << QStringList{QStringLiteral("x ") + phrase + QStringLiteral(" y"), next}
            << QStringList{next + white};
    }
    // Minute 45 does not count as past half time; the first line with a minute above 45 raises
    // HalfTime ahead of its own row.
    QTest::newRow("minute 45 is no half time") << QStringList{"45 mins - Ash Vale 0 - 0"}
                                               << QStringList{"45 mins - Ash Vale 0 - 0" + white};
    QTest::newRow("the first minute past 45 is half time, then shown")
        << QStringList{"46 mins - Ash Vale 0 - 0"}
        << QStringList{"<HalfTime>", "46 mins - Ash Vale 0 - 0" + white};
    QTest::newRow("half time on a line then passed over")
        << QStringList{"47 mins - minutes gone", next} << QStringList{"<HalfTime>", next + white};
    // Two &H lines are read as one step with no row, and words on the second line still raise
    // their pop-ups.
    QTest::newRow("a colour pair shows no row")
        << QStringList{"&H0000FF00&", "&H000000FF&", next} << QStringList{};
    QTest::newRow("a colour pair's second line opens pop-ups")
        << QStringList{"&H0000FF00&", "&H000000FF& booked", next} << QStringList{"<Booking>"};
    QTest::newRow("booked") << QStringList{"Ray Dunn has been booked"}
                            << QStringList{"Ray Dunn has been booked" + white, "<Booking>"};
    // Words are matched regardless of case, but a line that also says "this season" in any case
    // raises no booking or sending-off pop-up.
    QTest::newRow("booked this season")
        << QStringList{"Ray Dunn was booked 3 times this season"}
        << QStringList{"Ray Dunn was booked 3 times this season" + white};
    QTest::newRow("sent off in capitals")
        << QStringList{"Marco Vitti has been SENT OFF!"}
        << QStringList{"Marco Vitti has been SENT OFF!" + white, "<SendingOff>"};
    QTest::newRow("sent off this season") << QStringList{"sent off twice This Season"}
                                          << QStringList{"sent off twice This Season" + white};
    QTest::newRow("scored and a corner, in that order")
        << QStringList{"From a corner Lee Park SCORED"}
        << QStringList{"From a corner Lee Park SCORED" + white, "<Goal>", "<Corner>"};
    QTest::newRow("replaced") << QStringList{"Neil Wade replaced Ray Dunn"}
                              << QStringList{"Neil Wade replaced Ray Dunn" + white,
                                             "<Substitution>"};
    QTest::newRow("analysis and adjusted: two pop-ups")
        << QStringList{"ANALYSIS: Harbour Town adjusted themselves"}
        << QStringList{"ANALYSIS: Harbour Town adjusted themselves" + white, "<Analysis>",
                       "<Analysis>"};
    QTest::newRow("blows") << QStringList{"The referee Blows his whistle"}
                           << QStringList{"The referee Blows his whistle" + white, "<FullTime>"};
    // Pop-ups follow a fixed order whatever the order of the words: booked, sent off, scored,
    // corner, replaced, analysis, adjusted, blows.
    QTest::newRow("every pop-up of one line, in order")
        << QStringList{"blows analysis replaced a corner scored sent off booked adjusted"}
        << QStringList{"blows analysis replaced a corner scored sent off booked adjusted" + white,
                       "<Booking>",
                       "<SendingOff>",
                       "<Goal>",
                       "<Corner>",
                       "<Substitution>",
                       "<Analysis>",
                       "<Analysis>",
                       "<FullTime>"};
    QTest::newRow("an empty line is one empty row") << QStringList{""} << QStringList{white};
    QTest::newRow("a line of blanks is one empty row") << QStringList{"    "} << QStringList{white};
    // Long lines are cut every 106 characters: 250 characters give rows of 106, 106 and 38, and
    // exactly 106 leaves an empty second row.
    QTest::newRow("250 characters: three rows")
        << QStringList{QString(106, u'a') + QString(106, u'b') + QString(38, u'c')}
        << QStringList{QString(106, u'a') + white, QString(106, u'b') + white,
                       QString(38, u'c') + white};
    QTest::newRow("exactly 106 characters: a full row and an empty one")
        << QStringList{QString(106, u'x')} << QStringList{QString(106, u'x') + white, white};
    // Two leading blanks, "lead" and 100 blanks make exactly 106 characters, so "tail  " forms the
    // second piece, and both pieces are trimmed.
    QTest::newRow("each piece is trimmed")
        << QStringList{QStringLiteral("  lead") + QString(100, u' ') + QStringLiteral("tail  ")}
        << QStringList{"lead" + white, "tail" + white};
    // When every line after the title is passed over, the next step holds only the end.
    QTest::newRow("passed over to the end")
        << QStringList{"M", "Ash Vale, 1", "A"} << QStringList{"(end)"};
}

void TestMatchReplay::lineRules() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    ProgramFolderFixture folder;
    MatchReplay replay = started(folder, QStringList{kTitle} + lines);
    // The first step is always the title row; the second shows what the first given line produces.
    QCOMPARE(shown(replay.step(600)), QStringList{kTitleRow});
    QCOMPARE(shown(replay.step(600)), expected);
}

void TestMatchReplay::halfTimeOncePerReplay() {
    ProgramFolderFixture folder;
    MatchReplay replay = started(folder, {kTitle, "46 mins - a", "60 mins - b"});
    replay.step(0);
    QCOMPARE(shown(replay.step(0)).first(), QString("<HalfTime>"));
    // The 60th-minute line shows only its own row, so half time is raised once, and the step after
    // it ends the replay.
    QCOMPARE(shown(replay.step(0)).size(), 1);
    QVERIFY(replay.step(0).ended);
    // The next replay of the same report shows it again.
    replay.start();
    replay.step(0);
    QCOMPARE(shown(replay.step(0)).first(), QString("<HalfTime>"));
}

// A report written by hand, with bytes of the game's code page and a colour line that is no
// number, step by step.
void TestMatchReplay::handWrittenReport() {
    MatchReplay replay;
    const MatchReplay::Check check = replay.load(fixture("ASHV#REPLAY.TXT"));
    QVERIFY2(check.problem.isEmpty(), qPrintable(check.problem));
    // finished and ending describe the end of the report: the Style heading and the figures below
    // it, joined by CRLF.
    QVERIFY(check.finished);
    QCOMPARE(check.ending, QString("Style   Movement   Passing\r\n64   58   71"));
    replay.start();
    QList<QStringList> steps;
    // Playing stops after 40 steps at most, so a replay that never ends fails the comparison
    // instead of hanging.
    for (int i = 0; i < 40; ++i) {
        const MatchReplay::Step step = replay.step(600);
        steps << shown(step);
        if (step.ended) {
            break;
        }
    }
    const QString green = QStringLiteral(" [285A1E/FFFFFF]");
    const QString yellow = QStringLiteral(" [00E1FF/000000]");
    const QString yellowWhite = QStringLiteral(" [00E1FF/FFFFFF]");
    // The empty steps are colour-pair lines, which change the colours of the rows that follow
    // them.
    const QList<QStringList> expected = {
        {kTitleRow},
        {QStringLiteral("English Premier Match 12 played at Harbour Park [FFFFFF/FF0000]")},
        {},  // the colour pair
        {"1 mins - Ash Vale 0 - 0 Harbour Town" + green},
        {QStringLiteral("Café owner José Peña watches €100 change hands") + green},
        {"Ash Vale win a corner on the right" + green, "<Corner>"},
        {},
        {"Colm Deasy (H STRC) SCORED with a low shot after 23 minutes" + yellow, "<Goal>"},
        {},  // "&Hzz&" keeps the background
        {"<HalfTime>", "46 mins - Ash Vale 1 - 0 Harbour Town" + yellowWhite},
        {"Ray Dunn has been booked" + yellowWhite, "<Booking>"},
        {"90 mins - Ash Vale 1 - 0 Harbour Town" + yellowWhite},
        {"REFEREE BLOWS FOR FULL TIME" + yellowWhite, "<FullTime>"},
        {QString(43, u'-') + yellowWhite},
        {"Style   Movement   Passing" + yellowWhite},
        {"64   58   71" + yellowWhite},
        {"(end)"},
    };
    QCOMPARE(steps, expected);
}

void TestMatchReplay::colourValue_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<qint64>("value");  // -1: no number
    QTest::newRow("eight digits") << "&H00FFFFFF&" << qint64(0xFFFFFF);
    QTest::newRow("closing character of any kind") << "&H0000FF00x" << qint64(0xFF00);
    QTest::newRow("lower case") << "&h00a0b0c0&" << qint64(0xA0B0C0);
    QTest::newRow("blanks count for nothing") << "& H 00 FF &" << qint64(0xFF);
    QTest::newRow("digits up to the first other character") << "&H12zz34&" << qint64(0x12);
    QTest::newRow("the last character is not read") << "&H12" << qint64(0x1);
    QTest::newRow("all 32 bits") << "&HFFFFFFFF&" << qint64(0xFFFFFFFF);
    // A value wider than 32 bits yields no colour rather than a truncated one.
    QTest::newRow("more than a colour holds") << "&H1FFFFFFFF&" << qint64(-1);
    QTest::newRow("no digits") << "&Hzz&" << qint64(-1);
    QTest::newRow("only the marker") << "&H&" << qint64(-1);
    QTest::newRow("a lone ampersand") << "&" << qint64(-1);
    QTest::newRow("decimal") << "&255&" << qint64(-1);
    // After "&H" only the "a" is read before "r" stops the digits, giving 0xA.
    QTest::newRow("words") << "&Harbour&" << qint64(0xA);
    QTest::newRow("empty") << "" << qint64(-1);
}

void TestMatchReplay::colourValue() {
    QFETCH(QString, line);
    QFETCH(qint64, value);
    const auto got = ReplayColourValue(line);
    // No value is shown as -1, which no 32-bit colour can equal.
    QCOMPARE(got ? qint64(*got) : qint64(-1), value);
}

void TestMatchReplay::colourPairCutShortByTheEnd() {
    ProgramFolderFixture folder;
    // A colour line with no partner before the end still sets the row background, and the step
    // after it ends the replay.
    MatchReplay replay = started(folder, {kTitle, "&H00123456&"});
    replay.step(0);
    QCOMPARE(shown(replay.step(0)), QStringList{});
    QCOMPARE(replay.rowBack(), ReplayColour(0x123456));
    QVERIFY(replay.step(0).ended);
}

void TestMatchReplay::coloursCarryToTheNextReplay() {
    ProgramFolderFixture folder;
    // The two colour lines set back 1 and text 2; after three steps a new start keeps them, so
    // even the title row shows them.
    MatchReplay replay = started(folder, {kTitle, "&H00000001&", "&H00000002&", "x"});
    for (int i = 0; i < 3; ++i) {
        replay.step(0);
    }
    replay.start();
    QCOMPARE(shown(replay.step(0)), QStringList{kTitle + QStringLiteral(" [000001/000002]")});
}

void TestMatchReplay::intervals() {
    ProgramFolderFixture folder;
    MatchReplay replay = started(
        folder, {kTitle, QString(43, u'-'), QString(42, u'-'), "M", QString(43, u'-'), "A"});
    // With the slider at 1000 the title gets 100, and with 300 the last step gets 800, both
    // matching 1100 less the slider; a 43-dash line gets 1100 whatever the slider says.
    QCOMPARE(replay.step(1000).interval, std::optional<int>(100));
    QCOMPARE(replay.step(1000).interval, std::optional<int>(1100));  // whatever the slider says
    QCOMPARE(replay.step(0).interval, std::optional<int>(1100));
    // The last line read sets the pace, also when it is passed over.
    QCOMPARE(replay.step(300).interval, std::optional<int>(1100));
    const MatchReplay::Step last = replay.step(300);
    QVERIFY(last.ended);
    QCOMPARE(last.interval, std::optional<int>(800));
}

void TestMatchReplay::loadChecks_data() {
    QTest::addColumn<QString>("path");  // "" for a file that is not there
    QTest::addColumn<QString>("problem");
    // Each expected problem is a piece of text that the reported problem must contain.
    QTest::newRow("missing") << QString() << "could not be read";
    QTest::newRow("finished without Style") << fixture("ASHV#NOSTYLE.TXT") << "\"Style\"";
    QTest::newRow("first line without v") << fixture("ASHV#NOTITLE.TXT") << "first line";
    QTest::newRow("playable") << fixture("ASHV#REPLAY.TXT") << QString();
}

void TestMatchReplay::loadChecks() {
    QFETCH(QString, path);
    QFETCH(QString, problem);
    ProgramFolderFixture folder;
    MatchReplay replay;
    const MatchReplay::Check check =
        replay.load(path.isEmpty() ? folder.file(QStringLiteral("gone.txt")) : path);
    if (problem.isEmpty()) {
        QVERIFY(check.problem.isEmpty());
        QVERIFY(replay.isOpen());
    } else {
        QVERIFY2(check.problem.contains(problem), qPrintable(check.problem));
        QVERIFY(!replay.isOpen());
    }
    // Files that cannot be followed: empty, or without a home club's name.
    for (const QByteArray& bytes : {QByteArray(), QByteArray(" v Away\r\n"), QByteArray("\r\n")}) {
        QVERIFY(writeTestFile(folder.file("bad.txt"), bytes));
        QVERIFY(!replay.load(folder.file("bad.txt")).problem.isEmpty());
    }
}

void TestMatchReplay::searchWords_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("matching");  // of the lines below
    // Words are split on commas and trimmed with inner blanks kept; matching ignores case and
    // finds a word inside a longer one, so "smith" matches "smithy", and an empty word matches
    // every line.
    const QStringList lines = {"John Smith scores", "JONES is booked", "Nobody", "smithy"};
    QTest::newRow("two words") << "smith,jones" << QStringList{"smith", "jones"}
                               << QStringList{"John Smith scores", "JONES is booked", "smithy"};
    QTest::newRow("blanks around words") << "  nobody ,  JOHN " << QStringList{"nobody", "JOHN"}
                                         << QStringList{"John Smith scores", "Nobody"};
    QTest::newRow("an empty piece matches every line")
        << "smith,,jones" << QStringList{"smith", "", "jones"} << lines;
    QTest::newRow("a blank piece too") << "zzz, " << QStringList{"zzz", ""} << lines;
    QTest::newRow("inner blanks stay")
        << "is booked" << QStringList{"is booked"} << QStringList{"JONES is booked"};
    QTest::newRow("nothing found") << "zzz" << QStringList{"zzz"} << QStringList{};
}

void TestMatchReplay::searchWords() {
    QFETCH(QString, search);
    QFETCH(QStringList, words);
    QFETCH(QStringList, matching);
    QCOMPARE(SearchWords(search), words);
    const QStringList lines = {"John Smith scores", "JONES is booked", "Nobody", "smithy"};
    QStringList got;
    for (const QString& line : lines) {
        if (SearchMatches(line, words)) {
            got << line;
        }
    }
    QCOMPARE(got, matching);
}

void TestMatchReplay::garbledReportsNeverCrash() {
    ProgramFolderFixture folder;
    const QByteArray source = readTestFile(fixture("ASHV#REPLAY.TXT"));
    QVERIFY(!source.isEmpty());
    // A fixed seed makes every run damage the report the same way, so any failure can be repeated.
    QRandomGenerator random(30);
    for (int round = 0; round < 300; ++round) {
        // Each round keeps a prefix from empty up to the whole file, then applies up to 11
        // damages: a random byte, an inserted "&H", up to 299 x's, or up to 19 removed bytes.
        QByteArray bytes = source.left(random.bounded(source.size() + 1));
        const int damage = random.bounded(12);
        for (int d = 0; d < damage && !bytes.isEmpty(); ++d) {
            const int at = random.bounded(bytes.size());
            switch (random.bounded(4)) {
                case 0:
                    bytes[at] = char(random.bounded(256));
                    break;
                case 1:
                    bytes.insert(at, "&H");
                    break;
                case 2:
                    bytes.insert(at, QByteArray(random.bounded(300), 'x'));
                    break;
                default:
                    bytes.remove(at, random.bounded(20));
            }
        }
        QVERIFY(writeTestFile(folder.file("g.txt"), bytes));
        MatchReplay replay;
        // Reports the load rejects are skipped; only loadable ones are played.
        if (!replay.load(folder.file("g.txt")).problem.isEmpty()) {
            continue;
        }
        replay.start();
        int steps = 0;
        while (!replay.step(random.bounded(1001)).ended) {
            // Each loadable replay must end within 10000 steps, at slider values from 0 to 1000.
            QVERIFY(++steps < 10000);
        }
    }
}

// No GUI application is needed, because MatchReplay is driven without widgets.
QTEST_GUILESS_MAIN(TestMatchReplay)
#include "tst_match_replay.moc"
