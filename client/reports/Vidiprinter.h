#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

#include "client/files/VidiFiles.h"
#include "client/reports/VidiCompetitions.h"

struct GameSettingsRec;

// The vidiprinter's run: the week's results of every competition replayed minute by minute
// against live tables. This unit loads the weekly files and moves the clock; the window only
// times the ticks, shows what a tick gives and opens the pop-ups.

// An entry of the competition chooser: a variant whose results file is there.
struct VidiChoice {
    QString longName;
    int number = 0;
};

// Who is watching: the preferences' watch flags and alert clubs, and the managed clubs.
struct VidiWatchers {
    std::array<Integer, kVidiWatchFlags> flags{};
    QStringList managedClubs;
    QStringList alertClubs;
};

// A goal that a tick prints: its line, and the clubs it involves that get a pop-up, in the
// order they show (a managed club first, then an alert club).
struct VidiPrintedGoal {
    int number = 0;  // the variant
    int match = 0;
    QString line;
    QStringList involving;  // upper case
};

struct VidiTick {
    int minute = 0;        // the minute shown; 101 once every game is completed
    bool ended = false;    // the replay is over
    int goalsCounted = 0;  // goals of this tick, printed or not
    // A printed goal ends the tick: the same minute is looked at again by the next one.
    std::optional<VidiPrintedGoal> printed;
};

inline constexpr int kVidiLastMinute = 100;

class Vidiprinter {
public:
    Vidiprinter();

    // Start: forgets every record of the last run and reads the week's files of `weeklyFolder`
    // (names matched without regard to case); the chooser's entries in their order.
    QList<VidiChoice> load(const QString& weeklyFolder, const GameSettingsRec& settings);

    // One minute of the clock.
    VidiTick tick(const VidiWatchers& watchers);
    int CurMinute = 0;

    // The table of variant `number` as its box shows it: the heading and one line per place,
    // live figures included. No value when the variant keeps no table or its table was not read.
    std::optional<QStringList> tableLines(int number) const;
    // The results of variant `number`, one line per match, live scores.
    QStringList resultLines(int number) const;

    // The line a goal prints: the scoring side in upper case, the other in lower case.
    static QString goalLine(const VidiComp& comp, const VidiResult& result, bool home,
                            const QString& scorer, int minute);
    // The clubs a printed line involves, each found with a blank on both sides.
    static QStringList involving(const QString& line, const VidiWatchers& watchers);

    VidiTables& tables() { return *tables_; }
    VidiComps& comps() { return *comps_; }

private:
    void updateScores(int number, int match);

    std::unique_ptr<VidiTables> tables_;
    std::unique_ptr<VidiComps> comps_;
};
