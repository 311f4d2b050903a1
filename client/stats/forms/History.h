#pragma once

#include <QWidget>

#include <vector>

#include "client/stats/ClubHistory.h"

class QTreeWidget;

// The club history window: the current club's seasons, titles and cup finals. It opens beside
// the main menu and is rebuilt from the statistics database on every click of the main menu's
// "Show Club History".
class History : public QWidget {
    Q_OBJECT
public:
    static History& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // Puts the caption for `clubName`, the seven columns afresh and one row per item.
    void ShowItems(const QString& clubName, const std::vector<HistoryItem>& items);

private:
    QTreeWidget* lvwHistory = nullptr;  // the history list, one row per season or final
};
