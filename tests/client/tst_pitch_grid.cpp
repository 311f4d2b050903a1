#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "client/matchorders/KitColours.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/matchorders/forms/PitchGrid.h"
#include "client/matchorders/forms/PitchPictures.h"
#include "client/matchorders/forms/PitchWidgets.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

// The pitch grid driven with the mouse as a manager drives it, on the demo game: Ash Vale's first
// fixture comes with a full team sheet and one movement arrow, its second has none.
class TestPitchGrid : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheTeamSheet();
    void fillAnEmptyMarker();
    void displacedPlayerReturnsWhateverTheFilters();
    void dropOnANameLabelKeepsThePlace();
    void swapASubstituteWithAnOutfieldMarker();
    void moveSnapsToTheGrid_data();
    void moveSnapsToTheGrid();
    void refusedMoves();
    void keeperNeitherMovesNorGetsAMenu();
    void takeOff();
    void pressAndReleaseOnOneMarker();
    void arrows();
    void arrowAfterASaveAsksAtTheExit_data();
    void arrowAfterASaveAsksAtTheExit();
    void playerPanel();
    void playerPanelShowsItsLinesWhole();
    void nameNotInTheSquad();
    void recolouring();
    void shirtsInTheClubsColours();
    void keeperColourStaysWithTheKeeper();
    void screenshot();

private:
    PitchGrid& openPitch(int fixture = 1);
    std::unique_ptr<ProgramFolderFixture> folder_;
};

namespace {

const QString kAshValeOrderform = QStringLiteral("Orderform/ASHV.txt");

QLabel* picture(int k) {
    return child<QLabel>(PitchGrid::instance(), "PlayerPic", k);
}
QLabel* nameLabel(int k) {
    return child<QLabel>(PitchGrid::instance(), "lblname", k);
}
QWidget* pitch() {
    return child<QWidget>(PitchGrid::instance(), "PicPitch");
}
QListWidget* available() {
    return child<QListWidget>(PitchGrid::instance(), "lstAvailable");
}
QString info() {
    return child<QPlainTextEdit>(PitchGrid::instance(), "txtInfo")->toPlainText();
}

PitchSlot& slot(int n) {
    return state().currentFixture()->slot(n);
}

QPoint at(const PitchSlot& s) {
    return {s.X1, s.Y1};
}

QStringList rows(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) {
        lines << list->item(i)->text();
    }
    return lines;
}

// A drag as the mouse makes it: pressed on one control, released where another shows `toAt`.
// The pressed control receives the moves and the release, as it does while the button is down.
void drag(QWidget* from, const QPoint& fromAt, QWidget* to, const QPoint& toAt,
          Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(from, button, {}, fromAt);
    const QPoint target = from->mapFromGlobal(to->mapToGlobal(toAt));
    QTest::mouseMove(from, (fromAt + target) / 2);
    QTest::mouseMove(from, target);
    QTest::mouseRelease(from, button, {}, target);
}

void dragMarker(QWidget* from, QWidget* to, const QPoint& toAt) {
    drag(from, from->rect().center(), to, toAt);
}

// Drags the available list's entry onto a control.
void dragEntry(const QString& entry, QWidget* to, const QPoint& toAt) {
    QListWidget* list = available();
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(entry));
    drag(list->viewport(), list->visualItemRect(found.first()).center(), to, toAt);
}

// A right click on outfield marker k's picture, at `at` inside it.
void rightClickPicture(int k, const QPoint& at) {
    QTest::mousePress(picture(k), Qt::RightButton, {}, at);
    QTest::mouseRelease(picture(k), Qt::RightButton, {}, at);
}

// A click on `action` of the arrow menu a right click brought up.
void chooseFromArrowMenu(const char* action) {
    auto* menu = child<QMenu>(PitchGrid::instance(), "ArrowMenu");
    QVERIFY(QTest::qWaitForWindowExposed(menu, kOutcomeCeilingMs));
    QAction* item = menu->findChild<QAction*>(QString::fromLatin1(action));
    QVERIFY(item);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), kOutcomeCeilingMs);
}

// Every caption fits its band and every band the control it stands in: no name is cut off.
void captionsWhole() {
    for (int k = 0; k <= 12; ++k) {
        auto* label = static_cast<MarkerLabel*>(nameLabel(k));
        const QFontMetrics metrics(label->font());
        const QRect band = label->band();
        const QRect needed =
            metrics.boundingRect(band, Qt::AlignHCenter | Qt::TextWordWrap, label->text());
        QVERIFY2(band.adjusted(0, 0, 0, 1).contains(needed.adjusted(2, 1, -2, -1)) &&
                     label->height() >= band.height(),
                 qPrintable(label->text()));
        const QRect onScreen =
            QRect(label->mapTo(label->parentWidget(), band.topLeft()), band.size());
        QVERIFY2(label->parentWidget()->rect().contains(onScreen), qPrintable(label->text()));
    }
}

// Pixels of the pitch picture, for a point given in twips.
QPoint onPitch(int xTwips, int yTwips) {
    return {xTwips / 15, yTwips / 15};
}

QStringList savedLines(const ProgramFolderFixture& folder) {
    return platform::readLines(folder.file(kAshValeOrderform)).value_or(QStringList{});
}

// The "Player:", "Field Area 1:" and "Field Area 2:" values of the first fixture's slot n.
QStringList savedSlot(const QStringList& lines, int n) {
    const qsizetype first = lines.indexOf(QStringLiteral("Player:"));
    if (first < 0) {
        return {};
    }
    const qsizetype at = first + 6 * (n - 1);
    return {lines.value(at + 1).trimmed(), lines.value(at + 3).trimmed(),
            lines.value(at + 5).trimmed()};
}

QColor pixelAt(const QLabel* label, QPointF logical) {
    const QImage image = label->pixmap().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor((logical * ratio).toPoint());
}

// A point of the blank shirt's body (first placeholder) and of its trim (second).
const QPointF kBody(20.5, 26);
const QPointF kKeeperBody(32.5, 26);

QColor rgb(unsigned value) {
    return QColor(static_cast<int>(value >> 16), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>(value & 0xFF));
}

}  // namespace

void TestPitchGrid::init() {
    ClientModel::instance().reset();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    folder_ = std::make_unique<ProgramFolderFixture>();
    QVERIFY(placeDemoGame(folder_->path()));
}

void TestPitchGrid::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    platform::MessageBoxHook().clear();
    folder_.reset();
}

PitchGrid& TestPitchGrid::openPitch(int fixture) {
    MainMenu& menu = MainMenu::instance();
    if (!menu.StartUp()) {
        qWarning("the demo did not start");
    }
    platform::MessageBoxHook().clear();
    QTest::mouseClick(child<QPushButton>(menu, "BtnFixtures"), Qt::LeftButton);
    Fixt& fixt = Fixt::instance();
    if (fixture != 1) {
        auto* list = child<QListWidget>(fixt, "lstFixtures");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(fixture - 1)).center());
    }
    QTest::mouseClick(child<QPushButton>(fixt, "Command1"), Qt::LeftButton);
    PitchGrid& grid = PitchGrid::instance();
    if (!QTest::qWaitForWindowExposed(&grid, kOutcomeCeilingMs)) {
        qWarning("PitchGrid was not shown");
    }
    // Showing a fixture counts as giving its orders; what the pitch does is seen from here on.
    state().OrdersChanged = false;
    return grid;
}

void TestPitchGrid::showsTheTeamSheet() {
    PitchGrid& grid = openPitch();
    QCOMPARE(grid.windowTitle().endsWith(QStringLiteral(" orderform entry : Pitch Grid")), true);
    const char* captions[13] = {
        "1. Ben Oduya",         "2. Lewis Crane", "3. Marco Vitti",       "4. Sam Pryor (Cap)",
        "5. Owen Lisle",        "6. Zé Ribeiro",  "7. Karl Jensen (Cor)", "8. Jan Sørlie (FK)",
        "9. Peter Quist (Pen)", "10. Colm Deasy", "11. Rui Falcão",       "12. Ade Bakare",
        "13. Iwan Pugh"};
    for (int k = 0; k < 13; ++k) {
        QCOMPARE(nameLabel(k)->text(), QString::fromUtf8(captions[k]));
    }
    // The pictures stand at their slots' places, 15 twips a pixel; each label under its picture.
    QCOMPARE(pitch()->size(), QSize(613, 457));
    QCOMPARE(picture(0)->geometry(), QRect(272, 392, 65, 41));
    const QPoint places[10] = {{600, 4920},  {2400, 4920}, {6000, 4920}, {7800, 4920}, {600, 2760},
                               {2400, 2760}, {6000, 2760}, {7800, 2760}, {2400, 600},  {6000, 600}};
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(picture(k)->geometry(), QRect(places[k - 1] / 15, QSize(41, 41)));
        QCOMPARE(nameLabel(k)->pos(), (places[k - 1] + QPoint(-1080, 600)) / 15);
        QCOMPARE(nameLabel(k)->width(), 200);
    }
    QCOMPARE(nameLabel(0)->pos(), QPoint(200, 432));
    QCOMPARE(nameLabel(11)->parentWidget()->objectName(), QStringLiteral("Picture2"));
    QCOMPARE(nameLabel(11)->geometry().topLeft(), QPoint(48, 8));
    QCOMPARE(nameLabel(12)->geometry().topLeft(), QPoint(48, 32));
    // Only the right-sided striker has an arrow: from near his picture's centre to E5's.
    for (int k = 1; k <= 10; ++k) {
        auto* arrow = child<PitchArrow>(grid, "Arrow", k);
        QCOMPARE(arrow->isVisible(), k == 10);
    }
    QCOMPARE(child<PitchArrow>(grid, "Arrow", 10)->line(), QLine(6300, 900, 8100, 1980));
    QCOMPARE(rows(available()), QStringList{"AGKP Tom Harker"});
    for (const char* name : {"BlankPicKeeper", "BlankPicPlayer", "lblMove"}) {
        QVERIFY(!child<QLabel>(grid, name)->isVisible());
    }
    QCOMPARE(child<QLabel>(grid, "Label1")->text(),
             QStringLiteral("Right Click on players to add movement"));
    QCOMPARE(child<QCheckBox>(grid, "AutoBlend")->isChecked(), false);
    QCOMPARE(child<QLineEdit>(grid, "TxtBlend")->text(), QStringLiteral("? - ? - ?"));
    QCOMPARE(child<QPushButton>(grid, "btnBlend")->text(), QStringLiteral("Check Estimated Blend"));
}

// The second fixture has no team sheet: its markers stand at the design places, empty.
void TestPitchGrid::fillAnEmptyMarker() {
    openPitch(2);
    QCOMPARE(nameLabel(3)->text(), QStringLiteral("Player 4"));
    QCOMPARE(nameLabel(12)->text(), QStringLiteral("Player 13 (Substitute 2)"));
    const int before = available()->count();
    dragEntry(QStringLiteral("DEFC Owen Lisle"), picture(3), {20, 20});
    QVERIFY(state().OrdersChanged);
    QCOMPARE(slot(4).Label, QStringLiteral("Owen Lisle"));
    QCOMPARE(at(slot(4)), QPoint(6000, 4920));
    QCOMPARE(nameLabel(3)->text(), QStringLiteral("4. Owen Lisle"));
    QCOMPARE(available()->count(), before - 1);
    QVERIFY(available()->findItems(QStringLiteral("DEFC Owen Lisle"), Qt::MatchExactly).isEmpty());
    QVERIFY(!child<QLabel>(PitchGrid::instance(), "lblMove")->isVisible());
    // The substitutes' labels take players too.
    dragEntry(QStringLiteral("STRR Iwan Pugh"), nameLabel(12), nameLabel(12)->rect().center());
    QCOMPARE(slot(13).Label, QStringLiteral("Iwan Pugh"));
    QCOMPARE(nameLabel(12)->text(), QStringLiteral("13. Iwan Pugh"));
}

// "Gkp" lists the youth keeper only; the midfielder he displaces goes back to the list all the
// same, and the panel shows who was displaced.
void TestPitchGrid::displacedPlayerReturnsWhateverTheFilters() {
    PitchGrid& grid = openPitch();
    auto* gkp = child<QRadioButton>(grid, "btnPos", 1);
    QTest::mouseClick(gkp, Qt::LeftButton, {}, QPoint(8, gkp->height() / 2));
    QCOMPARE(rows(available()), QStringList{"AGKP Tom Harker"});
    dragEntry(QStringLiteral("AGKP Tom Harker"), picture(5), {5, 35});
    QVERIFY(info().startsWith(QStringLiteral("Zé Ribeiro (MIDL)")));
    QCOMPARE(slot(6).Label, QStringLiteral("Tom Harker"));
    QCOMPARE(nameLabel(5)->text(), QStringLiteral("6. Tom Harker"));
    QCOMPARE(rows(available()), QStringList{"MIDL Zé Ribeiro"});
    QCOMPARE(child<QLabel>(grid, "lblMove")->text(), QString());

    QTest::mouseClick(child<QPushButton>(Fixt::instance(), "Command2"), Qt::LeftButton);
    QCOMPARE(savedSlot(savedLines(*folder_), 6), (QStringList{"Tom Harker", "C1", ""}));
}

void TestPitchGrid::dropOnANameLabelKeepsThePlace() {
    PitchGrid& grid = openPitch(2);
    auto* blend = child<QLineEdit>(grid, "TxtBlend");
    QTest::mouseClick(child<QCheckBox>(grid, "AutoBlend"), Qt::LeftButton);
    QVERIFY(child<QCheckBox>(grid, "AutoBlend")->isChecked());
    // A marker moved away from its design place first.
    slot(3).X1 = 4200;
    slot(3).Y1 = 3840;
    grid.RedrawPitch();
    QCOMPARE(picture(2)->pos(), QPoint(280, 256));
    blend->setText(QStringLiteral("12 - 14 - 9"));
    QLabel* label = nameLabel(2);
    dragEntry(QStringLiteral("DEFC Marco Vitti"), label, label->rect().center() + QPoint(0, -4));
    QCOMPARE(slot(3).Label, QStringLiteral("Marco Vitti"));
    QCOMPARE(at(slot(3)), QPoint(4200, 3840));
    QCOMPARE(blend->text(), QStringLiteral("12 - 14 - 9"));  // no estimate for a label drop
    dragEntry(QStringLiteral("DEFC Sam Pryor"), picture(2), {30, 30});
    QCOMPARE(slot(3).Label, QStringLiteral("Sam Pryor"));
    QCOMPARE(blend->text(), QStringLiteral("? - ? - ?"));
    QVERIFY(available()->findItems(QStringLiteral("DEFC Marco Vitti"), Qt::MatchExactly).size() ==
            1);
}

void TestPitchGrid::swapASubstituteWithAnOutfieldMarker() {
    PitchGrid& grid = openPitch();
    dragMarker(nameLabel(12), picture(8), {20, 20});
    QVERIFY(state().OrdersChanged);
    QCOMPARE(slot(9).Label, QStringLiteral("Iwan Pugh"));
    QCOMPARE(slot(13).Label, QStringLiteral("Peter Quist"));
    QCOMPARE(nameLabel(8)->text(), QStringLiteral("9. Iwan Pugh (Pen)"));
    QCOMPARE(nameLabel(12)->text(), QStringLiteral("13. Peter Quist"));
    QCOMPARE(at(slot(9)), QPoint(7800, 2760));
    // The striker with the arrow: the arrow stays with the slot.
    dragMarker(nameLabel(11), picture(10), {10, 10});
    QCOMPARE(slot(11).Label, QStringLiteral("Ade Bakare"));
    QCOMPARE(slot(12).Label, QStringLiteral("Rui Falcão"));
    QCOMPARE(QPoint(slot(11).X2, slot(11).Y2), QPoint(7800, 1680));
    QVERIFY(child<PitchArrow>(grid, "Arrow", 10)->isVisible());
    // Two outfield markers swap too, and the panel shows the one dropped on.
    dragMarker(picture(1), picture(2), {20, 20});
    QCOMPARE(slot(2).Label, QStringLiteral("Marco Vitti"));
    QCOMPARE(slot(3).Label, QStringLiteral("Lewis Crane"));
    QVERIFY(info().startsWith(QStringLiteral("Marco Vitti (DEF")));
    QVERIFY(available()->findItems(QStringLiteral("Vitti"), Qt::MatchContains).isEmpty());

    QTest::mouseClick(child<QPushButton>(Fixt::instance(), "Command2"), Qt::LeftButton);
    const QStringList lines = savedLines(*folder_);
    QCOMPARE(savedSlot(lines, 9), (QStringList{"Iwan Pugh", "C5", ""}));
    QCOMPARE(savedSlot(lines, 11), (QStringList{"Ade Bakare", "E4", "D5"}));
    QCOMPARE(savedSlot(lines, 13), (QStringList{"Peter Quist", "", ""}));
}

void TestPitchGrid::moveSnapsToTheGrid_data() {
    QTest::addColumn<QPoint>("drop");  // twips on the pitch
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("area");
    QTest::newRow("half-way across, to the even column")
        << QPoint(1500, 1680) << QPoint(600, 1680) << "D1";
    QTest::newRow("x = 5100") << QPoint(5100, 1680) << QPoint(4200, 1680) << "D3";
    QTest::newRow("beyond the right edge") << QPoint(9000, 600) << QPoint(7800, 600) << "E5";
    QTest::newRow("above the top row") << QPoint(4200, 30) << QPoint(4200, 600) << "E3";
    QTest::newRow("half-way down, to the even row")
        << QPoint(4200, 1140) << QPoint(4200, 600) << "E3";
    QTest::newRow("below the bottom row") << QPoint(3300, 6000) << QPoint(4200, 4920) << "A3";
}

// The striker of slot 10 (E2) moved on the pitch; his label follows, the blend is not run.
void TestPitchGrid::moveSnapsToTheGrid() {
    QFETCH(QPoint, drop);
    QFETCH(QPoint, place);
    QFETCH(QString, area);
    PitchGrid& grid = openPitch();
    QTest::mouseClick(child<QCheckBox>(grid, "AutoBlend"), Qt::LeftButton);
    child<QLineEdit>(grid, "TxtBlend")->setText(QStringLiteral("1 - 2 - 3"));
    dragMarker(picture(9), pitch(), onPitch(drop.x(), drop.y()));
    QVERIFY(state().OrdersChanged);
    QCOMPARE(at(slot(10)), place);
    QCOMPARE(slot(10).Label, QStringLiteral("Colm Deasy"));
    QCOMPARE(picture(9)->pos(), place / 15);
    QCOMPARE(nameLabel(9)->pos(), (place + QPoint(-1080, 600)) / 15);
    QCOMPARE(child<QLineEdit>(grid, "TxtBlend")->text(), QStringLiteral("1 - 2 - 3"));
    QTest::mouseClick(child<QPushButton>(Fixt::instance(), "Command2"), Qt::LeftButton);
    QCOMPARE(savedSlot(savedLines(*folder_), 10), (QStringList{"Colm Deasy", area, ""}));
}

// Onto an area where a marker stands, its own included: nothing moves, but the orders count as
// changed. A list entry dropped on the pitch does nothing either.
void TestPitchGrid::refusedMoves() {
    openPitch();
    dragMarker(picture(9), pitch(), onPitch(1275, 3000));  // free grass that snaps to C1
    QVERIFY(state().OrdersChanged);
    QCOMPARE(at(slot(10)), QPoint(2400, 600));
    QCOMPARE(at(slot(6)), QPoint(600, 2760));
    QCOMPARE(picture(9)->pos(), QPoint(160, 40));
    dragMarker(picture(9), pitch(), onPitch(2250, 450));  // its own area, E2
    QCOMPARE(at(slot(10)), QPoint(2400, 600));
    // A move that frees an area lets another marker in.
    dragMarker(picture(9), pitch(), onPitch(4200, 1680));
    QCOMPARE(at(slot(10)), QPoint(4200, 1680));
    dragMarker(picture(10), pitch(), onPitch(2400, 600));
    QCOMPARE(at(slot(11)), QPoint(2400, 600));
    const QStringList before = rows(available());
    dragEntry(QStringLiteral("AGKP Tom Harker"), pitch(), onPitch(4200, 3840));
    QCOMPARE(rows(available()), before);
    QCOMPARE(slot(1).Label, QStringLiteral("Ben Oduya"));
}

void TestPitchGrid::keeperNeitherMovesNorGetsAMenu() {
    PitchGrid& grid = openPitch();
    dragMarker(picture(0), pitch(), onPitch(4200, 3840));
    QCOMPARE(at(slot(1)), QPoint(0, 0));
    QCOMPARE(picture(0)->pos(), QPoint(272, 392));
    QTest::mousePress(picture(0), Qt::RightButton, {}, {30, 20});
    QTest::mouseRelease(picture(0), Qt::RightButton, {}, {30, 20});
    auto* menu = child<QMenu>(grid, "ArrowMenu");
    QVERIFY(!menu->isVisible());
    QVERIFY(!pitch()->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(slot(1).Label, QStringLiteral("Ben Oduya"));
}

void TestPitchGrid::takeOff() {
    openPitch();
    dragMarker(picture(2), available(), {20, 60});
    QVERIFY(state().OrdersChanged);
    QCOMPARE(slot(3).Label, QString());
    QCOMPARE(at(slot(3)), QPoint(2400, 4920));
    QCOMPARE(nameLabel(2)->text(), QStringLiteral("Player 3"));
    QCOMPARE(rows(available()), (QStringList{"AGKP Tom Harker", "DEFC Marco Vitti"}));
    // A substitute's label goes back too; an empty marker sends nobody.
    dragMarker(nameLabel(11), available()->viewport(), {20, 5});
    QCOMPARE(slot(12).Label, QString());
    QCOMPARE(nameLabel(11)->text(), QStringLiteral("Player 12 (Substitute 1)"));
    dragMarker(picture(2), available(), {20, 60});
    QCOMPARE(rows(available()),
             (QStringList{"AGKP Tom Harker", "DEFC Marco Vitti", "STRL Ade Bakare"}));
    // The arrow stays with its slot when the player leaves.
    dragMarker(picture(10), available(), {20, 60});
    QCOMPARE(slot(11).X2, 7800);
    QCOMPARE(nameLabel(10)->text(), QStringLiteral("Player 11"));
    QVERIFY(child<PitchArrow>(PitchGrid::instance(), "Arrow", 10)->isVisible());

    QTest::mouseClick(child<QPushButton>(Fixt::instance(), "Command2"), Qt::LeftButton);
    const QStringList lines = savedLines(*folder_);
    QCOMPARE(savedSlot(lines, 3), (QStringList{"", "A2", ""}));
    QCOMPARE(savedSlot(lines, 11), (QStringList{"", "E4", "D5"}));
}

// A click on a marker drops it onto itself: its player is shown, the orders count as changed
// and the estimate runs, nothing else changes.
void TestPitchGrid::pressAndReleaseOnOneMarker() {
    PitchGrid& grid = openPitch();
    QTest::mouseClick(child<QCheckBox>(grid, "AutoBlend"), Qt::LeftButton);
    child<QLineEdit>(grid, "TxtBlend")->setText(QStringLiteral("1 - 2 - 3"));
    QTest::mouseClick(picture(6), Qt::LeftButton, {}, {20, 20});
    QVERIFY(state().OrdersChanged);
    QVERIFY(info().startsWith(QStringLiteral("Karl Jensen (MIDC)")));
    QCOMPARE(nameLabel(6)->text(), QStringLiteral("7. Karl Jensen (Cor)"));
    QCOMPARE(at(slot(7)), QPoint(2400, 2760));
    // The demo's database holds this very side's lines: the friendly, and past matches whose
    // back four (blend 2 at best), midfield (5) and front two (3) are the same players.
    QCOMPARE(child<QLineEdit>(grid, "TxtBlend")->text(), QStringLiteral("2 - 5 - 3"));
}

void TestPitchGrid::arrows() {
    PitchGrid& grid = openPitch();
    auto* menu = child<QMenu>(grid, "ArrowMenu");
    auto* arrow = child<PitchArrow>(grid, "Arrow", 3);
    // Add: the menu at the picture's corner, then the question-mark pointer until a press on
    // the pitch, which may snap to the marker's own area.
    rightClickPicture(3, {20, 20});
    QVERIFY(menu->isVisible());
    // At the picture's corner, as far as the screen lets it: it may push it left.
    QCOMPARE(menu->pos().y(), grid.mapToGlobal(pitch()->pos() + picture(3)->pos()).y());
    chooseFromArrowMenu("AddArrow");
    QCOMPARE(pitch()->cursor().shape(), Qt::WhatsThisCursor);
    QTest::mouseClick(pitch(), Qt::LeftButton, {}, onPitch(6500, 4400));
    QCOMPARE(QPoint(slot(4).X2, slot(4).Y2), QPoint(6000, 4920));
    QVERIFY(arrow->isVisible());
    QCOMPARE(arrow->line(), QLine(6300, 5220, 6300, 5220));
    QVERIFY(!pitch()->testAttribute(Qt::WA_SetCursor));
    // Outside the mode a press on the pitch does nothing: the orders stay saved.
    QTest::mouseClick(child<QPushButton>(Fixt::instance(), "Command2"), Qt::LeftButton);
    QTest::mouseClick(pitch(), Qt::LeftButton, {}, onPitch(4200, 1680));
    QCOMPARE(QPoint(slot(4).X2, slot(4).Y2), QPoint(6000, 4920));
    QVERIFY(!state().OrdersChanged);

    // Replace, with the right button this time.
    rightClickPicture(3, {5, 5});
    chooseFromArrowMenu("AddArrow");
    QTest::mouseClick(pitch(), Qt::RightButton, {}, onPitch(5000, 3500));
    QCOMPARE(QPoint(slot(4).X2, slot(4).Y2), QPoint(4200, 3840));
    QCOMPARE(arrow->line(), QLine(6300, 5220, 4500, 4140));

    // Remove the striker's arrow from the demo.
    rightClickPicture(10, {5, 5});
    chooseFromArrowMenu("RemoveArrow");
    QCOMPARE(QPoint(slot(11).X2, slot(11).Y2), QPoint(0, 0));
    QVERIFY(!child<PitchArrow>(grid, "Arrow", 10)->isVisible());
    QVERIFY(arrow->isVisible());
    QTest::mouseClick(child<QPushButton>(Fixt::instance(), "Command2"), Qt::LeftButton);
    const QStringList lines = savedLines(*folder_);
    QCOMPARE(savedSlot(lines, 4), (QStringList{"Sam Pryor", "A4", "B3"}));
    QCOMPARE(savedSlot(lines, 11), (QStringList{"Rui Falcão", "E4", ""}));
}

void TestPitchGrid::arrowAfterASaveAsksAtTheExit_data() {
    QTest::addColumn<int>("marker");       // an outfield picture, 1 to 10
    QTest::addColumn<QString>("command");  // of the arrow menu
    QTest::addColumn<QPoint>("click");     // on the pitch after "Add Movement Arrow", twips
    QTest::addColumn<QString>("saved");    // the slot's "Field Area 2:" as the save wrote it
    QTest::addColumn<QString>("written");  // and as Yes at the exit writes it
    QTest::newRow("added") << 3 << "AddArrow" << QPoint(5000, 3500) << ""
                           << "B3";
    QTest::newRow("moved") << 10 << "AddArrow" << QPoint(4200, 1680) << "D5"
                           << "D3";
    QTest::newRow("removed") << 10 << "RemoveArrow" << QPoint() << "D5"
                             << "";
}

// An arrow is an order of the orderform: given, pointed elsewhere or taken away after "Save
// Orderform", it leaves the orders unsaved, and the window closed asks "Save Changes ?", whose
// Yes writes it.
void TestPitchGrid::arrowAfterASaveAsksAtTheExit() {
    QFETCH(int, marker);
    QFETCH(QString, command);
    QFETCH(QPoint, click);
    QFETCH(QString, saved);
    QFETCH(QString, written);
    PitchGrid& grid = openPitch();
    const int n = marker + 1;
    QTest::mouseClick(child<QPushButton>(Fixt::instance(), "Command2"), Qt::LeftButton);
    QVERIFY(!state().OrdersChanged);
    QCOMPARE(savedSlot(savedLines(*folder_), n).value(2), saved);

    rightClickPicture(marker, {5, 5});
    chooseFromArrowMenu(command.toLatin1().constData());
    if (command == u"AddArrow") {
        QTest::mouseClick(pitch(), Qt::LeftButton, {}, onPitch(click.x(), click.y()));
    }
    QCOMPARE(child<PitchArrow>(grid, "Arrow", marker)->isVisible(), !written.isEmpty());
    QVERIFY(state().OrdersChanged);

    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    grid.close();
    QCOMPARE(shownTitles(), QStringList{"Save Changes ?"});
    QVERIFY(!state().OrdersChanged);
    QCOMPARE(savedSlot(savedLines(*folder_), n).value(2), written);
}

void TestPitchGrid::playerPanel() {
    PitchGrid& grid = openPitch();
    auto* unavailable = child<QListWidget>(grid, "lstUnavailable");
    QTest::mouseClick(unavailable->viewport(), Qt::LeftButton, {},
                      unavailable->visualItemRect(unavailable->item(0)).center());
    QVERIFY(info().startsWith(QStringLiteral("Dale Whitcombe (DEFR)")));
    // Tom Harker as the demo's squad sheet gives him: age 17, PA to CR 1 6 11 16 1 6 11 16 1 6
    // 11, SK 7, RS 79, TS 86, no injury, performance 7, no goals, 40 career games, "CAP".
    QTest::mousePress(available()->viewport(), Qt::LeftButton, {},
                      available()->visualItemRect(available()->item(0)).center());
    QTest::mouseRelease(available()->viewport(), Qt::LeftButton, {},
                        available()->visualItemRect(available()->item(0)).center());
    QCOMPARE(info(),
             QStringLiteral("Tom Harker (AGKP)     Skill 7       Real Skill 79      Total Skill 86"
                            "      Age 17\n"
                            "      Pass 1       Control 6         Tackle 11           Run 16\n"
                            "     Shoot 1       Dribble  6          DefHd 11         OffHd 16\n"
                            "     Flair 1           Strength 6     Creativity 11       Games "
                            "Played 40\n"
                            "Injury pts  0    Season Performance  7    Goals 0   Special Skill: "
                            "CAP"));
    // Another player replaces the text whole.
    QTest::keyClick(unavailable, Qt::Key_Down);
    QVERIFY(info().startsWith(QStringLiteral("Niall Rourke (MIDC)")));
    QCOMPARE(info().count(u'\n'), 4);
}

// A long name with three-figure skills and a long career: every line of the panel stands whole
// in the box, at the window's size, with no scrolling.
void TestPitchGrid::playerPanelShowsItsLinesWhole() {
    PitchGrid& grid = openPitch();
    ClubRec& club = state().currentClub();
    for (int i = 1; i <= club.playerCount(); ++i) {
        PlayerRec& p = club.player(i);
        if (p.Name == QStringLiteral("Dale Whitcombe")) {
            p.Name = QStringLiteral("Maximilian Bergkamp");
            p.SK = 22;
            p.RS = 248;
            p.TS = 270;
            p.Age = 34;
            p.CareerApps = 612;
            p.INJ = 120;
            p.SeasonPerf = 254;
            p.Goals = 38;
            p.SpecialSkill = QStringLiteral("PENS");
        }
    }
    // Another position filter shows the lists afresh, with the new name.
    QTest::mouseClick(child<QRadioButton>(grid, "btnPos", 2), Qt::LeftButton);
    auto* unavailable = child<QListWidget>(grid, "lstUnavailable");
    const QList<QListWidgetItem*> found =
        unavailable->findItems(QStringLiteral("DEFR Maximilian Bergkamp"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(unavailable->viewport(), Qt::LeftButton, {},
                      unavailable->visualItemRect(found.first()).center());
    QVERIFY(info().startsWith(QStringLiteral("Maximilian Bergkamp (DEFR)")));
    QVERIFY(info().contains(QStringLiteral("Age 34\n")));

    auto* box = child<QPlainTextEdit>(grid, "txtInfo");
    const QFontMetricsF metrics(box->font());
    const qreal margins = 2 * box->document()->documentMargin();
    const QStringList lines = info().split(u'\n');
    for (const QString& line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) + margins <= box->viewport()->width(),
                 qPrintable(line));
    }
    QVERIFY(lines.size() * metrics.lineSpacing() + margins <= box->viewport()->height());
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(box->verticalScrollBar()->maximum(), 0);
    // Still a size a manager reads.
    QVERIFY(box->font().pointSizeF() >= 6.0 || box->font().pixelSize() >= 8);
    QVERIFY(grid.grab().save(testOutputFolder() + QStringLiteral("/pitch_grid_long_name.png")));
}

// A name that no squad player bears: the panel shows the empty player, and he goes back to the
// list without a position.
void TestPitchGrid::nameNotInTheSquad() {
    PitchGrid& grid = openPitch();
    slot(8).Label = QStringLiteral("Nobody Known");
    grid.RedrawPitch();
    dragEntry(QStringLiteral("AGKP Tom Harker"), picture(7), {20, 20});
    QCOMPARE(info(),
             QStringLiteral(" ()     Skill 0       Real Skill 0      Total Skill 0      Age 0\n"
                            "      Pass 0       Control 0         Tackle 0           Run 0\n"
                            "     Shoot 0       Dribble  0          DefHd 0         OffHd 0\n"
                            "     Flair 0           Strength 0     Creativity 0       Games "
                            "Played 0\n"
                            "Injury pts  0    Season Performance  0    Goals 0   Special Skill: "));
    QCOMPARE(rows(available()), QStringList{" Nobody Known"});
    QVERIFY(shown().isEmpty());
}

// Exact colours only: the placeholders take the kit's colours, every other pixel stays, alpha
// included.
void TestPitchGrid::recolouring() {
    QImage image(4, 2, QImage::Format_ARGB32);
    const QRgb grey = qRgb(160, 160, 164);
    const QRgb pixels[8] = {grey,
                            qRgba(160, 160, 164, 90),
                            qRgb(161, 160, 164),
                            qRgb(160, 160, 165),
                            qRgb(128, 128, 128),
                            qRgba(0, 0, 0, 0),
                            qRgb(160, 159, 164),
                            grey};
    for (int i = 0; i < 8; ++i) {
        image.setPixel(i % 4, i / 4, pixels[i]);
    }
    const QImage before = image;
    ReplacePictureColour(image, kShirtPlaceholder1, PackedColour(255, 128, 0));
    for (int i = 0; i < 8; ++i) {
        const QRgb expected = (pixels[i] & RGB_MASK) == (grey & RGB_MASK)
                                  ? qRgba(255, 128, 0, qAlpha(pixels[i]))
                                  : pixels[i];
        QCOMPARE(image.pixel(i % 4, i / 4), expected);
    }
    QCOMPARE(before.pixel(0, 0), grey);  // the copy it was made from stays
}

// Ash Vale plays in claret and sky blue (00FFFF, 800080); every placeholder pixel of a filled
// marker takes them and nothing else changes; an empty marker stays grey.
void TestPitchGrid::shirtsInTheClubsColours() {
    PitchGrid& grid = openPitch();
    const QImage blank = child<QLabel>(grid, "BlankPicPlayer")
                             ->pixmap()
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    const QImage shirt = picture(4)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shirt.size(), blank.size());
    int first = 0;
    int second = 0;
    for (int y = 0; y < blank.height(); ++y) {
        for (int x = 0; x < blank.width(); ++x) {
            const QRgb was = blank.pixel(x, y);
            const QRgb now = shirt.pixel(x, y);
            if (was == qRgb(160, 160, 164)) {
                QCOMPARE(now, qRgb(0, 255, 255));
                ++first;
            } else if (was == qRgb(128, 128, 128)) {
                QCOMPARE(now, qRgb(128, 0, 128));
                ++second;
            } else {
                QCOMPARE(now, was);
            }
        }
    }
    QVERIFY(first > 200);
    QVERIFY(second > 30);
    dragMarker(picture(4), available(), {20, 60});
    QCOMPARE(pixelAt(picture(4), kBody), QColor(160, 160, 164));
    // The blank shirts themselves are never recoloured.
    QCOMPARE(pixelAt(child<QLabel>(grid, "BlankPicKeeper"), kKeeperBody), QColor(160, 160, 164));
    QCOMPARE(pixelAt(child<QLabel>(grid, "BlankPicPlayer"), kBody), QColor(160, 160, 164));
}

// Kingsmoor play in green and white: their keeper wears yellow, and the outfield markers drawn
// after him are green.
void TestPitchGrid::keeperColourStaysWithTheKeeper() {
    PitchGrid& grid = openPitch();
    QCOMPARE(pixelAt(picture(0), kKeeperBody), QColor(1, 225, 54));
    QCOMPARE(pixelAt(picture(1), kBody), rgb(0x00FFFF));
    // An unknown kit keeps the last colours recognised: the club's, not the keeper's.
    state().currentClub().Colours = QStringLiteral("- Tartan");
    grid.RedrawPitch();
    QCOMPARE(pixelAt(picture(0), kKeeperBody), QColor(1, 225, 54));
    QCOMPARE(pixelAt(picture(1), kBody), rgb(0x00FFFF));
    QCOMPARE(state().KitColour1, PackedColour(0, 255, 255));

    auto* clubs = child<QComboBox>(grid, "TeamList");
    clubs->setFocus();
    QTest::keyClick(clubs, Qt::Key_Down);
    QCOMPARE(state().CurClub, 1);
    // Kingsmoor's team sheet is empty; fill the keeper and one outfield marker.
    dragEntry(available()->item(0)->text(), picture(0), {30, 20});
    dragEntry(available()->item(0)->text(), picture(1), {20, 20});
    QCOMPARE(pixelAt(picture(0), kKeeperBody), rgb(0xFFFF00));
    QCOMPARE(pixelAt(picture(1), kBody), rgb(0x008000));
    grid.RedrawPitch();
    QCOMPARE(pixelAt(picture(0), kKeeperBody), rgb(0xFFFF00));
    QCOMPARE(pixelAt(picture(1), kBody), rgb(0x008000));
    QCOMPARE(state().KitColour1, PackedColour(0, 128, 0));
    // The keeper's caption with every role, at the pitch's bottom edge, is whole too.
    slot(1).Label = QStringLiteral("Gary Fenwick");
    grid.RedrawPitch();
    captionsWhole();
    QVERIFY(grid.grab().save(testOutputFolder() + QStringLiteral("/pitch_grid_green_kit.png")));
}

// The demo's whole team sheet with its arrow, a player in the panel; every caption whole.
void TestPitchGrid::screenshot() {
    PitchGrid& grid = openPitch();
    QTest::mouseClick(available()->viewport(), Qt::LeftButton, {},
                      available()->visualItemRect(available()->item(0)).center());
    captionsWhole();
    const QString file = testOutputFolder() + QStringLiteral("/pitch_grid.png");
    QVERIFY(grid.grab().save(file));
}

QTEST_MAIN(TestPitchGrid)
#include "tst_pitch_grid.moc"
