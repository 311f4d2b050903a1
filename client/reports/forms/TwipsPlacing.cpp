/*
 * Converts the screens' layouts in twips to pixels, both for control geometry and for fixed window
 * sizes. It also builds the screens' fonts, with any Courier family going through the platform's
 * fixed-pitch font.
 */
#include "client/reports/forms/TwipsPlacing.h"

#include <QWidget>

#include "platform/Twips.h"
#include "platform/gui/FixedPitchFont.h"

using platform::twipsToPixels;

void placeTwips(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                         twipsToPixels(height));
}

void sizeTwips(QWidget* window, int width, int height) {
    window->setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

QFont screenFont(const QString& family, double points, bool bold) {
    QFont font;
    // Matches "Courier New" as well as "Courier".
    if (family.startsWith(QStringLiteral("Courier"))) {
        // Where the family is not installed, the same fixed-pitch font stands in on any machine.
        font = platform::fixedPitchFont(family, points);
    } else {
        font = QFont(family);
        font.setPointSizeF(points);
        // If the family is missing, a sans-serif font is chosen in its place.
        font.setStyleHint(QFont::SansSerif);
    }
    font.setBold(bold);
    return font;
}
