#include "platform/AtomicFile.h"

#include <QSaveFile>

namespace platform {

bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error) {
    QSaveFile file(path);
    // The write only fills Qt's buffer: a disk that fills up shows in the flush, which this Qt's
    // commit does not look at, and would then put the cut file in place of the old one.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush()) {
        if (error) {
            *error = file.errorString();
        }
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}

}  // namespace platform
