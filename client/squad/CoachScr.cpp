/*
 * Gives the coaching screen's shared instance and runs its common load step.
 */
#include "client/squad/CoachScr.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

CoachScr& CoachScr::instance() {
    return platform::formInstance<CoachScr>();
}

void CoachScr::Form_Load() {
    RunFormLoadStep(*this);
}
