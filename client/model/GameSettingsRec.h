#pragma once

#include <QString>

#include <array>

#include "client/model/ClubRecords.h"

// The game settings the game master supplies in game.ini: the client only reads them.
struct GameSettingsRec {
    QString GameName;
    Integer Charset = 0;
    QString CurrencySymbol;
    QString ShortGameName;
    QString GameMasterEmail;
    std::array<QString, 9> LeagueNames;       // 30 characters each, trailing blanks kept
    std::array<QString, 9> LeagueShortNames;  // 8 characters each
    bool Read = false;                        // true once game.ini has been read into this record
};

// The running program's game settings, kept by the client model.
GameSettingsRec& gameSettings();
