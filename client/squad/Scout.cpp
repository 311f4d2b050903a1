#include "client/squad/Scout.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

Scout& Scout::instance() {
    return platform::formInstance<Scout>();
}

void Scout::Form_Load() {
    RunFormLoadStep(*this);
    Background = new QLabel(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->lower();
    TeamList = new QComboBox(this);
    TeamList->setObjectName(QStringLiteral("TeamList"));
    lvwScoutTeams = new QListWidget(this);
    lvwScoutTeams->setObjectName(QStringLiteral("lvwScoutTeams"));
    lvwScoutTeams->setGeometry(8, 40, 240, 400);
}
