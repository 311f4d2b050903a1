#include "client/shell/Notepad.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

Notepad& Notepad::instance() {
    return platform::formInstance<Notepad>();
}

void Notepad::Form_Load() {
    RunFormLoadStep(*this);
}
