// The client as client/main.cpp starts it, for the tests of its ends from outside: once the main
// menu is up, the manager moves the betting choice on with the keyboard (unless started with
// --unchanged), and the program says "ready" and the bet now on stdout, then runs as the client
// does until it ends. With --at-save-question the manager then presses "Exit Program", and the
// program says "ready" once the "Save Changes ?" box waits for his answer. With --in-auto-turn he
// opens "Auto Turn" and presses "Run Auto Turn", answers Yes to the run's first question, and the
// program says "ready" once its second question waits. With --database-held-in-auto-turn he chooses
// "By Best Blend" before he presses "Run Auto Turn"; at the run's first question another connection
// takes the statistics database and holds it to the end, every question is answered Yes, and once
// the box that says the run stopped is answered OK the program says "ready". With --at-save-warning
// a team sheet of Ash Vale's has a place left empty, the preferences warn of it as the orders are
// saved, and the manager presses "Save Orderform": the program says "ready" once the warning waits.
// With --at-bid-warning (or --at-loan-warning) he opens "Scouting" and "Search", finds P Quinn of
// Kingsmoor Rovers, a managed club, by his name, clicks his row and presses "Bid" (or "Loan"): the
// program says "ready" once the warning that the player is from a managed team waits. With
// --week-held-back the start's box that says the week is held back is answered first, and with
// --second-club the manager chooses the second club before he moves its bet. With
// --arrow-after-save he opens "Fixtures", presses "Save Orderform" and "View Pitch Grid", and gives
// Sam Pryor (marker 3, slot 4) a movement arrow to B3: a right click on his marker, "Add Movement
// Arrow" and a click on the pitch; the program then says "ready". With --load-turn-again he
// presses "Load Turn" and OK in its dialog, whose archives (chosen in the preferences) are of the
// week loaded; each box that comes up is said on stdout ("box", its title, "|" and its text, line
// ends written as \n) and answered OK, and the program says "ready" and the bet the main menu
// shows once the reload is done; with --at-load-box too, the first box is left waiting, and the
// program says "ready" and the bet it moved once that box is up.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <cstdio>
#include <functional>
#include <memory>

#include "client/autoturn/forms/AutoTurn.h"
#include "client/matchorders/forms/Fixt.h"
#include "client/matchorders/forms/PitchGrid.h"
#include "client/model/PrefsRec.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrdersHeldAside.h"
#include "client/shell/forms/LoadTurn.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/forms/Scout.h"
#include "client/squad/forms/SearchResults.h"
#include "support/DatabaseHold.h"

namespace {

// Hands each message box that comes up, in turn, to the next of its steps, once the box's own
// event loop runs: the step may answer it, or leave it waiting.
class EachBox : public QObject {
public:
    using Step = std::function<void(QMessageBox& box)>;
    explicit EachBox(QList<Step> steps) : steps_(std::move(steps)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() == QEvent::Show && box && !steps_.isEmpty()) {
            // Queued: the box is shown before its event loop starts, and an answer given now
            // would end no loop.
            QMetaObject::invokeMethod(
                box, [step = steps_.takeFirst(), box] { step(*box); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QList<Step> steps_;
};

// Clicks the control named `name` of `form`; false when it has none.
bool click(QWidget& form, const char* name) {
    auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button) {
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// The player search finds `player` by his name and his row is clicked; false when the search
// window or his row is missing.
bool clickSearchedPlayer(const QString& player) {
    if (!click(MainMenu::instance(), "BtnScouting") || !click(Scout::instance(), "Command1")) {
        return false;
    }
    SearchResults& search = SearchResults::instance();
    auto* name = search.findChild<QLineEdit*>(QStringLiteral("txtPlayerSearch"));
    auto* results = search.findChild<QTreeView*>(QStringLiteral("lvwScoutPlayers"));
    if (!name || !results) {
        return false;
    }
    QTest::keyClicks(name, player);
    if (!click(search, "btnSearch")) {
        return false;
    }
    const QAbstractItemModel& rows = *results->model();
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex found = rows.index(row, 1);  // the "Name" column
        if (found.data().toString() == player) {
            QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                              results->visualRect(found).center());
            return true;
        }
    }
    return false;
}

// After a save, outfield marker `marker` of the pitch grid's fixture is given an arrow to the
// pitch's point `end` (pixels) with the mouse; false when a step found no control.
bool arrowAfterSave(int marker, const QPoint& end) {
    if (!click(MainMenu::instance(), "BtnFixtures") || !click(Fixt::instance(), "Command2") ||
        !click(Fixt::instance(), "Command1")) {
        return false;
    }
    PitchGrid& grid = PitchGrid::instance();
    auto* picture = grid.findChild<QLabel*>(QStringLiteral("PlayerPic_%1").arg(marker));
    auto* pitch = grid.findChild<QWidget*>(QStringLiteral("PicPitch"));
    auto* menu = grid.findChild<QMenu*>(QStringLiteral("ArrowMenu"));
    QAction* add = menu ? menu->findChild<QAction*>(QStringLiteral("AddArrow")) : nullptr;
    if (!picture || !pitch || !add) {
        return false;
    }
    QTest::mousePress(picture, Qt::RightButton, {}, {5, 5});
    QTest::mouseRelease(picture, Qt::RightButton, {}, {5, 5});
    if (!QTest::qWaitForWindowExposed(menu)) {
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(add).center());
    QTest::mouseClick(pitch, Qt::LeftButton, {}, end);
    return true;
}

// The market order button the arguments ask to press at a managed club's player, or none.
const char* marketOrder(const QStringList& arguments) {
    if (arguments.contains(QStringLiteral("--at-bid-warning"))) {
        return "cmdBid";
    }
    if (arguments.contains(QStringLiteral("--at-loan-warning"))) {
        return "cmdLoan";
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orderform"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QCoreApplication::arguments();
    {
        QList<EachBox::Step> steps;
        if (arguments.contains(QStringLiteral("--week-held-back"))) {
            steps << [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); };
        }
        const EachBox boxes(steps);
        if (!MainMenu::instance().StartUp()) {
            return 1;
        }
    }
    const OutsideEndsHoldOrders outsideEnds;

    QString bet;
    if (!arguments.contains(QStringLiteral("--unchanged"))) {
        if (arguments.contains(QStringLiteral("--second-club"))) {
            auto* clubs = MainMenu::instance().findChild<QComboBox*>(QStringLiteral("TeamList"));
            if (!clubs || clubs->count() < 2) {
                return 2;
            }
            clubs->setFocus();
            QTest::keyClick(clubs, Qt::Key_Down);
        }
        auto* list = MainMenu::instance().findChild<QComboBox*>(QStringLiteral("ComboBet"));
        if (!list) {
            return 2;
        }
        list->setFocus();
        QTest::keyClick(list, list->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
        bet = list->currentText();
    }
    // Another program's hold on the statistics database, kept to the end once taken.
    std::unique_ptr<DatabaseHold> hold;
    const auto sayReady = [&bet] {
        std::printf("ready %s\n", bet.toUtf8().constData());
        std::fflush(stdout);
    };
    // Each click below returns only once its box is answered: the steps run inside it.
    if (arguments.contains(QStringLiteral("--at-save-question"))) {
        const EachBox boxes({[sayReady](QMessageBox&) { sayReady(); }});
        if (!click(MainMenu::instance(), "btnQuit")) {
            return 2;
        }
    } else if (arguments.contains(QStringLiteral("--at-save-warning"))) {
        ClubRec& ash = state().ManagedClubs[0];
        ash.fixture(1).Slots[5].Label.clear();
        Prefs().WarnInc = 0;
        const QString warning = QStringLiteral("Warning of incomplete orderform");
        const EachBox boxes({[warning, sayReady](QMessageBox& box) {
            if (box.windowTitle() == warning) {
                sayReady();
            }
        }});
        if (!click(MainMenu::instance(), "Command2")) {
            return 2;
        }
    } else if (const char* order = marketOrder(arguments)) {
        const QString warning = QStringLiteral("Careful. This player is from a managed team");
        const EachBox boxes({[warning, sayReady](QMessageBox& box) {
            if (box.text() == warning) {
                sayReady();
            }
        }});
        if (!clickSearchedPlayer(QStringLiteral("P Quinn")) ||
            !click(SearchResults::instance(), order)) {
            return 2;
        }
    } else if (arguments.contains(QStringLiteral("--arrow-after-save"))) {
        // B3, 4200 by 3840 twips.
        if (!arrowAfterSave(3, QPoint(280, 256))) {
            return 2;
        }
        sayReady();
    } else if (arguments.contains(QStringLiteral("--load-turn-again"))) {
        const auto tell = [](QMessageBox& box) {
            QString text = box.text();
            text.replace(u'\n', QStringLiteral("\\n"));
            std::printf("box %s|%s\n", box.windowTitle().toUtf8().constData(),
                        text.toUtf8().constData());
            std::fflush(stdout);
        };
        // More than the load shows.
        QList<EachBox::Step> steps(8, [tell](QMessageBox& box) {
            tell(box);
            if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
                ok->click();
            } else {
                box.buttons().first()->click();
            }
        });
        if (arguments.contains(QStringLiteral("--at-load-box"))) {
            steps[0] = [tell, sayReady](QMessageBox& box) {
                tell(box);
                sayReady();
            };
        }
        const EachBox boxes(steps);
        if (!click(MainMenu::instance(), "BtnLoadTurn") ||
            !click(LoadTurn::instance(), "OKButton")) {
            return 2;
        }
        bet = MainMenu::instance().findChild<QComboBox*>(QStringLiteral("ComboBet"))->currentText();
        sayReady();
    } else if (arguments.contains(QStringLiteral("--in-auto-turn"))) {
        const QString question = QStringLiteral("Contract Renewal Warning");
        const EachBox boxes({[question](QMessageBox& box) {
                                 if (box.windowTitle() == question) {
                                     box.button(QMessageBox::Yes)->click();
                                 }
                             },
                             [question, sayReady](QMessageBox& box) {
                                 if (box.windowTitle() == question) {
                                     sayReady();
                                 }
                             }});
        if (!click(MainMenu::instance(), "btnAuto") || !click(AutoTurn::instance(), "Go")) {
            return 2;
        }
    } else if (arguments.contains(QStringLiteral("--database-held-in-auto-turn"))) {
        const QString question = QStringLiteral("Contract Renewal Warning");
        bool stopped = false;
        const EachBox::Step answer = [&](QMessageBox& box) {
            if (box.windowTitle() == question) {
                if (!hold) {
                    hold = std::make_unique<DatabaseHold>(QDir::current().filePath("main.mdb"));
                }
                box.button(QMessageBox::Yes)->click();
                return;
            }
            stopped = box.windowTitle() == u"Auto Turn";
            box.buttons().first()->click();
        };
        // More than the run asks.
        const EachBox boxes(QList<EachBox::Step>(32, answer));
        if (!click(MainMenu::instance(), "btnAuto") || !click(AutoTurn::instance(), "optPick_3") ||
            !click(AutoTurn::instance(), "Go")) {
            return 2;
        }
        if (!hold || !hold->holding() || !stopped) {
            return 3;
        }
        sayReady();
    } else {
        sayReady();
    }
    return app.exec();
}
