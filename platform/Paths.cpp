/*
 * Finds files whose names on disk may differ in case from how the program spells them, and
 * converts paths between full paths and the folder-relative form a settings file keeps.
 * resolvePath walks a relative path one component at a time and lists a folder only when a
 * component does not exist as written. FolderNames does the same for single names, but lists its
 * folder once and reuses that list. pathForStoring makes a path relative when it lies below a
 * folder, and storedPathIn turns such a relative path back into a full one.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace platform {

QString programFolder() {
    return QDir::currentPath();
}

namespace {

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The first entry that matches the name without regard to case.
const QString* matchingEntry(const QStringList& entries, const QString& name) {
    const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
        return e.compare(name, Qt::CaseInsensitive) == 0;
    });
    return match != entries.end() ? &*match : nullptr;
}

}  // namespace

QString resolvePath(const QString& base, const QString& relative) {
    QString path = base;
    const QStringList parts =
        QString(relative).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    bool resolving = true;
    for (const QString& part : parts) {
        QString next = path + u'/' + part;
        // After one component matches nothing, later ones are appended as written, since there is
        // no folder below to list; "." and ".." are never looked up. Example: base "/g" and
        // "weekly\Clubsqua.txt", where "/g/Weekly" holds "CLUBSQUA.TXT", give
        // "/g/Weekly/CLUBSQUA.TXT".
        if (resolving && part != u"." && part != u".." && !QFileInfo::exists(next)) {
            const QStringList entries = folderEntries(path);
            if (const QString* match = matchingEntry(entries, part)) {
                next = path + u'/' + *match;
            } else {
                resolving = false;
            }
        }
        path = next;
    }
    return path;
}

QString FolderNames::resolve(const QString& name) {
    // Dot names, empty names and names with separators skip the cached list, which holds only the
    // folder's own entries, and go through resolvePath.
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') ||
        name.contains(u'\\')) {
        return resolvePath(folder_, name);
    }
    const QString path = folder_ + u'/' + name;
    if (QFileInfo::exists(path)) {
        return path;
    }
    // The folder is listed at the first name not found as written, and that list is reused until
    // forgetEntries, so entries made after that are not found.
    if (!entries_) {
        entries_ = folderEntries(folder_);
    }
    const QString* match = matchingEntry(*entries_, name);
    // With no match, the name as written is kept, so a file still to be created gets its path.
    return match ? folder_ + u'/' + *match : path;
}

QString programPath(const QString& relative) {
    return resolvePath(programFolder(), relative);
}

QString relativeBelow(const QString& folder, const QString& path) {
    if (folder.isEmpty() || path.isEmpty()) {
        return QString();
    }
    const QString relative = QDir(folder).relativeFilePath(path);
    // relativeFilePath gives "." for the folder itself, a leading "../" for a place outside it,
    // and an absolute path when no relative one exists; each of these gives an empty result.
    if (relative.isEmpty() || relative == u"." || relative == u".." ||
        relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative)) {
        return QString();
    }
    return relative;
}

namespace {

// The path with every link of the folders above it followed; the last name is kept as it
// stands, so that a file still to be made, or a link in the folder, keeps its own name.
QString withFoldersFollowed(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + u'/' + info.fileName();
}

}  // namespace

QString pathForStoring(const QString& folder, const QString& path) {
    // A relative path is taken as already in stored form and returned unchanged.
    if (path.isEmpty() || QDir::isRelativePath(path)) {
        return path;
    }
    const QString clean = QDir::cleanPath(path);
    QString relative = relativeBelow(QDir::cleanPath(QDir(folder).absolutePath()), clean);
    if (relative.isEmpty()) {
        // The same folder may be reached through a link (a home folder on another disk).
        relative = relativeBelow(QFileInfo(folder).canonicalFilePath(), withFoldersFollowed(clean));
    }
    return relative.isEmpty() ? path : relative;
}

QString storedPathIn(const QString& folder, const QString& stored) {
    if (stored.isEmpty() || QDir::isAbsolutePath(stored)) {
        return stored;
    }
    // cleanPath folds "..": folder "/g/run" and stored "../x.txt" give "/g/x.txt".
    return QDir::cleanPath(QDir(folder).absoluteFilePath(stored));
}

QStringList listFiles(const QString& folder, const QString& pattern) {
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(
                                    pattern, QRegularExpression::UnanchoredWildcardConversion),
                                QRegularExpression::CaseInsensitiveOption);
    // The pattern is anchored, so it must match the whole name: "*.txt" does not match
    // "a.txt.bak".
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(re.pattern()),
                                      QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (anchored.match(name).hasMatch()) {
            names.append(name);
        }
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const QString ua = a.toUpper();
        const QString ub = b.toUpper();
        // Names that upper-case alike, such as "Weekly" and "WEEKLY", are ordered by plain
        // comparison, so their order does not change between runs.
        return ua != ub ? ua < ub : a < b;
    });
    QStringList paths;
    for (const QString& name : names) {
        paths.append(folder + u'/' + name);
    }
    return paths;
}

QString baseName(const QString& path) {
    // With no separator, both lookups return -1, so cut + 1 is 0 and the whole path is returned.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

}  // namespace platform
