#pragma once

#include <QString>

// Loading an order profile (client/files/Profiles reads it) into the fixture the fixture lists
// show.

// What loading a profile did.
enum class ProfileLoad {
    Loaded,
    Old,         // a profile with numeric positions: orders loaded, team sheet left as it was
    Unreadable,  // nothing changed; the reason is in `error`
    NoFixture,   // the club shown has no fixture to load into
};

// Loads the listed profile file into the current club's shown fixture: the orders, the team
// sheet (only the squad's available players), field areas and arrows, then every view of the
// club refreshed by SelectClub. The file is read whole first: a file that cannot be read or
// ends inside the team sheet changes nothing. An old profile (numeric positions) tells the
// manager through the prompter to redo the pitch grid.
ProfileLoad LoadProfile(const QString& fileName, QString* error = nullptr);
