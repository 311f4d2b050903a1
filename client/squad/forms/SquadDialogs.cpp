/*
 * Two helpers shared by the squad screens: one turns twip design rectangles into pixels, and one
 * turns an order's Outcome into either an error box or a refresh of every order view.
 */
#include "client/squad/forms/SquadDialogs.h"

#include "client/model/ClientModel.h"
#include "client/orders/OrderViews.h"
#include "platform/Twips.h"
#include "platform/gui/MessageBox.h"

QRect TwipsRect(int left, int top, int width, int height) {
    return {platform::twipsToPixels(left), platform::twipsToPixels(top),
            platform::twipsToPixels(width), platform::twipsToPixels(height)};
}

bool TakeOutcome(const Outcome& outcome, QWidget* parent) {
    if (outcome) {
        platform::messageBox(outcome->text, platform::Buttons::Ok, platform::Icon::Critical,
                             outcome->title, parent);
        return false;
    }
    state().OrdersChanged = true;
    RefreshOrderViews();
    return true;
}
