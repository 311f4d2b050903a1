#include "client/squad/forms/SquadScr.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "client/loading/model/ClientModel.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/GameSettings.h"
#include "client/orders/SquadReport.h"
#include "client/shell/forms/ScreenControls.h"
#include "client/squad/forms/OrderLists.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/UpDown.h"

const QStringList& OneToOneInstructions() {
    static const QStringList rows = {
        QStringLiteral("Money talks"),        QStringLiteral("Learn to blend"),
        QStringLiteral("Position change"),    QStringLiteral("Special skill"),
        QStringLiteral("Spot potential"),     QStringLiteral("Drop player to reserves"),
        QStringLiteral("Why Unhappy?"),       QStringLiteral("Raise Aggression"),
        QStringLiteral("Lower Aggression"),   QStringLiteral("Rig Suspension"),
        QStringLiteral("Rousing Team Talk!"),
    };
    return rows;
}

namespace {

QLabel* caption(QWidget* parent, const QString& text, const QRect& where) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(where);
    return label;
}

template <std::size_t N>
QButtonGroup* optionArray(QWidget* parent, std::array<QRadioButton*, N>& options,
                          const QString& name, const QStringList& captions, QPoint at) {
    auto* group = new QButtonGroup(parent);
    for (std::size_t i = 0; i < N; ++i) {
        options[i] = new QRadioButton(captions.at(static_cast<int>(i)), parent);
        options[i]->setObjectName(name + u'_' + QString::number(i));
        options[i]->setGeometry(at.x() + static_cast<int>(i) * 90, at.y(), 88, 22);
        group->addButton(options[i], static_cast<int>(i));
    }
    options[0]->setChecked(true);
    return group;
}

}  // namespace

SquadScr& SquadScr::instance() {
    return platform::formInstance<SquadScr>();
}

void SquadScr::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Squad Actions")));
    resize(1040, 700);
    Background = AddBackground(*this);
    TeamList = AddClubList(*this);

    btnPosGroup =
        optionArray<5>(this, btnPos, QStringLiteral("btnPos"),
                       {QStringLiteral("All"), QStringLiteral("Gkp"), QStringLiteral("Def"),
                        QStringLiteral("Mid"), QStringLiteral("Str")},
                       QPoint(290, 10));
    btnTeamGroup = optionArray<3>(
        this, btnTeam, QStringLiteral("btnTeam"),
        {QStringLiteral("All Ages"), QStringLiteral("Seniors"), QStringLiteral("Youth")},
        QPoint(760, 10));

    grdSquad = new QTableWidget(this);
    grdSquad->setObjectName(QStringLiteral("grdSquad"));
    grdSquad->setGeometry(8, 42, 1024, 380);
    grdSquad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSquad->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSquad->verticalHeader()->hide();
    QFont small = grdSquad->font();
    small.setPointSize(8);
    grdSquad->setFont(small);
    grdSquad->verticalHeader()->setDefaultSectionSize(20);

    caption(this, QStringLiteral("Orders"), QRect(8, 430, 200, 18));
    lstActions = new QListWidget(this);
    lstActions->setObjectName(QStringLiteral("lstActions"));
    lstActions->setGeometry(8, 450, 500, 160);

    caption(this, QStringLiteral("One to One"), QRect(520, 430, 200, 18));
    lstOneToOne = new QListWidget(this);
    lstOneToOne->setObjectName(QStringLiteral("lstOneToOne"));
    lstOneToOne->setGeometry(520, 450, 200, 160);
    lstOneToOne->addItems(OneToOneInstructions());

    caption(this, QStringLiteral("Coaching"), QRect(732, 430, 200, 18));
    CoachText = new QPlainTextEdit(this);
    CoachText->setObjectName(QStringLiteral("CoachText"));
    CoachText->setReadOnly(true);
    CoachText->setGeometry(732, 450, 300, 108);
    CoachText->setLineWrapMode(QPlainTextEdit::NoWrap);

    caption(this, QStringLiteral("Physio points"), QRect(732, 560, 100, 22));
    txtPhysio = new QLineEdit(this);
    txtPhysio->setObjectName(QStringLiteral("txtPhysio"));
    txtPhysio->setGeometry(836, 560, 50, 24);
    UpDownPhysio = new platform::UpDown(this);
    UpDownPhysio->setObjectName(QStringLiteral("UpDownPhysio"));
    UpDownPhysio->setBuddy(txtPhysio);
    UpDownPhysio->setRange(0, 10);
    UpDownPhysio->setGeometry(888, 560, 20, 24);

    txtOtherDet = new QPlainTextEdit(this);
    txtOtherDet->setObjectName(QStringLiteral("txtOtherDet"));
    txtOtherDet->setReadOnly(true);
    txtOtherDet->setGeometry(8, 620, 1024, 72);

    // The user's choice only: every selection made by code happens while Filling is set, when the
    // handler returns at once, and adding the first club must not switch to it.
    connect(TeamList, &QComboBox::activated, this, &SquadScr::TeamList_Click);
    connect(btnPosGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            btnPos_Click(id);
        }
    });
    connect(btnTeamGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            btnTeam_Click(id);
        }
    });

    ClientModel& model = clientModel();
    connect(&model, &ClientModel::currentClubChanged, this, &SquadScr::ShowClubReport);
    connect(&model, &ClientModel::ordersChanged, this, &SquadScr::ShowOrders);
    ShowClubReport();
    ShowOrders();
    FollowBackground(*this, Background, kSquadBackground);
}

void SquadScr::ShowOrders() {
    lstActions->clear();
    AddCoachingLines();
    AddPhysioLines();
    AddPlayerMoveLines();
    AddOneToOneLine();
}

void SquadScr::AddCoachingLines() {
    if (state().hasCurrentClub()) {
        AppendOrderLines(*lstActions, CoachingLines(state().currentClub()));
    }
}

void SquadScr::AddPhysioLines() {
    if (state().hasCurrentClub()) {
        AppendOrderLines(*lstActions, PhysioLines(state().currentClub()));
    }
}

void SquadScr::AddPlayerMoveLines() {
    if (state().hasCurrentClub()) {
        AppendOrderLines(*lstActions, PlayerMoveLines(state().currentClub()));
    }
}

void SquadScr::AddOneToOneLine() {
    if (!state().hasCurrentClub()) {
        return;
    }
    const ClubRec& club = state().currentClub();
    // The instruction's text is the row of the screen's list; an order number that names no
    // row (a hand-edited orderform) keeps its line, with no instruction text.
    const QListWidgetItem* row = lstOneToOne->item(club.OneToOneOrder - 1);
    AppendOrderLines(*lstActions, OneToOneLines(club, row ? row->text() : QString()));
}

void SquadScr::ShowClubReport() {
    if (!state().hasCurrentClub()) {
        return;
    }
    const ClubRec& club = state().currentClub();
    QTableWidget* grid = grdSquad;
    const int position = positionFilter();
    const int age = ageFilter();

    // Drawn once, when everything is in place.
    grid->setUpdatesEnabled(false);
    grid->setSortingEnabled(false);
    grid->clear();
    grid->setRowCount(0);
    const QStringList& titles = SquadTableTitles();
    grid->setColumnCount(static_cast<int>(titles.size()));

    QList<QStringList> rows;
    for (const PlayerRec& p : club.Players) {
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
                cell->setBackground(QColor::fromRgb(mark.colour));
            }
        }
    }

    CoachText->setPlainText(
        CoachingSummary(club).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtOtherDet->clear();
    txtPhysio->setText(QString::number(club.PhysioLevel));
    UpDownPhysio->setRange(0, std::max<int>(0, club.PhysioLevel));
    grid->setUpdatesEnabled(true);
}

int SquadScr::positionFilter() const {
    return std::max(0, btnPosGroup->checkedId());
}

int SquadScr::ageFilter() const {
    return std::max(0, btnTeamGroup->checkedId());
}

void SquadScr::TeamList_Click(int index) {
    if (state().Filling || index < 0) {
        return;
    }
    SelectClub(index);
}

// A new filter shows by redisplaying the club the list shows.
void SquadScr::btnPos_Click(int) {
    if (TeamList->currentIndex() >= 0 && state().ClubCount() > 0) {
        SelectClub(TeamList->currentIndex());
    }
}

void SquadScr::btnTeam_Click(int) {
    if (TeamList->currentIndex() >= 0 && state().ClubCount() > 0) {
        SelectClub(TeamList->currentIndex());
    }
}
