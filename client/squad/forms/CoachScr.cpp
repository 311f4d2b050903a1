#include "client/squad/forms/CoachScr.h"

#include "client/orders/GameSettings.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

CoachScr& CoachScr::instance() {
    return platform::formInstance<CoachScr>();
}

void CoachScr::Form_Load() {
    RunFormLoadStep(*this);
}
