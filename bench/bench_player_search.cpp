// bench_player_search [RUNS]: the detailed player search on the large demo game's club squads
// export (200 clubs of 25 players). Times "Start Search" to the filled, sorted list for a search
// every player passes and for a name pattern, each against the floor: the same list filled with
// the same rows' texts, made beforehand, and sorted the same way, in the same run. Prints the
// minimum and median of each and their ratios (the target is at most 1.5).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>

#include "bench/Figures.h"
#include "client/loading/ClubExports.h"
#include "client/loading/model/ClientModel.h"
#include "client/loading/model/WeeklyRecords.h"
#include "client/squad/PlayerSearch.h"
#include "client/squad/forms/SearchResults.h"
#include "platform/TextFile.h"
#include "tools/demo/DemoLargeGame.h"

namespace {

QTextStream out(stdout);

// The floor: the same rows, texts made beforehand, into the same list, sorted the same way.
qint64 fillFloor(QTreeWidget* list, const QList<QStringList>& rows) {
    QElapsedTimer timer;
    timer.start();
    list->hide();
    list->clear();
    list->setColumnCount(22);
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& row : rows) {
        items.append(new QTreeWidgetItem(row));
    }
    list->addTopLevelItems(items);
    list->sortItems(0, Qt::AscendingOrder);
    list->show();
    return timer.nsecsElapsed();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    QTemporaryDir dir;
    if (!dir.isValid() || !demo::makeLargeDemoGame(dir.path())) {
        out << "the large demo game could not be made\n";
        return 1;
    }
    QDir::setCurrent(dir.path());
    LoadClubExports();
    const std::vector<ClubExportRec>& clubs = weeklyData().ClubExports;

    SearchResults& search = SearchResults::instance();
    search.PresetFiltersOnce();
    search.show();
    auto* sign = search.findChild<QComboBox*>(QStringLiteral("ComboSign"));
    auto* name = search.findChild<QLineEdit*>(QStringLiteral("txtPlayerSearch"));
    auto* list = search.findChild<QTreeWidget*>(QStringLiteral("lvwScoutPlayers"));
    auto* scratch = new QTreeWidget(&search);  // the floor's list, the same size
    scratch->setGeometry(list->geometry());
    scratch->setRootIsDecorated(false);
    scratch->setUniformRowHeights(true);

    struct Case {
        const char* label;
        QString pattern;
    };
    const Case cases[] = {{"every player", QString()},
                          {"name pattern P1?? Player#", "P1?? player#"}};
    for (const Case& c : cases) {
        sign->setCurrentIndex(sign->findText(QStringLiteral("0")));
        name->setText(c.pattern);
        SearchFilters f;
        f.name = c.pattern;
        f.pos = QStringLiteral("Any Player");
        f.perf = f.value = f.age = f.skill = QStringLiteral("Any");
        f.mgd = QStringLiteral("Yes");
        f.sign = QStringLiteral("0");
        QList<QStringList> rows;
        for (const SearchHit& hit : SearchPlayers(clubs, f, 0)) {
            const ClubExportRec& club = weeklyData().clubExport(hit.club);
            rows.append(SearchRowTexts(club, club.player(hit.player)));
        }
        std::vector<qint64> searched;
        std::vector<qint64> floor;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer timer;
            timer.start();
            search.btnSearch_Click();
            searched.push_back(timer.nsecsElapsed());
            floor.push_back(fillFloor(scratch, rows));
            app.processEvents();
        }
        const double minS = bench::minimum(searched);
        const double minF = bench::minimum(floor);
        out << c.label << ": " << rows.size() << " rows of " << list->topLevelItemCount()
            << " listed\n"
            << "  search     min " << minS << " ms, median " << bench::median(searched) << " ms\n"
            << "  floor      min " << minF << " ms, median " << bench::median(floor) << " ms\n"
            << "  ratio      min " << bench::ratio(minS, minF) << ", median "
            << bench::ratio(bench::median(searched), bench::median(floor)) << "\n";
    }
    return 0;
}
