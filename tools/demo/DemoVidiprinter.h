#pragma once

#include <QString>

// The vidiprinter's weekly files of the demo game: the results of the first two leagues, a
// League Cup with two-legged ties, an Elite Cup and a Champions League group (a file name with
// a blank), the group tables CL_TABLE.TXT and INT_TABL.TXT. The league tables are the
// statistics week's, whose club names the results give in capitals.
namespace demo {

// Writes them into `folder`/Weekly; false when a file could not be written.
bool writeDemoVidiprinter(const QString& folder);

}  // namespace demo
