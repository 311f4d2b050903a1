/*
 * Runs the vidiprinter screen. Start loads the week through Vidiprinter from the Weekly folder,
 * fills the competition chooser and starts a 1700 ms clock. Each tick stops the clock and restarts
 * it only once the tick's work is done, so a printed goal holds the clock until its pop-ups have
 * closed one after another and its line has been added. The table and results boxes are redrawn
 * for SelComp on Start, after counted goals, after each printed goal and when the chooser changes.
 * stopForExit is registered as this screen's step before the program exits.
 */
#include "client/reports/forms/Vidi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "client/reports/forms/ReplayPopups.h"
#include "client/reports/forms/TwipsPlacing.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/screens/forms/MainMenuAccess.h"
#include "client/screens/forms/ScreenControls.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/gui/FormRegistry.h"

namespace {
constexpr int kTickMs = 1700;
// Each involving pop-up stays up for 6 seconds.
constexpr int kInvolvingMs = 6000;
// Any later minute is shown as "Injury Time".
constexpr int kLastShownMinute = 90;

// The boxes use a 9-point fixed-pitch font with no wrapping, so that the columns of tables and
// results line up.
QPlainTextEdit* textBox(QWidget* parent, const char* name) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(screenFont(QStringLiteral("Courier New"), 9));
    return box;
}

// Every line ends with a newline, the last one included; an empty list gives empty text.
QString boxText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line + u'\n';
    }
    return text;
}
}  // namespace

Vidi& Vidi::instance() {
    return platform::formInstance<Vidi>();
}

void Vidi::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Vidiprinter")));
    sizeTwips(this, 13200, 9720);

    Scores = textBox(this, "Scores");
    placeTwips(Scores, 120, 120, 12960, 3240);
    btnStart = new QPushButton(QStringLiteral("Start"), this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    placeTwips(btnStart, 120, 3480, 1455, 495);
    btnPause = new QCheckBox(QStringLiteral("Pause"), this);
    btnPause->setObjectName(QStringLiteral("btnPause"));
    placeTwips(btnPause, 1800, 3480, 1200, 495);
    LblTime = new QLabel(QStringLiteral("0 Minutes"), this);
    LblTime->setObjectName(QStringLiteral("LblTime"));
    LblTime->setFont(screenFont(QStringLiteral("Arial"), 12, true));
    LblTime->setAlignment(Qt::AlignCenter);
    placeTwips(LblTime, 3600, 3480, 4200, 495);
    Command1 = new QPushButton(QStringLiteral("Return to main menu"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 10680, 3480, 2400, 495);
    Label2 = new QLabel(QStringLiteral("Select tables / results to view"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    placeTwips(Label2, 120, 4140, 3600, 300);
    CboCountry = new QComboBox(this);
    CboCountry->setObjectName(QStringLiteral("CboCountry"));
    placeTwips(CboCountry, 3720, 4080, 5400, 375);
    txtTable = textBox(this, "txtTable");
    placeTwips(txtTable, 120, 4560, 5880, 5040);
    txtResult = textBox(this, "txtResult");
    placeTwips(txtResult, 6120, 4560, 6960, 5040);
    vidiTimer = new platform::Timer(kTickMs, this);
    vidiTimer->setObjectName(QStringLiteral("vidiTimer"));

    connect(btnStart, &QPushButton::clicked, this, &Vidi::btnStart_Click);
    connect(btnPause, &QCheckBox::toggled, this, &Vidi::btnPause_Click);
    connect(Command1, &QPushButton::clicked, this, &Vidi::Command1_Click);
    connect(CboCountry, &QComboBox::currentIndexChanged, this, &Vidi::CboCountry_Click);
    connect(vidiTimer, &platform::Timer::timeout, this, &Vidi::vidiTimer_Timer);
    // ExitRoutine runs stopForExit when this screen closes the program, before the other windows
    // close.
    SetStepsBeforeExit(*this, [this] { stopForExit(); });
}

void Vidi::btnStart_Click() {
    {
        FillingScope filling;
        CboCountry->clear();
    }
    // Variant 1 is shown until a choice is made; the chooser is then left blank at index -1, which
    // CboCountry_Click ignores.
    SelComp = 1;
    btnStart->setEnabled(false);
    LblTime->setText(QStringLiteral("0 minutes"));
    Scores->clear();
    const QList<VidiChoice> choices =
        vidi_.load(platform::programPath(QStringLiteral("Weekly")), gameSettings());
    {
        FillingScope filling;
        for (const VidiChoice& choice : choices) {
            // Each item stores the choice's number as its data, which CboCountry_Click reads back
            // into SelComp.
            CboCountry->addItem(choice.longName, choice.number);
        }
        CboCountry->setCurrentIndex(-1);
    }
    DoTables(SelComp);
    vidiTimer->start();
}

void Vidi::btnPause_Click() {
    vidiTimer->setEnabled(!btnPause->isChecked());
}

void Vidi::CboCountry_Click() {
    // Index changes made while the chooser is being cleared or filled, with state().Filling set,
    // are ignored.
    if (state().Filling || CboCountry->currentIndex() < 0) {
        return;
    }
    SelComp = CboCountry->currentData().toInt();
    DoTables(SelComp);
}

void Vidi::Command1_Click() {
    btnStart->setEnabled(true);
    btnPause->setChecked(false);
    // Nothing is reset here; the next Start reloads the week from the beginning.
    vidiTimer->stop();
    ShowMainMenu();
    hide();
}

// The watch flags, the managed clubs' names and the alert clubs are read again on every tick, so
// preference changes take effect at once.
VidiWatchers Vidi::watchers() const {
    VidiWatchers w;
    w.flags = Prefs().VidiWatch;
    for (const ClubRec& club : state().ManagedClubs) {
        w.managedClubs.append(club.Name);
    }
    for (const QString& alert : Prefs().VidiAlert) {
        w.alertClubs.append(alert);
    }
    return w;
}

void Vidi::vidiTimer_Timer() {
    // Stopped first: the ended and printed paths return without restarting, and a printed goal
    // restarts the clock only from finishPrintedGoal.
    vidiTimer->stop();
    const VidiTick tick = vidi_.tick(watchers());
    if (tick.ended) {
        LblTime->setText(QStringLiteral("All Games Completed"));
        btnStart->setEnabled(true);
        return;
    }
    // For example, minute 45 gives "45 minutes" and minute 91 gives "Injury Time".
    LblTime->setText(tick.minute <= kLastShownMinute ? QStringLiteral("%1 minutes").arg(tick.minute)
                                                     : QStringLiteral("Injury Time"));
    if (tick.printed) {
        // The goal's line is held back until every pop-up for its involving names has closed.
        printing_ = *tick.printed;
        pendingPopups_ = printing_.involving;
        showNextPopup();
        return;
    }
    if (tick.goalsCounted > 0) {
        DoTables(SelComp);
    }
    vidiTimer->start();
}

void Vidi::showNextPopup() {
    // Each showing is a fresh frmSplash2 instance, because the pop-up unloads itself when its
    // timer fires, so closed is connected again for each one. For involving ["A","B"], "INVOLVING
    // A" closes into a second call that shows B, and a third call finds the list empty and prints
    // the goal.
    waitingFor_.clear();
    if (pendingPopups_.isEmpty()) {
        finishPrintedGoal();
        return;
    }
    frmSplash2& popup = frmSplash2::instance();
    popup.SetTimerInterval(kInvolvingMs);
    popup.SetInvolve(QStringLiteral("INVOLVING ") + pendingPopups_.takeFirst());
    waitingFor_ = &popup;
    connect(&popup, &SplashPopup::closed, this, &Vidi::showNextPopup);
    popup.ShowModal();
}

void Vidi::finishPrintedGoal() {
    // Prepended, so that the newest goal stands on top.
    Scores->setPlainText(printing_.line + u'\n' + Scores->toPlainText());
    DoTables(SelComp);
    vidiTimer->start();
}

void Vidi::DoTables(int number) {
    if (VidiTableRows(number) == 0) {
        // When the chooser has no current item, as right after Start, the text names no
        // competition.
        txtTable->setPlainText(QStringLiteral("No Tables for ") + CboCountry->currentText());
    } else if (const auto table = vidi_.tableLines(number)) {
        txtTable->setPlainText(boxText(*table));
    } else {
        // A table no file filled this run: nothing of an earlier run stays on screen.
        txtTable->clear();
    }
    txtResult->setPlainText(boxText(vidi_.resultLines(number)));
}

void Vidi::stopForExit() {
    vidiTimer->stop();
    pendingPopups_.clear();
    if (waitingFor_) {
        // Without this, the pop-up closing below would call showNextPopup again and could restart
        // the clock during the exit.
        disconnect(waitingFor_, nullptr, this, nullptr);
    }
    // Only a frmSplash2 that is currently loaded is closed; when none is loaded, nothing is
    // created.
    if (frmSplash2* popup = platform::formSlot<frmSplash2>()) {
        popup->hide();
        popup->close();
    }
}
