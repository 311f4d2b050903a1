/*
 * Shows one match on the Clubs tab and leads from it to the league table and the match summary.
 * The constructor makes the views, labels and buttons, SetSize places the views and labels and
 * hides them, and showDetails fills and shows them all. ShowGame writes the match code into the
 * viewer's selection, and also the home club when there are sides. The two button handlers read
 * those values back, so the buttons act on whatever ShowGame last stored. Each entry point runs
 * under the window's busy guard, and the button handlers return at once while another job runs.
 */
#include "viewer/clubs/forms/MatchDetailsView.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>
#include <array>

#include "platform/Twips.h"
#include "platform/gui/MessageBox.h"
#include "shared/StatsCodeTables.h"
#include "viewer/clubs/LeagueTables.h"
#include "viewer/clubs/MatchDetails.h"
#include "viewer/clubs/MatchSummary.h"
#include "viewer/clubs/forms/Summary.h"
#include "viewer/window/ViewerModel.h"
#include "viewer/window/ViewerSubs.h"
#include "viewer/window/forms/ListRowsModel.h"
#include "viewer/window/forms/ViewerControls.h"
#include "viewer/window/forms/ViewerWindow.h"

namespace {

// The home and away lists share this helper, and the columns are set again on each call, so a list
// never keeps anything from what it showed before.
void showPlayers(QTreeView* view, const QList<QStringList>& players) {
    setListColumns(view, {{u"Player", 1000},
                          {u"Pos", 570},
                          {u"Sk", 340},
                          {u"Perf", 450},
                          {u"Pass", 530},
                          {u"Cross", 550},
                          {u"Takl", 530},
                          {u"Drib", 530},
                          {u"Shot", 530},
                          {u"Head", 530},
                          {u"Cntrl", 530},
                          {u"Bkd", 470},
                          {u"SO", 470},
                          {u"Sub", 430}});
    listRows(view).setRows(players, {});
    // Fourteen columns in half the window: a long name gives way to the minutes beside it.
    fitColumnsToTexts(view, {0});
}

}  // namespace

// Only the buttons get their places here; every other control waits for SetSize. The buttons start
// hidden and appear with the rest in showDetails.
MatchDetailsView::MatchDetailsView(ViewerWindow& window, const TabControl& tab, QWidget* parent)
    : QWidget(parent), window_(window), tab_(tab) {
    setObjectName(QStringLiteral("MatchDetailsView"));
    HeadView = newListView(this, QStringLiteral("HeadView"));
    ResView = newListView(this, QStringLiteral("ResView"));
    HomeTeamView = newListView(this, QStringLiteral("HomeTeamView"));
    AwayTeamView = newListView(this, QStringLiteral("AwayTeamView"));
    GoalsView = newListView(this, QStringLiteral("GoalsView"));
    // Fourteen columns and fourteen rows of a side in half the window's width, and the sides'
    // fifteen columns in its whole width.
    for (QTreeView* view : {ResView, HomeTeamView, AwayTeamView}) {
        QFont small = view->font();
        // The size only ever shrinks: a 9-point font becomes 7.5 point, and a 7-point font stays
        // 7. QFontInfo gives the size the font actually resolves to, not the one requested.
        small.setPointSizeF(std::min(QFontInfo(small).pointSizeF(), 7.5));
        view->setFont(small);
        view->header()->setFont(small);
    }
    lblHome = newLabel(this, QStringLiteral("lblHome"));
    lblAway = newLabel(this, QStringLiteral("lblAway"));
    HomeMOM = newLabel(this, QStringLiteral("HomeMOM"));
    AwayMOM = newLabel(this, QStringLiteral("AwayMOM"));
    lblHomeDet = newLabel(this, QStringLiteral("lblHomeDet"));
    lblAwayDet = newLabel(this, QStringLiteral("lblAwayDet"));
    // The man of the match and the set-piece takers stand in overlapping boxes, one line each.
    for (QLabel* label : {lblHome, lblAway, HomeMOM, AwayMOM, lblHomeDet, lblAwayDet}) {
        // HomeMOM spans 7250 to 7865 twips and lblHomeDet starts at 7500, so each line must sit at
        // the top of its box to stay clear of the other box's line.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    btnTables = newButton(this, QStringLiteral("btnTables"), QStringLiteral("View Tables"));
    // The buttons share the Back button's row at 9720. Back spans 120 to 1820, Tables starts 100
    // twips later at 1920, and Summary starts at 3720; each is 1700 wide.
    placeOnTab(tab, btnTables, 1920, 9720, 1700, 420);
    btnSummary = newButton(this, QStringLiteral("btnSummary"), QStringLiteral("View Game"));
    placeOnTab(tab, btnSummary, 3720, 9720, 1700, 420);
    btnTables->hide();
    btnSummary->hide();
    connect(btnTables, &QPushButton::clicked, this, &MatchDetailsView::btnTables_Click);
    connect(btnSummary, &QPushButton::clicked, this, &MatchDetailsView::btnSummary_Click);
}

void MatchDetailsView::SetSize() {
    struct Place {
        QWidget* control;
        int left, top, width, height;  // twips
    };
    // The two halves split the 15015-twip width: home runs from 120 to 7620 and away from 7635 to
    // 15135, the same right edge as the full-width lists. Each side's name label sits above its
    // list, at 3750 against 4080.
    const std::array<Place, 11> layout = {{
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
    }};
    for (const Place& p : layout) {
        placeOnTab(tab_, p.control, p.left, p.top, p.width, p.height);
        // Each control stays hidden until showDetails shows it.
        p.control->hide();
    }
}

// Hides only the screen itself. Its children keep their own shown state, and show() in showDetails
// brings them back with it.
void MatchDetailsView::hideViews() {
    hide();
}

void MatchDetailsView::followInTabOrder(QWidget* back) {
    setTabOrder(back, btnTables);
    setTabOrder(btnTables, btnSummary);
}

// The order matters. The match code goes into the selection first and the club of the calling
// screen is kept. Then every view is hidden before reading, so a missing database or a failed read
// leaves nothing of the previous screen showing.
void MatchDetailsView::ShowGame(int32_t matchCode) {
    // Called from the player records too, perhaps inside their own job.
    BusyGuard::Job job(window_.busyGuard());
    ViewerSelection& selection = viewerModel().Selection;
    selection.CurMatchCode = matchCode;
    // The head row is read from this club's side. The code is copied here because the home club
    // may replace it in the selection further down.
    const QString shownClub = selection.CurClubCode;
    window_.HideAllViews();
    platform::SqlDatabase* db = viewerModel().database();
    if (!db) {
        return;
    }
    const MatchDetails details = ReadMatchDetails(*db, matchCode, shownClub);
    // A failed read only sets the status line. The screen stays hidden, and the selection keeps
    // the new match code.
    if (!details.ok) {
        window_.SetStatus(QStringLiteral("The statistics database cannot be read: ") +
                          details.error);
        return;
    }
    if (!details.sideRows.isEmpty()) {
        // "View Tables" looks for the home club's league.
        selection.CurClubCode = details.sides[0].clubCode;
    }
    showDetails(details);
    window_.offerBack();
    // Set as it stands: the details are complete, nothing waits for the events.
    window_.SetStatusText(
        QStringLiteral("Click 'View Tables', 'View Game', or 'Back' Button to Return"));
}

// Every list's columns are set on each call. With no head row, the head list is emptied rather
// than left showing the last match.
void MatchDetailsView::showDetails(const MatchDetails& details) {
    setListColumns(HeadView, {{u"Date", 1000},
                              {u"Match Type", 3000},
                              {u"Venue", 1000},
                              {u"Opponent", 2500},
                              {u"Result", 1000},
                              {u"Score", 1000},
                              {u"Performance", 1200},
                              {u"League Pos", 1200}});
    QList<QStringList> head;
    if (details.head) {
        const MatchHeadRow& h = *details.head;
        head.append({ShownDateText(h.date), h.matchType, h.venue, h.opponent, h.result, h.score,
                     QString::number(h.performance), h.leaguePosition});
    }
    listRows(HeadView).setRows(head, {});
    fitColumnsToTexts(HeadView);

    setListColumns(ResView, {{u"Club", 2500},
                             {u"Venue", 700},
                             {u"Support", 800},
                             {u"Start Tactic", 1000},
                             {u"End Tactic", 1000},
                             {u"Perf", 500},
                             {u"Possession", 1000},
                             {u"Shots On", 900},
                             {u"Shots Off", 900},
                             {u"Movement", 1000},
                             {u"Style", 600},
                             {u"Start Form", 1000},
                             {u"End Form", 1000},
                             {u"Start Blend", 1000},
                             {u"End Blend", 1000}});
    listRows(ResView).setRows(details.sideRows, {});
    fitColumnsToTexts(ResView);

    const MatchSide& home = details.sides[0];
    const MatchSide& away = details.sides[1];
    lblHome->setText(home.clubName);
    lblAway->setText(away.clubName);
    showPlayers(HomeTeamView, home.players);
    showPlayers(AwayTeamView, away.players);
    HomeMOM->setText(home.manOfTheMatch);
    AwayMOM->setText(away.manOfTheMatch);
    lblHomeDet->setText(home.setPieces);
    lblAwayDet->setText(away.setPieces);

    setListColumns(GoalsView, {{u"Time", 1000},
                               {u"Score", 1000},
                               {u"Player", 2500},
                               {u"Team", 3000},
                               {u"Description", 3000},
                               {u"Value", 1000},
                               {u"Assist", 2500}});
    listRows(GoalsView).setRows(details.goals, {});
    fitColumnsToTexts(GoalsView);

    // SetSize hid each of these controls and hideViews hid the screen, so both are shown here.
    // Then the screen is put in front of the other club screens.
    for (QWidget* view : std::initializer_list<QWidget*>{
             HeadView, ResView, lblHome, lblAway, HomeTeamView, AwayTeamView, HomeMOM, AwayMOM,
             lblHomeDet, lblAwayDet, GoalsView, btnTables, btnSummary}) {
        view->show();
    }
    bringToFront(this);
    show();
}

// Uses the club stored by ShowGame, which is the home club, and the selection's date to find a
// league. A read error goes to the status line. A club with no league gets a message and the
// results lists again. Otherwise the league's name and the shown week go to the window's league
// table.
void MatchDetailsView::btnTables_Click() {
    if (window_.Busy()) {
        return;
    }
    BusyGuard::Job job(window_.busyGuard());
    window_.HideAllViews();
    platform::SqlDatabase* db = viewerModel().database();
    if (!db) {
        return;
    }
    const ViewerSelection& selection = viewerModel().Selection;
    QString error;
    const std::optional<int> league =
        LeagueOfClub(*db, selection.CurClubCode, selection.SqlDate, &error);
    // An error text, not the empty result, marks a failed read. A nullopt with an empty error
    // means the club has no league.
    if (!error.isEmpty()) {
        window_.SetStatus(QStringLiteral("The statistics database cannot be read: ") + error);
        return;
    }
    if (!league) {
        platform::messageBox(
            QStringLiteral("Sorry, The information is not available to display these tables"),
            platform::Buttons::Ok, platform::Icon::Information,
            QStringLiteral("Error in displaying tables"), &window_);
        window_.showResultsLists();
        window_.SetStatus(QStringLiteral("Click on game to see detail"));
        return;
    }
    const auto& names = StatsTables(StatsProgram::Tallyview).LeagueTableNames;
    // A league number outside the names gives an empty name. With four names, league 4 or -1
    // passes an empty name instead of reading past the end.
    const bool named = *league >= 0 && *league < static_cast<int>(names.size());
    window_.showLeagueTable(named ? names[static_cast<size_t>(*league)] : QString(),
                            selection.ShownDate);
}

// The one summary window is hidden and emptied first, so an earlier match's text never shows for
// this one. Only a Shown outcome fills it, and the window is shown and raised in every case.
void MatchDetailsView::btnSummary_Click() {
    if (window_.Busy()) {
        return;
    }
    BusyGuard::Job job(window_.busyGuard());
    Summary& window = Summary::instance();
    window.hide();
    window.Clear();
    platform::SqlDatabase* db = viewerModel().database();
    const MatchSummaryText summary =
        db ? ReadMatchSummary(*db, viewerModel().Selection.CurMatchCode) : MatchSummaryText{};
    if (summary.outcome == MatchSummaryText::Outcome::Shown) {
        window.SetText(summary.text);
    }
    window.show();
    window.raise();
    // Both messages are parented to the summary window. A Damaged summary shows its own error text
    // as a warning, while Failed adds the database prefix. With no database, Failed stays silent,
    // since nothing was read.
    if (summary.outcome == MatchSummaryText::Outcome::Damaged) {
        platform::messageBox(summary.error, platform::Buttons::Ok, platform::Icon::Warning,
                             QStringLiteral("Match Summary"), &window);
    } else if (summary.outcome == MatchSummaryText::Outcome::Failed && db) {
        platform::messageBox(
            QStringLiteral("The statistics database cannot be read: ") + summary.error,
            platform::Buttons::Ok, platform::Icon::Critical, QStringLiteral("Match Summary"),
            &window);
    }
}
