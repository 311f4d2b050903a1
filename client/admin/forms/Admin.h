#pragma once

#include <QWidget>

#include <array>

#include "client/admin/AdminRecord.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class Admin : public QWidget {
    Q_OBJECT
public:
    static Admin& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // The chosen kind (optAdmin index), 0 when none is chosen.
    int chosenKind() const;
    void chooseKind(int kind);

    // Stores the entry shown for the current club in its record of adm.vlm. False, after telling
    // the manager, when the file cannot be written.
    bool SaveAdminRecord();

    void TeamList_Click(int index);
    void TR_Team_Click(int index);

private:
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

    QComboBox* TeamList = nullptr;  // the managed clubs, row i = club i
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
    // Every club of the week, in the club squads file's order.
    QComboBox* SCM_Team = nullptr;  // 1 "Scout a clubs matches"
    // 2 "Special Skill Spot"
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
};
