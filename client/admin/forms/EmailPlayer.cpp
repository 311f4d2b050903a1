/*
 * Builds and runs the form where the manager sends or saves one player's details: a bold read-only
 * player line, a help box sized to its text, the recipient list, a box for an extra message and
 * three buttons. Form_Load builds and wires everything once and ties the recipient list to the
 * model's managersLoaded signal, so the list refills whenever the address book arrives.
 * ShowForPlayer names the player, keeps a callback that yields the player's current row, places
 * the form beside its opener and shows it. Both action buttons go through CreateDetails, which
 * fills DetailsText or shows why it cannot, and the form hides only when the outcome reports it
 * done.
 */
#include "client/admin/forms/EmailPlayer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

#include "client/admin/PlayerDetails.h"
#include "client/files/NewsAndManagers.h"
#include "client/model/ClientModel.h"
#include "client/screens/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"

EmailPlayer& EmailPlayer::instance() {
    return platform::formInstance<EmailPlayer>();
}

void EmailPlayer::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(QStringLiteral(" Email  a players details to another manager"));

    auto* form = new QVBoxLayout(this);
    txtPlayer = new QLineEdit(QStringLiteral(" Player"), this);
    txtPlayer->setObjectName(QStringLiteral("txtPlayer"));
    txtPlayer->setReadOnly(true);
    QFont bold = txtPlayer->font();
    bold.setBold(true);
    txtPlayer->setFont(bold);
    form->addWidget(txtPlayer);

    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    txtHelp->setPlainText(EmailPlayerHelpText());
    // The three lines whole, without scroll bars.
    txtHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics = txtHelp->fontMetrics();
    // Room for the frame, the document margin and 4 pixels more on each side, doubled for the two
    // sides; the same sum is added to the height.
    const int margins =
        2 * (txtHelp->frameWidth() + static_cast<int>(txtHelp->document()->documentMargin()) + 4);
    int widest = 0;
    // The help text is split at CRLF and its widest line sets the minimum width, e.g. lines of
    // 300, 420 and 380 pixels with margins of 20 give 440.
    for (const QString& line : EmailPlayerHelpText().split(QStringLiteral("\r\n"))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    txtHelp->setMinimumWidth(widest + margins);
    // Exactly three line spacings high; with vertical scrolling off, a longer text shows only its
    // first three lines.
    txtHelp->setFixedHeight(metrics.lineSpacing() * 3 + margins);
    form->addWidget(txtHelp);

    auto* recipient = new QHBoxLayout;
    Text1 = new QLabel(QStringLiteral(" E-mail to "), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    EmailTo = new QComboBox(this);
    EmailTo->setObjectName(QStringLiteral("EmailTo"));
    EmailTo->setMinimumWidth(260);
    recipient->addWidget(Text1);
    recipient->addWidget(EmailTo);
    recipient->addStretch(1);
    form->addLayout(recipient);

    Text3 = new QLabel(QStringLiteral("Type in the below box for any additional message"), this);
    Text3->setObjectName(QStringLiteral("Text3"));
    form->addWidget(Text3);
    EmailText = new QPlainTextEdit(this);
    EmailText->setObjectName(QStringLiteral("EmailText"));
    EmailText->setMinimumHeight(120);
    // Stretch factor 1, so the message box takes any extra height when the form grows.
    form->addWidget(EmailText, 1);

    auto* buttons = new QHBoxLayout;
    btnEmailDetails = new QPushButton(QStringLiteral("Automatically Email Details"), this);
    btnEmailDetails->setObjectName(QStringLiteral("btnEmailDetails"));
    btnSaveDetails = new QPushButton(QStringLiteral("Save Details  (Email Manually)"), this);
    btnSaveDetails->setObjectName(QStringLiteral("btnSaveDetails"));
    btnClose = new QPushButton(QStringLiteral("Return to previous screen"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    for (QPushButton* button : {btnEmailDetails, btnSaveDetails, btnClose}) {
        button->setMinimumHeight(32);
        buttons->addWidget(button);
    }
    form->addLayout(buttons);

    connect(btnEmailDetails, &QPushButton::clicked, this, &EmailPlayer::btnEmailDetails_Click);
    connect(btnSaveDetails, &QPushButton::clicked, this, &EmailPlayer::btnSaveDetails_Click);
    connect(btnClose, &QPushButton::clicked, this, &EmailPlayer::btnClose_Click);
    // Whenever the model reports the managers loaded the list is rebuilt, so a form built before
    // the address book was read catches up.
    connect(&clientModel(), &ClientModel::managersLoaded, this, &EmailPlayer::ShowRecipients);
    ShowRecipients();
}

void EmailPlayer::ShowRecipients() {
    // Clearing first means a reload never doubles the lines; without the address book the list
    // stays empty.
    EmailTo->clear();
    const WeeklyData& data = weeklyData();
    if (!data.HasManagerBook) {
        return;
    }
    EmailTo->addItem(AllManagersText());
    for (const ManagerRec& manager : data.ManagerBook) {
        EmailTo->addItem(ManagerListName(manager));
    }
    // Qt makes the first line added current, and the first line is every manager: the details
    // go to nobody until the manager picks a recipient.
    EmailTo->setCurrentIndex(-1);
}

void EmailPlayer::ShowForPlayer(const QString& playerName, QWidget* beside,
                                std::function<QString()> currentRow) {
    txtPlayer->setText(playerName);
    // Kept as a function so CreateDetails reads the row at the moment of sending, not at opening;
    // an empty function falls back to the player line's text.
    CurrentRow = std::move(currentRow);
    // Resized before placing, so the width() used below is the form's new width.
    adjustSize();
    if (beside) {
        // To the right of the screen that opened it, or to its left when that leaves the
        // desktop.
        const QRect from = beside->frameGeometry();
        QPoint at(from.right() + 8, from.top());
        if (const QScreen* screen = beside->screen()) {
            if (at.x() + width() > screen->availableGeometry().right()) {
                // Moved to the opener's left, but never past the screen's left edge: an opener
                // spanning x 100 to 900 with a 500-wide form on a screen 0 to 1279 would end at
                // 1408, so x becomes max(0, 100 − 500 − 8) = 0.
                at.setX(std::max(screen->availableGeometry().left(), from.left() - width() - 8));
            }
        }
        move(at);
    }
    show();
    // Raising and activating brings a form that was already shown to the front.
    raise();
    activateWindow();
}

bool EmailPlayer::CreateDetails() {
    const QString row = CurrentRow ? CurrentRow() : txtPlayer->text();
    // The box keeps the manager's line breaks as the file and mail write them.
    QString message = EmailText->toPlainText();
    // The box gives LF line ends and each becomes CRLF, e.g. "a\nb" becomes "a\r\nb".
    message.replace(u'\n', QStringLiteral("\r\n"));
    HandOverOutcome refusal;
    // The global qualifier calls the free function of this name, not this member; on refusal
    // DetailsText keeps its earlier text.
    const std::optional<QString> details = ::CreateDetails(row, message, &refusal);
    if (!details) {
        platform::messageBox(refusal.text, platform::Buttons::Ok, refusal.icon, refusal.title,
                             this);
        return false;
    }
    DetailsText = *details;
    return true;
}

void EmailPlayer::btnEmailDetails_Click() {
    // An empty text means no line is chosen, as ShowRecipients leaves it, or there is no address
    // book; the manager is told and no details are built.
    if (EmailTo->currentText().isEmpty()) {
        const HandOverOutcome none = NoManagerChosen();
        platform::messageBox(none.text, platform::Buttons::Ok, none.icon, none.title, this);
        return;
    }
    if (!CreateDetails()) {
        return;
    }
    const HandOverOutcome outcome = SendPlayerDetails(EmailTo->currentText(), DetailsText);
    platform::messageBox(outcome.text, platform::Buttons::Ok, outcome.icon, outcome.title, this);
    // On failure the form stays open, so the manager can try again without retyping the message.
    if (outcome.done) {
        hide();
    }
}

// Saving needs no recipient, so no recipient check comes first.
void EmailPlayer::btnSaveDetails_Click() {
    if (!CreateDetails()) {
        return;
    }
    const HandOverOutcome outcome = SavePlayerDetails(DetailsText);
    platform::messageBox(outcome.text, platform::Buttons::Ok, outcome.icon, outcome.title, this);
    if (outcome.done) {
        hide();
    }
}

void EmailPlayer::btnClose_Click() {
    hide();
}
