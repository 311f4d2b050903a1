/*
 * Builds the one-to-one dialog once and lets it be reopened. Form_Load lays out a read-only player
 * line, eleven radio buttons in one group with ids 0 to 10, and OK and Cancel. Open records the
 * player and shows the window. OK passes the checked id and that player to GiveOneToOne and hides
 * the dialog only when TakeOutcome accepts the result. The group keeps its choice and the stored
 * player between openings.
 */
#include "client/squad/forms/OneToOne.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/squad/SquadOrders.h"
#include "client/squad/forms/SquadDialogs.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"

OneToOne& OneToOne::instance() {
    return platform::formInstance<OneToOne>();
}

void OneToOne::Form_Load() {
    RunFormLoadStep(*this);
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral(" Please enter the One to One instruction"));
    // The height leaves 840 twips above the options, 360 for each of the eleven and 240 below: 840
    // + 3960 + 240 = 5040 twips.
    resize(platform::twipsToPixels(6600), platform::twipsToPixels(840 + 360 * 11 + 240));

    txtOnePlayer = new QLineEdit(this);
    txtOnePlayer->setObjectName(QStringLiteral("txtOnePlayer"));
    txtOnePlayer->setReadOnly(true);
    txtOnePlayer->setGeometry(TwipsRect(240, 240, 4215, 315));

    const QStringList captions = {
        QStringLiteral("Money talks"),       QStringLiteral("Learn to blend"),
        QStringLiteral("Position change"),   QStringLiteral("Special skill"),
        QStringLiteral("Spot potential"),    QStringLiteral("Drop player to reserves"),
        QStringLiteral("Why unhappy ?"),     QStringLiteral("Raise aggression"),
        QStringLiteral("Lower aggression"),  QStringLiteral("Rig suspension"),
        QStringLiteral("Rousing team talk"),
    };
    options_ = new QButtonGroup(this);
    // Each button's group id is its index, the number OK passes on. Each button sits 360 twips
    // below the one before, starting at 840.
    for (std::size_t i = 0; i < OneToOneOption.size(); ++i) {
        const int n = static_cast<int>(i);
        OneToOneOption[i] = new QRadioButton(captions.at(n), this);
        OneToOneOption[i]->setObjectName(QStringLiteral("OneToOneOption_") + QString::number(n));
        OneToOneOption[i]->setGeometry(TwipsRect(480, 840 + 360 * n, 3735, 375));
        options_->addButton(OneToOneOption[i], n);
    }

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(TwipsRect(5160, 120, 1215, 615));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(TwipsRect(5160, 960, 1215, 615));

    connect(options_, &QButtonGroup::idClicked, this, &OneToOne::OneToOneOption_Click);
    connect(OKButton, &QPushButton::clicked, this, &OneToOne::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &OneToOne::CancelButton_Click);
}

void OneToOne::Open(const QString& player) {
    player_ = player;
    // An empty name shows a placeholder, but the empty name is still what OK passes on.
    txtOnePlayer->setText(player.isEmpty() ? QStringLiteral("No Player Selected")
                                           : QStringLiteral("One To One : ") + player);
    show();
    raise();
    activateWindow();
}

// The chosen instruction is marked in bold as well as by its button.
void OneToOne::OneToOneOption_Click(int Index) {
    // Every button is restyled, so the previous choice loses its bold.
    for (std::size_t i = 0; i < OneToOneOption.size(); ++i) {
        QFont font = OneToOneOption[i]->font();
        font.setBold(static_cast<int>(i) == Index);
        OneToOneOption[i]->setFont(font);
    }
}

void OneToOne::OKButton_Click() {
    if (!state().hasCurrentClub()) {
        return;
    }
    // checkedId is -1 while no instruction is chosen. When TakeOutcome reports failure the dialog
    // stays open and keeps the choice for another try.
    if (TakeOutcome(GiveOneToOne(state().currentClub(), options_->checkedId(), player_), this)) {
        hide();
    }
}

void OneToOne::CancelButton_Click() {
    hide();
}
