#pragma once

#include <QString>
#include <QStringView>

#include <optional>

#include "client/model/SquadSheetRecords.h"

// The week a squad sheet's turn line names, and how two weeks stand to each other. A turn
// identifier is the last 22 characters of the line, and it begins with the week's date; a turn
// past 99, or words the game master puts after the date, cut that date short, so the week is read
// from the line once and kept as read from then on, never read again from the identifier.

// The week a turn line names: the date its identifier (the line's last 22 characters, blanks
// after them aside, the whole line when shorter) begins with, stars and blanks before it aside and
// a date the cut at 22 characters runs through read whole; where the identifier begins with no
// date, the first date of the line. Dates are day/month/year, one or two digits for day and month,
// a year of four digits or of two meaning 20YY. The turn's number is that of the first "Turn"
// after the date that is followed by one, blanks, letter case and a digit run against it aside.
// None when no date can be read.
std::optional<TurnWeek> ReadTurnLineWeek(QStringView line);

// The week of the first date anywhere in `text`, with the number of a "Turn" after it; none when
// it holds no date.
std::optional<TurnWeek> ReadTurnWeek(QStringView text);

// The week a turn identifier recorded by a release that kept no week names: the date it begins
// with, stars and blanks before it aside, and the number of a "Turn" after it. None when it
// begins with no date.
std::optional<TurnWeek> ReadTurnIdWeek(const QString& turnId);

// How the week `other` stands to `week`. Where both carry a turn number, the same number dated
// within six days is the same week (a game master's run that corrects it a day later); a later
// number dated later or on the same day is a later week, an earlier number an earlier one; where
// dates and numbers disagree (an earlier date with a later number, or the same number more than
// six days away) the weeks are Unsure. Otherwise the dates alone tell, but for dates apart by
// fewer than seven days, which are Unsure.
WeekOrder CompareWeeks(const TurnWeek& week, const TurnWeek& other);
// Both weeks known and the same by CompareWeeks.
bool IsSameWeek(const std::optional<TurnWeek>& week, const std::optional<TurnWeek>& other);

// How the week of the squad sheets' turn `sheets` stands to the turn `recorded`, as the program
// recorded it once loaded: by the weeks as their loads read them. A turn recorded by a release
// that kept no week is the sheets' week where RecordedTurnNamesWeek says so, and otherwise has the
// week its identifier begins with. Unknown where either gives no week.
WeekOrder JudgeRecordedTurn(const RecordedTurn& recorded, const SheetsTurn& sheets);

// Whether the turn `recorded` is the week of the sheets' turn `sheets`, where nobody is asked (the
// start, the orders held aside, the refresh): the same week, or, where no week tells, the same
// identifier, blanks around it aside.
bool RecordedTurnIsWeek(const RecordedTurn& recorded, const SheetsTurn& sheets);

// Whether the turn identifier `recorded`, recorded by a release that kept no week, names the week
// of the squad sheets' turn `sheets`: the same identifier, blanks around it aside; the end of their
// turn line as an earlier release cut it, blanks after it kept; an identifier whose week is the
// same (CompareWeeks); or, where both carry a turn number, one whose date lost its first digits to
// the cut at 22 characters and that reads as the same week with the day of the sheets' date.
bool RecordedTurnNamesWeek(const QString& recorded, const SheetsTurn& sheets);

// Whether the turn identifier `turnId` may be the turn whose line gave `week`, as far as the
// identifier itself tells: the first date it holds (or the date the cut at 22 characters ran
// through, read whole) is the week's, with the same turn number where both carry one; for no
// week, it holds no date. An identifier without a date fits no week but none.
bool TurnIdFitsWeek(const QString& turnId, const std::optional<TurnWeek>& week);

// A week as the program writes it into its own files: "2026-06-19 turn 24", "2026-06-19", or
// "none" for a turn whose line gave no week.
QString WeekText(const std::optional<TurnWeek>& week);
// Reads WeekText back: the week, none for "none"; false where the text is neither.
bool ReadWeekText(QStringView text, std::optional<TurnWeek>& week);

// A turn with its week in one text, as the release that first kept the week wrote it into the
// statistics' record of refreshed weeks: "19/06/2026 Turn 24 VDL [week 2026-06-19 turn 24]". Read
// back, a text without the week (written by a release before that one) is a turn whose week was
// not kept.
QString TurnWithWeekText(const QString& id, const std::optional<TurnWeek>& week);
RecordedTurn ReadTurnWithWeekText(const QString& text);

// A week as a box names it: "the week of 19/06/2026" in the user's short date, with "turn 24" where
// it carries a number.
QString WeekShown(const TurnWeek& week);
