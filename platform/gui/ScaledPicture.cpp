#include "platform/gui/ScaledPicture.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <utility>

#include "platform/gui/Painting.h"

namespace platform {
namespace {

// A picture scaled to a size of device pixels, as QLabel scales its contents.
QImage scaledAsLabel(const QImage& picture, const QSize& size) {
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

using Key = std::pair<qint64, QSize>;

struct KeyOrder {
    bool operator()(const Key& a, const Key& b) const {
        if (a.first != b.first) {
            return a.first < b.first;
        }
        if (a.second.width() != b.second.width()) {
            return a.second.width() < b.second.width();
        }
        return a.second.height() < b.second.height();
    }
};

// Copies being scaled on the thread pool, until the first paint that needs one takes it.
PicturesAhead<Key, KeyOrder>& scalings() {
    static PicturesAhead<Key, KeyOrder> pending;
    return pending;
}

QString storeKey(const Key& key) {
    return QStringLiteral("valmora-scaled-%1-%2x%3")
        .arg(key.first)
        .arg(key.second.width())
        .arg(key.second.height());
}

// The picture scaled to `size` device pixels at `ratio`: from the store, from the thread pool,
// or scaled here and stored.
QPixmap scaledPicture(const QPixmap& picture, const QSize& size, qreal ratio) {
    if (size.isEmpty()) {
        return QPixmap();  // nothing to draw in, as with QLabel
    }
    const Key key(picture.cacheKey(), size);
    const QString name = storeKey(key);
    QPixmap scaled;
    if (QPixmapCache::find(name, &scaled) && scaled.devicePixelRatio() == ratio) {
        return scaled;
    }
    QImage image;
    if (!scalings().take(key, &image)) {
        image = scaledAsLabel(picture.toImage(), size);
    }
    scaled = QPixmap::fromImage(std::move(image));
    scaled.setDevicePixelRatio(ratio);
    QPixmapCache::insert(name, scaled);
    return scaled;
}

QRect pictureArea(const QLabel& label) {
    const int m = label.margin();
    return label.contentsRect().adjusted(m, m, -m, -m);
}

}  // namespace

void ScaledPictureLabel::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    if (picture.isNull() || !hasScaledContents()) {
        QLabel::paintEvent(event);
        return;
    }
    QStyle* style = this->style();
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = pictureArea(*this);
    const qreal ratio = devicePixelRatio();
    const QSize size = area.size() * ratio;
    if (shownFrom_ != picture.cacheKey() || shown_.size() != size ||
        shown_.devicePixelRatio() != ratio) {
        shown_ = scaledPicture(picture, size, ratio);
        shownFrom_ = picture.cacheKey();
        // A copy scaled ahead for another size (the label was resized since) is not waited for.
        if (aheadFor_ != Key(shownFrom_, size)) {
            scalings().drop(aheadFor_);
        }
        aheadFor_ = Key();
    }
    QPixmap shown = shown_;
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        shown = style->generatedIconPixmap(QIcon::Disabled, shown, &option);
    }
    style->drawItemPixmap(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                          shown);
}

void ScalePictureAhead(ScaledPictureLabel& label) {
    const QPixmap picture = label.pixmap();
    if (picture.isNull() || !label.hasScaledContents()) {
        return;
    }
    const QSize size = pictureArea(label).size() * label.devicePixelRatio();
    const Key key(picture.cacheKey(), size);
    QPixmap stored;
    if (size.isEmpty() || QPixmapCache::find(storeKey(key), &stored)) {
        return;
    }
    if (!scalings().contains(key)) {
        // The image shares the pixmap's pixels; the pool thread only reads them.
        scalings().start(key,
                         [image = picture.toImage(), size] { return scaledAsLabel(image, size); });
    }
    label.aheadFor_ = key;
}

}  // namespace platform
