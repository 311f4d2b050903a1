#include "client/orders/AdminEntryLoader.h"

#include <QFileInfo>

#include "client/loading/model/ClientModel.h"
#include "platform/FixedRecord.h"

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
    const std::optional<QByteArray> record =
        platform::readRecord(path, AdminFile::kRecordLength, state().CurClub + 1);
    if (!record) {
        return shown;  // as for a club without an entry
    }
    AdminBuf() = decodeAdminRec(*record);
    shown.entry = AdminBuf();
    return shown;
}
