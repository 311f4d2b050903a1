#pragma once

#include <QWidget>

#include <array>

#include "client/files/AdminRecord.h"

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct PlayerRec;

// The weekly administration screen: one entry a week for each managed club, of fourteen kinds,
// checked and priced while it is made and kept in adm.vlm.
class Admin : public QWidget {
    Q_OBJECT
public:
    static Admin& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // The kind last chosen (an optAdmin index).
    int chosenKind() const { return SelectedKind; }

    // Stores the entry shown for the current club in its record of adm.vlm. Nothing while code
    // fills the screen. False, after telling the manager, when the file cannot be written.
    bool SaveAdminRecord();

    // The scout points the criteria on the screen leave club `index`, and those its stored entry
    // (read into AdminBuf) leaves it.
    void CheckPoints(int index);

    // Builds the weekly administration text from every club's stored entry, showing a box for
    // each entry refused. False, after saying so, when adm.vlm cannot be read.
    bool CreateLine();
    // The text the last CreateLine built.
    const QString& adminText() const { return AdminText; }

    // The handlers, each connected to the signal that fires for code as well as for the user.
    void optAdmin_Click(int index);
    void TeamList_Click(int index);
    void BtnReturnToMain_Click();
    void btnSaveAdmin_Click();
    void btnEmailAdmin_Click();
    void SSR_Pos_Click();
    void SSR_Int_Click();
    void SSR_Sign_Click();
    void SSR_Skill_Click(int index);
    void SSR_Min_Click(int index);
    void SSR_Max_Click(int index);
    void SCM_Team_Click(int index);
    void SSS_Opt_Click(int index);
    void SSS_Best_Click(int index);
    void SSS_Score_Click(int index);
    void SSS_Player_Click(int index);
    void TR_Team_Click(int index);
    void TR_Player_Click(int index);
    void SP_Player_Click(int index);
    void SP_Points_Click(int index);
    void LPO_Player_Click(int index);
    void LPO_Club_Click(int index);
    void LPO_Weeks_Change();
    void FTD_Dept_Click(int index);
    void FSC_Player_Click(int index);
    void FSC_Increase_Click(int index);
    void FSC_Decrease_Click(int index);
    void FPC_Player_Click(int index);
    void FPC_To_Click(int index);
    void DS_Swap_Click(int index);
    void CP_Position_Click(int index);
    void CP_Name_Change();
    void CP_Nation_Change();

private:
    // The screen's parts, built once by the load step.
    void BuildScoutReportRows(QGridLayout* grid, int& row);
    void BuildKindRows(QGridLayout* grid, int& row);
    void ConnectHandlers();
    QHBoxLayout* AddKindRow(QGridLayout* grid, int row, int kind);

    // At every load: no department swaps until a club is shown, the scout report's criteria
    // back to their first lines.
    void ClearClubLists();
    // The clubs of the week, in the club squads file's order.
    void ShowClubExports();
    // The current club's department swaps and player lists.
    void ShowClubReport();
    // The current club's stored entry, over every control's default.
    void ShowAdminEntry();
    void SetEntryDefaults();
    void PutStoredEntry(const AdminRec& r);

    // Sets option `kind` on, which runs optAdmin_Click when it was not on already.
    void chooseKind(int kind);
    // The skill changes and the target positions offered for a player; none without one.
    void OfferSkillChanges(const PlayerRec* player);
    void OfferPositions(const PlayerRec* player);
    // The squad player FSC_Player's line stands for; none when no line is chosen.
    const PlayerRec* SkillChangePlayer() const;
    void ValidateSkillChange(int stored);
    // A costed entry the club cannot pay for: the box, then the scout report chosen instead.
    void RefuseCost(const QString& cost);

    // The entry kind last chosen.
    int SelectedKind = 0;
    // The last scout points count and skill-change verdict, whichever mode made them.
    Integer ScoutPointsLeft = 0;
    QString ScoutPointsText;
    QString SkillChangeText;
    // The administration text last built.
    QString AdminText;

    QComboBox* TeamList = nullptr;  // the managed clubs, row i = club i
    QGroupBox* AdminFrame = nullptr;
    // The fourteen kinds of entry; an option's id in AdminGroup is its index.
    std::array<QRadioButton*, 14> optAdmin{};
    QButtonGroup* AdminGroup = nullptr;
    // 0 "Special Scout Report"
    QComboBox* SSR_Pos = nullptr;
    QComboBox* SSR_Int = nullptr;
    QComboBox* SSR_Sign = nullptr;
    std::array<QComboBox*, 6> SSR_Skill{};
    std::array<QComboBox*, 6> SSR_Min{};
    std::array<QComboBox*, 6> SSR_Max{};
    QLabel* SSR_PointsLeft = nullptr;
    // Every club of the week, in the club squads file's order.
    QComboBox* SCM_Team = nullptr;  // 1 "Scout a clubs matches"
    // 2 "Special Skill Spot"
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 2> SSS_Opt{};
    QButtonGroup* SSS_OptGroup = nullptr;
    QComboBox* SSS_Best = nullptr;
    QComboBox* SSS_Score = nullptr;
    QComboBox* SSS_Player = nullptr;
    // 3 "Trade Request"
    QComboBox* TR_Team = nullptr;
    QComboBox* TR_Player = nullptr;
    // 4 "Special Physio"
    QComboBox* SP_Player = nullptr;
    QComboBox* SP_Points = nullptr;
    QLabel* lblPhysioValue = nullptr;
    // 5 "Loaning Players out"
    QComboBox* LPO_Player = nullptr;
    QComboBox* LPO_Club = nullptr;
    QLineEdit* LPO_Weeks = nullptr;
    // 6 "Fast track departments"
    QComboBox* FTD_Dept = nullptr;
    QLabel* FTD_Caption = nullptr;
    // 7 "Force skill change"
    QComboBox* FSC_Player = nullptr;
    QComboBox* FSC_Increase = nullptr;
    std::array<QComboBox*, 3> FSC_Decrease{};
    QLabel* FSC_Help = nullptr;
    // 8 "Force position change"
    QComboBox* FPC_Player = nullptr;
    QComboBox* FPC_To = nullptr;
    QLabel* FPC_Help = nullptr;
    // 9 "Department Swap"
    QComboBox* DS_Swap = nullptr;
    // 10 "Create Player"
    QComboBox* CP_Position = nullptr;
    QLineEdit* CP_Name = nullptr;
    QLineEdit* CP_Nation = nullptr;

    QPushButton* btnSaveAdmin = nullptr;
    QPushButton* BtnReturnToMain = nullptr;
    QPushButton* btnEmailAdmin = nullptr;
};
