/*
 * Hands out the one shared search results form and, on load, runs the common load step and then
 * adds the named team combo box.
 */
#include "client/squad/SearchResults.h"

#include <QComboBox>
#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

SearchResults& SearchResults::instance() {
    return platform::formInstance<SearchResults>();
}

void SearchResults::Form_Load() {
    RunFormLoadStep(*this);
    TeamList = new QComboBox(this);
    TeamList->setObjectName(QStringLiteral("TeamList"));
}
