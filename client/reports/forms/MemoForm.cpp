#include "client/reports/forms/MemoForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "client/loading/model/ClientModel.h"
#include "client/orders/GameSettings.h"
#include "client/orders/PreferencesFile.h"
#include "client/reports/forms/TickerForm.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

MemoForm& MemoForm::instance() {
    return platform::formInstance<MemoForm>();
}

void MemoForm::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(QStringLiteral("Memo"));
    To = new QLabel(this);
    To->setObjectName(QStringLiteral("To"));
    From = new QLabel(this);
    From->setObjectName(QStringLiteral("From"));
    MemoNum = new QLabel(this);
    MemoNum->setObjectName(QStringLiteral("MemoNum"));
    MemoNum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setReadOnly(true);
    BtnPrevious = new QPushButton(QStringLiteral("Previous"), this);
    BtnPrevious->setObjectName(QStringLiteral("BtnPrevious"));
    BtnNext = new QPushButton(QStringLiteral("Next"), this);
    BtnNext->setObjectName(QStringLiteral("BtnNext"));
    for (QLabel* label : {To, From, MemoNum}) {
        label->setTextFormat(Qt::PlainText);
    }
    auto* layout = new QGridLayout(this);
    layout->addWidget(To, 0, 0, 1, 2);
    layout->addWidget(From, 1, 0, 1, 2);
    layout->addWidget(txtMemo, 2, 0, 1, 2);
    layout->addWidget(BtnPrevious, 3, 0);
    layout->addWidget(BtnNext, 3, 1);
    layout->addWidget(MemoNum, 4, 0, 1, 2);
    resize(420, 260);
    connect(BtnPrevious, &QPushButton::clicked, this, &MemoForm::BtnPrevious_Click);
    connect(BtnNext, &QPushButton::clicked, this, &MemoForm::BtnNext_Click);
}

void MemoForm::ShowMemo(int n) {
    WeeklyData& data = weeklyData();
    if (n < 1 || n > data.MemoCount()) {
        return;
    }
    data.MemoShown = n;
    const MemoRec& memo = data.memo(n);
    To->setText(QStringLiteral("To: ") + memo.MemoTo);
    From->setText(QStringLiteral("From: ") + memo.MemoFrom);
    txtMemo->setPlainText(memo.MemoText);
    MemoNum->setText(QStringLiteral("%1 of %2").arg(n).arg(data.MemoCount()));
    BtnPrevious->setEnabled(n > 1);
    BtnNext->setEnabled(n < data.MemoCount());
}

void MemoForm::BtnPrevious_Click() {
    ShowMemo(weeklyData().MemoShown - 1);
}

void MemoForm::BtnNext_Click() {
    ShowMemo(weeklyData().MemoShown + 1);
}

void PresentWeeklyReports() {
    const Integer warnings = Prefs().Warnings;
    if (warnings == 1) {
        TickerForm::StartTicker();
    } else if (warnings == 0 && weeklyData().MemoCount() > 0) {
        MemoForm& memo = MemoForm::instance();
        memo.ShowMemo(1);
        if (!state().SameTurn) {
            memo.show();
        }
    }
}
