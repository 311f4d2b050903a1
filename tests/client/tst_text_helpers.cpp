/*
 * Tests the text helpers that readers and screens share: splitting, cutting text between markers,
 * searches with and without case, left padding, player lookups in the client model's managed
 * clubs, file checks and skill codes. Most slots take their cases from a _data table. The searches
 * are checked against QString::indexOf with hand-written edge rows and 300 rows generated from a
 * fixed seed, so a failing row is the same on every run. init resets the ClientModel singleton
 * before each slot, because findPlayerIndexCutsPositionCode pushes clubs into the shared program
 * state.
 */
#include <QtTest>

#include <algorithm>

#include "client/files/TextHelpers.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/SkillNames.h"
#include "support/TestSupport.h"

using namespace Qt::StringLiterals;

// The helpers every reader and screen shares; their edge behaviour is part of the file formats.
class TestTextHelpers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void split_data();
    void split();
    void textBetween_data();
    void textBetween();
    void searchIgnoringCase_data();
    void searchIgnoringCase();
    void searchMarker_data();
    void searchMarker();
    void padLeft_data();
    void padLeft();
    void findPlayerIndexCutsPositionCode();
    void nameChecks_data();
    void nameChecks();
    void namesakeWhoFailsDoesNotStopSearch();
    void fileExists();
    void skillNamesAndCodes();
};

void TestTextHelpers::init() {
    ClientModel::instance().reset();
}

void TestTextHelpers::split_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QStringList>("items");
    // Runs of the delimiter and delimiters at either end give no empty items, so blanks alone give
    // an empty list.
    QTest::newRow("blanks around and between") << "  12  34  #NULL#  "
                                               << " " << QStringList{"12", "34", "#NULL#"};
    QTest::newRow("empty text") << ""
                                << " " << QStringList{};
    QTest::newRow("blanks, empty delimiter") << "    "
                                             << "" << QStringList{};
    QTest::newRow("one character") << "x"
                                   << " " << QStringList{"x"};
    // ",a,,b," gives just "a" and "b": the empty item between the two commas and those at each end
    // are dropped.
    QTest::newRow("other delimiter") << ",a,,b,"
                                     << "," << QStringList{"a", "b"};
}

void TestTextHelpers::split() {
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(QStringList, items);
    QCOMPARE(SplitToCollection(text, delimiter), items);
}

void TestTextHelpers::textBetween_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("result");
    const QString stadium = "Stadium - Mill Lane Capacity - 12000";
    // Neither marker is part of the result, and both are matched without case, as the next row
    // shows.
    QTest::newRow("both markers") << stadium << "Stadium - "
                                  << " Capacity"
                                  << "Mill Lane";
    QTest::newRow("markers in other case") << stadium << "stadium - "
                                           << " capacity"
                                           << "Mill Lane";
    // An empty end marker means the cut runs to the end of the text.
    QTest::newRow("no end marker") << "Facilities - 4"
                                   << "Facilities - "
                                   << ""
                                   << "4";
    // An empty start marker means the cut starts at the beginning of the text, giving the day
    // "12".
    QTest::newRow("no start marker") << "12/06/2026"
                                     << ""
                                     << "/"
                                     << "12";
    // An end marker that is absent makes the cut run to the end of the text, like an empty one.
    QTest::newRow("end marker missing after start") << "Stadium - Mill Lane"
                                                    << "Stadium - "
                                                    << " Capacity"
                                                    << "Mill Lane";
    QTest::newRow("start marker missing") << "abcdef"
                                          << "xyz"
                                          << ""
                                          << "cdef";
    // A start marker at the very end leaves nothing after it, giving an empty result.
    QTest::newRow("start marker at the very end") << "abc:"
                                                  << ":"
                                                  << "x"
                                                  << "";
    // An end marker found only before the start marker is not used, so the cut runs to the end and
    // gives "z".
    QTest::newRow("end marker only before start") << "x in the y versus z"
                                                  << " versus "
                                                  << " in the "
                                                  << "z";
    // This exact sentence gives an empty result even though neither marker is found; the next two
    // rows show that the markers do not matter and that the lower-case sentence is cut like any
    // other text.
    QTest::newRow("no scheduled matches") << "No scheduled matches for next week"
                                          << " versus "
                                          << " in the "
                                          << "";
    QTest::newRow("no scheduled matches, any markers") << "No scheduled matches for next week"
                                                       << ""
                                                       << ""
                                                       << "";
    QTest::newRow("other case is not special") << "no scheduled matches for next week"
                                               << ""
                                               << " for"
                                               << "no scheduled matches";
    QTest::newRow("empty text") << ""
                                << "a"
                                << "b"
                                << "";
    // The Kelvin sign U+212A matches a plain k when case is ignored, so the marker "parking - " is
    // found.
    QTest::newRow("Kelvin sign folds to k") << u"Par\u212Aing - 12"_s << "parking - "
                                            << ""
                                            << "12";
    QTest::newRow("accented marker in other case")
        << u"\u00C9cole - 3 / x"_s << u"\u00E9cole - "_s << " /"
        << "3";
}

void TestTextHelpers::textBetween() {
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, result);
    QCOMPARE(TextBetween(text, start, end), result);
    // The string and the view forms must cut the same text.
    QCOMPARE(TextBetweenView(text, start, end).toString(), result);
    // A reader that found the start marker itself cuts the same text.
    const qsizetype at = start.isEmpty() ? 0 : IndexOfIgnoringCase(text, start);
    QCOMPARE(TextBetweenViewAt(text, at, start.size(), end).toString(), result);
}

void TestTextHelpers::searchIgnoringCase_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("from");
    const QString line = "Season ticket holders - 8500 Potential crowd - 21000";
    QTest::newRow("found in other case") << line << "POTENTIAL CROWD - " << 0;
    QTest::newRow("from past the first") << "a - b - c"
                                         << " - " << 2;
    QTest::newRow("not there") << line << "Crowd rating" << 0;
    QTest::newRow("needle longer than text") << "ab"
                                             << "abc" << 0;
    QTest::newRow("from at the end") << "abc"
                                     << "c" << 3;
    QTest::newRow("from beyond the end") << "abc"
                                         << "c" << 9;
    // A negative start counts from the end, as QString::indexOf does: -3 in "abcabc" starts the
    // search at place 3.
    QTest::newRow("negative from") << "abcabc"
                                   << "bc" << -3;
    QTest::newRow("empty needle") << "abc"
                                  << "" << 1;
    QTest::newRow("match at the last place") << "xxABC"
                                             << "abc" << 0;
    QTest::newRow("Kelvin sign") << u"\u212Aelvin"_s << "kelvin" << 0;
    QTest::newRow("long s") << u"Cla\u017F\u017F"_s << "CLASS" << 0;
    QTest::newRow("dotted capital I") << u"\u0130ll"_s << "ill" << 0;
    QTest::newRow("non-ASCII needle") << u"Fu\u00DFball \u00C9COLE"_s << u"\u00E9cole"_s << 0;
    // The text holds a letter outside the BMP, stored as a surrogate pair, and the needle holds
    // its lower-case form.
    QTest::newRow("surrogate pair") << u"x\U00010400y"_s << u"\U00010428Y"_s << 0;
    // The needle is 70 units long, and only its last unit differs in case from the text.
    QTest::newRow("needle past the quick path's length")
        << QString(70, u'a') + "B" << QString(69, u'A') + "b" << 0;
    // Lines longer than the eight places tried at a time: a marker at every place of the first
    // blocks, on either side of a block's edge, and in the places after the last whole block.
    for (int at = 0; at <= 20; ++at) {
        QTest::newRow(qPrintable(u"marker at place %1 of a long line"_s.arg(at)))
            << QString(at, u'-') + "Mins - " + QString(20 - at, u'-') << " MINS - " << 0;
        QTest::newRow(qPrintable(u"needle of one unit at place %1"_s.arg(at)))
            << QString(at, u'.') + "Q" + QString(20 - at, u'.') << "q" << 0;
    }
    // The text has many partial matches "ab" before the only full match at the end, and the next
    // row has none at all.
    QTest::newRow("first two units met often, the whole needle late")
        << "ab ab ab ab ab ab ab ab ab ab abC"
        << "abc" << 0;
    QTest::newRow("first two units met often, never the whole needle")
        << "ab ab ab ab ab ab ab ab ab ab abd"
        << "abc" << 0;
    QTest::newRow("from inside a block") << "x - y - z - w - v - u - t - s"
                                         << " - " << 13;
    QTest::newRow("from past the last place") << "x - y - z - w - v - u - t - s"
                                              << " - " << 27;
    QTest::newRow("needle as long as the text") << "abcdefghijklmnopqrs"
                                                << "ABCDEFGHIJKLMNOPQRS" << 0;
    QTest::newRow("Kelvin sign past the first block")
        << QString(13, u'x') + u"Kelvin and kelvin"_s << "KELVIN" << 0;
    QTest::newRow("long s as the second unit past the first block")
        << QString(17, u' ') + u"aſ ask"_s << "as" << 0;
    QTest::newRow("text outside ASCII all along") << u"éèêëéèêëéèêëAb"_s << "ab" << 0;
    // Texts made from a few characters that meet often (blanks, letters in either case, the
    // Kelvin sign, a long s, an accented letter) and needles cut from them with their case
    // changed here and there: every place of a block, near misses and repeated starts.
    QRandomGenerator random(18);
    const QString alphabet = u"  aAbBkKsS-\u212A\u017F\u00E9"_s;
    for (int row = 0; row < 300; ++row) {
        QString text;
        const int length = random.bounded(1, 40);
        for (int i = 0; i < length; ++i) {
            text += alphabet[random.bounded(static_cast<int>(alphabet.size()))];
        }
        const int at = random.bounded(length);
        // The needle is cut at a random place and is 1 to 5 units long; mid shortens it when it
        // would run past the end of the text.
        QString needle = text.mid(at, random.bounded(1, 6));
        for (QChar& c : needle) {
            // Only ASCII units have their case flipped, each with a one-in-three chance, so
            // needles with the Kelvin sign, long s or é keep those exactly.
            if (c.unicode() < 0x80 && random.bounded(3) == 0) {
                c = c.isUpper() ? c.toLower() : c.toUpper();
            }
        }
        QTest::newRow(qPrintable(u"made text %1"_s.arg(row)))
            << text << needle << random.bounded(-1, length + 1);
    }
    // The fullwidth letters never match the ASCII needle, so the search must find the blank at
    // place 9 followed by "ab".
    QTest::newRow("units above 0x8000 in a block") << u"ＡＢａｂＡＢａｂＡ ab"_s << " AB" << 0;
}

// The readers' quick search gives what Qt's own search gives.
void TestTextHelpers::searchIgnoringCase() {
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, from);
    const qsizetype found = IndexOfIgnoringCase(text, needle, from);
    QCOMPARE(found, text.indexOf(needle, from, Qt::CaseInsensitive));
    // An ASCII needle's place tested alone: it stands where the search finds it first and at no
    // place between the start of the search and there (a negative start counts from the end).
    const bool ascii =
        std::all_of(needle.cbegin(), needle.cend(), [](QChar c) { return c.unicode() < 0x80; });
    // The place-by-place check is run only for non-empty ASCII needles and a start of zero or
    // more.
    if (!ascii || needle.isEmpty() || from < 0) {
        return;
    }
    // When nothing is found, the loop also tests the place equal to the text length, so
    // MarkerAtIgnoringCase must return false at the very end and wherever the needle would run
    // past the text.
    const qsizetype last = found >= 0 ? found : text.size() + 1;
    for (qsizetype at = from; at < last; ++at) {
        QVERIFY2(!MarkerAtIgnoringCase(text, at, needle), qPrintable(QString::number(at)));
    }
    if (found >= 0) {
        QVERIFY(MarkerAtIgnoringCase(text, found, needle));
    }
}

void TestTextHelpers::searchMarker_data() {
    // Every case-insensitive row is reused; compared case-sensitively, many of them now expect -1.
    searchIgnoringCase_data();
    // The case-sensitive search skips " Scored" and must find " SCORED" at place 10.
    QTest::newRow("other case is not the marker") << "a Scored b SCORED"
                                                  << " SCORED" << 0;
    QTest::newRow("other case only") << "xxxxxxxxxxxxxxxxx scored"
                                     << " SCORED" << 0;
}

// The case-sensitive quick search gives what Qt's own search gives.
void TestTextHelpers::searchMarker() {
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, from);
    QCOMPARE(IndexOfMarker(text, needle, from), text.indexOf(needle, from, Qt::CaseSensitive));
}

void TestTextHelpers::padLeft_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("result");
    QTest::newRow("shorter") << "42" << 5 << "   42";
    QTest::newRow("exact") << "12345" << 5 << "12345";
    // PadLeft adds blanks on the left up to the width and never shortens a longer value.
    QTest::newRow("longer is never cut") << "123456" << 5 << "123456";
    QTest::newRow("zero width") << "" << 0 << "";
}

void TestTextHelpers::padLeft() {
    QFETCH(QString, value);
    QFETCH(int, width);
    QFETCH(QString, result);
    QCOMPARE(PadLeft(value, width), result);
}

// Players carry only a name, INJ and SU; every other field keeps its default value.
static ClubRec clubWith(std::initializer_list<std::tuple<const char*, int, int>> players) {
    ClubRec club;
    for (const auto& [name, inj, su] : players) {
        PlayerRec p;
        p.Name = QString::fromLatin1(name);
        p.INJ = static_cast<Integer>(inj);
        p.SU = static_cast<Integer>(su);
        club.Players.push_back(p);
    }
    return club;
}

void TestTextHelpers::findPlayerIndexCutsPositionCode() {
    state().ManagedClubs.push_back(
        clubWith({{"A Jones", 0, 0}, {"B Smith", 0, 0}, {"B Smith", 0, 0}}));
    state().ManagedClubs.push_back(clubWith({{"C Other", 0, 0}}));
    QString name = "B Smith (MIDC)";
    // The result counts from 1 and gives the first of the two players named B Smith, place 2; the
    // name is changed in place to lose " (MIDC)".
    QCOMPARE(FindPlayerIndex(name), 2);
    QCOMPARE(name, QString("B Smith"));
    QString plain = "A Jones";
    QCOMPARE(FindPlayerIndex(plain), 1);
    QString other = "C Other";
    // A player of the second managed club gives 0, the same as when no club is loaded at all.
    QCOMPARE(FindPlayerIndex(other), 0);
    ClientModel::instance().reset();
    QString none = "A Jones";
    QCOMPARE(FindPlayerIndex(none), 0);  // no club loaded: nothing to index
}

void TestTextHelpers::nameChecks_data() {
    QTest::addColumn<int>("inj");
    QTest::addColumn<int>("su");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("uninjured");
    QTest::newRow("fit") << 9 << 0 << true << true;
    // An INJ of 10 already counts as injured, while 9 does not; any SU of 1 or more makes a player
    // unavailable but not injured.
    QTest::newRow("injured at the limit") << 10 << 0 << false << false;
    QTest::newRow("suspended") << 0 << 1 << false << true;
    QTest::newRow("suspended more") << 0 << 3 << false << true;
}

void TestTextHelpers::nameChecks() {
    QFETCH(int, inj);
    QFETCH(int, su);
    QFETCH(bool, available);
    QFETCH(bool, uninjured);
    const ClubRec club = clubWith({{"P Name", inj, su}});
    QCOMPARE(AvailablePlayerName("P Name", club), available ? QString("P Name") : QString());
    QCOMPARE(UninjuredPlayerName("P Name", club), uninjured ? QString("P Name") : QString());
    // SquadPlayerName ignores injury and suspension but matches the name exactly, case included.
    QCOMPARE(SquadPlayerName("P Name", club), QString("P Name"));
    QCOMPARE(SquadPlayerName("p name", club), QString());
}

void TestTextHelpers::namesakeWhoFailsDoesNotStopSearch() {
    // The first Twin is injured (INJ 12), so the search must go on to the second Twin, who is fit.
    const ClubRec club = clubWith({{"Twin", 12, 0}, {"Twin", 0, 0}});
    QCOMPARE(AvailablePlayerName("Twin", club), QString("Twin"));
}

void TestTextHelpers::fileExists() {
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("a.txt"), "x"));
    QVERIFY(FileExists(folder.file("a.txt")));
    QVERIFY(!FileExists(folder.file("b.txt")));
    // A folder is not a file, and an empty path gives false.
    QVERIFY(!FileExists(folder.path()));
    QVERIFY(!FileExists(""));
}

void TestTextHelpers::skillNamesAndCodes() {
    // Names match by case: "pass" gives 0 and "Pass" gives 1. Codes 0 and 10 give an empty name.
    QCOMPARE(SkillCode("pass"), Integer(0));
    QCOMPARE(SkillCode("Strength"), Integer(9));
    QCOMPARE(SkillCode("Pass"), Integer(1));
    QCOMPARE(SkillName(7), QString("DefHd"));
    QCOMPARE(SkillName(10), QString());
    QCOMPARE(SkillName(0), QString());
}

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_text_helpers.moc"
