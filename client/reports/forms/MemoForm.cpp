/*
 * Builds the memo window, a white sheet with its number, To and From lines and the memo text, and
 * decides after each week's load how that week's reports are presented. ShowMemo is the only place
 * that changes the memo on screen: it range-checks n, stores it in weeklyData().MemoShown and sets
 * the buttons, so Previous and Next just step that stored number. PresentWeeklyReports reads the
 * Warnings preference: 1 starts the ticker, 0 uses the memo window when the week has memos, and
 * any other value does nothing.
 */
#include "client/reports/forms/MemoForm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "client/files/GameSettings.h"
#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/reports/forms/TickerForm.h"
#include "client/reports/forms/TwipsPlacing.h"
#include "client/screens/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

MemoForm& MemoForm::instance() {
    return platform::formInstance<MemoForm>();
}

namespace {

// The memo is a sheet of paper: white under every control on it.
void onPaper(QWidget* control) {
    // Window colours the labels and Base colours the text box, so both are set to white; autofill
    // is needed for a label to paint its background at all.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    onPaper(l);
    return l;
}

}  // namespace

void MemoForm::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(QStringLiteral("Weekly Reports"));
    sizeTwips(this, 5280, 6660);
    Label1 = label(this, "Label1", QString(), font());
    // The empty Label1 covers nearly the whole window as the sheet, and it is lowered below so the
    // other controls stay above it.
    placeTwips(Label1, 240, 360, 4815, 5175);
    Label2 = label(this, "Label2", QStringLiteral("MEMO"), screenFont("Arial", 27.75));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    placeTwips(Label2, 2640, 420, 2160, 720);
    MemoNum = label(this, "MemoNum", QString(), screenFont("Arial", 11.25, true));
    placeTwips(MemoNum, 360, 480, 2160, 375);
    To = label(this, "To", QString(), screenFont("Arial", 9.75, true));
    placeTwips(To, 480, 1560, 4095, 315);
    From = label(this, "From", QString(), screenFont("Arial", 9.75, true));
    placeTwips(From, 480, 1920, 4095, 315);
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setReadOnly(true);
    txtMemo->setFrameShape(QFrame::NoFrame);
    txtMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtMemo->setFont(screenFont("Arial", 11.25));
    onPaper(txtMemo);
    placeTwips(txtMemo, 480, 2400, 4335, 2895);
    BtnPrevious = new QPushButton(QStringLiteral("Previous"), this);
    BtnPrevious->setObjectName(QStringLiteral("BtnPrevious"));
    placeTwips(BtnPrevious, 240, 5760, 1215, 735);
    BtnNext = new QPushButton(QStringLiteral("Next"), this);
    BtnNext->setObjectName(QStringLiteral("BtnNext"));
    placeTwips(BtnNext, 3840, 5760, 1215, 735);
    Label1->lower();
    connect(BtnPrevious, &QPushButton::clicked, this, &MemoForm::BtnPrevious_Click);
    connect(BtnNext, &QPushButton::clicked, this, &MemoForm::BtnNext_Click);
    // Made after the load (a week already seen makes it only when it is first shown), it shows
    // the memo the week is at.
    ShowMemo(weeklyData().MemoShown);
}

void MemoForm::ShowMemo(int n) {
    WeeklyData& data = weeklyData();
    // Any n outside 1..MemoCount changes nothing, including every n when the week has no memos, so
    // MemoShown and the button states keep their old values.
    if (n < 1 || n > data.MemoCount()) {
        return;
    }
    data.MemoShown = n;
    const MemoRec& memo = data.memo(n);
    To->setText(QStringLiteral("To: ") + memo.MemoTo);
    From->setText(QStringLiteral("From: ") + memo.MemoFrom);
    txtMemo->setPlainText(memo.MemoText);
    // For n = 2 of 5 this shows "2 of 5" and enables both buttons; n = 1 disables Previous, and n
    // = 5 disables Next.
    MemoNum->setText(QStringLiteral("%1 of %2").arg(n).arg(data.MemoCount()));
    BtnPrevious->setEnabled(n > 1);
    BtnNext->setEnabled(n < data.MemoCount());
}

void MemoForm::BtnPrevious_Click() {
    // At the ends the buttons are already disabled, and even if called, ShowMemo rejects 0 or
    // MemoCount + 1.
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
        // A week already seen shows no memo: the window is made when it is first shown. One made
        // here fills itself with the week's first memo; one that exists is brought to it.
        const bool made = platform::formLoaded<MemoForm>();
        // On the same turn, a window that does not exist yet is not created here; its Form_Load
        // later shows the memo stored in MemoShown.
        if (state().SameTurn && !made) {
            return;
        }
        MemoForm& memo = MemoForm::instance();
        if (made) {
            memo.ShowMemo(1);
        }
        // On the same turn, an existing window is reset to memo 1 but not shown; only a new week
        // shows it.
        if (!state().SameTurn) {
            memo.show();
        }
    }
}
