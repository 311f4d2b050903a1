#include "client/shell/forms/LogoPicture.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/Paths.h"
#include "platform/gui/Painting.h"

QPixmap BuiltInLogo(const QSize& size) {
    QPixmap pixmap = platform::paintablePixmap(size);
    const QRect area(QPoint(0, 0), size);
    QPainter p(&pixmap);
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
    const int r = std::min(size.width(), size.height()) / 4;
    p.drawEllipse(centre, r, r);
    p.drawLine(centre.x(), 0, centre.x(), size.height());
    // The ball.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    const int ball = std::max(10, r / 2);
    p.drawEllipse(centre, ball, ball);
    QPainterPath patch;
    for (int i = 0; i < 5; ++i) {
        const double a = (i * 72 - 90) * 3.14159265 / 180.0;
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
    font.setPixelSize(std::max(12, size.height() / 6));
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 230));
    p.drawText(QRect(0, 4, size.width(), size.height() / 3), Qt::AlignCenter,
               QStringLiteral("VALMORA"));
    p.end();
    return pixmap;
}

QPixmap GameLogoFromFile() {
    const QString path = platform::programPath(QStringLiteral("log.vlm"));
    if (!QFile::exists(path)) {
        return {};
    }
    QPixmap pixmap;
    pixmap.load(path);
    return pixmap;
}
