#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <vector>

#include "client/model/ClubRecords.h"
#include "client/model/HistoryRecords.h"
#include "client/model/SquadSheetRecords.h"
#include "platform/TextFile.h"

// What the week's files say beyond the managed clubs' own sheets: the other clubs' squads, the
// managers' address book, the weekly-report memos and the scout history. All of it is rebuilt
// on every load. As in ClubRecords.h the containers are 0-based and the `at(n)` helpers take
// the 1-based numbers that list item data and screens use.

// One player line of the club squads export. The texts keep the file's token as written, but
// for the highest value, which is a number's plain digits whenever the token reads as one.
struct ExportPlayerRec {
    QString Name;
    QString Age;
    QString Pos;
    QString TotSk;
    QString Sign;
    QString Pld;
    QString Perf;
    QString Goals;
    Long MinValue = 0;
    QString MaxValue;
    std::array<Long, 7> PortraitParts{};  // parts 1..7 at 0..6
    QString Colours;                      // kit description of the player's club
    Integer Loan = 0;                     // weeks still on loan, 0 when not on loan
    QString LoaningClub;
    QString Managed;  // "Y" when a manager runs the player's club, else "N"
};

// One club section of the club squads export.
struct ClubExportRec {
    QString ClubName;  // kept as written, leading blanks included
    std::vector<ExportPlayerRec> Players;

    int playerCount() const { return static_cast<int>(Players.size()); }
    const ExportPlayerRec& player(int n) const { return Players.at(n - 1); }
};

// One reported line of the week, as the memo window shows it.
struct MemoRec {
    QString MemoTo;    // the club's name and " manager"
    QString MemoFrom;  // the sending department
    QString MemoText;  // the report line, unchanged
};

// One manager of the address book. Name and address are kept whole: a cut address would send
// a player's details nowhere, and a cut name would no longer match the manager's next line.
struct ManagerRec {
    QString Name;
    QString EMail;
};

// The texts of the scout history screen's filter lists: position, minimum signing figure and the
// minimum of each of the eleven skills, in the order PA, CO, TA, RU, SH, DR, DH, OH, FL, ST, CR.
struct ScoutFilter {
    QString Pos = QStringLiteral("Any");
    QString Sign = QStringLiteral("Any");
    std::array<QString, 11> Skills{"Any", "Any", "Any", "Any", "Any", "Any",
                                   "Any", "Any", "Any", "Any", "Any"};
};

// One file of the week's folder as the news list shows it.
struct NewsItem {
    QString Title;     // the file's first line
    QString FileName;  // its name in the weekly folder
};

struct WeeklyData {
    std::vector<ClubExportRec> ClubExports;  // section n at n - 1
    // The other clubs' file was read. While it is not, the clubs a manager chose earlier (alert
    // clubs, administration entries) cannot be checked against this week's and stay as stored.
    bool ClubExportsRead = false;
    std::vector<ManagerRec> ManagerBook;  // distinct managers in the order of their first line
    bool HasManagerBook = false;          // the address file was there to read
    std::vector<NewsItem> News;           // the news list, in file name order
    std::vector<MemoRec> Memos;           // memo n at n - 1
    int MemoShown = 1;
    std::vector<ScoutRec> ScoutHist;  // record n of the scout history file at n - 1
    ScoutFilter ScoutHistFilter;      // what the scout history screen shows; "Any" at every load
    // The squad sheets this load has read, by path, kept until the weekly reports are scanned
    // so that each sheet is read from disk once.
    QHash<QString, platform::TextLines> SheetsRead;
    // Kept by Load Turn once its swap is whole, taken by the load that follows it.
    CheckedSquadSheets SheetsChecked;

    int MemoCount() const { return static_cast<int>(Memos.size()); }
    int ScoutHistCount() const { return static_cast<int>(ScoutHist.size()); }
    const ClubExportRec& clubExport(int n) const { return ClubExports.at(n - 1); }
    const MemoRec& memo(int n) const { return Memos.at(n - 1); }
};

// The running program's weekly data, kept by the client model.
WeeklyData& weeklyData();
