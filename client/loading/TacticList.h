#pragma once

#include <QStringList>

class QComboBox;

// The game's tactics in the order of their numbers: a fixture's tactic is its position here.
const QStringList& TacticNames();

// Appends the tactic names to the list, in order; the caller empties it first.
void FillTacticList(QComboBox& list);
