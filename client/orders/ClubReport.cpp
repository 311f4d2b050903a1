/*
 * Fills the screens from one managed club's record: the department swap lines on Admin, the
 * figures and weekly choices on the main menu, and the squad table, Admin's player lists and the
 * coaching marks. ShowClubReport is the entry point and runs the three fills in turn, each writing
 * straight to the screens' controls. showOnMainMenu applies the weekly choice rules to the club
 * before its combos show the orders, so an order the rules fill in is the one shown. The squad
 * fill takes the squad screen's position and age filters for the table and the marks, but lists
 * every player that passes its own test in Admin's lists.
 */
#include "client/orders/ClubReport.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "client/admin/Admin.h"
#include "client/loading/model/ProgramState.h"
#include "client/orders/GameSettings.h"
#include "client/orders/SquadReport.h"
#include "client/orders/WeeklyChoices.h"
#include "client/shell/MainMenu.h"
#include "client/squad/SquadScr.h"
#include "platform/Twips.h"
#include "platform/UpDown.h"

namespace {

// Clearing first keeps an earlier club's swap lines from staying under this club's.
void fillDepartmentSwaps(const ClubRec& club) {
    QComboBox* swaps = Admin::instance().DS_Swap;
    swaps->clear();
    swaps->addItems(DepartmentSwapLines(club));
}

// Plain decimal digits, with a leading minus for a negative value, as every count box shows them.
QString count(qint64 value) {
    return QString::number(value);
}

// The money boxes: the label, the currency symbol, a blank, the amount with its sign.
QString money(const char* label, qint64 value) {
    // The label keeps its own blanks: with a symbol S and a balance of -250, " Bank Balance: "
    // gives " Bank Balance: S -250".
    return QLatin1String(label) + gameSettings().CurrencySymbol + u' ' + QString::number(value);
}

// Shows `text` as the combo's chosen line. A text that is none of its lines (an orderform
// edited by hand) shows no line rather than another club's choice.
void showChoice(QComboBox* combo, const QString& text) {
    // findText gives -1 when no line matches exactly and case for case, and index -1 leaves the
    // combo with no current line.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void showOnMainMenu(ClubRec& club) {
    MainMenu& m = MainMenu::instance();
    m.txtCredit->setText(QStringLiteral(" Number of credits: ") + count(club.Credits));
    m.txtStamp->setText(QStringLiteral(" Number of stamp credits: ") + count(club.StampCredits));
    m.txtStadium->setText(QStringLiteral(" Stadium: ") + club.Stadium);
    m.txtCapacity->setText(QStringLiteral(" Capacity: ") + count(club.Capacity));
    m.txtFacilities->setText(QStringLiteral(" Facilities: ") + count(club.Facilities));
    m.txtCapInc->setText(club.CapacityPending);
    m.txtFacInc->setText(club.FacilityPending);
    m.txtDeptUp->setText(club.DeptUpgrade);

    // A pending upgrade locks its choice; every empty order takes its first line.
    const WeeklyChoiceLocks locks = ApplyWeeklyChoiceRules(club);
    // Each combo is disabled exactly while its lock is set, so a club without a pending upgrade
    // enables it again after another club locked it.
    m.ComboCap->setEnabled(!locks.capacity);
    m.ComboFac->setEnabled(!locks.facility);
    m.ComboDept->setEnabled(!locks.department);

    m.txtGames->setText(QStringLiteral(" Games played: ") + count(club.GamesPlayed));
    m.txtAveGate->setText(QStringLiteral(" Average gate: ") + count(club.AverageGate));
    m.txtPotCrowd->setText(QStringLiteral(" Potential crowd: ") + count(club.PotentialCrowd));
    m.txtSTHolders->setText(QStringLiteral(" Season ticket holders: ") + count(club.SeasonTickets));
    m.txtCrowd->setText(QStringLiteral(" Crowd rating: ") + count(club.CrowdRating));
    m.txtGKCoach->setText(QStringLiteral(" Goalkeeper coach: ") + count(club.GkCoachLevel));
    m.txtDFCoach->setText(QStringLiteral(" Defence coach: ") + count(club.DefCoachLevel));
    m.txtMDCoach->setText(QStringLiteral(" Midfield coach: ") + count(club.MidCoachLevel));
    m.txtATCoach->setText(QStringLiteral(" Attack coach: ") + count(club.AttCoachLevel));
    m.txtGround->setText(QStringLiteral(" Groundsman: ") + count(club.GroundsmanLevel));
    m.txtPhysio->setText(QStringLiteral(" Physio: ") + count(club.PhysioLevel));
    m.txtScout->setText(QStringLiteral(" Scout: ") + count(club.ScoutLevel));
    m.txtMarket->setText(QStringLiteral(" Marketing: ") + count(club.MarketingLevel));
    m.txtWages->setText(money(" Wage bill: ", club.WageBill));
    m.txtCosts->setText(money(" Costs: ", club.Costs));
    m.txtGate->setText(money(" Gate money: ", club.GateMoney));
    m.txtMerch->setText(money(" Merchandise: ", club.Merchandise));
    m.txtSpon->setText(money(" Sponsorship: ", club.Sponsorship));
    m.txtSundIn->setText(money(" Sundries in: ", club.SundriesIn));
    m.txtSundOut->setText(money(" Sundries out: ", club.SundriesOut));
    m.txtMonBet->setText(money(" Money bet: ", club.MoneyBet));
    m.txtBetWin->setText(money(" Bet winnings: ", club.BettingWinnings));
    m.txtTranRec->setText(money(" Transfers recouped: ", club.TransfersRecouped));
    m.txtTranSpent->setText(money(" Transfers spent: ", club.TransfersSpent));
    m.txtBank->setText(money(" Bank Balance: ", club.Balance));

    // Shown after the rules ran, so an order they filled in appears as the chosen line.
    showChoice(m.ComboBet, club.BettingOrder);
    showChoice(m.ComboFac, club.FacilityOrder);
    showChoice(m.ComboCap, club.CapacityOrder);
    showChoice(m.ComboDept, club.DeptOrder);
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
    // Sorting stays off while the rows are set, or the table could reorder rows between setItem
    // calls and put cells in other rows.
    grid->setSortingEnabled(false);
    // clear() drops the items and the header labels but keeps the row count, which is set to 0
    // apart.
    grid->clear();
    grid->setRowCount(0);
    const QStringList& titles = SquadTableTitles();
    grid->setColumnCount(static_cast<int>(titles.size()));

    // SSS and FSC list every player; SP, LPO and FPC take only the players that pass their tests
    // below.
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
        // Only INJ values 10, 11 and 12 enter the SP list.
        if (p.INJ > 9 && p.INJ < 13) {
            admin.SP_Player->addItem(line);
        }
        // A TLFigure of 0 or below enters the LPO list.
        if (p.TLFigure < 1) {
            admin.LPO_Player->addItem(line);
        }
        // Every position but AGKP, compared exactly and case for case, enters the FPC list.
        if (p.Position != u"AGKP") {
            admin.FPC_Player->addItem(line);
        }
        // The player lists above ignore the filters; only the table's rows must pass them.
        if (PassesSquadFilter(p, position, age)) {
            rows.append(SquadRowCells(p));
        }
    }

    // With players the title row is the table's fixed heading; without, an ordinary row.
    const bool titleFixed = !rows.isEmpty();
    // An empty filtered squad thus shows the titles as row 0 with no heading, and no coaching
    // marks are placed.
    if (titleFixed) {
        grid->setHorizontalHeaderLabels(titles);
        grid->horizontalHeader()->show();
    } else {
        rows.append(titles);
        grid->horizontalHeader()->hide();
    }
    // A row with fewer cells than columns leaves its last cells without an item.
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            grid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
        }
    }
    // Design widths are in twips: each column takes the larger of that width in pixels and its
    // contents' width. Columns past the widths list keep their width.
    const QList<int>& widths = SquadTableWidths();
    for (int c = 0; c < widths.size(); ++c) {
        // A column whose values need more room than its design width grows.
        grid->resizeColumnToContents(c);
        grid->setColumnWidth(c, std::max(platform::twipsToPixels(widths[c]), grid->columnWidth(c)));
    }

    // Mark row r lands on table row r - 1, so a mark for row 3 colours table row 2; a mark whose
    // cell has no item is skipped.
    if (titleFixed) {
        for (const CoachingMark& mark : CoachingMarks(club, position, age)) {
            // Row 0 of the marks is the title row, which is the heading here.
            if (QTableWidgetItem* cell = grid->item(mark.row - 1, mark.column)) {
                cell->setBackground(mark.colour);
            }
        }
    }

    // CoachingSummary's CRLF line ends become plain newlines for the text box.
    squad.CoachText->setPlainText(
        CoachingSummary(club).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    squad.txtOtherDet->clear();
    squad.txtPhysio->setText(QString::number(club.PhysioLevel));
    // The up-down runs from 0 to the club's physio level; a negative level gives a range of 0 to
    // 0.
    squad.UpDownPhysio->setRange(0, std::max<int>(0, club.PhysioLevel));
    grid->setUpdatesEnabled(true);
}

}  // namespace

// A 0-based index into ManagedClubs; one outside it leaves every screen as it was.
void ShowClubReport(int index) {
    if (index < 0 || index >= state().ClubCount()) {
        return;
    }
    ClubRec& club = state().ManagedClubs[index];
    fillDepartmentSwaps(club);
    showOnMainMenu(club);
    fillSquad(club);
}
