/*
 * Tests that picking a club in any screen's TeamList moves every screen to that club. The checks
 * cover the program state, the main menu's report lines, the squad table, the admin player list,
 * the fixture lists, the club pictures and the admin entry saved on leaving, and that names
 * holding markup show as typed. loadClubs stands in for the start-up: it fills every list with
 * Filling set, then forces SelectClub(0) to count as a new choice by clearing LastClub. The
 * screens are reached through their instance() calls and keep their widgets from test to test.
 * Only the model and the currency symbol are reset in init, and each test makes its own
 * ProgramFolderFixture.
 */
#include <QtTest>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "client/admin/forms/Admin.h"
#include "client/autoturn/forms/AutoTurn.h"
#include "client/files/AdminRecord.h"
#include "client/files/GameSettings.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheet.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/matchorders/forms/PitchGrid.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/SquadReport.h"
#include "client/reports/forms/LastWk.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/forms/Scout.h"
#include "client/squad/forms/SearchResults.h"
#include "client/squad/forms/SquadScr.h"
#include "orderform_fixture.h"
#include "platform/FixedRecord.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoSquadSheets.h"

namespace {

// Maps a name of kScreens to its screen; a name matching none of the tests, "Admin" included,
// falls through to the admin screen.
QWidget* screenNamed(const QString& name) {
    if (name == u"MainMenu")
        return &MainMenu::instance();
    if (name == u"Fixt")
        return &Fixt::instance();
    if (name == u"LastWk")
        return &LastWk::instance();
    if (name == u"PitchGrid")
        return &PitchGrid::instance();
    if (name == u"Scout")
        return &Scout::instance();
    if (name == u"SquadScr")
        return &SquadScr::instance();
    if (name == u"SearchResults")
        return &SearchResults::instance();
    return &Admin::instance();
}

// The eight screens that carry a TeamList; pickingAClubOnAnyScreen runs once per name and then
// checks every list.
const QStringList kScreens = {"MainMenu", "Fixt",     "LastWk",        "PitchGrid",
                              "Scout",    "SquadScr", "SearchResults", "Admin"};

// Every screen of kScreens is expected to hold a combo box with the object name TeamList, found at
// any depth.
QComboBox* teamList(const QString& screen) {
    return screenNamed(screen)->findChild<QComboBox*>(QStringLiteral("TeamList"));
}

// Gives a default-constructed ClubRec when the demo sheet does not parse.
ClubRec demoKingsmoor() {
    const auto sheet = ParseSquadSheet(demo::demoSquadSheetLines(QStringLiteral("KMRSQUAD.TXT")),
                                       QStringLiteral("KMR"));
    return sheet ? sheet->club : ClubRec{};
}

// The start-up's part: the clubs into the model and every list, then club 0 selected.
void loadClubs(const std::vector<ClubRec>& clubs) {
    // Filling stays true while the lists are filled; the tests check that a selection leaves it
    // false.
    ClientModel::instance().reset();
    gameSettings().CurrencySymbol = QStringLiteral("$");
    state().Filling = true;
    state().ManagedClubs = clubs;
    emit ClientModel::instance().clubsLoaded();
    // The first position and team filters are set before the first display, so the squad table
    // starts with the whole squad, as pickingAClubOnAnyScreen checks by row count.
    child<QRadioButton>(SquadScr::instance(), "btnPos_0")->setChecked(true);
    child<QRadioButton>(SquadScr::instance(), "btnTeam_0")->setChecked(true);
    // With LastClub at -1, SelectClub(0) is a new choice rather than a redisplay of the club
    // already shown.
    state().LastClub = -1;
    SelectClub(0);
}

// An empty cell reads as an empty string, so the list has exactly one entry per row.
QStringList column(QTableWidget* grid, int c) {
    QStringList cells;
    for (int r = 0; r < grid->rowCount(); ++r) {
        cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
    }
    return cells;
}

QStringList itemsOf(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

// Converted to RGB32 so that pixel and whole-image comparisons do not depend on the pixmap's own
// format.
QImage shown(QLabel* picture) {
    return picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// Gives the path of a 12 by 12 BMP of one colour, or an empty string when saving fails.
QString solidPicture(const QString& path, const QColor& colour) {
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "BMP") ? path : QString();
}

}  // namespace

class TestClubSwitching : public QObject {
    Q_OBJECT

private slots:
    // The bank line's text includes the currency symbol, so it is fixed here for every test.
    void init() {
        ClientModel::instance().reset();
        gameSettings().CurrencySymbol = QStringLiteral("$");
    }

    void pickingAClubOnAnyScreen_data();
    void pickingAClubOnAnyScreen();
    void sameClubAgainKeepsTheFixture();
    void clubWithoutFixtures();
    void clubPictures_data();
    void clubPictures();
    void adminScreenSavesTheEntryItLeaves();
    void namesShowAsTyped();
};

void TestClubSwitching::pickingAClubOnAnyScreen_data() {
    QTest::addColumn<QString>("screen");
    for (const QString& screen : kScreens) {
        QTest::newRow(qPrintable(screen)) << screen;
    }
}

void TestClubSwitching::pickingAClubOnAnyScreen() {
    QFETCH(QString, screen);
    ProgramFolderFixture folder;
    // From a larger squad to a smaller one: a row left behind would show.
    const ClubRec kingsmoor = demoKingsmoor();
    ClubRec ashVale = demoAshVale();
    // Cutting Ash Vale to 10 players makes Kingsmoor the larger squad, so leftover Kingsmoor rows
    // would stay in the table after the switch.
    ashVale.Players.resize(10);
    QVERIFY(kingsmoor.playerCount() > ashVale.playerCount());
    loadClubs({kingsmoor, ashVale});
    QCOMPARE(child<QTableWidget>(SquadScr::instance(), "grdSquad")->rowCount(),
             kingsmoor.playerCount());

    // The manager moves to the next club in that screen's list.
    QComboBox* list = teamList(screen);
    // Down moves this screen's list from index 0 to 1, the second club, through the keyboard as a
    // manager would.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);

    QCOMPARE(state().CurClub, 1);
    // Fixture numbers in the state start at 1 while list rows start at 0: CurFixture 1 is row 0,
    // as the fixture list checks at the end confirm.
    QCOMPARE(state().CurFixture, 1);
    QVERIFY(!state().Filling);
    for (const QString& other : kScreens) {
        QCOMPARE(teamList(other)->currentIndex(), 1);
    }
    // AutoTurn's team list is not moved with the others; it stays on the first club.
    QCOMPARE(child<QComboBox>(AutoTurn::instance(), "TeamList")->currentIndex(), 0);

    // The report is the new club's.
    MainMenu& menu = MainMenu::instance();
    QCOMPARE(child<QLineEdit>(menu, "txtStadium")->text(),
             QStringLiteral(" Stadium: ") + ashVale.Stadium);
    QCOMPARE(child<QLineEdit>(menu, "txtBank")->text(),
             QStringLiteral(" Bank Balance: $ ") + QString::number(ashVale.Balance));

    // Every row of the squad table is one of the new club's players; none of the old one's left.
    QTableWidget* grid = child<QTableWidget>(SquadScr::instance(), "grdSquad");
    QCOMPARE(grid->rowCount(), ashVale.playerCount());
    QStringList names;
    for (const PlayerRec& p : ashVale.Players) {
        names << SquadRowCells(p).first();
    }
    QCOMPARE(column(grid, 0), names);
    for (const PlayerRec& p : kingsmoor.Players) {
        QVERIFY2(!column(grid, 0).contains(p.Name), qPrintable(p.Name));
        // The admin player items carry more than the name, so each old name is searched for in all
        // the items joined into one string.
        QVERIFY(!itemsOf(child<QComboBox>(Admin::instance(), "SSS_Player"))
                     .join(u'|')
                     .contains(p.Name));
    }
    QCOMPARE(child<QComboBox>(Admin::instance(), "SSS_Player")->count(), ashVale.playerCount());

    // The fixture lists are the new club's, its first fixture chosen on both screens.
    QCOMPARE(child<QListWidget>(Fixt::instance(), "lstFixtures")->count(), ashVale.FixtureCount);
    QCOMPARE(child<QListWidget>(PitchGrid::instance(), "lstFixtures")->count(),
             ashVale.FixtureCount);
    QCOMPARE(child<QListWidget>(Fixt::instance(), "lstFixtures")->currentRow(), 0);
    QCOMPARE(child<QListWidget>(PitchGrid::instance(), "lstFixtures")->currentRow(), 0);
}

void TestClubSwitching::sameClubAgainKeepsTheFixture() {
    ProgramFolderFixture folder;
    ClubRec ashVale = demoAshVale();
    // At least three fixtures are needed for the list to have a row 2 to pick.
    QVERIFY(ashVale.FixtureCount >= 3);
    loadClubs({demoKingsmoor(), ashVale});
    // A club other than the one loadClubs chose, so this counts as a new choice.
    SelectClub(1);
    QCOMPARE(state().SameClub, false);

    // The manager picks the third fixture on the pitch grid; the fixture screen follows.
    child<QListWidget>(PitchGrid::instance(), "lstFixtures")->setCurrentRow(2);
    QCOMPARE(state().CurFixture, 3);
    QCOMPARE(child<QListWidget>(Fixt::instance(), "lstFixtures")->currentRow(), 2);

    // A filter click redisplays the same club: the fixture stays, the table follows the filter.
    QTest::mouseClick(child<QRadioButton>(SquadScr::instance(), "btnPos_1"), Qt::LeftButton, {},
                      QPoint(6, 10));
    QCOMPARE(state().SameClub, true);
    QCOMPARE(state().CurFixture, 3);
    QCOMPARE(child<QListWidget>(Fixt::instance(), "lstFixtures")->currentRow(), 2);
    // Column 1 holds the position; with the second position filter on, every row shows AGKP.
    for (const QString& position :
         column(child<QTableWidget>(SquadScr::instance(), "grdSquad"), 1)) {
        QCOMPARE(position, QStringLiteral("AGKP"));
    }

    // After a week import the same club counts as a new choice again.
    state().LastClub = -1;
    // The fixture goes back to the first one and both lists to row 0, as for any new choice.
    SelectClub(1);
    QCOMPARE(state().SameClub, false);
    QCOMPARE(state().CurFixture, 1);
    QCOMPARE(child<QListWidget>(Fixt::instance(), "lstFixtures")->currentRow(), 0);
}

void TestClubSwitching::clubWithoutFixtures() {
    ProgramFolderFixture folder;
    // A club with no fixtures: both lists stay empty, yet CurFixture is still 1 and Filling is
    // cleared.
    ClubRec idle = demoKingsmoor();
    idle.Fixtures.clear();
    idle.FixtureCount = 0;
    loadClubs({demoAshVale(), idle});
    SelectClub(1);
    QCOMPARE(child<QListWidget>(Fixt::instance(), "lstFixtures")->count(), 0);
    QCOMPARE(child<QListWidget>(PitchGrid::instance(), "lstFixtures")->count(), 0);
    QCOMPARE(state().CurFixture, 1);
    QVERIFY(!state().Filling);
}

void TestClubSwitching::clubPictures_data() {
    QTest::addColumn<QStringList>("lines");  // "%red", "%blue": a picture; anything else as is
    QTest::addColumn<QColor>("shirt");       // invalid: the default picture
    QTest::addColumn<QColor>("badge");

    const QColor none;
    // Without lines no ASHVpref.ini is written, so both pictures fall back to the default.
    QTest::newRow("no picture file") << QStringList() << none << none;
    QTest::newRow("both pictures")
        << QStringList{"%red", "%blue"} << QColor(Qt::red) << QColor(Qt::blue);
    // The comma is part of the file name "red,shirt.bmp"; the whole line is taken as the path.
    QTest::newRow("shirt path with a comma")
        << QStringList{"%red,shirt", "%blue"} << QColor(Qt::red) << QColor(Qt::blue);
    // "gone.bmp" names a file never written in the folder.
    QTest::newRow("shirt deleted, badge kept")
        << QStringList{"gone.bmp", "%blue"} << none << QColor(Qt::blue);
    // With the badge line missing, written.value(1) is an empty string and the badge falls back to
    // the default.
    QTest::newRow("one line only") << QStringList{"%red"} << QColor(Qt::red) << none;
    // The shirt line is empty, and the badge names valmora.ini, a file that exists but holds text.
    QTest::newRow("badge is not a picture") << QStringList{"", "valmora.ini"} << none << none;
}

void TestClubSwitching::clubPictures() {
    QFETCH(QStringList, lines);
    QFETCH(QColor, shirt);
    QFETCH(QColor, badge);
    ProgramFolderFixture folder;
    writeTestFile(folder.file("valmora.ini"), "not a picture\r\n");
    QStringList written;
    // "%red" becomes a red red.bmp in the folder, and "%red,shirt" a red "red,shirt.bmp"; an empty
    // line stays empty and any other line becomes a folder path that may not exist.
    for (const QString& line : lines) {
        if (line.startsWith(u'%')) {
            const QString name = line.mid(1);
            written << solidPicture(folder.file(name + ".bmp"),
                                    name.startsWith(u"red") ? QColor(Qt::red) : QColor(Qt::blue));
        } else {
            written << (line.isEmpty() ? line : folder.file(line));
        }
    }
    if (!lines.isEmpty()) {
        QVERIFY(writeTestFile(folder.file("ASHVpref.ini"), written.join("\r\n").toLatin1()));
    }
    // The other club's pictures are shown first, so that a picture left over would show.
    solidPicture(folder.file("green.bmp"), Qt::green);
    // Kingsmoor's two lines both name the green picture, so a stale shirt or badge would show
    // green after the switch.
    writeTestFile(folder.file("KMRpref.ini"),
                  (folder.file("green.bmp") + "\r\n" + folder.file("green.bmp")).toLatin1());
    loadClubs({demoKingsmoor(), demoAshVale()});
    // Pixel (3, 3) lies well inside the 12 by 12 picture.
    QCOMPARE(shown(child<QLabel>(MainMenu::instance(), "ShirtImage")).pixelColor(3, 3),
             QColor(Qt::green));
    SelectClub(1);

    // Images(1) is the picture a label shows when its file is missing or not a picture.
    const QImage fallback =
        MainMenu::instance().Images(1).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shirtShown = shown(child<QLabel>(MainMenu::instance(), "ShirtImage"));
    const QImage badgeShown = shown(child<QLabel>(MainMenu::instance(), "BadgeImage"));
    if (shirt.isValid()) {
        QCOMPARE(shirtShown.pixelColor(3, 3), shirt);
    } else {
        QCOMPARE(shirtShown, fallback);
    }
    if (badge.isValid()) {
        QCOMPARE(badgeShown.pixelColor(3, 3), badge);
    } else {
        QCOMPARE(badgeShown, fallback);
    }
    // The preferences keep the lines exactly as written, even a path to no file or to a file that
    // is not a picture.
    QCOMPARE(Prefs().ShirtPic, written.value(0));
    QCOMPARE(Prefs().BadgePic, written.value(1));
}

void TestClubSwitching::adminScreenSavesTheEntryItLeaves() {
    ProgramFolderFixture folder;
    loadClubs({demoKingsmoor(), demoAshVale()});
    Admin& admin = Admin::instance();

    // Switching on the main menu saves nothing.
    child<QComboBox>(MainMenu::instance(), "TeamList")->setFocus();
    QTest::keyClick(child<QComboBox>(MainMenu::instance(), "TeamList"), Qt::Key_Down);
    // Leaving the main menu writes no admin entry: adm.vlm does not even exist afterwards.
    QVERIFY(!QFileInfo::exists(folder.file("adm.vlm")));
    QTest::keyClick(child<QComboBox>(MainMenu::instance(), "TeamList"), Qt::Key_Up);
    QCOMPARE(state().CurClub, 0);

    // Club 0 asks for a fast-tracked physio it can pay for, then the manager moves on from the
    // admin screen.
    state().ManagedClubs[0].Balance = 10000000;
    child<QRadioButton>(admin, "optAdmin_6")->setChecked(true);
    // Department index 4 is the one saved as "Physio".
    child<QComboBox>(admin, "FTD_Dept")->setCurrentIndex(4);
    child<QComboBox>(admin, "TeamList")->setFocus();
    QTest::keyClick(child<QComboBox>(admin, "TeamList"), Qt::Key_Down);
    QCOMPARE(state().CurClub, 1);
    // The entry left behind is read back from adm.vlm and decoded.
    const auto record = platform::readRecord(folder.file("adm.vlm"), 3524, 1);
    QVERIFY(record);
    const AdminRec saved = decodeAdminRec(*record);
    QCOMPARE(saved.Kind, Integer(6));
    // Surrounding spaces are trimmed so that only the department's text is compared.
    QCOMPARE(saved.FTD_Dept.trimmed(), QStringLiteral("Physio"));
    // Club 1 has no entry: the defaults show.
    QCOMPARE(admin.chosenKind(), 0);
    QCOMPARE(child<QComboBox>(admin, "FTD_Dept")->currentIndex(), 0);

    // Back on club 0 its entry shows again.
    QTest::keyClick(child<QComboBox>(admin, "TeamList"), Qt::Key_Up);
    // The kind and department chosen for club 0 come back from its saved entry.
    QCOMPARE(admin.chosenKind(), 6);
    QCOMPARE(child<QComboBox>(admin, "FTD_Dept")->currentText(), QStringLiteral("Physio"));
}

void TestClubSwitching::namesShowAsTyped() {
    ProgramFolderFixture folder;
    ClubRec club = demoAshVale();
    // The markup and the ampersand must show as literal characters, never as formatting.
    club.Name = QStringLiteral("<b>Bold</b> Rovers");
    club.Stadium = QStringLiteral("<i>Park</i>");
    club.player(1).Name = QStringLiteral("<b>Tom</b> & <u>Co</u>");
    // A physio entry for player 1 puts a line on the squad screen's action list.
    club.PhysioPlayer[0] = club.player(1).Name;
    club.PhysioPoints[0] = 2;
    loadClubs({club});

    QCOMPARE(teamList("SquadScr")->itemText(0), club.Name);
    QCOMPARE(child<QLineEdit>(MainMenu::instance(), "txtStadium")->text(),
             QStringLiteral(" Stadium: <i>Park</i>"));
    // Only the first characters, as many as the name has, are compared, since the cell may carry
    // more after the name.
    QCOMPARE(child<QTableWidget>(SquadScr::instance(), "grdSquad")
                 ->item(0, 0)
                 ->text()
                 .left(club.player(1).Name.size()),
             club.player(1).Name);
    // The action line is the name followed by the physio points, with the name as typed.
    QCOMPARE(child<QListWidget>(SquadScr::instance(), "lstActions")->item(0)->text(),
             club.player(1).Name + QStringLiteral(" - Physio to treat with 2 points"));
    QCOMPARE(child<QComboBox>(Admin::instance(), "SSS_Player")->itemText(0),
             club.player(1).Name + " (" + club.player(1).Position + ")");

    // Every caption of the screens filled here is plain text.
    for (QWidget* screen :
         {static_cast<QWidget*>(&SquadScr::instance()), static_cast<QWidget*>(&LastWk::instance()),
          static_cast<QWidget*>(&Admin::instance()), static_cast<QWidget*>(&Fixt::instance()),
          static_cast<QWidget*>(&PitchGrid::instance()), static_cast<QWidget*>(&Scout::instance()),
          static_cast<QWidget*>(&SearchResults::instance())}) {
        // Any label apart from the background must use plain text, or a name like these would be
        // read as markup.
        for (QLabel* label : screen->findChildren<QLabel*>()) {
            if (label->objectName() != u"Background") {
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
            }
        }
    }

    // Screenshots of the three screens are saved to the test output folder so the names can be
    // checked by eye.
    SquadScr::instance().show();
    SquadScr::instance().grab().save(testOutputFolder() + "/squad_screen.png");
    Admin::instance().show();
    Admin::instance().grab().save(testOutputFolder() + "/admin_screen.png");
    MainMenu::instance().show();
    MainMenu::instance().grab().save(testOutputFolder() + "/main_menu_report.png");
}

QTEST_MAIN(TestClubSwitching)
#include "tst_club_switching.moc"
