#pragma once

#include <QLabel>
#include <QPixmap>
#include <QSize>

#include <utility>

namespace platform {

// A label that shows its picture scaled to its contents exactly as QLabel does, smoothly, but
// takes the scaled copy from a store shared by every such label: two labels of one size showing
// one picture scale it once, and a copy scaled ahead on the thread pool (ScalePictureAhead) is
// there at the label's first paint. Its text, and a picture not scaled, are QLabel's own.
class ScaledPictureLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend void ScalePictureAhead(ScaledPictureLabel& label);
    // The copy last shown, kept as QLabel keeps its own: the store may let it go.
    QPixmap shown_;
    qint64 shownFrom_ = 0;
    // The picture and size of device pixels last scaled ahead for this label.
    std::pair<qint64, QSize> aheadFor_;
};

// Starts scaling the label's picture to the size its contents have now on the thread pool, for
// its first paint to take. Nothing when it has no picture or does not scale it.
void ScalePictureAhead(ScaledPictureLabel& label);

}  // namespace platform
