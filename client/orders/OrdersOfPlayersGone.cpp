/*
 * Finds, for each managed club, every order that names a player the club's squad no longer lists,
 * and returns one line per club, order and player. OrdersNamingPlayersGone builds a short-lived
 * ClubOrders for each club over one shared list. The constructor collects the squad's names once;
 * check then walks the team sheets, coaching, physio, one-to-one and player moves, and note
 * appends a line for each unknown name.
 */
#include "client/orders/OrdersOfPlayersGone.h"

#include <QSet>

#include "client/files/OrderformFile.h"
#include "client/model/ProgramState.h"
#include "platform/QuotedText.h"

namespace {

// The orders of one club that name players, each as a line names it.
class ClubOrders {
public:
    explicit ClubOrders(const ClubRec& club) : club_(club) {
        for (const PlayerRec& player : club.Players) {
            squad_.insert(player.Name);
        }
    }

    void check(QStringList& lines) {
        for (std::size_t f = 0; f < club_.Fixtures.size(); ++f) {
            for (const PitchSlot& slot : club_.Fixtures[f].Slots) {
                // The fixture index counts from 0 but the text counts from 1, so Fixtures[0] reads
                // "the team sheet of fixture 1".
                note(SlotPlayerName(slot.Label),
                     QStringLiteral("the team sheet of fixture %1").arg(f + 1), lines);
            }
        }
        for (const CoachingOrder& coaching : club_.Coaching) {
            note(coaching.Player, QStringLiteral("a coaching order"), lines);
        }
        for (const QString& player : club_.PhysioPlayer) {
            note(player, QStringLiteral("the physio's treatment"), lines);
        }
        // A zero OneToOneOrder means no one-to-one is set, so its player field is not checked.
        if (club_.OneToOneOrder != 0) {
            note(club_.OneToOnePlayer, QStringLiteral("the one-to-one"), lines);
        }
        for (const ActionRec& action : club_.Actions) {
            // Free, bid and loan-approach moves are not checked against the squad.
            if (action.Kind != ActionFree && action.Kind != ActionBid &&
                action.Kind != ActionLoanApproach) {
                note(action.Player, QStringLiteral("a player move"), lines);
            }
        }
    }

private:
    // A player named once per order, however many slots of it name him.
    void note(const QString& player, const QString& order, QStringList& lines) {
        const QString name = player.trimmed();
        // Blank names are skipped, and a name counts as known whether the squad holds it trimmed
        // or exactly as written.
        if (name.isEmpty() || squad_.contains(name) || squad_.contains(player)) {
            return;
        }
        const QString line = QStringLiteral("- ") + platform::quoted(club_.Name.trimmed()) +
                             QStringLiteral(": ") + order + QStringLiteral(" names ") +
                             platform::quoted(name);
        // The duplicate check runs over the whole list, so the same club, order and player give
        // one line even when several slots repeat it.
        if (!lines.contains(line)) {
            lines.append(line);
        }
    }

    // A reference: a ClubOrders must not outlive its club, which the temporary in
    // OrdersNamingPlayersGone ensures.
    const ClubRec& club_;
    QSet<QString> squad_;
};

}  // namespace

QStringList OrdersNamingPlayersGone() {
    QStringList lines;
    for (const ClubRec& club : state().ManagedClubs) {
        ClubOrders(club).check(lines);
    }
    return lines;
}
