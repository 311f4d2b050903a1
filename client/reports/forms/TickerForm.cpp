/*
 * Scrolls the program state's ticker text through a one-line read-only box. StartTicker shows the
 * form and starts its 90 ms timer, and each tick writes the 100 characters of the text that begin
 * at the shared TickerPos, then moves the position on by one. The position is kept in the program
 * state, not in the form, so StartTicker and the tick both read and reset the same value.
 */
#include "client/reports/forms/TickerForm.h"

#include <QLineEdit>

#include "client/model/ProgramState.h"
#include "client/reports/forms/TwipsPlacing.h"
#include "client/screens/forms/ScreenControls.h"
#include "platform/Clock.h"
#include "platform/gui/FormRegistry.h"

namespace {
// The visible window in characters; a shorter remainder is padded with spaces to this width.
constexpr int kTickerWidth = 100;
}

TickerForm& TickerForm::instance() {
    return platform::formInstance<TickerForm>();
}

void TickerForm::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(QStringLiteral("Weekly Report"));
    sizeTwips(this, 9870, 570);
    txtTicker = new QLineEdit(this);
    txtTicker->setObjectName(QStringLiteral("txtTicker"));
    txtTicker->setReadOnly(true);
    txtTicker->setFont(screenFont(QStringLiteral("Courier New"), 11.25, true));
    placeTwips(txtTicker, 120, 120, 9615, 315);
    Timer1 = new platform::Timer(90, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &platform::Timer::timeout, this, &TickerForm::Timer1_Timer);
}

void TickerForm::Timer1_Timer() {
    ProgramState& s = state();
    // The position counts past 32,767: a longer text scrolls to its end like any other.
    if (s.TickerPos < 1 || s.TickerPos > s.TickerText.size()) {
        s.TickerPos = 1;
    }
    txtTicker->setText(
        s.TickerText.mid(s.TickerPos - 1, kTickerWidth).leftJustified(kTickerWidth, u' '));
    // Keeps the start of the window in view rather than wherever the cursor last stood.
    txtTicker->setCursorPosition(0);
    ++s.TickerPos;
    txtTicker->repaint();
}

void TickerForm::StopTicker() {
    Timer1->stop();
}

bool TickerForm::TickerRunning() const {
    return Timer1->isEnabled();
}

void TickerForm::StartTicker() {
    // Zero is out of range, so the first tick resets it to 1 and the text starts from its first
    // character.
    state().TickerPos = 0;
    TickerForm& ticker = instance();
    ticker.show();
    ticker.Timer1->start();
}
