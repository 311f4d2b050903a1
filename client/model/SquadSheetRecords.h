#pragma once

#include <QDate>
#include <QString>

#include <sys/types.h>

#include <optional>
#include <vector>

#include "client/model/ClubRecords.h"
#include "platform/TextFile.h"

// What a squad sheet gives once read, and the sheets Load Turn's check keeps for the load after
// its swap. Reading and parsing them is client/files/SquadSheet's.

// Why a sheet could not be read: the line (from 1; 0 for the file itself) and what is wrong.
struct SquadSheetError {
    int line = 0;
    QString reason;
};

// The week a turn identifier names, read as values: the date it begins with and, where it also
// carries "Turn" and a number, that number, which tells two turns of one date apart. Whatever else
// the game master writes after the date is no part of the week.
struct TurnWeek {
    QDate date;
    std::optional<int> number;
    bool operator==(const TurnWeek&) const = default;
};

// How one week stands to another (client/files/TurnWeek's CompareWeeks).
enum class WeekOrder {
    Same,  // one week, however each is spelt or dated within it
    Later,
    Earlier,
    Unsure,   // the dates and the turn numbers say different things
    Unknown,  // one of the two names no week that can be read
};

// A turn as the program records it once loaded: its identifier, and the week its load read from
// the sheets' turn line (none where the line named none). A release before this one recorded no
// week: `weekKept` is false then, and the week is read from the identifier.
struct RecordedTurn {
    QString id;
    std::optional<TurnWeek> week = {};
    bool weekKept = false;
    bool operator==(const RecordedTurn&) const = default;
};

// The turn squad sheets carry, as a load or a check takes it from the sheet that gives a load
// its turn: the identifier, the end of the turn line as it stands and the week the line names.
struct SheetsTurn {
    QString id;
    QString lineEnd;
    std::optional<TurnWeek> week;
};

struct ParsedSquadSheet {
    ClubRec club;    // figures, players and fixtures; no orders, no positions
    QString turnId;  // the turn identifier the sheet carries
    // The end of its turn line as it stands, blanks after it kept: the identifier as releases
    // before this one cut it.
    QString turnLineEnd;
    // The week its turn line names; none when the line names none that can be read.
    std::optional<TurnWeek> week;
};

// One file of a folder's squad sheets as read: its lines and the sheet they give, or why they
// give none.
struct SquadSheetRead {
    std::optional<platform::TextLines> lines;
    std::optional<ParsedSquadSheet> sheet;
    SquadSheetError error;
};

// A file as the system knows it apart from its name: a file of another identity, or one written
// since, is not the same file. The change time is moved on by every write, whatever the
// modification time is set back to, and by a rename too: a sheet kept through a rename of our own
// takes the change time the rename gave it.
struct SquadSheetIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const SquadSheetIdentity&) const = default;
};

// The squad sheets Load Turn's check read from the new week's archive, each with what tells that
// it is still the same file, for the load after the swap, which renames them into Squadsheets, to
// take as they were read rather than reading and parsing them again.
struct CheckedSquadSheets {
    struct Sheet {
        QString path;  // where it was read
        SquadSheetIdentity identity;
        SquadSheetRead read;
    };
    std::vector<Sheet> sheets;
};
