// The club results screen of the "Clubs" tab: the results list, its filter boxes, the summary
// lines and the totals by tactic and formation.

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

#include "platform/Twips.h"
#include "viewer/clubs/ClubResults.h"
#include "viewer/clubs/ViewerModel.h"
#include "viewer/clubs/ViewerSubs.h"
#include "viewer/clubs/forms/ListRowsModel.h"
#include "viewer/clubs/forms/Main.h"
#include "viewer/clubs/forms/ViewerControls.h"

namespace {

// A long entry in a narrow box shows its beginning, which names the filter.
void showTextStart(QComboBox* box) {
    if (box->lineEdit()) {
        box->lineEdit()->setCursorPosition(0);
    }
}

void fillBox(QComboBox* box, const QStringList& entries, bool sorted) {
    if (sorted) {
        fillSorted(box, entries);
    } else {
        box->addItems(entries);
    }
    box->setCurrentIndex(0);
    showTextStart(box);
}

}  // namespace

QList<QComboBox*> Main::filterBoxes() const {
    return {fltOpponent, fltLeague,  fltVenue,   fltGoals,   fltTactic,
            fltOppTac,   fltForm,    fltOppForm, fltPlay[0], fltPlay[1],
            fltPlay[2],  fltPlay[3], fltPlay[4], fltOppPlay, fltManager};
}

ClubFilters Main::filterTexts() const {
    ClubFilters f;
    f.opponent = fltOpponent->currentText();
    f.league = fltLeague->currentText();
    f.manager = fltManager->currentText();
    f.venue = fltVenue->currentText();
    f.tactic = fltTactic->currentText();
    f.oppTactic = fltOppTac->currentText();
    f.form = fltForm->currentText();
    f.oppForm = fltOppForm->currentText();
    for (size_t i = 0; i < fltPlay.size(); ++i) {
        f.play[i] = fltPlay[i]->currentText();
    }
    f.oppPlay = fltOppPlay->currentText();
    f.goals = fltGoals->currentText();
    return f;
}

void Main::fillFilterBoxes(const ClubFilterEntries& e) {
    // Only an empty box is filled: a filled one keeps its entries and the user's text.
    const auto fill = [](QComboBox* box, const QStringList& entries, bool sorted) {
        if (box->count() == 0) {
            fillBox(box, entries, sorted);
        }
    };
    fill(fltOpponent, e.opponent, true);
    fill(fltLeague, e.league, true);
    fill(fltManager, e.manager, true);
    fill(fltVenue, e.venue, true);
    fill(fltTactic, e.tactic, false);
    fill(fltOppTac, e.oppTactic, false);
    fill(fltForm, e.form, false);
    fill(fltOppForm, e.oppForm, false);
    for (QComboBox* box : fltPlay) {
        fill(box, e.play, true);
    }
    fill(fltOppPlay, e.oppPlay, true);
    fill(fltGoals, e.goals, true);
}

void Main::showResultRows(const ClubResults& results) {
    if (!results_) {
        results_ = &listRows(CommonView);
    }
    setListColumns(CommonView, {{u"Date", 1000},
                                {u"Match Type", 3000},
                                {u"Venue", 1000},
                                {u"Opponent", 2500},
                                {u"Result", 1000},
                                {u"Score", 1000},
                                {u"Performance", 1200},
                                {u"Start Form", 1200},
                                {u"Start Tactic", 1200},
                                {u"League Pos", 1200},
                                {u"Code", 0}});
    QList<QStringList> texts;
    QList<QVariant> values;
    for (const ClubResultRow& r : results.rows) {
        texts.append({ShownDateText(r.date), r.matchType, r.venue, r.opponent, r.result, r.score,
                      QString::number(r.performance), r.startFormation, r.startTactic,
                      r.leaguePosition, QString::number(r.matchCode)});
        values.append(QVariantMap{{QStringLiteral("date"), r.date},
                                  {QStringLiteral("code"), r.matchCode},
                                  {QStringLiteral("performance"), r.performance}});
    }
    results_->setRows(texts, values);
    // A date in the desktop's font may need more than its column's share.
    const int dateWidth =
        CommonView->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 12;
    CommonView->setColumnWidth(0, std::max(CommonView->columnWidth(0), dateWidth));
}

void Main::showTotalsRows(const ClubResults& results) {
    if (!totals_) {
        totals_ = &listRows(TotalView);
        connect(TotalView, &QTreeView::doubleClicked, this, &Main::TotalView_DblClick);
    }
    setListColumns(TotalView, {{u"SortByWins", 0},
                               {u"Start Tactic", 1500},
                               {u"End Tactic", 1500},
                               {u"Start Formation", 1500},
                               {u"End Formation", 1500},
                               {u"Played", 1000},
                               {u"Wins", 1000},
                               {u"Losses", 1000},
                               {u"Draws", 1000},
                               {u"Average Perf", 1500},
                               {u"Best Perf", 1500}});
    QList<QStringList> texts;
    QList<QVariant> values;
    for (const ClubTotalsRow& t : results.totals) {
        texts.append({t.key, t.startTactic, t.endTactic, t.startFormation, t.endFormation,
                      QString::number(t.played), QString::number(t.wins), QString::number(t.losses),
                      QString::number(t.draws), QString::number(t.averagePerformance),
                      QString::number(t.bestPerformance)});
        values.append(
            QVariantMap{{QStringLiteral("played"), t.played}, {QStringLiteral("wins"), t.wins}});
    }
    totals_->setRows(texts, values);
}

void Main::ShowClubResults() {
    BusyGuard::Job job(busy_);
    platform::SqlDatabase* db = viewerModel().database();
    HideAllViews();
    const QString clubName = Combo1->currentText();
    Progress->setValue(0);
    Progress->show();
    SetStatusBusy(QStringLiteral("Reading match information for ") + clubName);
    if (!db) {
        Progress->hide();
        SetStatus(QStringLiteral("Could not find Club Name information for ") + clubName);
        return;
    }

    // The window's events and the progress are serviced now and then, not per match.
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    const ClubResults results =
        ReadClubResults(*db, clubName, filterTexts(), [&](int read, int teamRows) {
            if (sinceEvents.elapsed() >= 30) {
                Progress->setMaximum(std::max(teamRows, read));
                Progress->setValue(read);
                QCoreApplication::processEvents();
                sinceEvents.restart();
            }
        });
    Progress->hide();
    switch (results.outcome) {
        case ClubResults::Outcome::NoClub:
            SetStatus(QStringLiteral("Could not find Club Name information for ") + clubName);
            return;
        case ClubResults::Outcome::NoMatches:
            viewerModel().Selection.CurClubCode = results.clubCode;
            SetStatus(QStringLiteral("Could not find any matches played for ") + clubName);
            return;
        case ClubResults::Outcome::Failed:
            SetStatus(QStringLiteral("The statistics database cannot be read: ") + results.error);
            return;
        case ClubResults::Outcome::Shown:
            break;
    }
    viewerModel().Selection.CurClubCode = results.clubCode;
    showResultRows(results);
    fillFilterBoxes(results.entries);
    for (size_t i = 0; i < Detail.size(); ++i) {
        Detail[i]->setText(results.details[i]);
    }
    showTotalsRows(results);
    for (QWidget* view : std::initializer_list<QWidget*>{
             fltLeague,  fltVenue,   fltGoals,   fltTactic,  fltOppTac,  fltOpponent,
             fltOppPlay, fltManager, fltPlay[0], fltPlay[1], fltPlay[2], fltPlay[3],
             fltPlay[4], fltOppForm, fltForm,    CommonView, TotalView,  TotalsFrame,
             ResFrame,   FrameFlt,   btnManager}) {
        view->show();
    }
    SetStatus(
        QStringLiteral("Click on game to see detail, or double click totals box to auto "
                       "filter"));
}

void Main::Combo1_Click() {
    if (Busy()) {
        return;
    }
    for (QComboBox* box : filterBoxes()) {
        box->clear();
        box->clearEditText();
    }
    ShowClubResults();
}

void Main::btnGo_Click() {
    if (!Busy()) {
        ShowClubResults();
    }
}

void Main::btnClear_Click() {
    if (Busy()) {
        return;
    }
    const ClubFilters first = FirstFilterEntries();
    const QStringList texts = {first.opponent, first.league,    first.venue,   first.goals,
                               first.tactic,   first.oppTactic, first.form,    first.oppForm,
                               first.play[0],  first.play[1],   first.play[2], first.play[3],
                               first.play[4],  first.oppPlay,   first.manager};
    const QList<QComboBox*> boxes = filterBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        boxes[i]->setCurrentIndex(boxes[i]->findText(texts[i]));
        boxes[i]->setEditText(texts[i]);
        showTextStart(boxes[i]);
    }
}

void Main::TotalView_DblClick(const QModelIndex& index) {
    if (Busy() || !index.isValid() || !totals_) {
        return;
    }
    const TotalsRowFilter filter =
        FilterFromTotalsRow(totals_->text(index.row(), 1), totals_->text(index.row(), 3));
    fltTactic->setCurrentIndex(fltTactic->findText(filter.tactic));
    fltTactic->setEditText(filter.tactic);
    fltForm->setCurrentIndex(fltForm->findText(filter.form));
    fltForm->setEditText(filter.form);
    ShowClubResults();
}
