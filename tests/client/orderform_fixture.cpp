/*
 * Builds club records for the orderform tests and turns their orders into text that can be
 * compared. demoAshVale reads the demo's Ash Vale squad sheet into a ClubRec. giveEveryOrder then
 * fills the weekly choices, the fixtures, coaching, physio, scouting, moves and messages with
 * values that differ from one another. describeOrders flattens a record into "name=value" lines,
 * so a record that has been written and read back can be checked line by line against the one it
 * came from. teamSheetLines builds the text of a team sheet block for the reader, and it does not
 * use a club record.
 */
#include "orderform_fixture.h"

#include "client/files/OrderformFile.h"
#include "client/files/SquadSheet.h"
#include "tools/demo/DemoSquadSheets.h"

ClubRec demoAshVale() {
    const auto sheet = ParseSquadSheet(demo::demoSquadSheetLines(QStringLiteral("ASHVSQUA.TXT")),
                                       QStringLiteral("ASHV"));
    // A sheet that does not parse gives a default ClubRec instead of failing, so the test goes on
    // with an empty club.
    return sheet ? sheet->club : ClubRec{};
}

void giveEveryOrder(ClubRec& club) {
    club.League = QStringLiteral("Premier Division  ");  // trailing blanks are kept
    club.BettingOrder = QStringLiteral("Bet 500 on a home win");
    club.FacilityOrder = QStringLiteral("Action facility increase");
    club.CapacityOrder = QStringLiteral("Increase capacity by 1000");
    club.DeptOrder = QStringLiteral("Upgrade the physio");
    const QStringList available = {"Tom Harker",  "Ben Oduya",  "Lewis Crane", "Marco Vitti",
                                   "Sam Pryor",   "Owen Lisle", "Zé Ribeiro",  "Karl Jensen",
                                   "Peter Quist", "Jan Sørlie", "Ade Bakare",  "Rui Falcão",
                                   "Iwan Pugh"};
    // seed goes up once for each numeric key and once more at the end of each fixture, so each
    // fixture starts its run of values from a different seed.
    int seed = 1;
    for (FixtureRec& f : club.Fixtures) {
        for (const FixtureNumberKey& key : FixtureNumberKeys()) {
            // Values are (seed * 7) % 23 and so lie between 0 and 22: seed 1 gives 7, seed 2 gives
            // 14 and seed 4 gives 28 % 23 = 5. Because 7 and 23 share no factor, 23 seeds in a row
            // give 23 different values.
            key.field(f) = static_cast<Integer>((seed++ * 7) % 23);
        }
        f.ChangeOneTactic[IfDrawing] = 0;
        // 23 lies just outside the 0 to 22 range that the key loop produces.
        f.ChangeTwoTactic[IfWinning] = 23;
        f.SubOne = {1111, 0, 21111};
        f.SubTwo = {3112, 4113, 11110};
        // f.slot(k) takes a 1-based index, so the 13 team sheet places are 1 to 13.
        for (int k = 1; k <= 13; ++k) {
            PitchSlot& slot = f.slot(k);
            // The names are rotated by seed modulo 13, so the sheets of different fixtures usually
            // start from different names.
            slot.Label = available[(k + seed) % available.size()];
            // Only places 2 to 11 get pitch points. For k = 2, Y1 = 600 + 1080 * (6 % 5) = 1680,
            // and X1 moves with seed in steps of 1800 from 600.
            if (k >= 2 && k <= 11) {
                slot.X1 = 600 + 1800 * ((k + seed) % 5);
                slot.Y1 = 600 + 1080 * ((k * 3) % 5);
                // Places 3, 6 and 9 also get a second point. For k = 3, X2 = 600 + 1800 * 3 = 6000
                // and Y2 = 600 + 1080 * 4 = 4920.
                if (k % 3 == 0) {
                    slot.X2 = 600 + 1800 * (k % 5);
                    slot.Y2 = 600 + 1080 * ((k + 1) % 5);
                }
            }
        }
        ++seed;
    }
    // Coaching slot c gets the c-th available name and skill c + 1, so no skill is 0. The index
    // must stay below the 13 names in available.
    for (int c = 0; c < CoachingSlotCount; ++c) {
        club.Coaching[static_cast<std::size_t>(c)] = {available[c], static_cast<Integer>(c + 1)};
    }
    club.PhysioPlayer = {QStringLiteral("Lewis Crane"), QStringLiteral("Dale Whitcombe"),
                         QStringLiteral("Karl Jensen")};
    club.PhysioPoints = {2, 3, 1};
    club.OneToOnePlayer = QStringLiteral("Sam Pryor");
    club.OneToOneOrder = 4;
    // The third scout entry is left empty, so a blank between filled entries is checked as well.
    club.ScoutPlayer = {QStringLiteral("Gary Fenwick"), QStringLiteral("Tariq Malik"), QString(),
                        QStringLiteral("A. N. Other")};
    club.ScoutClub = {QStringLiteral("Kingsmoor Rovers"), QStringLiteral("Kingsmoor Rovers"),
                      QString(), QStringLiteral("Eastbrook")};
    club.ScoutAggressive = {1, 0, 0, 1};
    // The five moves each use a different kind and mix empty and filled clubs, fees, contracts and
    // incentives, so a field written into its neighbour's place shows.
    club.Actions[0] = {
        ActionBid, QStringLiteral("Gary Fenwick"), QStringLiteral("Kingsmoor Rovers"), 1500000, 24,
        5000};
    club.Actions[1] = {ActionTransferList, QStringLiteral("Sam Pryor"), QString(), 250000, 0, 0};
    club.Actions[2] = {ActionOfferContract, QStringLiteral("Karl Jensen"), QString(), 0, 36, 1200};
    club.Actions[3] = {
        ActionSellToClub, QStringLiteral("Colm Deasy"), QStringLiteral("Eastbrook"), 90000, 0, 0};
    club.Actions[4] = {ActionLoanApproach,
                       QStringLiteral("Rob Astley"),
                       QStringLiteral("Kingsmoor Rovers"),
                       0,
                       6,
                       0};
    club.Messages = QStringLiteral("Good luck to all, see you at the Moor");
    club.PrivateTo = QStringLiteral("Kingsmoor Rovers");
    // The trailing blanks check that the private message keeps them.
    club.PrivateMessages = QStringLiteral("Fancy a friendly?  ");
}

QStringList teamSheetLines(const QList<QStringList>& rows) {
    // Three heading lines, then six lines (label, value, label, value, label, value) for each of
    // the 13 places: 3 + 78 = 81 lines.
    QStringList lines{"Password:", "", "Fixture - Premier Division:"};
    for (int k = 0; k < 13; ++k) {
        // Places beyond `rows` come out blank. value() gives an empty text for a missing column,
        // so a row holding only a name leaves both areas empty.
        const QStringList slot = k < rows.size() ? rows[k] : QStringList{"", "", ""};
        lines << "Player:" << slot.value(0) << "Field Area 1:" << slot.value(1)
              << "Field Area 2:" << slot.value(2);
    }
    return lines;
}

QStringList describeOrders(const ClubRec& club) {
    QStringList d;
    d << "League=" + club.League << "Betting=" + club.BettingOrder
      << "Facility=" + club.FacilityOrder << "Capacity=" + club.CapacityOrder
      << "Dept=" + club.DeptOrder;
    // Fixtures are numbered from 1 through club.fixture(j), so each line's "F1", "F2", ... matches
    // the fixture's place in the list.
    for (int j = 1; j <= static_cast<int>(club.Fixtures.size()); ++j) {
        FixtureRec f = club.fixture(j);
        for (const FixtureNumberKey& key : FixtureNumberKeys()) {
            // One line per numeric key, such as "F1 <key>=7", so a value moved to another key or
            // fixture breaks the comparison.
            d << QStringLiteral("F%1 %2=%3").arg(j).arg(key.key).arg(key.field(f));
        }
        for (int k = 1; k <= 13; ++k) {
            const PitchSlot& s = f.slot(k);
            // A place's name and both of its points go on one line, so a swapped X and Y shows
            // too.
            d << QStringLiteral("F%1 slot %2=%3 %4,%5 %6,%7")
                     .arg(j)
                     .arg(k)
                     .arg(s.Label)
                     .arg(s.X1)
                     .arg(s.Y1)
                     .arg(s.X2)
                     .arg(s.Y2);
        }
    }
    for (const CoachingOrder& c : club.Coaching) {
        d << QStringLiteral("Coach=%1:%2").arg(c.Player).arg(c.Skill);
    }
    // The counts 3 and 4 match the sizes of the physio and scout lists that giveEveryOrder fills.
    for (int n = 0; n < 3; ++n) {
        d << QStringLiteral("Physio=%1:%2").arg(club.PhysioPlayer[n]).arg(club.PhysioPoints[n]);
    }
    d << QStringLiteral("OneToOne=%1:%2").arg(club.OneToOnePlayer).arg(club.OneToOneOrder);
    for (int n = 0; n < 4; ++n) {
        d << QStringLiteral("Scout=%1/%2/%3")
                 .arg(club.ScoutPlayer[n], club.ScoutClub[n])
                 .arg(club.ScoutAggressive[n]);
    }
    for (const ActionRec& a : club.Actions) {
        d << QStringLiteral("Move=%1:%2:%3:%4:%5:%6")
                 .arg(a.Kind)
                 .arg(a.Player, a.Club)
                 .arg(a.Fee)
                 .arg(a.Contract)
                 .arg(a.Incentive);
    }
    // The messages come last and keep their blanks, because "Private=" takes the text unchanged.
    d << "Messages=" + club.Messages << "PrivateTo=" + club.PrivateTo
      << "Private=" + club.PrivateMessages;
    return d;
}
