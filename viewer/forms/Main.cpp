/*
 * Builds the main window's Clubs and Players tabs and loads the statistics database into them.
 * Each tab has a name box, a stack of screens under it, and a status row with a progress bar. The
 * screens call back here to set the status, hide views, offer Back and open the league table.
 * Form_Load opens the database, then fills the player, league-week and team lists in that order.
 * Any read failure goes through ReportDatabaseFailure, which closes the database and empties the
 * lists. Click handlers return while a busy job runs, and a close waits for the job to end.
 */
#include "viewer/forms/Main.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "shared/StatsCodeTables.h"
#include "viewer/clubs/LeagueTables.h"
#include "viewer/clubs/ViewerLists.h"
#include "viewer/clubs/forms/ClubResultsView.h"
#include "viewer/clubs/forms/LeagueTablesView.h"
#include "viewer/clubs/forms/MatchDetailsView.h"
#include "viewer/forms/Welcome.h"
#include "viewer/packs/GameCharset.h"
#include "viewer/packs/forms/PackCommands.h"
#include "viewer/players/forms/PlayerRecordsView.h"
#include "viewer/window/ViewerModel.h"
#include "viewer/window/ViewerSubs.h"
#include "viewer/window/forms/ViewerControls.h"

using platform::twipsToPixels;

namespace {

// Shown when the opening finds no database file.
QString missingDatabaseText() {
    return QStringLiteral(
               "main.mdb not found.  Please run this program in the same folder as your "
               "main.mdb") +
           QStringLiteral("\n\n") +
           QStringLiteral("Please contact your game administrator for more information");
}

QString emptyDatabaseText(const QString& folder) {
    const QString paragraph = QStringLiteral("\n\n");
    return QStringLiteral("Welcome to Tallyview !") + paragraph +
           QStringLiteral("Your database is currently empty") + paragraph +
           QStringLiteral(
               "Your game administrator will send you a pack file to populate this "
               "database with your team.") +
           u'\n' + QStringLiteral("Please unzip that file into this folder (") + folder +
           QStringLiteral("), which will give you a file called pack.tvp") + paragraph +
           QStringLiteral(
               "Once you have done that, click the button marked 'import pack' on "
               "the following screen") +
           paragraph +
           QStringLiteral(
               "If you manage multiple clubs, then this should be repeated for every "
               "pack you are sent") +
           paragraph +
           QStringLiteral(
               "From then on, your database will be updated through your orderform "
               "program") +
           paragraph +
           QStringLiteral(
               "You are able to change the path of this database if you wish in the "
               "Preferences screen of the orderform program.") +
           paragraph + QStringLiteral("Please contact your game administator for more information");
}

// Lets the status text and the Welcome progress paint during long work. Clicks are handled here
// too, which is why the handlers below return while Busy.
void processWaitingEvents() {
    QCoreApplication::processEvents();
}

}  // namespace

// The window is fixed to the tab control's size, 15255 by 10695 twips. Both name boxes sit at the
// same place, each on its own page.
Main::Main() {
    setWindowTitle(QStringLiteral("Valmora Stats"));
    SSTab1 = new TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* clubs = new QWidget;
    clubs->setObjectName(QStringLiteral("ClubsTab"));
    auto* players = new QWidget;
    players->setObjectName(QStringLiteral("PlayersTab"));
    SSTab1->addTab(clubs, QStringLiteral("Clubs"));
    SSTab1->addTab(players, QStringLiteral("Players"));
    SSTab1->setGeometry(0, 0, twipsToPixels(15255), twipsToPixels(10695));
    setFixedSize(SSTab1->size());
    // Each tab's controls are made in the order the Tab key visits them: its box, the pack
    // commands beside it, its screens, then its status row.
    Label1 = newLabel(clubs, QStringLiteral("Label1"), QStringLiteral("Club Name"));
    placeOnTab(*SSTab1, Label1, 240, 570, 1260, 315);
    Combo1 = newViewerCombo(clubs, QStringLiteral("Combo1"));
    placeOnTab(*SSTab1, Combo1, 1560, 510, 3600);
    Label2 = newLabel(players, QStringLiteral("Label2"), QStringLiteral("Player Name"));
    placeOnTab(*SSTab1, Label2, 240, 570, 1260, 315);
    Combo2 = newViewerCombo(players, QStringLiteral("Combo2"));
    placeOnTab(*SSTab1, Combo2, 1560, 510, 3600);
    // Made after the boxes and before the screens, so its controls follow the boxes in the tab
    // order.
    packCommands_ = new PackCommands(*this, *SSTab1, clubs, players);
    buildClubsTab(clubs);
    buildPlayersTab(players);
    connect(SSTab1, &QTabWidget::currentChanged, this, &Main::SSTab1_Click);
    // A club or player picked from the list, never one passed over while the list is filled.
    connect(Combo1, &QComboBox::activated, this, &Main::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &Main::Combo2_Click);
    connect(BtnBack, &QPushButton::clicked, this, &Main::BtnBack_Click);
}

// Starts the stack `top` twips below the tab control's corner, expressed in the page's own
// coordinates, and lets it fill the rest of the page's height. The Clubs stack at 1620 clears the
// four detail labels, the last of which ends at 1305 + 285 = 1590.
QStackedWidget* Main::newScreenStack(QWidget* page, int top) {
    // The screens stand under the tab's box row, which stays clear for its clicks.
    auto* stack = new QStackedWidget(page);
    const QRect area = SSTab1->pageRect();
    const int y = twipsToPixels(top) - area.top();
    stack->setGeometry(0, y, area.width(), area.height() - y);
    return stack;
}

void Main::buildClubsTab(QWidget* page) {
    const TabControl& tab = *SSTab1;
    // Four detail labels down the right side, 285 twips apart: tops at 450, 735, 1020 and 1305.
    for (int i = 0; i < 4; ++i) {
        Detail[static_cast<size_t>(i)] = newLabel(page, QStringLiteral("Detail_%1").arg(i));
        placeOnTab(tab, Detail[static_cast<size_t>(i)], 10080, 450 + 285 * i, 5055, 285);
    }
    clubScreens_ = newScreenStack(page, 1620);
    clubScreens_->setObjectName(QStringLiteral("ClubScreens"));
    clubResults_ = new ClubResultsView(*this, tab, clubScreens_);
    matchDetails_ = new MatchDetailsView(*this, tab, clubScreens_);
    leagueTables_ = new LeagueTablesView(*this, tab, clubScreens_);
    for (QWidget* screen :
         std::initializer_list<QWidget*>{clubResults_, matchDetails_, leagueTables_}) {
        clubScreens_->addWidget(screen);
    }

    BtnBack = newButton(page, QStringLiteral("BtnBack"), QStringLiteral("Back"));
    placeOnTab(tab, BtnBack, 120, 9720, 1700, 420);
    BtnBack->hide();
    // BtnBack must exist before the details screen can put its buttons after it in the tab order.
    matchDetails_->followInTabOrder(BtnBack);
    Status = newLabel(page, QStringLiteral("Status"));
    placeOnTab(tab, Status, 120, 10200, 15015, 300);
    Progress = newProgressBar(page, QStringLiteral("Progress"));
    placeOnTab(tab, Progress, 10560, 10215, 4575, 270);
    Progress->hide();
}

void Main::buildPlayersTab(QWidget* page) {
    const TabControl& tab = *SSTab1;
    playerScreens_ = newScreenStack(page, 1080);
    playerScreens_->setObjectName(QStringLiteral("PlayerScreens"));
    playerRecords_ = new PlayerRecordsView(*this, tab, playerScreens_);
    playerScreens_->addWidget(playerRecords_);

    Status2 = newLabel(page, QStringLiteral("Status2"));
    placeOnTab(tab, Status2, 120, 10200, 15015, 300);
    PlProgress = newProgressBar(page, QStringLiteral("PlProgress"));
    placeOnTab(tab, PlProgress, 10560, 10215, 4575, 270);
    PlProgress->hide();
}

Main& Main::instance() {
    return platform::formInstance<Main>();
}

// The steps run in a fixed order. First the views are reset and the game's character set is
// applied. Then any open database is closed and the lists are cleared before the database is
// opened. Next come the statistics tables and the empty check. Last, the club table and each list
// are loaded, with the Welcome progress moving to 5, 10 and 15 between them. Each failure stops
// the load at that step.
void Main::Form_Load() {
    BusyGuard::Job job(busy_);
    ViewerModel& model = viewerModel();
    // No view is left showing what the database held before the load step runs again.
    showAsAtStart();
    Welcome::instance().show();
    SetSize();
    // The busy status sets the wait cursor. Every path that ends the load puts the cursor back,
    // through SetStatus, unsetCursor or ReportDatabaseFailure.
    SetStatusBusy(QStringLiteral("Opening database"));

    // The game's character set, that of game.ini beside the database: the names a pack carries,
    // and the summaries' texts, are written in its code page, as the client writes them.
    if (const std::optional<int> charset = ReadGameCharset(platform::programFolder())) {
        platform::setGameCharset(*charset);
    }

    // Every list is rebuilt from empty, whatever the run before found.
    model.closeDatabase();
    model.ClubTable.clear();
    clearLists();

    ViewerDatabaseOpening opening = OpenViewerDatabase();
    if (opening.outcome == ViewerDatabaseOpening::Outcome::Missing) {
        platform::messageBox(missingDatabaseText(), platform::Buttons::Ok, platform::Icon::Critical,
                             QStringLiteral("Tallyview database not found"), this);
        SetStatus(QString());
        return;
    }
    if (opening.outcome == ViewerDatabaseOpening::Outcome::Failed) {
        ReportDatabaseFailure(opening.error);
        return;
    }
    model.setDatabase(std::move(opening.database));
    platform::SqlDatabase& db = *model.database();
    // Sets up the statistics code tables, whose league names "View Tables" reads later.
    InitStatsTables(StatsProgram::Tallyview);

    QString error;
    // Three outcomes: no value for a failed read, true for an empty database, false for one with
    // data.
    const std::optional<bool> empty = StatisticsDatabaseEmpty(db, &error);
    if (!empty) {
        ReportDatabaseFailure(error);
        return;
    }
    // An empty database gets the welcome text and the offer to import a pack, and the lists stay
    // empty.
    if (*empty) {
        platform::messageBox(emptyDatabaseText(QDir::toNativeSeparators(platform::programFolder())),
                             platform::Buttons::Ok, platform::Icon::Information,
                             QStringLiteral("Welcome to tallyview !"), this);
        packCommands_->offerImport();
        unsetCursor();
        return;
    }

    if (!LoadClubTable(db, model.ClubTable, &error)) {
        ReportDatabaseFailure(error);
        return;
    }
    Welcome::instance().SetProgress(5);
    processWaitingEvents();
    if (!LoadPlayerList()) {
        return;
    }
    Welcome::instance().SetProgress(10);
    processWaitingEvents();
    if (!LoadLeagueWeekLists()) {
        return;
    }
    Welcome::instance().SetProgress(15);
    processWaitingEvents();
    if (!LoadTeamList()) {
        return;
    }
    // The import is offered, the Welcome window unloaded and the loaded database announced only
    // after every list is filled.
    packCommands_->offerImport();
    Welcome::unload();
    model.announceDatabaseLoaded();
}

// Keeps the error as it is when it already contains the database's native path; otherwise wraps it
// with the path. The database is then closed and the lists emptied, so nothing shows part of what
// was read. SetStatus clears the status and puts back the normal cursor.
void Main::ReportDatabaseFailure(const QString& error) {
    const QString path = QDir::toNativeSeparators(ViewerDatabasePath());
    // The opening's own message names the file already.
    const QString text =
        error.contains(path)
            ? error
            : QStringLiteral("The statistics database %1 cannot be read: %2").arg(path, error);
    viewerModel().closeDatabase();
    clearLists();
    platform::messageBox(text, platform::Buttons::Ok, platform::Icon::Critical,
                         QStringLiteral("Tallyview database error"), this);
    SetStatus(QString());
    Welcome::unload();
}

// Returns false after reporting, so Form_Load stops before the later lists.
bool Main::LoadPlayerList() {
    QString error;
    const std::optional<QStringList> names = ReadPlayerNames(*viewerModel().database(), &error);
    if (!names) {
        ReportDatabaseFailure(error);
        return false;
    }
    fillSorted(Combo2, *names);
    return true;
}

bool Main::LoadLeagueWeekLists() {
    QString error;
    const std::optional<LeagueWeekLists> lists =
        ReadLeagueWeekLists(*viewerModel().database(), &error);
    if (!lists) {
        ReportDatabaseFailure(error);
        return false;
    }
    leagueTables_->fillLists(*lists);
    return true;
}

// Every row moves the Welcome progress, since `n` counts rows whether listed or not, but only
// listed rows add a name. The names are sorted once at the end rather than inserted one at a time.
bool Main::LoadTeamList() {
    SetStatusBusy(QStringLiteral("Reading Team Information"));
    Combo1->clear();
    QString error;
    const std::optional<TeamListRows> clubs = ReadTeamList(*viewerModel().database(), &error);
    if (!clubs) {
        ReportDatabaseFailure(error);
        return false;
    }
    QStringList names;
    qint64 n = 0;
    for (const TeamListRow& row : clubs->rows) {
        Welcome::instance().SetProgress(TeamListProgress(++n, clubs->clubCount));
        processWaitingEvents();
        if (row.listed()) {
            names.append(row.clubName);
        }
    }
    fillSorted(Combo1, names);
    SetStatus(QStringLiteral("Please Select Team from the drop down list"));
    Combo1->show();
    return true;
}

void Main::clearLists() {
    Combo1->clear();
    Combo2->clear();
    leagueTables_->clearLists();
}

void Main::SetSize() {
    matchDetails_->SetSize();
    leagueTables_->SetSize();
}

// Processing events here lets the new text and cursor show before the caller goes on with long
// work.
void Main::setStatusLine(QLabel* line, const QString& text, bool busy) {
    if (busy) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
    line->setText(text);
    processWaitingEvents();
}

void Main::SetStatusBusy(const QString& text) {
    setStatusLine(Status, text, true);
}

void Main::SetStatus(const QString& text) {
    setStatusLine(Status, text, false);
}

void Main::SetStatus2Busy(const QString& text) {
    setStatusLine(Status2, text, true);
}

void Main::SetStatus2(const QString& text) {
    setStatusLine(Status2, text, false);
}

// Sets the text only. The cursor stays as it is and no events are processed, so it suits a caller
// still inside a job.
void Main::SetStatusText(const QString& text) {
    Status->setText(text);
}

ReadProgress Main::StartProgress() {
    return ReadProgress(*Progress);
}

ReadProgress Main::StartProgress2() {
    return ReadProgress(*PlProgress);
}

// Hides the screens of the current tab only, index 0 being Clubs. It then processes events and
// repaints, so the screens vanish before the next read.
void Main::HideAllViews() {
    if (SSTab1->currentIndex() == 0) {
        hideClubViews();
    } else {
        playerRecords_->hideViews();
    }
    processWaitingEvents();
    repaint();
}

// Besides the three screens, the Back button is hidden and the club pack command is withdrawn.
void Main::hideClubViews() {
    clubResults_->hideViews();
    matchDetails_->hideViews();
    leagueTables_->hideViews();
    BtnBack->hide();
    packCommands_->withdrawClubPack();
}

// Returns the window to how it is before any club or player is chosen. Every screen and both
// progress bars are hidden, filters and captions are emptied, and all six labels are cleared.
void Main::showAsAtStart() {
    // The results stand in front of the other screens of the tab, hidden till a club is chosen.
    bringToFront(clubResults_);
    hideClubViews();
    playerRecords_->hideViews();
    for (QWidget* hidden : std::initializer_list<QWidget*>{Progress, PlProgress}) {
        hidden->hide();
    }
    // The filter boxes of both tabs are filled from the next club's or player's rows.
    clubResults_->emptyFilters();
    playerRecords_->emptyFilters();
    playerRecords_->clearCaptions();
    for (QLabel* label : std::initializer_list<QLabel*>{Detail[0], Detail[1], Detail[2], Detail[3],
                                                        Status, Status2}) {
        label->clear();
    }
}

// Repaints the player grid on every tab change.
void Main::SSTab1_Click(int previousTab) {
    Q_UNUSED(previousTab);
    playerRecords_->repaintGrid();
    processWaitingEvents();
}

void Main::showClubsTab() {
    SSTab1->setCurrentIndex(0);
    repaint();
}

QString Main::clubName() const {
    return Combo1->currentText();
}

void Main::setClubText(const QString& clubName) {
    // The club list holds names without their padding.
    setBoxText(Combo1, TrimBlanks(clubName));
}

// Ignored while a job runs; a new club starts with empty filters.
void Main::Combo1_Click() {
    if (Busy()) {
        return;
    }
    clubResults_->emptyFilters();
    ShowClubResults();
}

// The four texts go to the four detail labels in order, then the club pack command is offered.
void Main::showClubDetails(const std::array<QString, 4>& details) {
    for (size_t i = 0; i < Detail.size(); ++i) {
        Detail[i]->setText(details[i]);
    }
    packCommands_->offerClubPack();
}

QString Main::playerName() const {
    return Combo2->currentText();
}

void Main::Combo2_Click() {
    if (Busy()) {
        return;
    }
    // A new player starts without filters: the boxes are filled from his games, the
    // performance bands keep theirs.
    playerRecords_->emptyFilters();
    playerRecords_->DoPlayerDet();
}

QList<QWidget*> Main::freeDuringPlayerRun() const {
    return packCommands_->freeDuringPlayerRun();
}

void Main::ShowClubResults() {
    clubResults_->ShowClubResults();
}

void Main::ShowGame(int32_t matchCode) {
    matchDetails_->ShowGame(matchCode);
}

void Main::ShowLeagueTable() {
    leagueTables_->ShowLeagueTable();
}

// The week is chosen first, so ShowLeagueTable shows that league and week.
void Main::showLeagueTable(const QString& league, const QDate& week) {
    leagueTables_->chooseWeek(league, week);
    ShowLeagueTable();
}

void Main::showResultsLists() {
    clubResults_->showLists();
}

void Main::offerBack() {
    BtnBack->show();
}

// HideAllViews hides the Back button along with the club screens, so it stays hidden until a game
// is opened again.
void Main::BtnBack_Click() {
    if (Busy()) {
        return;
    }
    HideAllViews();
    ShowClubResults();
    // A club whose results cannot be shown keeps the status that says why.
    if (clubResults_->shown()) {
        SetStatus(QStringLiteral("Click on game to see detail"));
    }
}

// A close asked for during a job is ignored, and deferClose holds it until the job ends. Otherwise
// each other registered form is taken out of the registry, hidden, and deleted once control
// returns to the event loop; this form is released last.
void Main::closeEvent(QCloseEvent* event) {  // A job that lets events through must not lose its
                                             // window under it: the close follows
    // when the job ends.
    if (busy_.deferClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Nothing is asked or saved: the other windows go, then this one, and the program ends.
    for (QWidget* form : platform::FormRegistry::forms()) {
        if (form != this) {
            platform::FormRegistry::remove(form);
            form->hide();
            form->deleteLater();
        }
    }
    platform::releaseForm(this);
}
