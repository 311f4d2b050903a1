#include <QtTest>

#include <QLabel>
#include <QPainter>

#include "platform/gui/ScaledPicture.h"

// The label that shares its scaled pictures draws exactly what a QLabel set up the same way
// draws: same pixels for every size, frame, margin, alignment and state, whether the copy was
// scaled ahead, in place, or for another label.
class TestScaledPicture : public QObject {
    Q_OBJECT

private slots:
    void drawsAsQLabel_data();
    void drawsAsQLabel();
    void followsItsPictureAndSize();
    void aheadForAnotherSizeNotShown();
};

namespace {

// A picture whose every pixel differs from its neighbours, so that a scaling done otherwise
// shows.
QPixmap pattern(const QSize& size, int seed) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(
                x, y,
                qRgb((x * 37 + seed) % 256, (y * 53 + x * 7) % 256, (x * y + seed * 11) % 256));
        }
    }
    return QPixmap::fromImage(image);
}

struct Setup {
    QSize picture = {};
    QSize label = {};
    QFrame::Shape frame = QFrame::NoFrame;
    int margin = 0;
    Qt::Alignment alignment = Qt::AlignCenter;
    bool enabled = true;
    bool scaled = true;
    QString text = {};  // shown instead of a picture when not empty
};

void setUp(QLabel& label, const Setup& s, const QPixmap& picture) {
    label.setFixedSize(s.label);
    label.setFrameShape(s.frame);
    label.setMargin(s.margin);
    label.setAlignment(s.alignment);
    label.setEnabled(s.enabled);
    label.setScaledContents(s.scaled);
    if (s.text.isEmpty()) {
        label.setPixmap(picture);
    } else {
        label.setText(s.text);
    }
}

QImage drawn(QWidget& label) {
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

Q_DECLARE_METATYPE(Setup)

void TestScaledPicture::drawsAsQLabel_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("ahead");
    // The main menu's case: the picture stretched a little in height only.
    QTest::newRow("stretched in height") << Setup{{80, 67}, {80, 68}} << false;
    QTest::newRow("stretched in height, scaled ahead") << Setup{{80, 67}, {80, 68}} << true;
    QTest::newRow("shrunk into a framed box")
        << Setup{{160, 134}, {40, 40}, QFrame::StyledPanel} << false;
    QTest::newRow("shrunk into a framed box, scaled ahead")
        << Setup{{160, 134}, {40, 40}, QFrame::StyledPanel} << true;
    QTest::newRow("grown") << Setup{{24, 12}, {100, 50}} << true;
    QTest::newRow("same size") << Setup{{50, 40}, {50, 40}} << true;
    QTest::newRow("with a margin") << Setup{{60, 60}, {50, 44}, QFrame::Box, 3} << true;
    QTest::newRow("aligned top left")
        << Setup{{60, 60}, {50, 44}, QFrame::NoFrame, 0, Qt::AlignLeft | Qt::AlignTop} << true;
    QTest::newRow("disabled") << Setup{{60, 60}, {50, 44},        QFrame::StyledPanel,
                                       0,        Qt::AlignCenter, false}
                              << true;
    QTest::newRow("no room inside its frame and margin")
        << Setup{{60, 60}, {8, 8}, QFrame::Box, 4} << true;
    QTest::newRow("not scaled") << Setup{{60, 60}, {50, 44}, QFrame::NoFrame, 0, Qt::AlignCenter,
                                         true,     false}
                                << true;
    QTest::newRow("a text") << Setup{{60, 60},        {80, 30}, QFrame::Panel, 2,
                                     Qt::AlignCenter, true,     true,          "Club"}
                            << true;
}

void TestScaledPicture::drawsAsQLabel() {
    QFETCH(Setup, setup);
    QFETCH(bool, ahead);
    const QPixmap picture = pattern(setup.picture, 1);
    QLabel plain;
    setUp(plain, setup, picture);
    platform::ScaledPictureLabel shared;
    setUp(shared, setup, picture);
    if (ahead) {
        platform::ScalePictureAhead(shared);
    }
    QCOMPARE(drawn(shared), drawn(plain));
    // A second label of the same size takes the copy the first one made.
    platform::ScaledPictureLabel second;
    setUp(second, setup, picture);
    QCOMPARE(drawn(second), drawn(plain));
}

void TestScaledPicture::followsItsPictureAndSize() {
    const Setup setup{{90, 70}, {45, 40}, QFrame::StyledPanel};
    QLabel plain;
    platform::ScaledPictureLabel shared;
    setUp(plain, setup, pattern(setup.picture, 1));
    setUp(shared, setup, pattern(setup.picture, 1));
    QCOMPARE(drawn(shared), drawn(plain));
    // Another picture.
    const QPixmap other = pattern(setup.picture, 2);
    plain.setPixmap(other);
    shared.setPixmap(other);
    QCOMPARE(drawn(shared), drawn(plain));
    // Another size.
    plain.setFixedSize(60, 33);
    shared.setFixedSize(60, 33);
    QCOMPARE(drawn(shared), drawn(plain));
    // The picture taken away.
    plain.clear();
    shared.clear();
    QCOMPARE(drawn(shared), drawn(plain));
}

void TestScaledPicture::aheadForAnotherSizeNotShown() {
    const Setup setup{{90, 70}, {45, 40}};
    const QPixmap picture = pattern(setup.picture, 3);
    platform::ScaledPictureLabel shared;
    setUp(shared, setup, picture);
    platform::ScalePictureAhead(shared);
    // Resized before its first paint: the copy scaled ahead is the wrong size.
    shared.setFixedSize(70, 30);
    QLabel plain;
    setUp(plain, setup, picture);
    plain.setFixedSize(70, 30);
    QCOMPARE(drawn(shared), drawn(plain));
    // A label left at the size scaled ahead still finds the picture right.
    platform::ScaledPictureLabel other;
    setUp(other, setup, picture);
    QLabel otherPlain;
    setUp(otherPlain, setup, picture);
    QCOMPARE(drawn(other), drawn(otherPlain));
}

QTEST_MAIN(TestScaledPicture)
#include "tst_scaled_picture.moc"
