#pragma once

#include <QString>

// The demo game's order profiles: two plans Ash Vale's manager kept, one written before profiles
// held movement arrows, so that the profile list has something to offer and to load.
namespace demo {

// Writes the profiles into `folder`/Profiles.
bool writeDemoProfiles(const QString& folder);

}  // namespace demo
