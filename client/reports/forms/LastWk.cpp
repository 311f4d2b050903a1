/*
 * Builds the Last Week screen: seven read-only text panels with headings, the Save, Send and Main
 * Menu buttons, and the club list, all placed in twips. Form_Load creates and wires the controls,
 * then fills the panels once and again on every ordersChanged signal from the client model.
 * ShowLastWeekSummary always clears all seven panels first, so a club without a summary shows
 * empty panels rather than the previous club's text. Picking a club in the list switches to it
 * only when the user made the choice.
 */
#include "client/reports/forms/LastWk.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/OrderformWriter.h"
#include "client/reports/LastWeekSummary.h"
#include "client/reports/forms/TwipsPlacing.h"
#include "client/screens/forms/MainMenuAccess.h"
#include "client/screens/forms/ScreenControls.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"

LastWk& LastWk::instance() {
    return platform::formInstance<LastWk>();
}

namespace {

// A panel in twips, with its heading: a one-line box 360 twips above it.
QPlainTextEdit* panel(QWidget* parent, const QString& name, const QString& caption, int left,
                      int top, int width, int height) {
    auto* heading = new QLabel(caption, parent);
    heading->setObjectName(QStringLiteral("lbl") + name);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(screenFont(QStringLiteral("Arial"), 8.25, true));
    heading->setStyleSheet(
        QStringLiteral("background: white; border: 1px solid #808080; padding-left: 3px"));
    // The heading ends 75 twips above the box and is always 2400 wide and 285 high, whatever the
    // box's width; for example, the Coaching box at top 1680 puts its heading at 1320.
    placeTwips(heading, left, top - 360, 2400, 285);
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(screenFont(QStringLiteral("Arial"), 8.25));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeTwips(box, left, top, width, height);
    return box;
}

// Every button shares top 240 and the size 1815 by 855; only the left edge differs, so the buttons
// sit in one row.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    placeTwips(b, left, 240, 1815, 855);
    return b;
}

// The panels show lines; the text box itself keeps its lines apart with its own breaks.
QString shownText(const QString& panel) {
    QString text = panel;
    // Turning CRLF into LF keeps each report line break to a single break in the box, and chopping
    // only one final break stops the box ending on an empty line: "a\r\nb\r\n" becomes "a\nb".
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
    sizeTwips(this, 11880, 9990);
    Background = AddBackground(*this);
    Command2 = button(this, "Command2", QStringLiteral("Save Orderform"), 120);
    Command3 = button(this, "Command3", QStringLiteral("Send Orderform"), 2040);
    TeamList = AddClubList(*this);
    // Only the width is fixed in twips; the height comes from the combo box's own size hint.
    TeamList->move(platform::twipsToPixels(4065), platform::twipsToPixels(360));
    TeamList->resize(platform::twipsToPixels(3855), TeamList->sizeHint().height());
    BtnReturnToMain = button(this, "BtnReturnToMain", QStringLiteral("Main Menu"), 9960);

    // The first four panels form two columns at left 240 and 5640, and the last three span the
    // full 11415 width; each top (1680, 3240, 4920, 6840, 8640) leaves 360 twips for the heading
    // above it.
    txtCoach =
        panel(this, QStringLiteral("txtCoach"), QStringLiteral("Coaching"), 240, 1680, 4935, 975);
    txtPhysio = panel(this, QStringLiteral("txtPhysio"), QStringLiteral("Physio report"), 5640,
                      1680, 6015, 975);
    txtOne =
        panel(this, QStringLiteral("txtOne"), QStringLiteral("One to One"), 240, 3240, 4935, 1035);
    txtInj = panel(this, QStringLiteral("txtInj"), QStringLiteral("Injury details"), 5640, 3240,
                   6015, 975);
    txtScout =
        panel(this, QStringLiteral("txtScout"), QStringLiteral("Scouting"), 240, 4920, 11415, 1335);
    txtRes = panel(this, QStringLiteral("txtRes"), QStringLiteral("Last Week Results"), 240, 6840,
                   11415, 1215);
    txtOther = panel(this, QStringLiteral("txtOther"), QStringLiteral("Other details"), 240, 8640,
                     11415, 1215);

    // The user's choice only: every selection made by code happens while Filling is set, when the
    // handler returns at once, and adding the first club must not switch to it.
    connect(TeamList, &QComboBox::activated, this, &LastWk::TeamList_Click);
    connect(Command2, &QPushButton::clicked, this, &LastWk::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &LastWk::Command3_Click);
    connect(BtnReturnToMain, &QPushButton::clicked, this, &LastWk::BtnReturnToMain_Click);

    // The signal is connected before the first fill, so no change after loading is missed.
    connect(&clientModel(), &ClientModel::ordersChanged, this, &LastWk::ShowLastWeekSummary);
    ShowLastWeekSummary();
    FollowBackground(*this, Background, kLastWeekBackground);
}

void LastWk::Command2_Click() {
    WriteOrderforms();
}

void LastWk::Command3_Click() {
    SendOrderformsFrom(*this);
}

void LastWk::BtnReturnToMain_Click() {
    ShowMainMenu();
    hide();
}

void LastWk::ShowLastWeekSummary() {
    // This order must match the texts array below, because index k pairs each panel with its text.
    QPlainTextEdit* panels[] = {txtCoach, txtPhysio, txtOne, txtInj, txtScout, txtRes, txtOther};
    for (QPlainTextEdit* panel : panels) {
        panel->clear();
    }
    // With no summary, the return leaves every panel in the cleared state.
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
    // An index of -1 means no row, and it is ignored the same way as a selection made while
    // Filling is set.
    if (state().Filling || index < 0) {
        return;
    }
    SelectClub(index);
}
