#include "client/reports/forms/TwipsPlacing.h"

#include <QWidget>

#include "platform/Twips.h"

using platform::twipsToPixels;

void placeTwips(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                         twipsToPixels(height));
}

void sizeTwips(QWidget* window, int width, int height) {
    window->setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

QFont screenFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    if (family.startsWith(QStringLiteral("Courier"))) {
        // Where the family is not installed, a fixed-pitch font stands in.
        font.setStyleHint(QFont::TypeWriter);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    return font;
}
