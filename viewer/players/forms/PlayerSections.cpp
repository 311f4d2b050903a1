/*
 * Builds the filter boxes and the skills legend of the player records screen, and fills its totals
 * lists, skills grid and trade list. PlayerSections owns fifteen filter combos in three rows of
 * five. It hands their texts out as result filters (read for each game) and game filters (read
 * once per run). fill() puts entries only into boxes that are empty, which keeps the user's
 * choices across runs until the boxes are emptied. The free Show… functions each rebuild one view
 * from scratch through showRows, which hides the view; the caller shows it again.
 */
#include "viewer/players/forms/PlayerSections.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeView>

#include "platform/Twips.h"
#include "viewer/players/PlayerTotals.h"
#include "viewer/players/SkillsHistory.h"
#include "viewer/players/TradeHistory.h"
#include "viewer/window/forms/ListRowsModel.h"
#include "viewer/window/forms/ViewerControls.h"

namespace {

// The totals' figures stand centred under their headings; the cards stay on the left.
class CentredRows : public ListRowsModel {
public:
    using ListRowsModel::ListRowsModel;
    // Columns 1 to 13 are centred; column 0 and any column past 13 keep the alignment of
    // ListRowsModel.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole && index.column() >= 1 && index.column() <= 13) {
            return QVariant(Qt::AlignCenter);
        }
        return ListRowsModel::data(index, role);
    }
};

// A column of 0 twips is hidden; the others take their twips width in pixels. The same column list
// can be reused and a column will not keep an old width.
void setColumns(QTreeView* view, const QList<PlayResColumn>& columns) {
    QStringList headers;
    for (const PlayResColumn& c : columns) {
        headers.append(c.header);
    }
    listRows(view).setColumns(headers);
    for (int i = 0; i < columns.size(); ++i) {
        view->setColumnHidden(i, columns[i].twips == 0);
        if (columns[i].twips > 0) {
            view->setColumnWidth(i, platform::twipsToPixels(columns[i].twips));
        }
    }
}

// `yielding`: the columns of names that narrow when the list's texts are wider than the list.
void showRows(QTreeView* view, const QList<PlayResColumn>& columns, QList<QStringList> rows,
              const QList<int>& yielding = {}) {
    // The view stays hidden after this call; the records screen shows it when the run ends.
    view->hide();
    setColumns(view, columns);
    // One empty value per row: these lists have no double-click data.
    QList<QVariant> values(rows.size());
    listRows(view).setRows(std::move(rows), std::move(values));
    // Called after the rows are set, so the widths follow the new texts. The `yielding` columns
    // shrink first when the texts are too wide.
    fitColumnsToTexts(view, yielding);
}

QColor colourOf(SkillMark mark) {
    const SkillColour c = SkillMarkColour(mark);
    return QColor(c.red, c.green, c.blue);
}

QFont smallArial(QWidget* widget, double points) {
    QFont font = widget->font();
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

}  // namespace

PlayerSections::PlayerSections(QWidget* owner, QGroupBox* filters, QGroupBox* skills)
    : QObject(owner) {
    // Three rows of five beside "Refresh": the match, the tactics and formations, the players.
    const std::array<std::array<QComboBox**, 5>, 3> rows = {{
        {&plyLeague, &plyVenue, &plyOpponent, &plyTeam, &plyGoals},
        {&plyTactic, &plyOppTactic, &plyForm, &plyOppForm, &plyPerf},
        {&plyPlay[0], &plyPlay[1], &plyPlay[2], &plyPlay[3], &plyOppPlay},
    }};
    const std::array<std::array<const char*, 5>, 3> names = {{
        {"plyLeague", "plyVenue", "plyOpponent", "plyTeam", "plyGoals"},
        {"plyTactic", "plyOppTactic", "plyForm", "plyOppForm", "plyPerf"},
        {"plyPlay_0", "plyPlay_1", "plyPlay_2", "plyPlay_3", "plyOppPlay"},
    }};
    // Box (row, column) sits at x = 150 + 2595·column and y = 330 + 420·row, 2505 twips wide. For
    // example plyPerf (row 1, column 4) is at 10530, 750.
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < 5; ++column) {
            QComboBox* box = newViewerCombo(filters, QString::fromLatin1(names[row][column]));
            placeTwips(box, 150 + 2595 * static_cast<int>(column),
                       330 + 420 * static_cast<int>(row), 2505);
            *rows[row][column] = box;
        }
    }
    // The performance bands come from an empty entry set, so the box holds them from the start.
    // fill() then skips it because it is not empty.
    plyPerf->addItems(PlayerFilterEntriesOf({}).perf);
    plyPerf->setCurrentIndex(0);

    btnPlayClear = new QPushButton(QStringLiteral("Clear"), filters);
    btnPlayClear->setObjectName(QStringLiteral("btnPlayClear"));
    // Under "Refresh" (y 330) in the same column, one box row lower.
    placeTwips(btnPlayClear, 13200, 810, 1650, 420);

    const std::array<const char*, 5> captions = {"Normal Coaching", "News Increase",
                                                 "News Decrease", "International", "Other"};
    // Legend label i is named Label(i + 3) and coloured for mark i + 1, so it shows marks 1 to 5
    // across the grid's foot, 1200 twips apart.
    for (size_t i = 0; i < legend.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(captions[i]), skills);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 3));
        label->setTextFormat(Qt::PlainText);
        label->setFont(smallArial(label, 6.75));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, colourOf(static_cast<SkillMark>(i + 1)));
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        placeTwips(label, 120 + 1200 * static_cast<int>(i), 2160, 1215, 255);
        legend[i] = label;
    }
}

// All fifteen boxes except plyPerf: the performance bands are fixed entries and are never emptied.
QList<QComboBox*> PlayerSections::emptiedBoxes() const {
    return {plyOpponent, plyTeam,  plyLeague, plyTactic,  plyOppTactic, plyForm,    plyOppForm,
            plyOppPlay,  plyVenue, plyGoals,  plyPlay[0], plyPlay[1],   plyPlay[2], plyPlay[3]};
}

PlayerResultFilters PlayerSections::resultFilters() const {
    // Positional initialisation: the order must match the fields of PlayerResultFilters.
    return {plyOpponent->currentText(), plyTeam->currentText(),      plyLeague->currentText(),
            plyTactic->currentText(),   plyOppTactic->currentText(), plyForm->currentText(),
            plyOppForm->currentText(),  plyPerf->currentText(),      plyVenue->currentText(),
            plyGoals->currentText()};
}

PlayerGameFilters PlayerSections::gameFilters() const {
    PlayerGameFilters f;
    // One text for each of the four play boxes, in the order plyPlay_0 to plyPlay_3.
    for (size_t i = 0; i < plyPlay.size(); ++i) {
        f.play[i] = plyPlay[i]->currentText();
    }
    f.oppPlay = plyOppPlay->currentText();
    return f;
}

void PlayerSections::fill(const PlayerFilterEntries& e) {
    const auto fill = [](QComboBox* box, const QStringList& entries) {
        // A box with entries keeps them and its current choice; only empty boxes take the run's
        // entries.
        if (box->count() > 0) {
            return;
        }
        box->addItems(entries);
        box->setCurrentIndex(0);
        // A long entry in a narrow box shows its beginning, which names the filter.
        if (box->lineEdit()) {
            box->lineEdit()->setCursorPosition(0);
        }
    };
    fill(plyOpponent, e.opponent);
    fill(plyTeam, e.team);
    fill(plyLeague, e.league);
    fill(plyTactic, e.tactic);
    fill(plyOppTactic, e.oppTactic);
    fill(plyForm, e.form);
    fill(plyOppForm, e.oppForm);
    fill(plyOppPlay, e.oppPlay);
    fill(plyVenue, e.venue);
    // The four play boxes share one entry list.
    for (QComboBox* box : plyPlay) {
        fill(box, e.play);
    }
    fill(plyGoals, e.goals);
}

void PlayerSections::clear() {
    for (QComboBox* box :
         {plyOpponent, plyTeam, plyLeague, plyTactic, plyOppTactic, plyForm, plyOppForm, plyPerf,
          plyOppPlay, plyVenue, plyGoals, plyPlay[0], plyPlay[1], plyPlay[2], plyPlay[3]}) {
        // An empty box gets no current item.
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
        box->setEditText(box->itemText(0));
    }
}

void ShowTacticTotals(QTreeView* view, const TacticTotals& totals) {
    showRows(view, TacticTotals::columns(), totals.rows());
}

void ShowPlayerTotals(QTreeView* view, const PlayerTotals& totals, bool isKeeper, double position,
                      double skill) {
    // The list's model is replaced once; later calls find a CentredRows and keep it.
    if (!dynamic_cast<CentredRows*>(view->model())) {
        view->setModel(new CentredRows(view));
    }
    showRows(view, PlayerTotals::columns(isKeeper), totals.rows(isKeeper, position, skill));
}

void ShowGoalTotals(QTreeView* view, const PlayerTotals& totals) {
    // The kind of goal gives way to its figures.
    showRows(view, PlayerTotals::goalColumns(), totals.goalRows(), {1});
}

void ShowSkillsGrid(QTableWidget* grid, const SkillsHistory& history) {
    // One paint when the whole grid is there.
    grid->setUpdatesEnabled(false);
    grid->clear();
    grid->setRowCount(0);
    // Column 0 is 900 twips wide and columns 1 to 12 are 400 twips each; rows are the font's
    // height plus 4 pixels.
    grid->setColumnCount(13);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setFont(smallArial(grid, 7.5));
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid->font()).height() + 4);
    grid->setColumnWidth(0, platform::twipsToPixels(900));
    for (int c = 1; c < 13; ++c) {
        grid->setColumnWidth(c, platform::twipsToPixels(400));
    }
    // Beyond the cells the grid is dark green; the cells keep their own white.
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, QColor(0, 128, 0));
    grid->setPalette(palette);
    const QColor fixed = grid->palette().color(QPalette::Button);
    // The header row is fixed once it has rows under it.
    const bool fixedHeader = history.rows.size() > 1;
    grid->setRowCount(static_cast<int>(history.rows.size()));
    for (int r = 0; r < history.rows.size(); ++r) {
        for (int c = 0; c < history.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(history.rows[r][c]);
            if (c > 0) {
                item->setTextAlignment(Qt::AlignCenter);
            }
            // Marks are keyed by (column, row). A marked cell takes its mark's colour before the
            // fixed or white one, even in column 0 or the header row.
            const auto mark = history.marks.constFind(QPoint(c, r));
            if (mark != history.marks.constEnd()) {
                item->setBackground(colourOf(*mark));
            } else if (c == 0 || (r == 0 && fixedHeader)) {
                item->setBackground(fixed);
            } else {
                item->setBackground(Qt::white);
            }
            grid->setItem(r, c, item);
        }
    }
    // The dates and totals in the grid's small font, whole.
    const QFontMetrics metrics(grid->font());
    // Columns 0 and 12 widen to their longest text plus 8 pixels. This reads the item at both
    // columns of every row, so each history row must fill column 12.
    for (int c : {0, 12}) {
        int width = grid->columnWidth(c);
        for (int r = 0; r < grid->rowCount(); ++r) {
            width = std::max(width, metrics.horizontalAdvance(grid->item(r, c)->text()) + 8);
        }
        grid->setColumnWidth(c, width);
    }
    grid->setUpdatesEnabled(true);
}

void ShowTradeHistory(QTreeView* view, const TradeHistory& history) {
    QList<QStringList> rows;
    for (const TradeRow& row : history.rows) {
        rows.append(row.cells);
    }
    // The clubs' names give way to the figures and the kind of move.
    showRows(view, TradeColumns(), rows, {2, 3});
}
