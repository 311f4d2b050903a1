#include "client/autoturn/forms/AutoTurn.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "client/loading/LoadAllTurnData.h"
#include "client/loading/model/ClientModel.h"
#include "client/orders/GameSettings.h"
#include "client/orders/PreferencesFile.h"
#include "client/shell/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"

namespace {
const QString kAutoPick = QStringLiteral("Auto Pick");
}

AutoTurn& AutoTurn::instance() {
    return platform::formInstance<AutoTurn>();
}

void AutoTurn::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Auto Turn")));
    Background = AddBackground(*this);
    TeamList = AddClubList(*this, ClubListRows::AllTeamsFirst);

    auto helpLabel = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    lblHelp = helpLabel("lblHelp");
    lblSelHelp = helpLabel("lblSelHelp");
    LblAdminHelp = helpLabel("LblAdminHelp");

    PickForm = new QComboBox(this);
    PickForm->setObjectName(QStringLiteral("PickForm"));
    PickForm->addItem(kAutoPick);

    optPickGroup = new QButtonGroup(this);
    const char* methods[] = {"By Total Skill", "By Performance", "By Core Skill", "By Best Blend"};
    for (int i = 0; i < 4; ++i) {
        optPick[i] = new QRadioButton(QString::fromLatin1(methods[i]), this);
        optPick[i]->setObjectName(QStringLiteral("optPick_%1").arg(i));
        optPickGroup->addButton(optPick[i], i);
    }
    optPick[0]->setChecked(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblHelp, 0, 0, 1, 2);
    grid->addWidget(TeamList, 1, 0);
    grid->addWidget(PickForm, 1, 1);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(optPick[i], 2 + i, 0);
    }
    grid->addWidget(lblSelHelp, 2, 1, 4, 1);
    grid->addWidget(LblAdminHelp, 6, 0, 1, 2);

    // The club list's handler also runs while the start-up fills the screens: it only shows
    // what is stored for the row.
    connect(TeamList, &QComboBox::currentIndexChanged, this, &AutoTurn::TeamList_Click);

    lblHelp->setText(AutoTurnHelpText());
    lblSelHelp->setText(AutoTurnSelectionHelpText());
    LblAdminHelp->setText(AutoTurnAdminHelpText());
    connect(&clientModel(), &ClientModel::weekLoaded, this, &AutoTurn::ShowWeek);
    ShowWeek();
    FollowBackground(*this, Background, kAutoTurnBackground);
}

void AutoTurn::ShowWeek() {
    PickForm->setCurrentText(kAutoPick);
    // The best blend reads the statistics database, which a game folder may not have.
    if (state().ClubCount() > 0 && !QFileInfo(Prefs().StatsDbPath).isFile()) {
        QRadioButton* bestBlend = optPick[3];
        bestBlend->setText(QStringLiteral("By Best Blend (Stats DB needed)"));
        bestBlend->setEnabled(false);
    }
    // The club list's own handler shows the settings of its first row afresh.
    TeamList_Click(TeamList->currentIndex());
}

void AutoTurn::TeamList_Click(int index) {
    const AutoTurnSettings& settings = autoTurnSettings();
    if (index < 0 || index >= static_cast<int>(settings.AutoFormation.size())) {
        return;
    }
    const QString& formation = settings.AutoFormation[static_cast<size_t>(index)];
    if (formation.isEmpty()) {
        return;
    }
    const int method = settings.AutoPickMethod[static_cast<size_t>(index)];
    if (method >= 0 && method < static_cast<int>(optPick.size())) {
        optPick[static_cast<size_t>(method)]->setChecked(true);
    }
    if (PickForm->findText(formation) < 0) {
        PickForm->addItem(formation);
    }
    PickForm->setCurrentText(formation);
}
