#include "client/admin/forms/AdminLists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <memory>

#include "client/admin/AdminRules.h"
#include "client/model/ClientModel.h"

void FillList(QComboBox* list, const QStringList& rows) {
    // Qt chooses the first line added to an empty list and says so; a list filled by code has
    // no choice yet.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(rows);
    list->setCurrentIndex(-1);
}

void SelectRow(QComboBox* list, int row) {
    if (row < 0 || row >= list->count()) {
        return;
    }
    if (list->currentIndex() == row) {
        emit list->currentIndexChanged(row);
    } else {
        list->setCurrentIndex(row);
    }
}

void PutStoredText(QComboBox* list, const QString& field) {
    SelectRow(list, list->findText(TrimBlanks(field), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void PutStoredClubText(QComboBox* list, const QString& field) {
    const QString text = TrimBlanks(field);
    if (!weeklyData().ClubExportsRead && !text.isEmpty() &&
        list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        const QSignalBlocker quiet(list);
        list->addItem(text);
    }
    PutStoredText(list, field);
}

void PutStoredText(QLineEdit* box, const QString& field) {
    box->setText(TrimBlanks(field));
}

void ConnectChoice(QComboBox* list, QObject* context, std::function<void(int)> handler) {
    // A choice that moves the list reports the move first and the activation right after, in
    // the same turn of the event loop: the activation is then no second choice.
    auto moved = std::make_shared<bool>(false);
    QObject::connect(list, &QComboBox::currentIndexChanged, context,
                     [list, moved, handler](int row) {
                         *moved = true;
                         QTimer::singleShot(0, list, [moved] { *moved = false; });
                         handler(row);
                     });
    QObject::connect(list, &QComboBox::activated, context, [moved, handler](int row) {
        if (*moved) {
            *moved = false;
            return;
        }
        handler(row);
    });
}
