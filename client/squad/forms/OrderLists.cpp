/*
 * Helpers the squad order screens share: appending order lines to a list widget, making a
 * read-only club list over its own model, and reading which line of such a list is chosen.
 */
#include "client/squad/forms/OrderLists.h"

#include <QListView>
#include <QListWidget>

#include "client/squad/ClubExportList.h"

void AppendOrderLines(QListWidget& list, const QList<OrderLine>& lines) {
    for (const OrderLine& line : lines) {
        auto* item = new QListWidgetItem(line.text, &list);
        // Kind 0 stores nothing, so such rows hold an invalid QVariant under Qt::UserRole.
        if (line.kind != 0) {
            item->setData(Qt::UserRole, line.kind);
        }
    }
}

QListView* AddClubExportList(QWidget& screen, const char* name, const QRect& geometry) {
    auto* list = new QListView(&screen);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(geometry);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformItemSizes(true);
    // The model is parented to the view and deleted with it.
    list->setModel(new ClubExportList(list));
    return list;
}

QModelIndex ChosenLine(const QListView& list) {
    const QModelIndex line = list.currentIndex();
    return line.isValid() && list.selectionModel()->isSelected(line) ? line : QModelIndex();
}
