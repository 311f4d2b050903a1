/*
 * Builds and runs the automatic-turn screen. Form_Load creates the widgets, lays them out and
 * connects their signals. ShowWeek refreshes the screen at load and whenever the model loads a
 * week. The method radios and the formation list store into the per-row vectors of
 * autoTurnSettings through storeForChosenRows; both skip storing while state().Filling is set, so
 * showing stored choices does not write them back. Go_Click gathers the yes/no choices into
 * AutoTurnOptions and runs RunAutoTurn with the screen's buttons off. Unless the run was already
 * going or the database failed, it then reselects the club, writes the orderforms and reports
 * completion.
 */
#include "client/autoturn/forms/AutoTurn.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "client/autoturn/AutoTurnHelp.h"
#include "client/autoturn/AutoTurnRun.h"
#include "client/files/GameSettings.h"
#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/model/OrderCodes.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/OrderformWriter.h"
#include "client/screens/forms/MainMenuAccess.h"
#include "client/screens/forms/ScreenControls.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/WaitCursor.h"

namespace {

// Row 0 of the formation list. ShowWeek selects it at each load, and storing it records that the
// computer picks the formation.
const QString kAutoPick = QStringLiteral("Auto Pick");

// Every frame paints its own background and carries an object name.
QGroupBox* frame(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAutoFillBackground(true);
    return box;
}

// Help labels show plain text, wrapped, anchored top-left with a 4-pixel margin.
QLabel* helpLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setMargin(4);
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumSize(121, 45);
    return b;
}

// A "Yes" and "No" pair in its own frame, "Yes" chosen.
std::array<QRadioButton*, 2> yesNo(QGroupBox* box, const char* name) {
    // The object names are name_0 for Yes and name_1 for No.
    std::array<QRadioButton*, 2> pair{};
    auto* row = new QHBoxLayout(box);
    const char* captions[] = {"Yes", "No"};
    for (int i = 0; i < 2; ++i) {
        pair[static_cast<size_t>(i)] = new QRadioButton(QString::fromLatin1(captions[i]), box);
        pair[static_cast<size_t>(i)]->setObjectName(
            QStringLiteral("%1_%2").arg(QString::fromLatin1(name), QString::number(i)));
        row->addWidget(pair[static_cast<size_t>(i)]);
    }
    row->addStretch();
    // Checking Yes emits toggled, but Form_Load connects the handlers only later, so this default
    // calls no handler.
    pair[0]->setChecked(true);
    return pair;
}

// Only Yes is read: radio buttons sharing a parent are auto-exclusive, so No is its complement.
bool yesChosen(const std::array<QRadioButton*, 2>& pair) {
    return pair[0]->isChecked();
}

}  // namespace

AutoTurn& AutoTurn::instance() {
    return platform::formInstance<AutoTurn>();
}

void AutoTurn::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(QStringLiteral("Valmora play by email orderform entry : Automatic Turn"));
    Background = AddBackground(*this);

    Command2 = button(this, "Command2", QStringLiteral("Save Orderform"));
    Command3 = button(this, "Command3", QStringLiteral("Send Orderform"));
    BtnReturnToMain = button(this, "BtnReturnToMain", QStringLiteral("Main Menu"));
    Go = button(this, "Go", QStringLiteral("Run Auto Turn"));
    // The run button keeps the 45-pixel height of the other buttons but may stretch in width
    // across the page.
    Go->setFixedHeight(45);

    Frame8 = frame(this, "Frame8", QString());
    lblHelp = helpLabel(Frame8, "lblHelp");
    (new QVBoxLayout(Frame8))->addWidget(lblHelp);

    Frame3 = frame(this, "Frame3", QStringLiteral(" Automatically Pick Team   "));
    optPickTeam = yesNo(Frame3, "optPickTeam");

    // The club list, with the all-teams row first.
    TeamList = AddClubList(*this, ClubListRows::AllTeamsFirst);

    Frame1 = frame(this, "Frame1", QStringLiteral("   Select Team  "));
    auto* methods = new QVBoxLayout(Frame1);
    const char* methodCaptions[] = {"By Total Skill", "By Performance", "By Core Skills",
                                    "By Best Blend"};
    for (int i = 0; i < 4; ++i) {
        optPick[static_cast<size_t>(i)] =
            new QRadioButton(QString::fromLatin1(methodCaptions[i]), Frame1);
        optPick[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optPick_%1").arg(i));
        methods->addWidget(optPick[static_cast<size_t>(i)]);
    }
    // The default method is total skill. Like the Yes defaults, it is checked before any handler
    // is connected.
    optPick[0]->setChecked(true);

    Frame2 = frame(this, "Frame2", QStringLiteral("  Formation "));
    PickForm = new QComboBox(Frame2);
    PickForm->setObjectName(QStringLiteral("PickForm"));
    // Index 0 is Auto Pick and indices 1 to 11 are formations 1 to 11, so a list index past 0
    // equals the formation number.
    PickForm->addItem(kAutoPick);
    for (int number = 1; number <= 11; ++number) {
        PickForm->addItem(FormationName(number));
    }
    (new QVBoxLayout(Frame2))->addWidget(PickForm);

    lblSelHelp = helpLabel(this, "lblSelHelp");
    lblSelHelp->setAutoFillBackground(true);

    Frame4 = frame(this, "Frame4", QStringLiteral("  Automatically Apply Physio Points "));
    optAutoPhysio = yesNo(Frame4, "optAutoPhysio");
    Frame5 = frame(this, "Frame5", QStringLiteral("  Warn me of Contracts / Unhappy Players  "));
    optAutoWarn = yesNo(Frame5, "optAutoWarn");
    Frame6 = frame(this, "Frame6", QStringLiteral("  Automatically Scout Players "));
    optAutoScout = yesNo(Frame6, "optAutoScout");
    Frame7 = frame(this, "Frame7", QStringLiteral("  Automatically Coach Players "));
    optAutoCoach = yesNo(Frame7, "optAutoCoach");
    LblAdminHelp = helpLabel(this, "LblAdminHelp");
    LblAdminHelp->setAutoFillBackground(true);

    auto* top = new QHBoxLayout;
    top->addWidget(Command2);
    top->addWidget(Command3);
    top->addStretch();
    top->addWidget(BtnReturnToMain);

    auto* selection = new QGridLayout;
    selection->addWidget(Frame3, 0, 0, 1, 2);
    selection->addWidget(TeamList, 1, 0, 1, 2);
    selection->addWidget(Frame1, 2, 0);
    selection->addWidget(Frame2, 2, 1, Qt::AlignTop);
    selection->addWidget(lblSelHelp, 3, 0, 1, 2);
    selection->setRowStretch(4, 1);

    auto* admin = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Frame4), static_cast<QWidget*>(Frame5),
                       static_cast<QWidget*>(Frame6), static_cast<QWidget*>(Frame7)}) {
        admin->addWidget(w);
    }
    admin->addWidget(LblAdminHelp);
    admin->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(selection, 1);
    columns->addLayout(admin, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(Frame8);
    page->addLayout(columns, 1);
    page->addWidget(Go);
    resize(860, 780);

    connect(Go, &QPushButton::clicked, this, &AutoTurn::Go_Click);
    for (int i = 0; i < 2; ++i) {
        // toggled fires both for the radio switching on and for the one switching off, so only the
        // one switching on calls the handler.
        connect(optPickTeam[static_cast<size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool on) {
                    if (on) {
                        optPickTeam_Click(i);
                    }
                });
    }
    for (int i = 0; i < 4; ++i) {
        connect(optPick[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                optPick_Click(i);
            }
        });
    }
    // setCurrentText in ShowWeek and TeamList_Click also fires this. Those calls run under a
    // FillingScope, and the handler's Filling check keeps them from storing.
    connect(PickForm, &QComboBox::currentIndexChanged, this, [this] { PickForm_Click(); });
    // The club list's handler also runs while the start-up fills the screens: it only shows
    // what is stored for the row.
    connect(TeamList, &QComboBox::currentIndexChanged, this, &AutoTurn::TeamList_Click);
    connect(Command2, &QPushButton::clicked, this, &AutoTurn::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &AutoTurn::Command3_Click);
    connect(BtnReturnToMain, &QPushButton::clicked, this, &AutoTurn::BtnReturnToMain_Click);

    lblHelp->setText(AutoTurnHelpText());
    lblSelHelp->setText(AutoTurnSelectionHelpText());
    LblAdminHelp->setText(AutoTurnAdminHelpText());
    // The screen is shown afresh for each week the model loads.
    connect(&clientModel(), &ClientModel::weekLoaded, this, &AutoTurn::ShowWeek);
    ShowWeek();
    FollowBackground(*this, Background, kAutoTurnBackground);
}

void AutoTurn::ShowWeek() {
    const FillingScope filling;
    // Back to Auto Pick at every load. Under the filling scope this stores nothing.
    PickForm->setCurrentText(kAutoPick);
    // The best blend reads the statistics database, which a game folder may not have.
    if (state().ClubCount() > 0 && !StatsDatabaseForAutoTurn(Prefs().StatsDbPath).available()) {
        bestBlendOffered_ = false;
        optPick[3]->setText(QStringLiteral("By Best Blend (Stats DB needed)"));
        optPick[3]->setEnabled(false);
    }
    // The club list's own handler shows the settings of its first row afresh.
    TeamList_Click(TeamList->currentIndex());
}

void AutoTurn::setRunning(bool running) {
    // Go stays enabled. A second click during a run returns at the Running check in Go_Click.
    for (QPushButton* b : {BtnReturnToMain, Command2, Command3}) {
        b->setEnabled(!running);
    }
}

void AutoTurn::Go_Click() {
    // A run already in progress is left alone.
    if (autoTurnSettings().Running) {
        return;
    }
    // The statistics database is opened afresh for each run, from the path in the preferences.
    StatsDatabaseForAutoTurn stats(Prefs().StatsDbPath);
    AutoTurnOptions options;
    // The row is read through a callback, so the run sees the list's index at the moment it asks,
    // not when the options were built.
    options.SelectedRow = [this] { return TeamList->currentIndex(); };
    options.PickTeam = yesChosen(optPickTeam);
    options.Physio = yesChosen(optAutoPhysio);
    options.Warn = yesChosen(optAutoWarn);
    options.Scout = yesChosen(optAutoScout);
    options.Coach = yesChosen(optAutoCoach);

    AutoTurnOutcome outcome;
    {
        // The hourglass lasts only for this block. The buttons come back on before the block ends,
        // and the outcome is handled afterwards.
        const platform::WaitCursor hourglass;
        setRunning(true);
        outcome = RunAutoTurn(options, {stats, clientModel().prompter(), clientModel().Random});
        setRunning(false);
    }
    // A run that was already going returns without a message.
    if (outcome.kind == AutoTurnOutcome::AlreadyRunning) {
        return;
    }
    if (outcome.kind == AutoTurnOutcome::DatabaseFailed) {
        // The clubs are as the screens showed them before the run. Showing the fixture again
        // would mark them unsaved, and an exit would offer to save orders the manager never
        // changed.
        platform::messageBox(QStringLiteral("The auto turn stopped: the statistics database "
                                            "could not be read. No orderform was written.") +
                                 QStringLiteral("\r\n\r\n") + outcome.error,
                             platform::Buttons::Ok, platform::Icon::Critical,
                             QStringLiteral("Auto Turn"));
        return;
    }
    // Every screen shows the records as the run left them; the main menu's club stays current.
    if (state().ClubCount() > 0) {
        // Reselects the current club, or club 0 when none is current, so every screen reloads from
        // the records the run left.
        SelectClub(state().hasCurrentClub() ? state().CurClub : 0);
    }
    // Orderforms are written after every completed run, as well as by Save.
    WriteOrderforms();
    platform::messageBox(QStringLiteral("Auto Turn has Completed !"), platform::Buttons::Ok,
                         platform::Icon::Information, QStringLiteral("Complete"));
}

void AutoTurn::optPickTeam_Click(int index) {
    // Only No (index 1) disables; Yes or any other index enables.
    const bool enabled = index != 1;
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2),
                       static_cast<QWidget*>(TeamList), static_cast<QWidget*>(PickForm),
                       static_cast<QWidget*>(lblSelHelp)}) {
        w->setEnabled(enabled);
    }
    for (size_t i = 0; i < optPick.size(); ++i) {
        // The best-blend radio needs both the team picking to be on and bestBlendOffered_.
        optPick[i]->setEnabled(enabled && (i != 3 || bestBlendOffered_));
    }
}

template <typename T>
void AutoTurn::storeForChosenRows(std::vector<T>& rows, const T& value) {
    // With no selection (-1) nothing is stored. Row 0 (all teams) fills every entry, and any other
    // row writes only its own index when that index is in range. The vectors are indexed by list
    // row.
    const int row = TeamList->currentIndex();
    if (row < 0) {
        return;
    }
    if (row == 0) {
        std::fill(rows.begin(), rows.end(), value);
    } else if (row < static_cast<int>(rows.size())) {
        rows[static_cast<size_t>(row)] = value;
    }
}

void AutoTurn::optPick_Click(int index) {
    // Skipped while the screen is showing stored settings, so a reload never counts as a choice.
    if (state().Filling) {
        return;
    }
    // The radio's index is stored directly as the method code, 0 to 3.
    storeForChosenRows(autoTurnSettings().AutoPickMethod, static_cast<Integer>(index));
}

void AutoTurn::PickForm_Click() {
    if (state().Filling) {
        return;
    }
    // Stores the displayed text, Auto Pick included, rather than an index.
    storeForChosenRows(autoTurnSettings().AutoFormation, PickForm->currentText());
}

void AutoTurn::TeamList_Click(int index) {
    const AutoTurnSettings& settings = autoTurnSettings();
    // An out-of-range row, or an empty stored formation, leaves the screen as it is.
    if (index < 0 || index >= static_cast<int>(settings.AutoFormation.size())) {
        return;
    }
    const QString& formation = settings.AutoFormation[static_cast<size_t>(index)];
    if (formation.isEmpty()) {
        return;
    }
    // Showing the row's choice is no new choice: the option and list handlers store nothing.
    const FillingScope filling;
    const int method = settings.AutoPickMethod[static_cast<size_t>(index)];
    // A stored method outside 0 to 3 leaves the radios as they are, while the formation is still
    // shown.
    if (method >= 0 && method < static_cast<int>(optPick.size())) {
        optPick[static_cast<size_t>(method)]->setChecked(true);
    }
    PickForm->setCurrentText(formation);
}

void AutoTurn::Command2_Click() {
    // Save writes the orderforms without running the auto turn.
    WriteOrderforms();
}

void AutoTurn::Command3_Click() {
    SendOrderformsFrom(*this);
}

void AutoTurn::BtnReturnToMain_Click() {
    // The main menu is shown before this screen is hidden.
    ShowMainMenu();
    hide();
}
