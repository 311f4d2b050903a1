#pragma once

// Shows the current club's stored administration entry on the Admin screen: every entry control
// back to its default first, then the kind and the values stored in its record of adm.vlm. A
// missing file, a record never written or a value a list does not offer leaves the defaults.
void LoadAdminRecord();
