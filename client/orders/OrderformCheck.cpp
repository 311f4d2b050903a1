#include "client/orders/OrderformCheck.h"

#include "client/loading/model/ProgramState.h"
#include "client/orders/PrefsRec.h"
#include "client/orders/SendOrderforms.h"
#include "platform/MessageBox.h"

namespace {

// A slot is empty when nobody is placed in it: no label, or the marker's design caption.
bool emptySlot(const PitchSlot& slot) {
    return slot.Label.isEmpty() || slot.Label.compare(u"lblname", Qt::CaseInsensitive) == 0;
}

}  // namespace

void CheckOrderforms() {
    QString report;
    for (const ClubRec& club : state().ManagedClubs) {
        const int fixtures =
            std::min<int>(club.FixtureCount, static_cast<int>(club.Fixtures.size()));
        for (int j = 1; j <= fixtures; ++j) {
            const FixtureRec& fixture = club.fixture(j);
            if (fixture.Opponent.isEmpty()) {
                continue;
            }
            if (std::any_of(fixture.Slots.begin(), fixture.Slots.end(), emptySlot)) {
                report += club.Name +
                          QStringLiteral(" do not have all players selected for game against ") +
                          fixture.Opponent + QStringLiteral("\r\n");
            }
        }
    }
    if (report.isEmpty()) {
        SendConfirmed() = true;
        return;
    }
    const QString title = QStringLiteral("Warning of incomplete orderform");
    if (Prefs().WarnInc != 0) {
        SendConfirmed() = false;
        const platform::Answer answer = platform::messageBox(
            report + QStringLiteral("\r\nDo you still want to send this orderform ?"),
            platform::Buttons::YesNo, platform::Icon::Warning, title);
        if (answer == platform::Answer::Yes) {
            SendConfirmed() = true;
        }
    } else {
        platform::messageBox(report + QStringLiteral("\r\nYour orderform has been saved."),
                             platform::Buttons::Ok, platform::Icon::Warning, title);
    }
}
