/*
 * Runs the shared load step, then adds the preferences screen's background label, lowered behind
 * the controls added later.
 */
#include "client/shell/Preferences.h"

#include <QLabel>
#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

Preferences& Preferences::instance() {
    return platform::formInstance<Preferences>();
}

void Preferences::Form_Load() {
    RunFormLoadStep(*this);
    Background = new QLabel(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->lower();
}
