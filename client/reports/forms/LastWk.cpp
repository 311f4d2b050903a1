#include "client/reports/forms/LastWk.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "client/loading/model/ClientModel.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/GameSettings.h"
#include "client/orders/LastWeekSummary.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

LastWk& LastWk::instance() {
    return platform::formInstance<LastWk>();
}

namespace {

QPlainTextEdit* panel(QWidget* parent, const QString& name, const QString& caption,
                      const QRect& where) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QStringLiteral("lbl") + name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(where.x(), where.y() - 20, where.width(), 18);
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setGeometry(where);
    return box;
}

// The panels show lines; the text box itself keeps its lines apart with its own breaks.
QString shownText(const QString& panel) {
    QString text = panel;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text;
}

}  // namespace

void LastWk::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Last Week")));
    resize(1000, 690);
    Background = AddBackground(*this);
    TeamList = AddClubList(*this);

    txtCoach =
        panel(this, QStringLiteral("txtCoach"), QStringLiteral("Coaching"), QRect(8, 64, 488, 130));
    txtPhysio = panel(this, QStringLiteral("txtPhysio"), QStringLiteral("Physio report"),
                      QRect(504, 64, 488, 130));
    txtOne = panel(this, QStringLiteral("txtOne"), QStringLiteral("One to One"),
                   QRect(8, 222, 488, 100));
    txtInj = panel(this, QStringLiteral("txtInj"), QStringLiteral("Injury details"),
                   QRect(504, 222, 488, 100));
    txtScout = panel(this, QStringLiteral("txtScout"), QStringLiteral("Scouting"),
                     QRect(8, 350, 488, 150));
    txtRes = panel(this, QStringLiteral("txtRes"), QStringLiteral("Last Week Results"),
                   QRect(504, 350, 488, 330));
    txtOther = panel(this, QStringLiteral("txtOther"), QStringLiteral("Other details"),
                     QRect(8, 528, 488, 152));

    // The user's choice only: every selection made by code happens while Filling is set, when the
    // handler returns at once, and adding the first club must not switch to it.
    connect(TeamList, &QComboBox::activated, this, &LastWk::TeamList_Click);

    connect(&clientModel(), &ClientModel::ordersChanged, this, &LastWk::ShowLastWeekSummary);
    ShowLastWeekSummary();
    FollowBackground(*this, Background, kLastWeekBackground);
}

void LastWk::ShowLastWeekSummary() {
    QPlainTextEdit* panels[] = {txtCoach, txtPhysio, txtOne, txtInj, txtScout, txtRes, txtOther};
    for (QPlainTextEdit* panel : panels) {
        panel->clear();
    }
    const std::optional<LastWeekPanels> p = CurrentClubLastWeek();
    if (!p) {
        return;
    }
    const QString* texts[] = {&p->Coach, &p->Physio, &p->One,  &p->Inj,
                              &p->Scout, &p->Res,    &p->Other};
    for (int k = 0; k < 7; ++k) {
        panels[k]->setPlainText(shownText(*texts[k]));
    }
}

void LastWk::TeamList_Click(int index) {
    if (state().Filling || index < 0) {
        return;
    }
    SelectClub(index);
}
