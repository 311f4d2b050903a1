#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "client/model/ClubRecords.h"
#include "shared/StatsCodeTables.h"  // TrimBlanks

// The rules the administration screen applies while an entry is made: the scout points of a
// special scout report, the verdict on a forced skill change, the signing penalty of a forced
// position change and the prices of the entries that cost money. The screen shows what they
// give; the weekly text applies the two verdicts again to the stored entries.

// --- scout points ------------------------------------------------------------------------------

struct ScoutPointsCount {
    Integer left = 0;  // the club's scout points less one per costing criterion
    QString text;      // the message; empty when nothing was counted
};

// Where the criteria come from: the screen's boxes, or a club's stored entry, whose record may
// hold no entry at all and which is counted whatever the scout level.
enum class ScoutCriteriaFrom { Screen, StoredEntry };

// Counts the criteria against the club's scout level: international other than "Any", signing
// other than "Any" and every skill other than "None" cost one point each; the position and the
// skill bounds cost nothing.
ScoutPointsCount CountScoutPoints(Integer scoutLevel, const QString& international,
                                  const QString& signing, const std::array<QString, 6>& skills,
                                  ScoutCriteriaFrom from);

// --- forced skill change -----------------------------------------------------------------------

// The changes offered for a player, "<skill> to <value>" in the fixed skill order: a raise of
// every skill below 7 (flair and creativity below 8), a cut of every skill above 6.
struct SkillChangesOffered {
    QStringList increases;
    QStringList decreases;
};
SkillChangesOffered OfferedSkillChanges(const PlayerRec& player);

// What the skill change's help label says until a change is judged.
QString SkillChangeHelpText();

// The verdict on one increase and three decreases, as the texts stand. `signing` is the player's
// present signing figure, named in the verdict; without it (a stored entry) no figure is named.
QString SkillChangeVerdict(const QString& increase, const std::array<QString, 3>& decreases,
                           std::optional<Integer> signing);

// --- forced position change --------------------------------------------------------------------

// The outfield codes a player of position `own` can be moved to, in their fixed order.
QStringList PositionTargets(const QString& own);

// What a move from `from` to `to` adds to the signing figure: across the pitch 1 a step, up or
// down it 2 a step.
int PositionPenalty(const QString& from, const QString& to);

// The first squad player whose name occurs in `text` (a line of a player list), in squad order;
// null when no player's name does.
const PlayerRec* PlayerNamedIn(const ClubRec& club, const QString& text);

// --- costs -------------------------------------------------------------------------------------

// The level of the department at `position` of the fast-track list, 0 for any other position.
Integer DepartmentLevel(const ClubRec& club, int position);

// One more level of a department at `level`: 1.5 x 500000 for every level it will have.
double FastTrackCost(Integer level);
// Special physio: the number the points text begins with (0 when none), each point 500000.
double PhysioCost(const QString& points);
inline constexpr Long kCreatePlayerPrice = 10000000;

// A cost equal to the balance can be paid.
inline bool CanAfford(double cost, Long balance) {
    return !(cost > balance);
}

// A sum of money as the screen writes it: plain digits, no separators, no currency.
QString MoneyText(double amount);

// The refusal when the club cannot pay, `cost` written as the screen words it.
QString NotEnoughMoneyTitle();
QString NotEnoughMoneyText(const QString& cost, Long balance);
