#include "client/squad/forms/OrderLists.h"

#include <QListWidget>

#include "client/loading/model/ClientModel.h"

void AppendOrderLines(QListWidget& list, const QList<OrderLine>& lines) {
    for (const OrderLine& line : lines) {
        auto* item = new QListWidgetItem(line.text, &list);
        if (line.kind != 0) {
            item->setData(Qt::UserRole, line.kind);
        }
    }
}

void ShowClubExportList(QListWidget& list) {
    list.clear();
    int section = 0;
    for (const ClubExportRec& club : weeklyData().ClubExports) {
        auto* item = new QListWidgetItem(club.ClubName, &list);
        item->setData(Qt::UserRole, ++section);
    }
}
