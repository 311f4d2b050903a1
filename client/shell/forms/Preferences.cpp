/*
 * Builds the preferences screen and keeps it in step with the stored preferences both ways.
 * ShowPreferences fills every control from Prefs() inside a filling scope, and each handler
 * returns at once while Filling is set, so filling writes nothing back; it runs when the screen is
 * built and again whenever the model reports preferences or club exports loaded. A change by the
 * user goes to one handler, which sets the field in Prefs() and saves the file; all but the report
 * and warning options then call ApplyPreferences too. The nine background rows share a table of
 * member pointers, so one routine serves all of them.
 */
#include "client/shell/forms/Preferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <limits>
#include <utility>
#include <vector>

#include "client/files/GameSettings.h"
#include "client/files/PreferencesFile.h"
#include "client/loading/PreferenceChanges.h"
#include "client/model/ClientModel.h"
#include "client/screens/forms/BackgroundLabel.h"
#include "client/screens/forms/DefaultBackgrounds.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/UpDown.h"

// One background row: pointers to the form's array of its three radio buttons and to its mode and
// file fields in PrefsRec, the texts for its label, its button names and its file dialog, and the
// click handler its button group calls.
struct Preferences::BackgroundRow {
    std::array<QRadioButton*, 3> Preferences::*options;
    // The stored mode is the checked button's index: 0 Default, 1 Off, 2 From File.
    Integer PrefsRec::*mode;
    // Holds the chosen picture's path while the mode is 2; it is cleared whenever another mode is
    // chosen.
    QString PrefsRec::*file;
    const char* label;
    const char* objectName;
    const char* title;
    void (Preferences::*handler)(int);
};

namespace {

using Row = Preferences::BackgroundRow;

// The third button's caption whenever its row has no picture file chosen.
const QString kFromFile = QStringLiteral("From File");

// Qt's form of the dialog filters "Picture Files|*.bmp;*.dib;*.gif;*.jpg" and the like.
const QString kPictureFilter = QStringLiteral("Picture Files (*.bmp *.dib *.gif *.jpg)");
// Qt's filter form is a name followed by patterns in brackets; this one offers only a file named
// SCOUT.TXT.
const QString kScoutFilter = QStringLiteral("Scout File (SCOUT.TXT)");
const QString kStatsFilter = QStringLiteral("Stats DB File (main.mdb) (MAIN.MDB)");

QRadioButton* option(QWidget* parent, const QString& caption, const QString& objectName) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(objectName);
    return button;
}

// Creates N radio buttons named name_0 to name_(N−1) and adds each to one new group with its index
// as id, so the id a handler receives is the value stored in the preferences; for the Main Menu
// row, the From File button is MainPic_2 with id 2.
template <std::size_t N>
QButtonGroup* optionArray(QWidget* parent, std::array<QRadioButton*, N>& options,
                          const QString& name, const std::array<const char*, N>& captions) {
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    for (std::size_t i = 0; i < N; ++i) {
        options[i] =
            option(parent, QString::fromLatin1(captions[i]), name + u'_' + QString::number(i));
        group->addButton(options[i], int(i));
    }
    return group;
}

// Plain text format shows each caption's characters as they are, never as rich-text markup.
QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// The rows are in the order the *_Click handlers index them (MainPic_Click takes row 0,
// AutoPic_Click row 8), so a row moved here needs its handler's index moved too.
const std::array<Preferences::BackgroundRow, 9>& Preferences::BackgroundRows() {
    static const std::array<BackgroundRow, 9> rows{{
        {&Preferences::MainPic, &PrefsRec::MainPic, &PrefsRec::MainPicFile, "Main Menu", "MainPic",
         "Please select background picture for the Main Menu", &Preferences::MainPic_Click},
        {&Preferences::SquadPic, &PrefsRec::SquadPic, &PrefsRec::SquadPicFile, "Squad Actions",
         "SquadPic", "Please select background picture for the Squad Screen",
         &Preferences::SquadPic_Click},
        {&Preferences::FixPic, &PrefsRec::FixPic, &PrefsRec::FixPicFile, "Fixtures", "FixPic",
         "Please select background picture for the Fixtures screen", &Preferences::FixPic_Click},
        {&Preferences::PitchPic, &PrefsRec::PitchPic, &PrefsRec::PitchPicFile, "Pitch Grid",
         "PitchPic", "Please select background picture for the Pitch Grid Screen",
         &Preferences::PitchPic_Click},
        {&Preferences::ScoutPic, &PrefsRec::ScoutPic, &PrefsRec::ScoutPicFile, "Scouting",
         "ScoutPic", "Please select background picture for the Scout screen",
         &Preferences::ScoutPic_Click},
        {&Preferences::LastPic, &PrefsRec::LastPic, &PrefsRec::LastPicFile, "Last Week", "LastPic",
         "Please select background picture for the Last Week screen", &Preferences::LastPic_Click},
        {&Preferences::NewsPic, &PrefsRec::NewsPic, &PrefsRec::NewsPicFile, "News", "NewsPic",
         "Please select background picture for the News screen", &Preferences::NewsPic_Click},
        {&Preferences::PrefPic, &PrefsRec::PrefPic, &PrefsRec::PrefPicFile, "Preferences",
         "PrefPic", "Please select background picture for the Preferences screen",
         &Preferences::PrefPic_Click},
        {&Preferences::AutoPic, &PrefsRec::AutoPic, &PrefsRec::AutoPicFile, "Auto Turn", "AutoPic",
         "Please select background picture for the Auto Turn screen", &Preferences::AutoPic_Click},
    }};
    return rows;
}

Preferences& Preferences::instance() {
    return platform::formInstance<Preferences>();
}

void Preferences::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Edit Preferences")));

    Background = AddBackground(*this);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(14, 12, 14, 12);
    page->setSpacing(8);

    // Files, and the way back.
    auto* top = new QHBoxLayout;
    auto* files = new QGridLayout;
    files->setHorizontalSpacing(6);
    txtScoutFile = new QLineEdit(this);
    txtScoutFile->setObjectName(QStringLiteral("txtScoutFile"));
    txtStatsFile = new QLineEdit(this);
    txtStatsFile->setObjectName(QStringLiteral("txtStatsFile"));
    btnBrowse = new QPushButton(QStringLiteral("Browse...."), this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnBrowseStats = new QPushButton(QStringLiteral("Browse...."), this);
    btnBrowseStats->setObjectName(QStringLiteral("btnBrowseStats"));
    for (QLineEdit* box : {txtScoutFile, txtStatsFile}) {
        // Only the browse buttons change these paths.
        box->setReadOnly(true);
        box->setMinimumWidth(300);
    }
    files->addWidget(caption(QStringLiteral("Scout History File"), this), 0, 0);
    files->addWidget(txtScoutFile, 0, 1);
    files->addWidget(btnBrowse, 0, 2);
    files->addWidget(caption(QStringLiteral("Stats Database File"), this), 1, 0);
    files->addWidget(txtStatsFile, 1, 1);
    files->addWidget(btnBrowseStats, 1, 2);
    top->addLayout(files, 1);
    top->addSpacing(24);
    BtnReturnToMain = new QPushButton(QStringLiteral("Main Menu"), this);
    BtnReturnToMain->setObjectName(QStringLiteral("BtnReturnToMain"));
    BtnReturnToMain->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    BtnReturnToMain->setIconSize(QSize(24, 24));
    BtnReturnToMain->setMinimumSize(120, 48);
    top->addWidget(BtnReturnToMain, 0, Qt::AlignTop);
    page->addLayout(top);

    // Backgrounds.
    auto* backgrounds = new QGroupBox(QStringLiteral("Backgrounds"), this);
    auto* bgGrid = new QGridLayout(backgrounds);
    bgGrid->setVerticalSpacing(2);
    bgGrid->setHorizontalSpacing(16);
    bgGrid->addWidget(
        caption(QStringLiteral(" For best results, use pictures with pixel size of 800 x 670"),
                backgrounds),
        0, 0, 1, 4);
    // Each row's group is paired with its handler and connected only once the whole screen is
    // built.
    std::vector<std::pair<QButtonGroup*, void (Preferences::*)(int)>> backgroundGroups;
    int r = 1;
    for (const Row& row : BackgroundRows()) {
        // The row's member pointer picks this form's own array, which optionArray fills.
        std::array<QRadioButton*, 3>& options = this->*row.options;
        auto* group = optionArray<3>(backgrounds, options, QString::fromLatin1(row.objectName),
                                     {"Default", "Off", "From File"});
        // A chosen picture's path can be long: the option takes the room there is and the tip
        // shows the whole caption.
        options[2]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        options[2]->setMinimumWidth(90);
        bgGrid->addWidget(caption(QString::fromLatin1(row.label), backgrounds), r, 0);
        for (int i = 0; i < 3; ++i) {
            bgGrid->addWidget(options[i], r, i + 1);
        }
        backgroundGroups.push_back({group, row.handler});
        ++r;
    }
    bgGrid->setColumnStretch(3, 1);
    page->addWidget(backgrounds);

    // Injury threshold and weekly reports on the left, the warnings on the right.
    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // The sentence runs over two lines so that the warnings fit beside it.
    auto* injury = new QGridLayout;
    injury->setHorizontalSpacing(4);
    injury->setVerticalSpacing(2);
    // The box starts at 10 until ShowPreferences puts the stored threshold in.
    txtPhysio = new QLineEdit(QStringLiteral("10"), this);
    txtPhysio->setObjectName(QStringLiteral("txtPhysio"));
    txtPhysio->setFixedWidth(40);
    txtPhysio->setAlignment(Qt::AlignRight);
    UpDown1 = new platform::UpDown(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // The up-down's 1 to 10 is the range txtPhysio_Change holds the text to.
    UpDown1->setRange(1, 10);
    UpDown1->setBuddy(txtPhysio);
    UpDown1->setFixedHeight(txtPhysio->sizeHint().height());
    injury->addWidget(caption(QStringLiteral("Player is unavailable for selection with"), this), 0,
                      0, 1, 4);
    injury->addWidget(txtPhysio, 1, 0);
    injury->addWidget(UpDown1, 1, 1);
    injury->addWidget(caption(QStringLiteral("or more injury points"), this), 1, 2);
    injury->setColumnStretch(3, 1);
    left->addLayout(injury);
    auto* reports = new QGroupBox(QStringLiteral(" Weekly Reports"), this);
    auto* reportsRow = new QHBoxLayout(reports);
    // The group ids store the weekly reports as 0 Memo, 1 Ticker Tape, 2 Off.
    WarningsGroup = optionArray<3>(reports, Warnings, QStringLiteral("Warnings"),
                                   {"Memo", "Ticker Tape", "Off"});
    for (QRadioButton* o : Warnings) {
        reportsRow->addWidget(o);
    }
    reportsRow->addStretch(1);
    left->addWidget(reports);
    left->addStretch(1);
    middle->addLayout(left);

    auto* warnings = new QGroupBox(this);
    auto* warnGrid = new QGridLayout(warnings);
    warnGrid->setVerticalSpacing(2);
    // Builds one two-option row of the warnings box at grid row `row`; ids 0 and 1 follow the
    // caption order, so Yes is stored as 0 and No as 1.
    auto pairRow = [&](int row, const QString& label, std::array<QRadioButton*, 2>& options,
                       const QString& name, const std::array<const char*, 2>& captions) {
        QButtonGroup* group = optionArray<2>(warnings, options, name, captions);
        warnGrid->addWidget(caption(label, warnings), row, 0);
        warnGrid->addWidget(options[0], row, 1);
        warnGrid->addWidget(options[1], row, 2);
        return group;
    };
    WarnIncGroup = pairRow(0, QStringLiteral(" Warn if incomplete orderform"), WarnInc,
                           QStringLiteral("WarnInc"), {"On Save", "On Send"});
    WarnNotGroup = pairRow(1, QStringLiteral("Warn on bootup if notes exist"), WarnNot,
                           QStringLiteral("WarnNot"), {"Yes", "No"});
    RetTurnGroup = pairRow(2, QStringLiteral("Retain Orderform on Load New Turn"), RetTurn,
                           QStringLiteral("RetTurn"), {"Yes", "No"});
    SaveProfGroup = pairRow(3, QStringLiteral("Automatically Save Profiles"), SaveProf,
                            QStringLiteral("SaveProf"), {"Yes", "No"});
    middle->addWidget(warnings, 1);
    page->addLayout(middle);

    // The vidiprinter.
    auto* vidi = new QGroupBox(QStringLiteral("Vidiprinter results"), this);
    auto* vidiLayout = new QVBoxLayout(vidi);
    auto* watchGrid = new QGridLayout;
    watchGrid->setVerticalSpacing(2);
    const GameSettingsRec& game = gameSettings();
    // Twelve watch boxes in three columns of four: box i goes to row i % 4 and column i / 4, so
    // box 9 sits in row 1 of the third column.
    for (int i = 0; i < 12; ++i) {
        QString text;
        if (i < 9) {
            // The short name at its full stored width, blanks and all.
            text = QStringLiteral("Watch ") +
                   game.LeagueShortNames[i].leftJustified(8, u' ', true) +
                   QStringLiteral(" / Cups");
        } else {
            // The doubled ampersand shows as a single "&" in a Qt button caption instead of
            // marking a shortcut key.
            const char* cups[] = {"Watch European && Club cups", "Watch World cup",
                                  "Watch Friendlies"};
            text = QString::fromLatin1(cups[i - 9]);
        }
        // Box i stands for entry i of the stored VidiWatch list.
        chkVidiOpt[i] = new QCheckBox(text, vidi);
        chkVidiOpt[i]->setObjectName(QStringLiteral("chkVidiOpt_%1").arg(i));
        watchGrid->addWidget(chkVidiOpt[i], i % 4, i / 4);
    }
    vidiLayout->addLayout(watchGrid);
    vidiLayout->addWidget(
        caption(QStringLiteral("Vidiprinter alert on teams other than your own"), vidi));
    auto* alerts = new QHBoxLayout;
    // Five alert lists, each holding only the no-club entry until ShowPreferences adds the week's
    // clubs.
    for (int i = 0; i < 5; ++i) {
        VidiAlert[i] = new QComboBox(vidi);
        VidiAlert[i]->setObjectName(QStringLiteral("VidiAlert_%1").arg(i));
        VidiAlert[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        VidiAlert[i]->setMinimumContentsLength(11);
        VidiAlert[i]->addItem(kNoClubSelected);
        alerts->addWidget(VidiAlert[i], 1);
    }
    vidiLayout->addLayout(alerts);
    page->addWidget(vidi);
    page->addStretch(1);

    // The background was added first and is lowered so that every control draws over it.
    Background->lower();
    // The size the built-in pictures are drawn for.
    resize(sizeHint().expandedTo(QSize(DefaultBackgrounds::kWidth, DefaultBackgrounds::kHeight)));

    // Handlers are connected only now: building the screen changes no preference.
    connect(btnBrowse, &QPushButton::clicked, this, &Preferences::btnBrowse_Click);
    connect(btnBrowseStats, &QPushButton::clicked, this, &Preferences::btnBrowseStats_Click);
    connect(BtnReturnToMain, &QPushButton::clicked, this, &Preferences::BtnReturnToMain_Click);
    connect(txtPhysio, &QLineEdit::textChanged, this, &Preferences::txtPhysio_Change);
    auto onChosen = [this](QButtonGroup* group, void (Preferences::*handler)(int)) {
        // idToggled fires for the button turned off as well as for the one turned on; only the one
        // turned on calls the handler, so one choice runs it once.
        connect(group, &QButtonGroup::idToggled, this, [this, handler](int id, bool checked) {
            if (checked) {
                (this->*handler)(id);
            }
        });
    };
    for (const auto& [group, handler] : backgroundGroups) {
        onChosen(group, handler);
    }
    onChosen(WarningsGroup, &Preferences::Warnings_Click);
    onChosen(WarnIncGroup, &Preferences::WarnInc_Click);
    onChosen(WarnNotGroup, &Preferences::WarnNot_Click);
    onChosen(RetTurnGroup, &Preferences::RetTurn_Click);
    onChosen(SaveProfGroup, &Preferences::SaveProf_Click);
    for (int i = 0; i < 12; ++i) {
        connect(chkVidiOpt[i], &QCheckBox::toggled, this, [this, i] { chkVidiOpt_Click(i); });
    }
    for (int i = 0; i < 5; ++i) {
        connect(VidiAlert[i], &QComboBox::currentIndexChanged, this,
                [this, i] { VidiAlert_Click(i); });
    }

    FollowBackground(*this, Background, kPreferencesBackground);
    ClientModel& model = clientModel();
    // A club export load refills the screen because the alert lists are built from those clubs.
    connect(&model, &ClientModel::preferencesLoaded, this, &Preferences::ShowPreferences);
    connect(&model, &ClientModel::clubExportsLoaded, this, &Preferences::ShowPreferences);
    // After a save only the two paths are refreshed, and the other controls stay as they are.
    connect(&model, &ClientModel::preferencesSaved, this, &Preferences::ShowPaths);
    ShowPreferences();
}

namespace {

// Checks the row's stored mode; a value outside 0 to 2, such as 5, checks From File, the third
// button.
void showMode(const std::array<QRadioButton*, 3>& options, Integer mode, const QString& file) {
    if (mode < 0 || mode > 2) {
        mode = 2;  // as the backgrounds take it: any other value is a picture file
    }
    options[mode]->setChecked(true);
    // The caption names the picture only while the row takes it from a file.
    options[2]->setText(mode == 2 ? QStringLiteral("From ") + file : kFromFile);
}

// When the group has no button with that id, such as for a stored value beyond the captions, the
// group keeps whatever it had checked.
void selectOption(QButtonGroup* group, int index) {
    if (QAbstractButton* option = group->button(index)) {
        option->setChecked(true);
    }
}

}  // namespace

void Preferences::ShowPreferences() {
    // The filling scope covers every control change below, so the handlers, which return while
    // Filling is set, write nothing back.
    const FillingScope filling;
    const PrefsRec& p = Prefs();
    for (const BackgroundRow& row : BackgroundRows()) {
        showMode(this->*row.options, p.*row.mode, p.*row.file);
    }
    txtPhysio->setText(platform::plainNumber(p.Physio));
    selectOption(WarningsGroup, p.Warnings);
    selectOption(WarnIncGroup, p.WarnInc);
    selectOption(WarnNotGroup, p.WarnNot);
    selectOption(RetTurnGroup, p.RetTurn);
    selectOption(SaveProfGroup, p.SaveProf);
    for (std::size_t i = 0; i < p.VidiWatch.size(); ++i) {
        chkVidiOpt[i]->setChecked(p.VidiWatch[i] == 1);
    }
    // The alert lists offer this week's clubs; a stored club that is not one of them shows
    // nothing. Without this week's clubs the stored club is offered as it is, so that it shows
    // and stays chosen.
    for (std::size_t i = 0; i < p.VidiAlert.size(); ++i) {
        QComboBox* list = VidiAlert[i];
        // The list is rebuilt each time, so it follows this week's clubs.
        list->clear();
        list->addItem(kNoClubSelected);
        for (const ClubExportRec& club : weeklyData().ClubExports) {
            list->addItem(club.ClubName);
        }
        if (!weeklyData().ClubExportsRead && list->findText(p.VidiAlert[i]) < 0 &&
            !p.VidiAlert[i].trimmed().isEmpty()) {
            list->addItem(p.VidiAlert[i]);
        }
        // findText gives -1 for a stored club that is not in the list, which leaves the list with
        // no item shown; VidiAlert_Click ignores that index.
        list->setCurrentIndex(list->findText(p.VidiAlert[i]));
    }
    ShowPaths();
}

void Preferences::ShowPaths() {
    txtScoutFile->setText(Prefs().ScoutFile);
    txtStatsFile->setText(Prefs().StatsDbPath);
}

// Serves a click in any background row: it stores the index as the mode, and for From File it asks
// for a picture and keeps its path in the row's file field and in the button's caption and tip.
void Preferences::BackgroundChoice(const BackgroundRow& row, int Index) {
    if (state().Filling) {
        return;
    }
    PrefsRec& p = Prefs();
    std::array<QRadioButton*, 3>& options = this->*row.options;
    p.*row.mode = static_cast<Integer>(Index);
    if (Index != 2) {
        options[2]->setText(kFromFile);
        options[2]->setToolTip(QString());
        (p.*row.file).clear();
    } else {
        // The dialog opens in the program folder with the picture filter.
        const QString chosen = platform::openFileName(this, QString::fromLatin1(row.title),
                                                      platform::programFolder(), kPictureFilter);
        if (!chosen.isEmpty()) {
            options[2]->setText(QStringLiteral("From ") + chosen);
            options[2]->setToolTip(options[2]->text());
            p.*row.file = chosen;
        } else {
            options[2]->setText(kFromFile);
            options[2]->setToolTip(QString());
            (p.*row.file).clear();
            // A cancelled dialog falls back to mode 0 with no file, so a row is never left on From
            // File without a picture.
            p.*row.mode = 0;
            // Choosing Default runs this handler again for the same row.
            options[0]->setChecked(true);
        }
    }
    // After a cancel, this point is reached both by the re-entered Default call and by this call,
    // so the same values are saved and applied twice.
    SavePreferences();
    ApplyPreferences();
}

void Preferences::MainPic_Click(int Index) {
    BackgroundChoice(BackgroundRows()[0], Index);
}
void Preferences::SquadPic_Click(int Index) {
    BackgroundChoice(BackgroundRows()[1], Index);
}
void Preferences::FixPic_Click(int Index) {
    BackgroundChoice(BackgroundRows()[2], Index);
}
void Preferences::PitchPic_Click(int Index) {
    BackgroundChoice(BackgroundRows()[3], Index);
}
void Preferences::ScoutPic_Click(int Index) {
    BackgroundChoice(BackgroundRows()[4], Index);
}
void Preferences::LastPic_Click(int Index) {
    BackgroundChoice(BackgroundRows()[5], Index);
}
void Preferences::NewsPic_Click(int Index) {
    BackgroundChoice(BackgroundRows()[6], Index);
}
void Preferences::PrefPic_Click(int Index) {
    BackgroundChoice(BackgroundRows()[7], Index);
}
void Preferences::AutoPic_Click(int Index) {
    BackgroundChoice(BackgroundRows()[8], Index);
}

void Preferences::txtPhysio_Change() {
    if (state().Filling) {
        return;
    }
    const QString text = txtPhysio->text();
    std::int64_t lead = 0;
    if (const auto n = platform::leadingNumber(text, std::numeric_limits<std::int64_t>::min(),
                                               std::numeric_limits<std::int64_t>::max())) {
        lead = *n;
    } else {
        // Too many digits for any number: as far out of range as its sign says.
        lead = text.trimmed().startsWith(u'-') ? -1 : 11;
    }
    // Correcting the text runs this handler again, which stores the corrected value.
    if (lead > 10) {
        // For example, 25 becomes 10, and the re-entered handler then stores 10.
        txtPhysio->setText(QStringLiteral("10"));
        return;
    }
    // Below the range, only a non-empty text is corrected; an empty text reads as 0 here but is
    // left for the check below, which stores nothing.
    if (lead < 1 && !text.isEmpty()) {
        txtPhysio->setText(QStringLiteral("1"));
        return;
    }
    // An emptied box, or one with more than a whole number in it, keeps the threshold as it
    // was until the text is a whole number again.
    const auto value = platform::wholeNumber<Integer>(text);
    if (!value || *value < 1 || *value > 10) {
        return;
    }
    // The threshold is stored only once the text is a whole number from 1 to 10.
    Prefs().Physio = *value;
    SavePreferences();
    ApplyPreferences();
}

void Preferences::Warnings_Click(int Index) {
    if (state().Filling) {
        return;
    }
    // Saved without ApplyPreferences, like the other three option handlers that follow.
    Prefs().Warnings = static_cast<Integer>(Index);
    SavePreferences();
}

void Preferences::WarnInc_Click(int Index) {
    if (state().Filling) {
        return;
    }
    Prefs().WarnInc = static_cast<Integer>(Index);
    SavePreferences();
}

void Preferences::WarnNot_Click(int Index) {
    if (state().Filling) {
        return;
    }
    Prefs().WarnNot = static_cast<Integer>(Index);
    SavePreferences();
}

void Preferences::RetTurn_Click(int Index) {
    if (state().Filling) {
        return;
    }
    Prefs().RetTurn = static_cast<Integer>(Index);
    SavePreferences();
}

void Preferences::SaveProf_Click(int Index) {
    if (state().Filling) {
        return;
    }
    Prefs().SaveProf = static_cast<Integer>(Index);
    SavePreferences();
}

void Preferences::chkVidiOpt_Click(int Index) {
    if (state().Filling) {
        return;
    }
    // The box's state is stored as 1 or 0 in entry Index of VidiWatch.
    Prefs().VidiWatch[Index] = chkVidiOpt[Index]->isChecked() ? 1 : 0;
    SavePreferences();
    ApplyPreferences();
}

void Preferences::VidiAlert_Click(int Index) {
    // A list that was emptied shows no item: nothing was picked.
    if (state().Filling || VidiAlert[Index]->currentIndex() < 0) {
        return;
    }
    // The item's text is stored, so the club is found by name when the lists are refilled.
    Prefs().VidiAlert[Index] = VidiAlert[Index]->currentText();
    SavePreferences();
    ApplyPreferences();
}

// Serves both browse buttons: a cancelled dialog leaves the path, its box and the file as they
// were; otherwise the chosen path goes into the referenced Prefs() field and its read-only box,
// and is then saved and applied.
void Preferences::FileChoice(const QString& title, const QString& filter, QString& field,
                             QLineEdit* box) {
    const QString chosen = platform::openFileName(this, title, platform::programFolder(), filter);
    if (chosen.isEmpty()) {
        return;
    }
    field = chosen;
    box->setText(chosen);
    SavePreferences();
    ApplyPreferences();
}

void Preferences::btnBrowse_Click() {
    FileChoice(QStringLiteral("Please select the scout history file"), kScoutFilter,
               Prefs().ScoutFile, txtScoutFile);
}

void Preferences::btnBrowseStats_Click() {
    FileChoice(QStringLiteral("Please select the stats database file"), kStatsFilter,
               Prefs().StatsDbPath, txtStatsFile);
}

void Preferences::BtnReturnToMain_Click() {
    // The main menu is shown before this screen hides.
    MainMenu::instance().show();
    hide();
}
