#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The game's files come from Windows, where names match without regard to case, and the
// program spells several of them in more than one case ("Weekly", "weekly", "CLUBSQUA.TXT").
namespace platform {

// The program folder: the working directory the program was started in.
QString programFolder();

// `relative` (with '/' or '\' separators) under `base`, each existing component replaced by the
// entry of the folder that matches it without regard to case. Components that match nothing
// are kept as written, so the result also names a file that is still to be created.
QString resolvePath(const QString& base, const QString& relative);

// A path under the program folder, resolved as above.
QString programPath(const QString& relative);

// `path` relative to `folder` when it lies below it, by the names as they stand (no link is
// followed); empty when it does not.
QString relativeBelow(const QString& folder, const QString& path);

// `path` as a settings file in `folder` keeps it, so that a copy of the whole folder works on its
// own files: relative to the folder when it names something inside it, otherwise (a file the
// user chose elsewhere, an empty path) as it stands.
QString pathForStoring(const QString& folder, const QString& path);

// A path kept by pathForStoring, read back for `folder`: a relative one is taken from it, and
// cleaned, so that one climbing out of it with ".." names the place outside; an absolute one (or
// an empty one) stays as it stands.
QString storedPathIn(const QString& folder, const QString& stored);

// One folder whose entries are listed at most once, for many names to be found in it as
// resolvePath(folder, name) finds them: a name not written as it stands would otherwise list the
// folder again each time. Meant for one pass that changes nothing in the folder.
class FolderNames {
public:
    explicit FolderNames(QString folder) : folder_(std::move(folder)) {}
    QString resolve(const QString& name);
    const QString& folder() const { return folder_; }
    // The folder is listed again for the next name not written as it stands: for a pass that
    // has added to it.
    void forgetEntries() { entries_.reset(); }

private:
    QString folder_;
    std::optional<QStringList> entries_;
};

// The files of `folder` whose names match the wildcard `pattern` ('*' and '?') without regard to
// case, sorted by their upper-cased names so that the order is the same on every run. Full paths.
QStringList listFiles(const QString& folder, const QString& pattern = QStringLiteral("*"));

// The last component of a path written with either separator.
QString baseName(const QString& path);

}  // namespace platform
