#include "client/admin/forms/Admin.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "client/admin/AdminRecord.h"
#include "client/loading/model/ClientModel.h"
#include "client/orders/AdminEntryLoader.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/GameSettings.h"
#include "client/orders/SquadReport.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"

Admin& Admin::instance() {
    return platform::formInstance<Admin>();
}

namespace {

const QStringList kKindCaptions = {
    QStringLiteral("Special Scout Report"),
    QStringLiteral("Scout a clubs matches"),
    QStringLiteral("Special Skill Spot"),
    QStringLiteral("Trade Request"),
    QStringLiteral("Special Physio"),
    QStringLiteral("Loaning Players out"),
    QStringLiteral("Fast track departments"),
    QStringLiteral("Force skill change"),
    QStringLiteral("Force position change"),
    QStringLiteral("Department Swap"),
    QStringLiteral("Create Player"),
    QStringLiteral("Away Game Screening"),
    QStringLiteral("Home Pitch and Fan Suiting"),
    QStringLiteral("Instant Cash Chance"),
};

QStringList numbers(int from, int to) {
    QStringList list;
    for (int n = from; n <= to; ++n) {
        list << QString::number(n);
    }
    return list;
}

const QStringList kSpecialSkills = {
    QStringLiteral("Intelligence"),
    QStringLiteral("Vision"),
    QStringLiteral("Captaincy"),
    QStringLiteral("Coolness"),
    QStringLiteral("Free kicks"),
    QStringLiteral("Penalties"),
    QStringLiteral("Dead ball passing"),
    QStringLiteral("Anticipation"),
    QStringLiteral("Acceleration"),
    QStringLiteral("Dirty tactics"),
    QStringLiteral("Popularity"),
    QStringLiteral("Temperament"),
    QStringLiteral("Resilience"),
    QStringLiteral("Injury proneness"),
    QStringLiteral("Timing"),
    QStringLiteral("Valmora"),
    QStringLiteral("Stamina"),
    QStringLiteral("Flexibility"),
    QStringLiteral("Ambition"),
    QStringLiteral("Balance"),
    QStringLiteral("Bravery"),
    QStringLiteral("Communication"),
    QStringLiteral("Consistency"),
    QStringLiteral("Attitude"),
    QStringLiteral("Lunacy"),
    QStringLiteral("Occasion"),
};

// Row geometry: each kind on its own row, its option at the left and its boxes to the right.
constexpr int kRowTop = 44;
constexpr int kRowHeight = 30;
constexpr int kBoxLeft = 240;

void selectFirstEntry(QComboBox* list) {
    if (list->count() > 0) {
        list->setCurrentIndex(0);
    }
}

int rowTop(int kind) {
    return kRowTop + kind * kRowHeight;
}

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

// A list of the other clubs, or of a club's players: while the other clubs' file could not be
// read it is empty, and a stored choice is offered as it is, so that it shows and is stored
// again unchanged rather than lost.
void putFromClubs(QComboBox* list, const QString& field) {
    const QString text = stored(field);
    if (!weeklyData().ClubExportsRead && !text.isEmpty() &&
        list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        const QSignalBlocker quiet(list);
        list->addItem(text);
    }
    put(list, field);
}

void put(QLineEdit* box, const QString& field) {
    box->setText(stored(field));
}

}  // namespace

void Admin::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Weekly Admin")));
    resize(1180, kRowTop + 14 * kRowHeight + 16);
    TeamList = AddClubList(*this);

    auto combo = [this](const QString& name, const QStringList& rows, int left, int top,
                        int width) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->addItems(rows);
        box->setGeometry(left, top, width, 24);
        return box;
    };
    auto textBox = [this](const QString& name, int left, int top, int width) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setGeometry(left, top, width, 24);
        return box;
    };
    auto label = [this](const QString& name, const QString& text, int left, int top, int width) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(left, top, width, 24);
        return l;
    };

    AdminGroup = new QButtonGroup(this);
    for (int k = 0; k < 14; ++k) {
        optAdmin[k] = new QRadioButton(kKindCaptions[k], this);
        optAdmin[k]->setObjectName(QStringLiteral("optAdmin_%1").arg(k));
        if (k <= 10) {
            // The special scout report takes three rows for its six skill columns.
            const int top = k == 0 ? rowTop(0) : rowTop(k + 2);
            optAdmin[k]->setGeometry(8, top, 228, 24);
        } else {
            optAdmin[k]->setGeometry(8 + (k - 11) * 260, rowTop(13), 256, 24);
        }
        AdminGroup->addButton(optAdmin[k], k);
    }

    // 0: position, international and signing, then six skill columns with their bounds.
    const QStringList positions = {
        QStringLiteral("Goalkeeper"),
        QStringLiteral("Any Defender"),
        QStringLiteral("Central Defender"),
        QStringLiteral("Left sided Defender"),
        QStringLiteral("Right sided Defender"),
        QStringLiteral("Any Midfielder"),
        QStringLiteral("Central Midfielder"),
        QStringLiteral("Left sided Midfielder"),
        QStringLiteral("Right sided Midfielder"),
        QStringLiteral("Any Striker"),
        QStringLiteral("Central Striker"),
        QStringLiteral("Left sided Striker"),
        QStringLiteral("Right sided Striker"),
    };
    SSR_Pos = combo(QStringLiteral("SSR_Pos"), positions, kBoxLeft, rowTop(0), 180);
    SSR_Int = combo(QStringLiteral("SSR_Int"),
                    {QStringLiteral("Any"), QStringLiteral("Yes"), QStringLiteral("No")},
                    kBoxLeft + 190, rowTop(0), 80);
    SSR_Sign = combo(QStringLiteral("SSR_Sign"), QStringList{QStringLiteral("Any")} + numbers(1, 5),
                     kBoxLeft + 280, rowTop(0), 80);
    const QStringList skills = {
        QStringLiteral("None"),      QStringLiteral("Passing"),  QStringLiteral("Control"),
        QStringLiteral("Tackling"),  QStringLiteral("Running"),  QStringLiteral("Shooting"),
        QStringLiteral("Dribbling"), QStringLiteral("Def Head"), QStringLiteral("Off Head"),
        QStringLiteral("Flair"),     QStringLiteral("Strength"), QStringLiteral("Creativity"),
    };
    const QStringList bounds = QStringList{QStringLiteral("Any")} + numbers(1, 9);
    for (int i = 0; i < 6; ++i) {
        const int left = kBoxLeft + i * 150;
        SSR_Skill[i] = combo(QStringLiteral("SSR_Skill_%1").arg(i), skills, left, rowTop(1), 140);
        SSR_Min[i] = combo(QStringLiteral("SSR_Min_%1").arg(i), bounds, left, rowTop(2), 68);
        SSR_Max[i] = combo(QStringLiteral("SSR_Max_%1").arg(i), bounds, left + 72, rowTop(2), 68);
    }

    // 1 to 10, one row each below the scout report.
    SCM_Team = combo(QStringLiteral("SCM_Team"), {}, kBoxLeft, rowTop(3), 260);

    SSS_OptGroup = new QButtonGroup(this);
    SSS_Opt[0] = new QRadioButton(QStringLiteral("Which player in my team has the highest"), this);
    SSS_Opt[1] = new QRadioButton(QStringLiteral("Give me the score in "), this);
    for (int i = 0; i < 2; ++i) {
        SSS_Opt[i]->setObjectName(QStringLiteral("SSS_Opt_%1").arg(i));
        SSS_OptGroup->addButton(SSS_Opt[i], i);
    }
    SSS_Opt[0]->setGeometry(kBoxLeft, rowTop(4), 262, 24);
    SSS_Best = combo(QStringLiteral("SSS_Best"), kSpecialSkills, kBoxLeft + 264, rowTop(4), 140);
    SSS_Opt[1]->setGeometry(kBoxLeft + 412, rowTop(4), 150, 24);
    SSS_Score = combo(QStringLiteral("SSS_Score"), kSpecialSkills, kBoxLeft + 562, rowTop(4), 140);
    label(QStringLiteral("lblSSSPlayer"), QStringLiteral("for player"), kBoxLeft + 708, rowTop(4),
          64);
    SSS_Player = combo(QStringLiteral("SSS_Player"), {}, kBoxLeft + 772, rowTop(4), 168);
    SSS_Opt[0]->setChecked(true);

    TR_Team = combo(QStringLiteral("TR_Team"), {}, kBoxLeft, rowTop(5), 260);
    TR_Player = combo(QStringLiteral("TR_Player"), {}, kBoxLeft + 270, rowTop(5), 260);

    SP_Player = combo(QStringLiteral("SP_Player"), {}, kBoxLeft, rowTop(6), 260);
    SP_Points = combo(QStringLiteral("SP_Points"), numbers(1, 5), kBoxLeft + 270, rowTop(6), 60);

    LPO_Player = combo(QStringLiteral("LPO_Player"), {}, kBoxLeft, rowTop(7), 260);
    LPO_Club = combo(QStringLiteral("LPO_Club"), {}, kBoxLeft + 270, rowTop(7), 260);
    label(QStringLiteral("lblWeeks"), QStringLiteral("Weeks"), kBoxLeft + 540, rowTop(7), 50);
    LPO_Weeks = textBox(QStringLiteral("LPO_Weeks"), kBoxLeft + 592, rowTop(7), 50);

    FTD_Dept =
        combo(QStringLiteral("FTD_Dept"),
              {QStringLiteral("Goalkeeper Coach"), QStringLiteral("Defence Coach"),
               QStringLiteral("Midfield Coach"), QStringLiteral("Attack Coach"),
               QStringLiteral("Physio"), QStringLiteral("Groundsman"), QStringLiteral("Scout")},
              kBoxLeft, rowTop(8), 180);
    FTD_Caption = label(QStringLiteral("FTD_Caption"), QString(), kBoxLeft + 190, rowTop(8), 600);

    FSC_Player = combo(QStringLiteral("FSC_Player"), {}, kBoxLeft, rowTop(9), 220);
    FSC_Increase = combo(QStringLiteral("FSC_Increase"), {}, kBoxLeft + 230, rowTop(9), 160);
    for (int i = 0; i < 3; ++i) {
        FSC_Decrease[i] = combo(QStringLiteral("FSC_Decrease_%1").arg(i), {},
                                kBoxLeft + 400 + i * 170, rowTop(9), 160);
    }

    FPC_Player = combo(QStringLiteral("FPC_Player"), {}, kBoxLeft, rowTop(10), 220);
    FPC_To = combo(QStringLiteral("FPC_To"), {}, kBoxLeft + 230, rowTop(10), 100);
    FPC_Help = label(QStringLiteral("FPC_Help"), QString(), kBoxLeft + 340, rowTop(10), 600);

    DS_Swap = combo(QStringLiteral("DS_Swap"), {}, kBoxLeft, rowTop(11), 480);

    CP_Position =
        combo(QStringLiteral("CP_Position"),
              {QStringLiteral("Goalkeeper"), QStringLiteral("Left Sided Defender"),
               QStringLiteral("Central Defender"), QStringLiteral("Right Sided Defender"),
               QStringLiteral("Left Sided Midfielder"), QStringLiteral("Central Midfielder"),
               QStringLiteral("Right Sided Midfielder"), QStringLiteral("Left Sided Striker"),
               QStringLiteral("Central Striker"), QStringLiteral("Right Sided Striker")},
              kBoxLeft, rowTop(12), 200);
    label(QStringLiteral("lblCPName"), QStringLiteral("Name"), kBoxLeft + 210, rowTop(12), 44);
    CP_Name = textBox(QStringLiteral("CP_Name"), kBoxLeft + 256, rowTop(12), 200);
    label(QStringLiteral("lblCPNation"), QStringLiteral("Nation"), kBoxLeft + 466, rowTop(12), 50);
    CP_Nation = textBox(QStringLiteral("CP_Nation"), kBoxLeft + 518, rowTop(12), 160);

    optAdmin[0]->setChecked(true);

    // The user's choice only: every selection made by code happens while Filling is set, when the
    // handler returns at once, and adding the first club must not switch to it.
    connect(TeamList, &QComboBox::activated, this, &Admin::TeamList_Click);
    connect(TR_Team, &QComboBox::currentIndexChanged, this, &Admin::TR_Team_Click);

    ClientModel& model = clientModel();
    connect(&model, &ClientModel::clubsLoaded, this, &Admin::ClearClubLists);
    connect(&model, &ClientModel::clubExportsLoaded, this, &Admin::ShowClubExports);
    connect(&model, &ClientModel::currentClubChanged, this, &Admin::ShowClubReport);
    connect(&model, &ClientModel::ordersChanged, this, &Admin::ShowAdminEntry);
    ShowClubExports();
    ShowClubReport();
    ShowAdminEntry();
}

void Admin::ClearClubLists() {
    const FillingScope filling;
    DS_Swap->clear();
    if (state().ClubCount() == 0) {
        return;
    }
    // A new week's scout report starts from the first line of every criterion.
    for (QComboBox* list : {SSR_Int, SSR_Pos, SSR_Sign}) {
        selectFirstEntry(list);
    }
    for (int i = 0; i < 6; ++i) {
        selectFirstEntry(SSR_Skill[i]);
        selectFirstEntry(SSR_Min[i]);
        selectFirstEntry(SSR_Max[i]);
    }
}

void Admin::ShowClubExports() {
    const FillingScope filling;
    for (QComboBox* list : {SCM_Team, TR_Team, LPO_Club}) {
        list->clear();
        for (const ClubExportRec& club : weeklyData().ClubExports) {
            list->addItem(club.ClubName);
        }
    }
}

void Admin::ShowClubReport() {
    if (!state().hasCurrentClub()) {
        return;
    }
    const FillingScope filling;
    const ClubRec& club = state().currentClub();
    DS_Swap->clear();
    DS_Swap->addItems(DepartmentSwapLines(club));

    QComboBox* everyPlayer[] = {SSS_Player, FSC_Player};
    QComboBox* playerLists[] = {SSS_Player, SP_Player, LPO_Player, FSC_Player, FPC_Player};
    for (QComboBox* list : playerLists) {
        list->clear();
    }
    for (const PlayerRec& p : club.Players) {
        const QString line = p.Name + QStringLiteral(" (") + p.Position + u')';
        for (QComboBox* list : everyPlayer) {
            list->addItem(line);
        }
        if (p.INJ > 9 && p.INJ < 13) {
            SP_Player->addItem(line);
        }
        if (p.TLFigure < 1) {
            LPO_Player->addItem(line);
        }
        if (p.Position != u"AGKP") {
            FPC_Player->addItem(line);
        }
    }
}

void Admin::ShowAdminEntry() {
    const AdminEntryToShow shown = LoadAdminRecord();
    if (!weeklyData().ClubExportsRead) {
        // The club lists then hold only the stored choices: those of this club alone.
        ShowClubExports();
        TR_Player->clear();
    }
    SetEntryDefaults();
    if (!shown.keepKind) {
        chooseKind(shown.entry.Kind);
        PutStoredEntry(shown.entry);
    }
}

void Admin::SetEntryDefaults() {
    selectRow(SSR_Pos, 0);
    selectRow(SSR_Int, 0);
    selectRow(SSR_Sign, 0);
    for (int i = 0; i < 6; ++i) {
        selectRow(SSR_Skill[i], 0);
        selectRow(SSR_Min[i], 0);
        selectRow(SSR_Max[i], 0);
    }
    selectRow(SCM_Team, 0);
    SSS_Opt[0]->setChecked(true);
    for (QComboBox* list : {SSS_Best, SSS_Score, SSS_Player, SP_Points, LPO_Club}) {
        selectRow(list, 0);
    }
    LPO_Weeks->setText(QStringLiteral("6"));
    selectRow(FTD_Dept, 0);
    FTD_Caption->clear();
    for (QComboBox* list : FSC_Decrease) {
        selectRow(list, 0);
    }
    FPC_To->clear();
    FPC_Help->clear();
    selectRow(CP_Position, 0);
    CP_Name->clear();
    CP_Nation->clear();
}

void Admin::PutStoredEntry(const AdminRec& r) {
    switch (r.Kind) {
        case 0:
            if (!r.SSR_Pos.isEmpty() && r.SSR_Pos[0] != QChar(0)) {
                put(SSR_Pos, r.SSR_Pos);
                put(SSR_Int, r.SSR_Int);
                put(SSR_Sign, r.SSR_Sign);
                for (int i = 0; i < 6; ++i) {
                    put(SSR_Skill[i], r.SSR_Skill[i]);
                    put(SSR_Min[i], r.SSR_Min[i]);
                    put(SSR_Max[i], r.SSR_Max[i]);
                }
            }
            break;
        case 1:
            putFromClubs(SCM_Team, r.SCM_Team);
            break;
        case 2:
            if (r.SSS_Opt >= 0 && r.SSS_Opt < 2) {
                SSS_Opt[r.SSS_Opt]->setChecked(true);
            }
            put(SSS_Best, r.SSS_Best);
            put(SSS_Score, r.SSS_Score);
            put(SSS_Player, r.SSS_Player);
            break;
        case 3:
            putFromClubs(TR_Team, r.TR_Team);  // fills the club's players first
            putFromClubs(TR_Player, r.TR_Player);
            break;
        case 4:
            put(SP_Player, r.SP_Player);
            put(SP_Points, r.SP_Points);
            break;
        case 5:
            put(LPO_Player, r.LPO_Player);
            putFromClubs(LPO_Club, r.LPO_Club);
            put(LPO_Weeks, r.LPO_Weeks);
            break;
        case 6:
            put(FTD_Dept, r.FTD_Dept);
            break;
        case 7:
            put(FSC_Player, r.FSC_Player);  // offers the player's skill changes first
            put(FSC_Increase, r.FSC_Increase);
            for (int i = 0; i < 3; ++i) {
                put(FSC_Decrease[i], r.FSC_Decrease[i]);
            }
            break;
        case 8:
            put(FPC_Player, r.FPC_Player);  // offers the player's other positions first
            put(FPC_To, r.FPC_To);
            break;
        case 9:
            put(DS_Swap, r.DS_Swap);
            break;
        case 10:
            put(CP_Position, r.CP_Position);
            put(CP_Name, r.CP_Name);
            put(CP_Nation, r.CP_Nation);
            break;
        default:  // 11 to 13 have no fields
            break;
    }
}

int Admin::chosenKind() const {
    return std::max(0, AdminGroup->checkedId());
}

void Admin::chooseKind(int kind) {
    if (kind >= 0 && kind < static_cast<int>(optAdmin.size())) {
        optAdmin[kind]->setChecked(true);
    }
}

void Admin::TeamList_Click(int index) {
    if (state().Filling || index < 0) {
        return;
    }
    SaveAdminRecord();
    SelectClub(index);
}

// The chosen club's players, as the trade request offers them.
void Admin::TR_Team_Click(int index) {
    if (index < 0) {
        return;
    }
    chooseKind(3);
    TR_Player->clear();
    const auto& clubs = weeklyData().ClubExports;
    if (index >= static_cast<int>(clubs.size())) {
        return;
    }
    for (const ExportPlayerRec& player : clubs[index].Players) {
        TR_Player->addItem(u'(' + player.Pos + QStringLiteral(") ") + player.Name);
    }
}

bool Admin::SaveAdminRecord() {
    if (!state().hasCurrentClub()) {
        return true;
    }
    // Only the chosen kind's fields change; the others keep what the buffer held.
    AdminRec& buf = AdminBuf();
    const int kind = chosenKind();
    buf.Kind = static_cast<Integer>(kind);
    switch (kind) {
        case 0:
            buf.SSR_Pos = SSR_Pos->currentText();
            buf.SSR_Int = SSR_Int->currentText();
            buf.SSR_Sign = SSR_Sign->currentText();
            for (int i = 0; i < 6; ++i) {
                buf.SSR_Skill[i] = SSR_Skill[i]->currentText();
                buf.SSR_Min[i] = SSR_Min[i]->currentText();
                buf.SSR_Max[i] = SSR_Max[i]->currentText();
            }
            break;
        case 1:
            buf.SCM_Team = SCM_Team->currentText();
            break;
        case 2:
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
        default:
            break;
    }
    QString error;
    if (!WriteAdminRecord(state().CurClub, buf, &error)) {
        platform::messageBox(QStringLiteral("The administration entry could not be saved in %1: %2")
                                 .arg(QString::fromLatin1(AdminFile::kFileName), error),
                             platform::Buttons::Ok, platform::Icon::Warning,
                             QStringLiteral("Administration entry not saved"));
        return false;
    }
    return true;
}
