/*
 * Gives the one Welcome form from the form registry and runs its load step.
 */
#include "client/shell/Welcome.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

Welcome& Welcome::instance() {
    return platform::formInstance<Welcome>();
}

void Welcome::Form_Load() {
    RunFormLoadStep(*this);
}
