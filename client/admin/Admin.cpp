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
}
