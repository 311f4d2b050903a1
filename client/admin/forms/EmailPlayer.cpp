#include "client/admin/forms/EmailPlayer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "client/loading/LoadAllTurnData.h"
#include "client/loading/NewsAndManagers.h"
#include "client/loading/model/ClientModel.h"
#include "client/orders/GameSettings.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

EmailPlayer& EmailPlayer::instance() {
    return platform::formInstance<EmailPlayer>();
}

void EmailPlayer::Form_Load() {
    RunFormLoadStep(*this);
    EmailTo = new QComboBox(this);
    EmailTo->setObjectName(QStringLiteral("EmailTo"));
    EmailTo->setGeometry(8, 8, 240, 24);
    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    txtHelp->setGeometry(8, 40, 480, 64);
    txtHelp->setPlainText(EmailPlayerHelpText());
    txtPlayer = new QLineEdit(QStringLiteral(" Player"), this);
    txtPlayer->setObjectName(QStringLiteral("txtPlayer"));
    txtPlayer->setGeometry(256, 8, 232, 24);

    connect(&clientModel(), &ClientModel::managersLoaded, this, &EmailPlayer::ShowRecipients);
    ShowRecipients();
}

void EmailPlayer::ShowRecipients() {
    EmailTo->clear();
    const WeeklyData& data = weeklyData();
    if (!data.HasManagerBook) {
        return;
    }
    EmailTo->addItem(QStringLiteral("(All Managers)"));
    for (const ManagerRec& manager : data.ManagerBook) {
        EmailTo->addItem(ManagerListName(manager));
    }
}

void EmailPlayer::SetPlayer(const QString& name) {
    txtPlayer->setText(name);
}
