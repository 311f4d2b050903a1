#include "client/squad/forms/ScoutHistory.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "client/loading/model/ClientModel.h"
#include "client/orders/GameSettings.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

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
    grdScout->horizontalHeader()->setMinimumSectionSize(10);
    grdScout->verticalHeader()->setDefaultSectionSize(18);
    grdScout->setWordWrap(false);
    grdScout->setTextElideMode(Qt::ElideNone);  // names keep their trailing blanks
    grdScout->setStyleSheet(QStringLiteral("QTableView::item { padding: 0px 1px; }"));

    auto* filters = new QGridLayout;
    auto addFilter = [&](int column, const QString& caption, QComboBox* combo) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(combo);
        filters->addWidget(label, 0, column);
        filters->addWidget(combo, 1, column);
    };
    addFilter(0, QStringLiteral("Position"), cboPos);
    addFilter(1, QStringLiteral("Sign"), cboSign);
    const char* skillNames[11] = {"PA", "CO", "TA", "RU", "SH", "DR", "DH", "OH", "FL", "ST", "CR"};
    const auto skills = skillLists();
    for (int k = 0; k < 11; ++k) {
        addFilter(2 + k, QLatin1String(skillNames[k]), skills[k]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(grdScout, 1);
    resize(1040, 520);

    // The lists show the model's filter; whatever is chosen in them becomes the filter.
    for (QComboBox* list : filterLists()) {
        connect(list, &QComboBox::currentTextChanged, this,
                [this] { weeklyData().ScoutHistFilter = currentFilter(); });
    }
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
        for (int k = 0; k < 11; ++k) {
            skills[k]->setCurrentText(filter.Skills[k]);
        }
    }
    ShowScoutHistory();
}

void ShowScoutHistory() {
    ScoutHistory::instance().ShowScoutHistory();
}

void ScoutHistory::ShowScoutHistory() {
    QTableView& grid = *grdScout;
    static const int widths[ScoutHistoryGrid::ColumnCount] = {
        1420, 520, 1820, 400, 400, 300, 300, 300, 300, 300, 300, 300,
        300,  300, 300,  300, 300, 400, 400, 400, 350, 850, 850};
    scoutRows->showFiltered(weeklyData().ScoutHistFilter);
    // The widths above suit the original's small font; a column whose values need more room
    // grows so that nothing is clipped. The names' trailing blanks do not count.
    const std::array<QString, ScoutHistoryGrid::ColumnCount> longest = scoutRows->longestTexts();
    const QFontMetrics metrics(grid.font());
    grid.setColumnWidth(0, widths[0] / 15);
    for (int col = 1; col < ScoutHistoryGrid::ColumnCount; ++col) {
        const int needed = metrics.horizontalAdvance(longest[col]) + 6;
        grid.setColumnWidth(col, std::max(widths[col] / 15, needed));
    }
}

std::array<QComboBox*, 11> ScoutHistory::skillLists() const {
    return {cboPA, cboCO, cboTA, cboRU, cboSH, cboDR, cboDH, cboOH, cboFL, cboST, cboCR};
}

std::array<QComboBox*, 13> ScoutHistory::filterLists() const {
    const auto skills = skillLists();
    std::array<QComboBox*, 13> all{cboPos, cboSign};
    std::copy(skills.begin(), skills.end(), all.begin() + 2);
    return all;
}

ScoutFilter ScoutHistory::currentFilter() const {
    ScoutFilter filter;
    filter.Pos = cboPos->currentText();
    filter.Sign = cboSign->currentText();
    const auto skills = skillLists();
    for (int k = 0; k < 11; ++k) {
        filter.Skills[k] = skills[k]->currentText();
    }
    return filter;
}
