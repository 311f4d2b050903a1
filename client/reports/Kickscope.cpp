/*
 * Reaches the Kickscope form through the form registry and runs the shared load step on load.
 */
#include "client/reports/Kickscope.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

Kickscope& Kickscope::instance() {
    return platform::formInstance<Kickscope>();
}

void Kickscope::Form_Load() {
    RunFormLoadStep(*this);
}
