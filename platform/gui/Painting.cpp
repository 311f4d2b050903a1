#include "platform/gui/Painting.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QThreadPool>

#include <cmath>

#include "platform/Pool.h"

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

QImage paintableImage(const QSize& size, const QColor& fill) {
    return paintableImageAt(size, pictureDevicePixelRatio(), fill);
}

QImage paintableImageAt(const QSize& size, qreal ratio, const QColor& fill) {
    QImage image(devicePixels(size, ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

QImage OpaqueWhenNoPixelIsTransparent(QImage image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_ARGB32) {
        return image;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                return image;
            }
        }
    }
    // An opaque pixel is stored alike in both formats, so the pixels stay where they are: a
    // copy would touch as many fresh pages again as the painting did.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

std::future<QImage> PaintOnPool(std::function<QImage()> paint) {
    // The pass over the pixels that making a pixmap of the picture would take on the GUI thread is
    // taken here.
    return startOnPool(*QThreadPool::globalInstance(), [paint = std::move(paint)] {
        return OpaqueWhenNoPixelIsTransparent(paint());
    });
}

void LoadPictureReadersAhead() {
    // Asking which formats can be read asks each plugin, which loads it.
    QThreadPool::globalInstance()->start([] { QImageReader::supportedImageFormats(); });
}

}  // namespace platform
