#include "client/loading/LoadPreferences.h"

#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/orders/PreferenceChanges.h"

void LoadPreferences(void (*beforeSave)()) {
    ProgramState& s = state();
    s.Filling = true;
    ReadPreferencesFile(Prefs());
    emit clientModel().preferencesLoaded();
    if (beforeSave) {
        beforeSave();
    }

    SavePreferences();
    ApplyPreferences();
    s.Filling = false;
}
