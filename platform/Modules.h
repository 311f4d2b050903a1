#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// Resolves `symbol` in one of the program's own modules, loaded on first use so that its
// libraries are not loaded and relocated at every start: first beside an installed program in its
// lib/valmora folder, then where the build made it. Null, with the reason in `failure`, when the
// module cannot be found or loaded or lacks the symbol. The module stays loaded.
QFunctionPointer resolveModuleSymbol(const char* fileName, const char* buildPath,
                                     const char* symbol, QString* failure);

// A module's function of type `Function`, with the reason it could not be had when it is null.
template <typename Function>
struct ModuleFunction {
    Function function = nullptr;
    QString failure;
};

template <typename Function>
ModuleFunction<Function> loadModuleFunction(const char* fileName, const char* buildPath,
                                            const char* symbol) {
    ModuleFunction<Function> loaded;
    loaded.function = reinterpret_cast<Function>(
        resolveModuleSymbol(fileName, buildPath, symbol, &loaded.failure));
    return loaded;
}

}  // namespace platform
