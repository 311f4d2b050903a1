#include <QtTest>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "admin_fixture.h"
#include "client/admin/forms/Admin.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/TestSupport.h"

namespace {

QComboBox* list(const QString& name) {
    return child<QComboBox>(Admin::instance(), name);
}

QLabel* caption(const QString& name) {
    return child<QLabel>(Admin::instance(), name);
}

QRadioButton* kind(int k) {
    return child<QRadioButton>(Admin::instance(), "optAdmin", k);
}

QStringList lines(QComboBox* box) {
    QStringList rows;
    for (int i = 0; i < box->count(); ++i) {
        rows << box->itemText(i);
    }
    return rows;
}

bool shownBoldRed(QAbstractButton* option) {
    return option->font().bold() &&
           option->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
}

QString notEnoughMoney(const QString& cost, const QString& balance) {
    return "Your club cannot afford to do this.  It would cost " + cost +
           "\r\nCurrent bank balance is " + balance;
}

// What a refusal left: its one box, and the scout report chosen in the costed entry's place.
QStringList refusal() {
    QStringList seen;
    for (const platform::ShownMessage& m : shown()) {
        seen << m.title << m.text << (m.icon == platform::Icon::Critical ? "critical" : "other");
    }
    seen << QString("kind %1").arg(Admin::instance().chosenKind())
         << (kind(0)->isChecked() && shownBoldRed(kind(0)) ? "scout report shown chosen" : "");
    return seen;
}

QStringList refusedWith(const QString& text) {
    return {"Not enough money to do this", text, "critical", "kind 0", "scout report shown chosen"};
}

}  // namespace

// The administration screen's checks and prices, driven as the manager drives them on the demo
// game: Ash Vale (club 0) and Kingsmoor Rovers (club 1, in the red).
class TestAdminScreen : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void looksComplete();
    void fastTrack_data();
    void fastTrack();
    void specialPhysio_data();
    void specialPhysio();
    void createPlayer_data();
    void createPlayer();
    void noMoneyQuestionWhileTheScreenIsFilled();
    void scoutPoints_data();
    void scoutPoints();
    void oneBoundPerSkillColumn();
    void skillChange_data();
    void skillChange();
    void positionChange_data();
    void positionChange();
    void namesNoListHolds();
    void choosingABoxChoosesItsKind();

private:
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestAdminScreen::init() {
    EndProgramHook() = [] {};
    folder_ = std::make_unique<ProgramFolderFixture>();
}

void TestAdminScreen::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    folder_.reset();
}

// Every kind with its boxes and captions, nothing cut off, the buttons there; both clubs' lists
// shown in pictures a person can look at.
void TestAdminScreen::looksComplete() {
    QVERIFY(startDemoOnAdmin(folder_->path()));
    Admin& a = Admin::instance();
    QCOMPARE(a.windowTitle(),
             QStringLiteral("Valmora play by email orderform entry : Weekly Administration"));
    const QStringList kinds = {"Special Scout Report",
                               "Scout a clubs matches",
                               "Special Skill Spot",
                               "Trade Request",
                               "Special Physio",
                               "Loaning Players out",
                               "Fast track departments",
                               "Force skill change",
                               "Force position change",
                               "Department Swap",
                               "Create Player",
                               "Away Game Screening",
                               "Home Pitch and Fan Suiting",
                               "Instant Cash Chance"};
    auto* frame = child<QGroupBox>(a, "AdminFrame");
    for (int k = 0; k < 14; ++k) {
        QCOMPARE(kind(k)->text(), kinds[k]);
        QCOMPARE(kind(k)->parentWidget(), frame);
    }
    QVERIFY(shownBoldRed(kind(0)));
    QVERIFY(!kind(1)->font().bold());
    QCOMPARE(child<QPushButton>(a, "btnSaveAdmin")->text(), QString("Save Admin (Email Manually)"));
    QCOMPARE(child<QPushButton>(a, "BtnReturnToMain")->text(), QString("Main Menu"));
    QCOMPARE(child<QPushButton>(a, "btnEmailAdmin")->text(), QString("Automatically Email Admin"));
    QCOMPARE(child<QRadioButton>(a, "SSS_Opt_0")->parentWidget(), child<QGroupBox>(a, "Frame2"));
    QCOMPARE(caption("FSC_Help")->text(),
             QString("Remember Creativity changes are worth 2 points, Shooting Changes are worth "
                     "3 points,  Changes to creativity and flair will increase the players "
                     "signing figure"));
    QCOMPARE(caption("SSR_PointsLeft")->text(), QString("You have 3 scout points remaining"));
    for (const char* name :
         {"lblSSR_Pos",      "lblSSR_Int",    "lblSSR_Sign",    "lblSSR_Skill",  "lblSSR_Min",
          "lblSSR_Max",      "lblSSS_Player", "lblTR_Team",     "lblTR_Player",  "lblSP_Player",
          "lblSP_Points",    "lblLPO_Player", "lblLPO_Weeks",   "lblFSC_Player", "lblFSC_Increase",
          "lblFSC_Decrease", "lblFPC_Player", "lblCP_Position", "lblCP_Name",    "lblCP_Nation"}) {
        QVERIFY2(!caption(name)->text().isEmpty(), name);
    }
    QCOMPARE(lines(list("DS_Swap")).size(), 42);  // seven departments, all between 1 and 9

    // The longest texts the labels take, then nothing may be narrower than it needs.
    QVERIFY(choose(list("FSC_Player"), "Karl Jensen (MIDC)"));
    QVERIFY(choose(list("FSC_Decrease_0"), "Creativity to 6"));
    QVERIFY(choose(list("FPC_Player"), "Niall Rourke (MIDC)"));
    QVERIFY(choose(list("FPC_To"), "STRR"));
    QVERIFY(choose(list("SP_Points"), "2"));
    QVERIFY(choose(list("DS_Swap"), list("DS_Swap")->itemText(20)));
    QVERIFY(QTest::qWaitForWindowExposed(&a, kOutcomeCeilingMs));
    for (QWidget* w : a.findChildren<QWidget*>()) {
        if (!w->isVisible() || qobject_cast<QGroupBox*>(w) || w->objectName().isEmpty()) {
            continue;
        }
        const bool wraps = qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->wordWrap();
        QVERIFY2(wraps || w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
        QVERIFY2(a.rect().contains(QRect(w->mapTo(&a, QPoint(0, 0)), w->size())),
                 qPrintable(w->objectName()));
    }
    QVERIFY(a.grab().save(testOutputFolder() + "/admin_screen_ash_vale.png"));

    clickOn(kind(12));
    QVERIFY(shownBoldRed(kind(12)));
    QVERIFY(!kind(0)->font().bold());
    QVERIFY(choose(list("TeamList"), "Kingsmoor Rovers"));
    QCOMPARE(state().CurClub, 1);
    QVERIFY(a.grab().save(testOutputFolder() + "/admin_screen_kingsmoor.png"));
}

void TestAdminScreen::fastTrack_data() {
    QTest::addColumn<QString>("department");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("balance");
    QTest::addColumn<QString>("caption");  // empty: refused
    QTest::addColumn<QString>("box");
    QTest::newRow("physio, balance equal to the cost")
        << "Physio" << 2 << 2250000 << "Increase to 3 for a cost of 2250000"
        << "";
    QTest::newRow("physio, one below the cost")
        << "Physio" << 2 << 2249999 << "" << notEnoughMoney("2250000", "2249999");
    QTest::newRow("scout from level 0")
        << "Scout" << 0 << 750000 << "Increase to 1 for a cost of 750000"
        << "";
    QTest::newRow("goalkeeper coach from 9")
        << "Goalkeeper Coach" << 9 << 9000000 << "Increase to 10 for a cost of 7500000"
        << "";
    QTest::newRow("in the red") << "Scout" << 0 << -1 << "" << notEnoughMoney("750000", "-1");
}

void TestAdminScreen::fastTrack() {
    QFETCH(QString, department);
    QFETCH(int, level);
    QFETCH(int, balance);
    QFETCH(QString, caption);
    QFETCH(QString, box);
    QVERIFY(startDemoOnAdmin(folder_->path()));
    ClubRec& club = state().currentClub();
    club.Balance = balance;
    club.PhysioLevel = club.ScoutLevel = club.GkCoachLevel = Integer(level);
    QVERIFY(choose(list("FTD_Dept"), department));
    QCOMPARE(::caption("FTD_Caption")->text(), caption);
    if (box.isEmpty()) {
        QVERIFY(shown().isEmpty());
        QVERIFY(kind(6)->isChecked());
        return;
    }
    QCOMPARE(refusal(), refusedWith(box));
}

void TestAdminScreen::specialPhysio_data() {
    QTest::addColumn<QString>("points");
    QTest::addColumn<int>("balance");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("box");
    QTest::newRow("3 points, just enough") << "3" << 1500000 << "Cost of 1500000"
                                           << "";
    QTest::newRow("4 points, not enough")
        << "4" << 1500000 << "" << notEnoughMoney("2000000", "1500000");
    QTest::newRow("1 point in the red")
        << "1" << -12500 << "" << notEnoughMoney("500000", "-12500");
}

void TestAdminScreen::specialPhysio() {
    QFETCH(QString, points);
    QFETCH(int, balance);
    QFETCH(QString, caption);
    QFETCH(QString, box);
    QVERIFY(startDemoOnAdmin(folder_->path()));
    state().currentClub().Balance = balance;
    QVERIFY(choose(list("SP_Points"), points));
    QCOMPARE(::caption("lblPhysioValue")->text(), caption);
    if (box.isEmpty()) {
        QVERIFY(shown().isEmpty());
        QVERIFY(kind(4)->isChecked());
        return;
    }
    QCOMPARE(refusal(), refusedWith(box));
}

void TestAdminScreen::createPlayer_data() {
    QTest::addColumn<int>("balance");
    QTest::addColumn<QString>("box");
    QTest::newRow("ten million") << 10000000 << "";
    QTest::newRow("one below") << 9999999 << notEnoughMoney("10 million", "9999999");
}

void TestAdminScreen::createPlayer() {
    QFETCH(int, balance);
    QFETCH(QString, box);
    QVERIFY(startDemoOnAdmin(folder_->path()));
    state().currentClub().Balance = balance;
    clickOn(kind(10));
    if (box.isEmpty()) {
        QVERIFY(shown().isEmpty());
        QVERIFY(kind(10)->isChecked());
        QVERIFY(shownBoldRed(kind(10)));
        // Typing the name keeps the kind, and asks nothing again.
        typeInto(child<QLineEdit>(Admin::instance(), "CP_Name"), "Ned Ash");
        QVERIFY(shown().isEmpty());
        return;
    }
    QCOMPARE(refusal(), refusedWith(box));
    QVERIFY(!kind(10)->font().bold());
}

// Kingsmoor Rovers cannot pay for a point of physio or a player: becoming current (which puts
// every box back to its first line, "1" point included) and showing its stored Create Player
// entry ask nothing.
void TestAdminScreen::noMoneyQuestionWhileTheScreenIsFilled() {
    QVERIFY(startDemoOnAdmin(folder_->path(), 12000000));
    clickOn(kind(10));
    typeInto(child<QLineEdit>(Admin::instance(), "CP_Name"), "Ned Ash");
    QVERIFY(choose(list("TeamList"), "Kingsmoor Rovers"));
    QVERIFY(shown().isEmpty());
    clickOn(kind(10));  // the manager's choice is tested
    QCOMPARE(shown().size(), 1);
    platform::MessageBoxHook().clear();

    // Kingsmoor's Create Player entry, stored as if it had been affordable once.
    state().ManagedClubs[1].Balance = 20000000;
    clickOn(kind(10));
    QVERIFY(choose(list("TeamList"), "Ash Vale "));
    state().ManagedClubs[1].Balance = -12500;
    QVERIFY(choose(list("TeamList"), "Kingsmoor Rovers"));
    QVERIFY(kind(10)->isChecked());
    QVERIFY(shown().isEmpty());
    QCOMPARE(caption("lblPhysioValue")->text(), QString());
}

void TestAdminScreen::scoutPoints_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("choices");  // "box=line"
    QTest::addColumn<QString>("message");
    QTest::newRow("level 0, nothing asked")
        << 0 << QStringList{"SSR_Pos=Any Striker"} << "You have 0 scout points remaining";
    QTest::newRow("level 2, international, signing and a skill")
        << 2 << QStringList{"SSR_Int=Yes", "SSR_Sign=3", "SSR_Skill_4=Flair"}
        << "You have used too many Scout Points. Please remove a selection to correct this.";
    QTest::newRow("level 3, two skills, one put back")
        << 3 << QStringList{"SSR_Skill_0=Passing", "SSR_Skill_5=Shooting", "SSR_Skill_0=None"}
        << "You have 2 scout points remaining";
    QTest::newRow("negative level: no message") << -1 << QStringList{"SSR_Int=No"} << "";
}

void TestAdminScreen::scoutPoints() {
    QFETCH(int, level);
    QFETCH(QStringList, choices);
    QFETCH(QString, message);
    QVERIFY(startDemoOnAdmin(folder_->path()));
    state().currentClub().ScoutLevel = Integer(level);
    clickOn(kind(9));
    for (const QString& c : choices) {
        QVERIFY2(choose(list(c.section('=', 0, 0)), c.section('=', 1)), qPrintable(c));
    }
    QCOMPARE(caption("SSR_PointsLeft")->text(), message);
    QVERIFY(kind(0)->isChecked());
}

// Either bound of a column puts the other back to "Any", and neither is counted.
void TestAdminScreen::oneBoundPerSkillColumn() {
    QVERIFY(startDemoOnAdmin(folder_->path()));
    QVERIFY(choose(list("SSR_Skill_3"), "Tackling"));
    QVERIFY(choose(list("SSR_Max_3"), "8"));
    QVERIFY(choose(list("SSR_Max_2"), "4"));
    const QString message = caption("SSR_PointsLeft")->text();
    QCOMPARE(message, QString("You have 2 scout points remaining"));
    clickOn(kind(1));
    QVERIFY(choose(list("SSR_Min_3"), "5"));
    QVERIFY(kind(0)->isChecked());
    QCOMPARE(list("SSR_Max_3")->currentText(), QString("Any"));
    QCOMPARE(list("SSR_Min_3")->currentText(), QString("5"));
    QCOMPARE(list("SSR_Max_2")->currentText(), QString("4"));
    QCOMPARE(caption("SSR_PointsLeft")->text(), message);
    QVERIFY(choose(list("SSR_Max_3"), "9"));
    QCOMPARE(list("SSR_Min_3")->currentText(), QString("Any"));
}

void TestAdminScreen::skillChange_data() {
    QTest::addColumn<QString>("player");
    QTest::addColumn<QStringList>("choices");  // "box=line"
    QTest::addColumn<QString>("help");
    const QString bid = ". Other managers can bid for him when his signing goes above 3.";
    // Karl Jensen: control 2, tackling, defensive heading and creativity 7, signing 2.
    QTest::newRow("creativity cut for a core skill")
        << "Karl Jensen (MIDC)"
        << QStringList{"FSC_Increase=Control to 3", "FSC_Decrease_1=Creativity to 6"}
        << "This is a valid change. His signing will be raised to 3" + bid;
    QTest::newRow("two core cuts for a core skill")
        << "Karl Jensen (MIDC)"
        << QStringList{"FSC_Increase=Control to 3", "FSC_Decrease_0=Tackling to 6",
                       "FSC_Decrease_2=Def Heading to 6"}
        << "This is not valid.  You can only decrease one skill when you increase a core skill.";
    QTest::newRow("same cut twice")
        << "Karl Jensen (MIDC)"
        << QStringList{"FSC_Decrease_0=Tackling to 6", "FSC_Decrease_2=Tackling to 6"}
        << "This is not valid.  The same skill has been used twice.";
    // Niall Rourke: flair 7, signing 3.
    QTest::newRow("flair raised to 8, nothing cut")
        << "Niall Rourke (MIDC)" << QStringList{"FSC_Increase=Flair to 8"}
        << "This is not valid.  You need to decrease skills by 1 more point(s).";
    QTest::newRow("flair cut, nothing raised")
        << "Niall Rourke (MIDC)" << QStringList{"FSC_Decrease_0=Flair to 6"}
        << "This is a valid change. His signing will be raised to 4" + bid;
    QTest::newRow("a player chosen: the help again")
        << "Niall Rourke (MIDC)"
        << QStringList{"FSC_Decrease_0=Flair to 6", "FSC_Player=Karl Jensen (MIDC)"}
        << "Remember Creativity changes are worth 2 points, Shooting Changes are worth 3 points,  "
           "Changes to creativity and flair will increase the players signing figure";
}

void TestAdminScreen::skillChange() {
    QFETCH(QString, player);
    QFETCH(QStringList, choices);
    QFETCH(QString, help);
    QVERIFY(startDemoOnAdmin(folder_->path()));
    QVERIFY(choose(list("FSC_Player"), player));
    QVERIFY(kind(7)->isChecked());
    for (const QString& c : choices) {
        QVERIFY2(choose(list(c.section('=', 0, 0)), c.section('=', 1)), qPrintable(c));
    }
    QCOMPARE(caption("FSC_Help")->text(), help);
    QVERIFY(kind(7)->isChecked());
}

void TestAdminScreen::positionChange_data() {
    QTest::addColumn<QString>("player");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("help");
    // Zé Ribeiro: left midfield, signing 1.
    QTest::newRow("left midfield to right attack")
        << "Zé Ribeiro (MIDL)"
        << QStringList{"DEFL", "DEFC", "DEFR", "MIDC", "MIDR", "STRL", "STRC", "STRR"} << "STRR"
        << "His signing will become 5";
    // Lewis Crane: left back, signing 2.
    QTest::newRow("left back to centre back")
        << "Lewis Crane (DEFL)"
        << QStringList{"DEFC", "DEFR", "MIDL", "MIDC", "MIDR", "STRL", "STRC", "STRR"} << "DEFC"
        << "His signing will become 3";
    // Iwan Pugh: right wing, signing 2; across and down the pitch.
    QTest::newRow("right attack to left back")
        << "Iwan Pugh (STRR)"
        << QStringList{"DEFL", "DEFC", "DEFR", "MIDL", "MIDC", "MIDR", "STRL", "STRC"} << "DEFL"
        << "His signing will become 8";
}

void TestAdminScreen::positionChange() {
    QFETCH(QString, player);
    QFETCH(QStringList, targets);
    QFETCH(QString, target);
    QFETCH(QString, help);
    QVERIFY(startDemoOnAdmin(folder_->path()));
    QVERIFY(!lines(list("FPC_Player")).join('|').contains("AGKP"));
    QVERIFY(choose(list("FPC_Player"), player));
    QVERIFY(kind(8)->isChecked());
    QCOMPARE(lines(list("FPC_To")), targets);
    QCOMPARE(caption("FPC_Help")->text(), QString());
    QVERIFY(choose(list("FPC_To"), target));
    QCOMPARE(caption("FPC_Help")->text(), help);
    // Another player: no figure until his target is chosen.
    QVERIFY(choose(list("FPC_Player"), "Colm Deasy (STRC)"));
    QCOMPARE(caption("FPC_Help")->text(), QString());
}

// A player without a name, and an exported club without players, offer nothing to choose.
void TestAdminScreen::namesNoListHolds() {
    QVERIFY(startDemoOnAdmin(folder_->path()));
    ClubRec& club = state().currentClub();
    club.player(8).Name.clear();  // Zé Ribeiro, left midfield
    weeklyData().ClubExports[1].Players.clear();
    QVERIFY(choose(list("TeamList"), "Kingsmoor Rovers"));
    QVERIFY(choose(list("TeamList"), "Ash Vale "));
    QVERIFY(choose(list("FPC_Player"), " (MIDL)"));
    QCOMPARE(list("FPC_To")->count(), 0);
    QVERIFY(kind(8)->isChecked());

    QVERIFY(choose(list("TR_Team"), weeklyData().ClubExports[1].ClubName));
    QCOMPARE(list("TR_Player")->count(), 0);
    QVERIFY(kind(3)->isChecked());
    QVERIFY(shown().isEmpty());
}

void TestAdminScreen::choosingABoxChoosesItsKind() {
    QVERIFY(startDemoOnAdmin(folder_->path(), 12000000));  // a player can be created
    Admin& a = Admin::instance();
    // A player of the second question switches to that question.
    QVERIFY(choose(list("SSS_Player"), "Karl Jensen (MIDC)"));
    QVERIFY(child<QRadioButton>(a, "SSS_Opt_1")->isChecked());
    QVERIFY(kind(2)->isChecked());
    QVERIFY(choose(list("SSS_Best"), "Vision"));
    QVERIFY(child<QRadioButton>(a, "SSS_Opt_0")->isChecked());

    // The loan's weeks: the first keystroke is enough.
    clickOn(kind(13));
    auto* weeks = child<QLineEdit>(a, "LPO_Weeks");
    weeks->setFocus();
    weeks->end(false);
    QTest::keyClick(weeks, Qt::Key_1);
    QVERIFY(kind(5)->isChecked());
    QCOMPARE(weeks->text(), QString("61"));

    // The third club of the week: its players, "(position) name" each.
    const ClubExportRec& third = weeklyData().ClubExports.at(2);
    QVERIFY(choose(list("TR_Team"), third.ClubName));
    QVERIFY(kind(3)->isChecked());
    QStringList expected;
    for (const ExportPlayerRec& p : third.Players) {
        expected << "(" + p.Pos + ") " + p.Name;
    }
    QVERIFY(!expected.isEmpty());
    QCOMPARE(lines(list("TR_Player")), expected);

    const std::pair<const char*, int> boxes[] = {
        {"SCM_Team", 1},     {"SP_Player", 4}, {"LPO_Club", 5},   {"DS_Swap", 9},
        {"CP_Position", 10}, {"TR_Player", 3}, {"LPO_Player", 5},
    };
    for (const auto& [name, k] : boxes) {
        clickOn(kind(13));
        QComboBox* box = list(name);
        QVERIFY2(box->count() > 0, name);
        QVERIFY2(choose(box, box->itemText(box->count() - 1)), name);
        QVERIFY2(kind(k)->isChecked(), name);
    }
    QVERIFY(shown().isEmpty());
}

QTEST_MAIN(TestAdminScreen)
#include "tst_admin_screen.moc"
