/*
 * Holds the results window's one report list. Form_Load creates it, with no columns. SetTable
 * swaps in new headings, widths and rows, and ShowResult titles the window and brings it forward.
 * Form_Load must run first, since SetTable and ShowResult use the list it creates.
 */
#include "client/squad/forms/CoachScr.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "client/files/GameSettings.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/squad/forms/SquadDialogs.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"

CoachScr& CoachScr::instance() {
    return platform::formInstance<CoachScr>();
}

void CoachScr::Form_Load() {
    RunFormLoadStep(*this);
    resize(platform::twipsToPixels(9465), platform::twipsToPixels(5070));
    lvwCoachRes = new QTreeWidget(this);
    lvwCoachRes->setObjectName(QStringLiteral("lvwCoachRes"));
    lvwCoachRes->setGeometry(TwipsRect(120, 240, 9255, 4665));
    lvwCoachRes->setRootIsDecorated(false);
    lvwCoachRes->setUniformRowHeights(true);
    lvwCoachRes->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwCoachRes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwCoachRes->header()->setStretchLastSection(false);
    // No columns until the first SetTable call gives them.
    lvwCoachRes->setColumnCount(0);
}

void CoachScr::SetTable(const QStringList& headings, const QList<int>& widths,
                        const QList<QStringList>& rows) {
    // Old rows are dropped before the column count changes, so no row from an earlier report
    // stays.
    lvwCoachRes->clear();
    lvwCoachRes->setColumnCount(static_cast<int>(headings.size()));
    lvwCoachRes->setHeaderLabels(headings);
    // Widths are given in twips and set by position. Columns past the end of `widths` keep their
    // default width.
    for (int c = 0; c < widths.size(); ++c) {
        lvwCoachRes->setColumnWidth(c, platform::twipsToPixels(widths.at(c)));
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& cells : rows) {
        items << new QTreeWidgetItem(cells);
    }
    lvwCoachRes->addTopLevelItems(items);
}

void CoachScr::ShowResult(const QString& caption) {
    setWindowTitle(caption);
    show();
    raise();
    activateWindow();
}
