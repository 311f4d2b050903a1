/*
 * Moves one club's administration entry between the screen and its stored record. ShowAdminEntry
 * loads the stored entry, puts every control back to its first line, chooses the stored kind and
 * writes that kind's fields into the controls. SaveAdminRecord copies only the chosen kind's
 * fields into AdminBuf and writes it for the current club. Controls are set through SelectRow and
 * the PutStored helpers, so their change handlers run as if a line had been chosen. Kinds are the
 * indices 0 to 13 of optAdmin, and kinds 11 to 13 carry no fields.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "client/admin/AdminEntryLoader.h"
#include "client/admin/forms/Admin.h"
#include "client/admin/forms/AdminLists.h"
#include "client/files/AdminRecord.h"
#include "client/model/ClientModel.h"
#include "platform/gui/MessageBox.h"

namespace {

// The fourteen options of optAdmin. chooseKind ignores kinds outside 0 to 13, and ShowAdminEntry
// shows them as the scout report.
constexpr int kKinds = 14;

bool isKind(int kind) {
    return kind >= 0 && kind < kKinds;
}

}  // namespace

void Admin::chooseKind(int kind) {
    // An out-of-range kind leaves every option as it was.
    if (isKind(kind)) {
        optAdmin[kind]->setChecked(true);
    }
}

void Admin::ShowAdminEntry() {
    // The boxes' handlers run as each line is chosen; none may ask about money or store.
    const FillingScope filling;
    const AdminEntryToShow shown = LoadAdminRecord();
    if (!weeklyData().ClubExportsRead) {
        // The club lists then hold only the stored choices: those of this club alone.
        ShowClubExports();
    }
    // Kept before the defaults are set, because their handlers may choose other kinds through
    // chooseKind. When the loader says to keep the kind, this value is put back.
    const int kindBefore = SelectedKind;
    // Every control goes to its first line first, so fields the stored kind does not set show
    // nothing left over from the club shown before.
    SetEntryDefaults();
    if (shown.keepKind) {
        chooseKind(kindBefore);
        return;
    }
    // A kind no option has shows the defaults, as a club without an entry.
    chooseKind(isKind(shown.entry.Kind) ? shown.entry.Kind : 0);
    PutStoredEntry(shown.entry);
}

void Admin::SetEntryDefaults() {
    // SelectRow reports even an unchanged row, so each list's handler runs; for example, the scout
    // points label is recounted.
    SelectRow(SSR_Pos, 0);
    SelectRow(SSR_Int, 0);
    SelectRow(SSR_Sign, 0);
    for (int i = 0; i < 6; ++i) {
        SelectRow(SSR_Skill[i], 0);
        SelectRow(SSR_Min[i], 0);
        SelectRow(SSR_Max[i], 0);
    }
    SelectRow(SCM_Team, 0);
    for (QComboBox* list : {SSS_Best, SSS_Score, SSS_Player, SP_Points, LPO_Club}) {
        SelectRow(list, 0);
    }
    // After the lists, whose handlers choose a question of their own.
    SSS_Opt[0]->setChecked(true);
    // A new loan entry starts at six weeks.
    LPO_Weeks->setText(QStringLiteral("6"));
    SelectRow(FTD_Dept, 0);
    FTD_Caption->clear();
    // The physio cost shown belongs to the entry being replaced.
    lblPhysioValue->clear();
    for (QComboBox* list : FSC_Decrease) {
        SelectRow(list, 0);
    }
    // No player is chosen yet, so the target positions and their help are emptied.
    OfferPositions(nullptr);
    SelectRow(CP_Position, 0);
    CP_Name->clear();
    CP_Nation->clear();
}

void Admin::PutStoredEntry(const AdminRec& r) {
    switch (r.Kind) {
        case 0:
            // A position that is empty or starts with a NUL character counts as no stored
            // criteria, and the defaults stay. SaveAdminRecord likewise skips storing such
            // criteria.
            if (!r.SSR_Pos.isEmpty() && r.SSR_Pos[0] != QChar(0)) {
                PutStoredText(SSR_Pos, r.SSR_Pos);
                PutStoredText(SSR_Int, r.SSR_Int);
                PutStoredText(SSR_Sign, r.SSR_Sign);
                for (int i = 0; i < 6; ++i) {
                    PutStoredText(SSR_Skill[i], r.SSR_Skill[i]);
                    PutStoredText(SSR_Min[i], r.SSR_Min[i]);
                    PutStoredText(SSR_Max[i], r.SSR_Max[i]);
                }
            }
            break;
        case 1:
            // PutStoredClubText adds the stored club to the list when the week's clubs were not
            // read, so the choice can still be shown.
            PutStoredClubText(SCM_Team, r.SCM_Team);
            break;
        case 2:
            PutStoredText(SSS_Best, r.SSS_Best);
            PutStoredText(SSS_Score, r.SSS_Score);
            PutStoredText(SSS_Player, r.SSS_Player);
            // Last: each of the three lists chooses a question of its own.
            if (r.SSS_Opt == 0 || r.SSS_Opt == 1) {
                SSS_Opt[r.SSS_Opt]->setChecked(true);
            }
            break;
        case 3:
            PutStoredClubText(TR_Team, r.TR_Team);  // fills the club's players first
            PutStoredClubText(TR_Player, r.TR_Player);
            break;
        case 4:
            // SP_Points' handler skips its cost check while the screen is filled, so restoring a
            // stored physio entry shows no cost label.
            PutStoredText(SP_Player, r.SP_Player);
            PutStoredText(SP_Points, r.SP_Points);
            break;
        case 5:
            PutStoredText(LPO_Player, r.LPO_Player);
            PutStoredClubText(LPO_Club, r.LPO_Club);
            PutStoredText(LPO_Weeks, r.LPO_Weeks);
            break;
        case 6:
            PutStoredText(FTD_Dept, r.FTD_Dept);
            break;
        case 7:
            PutStoredText(FSC_Player, r.FSC_Player);  // offers the player's skill changes first
            PutStoredText(FSC_Increase, r.FSC_Increase);
            for (int i = 0; i < 3; ++i) {
                PutStoredText(FSC_Decrease[i], r.FSC_Decrease[i]);
            }
            break;
        case 8:
            PutStoredText(FPC_Player, r.FPC_Player);  // offers the player's other positions first
            PutStoredText(FPC_To, r.FPC_To);
            break;
        case 9:
            PutStoredText(DS_Swap, r.DS_Swap);
            break;
        case 10:
            PutStoredText(CP_Position, r.CP_Position);
            PutStoredText(CP_Name, r.CP_Name);
            PutStoredText(CP_Nation, r.CP_Nation);
            break;
        default:  // 11 to 13 have no fields
            break;
    }
}

bool Admin::SaveAdminRecord() {
    // While code fills the screen, or with no current club, there is nothing to store. Returning
    // true lets callers such as the save button carry on.
    if (state().Filling || !state().hasCurrentClub()) {
        return true;
    }
    // Only the chosen kind's fields change; the others keep what the buffer held.
    AdminRec& buf = AdminBuf();
    buf.Kind = static_cast<Integer>(SelectedKind);
    switch (SelectedKind) {
        case 0: {
            const QString position = SSR_Pos->currentText();
            // Kind 0 without a position still stores the kind, and the earlier criteria stay in
            // the buffer.
            if (position.isEmpty() || position[0] == QChar(0)) {
                break;  // no criteria to store
            }
            buf.SSR_Pos = position;
            buf.SSR_Int = SSR_Int->currentText();
            buf.SSR_Sign = SSR_Sign->currentText();
            for (int i = 0; i < 6; ++i) {
                buf.SSR_Skill[i] = SSR_Skill[i]->currentText();
                buf.SSR_Min[i] = SSR_Min[i]->currentText();
                buf.SSR_Max[i] = SSR_Max[i]->currentText();
            }
            break;
        }
        case 1:
            buf.SCM_Team = SCM_Team->currentText();
            break;
        case 2:
            // 0 for the first question, 1 otherwise.
            buf.SSS_Opt = SSS_Opt[0]->isChecked() ? 0 : 1;
            buf.SSS_Best = SSS_Best->currentText();
            buf.SSS_Score = SSS_Score->currentText();
            buf.SSS_Player = SSS_Player->currentText();
            break;
        case 3:
            buf.TR_Team = TR_Team->currentText();
            buf.TR_Player = TR_Player->currentText();
            break;
        case 4:
            buf.SP_Player = SP_Player->currentText();
            buf.SP_Points = SP_Points->currentText();
            break;
        case 5:
            buf.LPO_Player = LPO_Player->currentText();
            buf.LPO_Club = LPO_Club->currentText();
            buf.LPO_Weeks = LPO_Weeks->text();
            break;
        case 6:
            buf.FTD_Dept = FTD_Dept->currentText();
            break;
        case 7:
            buf.FSC_Player = FSC_Player->currentText();
            buf.FSC_Increase = FSC_Increase->currentText();
            for (int i = 0; i < 3; ++i) {
                buf.FSC_Decrease[i] = FSC_Decrease[i]->currentText();
            }
            break;
        case 8:
            buf.FPC_Player = FPC_Player->currentText();
            buf.FPC_To = FPC_To->currentText();
            break;
        case 9:
            buf.DS_Swap = DS_Swap->currentText();
            break;
        case 10:
            buf.CP_Position = CP_Position->currentText();
            buf.CP_Name = CP_Name->text();
            buf.CP_Nation = CP_Nation->text();
            break;
        default:  // 11 to 13: the kind alone
            break;
    }
    QString error;
    // Written into the current club's record. On failure the box names the file and the error, and
    // false stops the save and email buttons before the text is built.
    if (!WriteAdminRecord(state().CurClub, buf, &error)) {
        platform::messageBox(QStringLiteral("The administration entry could not be saved in %1: %2")
                                 .arg(QString::fromLatin1(AdminFile::kFileName), error),
                             platform::Buttons::Ok, platform::Icon::Critical,
                             QStringLiteral("Administration entry not saved"), this);
        return false;
    }
    return true;
}
