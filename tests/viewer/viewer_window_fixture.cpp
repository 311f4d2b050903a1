/*
 * Drives the viewer's main window as a user does and measures what it shows. Combo entries are
 * chosen with a key press, result rows are opened with a real double-click, and the helpers check
 * whether entries, columns or an open list fit their space. Every helper but firstValue works on
 * the Main::instance() window and the shared viewerModel(); unloadViewer puts both back between
 * tests. QVERIFY2 and QCOMPARE inside these helpers fail the running test and return from the
 * helper only, so callers go on after a failure.
 */
#include "viewer_window_fixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <cmath>

#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "support/TestSupport.h"
#include "viewer/forms/Main.h"
#include "viewer/window/ViewerModel.h"

namespace viewerwindow {

// Order matters: unloading only schedules the deletions, sendPostedEvents runs them, and the model
// is reset only once the windows are gone.
void unloadViewer() {
    platform::FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    viewerModel().reset();
}

void pickWithKeys(QComboBox* combo, const QString& name) {
    combo->setFocus();
    // The entry above (none above the first), then one key down.
    const int target = combo->findText(name);
    QVERIFY2(target >= 0, qPrintable(name));
    // For the first entry this sets -1, no selection, so the Down key lands on entry 0; either way
    // the final change comes from a key event as it would from a user.
    combo->setCurrentIndex(target - 1);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), name);
}

void pickClub(Main& main, const QString& name) {
    pickWithKeys(child<QComboBox>(main, "Combo1"), name);
}

void pickPlayer(Main& main, const QString& name) {
    // The player box sits on tab 1, which is made current before the key press reaches it.
    child<QTabWidget>(main, "SSTab1")->setCurrentIndex(1);
    pickWithKeys(child<QComboBox>(main, "Combo2"), name);
}

Main& showClub(const QString& club) {
    Main& main = Main::instance();
    main.show();
    pickClub(main, club);
    return main;
}

QStringList rowTexts(const QTreeView* view, int row) {
    QStringList texts;
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        texts.append(view->model()->index(row, c).data().toString());
    }
    return texts;
}

QStringList headers(const QTreeView* view) {
    QStringList texts;
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        texts.append(view->model()->headerData(c, Qt::Horizontal).toString());
    }
    return texts;
}

void doubleClickAt(QAbstractItemView* view, const QPoint& at) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

void doubleClickRow(QTreeView* view, int row) {
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    doubleClickAt(view, view->visualRect(index).center());
}

// Compares the "code" value in column 0's Qt::UserRole map, not the shown text, row by row from
// the top.
int resultRow(const QTreeView* view, qint32 code) {
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        const QVariantMap value = view->model()->index(r, 0).data(Qt::UserRole).toMap();
        if (value.value("code").toInt() == code)
            return r;
    }
    return -1;
}

void openMatch(Main& main, qint32 code) {
    auto* results = child<QTreeView>(main, "CommonView");
    const int row = resultRow(results, code);
    // Fails with the code in the message when no row carries it; the HeadView check shows the
    // double-click opened the details.
    QVERIFY2(row >= 0, qPrintable(QString::number(code)));
    doubleClickRow(results, row);
    QVERIFY(child<QTreeView>(main, "HeadView")->isVisible());
}

namespace {

// What an entry or a cell keeps either side of its text.
int textMargins(const QWidget* view) {
    // The focus frame's horizontal margin plus one pixel on each side; for a margin of 2 this
    // gives 6.
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
}

}  // namespace

QStringList boxEntries(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) {
        list.append(box->itemText(i));
    }
    return list;
}

QStringList boxEntries(const QWidget& window, const QString& name) {
    return boxEntries(child<QComboBox>(window, name));
}

void openList(QComboBox* box) {
    // The arrow stands at the box's right end.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
}

QString firstEntryCutShort(QComboBox* box) {
    openList(box);
    QAbstractItemView* list = box->view();
    if (!list->isVisible()) {
        // Returned instead of an empty string so that a list that never opened cannot pass as one
        // where everything fits.
        return QStringLiteral("(the list did not open)");
    }
    // The list lays its entries out, and shows its scroll bar, once the events have run.
    QCoreApplication::processEvents();
    const QFontMetricsF metrics(list->font());
    QString cut;
    for (int i = 0; i < box->count() && cut.isEmpty(); ++i) {
        // The width is rounded up before the margins are added, and the entry counts as cut only
        // when it is strictly wider than the viewport; the loop stops at the first such entry.
        if (std::ceil(metrics.horizontalAdvance(box->itemText(i))) + textMargins(list) >
            list->viewport()->width()) {
            cut = box->itemText(i);
        }
    }
    box->hidePopup();
    return cut;
}

QPixmap grabWithList(QWidget& window, QComboBox* box) {
    openList(box);
    QCoreApplication::processEvents();
    // The open list is a separate top-level window, so window.grab() leaves it out; it is grabbed
    // apart and painted at its screen place mapped into the window's coordinates.
    QWidget* popup = box->view()->window();
    QPixmap shot = window.grab();
    {
        // Scoped so the painter ends before the pixmap is returned.
        QPainter painter(&shot);
        painter.drawPixmap(window.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    }
    box->hidePopup();
    return shot;
}

QStringList columnsCutShort(const QTreeView* view) {
    const QAbstractItemModel* model = view->model();
    const QFontMetricsF cells(view->font());
    const QFontMetricsF header(view->header()->font());
    // The header margin counts once on each side of the title.
    const int headerMargins =
        2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view->header());
    QStringList cut;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (view->isColumnHidden(c)) {
            continue;
        }
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        qreal needs = header.horizontalAdvance(title) + headerMargins;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString text = model->index(r, c).data().toString();
            // A column needs the widest of its title and every cell's text, each with its own
            // margins.
            needs = std::max(needs, cells.horizontalAdvance(text) + textMargins(view));
        }
        const int end = view->header()->sectionViewportPosition(c) + view->columnWidth(c);
        // Also counted as cut when the column fits its width but its right edge lies past the
        // viewport, out of view.
        if (needs > view->columnWidth(c) || end > view->viewport()->width()) {
            cut.append(title);
        }
    }
    return cut;
}

QString firstValue(const QString& path, const QString& sql) {
    const auto db = platform::SqlDatabase::openReadOnly(path);
    if (!db) {
        return {};
    }
    platform::SqlStatement query = db->run(sql);
    // Only column 0 of the first row is read; a database that does not open and a query with no
    // rows both give an empty string.
    return query.next() ? query.value(0).toString() : QString();
}

}  // namespace viewerwindow
