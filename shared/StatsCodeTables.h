#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

#include "shared/TextBetween.h"

// The statistics code tables: the texts of the small numbers the statistics database stores
// (competitions, rounds, tactics, goal types, skills, league tables, formations, positions) and
// the lookups that turn the texts of the weekly files and match reports into those numbers.
//
// Every table is indexed by the stored number; an index without an entry holds the empty text.
// Every search runs through its indexes in ascending order and stops at the first match, so the
// order of the entries decides overlaps ("European Cup" before "European Cup KO", "half volley"
// before "volley").

// The program whose texts the tables hold. The statistics viewer shows four texts of its own:
// competition 1 "Spanish Premier", tactic 0 "All", formation 0 "All" and formation 16
// "? - ? - ?"; everything else is the same in both programs.
enum class StatsProgram { Orderform, Tallyview };

struct StatsCodeTables {
    std::array<QString, 11> SkillCodes;        // 1 to 10
    std::array<QString, 51> CompetitionNames;  // 1 to 50; 50 is "Unknown"
    std::array<QString, 30> RoundNames;        // 1 to 29
    std::array<QString, 24> TacticNames;       // 0 to 23
    std::array<QString, 22> GoalTypeNames;     // 1 to 21; 21 is "Unknown"
    std::array<QString, 11> LeagueTableNames;  // 1 to 9
    std::array<QString, 17> FormationNames;    // display texts of the codes 0 to 16
};

// Fills the tables of `program` once (later calls only return them). Every lookup below that
// depends on the four texts the programs hold differently takes the program; the others read
// texts both programs share.
const StatsCodeTables& InitStatsTables(StatsProgram program = StatsProgram::Orderform);

// The tables of `program`.
const StatsCodeTables& StatsTables(StatsProgram program = StatsProgram::Orderform);

// The match-report texts of the formation codes 1 to 15 ("4  4  2" is code 2); 0 and 16 empty.
const std::array<QString, 17>& ReportFormationTexts();

// The league table file of each league-table number 1 to 9 ("ENGTABS.TXT" is 1).
const std::array<QString, 10>& LeagueTableFiles();

// The text without the blanks at both ends (only blanks: a tab is kept, as the game's files
// mean it).
QString TrimBlanks(const QString& text);
// The same part of the text as a view into it.
QStringView TrimBlanksView(QStringView text);
// The text without the blanks at its end, as the statistics tables keep their texts: every
// program that writes them stores its texts so.
QString TrimTrailingBlanks(const QString& text);
QStringView TrimTrailingBlanksView(QStringView text);

// The statistics loaders count positions in 16-bit numbers: a start or end position beyond this
// gives the empty text.
inline constexpr qsizetype kStatsLastPosition = 32767;

// TextBetween with the statistics loaders' limit.
QString GetBetween(const QString& text, const QString& start, const QString& end);
// The same part of the text as a view into it.
inline QStringView GetBetweenView(QStringView text, QStringView start, QStringView end) {
    return TextBetweenView(text, start, end, kStatsLastPosition);
}

// 1 to 10 for a skill code of SkillCodes (exact, case-sensitive); 11 for any other text.
int SkillIndex(QStringView code);

// The first competition 1 to 49 whose name, ignoring case, begins the text; 50 when none does.
int CompetitionFromPrefix(const QString& text, StatsProgram program = StatsProgram::Orderform);

// For a text that begins with the name of competition `competition`: the first round 1 to 27
// whose name, ignoring case, stands right after the name and one separator; otherwise the number
// read from there on plus 50 (a league match number; 50 when there is no number, and 50 too
// when the sum would not fit a 16-bit number).
int RoundAfterCompetition(int competition, const QString& text,
                          StatsProgram program = StatsProgram::Orderform);

// The first competition 1 to 49 whose name occurs in the text (case-sensitive); 50 when none.
int CompetitionInText(const QString& text, StatsProgram program = StatsProgram::Orderform);

// The first round 1 to 28 whose name occurs in the text, ignoring case. Otherwise the number at
// the start of the text plus 50, or, for a text that begins "Match " (any case), the number
// after it plus 50 ("Match 7" gives 57); 50 when the sum would not fit a 16-bit number.
int RoundInText(const QString& text);

// The league-table number 1 to 9 of a league table file name (any case); no value otherwise.
std::optional<int> LeagueTableNumber(const QString& fileName);

// The display text of a formation code ("5" and 5 give "5 - 4 - 1"); blanks around the code do
// not count. Codes 0 and 16 give the program's texts for them; any other code the empty text.
QString StatsFormationName(const QString& code, StatsProgram program = StatsProgram::Orderform);
QString StatsFormationName(int code, StatsProgram program = StatsProgram::Orderform);

// The formation code "1" to "15" of a match-report formation text such as "4  4  2" (compared
// exactly, blanks around it removed); "16" for any other text.
QString ReportFormationCode(const QString& text);

// The position number "1" to "10" of a position code "AGKP" to "STRR" (exact, case-sensitive,
// blanks around it removed); "0" for any other text.
QString PositionIndex(const QString& code);

// The first goal type 1 to 20 whose name occurs in the description, ignoring case; 21 when none
// does. "low shot" always gives 8, never 14.
int GoalTypeIndex(const QString& text);

// The tactic 1 to 22 whose name, ignoring case, is the whole text; 23 when none is.
int TacticIndex(const QString& text);
