/*
 * Builds the player action dialog once and reuses it for three moves. Form_Load lays out the
 * instruction, the amount and contract boxes with spinners, and a club list. Open stores the mode
 * and player, rewrites the instruction and shows only the controls the mode needs, resizing the
 * window for a sale or a secret listing. OK copies every box and the chosen club into a DialogMove
 * for GiveDialogMove and hides the dialog only when TakeOutcome accepts it.
 */
#include "client/squad/forms/PlayerAct.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/squad/SquadOrders.h"
#include "client/squad/forms/OrderLists.h"
#include "client/squad/forms/SquadDialogs.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/UpDown.h"

namespace {

// The width in pixels is fixed from twips by integer division.
constexpr int kWidth = 7800 / platform::kTwipsPerPixel;

// Editable boxes are plain line edits; read-only ones serve as captions.
QLineEdit* box(QWidget* parent, const char* name, const QString& text, const QRect& where,
               bool readOnly) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(where);
    edit->setReadOnly(readOnly);
    if (readOnly) {  // a caption: no frame, on the window's own colour
        edit->setFrame(false);
        edit->setFocusPolicy(Qt::NoFocus);
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Window));
        edit->setPalette(colours);
    }
    return edit;
}

}  // namespace

PlayerAct& PlayerAct::instance() {
    return platform::formInstance<PlayerAct>();
}

void PlayerAct::Form_Load() {
    RunFormLoadStep(*this);
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("  Player Actions"));
    // The window starts at the short height, and Open enlarges it for a sale.
    resize(kWidth, platform::twipsToPixels(2370));

    // The instruction names the player: with a long name it takes a second line, down to just
    // above the figures.
    txtPlayerAct = new QLabel(QStringLiteral(" Player"), this);
    txtPlayerAct->setObjectName(QStringLiteral("txtPlayerAct"));
    txtPlayerAct->setWordWrap(true);
    txtPlayerAct->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtPlayerAct->setGeometry(TwipsRect(120, 240, 6015, 510));
    lblAmount =
        box(this, "lblAmount", QStringLiteral("Amount"), TwipsRect(240, 880, 1400, 315), true);
    txtAmount = box(this, "txtAmount", QStringLiteral("0"), TwipsRect(1680, 840, 1335, 375), false);
    UpAmount = new platform::UpDown(this);
    UpAmount->setObjectName(QStringLiteral("UpAmount"));
    UpAmount->setBuddy(txtAmount);
    // The amount runs from 0 to 9,999,999 in steps of 250,000.
    UpAmount->setRange(0, 9999999);
    UpAmount->setSingleStep(250000);
    UpAmount->setGeometry(TwipsRect(3000, 840, 300, 375));

    lblContract =
        box(this, "lblContract", QStringLiteral("Contract"), TwipsRect(240, 1485, 1400, 315), true);
    txtContract =
        box(this, "txtContract", QStringLiteral("6"), TwipsRect(1680, 1440, 495, 375), false);
    UpContract = new platform::UpDown(this);
    UpContract->setObjectName(QStringLiteral("UpContract"));
    UpContract->setBuddy(txtContract);
    // From its default of 6, the contract steps through 12, 18 and 24.
    UpContract->setRange(6, 24);
    UpContract->setSingleStep(6);
    UpContract->setGeometry(TwipsRect(2160, 1440, 300, 375));

    lblClub = box(this, "lblClub", QStringLiteral("Club to Sell to"),
                  TwipsRect(240, 2040, 1500, 315), true);
    // The club list reaches down to 5925 twips, below the short window's 2370, so it is seen only
    // when Open enlarges the window to 6555 for a sale.
    lvwActionTeams = AddClubExportList(*this, "lvwActionTeams", TwipsRect(1800, 2040, 3255, 3885));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(TwipsRect(6360, 120, 1215, 615));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(TwipsRect(6360, 960, 1215, 615));
    connect(OKButton, &QPushButton::clicked, this, &PlayerAct::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &PlayerAct::CancelButton_Click);
}

void PlayerAct::Open(int mode, const QString& player) {
    mode_ = mode;
    player_ = player;
    // Any mode other than a contract offer or a secret listing gets the sale text and the tall
    // window. A contract offer does not resize, so it keeps whatever height the previous opening
    // left.
    const bool contract = mode == MoveOfferContract;
    const bool club = mode == MoveSellToClub;
    if (contract) {
        txtPlayerAct->setText(QStringLiteral("Offer contract to ") + player +
                              QStringLiteral(". Enter contract length and optional incentive"));
    } else if (mode == MoveSecretList) {
        txtPlayerAct->setText(QStringLiteral("Secretly list ") + player +
                              QStringLiteral(". Enter the amount agreed with the other club"));
        resize(width(), platform::twipsToPixels(2370));
    } else {
        txtPlayerAct->setText(QStringLiteral("Sell ") + player +
                              QStringLiteral(" to another club. Enter amount and club name"));
        resize(width(), platform::twipsToPixels(6555));
    }
    // The contract row shows only for a contract offer and the club list only for a sale. The
    // amount row is always shown.
    for (QWidget* w : {static_cast<QWidget*>(lblContract), static_cast<QWidget*>(txtContract),
                       static_cast<QWidget*>(UpContract)}) {
        w->setVisible(contract);
    }
    lblClub->setVisible(club);
    lvwActionTeams->setVisible(club);
    show();
    raise();
    activateWindow();
}

void PlayerAct::OKButton_Click() {
    if (!state().hasCurrentClub()) {
        return;
    }
    DialogMove move;
    move.mode = mode_;
    move.player = player_;
    move.amount = txtAmount->text();
    move.contract = txtContract->text();
    // With no club chosen, ChosenLine gives an invalid index whose data is empty, so the club is
    // an empty string. Hidden boxes are still read, so their earlier text goes along with every
    // move.
    move.club = ChosenLine(*lvwActionTeams).data().toString();
    // When the move is refused the dialog stays open and keeps the typed figures.
    if (TakeOutcome(GiveDialogMove(state().currentClub(), move), this)) {
        hide();
    }
}

void PlayerAct::CancelButton_Click() {
    hide();
}
