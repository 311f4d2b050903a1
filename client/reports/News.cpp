#include "client/reports/News.h"

#include <QLabel>
#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

News& News::instance() {
    return platform::formInstance<News>();
}

void News::Form_Load() {
    RunFormLoadStep(*this);
    Background = new QLabel(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->lower();
}
