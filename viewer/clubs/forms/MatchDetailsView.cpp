// The match details screen of the "Clubs" tab and its summary window.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "platform/gui/MessageBox.h"
#include "viewer/clubs/MatchDetails.h"
#include "viewer/clubs/MatchSummary.h"
#include "viewer/clubs/ViewerModel.h"
#include "viewer/clubs/ViewerSubs.h"
#include "viewer/clubs/forms/ListRowsModel.h"
#include "viewer/clubs/forms/Main.h"
#include "viewer/clubs/forms/Summary.h"

namespace {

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
    fitColumnsToTexts(view);
}

}  // namespace

void Main::ShowGame(int32_t matchCode) {
    // Called from the player records too, perhaps inside their own job.
    BusyGuard::Job job(busy_);
    ViewerSelection& selection = viewerModel().Selection;
    selection.CurMatchCode = matchCode;
    const QString shownClub = selection.CurClubCode;
    HideAllViews();
    platform::SqlDatabase* db = viewerModel().database();
    if (!db) {
        return;
    }
    const MatchDetails details = ReadMatchDetails(*db, matchCode, shownClub);
    if (!details.ok) {
        SetStatus(QStringLiteral("The statistics database cannot be read: ") + details.error);
        return;
    }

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
    if (!details.sideRows.isEmpty()) {
        // "View Tables" looks for the home club's league.
        selection.CurClubCode = details.sides[0].clubCode;
    }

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

    for (QWidget* view : std::initializer_list<QWidget*>{
             HeadView, ResView, lblHome, lblAway, HomeTeamView, AwayTeamView, HomeMOM, AwayMOM,
             lblHomeDet, lblAwayDet, GoalsView, BtnBack, btnTables, btnSummary}) {
        view->show();
    }
    // Set as it stands: the details are complete, nothing waits for the events.
    Status->setText(QStringLiteral("Click 'View Tables', 'View Game', or 'Back' Button to Return"));
}

void Main::CommonView_DblClick(const QModelIndex& index) {
    if (Busy() || !index.isValid() || !results_) {
        return;
    }
    const QVariantMap row = results_->rowValue(index.row()).toMap();
    if (row.isEmpty()) {
        return;
    }
    ViewerSelection& selection = viewerModel().Selection;
    selection.ShownDate = row.value(QStringLiteral("date")).toDate();
    selection.SqlDate = selection.ShownDate;
    selection.CurClubCode = ClubCodeFromName(Combo1->currentText());
    ShowGame(row.value(QStringLiteral("code")).value<std::int32_t>());
}

void Main::BtnBack_Click() {
    if (Busy()) {
        return;
    }
    HideAllViews();
    ShowClubResults();
    // A club whose results cannot be shown keeps the status that says why.
    if (CommonView->isVisible()) {
        SetStatus(QStringLiteral("Click on game to see detail"));
    }
}

void Main::btnSummary_Click() {
    if (Busy()) {
        return;
    }
    BusyGuard::Job job(busy_);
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
