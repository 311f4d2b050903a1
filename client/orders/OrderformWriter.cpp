#include "client/orders/OrderformWriter.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "client/fixtures/FieldArea.h"
#include "client/fixtures/Profiles.h"
#include "client/loading/model/ClientModel.h"
#include "client/loading/model/ProgramState.h"
#include "client/orders/OrderformCheck.h"
#include "client/orders/OrderformKeys.h"
#include "client/orders/PreferencesFile.h"
#include "client/orders/TextHelpers.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/TextFile.h"

namespace {

using platform::printForm;

void pair(QStringList& lines, const char* key, const QString& value) {
    lines << QString::fromLatin1(key) << value;
}

void pair(QStringList& lines, const char* key, std::int64_t number) {
    lines << QString::fromLatin1(key) << printForm(number);
}

void writeFixture(QStringList& lines, const ClubRec& club, int number, FixtureRec fixture) {
    pair(lines, "Match Number:", number);
    pair(lines, "Club Name:", club.Name);
    pair(lines, "Password:", QString());
    lines << QStringLiteral("Fixture - ") + fixture.Competition + u':';
    for (int k = 1; k <= 13; ++k) {
        const PitchSlot& slot = fixture.slot(k);
        const bool outfield = k >= 2 && k <= 11;
        pair(lines, "Player:", SlotPlayerName(slot.Label));
        pair(lines, "Field Area 1:", outfield ? FieldAreaText(slot.X1, slot.Y1) : QString());
        pair(lines, "Field Area 2:",
             outfield && slot.Y2 > 0 ? FieldAreaText(slot.X2, slot.Y2) : QString());
    }
    for (const FixtureNumberKey& key : FixtureNumberKeys()) {
        std::int64_t value = key.field(fixture);
        if (QLatin1String(key.key) == QLatin1String(kTacticsKey)) {
            value += 1;
        } else if (IsChangeTacticKey(key) && value == 1) {
            value = 0;
        }
        pair(lines, key.key, value);
    }
}

void writeClubOrders(QStringList& lines, const ClubRec& club) {
    // Seniors of the four departments first, then the youths: the record keeps them so.
    for (const CoachingOrder& entry : club.Coaching) {
        pair(lines, "Coach Player:", entry.Player);
        pair(lines, "CoachSkill:", entry.Skill);
    }
    for (std::size_t n = 0; n < club.PhysioPlayer.size(); ++n) {
        pair(lines, "PhysioName:", club.PhysioPlayer[n]);
        pair(lines, "PhysioPts:", club.PhysioPoints[n]);
    }
    pair(lines, "OneToOnePlayer:", club.OneToOnePlayer);
    pair(lines, "One to One Instruction:", club.OneToOneOrder);
    for (std::size_t n = 0; n < club.ScoutPlayer.size(); ++n) {
        const bool given = !club.ScoutPlayer[n].isEmpty();
        pair(lines, "PlayerScout:", club.ScoutPlayer[n]);
        pair(lines, "ClubScout:", given ? club.ScoutClub[n] : QString());
        pair(lines, "ScoutAgg:",
             !given                         ? QString()
             : club.ScoutAggressive[n] == 1 ? QStringLiteral("Aggressive")
                                            : QStringLiteral("Non Aggressive"));
    }
    for (const ActionRec& move : club.Actions) {
        pair(lines, "PlayerMove:", move.Kind);
        pair(lines, "PlayerMovement:", move.Player);
        pair(lines, "PlayerClubMovement:", move.Club);
        pair(lines, "PlayerFeeMovement:", move.Fee);
        pair(lines, "PlayerIncentiveMovement:", move.Incentive);
        pair(lines, "PlayerContractsMovement:", move.Contract);
    }
    pair(lines, "Messages:", club.Messages);
    pair(lines, "Private:", club.PrivateTo);
    pair(lines, "Private Messages:", club.PrivateMessages);
}

// The orderform folder, made when it is missing.
QString orderformFolder(QString* error) {
    const QString folder = platform::programPath(QStringLiteral("Orderform"));
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        *error = QStringLiteral("the folder %1 cannot be made").arg(folder);
    }
    return folder;
}

}  // namespace

QString SlotPlayerName(const QString& label) {
    if (label.isEmpty() || label.compare(QStringLiteral("LBLNAME"), Qt::CaseInsensitive) == 0) {
        return {};
    }
    if (label.contains(u')')) {
        return TextBetween(label, QStringLiteral(") "), QStringLiteral(" TS "));
    }
    return label;
}

QStringList OrderformLines(const ClubRec& club) {
    QStringList lines;
    pair(lines, "League Number", club.League);
    pair(lines, "Betting:", club.BettingOrder);
    pair(lines, "Facility:", club.FacilityOrder);
    pair(lines, "Capacity:", club.CapacityOrder);
    pair(lines, "Departments:", club.DeptOrder);
    const int fixtures = std::min<int>(club.FixtureCount, static_cast<int>(club.Fixtures.size()));
    for (int j = 1; j <= fixtures; ++j) {
        writeFixture(lines, club, j, club.fixture(j));
    }
    writeClubOrders(lines, club);
    return lines;
}

QString OrderformPath(const QString& clubCode) {
    return platform::programPath(QStringLiteral("Orderform/") + clubCode + QStringLiteral(".txt"));
}

bool WriteOrderforms() {
    ProgramState& s = state();
    s.OrdersChanged = false;
    if (Prefs().WarnInc == 0) {
        CheckOrderforms();
    }
    const platform::BusyScope hourglass(clientModel().prompter());

    QStringList failures;
    bool ordersWritten = true;
    QString folderError;
    if (s.ClubCount() > 0) {
        orderformFolder(&folderError);
    }
    for (int i = 0; i < s.ClubCount(); ++i) {
        const ClubRec club = s.ManagedClubs[static_cast<std::size_t>(i)];
        if (Prefs().SaveProf == 0) {
            const int fixtures =
                std::min<int>(club.FixtureCount, static_cast<int>(club.Fixtures.size()));
            for (int j = 1; j <= fixtures; ++j) {
                const FixtureRec& fixture = club.fixture(j);
                if (fixture.Competition.trimmed().isEmpty()) {
                    continue;
                }
                const QString name = AutomaticProfileName(club, fixture);
                const QString path = ProfilePath(name);
                QString error;
                if (path.isEmpty()) {
                    failures << QStringLiteral(
                                    "the profile \"%1\": the name is too long for a file name")
                                    .arg(name);
                } else if (!SaveProfile(path, i, j, &error)) {
                    failures << QStringLiteral("the profile %1: %2").arg(path, error);
                }
            }
        }
        const QString path = OrderformPath(club.Code);
        QString error;
        if (!platform::writeLines(path, OrderformLines(club), &error)) {
            ordersWritten = false;
            failures << QStringLiteral("%1: %2").arg(path,
                                                     folderError.isEmpty() ? error : folderError);
        }
    }

    if (!ordersWritten) {
        // The files on disk are not what the manager gave: the exit question must still ask.
        s.OrdersChanged = true;
    }
    if (!failures.isEmpty()) {
        clientModel().prompter().ask(
            QStringLiteral("These files could not be written:\r\n\r\n") +
                failures.join(QStringLiteral("\r\n")) +
                (ordersWritten
                     ? QString()
                     : QStringLiteral("\r\n\r\nYour orders are still held by the program; "
                                      "save them again once the problem is solved.")),
            platform::Buttons::Ok, platform::Icon::Critical,
            ordersWritten ? QStringLiteral("Profile not saved")
                          : QStringLiteral("Orderform not saved"));
    }
    return ordersWritten;
}
