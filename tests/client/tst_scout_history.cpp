#include <QtTest>

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

#include "client/loading/HistoryFiles.h"
#include "client/loading/ScoutHistoryTable.h"
#include "client/loading/model/ClientModel.h"
#include "client/orders/PreferencesFile.h"
#include "client/squad/forms/ScoutHistory.h"
#include "platform/gui/FormRegistry.h"
#include "support/TestSupport.h"

namespace {

ScoutRec scouted(const char* name, const char* pos, int sign, int pa) {
    ScoutRec rec;
    rec.Date = "20261128";
    rec.Name = QString::fromLatin1(name).leftJustified(30);
    rec.Position = pos;
    rec.Club = QString(" Harbour City").leftJustified(20);
    rec.Sign = Integer(sign);
    rec.Skills = {Integer(pa), 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    rec.TS = 66;
    rec.Age = 23;
    rec.TL = 2;
    rec.Potential = 80;
    rec.Perf = 70;
    rec.Goals = 4;
    rec.Value = 1500000;
    rec.International = "N";
    rec.Retiring = "N";
    rec.Flinging = "Y";
    return rec;
}

QByteArray scoutFile(const std::vector<ScoutRec>& records) {
    QByteArray bytes;
    for (const ScoutRec& rec : records) {
        bytes += encodeScoutRec(rec);
    }
    return bytes;
}

// What the grid shows in a cell, read through its model as the view reads it.
QString cell(const QTableView& grid, int row, int col) {
    return grid.model()->index(row, col).data().toString();
}

QString heading(const QTableView& grid, int col) {
    return grid.model()->headerData(col, Qt::Horizontal).toString();
}

int rowCount(const QTableView& grid) {
    return grid.model()->rowCount();
}

QStringList column(const QTableView& grid, int col) {
    QStringList cells;
    for (int row = 0; row < rowCount(grid); ++row) {
        cells.append(cell(grid, row, col));
    }
    return cells;
}

}  // namespace

// The scout history: the file in memory and the screen's grid with its filters.
// The screen's thirteen filter lists, by their names.
void setEveryFilter(QWidget& screen, const QString& text) {
    for (const char* name : {"cboPos", "cboSign", "cboPA", "cboCO", "cboTA", "cboRU", "cboSH",
                             "cboDR", "cboDH", "cboOH", "cboFL", "cboST", "cboCR"}) {
        child<QComboBox>(screen, name)->setCurrentText(text);
    }
}

class TestScoutHistory : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void filters_data();
    void filters();
    void rowCells();
    void gridShowsFilteredFileInOrder();
    void noResults_data();
    void noResults();
    void moreThanTenThousandRecords();
    void wideValuesWidenTheirColumn();
    void gridOutlivesARead();

private:
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestScoutHistory::init() {
    ClientModel::instance().reset();
    folder_ = std::make_unique<ProgramFolderFixture>();
    Prefs().ScoutFile = folder_->file("SCOUT.TXT");
}

void TestScoutHistory::cleanup() {
    platform::FormRegistry::unloadAll();
    folder_.reset();
}

void TestScoutHistory::filters_data() {
    QTest::addColumn<QString>("pos");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("pa");
    QTest::addColumn<QString>("recPos");
    QTest::addColumn<int>("recSign");
    QTest::addColumn<int>("recPa");
    QTest::addColumn<bool>("passes");
    QTest::newRow("all any") << "Any"
                             << "Any"
                             << "Any"
                             << "MIDC" << 0 << 0 << true;
    QTest::newRow("sign 3 passes 3") << "Any"
                                     << "3"
                                     << "Any"
                                     << "MIDC" << 3 << 5 << true;
    QTest::newRow("sign 3 passes 5") << "Any"
                                     << "3"
                                     << "Any"
                                     << "MIDC" << 5 << 5 << true;
    QTest::newRow("sign 3 fails 2") << "Any"
                                    << "3"
                                    << "Any"
                                    << "MIDC" << 2 << 5 << false;
    QTest::newRow("PA 7 passes 7") << "Any"
                                   << "Any"
                                   << "7"
                                   << "MIDC" << 1 << 7 << true;
    QTest::newRow("PA 7 fails 6") << "Any"
                                  << "Any"
                                  << "7"
                                  << "MIDC" << 1 << 6 << false;
    QTest::newRow("any defender DEFC") << "Any Defender"
                                       << "Any"
                                       << "Any"
                                       << "DEFC" << 1 << 1 << true;
    QTest::newRow("any defender DEFR") << "Any Defender"
                                       << "Any"
                                       << "Any"
                                       << "DEFR" << 1 << 1 << true;
    QTest::newRow("any defender AGKP") << "Any Defender"
                                       << "Any"
                                       << "Any"
                                       << "AGKP" << 1 << 1 << false;
    QTest::newRow("any defender MIDC") << "Any Defender"
                                       << "Any"
                                       << "Any"
                                       << "MIDC" << 1 << 1 << false;
    QTest::newRow("goalkeeper") << "Goalkeeper"
                                << "Any"
                                << "Any"
                                << "AGKP" << 1 << 1 << true;
    QTest::newRow("goalkeeper not DEFL") << "Goalkeeper"
                                         << "Any"
                                         << "Any"
                                         << "DEFL" << 1 << 1 << false;
    QTest::newRow("left sided midfielder") << "Left sided Midfielder"
                                           << "Any"
                                           << "Any"
                                           << "MIDL" << 1 << 1 << true;
    QTest::newRow("right sided striker not STRC") << "Right sided Striker"
                                                  << "Any"
                                                  << "Any"
                                                  << "STRC" << 1 << 1 << false;
    QTest::newRow("any striker STRL") << "Any Striker"
                                      << "Any"
                                      << "Any"
                                      << "STRL" << 1 << 1 << true;
    QTest::newRow("unknown position text") << "Sweeper"
                                           << "Any"
                                           << "Any"
                                           << "AGKP" << 1 << 1 << true;
    QTest::newRow("position text compared with case") << "goalkeeper"
                                                      << "Any"
                                                      << "Any"
                                                      << "DEFC" << 1 << 1 << true;
}

void TestScoutHistory::filters() {
    QFETCH(QString, pos);
    QFETCH(QString, sign);
    QFETCH(QString, pa);
    QFETCH(QString, recPos);
    QFETCH(int, recSign);
    QFETCH(int, recPa);
    QFETCH(bool, passes);
    ScoutFilter filter;
    filter.Pos = pos;
    filter.Sign = sign;
    filter.Skills[0] = pa;
    const ScoutRec rec = scouted("X", qPrintable(recPos), recSign, recPa);
    QCOMPARE(ScoutRecordPasses(rec, filter), passes);
    ScoutRec removed = rec;
    removed.Name = QString(30, u' ');
    QVERIFY(!ScoutRecordPasses(removed, filter));
}

void TestScoutHistory::rowCells() {
    const QStringList cells = ScoutGridCells(scouted("J Carter", "DEFC", 3, 7));
    QCOMPARE(cells.size(), 23);
    QCOMPARE(cells, (QStringList{QString("J Carter").leftJustified(30),
                                 "DEFC",
                                 "Harbour City",
                                 "23",
                                 "3",
                                 "2",
                                 "7",
                                 "6",
                                 "6",
                                 "6",
                                 "6",
                                 "6",
                                 "6",
                                 "6",
                                 "6",
                                 "6",
                                 "6",
                                 "66",
                                 "80",
                                 "70",
                                 "4",
                                 "1500000",
                                 "28-11-26"}));
    ScoutRec odd = scouted("K", "STRC", -2, 9);
    odd.Value = 1234.5;
    QCOMPARE(ScoutGridCells(odd)[4], QString("-2"));
    QCOMPARE(ScoutGridCells(odd)[21], QString("1234.5"));
    QCOMPARE(ScoutGridHeadings().size(), 23);
}

void TestScoutHistory::gridShowsFilteredFileInOrder() {
    ScoutRec removed = scouted("Gone", "DEFC", 5, 9);
    removed.Name = QString(30, u' ');
    const std::vector<ScoutRec> records{
        scouted("A Left", "DEFL", 4, 8), scouted("B Keeper", "AGKP", 5, 9), removed,
        scouted("C Centre", "DEFC", 2, 9), scouted("D Mid", "MIDC", 5, 9)};
    // A partial last record is not read.
    QVERIFY(writeTestFile(Prefs().ScoutFile, scoutFile(records) + "partial"));
    ScoutHistory& screen = ScoutHistory::instance();
    setEveryFilter(screen, "Any");
    LoadScoutHistory();
    QCOMPARE(weeklyData().ScoutHistCount(), 5);
    QTableView* grid = screen.findChild<QTableView*>("grdScout");
    QVERIFY(grid);
    QCOMPARE(grid->model()->columnCount(), 23);
    QCOMPARE(heading(*grid, 0), QString("Name"));
    QCOMPARE(heading(*grid, 22), QString("Date"));
    QCOMPARE(grid->columnWidth(0), 1420 / 15);
    QVERIFY(grid->columnWidth(21) >= 850 / 15);
    QCOMPARE(column(*grid, 1), (QStringList{"DEFL", "AGKP", "DEFC", "MIDC"}));

    // The manager picks filters and the grid is shown again.
    screen.findChild<QComboBox*>("cboPos")->setCurrentText("Any Defender");
    screen.findChild<QComboBox*>("cboSign")->setCurrentText("3");
    ShowScoutHistory();
    QCOMPARE(column(*grid, 0), (QStringList{QString("A Left").leftJustified(30)}));
    screen.findChild<QComboBox*>("cboSign")->setCurrentText("Any");
    screen.findChild<QComboBox*>("cboPA")->setCurrentText("9");
    ShowScoutHistory();
    // Still only defenders, now with PA 9 or more.
    QCOMPARE(column(*grid, 1), QStringList{"DEFC"});

    setEveryFilter(screen, "Any");
    ShowScoutHistory();
    screen.resize(1100, 360);
    screen.grab().save(testOutputFolder() + "/scout_history.png");
}

void TestScoutHistory::noResults_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("sign");
    QTest::newRow("no file") << QByteArray() << "Any";
    QTest::newRow("every name removed") << scoutFile({[] {
        ScoutRec r = scouted("x", "DEFC", 1, 1);
        r.Name.clear();
        return r;
    }()}) << "Any";
    QTest::newRow("nothing passes") << scoutFile({scouted("x", "DEFC", 1, 1)}) << "5";
    QTest::newRow("less than one record") << QByteArray(108, 'x') << "Any";
}

void TestScoutHistory::noResults() {
    QFETCH(QByteArray, file);
    QFETCH(QString, sign);
    if (!file.isEmpty()) {
        QVERIFY(writeTestFile(Prefs().ScoutFile, file));
    }
    child<QComboBox>(ScoutHistory::instance(), "cboSign")->setCurrentText(sign);
    LoadScoutHistory();
    QVERIFY(QFileInfo(Prefs().ScoutFile).isFile());  // an absent file is created empty
    QTableView* grid = child<QTableView>(ScoutHistory::instance(), "grdScout");
    QCOMPARE(rowCount(*grid), 1);
    QCOMPARE(cell(*grid, 0, 0), QString("No Results"));
    QCOMPARE(cell(*grid, 0, 1), QString());
    QCOMPARE(heading(*grid, 5), QString("TL"));
}

void TestScoutHistory::moreThanTenThousandRecords() {
    // A scout file grows every week: the table has no upper bound.
    std::vector<ScoutRec> records(12000, scouted("Many", "MIDC", 3, 7));
    records.back().Name = QString("The Last").leftJustified(30);
    QVERIFY(writeTestFile(Prefs().ScoutFile, scoutFile(records)));
    LoadScoutHistory();
    QCOMPARE(weeklyData().ScoutHistCount(), 12000);
    QTableView* grid = child<QTableView>(ScoutHistory::instance(), "grdScout");
    QCOMPARE(rowCount(*grid), 12000);
    QCOMPARE(cell(*grid, 11999, 0), QString("The Last").leftJustified(30));
}

void TestScoutHistory::wideValuesWidenTheirColumn() {
    ScoutRec wide = scouted("Wide", "MIDC", 3, 7);
    wide.Value = 123456789.25;
    wide.Goals = -12345;
    wide.Club = QString("Northern Harbour Athletic").leftJustified(20).left(20);
    QVERIFY(writeTestFile(Prefs().ScoutFile, scoutFile({scouted("Narrow", "AGKP", 1, 1), wide})));
    LoadScoutHistory();
    QTableView* grid = child<QTableView>(ScoutHistory::instance(), "grdScout");
    const QFontMetrics metrics(grid->font());
    QVERIFY(grid->columnWidth(21) > metrics.horizontalAdvance("123456789.25"));
    QVERIFY(grid->columnWidth(20) > metrics.horizontalAdvance("-12345"));
    QVERIFY(grid->columnWidth(2) > metrics.horizontalAdvance("Northern Harbour Ath"));
    QCOMPARE(grid->columnWidth(3), 400 / 15);  // short numbers keep the designed width
}

void TestScoutHistory::gridOutlivesARead() {
    QVERIFY(writeTestFile(Prefs().ScoutFile,
                          scoutFile({scouted("A", "AGKP", 1, 1), scouted("B", "AGKP", 1, 1)})));
    LoadScoutHistory();
    QTableView* grid = child<QTableView>(ScoutHistory::instance(), "grdScout");
    QCOMPARE(rowCount(*grid), 2);
    // The records go before the grid hears of it: the rows it holds show nothing, no crash.
    weeklyData().ScoutHist.clear();
    QCOMPARE(cell(*grid, 1, 0), QString());
    grid->grab();
    LoadScoutHistory();
    QCOMPARE(column(*grid, 0),
             (QStringList{QString("A").leftJustified(30), QString("B").leftJustified(30)}));
}

QTEST_MAIN(TestScoutHistory)
#include "tst_scout_history.moc"
