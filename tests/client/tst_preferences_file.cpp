#include <QtTest>

#include <QComboBox>
#include <QImage>
#include <QLabel>

#include "client/autoturn/forms/AutoTurn.h"
#include "client/files/PreferencesFile.h"
#include "client/loading/LoadPreferences.h"
#include "client/loading/PreferenceChanges.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/matchorders/forms/PitchGrid.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/reports/forms/LastWk.h"
#include "client/reports/forms/News.h"
#include "client/screens/forms/DefaultBackgrounds.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Preferences.h"
#include "client/squad/forms/Scout.h"
#include "client/squad/forms/ScoutHistory.h"
#include "client/squad/forms/SquadScr.h"
#include "platform/Paths.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "preferences_fixture.h"
#include "support/FileIdentity.h"
#include "support/TestSupport.h"

using LineChanges = QMap<int, QString>;
// Registered so that addColumn and QFETCH can carry the map through QVariant. The alias also keeps
// the comma of QMap<int, QString> out of the macro's arguments.
Q_DECLARE_METATYPE(LineChanges)

namespace {
// A file in which every line differs from its default, each value telling its line, as this
// version writes it: with the mark on line 50.
QStringList customLines() {
    QStringList lines;
    for (int n = 1; n <= 16; n += 2) {
        lines << " 2 " << QStringLiteral("/pictures/line%1.bmp").arg(n + 1);
    }
    lines << " 7 "
          << " 1 "
          << " 0 "
          << "/zips/squad.zip"
          << "/zips/weekly.zip"
          << " 0 "
          << " 0 "
          << "/opt/replay"
          << "2024-03-09 Week 12"
          << " 1 ";
    for (int i = 0; i < 9; ++i) {
        lines << (i % 2 ? " 1 " : " 0 ");  // 27-35
    }
    lines << "Alpha Rovers"
          << "No Club Selected"
          << "Beta, \"United\""
          << "No Club Selected"
          << "Alpha Rovers";
    lines << " 0 "
          << " 1 "
          << " 0 "  // 41-43
          << " 1 "
          << "/data/MY SCOUT.TXT"
          << "/data/stats.mdb"
          << " 0 "
          << " 1 "
          << "";
    lines << "relative paths";
    return lines;
}

// Five alert lists as the week's club squads file fills them, during a load.
// The week's other clubs, which the alert lists offer.
void fillAlertLists(const QStringList& clubs) {
    // The exports get the names with empty squads, are marked read, and the load signal is sent;
    // the alert rows below show that a load keeps only names found here.
    weeklyData().ClubExports.clear();
    for (const QString& club : clubs) {
        weeklyData().ClubExports.push_back({club, {}});
    }
    weeklyData().ClubExportsRead = true;
    emit ClientModel::instance().clubExportsLoaded();
}

// Both helpers convert to one format, because QImage == also compares formats; the comparison then
// rests on size and pixels.
QImage shownPicture(QLabel* label) {
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage defaultPicture(int position) {
    return DefaultBackground(position).toImage().convertToFormat(QImage::Format_RGB32);
}

// A 40 by 30 picture of one colour, saved as a BMP. An empty return on a failed save makes a
// "good" row show no picture instead of the colour.
QString writePicture(const QString& path, const QColor& colour) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "BMP") ? path : QString();
}
}  // namespace

// valmora.ini: its 49 lines, reading it back with its repairs, and putting it into effect.
class TestPreferencesFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void freshStartHoldsDefaults();
    void init() { resetProgram(); }
    void cleanup() { resetProgram(); }
    void fileReadsAndWritesBack_data();
    void fileReadsAndWritesBack();
    void everyLineFillsItsField();
    void savingTwiceGivesIdenticalBytes();
    void loadLeavesAFileAloneThatNeedsNoChange_data();
    void loadLeavesAFileAloneThatNeedsNoChange();
    void knownAlertClubIsKeptUntilItLeavesTheList();
    void reloadKeepsPicturePathsAndTurn();
    void unwritableFileIsReportedOnce();
    void fillingIsClearedWhateverItWas();
    void backgrounds_data();
    void backgrounds();
    void scoutingSettingCoversBothScreens();
    void thresholdTakesEffect();

private:
    // Prefs() as initTestCase found it, before any test or form changed it.
    PrefsRec fresh_;
    QString freshFolder_;
    // Whether any form was registered when the run began; it stays true until initTestCase sets
    // it.
    bool screenExistedAtStart_ = true;
};

// QtTest calls this once, before every other slot and before the first init, so these copies show
// the program as it started, before any resetProgram.
void TestPreferencesFile::initTestCase() {
    // Before anything else touches them: what a program that has just started holds.
    screenExistedAtStart_ = !platform::FormRegistry::forms().isEmpty();
    freshFolder_ = platform::programFolder();
    fresh_ = Prefs();
}

// The startup record must carry the defaults: Physio 10, the flags at 1, every alert unset, and
// the three paths under the program folder.
void TestPreferencesFile::freshStartHoldsDefaults() {
    QVERIFY(!screenExistedAtStart_);
    QCOMPARE(fresh_.Physio, Integer(10));
    QCOMPARE(fresh_.WarnInc, Integer(1));
    QCOMPARE(fresh_.SaveProf, Integer(1));
    QCOMPARE(fresh_.SqBackup, Integer(1));
    QCOMPARE(fresh_.WkBackup, Integer(1));
    for (Integer w : fresh_.VidiWatch) {
        QCOMPARE(w, Integer(1));
    }
    for (const QString& a : fresh_.VidiAlert) {
        QCOMPARE(a, QString("No Club Selected"));
    }
    QCOMPARE(fresh_.ScoutFile, freshFolder_ + "/SCOUT.TXT");
    QCOMPARE(fresh_.StatsDbPath, freshFolder_ + "/main.mdb");
    QCOMPARE(fresh_.ReplayProgram, freshFolder_ + "/Kickscope.exe");

    // A first run loads no club and so never reads the file; a week import then saves the
    // record as it is. That save must write the defaults, not zeros.
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    QVERIFY(SavePreferences());
    // A save with no club loaded writes exactly the default lines.
    QCOMPARE(readTestFile(folder.file("valmora.ini")), crlfBytes(defaultPreferenceLines()));
}

// When present is false, no file exists at all, whereas "empty" writes a zero-byte file; both
// expect the defaults.
void TestPreferencesFile::fileReadsAndWritesBack_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("clubs");  // of this week's club squads file
    QTest::addColumn<bool>("custom");        // expected: the custom lines, else the defaults
    QTest::addColumn<LineChanges>("changes");

    const QStringList clubs{"Alpha Rovers", "Beta, \"United\""};
    const QStringList custom = customLines();
    const QString none = "No Club Selected";

    QTest::newRow("no file") << false << QByteArray() << clubs << false << LineChanges{};
    QTest::newRow("empty") << true << QByteArray() << clubs << false << LineChanges{};
    QTest::newRow("50 lines") << true << crlfBytes(custom) << clubs << true << LineChanges{};
    // An earlier version's file: the values alone; saved back with the mark.
    QTest::newRow("49 lines") << true << crlfBytes(custom.mid(0, 49)) << clubs << true
                              << LineChanges{};
    // LF-only line ends, a missing final line end and lines past 50 are all read like the plain
    // file, and the extra lines are dropped on writing.
    QTest::newRow("LF line ends") << true << crlfBytes(custom).replace("\r\n", "\n") << clubs
                                  << true << LineChanges{};
    QTest::newRow("no line end at the end")
        << true << crlfBytes(custom).chopped(2) << clubs << true << LineChanges{};
    QTest::newRow("extra lines") << true << crlfBytes(custom + QStringList{" 5 ", "junk", ""})
                                 << clubs << true << LineChanges{};
    QTest::newRow("extra lines in place of the mark")
        << true << crlfBytes(custom.mid(0, 49) + QStringList{" 5 ", "junk", ""}) << clubs << true
        << LineChanges{};
    // A file of an earlier version: no profile or auto turn lines.
    QTest::newRow("46 lines") << true << crlfBytes(custom.mid(0, 46)) << clubs << true
                              << LineChanges{{47, " 1 "}, {48, " 0 "}, {49, ""}};
    QTest::newRow("physio 0") << true << crlfBytes(withLines(custom, {{17, " 0 "}})) << clubs
                              << true << LineChanges{{17, " 10 "}};
    QTest::newRow("physio 11") << true << crlfBytes(withLines(custom, {{17, "11"}})) << clubs
                               << true << LineChanges{{17, " 10 "}};
    QTest::newRow("physio -3") << true << crlfBytes(withLines(custom, {{17, "-3 "}})) << clubs
                               << true << LineChanges{{17, " 10 "}};
    QTest::newRow("physio 1 without blanks") << true << crlfBytes(withLines(custom, {{17, "1"}}))
                                             << clubs << true << LineChanges{{17, " 1 "}};
    QTest::newRow("unknown alert club")
        << true << crlfBytes(withLines(custom, {{38, "Gamma Town"}, {40, ""}})) << clubs << true
        << LineChanges{{38, none}, {40, none}};
    QTest::newRow("alert clubs gone from the week")
        << true << crlfBytes(custom) << QStringList{} << true
        << LineChanges{{36, none}, {38, none}, {40, none}};
    QTest::newRow("number line without a number")
        << true << crlfBytes(withLines(custom, {{22, "abc"}, {23, ""}, {31, "x"}})) << clubs << true
        << LineChanges{{22, " 0 "}, {23, " 0 "}, {31, " 0 "}};
    // These numbers fall outside their lines' options: SquadPic 7 gives 0, WarnInc 2 and a watch
    // flag of -1 give 1, and RetTurn 99999 gives 0.
    QTest::newRow("values with no option")
        << true
        << crlfBytes(withLines(custom, {{3, " 7 "}, {19, " 2 "}, {28, "-1"}, {44, "99999"}}))
        << clubs << true << LineChanges{{3, " 0 "}, {19, " 1 "}, {28, " 1 "}, {44, " 0 "}};
    // 70000 does not fit 16 bits and the long run of nines fits nothing, so both lines read as 0.
    QTest::newRow("number past 16 bits")
        << true << crlfBytes(withLines(custom, {{18, "70000"}, {48, "99999999999999999999999"}}))
        << clubs << true << LineChanges{{18, " 0 "}, {48, " 0 "}};
    // Physio 6.5 is stored and written back as 6.
    QTest::newRow("fraction") << true << crlfBytes(withLines(custom, {{17, " 6.5 "}})) << clubs
                              << true << LineChanges{{17, " 6 "}};
    // A text line keeps its blanks, commas, quotes and backslashes when written back.
    QTest::newRow("blanks and commas in texts")
        << true << crlfBytes(withLines(custom, {{2, " C:\\My, \"Pics\" \\a.bmp "}})) << clubs
        << true << LineChanges{{2, " C:\\My, \"Pics\" \\a.bmp "}};
    // Line 1 holds a NUL and a lone CR; line 2, a text, keeps every byte.
    QTest::newRow("binary junk") << true << QByteArray("\x00\xff\r\r\n\x01\xe9", 7) << clubs
                                 << false
                                 << LineChanges{{1, " 0 "}, {2, QString::fromLatin1("\x01\xe9")}};
}

void TestPreferencesFile::fileReadsAndWritesBack() {
    QFETCH(bool, present);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, clubs);
    QFETCH(bool, custom);
    QFETCH(LineChanges, changes);
    ProgramFolderFixture folder;
    if (present) {
        QVERIFY(writeTestFile(folder.file("valmora.ini"), file));
    }
    // Alert lines are checked against these clubs, so the clubs must be in place before the load.
    fillAlertLists(clubs);
    // The load writes the file back, so what is on disk afterwards shows what it read and
    // repaired.
    LoadPreferences();

    const QStringList base = custom ? customLines() : defaultPreferenceLines();
    const QStringList expected = withLines(base, changes);
    const QStringList written = preferenceFileLines();
    QCOMPARE(written.size(), 50);
    // Checked line by line, so a failure names the first differing line and both texts.
    for (int n = 0; n < 50; ++n) {
        QVERIFY2(
            written[n] == expected[n],
            qPrintable(
                QString("line %1: '%2', expected '%3'").arg(n + 1).arg(written[n], expected[n])));
    }
    // The record and the file agree, and a second save changes nothing.
    QCOMPARE(PreferencesFileLines(Prefs()), expected);
    // Loading also sets the injury limit from Physio, clears Filling and shows no message.
    QCOMPARE(state().InjuryLimit, Prefs().Physio);
    QVERIFY(!state().Filling);
    QVERIFY(platform::MessageBoxHook().shown().isEmpty());
}

// Reads the custom file and checks each field against the line it came from, in the order
// customLines builds them.
void TestPreferencesFile::everyLineFillsItsField() {
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("valmora.ini"), crlfBytes(customLines())));
    fillAlertLists({"Alpha Rovers", "Beta, \"United\""});
    LoadPreferences();
    const PrefsRec& p = Prefs();
    QCOMPARE(p.MainPic, Integer(2));
    QCOMPARE(p.MainPicFile, QString("/pictures/line2.bmp"));
    QCOMPARE(p.SquadPicFile, QString("/pictures/line4.bmp"));
    QCOMPARE(p.FixPicFile, QString("/pictures/line6.bmp"));
    QCOMPARE(p.PitchPicFile, QString("/pictures/line8.bmp"));
    QCOMPARE(p.ScoutPicFile, QString("/pictures/line10.bmp"));
    QCOMPARE(p.LastPicFile, QString("/pictures/line12.bmp"));
    QCOMPARE(p.NewsPicFile, QString("/pictures/line14.bmp"));
    QCOMPARE(p.PrefPic, Integer(2));
    QCOMPARE(p.PrefPicFile, QString("/pictures/line16.bmp"));
    QCOMPARE(p.Physio, Integer(7));
    QCOMPARE(p.Warnings, Integer(1));
    QCOMPARE(p.WarnInc, Integer(0));
    QCOMPARE(p.SquadZip, QString("/zips/squad.zip"));
    QCOMPARE(p.WeeklyZip, QString("/zips/weekly.zip"));
    QCOMPARE(p.SqBackup, Integer(0));
    QCOMPARE(p.WkBackup, Integer(0));
    QCOMPARE(p.ReplayProgram, QString("/opt/replay"));
    QCOMPARE(p.LastTurnId, QString("2024-03-09 Week 12"));
    QCOMPARE(p.WarnNot, Integer(1));
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(p.VidiWatch[i], Integer(i % 2));
    }
    QCOMPARE(p.VidiAlert[0], QString("Alpha Rovers"));
    QCOMPARE(p.VidiAlert[2], QString("Beta, \"United\""));
    QCOMPARE(p.VidiWatch[9], Integer(0));
    QCOMPARE(p.VidiWatch[10], Integer(1));
    QCOMPARE(p.VidiWatch[11], Integer(0));
    QCOMPARE(p.RetTurn, Integer(1));
    QCOMPARE(p.ScoutFile, QString("/data/MY SCOUT.TXT"));
    QCOMPARE(p.StatsDbPath, QString("/data/stats.mdb"));
    QCOMPARE(p.SaveProf, Integer(0));
    QCOMPARE(p.AutoPic, Integer(1));
    QCOMPARE(p.AutoPicFile, QString());
}

// Loading a file that is already as the program writes it leaves its bytes untouched, and neither
// a save nor a second load changes them.
void TestPreferencesFile::savingTwiceGivesIdenticalBytes() {
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("valmora.ini"), crlfBytes(customLines())));
    fillAlertLists({"Alpha Rovers", "Beta, \"United\""});
    LoadPreferences();
    const QByteArray first = readTestFile(folder.file("valmora.ini"));
    QCOMPARE(first, crlfBytes(customLines()));
    QVERIFY(SavePreferences());
    QCOMPARE(readTestFile(folder.file("valmora.ini")), first);
    LoadPreferences();  // and reading back what was written changes nothing either
    QCOMPARE(readTestFile(folder.file("valmora.ini")), first);
}

// The custom lines with the given changes are written, and the load should replace the file only
// when it repaired something.
void TestPreferencesFile::loadLeavesAFileAloneThatNeedsNoChange_data() {
    QTest::addColumn<LineChanges>("changes");  // lines of the file, by number from 1
    QTest::addColumn<LineChanges>("after");    // the file the load leaves, the same way
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("as the program writes it") << LineChanges{} << LineChanges{} << false;
    QTest::newRow("physio out of range, repaired")
        << LineChanges{{17, " 42 "}} << LineChanges{{17, " 10 "}} << true;
    QTest::newRow("alert club gone, cleared")
        << LineChanges{{36, "Gone United"}} << LineChanges{{36, "No Club Selected"}} << true;
}

void TestPreferencesFile::loadLeavesAFileAloneThatNeedsNoChange() {
    QFETCH(LineChanges, changes);
    QFETCH(LineChanges, after);
    QFETCH(bool, rewritten);
    ProgramFolderFixture folder;
    const QString path = folder.file("valmora.ini");
    QVERIFY(writeTestFile(path, crlfBytes(withLines(customLines(), changes))));
    // Replacing the file is the only way the program writes it.
    const ino_t before = fileIdentity(path);
    fillAlertLists({"Alpha Rovers", "Beta, \"United\""});
    LoadPreferences();
    // The file is rewritten exactly when the row expects it, and afterwards it holds the repaired
    // lines.
    QCOMPARE(fileIdentity(path) != before, rewritten);
    QCOMPARE(readTestFile(path), crlfBytes(withLines(customLines(), after)));
}

void TestPreferencesFile::knownAlertClubIsKeptUntilItLeavesTheList() {
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("valmora.ini"),
                          crlfBytes(withLines(defaultPreferenceLines(), {{36, "Alpha Rovers"}}))));
    fillAlertLists({"Alpha Rovers", "Delta"});
    LoadPreferences();
    QCOMPARE(child<QComboBox>(Preferences::instance(), "VidiAlert_0")->currentText(),
             QString("Alpha Rovers"));
    QCOMPARE(preferenceFileLines()[35], QString("Alpha Rovers"));

    fillAlertLists({"Delta"});  // next week's club squads file lacks the club
    LoadPreferences();
    QCOMPARE(child<QComboBox>(Preferences::instance(), "VidiAlert_0")->currentText(),
             QString("No Club Selected"));
    QCOMPARE(Prefs().VidiAlert[0], QString("No Club Selected"));
    QCOMPARE(preferenceFileLines()[35], QString("No Club Selected"));
}

// With no file, the load restores defaults such as Physio 10 and FixPic 0, yet keeps the picture
// paths and LastTurnId it found in the record and writes them out.
void TestPreferencesFile::reloadKeepsPicturePathsAndTurn() {
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    Prefs().FixPicFile = "/kept/fix.bmp";
    Prefs().LastTurnId = "Week 3";
    Prefs().FixPic = 2;
    Prefs().Physio = 4;
    LoadPreferences();  // no file: defaults, but paths and turn as they were
    QCOMPARE(Prefs().FixPic, Integer(0));
    QCOMPARE(Prefs().Physio, Integer(10));
    QCOMPARE(Prefs().FixPicFile, QString("/kept/fix.bmp"));
    QCOMPARE(Prefs().LastTurnId, QString("Week 3"));
    QCOMPARE(preferenceFileLines()[5], QString("/kept/fix.bmp"));
    QCOMPARE(preferenceFileLines()[24], QString("Week 3"));
}

void TestPreferencesFile::unwritableFileIsReportedOnce() {
    ProgramFolderFixture folder;
    // A directory named valmora.ini makes every write to that path fail.
    QVERIFY(QDir(folder.path()).mkdir("valmora.ini"));  // nothing can be written there
    LoadPreferences();
    QCOMPARE(Prefs().Physio, Integer(10));
    QVERIFY(!SavePreferences());
    QVERIFY(!SavePreferences());
    // After the load and two failing saves, exactly one warning has been shown, and it names the
    // file.
    const QList<platform::ShownMessage> shown = platform::MessageBoxHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QString("Preferences not saved"));
    QVERIFY(shown[0].text.contains("valmora.ini"));
    QCOMPARE(shown[0].icon, platform::Icon::Warning);

    // Once the file can be written again, a later failure is told again.
    QVERIFY(QDir(folder.path()).rmdir("valmora.ini"));
    QVERIFY(SavePreferences());
    QCOMPARE(preferenceFileLines().size(), 50);
    // The written file is removed so that the directory can take its name again.
    QVERIFY(QFile::remove(folder.file("valmora.ini")));
    QVERIFY(QDir(folder.path()).mkdir("valmora.ini"));
    QVERIFY(!SavePreferences());
    QCOMPARE(platform::MessageBoxHook().shown().size(), 2);
}

// The load clears Filling whether or not it was set beforehand.
void TestPreferencesFile::fillingIsClearedWhateverItWas() {
    ProgramFolderFixture folder;
    state().Filling = true;
    LoadPreferences();
    QVERIFY(!state().Filling);
    LoadPreferences();
    QVERIFY(!state().Filling);
}

// Mode 0 shows the screen's built-in picture whatever the path, 1 shows nothing and 2 shows the
// file. With 2, an empty path, a missing file or a file that is no picture shows nothing rather
// than the built-in picture. A mode such as 5 also reads the file.
void TestPreferencesFile::backgrounds_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("picture");  // "good", "missing", "not a picture", ""
    QTest::addColumn<QString>("shows");    // "default", "none", "file"
    QTest::newRow("default") << 0 << ""
                             << "default";
    QTest::newRow("default ignores a path") << 0 << "good"
                                            << "default";
    QTest::newRow("off") << 1 << "good"
                         << "none";
    QTest::newRow("from file") << 2 << "good"
                               << "file";
    QTest::newRow("from file, empty path") << 2 << ""
                                           << "none";
    QTest::newRow("from file, file gone") << 2 << "missing"
                                          << "none";
    QTest::newRow("from file, not a picture") << 2 << "not a picture"
                                              << "none";
    QTest::newRow("other value reads the file") << 5 << "good"
                                                << "file";
}

void TestPreferencesFile::backgrounds() {
    QFETCH(int, mode);
    QFETCH(QString, picture);
    QFETCH(QString, shows);
    ProgramFolderFixture folder;
    // Stays empty for the "" row.
    QString path;
    if (picture == "good") {
        path = writePicture(folder.file("pic.bmp"), Qt::red);
    } else if (picture == "missing") {
        path = folder.file("gone.bmp");
    } else if (picture == "not a picture") {
        // Named .jpg but holding text, so it cannot be read as a picture.
        path = folder.file("text.jpg");
        QVERIFY(writeTestFile(path, "hello"));
    }
    // Every screen gets the same setting; each shows its own default.
    PrefsRec& p = Prefs();
    // All nine picture modes and paths get the row's values, so every screen is tested the same
    // way.
    for (Integer* m : {&p.MainPic, &p.SquadPic, &p.FixPic, &p.PitchPic, &p.ScoutPic, &p.LastPic,
                       &p.NewsPic, &p.PrefPic, &p.AutoPic}) {
        *m = Integer(mode);
    }
    for (QString* f :
         {&p.MainPicFile, &p.SquadPicFile, &p.FixPicFile, &p.PitchPicFile, &p.ScoutPicFile,
          &p.LastPicFile, &p.NewsPicFile, &p.PrefPicFile, &p.AutoPicFile}) {
        *f = path;
    }
    ApplyPreferences();

    // Each screen's background label, paired with the DefaultBackground argument its built-in
    // picture should match; Scout and ScoutHistory share 11.
    const QList<std::pair<QLabel*, int>> screens{
        {child<QLabel>(MainMenu::instance(), "Background"), 1},
        {child<QLabel>(SquadScr::instance(), "Background"), 10},
        {child<QLabel>(Scout::instance(), "Background"), 11},
        {child<QLabel>(ScoutHistory::instance(), "Background"), 11},
        {child<QLabel>(Fixt::instance(), "Background"), 10},
        {child<QLabel>(PitchGrid::instance(), "Background"), 10},
        {child<QLabel>(LastWk::instance(), "Background"), 10},
        {child<QLabel>(News::instance(), "Background"), 10},
        {child<QLabel>(Preferences::instance(), "Background"), 10},
        {child<QLabel>(AutoTurn::instance(), "Background"), 10}};
    // "none" expects an empty pixmap, "default" compares with the built-in picture, and "file"
    // expects the 40 by 30 red picture.
    for (const auto& [label, position] : screens) {
        const QString screen = label->parentWidget()->objectName();
        if (shows == "none") {
            QVERIFY2(label->pixmap().isNull(), qPrintable(screen));
        } else if (shows == "default") {
            QVERIFY2(shownPicture(label) == defaultPicture(position), qPrintable(screen));
        } else {
            const QImage shown = shownPicture(label);
            QVERIFY2(shown.size() == QSize(40, 30), qPrintable(screen));
            QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
        }
        // The picture sits behind the whole screen.
        QCOMPARE(label->geometry(), label->parentWidget()->rect());
    }
    // The instance() calls above created the ten screens, so the registry holds at least ten
    // forms.
    QVERIFY(platform::FormRegistry::forms().size() >= 10);
}

// ScoutPic alone, set to a blue file, shows on both Scout and ScoutHistory, while SquadScr keeps
// its built-in picture.
void TestPreferencesFile::scoutingSettingCoversBothScreens() {
    ProgramFolderFixture folder;
    ClientModel::instance().reset();
    Prefs().ScoutPic = 2;
    Prefs().ScoutPicFile = writePicture(folder.file("scout.bmp"), Qt::blue);
    ApplyPreferences();
    QCOMPARE(shownPicture(child<QLabel>(Scout::instance(), "Background")).pixelColor(1, 1),
             QColor(Qt::blue));
    QCOMPARE(shownPicture(child<QLabel>(ScoutHistory::instance(), "Background")).pixelColor(1, 1),
             QColor(Qt::blue));
    QVERIFY(shownPicture(child<QLabel>(SquadScr::instance(), "Background")) == defaultPicture(10));
    // The three built-in pictures differ from one another and have the documented size.
    QCOMPARE(DefaultBackground(1).size(), QSize(795, 670));
    QVERIFY(defaultPicture(1) != defaultPicture(10));
    QVERIFY(defaultPicture(10) != defaultPicture(11));
    // Position 2 has no built-in picture and gives a null pixmap.
    QVERIFY(DefaultBackground(2).isNull());
    for (int position : {1, 10, 11}) {
        // Saved to the test output folder for viewing; the return value is not checked.
        DefaultBackground(position).save(
            QStringLiteral("%1/default-background-%2.png").arg(testOutputFolder()).arg(position));
    }
    // A resized screen keeps its picture behind all of it.
    Fixt::instance().show();
    Fixt::instance().resize(1100, 760);
    QCoreApplication::processEvents();
    QCOMPARE(child<QLabel>(Fixt::instance(), "Background")->geometry(), QRect(0, 0, 1100, 760));
}

void TestPreferencesFile::thresholdTakesEffect() {
    ProgramFolderFixture folder;
    QVERIFY(writeTestFile(folder.file("valmora.ini"),
                          crlfBytes(withLines(defaultPreferenceLines(), {{17, " 4 "}}))));
    QCOMPARE(state().InjuryLimit, Integer(10));  // the built-in limit until the file is read
    LoadPreferences();
    QCOMPARE(state().InjuryLimit, Integer(4));
    Prefs().Physio = 6;
    ApplyPreferences();  // also with no club loaded: nothing fails
    QCOMPARE(state().InjuryLimit, Integer(6));
}

QTEST_MAIN(TestPreferencesFile)
#include "tst_preferences_file.moc"
