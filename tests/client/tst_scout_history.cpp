/*
 * Checks the scout history from the file on disk to the grid on screen. Records are encoded into
 * the scout file named in Prefs(), loaded into weeklyData() by LoadScoutHistory, and shown in the
 * ScoutHistory screen's grdScout grid, which is read through the model the view uses.
 * ScoutRecordPasses is also checked on its own, one record against a set of filters. Tests build
 * records with scouted and write them with scoutFile or showHistory, then set the filter lists,
 * click headings or cells, and press the screen's buttons. Removal is checked against the file's
 * bytes, and message boxes are answered and read through MessageBoxHook and shown().
 */
#include <QtTest>

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include "client/files/HistoryFiles.h"
#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/ScoutHistoryTable.h"
#include "client/squad/TransferMarket.h"
#include "client/squad/forms/Scout.h"
#include "client/squad/forms/ScoutHistory.h"
#include "platform/gui/FormRegistry.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

namespace {

// Only name, position, sign and the first skill (PA) vary; date, club and statistics are fixed.
// Name and club are padded to 30 and 20 characters, the club with a leading space that the grid
// trims.
ScoutRec scouted(const char* name, const char* pos, int sign, int pa) {
    ScoutRec rec;
    rec.Date = "20261128";
    rec.Name = QString::fromLatin1(name).leftJustified(30);
    rec.Position = pos;
    rec.Club = QString(" Harbour City").leftJustified(20);
    rec.Sign = Integer(sign);
    // Eleven skills: PA first, then ten of 6.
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

// The encoded records are joined with nothing between them, so record n starts at (n - 1) * 109
// bytes, as withNameBlanked expects.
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

// The names the grid shows, without their padding.
QStringList names(const QTableView& grid) {
    QStringList shown;
    for (const QString& name : column(grid, 0)) {
        shown.append(name.trimmed());
    }
    return shown;
}

// A click as the manager gives it: on a cell of the grid, or on a column's heading.
void clickCell(QTableView& grid, int row, int col) {
    // visualRect is in viewport coordinates, so the click goes to the viewport, not to the view
    // itself.
    const QRect where = grid.visualRect(grid.model()->index(row, col));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, where.center());
}

void clickHeading(QTableView& grid, int col) {
    QHeaderView& header = *grid.horizontalHeader();
    // The centre of the column's heading section, half way down the heading.
    const QPoint where(header.sectionViewportPosition(col) + header.sectionSize(col) / 2,
                       header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, where);
}

void press(QWidget& screen, const char* button) {
    QTest::mouseClick(child<QPushButton>(screen, button), Qt::LeftButton);
}

// The scout history screen shown on the records of `records`, with every filter at "Any".
QTableView& showHistory(const std::vector<ScoutRec>& records) {
    // A failure here only warns, and the caller's own checks then fail.
    if (!writeTestFile(Prefs().ScoutFile, scoutFile(records))) {
        qWarning("the scout file was not written");
    }
    LoadScoutHistory();
    ScoutHistory& screen = ScoutHistory::instance();
    screen.show();
    // Waits up to kOutcomeCeilingMs for the screen to be exposed, so cells and headings are laid
    // out before the test clicks them.
    if (!QTest::qWaitForWindowExposed(&screen, kOutcomeCeilingMs)) {
        qWarning("the scout history was not shown");
    }
    return *child<QTableView>(screen, "grdScout");
}

// The file as it was with the name of record `number` made blanks, every other byte as it was.
QByteArray withNameBlanked(QByteArray file, int number) {
    // Records are 109 bytes long and the name starts 8 bytes in, so record 3's name is bytes 226
    // to 255.
    return file.replace((number - 1) * 109 + 8, 30, QByteArray(30, ' '));
}

}  // namespace

// The scout history: the file in memory and the screen's grid with its filters.
// The screen's thirteen filter lists, by their names.
void setEveryFilter(QWidget& screen, const QString& text) {
    // Sets every filter list to the same text, e.g. "Any" to let every record through.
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
    void refreshAppliesTheFilters();
    void headingSorts_data();
    void headingSorts();
    void headingPressSortsOnlyNearItsTop_data();
    void headingPressSortsOnlyNearItsTop();
    void removeTakesTheChosenRow_data();
    void removeTakesTheChosenRow();
    void removeWithoutAPlayer();
    void removeKeepsAReportTheFileKeeps_data();
    void removeKeepsAReportTheFileKeeps();
    void fromTheScoutingScreenAndBack();

private:
    std::unique_ptr<ProgramFolderFixture> folder_;
};

void TestScoutHistory::init() {
    ClientModel::instance().reset();
    folder_ = std::make_unique<ProgramFolderFixture>();
    // The scout file points into the fresh folder, so each test starts with no scout file.
    Prefs().ScoutFile = folder_->file("SCOUT.TXT");
}

void TestScoutHistory::cleanup() {
    platform::FormRegistry::unloadAll();
    // The box log is cleared so the next test's shown() starts empty.
    platform::MessageBoxHook().clear();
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
    // Sign and PA filters are minimums: a sign filter of 3 lets 3 and 5 through and stops 2, and a
    // PA filter of 7 lets 7 through and stops 6.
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
    // Any Defender takes DEFC and DEFR, but not AGKP or MIDC.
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
    // A position text that matches no choice filters nothing out.
    QTest::newRow("unknown position text") << "Sweeper"
                                           << "Any"
                                           << "Any"
                                           << "AGKP" << 1 << 1 << true;
    // Position texts are compared with case, so "goalkeeper" matches no choice and, like an
    // unknown text, lets DEFC through.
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
    // Skills[0] is the PA filter, the first skill as in scouted.
    filter.Skills[0] = pa;
    const ScoutRec rec = scouted("X", qPrintable(recPos), recSign, recPa);
    QCOMPARE(ScoutRecordPasses(rec, filter), passes);
    // The same record with a blank name never passes, whatever the filters are.
    ScoutRec removed = rec;
    removed.Name = QString(30, u' ');
    QVERIFY(!ScoutRecordPasses(removed, filter));
}

void TestScoutHistory::rowCells() {
    const QStringList cells = ScoutGridCells(scouted("J Carter", "DEFC", 3, 7));
    QCOMPARE(cells.size(), 23);
    // The name keeps its padding while the club loses its leading space and padding; the date
    // 20261128 shows as 28-11-26.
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
    // A negative sign and a fractional value show as they are: -2 and 1234.5.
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
    // The count includes the blanked record, five in all, while the grid shows four rows without
    // it.
    QCOMPARE(weeklyData().ScoutHistCount(), 5);
    QTableView* grid = screen.findChild<QTableView*>("grdScout");
    QVERIFY(grid);
    QCOMPARE(grid->model()->columnCount(), 23);
    QCOMPARE(heading(*grid, 0), QString("Name"));
    QCOMPARE(heading(*grid, 22), QString("Date"));
    // Designed widths are in twips at 15 per pixel: 1420 gives 94 pixels by integer division; the
    // value column may grow past its 56.
    QCOMPARE(grid->columnWidth(0), 1420 / 15);
    QVERIFY(grid->columnWidth(21) >= 850 / 15);
    QCOMPARE(column(*grid, 1), (QStringList{"DEFL", "AGKP", "DEFC", "MIDC"}));

    // The manager picks filters and the grid is shown again.
    screen.findChild<QComboBox*>("cboPos")->setCurrentText("Any Defender");
    // With Any Defender and sign 3 only A Left passes: C Centre has sign 2, and the blanked record
    // never passes.
    screen.findChild<QComboBox*>("cboSign")->setCurrentText("3");
    ShowScoutHistory();
    QCOMPARE(column(*grid, 0), (QStringList{QString("A Left").leftJustified(30)}));
    screen.findChild<QComboBox*>("cboSign")->setCurrentText("Any");
    screen.findChild<QComboBox*>("cboPA")->setCurrentText("9");
    // Any Defender is still set, and PA 9 leaves only C Centre, since A Left has PA 8.
    ShowScoutHistory();
    // Still only defenders, now with PA 9 or more.
    QCOMPARE(column(*grid, 1), QStringList{"DEFC"});

    setEveryFilter(screen, "Any");
    ShowScoutHistory();
}

void TestScoutHistory::noResults_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("sign");
    QTest::newRow("no file") << QByteArray() << "Any";
    // A record with an empty name counts as removed.
    QTest::newRow("every name removed") << scoutFile({[] {
        ScoutRec r = scouted("x", "DEFC", 1, 1);
        r.Name.clear();
        return r;
    }()}) << "Any";
    QTest::newRow("nothing passes") << scoutFile({scouted("x", "DEFC", 1, 1)}) << "5";
    // 108 bytes, one short of a record, hold no record to read.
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
    // With nothing to show, the grid has one row: No Results in the name column, the other cells
    // empty, and the headings still set.
    QCOMPARE(rowCount(*grid), 1);
    QCOMPARE(cell(*grid, 0, 0), QString("No Results"));
    QCOMPARE(cell(*grid, 0, 1), QString());
    QCOMPARE(heading(*grid, 5), QString("TL"));
}

void TestScoutHistory::moreThanTenThousandRecords() {
    // A scout file grows every week: the table has no upper bound.
    std::vector<ScoutRec> records(12000, scouted("Many", "MIDC", 3, 7));
    // The last record gets its own name so the final row can be found.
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
    // A long value, a negative five-digit goal count and a full 20-character club, cut from a
    // longer name, each need more than the column's designed width.
    wide.Value = 123456789.25;
    wide.Goals = -12345;
    wide.Club = QString("Northern Harbour Athletic").leftJustified(20).left(20);
    QVERIFY(writeTestFile(Prefs().ScoutFile, scoutFile({scouted("Narrow", "AGKP", 1, 1), wide})));
    LoadScoutHistory();
    QTableView* grid = child<QTableView>(ScoutHistory::instance(), "grdScout");
    const QFontMetrics metrics(grid->font());
    // Each widened column must be wider than its text in the grid's font.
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
    // Row 1 is still in the model, but its record is gone, so the cell reads as empty.
    QCOMPARE(cell(*grid, 1, 0), QString());
    // grab paints every visible cell over the emptied records.
    grid->grab();
    // Loading again brings the rows back from the file.
    LoadScoutHistory();
    QCOMPARE(column(*grid, 0),
             (QStringList{QString("A").leftJustified(30), QString("B").leftJustified(30)}));
}

void TestScoutHistory::refreshAppliesTheFilters() {
    QTableView& grid =
        showHistory({scouted("A Left", "DEFL", 4, 8), scouted("B Keeper", "AGKP", 5, 9),
                     scouted("C Keeper", "AGKP", 2, 9)});
    ScoutHistory& screen = ScoutHistory::instance();
    child<QComboBox>(screen, "cboPos")->setCurrentText("Goalkeeper");
    // A changed filter waits for the button.
    QCOMPARE(names(grid), (QStringList{"A Left", "B Keeper", "C Keeper"}));
    // Goalkeeper keeps B Keeper and C Keeper; sign 5 then drops C Keeper, whose sign is 2; Any
    // Defender with sign 5 leaves nothing.
    press(screen, "btnRefresh");
    QCOMPARE(names(grid), (QStringList{"B Keeper", "C Keeper"}));
    child<QComboBox>(screen, "cboSign")->setCurrentText("5");
    press(screen, "btnRefresh");
    QCOMPARE(names(grid), QStringList{"B Keeper"});
    child<QComboBox>(screen, "cboPos")->setCurrentText("Any Defender");
    press(screen, "btnRefresh");
    QCOMPARE(names(grid), QStringList{"No Results"});
}

void TestScoutHistory::headingSorts_data() {
    QTest::addColumn<QList<int>>("clicks");  // the columns whose heading is clicked; -1 Refresh
    QTest::addColumn<QStringList>("order");
    // File order: Bob, anna, Carl, dave.
    QTest::newRow("name descending") << QList<int>{0} << QStringList{"dave", "Carl", "Bob", "anna"};
    QTest::newRow("name twice") << QList<int>{0, 0} << QStringList{"anna", "Bob", "Carl", "dave"};
    // One setting for every text column: after a descending name the club goes ascending.
    QTest::newRow("name then club")
        << QList<int>{0, 2} << QStringList{"Carl", "dave", "anna", "Bob"};
    // A first click on the position column also sorts down: STRC, MIDL, DEFR, AGKP.
    QTest::newRow("position") << QList<int>{1} << QStringList{"Bob", "dave", "anna", "Carl"};
    // Values compare as numbers, largest first: 9000000, 1000000, 250000, 900.
    QTest::newRow("value, as numbers")
        << QList<int>{21} << QStringList{"anna", "dave", "Bob", "Carl"};
    // Age sorts down first (35, 30, then 21 twice), and the goals click then sorts up: 1, 2, 3,
    // 12. After a name sort, a click on age still sorts down, and dave stays ahead of anna at 21
    // as the name sort left them.
    QTest::newRow("age then goals")
        << QList<int>{3, 20} << QStringList{"Bob", "dave", "Carl", "anna"};
    // Dates as stored sort newest first, from 20260228 down to 20250930.
    QTest::newRow("date, oldest last")
        << QList<int>{22} << QStringList{"Carl", "dave", "Bob", "anna"};
    // Equal ages keep the order the name sort left.
    QTest::newRow("name then age")
        << QList<int>{0, 3} << QStringList{"Carl", "Bob", "dave", "anna"};
    // A refill puts the rows back in file order and keeps the setting.
    QTest::newRow("refresh between")
        << QList<int>{0, -1} << QStringList{"Bob", "anna", "Carl", "dave"};
    // After Refresh, the next name click sorts up, so Refresh restores file order but keeps the
    // direction setting.
    QTest::newRow("name after refresh")
        << QList<int>{0, -1, 0} << QStringList{"anna", "Bob", "Carl", "dave"};
}

void TestScoutHistory::headingSorts() {
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, order);
    struct Row {
        const char* name;
        const char* pos;
        const char* club;
        int age;
        int goals;
        double value;
        const char* date;
    };
    // Mixed-case names and clubs, and two ages tied at 21, so case, numeric order and the order of
    // equal rows each change the result.
    const Row rows[] = {
        {"Bob", "STRC", "zeal", 30, 1, 250000, "20260105"},
        {"anna", "DEFR", "Moor", 21, 12, 9000000, "20250930"},
        {"Carl", "AGKP", "Abbey", 35, 3, 900, "20260228"},
        {"dave", "MIDL", "coast", 21, 2, 1000000, "20260112"},
    };
    std::vector<ScoutRec> records;
    for (const Row& r : rows) {
        ScoutRec rec = scouted(r.name, r.pos, 1, 5);
        rec.Club = QString::fromLatin1(r.club).leftJustified(20);
        rec.Age = Integer(r.age);
        rec.Goals = Integer(r.goals);
        rec.Value = r.value;
        rec.Date = r.date;
        records.push_back(rec);
    }
    QTableView& grid = showHistory(records);
    for (int col : clicks) {
        // A -1 in the click list presses Refresh instead of clicking a heading.
        if (col < 0) {
            press(ScoutHistory::instance(), "btnRefresh");
        } else {
            clickHeading(grid, col);
        }
    }
    QCOMPARE(names(grid), order);
    // A click on a row below the heading does not sort.
    clickCell(grid, 2, 3);
    QCOMPARE(names(grid), order);
}

void TestScoutHistory::headingPressSortsOnlyNearItsTop_data() {
    QTest::addColumn<double>("yTwips");  // below the heading's top; -1 its last pixel row
    QTest::addColumn<bool>("sorts");
    QTest::newRow("top") << 0.0 << true;
    QTest::newRow("210 twips") << 210.0 << true;
    QTest::newRow("211 twips") << 211.0 << false;
    QTest::newRow("the heading's bottom") << -1.0 << false;
}

void TestScoutHistory::headingPressSortsOnlyNearItsTop() {
    QFETCH(double, yTwips);
    QFETCH(bool, sorts);
    // File order: Bob, anna, Carl.
    QTableView& grid = showHistory({scouted("Bob", "STRC", 1, 5), scouted("anna", "DEFR", 1, 5),
                                    scouted("Carl", "AGKP", 1, 5)});
    QHeaderView& header = *grid.horizontalHeader();
    // Twips become pixels at 15 per pixel: 210 twips is 14 pixels and sorts, while 211 is about
    // 14.07 and does not; -1 picks the heading's last pixel row.
    const double y = yTwips < 0 ? header.height() - 1 : yTwips / 15.0;
    QVERIFY2(y < header.height(), "the press must land on the heading");
    const int x = header.sectionViewportPosition(0) + header.sectionSize(0) / 2;
    clickAt(header.viewport(), QPointF(x, y));
    // One click on the name heading sorts down: Carl, Bob, anna.
    const QStringList sorted{"Carl", "Bob", "anna"};
    const QStringList fileOrder{"Bob", "anna", "Carl"};
    QCOMPARE(names(grid), sorts ? sorted : fileOrder);
}

void TestScoutHistory::removeTakesTheChosenRow_data() {
    QTest::addColumn<int>("sortBy");  // the heading clicked first; -1 none
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("removed");  // the record blanked in the file; 0 none
    QTest::addColumn<QStringList>("positionsLeft");
    // Two players called J Murray, at records 1 and 3.
    QTest::newRow("the first") << -1 << 0 << true << 1 << QStringList{"MIDC", "STRC"};
    // Row 2 in file order is record 3, the second J Murray.
    QTest::newRow("the second, not the first of that name")
        << -1 << 2 << true << 3 << QStringList{"DEFC", "MIDC"};
    // Sorting by position puts STRC first, so row 0 is then record 3.
    QTest::newRow("after a sort, the row's own record")
        << 1 << 0 << true << 3 << QStringList{"DEFC", "MIDC"};
    QTest::newRow("answered No") << -1 << 2 << false << 0 << QStringList{"DEFC", "MIDC", "STRC"};
}

void TestScoutHistory::removeTakesTheChosenRow() {
    QFETCH(int, sortBy);
    QFETCH(int, row);
    QFETCH(bool, yes);
    QFETCH(int, removed);
    QFETCH(QStringList, positionsLeft);
    QTableView& grid =
        showHistory({scouted("J Murray", "DEFC", 3, 7), scouted("K Lowe", "MIDC", 3, 7),
                     scouted("J Murray", "STRC", 4, 8)});
    const QByteArray before = readTestFile(Prefs().ScoutFile);
    if (sortBy >= 0) {
        clickHeading(grid, sortBy);
    }
    // Clicking a cell of the row chooses it for removal; column 4 is Sign.
    clickCell(grid, row, 4);
    // The answer is set before Remove shows its confirmation.
    platform::MessageBoxHook().setNextAnswer(yes ? platform::Answer::Yes : platform::Answer::No);
    press(ScoutHistory::instance(), "BtnRemove");

    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("Remove player from history"));
    QCOMPARE(shown()[0].text,
             QString("Are you sure you would like to remove J Murray from the Scout History ?"));
    QCOMPARE(shown()[0].icon, platform::Icon::Question);
    QCOMPARE(shown()[0].buttons, platform::Buttons::YesNo);
    const QByteArray after = readTestFile(Prefs().ScoutFile);
    // Removal keeps the file's size: the record keeps its place with its name made blanks, and
    // nothing is cut out.
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after, removed ? withNameBlanked(before, removed) : before);
    QCOMPARE(column(grid, 1), positionsLeft);
    // The blanked record stays in memory too, three in all.
    QCOMPARE(weeklyData().ScoutHist.size(), std::size_t(3));
    // The other J Murray is still in the history, so a scout request still asks.
    QVERIFY(ScoutedBefore(Prefs().ScoutFile, "J Murray"));
}

void TestScoutHistory::removeWithoutAPlayer() {
    QTableView& grid = showHistory({scouted("J Murray", "DEFC", 3, 7)});
    ScoutHistory& screen = ScoutHistory::instance();
    const QByteArray before = readTestFile(Prefs().ScoutFile);
    press(screen, "BtnRemove");  // no row chosen yet
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].title, QString("No Player Selected"));
    QCOMPARE(shown()[0].text,
             QString("Please Select a player you would like to remove from the scout history"));
    QCOMPARE(shown()[0].icon, platform::Icon::Critical);
    QCOMPARE(shown()[0].buttons, platform::Buttons::Ok);

    // The last report removed: the grid says so, and removing that line changes nothing.
    clickCell(grid, 0, 0);
    // The log is cleared and Yes set before each Remove, so shown() holds only that press's box.
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    press(screen, "BtnRemove");
    QCOMPARE(names(grid), QStringList{"No Results"});
    // With the only J Murray blanked, ScoutedBefore no longer finds the name.
    QVERIFY(!ScoutedBefore(Prefs().ScoutFile, "J Murray"));
    const QByteArray emptied = readTestFile(Prefs().ScoutFile);
    // Removing the No Results row still asks, naming No Results, but leaves the file as it was.
    clickCell(grid, 0, 0);
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    press(screen, "BtnRemove");
    QCOMPARE(shown().size(), 1);
    QCOMPARE(shown()[0].text,
             QString("Are you sure you would like to remove No Results from the Scout History ?"));
    QCOMPARE(readTestFile(Prefs().ScoutFile), emptied);
    QCOMPARE(emptied, withNameBlanked(before, 1));
    QCOMPARE(names(grid), QStringList{"No Results"});
}

void TestScoutHistory::removeKeepsAReportTheFileKeeps_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("file cannot be written") << "full disk";
    QTest::newRow("file gone") << "gone";
    QTest::newRow("file replaced by another player's") << "replaced";
}

void TestScoutHistory::removeKeepsAReportTheFileKeeps() {
    QFETCH(QString, fault);
    QTableView& grid = showHistory({scouted("J Murray", "DEFC", 3, 7)});
    const QString path = Prefs().ScoutFile;
    QByteArray file = readTestFile(path);
    // For the full-disk case a file-size limit is held until limit.reset(), just after Remove, so
    // the rewrite cannot go through.
    std::unique_ptr<ResourceLimit> limit;
    if (fault == u"full disk") {
        limit = ResourceLimit::fileSize(50);
        QVERIFY(limit->active());
    } else if (fault == u"gone") {
        QVERIFY(QFile::remove(path));
        // With the file gone, the expected contents are empty and the file must stay absent.
        file.clear();
    } else {
        // Another player's record replaces J Murray's, so the record the grid shows no longer
        // matches the file.
        file = scoutFile({scouted("P Other", "DEFC", 3, 7)});
        QVERIFY(writeTestFile(path, file));
    }
    clickCell(grid, 0, 0);
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    press(ScoutHistory::instance(), "BtnRemove");
    limit.reset();

    // In every case the file is left exactly as it was before the Remove.
    QCOMPARE(readTestFile(path), file);
    QCOMPARE(QFile::exists(path), fault != u"gone");  // never made by a removal
    if (fault == u"replaced") {
        // The file no longer holds the report, so only the screen has it to remove.
        QCOMPARE(shown().size(), 1);
        QCOMPARE(names(grid), QStringList{"No Results"});
        return;
    }
    // First the confirmation, then an error box naming the path and the player; J Murray stays
    // both on the grid and in weeklyData().
    QCOMPARE(shown().size(), 2);
    QCOMPARE(shown()[1].title, QString("Remove player from history"));
    QVERIFY2(shown()[1].text.startsWith("The scout history file " + path + " could not be written"),
             qPrintable(shown()[1].text));
    QVERIFY(shown()[1].text.endsWith("so J Murray stays in the scout history."));
    QCOMPARE(shown()[1].icon, platform::Icon::Critical);
    QCOMPARE(names(grid), QStringList{"J Murray"});
    QCOMPARE(weeklyData().ScoutHist.at(0).Name.trimmed(), QString("J Murray"));
}

void TestScoutHistory::fromTheScoutingScreenAndBack() {
    // Both program-ending hooks do nothing, so the menu's start-up and navigation leave the test
    // running.
    EndProgramHook() = [] {};
    EndProgramAtOnceHook() = [] {};
    QVERIFY(placeDemoGame(folder_->path()));
    MainMenu& menu = MainMenu::instance();
    QVERIFY(menu.StartUp());
    press(menu, "BtnScouting");
    Scout& scout = Scout::instance();
    press(scout, "btnScoutHist");
    ScoutHistory& history = ScoutHistory::instance();
    QVERIFY(history.isVisible());
    QVERIFY(!scout.isVisible());
    // The demo's reports: two of them on players called G Lindqvist.
    QTableView& grid = *child<QTableView>(history, "grdScout");
    // The demo holds two reports on players named G Lindqvist, and both are listed.
    QCOMPARE(names(grid).count("G Lindqvist"), 2);

    press(history, "BtnReturnToScout");
    QVERIFY(scout.isVisible());
    QVERIFY(!history.isVisible());
    press(scout, "btnScoutHist");
    // The screen is resized and pending events are processed before the screenshot, so the grab
    // shows the new size.
    history.resize(1040, 460);
    QTest::qWait(0);
    history.grab().save(testOutputFolder() + "/scout_history.png");
    // Main Menu from the history hides both scouting screens.
    press(history, "BtnReturnToMain");
    QVERIFY(menu.isVisible());
    QVERIFY(!history.isVisible());
    QVERIFY(!scout.isVisible());
    // No box appears anywhere along the way.
    QVERIFY(shown().isEmpty());
}

QTEST_MAIN(TestScoutHistory)
#include "tst_scout_history.moc"
