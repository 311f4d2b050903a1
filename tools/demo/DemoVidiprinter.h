#pragma once

#include <QString>

// The vidiprinter's weekly files of the demo game: the results of the first two leagues, a
// League Cup with two-legged ties, an Elite Cup and a Champions League group (a file name with
// a blank), the group tables CL_TABLE.TXT and INT_TABL.TXT. The league tables are the
// statistics week's, whose club names the results give in capitals.
namespace demo {

// Writes them into `folder`/Weekly; false when a file could not be written.
bool writeDemoVidiprinter(const QString& folder);

// The second week's: the results of the three leagues, in which every club plays once (the
// matches of the week's reports among them), the League Cup's quarter finals, the Elite Cup,
// the friendlies with the Charity Shield, a match in each Champions League group and each
// African qualifying group; the league and group tables are the first week's with these results
// counted in. Written after the statistics week, whose league tables they replace.
bool writeDemoSecondWeekVidiprinter(const QString& folder);

}  // namespace demo
