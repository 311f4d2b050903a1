#include "client/loading/PreferenceChanges.h"

#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/orders/FixtureShowing.h"

void ApplyPreferences() {
    state().InjuryLimit = Prefs().Physio;
    // The current fixture is shown again under the new threshold: whoever can no longer play
    // leaves its team sheet. The screens then repaint their backgrounds and player lists.
    ShowCurrentFixture();
    emit clientModel().preferencesChanged();
}
