#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/loading/model/ProgramState.h"
#include "client/shell/MainMenu.h"
#include "platform/FormRegistry.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoGame.h"

// The main menu's controls as a manager finds them.
class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    void init() { resetState(); }
    void cleanup() { platform::FormRegistry::unloadAll(); }
    void buttonCaptions_data();
    void buttonCaptions();
    void orderListEntries();
    void reportBoxesAndPictures();
};

void TestMainMenu::buttonCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const char* rows[][2] = {
        {"btnAdmin", "Weekly Admin"},
        {"btnAuto", "Auto Turn"},
        {"btnSquad", "Squad Actions"},
        {"BtnScouting", "Scouting"},
        {"BtnFixtures", "Fixtures"},
        {"BtnLastWeek", "Last week"},
        {"BtnNews", "News"},
        {"btnVidi", "Vidiprinter"},
        {"BtnPreferences", "Preferences"},
        {"btnViewer", "Kickscope"},
        {"BtnHonours", "Show Club History"},
        {"btnNote", "Notepad"},
        {"BtnLoadTurn", "Load Turn"},
        {"btnLoadStats", "Refresh Stats Database"},
        {"btnMemo", "Replay weekly Reports"},
        {"btnClear_0", "Clear This Turn"},
        {"btnClear_1", "Clear All Turns"},
        {"btnChangeBadge", "Change Badge"},
        {"BtnChangeShirt", "Change Shirt"},
        {"Command2", "Save Orderform"},
        {"Command3", "Send Orderform"},
        {"btnQuit", "Exit Program"},
    };
    for (const auto& row : rows) {
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
    }
}

void TestMainMenu::buttonCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    ProgramFolderFixture folder;
    auto* b = MainMenu::instance().findChild<QPushButton*>(name);
    QVERIFY(b);
    QCOMPARE(b->text(), caption);
}

void TestMainMenu::orderListEntries() {
    ProgramFolderFixture folder;
    MainMenu& menu = MainMenu::instance();
    auto entries = [&](const char* name) {
        QStringList items;
        auto* list = menu.findChild<QComboBox*>(name);
        for (int i = 0; list && i < list->count(); ++i) {
            items << list->itemText(i);
        }
        return items;
    };
    QCOMPARE(entries("ComboDept"),
             QStringList({"No department increase this week", "GK Coach Department increase",
                          "Def Coach Department increase", "Mid Coach Department increase",
                          "Att Coach Department increase", "Physio Department increase",
                          "Groundsman Department increase", "Marketing Department increase",
                          "Scout Department increase"}));
    QCOMPARE(entries("ComboCap"),
             QStringList({"No capacity increase this week", "Action capacity increase"}));
    QCOMPARE(entries("ComboFac"),
             QStringList({"No facility increase this week", "Action facility increase"}));
    QCOMPARE(entries("ComboBet"), QStringList({"No betting this week", "Bet this week"}));
}

void TestMainMenu::reportBoxesAndPictures() {
    ProgramFolderFixture folder;
    MainMenu& menu = MainMenu::instance();
    const char* names[] = {
        "txtCredit",  "txtStamp",   "txtStadium", "txtCapacity", "txtFacilities", "txtCapInc",
        "txtFacInc",  "txtDeptUp",  "txtGames",   "txtPotCrowd", "txtSTHolders",  "txtCrowd",
        "txtAveGate", "txtGKCoach", "txtDFCoach", "txtMDCoach",  "txtATCoach",    "txtGround",
        "txtMarket",  "txtPhysio",  "txtScout",   "txtWages",    "txtCosts",      "txtGate",
        "txtMerch",   "txtSpon",    "txtMonBet",  "txtBetWin",   "txtTranRec",    "txtTranSpent",
        "txtSundIn",  "txtSundOut", "txtBank"};
    QCOMPARE(std::size(names), size_t(33));
    for (const char* name : names) {
        QVERIFY2(menu.findChild<QLineEdit*>(name), name);
    }
    QCOMPARE(menu.reportBoxes().size(), 33);
    for (const char* name : {"ValmoraLogoImage", "BadgeImage", "ShirtImage", "Background"}) {
        QVERIFY2(menu.findChild<QLabel*>(name), name);
    }
    QVERIFY(menu.findChild<QComboBox*>("TeamList"));
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
        QVERIFY2(!menu.Images(n).isNull(), qPrintable(QString::number(n)));
    }
    QVERIFY(menu.Images(17).isNull());
}

QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
