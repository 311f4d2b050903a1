#include "viewer_window_fixture.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include "platform/SqlDatabase.h"
#include "platform/gui/FormRegistry.h"
#include "support/TestSupport.h"
#include "viewer/clubs/ViewerModel.h"
#include "viewer/clubs/forms/Main.h"

namespace viewerwindow {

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
    combo->setCurrentIndex(target - 1);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), name);
}

void pickClub(Main& main, const QString& name) {
    pickWithKeys(child<QComboBox>(main, "Combo1"), name);
}

void pickPlayer(Main& main, const QString& name) {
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
    QVERIFY2(row >= 0, qPrintable(QString::number(code)));
    doubleClickRow(results, row);
    QVERIFY(child<QTreeView>(main, "HeadView")->isVisible());
}

QString firstValue(const QString& path, const QString& sql) {
    const auto db = platform::SqlDatabase::openReadOnly(path);
    if (!db) {
        return {};
    }
    platform::SqlStatement query = db->run(sql);
    return query.next() ? query.value(0).toString() : QString();
}

}  // namespace viewerwindow
