#pragma once

#include <QList>
#include <QModelIndex>

#include "client/orders/OrderViews.h"

class QListView;
class QListWidget;
class QRect;
class QWidget;

// Appends order lines to a list, each row carrying its kind code (Qt::UserRole) when it has one.
void AppendOrderLines(QListWidget& list, const QList<OrderLine>& lines);

// A list named `name` on `screen` of every club of the week's club squads file, each row carrying
// its section number from 1 (Qt::UserRole); it follows the file as it is read again.
QListView* AddClubExportList(QWidget& screen, const char* name, const QRect& geometry);

// The line chosen in such a list: its current line when that is selected, else none.
QModelIndex ChosenLine(const QListView& list);
