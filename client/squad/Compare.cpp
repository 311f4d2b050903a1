/*
 * Reaches the Compare form through the form registry and runs its common load step.
 */
#include "client/squad/Compare.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

Compare& Compare::instance() {
    return platform::formInstance<Compare>();
}

void Compare::Form_Load() {
    RunFormLoadStep(*this);
}
