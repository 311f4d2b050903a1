#pragma once

// Makes club `index` (0-based) the current club on every screen. The only way to change CurClub.
void SelectClub(int index);
