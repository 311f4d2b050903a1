#include "client/admin/AdminEntryLoader.h"

#include <QFileInfo>

#include "client/model/ClientModel.h"

AdminEntryToShow LoadAdminRecord() {
    AdminEntryToShow shown;
    if (!QFileInfo::exists(AdminFilePath())) {
        return shown;  // as for a club without an entry
    }
    if (!state().hasCurrentClub()) {
        shown.keepKind = true;
        return shown;
    }
    // An unreadable file leaves the defaults, as for a club without an entry.
    if (const std::optional<AdminRec> stored = TakeStoredAdminEntry()) {
        shown.entry = *stored;
    }
    return shown;
}
