/*
 * Finds a symbol in one of the program's modules by trying the lib/valmora folder beside the
 * running program, then the build path. The first file that exists, loads and holds the symbol
 * wins; otherwise null, with a reason when asked for.
 */
#include "platform/Modules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace platform {

QFunctionPointer resolveModuleSymbol(const char* fileName, const char* buildPath,
                                     const char* symbol, QString* failure) {
    const QString name = QString::fromUtf8(fileName);
    QStringList places;
    // Without an application object the program's folder is unknown, so only the build path is
    // tried.
    if (QCoreApplication::instance()) {
        places << QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/valmora/") +
                      name;
    }
    places << QString::fromUtf8(buildPath);
    QString reason;
    for (const QString& place : places) {
        if (!QFileInfo::exists(place)) {
            continue;
        }
        QLibrary module(place);
        if (!module.load()) {
            reason = module.errorString();
            continue;
        }
        if (const QFunctionPointer found = module.resolve(symbol)) {
            return found;
        }
        reason = QStringLiteral("%1 lacks %2.").arg(place, QString::fromUtf8(symbol));
    }
    // The reason comes from the last path that existed and failed; it stays empty only when no
    // path existed.
    if (failure) {
        *failure = reason.isEmpty()
                       ? QStringLiteral("%1 was not found beside the program.").arg(name)
                       : reason;
    }
    return nullptr;
}

}  // namespace platform
