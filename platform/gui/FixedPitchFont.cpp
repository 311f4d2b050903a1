/*
 * Chooses a family whose characters all have one width, in falling order of preference, and builds
 * a QFont on it with the typewriter hint and fixed pitch set.
 */
#include "platform/gui/FixedPitchFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace platform {
namespace {

bool installedFixed(const QString& family) {
    return QFontDatabase::hasFamily(family) && QFontDatabase::isFixedPitch(family);
}

}  // namespace

QString fixedPitchFamily(const QString& asked) {
    if (installedFixed(asked)) {
        return asked;
    }
    const QString standard = QStringLiteral("DejaVu Sans Mono");
    if (installedFixed(standard)) {
        return standard;
    }
    QStringList families = QFontDatabase::families();
    // Sorting by name makes the fallback the same on machines with the same fonts, whatever order
    // the database lists them in.
    families.sort();
    for (const QString& family : families) {
        if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family)) {
            return family;
        }
    }
    // QFontInfo gives the family the system's fixed font actually resolves to.
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
}

QFont fixedPitchFont(const QString& asked, qreal pointSize) {
    QFont font(fixedPitchFamily(asked));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace platform
