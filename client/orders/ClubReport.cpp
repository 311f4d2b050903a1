#include "client/orders/ClubReport.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "client/admin/Admin.h"
#include "client/loading/model/ProgramState.h"
#include "client/orders/SquadReport.h"
#include "client/orders/WeeklyChoices.h"
#include "client/squad/SquadScr.h"
#include "platform/Twips.h"
#include "platform/UpDown.h"

namespace {

void fillDepartmentSwaps(const ClubRec& club) {
    QComboBox* swaps = Admin::instance().DS_Swap;
    swaps->clear();
    swaps->addItems(DepartmentSwapLines(club));
}

void showOnMainMenu(ClubRec& club) {
    const WeeklyChoiceLocks locks = ApplyWeeklyChoiceRules(club);
    (void)locks;
}

// The squad table, the five player lists of the administration screen and the coaching marks,
// all under the squad screen's filters.
void fillSquad(const ClubRec& club) {
    SquadScr& squad = SquadScr::instance();
    Admin& admin = Admin::instance();
    QTableWidget* grid = squad.grdSquad;
    const int position = squad.positionFilter();
    const int age = squad.ageFilter();

    // Drawn once, when everything is in place.
    grid->setUpdatesEnabled(false);
    grid->setSortingEnabled(false);
    grid->clear();
    grid->setRowCount(0);
    const QStringList& titles = SquadTableTitles();
    grid->setColumnCount(static_cast<int>(titles.size()));

    QComboBox* everyPlayer[] = {admin.SSS_Player, admin.FSC_Player};
    QComboBox* playerLists[] = {admin.SSS_Player, admin.SP_Player, admin.LPO_Player,
                                admin.FSC_Player, admin.FPC_Player};
    for (QComboBox* list : playerLists) {
        list->clear();
    }

    QList<QStringList> rows;
    for (const PlayerRec& p : club.Players) {
        const QString line = p.Name + QStringLiteral(" (") + p.Position + u')';
        for (QComboBox* list : everyPlayer) {
            list->addItem(line);
        }
        if (p.INJ > 9 && p.INJ < 13) {
            admin.SP_Player->addItem(line);
        }
        if (p.TLFigure < 1) {
            admin.LPO_Player->addItem(line);
        }
        if (p.Position != u"AGKP") {
            admin.FPC_Player->addItem(line);
        }
        if (PassesSquadFilter(p, position, age)) {
            rows.append(SquadRowCells(p));
        }
    }

    // With players the title row is the table's fixed heading; without, an ordinary row.
    const bool titleFixed = !rows.isEmpty();
    if (titleFixed) {
        grid->setHorizontalHeaderLabels(titles);
        grid->horizontalHeader()->show();
    } else {
        rows.append(titles);
        grid->horizontalHeader()->hide();
    }
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            grid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
        }
    }
    const QList<int>& widths = SquadTableWidths();
    for (int c = 0; c < widths.size(); ++c) {
        // A column whose values need more room than its design width grows.
        grid->resizeColumnToContents(c);
        grid->setColumnWidth(c, std::max(platform::twipsToPixels(widths[c]), grid->columnWidth(c)));
    }

    if (titleFixed) {
        for (const CoachingMark& mark : CoachingMarks(club, position, age)) {
            // Row 0 of the marks is the title row, which is the heading here.
            if (QTableWidgetItem* cell = grid->item(mark.row - 1, mark.column)) {
                cell->setBackground(mark.colour);
            }
        }
    }

    squad.CoachText->setPlainText(
        CoachingSummary(club).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    squad.txtOtherDet->clear();
    squad.txtPhysio->setText(QString::number(club.PhysioLevel));
    squad.UpDownPhysio->setRange(0, std::max<int>(0, club.PhysioLevel));
    grid->setUpdatesEnabled(true);
}

}  // namespace

void ShowClubReport(int index) {
    if (index < 0 || index >= state().ClubCount()) {
        return;
    }
    ClubRec& club = state().ManagedClubs[index];
    fillDepartmentSwaps(club);
    showOnMainMenu(club);
    fillSquad(club);
}
