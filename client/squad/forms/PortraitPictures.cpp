/*
 * Paints every portrait part picture with QPainter, one helper per kind of part. Each helper draws
 * one transparent 96 x 96 layer from a small style number, and the mod and division on that number
 * vary the shape, size and colour. `PortraitPartPictures` calls the helpers in a fixed order, so
 * list position n - 1 holds part picture n. `PortraitPartPicture` turns that list into pixmaps on
 * its first call and serves them by number after that. The order of the loops is the numbering:
 * inserting or moving a loop shifts every later number.
 */
#include "client/squad/forms/PortraitPictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <array>

#include "client/squad/Portrait.h"

namespace {

// Every layer has this size and uses the same frame, with x 48 as the face's centre line, so the
// stacked labels line up.
constexpr int kSize = 96;
const QColor kOutline(60, 40, 30);

// A fully transparent ARGB canvas lets the lower layers show wherever a layer paints nothing.
QImage blank() {
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Stubble and beards: 10003 stubble, 10004 full beard, 10007 goatee, 10008 moustache,
// 10009 chin strap.
QImage beard(int style) {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Style 0 gets alpha 90 and every other style gets 220, so skin shows through stubble but not
    // through a beard.
    const QColor dark(50, 35, 25, style == 0 ? 90 : 220);
    p.setBrush(dark);
    // An outer curve down around the chin and an inner curve back up close a band around the jaw,
    // open over the mouth.
    QPainterPath jaw;
    jaw.moveTo(29, 54);
    jaw.cubicTo(30, 80, 66, 80, 67, 54);
    jaw.lineTo(62, 56);
    jaw.cubicTo(60, 70, 36, 70, 34, 56);
    jaw.closeSubpath();
    // Style 0 and style 1 share the jaw band and the upper-lip bar, and only style 1 adds the chin
    // ellipse. Any style above 3 draws the chin strap.
    switch (style) {
        case 0:  // stubble over the whole jaw
        case 1:  // a full beard
            p.drawPath(jaw);
            p.drawRoundedRect(QRectF(38, 59, 20, 5), 2, 2);
            if (style == 1) {
                p.drawEllipse(QRectF(36, 64, 24, 13));
            }
            break;
        case 2:  // goatee
            p.drawRoundedRect(QRectF(39, 59, 18, 4), 2, 2);
            p.drawEllipse(QRectF(42, 67, 12, 10));
            break;
        case 3:  // moustache
            p.drawRoundedRect(QRectF(37, 59, 22, 5), 3, 3);
            break;
        default:  // chin strap
            p.setPen(QPen(dark, 3));
            p.setBrush(Qt::NoBrush);
            // Qt angles are in sixteenths of a degree and run counter-clockwise from three
            // o'clock. This arc starts at 200° and sweeps 140° to 340°, which is the lower part of
            // the ellipse around the jaw.
            p.drawArc(QRectF(29, 36, 38, 40), 200 * 16, 140 * 16);
            break;
    }
    return image;
}

const std::array<QColor, 3> kHairColours = {QColor(86, 52, 30), QColor(222, 188, 110),
                                            QColor(32, 26, 26)};

// Hair: the style by the code's last three digits, the colour by its group.
QImage hair(int style, const QColor& colour) {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const QRectF cap(24, 13, 48, 36);
    // Only eight shapes exist, so style 13 draws the spikes (13 % 8 = 5) and then gets
    // collar-length side locks from the check below.
    switch (style % 8) {
        case 0:  // short crop
            // A chord from 0° to 180° fills the top half of `cap`, a dome from y 13 down to y 31.
            p.drawChord(cap, 0, 180 * 16);
            break;
        case 1:  // fringe
            p.drawChord(cap, 0, 180 * 16);
            p.drawRect(QRectF(29, 28, 38, 7));
            break;
        case 2:  // long, down to the shoulders
            p.drawChord(cap, 0, 180 * 16);
            p.drawRoundedRect(QRectF(22, 28, 9, 46), 4, 4);
            p.drawRoundedRect(QRectF(65, 28, 9, 46), 4, 4);
            break;
        case 3:  // curls
            for (int i = 0; i < 7; ++i) {
                // Seven circles of radius 8, spaced 7.3 apart from x 26. Their centres run at y
                // 24, 27, 18, 21, 18, 27, 24, so the middle of the row rises.
                p.drawEllipse(QPointF(26 + i * 7.3, 24 + (i % 2) * 3 - (i > 1 && i < 5 ? 6 : 0)), 8,
                              8);
            }
            break;
        case 4:  // receding, the sides kept
            p.drawRoundedRect(QRectF(24, 26, 7, 20), 3, 3);
            p.drawRoundedRect(QRectF(65, 26, 7, 20), 3, 3);
            p.drawChord(QRectF(34, 15, 28, 10), 0, 180 * 16);
            break;
        case 5: {  // spikes
            p.drawChord(QRectF(25, 18, 46, 30), 0, 180 * 16);
            QPainterPath spikes;
            for (int i = 0; i < 6; ++i) {
                const double x = 27 + i * 7.5;
                spikes.moveTo(x, 26);
                // The spike tips alternate between y 9 and y 13.
                spikes.lineTo(x + 4, 9 + (i % 2) * 4);
                spikes.lineTo(x + 8, 26);
            }
            p.drawPath(spikes);
            break;
        }
        case 6:  // a crest down the middle
            p.drawRoundedRect(QRectF(41, 8, 14, 30), 6, 6);
            // The sides beside the crest are drawn with the same colour at alpha 90, as shaved
            // hair.
            p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 90));
            p.drawChord(cap, 20 * 16, 140 * 16);
            break;
        default:  // side parting
            p.drawChord(cap, 0, 180 * 16);
            p.drawPie(QRectF(24, 16, 30, 26), 90 * 16, 90 * 16);
            p.setPen(QPen(colour.darker(160), 1.5));
            p.drawLine(QPointF(40, 15), QPointF(38, 27));
            break;
    }
    if (style >= 8) {  // the longer cuts of a style reach the collar
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        // The locks grow with the style number: style 8 gives them 26 px from y 30, and style 20
        // gives them 38 px.
        p.drawRoundedRect(QRectF(25, 30, 6, 18 + style), 3, 3);
        p.drawRoundedRect(QRectF(65, 30, 6, 18 + style), 3, 3);
    }
    return image;
}

// The body: a shirt in the placeholder colour, plain, with a white collar or a placket.
// Drawn without smoothing, so that every shirt pixel has the exact placeholder colour.
QImage body(int style) {
    QImage image = blank();
    QPainter p(&image);
    const QColor shirt = QColor(189, 134, 215);
    QPainterPath path;
    path.moveTo(4, 96);
    path.lineTo(8, 82);
    path.cubicTo(14, 76, 30, 74, 38, 72);
    path.lineTo(58, 72);
    path.cubicTo(66, 74, 82, 76, 88, 82);
    path.lineTo(92, 96);
    path.closeSubpath();
    // The 1 px outline is drawn in `kOutline`, so only the fill pixels carry the shirt colour.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(shirt);
    p.drawPath(path);
    p.setBrush(Qt::white);
    if (style == 1) {  // a white V collar
        QPolygonF collar({QPointF(38, 72), QPointF(48, 86), QPointF(58, 72), QPointF(54, 72),
                          QPointF(48, 80), QPointF(42, 72)});
        p.drawPolygon(collar);
    } else if (style == 2) {  // a white placket with buttons
        p.drawRect(QRectF(45, 74, 6, 22));
        p.setBrush(kOutline);
        // Buttons at y 79, 85 and 91: three of them, because 97 is past the bottom.
        for (int y = 79; y < 96; y += 6) {
            p.drawEllipse(QPointF(48, y), 1, 1);
        }
    } else {  // round collar
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 3));
        // The lower half of the ellipse, a curve under the chin line.
        p.drawArc(QRectF(38, 66, 20, 12), 180 * 16, 180 * 16);
    }
    return image;
}

const std::array<QColor, 6> kSkin = {QColor(255, 224, 196), QColor(241, 194, 160),
                                     QColor(224, 172, 130), QColor(198, 134, 96),
                                     QColor(160, 102, 70),  QColor(110, 72, 50)};

// A bare head with neck and ears, in one of six skin tones and three widths.
QImage head(int style) {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The tone comes from style % 6 and the width from style % 3. For example, style 7 gives tone
    // 1 and width 43.
    const QColor skin = kSkin[static_cast<std::size_t>(style % 6)];
    const double width = 40 + (style % 3) * 3;
    p.setPen(QPen(skin.darker(130), 1));
    p.setBrush(skin);
    p.drawRect(QRectF(40, 62, 16, 16));                     // neck
    // Each ear is centred on an edge of the face, at 48 ± width / 2.
    p.drawEllipse(QRectF(48 - width / 2 - 5, 40, 10, 14));  // ears
    p.drawEllipse(QRectF(48 + width / 2 - 5, 40, 10, 14));
    // The face is drawn last, so it covers the top of the neck and the inner halves of the ears.
    p.drawEllipse(QRectF(48 - width / 2, 17, width, 56));  // face
    return image;
}

// A mouth: `smile` from -1 (down-turned) to 1 (a broad smile), `open` for a grin with teeth.
QImage mouth(double smile, double width, bool open) {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double y = 63;
    QPainterPath lips;
    lips.moveTo(48 - width / 2, y);
    // y grows downward, so a positive smile pulls the middle below the corners. At 0.9, the
    // control point sits 6.3 px below them. A negative smile bends the line upward.
    lips.quadTo(48, y + 7 * smile, 48 + width / 2, y);
    if (open) {
        // The path returns along a shallower curve (3 rather than 7 times the smile) and closes
        // into a lip shape filled white as teeth.
        lips.quadTo(48, y + 3 * smile, 48 - width / 2, y);
        p.setPen(QPen(QColor(120, 30, 30), 1.5));
        p.setBrush(Qt::white);
        p.drawPath(lips);
    } else {
        p.setPen(QPen(QColor(140, 50, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lips);
    }
    return image;
}

// A nose: its length and width.
QImage nose(int style) {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The length runs from 8 to 14 and the width from 3 to 6. For example, style 5 gives length 10
    // and width 6.
    const double length = 8 + (style % 4) * 2;
    const double width = 3 + (style % 3) * 1.5;
    p.setPen(QPen(QColor(120, 70, 50, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath path;
    path.moveTo(47, 58 - length);
    path.lineTo(48 - width / 2 - 1, 58);
    path.quadTo(48, 60, 48 + width / 2 + 1, 58);
    p.drawPath(path);
    return image;
}

const std::array<QColor, 4> kIris = {QColor(90, 55, 30), QColor(60, 110, 190), QColor(70, 130, 80),
                                     QColor(110, 110, 120)};

QImage eyes(int style) {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Odd styles have wider eyes. Integer division makes styles 0 to 3 five high and styles 4 to 7
    // six high. The iris colour comes from style % 4.
    const double w = 9 + (style % 2) * 2;
    const double h = 5 + (style / 4);
    for (double x : {39.0, 57.0}) {
        p.setPen(QPen(kOutline, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 45), w / 2, h / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(kIris[static_cast<std::size_t>(style % 4)]);
        p.drawEllipse(QPointF(x, 45), 2.3, 2.3);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(x, 45), 1, 1);
    }
    return image;
}

const std::array<QColor, 3> kBrow = {QColor(60, 40, 25), QColor(20, 18, 18), QColor(170, 110, 50)};

QImage eyebrows(int style) {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen widths are 1.5, 2.5 and 3.5 for styles 0–2, 3–5 and 6–8, and the colour comes from
    // style % 3.
    p.setPen(QPen(kBrow[static_cast<std::size_t>(style % 3)], 1.5 + (style / 3), Qt::SolidLine,
                  Qt::RoundCap));
    // Odd styles drop the outer ends of the brows by 2 px.
    const double tilt = (style % 2) * 2;
    p.drawLine(QPointF(33, 39 + tilt), QPointF(44, 38));
    p.drawLine(QPointF(52, 38), QPointF(63, 39 + tilt));
    return image;
}

}  // namespace

QList<QImage> PortraitPartPictures() {
    QList<QImage> pictures;
    pictures.reserve(kPortraitPictures);
    for (int i = 0; i < 5; ++i) {  // 1 to 5
        pictures << beard(i);
    }
    for (int i = 0; i < 21; ++i) {  // 6 to 26, the first hair colour
        pictures << hair(i, kHairColours[0]);
    }
    for (int i = 0; i < 3; ++i) {  // 27 to 29
        pictures << body(i);
    }
    for (int i = 0; i < 11; ++i) {  // 30 to 40
        pictures << head(i);
    }
    const std::array<double, 10> smiles = {0.9, 0.5, -0.4, 0.2, 0.7, -0.1, 0.0, 0.35, 1.0, -0.8};
    for (std::size_t i = 0; i < smiles.size(); ++i) {  // 41 to 50
        // The mouth widths cycle through 14, 16 and 18 px.
        pictures << mouth(smiles[i], 14 + static_cast<double>(i % 3) * 2, false);
    }
    for (int i = 0; i < 13; ++i) {  // 51 to 63
        pictures << nose(i);
    }
    for (int i = 0; i < 8; ++i) {  // 64 to 71
        pictures << eyes(i);
    }
    for (int i = 0; i < 9; ++i) {  // 72 to 80
        pictures << eyebrows(i);
    }
    // The second and third hair colours have the styles of the first with the same last digits.
    for (int style : {3, 4, 5, 7, 12}) {  // 81 to 85: 015, 044, 046, 052, 071
        pictures << hair(style, kHairColours[1]);
    }
    for (int i = 0; i < 17; ++i) {  // 86 to 102
        pictures << hair(i, kHairColours[2]);
    }
    // These three mouths are appended after all the part codes, so they leave the numbers 1 to 102
    // unchanged.
    pictures << mouth(1.0, 20, true);    // 103: a grin
    pictures << mouth(1.2, 22, true);    // 104: a broad grin
    pictures << mouth(-1.0, 16, false);  // 105: a frown
    return pictures;
}

QPixmap PortraitPartPicture(int n) {
    static QList<QPixmap> pictures;
    // The pixmaps are built only on the first call, when a portrait is first drawn. Every later
    // call reuses the same list.
    if (pictures.isEmpty()) {
        for (const QImage& part : PortraitPartPictures()) {
            pictures << QPixmap::fromImage(part);
        }
        // Pixmaps go before the application they belong to.
        qAddPostRoutine([] { pictures.clear(); });
    }
    // n counts from 1, so n = 105 reads position 104. Zero, negative numbers and numbers past the
    // list give a null pixmap.
    return n >= 1 && n <= pictures.size() ? pictures.at(n - 1) : QPixmap();
}
