/*
 * The club results screen holds fifteen filter boxes, a results list and a totals list, all placed
 * in twips on the tab. ShowClubResults reads the chosen club's matches through the boxes' current
 * texts while a busy job holds the window, then showResults fills the results list, fills each
 * filter box that is empty, and fills the totals. The FilterBoxes table ties each position in
 * filterBoxes_ to a field of ClubFilters and a list of ClubFilterEntries, so building, reading,
 * filling and clearing the boxes all walk it in the same order. Double-clicking a totals row sets
 * the tactic and formation boxes and reads again; double-clicking a result opens its match.
 */
#include "viewer/clubs/forms/ClubResultsView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <array>

#include "platform/Twips.h"
#include "viewer/clubs/ClubResults.h"
#include "viewer/window/ViewerModel.h"
#include "viewer/window/ViewerSubs.h"
#include "viewer/window/forms/ListRowsModel.h"
#include "viewer/window/forms/ViewerControls.h"
#include "viewer/window/forms/ViewerWindow.h"

namespace {

// How fillBox puts a box's entries in: through fillSorted, or appended as they come.
enum class ListOrder {
    Sorted,   // the list keeps its entries in text order, its first entry on top
    AsAdded,  // the entries stay in the order they were found
};

// One filter box of the screen. Its first entry, which sets no filter, is its text among
// FirstFilterEntries().
struct FilterBox {
    // Used with findChild to reach a box by name, as TotalView_DblClick does.
    const char* name;                         // the control's object name
    // Returns a reference so the one table serves both reading a box into ClubFilters and setting
    // a box from it.
    QString& (*text)(ClubFilters& filters);   // its text among the filter texts
    // A member pointer into ClubFilterEntries; the five player boxes all point at the same play
    // list.
    QStringList ClubFilterEntries::*entries;  // what it is filled with
    ListOrder order;
};

// The filter boxes as they stand in their frame, five to a row (the match; the tactics and
// formations and the opponents' players; the club's own players), which is also the order the
// Tab key visits them in. Every list of the screen's boxes is walked through this table.
const std::array<FilterBox, 15> FilterBoxes = {{
    {"fltLeague", [](ClubFilters& f) -> QString& { return f.league; }, &ClubFilterEntries::league,
     ListOrder::Sorted},
    {"fltVenue", [](ClubFilters& f) -> QString& { return f.venue; }, &ClubFilterEntries::venue,
     ListOrder::Sorted},
    {"fltOpponent", [](ClubFilters& f) -> QString& { return f.opponent; },
     &ClubFilterEntries::opponent, ListOrder::Sorted},
    {"fltManager", [](ClubFilters& f) -> QString& { return f.manager; },
     &ClubFilterEntries::manager, ListOrder::Sorted},
    {"fltGoals", [](ClubFilters& f) -> QString& { return f.goals; }, &ClubFilterEntries::goals,
     ListOrder::Sorted},
    {"fltTactic", [](ClubFilters& f) -> QString& { return f.tactic; }, &ClubFilterEntries::tactic,
     ListOrder::AsAdded},
    {"fltOppTac", [](ClubFilters& f) -> QString& { return f.oppTactic; },
     &ClubFilterEntries::oppTactic, ListOrder::AsAdded},
    {"fltForm", [](ClubFilters& f) -> QString& { return f.form; }, &ClubFilterEntries::form,
     ListOrder::AsAdded},
    {"fltOppForm", [](ClubFilters& f) -> QString& { return f.oppForm; },
     &ClubFilterEntries::oppForm, ListOrder::AsAdded},
    {"fltOppPlay", [](ClubFilters& f) -> QString& { return f.oppPlay; },
     &ClubFilterEntries::oppPlay, ListOrder::Sorted},
    {"fltPlay_0", [](ClubFilters& f) -> QString& { return f.play[0]; }, &ClubFilterEntries::play,
     ListOrder::Sorted},
    {"fltPlay_1", [](ClubFilters& f) -> QString& { return f.play[1]; }, &ClubFilterEntries::play,
     ListOrder::Sorted},
    {"fltPlay_2", [](ClubFilters& f) -> QString& { return f.play[2]; }, &ClubFilterEntries::play,
     ListOrder::Sorted},
    {"fltPlay_3", [](ClubFilters& f) -> QString& { return f.play[3]; }, &ClubFilterEntries::play,
     ListOrder::Sorted},
    {"fltPlay_4", [](ClubFilters& f) -> QString& { return f.play[4]; }, &ClubFilterEntries::play,
     ListOrder::Sorted},
}};
// With fifteen boxes this gives three rows; box 7 (fltOppTac) lands at column 7 % 5 = 2, row 7 / 5
// = 1.
constexpr int BoxesInARow = 5;

// A long entry in a narrow box shows its beginning, which names the filter.
void showTextStart(QComboBox* box) {
    // Only an editable combo box has a line edit, so a box without one is left as it is.
    if (box->lineEdit()) {
        box->lineEdit()->setCursorPosition(0);
    }
}

// After the entries go in, the first entry is chosen and its text shown from its start.
void fillBox(QComboBox* box, const QStringList& entries, ListOrder order) {
    if (order == ListOrder::Sorted) {
        fillSorted(box, entries);
    } else {
        box->addItems(entries);
    }
    box->setCurrentIndex(0);
    showTextStart(box);
}

}  // namespace

ClubResultsView::ClubResultsView(ViewerWindow& window, const TabControl& tab, QWidget* parent)
    : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("ClubResultsView"));
    // Must run before the connects below: it makes btnGo and btnClear.
    buildFilters(tab);

    // The three frames stack down the tab: filters at 1620 twips, results at 3540, totals at 7500.
    ResFrame = newFrame(this, QStringLiteral("ResFrame"),
                        QStringLiteral("  Results.  Click on one to view match details "));
    placeOnTab(tab, ResFrame, 120, 3540, 15015, 3900);
    CommonView = newListView(ResFrame, QStringLiteral("CommonView"));
    placeTwips(CommonView, 120, 330, 14775, 3450);

    TotalsFrame = newFrame(this, QStringLiteral("TotalsFrame"),
                           QStringLiteral("  Totals by Tactic and Formation  - Click on one to "
                                          "automatically filter the results "));
    placeOnTab(tab, TotalsFrame, 120, 7500, 15015, 2160);
    TotalView = newListView(TotalsFrame, QStringLiteral("TotalView"));
    placeTwips(TotalView, 120, 330, 14775, 1710);

    connect(btnGo, &QPushButton::clicked, this, &ClubResultsView::btnGo_Click);
    connect(btnClear, &QPushButton::clicked, this, &ClubResultsView::btnClear_Click);
    // TotalView's double click is connected in showTotalsRows, once its model exists.
    connect(CommonView, &QTreeView::doubleClicked, this, &ClubResultsView::CommonView_DblClick);
}

void ClubResultsView::buildFilters(const TabControl& tab) {
    FrameFlt = newFrame(this, QStringLiteral("FrameFlt"), QStringLiteral("  Filters  "));
    placeOnTab(tab, FrameFlt, 120, 1620, 15015, 1860);
    // Box i goes to column i % 5 and row i / 5; e.g. i = 12 (fltPlay_2) gives column 2, row 2, so
    // left 150 + 2 * 2595 = 5340 and top 345 + 2 * 480 = 1305 twips.
    for (size_t i = 0; i < FilterBoxes.size(); ++i) {
        QComboBox* box = newViewerCombo(FrameFlt, QString::fromLatin1(FilterBoxes[i].name));
        const int column = static_cast<int>(i) % BoxesInARow;
        const int row = static_cast<int>(i) / BoxesInARow;
        placeTwips(box, 150 + 2595 * column, 345 + 480 * row, 2505);
        // Kept at index i, the same index as its FilterBoxes entry, which every other loop relies
        // on.
        filterBoxes_.push_back(box);
    }
    // The buttons sit right of the third box column, stacked one above the other.
    btnGo = newButton(FrameFlt, QStringLiteral("btnGo"), QStringLiteral("Refresh"));
    placeTwips(btnGo, 13200, 330, 1650, 420);
    btnClear = newButton(FrameFlt, QStringLiteral("btnClear"), QStringLiteral("Clear"));
    placeTwips(btnClear, 13200, 810, 1650, 420);
}

// Each box's current text is written into a fresh ClubFilters through its table entry; fltPlay_0
// to fltPlay_4 go to play[0] to play[4].
ClubFilters ClubResultsView::filterTexts() const {
    ClubFilters texts;
    for (size_t i = 0; i < FilterBoxes.size(); ++i) {
        FilterBoxes[i].text(texts) = filterBoxes_[i]->currentText();
    }
    return texts;
}

void ClubResultsView::fillFilterBoxes(const ClubFilterEntries& entries) {
    // Only an empty box is filled: a filled one keeps its entries and the user's text.
    for (size_t i = 0; i < FilterBoxes.size(); ++i) {
        QComboBox* box = filterBoxes_[i];
        // A box with no entries is one that emptyFilters cleared, or one never filled since the
        // screen was built.
        if (box->count() == 0) {
            fillBox(box, entries.*FilterBoxes[i].entries, FilterBoxes[i].order);
        }
    }
}

void ClubResultsView::showResultRows(const ClubResults& results) {
    // The model is made through listRows on the first show and kept for the double-click handler.
    if (!results_) {
        results_ = &listRows(CommonView);
    }
    // Setting the columns resets the model and drops its rows; a width of 0, as for Code, hides
    // the column while its text stays in the row.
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
        // Each row's date, match code and performance ride along as its value, so a double click
        // reads them without parsing the cell texts.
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

void ClubResultsView::showTotalsRows(const ClubResults& results) {
    // Connected only on the first show so each double click calls the slot once.
    if (!totals_) {
        totals_ = &listRows(TotalView);
        connect(TotalView, &QTreeView::doubleClicked, this, &ClubResultsView::TotalView_DblClick);
    }
    // SortByWins has width 0: the row's key stays in column 0 but is hidden, which puts Start
    // Tactic at 1 and Start Formation at 3.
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
        // Only played and wins ride along as values; the other figures exist only as texts.
        values.append(
            QVariantMap{{QStringLiteral("played"), t.played}, {QStringLiteral("wins"), t.wins}});
    }
    totals_->setRows(texts, values);
}

void ClubResultsView::ShowClubResults() {
    // The job disables the window's commands until this method returns, on every path including
    // the early returns below.
    BusyGuard::Job job(window_.busyGuard());
    platform::SqlDatabase* db = viewerModel().database();
    // Every view is hidden first, so a read that fails leaves no earlier club's results on show.
    window_.HideAllViews();
    const QString clubName = window_.clubName();
    ReadProgress progress = window_.StartProgress();
    window_.SetStatusBusy(QStringLiteral("Reading match information for ") + clubName);
    // With no database the progress started above is hidden again before the status says why.
    if (!db) {
        progress.hide();
        window_.SetStatus(QStringLiteral("Could not find Club Name information for ") + clubName);
        return;
    }

    // The callback moves the progress bar as rows are read, out of the club's team rows.
    const ClubResults results =
        ReadClubResults(*db, clubName, filterTexts(),
                        [&](int read, int teamRows) { progress.step(read, teamRows); });
    progress.hide();
    // NoMatches records the club's code although nothing is shown; NoClub and Failed leave the
    // selection as it was.
    switch (results.outcome) {
        case ClubResults::Outcome::NoClub:
            window_.SetStatus(QStringLiteral("Could not find Club Name information for ") +
                              clubName);
            return;
        case ClubResults::Outcome::NoMatches:
            viewerModel().Selection.CurClubCode = results.clubCode;
            window_.SetStatus(QStringLiteral("Could not find any matches played for ") + clubName);
            return;
        case ClubResults::Outcome::Failed:
            window_.SetStatus(QStringLiteral("The statistics database cannot be read: ") +
                              results.error);
            return;
        case ClubResults::Outcome::Shown:
            break;
    }
    viewerModel().Selection.CurClubCode = results.clubCode;
    // Lists, filter boxes and totals are shown before the club details and the status line.
    showResults(results);
    window_.showClubDetails(results.details);
    window_.SetStatus(
        QStringLiteral("Click on game to see detail, or double click totals box to auto "
                       "filter"));
}

void ClubResultsView::showResults(const ClubResults& results) {
    // Results, then the empty filter boxes, then totals; the filter frame is shown here because
    // showLists hides it.
    showResultRows(results);
    fillFilterBoxes(results.entries);
    showTotalsRows(results);
    FrameFlt->show();
    showScreen();
}

void ClubResultsView::showLists() {
    // The lists keep their rows; only the filter frame goes.
    FrameFlt->hide();
    showScreen();
}

void ClubResultsView::showScreen() {
    bringToFront(this);
    show();
}

bool ClubResultsView::shown() const {
    // The list is visible only while the screen and its frame are, so this follows the whole
    // screen.
    return CommonView->isVisible();
}

void ClubResultsView::hideViews() {
    hide();
}

void ClubResultsView::emptyFilters() {
    for (QComboBox* box : filterBoxes_) {
        // clear removes the entries and clearEditText the typed text; with a count of 0 the box is
        // refilled by the next fillFilterBoxes.
        box->clear();
        box->clearEditText();
    }
}

void ClubResultsView::btnGo_Click() {
    // Does nothing while the window is busy.
    if (!window_.Busy()) {
        ShowClubResults();
    }
}

void ClubResultsView::btnClear_Click() {
    if (window_.Busy()) {
        return;
    }
    // Each box takes its own field of the first entries, read through the same table; the lists
    // are not read again.
    ClubFilters first = FirstFilterEntries();
    for (size_t i = 0; i < FilterBoxes.size(); ++i) {
        QComboBox* box = filterBoxes_[i];
        setBoxText(box, FilterBoxes[i].text(first));
        showTextStart(box);
    }
}

void ClubResultsView::TotalView_DblClick(const QModelIndex& index) {
    if (window_.Busy() || !index.isValid() || !totals_) {
        return;
    }
    // Columns 1 and 3 of a totals row are Start Tactic and Start Formation, column 0 being the
    // hidden key.
    const TotalsRowFilter filter =
        FilterFromTotalsRow(totals_->text(index.row(), 1), totals_->text(index.row(), 3));
    setBoxText(FrameFlt->findChild<QComboBox*>(QStringLiteral("fltTactic")), filter.tactic);
    setBoxText(FrameFlt->findChild<QComboBox*>(QStringLiteral("fltForm")), filter.form);
    // Reads again, so the lists show only that tactic and formation.
    ShowClubResults();
}

void ClubResultsView::CommonView_DblClick(const QModelIndex& index) {
    if (window_.Busy() || !index.isValid() || !results_) {
        return;
    }
    // A row past the stored values gives an empty QVariant, whose map is empty, so nothing
    // happens.
    const QVariantMap row = results_->rowValue(index.row()).toMap();
    if (row.isEmpty()) {
        return;
    }
    ViewerSelection& selection = viewerModel().Selection;
    // The shown date and the query date are both the match's date.
    selection.ShownDate = row.value(QStringLiteral("date")).toDate();
    selection.SqlDate = selection.ShownDate;
    // The club code comes from the club box's name here, not from the stored CurClubCode.
    selection.CurClubCode = ClubCodeFromName(window_.clubName());
    // The code is read back as a 32-bit integer, the type it was stored from.
    window_.ShowGame(row.value(QStringLiteral("code")).value<std::int32_t>());
}
