#include "client/loading/CopiedFolderFiles.h"

#include <QDir>
#include <QFileInfo>

#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// This folder's file that takes the place of `stored`, the file `name` at its default place in
// another game folder; empty when `stored` is kept as chosen.
QString ownFileInPlaceOf(const QString& stored, const QString& name) {
    if (stored.isEmpty() || !QDir::isAbsolutePath(stored)) {
        return QString();
    }
    // A path into this folder, also through a link, is stored relative all the same.
    if (QDir::isRelativePath(platform::pathForStoring(platform::programFolder(), stored))) {
        return QString();
    }
    const QFileInfo file(QDir::cleanPath(stored));
    if (file.fileName().compare(name, Qt::CaseInsensitive) != 0 ||
        !QFileInfo(platform::resolvePath(file.path(), QString::fromLatin1(GameIni::kFileName)))
             .isFile()) {
        return QString();
    }
    const QString own = platform::programPath(name);
    return QFileInfo(own).isFile() ? own : QString();
}

}  // namespace

std::vector<OwnFileTaken> TakeOwnFilesOfCopiedFolder(PrefsRec& prefs) {
    struct PathField {
        const char* what;
        QString PrefsRec::*field;
        QString (*defaultPath)();
    };
    static constexpr PathField kFields[] = {
        {"Stats Database File", &PrefsRec::StatsDbPath, DefaultStatsDbPath},
        {"Scout History File", &PrefsRec::ScoutFile, DefaultScoutFile},
    };
    std::vector<OwnFileTaken> taken;
    for (const PathField& path : kFields) {
        QString& field = prefs.*path.field;
        const QString own = ownFileInPlaceOf(field, platform::baseName(path.defaultPath()));
        if (!own.isEmpty()) {
            taken.push_back({QString::fromLatin1(path.what), field, own});
            field = own;
        }
    }
    return taken;
}

void TellOfOwnFilesTaken(const std::vector<OwnFileTaken>& taken) {
    if (taken.empty()) {
        return;
    }
    QString text = QStringLiteral(
        "The preferences, written by an earlier version, named files of another game folder, "
        "most likely the one this folder was copied from. So that this folder's weeks go into "
        "its own files, these are used in their place:");
    for (const OwnFileTaken& file : taken) {
        text += kCrLf + kCrLf + file.what + QStringLiteral(": ") +
                QDir::toNativeSeparators(file.own) + kCrLf + QStringLiteral("in place of ") +
                QDir::toNativeSeparators(file.stored);
    }
    text +=
        kCrLf + kCrLf +
        QStringLiteral("To use the other folder's files after all, choose them in Preferences.");
    clientModel().prompter().ask(text, platform::Buttons::Ok, platform::Icon::Information,
                                 QStringLiteral("This folder's own files used"));
}
