#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <future>

// Pictures we paint ourselves are painted at the screens' device pixel ratio, so that they are
// sharp at any scaling. Painters draw on them in logical pixels, as on any widget.
namespace platform {

// The ratio our pictures are painted at: the highest of the screens (1 without a GUI).
qreal pictureDevicePixelRatio();

// A pixmap of `size` logical pixels filled with `fill`, carrying the device pixels the ratio
// needs.
QPixmap paintablePixmap(const QSize& size, const QColor& fill = Qt::transparent);

// The same as an image (for pictures kept between windows, which images outlive safely).
QImage paintableImage(const QSize& size, const QColor& fill = Qt::transparent);

// The same at a given ratio: for an image painted away from the GUI thread, which may not ask
// the screens.
QImage paintableImageAt(const QSize& size, qreal ratio, const QColor& fill = Qt::transparent);

// Paints a picture on the application's thread pool, for the GUI thread to take later (a
// pixmap is then made from it there). `paint` may not touch widgets, pixmaps or the screens.
std::future<QImage> PaintOnPool(std::function<QImage()> paint);

}  // namespace platform
