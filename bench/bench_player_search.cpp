// bench_player_search [ROUNDS]: the detailed player search on the large demo game's club squads
// export (200 clubs of 25 players). Times "Start Search" to the filled, sorted and painted list
// for a search every player passes and for a name pattern, each against the floor: a list view of
// the same size over a plain model of the same rows' texts, made beforehand, sorted the same way
// (the row numbers by the first column's text) and painted, both in turn for ROUNDS (15) rounds.
// Prints the minimum and median of each and the ratio of the medians (the target is at most 1.5).

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "bench/Figures.h"
#include "client/files/ClubExports.h"
#include "client/model/ClientModel.h"
#include "client/model/WeeklyRecords.h"
#include "client/squad/PlayerSearch.h"
#include "client/squad/forms/SearchResults.h"
#include "platform/TextFile.h"
#include "tools/demo/DemoLargeGame.h"

namespace {

QTextStream out(stdout);

// The floor's list: rows whose texts were all made beforehand, shown in a given order.
class PreparedRows : public QAbstractTableModel {
public:
    void show(const QList<QStringList>* rows) {
        beginResetModel();
        rows_ = rows;
        order_.resize(static_cast<std::size_t>(rows->size()));
        std::iota(order_.begin(), order_.end(), 0);
        endResetModel();
    }
    void sortByFirstColumn() {
        emit layoutAboutToBeChanged();
        std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) {
            return (*rows_)[a][0].compare((*rows_)[b][0]) < 0;
        });
        emit layoutChanged();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !rows_ ? 0 : static_cast<int>(order_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 22;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) {
            return {};
        }
        return (*rows_)[order_[static_cast<std::size_t>(index.row())]].value(index.column());
    }

private:
    const QList<QStringList>* rows_ = nullptr;
    std::vector<int> order_;
};

qint64 fillFloor(QTreeView* list, PreparedRows& model, const QList<QStringList>& rows) {
    QElapsedTimer timer;
    timer.start();
    list->hide();
    model.show(&rows);
    model.sortByFirstColumn();
    list->show();
    list->viewport()->repaint();
    return timer.nsecsElapsed();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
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
    const QList<QStringList> noRows;

    SearchResults& search = SearchResults::instance();
    search.PresetFiltersOnce();
    search.show();
    auto* sign = search.findChild<QComboBox*>(QStringLiteral("ComboSign"));
    auto* name = search.findChild<QLineEdit*>(QStringLiteral("txtPlayerSearch"));
    auto* list = search.findChild<QTreeView*>(QStringLiteral("lvwScoutPlayers"));
    // The floor's list: the same size and columns, below the search's so that both are painted.
    search.btnSearch_Click();
    auto* scratch = new QTreeView(&search);
    PreparedRows prepared;
    scratch->setModel(&prepared);
    scratch->setGeometry(list->geometry().translated(0, list->height() + 10));
    scratch->setRootIsDecorated(false);
    scratch->setUniformRowHeights(true);
    prepared.show(&noRows);
    for (int k = 0; k < list->model()->columnCount(); ++k) {
        scratch->setColumnWidth(k, list->columnWidth(k));
        scratch->setColumnHidden(k, list->isColumnHidden(k));
    }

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
        const bool measured = bench::interleave(
            runs, searched, floor,
            [&]() -> std::optional<qint64> {
                QElapsedTimer timer;
                timer.start();
                search.btnSearch_Click();
                list->viewport()->repaint();
                const qint64 ns = timer.nsecsElapsed();
                app.processEvents();
                return ns;
            },
            [&]() -> std::optional<qint64> {
                const qint64 ns = fillFloor(scratch, prepared, rows);
                app.processEvents();
                return ns;
            });
        if (!measured || list->model()->rowCount() != rows.size()) {
            out << c.label << ": the search listed " << list->model()->rowCount() << " rows, not "
                << rows.size() << "\n";
            return 1;
        }
        out << c.label << ": " << rows.size() << " rows listed, " << runs << " rounds\n";
        bench::printTimes(out, QStringLiteral("search"), searched);
        bench::printTimes(out, QStringLiteral("floor, the same rows made beforehand"), floor);
        bench::printRatio(out, QStringLiteral("search / floor"), searched, floor, 1.5);
    }
    return 0;
}
