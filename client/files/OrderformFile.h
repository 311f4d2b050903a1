#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "client/model/ClubRecords.h"
#include "platform/TextFile.h"

// The orderform: one text file per managed club in `Orderform`, named by the club code, holding
// every order of the week as key and value lines. The game master processes it and the client
// reads it back at every load.

// The orderform's 39 number keys of a fixture block, in the order the file holds them, each
// with the fixture field it carries. The writer and the reader walk the same table.
struct FixtureNumberKey {
    const char* key;
    Integer& (*field)(FixtureRec&);
};

const std::array<FixtureNumberKey, 39>& FixtureNumberKeys();

// The key of the main tactic, which the file holds plus 1.
inline constexpr char kTacticsKey[] = "Tactics:";
// The last key of a fixture block.
inline constexpr char kLastFixtureKey[] = "What To Do If Winning2:";

// True for the in-match change tactics, which the file holds with 1 written as 0.
bool IsChangeTacticKey(const FixtureNumberKey& key);

// The file of a club's orderform in the program folder's `Orderform`.
// A key line as the reader and every other reader of a saved form take it: blanks after the key
// (a hand edit, an editor that pads lines) are no part of it, so that the key's value is still
// read rather than the line passed over.
QStringView OrderformKey(QStringView line);

QString OrderformPath(const QString& clubCode);

// The lines of a club's orderform, in the file's order.
QStringList OrderformLines(const ClubRec& club);

// The name a team-sheet slot's player goes under: the bare name taken from a pitch marker's
// caption, nothing for an empty marker.
QString SlotPlayerName(const QString& label);

// An order of a club's orderform that named a player whom the club's squad no longer lists at
// all (a game master's corrected sheet may drop one): what the order was, and the player.
struct OrderOfPlayerGone {
    QString order;  // "the team sheet of fixture 2", "a coaching order", "a player move"...
                    // (a player is named "in" it)
    QString player;
};

// Puts the orders saved in a club's orderform back into the club record being built from its
// squad sheet. Players of the club's own squad who have left it, or who are no longer available
// for their kind of order, are dropped; those dropped because the squad no longer lists them are
// added to `gone` when it is given. Entries the reader cannot make sense of are passed over; the
// rest of the file is still read. False when the file cannot be opened.
bool ReadOrderform(ClubRec& club, const QString& path, QList<OrderOfPlayerGone>* gone = nullptr);

// The same for the file's lines.
void ReadOrderformLines(ClubRec& club, const platform::TextLines& lines,
                        QList<OrderOfPlayerGone>* gone = nullptr);
void ReadOrderformLines(ClubRec& club, const QStringList& lines,
                        QList<OrderOfPlayerGone>* gone = nullptr);

// Places the outfield slots 2 to 11 of a fixture where the pitch grid's markers stand now, as a
// fixture without orders is placed.
void SetDefaultFixturePositions(FixtureRec& fixture);

// Whether two fixtures are one match: the same venue, competition and opponent, blanks around
// them and letter case aside.
bool IsSameMatch(const FixtureRec& fixture, const FixtureRec& other);

// Whether a fixture holds orders given for it: a player on its team sheet or any of its choices
// made. Positions alone are none: every fixture gets them.
bool HoldsFixtureOrders(const FixtureRec& fixture);

// A fixture as the squad sheet lists it: "Away versus Northbridge United in the Premier
// Division".
QString SheetFixtureLine(const FixtureRec& fixture);

// The orders of the fixtures `given` (a club's fixtures as its orders were given, each with them)
// moved onto the fixtures `now` (the club's fixtures as a squad sheet sent again lists them): each
// fixture of `now` takes the orders of the fixture of `given` of the same match, or, with none,
// stays as the sheet gives it, placed as a fixture without orders is. The fixtures of `given`
// whose match `now` no longer lists and that held orders go into `notKept` when it is given.
std::vector<FixtureRec> FollowFixtures(const std::vector<FixtureRec>& given,
                                       const std::vector<FixtureRec>& now,
                                       std::vector<FixtureRec>* notKept = nullptr);

// Whether `now` lists the matches of `given` in the same order, so that orders given by fixture
// number stay on their matches.
bool SameFixtureList(const std::vector<FixtureRec>& given, const std::vector<FixtureRec>& now);

// Reads the orderform `lines`, written for the fixtures `given`, into `club`, whose fixtures its
// squad sheet gives: each fixture's orders go to the club's fixture of the same match
// (FollowFixtures). The fixtures of `given` whose match the club no longer has and that held
// orders go into `notKept`; orders of players gone into `gone`, as ReadOrderformLines says.
void ReadOrderformForFixtures(ClubRec& club, const platform::TextLines& lines,
                              const std::vector<FixtureRec>& given,
                              std::vector<FixtureRec>& notKept,
                              QList<OrderOfPlayerGone>* gone = nullptr);
