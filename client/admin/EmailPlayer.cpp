#include "client/admin/EmailPlayer.h"

#include <QComboBox>

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

EmailPlayer& EmailPlayer::instance() {
    return platform::formInstance<EmailPlayer>();
}

void EmailPlayer::Form_Load() {
    RunFormLoadStep(*this);
    EmailTo = new QComboBox(this);
    EmailTo->setObjectName(QStringLiteral("EmailTo"));
    EmailTo->setGeometry(8, 8, 240, 24);
}
