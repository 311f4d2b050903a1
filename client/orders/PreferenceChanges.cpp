#include "client/orders/PreferenceChanges.h"

#include "client/files/PreferencesFile.h"
#include "client/matchorders/FixtureShowing.h"
#include "client/model/ClientModel.h"
#include "platform/AtomicFile.h"
#include "platform/TextFile.h"

bool SavePreferences() {
    ClientModel& model = clientModel();
    QString error;
    // Every start and every keystroke on the preferences screen saves, mostly what the file
    // already holds: that is left alone rather than written and synced to disk again.
    const bool saved = platform::writeFileAtomicIfChanged(
        PreferencesFilePath(), platform::joinLines(PreferencesFileLines(Prefs())), &error);
    emit model.preferencesSaved();
    // Reported once: the screen's handlers save on every keystroke.
    if (saved) {
        model.PreferencesSaveFailureReported = false;
    } else if (!model.PreferencesSaveFailureReported) {
        model.PreferencesSaveFailureReported = true;
        model.prompter().ask(
            QStringLiteral("The preferences could not be saved to %1:\n%2\n\nThey stay in effect "
                           "until the program ends.")
                .arg(QString::fromLatin1(PreferencesFile::kFileName), error),
            platform::Buttons::Ok, platform::Icon::Warning,
            QStringLiteral("Preferences not saved"));
    }
    return saved;
}

void ApplyPreferences() {
    state().InjuryLimit = Prefs().Physio;
    // The current fixture is shown again under the new threshold: whoever can no longer play
    // leaves its team sheet. The screens then repaint their backgrounds and player lists.
    ShowCurrentFixture();
    emit clientModel().preferencesChanged();
}
