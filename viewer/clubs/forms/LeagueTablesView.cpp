/*
 * The league table screen: a league box and a week box choose what ShowLeagueTable reads, and
 * showWeek puts the league's table and that week's matches into two lists. fillLists fills the
 * boxes from the stored tables' leagues and weeks, each entry carrying its league number or date
 * as its data. The four controls are placed and hidden by SetSize and shown together only by
 * showWeek. Double-clicking a table row shows that club's results; double-clicking a match shows
 * the match with its home club chosen.
 */
#include "viewer/clubs/forms/LeagueTablesView.h"

#include <QComboBox>
#include <QTreeView>

#include <array>

#include "viewer/clubs/LeagueTables.h"
#include "viewer/clubs/ViewerLists.h"
#include "viewer/window/ViewerModel.h"
#include "viewer/window/ViewerSubs.h"
#include "viewer/window/forms/ListRowsModel.h"
#include "viewer/window/forms/ViewerControls.h"
#include "viewer/window/forms/ViewerWindow.h"

namespace {

// Five visible columns, widths in twips; setting them drops the list's earlier rows.
void setTableColumns(QTreeView* view) {
    setListColumns(
        view,
        {{u"Position", 1000}, {u"Club", 3000}, {u"Pld", 1000}, {u"GD", 1000}, {u"Pts", 1000}});
}

}  // namespace

LeagueTablesView::LeagueTablesView(ViewerWindow& window, const TabControl& tab, QWidget* parent)
    : QWidget(parent), window_(window), tab_(tab) {
    setObjectName(QStringLiteral("LeagueTablesView"));
    TableView = newListView(this, QStringLiteral("TableView"));
    WeekView = newListView(this, QStringLiteral("WeekView"));
    cboWeek = newViewerCombo(this, QStringLiteral("cboWeek"));
    cboLeague = newViewerCombo(this, QStringLiteral("cboLeague"));
    // An entry picked redraws the table; a typed text waits for a pick.
    connect(cboLeague, &QComboBox::activated, this, &LeagueTablesView::cboLeague_Click);
    connect(cboWeek, &QComboBox::activated, this, &LeagueTablesView::cboWeek_Click);
    connect(TableView, &QTreeView::doubleClicked, this, &LeagueTablesView::TableView_DblClick);
    connect(WeekView, &QTreeView::doubleClicked, this, &LeagueTablesView::WeekView_DblClick);
}

// Every control is placed in twips on the tab and then hidden; none shows again until showWeek.
void LeagueTablesView::SetSize() {
    struct Place {
        QWidget* control;
        int left, top, width, height;  // twips; a height of -1 keeps the control's own
    };
    const std::array<Place, 4> layout = {{
        {TableView, 4320, 1680, 7095, 4575},
        {cboWeek, 3960, 6480, 3735, -1},
        {cboLeague, 8040, 6480, 3735, -1},
        {WeekView, 120, 7080, 15015, 2535},
    }};
    for (const Place& p : layout) {
        placeOnTab(tab_, p.control, p.left, p.top, p.width, p.height);
        p.control->hide();
    }
}

void LeagueTablesView::hideViews() {
    hide();
}

void LeagueTablesView::fillLists(const LeagueWeekLists& lists) {
    // Neither list is sorted by its box: the leagues in number order, the weeks oldest first.
    for (const LeagueEntry& league : lists.leagues) {
        cboLeague->addItem(league.name, league.league);
    }
    for (const QDate& week : lists.weeks) {
        cboWeek->addItem(ShownDateText(week), week);
    }
    // Index -1 leaves both boxes with nothing chosen, so the user's first pick is what draws a
    // table.
    cboLeague->setCurrentIndex(-1);
    cboWeek->setCurrentIndex(-1);
}

void LeagueTablesView::clearLists() {
    cboLeague->clear();
    cboWeek->clear();
}

void LeagueTablesView::chooseWeek(const QString& league, const QDate& week) {
    setBoxText(cboLeague, league);
    setBoxText(cboWeek, ShownDateText(week));
}

void LeagueTablesView::ShowLeagueTable() {
    // Nothing yields before both lists are complete: no job needs holding the commands.
    TableView->hide();
    setTableColumns(TableView);
    // A league number of 0 or a week text that is no date means the boxes name nothing to read,
    // and the method returns with the table hidden.
    const int league = LeagueNumber(cboLeague->currentText());
    const std::optional<QDate> week = WeekFromText(cboWeek->currentText());
    platform::SqlDatabase* db = viewerModel().database();
    if (league == 0 || !week || !db) {
        return;
    }
    ViewerSelection& selection = viewerModel().Selection;
    // The selection's dates follow the chosen week before the read, and stay set even when the
    // read fails.
    selection.ShownDate = *week;
    selection.SqlDate = *week;
    // The club table is handed in for the club names of the table and the matches.
    const LeagueWeek shown = ReadLeagueWeek(*db, viewerModel().ClubTable, league, *week);
    if (!shown.ok) {
        window_.SetStatus(QStringLiteral("The statistics database cannot be read: ") + shown.error);
        return;
    }
    showWeek(shown);
    window_.offerBack();
    window_.SetStatus(
        QStringLiteral("Click on Game to see details, or on Table to see Club Results or Back"));
}

void LeagueTablesView::showWeek(const LeagueWeek& shown) {
    // Table rows carry no values; a double click on one reads only its Club text.
    listRows(TableView).setRows(shown.table, {});
    fitColumnsToTexts(TableView);

    WeekView->hide();
    // Code and HomeTeam have width 0 and stay hidden.
    setListColumns(WeekView, {{u"Match", 3000},
                              {u"Home", 3000},
                              {u"Away", 3000},
                              {u"Result", 1000},
                              {u"Performance", 3000},
                              {u"Code", 0},
                              {u"HomeTeam", 0}});
    QList<QStringList> texts;
    QList<QVariant> values;
    for (const WeekMatchRow& match : shown.matches) {
        texts.append(match.cells);
        // The match code and the home club's code and name ride along, for WeekView_DblClick.
        values.append(QVariantMap{{QStringLiteral("code"), match.matchCode},
                                  {QStringLiteral("homeCode"), match.homeClubCode},
                                  {QStringLiteral("homeName"), match.homeClubName}});
    }
    listRows(WeekView).setRows(texts, values);
    fitColumnsToTexts(WeekView);

    // All four are shown here because SetSize hid them.
    for (QWidget* view : std::initializer_list<QWidget*>{TableView, cboLeague, cboWeek, WeekView}) {
        view->show();
    }
    bringToFront(this);
    show();
}

void LeagueTablesView::cboLeague_Click() {
    if (!window_.Busy()) {
        ShowLeagueTable();
    }
}

void LeagueTablesView::cboWeek_Click() {
    if (!window_.Busy()) {
        ShowLeagueTable();
    }
}

void LeagueTablesView::TableView_DblClick(const QModelIndex& index) {
    if (window_.Busy() || !index.isValid()) {
        return;
    }
    // Column 1 holds the club name; an empty name, as past the last row, does nothing.
    const QString club = listRows(TableView).text(index.row(), 1);
    if (club.isEmpty()) {
        return;
    }
    window_.setClubText(club);
    window_.ShowClubResults();
}

void LeagueTablesView::WeekView_DblClick(const QModelIndex& index) {
    if (window_.Busy() || !index.isValid()) {
        return;
    }
    const QVariantMap row = listRows(WeekView).rowValue(index.row()).toMap();
    if (row.isEmpty()) {
        return;
    }
    // The home club becomes the window's club and the selection's club before its match opens.
    window_.setClubText(row.value(QStringLiteral("homeName")).toString());
    viewerModel().Selection.CurClubCode = row.value(QStringLiteral("homeCode")).toString();
    window_.ShowGame(row.value(QStringLiteral("code")).value<std::int32_t>());
}
