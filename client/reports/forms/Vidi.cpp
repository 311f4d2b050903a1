#include "client/reports/forms/Vidi.h"

#include "client/orders/GameSettings.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

Vidi& Vidi::instance() {
    return platform::formInstance<Vidi>();
}

void Vidi::Form_Load() {
    RunFormLoadStep(*this);
}
