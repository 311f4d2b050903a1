#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/gui/FileDialog.h"
#include "platform/gui/InputBox.h"
#include "platform/gui/MessageBox.h"

ProgramFolderFixture::ProgramFolderFixture() : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
    platform::MessageBoxHook().disable();
    platform::MessageBoxHook().enable();
    platform::InputBoxHook().disable();
    platform::InputBoxHook().enable();
    platform::FileDialogHook().disable();
    platform::FileDialogHook().enable();
}

ProgramFolderFixture::~ProgramFolderFixture() {
    QDir::setCurrent(previous_);
}

QString testOutputFolder() {
    const QString folder = QStringLiteral(TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    return folder;
}

bool writeTestFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readTestFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<platform::ShownMessage> shown() {
    return platform::MessageBoxHook().shown();
}
