#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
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

private:
    QLabel* Background = nullptr;   // the screen's background picture
    QComboBox* TeamList = nullptr;  // the managed clubs, row i = club i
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
};

// The one-to-one instructions in the order of SquadScr.lstOneToOne.
const QStringList& OneToOneInstructions();
