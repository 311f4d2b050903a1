/*
 * Builds the Admin form's list controls once RunFormLoadStep has run: Form_Load creates each combo
 * box with the form as its Qt parent, so Qt deletes them with the form, and names each after its
 * member. The six skill, minimum and maximum boxes of the special scout report get the suffixes 0
 * to 5, as in SSR_Min_3.
 */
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
    auto list = [this](const QString& name) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(name);
        return combo;
    };
    DS_Swap = list(QStringLiteral("DS_Swap"));
    SSR_Pos = list(QStringLiteral("SSR_Pos"));
    SSR_Int = list(QStringLiteral("SSR_Int"));
    SSR_Sign = list(QStringLiteral("SSR_Sign"));
    for (int i = 0; i < 6; ++i) {
        SSR_Skill[i] = list(QStringLiteral("SSR_Skill_%1").arg(i));
        SSR_Min[i] = list(QStringLiteral("SSR_Min_%1").arg(i));
        SSR_Max[i] = list(QStringLiteral("SSR_Max_%1").arg(i));
    }
}
