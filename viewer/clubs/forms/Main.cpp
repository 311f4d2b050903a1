/*
 * Builds the viewer's window and runs its load step. The constructor makes the two-tab control,
 * has the tab builders create every control, and only then wires each control's signal to its
 * handler. Form_Load resets the views and lists, opens the database, then reads the club table and
 * the player, league and week, and club lists in that order, moving the splash window's progress
 * between them. A failed read goes through ReportDatabaseFailure and makes its loader return
 * false, which stops the load. The status helpers set a line's text and the cursor, then run
 * pending events so the text paints during long work.
 */
#include "viewer/clubs/forms/Main.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeView>

#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "shared/StatsCodeTables.h"
#include "viewer/clubs/ViewerLists.h"
#include "viewer/clubs/ViewerModel.h"
#include "viewer/clubs/ViewerSubs.h"
#include "viewer/clubs/forms/ViewerControls.h"
#include "viewer/clubs/forms/Welcome.h"
#include "viewer/players/forms/PlayerSections.h"

using platform::twipsToPixels;

namespace {

// The text for the Missing outcome: two paragraphs joined by a blank line, shown in a critical
// message box.
QString missingDatabaseText() {
    return QStringLiteral(
               "main.mdb not found.  Please run this program in the same folder as your "
               "main.mdb") +
           QStringLiteral("\n\n") +
           QStringLiteral("Please contact your game administrator for more information");
}

// Shown when the club table is empty; `folder` is placed in parentheses inside the unzip
// instruction, and the paragraphs are separated by blank lines.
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

// Lets pending events run during long work so status text, progress and the splash window repaint;
// input events run too, which is why closeEvent consults busy_.
void processWaitingEvents() {
    QCoreApplication::processEvents();
}

}  // namespace

// The connects below use the control pointers that the tab builders set, so both builders must run
// first; connecting earlier would hand null senders to connect.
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
    // Sizes are twips converted to pixels, and the window is fixed at the tab control's size so
    // the twip layout of every control stays in place.
    SSTab1->setGeometry(0, 0, twipsToPixels(15255), twipsToPixels(10695));
    setFixedSize(SSTab1->size());
    buildClubsTab(clubs);
    buildPlayersTab(players);
    connect(SSTab1, &QTabWidget::currentChanged, this, &Main::SSTab1_Click);
    // A club picked from the list, never one passed over while the list is filled.
    connect(Combo1, &QComboBox::activated, this, &Main::Combo1_Click);
    connect(btnGo, &QPushButton::clicked, this, &Main::btnGo_Click);
    connect(btnClear, &QPushButton::clicked, this, &Main::btnClear_Click);
    connect(btnManager, &QPushButton::clicked, this, &Main::btnManager_Click);
    connect(btnPlyExport, &QPushButton::clicked, this, &Main::btnPlyExport_Click);
    connect(btnImport, &QPushButton::clicked, this, &Main::btnImport_Click);
    // The player tab's signals are wired here, after buildPlayersTab has made its controls.
    connectPlayersTab();
    connect(CommonView, &QTreeView::doubleClicked, this, &Main::CommonView_DblClick);
    connect(BtnBack, &QPushButton::clicked, this, &Main::BtnBack_Click);
    connect(btnTables, &QPushButton::clicked, this, &Main::btnTables_Click);
    connect(btnSummary, &QPushButton::clicked, this, &Main::btnSummary_Click);
    // An entry picked redraws the table; a typed text waits for a pick.
    connect(cboLeague, &QComboBox::activated, this, &Main::cboLeague_Click);
    connect(cboWeek, &QComboBox::activated, this, &Main::cboWeek_Click);
    connect(TableView, &QTreeView::doubleClicked, this, &Main::TableView_DblClick);
    connect(WeekView, &QTreeView::doubleClicked, this, &Main::WeekView_DblClick);
}

Main& Main::instance() {
    return platform::formInstance<Main>();
}

void Main::Form_Load() {
    // The job is held for the whole load; because processWaitingEvents lets a close request
    // through, closeEvent defers it until this job ends.
    BusyGuard::Job job(busy_);
    ViewerModel& model = viewerModel();
    // No view is left showing what the database held before the load step runs again.
    showAsAtStart();
    Welcome::instance().show();
    // The match-detail and league-table views are placed and hidden before any list is filled.
    SetSize();
    SetStatusBusy(QStringLiteral("Opening database"));

    // Every list is rebuilt from empty, whatever the run before found.
    model.closeDatabase();
    model.ClubTable.clear();
    for (QComboBox* list : {Combo1, Combo2, cboLeague, cboWeek}) {
        list->clear();
    }

    // There are three outcomes: Missing and Failed each end the load here, and any other outcome
    // carries a database that the model takes over.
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
    // The reference stays valid only while the model holds the database; ReportDatabaseFailure
    // closes it, and each loader returns right after that call.
    platform::SqlDatabase& db = *model.database();
    InitStatsTables(StatsProgram::Tallyview);

    QString error;
    // No value means the read failed and `error` holds the reason; true means the club table has
    // no rows.
    const std::optional<bool> empty = ClubsTableEmpty(db, &error);
    if (!empty) {
        ReportDatabaseFailure(error);
        return;
    }
    // With an empty table only the import button is offered and no list is read; unsetCursor
    // removes the wait cursor that SetStatusBusy set.
    if (*empty) {
        platform::messageBox(emptyDatabaseText(QDir::toNativeSeparators(platform::programFolder())),
                             platform::Buttons::Ok, platform::Icon::Information,
                             QStringLiteral("Welcome to tallyview !"), this);
        btnImport->show();
        unsetCursor();
        return;
    }

    if (!LoadClubTable(db, model.ClubTable, &error)) {
        ReportDatabaseFailure(error);
        return;
    }
    // The splash progress steps to 5, 10 and 15 after each fixed load; LoadTeamList then reports
    // per club through TeamListProgress.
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
    // The import button appears, the splash window goes and the model announces the load only
    // after every list has loaded.
    btnImport->show();
    Welcome::unload();
    model.announceDatabaseLoaded();
}

void Main::ReportDatabaseFailure(const QString& error) {
    const QString path = QDir::toNativeSeparators(ViewerDatabasePath());
    // The opening's own message names the file already.
    const QString text =
        error.contains(path)
            ? error
            : QStringLiteral("The statistics database %1 cannot be read: %2").arg(path, error);
    // The same four lists that Form_Load empties are emptied here, so after a failure the window
    // stays open with nothing to pick.
    viewerModel().closeDatabase();
    for (QComboBox* list : {Combo1, Combo2, cboLeague, cboWeek}) {
        list->clear();
    }
    platform::messageBox(text, platform::Buttons::Ok, platform::Icon::Critical,
                         QStringLiteral("Tallyview database error"), this);
    SetStatus(QString());
    Welcome::unload();
}

bool Main::LoadPlayerList() {
    QString error;
    const std::optional<QStringList> names = ReadPlayerNames(*viewerModel().database(), &error);
    if (!names) {
        ReportDatabaseFailure(error);
        return false;
    }
    // The names go to the player box through fillSorted.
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
    // Neither list is sorted by its box: the leagues in number order, the weeks oldest first.
    for (const LeagueEntry& league : lists->leagues) {
        // Each entry keeps its league value as item data beside the shown name, and each week
        // keeps its QDate beside its shown text.
        cboLeague->addItem(league.name, league.league);
    }
    for (const QDate& week : lists->weeks) {
        cboWeek->addItem(ShownDateText(week), week);
    }
    // No entry is current, so both boxes start blank, and activated fires only once the user
    // picks.
    cboLeague->setCurrentIndex(-1);
    cboWeek->setCurrentIndex(-1);
    return true;
}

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
    // The prefix increment makes the first row report 1 of clubCount; every row counts toward
    // progress, listed or not.
    qint64 n = 0;
    for (const TeamListRow& row : clubs->rows) {
        Welcome::instance().SetProgress(TeamListProgress(++n, clubs->clubCount));
        processWaitingEvents();
        // Only listed rows reach the club box, so the box can hold fewer names than the count that
        // drives the progress bar.
        if (row.listed()) {
            names.append(row.clubName);
        }
    }
    fillSorted(Combo1, names);
    SetStatus(QStringLiteral("Please Select Team from the drop down list"));
    Combo1->show();
    return true;
}

// Each control is placed by its twip rectangle on the tab control and hidden; the two combo boxes
// carry -1 so they keep their own height.
void Main::SetSize() {
    struct Place {
        QWidget* control;
        int left, top, width, height;  // twips; a height of -1 keeps the control's own
    };
    const std::array<Place, 15> layout = {{
        {HeadView, 120, 1680, 15015, 855},
        {ResView, 120, 2640, 15015, 975},
        {HomeTeamView, 120, 4080, 7500, 3135},
        {AwayTeamView, 7635, 4080, 7500, 3135},
        {GoalsView, 120, 7800, 15015, 1815},
        {lblHome, 120, 3750, 7455, 495},
        {lblAway, 7680, 3750, 7455, 495},
        {HomeMOM, 120, 7250, 7455, 615},
        {AwayMOM, 7680, 7250, 7455, 615},
        {lblHomeDet, 120, 7500, 7455, 615},
        {lblAwayDet, 7680, 7500, 7455, 615},
        {TableView, 4320, 1680, 7095, 4575},
        {cboWeek, 3960, 6480, 3735, -1},
        {cboLeague, 8040, 6480, 3735, -1},
        {WeekView, 120, 7080, 15015, 2535},
    }};
    for (const Place& p : layout) {
        placeOnTab(*SSTab1, p.control, p.left, p.top, p.width, p.height);
        p.control->hide();
    }
}

// The cursor belongs to this window, so it covers both tabs; running events afterwards paints the
// new text before the caller's work goes on.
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

void Main::HideAllViews() {
    // Only the tab on view is hidden; repaint then redraws at once instead of waiting for the next
    // paint event.
    if (SSTab1->currentIndex() == 0) {
        hideClubViews();
    } else {
        hidePlayerViews();
    }
    processWaitingEvents();
    repaint();
}

void Main::hideClubViews() {
    // The club box, its label, the import button, the Detail labels and the status line are not in
    // this list, so the user can still choose a club.
    for (QWidget* view : std::initializer_list<QWidget*>{
             HeadView,   ResView,    HomeTeamView, AwayTeamView, GoalsView,  HomeMOM,
             AwayMOM,    BtnBack,    btnTables,    lblHome,      lblAway,    TableView,
             CommonView, cboLeague,  cboWeek,      WeekView,     fltLeague,  fltVenue,
             fltGoals,   fltTactic,  fltOppTac,    fltOpponent,  fltOppPlay, lblHomeDet,
             lblAwayDet, btnManager, fltPlay[0],   fltPlay[1],   fltPlay[2], fltPlay[3],
             fltPlay[4], fltForm,    fltOppForm,   TotalView,    ResFrame,   FrameFlt,
             btnSummary, fltManager, TotalsFrame}) {
        view->hide();
    }
}

void Main::hidePlayerViews() {
    for (QWidget* view :
         std::initializer_list<QWidget*>{PlayerTot, lstPlayRes, lstPlayFrame, GoalsFrame,
                                         SkillFrame, TradeFrame, PlaySummFrame, TotFrame}) {
        view->hide();
    }
    // The player records stop the grid's painting while they fill it.
    grdSkills->setUpdatesEnabled(true);
}

// Used at the start of every load, so a second run shows nothing from the database read before it.
void Main::showAsAtStart() {
    hideClubViews();
    hidePlayerViews();
    for (QWidget* hidden : std::initializer_list<QWidget*>{Progress, PlProgress}) {
        hidden->hide();
    }
    // The filter boxes of both tabs are filled from the next club's or player's rows.
    for (QComboBox* box : filterBoxes() + playerFilterBoxes()) {
        box->clear();
        box->clearEditText();
    }
    // The performance box keeps its entries and returns to the first, with the edit text set to
    // match it.
    plySections_->perfBox()->setCurrentIndex(0);
    plySections_->perfBox()->setEditText(plySections_->perfBox()->itemText(0));
    for (QLabel* label : std::initializer_list<QLabel*>{Detail[0], Detail[1], Detail[2], Detail[3],
                                                        Status, Status2, lblWins, lblPerf}) {
        label->clear();
    }
}

void Main::SSTab1_Click(int previousTab) {
    Q_UNUSED(previousTab);
    // Asks the skills grid's viewport to repaint on every tab change.
    grdSkills->viewport()->update();
    processWaitingEvents();
}

void Main::closeEvent(QCloseEvent* event) {
    // A job that lets events through must not lose its window under it: the close follows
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
