#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The client's records of its managed clubs. Integer fields are 16-bit and Long fields 32-bit as
// in the game's files; every number starts at 0 and every text empty. Players, fixtures and the
// order slots are numbered from 1 by the screens and the files: `at(n)` helpers take those
// numbers, the containers themselves are 0-based.

using Integer = std::int16_t;
using Long = std::int32_t;

// One team-sheet slot: the marker placed in it and, in twips, where it stands on the pitch and
// where its movement arrow ends (both 0 without an arrow).
struct PitchSlot {
    QString Label;
    Long X1 = 0;
    Long Y1 = 0;
    Long X2 = 0;
    Long Y2 = 0;
};

// Formation, tactic and substitution choices for the three match states.
enum MatchState { IfLosing = 0, IfDrawing = 1, IfWinning = 2 };

struct FixtureRec {
    QString Venue;  // "H" home, "A" away, anything else neutral
    QString Competition;
    QString Opponent;
    Integer Tactics = 0;  // position in the tactic list; the orderform holds it plus 1
    Integer Penalties = 0;
    Integer Corners = 0;
    Integer Captain = 0;
    Integer FreeKicks = 0;
    Integer CornersAiming = 0;
    Integer Defence = 0;
    Integer Midfield = 0;
    Integer Attack = 0;
    Integer DefAgg = 0;
    Integer MidAgg = 0;
    Integer AttAgg = 0;
    Integer Revolver = 0;
    Integer Snappy = 0;
    Integer Pace = 0;
    Integer PassLength = 0;
    Integer PassHeight = 0;
    Integer TimeChangeOne = 0;
    std::array<Integer, 3> ChangeOneFormation{};
    std::array<Integer, 3> ChangeOneTactic{};
    Integer TimeChangeTwo = 0;
    std::array<Integer, 3> ChangeTwoFormation{};
    std::array<Integer, 3> ChangeTwoTactic{};
    Integer TimeSubOne = 0;
    std::array<Integer, 3> SubOne{};
    Integer TimeSubTwo = 0;
    std::array<Integer, 3> SubTwo{};
    // Slot 1 the keeper, 2..11 the outfield players, 12 and 13 the substitutes.
    std::array<PitchSlot, 13> Slots{};

    PitchSlot& slot(int n) { return Slots.at(n - 1); }
    const PitchSlot& slot(int n) const { return Slots.at(n - 1); }
};

struct PlayerRec {
    QString Name;  // every lookup by name is exact and case-sensitive
    QString Position;
    QString Nationality;
    Integer Age = 0;
    Integer PA = 0;
    Integer CO = 0;
    Integer TA = 0;
    Integer RU = 0;
    Integer SH = 0;
    Integer DR = 0;
    Integer DF = 0;
    Integer OF = 0;
    Integer FL = 0;
    Integer ST = 0;
    Integer CR = 0;
    Integer TS = 0;
    Integer RS = 0;
    Integer INJ = 0;
    Integer SU = 0;
    Integer Bookings = 0;
    Integer SendingsOff = 0;
    Integer SK = 0;
    Integer BookTally = 0;
    QString CurrentInternational;
    QString Listed;
    Integer LastIntShirt = 0;
    Integer Sign = 0;
    Integer TLFigure = 0;
    Integer Aggression = 0;
    Integer SeasonPerf = 0;
    Integer Goals = 0;
    Long Value = 0;
    Integer ContractMonths = 0;
    Integer LoanWeeks = 0;
    Integer ReserveWeeks = 0;
    QString LoaningClub;
    Long Wages = 0;
    Integer CareerApps = 0;
    Integer CareerGoals = 0;
    Integer InterCaps = 0;
    Integer InterGoals = 0;
    Integer CareerPerf = 0;
    std::array<Integer, 5> LastPerfs{};
    Long Potential = 0;
    QString SpecialSkill;
    Integer LastShirt = 0;
    std::array<Long, 8> PortraitParts{};
};

// Kinds of player-move order.
enum ActionKind : Integer {
    ActionFree = 0,
    ActionBid = 1,
    ActionSellToCrap = 2,
    ActionOfferContract = 3,
    ActionTransferList = 4,
    ActionSecretListing = 5,
    ActionSellToClub = 6,
    ActionLoanApproach = 7,
};

struct ActionRec {
    Integer Kind = ActionFree;
    QString Player;
    QString Club;
    Long Fee = 0;
    Long Contract = 0;  // months; weeks for a loan approach
    Long Incentive = 0;
};

// One coaching order: the player and the skill code 1..9 (0 none).
struct CoachingOrder {
    QString Player;
    Integer Skill = 0;
};

// The eight coaching slots in the order the orderform lists them.
enum CoachingSlot {
    CoachGkSenior = 0,
    CoachDefSenior,
    CoachMidSenior,
    CoachAttSenior,
    CoachGkYouth,
    CoachDefYouth,
    CoachMidYouth,
    CoachAttYouth,
    CoachingSlotCount
};

struct ClubRec {
    QString Name;  // squad sheet line 1 from column 33, trailing blanks kept
    QString Code;  // the prefix of the club's own files and its key in the statistics database
    QString Colours;
    QString League;
    Integer Credits = 0;
    Integer StampCredits = 0;
    QString Stadium;
    Long Capacity = 0;
    Integer Facilities = 0;
    Long SeasonTickets = 0;
    Long PotentialCrowd = 0;
    Integer CrowdRating = 0;
    Integer GamesPlayed = 0;
    Long AverageGate = 0;
    QString CapacityPending;
    QString FacilityPending;
    QString DeptUpgrade;
    QString CapacityOrder;
    QString FacilityOrder;
    QString BettingOrder;
    QString DeptOrder;
    Integer GkCoachLevel = 0;
    Integer DefCoachLevel = 0;
    Integer MidCoachLevel = 0;
    Integer AttCoachLevel = 0;
    std::array<CoachingOrder, CoachingSlotCount> Coaching{};
    Integer GroundsmanLevel = 0;
    Integer PhysioLevel = 0;
    std::array<QString, 3> PhysioPlayer{};  // slots 1..3 at 0..2
    std::array<Integer, 3> PhysioPoints{};  // slots 1..3 at 0..2
    Integer PhysioLeft = 0;
    Integer ScoutLevel = 0;
    Integer MarketingLevel = 0;
    Long WageBill = 0;
    Long Costs = 0;
    Long GateMoney = 0;
    Long Merchandise = 0;
    Long Sponsorship = 0;
    Long SundriesIn = 0;
    Long SundriesOut = 0;
    Long MoneyBet = 0;
    Long BettingWinnings = 0;
    Long TransfersRecouped = 0;
    Long TransfersSpent = 0;
    Long Balance = 0;
    QString OneToOnePlayer;
    Integer OneToOneOrder = 0;  // list position + 1; 0 none
    QString Messages;
    QString PrivateMessages;
    QString PrivateTo;
    Integer FixtureCount = 0;
    std::vector<PlayerRec> Players;    // player n at n - 1
    std::vector<FixtureRec> Fixtures;  // fixture n at n - 1
    std::array<QString, 4> ScoutPlayer{};
    std::array<Integer, 4> ScoutAggressive{};  // 1 aggressive, 0 not
    std::array<QString, 4> ScoutClub{};
    std::array<ActionRec, 6> Actions{};

    int playerCount() const { return static_cast<int>(Players.size()); }
    PlayerRec& player(int n) { return Players.at(n - 1); }
    const PlayerRec& player(int n) const { return Players.at(n - 1); }
    FixtureRec& fixture(int n) { return Fixtures.at(n - 1); }
    const FixtureRec& fixture(int n) const { return Fixtures.at(n - 1); }
    ActionRec& action(int n) { return Actions.at(n - 1); }
};
