#pragma once

#include <QStringList>

// What becomes of orders that could not be written: held by the program until the manager saves
// them again, or lost with a program that ends all the same (the session ending).
enum class UnsavedOrders { StayHeld, LostAtExit };

// Writes every managed club's orderform and, when the manager keeps automatic profiles, one
// profile per fixture. Each file is replaced whole or not at all. When a file cannot be written
// the manager is told which, and what becomes of the orders (`unsaved`); they stay marked as
// unsaved. True when every orderform was written. `written`, when given, receives the path of
// each orderform written. Orders held aside for the clubs written are marked as saved since.
bool WriteOrderforms(QStringList* written = nullptr,
                     UnsavedOrders unsaved = UnsavedOrders::StayHeld);

// Clears the turn of the current club, or of every club: their orderforms are removed, so that
// the next load gives them no orders; orders held aside for them are marked as saved since. The
// orderforms that could not be removed, each as "path: reason".
QStringList ClearOrderforms(bool allClubs);
