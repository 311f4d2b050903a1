#pragma once

#include <QWidget>

#include <array>

#include "client/squad/SquadOrders.h"
#include "client/squad/forms/PortraitBox.h"

class BackgroundLabel;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace platform {
class UpDown;
}

class SquadScr : public QWidget {
    Q_OBJECT
public:
    static SquadScr& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // The selected filter options (0 when none is selected).
    int positionFilter() const;
    int ageFilter() const;

    void TeamList_Click(int index);
    void btnPos_Click(int Index);
    void btnTeam_Click(int Index);

    // The current club's part of the club report: the squad table under the filters with its
    // coaching marks, the coaching summary and the physio points.
    void ShowClubReport();
    // The club's squad orders, rebuilt in this order: coaching, physio, player moves, the
    // one-to-one talk.
    void ShowOrders();
    void AddCoachingLines();
    void AddPhysioLines();
    void AddPlayerMoveLines();
    void AddOneToOneLine();

    // A press on the table's heading row, `yTwips` below its top: sorts the player rows by the
    // column, text columns and numeric columns each toggling between descending and ascending;
    // never column 0, and nothing for a press deeper than 210 twips.
    void grdSquad_MouseDown(int column, double yTwips);
    // The clicked player's details and portrait.
    void grdSquad_Click();
    // Draws the portrait of the player ActPlayer names, and leaves his bare name there.
    void ShowPlayer();

    void btnAction_Click(int Index);
    void BtnRemove_Click();
    void btnCoach_Click();
    void btnYouth_Click();
    void btnPhysio_Click();
    void btnOneToOne_Click();
    // The club's coaching history in the results window.
    void BtnHist_Click();
    // The comparison window for the table's selected player.
    void btnSkill_Click();
    void BtnReturnToMain_Click();
    // Prints the club's squad sheet on the printer the manager chooses.
    void BtnPrint_Click();
    void Command2_Click();
    void Command3_Click();

private:
    void buildOrderControls();
    void connectOrderButtons();
    // The squad number of the table's selected player, 0 when the row names nobody; ActPlayer
    // takes his name.
    int selectedPlayer();
    PlayerRec selectedPlayerRec();
    void coach(bool youth);
    // Shows a refusal, or takes an accepted order into the order views.
    void report(const Outcome& outcome);

    BackgroundLabel* Background = nullptr;  // the screen's background picture
    QComboBox* TeamList = nullptr;          // the managed clubs, row i = club i
    // The squad table: the club report fills it, one row per player the filters let through.
    QTableWidget* grdSquad = nullptr;
    QPlainTextEdit* CoachText = nullptr;    // the coaching departments' levels
    QPlainTextEdit* txtOtherDet = nullptr;  // the selected player's details
    QLineEdit* txtPhysio = nullptr;         // physio points to give at the next physio order
    platform::UpDown* UpDownPhysio = nullptr;
    // Position filter: 0 "All", 1 "Gkp", 2 "Def", 3 "Mid", 4 "Str".
    std::array<QRadioButton*, 5> btnPos{};
    // Age filter: 0 "All Ages", 1 "Seniors", 2 "Youth".
    std::array<QRadioButton*, 3> btnTeam{};
    QButtonGroup* btnPosGroup = nullptr;
    QButtonGroup* btnTeamGroup = nullptr;
    // The club's squad orders, each row carrying its kind code (Qt::UserRole).
    QListWidget* lstActions = nullptr;
    // The eleven one-to-one instructions; a one-to-one order stores its row + 1.
    QListWidget* lstOneToOne = nullptr;
    QLabel* Label4 = nullptr;  // the coaching colours' legend
    PortraitBox portrait;
    QLabel* PortLabel = nullptr;
    // Player moves: 0 transfer list, 1 computer buyer, 2 another club, 3 secret listing,
    // 4 contract offer, 5 the player's details by e-mail.
    std::array<QPushButton*, 6> btnAction{};
    QPushButton* btnCoach = nullptr;
    QPushButton* btnYouth = nullptr;
    QPushButton* btnPhysio = nullptr;
    QPushButton* btnOneToOne = nullptr;
    QPushButton* BtnRemove = nullptr;
    QPushButton* BtnHist = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* btnSkill = nullptr;
    QPushButton* BtnReturnToMain = nullptr;
    QPushButton* Command2 = nullptr;  // "Save Orderform"
    QPushButton* Command3 = nullptr;  // "Send Orderform"
    // The table's last sort: 6 text descending, 5 text ascending, 4 numeric descending,
    // 3 numeric ascending, 0 none yet. A refill keeps it.
    int SquadSortMode = 0;
    // The heading of the column selected at the last coach order, empty when not a skill.
    QString CoachSkillName;
};

// The one-to-one instructions in the order of SquadScr.lstOneToOne.
const QStringList& OneToOneInstructions();
