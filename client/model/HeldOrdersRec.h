#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "client/model/ClubRecords.h"
#include "client/model/SquadSheetRecords.h"

// The orders held aside at an end from outside, as the program holds them: client/files/HeldOrders
// reads and writes them.

struct HeldClubOrders {
    QString code;  // the club code, which names its orderform
    QString name;
    QStringList lines;  // the orderform's lines, in the file's order
    // The SHA-256 of the bytes of the club's orderform when the orders were held; empty when
    // there was none it could be taken of.
    QByteArray formDigest = {};
    // The program saved or removed the club's orderform after the orders were held: the form is
    // the manager's later choice, whatever its bytes.
    bool formSavedSince = false;
    // When this club's orders were held, where that is not the record's time; invalid otherwise.
    QDateTime heldAt = {};
    // The turn this club's orders were given in, where that is not the record's: ends from
    // outside while a journal held the week back may have held orders of two turns. None
    // otherwise.
    std::optional<QString> turn = {};
    // With `turn`: the week its load read, where the turn was held with one (weekKept).
    std::optional<TurnWeek> week = {};
    bool weekKept = false;
    // The fixtures the orders were given for (venue, competition and opponent; no orders), in
    // the club's order, which the lines' fixture blocks follow by number: a squad sheet sent
    // again may list other ones. None in a file of a release before this one.
    std::optional<std::vector<FixtureRec>> fixtures = {};
};

struct HeldOrdersRec {
    QString turn;  // the turn the orders were given in, as far as a club says no other
    // The week the load of that turn read, where the file keeps it (weekKept): orders held by a
    // release before this one carry none.
    std::optional<TurnWeek> week;
    bool weekKept = false;
    QDateTime heldAt;  // when the orders were held, as far as a club says no other time
    QList<HeldClubOrders> clubs;
    // Whether the clubs' form digests were taken: a file of version 1, written by an earlier
    // release, has none, and is written back as one.
    bool formsRecorded = true;
    // An auto turn was running, and was cut short: none of its choices is among the clubs'
    // orders. With this mark alone, and no club, the file says only that.
    bool autoTurnCutShort = false;

    // The file's turn with its week.
    RecordedTurn recordedTurn() const { return {turn, week, weekKept}; }
};
