#pragma once

#include "platform/gui/MessageBox.h"

// How the client's screens answer its logic: message boxes, the hourglass, and the welcome
// window's status line for the steps of a load.
class ScreenPrompter : public platform::WindowPrompter {
public:
    void progress(const QString& status) override;
};

// Makes the screens answer the client's logic from now on; called by every screen's load step.
void UseScreenPrompter();
