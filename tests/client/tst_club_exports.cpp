#include <QtTest>

#include <QComboBox>
#include <QListWidget>

#include "client/admin/forms/Admin.h"
#include "client/loading/ClubExports.h"
#include "client/loading/model/ClientModel.h"
#include "client/shell/forms/Preferences.h"
#include "client/squad/forms/PlayerAct.h"
#include "client/squad/forms/Scout.h"
#include "platform/FileLimits.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoWeekly.h"

// The other clubs' squads: every player of the week's export, field by field, and the club lists
// the scouting, player action, administration and preferences screens offer.
class TestClubExports : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void demoFileFieldByField();
    void playerLine_data();
    void playerLine();
    void fileShapes_data();
    void fileShapes();
    void listsFilledOncePerLoad();
    void missingOrMalformedFileEmptiesLists_data();
    void missingOrMalformedFileEmptiesLists();

private:
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestClubExports::init() {
    ClientModel::instance().reset();
    folder_ = std::make_unique<ProgramFolderFixture>();
    platform::MessageBoxHook().clear();
}

void TestClubExports::cleanup() {
    platform::FormRegistry::unloadAll();
    folder_.reset();
}

void TestClubExports::demoFileFieldByField() {
    const ClubExportsParse parsed = parseClubExports(demo::demoClubSquadsLines());
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.clubs.size(), size_t(3));
    QCOMPARE(parsed.clubs[0].ClubName, QString("Northbridge United"));
    QCOMPARE(parsed.clubs[1].ClubName, QString(" Riverside Athletic"));
    QCOMPARE(parsed.clubs[2].ClubName, QString("Harbour City"));
    QCOMPARE(parsed.clubs[0].playerCount(), 3);
    QCOMPARE(parsed.clubs[1].playerCount(), 2);
    // The file's last line is a player like any other.
    QCOMPARE(parsed.clubs[2].playerCount(), 2);
    QCOMPARE(parsed.clubs[2].player(2).Name, QString("G Lindqvist"));

    const ExportPlayerRec& keeper = parsed.clubs[0].player(1);
    QCOMPARE(keeper.Name, QString("A Keeper"));
    QCOMPARE(keeper.Age, QString("24"));
    QCOMPARE(keeper.Pos, QString("AGKP"));
    QCOMPARE(keeper.TotSk, QString("45"));
    QCOMPARE(keeper.Sign, QString("3"));
    QCOMPARE(keeper.Pld, QString("12"));
    QCOMPARE(keeper.Perf, QString("65"));
    QCOMPARE(keeper.Goals, QString("0"));
    QCOMPARE(keeper.MinValue, 250000);
    QCOMPARE(keeper.MaxValue, QString("300000"));
    QCOMPARE(keeper.PortraitParts, (std::array<Long, 7>{1, 12, 23, 34, 45, 56, 67}));
    QCOMPARE(keeper.Loan, Integer(0));
    QCOMPARE(keeper.LoaningClub, QString());
    QCOMPARE(keeper.Managed, QString("N"));
    QCOMPARE(keeper.Colours, QString("Red and White"));

    const ExportPlayerRec& nulls = parsed.clubs[0].player(2);
    QCOMPARE(nulls.MinValue, 0);
    QCOMPARE(nulls.MaxValue, QString("0"));

    const ExportPlayerRec& loaned = parsed.clubs[0].player(3);
    QCOMPARE(loaned.Loan, Integer(2));
    QCOMPARE(loaned.LoaningClub, QString("Port Vale Rovers"));
    QCOMPARE(loaned.Managed, QString("Y"));
    QCOMPARE(loaned.Colours, QString("Red and White"));

    const ExportPlayerRec& spaced = parsed.clubs[1].player(1);
    QCOMPARE(spaced.Name, QString("D Marsh"));
    QCOMPARE(spaced.Age, QString("31"));
    QCOMPARE(spaced.Pos, QString("MIDC"));
    QCOMPARE(spaced.Managed, QString("Y"));
    QCOMPARE(spaced.Colours, QString("Blue"));

    const ExportPlayerRec& markLast = parsed.clubs[1].player(2);
    QCOMPARE(markLast.Loan, Integer(1));
    QCOMPARE(markLast.LoaningClub, QString("Harbour City"));
    QCOMPARE(markLast.Managed, QString("N"));
    QCOMPARE(markLast.Colours, QString());
}

void TestClubExports::playerLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("loaningClub");
    QTest::addColumn<QString>("managed");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("loan");
    const QString front = "X Y - 20 MIDC 40 2 5 60 1 ";
    const QString parts = " 1 2 3 4 5 6 7 ";
    QTest::newRow("lone Y inside a loaning club")
        << front + "1000 2000" + parts + "3 New York Y Town N Blue" << true << "New York"
        << "Y"
        << "Town N Blue" << 1000 << 3;
    QTest::newRow("lone N inside a loaning club")
        << front + "1000 2000" + parts + "3 Old N Town Y Blue" << true << "Old"
        << "N"
        << "Town Y Blue" << 1000 << 3;
    QTest::newRow("fractional minimum value rounds to even")
        << front + "2500.5 2000" + parts + "0 N" << true << ""
        << "N"
        << "" << 2500 << 0;
    QTest::newRow("leading number of the loan")
        << front + "1000 2000" + parts + "4w Y Red" << true << ""
        << "Y"
        << "Red" << 1000 << 4;
    QTest::newRow("no separator") << "X Y 20 MIDC 40 2 5 60 1 1000 2000 1 2 3 4 5 6 7 0 N" << false
                                  << ""
                                  << ""
                                  << "" << 0 << 0;
    QTest::newRow("no managed mark") << front + "1000 2000" + parts + "0 Red" << false << ""
                                     << ""
                                     << "" << 0 << 0;
    QTest::newRow("mark too early")
        << "X Y - 20 MIDC 40 2 5 60 1 1000 2000 1 2 3 4 5 N" << false << ""
        << ""
        << "" << 0 << 0;
    QTest::newRow("minimum value not a number")
        << front + "lots 2000" + parts + "0 N" << false << ""
        << ""
        << "" << 0 << 0;
    QTest::newRow("loan beyond 16 bits") << front + "1000 2000" + parts + "40000 N" << false << ""
                                         << ""
                                         << "" << 0 << 0;
    QTest::newRow("empty line") << "" << false << ""
                                << ""
                                << "" << 0 << 0;
}

void TestClubExports::playerLine() {
    QFETCH(QString, line);
    QFETCH(bool, ok);
    const auto player = parseExportPlayerLine(line);
    QCOMPARE(player.has_value(), ok);
    if (!ok) {
        return;
    }
    QTEST(player->LoaningClub, "loaningClub");
    QTEST(player->Managed, "managed");
    QTEST(player->Colours, "colours");
    QTEST(int(player->MinValue), "minValue");
    QTEST(int(player->Loan), "loan");
}

void TestClubExports::fileShapes_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("playerCounts");
    QTest::addColumn<int>("errorLine");
    const QString head = "Name - Age Pos";
    const QString p = "P Q - 20 MIDC 40 2 5 60 1 1000 2000 1 2 3 4 5 6 7 0 N Red";
    QTest::newRow("three players and a trailing blank line")
        << QStringList{"EXPORT FOR A", head, p, p, p, ""} << QList<int>{3} << 0;
    QTest::newRow("the last line is the third player")
        << QStringList{"EXPORT FOR A", head, p, p, p} << QList<int>{3} << 0;
    QTest::newRow("blank lines between players")
        << QStringList{"EXPORT FOR A", head, p, "   ", p, "EXPORT FOR B", head, p}
        << QList<int>{2, 1} << 0;
    QTest::newRow("a club without players")
        << QStringList{"EXPORT FOR A", head, "EXPORT FOR B", head, p} << QList<int>{0, 1} << 0;
    QTest::newRow("first line not a club")
        << QStringList{p, "EXPORT FOR A", head, p} << QList<int>{} << 1;
    QTest::newRow("a broken player line")
        << QStringList{"EXPORT FOR A", head, p, "garbage line", p} << QList<int>{} << 4;
    QTest::newRow("keyword in other case is no club")
        << QStringList{"EXPORT FOR A", head, p, "export for B", head, p} << QList<int>{} << 4;
    QTest::newRow("empty file") << QStringList{} << QList<int>{} << 1;
}

void TestClubExports::fileShapes() {
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, playerCounts);
    QFETCH(int, errorLine);
    const ClubExportsParse parsed = parseClubExports(lines);
    QCOMPARE(parsed.errorLine, errorLine);
    QList<int> counts;
    for (const ClubExportRec& club : parsed.clubs) {
        counts.append(club.playerCount());
    }
    QCOMPARE(counts, playerCounts);
}

static QStringList listTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts.append(list.item(i)->text());
    }
    return texts;
}

static QStringList comboTexts(const QComboBox& combo) {
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i) {
        texts.append(combo.itemText(i));
    }
    return texts;
}

void TestClubExports::listsFilledOncePerLoad() {
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"),
                          platform::joinLines(demo::demoClubSquadsLines())));
    // The alert lists belong to the preferences screen; the loader fills them where they are.
    LoadClubExports();
    LoadClubExports();
    QVERIFY(shown().isEmpty());
    QCOMPARE(weeklyData().ClubExports.size(), size_t(3));
    const QStringList names{"Northbridge United", " Riverside Athletic", "Harbour City"};

    auto* scoutTeams = Scout::instance().findChild<QListWidget*>("lvwScoutTeams");
    auto* actionTeams = PlayerAct::instance().findChild<QListWidget*>("lvwActionTeams");
    QVERIFY(scoutTeams && actionTeams);
    QCOMPARE(listTexts(*scoutTeams), names);
    QCOMPARE(listTexts(*actionTeams), names);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(scoutTeams->item(i)->data(Qt::UserRole).toInt(), i + 1);
        QCOMPARE(actionTeams->item(i)->data(Qt::UserRole).toInt(), i + 1);
        QCOMPARE(weeklyData().clubExport(i + 1).ClubName, names[i]);
    }
    for (const char* name : {"SCM_Team", "TR_Team", "LPO_Club"}) {
        auto* combo = Admin::instance().findChild<QComboBox*>(name);
        QVERIFY2(combo, name);
        QCOMPARE(comboTexts(*combo), names);
    }
    for (int k = 0; k < 5; ++k) {
        auto* alert =
            Preferences::instance().findChild<QComboBox*>(QStringLiteral("VidiAlert_%1").arg(k));
        QCOMPARE(comboTexts(*alert), QStringList{"No Club Selected"} + names);
    }
}

void TestClubExports::missingOrMalformedFileEmptiesLists_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::addColumn<qint64>("size");         // the file made this long, 0 as it is
    QTest::addColumn<QString>("textPart");
    QTest::newRow("missing") << QByteArray() << qint64(0) << "missing or cannot be opened";
    QTest::newRow("malformed") << QByteArray("EXPORT FOR A\r\nheadings\r\nnot a player\r\n")
                               << qint64(0) << "line 3 is not as expected";
    QTest::newRow("binary") << QByteArray("\x00\xff\x01\r\n\x02", 5) << qint64(0)
                            << "line 1 is not as expected";
    // Never read into memory: such a file once took minutes and gigabytes at start-up.
    QTest::newRow("larger than any game file")
        << platform::joinLines(demo::demoClubSquadsLines()) << platform::kMaxGameFileBytes + 1
        << "could not be read from Weekly\\CLUBSQUA.TXT: the file is larger than 64 MiB, far "
           "more than any game file.";
}

void TestClubExports::missingOrMalformedFileEmptiesLists() {
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, textPart);
    // A previous load filled everything.
    QVERIFY(writeTestFile(folder_->file("Weekly/CLUBSQUA.TXT"),
                          platform::joinLines(demo::demoClubSquadsLines())));
    LoadClubExports();
    QVERIFY(!weeklyData().ClubExports.empty());
    QFile::remove(folder_->file("Weekly/CLUBSQUA.TXT"));
    if (!content.isEmpty()) {
        QVERIFY(writeTestFile(folder_->file("Weekly/clubsqua.txt"), content));
    }
    if (size > 0) {
        QVERIFY(QFile::resize(folder_->file("Weekly/clubsqua.txt"), size));  // sparse
    }
    LoadClubExports();
    QVERIFY(weeklyData().ClubExports.empty());
    QCOMPARE(child<QListWidget>(Scout::instance(), "lvwScoutTeams")->count(), 0);
    QCOMPARE(child<QListWidget>(PlayerAct::instance(), "lvwActionTeams")->count(), 0);
    QCOMPARE(child<QComboBox>(Admin::instance(), "TR_Team")->count(), 0);
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown().first().title, QString("Club squads not loaded"));
    QCOMPARE(shown().first().icon, platform::Icon::Warning);
    QVERIFY2(shown().first().text.contains(textPart), qPrintable(shown().first().text));
}

QTEST_MAIN(TestClubExports)
#include "tst_club_exports.moc"
