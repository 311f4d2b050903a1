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

}  // namespace

// The demo game the tests, the benchmarks and a new user start from: the same every time.
class TestDemoGame : public QObject {
    Q_OBJECT
private slots:
    void sameGameEveryTime();
    void archivesAreDatedTheirWeek();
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

QTEST_MAIN(TestDemoGame)
#include "tst_demo_game.moc"
