#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// The inode of the file at `path`, 0 when there is none. A file replaced through a new file
// renamed over it, as every whole-file write of the programs does, gets a new one; a file left
// alone keeps it.
inline ino_t fileIdentity(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
}
