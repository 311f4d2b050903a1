#include <QtTest>

#include <QDateTime>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTableWidget>

#include "client/admin/PlayerDetails.h"
#include "client/model/ClientModel.h"
#include "client/model/PrefsRec.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/MarketPlayerList.h"
#include "client/squad/TransferMarket.h"
#include "client/squad/forms/SquadScr.h"
#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

namespace {

// What a load of the week leaves for the manager and for later weeks.
struct WeekSeen {
    QStringList squadScreen;    // the first club's players' details, as the squad screen shows
    QStringList playerDetails;  // every managed player's details for another manager
    QStringList storedRows;     // the statistics database, table by table
    QStringList transferList;   // every other club's player's values and incentive limit
    QMap<QString, QByteArray> files;  // every file of the program folder but the week's own
};

QString withGrouping(const QString& digits) {
    QString text = digits;
    for (qsizetype at = text.size() - 3; at > 0; at -= 3) {
        text.insert(at, u',');
    }
    return text;
}

// Every figure of four digits or more that `pattern` captures in `text`, written with grouping.
int groupCaptured(QString& text, const QRegularExpression& pattern, qsizetype from = 0,
                  qsizetype to = -1) {
    QString out;
    qsizetype copied = 0;
    int grouped = 0;
    const qsizetype end = to < 0 ? text.size() : to;
    for (auto it = pattern.globalMatch(text, from); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() >= end) {
            break;
        }
        for (int g = 1; g <= pattern.captureCount(); ++g) {
            if (m.capturedLength(g) < 4) {
                continue;
            }
            out += text.mid(copied, m.capturedStart(g) - copied) + withGrouping(m.captured(g));
            copied = m.capturedEnd(g);
            ++grouped;
        }
    }
    text = out + text.mid(copied);
    return grouped;
}

// Rewrites a file of the week through `change`, keeping its bytes otherwise and its time: the
// statistics date the week by the files' times.
template <typename Change>
bool rewrite(const QString& path, Change change) {
    const QDateTime written = QFileInfo(path).lastModified();
    QString text = QString::fromLatin1(readTestFile(path));  // every byte kept as it is
    change(text);
    QFile file(path);
    return writeTestFile(path, text.toLatin1()) && file.open(QIODevice::ReadWrite) &&
           file.setFileTime(written, QFileDevice::FileModificationTime);
}

// The week as the game master may also write it: every figure that the sheets and files give
// as a leading number written with digit grouping. Counts the figures grouped, by kind.
QMap<QString, int> groupTheWeek(const QString& folder) {
    QMap<QString, int> grouped;
    const QDir sheets(folder + QStringLiteral("/Squadsheets"));
    for (const QString& name : sheets.entryList({QStringLiteral("*.TXT")}, QDir::Files)) {
        const bool ok = rewrite(sheets.filePath(name), [&](QString& text) {
            const qsizetype table = text.indexOf(QStringLiteral("OTHER SQUAD DETAILS"));
            if (table >= 0) {
                grouped[QStringLiteral("player value")] +=
                    groupCaptured(text,
                                  QRegularExpression(QStringLiteral("(\\d+)\\r?$"),
                                                     QRegularExpression::MultilineOption),
                                  table, text.indexOf(QStringLiteral("CONTRACT AND STATUS")));
            }
            grouped[QStringLiteral("scout value")] +=
                groupCaptured(text, QRegularExpression(QStringLiteral(" VALUE (\\d+) ")));
            grouped[QStringLiteral("support")] += groupCaptured(
                text, QRegularExpression(QStringLiteral(
                          "Attendance - (\\d+) Home support was (\\d+) away support was (\\d+)")));
            grouped[QStringLiteral("attendance")] += groupCaptured(
                text, QRegularExpression(QStringLiteral("The attendance was (\\d+) with")));
        });
        if (!ok) {
            qWarning("%s could not be rewritten", qPrintable(name));
        }
    }
    // The money starts in column 86, right after the contract figure.
    for (const QString& name : {QStringLiteral("TRANSFER.TXT"), QStringLiteral("LOANS.TXT")}) {
        rewrite(folder + QStringLiteral("/Weekly/") + name, [&](QString& text) {
            grouped[QStringLiteral("fee")] += groupCaptured(
                text, QRegularExpression(QStringLiteral("^.{85} *(\\d+) \\+ (\\d+)\\r?$"),
                                         QRegularExpression::MultilineOption));
        });
    }
    // A player's lowest and highest value: the 8th and 9th value after his name.
    rewrite(folder + QStringLiteral("/Weekly/CLUBSQUA.TXT"), [&](QString& text) {
        grouped[QStringLiteral("transfer value")] += groupCaptured(
            text, QRegularExpression(QStringLiteral("^.*?- +(?:\\S+ +){7}(\\d+) +(\\d+) "),
                                     QRegularExpression::MultilineOption));
    });
    return grouped;
}

QStringList storedRows(const QString& path) {
    QStringList rows;
    const auto db = platform::SqlDatabase::openExisting(path);
    if (!db) {
        return {QStringLiteral("no database at ") + path};
    }
    QStringList tables;
    for (platform::SqlStatement q = db->run(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
         q.next();) {
        tables << q.value(0).toString();
    }
    for (const QString& table : tables) {
        if (table == u"Summary") {
            continue;  // a match's summary keeps the report's lines as they were written
        }
        platform::SqlStatement q = db->run(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        const int columns = q.query().record().count();
        while (q.next()) {
            QStringList values{table};
            for (int c = 0; c < columns; ++c) {
                values << q.value(c).toString();
            }
            rows << values.join(u'|');
        }
    }
    return rows;
}

void emptyFolder(const QString& path) {
    for (const QFileInfo& entry :
         QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                            : QFile::remove(entry.filePath());
    }
}

}  // namespace

// A week whose figures are written with digit grouping reads as the same week written without.
class TestGroupedFigures : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void groupedWeekReadsAsPlain();

private:
    WeekSeen loadWeek(const QString& folder);
};

void TestGroupedFigures::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::MessageBoxHook().clear();
}

WeekSeen TestGroupedFigures::loadWeek(const QString& folder) {
    WeekSeen seen;
    ClientModel::instance().reset();
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    platform::MessageBoxHook().clear();
    MainMenu& menu = MainMenu::instance();
    if (!menu.StartUp()) {
        qWarning("the week did not load");
        return seen;
    }
    for (const ClubRec& club : state().ManagedClubs) {
        for (const PlayerRec& player : club.Players) {
            seen.playerDetails << PlayerDetailsText(club.Name, player, QStringLiteral("Offers?"));
        }
    }
    QTest::mouseClick(child<QPushButton>(menu, "btnSquad"), Qt::LeftButton);
    SquadScr& squad = SquadScr::instance();
    if (!QTest::qWaitForWindowExposed(&squad, kOutcomeCeilingMs)) {
        qWarning("SquadScr was not shown");
    }
    auto* grid = child<QTableWidget>(squad, "grdSquad");
    for (int row = 0; row < grid->rowCount(); ++row) {
        QTableWidgetItem* cell = grid->item(row, 0);
        grid->scrollToItem(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(cell).center());
        seen.squadScreen << child<QPlainTextEdit>(squad, "txtOtherDet")->toPlainText();
    }
    for (const ClubExportRec& club : weeklyData().ClubExports) {
        for (const ExportPlayerRec& p : club.Players) {
            const QString max = MarketPlayerCell(MarketListLayout::Scouting, club, p, 3);
            seen.transferList << MarketPlayerCell(MarketListLayout::Scouting, club, p, 2) + u'|' +
                                     max + u'|' + QString::number(IncentiveLimit(max));
        }
    }
    seen.storedRows = storedRows(Prefs().StatsDbPath);
    seen.files = folderSnapshot(folder);
    for (const QString& name : seen.files.keys()) {
        if (name.startsWith(u"Squadsheets/") || name == u"Weekly/TRANSFER.TXT" ||
            name == u"Weekly/LOANS.TXT" || name == u"Weekly/CLUBSQUA.TXT" ||
            name == QFileInfo(Prefs().StatsDbPath).fileName()) {
            seen.files.remove(name);  // the week's own files, and the rows compared above
        }
    }
    if (!shown().isEmpty()) {
        qWarning("the load showed \"%s\"", qPrintable(shown().first().title));
    }
    cleanup();
    return seen;
}

void TestGroupedFigures::groupedWeekReadsAsPlain() {
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    const WeekSeen plain = loadWeek(folder.path());
    // The first load is a new week: the statistics took the week's matches and moves.
    QVERIFY(plain.storedRows.filter(QRegularExpression(QStringLiteral("^Trades\\|"))).size() > 0);
    QVERIFY(!plain.squadScreen.isEmpty());
    QVERIFY(!plain.transferList.isEmpty());

    emptyFolder(folder.path());
    QVERIFY(placeDemoGame(folder.path()));
    const QMap<QString, int> grouped = groupTheWeek(folder.path());
    for (const QString& kind :
         {QStringLiteral("player value"), QStringLiteral("scout value"), QStringLiteral("support"),
          QStringLiteral("attendance"), QStringLiteral("fee"), QStringLiteral("transfer value")}) {
        QVERIFY2(grouped.value(kind) > 0, qPrintable(kind + QStringLiteral(" never grouped")));
    }
    const WeekSeen groupedSeen = loadWeek(folder.path());

    QCOMPARE(groupedSeen.squadScreen, plain.squadScreen);
    QCOMPARE(groupedSeen.playerDetails, plain.playerDetails);
    QCOMPARE(groupedSeen.transferList, plain.transferList);
    QCOMPARE(groupedSeen.storedRows, plain.storedRows);
    QCOMPARE(groupedSeen.files.keys(), plain.files.keys());
    for (const QString& name : plain.files.keys()) {
        QVERIFY2(groupedSeen.files.value(name) == plain.files.value(name), qPrintable(name));
    }
}

QTEST_MAIN(TestGroupedFigures)
#include "tst_grouped_figures.moc"
