/*
 * The scout history screen: a frame of thirteen drop-down filters above a table backed by
 * `ScoutHistoryGrid`. The lists and the week's `ScoutHistFilter` mirror each other. `ShowLoaded`
 * copies the stored filter into the lists, and a change in any list writes the whole current
 * filter back. The table is refiltered from the stored filter on load, on Refresh and after a
 * removal. Presses on the column headings sort the table, and Remove deletes the selected row's
 * record from the scout history file.
 */
#include "client/squad/forms/ScoutHistory.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "client/files/GameSettings.h"
#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/screens/forms/MainMenuAccess.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/squad/forms/GridHeading.h"
#include "client/squad/forms/Scout.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"

ScoutHistory& ScoutHistory::instance() {
    return platform::formInstance<ScoutHistory>();
}

namespace {

QComboBox* filterList(QWidget* parent, const char* name, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    return combo;
}

}  // namespace

void ScoutHistory::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Scout History")));
    Background = AddBackground(*this);

    // The filter keeps the chosen text itself, so "Any" is stored as the text "Any".
    cboPos =
        filterList(this, "cboPos",
                   {"Any", "Goalkeeper", "Any Defender", "Central Defender", "Left sided Defender",
                    "Right sided Defender", "Any Midfielder", "Central Midfielder",
                    "Left sided Midfielder", "Right sided Midfielder", "Any Striker",
                    "Central Striker", "Left sided Striker", "Right sided Striker"});
    cboSign = filterList(this, "cboSign", {"Any", "1", "2", "3", "4", "5"});
    const QStringList skillItems{"Any", "5", "6", "7", "8", "9"};
    cboPA = filterList(this, "cboPA", skillItems);
    cboCO = filterList(this, "cboCO", skillItems);
    cboTA = filterList(this, "cboTA", skillItems);
    cboRU = filterList(this, "cboRU", skillItems);
    cboSH = filterList(this, "cboSH", skillItems);
    cboDR = filterList(this, "cboDR", skillItems);
    cboDH = filterList(this, "cboDH", skillItems);
    cboOH = filterList(this, "cboOH", skillItems);
    cboFL = filterList(this, "cboFL", skillItems);
    cboST = filterList(this, "cboST", skillItems);
    cboCR = filterList(this, "cboCR", skillItems);

    // The model is parented to the form and shared with the table.
    scoutRows = new ScoutHistoryGrid(this);
    grdScout = new QTableView(this);
    grdScout->setObjectName(QStringLiteral("grdScout"));
    grdScout->setModel(scoutRows);
    grdScout->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdScout->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdScout->verticalHeader()->hide();
    // The column widths are those of a grid drawn in a small font; a larger one would clip
    // the positions, values and dates.
    QFont small = grdScout->font();
    small.setPointSize(8);
    grdScout->setFont(small);
    grdScout->horizontalHeader()->setFont(small);
    // A minimum of 10 lets the narrow skill columns shrink below the header's default minimum.
    grdScout->horizontalHeader()->setMinimumSectionSize(10);
    grdScout->verticalHeader()->setDefaultSectionSize(18);
    grdScout->setWordWrap(false);
    grdScout->setTextElideMode(Qt::ElideNone);  // names keep their trailing blanks
    grdScout->setStyleSheet(QStringLiteral("QTableView::item { padding: 0px 1px; }"));

    Frame1 = new QGroupBox(QStringLiteral(" Filter Results "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* filters = new QGridLayout(Frame1);
    // Two rows of filters under their labels, position and signing figure leading the first.
    const char* captions[13] = {"Position",          "Minimum Sign",     "Minimum Pass",
                                "Minimum Control",   "Minimum Tackle",   "Minimum Run",
                                "Minimum Shoot",     "Minimum Dribble",  "Minimum Def Head",
                                "Minimum Off Head",  "Minimum Strength", "Minimum Flair",
                                "Minimum Creativity"};
    // The layout order puts `cboST` before `cboFL`, but `skillLists` puts FL first. The stored
    // filter follows `skillLists`.
    const std::array<QComboBox*, 13> lists{cboPos, cboSign, cboPA, cboCO, cboTA, cboRU, cboSH,
                                           cboDR,  cboDH,   cboOH, cboST, cboFL, cboCR};
    for (int k = 0; k < 13; ++k) {
        auto* label = new QLabel(QLatin1String(captions[k]), Frame1);
        label->setObjectName(QStringLiteral("Label") + QString::number(k + 1));
        label->setBuddy(lists[k]);
        lists[k]->setParent(Frame1);
        // k 0 to 6 fill row 0 and row 1 in columns 0 to 6. k 7 to 12 go to rows 2 and 3 in columns
        // 1 to 6; for example, k = 7 (Dribble) lands in column 1. That leaves row 3, column 0 free
        // for Refresh.
        const int row = k < 7 ? 0 : 2;
        const int column = k < 7 ? k : k - 7 + 1;
        filters->addWidget(label, row, column);
        filters->addWidget(lists[k], row + 1, column);
    }
    // Empty column 7 takes the spare width, so the filters stay packed to the left.
    filters->setColumnStretch(7, 1);

    btnRefresh = new QPushButton(QStringLiteral("Refresh"), Frame1);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    filters->addWidget(btnRefresh, 3, 0);
    BtnRemove = new QPushButton(QStringLiteral("Remove player from history"), this);
    BtnRemove->setObjectName(QStringLiteral("BtnRemove"));
    BtnReturnToScout = new QPushButton(QStringLiteral("Scout Screen"), this);
    BtnReturnToScout->setObjectName(QStringLiteral("BtnReturnToScout"));
    BtnReturnToMain = new QPushButton(QStringLiteral("Main Menu"), this);
    BtnReturnToMain->setObjectName(QStringLiteral("BtnReturnToMain"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnRemove);
    buttons->addStretch(1);
    buttons->addWidget(BtnReturnToScout);
    buttons->addWidget(BtnReturnToMain);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(grdScout, 1);
    layout->addLayout(buttons);
    resize(1040, 620);

    connect(btnRefresh, &QPushButton::clicked, this, &ScoutHistory::btnRefresh_Click);
    connect(BtnRemove, &QPushButton::clicked, this, &ScoutHistory::BtnRemove_Click);
    // Each press arrives with its column and its depth in twips, which `grdScout_MouseDown` checks
    // against the heading band.
    ForwardHeadingPresses(*grdScout->horizontalHeader(), [this](int column, double yTwips) {
        grdScout_MouseDown(column, yTwips);
    });
    connect(BtnReturnToScout, &QPushButton::clicked, this, &ScoutHistory::BtnReturnToScout_Click);
    connect(BtnReturnToMain, &QPushButton::clicked, this, &ScoutHistory::BtnReturnToMain_Click);

    // The lists show the model's filter; whatever is chosen in them becomes the filter.
    for (QComboBox* list : filterLists()) {
        connect(list, &QComboBox::currentTextChanged, this,
                [this] { weeklyData().ScoutHistFilter = currentFilter(); });
    }
    // The lists and the table are refreshed on every load of the scout history, and once here for
    // the history already loaded.
    connect(&clientModel(), &ClientModel::scoutHistoryLoaded, this, &ScoutHistory::ShowLoaded);
    ShowLoaded();
    FollowBackground(*this, Background, kScoutBackground);
}

void ScoutHistory::ShowLoaded() {
    const ScoutFilter& filter = weeklyData().ScoutHistFilter;
    {
        const FillingScope filling;
        cboPos->setCurrentText(filter.Pos);
        cboSign->setCurrentText(filter.Sign);
        const auto skills = skillLists();
        // List k and `filter.Skills[k]` follow the same `skillLists` order.
        for (int k = 0; k < 11; ++k) {
            skills[k]->setCurrentText(filter.Skills[k]);
        }
    }
    ShowScoutHistory();
}

// Lets code that holds no reference to the form refresh the table through its instance.
void ShowScoutHistory() {
    ScoutHistory::instance().ShowScoutHistory();
}

void ScoutHistory::ShowScoutHistory() {
    QTableView& grid = *grdScout;
    // Each width is divided by 15 to give the pixel width; for example, 1420 gives 94.
    static const int widths[ScoutHistoryGrid::ColumnCount] = {
        1420, 520, 1820, 400, 400, 300, 300, 300, 300, 300, 300, 300,
        300,  300, 300,  300, 300, 400, 400, 400, 350, 850, 850};
    scoutRows->showFiltered(weeklyData().ScoutHistFilter);
    // The widths above suit the original's small font; a column whose values need more room
    // grows so that nothing is clipped. The names' trailing blanks do not count.
    const std::array<QString, ScoutHistoryGrid::ColumnCount> longest = scoutRows->longestTexts();
    const QFontMetrics metrics(grid.font());
    // The name column always gets its fixed width whatever its contents. Every other column takes
    // the larger of its fixed width and its longest text plus 6 px. For example, column 3 has a
    // fixed width of 26 px, and a longest text 30 px wide makes it 36 px.
    grid.setColumnWidth(0, widths[0] / 15);
    for (int col = 1; col < ScoutHistoryGrid::ColumnCount; ++col) {
        const int needed = metrics.horizontalAdvance(longest[col]) + 6;
        grid.setColumnWidth(col, std::max(widths[col] / 15, needed));
    }
}

void ScoutHistory::btnRefresh_Click() {
    ShowScoutHistory();
}

void ScoutHistory::BtnRemove_Click() {
    const QModelIndex current = grdScout->currentIndex();
    // With no current cell the row is -1, the name stays empty and the warning below is shown.
    const int row = current.isValid() ? current.row() : -1;
    // The name is trimmed, so a row whose name is only blanks counts as no selection.
    const QString name = row < 0 ? QString() : scoutRows->index(row, 0).data().toString().trimmed();
    if (name.isEmpty()) {
        platform::messageBox(QStringLiteral("Please Select a player you would like to remove "
                                            "from the scout history"),
                             platform::Buttons::Ok, platform::Icon::Critical,
                             QStringLiteral("No Player Selected"), this);
        return;
    }
    const QString title = QStringLiteral("Remove player from history");
    if (platform::messageBox(QStringLiteral("Are you sure you would like to remove ") + name +
                                 QStringLiteral(" from the Scout History ?"),
                             platform::Buttons::YesNo, platform::Icon::Question, title,
                             this) != platform::Answer::Yes) {
        return;
    }
    // The row's own record goes, not the first of that name: two players may share one.
    const ScoutRemoval outcome = RemoveScoutReport(scoutRows->recordNumber(row));
    // On a failed write the table is left as it was; only a success refreshes it.
    if (outcome.failed) {
        platform::messageBox(QStringLiteral("The scout history file ") + Prefs().ScoutFile +
                                 QStringLiteral(" could not be written (") + outcome.error +
                                 QStringLiteral("), so ") + name +
                                 QStringLiteral(" stays in the scout history."),
                             platform::Buttons::Ok, platform::Icon::Critical, title, this);
        return;
    }
    ShowScoutHistory();
}

void ScoutHistory::grdScout_MouseDown(int column, double yTwips) {
    // Presses deeper than `kHeadingPressTwips` are ignored, and so are presses with no column.
    if (yTwips > kHeadingPressTwips || column < 0) {
        return;
    }
    bool descending = false;
    // Columns 0 to 2 share modes 5 and 6, and the other columns share modes 3 and 4. A press sorts
    // descending unless its group's mode already says descending. For example, from mode 0 a press
    // on column 1 gives descending and mode 6; a later press on column 0 then gives ascending and
    // mode 5.
    if (column <= 2) {
        descending = ScoutHistSortMode != 6;
        ScoutHistSortMode = descending ? 6 : 5;
    } else {
        descending = ScoutHistSortMode != 4;
        ScoutHistSortMode = descending ? 4 : 3;
    }
    // The current row keeps its place in the grid, whoever the sort puts there.
    const int row = grdScout->currentIndex().row();
    scoutRows->sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (row >= 0) {
        // The selection moves to the pressed column in the same row number.
        grdScout->setCurrentIndex(scoutRows->index(row, column));
    }
}

void ScoutHistory::BtnReturnToScout_Click() {
    // The scouting screen comes back as it was left, with no refresh of its lists.
    Scout::instance().show();
    hide();
}

void ScoutHistory::BtnReturnToMain_Click() {
    ShowMainMenu();
    hide();
}

// This order fixes the index of each skill in `ScoutFilter::Skills`.
std::array<QComboBox*, 11> ScoutHistory::skillLists() const {
    return {cboPA, cboCO, cboTA, cboRU, cboSH, cboDR, cboDH, cboOH, cboFL, cboST, cboCR};
}

std::array<QComboBox*, 13> ScoutHistory::filterLists() const {
    const auto skills = skillLists();
    // Position and Sign take slots 0 and 1, and the eleven skill lists fill slots 2 to 12.
    std::array<QComboBox*, 13> all{cboPos, cboSign};
    std::copy(skills.begin(), skills.end(), all.begin() + 2);
    return all;
}

ScoutFilter ScoutHistory::currentFilter() const {
    // Every list's current text is copied, "Any" included, so the stored filter matches what the
    // lists show.
    ScoutFilter filter;
    filter.Pos = cboPos->currentText();
    filter.Sign = cboSign->currentText();
    const auto skills = skillLists();
    for (int k = 0; k < 11; ++k) {
        filter.Skills[k] = skills[k]->currentText();
    }
    return filter;
}
