/*
 * The dialog that loads a new turn. Form_Load builds its widgets and shows the stored archive
 * paths and backup choices, which the preferences hold. Each choice and each accepted archive is
 * written back to the preferences at once. Browse checks an archive's entries before it is stored.
 * OK checks that both files exist and imports the week from the preferences. It then reloads the
 * game, tells the manager the outcome and shows the main menu for the new week.
 */
#include "client/shell/forms/LoadTurn.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "client/files/GameSettings.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheetFolder.h"
#include "client/model/ClientModel.h"
#include "client/model/WeeklyRecords.h"
#include "client/reports/forms/MemoForm.h"
#include "client/reports/forms/TickerForm.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/shell/forms/MainMenu.h"
#include "client/squad/forms/Scout.h"
#include "client/week/WeekArchives.h"
#include "client/week/WeekImport.h"
#include "client/week/WeekSwap.h"
#include "platform/Paths.h"
#include "platform/QuotedText.h"
#include "platform/Unzip.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"

namespace {

// Builds the pair of radio buttons inside box with ids 0 for Backup and 1 for Overwrite; these ids
// are the values the handlers store as SqBackup and WkBackup, so the captions' order must stay.
// Object names get the index, e.g. btnSqBackup_0 and btnSqBackup_1.
QButtonGroup* backupOptions(QGroupBox* box, std::array<QRadioButton*, 2>& options,
                            const QString& name) {
    auto* group = new QButtonGroup(box);
    group->setObjectName(name);
    auto* layout = new QHBoxLayout(box);
    const char* captions[] = {"Backup", "Overwrite"};
    for (int i = 0; i < 2; ++i) {
        options[i] = new QRadioButton(QString::fromLatin1(captions[i]), box);
        options[i]->setObjectName(name + u'_' + QString::number(i));
        group->addButton(options[i], i);
        layout->addWidget(options[i]);
    }
    layout->addStretch();
    return group;
}

QString explanation() {
    return QStringLiteral(
        "To load a new turn, please select both the squadsheets and weekly zips that have been "
        "sent to you\n\n"
        "The squadsheet file will be a similar name to your e-mail address, and the weekly file "
        "will be named weekly.zip\n\n"
        "You can also select if you would like to backup your current squad and weekly files, or "
        "overwrite them. \n"
        "The backups will be stored in a dated folder under the squadsheets and weekly folders");
}

// A new week starts without transfer orders: the scouting screen's order lists must not show
// last week's until the screen fills them again.
void emptyScoutList(const char* name) {
    if (auto* list = Scout::instance().findChild<QListWidget*>(QLatin1String(name))) {
        list->clear();
    }
}

// A critical box with only OK and no parent window, used for every failed check.
void stop(const QString& title, const QString& text) {
    platform::messageBox(text, platform::Buttons::Ok, platform::Icon::Critical, title);
}

// An existing file that is not hidden; a folder does not count.
bool visibleFileAt(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && !info.isHidden();
}

}  // namespace

LoadTurn::LoadTurn() = default;
LoadTurn::~LoadTurn() = default;

LoadTurn& LoadTurn::instance() {
    return platform::formInstance<LoadTurn>();
}

// Must run before the dialog is used: it makes every widget and handler the other methods reach.
// The window title carries the game's short name, e.g. "Load new XYZ turn" for a short name XYZ.
void LoadTurn::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(QStringLiteral("Load new ") + gameSettings().ShortGameName +
                   QStringLiteral(" turn"));

    Text3 = new QLabel(explanation(), this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setWordWrap(true);

    // Makes one archive row: caption label, read-only path box and its Browse button, each given
    // the object name passed in.
    const auto pathRow = [this](QLabel*& label, const char* labelName, const QString& caption,
                                QLineEdit*& box, const char* boxName, QPushButton*& button,
                                const char* buttonName) {
        label = new QLabel(caption, this);
        label->setObjectName(QLatin1String(labelName));
        box = new QLineEdit(this);
        box->setObjectName(QLatin1String(boxName));
        // The box shows the stored path, which is the archive OK imports; only a valid browse
        // choice changes it.
        box->setReadOnly(true);
        button = new QPushButton(QStringLiteral("Browse..."), this);
        button->setObjectName(QLatin1String(buttonName));
    };
    pathRow(lblSquad, "lblSquad", QStringLiteral("Squadsheet zip file"), txtSquadFile,
            "txtSquadFile", btnSquad, "btnSquad");
    pathRow(lblWk, "lblWk", QStringLiteral("Weekly zip file"), txtWeekFile, "txtWeekFile", btnWeek,
            "btnWeek");

    Text1 = new QGroupBox(QStringLiteral("Previous squad data"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QGroupBox(QStringLiteral("Previous weekly data"), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    btnSqBackupGroup = backupOptions(Text1, btnSqBackup, QStringLiteral("btnSqBackup"));
    btnWkBackupGroup = backupOptions(Text2, btnWkBackup, QStringLiteral("btnWkBackup"));

    OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    // Row 0 is the squad archive and row 1 the weekly one; column 1 stretches, so the path boxes
    // take any extra width.
    auto* paths = new QGridLayout;
    paths->addWidget(lblSquad, 0, 0);
    paths->addWidget(txtSquadFile, 0, 1);
    paths->addWidget(btnSquad, 0, 2);
    paths->addWidget(lblWk, 1, 0);
    paths->addWidget(txtWeekFile, 1, 1);
    paths->addWidget(btnWeek, 1, 2);
    paths->setColumnStretch(1, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(Text1);
    options->addWidget(Text2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text3);
    layout->addSpacing(8);
    layout->addLayout(paths);
    layout->addLayout(options);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(600, 360);

    // The stored choices, shown before their handlers are connected: showing them saves nothing.
    ShowPreferences();
    // idToggled fires for the button unchecked as well as for the one checked; only the checked
    // one is handled, so each change of choice is stored once.
    connect(btnSqBackupGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            btnSqBackup_Click(id);
        }
    });
    connect(btnWkBackupGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            btnWkBackup_Click(id);
        }
    });
    connect(btnSquad, &QPushButton::clicked, this, &LoadTurn::btnSquad_Click);
    connect(btnWeek, &QPushButton::clicked, this, &LoadTurn::btnWeek_Click);
    connect(OKButton, &QPushButton::clicked, this, &LoadTurn::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &LoadTurn::CancelButton_Click);

    // When the preferences are loaded again, the boxes and options are refreshed from them.
    connect(&clientModel(), &ClientModel::preferencesLoaded, this, &LoadTurn::ShowPreferences);
}

void LoadTurn::ShowPreferences() {
    const PrefsRec& p = Prefs();
    // The boxes show exactly the stored paths, which are what OK imports.
    txtSquadFile->setText(p.SquadZip);
    txtWeekFile->setText(p.WeeklyZip);
    // The options' own handlers store the choice again and write the preferences, whatever
    // Filling says; an option that is already chosen sends no signal, so its handler is run here.
    const auto choose = [](std::array<QRadioButton*, 2>& options, Integer value, auto handler) {
        // Any stored value but 0 shows as Overwrite, e.g. a stored 3 picks index 1, and the
        // handler then stores 1 in its place.
        const int index = value == 0 ? 0 : 1;
        if (options[index]->isChecked()) {
            handler(index);
        } else {
            options[index]->setChecked(true);
        }
    };
    choose(btnSqBackup, p.SqBackup, [this](int i) { btnSqBackup_Click(i); });
    choose(btnWkBackup, p.WkBackup, [this](int i) { btnWkBackup_Click(i); });
}

// The choice is written to the preferences at once; Cancel does not undo it.
void LoadTurn::btnSqBackup_Click(int Index) {
    Prefs().SqBackup = static_cast<Integer>(Index);
    SavePreferences();
}

void LoadTurn::btnWkBackup_Click(int Index) {
    Prefs().WkBackup = static_cast<Integer>(Index);
    SavePreferences();
}

void LoadTurn::btnSquad_Click() {
    browse(ZipKind::Squad);
}

void LoadTurn::btnWeek_Click() {
    browse(ZipKind::Weekly);
}

// Points m_cUnzip at the archive and reads its list of entries, which ZipHoldsKind then checks.
void LoadTurn::LoadZipDirectory(const QString& path) {
    m_cUnzip->setZipFile(path);
    m_cUnzip->Directory();
}

// A fresh cUnzip each time, so the entry list checked is only this archive's. The file dialog
// opens in the program folder; the weekly filter offers only files named weekly.zip.
void LoadTurn::browse(ZipKind kind) {
    const bool squad = kind == ZipKind::Squad;
    m_cUnzip = std::make_unique<cUnzip>();
    const QString path =
        platform::openFileName(this,
                               squad ? QStringLiteral("Please select the squad zip file")
                                     : QStringLiteral("Please select the weekly zip file"),
                               platform::programFolder(),
                               squad ? QStringLiteral("Squadsheet zip File (*.zip)")
                                     : QStringLiteral("Weekly zip File (weekly.zip)"));
    // A cancelled file dialog leaves the box and the stored path as they were.
    if (path.isEmpty()) {
        return;
    }
    LoadZipDirectory(path);
    // An archive without the wanted entries is refused with a box, and the earlier path stays in
    // place.
    if (!ZipHoldsKind(*m_cUnzip, kind)) {
        if (squad) {
            stop(QStringLiteral("No squad found in that file"),
                 QStringLiteral("That is not a valid squadsheet file. Please re-select"));
        } else {
            stop(QStringLiteral("No ") + gameSettings().ShortGameName +
                     QStringLiteral(" weekly files found in that file"),
                 QStringLiteral("That is not a valid weekly file. Please re-select"));
        }
        return;
    }
    (squad ? txtSquadFile : txtWeekFile)->setText(path);
    (squad ? Prefs().SquadZip : Prefs().WeeklyZip) = path;
    SavePreferences();
}

// Checks run in this order and the first that fails shows its box and ends the click: squad box
// empty, weekly box empty, then each path not an existing, visible file.
void LoadTurn::OKButton_Click() {
    m_cUnzip = std::make_unique<cUnzip>();
    if (txtSquadFile->text().isEmpty()) {
        stop(QStringLiteral("No squad file selected"),
             QStringLiteral("Please select the Squadsheet file."));
        return;
    }
    if (txtWeekFile->text().isEmpty()) {
        stop(QStringLiteral("No weekly file selected"),
             QStringLiteral("Please select the Weekly zip file."));
        return;
    }
    if (!visibleFileAt(txtSquadFile->text())) {
        stop(QStringLiteral("Cannot find the squad zip file"),
             QStringLiteral("Unable to find the Squadsheet file. Please re-select by clicking the "
                            "browse button"));
        return;
    }
    if (!visibleFileAt(txtWeekFile->text())) {
        stop(QStringLiteral("Cannot find the weekly zip file"),
             QStringLiteral("Unable to find the Weekly file. Please re-select by clicking the "
                            "browse button"));
        return;
    }

    // The request is built from the preferences, not read from the boxes; both hold the same
    // paths, since the boxes change only with them. A declined import was the manager's own
    // choice, so no box is shown for it.
    const WeekImportOutcome outcome = ImportWeek(WeekImportRequestOfPreferences());
    if (!outcome.ok) {
        if (!outcome.declined) {
            stop(outcome.title, outcome.text);
        }
        return;
    }
    // The import has gone through; this only warns which entries were not unpacked before the
    // reload goes on.
    if (!outcome.skipped.isEmpty()) {
        platform::messageBox(
            QStringLiteral("These entries of the archives were not unpacked:\r\n%1")
                .arg(platform::firstFew(outcome.skipped, 10, QStringLiteral("\r\n"))),
            platform::Buttons::Ok, platform::Icon::Warning,
            QStringLiteral("Some files not unpacked"));
    }
    // The reload's final selection of club 0 counts as a change of club.
    state().LastClub = -1;
    // Shown before the reload for a new week, or after it for the week loaded again.
    const auto tellDone = [&outcome] {
        platform::messageBox(LoadTurnDoneText(outcome), platform::Buttons::Ok,
                             platform::Icon::Information, LoadTurnDoneTitle(outcome));
    };
    // The week loaded again is told of once the reload has kept its orders: the box says which.
    if (!outcome.weekAgain) {
        tellDone();
    }
    // The dialog and the ticker are put away before the reload starts.
    hide();
    TickerForm::instance().StopTicker();
    // The reload makes the new turn's last steps: last week's orders go with them, but for the
    // week loaded again, whose orders stay.
    if (!MainMenu::instance().ReloadWeek(WeekLoad::AfterLoadTurn)) {
        return;  // game.ini has gone: the program is ending
    }
    if (outcome.weekAgain) {
        tellDone();
    }
    // The box has named the orders the week sent again did not keep: its journal may go now.
    EndJournalWaitingForLoadTurnBox();
    // Reached only when the reload returned true.
    showNewWeek();
}

// Clears the scouting order lists and shows the main menu. The ticker and memo windows are brought
// up only when SameTurn is false. The ticker is shown only if it is running at this point, since
// OK stopped it before the reload.
void LoadTurn::showNewWeek() {
    emptyScoutList("lstBidPlayers");
    emptyScoutList("lstScoutedPlayers");
    MainMenu::instance().show();
    if (!state().SameTurn) {
        TickerForm& ticker = TickerForm::instance();
        if (ticker.TickerRunning()) {
            ticker.show();
            ticker.activateWindow();
        }
        // As at start-up: the memo window only when memos are preferred. The weekly report scan
        // fills it with the first memo only then; otherwise it would show empty or stale.
        if (Prefs().Warnings == 0 && weeklyData().MemoCount() > 0) {
            MemoForm& memo = MemoForm::instance();
            memo.show();
            memo.activateWindow();
        }
    }
}

// Only hides the dialog: the paths and backup choices already stored stay as they are.
void LoadTurn::CancelButton_Click() {
    hide();
}
