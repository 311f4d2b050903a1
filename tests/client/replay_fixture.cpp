/*
 * Reads what the replay window shows: the first visible top-level widget whose object name begins
 * with "frmSplash", and the texts in a table's first column.
 */
#include "replay_fixture.h"

#include <QApplication>
#include <QTableWidget>
#include <QWidget>

QWidget* shownPopup() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Top-level widgets are checked in the order the application lists them, and a hidden one
        // is passed over.
        if (w->isVisible() && w->objectName().startsWith(QStringLiteral("frmSplash"))) {
            return w;
        }
    }
    return nullptr;
}

QStringList gridRows(const QTableWidget* grid) {
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* item = grid->item(r, 0);
        rows << (item ? item->text() : QString());
    }
    return rows;
}
