#include "platform/gui/Painting.h"

#include <QGuiApplication>
#include <QThreadPool>

#include <cmath>
#include <memory>

namespace platform {

qreal pictureDevicePixelRatio() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? qApp->devicePixelRatio()
                                                                        : 1.0;
}

namespace {
QSize devicePixels(const QSize& size, qreal ratio) {
    return QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                 static_cast<int>(std::ceil(size.height() * ratio)));
}
}  // namespace

QPixmap paintablePixmap(const QSize& size, const QColor& fill) {
    const qreal ratio = pictureDevicePixelRatio();
    QPixmap pixmap(devicePixels(size, ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(fill);
    return pixmap;
}

QImage paintableImage(const QSize& size, const QColor& fill) {
    return paintableImageAt(size, pictureDevicePixelRatio(), fill);
}

QImage paintableImageAt(const QSize& size, qreal ratio, const QColor& fill) {
    QImage image(devicePixels(size, ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

std::future<QImage> PaintOnPool(std::function<QImage()> paint) {
    auto task = std::make_shared<std::packaged_task<QImage()>>(std::move(paint));
    std::future<QImage> painted = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return painted;
}

}  // namespace platform
