#pragma once

#include <QStringList>

// Writes every managed club's orderform and, when the manager keeps automatic profiles, one
// profile per fixture. Each file is replaced whole or not at all. When a file cannot be written
// the manager is told which, and the orders stay marked as unsaved. True when every orderform
// was written. `written`, when given, receives the path of each orderform written.
bool WriteOrderforms(QStringList* written = nullptr);

// Clears the turn of the current club, or of every club: their orderforms are removed, so that
// the next load gives them no orders. The orderforms that could not be removed, each as
// "path: reason".
QStringList ClearOrderforms(bool allClubs);
