/*
 * Returns the ticker form from the form registry; loading it runs only the shared load step.
 */
#include "client/reports/TickerForm.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

TickerForm& TickerForm::instance() {
    return platform::formInstance<TickerForm>();
}

void TickerForm::Form_Load() {
    RunFormLoadStep(*this);
}
