#include "client/screens/forms/BackgroundLabel.h"

#include <QPainter>

#include <tuple>
#include <utility>

#include "client/screens/forms/DefaultBackgrounds.h"
#include "platform/gui/Painting.h"

namespace {

// A built-in picture drawn for a size of logical pixels at a pixel ratio.
using Key = std::tuple<int, int, int, qreal>;

Key keyOf(int position, const QSize& size, qreal ratio) {
    return Key(position, size.width(), size.height(), ratio);
}

platform::PicturesAhead<Key>& drawings() {
    static platform::PicturesAhead<Key> pending;
    return pending;
}

}  // namespace

BackgroundLabel::BackgroundLabel(QWidget* parent) : platform::ScaledPictureLabel(parent) {
    setScaledContents(true);
}

void BackgroundLabel::showBuiltIn(int position) {
    const QPixmap picture = DefaultBackground(position);
    choose(picture, picture.isNull() ? 0 : position);
}

void BackgroundLabel::showPicture(const QPixmap& picture) {
    choose(picture, 0);
}

void BackgroundLabel::choose(const QPixmap& picture, int position) {
    if (position != position_) {
        drawn_ = QPixmap();
        position_ = position;
    }
    if (picture.isNull()) {
        clear();
    } else if (pixmap().cacheKey() != picture.cacheKey()) {
        // The same picture again (every load applies the preferences) would only make the label
        // examine it anew at its next paint.
        setPixmap(picture);
    }
}

bool BackgroundLabel::showsBuiltIn() const {
    return position_ != 0 && !pixmap().isNull();
}

void BackgroundLabel::paintAhead() {
    if (!showsBuiltIn()) {
        return;
    }
    const qreal ratio = devicePixelRatio();
    const QPixmap design = pixmap();
    if (size() == design.deviceIndependentSize().toSize() && design.devicePixelRatio() == ratio) {
        return;
    }
    const Key key = keyOf(position_, size(), ratio);
    aheadFor_ = key;
    drawings().start(key, [key] {
        return PaintDefaultBackground(std::get<0>(key), QSize(std::get<1>(key), std::get<2>(key)),
                                      std::get<3>(key));
    });
}

void BackgroundLabel::paintEvent(QPaintEvent* event) {
    if (!showsBuiltIn()) {
        platform::ScaledPictureLabel::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatio();
    const QPixmap design = pixmap();
    QPixmap shown;
    if (size() == design.deviceIndependentSize().toSize() && design.devicePixelRatio() == ratio) {
        shown = design;  // the picture every screen of this size shares
    } else {
        if (drawn_.isNull() || drawn_.deviceIndependentSize().toSize() != size() ||
            drawn_.devicePixelRatio() != ratio) {
            const Key key = keyOf(position_, size(), ratio);
            QImage image;
            if (!drawings().take(key, &image)) {
                image = PaintDefaultBackground(position_, size(), ratio);
            }
            // A picture drawn ahead for another size (the screen was resized since) is not
            // waited for.
            if (aheadFor_ != key) {
                drawings().drop(aheadFor_);
            }
            aheadFor_ = Key();
            drawn_ = QPixmap::fromImage(std::move(image));
        }
        shown = drawn_;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown);
}
