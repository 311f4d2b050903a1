#include "client/orders/AdminEntryLoader.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "client/admin/Admin.h"
#include "client/admin/AdminRecord.h"
#include "client/loading/model/ProgramState.h"
#include "platform/FixedRecord.h"
#include "platform/Paths.h"

namespace {

// Selects `row`, running the list's handler as a choice would, also when the row was selected.
void selectRow(QComboBox* list, int row) {
    if (row < 0 || row >= list->count()) {
        return;  // a list without that row keeps what it shows
    }
    if (list->currentIndex() == row) {
        emit list->currentIndexChanged(row);
    } else {
        list->setCurrentIndex(row);
    }
}

// The stored texts are padded with blanks (and a record never written holds NULs): only the
// blanks at both ends go.
QString stored(const QString& field) {
    qsizetype from = 0;
    qsizetype to = field.size();
    while (from < to && field[from] == u' ') {
        ++from;
    }
    while (to > from && field[to - 1] == u' ') {
        --to;
    }
    return field.mid(from, to - from);
}

// A list offers only its own rows: a text no row has is ignored.
void put(QComboBox* list, const QString& field) {
    selectRow(list, list->findText(stored(field), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void put(QLineEdit* box, const QString& field) {
    box->setText(stored(field));
}

void setDefaults(Admin& a) {
    selectRow(a.SSR_Pos, 0);
    selectRow(a.SSR_Int, 0);
    selectRow(a.SSR_Sign, 0);
    for (int i = 0; i < 6; ++i) {
        selectRow(a.SSR_Skill[i], 0);
        selectRow(a.SSR_Min[i], 0);
        selectRow(a.SSR_Max[i], 0);
    }
    selectRow(a.SCM_Team, 0);
    a.SSS_Opt[0]->setChecked(true);
    for (QComboBox* list : {a.SSS_Best, a.SSS_Score, a.SSS_Player, a.SP_Points, a.LPO_Club}) {
        selectRow(list, 0);
    }
    a.LPO_Weeks->setText(QStringLiteral("6"));
    selectRow(a.FTD_Dept, 0);
    a.FTD_Caption->clear();
    for (QComboBox* list : a.FSC_Decrease) {
        selectRow(list, 0);
    }
    a.FPC_To->clear();
    a.FPC_Help->clear();
    selectRow(a.CP_Position, 0);
    a.CP_Name->clear();
    a.CP_Nation->clear();
}

void putStoredEntry(Admin& a, const AdminRec& r) {
    switch (r.Kind) {
        case 0:
            if (!r.SSR_Pos.isEmpty() && r.SSR_Pos[0] != QChar(0)) {
                put(a.SSR_Pos, r.SSR_Pos);
                put(a.SSR_Int, r.SSR_Int);
                put(a.SSR_Sign, r.SSR_Sign);
                for (int i = 0; i < 6; ++i) {
                    put(a.SSR_Skill[i], r.SSR_Skill[i]);
                    put(a.SSR_Min[i], r.SSR_Min[i]);
                    put(a.SSR_Max[i], r.SSR_Max[i]);
                }
            }
            break;
        case 1:
            put(a.SCM_Team, r.SCM_Team);
            break;
        case 2:
            if (r.SSS_Opt >= 0 && r.SSS_Opt < 2) {
                a.SSS_Opt[r.SSS_Opt]->setChecked(true);
            }
            put(a.SSS_Best, r.SSS_Best);
            put(a.SSS_Score, r.SSS_Score);
            put(a.SSS_Player, r.SSS_Player);
            break;
        case 3:
            put(a.TR_Team, r.TR_Team);  // fills the club's players first
            put(a.TR_Player, r.TR_Player);
            break;
        case 4:
            put(a.SP_Player, r.SP_Player);
            put(a.SP_Points, r.SP_Points);
            break;
        case 5:
            put(a.LPO_Player, r.LPO_Player);
            put(a.LPO_Club, r.LPO_Club);
            put(a.LPO_Weeks, r.LPO_Weeks);
            break;
        case 6:
            put(a.FTD_Dept, r.FTD_Dept);
            break;
        case 7:
            put(a.FSC_Player, r.FSC_Player);  // offers the player's skill changes first
            put(a.FSC_Increase, r.FSC_Increase);
            for (int i = 0; i < 3; ++i) {
                put(a.FSC_Decrease[i], r.FSC_Decrease[i]);
            }
            break;
        case 8:
            put(a.FPC_Player, r.FPC_Player);  // offers the player's other positions first
            put(a.FPC_To, r.FPC_To);
            break;
        case 9:
            put(a.DS_Swap, r.DS_Swap);
            break;
        case 10:
            put(a.CP_Position, r.CP_Position);
            put(a.CP_Name, r.CP_Name);
            put(a.CP_Nation, r.CP_Nation);
            break;
        default:  // 11 to 13 have no fields
            break;
    }
}

}  // namespace

void LoadAdminRecord() {
    Admin& a = Admin::instance();
    setDefaults(a);
    const QString path = AdminFilePath();
    if (!QFileInfo::exists(path)) {
        a.chooseKind(0);
        return;
    }
    if (!state().hasCurrentClub()) {
        return;
    }
    // An unreadable file leaves the defaults, without a message.
    const std::optional<QByteArray> record =
        platform::readRecord(path, AdminFile::kRecordLength, state().CurClub + 1);
    if (!record) {
        a.chooseKind(0);  // as for a club without an entry
        return;
    }
    AdminBuf() = decodeAdminRec(*record);
    a.chooseKind(AdminBuf().Kind);
    putStoredEntry(a, AdminBuf());
}
