/*
 * Checks that DefaultBackground gives, for each built-in position, a pixmap of kWidth by kHeight.
 * Its pixels and device pixel ratio match what PaintDefaultBackground paints at the application's
 * ratio. Calling PaintDefaultBackgroundAhead first must not change the result, nor replace a
 * picture already taken. Repeated calls are compared by cache key. Position 2 has no picture: both
 * the cached and the painted versions are null for it.
 */
#include <QtTest>

#include <QApplication>

#include "client/screens/forms/DefaultBackgrounds.h"

// The built-in backgrounds: a picture painted ahead on the thread pool is the picture painted in
// place, taken once and then shared.
class TestDefaultBackgrounds : public QObject {
    Q_OBJECT

private slots:
    void paintedAheadAsInPlace_data();
    void paintedAheadAsInPlace();
    void aheadOfAPictureAlreadyShown();
    void aheadOfAPositionWithNone();
};

namespace {

// Compared as RGB32 so that a difference in format or alpha does not fail the comparison.
QImage opaque(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void TestDefaultBackgrounds::paintedAheadAsInPlace_data() {
    QTest::addColumn<int>("position");
    QTest::newRow("main menu") << DefaultBackgrounds::kMainMenu;
    QTest::newRow("general") << DefaultBackgrounds::kGeneral;
    QTest::newRow("scouting") << DefaultBackgrounds::kScouting;
}

void TestDefaultBackgrounds::paintedAheadAsInPlace() {
    QFETCH(int, position);
    PaintDefaultBackgroundAhead(position);
    const QPixmap shown = DefaultBackground(position);
    const QImage inPlace = PaintDefaultBackground(position, qApp->devicePixelRatio());
    QCOMPARE(shown.size(), QSize(DefaultBackgrounds::kWidth, DefaultBackgrounds::kHeight));
    // The ratios must match, or the pixel comparison would compare pictures painted at different
    // scales.
    QCOMPARE(shown.devicePixelRatio(), inPlace.devicePixelRatio());
    QVERIFY(opaque(shown.toImage()) == opaque(inPlace));
    // Taken once: every screen that shows it shares the one pixmap.
    QCOMPARE(DefaultBackground(position).cacheKey(), shown.cacheKey());
}

void TestDefaultBackgrounds::aheadOfAPictureAlreadyShown() {
    const QPixmap shown = DefaultBackground(DefaultBackgrounds::kGeneral);
    // Painting ahead after the picture was already taken must leave that pixmap in place, with the
    // same cache key.
    PaintDefaultBackgroundAhead(DefaultBackgrounds::kGeneral);
    QCOMPARE(DefaultBackground(DefaultBackgrounds::kGeneral).cacheKey(), shown.cacheKey());
}

void TestDefaultBackgrounds::aheadOfAPositionWithNone() {
    // Painting ahead for a position without a picture leaves nothing behind.
    PaintDefaultBackgroundAhead(2);
    QVERIFY(DefaultBackground(2).isNull());
    QVERIFY(PaintDefaultBackground(2, 1.0).isNull());
    // The pictures differ from one another.
    QVERIFY(opaque(DefaultBackground(DefaultBackgrounds::kMainMenu).toImage()) !=
            opaque(DefaultBackground(DefaultBackgrounds::kGeneral).toImage()));
}

QTEST_MAIN(TestDefaultBackgrounds)
#include "tst_default_backgrounds.moc"
