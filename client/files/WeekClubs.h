#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

#include "shared/ClubNames.h"

// What the week's own files show of which club a name is, where a name fits several: the
// matches of each league this week, from the league's results file in Weekly (Eng.txt beside
// ENGTABS.TXT, and so on) and the match reports in Squadsheets, which name clubs whole; and the
// clubs' squad lists of Weekly/CLUBSQUA.TXT. Each is read the first time it is asked for: most
// weeks name every club so that it fits one club only, and never ask. The statistics refresh and
// the vidiprinter each ask one of these for the same week, so that a name is the same club for
// both.
class WeekClubs : public ClubWeek {
public:
    // `clubs` must outlive this.
    WeekClubs(const ClubNames& clubs, QString weeklyFolder, QString squadSheetsFolder);

    QList<int> playingIn(int league) const override;
    QList<int> holding(const QString& player) const override;

private:
    void readMatchReports() const;

    const ClubNames& clubs_;
    QString weekly_;
    QString squadSheets_;
    mutable QHash<int, QList<int>> playing_;
    // The clubs each match report's matches name, by the league of the match.
    mutable std::optional<QHash<int, QList<int>>> reported_;
    // The clubs whose squad lists hold each player, by the player's name cut to 15 characters.
    mutable std::optional<QHash<QString, QList<int>>> squads_;
};

// The clubs of Weekly/CODES.TXT as the statistics refresh keeps them: each line's club in file
// order, a second club of a code already listed passed over. Empty when the file cannot be read.
void ReadWeekClubNames(const QString& weeklyFolder, ClubNames& clubs);
