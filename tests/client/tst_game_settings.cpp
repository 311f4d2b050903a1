/*
 * Tests the game.ini settings file. The demo tool writes a record, LoadGameSettings reads it back
 * into the shared record that gameSettings() returns, and the forms read that record. Fields are
 * fixed-width and scrambled by position, so tests patch raw bytes at known offsets and compare
 * them with ScrambleField of the plain text. When there is no file, or the file is short, the
 * record is left as it was. A read kept by EnsureGameSettings lasts until the model is reset or
 * LoadGameSettings is called again.
 */
#include <QtTest>

#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "client/model/TacticList.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/gui/FormRegistry.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoGame.h"

// game.ini as the game master's tool writes it, read back by every window's load step.
class TestGameSettings : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, so every test starts from a fresh model rather than from the settings
    // an earlier test loaded.
    void init() { ClientModel::instance().reset(); }
    void demoFileReadsBackExactly();
    void fullWidthNameAndBlanksInside();
    void absentFileChangesNothing();
    void shortFileCountsAsAbsent();
    void screensReadTheFileOnce();
    void charsetField_data();
    void charsetField();
    void scrambleIsPositional();
    void recordHoldsEachField_data();
    void recordHoldsEachField();
    void mainMenuCaption();
    void tacticTable();
};

void TestGameSettings::demoFileReadsBackExactly() {
    ProgramFolderFixture folder;
    const GameSettingsRec written = demo::demoSettings();
    QVERIFY(demo::writeGameIni(folder.path(), written));
    // 436 bytes is the sum of the field widths: 40 name + 3 charset + 1 currency + 10 short name +
    // 40 e-mail + 9×30 league names + 9×8 short names.
    QCOMPARE(QFileInfo(folder.file("game.ini")).size(), qint64(436));
    LoadGameSettings();
    const GameSettingsRec& read = gameSettings();
    QCOMPARE(read.GameName, written.GameName);
    QCOMPARE(read.Charset, Integer(0));
    QCOMPARE(read.CurrencySymbol, QString("$"));
    QCOMPARE(read.ShortGameName, written.ShortGameName);
    QCOMPARE(read.GameMasterEmail, written.GameMasterEmail);
    for (int i = 0; i < 9; ++i) {
        // League names come back padded to their field width, unlike the game name, which is
        // trimmed on reading.
        QCOMPARE(read.LeagueNames[i].size(), 30);
        QCOMPARE(read.LeagueNames[i], written.LeagueNames[i]);
        QCOMPARE(read.LeagueShortNames[i].size(), 8);
        QCOMPARE(read.LeagueShortNames[i], written.LeagueShortNames[i]);
    }
    QCOMPARE(read.LeagueNames[0], QString("Premier Division").leftJustified(30));
    LoadGameSettings();  // twice in a row: the same values
    QCOMPARE(gameSettings().GameName, written.GameName);
}

void TestGameSettings::fullWidthNameAndBlanksInside() {
    ProgramFolderFixture folder;
    GameSettingsRec s = demo::demoSettings();
    // The name fills all 40 characters and starts with blanks; the read trims both ends, and a
    // currency field holding one blank reads as an empty string.
    s.GameName = QString("  Forty Characters Long Game Name Here!!").left(40);
    s.CurrencySymbol = " ";
    QVERIFY(demo::writeGameIni(folder.path(), s));
    LoadGameSettings();
    QCOMPARE(gameSettings().GameName, s.GameName.trimmed());
    QCOMPARE(gameSettings().CurrencySymbol, QString());
}

void TestGameSettings::absentFileChangesNothing() {
    ProgramFolderFixture folder;
    gameSettings().GameName = "Earlier";
    LoadGameSettings();
    QCOMPARE(gameSettings().GameName, QString("Earlier"));
    QVERIFY(!GameSettingsFileExists());
}

void TestGameSettings::shortFileCountsAsAbsent() {
    ProgramFolderFixture folder;
    QVERIFY(demo::writeGameIni(folder.path(), demo::demoSettings()));
    QByteArray bytes = readTestFile(folder.file("game.ini"));
    // Cutting one byte from the 436-byte record is enough for the load to ignore the file and keep
    // the earlier name.
    QVERIFY(writeTestFile(folder.file("game.ini"), bytes.left(435)));
    gameSettings().GameName = "Earlier";
    LoadGameSettings();
    QCOMPARE(gameSettings().GameName, QString("Earlier"));
}

void TestGameSettings::screensReadTheFileOnce() {
    ProgramFolderFixture folder;
    EnsureGameSettings();  // no file yet: nothing is kept, the next screen tries again
    QVERIFY(!gameSettings().Read);
    GameSettingsRec s = demo::demoSettings();
    s.GameName = "First";
    QVERIFY(demo::writeGameIni(folder.path(), s));
    EnsureGameSettings();
    QCOMPARE(gameSettings().GameName, QString("First"));
    s.GameName = "Second";
    QVERIFY(demo::writeGameIni(folder.path(), s));
    auto& menu = MainMenu::instance();  // a screen's load step keeps what the model holds
    QVERIFY(menu.windowTitle().startsWith("First"));
    QCOMPARE(gameSettings().GameName, QString("First"));
    // Releases the forms created by the menu load above, so that later tests build them again.
    platform::FormRegistry::unloadAll();
    LoadGameSettings();  // an explicit read takes the file as it is now
    QCOMPARE(gameSettings().GameName, QString("Second"));
    // After a reset the kept read is gone, so EnsureGameSettings reads the file again and gets the
    // newer name.
    ClientModel::instance().reset();
    EnsureGameSettings();
    QCOMPARE(gameSettings().GameName, QString("Second"));
}

void TestGameSettings::charsetField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("charset");
    QTest::newRow("blanks") << "   " << 0;
    QTest::newRow("zero") << "0" << 0;
    // A number in the field is taken as it is; blanks or letters read as 0.
    QTest::newRow("cyrillic") << "204" << 204;
    QTest::newRow("letters") << "abc" << 0;
}

void TestGameSettings::charsetField() {
    QFETCH(QString, field);
    QFETCH(int, charset);
    ProgramFolderFixture folder;
    QVERIFY(demo::writeGameIni(folder.path(), demo::demoSettings()));
    QByteArray bytes = readTestFile(folder.file("game.ini"));
    // The 3-byte charset field starts at offset 40, right after the game name. The test text is
    // padded with blanks to 3 bytes, so "0" becomes "0  ", and is scrambled before being spliced
    // in.
    bytes.replace(40, 3, ScrambleField(field.toLatin1().leftJustified(3, ' ')));
    QVERIFY(writeTestFile(folder.file("game.ini"), bytes));
    LoadGameSettings();
    QCOMPARE(int(gameSettings().Charset), charset);
}

void TestGameSettings::scrambleIsPositional() {
    const QByteArray plain("A B");
    const QByteArray stored = ScrambleField(plain);
    // Blanks pass through unchanged. Every other byte is shifted by kScrambleOffset plus its
    // 1-based position, so 'A' at position 1 gets +1 and 'B' at position 3 gets +3.
    QCOMPARE(stored[1], ' ');
    QCOMPARE(int(static_cast<unsigned char>(stored[0])), 'A' + GameIni::kScrambleOffset + 1);
    QCOMPARE(int(static_cast<unsigned char>(stored[2])), 'B' + GameIni::kScrambleOffset + 3);
    QCOMPARE(UnscrambleField(stored), plain);
}

void TestGameSettings::recordHoldsEachField_data() {
    QTest::addColumn<QString>("gameName");  // empty: the demo game's
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("plain");  // the field as it stands before scrambling
    const QString demoName;
    QTest::newRow("game name") << demoName << 0
                               << QByteArray("Valmora Demo League").leftJustified(40);
    // A 45-character name is cut to its first 40 characters, which end with the blank before
    // "Cups!".
    QTest::newRow("game name of 45 characters cut at 40")
        << QString("The Forty-Five Character Long Game Name Cups!") << 0
        << QByteArray("The Forty-Five Character Long Game Name ");
    QTest::newRow("charset") << demoName << 40 << QByteArray("0  ");
    QTest::newRow("currency") << demoName << 43 << QByteArray("$");
    QTest::newRow("short name") << demoName << 44 << QByteArray("VDL").leftJustified(10);
    QTest::newRow("e-mail") << demoName << 54 << QByteArray("gm@valmora.example").leftJustified(40);
    QTest::newRow("first league") << demoName << 94
                                  << QByteArray("Premier Division").leftJustified(30);
    // The last league name starts at 94 + 8×30 = 334, and the last short name at 364 + 8×8 = 428.
    QTest::newRow("last league") << demoName << 334 << QByteArray("Conference").leftJustified(30);
    QTest::newRow("first short league") << demoName << 364 << QByteArray("PREM    ");
    QTest::newRow("last short league") << demoName << 428 << QByteArray("CONF    ");
}

void TestGameSettings::recordHoldsEachField() {
    QFETCH(QString, gameName);
    QFETCH(int, offset);
    QFETCH(QByteArray, plain);
    GameSettingsRec s = demo::demoSettings();
    if (!gameName.isEmpty()) {
        s.GameName = gameName;
    }
    const QByteArray record = GameIniRecord(s);
    QCOMPARE(record.size(), GameIni::kRecordLength);
    // The comparison scrambles the field on its own, so scrambling positions count from each
    // field's start, not from the start of the record.
    QCOMPARE(record.mid(offset, plain.size()), ScrambleField(plain));
}

void TestGameSettings::mainMenuCaption() {
    ProgramFolderFixture folder;
    QVERIFY(demo::writeGameIni(folder.path(), demo::demoSettings()));
    MainMenu& menu = MainMenu::instance();
    // The caption is the game name followed by fixed text, read from the file when the menu first
    // loads.
    QCOMPARE(menu.windowTitle(), QString("Valmora Demo League orderform entry : Main Menu"));
    // A second call to instance returns the same form.
    QCOMPARE(&MainMenu::instance(), &menu);
    platform::FormRegistry::unloadAll();
}

void TestGameSettings::tacticTable() {
    const QStringList& names = TacticNames();
    // 23 names: index 0 means no tactic, and the indexes checked below are the positions that
    // stored tactics refer to.
    QCOMPARE(names.size(), 23);
    QCOMPARE(names.first(), QString("No Specific Tactic Employed"));
    QCOMPARE(names.indexOf("Sardines"), 22);
    QCOMPARE(names.indexOf("Snappy (Fill Snappy Shirt Number)"), 8);
    QCOMPARE(names.indexOf("Revolver (Fill Revolver Shirt Number)"), 9);
    QCOMPARE(names.indexOf("Chameleon"), 19);
}

QTEST_MAIN(TestGameSettings)
#include "tst_game_settings.moc"
