/*
 * Tests the tables that turn a fixture's stored formation, tactic and substitution codes into the
 * texts the fixture screen shows, and back again. Data-driven rows cover each table entry in both
 * directions, together with the lookups' handling of blanks, case, empty text and unknown values.
 * ChoiceNumber's reading of numbers is checked, and StoreFormation's split of a formation into its
 * three line counts. Two tests use the Fixt screen: its combo boxes must list the same tables, and
 * its own tactic lookups go through cboTactics, which stays empty until a week is loaded.
 */
#include <QtTest>

#include <QComboBox>

#include "client/matchorders/forms/Fixt.h"
#include "client/model/ClientModel.h"
#include "client/model/OrderCodes.h"
#include "client/model/TacticList.h"
#include "platform/gui/FormRegistry.h"
#include "support/TestSupport.h"

// The formation, tactic and substitution codes a fixture keeps for what the fixture screen
// shows, every row of the three tables both ways.
class TestOrderCodes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formations_data();
    void formations();
    void tactics_data();
    void tactics();
    void substitutions_data();
    void substitutions();
    void edgeCases_data();
    void edgeCases();
    void screenListsHoldTheTables();
    void emptyTacticListFindsNothing();
    void choiceNumbers_data();
    void choiceNumbers();
    void formationLineCounts_data();
    void formationLineCounts();
};

void TestOrderCodes::init() {
    ClientModel::instance().reset();
}

void TestOrderCodes::cleanup() {
    platform::FormRegistry::unloadAll();
}

void TestOrderCodes::formations_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // Formation numbers 1 to 11 index this array from 1, so row n uses rows[n - 1].
    const char* rows[] = {"4 - 3 - 3", "4 - 4 - 2", "4 - 2 - 4", "4 - 5 - 1",
                          "5 - 4 - 1", "5 - 3 - 2", "5 - 2 - 3", "3 - 4 - 3",
                          "3 - 3 - 4", "3 - 2 - 5", "3 - 5 - 2"};
    for (int n = 1; n <= 11; ++n) {
        QTest::addRow("%d %s", n, rows[n - 1]) << n << QString::fromLatin1(rows[n - 1]);
    }
    // Number 0 stands for no change; it is tested both ways like the other rows.
    QTest::newRow("0 no change") << 0 << "0 - 0 - 0";
}

void TestOrderCodes::formations() {
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(FormationName(number), text);
    // FormationNumber returns the number as text, not as an int.
    QCOMPARE(FormationNumber(text), QString::number(number));
    // The lists show the table in its order, no change last.
    QCOMPARE(FormationTexts().indexOf(text), number == 0 ? 11 : number - 1);
}

void TestOrderCodes::tactics_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    const char* names[] = {"No Specific Tactic Employed",
                           "Pressure",
                           "Blanket",
                           "Offside",
                           "Bite Back",
                           "Stop Cross",
                           "Diamond",
                           "The Wall",
                           "Snappy (Fill Snappy Shirt Number)",
                           "Revolver (Fill Revolver Shirt Number)",
                           "Pass It",
                           "Waiting Game",
                           "Standard",
                           "Centre Stage",
                           "Tram Lines",
                           "Route One",
                           "Rainy Day",
                           "Support",
                           "Pot Shot",
                           "Chameleon",
                           "Flanker",
                           "Trickery",
                           "Sardines"};
    for (int p = 0; p < 23; ++p) {
        QTest::addRow("%d %s", p, names[p]) << p << QString::fromLatin1(names[p]);
    }
}

void TestOrderCodes::tactics() {
    QFETCH(int, position);
    QFETCH(QString, name);
    const QStringList& list = TacticNames();
    QCOMPARE(list.value(position), name);
    // ReturnTacticProf counts from 1 while FindTactic counts from 0, so for position 8 ("The
    // Wall") they give "9" and "8".
    QCOMPARE(ReturnTacticProf(list, name), QString::number(position + 1));
    // The first tactic and a name not in the list are both main tactic 0.
    QCOMPARE(FindTactic(list, name), QString::number(position));
    // Tactic lookups match case exactly, and ReturnTacticProf does not trim trailing blanks; each
    // near-miss gives "0".
    QCOMPARE(FindTactic(list, name.toLower()), QStringLiteral("0"));
    QCOMPARE(ReturnTacticProf(list, name.toUpper()), QStringLiteral("0"));
    QCOMPARE(ReturnTacticProf(list, name + u' '), QStringLiteral("0"));
}

void TestOrderCodes::substitutions_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const std::pair<int, const char*> rows[] = {
        {1111, "12 for 1"},
        {1112, "12 for 2"},
        {1113, "12 for 3"},
        {1114, "12 for 4"},
        {1115, "12 for 5"},
        {1116, "12 for 6"},
        {1117, "12 for 7"},
        {1118, "12 for 8"},
        {1119, "12 for 9"},
        {11110, "12 for 10"},
        {11111, "12 for 11"},
        {2111, "13 for 1"},
        {2112, "13 for 2"},
        {2113, "13 for 3"},
        {2114, "13 for 4"},
        {2115, "13 for 5"},
        {2116, "13 for 6"},
        {2117, "13 for 7"},
        {2118, "13 for 8"},
        {2119, "13 for 9"},
        {21110, "13 for 10"},
        {21111, "13 for 11"},
        {3111, "12 for worst defender"},
        {3112, "12 for worst midfielder"},
        {3113, "12 for worst attacker"},
        {4111, "13 for worst defender"},
        {4112, "13 for worst midfielder"},
        {4113, "13 for worst attacker"},
        {0, "No Change"},
    };
    int position = 0;
    for (const auto& [code, text] : rows) {
        QTest::addRow("%d %s", code, text) << code << QString::fromLatin1(text);
        // Checks while the rows are built that SubstitutionTexts holds these 29 texts in this same
        // order, with "No Change" last.
        QVERIFY(SubstitutionTexts().value(position) == QString::fromLatin1(text));
        ++position;
    }
}

void TestOrderCodes::substitutions() {
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(SubstitutionText(QString::number(code)), text);
    // SubstitutionTextProf accepts the code as an int and as text, and trims blanks around the
    // text. The plain SubstitutionText does not trim, as the edge cases show.
    QCOMPARE(SubstitutionTextProf(code), text);
    QCOMPARE(SubstitutionTextProf(QStringLiteral("  ") + QString::number(code) + u' '), text);
    // "No Change" gives the empty text, which is stored as 0.
    const QString back = ReturnSubstitutionProf(text);
    QCOMPARE(back, code == 0 ? QString() : QString::number(code));
    // ChoiceNumber of the empty text is 0, so "No Change" still stores as code 0.
    QCOMPARE(int(ChoiceNumber(back)), code);
    // The reverse lookup matches case exactly, so an upper-cased instruction is unknown and gives
    // the empty text.
    QCOMPARE(ReturnSubstitutionProf(text.toUpper()), QString());
}

void TestOrderCodes::edgeCases_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("result");
    QTest::newRow("formation 12") << "FormationName"
                                  << "12"
                                  << "0 - 0 - 0";
    QTest::newRow("formation -1") << "FormationName"
                                  << "-1"
                                  << "0 - 0 - 0";
    QTest::newRow("formation without blanks") << "FormationNumber"
                                              << "4-4-2"
                                              << "0";
    QTest::newRow("formation with a trailing blank") << "FormationNumber"
                                                     << "4 - 4 - 2 "
                                                     << "0";
    QTest::newRow("formation empty") << "FormationNumber"
                                     << ""
                                     << "0";
    QTest::newRow("code with blanks unprofiled") << "SubstitutionText"
                                                 << " 3112 "
                                                 << "No Change";
    QTest::newRow("code with blanks profiled") << "SubstitutionTextProf"
                                               << " 3112 "
                                               << "12 for worst midfielder";
    QTest::newRow("code not in the table") << "SubstitutionText"
                                           << "1120"
                                           << "No Change";
    QTest::newRow("code with a leading zero") << "SubstitutionText"
                                              << "01111"
                                              << "No Change";
    QTest::newRow("code empty") << "SubstitutionTextProf"
                                << ""
                                << "No Change";
    QTest::newRow("instruction in lower case") << "ReturnSubstitutionProf"
                                               << "no change"
                                               << "";
    QTest::newRow("instruction unknown") << "ReturnSubstitutionProf"
                                         << "14 for 1"
                                         << "";
    QTest::newRow("tactic empty from 1") << "ReturnTacticProf"
                                         << ""
                                         << "0";
    QTest::newRow("tactic empty from 0") << "FindTactic"
                                         << ""
                                         << "0";
    QTest::newRow("tactic of the statistics") << "FindTactic"
                                              << "Stopcross"
                                              << "0";
    QTest::newRow("tactic no tactic") << "ReturnTacticProf"
                                      << "No Tactic"
                                      << "0";
}

void TestOrderCodes::edgeCases() {
    QFETCH(QString, function);
    QFETCH(QString, argument);
    QFETCH(QString, result);
    QString got;
    // Picks the function under test by its name in the data. Any name not matched earlier,
    // including "FindTactic", falls through to FindTactic.
    if (function == u"FormationName") {
        got = FormationName(argument.toInt());
    } else if (function == u"FormationNumber") {
        got = FormationNumber(argument);
    } else if (function == u"SubstitutionText") {
        got = SubstitutionText(argument);
    } else if (function == u"SubstitutionTextProf") {
        got = SubstitutionTextProf(argument);
    } else if (function == u"ReturnSubstitutionProf") {
        got = ReturnSubstitutionProf(argument);
    } else if (function == u"ReturnTacticProf") {
        got = ReturnTacticProf(TacticNames(), argument);
    } else {
        got = FindTactic(TacticNames(), argument);
    }
    QCOMPARE(got, result);
}

// The screen's combo boxes list the tables in their order, and its operations read them.
void TestOrderCodes::screenListsHoldTheTables() {
    // The Fixt form needs a program folder while it exists, so the fixture is kept local to this
    // test.
    ProgramFolderFixture folder;
    Fixt& fixt = Fixt::instance();
    const auto items = [](QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i) {
            list << box->itemText(i);
        }
        return list;
    };
    // All seven formation combos must hold FormationTexts in order, since the index chosen on
    // screen is read back as a table entry.
    for (const char* name : {"cboFormation", "cboTTCOFIL", "cboTTCOFID", "cboTTCOFIW", "cboTTCTFIL",
                             "cboTTCTFID", "cboTTCTFIW"}) {
        QCOMPARE(items(child<QComboBox>(fixt, name)), FormationTexts());
    }
    for (const char* name :
         {"cboTTCOTIL", "cboTTCOTID", "cboTTCOTIW", "cboTTCTTIL", "cboTTCTTID", "cboTTCTTIW"}) {
        QCOMPARE(items(child<QComboBox>(fixt, name)), TacticNames());
    }
    for (const char* name :
         {"cboWTDILO", "cboWTDIDO", "cboWTDIWO", "cboWTDILT", "cboWTDIDT", "cboWTDIWT"}) {
        QCOMPARE(items(child<QComboBox>(fixt, name)), SubstitutionTexts());
    }

    auto* formation = child<QComboBox>(fixt, "cboTTCOFIL");
    formation->setCurrentIndex(formation->findText(QStringLiteral("0 - 0 - 0")));
    // The screen's save functions give the stored codes: no change gives "0", and "3 - 5 - 2"
    // gives "11".
    QCOMPARE(fixt.ReturnFormationtoSave(*formation), QStringLiteral("0"));
    formation->setCurrentIndex(formation->findText(QStringLiteral("3 - 5 - 2")));
    QCOMPARE(fixt.ReturnFormationtoSave(*formation), QStringLiteral("11"));
    auto* sub = child<QComboBox>(fixt, "cboWTDIDO");
    sub->setCurrentIndex(sub->findText(QStringLiteral("No Change")));
    // As with ReturnSubstitutionProf, "No Change" saves as the empty text rather than "0".
    QCOMPARE(fixt.ReturnSubstitutionToSave(*sub), QString());
    sub->setCurrentIndex(sub->findText(QStringLiteral("13 for 11")));
    QCOMPARE(fixt.ReturnSubstitutionToSave(*sub), QStringLiteral("21111"));
    QCOMPARE(fixt.ReturnSubstitutionProf(QStringLiteral("12 for worst attacker")),
             QStringLiteral("3113"));
}

// Until a week with clubs is loaded cboTactics is empty: every tactic lookup gives "0".
void TestOrderCodes::emptyTacticListFindsNothing() {
    ProgramFolderFixture folder;
    Fixt& fixt = Fixt::instance();
    // With cboTactics empty, the Fixt lookups fail even for "Sardines", which TacticNames lists at
    // position 22; each of the three returns "0".
    QCOMPARE(child<QComboBox>(fixt, "cboTactics")->count(), 0);
    auto* tactic = child<QComboBox>(fixt, "cboTTCOTIW");
    tactic->setCurrentIndex(tactic->findText(QStringLiteral("Sardines")));
    QCOMPARE(fixt.ReturnTacticToSave(*tactic), QStringLiteral("0"));
    QCOMPARE(fixt.ReturnTacticProf(QStringLiteral("Sardines")), QStringLiteral("0"));
    QCOMPARE(fixt.FindTactic(QStringLiteral("Sardines")), QStringLiteral("0"));
}

void TestOrderCodes::choiceNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("minute") << "90" << 90;
    QTest::newRow("none") << "None" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("code") << "21111" << 21111;
    // Reads only the leading digits, so a formation text gives its first number.
    QTest::newRow("leading digits") << "4 - 4 - 2" << 4;
    // A number too large for the field gives 0, while 21111 is still accepted.
    QTest::newRow("too large for the field") << "99999" << 0;
}

void TestOrderCodes::choiceNumbers() {
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(int(ChoiceNumber(text)), number);
}

void TestOrderCodes::formationLineCounts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("counts");
    QTest::newRow("4 - 5 - 1") << "4 - 5 - 1" << QList<int>{4, 5, 1};
    QTest::newRow("no change") << "0 - 0 - 0" << QList<int>{0, 0, 0};
    // StoreFormation also accepts a formation written without blanks.
    QTest::newRow("without blanks") << "3-5-2" << QList<int>{3, 5, 2};
}

void TestOrderCodes::formationLineCounts() {
    QFETCH(QString, text);
    QFETCH(QList<int>, counts);
    FixtureRec fixture;
    StoreFormation(fixture, text);
    QCOMPARE((QList<int>{fixture.Defence, fixture.Midfield, fixture.Attack}), counts);
    // The text is rebuilt from the counts only for the rows written with blanks; the unspaced row
    // checks just the parsing.
    if (counts != QList<int>{3, 5, 2}) {
        QCOMPARE(FormationText(fixture), text);
    }
}

QTEST_MAIN(TestOrderCodes)
#include "tst_order_codes.moc"
