#pragma once

#include <QString>

#include <array>

#include "client/model/ClubRecords.h"

// One club's weekly administration entry as adm.vlm stores it: record n belongs to club n - 1.
// Text fields hold the text of the Admin control of the same name; a record never written reads
// as zeros, so its texts are NUL characters.
struct AdminRec {
    Integer Kind = 0;  // the chosen optAdmin index, 0 to 13
    QString SSR_Pos, SSR_Int, SSR_Sign;
    std::array<QString, 6> SSR_Skill, SSR_Min, SSR_Max;
    QString SCM_Team;
    Integer SSS_Opt = 0;
    QString SSS_Best, SSS_Score, SSS_Player, TR_Team, TR_Player, SP_Player, SP_Points, LPO_Player,
        LPO_Club, LPO_Weeks, FTD_Dept, FSC_Player, FSC_Increase;
    std::array<QString, 3> FSC_Decrease;
    QString FPC_Player, FPC_To, DS_Swap, CP_Position, CP_Name, CP_Nation;
};

// The one record buffer the administration screen loads into and saves from.
AdminRec& AdminBuf();
