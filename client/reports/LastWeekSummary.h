#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Last week's report from a club's squad sheet, sorted into the seven panels of LastWk. Each
// panel holds its lines, each followed by CR LF; an empty line stands between two scouting
// reports and after each match result block.
struct LastWeekPanels {
    QString Coach;
    QString Physio;
    QString One;
    QString Inj;
    QString Scout;
    QString Res;
    QString Other;
};

// Sorts the lines of a squad sheet; nothing before the first "Orderform processed" line shows.
LastWeekPanels SummariseLastWeek(const QStringList& sheetLines);

// The squad sheet the summary reads: Squadsheets/ and the first eight characters of the club
// code followed by "SQUAD", then ".TXT" (matched without regard to case).
QString LastWeekSheetPath(const QString& clubCode);

// The panels of the current club's squad sheet; nothing when there is no club or its squad sheet
// is missing or unreadable.
std::optional<LastWeekPanels> CurrentClubLastWeek();
