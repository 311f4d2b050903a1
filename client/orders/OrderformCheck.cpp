#include "client/orders/OrderformCheck.h"

#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "platform/Prompt.h"
#include "platform/QuotedText.h"

namespace {

// A slot is empty when nobody is placed in it: no label, or the marker's design caption.
bool emptySlot(const PitchSlot& slot) {
    return slot.Label.isEmpty() || slot.Label.compare(u"lblname", Qt::CaseInsensitive) == 0;
}

}  // namespace

OrderformCheckReport CheckOrderforms() {
    OrderformCheckReport result;
    QString& report = result.incomplete;
    for (const ClubRec& club : state().ManagedClubs) {
        const int fixtures =
            std::min<int>(club.FixtureCount, static_cast<int>(club.Fixtures.size()));
        for (int j = 1; j <= fixtures; ++j) {
            const FixtureRec& fixture = club.fixture(j);
            if (fixture.Opponent.isEmpty()) {
                continue;
            }
            if (std::any_of(fixture.Slots.begin(), fixture.Slots.end(), emptySlot)) {
                // Both names come from the squad sheet: quoted as every box quotes a text from a
                // file, so that no tab, line break or character that turns the line around in
                // them can pass for the name or for the warning's own words.
                report += platform::quoted(club.Name.trimmed()) +
                          QStringLiteral(" do not have all players selected for game against ") +
                          platform::quoted(fixture.Opponent.trimmed()) + QStringLiteral("\r\n");
            }
        }
    }
    if (report.isEmpty()) {
        return result;
    }
    const QString title = QStringLiteral("Warning of incomplete orderform");
    platform::Prompter& prompter = clientModel().prompter();
    if (Prefs().WarnInc != 0) {
        const platform::Answer answer =
            prompter.ask(report + QStringLiteral("\r\nDo you still want to send this orderform ?"),
                         platform::Buttons::YesNo, platform::Icon::Warning, title);
        result.sendConfirmed = answer == platform::Answer::Yes;
    } else {
        prompter.ask(report + QStringLiteral("\r\nYour orderform has been saved."),
                     platform::Buttons::Ok, platform::Icon::Warning, title);
    }
    return result;
}
