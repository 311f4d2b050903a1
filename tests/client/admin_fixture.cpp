/*
 * Drives the administration screen through its widgets on the demo game. startDemoOnAdmin prepares
 * the folder, starts the program and opens the screen; restartProgram starts it again on the same
 * files. clickOn, choose and typeInto act as the manager's mouse and keyboard.
 */
#include "admin_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "client/admin/forms/Admin.h"
#include "client/model/ClientModel.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/TestSupport.h"

bool openAdminFromMenu() {
    auto* button = MainMenu::instance().findChild<QPushButton*>(QStringLiteral("btnAdmin"));
    if (!button) {
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    platform::MessageBoxHook().clear();
    return Admin::instance().isVisible() &&
           QTest::qWaitForWindowExposed(&Admin::instance(), kOutcomeCeilingMs);
}

bool startDemoOnAdmin(const QString& folder, long ashValeBalance) {
    ClientModel::instance().reset();
    if (!placeDemoGame(folder)) {
        return false;
    }
    // Only a balance of 0 or more edits the squad sheet, written without separators (5000 gives
    // "BALANCE - 5000"); a sheet without the sample text is written back unchanged.
    if (ashValeBalance >= 0) {
        const QString sheet = folder + QStringLiteral("/Squadsheets/ASHVSQUA.TXT");
        QByteArray bytes = readTestFile(sheet);
        bytes.replace("BALANCE - 1,234,567", "BALANCE - " + QByteArray::number(ashValeBalance));
        if (!writeTestFile(sheet, bytes)) {
            return false;
        }
    }
    return MainMenu::instance().StartUp() && openAdminFromMenu();
}

bool restartProgram() {
    // Deferred deletions are flushed before and after unloading, so objects deleted by either step
    // are gone before the model is reset and the program starts again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ClientModel::instance().reset();
    return MainMenu::instance().StartUp();
}

void clickOn(QAbstractButton* button) {
    // The click lands 8 pixels in from the left at mid-height, not at the centre where QTest
    // clicks by default.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

bool choose(QComboBox* list, const QString& text) {
    const int row = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0) {
        return false;
    }
    // The list opened, the arrow keys to the line, Enter.
    list->showPopup();
    QAbstractItemView* view = list->view();
    // Without a current row the arrow keys start from Home; a key that no longer moves the row
    // ends the loop, and the final comparison reports whether the line was reached.
    if (!view->currentIndex().isValid()) {
        QTest::keyClick(view, Qt::Key_Home);
    }
    while (view->currentIndex().row() != row) {
        const int before = view->currentIndex().row();
        QTest::keyClick(view, before < row ? Qt::Key_Down : Qt::Key_Up);
        if (view->currentIndex().row() == before) {
            break;  // stuck
        }
    }
    QTest::keyClick(view, Qt::Key_Return);
    list->hidePopup();
    return list->currentIndex() == row;
}

void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}
