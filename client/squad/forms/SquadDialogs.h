#pragma once

#include <QRect>

#include "client/squad/SquadOrders.h"

class QWidget;

// What the squad screen and its two dialogs share.

// A design rectangle in twips as pixels.
QRect TwipsRect(int left, int top, int width, int height);

// Shows a refused order's message box (the critical icon, an OK button) over `parent`, or
// takes an accepted order into every order view. True when the order was accepted.
bool TakeOutcome(const Outcome& outcome, QWidget* parent);
