#include <QtTest>

#include <QDateTime>
#include <QTemporaryDir>

#include <zip.h>

#include "support/TestSupport.h"
#include "tools/demo/DemoArchives.h"
#include "tools/demo/DemoGame.h"

namespace {

// Each entry of a zip archive with the date and time it carries.
QStringList datedEntries(const QString& path) {
    QStringList entries;
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!z) {
        return {QStringLiteral("cannot open ") + path};
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) == 0) {
            entries << QString::fromLatin1(st.name) + u' ' +
                           QDateTime::fromSecsSinceEpoch(st.mtime).toString(Qt::ISODate);
        }
    }
    zip_discard(z);
    return entries;
}

// The clubs of a table file by their mark under the heading "Mgd": "Y" or "N", a blank after
// it. A club's name stands in `width` columns from `nameColumn` (from 0).
QMap<QString, QStringList> clubsByMark(const QStringList& lines, int nameColumn, int width) {
    QMap<QString, QStringList> clubs;
    qsizetype mgd = -1;
    for (const QString& line : lines) {
        if (mgd < 0) {
            mgd = line.indexOf(QStringLiteral(" Mgd ")) + 1;
            mgd = mgd > 0 ? mgd : -1;
        } else if (line.size() > mgd + 1 && line[mgd + 1] == u' ' &&
                   (line[mgd] == u'Y' || line[mgd] == u'N')) {
            clubs[line[mgd]] << line.mid(nameColumn, width).trimmed();
        }
    }
    return clubs;
}

QStringList fileLines(const QString& path) {
    return QString::fromLatin1(readTestFile(path)).split(QStringLiteral("\r\n"));
}

}  // namespace

// The demo game the tests, the benchmarks and a new user start from: the same every time.
class TestDemoGame : public QObject {
    Q_OBJECT
private slots:
    void sameGameEveryTime();
    void archivesAreDatedTheirWeek();
    void leagueTablesNameTheirLeague_data();
    void leagueTablesNameTheirLeague();
};

void TestDemoGame::sameGameEveryTime() {
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(demo::makeDemoGame(first.filePath("game")));
    // Long enough for the zip format's two-second clock to move on.
    QTest::qWait(2100);
    QVERIFY(demo::makeDemoGame(second.filePath("game")));
    const auto made = folderSnapshot(first.filePath("game"));
    QVERIFY(made.contains(demo::demoSquadZipPath()) && made.contains(demo::demoWeeklyZipPath()));
    QCOMPARE(folderSnapshot(second.filePath("game")), made);
}

// The game master sent the second week on its day: every file of both archives carries it.
void TestDemoGame::archivesAreDatedTheirWeek() {
    QTemporaryDir folder;
    QVERIFY(demo::makeDemoGame(folder.path()));
    for (const QString& zip : {demo::demoSquadZipPath(), demo::demoWeeklyZipPath()}) {
        const QStringList entries = datedEntries(folder.filePath(zip));
        QVERIFY2(entries.size() > 8, qPrintable(entries.join(u'\n')));
        for (const QString& entry : entries) {
            QVERIFY2(entry.endsWith(QStringLiteral(" 2026-06-19T09:30:00")), qPrintable(entry));
        }
    }
}

// As the game master's files: a table's title names its league, as game.ini does, and "Mgd"
// marks the managed clubs, those of the demo's squad sheets.
void TestDemoGame::leagueTablesNameTheirLeague_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("nameColumn");
    QTest::addColumn<int>("clubs");
    QTest::addColumn<QStringList>("managed");
    QTest::newRow("first league") << "ENGTABS.TXT"
                                  << "Premier Division table after week 3" << 5 << 20
                                  << QStringList{"ASH VALE", "KINGSMOOR ROVERS", "OAKHAM CELTIC"};
    QTest::newRow("second league")
        << "ENG1TABS.TXT"
        << "First Division table after week 3" << 5 << 20 << QStringList{};
    QTest::newRow("third league") << "ENG2TABS.TXT"
                                  << "Second Division table after week 3" << 5 << 20
                                  << QStringList{};
    QTest::newRow("club groups") << "CL_TABLE.TXT"
                                 << "Champions League - group tables" << 0 << 8
                                 << QStringList{"ASH VALE", "OAKHAM CELTIC"};
}

void TestDemoGame::leagueTablesNameTheirLeague() {
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(int, nameColumn);
    QFETCH(int, clubs);
    QFETCH(QStringList, managed);
    QTemporaryDir folder;
    QVERIFY(demo::makeDemoGame(folder.path()));
    const QStringList lines = fileLines(folder.filePath("Weekly/" + file));
    QCOMPARE(lines.first(), title);
    QMap<QString, QStringList> marked = clubsByMark(lines, nameColumn, nameColumn ? 20 : 25);
    QCOMPARE(marked["Y"].size() + marked["N"].size(), clubs);
    marked["Y"].sort();
    QCOMPARE(marked["Y"], managed);
}

QTEST_MAIN(TestDemoGame)
#include "tst_demo_game.moc"
