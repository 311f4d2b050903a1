// The main menu's start-up and handlers.
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "client/admin/forms/Admin.h"
#include "client/autoturn/forms/AutoTurn.h"
#include "client/files/ClubPictures.h"
#include "client/files/GameSettings.h"
#include "client/files/PreferencesFile.h"
#include "client/loading/LoadAllTurnData.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/matchorders/forms/PitchGrid.h"
#include "client/model/ClientModel.h"
#include "client/model/WeeklyRecords.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/FixtureList.h"
#include "client/orders/FixtureShowing.h"
#include "client/orders/OrderformWriter.h"
#include "client/orders/SendOrderforms.h"
#include "client/reports/forms/Kickscope.h"
#include "client/reports/forms/LastWk.h"
#include "client/reports/forms/MemoForm.h"
#include "client/reports/forms/News.h"
#include "client/reports/forms/TickerForm.h"
#include "client/reports/forms/Vidi.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/shell/forms/LoadTurn.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/Notepad.h"
#include "client/shell/forms/Preferences.h"
#include "client/shell/forms/Welcome.h"
#include "client/squad/forms/Scout.h"
#include "client/squad/forms/SquadScr.h"
#include "client/stats/StatsRefresh.h"
#include "platform/Paths.h"
#include "platform/ShortDate.h"
#include "platform/TextFile.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ScaledPicture.h"

namespace {

// Line break used to join the lines of the message boxes.
const QString kCrLf = QStringLiteral("\r\n");

// show alone can leave the window behind others; raise and activateWindow bring it to the top and
// give it focus.
void bringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

// The order list's handler: the chosen entry is the club's order for the week.
void storeOrder(QComboBox* list, int index, QString ClubRec::*field) {
    // Nothing is stored while s.Filling is set, for index -1, which a cleared list reports, or
    // with no current club. For example, field &ClubRec::DeptOrder writes the department order.
    ProgramState& s = state();
    if (s.Filling || index < 0 || !s.hasCurrentClub()) {
        return;
    }
    // Set before the store, on every accepted choice, even one that repeats the current order.
    s.OrdersChanged = true;
    s.currentClub().*field = list->itemText(index);
}

void closeWelcome() {
    // Checked first so that instance() does not create a welcome window just to close it.
    if (platform::formLoaded<Welcome>()) {
        Welcome& welcome = Welcome::instance();
        welcome.hide();
        // Closed for good: the next load creates it anew, with its load step.
        delete &welcome;
    }
}

}  // namespace

// Runs the whole start: sets today's date and a LastClub of -1, runs the load step and caption,
// routes the main screens, then calls ReloadWeek. If ReloadWeek fails, nothing after it runs.
bool MainMenu::StartUp() {
    ProgramState& s = state();
    s.TodayDate = platform::shortDate(QDate::currentDate());
    s.LastClub = -1;
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Main Menu")));
    RouteMainScreensThroughExitRoutine();

    if (!ReloadWeek()) {
        return false;
    }

    // The ticker and the first memo come up only for a new week; reloading the same turn shows
    // neither.
    if (!s.SameTurn) {
        if (TickerForm::instance().TickerRunning()) {
            bringToFront(TickerForm::instance());
        }
        // Same rule as btnMemo_Click for Warnings 0: the memo window opens only when there is at
        // least one memo.
        if (Prefs().Warnings == 0 && weeklyData().MemoCount() >= 1) {
            bringToFront(MemoForm::instance());
        }
    }
    return true;
}

// The menu is hidden for the whole load and shown again only on FirstRun or Loaded. Both ending
// outcomes return false with the menu still hidden.
bool MainMenu::ReloadWeek(WeekLoad why) {
    hide();
    switch (LoadAllTurnData(why)) {
        case LoadOutcome::MissingGameIni:
        case LoadOutcome::AlreadyOpen:
            // The hook is tested before the call, so with no hook set the method only returns
            // false.
            if (EndProgramAtOnceHook()) {
                EndProgramAtOnceHook()();
            }
            return false;
        case LoadOutcome::FirstRun:
            // On a first run the welcome window is only hidden, not deleted, and no weekly reports
            // are shown.
            if (platform::formLoaded<Welcome>()) {
                Welcome::instance().hide();
            }
            bringToFront(*this);
            break;
        case LoadOutcome::Loaded:
            // The reports come up before the welcome window closes, and the notes reminder comes
            // after the menu is in front.
            PresentWeeklyReports();
            closeWelcome();
            bringToFront(*this);
            RemindOfNotes();
            break;
    }
    return true;
}

void MainMenu::connectHandlers() {
    connect(TeamList, &QComboBox::currentIndexChanged, this, &MainMenu::TeamList_Click);
    connect(ComboDept, &QComboBox::currentIndexChanged, this, &MainMenu::ComboDept_Click);
    connect(ComboCap, &QComboBox::currentIndexChanged, this, &MainMenu::ComboCap_Click);
    connect(ComboFac, &QComboBox::currentIndexChanged, this, &MainMenu::ComboFac_Click);
    connect(ComboBet, &QComboBox::currentIndexChanged, this, &MainMenu::ComboBet_Click);
    // Each button is paired with its handler; the clear buttons are connected separately because
    // they pass an index.
    const std::pair<QPushButton*, void (MainMenu::*)()> buttons[] = {
        {btnAdmin, &MainMenu::btnAdmin_Click},
        {btnAuto, &MainMenu::btnAuto_Click},
        {btnSquad, &MainMenu::btnSquad_Click},
        {BtnScouting, &MainMenu::BtnScouting_Click},
        {BtnFixtures, &MainMenu::BtnFixtures_Click},
        {BtnLastWeek, &MainMenu::BtnLastWeek_Click},
        {BtnNews, &MainMenu::BtnNews_Click},
        {btnVidi, &MainMenu::btnVidi_Click},
        {BtnPreferences, &MainMenu::BtnPreferences_Click},
        {btnViewer, &MainMenu::btnViewer_Click},
        {BtnHonours, &MainMenu::BtnHonours_Click},
        {btnNote, &MainMenu::btnNote_Click},
        {BtnLoadTurn, &MainMenu::BtnLoadTurn_Click},
        {btnLoadStats, &MainMenu::btnLoadStats_Click},
        {btnMemo, &MainMenu::btnMemo_Click},
        {btnChangeBadge, &MainMenu::btnChangeBadge_Click},
        {BtnChangeShirt, &MainMenu::BtnChangeShirt_Click},
        {Command2, &MainMenu::Command2_Click},
        {Command3, &MainMenu::Command3_Click},
        {btnQuit, &MainMenu::btnQuit_Click},
    };
    for (const auto& [b, handler] : buttons) {
        connect(b, &QPushButton::clicked, this, handler);
    }
    for (int i = 0; i < 2; ++i) {
        // i is captured by value, so button 0 always passes 0 and button 1 passes 1.
        connect(btnClear[i], &QPushButton::clicked, this, [this, i] { btnClear_Click(i); });
    }
}

void MainMenu::TeamList_Click(int index) {
    // Uses the same Filling and -1 guard as storeOrder, so filling the club list does not switch
    // clubs.
    if (state().Filling || index < 0) {
        return;
    }
    SelectClub(index);
}

void MainMenu::ComboDept_Click(int index) {
    storeOrder(ComboDept, index, &ClubRec::DeptOrder);
}

void MainMenu::ComboCap_Click(int index) {
    storeOrder(ComboCap, index, &ClubRec::CapacityOrder);
}

void MainMenu::ComboFac_Click(int index) {
    storeOrder(ComboFac, index, &ClubRec::FacilityOrder);
}

void MainMenu::ComboBet_Click(int index) {
    storeOrder(ComboBet, index, &ClubRec::BettingOrder);
}

void MainMenu::showInstead(QWidget& screen) {
    bringToFront(screen);
    hide();
}

void MainMenu::btnAdmin_Click() {
    showInstead(Admin::instance());
}

void MainMenu::btnAuto_Click() {
    showInstead(AutoTurn::instance());
}

void MainMenu::btnSquad_Click() {
    showInstead(SquadScr::instance());
}

void MainMenu::BtnScouting_Click() {
    showInstead(Scout::instance());
}

void MainMenu::BtnFixtures_Click() {
    const ProgramState& s = state();
    // CurFixture counts from 1: CurFixture 3 selects row 2, and 0 gives -1, which is skipped. A
    // row outside the club's fixture list is not chosen, and the screen opens anyway.
    const int row = s.CurFixture - 1;
    if (s.hasCurrentClub() && row >= 0 && row < FixtureListCount(s.ManagedClubs[s.CurClub])) {
        FixtureChosen(row);
    }
    showInstead(Fixt::instance());
}

void MainMenu::BtnLastWeek_Click() {
    showInstead(LastWk::instance());
}

void MainMenu::BtnNews_Click() {
    showInstead(News::instance());
}

void MainMenu::btnVidi_Click() {
    showInstead(Vidi::instance());
}

void MainMenu::BtnPreferences_Click() {
    showInstead(Preferences::instance());
}

// Unlike the other screens, Kickscope opens beside the menu; the menu stays shown.
void MainMenu::btnViewer_Click() {
    bringToFront(Kickscope::instance());
}

void MainMenu::btnNote_Click() {
    OpenNotepad();
}

void MainMenu::BtnLoadTurn_Click() {
    LoadTurn& dialog = LoadTurn::instance();
    // The dialog is refilled from the preferences each time, so it shows the saved paths and
    // options.
    dialog.ShowPreferences();
    bringToFront(dialog);
}

void MainMenu::btnLoadStats_Click() {
    RefreshStatsOnDemand();
}

void MainMenu::btnMemo_Click() {
    WeeklyData& data = weeklyData();
    // Warnings 1 starts the ticker; Warnings 0 with at least one memo opens memo 1. Any other
    // value, or no memos, does nothing.
    const Integer warnings = Prefs().Warnings;
    if (warnings == 1) {
        TickerForm::StartTicker();
    } else if (warnings == 0 && data.MemoCount() >= 1) {
        MemoForm& memo = MemoForm::instance();
        memo.ShowMemo(1);
        bringToFront(memo);
    }
}

void MainMenu::btnClear_Click(int Index) {
    ProgramState& s = state();
    // A reload in the middle of a statistics refresh would rebuild what the refresh reads.
    if (StatsRefreshRunning()) {
        return;
    }
    QString question;
    // Index 1 asks about all turns; any other index asks about the current club, and needs one.
    if (Index == 1) {
        question = QStringLiteral("Are you sure that you want to clear all turns ?");
    } else if (s.hasCurrentClub()) {
        question = QStringLiteral("Are you sure that you want to clear ") + s.currentClub().Name +
                   QStringLiteral("'s turn ?");
    } else {
        // Before a week is loaded there is no club whose turn could be cleared.
        platform::messageBox(QStringLiteral("There is no club loaded yet, so there is no turn to "
                                            "clear."),
                             platform::Buttons::Ok, platform::Icon::Information,
                             QStringLiteral("Clear turn"), this);
        return;
    }
    question += kCrLf + kCrLf +
                QStringLiteral(
                    "If you choose to do this it will restart the "
                    "program.");
    if (platform::messageBox(question, platform::Buttons::YesNo, platform::Icon::Question,
                             QStringLiteral("Clear turn"), this) != platform::Answer::Yes) {
        return;
    }
    // Returns the orderforms that could not be removed. The week is reloaded either way, so their
    // orders come back.
    const QStringList stayed = ClearOrderforms(Index == 1);
    if (!stayed.isEmpty()) {
        platform::messageBox(QStringLiteral("These orderforms could not be removed:") + kCrLf +
                                 kCrLf + stayed.join(kCrLf) + kCrLf + kCrLf +
                                 QStringLiteral("Their orders are loaded again."),
                             platform::Buttons::Ok, platform::Icon::Warning,
                             QStringLiteral("Turn not cleared"), this);
    }
    ReloadWeek();
}

void MainMenu::btnChangeBadge_Click() {
    ChangeClubPicture(true);
}

void MainMenu::BtnChangeShirt_Click() {
    ChangeClubPicture(false);
}

void MainMenu::ChangeClubPicture(bool badge) {
    ProgramState& s = state();
    const QString path = platform::openFileName(
        this,
        badge ? QStringLiteral("Please select your badge picture")
              : QStringLiteral("Please select your shirt picture"),
        platform::programFolder(), QStringLiteral("Picture Files (*.bmp *.dib *.gif *.jpg)"));
    // The file is asked for before the club is checked. An empty path means the dialog was
    // cancelled.
    if (path.isEmpty() || !s.hasCurrentClub()) {
        return;
    }
    QPixmap picture;
    // The file is read before anything changes, so a file that cannot be read leaves the shown
    // picture and the preferences untouched.
    if (!picture.load(path)) {
        platform::messageBox(
            QStringLiteral("The file %1 could not be read as a picture. The "
                           "club's %2 stays as it was.")
                .arg(path, badge ? QStringLiteral("badge") : QStringLiteral("shirt")),
            platform::Buttons::Ok, platform::Icon::Warning, QStringLiteral("Picture not changed"),
            this);
        return;
    }
    PrefsRec& p = Prefs();
    (badge ? BadgeImage : ShirtImage)->setPixmap(picture);
    (badge ? p.BadgePic : p.ShirtPic) = path;
    const QString code = s.currentClub().Code;
    const QString file = ClubPicturesPath(code);
    QString error;
    // Both paths are written, shirt first, to the current club's pictures file. If the write
    // fails, the new picture and path stay in memory and only the file keeps the old ones.
    if (!WriteClubPictures(code, {p.ShirtPic, p.BadgePic}, &error)) {
        platform::messageBox(QStringLiteral("The club's pictures could not be saved to %1:\n%2\n\n"
                                            "The picture is shown until the program ends.")
                                 .arg(file, error),
                             platform::Buttons::Ok, platform::Icon::Warning,
                             QStringLiteral("Pictures not saved"), this);
    }
}

void MainMenu::Command2_Click() {
    WriteOrderforms();
}

void MainMenu::Command3_Click() {
    SendOrderformsFrom(*this);
}

void MainMenu::btnQuit_Click() {
    close();
}
