#include "client/reports/forms/Kickscope.h"

#include "client/orders/GameSettings.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

Kickscope& Kickscope::instance() {
    return platform::formInstance<Kickscope>();
}

void Kickscope::Form_Load() {
    RunFormLoadStep(*this);
}
