#include "preferences_fixture.h"

#include <QDir>

#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "platform/gui/FormRegistry.h"
#include "support/TestSupport.h"

QStringList defaultPreferenceLines() {
    QStringList lines;
    for (int row = 0; row < 8; ++row) {
        lines << " 0 "
              << "";  // 1-16: eight background modes and their pictures
    }
    lines << " 10 "  // 17 injury threshold
          << " 0 "   // 18 weekly reports: Memo
          << " 1 "   // 19 incomplete warning: On Send
          << ""
          << ""  // 20-21 the two zips
          << " 1 "
          << " 1 "            // 22-23 Overwrite, Overwrite
          << "Kickscope.exe"  // 24: in the game folder
          << ""               // 25 last turn
          << " 0 ";           // 26 notes reminder: Yes
    for (int i = 0; i < 9; ++i) {
        lines << " 1 ";  // 27-35
    }
    for (int i = 0; i < 5; ++i) {
        lines << "No Club Selected";  // 36-40
    }
    lines << " 1 "
          << " 1 "
          << " 1 "        // 41-43
          << " 0 "        // 44 retain orderforms: Yes
          << "SCOUT.TXT"  // 45
          << "main.mdb"   // 46
          << " 1 "        // 47 save profiles: No
          << " 0 "
          << ""                 // 48-49 auto turn background
          << "relative paths";  // 50: paths into the game folder are written relative to it
    return lines;
}

QStringList withLines(QStringList lines, const QMap<int, QString>& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        lines[it.key() - 1] = it.value();
    }
    return lines;
}

QByteArray crlfBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1() + "\r\n";
    }
    return bytes;
}

QStringList preferenceFileLines() {
    QString text = QString::fromLatin1(readTestFile(QDir::current().filePath("valmora.ini")));
    if (text.endsWith("\r\n")) {
        text.chop(2);
    }
    return text.split("\r\n");
}

void resetProgram() {
    platform::FormRegistry::unloadAll();
    ClientModel::instance().reset();
}
