#include "client/admin/Admin.h"

#include <QComboBox>
#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

Admin& Admin::instance() {
    return platform::formInstance<Admin>();
}

void Admin::Form_Load() {
    RunFormLoadStep(*this);
    TeamList = new QComboBox(this);
    TeamList->setObjectName(QStringLiteral("TeamList"));
    SCM_Team = new QComboBox(this);
    SCM_Team->setObjectName(QStringLiteral("SCM_Team"));
    TR_Team = new QComboBox(this);
    TR_Team->setObjectName(QStringLiteral("TR_Team"));
    LPO_Club = new QComboBox(this);
    LPO_Club->setObjectName(QStringLiteral("LPO_Club"));
}
