/*
 * Checks that pictures painted for the interface come out at the screen's pixel density when the
 * application runs scaled by 2. A data-driven test compares each picture's size on the screen with
 * its size in pixels. A second test starts the main menu from a demo game folder, grabs it at two
 * window sizes, and checks the background and a button icon. main sets the scale before the
 * application object exists, so every slot runs with a device pixel ratio of 2.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "client/model/ClientModel.h"
#include "client/screens/forms/DefaultBackgrounds.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/LogoPicture.h"
#include "client/shell/forms/MainMenu.h"
#include "client/shell/forms/MenuPictures.h"
#include "platform/gui/FormRegistry.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

// The program on a screen scaled to 200 %: every picture we paint carries twice the pixels of
// its size on the screen, so that it stays sharp.
class TestHighDensity : public QObject {
    Q_OBJECT

private slots:
    void picturesCarryTwiceThePixels_data();
    void picturesCarryTwiceThePixels();
    void mainMenuAtTwiceThePixels();
};

void TestHighDensity::picturesCarryTwiceThePixels_data() {
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");  // on the screen
    QTest::newRow("button picture")
        << MenuPicture(3) << QSize(kMenuButtonPictureSize, kMenuButtonPictureSize);
    QTest::newRow("logo") << BuiltInLogo(QSize(240, 120)) << QSize(240, 120);
    QTest::newRow("background") << DefaultBackground(DefaultBackgrounds::kGeneral)
                                << QSize(DefaultBackgrounds::kWidth, DefaultBackgrounds::kHeight);
    // The lambda paints the scouting background ahead and then fetches it, so this row covers the
    // picture as the ahead path leaves it.
    QTest::newRow("background painted ahead") << [] {
        PaintDefaultBackgroundAhead(DefaultBackgrounds::kScouting);
        return DefaultBackground(DefaultBackgrounds::kScouting);
    }() << QSize(DefaultBackgrounds::kWidth, DefaultBackgrounds::kHeight);
}

void TestHighDensity::picturesCarryTwiceThePixels() {
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    // Checks the setup first: if the scale factor did not take effect, this fails before the size
    // checks below could mislead.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    // For example, the 240 by 120 logo must hold 480 by 240 pixels.
    QCOMPARE(picture.size(), size * 2);
}

void TestHighDensity::mainMenuAtTwiceThePixels() {
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    ClientModel::instance().reset();
    // Both end-of-program hooks are set to lambdas that do nothing, so calling them during
    // start-up has no effect here.
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    const QPixmap shot = menu.grab();
    QCOMPARE(shot.size(), menu.size() * 2);
    shot.save(testOutputFolder() + "/main_menu@2x.png");
    // On a large screen the background is drawn for the window's size, twice its pixels.
    menu.resize(1920, 1080);
    // Lets the resize be handled before the background label is grabbed.
    QCoreApplication::processEvents();
    const QImage background = child<QLabel>(menu, "Background")->grab().toImage();
    // 1920 by 1080 at a ratio of 2 gives 3840 by 2160.
    QCOMPARE(background.size(), QSize(3840, 2160));
    // Both sides are converted to RGB32 so that only pixel colours are compared, not the image
    // format.
    QVERIFY(background.convertToFormat(QImage::Format_RGB32) ==
            PaintDefaultBackground(DefaultBackgrounds::kMainMenu, QSize(1920, 1080), 2.0)
                .convertToFormat(QImage::Format_RGB32));
    menu.grab().save(testOutputFolder() + "/main_menu_1920x1080@2x.png");
    const QIcon icon = child<QPushButton>(menu, "btnSquad")->icon();
    QCOMPARE(icon.pixmap(QSize(kMenuButtonPictureSize, kMenuButtonPictureSize), 2.0).size(),
             QSize(2 * kMenuButtonPictureSize, 2 * kMenuButtonPictureSize));
    // Unloads every registered form before the folder fixture goes out of scope.
    platform::FormRegistry::unloadAll();
}

int main(int argc, char* argv[]) {
    // A screen scaled to 200 %, as a high-density laptop screen is.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_high_density.moc"
