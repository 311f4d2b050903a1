/*
 * Builds the weekly administration order screen. At the top are the club list and three action
 * buttons. Below them, a frame holds one radio button per administration kind, each beside the
 * boxes that kind needs. Form_Load creates all fourteen kind buttons first, lets the row builders
 * place kinds 0 to 10 in grid order, and puts the last three in one shared row; it then wires the
 * handlers and the model's signals. The fill methods rebuild the lists from the week's club
 * exports and from the current club inside a FillingScope. The stored entry is shown last, after
 * the lists hold their rows.
 */
#include "client/admin/forms/Admin.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "client/admin/AdminRules.h"
#include "client/admin/forms/AdminLists.h"
#include "client/model/ClientModel.h"
#include "client/orders/SquadReport.h"
#include "client/screens/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

// The form registry hands out the screen's instance.
Admin& Admin::instance() {
    return platform::formInstance<Admin>();
}

namespace {

// Position k is the caption of optAdmin[k] and its id in AdminGroup, so this order is the kind
// numbering used by AddKindRow and the handlers.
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

// These rows are offered by both special-skill lists, SSS_Best and SSS_Score.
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

// These are the rows of SSR_Pos; row 0 is the criterion that ClearClubLists selects for a new
// week.
const QStringList kScoutPositions = {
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

// Row 0, "None", is the first line that ClearClubLists selects for each of the six skill columns.
const QStringList kScoutSkills = {
    QStringLiteral("None"),      QStringLiteral("Passing"),  QStringLiteral("Control"),
    QStringLiteral("Tackling"),  QStringLiteral("Running"),  QStringLiteral("Shooting"),
    QStringLiteral("Dribbling"), QStringLiteral("Def Head"), QStringLiteral("Off Head"),
    QStringLiteral("Flair"),     QStringLiteral("Strength"), QStringLiteral("Creativity"),
};

// These are the rows of FTD_Dept, in list order.
const QStringList kDepartments = {
    QStringLiteral("Goalkeeper Coach"),
    QStringLiteral("Defence Coach"),
    QStringLiteral("Midfield Coach"),
    QStringLiteral("Attack Coach"),
    QStringLiteral("Physio"),
    QStringLiteral("Groundsman"),
    QStringLiteral("Scout"),
};

// These are the rows of CP_Position.
const QStringList kCreatedPositions = {
    QStringLiteral("Goalkeeper"),
    QStringLiteral("Left Sided Defender"),
    QStringLiteral("Central Defender"),
    QStringLiteral("Right Sided Defender"),
    QStringLiteral("Left Sided Midfielder"),
    QStringLiteral("Central Midfielder"),
    QStringLiteral("Right Sided Midfielder"),
    QStringLiteral("Left Sided Striker"),
    QStringLiteral("Central Striker"),
    QStringLiteral("Right Sided Striker"),
};

// The range includes both ends: numbers(1, 5) gives "1" to "5". When `from` is greater than `to`
// the list is empty.
QStringList numbers(int from, int to) {
    QStringList list;
    for (int n = from; n <= to; ++n) {
        list << QString::number(n);
    }
    return list;
}

// Each list gets its object name before anything can read it. This matters because caption()
// builds the label's name from it.
QComboBox* combo(QWidget* parent, const QString& name, const QStringList& rows, int width) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(rows);
    box->setMinimumWidth(width);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

QLineEdit* textBox(QWidget* parent, const QString& name, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMinimumWidth(width);
    return box;
}

// Names and captions from the game's files and the manager's typing show as typed.
QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The caption beside a box, named after it.
QLabel* caption(QWidget* parent, const QString& text, const QWidget* box) {
    return label(parent, QStringLiteral("lbl") + box->objectName(), text);
}

}  // namespace

void Admin::Form_Load() {
    // This screen keeps its own caption and reads no game settings.
    setWindowTitle(QStringLiteral("Valmora play by email orderform entry : Weekly Administration"));

    // The screen is a vertical stack: the top row, then the kind frame, then a stretch that keeps
    // the frame near the top.
    auto* screen = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    screen->addLayout(top);
    // The club list takes the left end of the top row; the stretch after it pushes the three
    // buttons to the right.
    TeamList = AddClubList(*this);
    TeamList->setMinimumWidth(260);
    top->addWidget(TeamList);
    top->addStretch(1);
    btnSaveAdmin = new QPushButton(QStringLiteral("Save Admin (Email Manually)"), this);
    btnSaveAdmin->setObjectName(QStringLiteral("btnSaveAdmin"));
    btnEmailAdmin = new QPushButton(QStringLiteral("Automatically Email Admin"), this);
    btnEmailAdmin->setObjectName(QStringLiteral("btnEmailAdmin"));
    BtnReturnToMain = new QPushButton(QStringLiteral("Main Menu"), this);
    BtnReturnToMain->setObjectName(QStringLiteral("BtnReturnToMain"));
    for (QPushButton* button : {btnSaveAdmin, btnEmailAdmin, BtnReturnToMain}) {
        button->setMinimumHeight(36);
        top->addWidget(button);
    }

    AdminFrame = new QGroupBox(this);
    AdminFrame->setObjectName(QStringLiteral("AdminFrame"));
    screen->addWidget(AdminFrame);
    screen->addStretch(1);
    // Column 0 holds the kind buttons and column 1 their boxes. Only column 1 stretches, so the
    // buttons keep their width.
    auto* grid = new QGridLayout(AdminFrame);
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(1, 1);

    AdminGroup = new QButtonGroup(this);
    // All fourteen buttons must exist before the row builders run, because AddKindRow places
    // optAdmin[kind] by index. Their ids in AdminGroup are their kind numbers.
    for (int k = 0; k < 14; ++k) {
        optAdmin[k] = new QRadioButton(kKindCaptions[k], AdminFrame);
        optAdmin[k]->setObjectName(QStringLiteral("optAdmin_%1").arg(k));
        AdminGroup->addButton(optAdmin[k], k);
    }
    // Each builder advances `row` by the grid rows it used: 3 for the scout report and 11 for
    // kinds 1 to 10. The shared last row therefore lands at row 14.
    int row = 0;
    BuildScoutReportRows(grid, row);
    BuildKindRows(grid, row);
    // The last three kinds have no boxes: side by side in the last row.
    auto* lastRow = new QHBoxLayout;
    for (int k = 11; k < 14; ++k) {
        lastRow->addWidget(optAdmin[k]);
        lastRow->addSpacing(24);
    }
    lastRow->addStretch(1);
    // The shared row spans both columns.
    grid->addLayout(lastRow, row, 0, 1, 2);

    // Handlers are connected before the first kind is checked, so that check already runs
    // optAdmin_Click(0).
    ConnectHandlers();
    ClientModel& model = clientModel();
    connect(&model, &ClientModel::clubsLoaded, this, &Admin::ClearClubLists);
    connect(&model, &ClientModel::clubExportsLoaded, this, &Admin::ShowClubExports);
    connect(&model, &ClientModel::currentClubChanged, this, &Admin::ShowClubReport);
    connect(&model, &ClientModel::ordersChanged, this, &Admin::ShowAdminEntry);
    // Through the idToggled connection, this runs the handler for kind 0.
    optAdmin[0]->setChecked(true);
    // The first fill is done by hand, in the same steps the model's signals would take. The
    // exports and the club's lists come first, so the stored entry finds its rows.
    ShowClubExports();
    ShowClubReport();
    ShowAdminEntry();
}

// The kind button sits at the top of its cell, so a tall row of boxes does not centre it. The
// returned layout in column 1 is for the caller's boxes.
QHBoxLayout* Admin::AddKindRow(QGridLayout* grid, int row, int kind) {
    grid->addWidget(optAdmin[kind], row, 0, Qt::AlignTop);
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(8);  // a caption apart from its box
    grid->addLayout(boxes, row, 1);
    return boxes;
}

// This uses three grid rows: the criteria beside kind 0's button, the points-left label, and the
// six skill columns.
void Admin::BuildScoutReportRows(QGridLayout* grid, int& row) {
    QWidget* f = AdminFrame;
    QHBoxLayout* first = AddKindRow(grid, row++, 0);
    SSR_Pos = combo(f, QStringLiteral("SSR_Pos"), kScoutPositions, 170);
    SSR_Int = combo(f, QStringLiteral("SSR_Int"),
                    {QStringLiteral("Any"), QStringLiteral("Yes"), QStringLiteral("No")}, 70);
    // "Any" followed by 1 to 5 makes six rows, so for n of 1 or more, row n shows the number n.
    SSR_Sign = combo(f, QStringLiteral("SSR_Sign"),
                     QStringList{QStringLiteral("Any")} + numbers(1, 5), 70);
    first->addWidget(caption(f, QStringLiteral("Position"), SSR_Pos));
    first->addWidget(SSR_Pos);
    first->addSpacing(12);
    first->addWidget(caption(f, QStringLiteral("Current International"), SSR_Int));
    first->addWidget(SSR_Int);
    first->addSpacing(12);
    first->addWidget(caption(f, QStringLiteral("Minimum Signing"), SSR_Sign));
    first->addWidget(SSR_Sign);
    first->addStretch(1);

    // The label starts empty.
    SSR_PointsLeft = label(f, QStringLiteral("SSR_PointsLeft"), QString());
    grid->addWidget(SSR_PointsLeft, row++, 1);

    // Six skill columns, each a skill above its two bounds.
    auto* columns = new QGridLayout;
    columns->setHorizontalSpacing(8);
    grid->addLayout(columns, row++, 1);
    columns->addWidget(label(f, QStringLiteral("lblSSR_Skill"), QStringLiteral("Skill")), 0, 0);
    columns->addWidget(label(f, QStringLiteral("lblSSR_Min"), QStringLiteral("Greater than")), 1,
                       0);
    columns->addWidget(label(f, QStringLiteral("lblSSR_Max"), QStringLiteral("or less than")), 2,
                       0);
    // With "Any" at row 0 and 1 to 9 after it, row 3 shows "3", and so on.
    const QStringList bounds = QStringList{QStringLiteral("Any")} + numbers(1, 9);
    for (int i = 0; i < 6; ++i) {
        SSR_Skill[i] = combo(f, QStringLiteral("SSR_Skill_%1").arg(i), kScoutSkills, 110);
        SSR_Min[i] = combo(f, QStringLiteral("SSR_Min_%1").arg(i), bounds, 70);
        SSR_Max[i] = combo(f, QStringLiteral("SSR_Max_%1").arg(i), bounds, 70);
        columns->addWidget(SSR_Skill[i], 0, i + 1);
        columns->addWidget(SSR_Min[i], 1, i + 1);
        columns->addWidget(SSR_Max[i], 2, i + 1);
    }
    columns->setColumnStretch(7, 1);
}

// Kinds 1 to 10 take one grid row each. Kind 7 takes a second row for its help text, so `row`
// grows by 11.
void Admin::BuildKindRows(QGridLayout* grid, int& row) {
    QWidget* f = AdminFrame;

    QHBoxLayout* scouted = AddKindRow(grid, row++, 1);
    // The list starts empty and is filled from the club exports by ShowClubExports.
    SCM_Team = combo(f, QStringLiteral("SCM_Team"), {}, 240);
    scouted->addWidget(SCM_Team);
    scouted->addStretch(1);

    // The two special-skill questions in their own frame.
    QHBoxLayout* skillSpot = AddKindRow(grid, row++, 2);
    Frame2 = new QGroupBox(f);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    skillSpot->addWidget(Frame2);
    skillSpot->addStretch(1);
    auto* questions = new QHBoxLayout(Frame2);
    questions->setContentsMargins(6, 2, 6, 2);
    questions->setSpacing(8);
    // A group of their own keeps choosing between the two questions apart from the choice of kind
    // in AdminGroup.
    SSS_OptGroup = new QButtonGroup(this);
    SSS_Opt[0] =
        new QRadioButton(QStringLiteral("Which player in my team has the highest"), Frame2);
    SSS_Opt[1] = new QRadioButton(QStringLiteral("Give me the score in "), Frame2);
    for (int i = 0; i < 2; ++i) {
        SSS_Opt[i]->setObjectName(QStringLiteral("SSS_Opt_%1").arg(i));
        SSS_OptGroup->addButton(SSS_Opt[i], i);
    }
    SSS_Best = combo(Frame2, QStringLiteral("SSS_Best"), kSpecialSkills, 140);
    SSS_Score = combo(Frame2, QStringLiteral("SSS_Score"), kSpecialSkills, 140);
    // The list starts empty and is filled with the current club's players by ShowClubReport.
    SSS_Player = combo(Frame2, QStringLiteral("SSS_Player"), {}, 190);
    questions->addWidget(SSS_Opt[0]);
    questions->addWidget(SSS_Best);
    questions->addSpacing(16);
    questions->addWidget(SSS_Opt[1]);
    questions->addWidget(SSS_Score);
    questions->addWidget(
        label(Frame2, QStringLiteral("lblSSS_Player"), QStringLiteral("for player")));
    questions->addWidget(SSS_Player);
    // The first question is the one chosen when the screen opens.
    SSS_Opt[0]->setChecked(true);

    QHBoxLayout* trade = AddKindRow(grid, row++, 3);
    TR_Team = combo(f, QStringLiteral("TR_Team"), {}, 240);
    // Both trade lists start empty; ShowClubExports fills the team list and empties the player
    // list.
    TR_Player = combo(f, QStringLiteral("TR_Player"), {}, 240);
    trade->addWidget(caption(f, QStringLiteral("Team"), TR_Team));
    trade->addWidget(TR_Team);
    trade->addSpacing(12);
    trade->addWidget(caption(f, QStringLiteral("Player"), TR_Player));
    trade->addWidget(TR_Player);
    trade->addStretch(1);

    QHBoxLayout* physio = AddKindRow(grid, row++, 4);
    SP_Player = combo(f, QStringLiteral("SP_Player"), {}, 240);
    // The points run from 1 to 5, so row n holds the value n + 1.
    SP_Points = combo(f, QStringLiteral("SP_Points"), numbers(1, 5), 60);
    // The label starts empty; its stretch factor lets it take the rest of the row.
    lblPhysioValue = label(f, QStringLiteral("lblPhysioValue"), QString());
    physio->addWidget(caption(f, QStringLiteral("Player"), SP_Player));
    physio->addWidget(SP_Player);
    physio->addSpacing(12);
    physio->addWidget(caption(f, QStringLiteral("Points"), SP_Points));
    physio->addWidget(SP_Points);
    physio->addSpacing(12);
    physio->addWidget(lblPhysioValue, 1);

    QHBoxLayout* loan = AddKindRow(grid, row++, 5);
    LPO_Player = combo(f, QStringLiteral("LPO_Player"), {}, 240);
    LPO_Club = combo(f, QStringLiteral("LPO_Club"), {}, 240);
    // The number of weeks is typed freely, not chosen from a list.
    LPO_Weeks = textBox(f, QStringLiteral("LPO_Weeks"), 50);
    LPO_Weeks->setMaximumWidth(70);
    loan->addWidget(caption(f, QStringLiteral("Player"), LPO_Player));
    loan->addWidget(LPO_Player);
    loan->addSpacing(12);
    loan->addWidget(LPO_Club);
    loan->addSpacing(12);
    loan->addWidget(caption(f, QStringLiteral("Weeks"), LPO_Weeks));
    loan->addWidget(LPO_Weeks);
    loan->addStretch(1);

    QHBoxLayout* fastTrack = AddKindRow(grid, row++, 6);
    FTD_Dept = combo(f, QStringLiteral("FTD_Dept"), kDepartments, 170);
    FTD_Caption = label(f, QStringLiteral("FTD_Caption"), QString());
    fastTrack->addWidget(FTD_Dept);
    fastTrack->addSpacing(12);
    fastTrack->addWidget(FTD_Caption, 1);

    QHBoxLayout* skills = AddKindRow(grid, row++, 7);
    FSC_Player = combo(f, QStringLiteral("FSC_Player"), {}, 200);
    // This list and the three decrease lists start empty.
    FSC_Increase = combo(f, QStringLiteral("FSC_Increase"), {}, 140);
    skills->addWidget(caption(f, QStringLiteral("Player"), FSC_Player));
    skills->addWidget(FSC_Player);
    skills->addSpacing(12);
    skills->addWidget(caption(f, QStringLiteral("Increase"), FSC_Increase));
    skills->addWidget(FSC_Increase);
    skills->addSpacing(12);
    skills->addWidget(label(f, QStringLiteral("lblFSC_Decrease"), QStringLiteral("Decrease")));
    for (int i = 0; i < 3; ++i) {
        FSC_Decrease[i] = combo(f, QStringLiteral("FSC_Decrease_%1").arg(i), {}, 140);
        skills->addWidget(FSC_Decrease[i]);
    }
    skills->addStretch(1);
    // The help text sits under the skill-change row, in the boxes column.
    FSC_Help = label(f, QStringLiteral("FSC_Help"), SkillChangeHelpText());
    FSC_Help->setWordWrap(true);
    grid->addWidget(FSC_Help, row++, 1);

    QHBoxLayout* position = AddKindRow(grid, row++, 8);
    FPC_Player = combo(f, QStringLiteral("FPC_Player"), {}, 200);
    FPC_To = combo(f, QStringLiteral("FPC_To"), {}, 80);
    // The label starts empty.
    FPC_Help = label(f, QStringLiteral("FPC_Help"), QString());
    position->addWidget(caption(f, QStringLiteral("Player"), FPC_Player));
    position->addWidget(FPC_Player);
    position->addSpacing(12);
    position->addWidget(FPC_To);
    position->addSpacing(12);
    position->addWidget(FPC_Help, 1);

    QHBoxLayout* swap = AddKindRow(grid, row++, 9);
    // This list is filled from the current club by ShowClubReport and emptied by ClearClubLists.
    DS_Swap = combo(f, QStringLiteral("DS_Swap"), {}, 440);
    swap->addWidget(DS_Swap);
    swap->addStretch(1);

    QHBoxLayout* created = AddKindRow(grid, row++, 10);
    CP_Position = combo(f, QStringLiteral("CP_Position"), kCreatedPositions, 190);
    CP_Name = textBox(f, QStringLiteral("CP_Name"), 200);
    CP_Nation = textBox(f, QStringLiteral("CP_Nation"), 150);
    created->addWidget(caption(f, QStringLiteral("Position"), CP_Position));
    created->addWidget(CP_Position);
    created->addSpacing(12);
    created->addWidget(caption(f, QStringLiteral("Name"), CP_Name));
    created->addWidget(CP_Name);
    created->addSpacing(12);
    created->addWidget(caption(f, QStringLiteral("Nation"), CP_Nation));
    created->addWidget(CP_Nation);
    created->addStretch(1);
}

void Admin::ConnectHandlers() {
    // Code's selections run the handlers too: the entry loader relies on it, and Filling stops
    // what must not run then.
    connect(AdminGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // idToggled fires for the button being switched off as well as the one switched on, so
        // only the button now on runs the kind handler.
        if (on) {
            optAdmin_Click(id);
        }
    });
    connect(SSS_OptGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) {
            SSS_Opt_Click(id);
        }
    });
    // A change of club goes straight to TeamList_Click, with the new index.
    connect(TeamList, &QComboBox::currentIndexChanged, this, &Admin::TeamList_Click);
    ConnectChoice(SSR_Pos, this, [this](int) { SSR_Pos_Click(); });
    ConnectChoice(SSR_Int, this, [this](int) { SSR_Int_Click(); });
    ConnectChoice(SSR_Sign, this, [this](int) { SSR_Sign_Click(); });
    for (int i = 0; i < 6; ++i) {
        ConnectChoice(SSR_Skill[i], this, [this, i](int) { SSR_Skill_Click(i); });
        ConnectChoice(SSR_Min[i], this, [this, i](int) { SSR_Min_Click(i); });
        ConnectChoice(SSR_Max[i], this, [this, i](int) { SSR_Max_Click(i); });
    }
    // These lists pass their row to handlers that take it, through the member pointers in this
    // table.
    const std::pair<QComboBox*, void (Admin::*)(int)> lists[] = {
        {SCM_Team, &Admin::SCM_Team_Click},
        {SSS_Best, &Admin::SSS_Best_Click},
        {SSS_Score, &Admin::SSS_Score_Click},
        {SSS_Player, &Admin::SSS_Player_Click},
        {TR_Team, &Admin::TR_Team_Click},
        {TR_Player, &Admin::TR_Player_Click},
        {SP_Player, &Admin::SP_Player_Click},
        {SP_Points, &Admin::SP_Points_Click},
        {LPO_Player, &Admin::LPO_Player_Click},
        {LPO_Club, &Admin::LPO_Club_Click},
        {FTD_Dept, &Admin::FTD_Dept_Click},
        {FSC_Player, &Admin::FSC_Player_Click},
        {FSC_Increase, &Admin::FSC_Increase_Click},
        {FPC_Player, &Admin::FPC_Player_Click},
        {FPC_To, &Admin::FPC_To_Click},
        {DS_Swap, &Admin::DS_Swap_Click},
        {CP_Position, &Admin::CP_Position_Click},
    };
    for (const auto& [list, handler] : lists) {
        // The member pointer is captured by value, so each connection calls its own handler.
        ConnectChoice(list, this, [this, handler](int row) { (this->*handler)(row); });
    }
    for (int i = 0; i < 3; ++i) {
        ConnectChoice(FSC_Decrease[i], this, [this, i](int row) {
            // The handler runs only for a row of zero or more. A QComboBox reports -1 when it is
            // cleared or holds nothing chosen.
            if (row >= 0) {
                FSC_Decrease_Click(i);
            }
        });
    }
    // Each of the three text boxes runs its handler on every change to its text, including changes
    // made by code.
    connect(LPO_Weeks, &QLineEdit::textChanged, this, &Admin::LPO_Weeks_Change);
    connect(CP_Name, &QLineEdit::textChanged, this, &Admin::CP_Name_Change);
    connect(CP_Nation, &QLineEdit::textChanged, this, &Admin::CP_Nation_Change);
    connect(btnSaveAdmin, &QPushButton::clicked, this, &Admin::btnSaveAdmin_Click);
    connect(btnEmailAdmin, &QPushButton::clicked, this, &Admin::btnEmailAdmin_Click);
    connect(BtnReturnToMain, &QPushButton::clicked, this, &Admin::BtnReturnToMain_Click);
}

void Admin::ClearClubLists() {
    // The scope is held for the whole reset, so selections made by code here do not run what must
    // not run while filling.
    const FillingScope filling;
    // The swap list is emptied even when no clubs were loaded; the early return below only skips
    // the criteria reset.
    DS_Swap->clear();
    if (state().ClubCount() == 0) {
        return;
    }
    // A new week's scout report starts from the first line of every criterion.
    for (QComboBox* list : {SSR_Pos, SSR_Int, SSR_Sign}) {
        SelectRow(list, 0);
    }
    for (int i = 0; i < 6; ++i) {
        SelectRow(SSR_Skill[i], 0);
        SelectRow(SSR_Min[i], 0);
        SelectRow(SSR_Max[i], 0);
    }
}

void Admin::ShowClubExports() {
    const FillingScope filling;
    QStringList names;
    // The names keep their order in the week's export data, and all three team lists get the same
    // rows.
    for (const ClubExportRec& club : weeklyData().ClubExports) {
        names << club.ClubName;
    }
    for (QComboBox* list : {SCM_Team, TR_Team, LPO_Club}) {
        FillList(list, names);
    }
    // The trade player list is emptied whenever the team lists are refilled.
    FillList(TR_Player, {});
}

void Admin::ShowClubReport() {
    // With no current club nothing is refilled, and the lists keep their old rows.
    if (!state().hasCurrentClub()) {
        return;
    }
    const FillingScope filling;
    const ClubRec& club = state().currentClub();
    FillList(DS_Swap, DepartmentSwapLines(club));

    QStringList everyPlayer, physio, loan, outfield;
    for (const PlayerRec& p : club.Players) {
        // Each line has the form "Name (Position)", for example a keeper shown as "Smith (AGKP)".
        const QString line = p.Name + QStringLiteral(" (") + p.Position + u')';
        everyPlayer << line;
        // Only players with an injury figure from 10 to 12 are offered to the physio. For example,
        // 12 is offered and 13 is not.
        if (p.INJ > 9 && p.INJ < 13) {
            physio << line;
        }
        // Only players whose TLFigure is below 1 can be loaned out.
        if (p.TLFigure < 1) {
            loan << line;
        }
        // Players in position "AGKP" are left out of the position-change list.
        if (p.Position != u"AGKP") {
            outfield << line;
        }
    }
    FillList(SSS_Player, everyPlayer);
    FillList(FSC_Player, everyPlayer);
    FillList(SP_Player, physio);
    FillList(LPO_Player, loan);
    FillList(FPC_Player, outfield);
    // What was offered for a player of the club left goes with it.
    OfferSkillChanges(nullptr);
    // The help text goes back to its starting wording along with the cleared skill offers.
    FSC_Help->setText(SkillChangeHelpText());
    OfferPositions(nullptr);
}
