#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

#include "viewer/clubs/ClubMatches.h"

// The fifteen filter boxes of a club's results: their texts tested against each match, and the
// entries they are filled with from the matches shown. The filters work on the texts of the
// boxes, whether picked from the list or typed.

// The texts of the filter boxes, as the user left them.
struct ClubFilters {
    QString opponent;
    QString league;
    QString manager;
    QString venue;
    QString tactic;
    QString oppTactic;
    QString form;
    QString oppForm;
    std::array<QString, 5> play;
    QString oppPlay;
    QString goals;
};

// The filter texts that set no filter: each box's first entry.
ClubFilters FirstFilterEntries();

// True when `match` passes every filter.
bool PassesClubFilters(const ClubFilters& filters, const ClubMatch& match);

// The entries of each filter box, its first entry first. The sorted boxes' entries are in the
// order they were found; the box sorts them.
struct ClubFilterEntries {
    QStringList opponent;
    QStringList league;
    QStringList manager;
    QStringList venue;
    QStringList tactic;
    QStringList oppTactic;
    QStringList form;
    QStringList oppForm;
    QStringList play;  // the same for each of the five player boxes
    QStringList oppPlay;
    QStringList goals;
};

// The values of the matches shown that the boxes offer, each once, in order of first
// appearance.
class ClubFilterValues {
public:
    // The values of a match shown, whose result is "W", "D" or "L".
    void add(const ClubMatch& match, const QString& result);
    // The entries of every box; the player boxes offer `players` and `oppPlayers`, the players
    // of every match read.
    ClubFilterEntries entries(const QStringList& players, const QStringList& oppPlayers) const;

private:
    QStringList opponents_, competitions_, managers_, venueCodes_;
    QList<int> scored_, conceded_;
    QStringList using_, starting_, ending_;
    QStringList oppUsing_, oppStarting_, oppEnding_;
    QStringList formUsing_, formStarting_, formEnding_;
    QStringList oppFormUsing_, oppFormStarting_, oppFormEnding_;
};

// The filter texts a double-click on a totals row sets: the tactic box and the formation box
// from the row's start tactic and start formation.
struct TotalsRowFilter {
    QString tactic;
    QString form;
};
TotalsRowFilter FilterFromTotalsRow(const QString& startTactic, const QString& startFormation);
