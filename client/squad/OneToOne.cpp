/*
 * Reaches the OneToOne form through the form registry and runs its common load step.
 */
#include "client/squad/OneToOne.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

OneToOne& OneToOne::instance() {
    return platform::formInstance<OneToOne>();
}

void OneToOne::Form_Load() {
    RunFormLoadStep(*this);
}
