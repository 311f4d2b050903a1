#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "client/autoturn/LineUp.h"
#include "client/autoturn/TeamSheetPlacement.h"

namespace platform {
class Prompter;
class RandomSource;
class SqlDatabase;
}  // namespace platform

// The statistics database as the auto turn uses it: open for the whole run, asked for a club's
// best-blending lines.
class AutoTurnStatistics {
public:
    virtual ~AutoTurnStatistics() = default;
    // Whether there is a database to open at all.
    virtual bool available() const = 0;
    // Opens it for the run; false with the reason in `error`.
    virtual bool open(QString* error) = 0;
    virtual void close() = 0;

    enum class Blend { Picked, NoPastMatch, Failed };
    // Fills the outfield lines of `team` from the club's past line-ups for a formation choice;
    // Failed with the reason in `error` when the database refuses a query.
    virtual Blend bestBlend(const ClubRec& club, const Ranking& ranking,
                            const QString& formationChoice, LineUp& team, QString* error) = 0;
};

// The statistics database named by the preferences, opened for reading only.
class StatsDatabaseForAutoTurn : public AutoTurnStatistics {
public:
    explicit StatsDatabaseForAutoTurn(QString path);
    ~StatsDatabaseForAutoTurn() override;
    bool available() const override;
    bool open(QString* error) override;
    void close() override;
    // The club's past matches are read once per run: every fixture of the club gets the lines
    // its first one got.
    Blend bestBlend(const ClubRec& club, const Ranking& ranking, const QString& formationChoice,
                    LineUp& team, QString* error) override;

private:
    QString path_;
    std::unique_ptr<platform::SqlDatabase> db_;
    struct Remembered {
        const ClubRec* club = nullptr;
        QString formationChoice;
        Blend blend = Blend::Picked;
        LineUp team;
    };
    std::optional<Remembered> last_;
};

// What the manager chose on the screen.
struct AutoTurnOptions {
    // The club list's row now: 0 all clubs, club i at row i + 1. Read again for every club.
    std::function<int()> SelectedRow = [] { return 0; };
    bool PickTeam = true;
    bool Physio = true;
    bool Warn = true;
    bool Scout = true;
    bool Coach = true;
};

// Who the run asks and draws from.
struct AutoTurnServices {
    AutoTurnStatistics& Stats;
    platform::Prompter& Questions;
    platform::RandomSource& Random;
};

struct AutoTurnOutcome {
    enum Kind { Completed, AlreadyRunning, DatabaseFailed };
    Kind kind = Completed;
    QString error;  // what failed, for the manager
};

// One fixture's selection and team sheet, as the run makes them.
struct FixtureTeam {
    Ranking ranking;
    LineUp team;
    SlotTable SlotIdx{};
};

// Picks a fixture's team by the club's method and formation choice and, with `write`, puts it on
// the fixture's team sheet. Method 3 asks the statistics for the lines first.
AutoTurnStatistics::Blend PickFixtureTeam(const ClubRec& club, FixtureRec& fixture, int method,
                                          const QString& formationChoice, bool write,
                                          AutoTurnStatistics* stats, FixtureTeam& out,
                                          QString* error);

// The auto turn over the managed clubs in the model: each chosen club's fixtures get their teams
// by the club's own row of choices. Orders go into the club records; nothing is written to disk.
// A second call while a run is going returns AlreadyRunning and changes nothing. While it goes,
// the model keeps the clubs as it found them (AutoTurnSettings::RunStart), for an end from
// outside to hold aside. A database failure closes the connection and ends the run at once; a
// run that does not complete puts every club back as it found them, the unsaved mark with them.
AutoTurnOutcome RunAutoTurn(const AutoTurnOptions& options, AutoTurnServices services);
