#include "client/autoturn/AutoTurnRun.h"

#include <QFileInfo>

#include <algorithm>

#include "client/autoturn/BestBlend.h"
#include "client/autoturn/ClubPhases.h"
#include "client/autoturn/SetPiecesAndTactics.h"
#include "client/model/ClientModel.h"
#include "platform/Prompt.h"
#include "platform/SqlDatabase.h"

StatsDatabaseForAutoTurn::StatsDatabaseForAutoTurn(QString path) : path_(std::move(path)) {}

StatsDatabaseForAutoTurn::~StatsDatabaseForAutoTurn() = default;

bool StatsDatabaseForAutoTurn::available() const {
    return QFileInfo::exists(path_);
}

bool StatsDatabaseForAutoTurn::open(QString* error) {
    last_.reset();
    db_ = platform::SqlDatabase::openReadOnly(path_, error);
    return db_ != nullptr;
}

void StatsDatabaseForAutoTurn::close() {
    last_.reset();
    db_.reset();
}

AutoTurnStatistics::Blend StatsDatabaseForAutoTurn::bestBlend(const ClubRec& club, const Ranking&,
                                                              const QString& formationChoice,
                                                              LineUp& team, QString* error) {
    if (!last_ || last_->club != &club || last_->formationChoice != formationChoice) {
        if (!db_) {
            *error = QStringLiteral("The statistics database is not open.");
            return Blend::Failed;
        }
        const auto matches = ReadPastMatches(*db_, club.Code, error);
        if (!matches) {
            return Blend::Failed;
        }
        Remembered r{&club, formationChoice, Blend::NoPastMatch, {}};
        if (!matches->empty()) {
            r.blend = Blend::Picked;
            r.team = PickBlendLines(BestPerFormation(GatherBlends(*matches, AvailableNames(club))),
                                    club, formationChoice);
        }
        last_ = std::move(r);
    }
    team = last_->team;
    return last_->blend;
}

AutoTurnStatistics::Blend PickFixtureTeam(const ClubRec& club, FixtureRec& fixture, int method,
                                          const QString& formationChoice, bool write,
                                          AutoTurnStatistics* stats, FixtureTeam& out,
                                          QString* error) {
    out = FixtureTeam{};
    out.ranking = RankPlayers(club, method);
    const LineTargets targets = TargetsOf(formationChoice);
    // Without a database the best blend cannot be chosen; a method 3 left over picks like the
    // others, by its own ranking.
    if (method == ByBestBlend && stats) {
        const auto blend = stats->bestBlend(club, out.ranking, formationChoice, out.team, error);
        if (blend != AutoTurnStatistics::Blend::Picked) {
            return blend;
        }
    } else {
        out.team = RankedFill(club, out.ranking, targets);
    }
    CompleteLineUp(out.team, club, out.ranking, targets);
    out.SlotIdx = PlaceTeamSheet(club, out.ranking, out.team, fixture, write);
    return AutoTurnStatistics::Blend::Picked;
}

namespace {

// The run's marks, down again however the run ends: the flag that keeps a second run out, and
// the clubs as the run found them, which an end from outside holds aside in place of half a run.
// A run that ends without being kept (a failure part way) puts them back, with the unsaved mark
// as it stood: half a run is no choice of the manager's, and what comes after (the box that says
// nothing was written, an exit, an end from outside) must find only his own orders.
class RunScope {
public:
    explicit RunScope(AutoTurnSettings& settings) : settings_(settings) {
        settings_.RunStart = AutoTurnStart{state().ManagedClubs, state().OrdersChanged};
        settings_.Running = true;
        // The run changes the orders of any club it runs for, the current one or not.
        for (int club = 0; club < state().ClubCount(); ++club) {
            state().touchOrders(club);
        }
    }
    ~RunScope() {
        if (!kept_) {
            putBack(*settings_.RunStart);
        }
        settings_.Running = false;
        settings_.RunStart.reset();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    void keep() { kept_ = true; }

private:
    // Club by club, so that whatever points at a club record still finds its club.
    static void putBack(AutoTurnStart& start) {
        ProgramState& s = state();
        std::vector<ClubRec>& clubs = s.ManagedClubs;
        if (clubs.size() == start.Clubs.size()) {
            std::move(start.Clubs.begin(), start.Clubs.end(), clubs.begin());
        } else {
            clubs = std::move(start.Clubs);
        }
        s.OrdersChanged = start.OrdersChanged;
    }

    AutoTurnSettings& settings_;
    bool kept_ = false;
};

template <typename T>
T rowEntry(const std::vector<T>& rows, int row, T missing) {
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)]
                                                           : missing;
}

}  // namespace

AutoTurnOutcome RunAutoTurn(const AutoTurnOptions& options, AutoTurnServices services) {
    AutoTurnSettings& settings = autoTurnSettings();
    if (settings.Running) {
        return {AutoTurnOutcome::AlreadyRunning, {}};
    }
    RunScope running(settings);

    AutoTurnStatistics* stats = nullptr;
    if (services.Stats.available()) {
        QString error;
        if (!services.Stats.open(&error)) {
            services.Stats.close();
            return {AutoTurnOutcome::DatabaseFailed, error};
        }
        stats = &services.Stats;
    }

    std::vector<ClubRec>& clubs = state().ManagedClubs;
    for (size_t c = 0; c < clubs.size(); ++c) {
        const int row = static_cast<int>(c) + 1;
        const int selected = options.SelectedRow();
        if (selected != 0 && selected != row) {
            continue;
        }
        ClubRec& club = clubs[c];
        const int method = rowEntry<Integer>(settings.AutoPickMethod, row, 0);
        const QString formation = rowEntry<QString>(settings.AutoFormation, row, {});
        SlotTable lastSheet{};
        bool abandoned = false;
        for (int f = 1; f <= club.FixtureCount && f <= static_cast<int>(club.Fixtures.size());
             ++f) {
            FixtureTeam picked;
            QString error;
            const auto blend = PickFixtureTeam(club, club.fixture(f), method, formation,
                                               options.PickTeam, stats, picked, &error);
            if (blend == AutoTurnStatistics::Blend::Failed) {
                services.Stats.close();
                return {AutoTurnOutcome::DatabaseFailed, error};
            }
            // A club without past matches keeps what its earlier fixtures got and goes no
            // further.
            if (blend == AutoTurnStatistics::Blend::NoPastMatch) {
                services.Questions.inform(
                    QStringLiteral("No stats db data can be found for ") + club.Name +
                        QStringLiteral("\r\nAuto turn cannot find a best blend for this team"),
                    platform::Icon::Critical, QStringLiteral("No Stats DB data for this team"));
                abandoned = true;
                break;
            }
            if (options.PickTeam) {
                FixtureOrders(club, picked.team, picked.SlotIdx, club.fixture(f), services.Random);
            }
            lastSheet = picked.SlotIdx;
        }
        if (!abandoned) {
            RunClubPhases(club, lastSheet, options, services);
        }
    }

    if (stats) {
        stats->close();
    }
    running.keep();
    return {AutoTurnOutcome::Completed, {}};
}
