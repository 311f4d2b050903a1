/*
 * Sets up the form for mailing player details. The form registry hands out the instance, and the
 * load step adds a recipient list and a read-only help box.
 */
#include "client/admin/EmailPlayer.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

EmailPlayer& EmailPlayer::instance() {
    return platform::formInstance<EmailPlayer>();
}

void EmailPlayer::Form_Load() {
    // The shared load step runs first, before this form's own controls are made.
    RunFormLoadStep(*this);
    EmailTo = new QComboBox(this);
    EmailTo->setObjectName(QStringLiteral("EmailTo"));
    EmailTo->setGeometry(8, 8, 240, 24);
    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    txtHelp->setGeometry(8, 40, 480, 64);
}
