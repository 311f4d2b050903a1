/*
 * Paints the replay pop-up pictures at run time, each kWidth by kHeight (240 by 160) pixels. Most
 * of them go through onGrass, which fills a striped pitch and then passes the painter to a lambda
 * that draws the event on top; Analysis paints its own wooden frame and board instead. card and
 * ball are shared pieces: the two card pictures differ only in the card's colour, and Goal and
 * Corner draw the same ball at radii 18 and 12.
 */
#include "client/reports/forms/PopupPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace PopupPictures {
namespace {

// The base and stripe greens of the pitch, and the chalk colour used for pitch lines and the net.
const QColor kGrass(46, 125, 50);
const QColor kGrassLight(67, 160, 71);
const QColor kChalk(245, 245, 240);

// A pitch-green picture with mown stripes, on which `draw` paints the event.
QPixmap onGrass(const std::function<void(QPainter&)>& draw) {
    QPixmap picture(kWidth, kHeight);
    picture.fill(kGrass);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // A 20-pixel light stripe every 40 pixels gives equal light and dark bands: six light ones
    // across 240.
    for (int x = 0; x < kWidth; x += 40) {
        p.fillRect(x, 0, 20, kHeight, kGrassLight);
    }
    // The event is drawn after the stripes so that it covers them.
    draw(p);
    return picture;
}

// A referee's hand holding up a card.
void card(QPainter& p, const QColor& colour) {
    // save and restore keep the move to (120, 82) and the 12-degree anticlockwise tilt from
    // reaching later drawing; the card spans -56 to 40 around that point, and the hand and sleeve
    // overlap its lower edge.
    p.save();
    p.translate(120, 82);
    p.rotate(-12);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(-34, -56, 68, 96), 6, 6);
    p.setBrush(QColor(224, 172, 105));
    p.drawEllipse(QRectF(-22, 28, 44, 36));
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(-20, 58, 40, 30));
    p.restore();
}

void ball(QPainter& p, const QPointF& centre, double radius) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::black);
    QPolygonF patch;
    // The five patch corners lie at -90, -18, 54, 126 and 198 degrees, so one points straight up,
    // at 0.38 of the radius.
    for (int k = 0; k < 5; ++k) {
        const double a = (-90 + 72 * k) * M_PI / 180;
        patch << centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.38;
    }
    p.drawPolygon(patch);
    // Each seam runs from a patch corner straight out to the rim.
    for (int k = 0; k < 5; ++k) {
        const double a = (-90 + 72 * k) * M_PI / 180;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.38,
                   centre + QPointF(std::cos(a), std::sin(a)) * radius);
    }
}

}  // namespace

QPixmap Booking() {
    return onGrass([](QPainter& p) { card(p, QColor(255, 214, 0)); });
}

QPixmap SendingOff() {
    return onGrass([](QPainter& p) { card(p, QColor(211, 28, 28)); });
}

QPixmap Goal() {
    return onGrass([](QPainter& p) {
        // The goal frame and its net.
        p.setPen(QPen(kChalk, 1));
        // The net's verticals fan out toward the bottom: x = 40 ends at 30, x = 200 at 210, and x
        // = 120 stays upright (integer division by 8).
        for (int x = 40; x <= 200; x += 10) {
            p.drawLine(x, 30, x + (x - 120) / 8, 120);
        }
        for (int y = 30; y <= 120; y += 10) {
            p.drawLine(40, y, 200, y);
        }
        // The thick posts and crossbar are drawn after the net so they cover its ends.
        p.setPen(QPen(Qt::white, 7));
        p.drawLine(36, 126, 36, 26);
        p.drawLine(36, 26, 204, 26);
        p.drawLine(204, 26, 204, 126);
        ball(p, QPointF(150, 96), 18);
        p.setPen(QPen(Qt::white, 3));
        p.setFont(QFont(QStringLiteral("Sans Serif"), 18, QFont::Black));
        // The caption fills the band from y 126 to the bottom, below the goal.
        p.drawText(QRectF(0, 126, kWidth, 34), Qt::AlignCenter, QStringLiteral("GOAL!"));
    });
}

QPixmap Corner() {
    return onGrass([](QPainter& p) {
        p.setPen(QPen(kChalk, 4));
        p.drawLine(20, 140, 230, 140);
        p.drawLine(20, 140, 20, 10);
        // Arc angles are in sixteenths of a degree: 0 to 90 degrees gives the quarter circle of
        // radius 30 around the corner at (20, 140) that lies inside the pitch.
        p.drawArc(QRectF(-10, 110, 60, 60), 0, 90 * 16);
        // The flag post and its flag.
        p.setPen(QPen(QColor(250, 250, 250), 4));
        p.drawLine(20, 140, 20, 40);
        // The flag runs from the top of the post at y 40 down to y 76, with curved upper and lower
        // edges.
        QPainterPath flag;
        flag.moveTo(20, 40);
        flag.cubicTo(50, 30, 60, 60, 90, 48);
        flag.lineTo(80, 84);
        flag.cubicTo(55, 92, 45, 66, 20, 76);
        flag.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 235, 59));
        p.drawPath(flag);
        ball(p, QPointF(56, 124), 12);
    });
}

QPixmap Substitution() {
    return onGrass([](QPainter& p) {
        p.setPen(QPen(QColor(30, 30, 30), 3));
        p.setBrush(QColor(25, 25, 25));
        p.drawRoundedRect(QRectF(30, 22, 180, 104), 8, 8);
        p.setFont(QFont(QStringLiteral("Monospace"), 28, QFont::Bold));
        p.setPen(QColor(255, 40, 40));
        p.drawText(QRectF(40, 28, 70, 90), Qt::AlignCenter, QStringLiteral("7"));
        p.setPen(QColor(60, 220, 60));
        p.drawText(QRectF(130, 28, 70, 90), Qt::AlignCenter, QStringLiteral("12"));
        // Out to the left, in from the right.
        p.setPen(QPen(QColor(255, 40, 40), 4));
        p.drawLine(112, 60, 128, 60);
        p.drawLine(112, 60, 118, 54);
        p.setPen(QPen(QColor(60, 220, 60), 4));
        p.drawLine(112, 90, 128, 90);
        p.drawLine(128, 90, 122, 84);
        p.setPen(QPen(QColor(90, 90, 90), 6));
        p.drawLine(120, 126, 120, 156);
    });
}

QPixmap Analysis() {
    QPixmap picture(kWidth, kHeight);
    picture.fill(QColor(92, 64, 40));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The board is inset 10 pixels, so the brown fill shows as a frame around it.
    p.fillRect(QRect(10, 10, kWidth - 20, kHeight - 20), QColor(36, 64, 48));
    p.setPen(QPen(kChalk, 2));
    p.drawRect(QRect(24, 22, kWidth - 48, kHeight - 44));
    // The halfway line at x 120 and a centre circle of radius 18; the noughts are placed in the
    // left half and the crosses in the right.
    p.drawLine(kWidth / 2, 22, kWidth / 2, kHeight - 22);
    p.drawEllipse(QPoint(kWidth / 2, kHeight / 2), 18, 18);
    p.setFont(QFont(QStringLiteral("Sans Serif"), 13, QFont::Bold));
    const QPoint noughts[] = {{60, 50}, {60, 110}, {90, 80}};
    for (const QPoint& o : noughts) {
        p.drawEllipse(o, 8, 8);
    }
    const QPoint crosses[] = {{160, 45}, {150, 112}, {185, 80}};
    for (const QPoint& x : crosses) {
        p.drawLine(x + QPoint(-7, -7), x + QPoint(7, 7));
        p.drawLine(x + QPoint(-7, 7), x + QPoint(7, -7));
    }
    // The move the manager wants.
    p.setPen(QPen(QColor(255, 235, 59), 2, Qt::DashLine));
    // A dashed arrow from the middle nought toward (140, 64), with two short strokes for its head.
    p.drawLine(98, 80, 140, 64);
    p.drawLine(140, 64, 132, 60);
    p.drawLine(140, 64, 134, 71);
    return picture;
}

QPixmap Whistle() {
    return onGrass([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 3));
        p.setBrush(QColor(200, 200, 205));
        p.drawEllipse(QRectF(58, 52, 76, 76));
        p.drawRoundedRect(QRectF(100, 52, 90, 30), 6, 6);
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QRectF(84, 78, 24, 24));
        p.setPen(QPen(QColor(30, 30, 30), 3));
        p.drawLine(64, 62, 40, 20);
        // The blast.
        p.setPen(QPen(Qt::white, 3));
        for (int k = 0; k < 3; ++k) {
            // The three arcs grow with k, from 20 by 46 at x 176 to 36 by 78 at x 192, each
            // spanning -60 to 60 degrees, so they open to the right of the whistle.
            p.drawArc(QRectF(176 + 8 * k, 44 - 8 * k, 20 + 8 * k, 46 + 16 * k), -60 * 16, 120 * 16);
        }
    });
}

}  // namespace PopupPictures
