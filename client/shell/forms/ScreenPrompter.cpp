/*
 * Forwards load progress to the welcome status line; installs one static prompter in the client
 * model.
 */
#include "client/shell/forms/ScreenPrompter.h"

#include "client/loading/model/ClientModel.h"
#include "client/shell/forms/Welcome.h"

void ScreenPrompter::progress(const QString& status) {
    ShowWelcomeStatus(status);
}

void UseScreenPrompter() {
    static ScreenPrompter prompter;
    clientModel().setPrompter(&prompter);
}
