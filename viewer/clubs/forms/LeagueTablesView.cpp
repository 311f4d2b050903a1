// The league table screen of the "Clubs" tab: a league's table for a week and the week's matches
// of the league.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "platform/gui/MessageBox.h"
#include "shared/StatsCodeTables.h"
#include "viewer/clubs/LeagueTables.h"
#include "viewer/clubs/ViewerModel.h"
#include "viewer/clubs/ViewerSubs.h"
#include "viewer/clubs/forms/ListRowsModel.h"
#include "viewer/clubs/forms/Main.h"

namespace {

void setBoxText(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

}  // namespace

void Main::setClubText(const QString& clubName) {
    // The club list holds names without their padding.
    setBoxText(Combo1, TrimBlanks(clubName));
}

void Main::btnTables_Click() {
    if (Busy()) {
        return;
    }
    BusyGuard::Job job(busy_);
    HideAllViews();
    platform::SqlDatabase* db = viewerModel().database();
    if (!db) {
        return;
    }
    const ViewerSelection& selection = viewerModel().Selection;
    QString error;
    const std::optional<int> league =
        LeagueOfClub(*db, selection.CurClubCode, selection.SqlDate, &error);
    if (!error.isEmpty()) {
        SetStatus(QStringLiteral("The statistics database cannot be read: ") + error);
        return;
    }
    if (!league) {
        platform::messageBox(
            QStringLiteral("Sorry, The information is not available to display these tables"),
            platform::Buttons::Ok, platform::Icon::Information,
            QStringLiteral("Error in displaying tables"), this);
        for (QWidget* view :
             std::initializer_list<QWidget*>{ResFrame, CommonView, TotalsFrame, TotalView}) {
            view->show();
        }
        SetStatus(QStringLiteral("Click on game to see detail"));
        return;
    }
    const auto& names = StatsTables(StatsProgram::Tallyview).LeagueTableNames;
    const bool named = *league >= 0 && *league < static_cast<int>(names.size());
    setBoxText(cboLeague, named ? names[static_cast<size_t>(*league)] : QString());
    setBoxText(cboWeek, ShownDateText(selection.ShownDate));
    ShowLeagueTable();
}

void Main::ShowLeagueTable() {
    // Nothing yields before both lists are complete: no job needs holding the commands.
    TableView->hide();
    setListColumns(
        TableView,
        {{u"Position", 1000}, {u"Club", 3000}, {u"Pld", 1000}, {u"GD", 1000}, {u"Pts", 1000}});
    const int league = LeagueNumber(cboLeague->currentText());
    const std::optional<QDate> week = WeekFromText(cboWeek->currentText());
    platform::SqlDatabase* db = viewerModel().database();
    if (league == 0 || !week || !db) {
        return;
    }
    ViewerSelection& selection = viewerModel().Selection;
    selection.ShownDate = *week;
    selection.SqlDate = *week;
    const LeagueWeek shown = ReadLeagueWeek(*db, viewerModel().ClubTable, league, *week);
    if (!shown.ok) {
        SetStatus(QStringLiteral("The statistics database cannot be read: ") + shown.error);
        return;
    }
    listRows(TableView).setRows(shown.table, {});
    fitColumnsToTexts(TableView);

    WeekView->hide();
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
        values.append(QVariantMap{{QStringLiteral("code"), match.matchCode},
                                  {QStringLiteral("homeCode"), match.homeClubCode},
                                  {QStringLiteral("homeName"), match.homeClubName}});
    }
    listRows(WeekView).setRows(texts, values);
    fitColumnsToTexts(WeekView);

    for (QWidget* view :
         std::initializer_list<QWidget*>{TableView, cboLeague, cboWeek, BtnBack, WeekView}) {
        view->show();
    }
    SetStatus(
        QStringLiteral("Click on Game to see details, or on Table to see Club Results or Back"));
}

void Main::cboLeague_Click() {
    if (!Busy()) {
        ShowLeagueTable();
    }
}

void Main::cboWeek_Click() {
    if (!Busy()) {
        ShowLeagueTable();
    }
}

void Main::TableView_DblClick(const QModelIndex& index) {
    if (Busy() || !index.isValid()) {
        return;
    }
    const QString club = listRows(TableView).text(index.row(), 1);
    if (club.isEmpty()) {
        return;
    }
    setClubText(club);
    ShowClubResults();
}

void Main::WeekView_DblClick(const QModelIndex& index) {
    if (Busy() || !index.isValid()) {
        return;
    }
    const QVariantMap row = listRows(WeekView).rowValue(index.row()).toMap();
    if (row.isEmpty()) {
        return;
    }
    setClubText(row.value(QStringLiteral("homeName")).toString());
    viewerModel().Selection.CurClubCode = row.value(QStringLiteral("homeCode")).toString();
    ShowGame(row.value(QStringLiteral("code")).value<std::int32_t>());
}
