#include "client/loading/LoadAllTurnData.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>

#include <cstdlib>

#include "client/admin/Admin.h"
#include "client/admin/EmailPlayer.h"
#include "client/autoturn/AutoTurn.h"
#include "client/fixtures/Fixt.h"
#include "client/fixtures/PitchGrid.h"
#include "client/fixtures/PortraitIndex.h"
#include "client/loading/ClubExports.h"
#include "client/loading/NewsAndManagers.h"
#include "client/loading/PreferencesReader.h"
#include "client/loading/ScoutHistoryTable.h"
#include "client/loading/SquadSheet.h"
#include "client/loading/TacticList.h"
#include "client/loading/WeeklyReports.h"
#include "client/loading/model/ProgramState.h"
#include "client/orders/ClubReport.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/GameSettings.h"
#include "client/orders/PreferencesFile.h"
#include "client/orders/PrefsRec.h"
#include "client/reports/LastWk.h"
#include "client/shell/ExitRoutine.h"
#include "client/shell/LogoPicture.h"
#include "client/shell/MainMenu.h"
#include "client/shell/Notepad.h"
#include "client/shell/Welcome.h"
#include "client/squad/Scout.h"
#include "client/squad/ScoutHistory.h"
#include "client/squad/SearchResults.h"
#include "client/squad/SquadScr.h"
#include "client/stats/StatsRefresh.h"
#include "platform/FormRegistry.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "shared/StatsCodeTables.h"

// Defined with the fixture lists.
void FillProfileList();

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Every screen's club list, in the order the club switch moves them, and the auto turn's.
QList<QComboBox*> allTeamLists() {
    return {MainMenu::instance().TeamList,      Fixt::instance().TeamList,
            LastWk::instance().TeamList,        PitchGrid::instance().TeamList,
            Scout::instance().TeamList,         SquadScr::instance().TeamList,
            SearchResults::instance().TeamList, AutoTurn::instance().TeamList,
            Admin::instance().TeamList};
}

// The main menu's controls that need a loaded club, in the order the first run disables them.
QList<QWidget*> clubControlsBeforeAdmin(MainMenu& m) {
    return {m.Command2, m.Command3,    m.BtnChangeShirt, m.btnChangeBadge,
            m.btnSquad, m.BtnFixtures, m.BtnScouting,    m.BtnLastWeek,
            m.BtnNews,  m.btnViewer,   m.btnNote,        m.btnAuto};
}

QList<QWidget*> clubControlsAfterAdmin(MainMenu& m) {
    return {m.btnVidi, m.BtnPreferences, m.ComboBet, m.ComboFac, m.ComboCap, m.ComboDept};
}

void setFixedHelpTexts() {
    AutoTurn& autoTurn = AutoTurn::instance();
    autoTurn.lblHelp->setText(AutoTurnHelpText());
    autoTurn.lblSelHelp->setText(AutoTurnSelectionHelpText());
    autoTurn.LblAdminHelp->setText(AutoTurnAdminHelpText());
    autoTurn.PickForm->setCurrentText(QStringLiteral("Auto Pick"));
    EmailPlayer::instance().txtHelp->setPlainText(EmailPlayerHelpText());
}

void enableClubControls(MainMenu& menu) {
    for (QWidget* w : clubControlsBeforeAdmin(menu) + clubControlsAfterAdmin(menu)) {
        w->setEnabled(true);
    }
    if (IsWrenGame(gameSettings().GameName)) {
        menu.btnAdmin->hide();
    } else {
        menu.btnAdmin->setEnabled(true);
    }
}

void disableClubControls(MainMenu& menu) {
    for (QWidget* w : clubControlsBeforeAdmin(menu)) {
        w->setEnabled(false);
    }
    if (IsWrenGame(gameSettings().GameName)) {
        menu.btnAdmin->hide();
    } else {
        menu.btnAdmin->setEnabled(false);
    }
    for (QWidget* w : clubControlsAfterAdmin(menu)) {
        w->setEnabled(false);
    }
}

void setMenuPictures(MainMenu& menu) {
    const QPixmap logo = GameLogoFromFile();
    menu.ValmoraLogoImage->setPixmap(logo.isNull() ? menu.Images(2) : logo);
    menu.BadgeImage->setPixmap(menu.Images(1));
    menu.ShirtImage->setPixmap(menu.Images(1));
    const std::pair<QPushButton*, int> buttons[] = {
        {menu.btnSquad, 3},    {menu.BtnLastWeek, 4},    {menu.BtnLoadTurn, 5},
        {menu.BtnNews, 6},     {menu.BtnPreferences, 7}, {menu.BtnScouting, 8},
        {menu.BtnFixtures, 9}, {menu.btnViewer, 12},     {menu.btnNote, 13},
        {menu.btnVidi, 14},    {menu.btnAuto, 15},       {menu.btnAdmin, 16},
    };
    for (const auto& [button, picture] : buttons) {
        button->setIcon(QIcon(menu.Images(picture)));
    }
}

void emptyListsBeforeSheets() {
    for (QComboBox* list : allTeamLists()) {
        list->clear();
    }
    Fixt::instance().cboTactics->clear();
    Admin::instance().DS_Swap->clear();
}

void selectFirstEntry(QComboBox* list) {
    if (list->count() > 0) {
        list->setCurrentIndex(0);
    }
}

void resetScoutReportCriteria() {
    Admin& admin = Admin::instance();
    for (QComboBox* list : {admin.SSR_Int, admin.SSR_Pos, admin.SSR_Sign}) {
        selectFirstEntry(list);
    }
    for (int i = 0; i < 6; ++i) {
        selectFirstEntry(admin.SSR_Skill[i]);
        selectFirstEntry(admin.SSR_Min[i]);
        selectFirstEntry(admin.SSR_Max[i]);
    }
}

void selectFirstClubRows() {
    for (QComboBox* list : allTeamLists()) {
        selectFirstEntry(list);
    }
}

void markBestBlendWithoutDatabase() {
    if (QFileInfo(Prefs().StatsDbPath).isFile()) {
        return;
    }
    QRadioButton* bestBlend = AutoTurn::instance().optPick[3];
    bestBlend->setText(QStringLiteral("By Best Blend (Stats DB needed)"));
    bestBlend->setEnabled(false);
}

void newWeekTest() {
    ProgramState& s = state();
    s.OrdersChanged = false;
    s.SameTurn = true;
    if (Prefs().LastTurnId != s.TurnId) {
        Prefs().LastTurnId = s.TurnId;
        SavePreferences();
        s.SameTurn = false;
    }
}

void closeWelcome() {
    if (platform::formLoaded<Welcome>()) {
        Welcome& welcome = Welcome::instance();
        welcome.hide();
        // Closed for good: the next load creates it anew, with its load step.
        delete &welcome;
    }
}

void showMenu() {
    MainMenu& menu = MainMenu::instance();
    menu.show();
    menu.raise();
}

void remindOfNotes() {
    if (Prefs().WarnNot != 0 || !NotepadHasNotes()) {
        return;
    }
    platform::messageBox(QStringLiteral("You have notes within the manager notepad.") + kCrLf +
                             kCrLf +
                             QStringLiteral("This reminder can be switched off in the "
                                            "preferences screen if preferred"),
                         platform::Buttons::Ok, platform::Icon::Information,
                         QStringLiteral("Reminder of manager notes"));
}

void createFirstRunFolders() {
    const QDir folder(platform::programFolder());
    for (const char* name : {"Squadsheets", "Weekly", "Orderform", "Profiles"}) {
        const QString path = platform::programPath(QString::fromLatin1(name));
        if (!QFileInfo(path).isDir()) {
            folder.mkpath(path);
        }
    }
}

void firstRun(MainMenu& menu) {
    createFirstRunFolders();
    disableClubControls(menu);
    Prefs().WarnInc = 1;
    Prefs().SaveProf = 1;
    const GameSettingsRec& settings = gameSettings();
    platform::messageBox(FirstRunText(settings.GameName, settings.ShortGameName),
                         platform::Buttons::Ok, platform::Icon::None,
                         FirstRunTitle(settings.GameName));
    if (platform::formLoaded<Welcome>()) {
        Welcome::instance().hide();
    }
    showMenu();
    // Nothing that is still enabled reads these, but a muted handler or a stale "unsaved"
    // mark must not outlive the load.
    state().Filling = false;
    state().OrdersChanged = false;
}

void clubPath() {
    ProgramState& s = state();
    resetScoutReportCriteria();
    FillTacticList(*Fixt::instance().cboTactics);
    selectFirstClubRows();
    autoTurnSettings().reset(s.ClubCount());

    ShowWelcomeStatus(QStringLiteral("Setting Portraits"));
    InitPictureIndex();
    ShowWelcomeStatus(QStringLiteral("Loading Club Squad Details"));
    LoadClubExports();
    ShowWelcomeStatus(QStringLiteral("Loading News"));
    LoadWeeklyNewsList();
    ShowWelcomeStatus(QStringLiteral("Loading Profiles"));
    FillProfileList();

    ShowClubReport(0);
    LoadPreferences();
    markBestBlendWithoutDatabase();
    newWeekTest();

    ShowWelcomeStatus(QStringLiteral("Loading Team Information"));
    LoadManagerEmails();
    ProcessWeeklyReports();
    for (QComboBox* filter : ScoutHistory::instance().filterLists()) {
        filter->setCurrentText(QStringLiteral("Any"));
    }
    LoadScoutHistory();
    SelectClub(0);

    closeWelcome();
    showMenu();
    remindOfNotes();
    s.Filling = false;
    s.OrdersChanged = false;
}

}  // namespace

QString AutoTurnHelpText() {
    return QStringLiteral("Welcome to the Valmora Auto Turn") + kCrLf + kCrLf +
           QStringLiteral(
               "Here, you can let the computer create a turn for you based on "
               "selections you make. You can then review the changes it has made "
               "before sending your orderform.") +
           kCrLf + kCrLf +
           QStringLiteral(
               "Select what you would like the computer to do, and then press the "
               "button at the bottom of the screen to start this feature");
}

QString AutoTurnSelectionHelpText() {
    return QStringList{
        QStringLiteral("Select the options for all teams, or select a club to run a turn "
                       "specifically for them"),
        QStringLiteral("By Total Skill will select the highest rated players available to you."),
        QStringLiteral("By Performance will select the best performing players, based on their "
                       "entire career."),
        QStringLiteral("By Core Skill will select the players most suited to their positions."),
        QStringLiteral("By Blend will select the best blending team, based on previous team "
                       "selections (stats db is needed for this feature)."),
        QStringLiteral("Choose Auto Pick to let the computer decide a formation, or choose a "
                       "formation yourself."),
    }
        .join(kCrLf);
}

QString AutoTurnAdminHelpText() {
    return QStringList{
        QStringLiteral("Physio points priority will be attributed to any slightly injured "
                       "players who have been selected to play, and squad members after that."),
        QStringLiteral("Any low contracts or warnings of unhappy players can be viewed and "
                       "actioned if necessary, and if the club can afford it."),
        QStringLiteral("Automatic Coaching will prioritise players in the first eleven who are "
                       "closest to reaching the next skill level and coach their core skills "
                       "first."),
        QStringLiteral("Automatic Scouting can also be done, the computer will look at good "
                       "quality unmanaged players who have been performing well."),
    }
        .join(kCrLf);
}

QString EmailPlayerHelpText() {
    return QStringList{
        QStringLiteral(" This option allows you to e-mail player details to another manager."),
        QStringLiteral("You can email directly from this program, if you have e-mail software "
                       "loaded"),
        QStringLiteral("or press the save details button to create a file that you can email "
                       "manually."),
    }
        .join(kCrLf);
}

QString FirstRunTitle(const QString& gameName) {
    return QStringLiteral("Welcome to ") + gameName + QStringLiteral(" !");
}

QString FirstRunText(const QString& gameName, const QString& shortGameName) {
    return QStringLiteral("Welcome to ") + gameName + QStringLiteral("!") + kCrLf + kCrLf +
           QStringLiteral("Upon pressing 'OK', you will be directed to the ") + shortGameName +
           QStringLiteral(" Main Menu.") + kCrLf + kCrLf +
           QStringLiteral(
               "Please select the 'Load New Turn' option, where you will be asked to "
               "select the ") +
           kCrLf + QStringLiteral("squad and weekly zip files that have been sent to you.") +
           kCrLf + kCrLf +
           QStringLiteral(
               "You will recieve new zip files at the start of each turn, where you "
               "can press the 'Load New Turn' button to load them.");
}

bool IsWrenGame(const QString& gameName) {
    return gameName.left(4).toUpper() == u"WREN";
}

bool LoadAllTurnData() {
    ProgramState& s = state();
    s.Filling = true;
    // The auto turn's random choices draw on this.
    std::srand(static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay() / 1000));

    if (!GameSettingsFileExists()) {
        platform::messageBox(QStringLiteral("The game.ini file is missing !   Please contact your "
                                            "game administrator to obtain this file."),
                             platform::Buttons::Ok, platform::Icon::Critical,
                             QStringLiteral("Missing game.ini file"));
        if (EndProgramAtOnceHook()) {
            EndProgramAtOnceHook()();
        }
        return false;
    }

    WelcomeStatusLines().clear();
    Welcome& welcome = Welcome::instance();
    welcome.show();
    welcome.repaint();

    s.TurnId.clear();
    InitStatsTables(StatsProgram::Orderform);
    setFixedHelpTexts();

    MainMenu& menu = MainMenu::instance();
    enableClubControls(menu);
    s.InjuryLimit = 10;
    s.SuspLimit = 1;
    emptyListsBeforeSheets();
    setMenuPictures(menu);

    // The records are rebuilt from the sheets found now.
    s.ManagedClubs.clear();
    ShowWelcomeStatus(QStringLiteral("Loading Squadsheets"));
    AutoTurn::instance().TeamList->addItem(QStringLiteral("All Teams"));
    LoadSquadSheets();

    if (s.ClubCount() == 0) {
        firstRun(menu);
    } else {
        clubPath();
    }
    return true;
}
