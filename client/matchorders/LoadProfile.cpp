#include "client/matchorders/LoadProfile.h"

#include "client/files/Profiles.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/FixtureList.h"

namespace {

const QString kOldProfileTitle = QStringLiteral("Old profile will not set pitchgrid coordinates");
const QString kOldProfileText = QStringLiteral(
    "This is an old profile.\r\n\r\nYou will need to redo your pitchgrid but all other details "
    "will be retained.\r\n\r\nPlease save your profile once you have changed the pitchgrid to "
    "stop this message");

}  // namespace

ProfileLoad LoadProfile(const QString& fileName, QString* error) {
    ProgramState& s = state();
    if (!ShownFixture()) {
        return ProfileLoad::NoFixture;
    }
    const std::optional<QStringList> read = ReadProfileFile(fileName, error);
    if (!read) {
        return ProfileLoad::Unreadable;
    }
    const QStringList& lines = *read;
    // The keeper has no arrow; every outfield slot's arrow comes from the profile or goes.
    for (int k = 2; k <= 11; ++k) {
        ShownFixture()->slot(k).X2 = 0;
        ShownFixture()->slot(k).Y2 = 0;
    }
    // A refresh may change a set-piece taker the profile names (one not on the team sheet); the
    // profile is then applied again, at most eleven times in all.
    for (int pass = 0;; ++pass) {
        s.OrdersChanged = true;
        FixtureRec* fixture = ShownFixture();
        if (!fixture) {
            break;
        }
        ProfileSetPieces remembered{};
        if (!ReadProfileLines(s.currentClub(), *fixture, lines, &remembered)) {
            clientModel().prompter().inform(kOldProfileText, platform::Icon::Information,
                                            kOldProfileTitle);
            SelectClub(s.CurClub);
            return ProfileLoad::Old;
        }
        SelectClub(s.CurClub);
        fixture = ShownFixture();
        if (!fixture || SetPiecesOf(*fixture) == remembered || pass >= 10) {
            break;
        }
    }
    return ProfileLoad::Loaded;
}
