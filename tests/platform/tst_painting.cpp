/*
 * Checks the painting helpers. OpaqueWhenNoPixelIsTransparent turns an ARGB32 image, premultiplied
 * or not, into RGB32 when every pixel's alpha is 255, and leaves any other image as it was.
 * PaintOnPool runs a painting function on the thread pool and hands its image back through a
 * std::future. LoadPictureReadersAhead starts loading the picture readers; the test waits for that
 * work through the global thread pool and reads the pictures both before and after it ends.
 */
#include <QtTest>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>

#include "platform/gui/Painting.h"

// Pictures painted on the thread pool come back opaque when no pixel of theirs is transparent,
// as a pixmap made from them would hold them; any other picture comes back untouched.
class TestPainting : public QObject {
    Q_OBJECT

private slots:
    void opaqueWhenNoPixelIsTransparent_data();
    void opaqueWhenNoPixelIsTransparent();
    void paintedOnThePool();
    void picturesReadWhileReadersLoadAhead_data();
    void picturesReadWhileReadersLoadAhead();
};

namespace {

// 37 x 5 pixels of an opaque gradient in `format`, with `alpha` at (x, y) when x is not negative.
QImage picture(QImage::Format format, int x = -1, int y = 0, int alpha = 255) {
    // The channels stay within 0..255 for every pixel: red reaches 36 * 7 = 252, green 4 * 50 =
    // 200, and blue falls to 255 - 36 * 6 = 39.
    QImage image(37, 5, format);
    for (int row = 0; row < image.height(); ++row) {
        for (int col = 0; col < image.width(); ++col) {
            image.setPixelColor(col, row, QColor(col * 7, row * 50, 255 - col * 6));
        }
    }
    // With the default x of -1, every pixel stays fully opaque.
    if (x >= 0) {
        QColor c = image.pixelColor(x, y);
        c.setAlpha(alpha);
        image.setPixelColor(x, y, c);
    }
    return image;
}

}  // namespace

void TestPainting::opaqueWhenNoPixelIsTransparent_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QImage::Format>("format");
    const QImage::Format pm = QImage::Format_ARGB32_Premultiplied;
    // Both ARGB32 forms with all pixels opaque become RGB32.
    QTest::newRow("opaque, premultiplied") << picture(pm) << QImage::Format_RGB32;
    QTest::newRow("opaque, not premultiplied")
        << picture(QImage::Format_ARGB32) << QImage::Format_RGB32;
    // A single pixel below 255, even 254 at the very last pixel, keeps the alpha format. Every
    // pixel up to the last must therefore be looked at.
    QTest::newRow("first pixel transparent") << picture(pm, 0, 0, 0) << pm;
    QTest::newRow("last pixel nearly opaque") << picture(pm, 36, 4, 254) << pm;
    QTest::newRow("a pixel inside half transparent") << picture(pm, 18, 2, 128) << pm;
    QTest::newRow("already opaque") << picture(QImage::Format_RGB32) << QImage::Format_RGB32;
    // Opaque pixels alone do not decide: a fully opaque RGBA8888 image keeps its format.
    QTest::newRow("other format with alpha")
        << picture(QImage::Format_RGBA8888) << QImage::Format_RGBA8888;
    // A null image comes back null, with an invalid format and no pixels for the loops to compare.
    QTest::newRow("null") << QImage() << QImage::Format_Invalid;
}

void TestPainting::opaqueWhenNoPixelIsTransparent() {
    QFETCH(QImage, image);
    QFETCH(QImage::Format, format);
    const QImage::Format given = image.format();
    const QImage result = platform::OpaqueWhenNoPixelIsTransparent(image);
    QCOMPARE(result.format(), format);
    // The caller's image shares its pixels with the one passed; it must keep its own format.
    QCOMPARE(image.format(), given);
    QCOMPARE(result.size(), image.size());
    // The conversion may change the format but not any colour, premultiplied input included.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QCOMPARE(result.pixelColor(x, y).rgba(), image.pixelColor(x, y).rgba());
        }
    }
}

void TestPainting::paintedOnThePool() {
    // Both jobs start before either future is read, so they can run on the pool at once.
    std::future<QImage> opaque = platform::PaintOnPool([] {
        // Given a fill colour, the image comes back opaque. Without one (the second job), it stays
        // premultiplied alpha with its unpainted pixels transparent.
        QImage image = platform::paintableImageAt(QSize(20, 10), 1.0, Qt::white);
        QPainter(&image).fillRect(2, 2, 5, 5, Qt::blue);
        return image;
    });
    std::future<QImage> clear = platform::PaintOnPool([] {
        QImage image = platform::paintableImageAt(QSize(20, 10), 1.0);
        QPainter(&image).fillRect(2, 2, 5, 5, Qt::blue);
        return image;
    });
    // get() blocks until the pool's job has returned its image.
    const QImage o = opaque.get();
    QCOMPARE(o.format(), QImage::Format_RGB32);
    // (3, 3) lies inside the 5 x 5 square at (2, 2), and (10, 3) lies outside it.
    QCOMPARE(o.pixelColor(3, 3), QColor(Qt::blue));
    QCOMPARE(o.pixelColor(10, 3), QColor(Qt::white));
    const QImage c = clear.get();
    QCOMPARE(c.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(c.pixelColor(10, 3).alpha(), 0);
}

// One red pixel in a format read by a plugin (GIF) and in one Qt reads itself (BMP), written by
// hand.
void TestPainting::picturesReadWhileReadersLoadAhead_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("afterLoading");
    // The length is passed because the bytes hold NUL characters, at which a C string would end.
    const QByteArray gif(
        "GIF89a"
        "\x01\x00\x01\x00"  // 1 x 1
        "\x80\x00\x00"      // a global table of two colours
        "\xff\x00\x00"      // red
        "\x00\x00\xff"      // blue
        ",\x00\x00\x00\x00\x01\x00\x01\x00\x00"
        "\x02\x02\x44\x01\x00"  // clear, colour 0, end
        ";",
        35);
    const QByteArray bmp(
        "BM"
        "\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00"
        "\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00"
        "\x01\x00\x18\x00\x00\x00\x00\x00\x04\x00\x00\x00"
        "\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\xff\x00",  // blue, green, red, padding
        58);
    // Every picture is read both while the readers may still be loading and after they have
    // finished.
    for (const bool after : {false, true}) {
        const char* when = after ? "after the readers loaded" : "while they load";
        QTest::addRow("gif, %s", when) << QByteArray("gif") << gif << after;
        QTest::addRow("bmp, %s", when) << QByteArray("bmp") << bmp << after;
    }
}

void TestPainting::picturesReadWhileReadersLoadAhead() {
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, afterLoading);
    // When afterLoading is false, the read below can overlap the loading.
    platform::LoadPictureReadersAhead();
    if (afterLoading) {
        QThreadPool::globalInstance()->waitForDone();
    }
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const QByteArray detected = QImageReader::imageFormat(&device);
    QImageReader reader(&device);
    const QImage image = reader.read();
    // The test is skipped only when this machine has no reader at all for the format.
    if (image.isNull() && !QImageReader::supportedImageFormats().contains(format)) {
        QSKIP("no reader for this format here");
    }
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(detected, format);
    QCOMPARE(image.size(), QSize(1, 1));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    // After the loading has ended, the format must be among the supported ones.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(QImageReader::supportedImageFormats().contains(format));
}

QTEST_MAIN(TestPainting)
#include "tst_painting.moc"
