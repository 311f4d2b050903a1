#include "client/squad/forms/Compare.h"

#include "client/orders/GameSettings.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

Compare& Compare::instance() {
    return platform::formInstance<Compare>();
}

void Compare::Form_Load() {
    RunFormLoadStep(*this);
}
