#include "client/squad/forms/OneToOne.h"

#include "client/orders/GameSettings.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

OneToOne& OneToOne::instance() {
    return platform::formInstance<OneToOne>();
}

void OneToOne::Form_Load() {
    RunFormLoadStep(*this);
}
