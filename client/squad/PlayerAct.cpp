#include "client/squad/PlayerAct.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

PlayerAct& PlayerAct::instance() {
    return platform::formInstance<PlayerAct>();
}

void PlayerAct::Form_Load() {
    RunFormLoadStep(*this);
}
