/*
 * Returns the Vidi form from the form registry; loading it runs only the shared load step.
 */
#include "client/reports/Vidi.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

Vidi& Vidi::instance() {
    return platform::formInstance<Vidi>();
}

void Vidi::Form_Load() {
    RunFormLoadStep(*this);
}
