#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "client/model/WeeklyRecords.h"
#include "platform/TextFile.h"

// The game master's report on the week just processed, at the end of every managed club's squad
// sheet: it becomes the ticker text, the memos and, on a new week, the records appended to the
// coaching and scout history files.

// How one report line is taken, in the order the tests are made.
enum class ReportLine {
    Coaching,         // a memo from the coaching department and coaching history records
    PhysioTreated,    // a memo from the physio department
    PhysioUnable,     // a memo from the physio department
    ScoutedBy,        // a memo from the club scout
    ScoutReport,      // a scout record from this line and the next two
    CoachKeyword,     // a memo from the first team coach
    Ignored,          // match and money lines that say nothing new
    MatchStatistics,  // the match statistics block, passed over whole
    CoachOther,       // any other line with text: a memo from the first team coach
    Nothing,          // a blank line or a booking
};

ReportLine classifyReportLine(const QString& line);

// The department a memo of this kind comes from; empty for lines that give no memo.
QString MemoDepartment(ReportLine kind);

// The day the weekly files were written, as the statistics date the week: the day the club codes
// file Weekly/CODES.TXT was last changed. None when there is no such file.
std::optional<QDate> WeeklyFilesDate();

// The coaching history records of a coaching line: the failure record first, then the success
// record. A line without the brackets around the position code gives no record.
std::vector<HistRec> CoachingRecords(const QString& line, const QString& date);

// The scout record of a scout line `a` and the two lines after it; nothing when the lines do not
// hold what the record needs (the brackets, the club before " was ", the age, eleven skills,
// numbers that fit their fields).
std::optional<ScoutRec> ScoutRecord(const QString& a, const QString& b, const QString& c,
                                    const QString& date);

// What follows each reported line on the ticker, and each club's name before its lines.
inline const QString kTickerGap = QStringLiteral("     ");

// What one club's report gives.
struct ClubReport {
    QString ticker;  // the reported lines, each followed by five blanks
    std::vector<MemoRec> memos;
    std::vector<HistRec> coaching;
    std::vector<ScoutRec> scouts;
};

// Classifies the sheet's lines from the first one holding "Orderform processed" to the end. The
// coaching and scout records are made only when `historyRecords` asks for them.
ClubReport ScanClubReport(const platform::TextLines& sheet, const QString& clubName,
                          const QString& date, bool historyRecords = true);
ClubReport ScanClubReport(const QStringList& sheet, const QString& clubName, const QString& date,
                          bool historyRecords = true);

// The squad sheet's file name of the club with this code: the first 8 characters of the code
// followed by "SQUAD", then ".TXT".
QString SquadSheetName(const QString& clubCode);

// The squad sheet of the club with this code: "Squadsheets/" and its file name, found without
// regard to case.
QString SquadSheetPath(const QString& clubCode);
