/*
 * Builds the club history list once when the form loads and refills it on each ShowItems call.
 * Column widths are held in twips and turned into pixels at 15 to one. They serve as each column's
 * first width and then as its least width once the columns are fitted to their texts. The window
 * only grows to fit the columns and never shrinks.
 */
#include "client/stats/forms/History.h"

#include <QHeaderView>
#include <QLayout>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "client/files/GameSettings.h"
#include "client/screens/forms/ScreenControls.h"
#include "platform/ShortDate.h"
#include "platform/gui/FormRegistry.h"

namespace {

// Integer division: 1000 twips give 66 pixels, 2000 give 133 and 2100 give 140.
constexpr int kTwipsPerPixel = 15;

struct Column {
    const char* heading;
    int widthTwips;
};

// Column 0 holds the sort key and stays hidden.
constexpr Column kColumns[] = {
    {"", 0},          {"Date", 1000},      {"Competition", 2000}, {"Finish", 2000},
    {"Points", 1000}, {"Champions", 2100}, {"Points", 1000},
};

}  // namespace

History& History::instance() {
    return platform::formInstance<History>();
}

// The first size is the sum of the columns plus 40: 66+133+133+66+140+66 = 604 pixels, so the
// window starts 644 wide.
void History::Form_Load() {
    RunFormLoadStep(*this);
    lvwHistory = new QTreeWidget(this);
    lvwHistory->setObjectName(QStringLiteral("lvwHistory"));
    lvwHistory->setRootIsDecorated(false);
    lvwHistory->setUniformRowHeights(true);
    lvwHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwHistory->header()->setStretchLastSection(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(lvwHistory);
    int width = 0;
    for (const Column& c : kColumns) {
        width += c.widthTwips / kTwipsPerPixel;
    }
    resize(width + 40, 360);
}

void History::ShowItems(const QString& clubName, const std::vector<HistoryItem>& items) {
    setWindowTitle(QStringLiteral(" Club history of ") + clubName);
    lvwHistory->hide();
    lvwHistory->clear();
    QStringList headings;
    for (const Column& c : kColumns) {
        headings << QString::fromLatin1(c.heading);
    }
    lvwHistory->setColumnCount(headings.size());
    lvwHistory->setHeaderLabels(headings);
    // headings has one entry per kColumns entry, so kColumns[i] stays in range.
    for (int i = 0; i < headings.size(); ++i) {
        lvwHistory->setColumnWidth(i, kColumns[i].widthTwips / kTwipsPerPixel);
    }
    lvwHistory->setColumnHidden(0, true);
    QList<QTreeWidgetItem*> rows;
    for (const HistoryItem& item : items) {
        // The texts follow kColumns: the hidden sort key first, and the champions' points under
        // the second "Points".
        rows << new QTreeWidgetItem(QStringList{item.SortKey, platform::shortDate(item.Date),
                                                item.Competition, item.Finish, item.Points,
                                                item.Champions, item.ChampionPoints});
    }
    lvwHistory->addTopLevelItems(rows);
    lvwHistory->show();
    // The widths suit the texts of the original fonts; a longer date form or a larger font
    // widens a column rather than cutting its texts short.
    int total = 0;
    // Starts at 1, so the hidden sort-key column is neither resized nor counted in the total.
    for (int i = 1; i < headings.size(); ++i) {
        lvwHistory->resizeColumnToContents(i);
        const int least = kColumns[i].widthTwips / kTwipsPerPixel;
        if (lvwHistory->columnWidth(i) < least) {
            lvwHistory->setColumnWidth(i, least);
        }
        total += lvwHistory->columnWidth(i);
    }
    // The room needed beyond the columns: the layout's side margins, the list's frame on both
    // sides and a vertical scroll bar's width, so that the columns still fit when the bar shows.
    const QMargins margins = layout()->contentsMargins();
    const int frame = margins.left() + margins.right() + 2 * lvwHistory->frameWidth() +
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Widens only, and keeps the current height.
    if (total + frame > width()) {
        resize(total + frame, height());
    }
}
