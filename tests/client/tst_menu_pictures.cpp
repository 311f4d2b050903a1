/*
 * Checks that the logo and the main menu's button pictures painted ahead match the same pictures
 * painted in place. PaintBuiltInLogoAhead(size) must run before BuiltInLogo(size) takes the
 * result, and a later call for the same size paints it again. PaintMenuPicturesAhead fills what
 * MenuPicture(n) hands out, and each number keeps one shared pixmap. Every comparison converts
 * both images to ARGB32 first.
 */
#include <QtTest>

#include <QApplication>

#include "client/shell/forms/LogoPicture.h"
#include "client/shell/forms/MenuPictures.h"

// The logo and the main menu's button pictures painted ahead on the thread pool: each is the
// picture painted in place on the GUI thread, the logo's lettering included.
class TestMenuPictures : public QObject {
    Q_OBJECT

private slots:
    void logoPaintedAheadAsInPlace_data();
    void logoPaintedAheadAsInPlace();
    void logoAheadOfAnotherSize();
    void buttonPicturesPaintedAheadAsInPlace();
    void noButtonPictureOutsideTheList_data();
    void noButtonPictureOutsideTheList();
};

namespace {

// Both sides are converted to one format, so the comparison goes by pixels whatever format each
// image was painted in.
QImage opaque(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The button numbers that have pictures. The gaps (1, 2, 10, 11) and the ends (0, 17) are checked
// to give none.
const int kButtons[] = {3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16};

}  // namespace

void TestMenuPictures::logoPaintedAheadAsInPlace_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("main menu") << QSize(240, 120);
    QTest::newRow("welcome window") << QSize(440, 230);
    QTest::newRow("narrow") << QSize(60, 40);
}

void TestMenuPictures::logoPaintedAheadAsInPlace() {
    QFETCH(QSize, size);
    PaintBuiltInLogoAhead(size);
    const QPixmap ahead = BuiltInLogo(size);
    const QImage inPlace = PaintBuiltInLogo(size, qApp->devicePixelRatio());
    // The size is compared in device-independent pixels, so a screen ratio above 1 does not change
    // it.
    QCOMPARE(ahead.deviceIndependentSize().toSize(), size);
    QCOMPARE(ahead.devicePixelRatio(), inPlace.devicePixelRatio());
    QVERIFY(opaque(ahead.toImage()) == opaque(inPlace));
    // Taken once: the next logo of that size is painted anew, alike.
    QVERIFY(opaque(BuiltInLogo(size).toImage()) == opaque(inPlace));
}

// A logo painted ahead at 440x230 must not be handed out for a 240x120 request. Both sizes must
// come out as painted in place at ratio 1.0.
void TestMenuPictures::logoAheadOfAnotherSize() {
    PaintBuiltInLogoAhead(QSize(440, 230));
    const QPixmap small = BuiltInLogo(QSize(240, 120));
    QCOMPARE(small.deviceIndependentSize().toSize(), QSize(240, 120));
    QVERIFY(opaque(small.toImage()) == opaque(PaintBuiltInLogo(QSize(240, 120), 1.0)));
    const QPixmap large = BuiltInLogo(QSize(440, 230));
    QCOMPARE(large.deviceIndependentSize().toSize(), QSize(440, 230));
    QVERIFY(opaque(large.toImage()) == opaque(PaintBuiltInLogo(QSize(440, 230), 1.0)));
}

void TestMenuPictures::buttonPicturesPaintedAheadAsInPlace() {
    PaintMenuPicturesAhead();
    QList<QImage> distinct;
    // The key is kept so the second PaintMenuPicturesAhead below can be shown to leave picture 3's
    // pixmap in place.
    const qint64 squad = MenuPicture(3).cacheKey();
    for (const int n : kButtons) {
        const QPixmap shown = MenuPicture(n);
        const QImage inPlace = PaintButtonPicture(n, qApp->devicePixelRatio());
        QCOMPARE(shown.deviceIndependentSize().toSize(),
                 QSize(kMenuButtonPictureSize, kMenuButtonPictureSize));
        QVERIFY2(opaque(shown.toImage()) == opaque(inPlace), qPrintable(QString::number(n)));
        // Kept once made: every later ask shares the one pixmap.
        QCOMPARE(MenuPicture(n).cacheKey(), shown.cacheKey());
        // No two buttons may share a picture.
        QVERIFY2(!distinct.contains(inPlace), qPrintable(QString::number(n)));
        distinct.append(inPlace);
    }
    // Number 2 is not in kButtons: MenuPicture gives the 240x120 logo for it.
    QVERIFY(opaque(MenuPicture(2).toImage()) == opaque(PaintBuiltInLogo(QSize(240, 120), 1.0)));
    // Started again once all are shown: nothing is painted twice or left waiting.
    PaintMenuPicturesAhead();
    QCOMPARE(MenuPicture(3).cacheKey(), squad);
}

void TestMenuPictures::noButtonPictureOutsideTheList_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("0") << 0;
    QTest::newRow("background") << 1;
    QTest::newRow("logo") << 2;
    QTest::newRow("10") << 10;
    QTest::newRow("11") << 11;
    QTest::newRow("17") << 17;
}

void TestMenuPictures::noButtonPictureOutsideTheList() {
    QFETCH(int, n);
    QVERIFY(PaintButtonPicture(n, 1.0).isNull());
}

QTEST_MAIN(TestMenuPictures)
#include "tst_menu_pictures.moc"
