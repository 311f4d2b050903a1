#pragma once

#include <QPixmap>
#include <QSize>

#include <tuple>

#include "platform/gui/ScaledPicture.h"

// A screen's background picture, behind the whole screen at any size. A built-in picture is
// drawn anew for the size and pixel ratio it is shown at, so that it stays sharp on a large or
// high-density screen; a picture from a file is scaled to the screen smoothly. pixmap() is the
// picture chosen: a built-in one at its design size.
class BackgroundLabel : public platform::ScaledPictureLabel {
public:
    explicit BackgroundLabel(QWidget* parent);

    // The built-in picture at `position` (DefaultBackgrounds); nothing for a position that
    // holds none.
    void showBuiltIn(int position);
    // A picture read from a file; a null one shows nothing.
    void showPicture(const QPixmap& picture);

    // Starts drawing the built-in picture for the label's size on the thread pool, for its first
    // paint to take; nothing when it shows none or its design size is the size shown.
    void paintAhead();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose(const QPixmap& picture, int position);
    bool showsBuiltIn() const;
    int position_ = 0;  // the built-in picture chosen; 0 for a picture file or none
    QPixmap drawn_;     // that picture drawn for the size last painted
    // The picture, size and ratio last drawn ahead for this label.
    std::tuple<int, int, int, qreal> aheadFor_;
};
