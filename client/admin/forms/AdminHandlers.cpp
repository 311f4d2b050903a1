/*
 * Handles every control of the administration screen. Most handlers first choose their control's
 * kind through chooseKind, which checks that option and so runs optAdmin_Click to mark it and set
 * SelectedKind. A row of -1, from a list emptied by code, is skipped. Costed choices (create
 * player, physio, fast track) compare the price with the current club's balance only when
 * state().Filling is off, and a refusal shows a box and falls back to the scout report. Leaving
 * the club or the screen stores the shown entry through SaveAdminRecord first; the save and email
 * buttons then build the text with CreateLine and hand it over.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "client/admin/AdminRules.h"
#include "client/admin/AdminText.h"
#include "client/admin/forms/Admin.h"
#include "client/admin/forms/AdminLists.h"
#include "client/model/ClientModel.h"
#include "client/orders/ClubSwitching.h"
#include "client/screens/forms/MainMenuAccess.h"
#include "platform/gui/MessageBox.h"

namespace {

// The chosen kind's caption bold and red, the others as every button's.
void markChosen(QRadioButton* option, bool chosen) {
    // Unchosen options get the default font and palette back, so only one caption stays bold and
    // red.
    if (chosen) {
        QFont bold = option->font();
        bold.setBold(true);
        option->setFont(bold);
        QPalette red = option->palette();
        red.setColor(QPalette::WindowText, QColor(255, 0, 0));
        red.setColor(QPalette::ButtonText, QColor(255, 0, 0));
        option->setPalette(red);
    } else {
        option->setFont(QFont());
        option->setPalette(QPalette());
    }
}

// The current line of each of the six lists, in order, as the scout point count takes the skills.
std::array<QString, 6> texts(const std::array<QComboBox*, 6>& lists) {
    std::array<QString, 6> t;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        t[i] = lists[i]->currentText();
    }
    return t;
}

}  // namespace

// --- the kinds ---------------------------------------------------------------------------------

void Admin::optAdmin_Click(int index) {
    for (int i = 0; i < static_cast<int>(optAdmin.size()); ++i) {
        markChosen(optAdmin[i], i == index);
    }
    SelectedKind = index;
    // Restoring a stored entry while the screen is filled asks nothing.
    if (state().Filling || index != 10 || !state().hasCurrentClub()) {
        return;
    }
    // Only Create Player (kind 10) is priced here, and a balance under kCreatePlayerPrice refuses
    // it.
    if (state().currentClub().Balance < kCreatePlayerPrice) {
        RefuseCost(QStringLiteral("10 million"));
    }
}

void Admin::RefuseCost(const QString& cost) {
    platform::messageBox(NotEnoughMoneyText(cost, state().currentClub().Balance),
                         platform::Buttons::Ok, platform::Icon::Critical, NotEnoughMoneyTitle(),
                         this);
    // chooseKind(0) runs optAdmin_Click again from inside the refused handler, so SelectedKind
    // ends as 0 and the scout report is marked.
    chooseKind(0);
}

// --- special scout report ----------------------------------------------------------------------

void Admin::CheckPoints(int index) {
    // No current club, or an index past the managed clubs, gives zero points and an empty text,
    // which the label then shows.
    if (index < 0 || index >= state().ClubCount()) {
        ScoutPointsLeft = 0;
        ScoutPointsText.clear();
        return;
    }
    // The count uses the club's scout level and the screen's interest, sign and six skills. The
    // position and the bounds do not enter it.
    const ScoutPointsCount count =
        CountScoutPoints(state().ManagedClubs[index].ScoutLevel, SSR_Int->currentText(),
                         SSR_Sign->currentText(), texts(SSR_Skill), ScoutCriteriaFrom::Screen);
    ScoutPointsLeft = count.left;
    ScoutPointsText = count.text;
}

void Admin::SSR_Pos_Click() {
    // The interest, sign and skill lists forward here, so any change to them recounts the current
    // club's points.
    chooseKind(0);
    CheckPoints(state().CurClub);
    SSR_PointsLeft->setText(ScoutPointsText);
}

void Admin::SSR_Int_Click() {
    SSR_Pos_Click();
}

void Admin::SSR_Sign_Click() {
    SSR_Pos_Click();
}

void Admin::SSR_Skill_Click(int) {
    SSR_Pos_Click();
}

// One bound per skill column: choosing either puts the other back to "Any".
void Admin::SSR_Min_Click(int index) {
    // While stored criteria are restored, both bounds keep their stored lines.
    if (state().Filling) {
        return;
    }
    chooseKind(0);
    // Under the filling scope the other bound's handler returns at once, so it cannot set this
    // bound back to Any in turn. If the list has no Any line, findText's -1 leaves it with no line
    // chosen.
    const FillingScope filling;
    SSR_Max[index]->setCurrentIndex(SSR_Max[index]->findText(QStringLiteral("Any")));
}

void Admin::SSR_Max_Click(int index) {
    if (state().Filling) {
        return;
    }
    chooseKind(0);
    const FillingScope filling;
    SSR_Min[index]->setCurrentIndex(SSR_Min[index]->findText(QStringLiteral("Any")));
}

// --- the kinds without rules of their own ------------------------------------------------------
// A list emptied by code has no line chosen: that is no choice.

void Admin::SCM_Team_Click(int index) {
    if (index >= 0) {
        chooseKind(1);
    }
}

void Admin::SSS_Opt_Click(int) {
    chooseKind(2);
}

void Admin::SSS_Best_Click(int index) {
    if (index >= 0) {
        // The best-player list belongs to the first question, and the score and player lists to
        // the second. Choosing a line therefore also checks its question.
        SSS_Opt[0]->setChecked(true);
        chooseKind(2);
    }
}

void Admin::SSS_Score_Click(int index) {
    if (index >= 0) {
        SSS_Opt[1]->setChecked(true);
        chooseKind(2);
    }
}

void Admin::SSS_Player_Click(int index) {
    SSS_Score_Click(index);
}

// The chosen club's players, as the trade request offers them: "(position) name".
void Admin::TR_Team_Click(int index) {
    if (index < 0) {
        return;
    }
    chooseKind(3);
    QStringList players;
    const auto& clubs = weeklyData().ClubExports;
    // A club past the read exports, such as a stored club added when the exports were not read,
    // offers no players.
    if (index < static_cast<int>(clubs.size())) {
        for (const ExportPlayerRec& player : clubs[static_cast<std::size_t>(index)].Players) {
            players << u'(' + player.Pos + QStringLiteral(") ") + player.Name;
        }
    }
    // FillList leaves no player chosen, so picking a new club clears any earlier trade choice.
    FillList(TR_Player, players);
}

void Admin::TR_Player_Click(int index) {
    if (index >= 0) {
        chooseKind(3);
    }
}

void Admin::SP_Player_Click(int index) {
    if (index >= 0) {
        chooseKind(4);
    }
}

void Admin::LPO_Player_Click(int index) {
    if (index >= 0) {
        chooseKind(5);
    }
}

void Admin::LPO_Club_Click(int index) {
    LPO_Player_Click(index);
}

void Admin::LPO_Weeks_Change() {
    chooseKind(5);
}

void Admin::DS_Swap_Click(int index) {
    if (index >= 0) {
        chooseKind(9);
    }
}

void Admin::CP_Position_Click(int index) {
    if (index >= 0) {
        chooseKind(10);
    }
}

void Admin::CP_Name_Change() {
    chooseKind(10);
}

void Admin::CP_Nation_Change() {
    chooseKind(10);
}

// --- costs -------------------------------------------------------------------------------------

void Admin::SP_Points_Click(int index) {
    if (index < 0) {
        return;
    }
    // The kind is chosen even while the screen is filled; only the money check waits for the
    // manager.
    chooseKind(4);
    // Code filling the screen (a club becoming current) asks nothing about money: the club's
    // balance is tested when the manager chooses.
    if (state().Filling || !state().hasCurrentClub()) {
        return;
    }
    const double cost = PhysioCost(SP_Points->currentText());
    // A refused cost leaves the screen on the scout report; an affordable one is shown under the
    // list.
    if (!CanAfford(cost, state().currentClub().Balance)) {
        RefuseCost(MoneyText(cost));
        return;
    }
    lblPhysioValue->setText(QStringLiteral("Cost of ") + MoneyText(cost));
}

void Admin::FTD_Dept_Click(int index) {
    // Unlike the other lists, this handler returns before choosing the kind while the screen is
    // filled. A restored fast track entry therefore relies on ShowAdminEntry's own choice.
    if (state().Filling || index < 0 || !state().hasCurrentClub()) {
        return;
    }
    chooseKind(6);
    // Cleared first, so a refused cost leaves no earlier price shown.
    FTD_Caption->clear();
    // The list row is the department, and its current level prices the next one. For example,
    // level 3 shows "Increase to 4" with FastTrackCost(3).
    const Integer level = DepartmentLevel(state().currentClub(), index);
    const double cost = FastTrackCost(level);
    if (!CanAfford(cost, state().currentClub().Balance)) {
        RefuseCost(MoneyText(cost));
        return;
    }
    FTD_Caption->setText(QStringLiteral("Increase to ") + QString::number(level + 1) +
                         QStringLiteral(" for a cost of ") + MoneyText(cost));
}

// --- forced skill change -----------------------------------------------------------------------

const PlayerRec* Admin::SkillChangePlayer() const {
    const int row = FSC_Player->currentIndex();
    if (!state().hasCurrentClub() || row < 0) {
        return nullptr;
    }
    const ClubRec& club = state().ManagedClubs[static_cast<std::size_t>(state().CurClub)];
    return row < club.playerCount() ? &club.player(row + 1) : nullptr;
}

void Admin::OfferSkillChanges(const PlayerRec* player) {
    if (!player) {
        // Without a player all four lists are emptied, so no skill change of another player can
        // stay chosen.
        for (QComboBox* list : {FSC_Increase, FSC_Decrease[0], FSC_Decrease[1], FSC_Decrease[2]}) {
            FillList(list, {});
        }
        return;
    }
    const SkillChangesOffered offered = OfferedSkillChanges(*player);
    for (QComboBox* list : FSC_Decrease) {
        FillList(list, QStringList{QStringLiteral("None")} + offered.decreases);
        list->setCurrentIndex(0);
    }
    FillList(FSC_Increase, QStringList{QStringLiteral("None")} + offered.increases);
    FSC_Increase->setCurrentIndex(0);
}

void Admin::FSC_Player_Click(int index) {
    if (index < 0) {
        return;
    }
    chooseKind(7);
    OfferSkillChanges(SkillChangePlayer());
    // The general help replaces the last verdict, which belonged to the previous player.
    FSC_Help->setText(SkillChangeHelpText());
}

void Admin::ValidateSkillChange(int stored) {
    // 0 checks the screen's lines, with the player's sign when a squad player is chosen. Any other
    // value checks the fields in AdminBuf, trimmed of blanks, with no sign.
    if (stored == 0) {
        const PlayerRec* player = SkillChangePlayer();
        SkillChangeText =
            SkillChangeVerdict(FSC_Increase->currentText(),
                               {FSC_Decrease[0]->currentText(), FSC_Decrease[1]->currentText(),
                                FSC_Decrease[2]->currentText()},
                               player ? std::optional<Integer>(player->Sign) : std::nullopt);
        return;
    }
    const AdminRec& entry = AdminBuf();
    SkillChangeText =
        SkillChangeVerdict(TrimBlanks(entry.FSC_Increase),
                           {TrimBlanks(entry.FSC_Decrease[0]), TrimBlanks(entry.FSC_Decrease[1]),
                            TrimBlanks(entry.FSC_Decrease[2])},
                           std::nullopt);
}

void Admin::FSC_Increase_Click(int index) {
    if (index < 0) {
        return;
    }
    chooseKind(7);
    ValidateSkillChange(0);
    FSC_Help->setText(SkillChangeText);
}

void Admin::FSC_Decrease_Click(int) {
    chooseKind(7);
    ValidateSkillChange(0);
    FSC_Help->setText(SkillChangeText);
}

// --- forced position change --------------------------------------------------------------------

void Admin::OfferPositions(const PlayerRec* player) {
    FillList(FPC_To, player ? PositionTargets(player->Position) : QStringList{});
    // The help is cleared because it described the previous player's target.
    FPC_Help->clear();
}

void Admin::FPC_Player_Click(int index) {
    if (index < 0 || !state().hasCurrentClub()) {
        return;
    }
    chooseKind(8);
    // A line naming no squad player offers nothing.
    OfferPositions(PlayerNamedIn(state().currentClub(), FPC_Player->currentText()));
}

void Admin::FPC_To_Click(int index) {
    if (index < 0 || !state().hasCurrentClub()) {
        return;
    }
    chooseKind(8);
    const PlayerRec* player = PlayerNamedIn(state().currentClub(), FPC_Player->currentText());
    if (!player) {
        FPC_Help->clear();
        return;
    }
    // The new signing is the player's sign plus the penalty for the move: a sign of 12 and a
    // penalty of 3 show 15.
    const int signing = player->Sign + PositionPenalty(player->Position, FPC_To->currentText());
    FPC_Help->setText(QStringLiteral("His signing will become ") + QString::number(signing));
}

// --- leaving and storing -----------------------------------------------------------------------

void Admin::TeamList_Click(int index) {
    if (state().Filling || index < 0) {
        return;
    }
    // Stored before SelectClub, because SaveAdminRecord writes to the current club, which the
    // switch changes.
    SaveAdminRecord();
    SelectClub(index);
}

void Admin::BtnReturnToMain_Click() {
    // The shown entry is stored before the screen is left.
    SaveAdminRecord();
    ShowMainMenu();
    hide();
}

// --- the administration text --------------------------------------------------------------------

bool Admin::CreateLine() {
    const AdminTextBuild build = CreateAdminText();
    // The text is replaced even when the build reports an error. Each refused entry gets its own
    // box before any error box.
    AdminText = build.text;
    for (const AdminNotice& refusal : build.refusals) {
        platform::messageBox(refusal.text, platform::Buttons::Ok, platform::Icon::Critical,
                             refusal.title, this);
    }
    if (!build.error.isEmpty()) {
        platform::messageBox(build.error, platform::Buttons::Ok, platform::Icon::Critical,
                             QStringLiteral("Admin not built"), this);
        return false;
    }
    return true;
}

// The text is built from the stored entries: the shown one is stored first, and a text without
// it would hand over an entry the manager did not make.
void Admin::btnSaveAdmin_Click() {
    if (!SaveAdminRecord() || !CreateLine()) {
        return;
    }
    const HandOverOutcome outcome = SaveAdminText(AdminText);
    platform::messageBox(outcome.text, platform::Buttons::Ok, outcome.icon, outcome.title, this);
}

void Admin::btnEmailAdmin_Click() {
    if (!SaveAdminRecord() || !CreateLine()) {
        return;
    }
    // Works as the save button does, but hands the text to EmailAdminText. The outcome's box shows
    // the result either way.
    const HandOverOutcome outcome = EmailAdminText(AdminText);
    platform::messageBox(outcome.text, platform::Buttons::Ok, outcome.icon, outcome.title, this);
}
