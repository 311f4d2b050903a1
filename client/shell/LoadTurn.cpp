#include "client/shell/LoadTurn.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

LoadTurn& LoadTurn::instance() {
    return platform::formInstance<LoadTurn>();
}

void LoadTurn::Form_Load() {
    RunFormLoadStep(*this);
}
