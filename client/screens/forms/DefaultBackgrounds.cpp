#include "client/screens/forms/DefaultBackgrounds.h"

#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <map>
#include <utility>

#include "platform/gui/Painting.h"

namespace {
using namespace DefaultBackgrounds;

// A pitch seen from above, mown in stripes, faded towards the screen's colour.
void drawPitch(QPainter& p, const QRectF& area, qreal lineAlpha) {
    const int stripes = 10;
    const qreal w = area.width() / stripes;
    for (int i = 0; i < stripes; ++i) {
        p.fillRect(QRectF(area.left() + i * w, area.top(), w + 1, area.height()),
                   i % 2 ? QColor(206, 226, 200) : QColor(216, 234, 210));
    }
    QPen pen(QColor(255, 255, 255, int(255 * lineAlpha)), 3);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF field = area.adjusted(24, 24, -24, -24);
    p.drawRect(field);
    const qreal cx = field.center().x();
    p.drawLine(QPointF(cx, field.top()), QPointF(cx, field.bottom()));
    const qreal r = field.height() / 6;
    p.drawEllipse(field.center(), r, r);
    const qreal boxH = field.height() * 0.55;
    const qreal boxW = field.width() * 0.14;
    const qreal goalH = field.height() * 0.25;
    const qreal goalW = field.width() * 0.05;
    const qreal cy = field.center().y();
    p.drawRect(QRectF(field.left(), cy - boxH / 2, boxW, boxH));
    p.drawRect(QRectF(field.right() - boxW, cy - boxH / 2, boxW, boxH));
    p.drawRect(QRectF(field.left(), cy - goalH / 2, goalW, goalH));
    p.drawRect(QRectF(field.right() - goalW, cy - goalH / 2, goalW, goalH));
}

// Each picture is drawn for the size it is shown at: the lines and rings keep their width, the
// pitch and the shading span the whole size.
QImage mainMenuPicture(const QSize& size, qreal ratio) {
    QImage image = platform::paintableImageAt(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect all(QPoint(0, 0), size);
    drawPitch(p, all, 0.9);
    // A soft light over the middle keeps the report boxes readable.
    QRadialGradient glow(QRectF(all).center(), size.width() * 0.6);
    glow.setColorAt(0, QColor(255, 255, 255, 150));
    glow.setColorAt(1, QColor(255, 255, 255, 40));
    p.fillRect(all, glow);
    return image;
}

QImage generalPicture(const QSize& size, qreal ratio) {
    QImage image = platform::paintableImageAt(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    QLinearGradient shade(0, 0, 0, h);
    shade.setColorAt(0, QColor(236, 242, 234));
    shade.setColorAt(1, QColor(214, 228, 212));
    p.fillRect(QRect(QPoint(0, 0), size), shade);
    // Faint touchline markings in the lower right corner.
    p.setPen(QPen(QColor(255, 255, 255, 200), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(w - 60, h - 40), 170, 170);
    p.drawLine(QPointF(w - 60, h - 260), QPointF(w - 60, h + 10));
    p.drawRect(QRectF(-10, h - 150, 130, 170));
    return image;
}

QImage scoutingPicture(const QSize& size, qreal ratio) {
    QImage image = platform::paintableImageAt(size, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, size.width(), size.height());
    shade.setColorAt(0, QColor(232, 240, 248));
    shade.setColorAt(1, QColor(210, 224, 238));
    p.fillRect(QRect(QPoint(0, 0), size), shade);
    // A scope's rings and cross hairs, off to one side.
    const QPointF centre(size.width() * 0.78, size.height() * 0.7);
    p.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 5; ++ring) {
        p.setPen(QPen(QColor(255, 255, 255, 210), 3));
        p.drawEllipse(centre, ring * 60.0, ring * 60.0);
    }
    p.drawLine(QPointF(centre.x() - 320, centre.y()), QPointF(centre.x() + 320, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - 320), QPointF(centre.x(), centre.y() + 320));
    return image;
}

using Key = std::pair<int, qreal>;

// Kept as pixmaps, so that the screens that show the same picture share it instead of each
// converting the image anew; emptied as the application ends, which pixmaps must not outlive.
// Each is kept for the ratio it was painted at.
std::map<Key, QPixmap>& drawnPictures() {
    static std::map<Key, QPixmap> drawn;
    return drawn;
}

// Pictures being painted on the thread pool, until the first window that shows one takes it.
platform::PicturesAhead<Key>& paintings() {
    static platform::PicturesAhead<Key> pending;
    return pending;
}

}  // namespace

QImage PaintDefaultBackground(int position, qreal ratio) {
    return PaintDefaultBackground(position, QSize(kWidth, kHeight), ratio);
}

QImage PaintDefaultBackground(int position, const QSize& size, qreal ratio) {
    if (size.isEmpty()) {
        return QImage();
    }
    switch (position) {
        case kMainMenu:
            return mainMenuPicture(size, ratio);
        case kGeneral:
            return generalPicture(size, ratio);
        case kScouting:
            return scoutingPicture(size, ratio);
        default:
            return QImage();
    }
}

void PaintDefaultBackgroundAhead(int position) {
    const Key key(position, platform::pictureDevicePixelRatio());
    if (!drawnPictures().count(key)) {
        paintings().start(key, [key] { return PaintDefaultBackground(key.first, key.second); });
    }
}

QPixmap DefaultBackground(int position) {
    std::map<Key, QPixmap>& drawn = drawnPictures();
    const Key key(position, platform::pictureDevicePixelRatio());
    auto it = drawn.find(key);
    if (it == drawn.end()) {
        QImage image;
        if (!paintings().take(key, &image)) {
            image = PaintDefaultBackground(position, key.second);
        }
        if (image.isNull()) {
            return QPixmap();
        }
        if (drawn.empty()) {
            qAddPostRoutine([] { drawnPictures().clear(); });
        }
        it = drawn.emplace(key, QPixmap::fromImage(std::move(image))).first;
    }
    return it->second;
}
