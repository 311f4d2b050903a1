#pragma once

#include <QObject>

#include <array>

#include "viewer/players/PlayerFilters.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeView;
class PlayerTotals;
class TacticTotals;
struct SkillsHistory;
struct TradeHistory;

// The filter boxes of the "Players" tab with their "Clear" button, and the legend of the skills
// grid: controls of the main window that the player records fill and read.
class PlayerSections : public QObject {
public:
    // The boxes and "Clear" go into `filters`, beside its "Refresh"; the legend into `skills`
    // under its grid.
    PlayerSections(QWidget* owner, QGroupBox* filters, QGroupBox* skills);

    QPushButton* clearButton() const { return btnPlayClear; }
    // Every box but the performance bands, in the order a new player empties them.
    QList<QComboBox*> emptiedBoxes() const;
    // The performance bands, entries fixed.
    QComboBox* perfBox() const { return plyPerf; }

    PlayerResultFilters resultFilters() const;
    PlayerGameFilters gameFilters() const;
    // Fills each box that has no entries and shows its first; a filled box keeps its entries
    // and the user's choice.
    void fill(const PlayerFilterEntries& entries);
    // Every box on its first entry.
    void clear();

private:
    QComboBox* plyOpponent = nullptr;
    QComboBox* plyTeam = nullptr;
    QComboBox* plyLeague = nullptr;
    QComboBox* plyTactic = nullptr;
    QComboBox* plyOppTactic = nullptr;
    QComboBox* plyForm = nullptr;
    QComboBox* plyOppForm = nullptr;
    QComboBox* plyPerf = nullptr;
    QComboBox* plyOppPlay = nullptr;
    QComboBox* plyVenue = nullptr;
    QComboBox* plyGoals = nullptr;
    std::array<QComboBox*, 4> plyPlay{};
    QPushButton* btnPlayClear = nullptr;
    std::array<QLabel*, 5> legend{};  // Label3 .. Label7
};

// The sections' lists, each rebuilt whole while hidden (the caller shows them).
void ShowTacticTotals(QTreeView* view, const TacticTotals& totals);
void ShowPlayerTotals(QTreeView* view, const PlayerTotals& totals, bool isKeeper, double position,
                      double skill);
void ShowGoalTotals(QTreeView* view, const PlayerTotals& totals);
void ShowSkillsGrid(QTableWidget* grid, const SkillsHistory& history);
void ShowTradeHistory(QTreeView* view, const TradeHistory& history);
