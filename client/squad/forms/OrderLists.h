#pragma once

#include <QList>

#include "client/orders/OrderViews.h"

class QListWidget;

// Appends order lines to a list, each row carrying its kind code (Qt::UserRole) when it has one.
void AppendOrderLines(QListWidget& list, const QList<OrderLine>& lines);

// Refills a list with every club of the week's club squads file, each row carrying its
// section number from 1 (Qt::UserRole).
void ShowClubExportList(QListWidget& list);
