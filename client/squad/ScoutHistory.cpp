/*
 * Hands out the one shared scout history form and, on load, runs the common load step and then
 * adds a background label placed beneath its sibling widgets.
 */
#include "client/squad/ScoutHistory.h"

#include <QLabel>
#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

ScoutHistory& ScoutHistory::instance() {
    return platform::formInstance<ScoutHistory>();
}

void ScoutHistory::Form_Load() {
    RunFormLoadStep(*this);
    Background = new QLabel(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->lower();
}
