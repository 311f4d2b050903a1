/*
 * Returns the news form from the form registry; loading it runs the shared load step, adds a
 * background and then a flat list of news files placed at 8,8 and sized 480 by 400.
 */
#include "client/reports/News.h"

#include <QLabel>
#include <QTreeWidget>
#include "client/orders/GameSettings.h"
#include "client/shell/ScreenControls.h"
#include "platform/FormRegistry.h"

News& News::instance() {
    return platform::formInstance<News>();
}

void News::Form_Load() {
    RunFormLoadStep(*this);
    Background = AddBackground(*this);
    lvwNewsFiles = new QTreeWidget(this);
    lvwNewsFiles->setObjectName(QStringLiteral("lvwNewsFiles"));
    lvwNewsFiles->setRootIsDecorated(false);
    lvwNewsFiles->setGeometry(8, 8, 480, 400);
}
