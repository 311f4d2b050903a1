/*
 * Paints the client's built-in logo, a striped pitch with a centre circle, ball and name, into an
 * image at a given size and pixel ratio. Images painted ahead are kept in one store keyed by
 * width, height and ratio. BuiltInLogo takes a matching image from that store or paints one on the
 * spot, so both paths give the same picture. The game folder's own log.vlm is checked for and
 * loaded separately.
 */
#include "client/shell/forms/LogoPicture.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <tuple>
#include <utility>

#include "platform/Paths.h"
#include "platform/gui/Painting.h"

namespace {

using LogoKey = std::tuple<int, int, qreal>;

// A function-local static, so BuiltInLogo and PaintBuiltInLogoAhead share one store, created on
// first use; the language initialises it once even if two threads reach it together.
platform::PicturesAhead<LogoKey>& logosAhead() {
    static platform::PicturesAhead<LogoKey> ahead;
    return ahead;
}

// The ratio is part of the key, so 200×100 at ratio 2 and 200×100 at ratio 1 are different keys
// and never stand in for each other.
LogoKey logoKey(const QSize& size) {
    return LogoKey(size.width(), size.height(), platform::pictureDevicePixelRatio());
}

}  // namespace

QPixmap BuiltInLogo(const QSize& size) {
    QImage image;
    // When nothing was painted ahead for this key, the same painter runs here on the calling
    // thread.
    if (!logosAhead().take(logoKey(size), &image)) {
        image = PaintBuiltInLogo(size, platform::pictureDevicePixelRatio());
    }
    return QPixmap::fromImage(std::move(image));
}

void PaintBuiltInLogoAhead(const QSize& size) {
    const LogoKey key = logoKey(size);
    // The ratio is copied out of the key, so the job paints at exactly the ratio BuiltInLogo will
    // look up.
    logosAhead().start(key,
                       [size, ratio = std::get<2>(key)] { return PaintBuiltInLogo(size, ratio); });
}

QImage PaintBuiltInLogo(const QSize& size, qreal ratio) {
    QImage picture = platform::paintableImageAt(size, ratio);
    const QRect area(QPoint(0, 0), size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grass(0, 0, 0, size.height());
    grass.setColorAt(0, QColor(34, 120, 54));
    grass.setColorAt(1, QColor(18, 78, 34));
    p.fillRect(area, grass);
    // Mown stripes and the halfway line give the picture its pitch.
    const int stripe = std::max(8, size.width() / 10);
    for (int x = 0; x < size.width(); x += 2 * stripe) {
        p.fillRect(x, 0, stripe, size.height(), QColor(255, 255, 255, 14));
    }
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    const QPoint centre = area.center();
    // A quarter of the shorter side: 200×100 gives r = 25, a circle 50 across.
    const int r = std::min(size.width(), size.height()) / 4;
    p.drawEllipse(centre, r, r);
    p.drawLine(centre.x(), 0, centre.x(), size.height());
    // The ball.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    // Half the circle's radius, at least 10: r = 25 gives 12.
    const int ball = std::max(10, r / 2);
    p.drawEllipse(centre, ball, ball);
    QPainterPath patch;
    for (int i = 0; i < 5; ++i) {
        // Angles of -90, -18, 54, 126 and 198 degrees in radians. Since y grows downward, the
        // first point is straight above the centre.
        const double a = (i * 72 - 90) * 3.14159265 / 180.0;
        // The pentagon's corners lie at 0.45 of the ball's radius, about 5.4 px out for a ball of
        // 12.
        const QPointF pt(centre.x() + ball * 0.45 * std::cos(a),
                         centre.y() + ball * 0.45 * std::sin(a));
        i == 0 ? patch.moveTo(pt) : patch.lineTo(pt);
    }
    patch.closeSubpath();
    p.setBrush(Qt::black);
    p.drawPath(patch);
    // The name across the top.
    QFont font = p.font();
    font.setBold(true);
    // A sixth of the height, at least 12 px: a height of 100 gives 16.
    font.setPixelSize(std::max(12, size.height() / 6));
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 230));
    // The name is centred in the top third, starting 4 px down: for a height of 100, y runs from 4
    // to 37.
    p.drawText(QRect(0, 4, size.width(), size.height() / 3), Qt::AlignCenter,
               QStringLiteral("VALMORA"));
    // The painter is ended before the image is returned, so it no longer holds the image.
    p.end();
    return picture;
}

bool GameLogoFileExists() {
    return QFile::exists(platform::programPath(QStringLiteral("log.vlm")));
}

QPixmap GameLogoFromFile() {
    // The name is resolved once: a missing logo is looked for in the whole folder.
    const QString path = platform::programPath(QStringLiteral("log.vlm"));
    QPixmap pixmap;
    // If the file is absent or fails to load, the pixmap stays null, which callers can test.
    if (QFile::exists(path)) {
        pixmap.load(path);
    }
    return pixmap;
}
