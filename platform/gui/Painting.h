#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include <functional>
#include <future>
#include <map>

// Pictures we paint ourselves are painted at the screens' device pixel ratio, so that they are
// sharp at any scaling. Painters draw on them in logical pixels, as on any widget.
namespace platform {

// The ratio our pictures are painted at: the highest of the screens (1 without a GUI).
qreal pictureDevicePixelRatio();

// An image of `size` logical pixels filled with `fill`, carrying the device pixels the ratio
// needs (an image, for pictures kept between windows, which images outlive safely).
QImage paintableImage(const QSize& size, const QColor& fill = Qt::transparent);

// The same at a given ratio: for an image painted away from the GUI thread, which may not ask
// the screens.
QImage paintableImageAt(const QSize& size, qreal ratio, const QColor& fill = Qt::transparent);

// The image in the opaque format (Format_RGB32) when it has an alpha channel but every pixel is
// opaque, as a pixmap made from it would hold it; otherwise the image as it is.
QImage OpaqueWhenNoPixelIsTransparent(QImage image);

// Paints a picture on the application's thread pool, for the GUI thread to take later (a
// pixmap is then made from it there). `paint` may not touch widgets, pixmaps or the screens.
// A picture without a transparent pixel comes back opaque, so that the pixmap made from it
// need not look at its pixels again.
std::future<QImage> PaintOnPool(std::function<QImage()> paint);

// Starts loading the picture readers (the image format plugins) on the application's thread pool.
// Reading the first picture file, the style's own included, loads every one of them, which would
// otherwise take place on the GUI thread in the middle of a first paint. The plugins then belong
// to the GUI thread, as if it had loaded them.
void LoadPictureReadersAhead();

// Pictures painted on the thread pool ahead of the window that first shows them, by a key that
// names the picture and the ratio it is painted at. Used from the GUI thread only.
template <typename Key, typename Order = std::less<Key>>
class PicturesAhead {
public:
    // Starts painting `key`'s picture, unless it is being painted already.
    void start(const Key& key, std::function<QImage()> paint) {
        if (pending_.find(key) == pending_.end()) {
            pending_.emplace(key, PaintOnPool(std::move(paint)));
        }
    }

    // The picture started for `key`, once it is painted; false when none was started. Each
    // picture is taken once.
    bool take(const Key& key, QImage* picture) {
        const auto it = pending_.find(key);
        if (it == pending_.end()) {
            return false;
        }
        *picture = it->second.get();
        pending_.erase(it);
        return true;
    }

    bool contains(const Key& key) const { return pending_.find(key) != pending_.end(); }

    // Forgets `key`'s picture without waiting for it; the pool still finishes painting it.
    void drop(const Key& key) { pending_.erase(key); }

private:
    std::map<Key, std::future<QImage>, Order> pending_;
};

}  // namespace platform
