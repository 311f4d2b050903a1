/*
 * Drives the preferences screen through simulated clicks and key presses. After each action it
 * checks the widgets, the Prefs() record, the program state and the lines of the preferences file
 * on disk. Every test starts from init, which builds a fresh program folder holding the demo
 * game's settings, feeds in the week's club list and loads the preferences with state().Filling
 * set, then shows the screen; cleanup resets the program and drops the folder. The helpers find
 * controls by object name, act as a user would, write small single-colour pictures and compare a
 * label with a built-in background. Answers for the file dialog are queued through FileDialogHook,
 * so a click with nothing queued behaves as a cancelled dialog.
 */
#include <QtTest>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "client/files/PreferencesFile.h"
#include "client/loading/LoadPreferences.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/screens/forms/DefaultBackgrounds.h"
#include "client/shell/forms/LoadTurn.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Preferences.h"
#include "client/squad/forms/Scout.h"
#include "client/squad/forms/ScoutHistory.h"
#include "client/squad/forms/SquadScr.h"
#include "platform/Paths.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/UpDown.h"
#include "preferences_fixture.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoGame.h"

namespace {
// Finds a child of the Preferences singleton by type and object name. A missing control stops the
// whole run with qFatal, so a renamed widget fails at once instead of leaving a test to
// dereference null.
template <typename T>
T* control(const char* name) {
    T* found = Preferences::instance().findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        qFatal("no control %s", name);
    }
    return found;
}

// Radio options are named as a row plus an index, e.g. "MainPic_0" for the first option of the
// main menu picture row.
QRadioButton* optionOf(const char* name) {
    return control<QRadioButton>(name);
}

// A user's click on an option, box or button.
void click(QAbstractButton* button) {
    // Presses near the left edge and half way down, so a 20-pixel-high button is clicked at (8,
    // 10).
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Replaces the whole content the way a user does: select all, one Backspace, then one key press
// per character. Whatever reacts to edits therefore sees the empty text and then each partial
// text, e.g. "", "1" and "15" when typing "15".
void type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Returns the path on success and an empty string if the save fails, so callers can QVERIFY on
// emptiness; storedValuesShow later checks the 30 by 20 size on the label's pixmap.
QString writePicture(const QString& path, const QColor& colour) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "BMP") ? path : QString();
}

// QImage equality also compares the format, so both images are brought to RGB32 before the pixels
// are compared; position picks the built-in background, e.g. 10 for this screen and 11 for the
// scout screens as the tests use it.
bool showsDefault(QLabel* label, int position) {
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
           DefaultBackground(position).toImage().convertToFormat(QImage::Format_RGB32);
}
}  // namespace

// The preferences screen driven as the manager drives it: every change is in valmora.ini at once.
class TestPreferencesScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void freshLoadShowsTheDefaults();
    void storedValuesShow();
    void captionsFromTheGameSettings();
    void physioTyped_data();
    void physioTyped();
    void physioArrowsStayInRange();
    void physioEmptiedKeepsTheThreshold();
    void watchOption_data();
    void watchOption();
    void cancelledPictureGoesBackToDefault();
    void chosenPictureThenOff();
    void optionsSaveWithoutReapplying_data();
    void optionsSaveWithoutReapplying();
    void alertClubPicked();
    void browseFiles_data();
    void browseFiles();
    void fillingSilencesTheHandlers();
    void loadTurnBackupOptionsSave();
    void returnToMainMenu();
    void screenshot();

private:
    // Created in init and released in cleanup, so each test reads and writes a preferences file of
    // its own.
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestPreferencesScreen::init() {
    resetProgram();
    folder_ = std::make_unique<ProgramFolderFixture>();
    // The game settings must exist before the preferences load, because the window title and the
    // watch captions are built from them (see captionsFromTheGameSettings).
    QVERIFY(demo::writeGameIni(folder_->path(), demo::demoSettings()));
    ClientModel::instance().reset();
    // The start-up fills the alert lists from the week's clubs, then reads the preferences.
    state().Filling = true;
    weeklyData().ClubExports = {{"Alpha Rovers", {}}, {"Beta United", {}}};
    weeklyData().ClubExportsRead = true;
    // This fills the five alert lists with the two clubs after "No Club Selected"; alertClubPicked
    // relies on that order, where one Down from the default reaches the first club.
    emit ClientModel::instance().clubExportsLoaded();
    LoadPreferences();
    Preferences::instance().show();
    // The window must be exposed before simulated clicks can reach it; kOutcomeCeilingMs bounds
    // the wait.
    QVERIFY(QTest::qWaitForWindowExposed(&Preferences::instance(), kOutcomeCeilingMs));
}

void TestPreferencesScreen::cleanup() {
    resetProgram();
    folder_.reset();
}

void TestPreferencesScreen::freshLoadShowsTheDefaults() {
    QCOMPARE(control<QLineEdit>("txtPhysio")->text(), QString("10"));
    // Twelve watch boxes, all on by default: nine leagues at indexes 0 to 8, then European and
    // club cups, World cup and Friendlies.
    for (int i = 0; i < 12; ++i) {
        QVERIFY(control<QCheckBox>(qPrintable(QString("chkVidiOpt_%1").arg(i)))->isChecked());
    }
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(control<QComboBox>(qPrintable(QString("VidiAlert_%1").arg(i)))->currentText(),
                 QString("No Club Selected"));
    }
    // There are nine picture rows. Option _0 is Default, and _2 keeps the bare caption "From File"
    // until a picture has been chosen.
    for (const char* row : {"MainPic", "SquadPic", "FixPic", "PitchPic", "ScoutPic", "LastPic",
                            "NewsPic", "PrefPic", "AutoPic"}) {
        QVERIFY2(optionOf(qPrintable(QString(row) + "_0"))->isChecked(), row);
        QCOMPARE(optionOf(qPrintable(QString(row) + "_2"))->text(), QString("From File"));
    }
    QVERIFY(optionOf("Warnings_0")->isChecked());
    QVERIFY(optionOf("WarnInc_1")->isChecked());
    QVERIFY(optionOf("WarnNot_0")->isChecked());
    QVERIFY(optionOf("RetTurn_0")->isChecked());
    QVERIFY(optionOf("SaveProf_1")->isChecked());
    QCOMPARE(control<QLineEdit>("txtScoutFile")->text(), platform::programFolder() + "/SCOUT.TXT");
    QCOMPARE(control<QLineEdit>("txtStatsFile")->text(), platform::programFolder() + "/main.mdb");
    LoadTurn& dialog = LoadTurn::instance();
    QVERIFY(dialog.findChild<QRadioButton*>("btnSqBackup_1")->isChecked());
    QVERIFY(dialog.findChild<QRadioButton*>("btnWkBackup_1")->isChecked());
    QCOMPARE(dialog.findChild<QLineEdit*>("txtSquadFile")->text(), QString());
    // Right after the first load, the file on disk already holds exactly the default lines.
    QCOMPARE(preferenceFileLines(), defaultPreferenceLines());
    QVERIFY(showsDefault(child<QLabel>(Preferences::instance(), "Background"), 10));
}

void TestPreferencesScreen::storedValuesShow() {
    // A name with a comma and a blank checks that the path comes back whole from its single line.
    const QString picture = writePicture(folder_->file("a, b.bmp"), Qt::green);
    QVERIFY(writeTestFile(folder_->file("valmora.ini"),
                          crlfBytes(withLines(defaultPreferenceLines(), {{1, " 2 "},
                                                                         {2, picture},
                                                                         {3, " 1 "},
                                                                         {17, " 3 "},
                                                                         {18, " 2 "},
                                                                         {20, "/z/sq.zip"},
                                                                         {21, "/z/weekly.zip"},
                                                                         {22, " 0 "},
                                                                         {29, " 0 "},
                                                                         {37, "Beta United"},
                                                                         {43, " 0 "},
                                                                         {47, " 0 "}}))));
    // Reloading follows the start-up order, with Filling set first so the controls are filled
    // without saving.
    state().Filling = true;
    LoadPreferences();
    QVERIFY(optionOf("MainPic_2")->isChecked());
    QCOMPARE(optionOf("MainPic_2")->text(), "From " + picture);
    QVERIFY(optionOf("SquadPic_1")->isChecked());
    QCOMPARE(control<QLineEdit>("txtPhysio")->text(), QString("3"));
    QVERIFY(optionOf("Warnings_2")->isChecked());
    QVERIFY(optionOf("SaveProf_0")->isChecked());
    QVERIFY(!control<QCheckBox>("chkVidiOpt_2")->isChecked());
    QVERIFY(!control<QCheckBox>("chkVidiOpt_11")->isChecked());
    QVERIFY(control<QCheckBox>("chkVidiOpt_3")->isChecked());
    QCOMPARE(control<QComboBox>("VidiAlert_1")->currentText(), QString("Beta United"));
    LoadTurn& dialog = LoadTurn::instance();
    QCOMPARE(child<QLineEdit>(dialog, "txtSquadFile")->text(), QString("/z/sq.zip"));
    QCOMPARE(child<QLineEdit>(dialog, "txtWeekFile")->text(), QString("/z/weekly.zip"));
    QVERIFY(child<QRadioButton>(dialog, "btnSqBackup_0")->isChecked());
    QVERIFY(child<QRadioButton>(dialog, "btnWkBackup_1")->isChecked());
    // The picture chosen in the first row reaches the main menu's own background at its native 30
    // by 20 size.
    QCOMPARE(child<QLabel>(MainMenu::instance(), "Background")->pixmap().toImage().pixelColor(2, 2),
             QColor(Qt::green));
    QVERIFY(child<QLabel>(MainMenu::instance(), "Background")->pixmap().size() == QSize(30, 20));
    // Option 1 leaves the squad screen with no pixmap at all, unlike option 0, which shows a
    // built-in background.
    QVERIFY(child<QLabel>(SquadScr::instance(), "Background")->pixmap().isNull());

    // A later load whose file holds Default for the row: the caption no longer names a picture.
    QVERIFY(writeTestFile(folder_->file("valmora.ini"), crlfBytes(defaultPreferenceLines())));
    state().Filling = true;
    LoadPreferences();
    QVERIFY(optionOf("MainPic_0")->isChecked());
    QCOMPARE(optionOf("MainPic_2")->text(), QString("From File"));
    QVERIFY(showsDefault(child<QLabel>(MainMenu::instance(), "Background"), 1));
}

void TestPreferencesScreen::captionsFromTheGameSettings() {
    Preferences& screen = Preferences::instance();
    QCOMPARE(screen.windowTitle(),
             QString("Valmora Demo League orderform entry : Edit Preferences"));
    const GameSettingsRec settings = demo::demoSettings();
    // leftJustified(8) pads each short name to eight characters, so a three-letter name gains five
    // blanks before " / Cups".
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(child<QCheckBox>(screen, "chkVidiOpt", i)->text(),
                 "Watch " + settings.LeagueShortNames[i].leftJustified(8) + " / Cups");
    }
    // A doubled ampersand shows a literal "&" in a button caption; a single one would mark a
    // shortcut key instead.
    QCOMPARE(child<QCheckBox>(screen, "chkVidiOpt_9")->text(),
             QString("Watch European && Club cups"));
    QCOMPARE(child<QCheckBox>(screen, "chkVidiOpt_10")->text(), QString("Watch World cup"));
    QCOMPARE(child<QCheckBox>(screen, "chkVidiOpt_11")->text(), QString("Watch Friendlies"));
    QCOMPARE(child<QPushButton>(screen, "btnBrowse")->text(), QString("Browse...."));
    QCOMPARE(child<QPushButton>(screen, "BtnReturnToMain")->text(), QString("Main Menu"));
}

void TestPreferencesScreen::physioTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("line17");
    QTest::newRow("15") << "15"
                        << "10"
                        << " 10 ";
    QTest::newRow("0") << "0"
                       << "1"
                       << " 1 ";
    QTest::newRow("7") << "7"
                       << "7"
                       << " 7 ";
    QTest::newRow("10") << "10"
                        << "10"
                        << " 10 ";
    QTest::newRow("letters") << "x"
                             << "1"
                             << " 1 ";
    QTest::newRow("digits then letters") << "4a"
                                         << "4a"
                                         << " 4 ";
    QTest::newRow("very long") << "123456789012345678901234"
                               << "10"
                               << " 10 ";
}

void TestPreferencesScreen::physioTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, line17);
    QLineEdit* box = control<QLineEdit>("txtPhysio");
    type(box, typed);
    QCOMPARE(box->text(), shown);
    // The file holds it the moment it is typed.
    QCOMPARE(preferenceFileLines()[16], line17);
    // The expected number is read from the saved line, so Prefs().Physio and state().InjuryLimit
    // must both agree with what was written.
    const Integer value = Integer(line17.trimmed().toInt());
    QCOMPARE(Prefs().Physio, value);
    QCOMPARE(state().InjuryLimit, value);
}

void TestPreferencesScreen::physioArrowsStayInRange() {
    auto* updown = control<platform::UpDown>("UpDown1");
    QLineEdit* box = control<QLineEdit>("txtPhysio");
    // Up from the default 10 leaves 10, the top of the range.
    QTest::mouseClick(updown->upButton(), Qt::LeftButton);
    QCOMPARE(box->text(), QString("10"));
    QTest::mouseClick(updown->downButton(), Qt::LeftButton);
    QCOMPARE(box->text(), QString("9"));
    QCOMPARE(preferenceFileLines()[16], QString(" 9 "));
    // Fifteen downs from 9 would reach -6 without a floor; the box stops at 1, and Prefs and the
    // file follow it.
    for (int i = 0; i < 15; ++i) {
        QTest::mouseClick(updown->downButton(), Qt::LeftButton);
    }
    QCOMPARE(box->text(), QString("1"));
    QCOMPARE(Prefs().Physio, Integer(1));
    QCOMPARE(preferenceFileLines()[16], QString(" 1 "));
}

void TestPreferencesScreen::physioEmptiedKeepsTheThreshold() {
    QLineEdit* box = control<QLineEdit>("txtPhysio");
    type(box, "6");
    QCOMPARE(Prefs().Physio, Integer(6));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
    QCOMPARE(Prefs().Physio, Integer(6));
    QCOMPARE(preferenceFileLines()[16], QString(" 6 "));
}

void TestPreferencesScreen::watchOption_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("line");
    QTest::newRow("first league") << 0 << 27;
    QTest::newRow("ninth league") << 8 << 35;
    QTest::newRow("european cups") << 9 << 41;
    QTest::newRow("friendlies") << 11 << 43;
}

void TestPreferencesScreen::watchOption() {
    QFETCH(int, box);
    QFETCH(int, line);
    auto* check = control<QCheckBox>(qPrintable(QString("chkVidiOpt_%1").arg(box)));
    const QStringList before = preferenceFileLines();
    click(check);
    QVERIFY(!check->isChecked());
    QCOMPARE(Prefs().VidiWatch[box], Integer(0));
    // Exactly one line changes; the second click restores every line to its earlier content.
    QCOMPARE(preferenceFileLines(), withLines(before, {{line, " 0 "}}));
    click(check);
    QCOMPARE(preferenceFileLines(), before);
}

void TestPreferencesScreen::cancelledPictureGoesBackToDefault() {
    // Nothing queued for the dialog: the manager cancels it.
    click(optionOf("FixPic_2"));
    // The hook records every dialog shown, with its caption, start folder and filter.
    const auto shown = platform::FileDialogHook().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QString("Please select background picture for the Fixtures screen"));
    QCOMPARE(shown[0].folder, platform::programFolder());
    QCOMPARE(shown[0].filter, QString("Picture Files (*.bmp *.dib *.gif *.jpg)"));
    QVERIFY(optionOf("FixPic_0")->isChecked());
    QVERIFY(!optionOf("FixPic_2")->isChecked());
    QCOMPARE(optionOf("FixPic_2")->text(), QString("From File"));
    QCOMPARE(Prefs().FixPic, Integer(0));
    QCOMPARE(Prefs().FixPicFile, QString());
    QCOMPARE(preferenceFileLines()[4], QString(" 0 "));
    QCOMPARE(preferenceFileLines()[5], QString());
    QVERIFY(showsDefault(child<QLabel>(Fixt::instance(), "Background"), 10));
}

void TestPreferencesScreen::chosenPictureThenOff() {
    const QString picture = writePicture(folder_->file("scout pic.bmp"), Qt::blue);
    // The answer must be queued before the click that opens the dialog.
    platform::FileDialogHook().setNextAnswer(picture);
    click(optionOf("ScoutPic_2"));
    QCOMPARE(platform::FileDialogHook().shown().last().caption,
             QString("Please select background picture for the Scout screen"));
    QVERIFY(optionOf("ScoutPic_2")->isChecked());
    QCOMPARE(optionOf("ScoutPic_2")->text(), "From " + picture);
    // Index 8 is the scout row's choice and index 9 its file.
    QCOMPARE(preferenceFileLines()[8], QString(" 2 "));
    QCOMPARE(preferenceFileLines()[9], QString("scout pic.bmp"));  // in the game folder
    // The one scout row sets the background of both the scout and the scout history screens.
    for (QLabel* label : {child<QLabel>(Scout::instance(), "Background"),
                          child<QLabel>(ScoutHistory::instance(), "Background")}) {
        QCOMPARE(label->pixmap().toImage().pixelColor(1, 1), QColor(Qt::blue));
    }

    // Option 1 empties the stored file and leaves both labels without a pixmap; option 0 then
    // brings back built-in background 11 on both.
    click(optionOf("ScoutPic_1"));
    QCOMPARE(optionOf("ScoutPic_2")->text(), QString("From File"));
    QCOMPARE(Prefs().ScoutPicFile, QString());
    QCOMPARE(preferenceFileLines()[8], QString(" 1 "));
    QCOMPARE(preferenceFileLines()[9], QString());
    QVERIFY(child<QLabel>(Scout::instance(), "Background")->pixmap().isNull());
    QVERIFY(child<QLabel>(ScoutHistory::instance(), "Background")->pixmap().isNull());

    click(optionOf("ScoutPic_0"));
    QVERIFY(showsDefault(child<QLabel>(Scout::instance(), "Background"), 11));
    QVERIFY(showsDefault(child<QLabel>(ScoutHistory::instance(), "Background"), 11));
}

// Each row is an option that is saved to its own 1-based line without the backgrounds being read
// again.
void TestPreferencesScreen::optionsSaveWithoutReapplying_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("value");
    QTest::newRow("ticker tape") << "Warnings_1" << 18 << " 1 ";
    QTest::newRow("reports off") << "Warnings_2" << 18 << " 2 ";
    QTest::newRow("warn on save") << "WarnInc_0" << 19 << " 0 ";
    QTest::newRow("no notes reminder") << "WarnNot_1" << 26 << " 1 ";
    QTest::newRow("orderforms not retained") << "RetTurn_1" << 44 << " 1 ";
    QTest::newRow("save profiles") << "SaveProf_0" << 47 << " 0 ";
}

void TestPreferencesScreen::optionsSaveWithoutReapplying() {
    QFETCH(QString, option);
    QFETCH(int, line);
    QFETCH(QString, value);
    // The main menu shows a picture from a file that is then deleted: only a re-apply would
    // notice.
    const QString picture = writePicture(folder_->file("menu.bmp"), Qt::yellow);
    platform::FileDialogHook().setNextAnswer(picture);
    click(optionOf("MainPic_2"));
    QVERIFY(!child<QLabel>(MainMenu::instance(), "Background")->pixmap().isNull());
    QVERIFY(QFile::remove(picture));
    const QStringList before = preferenceFileLines();

    click(optionOf(qPrintable(option)));
    // Only the option's line differs, and the main menu still shows the picture it had already
    // loaded.
    QCOMPARE(preferenceFileLines(), withLines(before, {{line, value}}));
    QVERIFY(!child<QLabel>(MainMenu::instance(), "Background")->pixmap().isNull());

    // A watched competition does re-apply: the picture is read again, and it is gone.
    click(control<QCheckBox>("chkVidiOpt_4"));
    QVERIFY(child<QLabel>(MainMenu::instance(), "Background")->pixmap().isNull());
}

void TestPreferencesScreen::alertClubPicked() {
    QComboBox* list = control<QComboBox>("VidiAlert_3");
    // Focus sends the key events to the list; Down moves from "No Club Selected" at index 0 to the
    // first club.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), QString("Alpha Rovers"));
    QCOMPARE(Prefs().VidiAlert[3], QString("Alpha Rovers"));
    QCOMPARE(preferenceFileLines()[38], QString("Alpha Rovers"));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(preferenceFileLines()[38], QString("No Club Selected"));
}

// line is the 1-based file line of the path: 45 for the scout history file and 46 for the stats
// database.
void TestPreferencesScreen::browseFiles_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("line");
    QTest::newRow("scout history") << "btnBrowse"
                                   << "txtScoutFile"
                                   << "Please select the scout history file"
                                   << "Scout File (SCOUT.TXT)" << 45;
    QTest::newRow("stats database") << "btnBrowseStats"
                                    << "txtStatsFile"
                                    << "Please select the stats database file"
                                    << "Stats DB File (main.mdb) (MAIN.MDB)" << 46;
}

void TestPreferencesScreen::browseFiles() {
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(int, line);
    auto* push = control<QPushButton>(qPrintable(button));
    auto* path = control<QLineEdit>(qPrintable(box));
    const QString before = path->text();

    // Cancelled: nothing changes, not even the file.
    QVERIFY(QFile::remove(folder_->file("valmora.ini")));
    click(push);
    QCOMPARE(platform::FileDialogHook().shown().last().caption, title);
    QCOMPARE(platform::FileDialogHook().shown().last().filter, filter);
    QCOMPARE(path->text(), before);
    // The file was deleted before the click, so its absence shows that the cancelled browse saved
    // nothing.
    QVERIFY(!QFile::exists(folder_->file("valmora.ini")));

    // A path with a slash, blanks and a comma, inside the game folder, must still be stored as one
    // line.
    const QString chosen = folder_->file("elsewhere/With Blanks, and comma/x.dat");
    platform::FileDialogHook().setNextAnswer(chosen);
    click(push);
    QCOMPARE(path->text(), chosen);
    // The file still holds 50 lines after the save.
    QCOMPARE(preferenceFileLines().size(), 50);
    // Inside the game folder: kept relative to it.
    QCOMPARE(preferenceFileLines()[line - 1], QString("elsewhere/With Blanks, and comma/x.dat"));
}

void TestPreferencesScreen::fillingSilencesTheHandlers() {
    // Deleting the file first makes any save visible as the file reappearing.
    QVERIFY(QFile::remove(folder_->file("valmora.ini")));
    state().Filling = true;
    click(optionOf("Warnings_1"));
    click(control<QCheckBox>("chkVidiOpt_0"));
    click(optionOf("NewsPic_2"));
    type(control<QLineEdit>("txtPhysio"), "15");
    QCOMPARE(control<QLineEdit>("txtPhysio")->text(), QString("15"));
    QCOMPARE(Prefs().Warnings, Integer(0));
    QCOMPARE(Prefs().VidiWatch[0], Integer(1));
    QCOMPARE(Prefs().Physio, Integer(10));
    // While Filling is set, the "From File" click opens no dialog at all.
    QVERIFY(platform::FileDialogHook().shown().isEmpty());
    QVERIFY(!QFile::exists(folder_->file("valmora.ini")));
    // The browse buttons do not look at it.
    platform::FileDialogHook().setNextAnswer(folder_->file("SCOUT.TXT"));
    click(control<QPushButton>("btnBrowse"));
    // The browse button saved even though Filling is set.
    QVERIFY(QFile::exists(folder_->file("valmora.ini")));
    state().Filling = false;
}

void TestPreferencesScreen::loadTurnBackupOptionsSave() {
    LoadTurn& dialog = LoadTurn::instance();
    // Shown and exposed so the clicks reach the dialog's buttons.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kOutcomeCeilingMs));
    click(child<QRadioButton>(dialog, "btnSqBackup_0"));
    QCOMPARE(Prefs().SqBackup, Integer(0));
    QCOMPARE(preferenceFileLines()[21], QString(" 0 "));
    // These two save whatever Filling says.
    state().Filling = true;
    click(child<QRadioButton>(dialog, "btnWkBackup_0"));
    QCOMPARE(preferenceFileLines()[22], QString(" 0 "));
    state().Filling = false;
}

void TestPreferencesScreen::returnToMainMenu() {
    // One click hides this screen and shows the main menu.
    click(control<QPushButton>("BtnReturnToMain"));
    QVERIFY(MainMenu::instance().isVisible());
    QVERIFY(!Preferences::instance().isVisible());
}

void TestPreferencesScreen::screenshot() {
    // A long picture path must not stretch the screen.
    const QString folder = folder_->file("a rather long folder name for pictures/and another one");
    QVERIFY(QDir().mkpath(folder));
    const QString picture = writePicture(folder + "/picture.bmp", Qt::white);
    QVERIFY(!picture.isEmpty());
    platform::FileDialogHook().setNextAnswer(picture);
    click(optionOf("LastPic_2"));
    QCOMPARE(optionOf("LastPic_2")->text(), "From " + picture);
    Preferences& screen = Preferences::instance();
    // The screen is the size of its built-in picture, so the picture covers it.
    QCOMPARE(screen.size(), QSize(795, 670));
    // Geometry is relative to each widget's parent, so it is shifted by the parent's offset within
    // the screen before being tested against the screen's rect; the background label is left out
    // of the check.
    for (QWidget* w : screen.findChildren<QWidget*>()) {
        if (w->isVisible() && w != child<QLabel>(screen, "Background")) {
            QVERIFY2(screen.rect().contains(
                         w->geometry().translated(w->parentWidget()->mapTo(&screen, QPoint(0, 0)))),
                     qPrintable(w->objectName()));
        }
    }
    // The grab is written to the test output folder so the layout can be looked at.
    QVERIFY(screen.grab().save(testOutputFolder() + "/preferences-screen.png"));
}

QTEST_MAIN(TestPreferencesScreen)
#include "tst_preferences_screen.moc"
