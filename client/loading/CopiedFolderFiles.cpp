#include "client/loading/CopiedFolderFiles.h"

#include <QDir>
#include <QFileInfo>

#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// True when `stored` names the file `name` at its default place in another game folder.
bool namesAnotherGameFolders(const QString& stored, const QString& name) {
    // An empty or relative path is never taken for another folder's file, so it is left exactly as
    // stored.
    if (stored.isEmpty() || !QDir::isAbsolutePath(stored)) {
        return false;
    }
    // A path into this folder, also through a link, is stored relative all the same.
    if (QDir::isRelativePath(platform::pathForStoring(platform::programFolder(), stored))) {
        return false;
    }
    // cleanPath folds ".." and doubled separators first, so "C:/Old/x/../stats.db" is judged as
    // the name "stats.db" in the folder "C:/Old".
    const QFileInfo file(QDir::cleanPath(stored));
    // Both must hold: the name matches the default file's name in any letter case, and the folder
    // it sits in holds a game settings file, which marks it as a game folder.
    return file.fileName().compare(name, Qt::CaseInsensitive) == 0 &&
           QFileInfo(platform::resolvePath(file.path(), QString::fromLatin1(GameIni::kFileName)))
               .isFile();
}

}  // namespace

// Each field in kFields is tested on its own, so one file can be replaced while the other is only
// reported, and a field that fails the test adds no entry.
std::vector<OwnFileTaken> TakeOwnFilesOfCopiedFolder(PrefsRec& prefs) {
    // Ties a preferences label, the PrefsRec member to test and change, the function giving that
    // file's default path, and the sentence shown when this folder has no file of its own.
    struct PathField {
        const char* what;
        QString PrefsRec::*field;
        QString (*defaultPath)();
        const char* goesThere;
    };
    static constexpr PathField kFields[] = {
        {"Stats Database File", &PrefsRec::StatsDbPath, DefaultStatsDbPath,
         "This folder's statistics go there until another database is chosen in Preferences."},
        {"Scout History File", &PrefsRec::ScoutFile, DefaultScoutFile,
         "This folder's scout reports go there until another scout history file is chosen in "
         "Preferences."},
    };
    std::vector<OwnFileTaken> taken;
    for (const PathField& path : kFields) {
        // A reference through the member pointer, so the assignment below changes the caller's
        // prefs, not a copy.
        QString& field = prefs.*path.field;
        const QString name = platform::baseName(path.defaultPath());
        if (!namesAnotherGameFolders(field, name)) {
            continue;
        }
        // The replacement is the file of the same name in this program's own folder.
        const QString own = platform::programPath(name);
        if (QFileInfo(own).isFile()) {
            // The entry is pushed before the field is overwritten so that it keeps the old path;
            // its empty goesThere and non-empty own mark it as replaced.
            taken.push_back({QString::fromLatin1(path.what), field, own, {}});
            field = own;
        } else {
            // With no own file the field keeps its path, and the empty own marks the entry for the
            // warning list.
            taken.push_back(
                {QString::fromLatin1(path.what), field, {}, QString::fromLatin1(path.goesThere)});
        }
    }
    return taken;
}

void TellOfOwnFilesTaken(const std::vector<OwnFileTaken>& taken) {
    QString used;
    QString left;
    for (const OwnFileTaken& file : taken) {
        // An entry's own being empty is what sorts it into the replaced list or the left list.
        if (!file.own.isEmpty()) {
            used += kCrLf + kCrLf + file.what + QStringLiteral(": ") +
                    QDir::toNativeSeparators(file.own) + kCrLf + QStringLiteral("in place of ") +
                    QDir::toNativeSeparators(file.stored);
        } else {
            left += kCrLf + kCrLf + file.what + QStringLiteral(": ") +
                    QDir::toNativeSeparators(file.stored) + kCrLf + file.goesThere;
        }
    }
    // An empty list, or no entries at all, shows no box.
    if (used.isEmpty() && left.isEmpty()) {
        return;
    }
    const QString named = QStringLiteral(
        "The preferences, written by an earlier version, named files of another game folder, "
        "most likely the one this folder was copied from.");
    const QString noneOfItsOwn = QStringLiteral(
        "This folder has no file of that name of its own, so the preferences still name the "
        "other folder's:");
    QString text;
    QString title;
    // When at least one file was replaced the box is informational and names any left paths after
    // the replaced ones; when none was, only left paths are named, under a warning icon.
    if (!used.isEmpty()) {
        title = QStringLiteral("This folder's own files used");
        text = named +
               QStringLiteral(
                   " So that this folder's weeks go into its own files, these are used "
                   "in their place:") +
               used;
        if (!left.isEmpty()) {
            text += kCrLf + kCrLf + noneOfItsOwn + left;
        }
        text += kCrLf + kCrLf +
                QStringLiteral(
                    "To use the other folder's files after all, choose them in Preferences.");
    } else {
        title = QStringLiteral("Files of another game folder used");
        text = named + u' ' + noneOfItsOwn + left;
    }
    clientModel().prompter().ask(
        text, platform::Buttons::Ok,
        used.isEmpty() ? platform::Icon::Warning : platform::Icon::Information, title);
}
