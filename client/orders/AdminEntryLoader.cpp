#include "client/orders/AdminEntryLoader.h"

#include <QFileInfo>

#include "client/model/ClientModel.h"

AdminEntryToShow LoadAdminRecord() {
    AdminEntryToShow shown;
    const QString path = AdminFilePath();
    if (!QFileInfo::exists(path)) {
        return shown;  // as for a club without an entry
    }
    if (!state().hasCurrentClub()) {
        shown.keepKind = true;
        return shown;
    }
    // An unreadable file leaves the defaults, without a message.
    const std::optional<AdminRec> stored = ReadAdminRecord(state().CurClub);
    if (!stored) {
        return shown;  // as for a club without an entry
    }
    AdminBuf() = *stored;
    shown.entry = AdminBuf();
    return shown;
}
