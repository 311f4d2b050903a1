/*
 * Tests the reading of the week's squads of the other clubs. parseClubExports reads lines and
 * parseExportPlayerLine reads one player line; LoadClubExports reads Weekly/CLUBSQUA.TXT into
 * weeklyData() and fills the club lists of the scouting, player action, administration and
 * preferences screens. A file has a heading "EXPORT FOR club", a headings line, then player lines
 * "name - age pos …" ending in a loan, an optional loaning club, a lone Y or N mark and colours.
 * Load cases compare the bytes read directly with the same file parsed as lines, check that a
 * failed load empties every list, and check that texts taken from records outlive them.
 */
#include <QtTest>

#include <QComboBox>
#include <QListView>

#include "client/admin/forms/Admin.h"
#include "client/files/AdminRecord.h"
#include "client/files/ClubExports.h"
#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Preferences.h"
#include "client/squad/forms/PlayerAct.h"
#include "client/squad/forms/Scout.h"
#include "platform/CodePage.h"
#include "platform/FileLimits.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoWeekly.h"

// The other clubs' squads: every player of the week's export, field by field, and the club lists
// the scouting, player action, administration and preferences screens offer.
class TestClubExports : public QObject {
    Q_OBJECT
private slots:
    // Resets the model, makes a new folder and empties the record of boxes.
    void init();
    // Puts the charset back to 0, since fileBytesReadAsTheirLines changes it, and unloads the
    // forms before the folder is dropped.
    void cleanup();
    void demoFileFieldByField();
    void playerLine_data();
    void playerLine();
    void valuesReadWhole_data();
    void valuesReadWhole();
    void repeatedValuesReadAsWritten();
    void fileShapes_data();
    void fileShapes();
    void listsFilledOncePerLoad();
    void trailerLineNeedsNoBox();
    void missingOrMalformedFileEmptiesLists_data();
    void missingOrMalformedFileEmptiesLists();
    void storedClubsOutliveAnUnreadFile();
    void fileBytesReadAsTheirLines_data();
    void fileBytesReadAsTheirLines();
    void repeatedValuesOutliveTheirRecords();
    void namesOutliveTheirRecords_data();
    void namesOutliveTheirRecords();

private:
    // Made anew in init and reset in cleanup.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestClubExports::init() {
    ClientModel::instance().reset();
    folder_ = std::make_unique<ProgramFolderFixture>();
    platform::MessageBoxHook().clear();
}

void TestClubExports::cleanup() {
    platform::setGameCharset(0);
    platform::FormRegistry::unloadAll();
    folder_.reset();
}

void TestClubExports::demoFileFieldByField() {
    // The demo file parsed as lines. player(n) is 1-based. Club names keep a leading blank and a "
    // - " inside them, because a heading is not split at the dash.
    const ClubExportsParse parsed = parseClubExports(demo::demoClubSquadsLines());
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.clubs.size(), size_t(6));
    QCOMPARE(parsed.clubs[0].ClubName, QString("Northbridge United"));
    QCOMPARE(parsed.clubs[1].ClubName, QString(" Riverside Athletic"));
    QCOMPARE(parsed.clubs[2].ClubName, QString("Harbour City"));
    QCOMPARE(parsed.clubs[3].ClubName, QString("Castle - Dene Wanderers"));
    QCOMPARE(parsed.clubs[0].playerCount(), 3);
    QCOMPARE(parsed.clubs[1].playerCount(), 2);
    QCOMPARE(parsed.clubs[2].playerCount(), 2);
    QCOMPARE(parsed.clubs[2].player(2).Name, QString("G Lindqvist"));
    // The file's last line is a player like any other.
    QCOMPARE(parsed.clubs[5].playerCount(), 5);
    QCOMPARE(parsed.clubs[5].player(5).Name, QString("W Anderson"));

    const ExportPlayerRec& keeper = parsed.clubs[0].player(1);
    QCOMPARE(keeper.Name, QString("A Keeper"));
    QCOMPARE(keeper.Age, QString("24"));
    QCOMPARE(keeper.Pos, QString("AGKP"));
    QCOMPARE(keeper.TotSk, QString("45"));
    QCOMPARE(keeper.Sign, QString("3"));
    QCOMPARE(keeper.Pld, QString("12"));
    QCOMPARE(keeper.Perf, QString("65"));
    QCOMPARE(keeper.Goals, QString("0"));
    // MinValue is read as a number while MaxValue keeps its text.
    QCOMPARE(keeper.MinValue, 250000);
    QCOMPARE(keeper.MaxValue, QString("300000"));
    QCOMPARE(keeper.PortraitParts, (std::array<Long, 7>{6034, 7074, 3012, 8025, 0, 88052, 2056}));
    QCOMPARE(keeper.Loan, Integer(0));
    QCOMPARE(keeper.LoaningClub, QString());
    QCOMPARE(keeper.Managed, QString("N"));
    QCOMPARE(keeper.Colours, QString("Red and White"));

    // The second player expects 0 and "0" for his values.
    const ExportPlayerRec& nulls = parsed.clubs[0].player(2);
    QCOMPARE(nulls.MinValue, 0);
    QCOMPARE(nulls.MaxValue, QString("0"));

    const ExportPlayerRec& loaned = parsed.clubs[0].player(3);
    QCOMPARE(loaned.Loan, Integer(2));
    QCOMPARE(loaned.LoaningClub, QString("Port Vale Rovers"));
    QCOMPARE(loaned.Managed, QString("Y"));
    QCOMPARE(loaned.Colours, QString("Red and White"));

    const ExportPlayerRec& spaced = parsed.clubs[1].player(1);
    QCOMPARE(spaced.Name, QString("D Marsh"));
    QCOMPARE(spaced.Age, QString("31"));
    QCOMPARE(spaced.Pos, QString("MIDC"));
    QCOMPARE(spaced.Managed, QString("Y"));
    QCOMPARE(spaced.Colours, QString("Blue"));

    // Loan 1 with loaning club Harbour City, and the mark N closes the line with no colours after
    // it.
    const ExportPlayerRec& markLast = parsed.clubs[1].player(2);
    QCOMPARE(markLast.Loan, Integer(1));
    QCOMPARE(markLast.LoaningClub, QString("Harbour City"));
    QCOMPARE(markLast.Managed, QString("N"));
    QCOMPARE(markLast.Colours, QString());
}

// Values that repeat from player to player, joined or single, read as each line writes them.
void TestClubExports::repeatedValuesReadAsWritten() {
    // Each line adds its own loan, mark and colours after the shared middle. Line A's doubled
    // blank inside its colours reads as one. Line C's loan 2 makes "Red Blue" its loaning club, up
    // to the mark Y. Line D's colours keep a Y that comes after its mark.
    const QString values = " MIDC 40 2 5 60 1 1000 2000 1 2 3 4 5 6 7 ";
    const ClubExportsParse parsed = parseClubExports(
        {"EXPORT FOR Ash Vale", "Name Age Pos", "A - 20" + values + "0 N Red  Blue",
         "B - 21" + values + "0 N Red Blue", "C - 20" + values + "2 Red Blue Y Green",
         "D - 20" + values + "0 N Red Blue Y"});
    QVERIFY(parsed.ok());
    const ClubExportRec& club = parsed.clubs[0];
    QCOMPARE(club.playerCount(), 4);
    QCOMPARE(club.player(1).Colours, QString("Red Blue"));
    QCOMPARE(club.player(2).Colours, QString("Red Blue"));
    QCOMPARE(club.player(3).LoaningClub, QString("Red Blue"));
    QCOMPARE(club.player(3).Colours, QString("Green"));
    QCOMPARE(club.player(4).Colours, QString("Red Blue Y"));
    QCOMPARE(club.player(4).Managed, QString("N"));
    QCOMPARE(club.player(1).Age, QString("20"));
    QCOMPARE(club.player(2).Age, QString("21"));
    QCOMPARE(club.player(3).Age, QString("20"));
    QCOMPARE(club.player(3).Managed, QString("Y"));
}

void TestClubExports::playerLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("loaningClub");
    QTest::addColumn<QString>("managed");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("loan");
    // front is the name "X Y", the separator and tokens 1 to 7; the minimum and highest values
    // follow, then parts, which holds the seven portrait parts.
    const QString front = "X Y - 20 MIDC 40 2 5 60 1 ";
    const QString parts = " 1 2 3 4 5 6 7 ";
    // The first lone Y or N after the loan ends the loaning club: "New York Y Town N Blue" gives
    // club "New York", mark Y and colours "Town N Blue".
    QTest::newRow("lone Y inside a loaning club")
        << front + "1000 2000" + parts + "3 New York Y Town N Blue" << true << "New York"
        << "Y"
        << "Town N Blue" << 1000 << 3;
    QTest::newRow("lone N inside a loaning club")
        << front + "1000 2000" + parts + "3 Old N Town Y Blue" << true << "Old"
        << "N"
        << "Town Y Blue" << 1000 << 3;
    // 2500.5 lies halfway between 2500 and 2501, and rounding to even gives 2500.
    QTest::newRow("fractional minimum value rounds to even")
        << front + "2500.5 2000" + parts + "0 N" << true << ""
        << "N"
        << "" << 2500 << 0;
    // "4w" gives loan 4 from its leading digits.
    QTest::newRow("leading number of the loan")
        << front + "1000 2000" + parts + "4w Y Red" << true << ""
        << "Y"
        << "Red" << 1000 << 4;
    // The name ends at the first "- ": hyphens inside it or a dash closing the line do not.
    QTest::newRow("hyphens in the name")
        << "Jean-Luc Dubois-Smith - 20 MIDC 40 2 5 60 1 1000 2000" + parts + "3 Y Red" << true << ""
        << "Y"
        << "Red" << 1000 << 3;
    // Runs of blanks separate values as a single blank does, and the words between a loan of 0 and
    // the mark still make a loaning club, "Old Town".
    QTest::newRow("values apart by several blanks")
        << "X Y -   20  MIDC 40 2 5  60 1 1000   2000 1 2 3 4 5 6  7 0  Old   Town N  Red   Blue  "
        << true << "Old Town"
        << "N"
        << "Red Blue" << 1000 << 0;
    // A dash closing the line is no separator, so the line fails.
    QTest::newRow("only a closing dash")
        << "X Y 20 MIDC 40 2 5 60 1 1000 2000 1 2 3 4 5 6 7 0 N -" << false << ""
        << ""
        << "" << 0 << 0;
    QTest::newRow("no separator") << "X Y 20 MIDC 40 2 5 60 1 1000 2000 1 2 3 4 5 6 7 0 N" << false
                                  << ""
                                  << ""
                                  << "" << 0 << 0;
    QTest::newRow("no managed mark") << front + "1000 2000" + parts + "0 Red" << false << ""
                                     << ""
                                     << "" << 0 << 0;
    // Only five portrait parts come before the N, so the mark is too early and the line fails.
    QTest::newRow("mark too early")
        << "X Y - 20 MIDC 40 2 5 60 1 1000 2000 1 2 3 4 5 N" << false << ""
        << ""
        << "" << 0 << 0;
    QTest::newRow("minimum value not a number")
        << front + "lots 2000" + parts + "0 N" << false << ""
        << ""
        << "" << 0 << 0;
    // 40000 does not fit the 16-bit loan, so the line fails.
    QTest::newRow("loan beyond 16 bits") << front + "1000 2000" + parts + "40000 N" << false << ""
                                         << ""
                                         << "" << 0 << 0;
    QTest::newRow("empty line") << "" << false << ""
                                << ""
                                << "" << 0 << 0;
}

void TestClubExports::playerLine() {
    QFETCH(QString, line);
    QFETCH(bool, ok);
    // On failure the optional is empty and the row's other columns go unchecked.
    const auto player = parseExportPlayerLine(line);
    QCOMPARE(player.has_value(), ok);
    if (!ok) {
        return;
    }
    QTEST(player->LoaningClub, "loaningClub");
    QTEST(player->Managed, "managed");
    QTEST(player->Colours, "colours");
    QTEST(int(player->MinValue), "minValue");
    QTEST(int(player->Loan), "loan");
}

void TestClubExports::valuesReadWhole_data() {
    QTest::addColumn<QString>("values");  // tokens 8 and 9 as written
    QTest::addColumn<int>("minValue");
    QTest::addColumn<QString>("maxValue");
    QTest::newRow("plain") << "1250000 1300000" << 1250000 << "1300000";
    QTest::newRow("grouped") << "1,250,000 1,300,000" << 1250000 << "1300000";
    QTest::newRow("the highest alone grouped") << "1250000 1,300,000" << 1250000 << "1300000";
    // The grouping commas go and both values round half to even: 2500.5 gives 2500 and 2501.5
    // gives 2502, the latter kept as text.
    QTest::newRow("grouped with a fraction") << "2,500.5 2,501.5" << 2500 << "2502";
    QTest::newRow("leading zeros") << "0250 0300" << 250 << "300";
    QTest::newRow("zero") << "0 0" << 0 << "0";
    // "#NULL#" reads as 0 for the minimum and as "0" for the highest value.
    QTest::newRow("no value") << "#NULL# #NULL#" << 0 << "0";
    // Its leading number is what the market reads of it.
    QTest::newRow("highest not a number") << "1000 lots" << 1000 << "lots";
}

// Both values of a player read as one number each, whether written plain or with grouping.
void TestClubExports::valuesReadWhole() {
    QFETCH(QString, values);
    // The values sit at tokens 8 and 9 between fixed fields, followed by loan 0, mark N and
    // colours.
    const auto player =
        parseExportPlayerLine("X Y - 20 MIDC 40 2 5 60 1 " + values + " 1 2 3 4 5 6 7 0 N Red");
    QVERIFY(player.has_value());
    QTEST(int(player->MinValue), "minValue");
    QTEST(player->MaxValue, "maxValue");
}

void TestClubExports::fileShapes_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("playerCounts");
    // errorLine is the 1-based line of the first failure, or 0 on success; a failed parse returns
    // no clubs, so those rows expect no counts.
    QTest::addColumn<int>("errorLine");
    // head is each club's second line and is never read as a player; p is one valid player line.
    const QString head = "Name - Age Pos";
    const QString p = "P Q - 20 MIDC 40 2 5 60 1 1000 2000 1 2 3 4 5 6 7 0 N Red";
    QTest::newRow("three players and a trailing blank line")
        << QStringList{"EXPORT FOR A", head, p, p, p, ""} << QList<int>{3} << 0;
    QTest::newRow("the last line is the third player")
        << QStringList{"EXPORT FOR A", head, p, p, p} << QList<int>{3} << 0;
    QTest::newRow("blank lines between players")
        << QStringList{"EXPORT FOR A", head, p, "   ", p, "EXPORT FOR B", head, p}
        << QList<int>{2, 1} << 0;
    QTest::newRow("a club without players")
        << QStringList{"EXPORT FOR A", head, "EXPORT FOR B", head, p} << QList<int>{0, 1} << 0;
    QTest::newRow("first line not a club")
        << QStringList{p, "EXPORT FOR A", head, p} << QList<int>{} << 1;
    QTest::newRow("a broken player line")
        << QStringList{"EXPORT FOR A", head, p, "garbage line", p} << QList<int>{} << 4;
    QTest::newRow("a broken line, blank lines, then another club")
        << QStringList{"EXPORT FOR A", head, p, "garbage line", "", "  ", "EXPORT FOR B", head, p}
        << QList<int>{} << 4;
    QTest::newRow("keyword in other case is no club")
        << QStringList{"EXPORT FOR A", head, p, "export for B", head, p} << QList<int>{} << 4;
    QTest::newRow("empty file") << QStringList{} << QList<int>{} << 1;
    // The file's last line is a player only when it reads as one.
    QTest::newRow("players then a trailer line")
        << QStringList{"EXPORT FOR A", head, p, p, "END OF EXPORT"} << QList<int>{2} << 0;
    QTest::newRow("players then a blank line")
        << QStringList{"EXPORT FOR A", head, p, p, "  "} << QList<int>{2} << 0;
    // A headings line at the end is accepted as a trailer, like any last line that does not read
    // as a player.
    QTest::newRow("players then a heading line")
        << QStringList{"EXPORT FOR A", head, p, "EXPORT FOR B", head, p, head} << QList<int>{1, 1}
        << 0;
    // Blank lines after the trailer are passed over.
    QTest::newRow("a trailer line, then blank lines")
        << QStringList{"EXPORT FOR A", head, p, "-- 3 clubs exported --", "", ""} << QList<int>{1}
        << 0;
    QTest::newRow("a broken line before the trailer")
        << QStringList{"EXPORT FOR A", head, p, "garbage line", "END OF EXPORT"} << QList<int>{}
        << 4;
    QTest::newRow("a trailer and nothing else")
        << QStringList{"END OF EXPORT"} << QList<int>{} << 1;
}

void TestClubExports::fileShapes() {
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, playerCounts);
    QFETCH(int, errorLine);
    const ClubExportsParse parsed = parseClubExports(lines);
    QCOMPARE(parsed.errorLine, errorLine);
    QList<int> counts;
    for (const ClubExportRec& club : parsed.clubs) {
        counts.append(club.playerCount());
    }
    QCOMPARE(counts, playerCounts);
}

// Display texts of column 0, in row order.
static QStringList listTexts(const QListView& list) {
    QStringList texts;
    for (int i = 0; i < list.model()->rowCount(); ++i) {
        texts.append(list.model()->index(i, 0).data().toString());
    }
    return texts;
}

// Item texts in order.
static QStringList comboTexts(const QComboBox& combo) {
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i) {
        texts.append(combo.itemText(i));
    }
    return texts;
}

void TestClubExports::listsFilledOncePerLoad() {
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"),
                          platform::joinLines(demo::demoClubSquadsLines())));
    // The alert lists belong to the preferences screen; the loader fills them where they are.
    LoadClubExports();
    // The second load must replace what the first filled rather than add to it, so every list ends
    // with the six clubs once each.
    LoadClubExports();
    QVERIFY(shown().isEmpty());
    const QStringList names{"Northbridge United",      " Riverside Athletic", "Harbour City",
                            "Castle - Dene Wanderers", "Kingsmoor Rovers",    "Port Vale Rovers"};
    QCOMPARE(weeklyData().ClubExports.size(), size_t(names.size()));

    auto* scoutTeams = Scout::instance().findChild<QListView*>("lvwScoutTeams");
    auto* actionTeams = PlayerAct::instance().findChild<QListView*>("lvwActionTeams");
    QVERIFY(scoutTeams && actionTeams);
    QCOMPARE(listTexts(*scoutTeams), names);
    QCOMPARE(listTexts(*actionTeams), names);
    for (int i = 0; i < names.size(); ++i) {
        // Each row carries its club's 1-based number under Qt::UserRole, the same number
        // clubExport takes.
        QCOMPARE(scoutTeams->model()->index(i, 0).data(Qt::UserRole).toInt(), i + 1);
        QCOMPARE(actionTeams->model()->index(i, 0).data(Qt::UserRole).toInt(), i + 1);
        QCOMPARE(weeklyData().clubExport(i + 1).ClubName, names[i]);
    }
    for (const char* name : {"SCM_Team", "TR_Team", "LPO_Club"}) {
        auto* combo = Admin::instance().findChild<QComboBox*>(name);
        QVERIFY2(combo, name);
        QCOMPARE(comboTexts(*combo), names);
    }
    // The five alert boxes, VidiAlert_0 to VidiAlert_4, open with "No Club Selected" before the
    // clubs.
    for (int k = 0; k < 5; ++k) {
        auto* alert =
            Preferences::instance().findChild<QComboBox*>(QStringLiteral("VidiAlert_%1").arg(k));
        QCOMPARE(comboTexts(*alert), QStringList{"No Club Selected"} + names);
    }
}

void TestClubExports::trailerLineNeedsNoBox() {
    // The file ends in "END OF EXPORT"; the load must accept it with no box and keep its one club
    // and player.
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"),
                          "EXPORT FOR Harbour City\r\n"
                          "Name - Age Pos TotSk\r\n"
                          "G Lindqvist - 27 DEFC 40 2 5 60 1 1000 2000 1 2 3 4 5 6 7 0 N Blue\r\n"
                          "END OF EXPORT\r\n"));
    LoadClubExports();
    QVERIFY(shown().isEmpty());
    QVERIFY(weeklyData().ClubExportsRead);
    QCOMPARE(weeklyData().ClubExports.size(), size_t(1));
    QCOMPARE(weeklyData().clubExport(1).playerCount(), 1);
    QCOMPARE(child<QListView>(Scout::instance(), "lvwScoutTeams")->model()->rowCount(), 1);
}

void TestClubExports::missingOrMalformedFileEmptiesLists_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::addColumn<qint64>("size");         // the file made this long, 0 as it is
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << QByteArray() << qint64(0)
                             << "Weekly/CLUBSQUA.TXT: the file is missing or cannot be opened.";
    // The file is named as it is spelt in the game folder.
    QTest::newRow("malformed")
        << QByteArray(
               "EXPORT FOR A\r\nheadings\r\nnot a player\r\n"
               "P Q - 20 MIDC 40 2 5 60 1 1000 2000 1 2 3 4 5 6 7 0 N Red\r\n")
        << qint64(0) << "Weekly/clubsqua.txt: line 3 is not as expected (not a player line).";
    QTest::newRow("binary") << QByteArray("\x00\xff\x01\r\n\x02", 5) << qint64(0)
                            << "Weekly/clubsqua.txt: line 1 is not as expected (no club in the "
                               "file).";
    // Never read into memory: such a file once took minutes and gigabytes at start-up.
    QTest::newRow("larger than any game file")
        << platform::joinLines(demo::demoClubSquadsLines()) << platform::kMaxGameFileBytes + 1
        << "Weekly/clubsqua.txt: the file is larger than 64 MiB, far more than any game file.";
}

void TestClubExports::missingOrMalformedFileEmptiesLists() {
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, why);
    // A previous load filled everything.
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"),
                          platform::joinLines(demo::demoClubSquadsLines())));
    LoadClubExports();
    QVERIFY(!weeklyData().ClubExports.empty());
    // The file is removed under its capitalised name and any new content is written in lower case,
    // so the load has to find it whatever its case.
    QFile::remove(folder_->file("Weekly/CLUBSQUA.TXT"));
    if (!content.isEmpty()) {
        QVERIFY(writeTestFile(folder_->file("Weekly/clubsqua.txt"), content));
    }
    if (size > 0) {
        QVERIFY(QFile::resize(folder_->file("Weekly/clubsqua.txt"), size));  // sparse
    }
    // The failed load must drop the clubs of the earlier one, clear ClubExportsRead, empty the
    // screens' lists and show exactly one warning, whose text joins a fixed opening, the file's
    // reason and the closing advice.
    LoadClubExports();
    QVERIFY(weeklyData().ClubExports.empty());
    QVERIFY(!weeklyData().ClubExportsRead);
    QCOMPARE(child<QListView>(Scout::instance(), "lvwScoutTeams")->model()->rowCount(), 0);
    QCOMPARE(child<QListView>(PlayerAct::instance(), "lvwActionTeams")->model()->rowCount(), 0);
    QCOMPARE(child<QComboBox>(Admin::instance(), "TR_Team")->count(), 0);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QString("Club squads not loaded"));
    QCOMPARE(shown().first().icon, platform::Icon::Warning);
    QCOMPARE(shown().first().text,
             "The other clubs' squads could not be read from " + why +
                 "\r\n\r\nThe scouting and club lists stay empty until the week's files are "
                 "loaded again.");
}

namespace {

// The alert clubs valmora.ini holds.
std::array<QString, 5> storedAlertClubs(const ProgramFolderFixture& folder) {
    // A missing valmora.ini reads as no lines, leaving the record's default alert clubs.
    PrefsRec prefs;
    ReadPreferenceLines(prefs,
                        platform::readLines(folder.file("valmora.ini")).value_or(QStringList{}));
    return prefs.VidiAlert;
}

// A stored field compared without the blanks around it.
QString storedText(const QString& field) {
    return field.trimmed();
}

// A start of the demo game in the same week, from nothing but its files.
void restart() {
    // Forms are unloaded and the model reset before StartUp, so the screens are built again from
    // the files alone. SameTurn must hold so that the administration records written earlier are
    // still read.
    platform::FormRegistry::unloadAll();
    ClientModel::instance().reset();
    QVERIFY(MainMenu::instance().StartUp());
    QVERIFY(state().SameTurn);  // the administration file is kept
}

}  // namespace

// While the other clubs' file cannot be read, nothing checks a stored club against this week's:
// the preferences and the administration entries keep their clubs, and show them once the
// file is right again.
void TestClubExports::storedClubsOutliveAnUnreadFile() {
    QVERIFY(placeDemoGame(folder_->path()));
    QVERIFY(MainMenu::instance().StartUp());
    const ClubExportsParse demo = parseClubExports(demo::demoClubSquadsLines());
    // The trade names Harbour City's second player as "(position) name". The loan offers the first
    // player of managed club 1 to Northbridge United for 8 weeks.
    const ExportPlayerRec& player = demo.clubs[2].player(2);
    const QString tradePlayer = u'(' + player.Pos + QStringLiteral(") ") + player.Name;
    Prefs().VidiAlert[0] = QStringLiteral("Harbour City");
    Prefs().VidiAlert[3] = QStringLiteral("Northbridge United");
    QVERIFY(SavePreferences());
    AdminRec trade;
    trade.Kind = 3;
    trade.TR_Team = QStringLiteral("Harbour City");
    trade.TR_Player = tradePlayer;
    AdminRec loan;
    loan.Kind = 5;
    loan.LPO_Player = state().ManagedClubs[1].Players.front().Name + QStringLiteral(" (") +
                      state().ManagedClubs[1].Players.front().Position + u')';
    loan.LPO_Club = QStringLiteral("Northbridge United");
    loan.LPO_Weeks = QStringLiteral("8");
    QString error;
    // Record 0 holds the trade and record 1 the loan, shown under team 0 and team 1 on the
    // administration screen.
    QVERIFY(WriteAdminRecord(0, trade, &error));
    QVERIFY(WriteAdminRecord(1, loan, &error));

    const QString squadsFile = ClubExportsPath();
    const QByteArray goodFile = readTestFile(squadsFile);
    // The third line of this file is not a player, so the restart shows the warning and reads no
    // clubs.
    QVERIFY(writeTestFile(squadsFile,
                          "EXPORT FOR Harbour City\r\nheadings\r\nnot a player\r\n"
                          "nor this one\r\n"));
    platform::MessageBoxHook().clear();
    restart();
    QCOMPARE(shown().first().title, QString("Club squads not loaded"));
    QVERIFY(!weeklyData().ClubExportsRead);
    // The alert clubs must survive both in valmora.ini and in the first alert box, though no club
    // list of the week backs them.
    const std::array<QString, 5> alerts = storedAlertClubs(*folder_);
    QCOMPARE(alerts[0], QString("Harbour City"));
    QCOMPARE(alerts[3], QString("Northbridge United"));
    QCOMPARE(child<QComboBox>(Preferences::instance(), "VidiAlert", 0)->currentText(),
             QString("Harbour City"));

    // The manager looks at both clubs' entries on the administration screen, which stores each
    // one as it leaves it.
    Admin& admin = Admin::instance();
    QCOMPARE(admin.chosenKind(), 3);
    QCOMPARE(child<QComboBox>(admin, "TR_Team")->currentText(), QString("Harbour City"));
    QCOMPARE(child<QComboBox>(admin, "TR_Player")->currentText(), tradePlayer);
    admin.show();
    admin.grab().save(testOutputFolder() + "/admin_without_club_squads.png");
    // Switching to team 1 and back makes the screen store each record as it leaves it; the records
    // read back must still hold their club, player and weeks.
    admin.TeamList_Click(1);
    QCOMPARE(admin.chosenKind(), 5);
    QCOMPARE(child<QComboBox>(admin, "LPO_Club")->currentText(), QString("Northbridge United"));
    QCOMPARE(child<QComboBox>(admin, "TR_Team")->count(), 0);  // club 0's choice is not offered
    admin.TeamList_Click(0);
    QCOMPARE(storedText(ReadAdminRecord(0)->TR_Team), QString("Harbour City"));
    QCOMPARE(storedText(ReadAdminRecord(0)->TR_Player), tradePlayer);
    QCOMPARE(storedText(ReadAdminRecord(1)->LPO_Club), QString("Northbridge United"));
    QCOMPARE(storedText(ReadAdminRecord(1)->LPO_Weeks), QString("8"));

    // The good file again: every stored club is one of this week's and shows.
    QVERIFY(writeTestFile(squadsFile, goodFile));
    // With the good file back, the restart must show no box, and each stored club reappears as the
    // current choice of its list.
    platform::MessageBoxHook().clear();
    restart();
    QVERIFY(shown().isEmpty());
    QVERIFY(weeklyData().ClubExportsRead);
    QCOMPARE(child<QComboBox>(Preferences::instance(), "VidiAlert", 0)->currentText(),
             QString("Harbour City"));
    QCOMPARE(child<QComboBox>(Preferences::instance(), "VidiAlert", 3)->currentText(),
             QString("Northbridge United"));
    QCOMPARE(child<QComboBox>(Admin::instance(), "TR_Team")->currentText(),
             QString("Harbour City"));
    QCOMPARE(child<QComboBox>(Admin::instance(), "TR_Player")->currentText(), tradePlayer);
    // Each list offers the week's clubs once, the stored one among them.
    QCOMPARE(
        child<QComboBox>(Admin::instance(), "TR_Team")->count(),
        static_cast<int>(demo::demoClubSquadsLines().filter(QStringLiteral("EXPORT FOR")).size()));
}

namespace {

// Every field of a player, as one text per field.
QStringList fieldTexts(const ExportPlayerRec& p) {
    // Fourteen fields, then the seven portrait parts, numbers as decimal text, so two players
    // compare in one QCOMPARE.
    QStringList texts{p.Name,        p.Age,     p.Pos,
                      p.TotSk,       p.Sign,    p.Pld,
                      p.Perf,        p.Goals,   QString::number(p.MinValue),
                      p.MaxValue,    p.Colours, QString::number(p.Loan),
                      p.LoaningClub, p.Managed};
    for (Long part : p.PortraitParts) {
        texts << QString::number(part);
    }
    return texts;
}

}  // namespace

// The loader reads the file's bytes in the game's code page without making its lines first: it
// must come to what the same file's lines give, letter for letter.
void TestClubExports::fileBytesReadAsTheirLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("charset");
    QTest::addColumn<QStringList>("clubs");
    QTest::addColumn<QStringList>("players");  // "name|loaning club|mark|colours"
    // Age through the seven portrait parts, shared by every line, so each line adds only loan,
    // mark and colours.
    const QByteArray values = " 20 MIDC 40 2 5 60 1 1000 2000 1 2 3 4 5 6 7 ";
    // Lines end in a bare line feed and the last has none, yet both players must be read.
    QTest::newRow("line feeds alone, no end to the last line")
        << "EXPORT FOR A\nName - Age\nP Q -" + values + "0 N Red\nR S -" + values + "0 Y Blue" << 0
        << QStringList{"A"} << QStringList{"P Q||N|Red", "R S||Y|Blue"};
    // The western letters must come out as the expected texts show, and the doubled blanks inside
    // the loaning club and the colours read as one.
    QTest::newRow("western letters, values several blanks apart")
        << "EXPORT FOR Caf\xe9 Rovers\r\nName - Age\r\nJ M\xfcller -" + values +
               "2 Port  Vale N Rot  Wei\xdf\r\n"
        << 0 << QStringList{QString::fromUtf8("Caf\u00e9 Rovers")}
        << QStringList{QString::fromUtf8("J M\u00fcller|Port Vale|N|Rot Wei\u00df")};
    // Byte A0 is a no-break space in the western code page: a blank at a value's ends.
    QTest::newRow("no-break spaces around the name and at the line's end")
        << "EXPORT FOR A\r\nName - Age\r\n\xa0P Q\xa0 -" + values + "0 N Red\xa0\r\n"
        << 0 << QStringList{"A"} << QStringList{"P Q||N|Red"};
    // Charset 204 holds for this row alone; the bytes must read as the expected texts.
    QTest::newRow("cyrillic")
        << "EXPORT FOR \xc4\xe8\xed\xe0\xec\xee\r\nName - Age\r\n\xc8 \xcf\xe5\xf2\xf0\xee\xe2 -" +
               values + "0 N \xc4\xe8\xed\xe0\xec\xee\r\n"
        << 204 << QStringList{QString::fromUtf8("\u0414\u0438\u043d\u0430\u043c\u043e")}
        << QStringList{QString::fromUtf8("\u0418 \u041f\u0435\u0442\u0440\u043e\u0432||N|"
                                         "\u0414\u0438\u043d\u0430\u043c\u043e")};
    // Values are told apart by every byte and by their length, however alike their first
    // bytes, near the end of a line or of the file, and a NUL byte is a letter like another.
    QTest::newRow("values alike but for a last byte or their length")
        << "EXPORT FOR A\r\nName - Age\r\nP -" + values + "0 N Red\r\nQ -" + values + "0 N " +
               QByteArray("Red\0", 4) + "\r\nR -" + values + "0 N Redwood1\r\nS -" + values +
               "0 N Redwood12\r\nT -" + values + "0 N Redwood1\r\nU -" + values + "0 N Re"
        << 0 << QStringList{"A"} << QStringList{"P||N|Red",      "Q||N|Red" + QString(QChar(0)),
                                                "R||N|Redwood1", "S||N|Redwood12",
                                                "T||N|Redwood1", "U||N|Re"};
    // Longer values are compared eight bytes at a step, the last step overlapping the one
    // before: a byte differing anywhere in them makes another value.
    QTest::newRow("longer values alike but for one byte")
        << "EXPORT FOR A\r\nName - Age\r\nP -" + values + "0 N Claret and Blue\r\nQ -" + values +
               "0 N Dlaret and Blue\r\nR -" + values + "0 N Claret and Blux\r\nS -" + values +
               "0 N Claret aNd Blue\r\nT -" + values + "0 N Claret and Blue\r\nU -" + values +
               "0 N Claret an\r\nV -" + values + "0 N Claret ao\r\nW -" + values +
               "0 N Claret and Blue and Gold\r\n"
        << 0 << QStringList{"A"}
        << QStringList{"P||N|Claret and Blue", "Q||N|Dlaret and Blue",
                       "R||N|Claret and Blux", "S||N|Claret aNd Blue",
                       "T||N|Claret and Blue", "U||N|Claret an",
                       "V||N|Claret ao",       "W||N|Claret and Blue and Gold"};
    // Blanks are found sixteen bytes at a time in blocks of 64: every value boundary at every
    // place of a block, values running over a block's end, runs of blanks across it, and lines
    // whose values hold fewer than sixteen bytes.
    {
        // Seventy lines vary the blanks after "- 20" from 1 to 70, the blanks between values from
        // 1 to 7, and the colours from an empty prefix of kit to all 64 of its bytes, followed by
        // " Z". For shift 3 the tail "N Cla    Z" gives colours "Cla Z"; for shift 0 the tail "N
        // Z" gives "Z".
        QByteArray file = "EXPORT FOR A\r\nName - Age\r\n";
        QStringList expected;
        const QByteArray kit = "Claret and Sky Blue with Gold Trim and White Sleeves Black Socks";
        for (int shift = 0; shift < 70; ++shift) {
            const QByteArray blanks(1 + shift % 7, ' ');
            const QByteArray name = "P" + QByteArray::number(shift);
            file += name + " - 20" + QByteArray(1 + shift, ' ') + "MIDC 40 2 5 60 1 1000 2000 1" +
                    blanks + "2 3 4 5 6 7 0" + blanks + "N " + kit.left(shift) + blanks + "Z\r\n";
            expected << QString::fromLatin1(name + "||N|" +
                                            (kit.left(shift).simplified() + " Z").trimmed());
        }
        // As many values as a line of its length can hold.
        QByteArray letters;
        for (int k = 0; k < 60; ++k) {
            letters += QByteArray(" ") + char('a' + k % 26);
        }
        // Line L has seventeen values before its mark, the last one the loan 8, then sixty
        // one-letter colours; letters.mid(1) drops the blank that opens them.
        file += "L - 1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 N" + letters + "\r\n";
        expected << "L||N|" + QString::fromLatin1(letters.mid(1));
        // Line Q ends at its mark with empty colours. The last line, "X - 1  2 Y", has no line end
        // and is too short for a player, so it is taken as a trailer and adds none.
        file += "Q - 1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 N\r\nX - 1  2 Y";
        expected << "Q||N|";
        QTest::newRow("values at every place of the blocks blanks are found in")
            << file << 0 << QStringList{"A"} << expected;
    }
    // The name ends at the first dash followed by a blank: dashes inside it, at its start or
    // closing the line are not that, and a line may open with it.
    QTest::newRow("dashes in the name and at the line's ends")
        << "EXPORT FOR A\r\nName - Age\r\nJ-L D-S -" + values + "0 N Red\r\n-Y -" + values +
               "0 N Red-\r\n-" + values + "0 N Red\r\nZ-Z -" + values + "0 N -"
        << 0 << QStringList{"A"}
        << QStringList{"J-L D-S||N|Red", "-Y||N|Red-", "||N|Red", "Z-Z||N|-"};
    // Lines of only blanks and tabs before and after "END" are passed over.
    QTest::newRow("a trailer after blank lines of blanks and tabs")
        << "EXPORT FOR A\r\nName - Age\r\nP Q -" + values + "0 N Red\r\n \t\r\n\r\nEND\r\n\t \r\n"
        << 0 << QStringList{"A"} << QStringList{"P Q||N|Red"};
}

void TestClubExports::fileBytesReadAsTheirLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, charset);
    QFETCH(QStringList, clubs);
    QFETCH(QStringList, players);
    // Set before the load, so both readings below decode with it; cleanup puts it back.
    platform::setGameCharset(charset);
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"), bytes));
    LoadClubExports();
    QVERIFY(shown().isEmpty());
    QVERIFY(weeklyData().ClubExportsRead);
    QStringList names;
    QStringList shownPlayers;
    for (const ClubExportRec& club : weeklyData().ClubExports) {
        names << club.ClubName;
        for (const ExportPlayerRec& p : club.Players) {
            shownPlayers << p.Name + u'|' + p.LoaningClub + u'|' + p.Managed + u'|' + p.Colours;
        }
    }
    QCOMPARE(names, clubs);
    QCOMPARE(shownPlayers, players);

    // The same file read as lines and parsed must agree with the load in club count, club names,
    // player counts and every field of every player.
    const auto lines = platform::readLines(ClubExportsPath());
    QVERIFY(lines);
    const ClubExportsParse fromLines = parseClubExports(*lines);
    QVERIFY(fromLines.ok());
    QCOMPARE(fromLines.clubs.size(), weeklyData().ClubExports.size());
    for (std::size_t c = 0; c < fromLines.clubs.size(); ++c) {
        const ClubExportRec& club = weeklyData().ClubExports[c];
        QCOMPARE(club.ClubName, fromLines.clubs[c].ClubName);
        QCOMPARE(club.playerCount(), fromLines.clubs[c].playerCount());
        for (int n = 1; n <= club.playerCount(); ++n) {
            QCOMPARE(fieldTexts(club.player(n)), fieldTexts(fromLines.clubs[c].player(n)));
        }
    }
}

// A value that repeats is made once and held for the rest of the program: a copy taken from a
// record outlives the records, a change to a copy changes nothing else, and its text ends in a
// NUL for whoever hands it on as a C string.
void TestClubExports::repeatedValuesOutliveTheirRecords() {
    const QByteArray values =
        " 20 MIDC 40 2 5 60 1 1000 2000 1 2 3 4 5 6 7 0 N Claret and Blue\r\n";
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"),
                          "EXPORT FOR A\r\nName - Age\r\nP -" + values + "Q -" + values));
    LoadClubExports();
    QCOMPARE(weeklyData().ClubExports.at(0).playerCount(), 2);
    // Copies of the first player's position, colours and age; the position and the colours are
    // then changed.
    QString position = weeklyData().ClubExports[0].player(1).Pos;
    QString colours = weeklyData().ClubExports[0].player(1).Colours;
    const QString age = weeklyData().ClubExports[0].player(1).Age;
    position[0] = u'X';
    colours += QStringLiteral(" Stripes");
    // Both players' position is the same repeated value, and changing the copy must leave each
    // record as read.
    QCOMPARE(weeklyData().ClubExports[0].player(1).Pos, QString("MIDC"));
    QCOMPARE(weeklyData().ClubExports[0].player(2).Pos, QString("MIDC"));
    QCOMPARE(weeklyData().ClubExports[0].player(2).Colours, QString("Claret and Blue"));

    // A reload with a club but no players drops the records, and the copies must keep their texts,
    // changed or not.
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"), "EXPORT FOR B\r\nName - Age\r\n"));
    LoadClubExports();
    QCOMPARE(weeklyData().ClubExports.at(0).playerCount(), 0);
    QCOMPARE(position, QString("XIDC"));
    QCOMPARE(colours, QString("Claret and Blue Stripes"));
    QCOMPARE(age, QString("20"));
    // The age's UTF-16 data must hold a NUL right after its last letter and read back as "20" when
    // taken as a C string.
    QCOMPARE(age.utf16()[age.size()], u'\0');
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(age.utf16())), QString("20"));
}

// Names are made side by side in blocks they share: each reads as written and ends in a NUL,
// copies outlive the records and the next load, and a change to one leaves the others alone,
// the last copy left of a block included.
void TestClubExports::namesOutliveTheirRecords_data() {
    // Two short names; 1500 names of 20 characters; three names of 3000 each.
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("nameLength");
    QTest::newRow("two players") << 2 << 5;
    QTest::newRow("names filling several blocks") << 1500 << 20;
    QTest::newRow("names too long to share a block") << 3 << 3000;
}

void TestClubExports::namesOutliveTheirRecords() {
    QFETCH(int, players);
    QFETCH(int, nameLength);
    const QByteArray values = " 20 MIDC 40 2 5 60 1 1000 2000 1 2 3 4 5 6 7 0 N Red\r\n";
    QByteArray file = "EXPORT FOR A\r\nName - Age\r\n";
    QStringList expected;
    for (int n = 0; n < players; ++n) {
        const QByteArray number = QByteArray::number(n);
        // A code-page letter in every name: E9 is e acute.
        const QByteArray name =
            QByteArray(nameLength - number.size() - 1, char('a' + n % 26)) + "\xe9" + number;
        file += name + " -" + values;
        // The expected texts are read as Latin-1, under the charset 0 that cleanup leaves for
        // every case.
        expected << QString::fromLatin1(name);
    }
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"), file));
    LoadClubExports();
    QStringList names;
    for (const ExportPlayerRec& p : weeklyData().ClubExports.at(0).Players) {
        names << p.Name;
    }
    QCOMPARE(names, expected);
    for (const QString& name : names) {
        QCOMPARE(name.utf16()[name.size()], u'\0');
    }

    // The first and last names are kept as copies, then a reload with no players drops every
    // record.
    QString last = names.takeLast();
    QString first = names.takeFirst();
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"), "EXPORT FOR B\r\nName - Age\r\n"));
    LoadClubExports();
    QCOMPARE(weeklyData().ClubExports.at(0).playerCount(), 0);
    // The middle names, held only in the test's own list, must still read as written after the
    // reload.
    QCOMPARE(names, expected.mid(1, players - 2));
    names.clear();
    // Changing and growing one copy must leave the other as it was, and each must still hold a NUL
    // after its last letter.
    first[0] = u'Z';
    first += QStringLiteral(" Jr");
    QCOMPARE(last, expected.last());
    last += QStringLiteral(" Sr");
    last[1] = u'Y';
    QCOMPARE(first, u'Z' + expected.first().mid(1) + QStringLiteral(" Jr"));
    QCOMPARE(last, expected.last().left(1) + u'Y' + expected.last().mid(2) + QStringLiteral(" Sr"));
    QCOMPARE(first.utf16()[first.size()], u'\0');
    QCOMPARE(last.utf16()[last.size()], u'\0');
}

QTEST_MAIN(TestClubExports)
#include "tst_club_exports.moc"
