/*
 * Keeps one registered instance; loading only titles it and sizes it 800 by 600 pixels.
 */
#include "viewer/clubs/forms/ViewerMain.h"

#include "platform/gui/FormRegistry.h"

ViewerMain& ViewerMain::instance() {
    return platform::formInstance<ViewerMain>();
}

void ViewerMain::Form_Load() {
    setWindowTitle(QStringLiteral("Tallyview"));
    resize(800, 600);
}
