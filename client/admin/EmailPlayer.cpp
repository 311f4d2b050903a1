#include "client/admin/EmailPlayer.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

EmailPlayer& EmailPlayer::instance() {
    return platform::formInstance<EmailPlayer>();
}

void EmailPlayer::Form_Load() {
    RunFormLoadStep(*this);
}
