/*
 * Draws the main menu's pictures in code and hands them out by number through MenuPicture, which
 * keeps each one in a map keyed by number and device pixel ratio, so it is drawn once per ratio.
 * Button pictures come from small painter routines that share one pen, one palette and one 32-unit
 * square; the backgrounds and the built-in logo come from their own painters.
 * PaintMenuPicturesAhead starts the same paintings on the thread pool before the menu needs them.
 * drawMenuPicture takes a finished one when there is one, and paints on the calling thread when
 * there is not. A picture already in the map is never started ahead again.
 */
#include "client/shell/forms/MenuPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <map>
#include <utility>

#include "client/screens/forms/DefaultBackgrounds.h"
#include "client/shell/forms/LogoPicture.h"
#include "platform/gui/Painting.h"

namespace {

// The shared palette: the outline ink every button picture starts with, an accent for highlights,
// and a grass green and a paper white for filled surfaces.
const QColor kInk(40, 62, 92);
const QColor kAccent(196, 60, 48);
const QColor kGrass(46, 130, 70);
const QColor kPaper(250, 248, 240);
// The logo is painted at this size both ahead and on demand, so both ask for the same picture.
const QSize kLogoSize(240, 120);

// A button picture: drawn on a 32-unit square, whatever the pixel size.
template <typename Draw>
QImage buttonPicture(qreal ratio, Draw draw) {
    const int size = kMenuButtonPictureSize;
    QImage picture = platform::paintableImageAt(QSize(size, size), ratio);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing coordinates stay in a 32-unit square: with kMenuButtonPictureSize at 32 the scale is
    // 1, and a larger size would enlarge every shape alike.
    p.scale(size / 32.0, size / 32.0);
    // Every picture starts with this round-capped 2-unit ink pen; a routine that changes the pen
    // does so only for its own later strokes.
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The painter is ended before the image is returned, so all the drawing is finished in it.
    draw(p);
    p.end();
    return picture;
}

// A head-and-shoulders figure: the head is a circle of radius 3.5 × scale centred on (x, y), and
// the shoulders are an arch from y + 13 × scale up to y + 5 × scale, 6 × scale to either side of
// x.
void person(QPainter& p, double x, double y, double scale, const QColor& shirt) {
    p.setBrush(shirt);
    p.drawEllipse(QPointF(x, y), 3.5 * scale, 3.5 * scale);
    QPainterPath body;
    body.moveTo(x - 6 * scale, y + 13 * scale);
    body.quadTo(x - 6 * scale, y + 5 * scale, x, y + 5 * scale);
    body.quadTo(x + 6 * scale, y + 5 * scale, x + 6 * scale, y + 13 * scale);
    body.closeSubpath();
    p.drawPath(body);
}

QImage squad(qreal ratio) {
    return buttonPicture(ratio, [](QPainter& p) {
        person(p, 10, 9, 0.9, QColor(120, 160, 210));
        person(p, 22, 9, 0.9, QColor(120, 160, 210));
        person(p, 16, 14, 1.1, kAccent);
    });
}

// A calendar page: a paper body, an accent band across its top, two ring lines and a grid of day
// dots.
QImage lastWeek(qreal ratio) {
    return buttonPicture(ratio, [](QPainter& p) {
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(4, 6, 24, 22), 2, 2);
        p.setBrush(kAccent);
        p.drawRect(QRectF(4, 6, 24, 6));
        p.drawLine(QPointF(10, 3), QPointF(10, 8));
        p.drawLine(QPointF(22, 3), QPointF(22, 8));
        p.setPen(QPen(kInk, 1.5));
        // Two rows of four dots, at x 8, 13.3, 18.6 and 23.9 and at y 17 and 22.
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 4; ++col) {
                p.drawPoint(QPointF(8 + col * 5.3, 17 + row * 5));
            }
        }
    });
}

// A green arrow pointing down into a tray; the arrow's tip at (16, 20) lies below the tray's top
// edge at y 16.
QImage loadTurn(qreal ratio) {
    return buttonPicture(ratio, [](QPainter& p) {
        p.setBrush(QColor(230, 200, 120));
        p.drawRect(QRectF(5, 16, 22, 12));
        p.setBrush(kGrass);
        QPainterPath arrow;
        arrow.moveTo(13, 3);
        arrow.lineTo(19, 3);
        arrow.lineTo(19, 11);
        arrow.lineTo(24, 11);
        arrow.lineTo(16, 20);
        arrow.lineTo(8, 11);
        arrow.lineTo(13, 11);
        arrow.closeSubpath();
        p.drawPath(arrow);
    });
}

QImage news(qreal ratio) {
    return buttonPicture(ratio, [](QPainter& p) {
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 5, 24, 22));
        p.setBrush(QColor(150, 170, 200));
        p.drawRect(QRectF(7, 9, 8, 7));
        p.setPen(QPen(kInk, 1.5));
        for (int i = 0; i < 3; ++i) {
            p.drawLine(QPointF(18, 10 + i * 3), QPointF(25, 10 + i * 3));
        }
        for (int i = 0; i < 2; ++i) {
            p.drawLine(QPointF(7, 20 + i * 3.5), QPointF(25, 20 + i * 3.5));
        }
    });
}

QImage preferences(qreal ratio) {
    return buttonPicture(ratio, [](QPainter& p) {
        p.setBrush(QColor(150, 160, 175));
        QPainterPath gear;
        const QPointF c(16, 16);
        // Sixteen points, one every π/8, alternate between radius 13 and radius 10 to give eight
        // teeth; point 0, at (29, 16), starts the path and the rest extend it.
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            const double r = (i % 2 == 0) ? 13 : 10;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            i == 0 ? gear.moveTo(pt) : gear.lineTo(pt);
        }
        gear.closeSubpath();
        p.drawPath(gear);
        p.setBrush(kPaper);
        p.drawEllipse(c, 4, 4);
    });
}

QImage scouting(qreal ratio) {
    return buttonPicture(ratio, [](QPainter& p) {
        p.setBrush(QColor(190, 220, 240));
        p.drawEllipse(QPointF(13, 13), 8, 8);
        // The handle is drawn with a 4-unit round-capped pen from (19, 19), just outside the lens
        // of radius 8 around (13, 13), toward the corner.
        p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 19), QPointF(27, 27));
    });
}

QImage fixtures(qreal ratio) {
    return buttonPicture(ratio, [](QPainter& p) {
        p.setBrush(kGrass);
        // White 1.5-unit lines over a green fill; the brush is then cleared so that the halfway
        // line, the centre circle and both boxes are drawn as outlines only.
        p.setPen(QPen(Qt::white, 1.5));
        p.drawRect(QRectF(3, 6, 26, 20));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(16, 6), QPointF(16, 26));
        p.drawEllipse(QPointF(16, 16), 4, 4);
        p.drawRect(QRectF(3, 11, 4, 10));
        p.drawRect(QRectF(25, 11, 4, 10));
    });
}

QImage viewer(qreal ratio) {
    return buttonPicture(ratio, [](QPainter& p) {
        p.setBrush(QColor(60, 70, 80));
        p.drawRoundedRect(QRectF(3, 6, 26, 18), 2, 2);
        p.drawLine(QPointF(12, 28), QPointF(20, 28));
        p.setBrush(kGrass);
        p.setPen(Qt::NoPen);
        QPainterPath play;
        play.moveTo(13, 10);
        play.lineTo(21, 15);
        play.lineTo(13, 20);
        play.closeSubpath();
        p.drawPath(play);
    });
}

QImage notepad(qreal ratio) {
    return buttonPicture(ratio, [](QPainter& p) {
        p.setBrush(QColor(255, 240, 150));
        p.drawRect(QRectF(6, 4, 20, 25));
        p.setPen(QPen(kInk, 1.2));
        for (int i = 0; i < 5; ++i) {
            p.drawLine(QPointF(9, 10 + i * 4), QPointF(23, 10 + i * 4));
        }
        p.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 24), QPointF(28, 12));
    });
}

QImage vidiprinter(qreal ratio) {
    return buttonPicture(ratio, [](QPainter& p) {
        p.setBrush(QColor(20, 30, 90));
        p.drawRect(QRectF(3, 5, 26, 20));
        p.setPen(QPen(QColor(240, 240, 240), 1.6));
        p.drawLine(QPointF(6, 10), QPointF(24, 10));
        p.drawLine(QPointF(6, 14), QPointF(20, 14));
        p.drawLine(QPointF(6, 18), QPointF(13, 18));
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(10, 28), QPointF(22, 28));
    });
}

QImage autoTurn(qreal ratio) {
    return buttonPicture(ratio, [](QPainter& p) {
        p.setBrush(QColor(250, 200, 60));
        QPainterPath bolt;
        bolt.moveTo(18, 2);
        bolt.lineTo(7, 18);
        bolt.lineTo(15, 18);
        bolt.lineTo(12, 30);
        bolt.lineTo(25, 12);
        bolt.lineTo(17, 12);
        bolt.closeSubpath();
        p.drawPath(bolt);
    });
}

QImage admin(qreal ratio) {
    return buttonPicture(ratio, [](QPainter& p) {
        p.setBrush(QColor(200, 160, 110));
        p.drawRoundedRect(QRectF(6, 5, 20, 25), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 9, 14, 18));
        p.setBrush(QColor(150, 160, 175));
        p.drawRect(QRectF(12, 3, 8, 4));
        p.setPen(QPen(kGrass, 2));
        p.drawLine(QPointF(11, 14), QPointF(13, 16));
        p.drawLine(QPointF(13, 16), QPointF(17, 11));
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(11, 21), QPointF(21, 21));
        p.drawLine(QPointF(11, 24), QPointF(19, 24));
    });
}

// The numbers PaintButtonPicture draws, the same set the main menu puts on its buttons; only these
// are painted ahead.
constexpr int kButtonPictures[] = {3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16};

using Key = std::pair<int, qreal>;

// One store of pictures painted on the thread pool, shared by PaintMenuPicturesAhead, which starts
// them, and drawMenuPicture, which takes them.
platform::PicturesAhead<Key>& buttonPicturesAhead() {
    static platform::PicturesAhead<Key> ahead;
    return ahead;
}

// Drawn once for each ratio: the club switch asks for the default badge and shirt every time.
std::map<Key, QPixmap>& drawnPictures() {
    // Keyed by picture number and device pixel ratio, so a different ratio draws afresh rather
    // than reusing a picture at the wrong resolution.
    static std::map<Key, QPixmap> drawn;
    return drawn;
}

// Draws picture key.first: the listed default backgrounds from their painter, 2 as the built-in
// logo at kLogoSize, and any other number through the button painters.
QPixmap drawMenuPicture(const Key& key) {
    switch (key.first) {
        case DefaultBackgrounds::kMainMenu:
        case DefaultBackgrounds::kGeneral:
        case DefaultBackgrounds::kScouting:
            return DefaultBackground(key.first);
        case 2:
            return BuiltInLogo(kLogoSize);
        default: {
            QImage picture;
            // Uses a painting started ahead for this key when there is one; otherwise the picture
            // is painted here on the calling thread.
            if (!buttonPicturesAhead().take(key, &picture)) {
                picture = PaintButtonPicture(key.first, key.second);
            }
            // A number with no button picture gives a null image, which becomes a null pixmap.
            return picture.isNull() ? QPixmap() : QPixmap::fromImage(std::move(picture));
        }
    }
}

}  // namespace

// Maps each button number to its painter. PaintMenuPicturesAhead runs it on the thread pool with
// the same number and ratio that MenuPicture later uses as its key.
QImage PaintButtonPicture(int n, qreal ratio) {
    switch (n) {
        case 3:
            return squad(ratio);
        case 4:
            return lastWeek(ratio);
        case 5:
            return loadTurn(ratio);
        case 6:
            return news(ratio);
        case 7:
            return preferences(ratio);
        case 8:
            return scouting(ratio);
        case 9:
            return fixtures(ratio);
        case 12:
            return viewer(ratio);
        case 13:
            return notepad(ratio);
        case 14:
            return vidiprinter(ratio);
        case 15:
            return autoTurn(ratio);
        case 16:
            return admin(ratio);
        default:
            return {};
    }
}

void PaintMenuPicturesAhead() {
    // The ratio is read once here, so each picture started ahead carries the key that MenuPicture
    // will build at this ratio.
    const qreal ratio = platform::pictureDevicePixelRatio();
    const auto drawn = [ratio](int n) { return drawnPictures().count(Key(n, ratio)) > 0; };
    PaintDefaultBackgroundAhead(DefaultBackgrounds::kMainMenu);
    // The logo is painted ahead only when picture 2 is not yet in the map at this ratio and the
    // game has no logo file.
    if (!drawn(2) && !GameLogoFileExists()) {
        PaintBuiltInLogoAhead(kLogoSize);
    }
    // Pictures already in the map at this ratio are skipped, since MenuPicture answers them from
    // the map without looking at the store.
    for (const int n : kButtonPictures) {
        if (!drawn(n)) {
            buttonPicturesAhead().start(Key(n, ratio),
                                        [n, ratio] { return PaintButtonPicture(n, ratio); });
        }
    }
}

// Returns the picture from the map, drawing and storing it on the first request at the current
// ratio.
QPixmap MenuPicture(int n) {
    std::map<Key, QPixmap>& drawn = drawnPictures();
    const Key key(n, platform::pictureDevicePixelRatio());
    const auto found = drawn.find(key);
    if (found != drawn.end()) {
        return found->second;
    }
    const QPixmap picture = drawMenuPicture(key);
    // A null picture is stored too, so an unknown number is neither taken from the store nor drawn
    // again.
    drawn.emplace(key, picture);
    return picture;
}
