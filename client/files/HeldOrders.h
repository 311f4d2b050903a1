#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

#include "client/model/HeldOrdersRec.h"

// The orders held aside, `.unsaved-orders` in the game folder: the orders the program held
// unsaved when it was ended from outside (a signal, the display gone), written there instead of
// being lost, and never over the orderforms. The next start offers them back as the orderforms
// of the turn they were given in. It holds a JSON object: the turn, when the orders were held,
// and for each managed club its code, its name, its orderform's lines as the orderform writer
// writes them, and how its orderform stood then (since version 2), so that the offer can tell
// the forms saved after the orders were held. Two marks may stand in it: that an auto turn was
// running when the program was ended, its clubs then as they were before the run (none when
// nothing was unsaved before it), and, per club, that the program saved or removed the club's
// orderform after the orders were held. A club whose orders were held at an earlier end than the
// file's time (a later end kept them, as they still waited to be offered) carries that time, and
// the turn they were given in where it is not the file's. Each turn stands with the week its load
// read ("week", as client/files/TurnWeek writes it), which a release before this one left out, and
// each club's orders with the fixtures they were given for ("fixtures": venue, competition and
// opponent of each, in the club's order), which a release before this one left out too.
namespace HeldOrders {
inline constexpr const char* kFileName = ".unsaved-orders";
}  // namespace HeldOrders

// The path of the file in the program folder, as the program spells it: finding that nothing is
// there costs one look, as every start makes it.
QString HeldOrdersPath();

// True for a club code that can stand as a file's name in a folder: not empty, no '/' or '\',
// not "." or "..", no control character.
bool IsPlainFileName(const QString& name);

// A digest as our own files keep it (the orders held aside, Load Turn's journal): its 64
// hexadecimal digits in small letters, or null for none.
QJsonValue DigestJson(const QByteArray& digest);
// Reads DigestJson back into `digest`: false for anything else, and for null unless `mayBeNone`.
bool ReadDigestJson(const QJsonValue& value, QByteArray& digest, bool mayBeNone = true);

// How the orderform at `path` stands, as orders held aside record it: the SHA-256 of its bytes,
// empty when there is none whose bytes can be read.
QByteArray OrderformDigest(const QString& path);

// The file's bytes for `record`.
QByteArray HeldOrdersBytes(const HeldOrdersRec& record);

// When the orders of `club` in `record` were held.
QDateTime HeldAt(const HeldOrdersRec& record, const HeldClubOrders& club);

// The turn the orders of `club` in `record` were given in.
QString HeldTurn(const HeldOrdersRec& record, const HeldClubOrders& club);
// The same with its week, where the file keeps one.
RecordedTurn HeldTurnRecord(const HeldOrdersRec& record, const HeldClubOrders& club);
// Gives the orders of `club`, or the file's, the turn `turn` with its week.
void SetHeldTurn(HeldClubOrders& club, const RecordedTurn& turn);
void SetHeldTurn(HeldOrdersRec& record, const RecordedTurn& turn);

// Writes the file at `path` whole or not at all; false with the system's reason.
bool WriteHeldOrders(const QString& path, const HeldOrdersRec& record, QString* error = nullptr);

// The orders held at `path`. The file is outside input by the time it is read, so only what the
// writer writes is taken: a plain file (no link, no pipe) of at most a few megabytes, this
// program's kind, version 1 or 2, a turn no longer than any turn, a valid time, one to a hundred
// clubs (or none, with the mark of an auto turn cut short) each with a code that is a plain file
// name (no two one by ClubCodeKey), a name, at most 20,000 lines of text none of which holds a
// line break, and in version 2 its form's digest or none; each mark, when it is there, true;
// a club's own time, when it is there, a valid time; its fixtures, when they are there, at most a
// hundred, each three texts of at most 1000 characters. Anything else: none, with what is wrong in
// `error`. A club's own turn that is not the text of a turn is passed over, as a release before
// it passed over the key: the club's orders are then of the file's turn.
std::optional<HeldOrdersRec> ReadHeldOrders(const QString& path, QString* error = nullptr);
