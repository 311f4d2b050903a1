#include "client/reports/forms/TickerForm.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>

#include "client/loading/model/ProgramState.h"
#include "client/orders/GameSettings.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

namespace {
constexpr int kTickerWidth = 100;
}

TickerForm& TickerForm::instance() {
    return platform::formInstance<TickerForm>();
}

void TickerForm::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(QStringLiteral("Weekly reports"));
    txtTicker = new QLineEdit(this);
    txtTicker->setObjectName(QStringLiteral("txtTicker"));
    txtTicker->setReadOnly(true);
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    txtTicker->setFont(mono);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(txtTicker);
    resize(760, 40);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(90);
    connect(Timer1, &QTimer::timeout, this, &TickerForm::Timer1_Timer);
}

void TickerForm::Timer1_Timer() {
    ProgramState& s = state();
    if (s.TickerPos < 1 || s.TickerPos > s.TickerText.size()) {
        s.TickerPos = 1;
    }
    txtTicker->setText(
        s.TickerText.mid(s.TickerPos - 1, kTickerWidth).leftJustified(kTickerWidth, u' '));
    ++s.TickerPos;
}

void TickerForm::StopTicker() {
    Timer1->stop();
}

bool TickerForm::TickerRunning() const {
    return Timer1->isActive();
}

void TickerForm::StartTicker() {
    state().TickerPos = 0;
    TickerForm& ticker = instance();
    ticker.show();
    ticker.Timer1->start();
}
