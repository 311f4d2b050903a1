/*
 * Replays a match report row by row at the pace set by the slider, and searches the report for
 * words. Play loads the file into replay_ and starts MatchTime. Each timer tick asks replay_ for
 * one step, whose actions are queued in pending_ and run by runActions. A coloured action appends
 * a row to the single-column grid, while a pop-up is shown and holds the queue through waitingFor_
 * until its closed signal resumes runActions. Pause and Stop only set flags that the next tick
 * reads, and endReplay closes the replay and restores the buttons.
 */
#include "client/reports/forms/Kickscope.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "client/reports/forms/ReplayPopups.h"
#include "client/reports/forms/TwipsPlacing.h"
#include "client/screens/forms/ScreenControls.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "shared/StatsCodeTables.h"

namespace {

// The timer's interval for the first tick, used until the slider or a step changes it.
constexpr int kFirstInterval = 500;
// Where the slider starts: the pace of the first tick before it is moved.
constexpr int kStartSpeed = kReplaySlowest - kFirstInterval;

// A report colour: red in the low byte, then green, then blue.
QColor colourOf(ReplayColour value) {
    // Example: 0x00FF00 gives red 0, green 255 and blue 0; bits above the third byte are ignored.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

// Sets the object name and hands the control back, so each control is created and named in one
// expression.
template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace

Kickscope& Kickscope::instance() {
    return platform::formInstance<Kickscope>();
}

// Builds every control, the layout, the timer and the signal links; Stop and Pause stay disabled
// until Play starts a replay.
void Kickscope::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(QStringLiteral("  Kickscope"));

    Label2 = named(new QLabel(QStringLiteral("Match file:"), this), "Label2");
    txtF = named(new QLineEdit(this), "txtF");
    cmdB = named(new QPushButton(QStringLiteral("Browse"), this), "cmdB");
    cmdView = named(new QPushButton(QStringLiteral("Play"), this), "cmdView");
    cmdStop = named(new QPushButton(QStringLiteral("Stop"), this), "cmdStop");
    chkPause = named(new QCheckBox(QStringLiteral("Pause"), this), "chkPause");
    Label1 = named(new QLabel(QStringLiteral("Speed"), this), "Label1");
    sldSpeed = named(new QSlider(Qt::Horizontal, this), "sldSpeed");
    msfGrid = named(new QTableWidget(0, 1, this), "msfGrid");
    txtSearch = named(new QLineEdit(this), "txtSearch");
    Label3 =
        named(new QLabel(QStringLiteral("(Seperate multiple words with a comma)"), this), "Label3");
    cmdSearch = named(new QPushButton(QStringLiteral("Search"), this), "cmdSearch");
    for (QLabel* label : {Label1, Label2, Label3}) {
        // Plain text keeps the label captions from being read as rich text.
        label->setTextFormat(Qt::PlainText);
    }
    cmdStop->setEnabled(false);
    chkPause->setEnabled(false);
    // The range 0 to kReplaySlowest − 100 keeps the interval set by sldSpeed_Click between
    // kReplaySlowest, at 0, and 100, at the top; the start value gives back 500.
    sldSpeed->setRange(0, kReplaySlowest - 100);
    sldSpeed->setValue(kStartSpeed);
    sldSpeed->setMinimumWidth(220);
    txtSearch->setFont(screenFont(QStringLiteral("Tahoma"), 8.25));

    // A fixed-pitch font, so every character of a row takes the same width.
    msfGrid->setFont(screenFont(QStringLiteral("Courier New"), 9));
    // With the headers hidden and no editing or selection, the grid only shows appended lines, one
    // per row.
    msfGrid->horizontalHeader()->hide();
    msfGrid->verticalHeader()->hide();
    msfGrid->horizontalHeader()->setStretchLastSection(true);
    // Rows are four pixels taller than the font.
    msfGrid->verticalHeader()->setDefaultSectionSize(QFontMetrics(msfGrid->font()).height() + 4);
    msfGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfGrid->setSelectionMode(QAbstractItemView::NoSelection);
    msfGrid->setWordWrap(false);

    auto* page = new QVBoxLayout(this);
    auto* file = new QHBoxLayout;
    file->addWidget(Label2);
    file->addWidget(txtF, 1);
    file->addWidget(cmdB);
    page->addLayout(file);
    auto* play = new QHBoxLayout;
    play->addWidget(cmdView);
    play->addWidget(cmdStop);
    play->addWidget(chkPause);
    play->addSpacing(24);
    play->addWidget(Label1);
    play->addWidget(sldSpeed);
    play->addStretch(1);
    page->addLayout(play);
    page->addWidget(msfGrid, 1);
    auto* search = new QHBoxLayout;
    search->addWidget(txtSearch, 1);
    search->addWidget(Label3);
    search->addWidget(cmdSearch);
    page->addLayout(search);
    resize(840, 600);
    // The single column starts as wide as the form, and the stretched last section keeps it
    // filling the grid.
    msfGrid->setColumnWidth(0, width());

    // The timer is created with the first interval but not started; only Play starts it.
    MatchTime = new platform::Timer(kFirstInterval, this);
    MatchTime->setObjectName(QStringLiteral("MatchTime"));

    connect(cmdB, &QPushButton::clicked, this, &Kickscope::cmdB_Click);
    connect(cmdView, &QPushButton::clicked, this, &Kickscope::cmdView_Click);
    connect(cmdStop, &QPushButton::clicked, this, &Kickscope::cmdStop_Click);
    connect(chkPause, &QCheckBox::toggled, this, &Kickscope::chkPause_Click);
    connect(sldSpeed, &QSlider::valueChanged, this, &Kickscope::sldSpeed_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &Kickscope::cmdSearch_Click);
    connect(MatchTime, &platform::Timer::timeout, this, &Kickscope::MatchTime_Timer);
}

void Kickscope::warn(const QString& text, const QString& title) {
    platform::messageBox(text, platform::Buttons::Ok, platform::Icon::Warning, title, this);
}

void Kickscope::cmdB_Click() {
    const QString path = platform::openFileName(
        this, QStringLiteral("Open"), platform::programPath(QStringLiteral("Squadsheets")),
        QStringLiteral("*.txt"));
    // A cancelled dialog returns an empty path, which leaves the old file name in place.
    if (!path.isEmpty()) {
        txtF->setText(path);
    }
}

void Kickscope::cmdView_Click() {
    // Without a file nothing plays: the dialog opens, and Play must be pressed again.
    if (txtF->text().isEmpty()) {
        warn(QStringLiteral("Please select match file."), QStringLiteral("Stop !!!"));
        cmdB_Click();
        return;
    }
    // A report the replay cannot follow is refused before anything starts.
    const MatchReplay::Check check = replay_.load(txtF->text());
    if (!check.problem.isEmpty()) {
        warn(check.problem, QStringLiteral("Match file not played"));
        return;
    }
    // Play is disabled and Pause and Stop are enabled until endReplay reverses them.
    chkPause->setEnabled(true);
    cmdStop->setEnabled(true);
    cmdView->setEnabled(false);
    // A finished report shows its ending first and waits for the message box before the replay
    // starts.
    if (check.finished) {
        frmRefBlows::instance().ShowEnding(check.ending);
        platform::messageBox(QStringLiteral("Press to start the game"), platform::Buttons::Ok,
                             platform::Icon::Information, QString(), this);
    }
    replay_.start();
    // A Stop that came as the last report ended must not end this replay at its first tick.
    Stopped = false;
    // Actions left from an earlier replay are dropped.
    pending_.clear();
    endAfterActions_ = false;
    Playing = true;
    MatchTime->start();
}

void Kickscope::MatchTime_Timer() {
    // Order of checks: a tick does nothing while not playing, while a pop-up is open or actions
    // wait, or while the replay is closed. Pause and Stop are honoured only before the end, so
    // once the replay is at its end the remaining steps run regardless.
    if (!Playing) {
        return;
    }
    // A step's pop-ups hold the replay: no step starts before the last one has closed.
    if (waitingFor_ || !pending_.empty()) {
        return;
    }
    if (!replay_.isOpen()) {
        return;
    }
    if (Paused && !replay_.atEnd()) {
        return;
    }
    // Stop takes effect here, at the tick after the click, and endReplay(true) resets the play
    // flags.
    if (Stopped && !replay_.atEnd()) {
        endReplay(true);
        return;
    }
    // The step is given the slider position and may hand back a new interval for the timer.
    const MatchReplay::Step step = replay_.step(sldSpeed->value());
    if (step.interval) {
        MatchTime->setInterval(*step.interval);
    }
    // Replaces the queue, so each step's actions run in their order.
    pending_.assign(step.actions.begin(), step.actions.end());
    endAfterActions_ = step.ended;
    runActions();
}

void Kickscope::runActions() {
    // Cleared first, so that once the queue empties the timer's next tick may step again.
    waitingFor_ = nullptr;
    while (!pending_.empty()) {
        const ReplayAction action = pending_.front();
        pending_.pop_front();
        // A pop-up stops the loop: its closed signal calls runActions again, which carries on with
        // the actions after it.
        if (action.popup) {
            SplashPopup& popup = openPopup(*action.popup);
            waitingFor_ = &popup;
            connect(&popup, &SplashPopup::closed, this, &Kickscope::runActions);
            popup.ShowModal();
            return;
        }
        const QColor back = colourOf(action.back);
        const QColor fore = colourOf(action.text);
        addRow(action.row, &back, &fore);
    }
    // The report's end is handled only after its last action, pop-ups included; endReplay(false)
    // leaves Playing, Paused and the Pause box as they are.
    if (endAfterActions_) {
        endAfterActions_ = false;
        endReplay(false);
    }
}

// Each pop-up kind has its own form; half time and full time share frmSplash6, with its caption
// set to match.
SplashPopup& Kickscope::openPopup(ReplayPopup popup) {
    switch (popup) {
        case ReplayPopup::Booking:
            return frmSplash::instance();
        case ReplayPopup::SendingOff:
            return frmSplash1::instance();
        case ReplayPopup::Goal:
            return frmSplash2::instance();
        case ReplayPopup::Corner:
            return frmSplash3::instance();
        case ReplayPopup::Substitution:
            return frmSplash4::instance();
        case ReplayPopup::Analysis:
            return frmSplash5::instance();
        case ReplayPopup::HalfTime:
        case ReplayPopup::FullTime:
            break;
    }
    frmSplash6& time = frmSplash6::instance();
    time.SetTime(popup == ReplayPopup::HalfTime ? QStringLiteral("HALF TIME")
                                                : QStringLiteral("FULL TIME"));
    return time;
}

// Appends one row at the bottom, makes it current and scrolls it to the top of the view; colours
// are set only when both are given.
void Kickscope::addRow(const QString& text, const QColor* back, const QColor* fore) {
    const int row = msfGrid->rowCount();
    msfGrid->insertRow(row);
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (back && fore) {
        item->setBackground(*back);
        item->setForeground(*fore);
    }
    msfGrid->setItem(row, 0, item);
    msfGrid->setCurrentCell(row, 0);
    msfGrid->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

// stopped is true for a user's Stop, which also clears Playing, Stopped and Pause; a natural end
// only closes the replay and resets the buttons.
void Kickscope::endReplay(bool stopped) {
    replay_.close();
    MatchTime->stop();
    chkPause->setEnabled(false);
    cmdStop->setEnabled(false);
    cmdView->setEnabled(true);
    if (stopped) {
        Playing = false;
        Stopped = false;
        chkPause->setChecked(false);
        Paused = false;
    }
}

void Kickscope::chkPause_Click() {
    Paused = chkPause->isChecked();
}

void Kickscope::cmdStop_Click() {
    // Only a flag: MatchTime_Timer ends the replay at its next tick.
    Stopped = true;
}

void Kickscope::sldSpeed_Click() {
    // A higher slider value gives a shorter interval: at kStartSpeed this gives kFirstInterval.
    MatchTime->setInterval(kReplaySlowest - sldSpeed->value());
}

void Kickscope::cmdSearch_Click() {
    // clearContents empties the cells but keeps the rows, so the matches are appended below them.
    msfGrid->clearContents();
    if (msfGrid->rowCount() > 0) {
        msfGrid->setCurrentCell(0, 0);
    }
    msfGrid->scrollToTop();
    if (txtF->text().isEmpty()) {
        warn(QStringLiteral("Please select match file."), QStringLiteral("Stop !!!"));
        cmdB_Click();
        return;
    }
    if (txtSearch->text().isEmpty()) {
        warn(QStringLiteral("Please enter search fields."), QStringLiteral("Stop !!!"));
        txtSearch->setFocus();
        return;
    }
    const auto lines = platform::readLines(txtF->text());
    if (!lines) {
        warn(QStringLiteral("The match file %1 could not be read.").arg(txtF->text()),
             QStringLiteral("Match file not searched"));
        return;
    }
    // The words come from the comma-separated search text, and each line that SearchMatches
    // accepts is added through TrimBlanks without colours.
    const QStringList words = SearchWords(txtSearch->text());
    for (const QString& line : *lines) {
        if (SearchMatches(line, words)) {
            addRow(TrimBlanks(line), nullptr, nullptr);
        }
    }
}

void Kickscope::closeEvent(QCloseEvent* event) {
    // Closing stops the replay and the timer and drops queued actions. The pop-up still awaited is
    // disconnected, so closing it later cannot call runActions on this form.
    event->accept();
    replay_.close();
    MatchTime->stop();
    pending_.clear();
    if (waitingFor_) {
        disconnect(waitingFor_, nullptr, this, nullptr);
    }
    UnloadReplayPopups();
    platform::releaseForm(this);
}
