#pragma once

#include "client/files/AdminRecord.h"

// What the Admin screen shows of the current club's administration entry: every entry control
// back to its default first, then the kind and the values of `entry`. A missing file, a record
// never written or an unreadable one give the empty entry (kind 0, nothing stored); a value a
// list does not offer leaves that list's default.
struct AdminEntryToShow {
    bool keepKind = false;  // no club: the defaults under the kind chosen now
    AdminRec entry;
};

// Reads the current club's stored entry of adm.vlm; a stored entry is also put in AdminBuf.
AdminEntryToShow LoadAdminRecord();
