#pragma once

// Shows club `index` on the main menu, the squad screen and the administration screen.
void ShowClubReport(int index);
