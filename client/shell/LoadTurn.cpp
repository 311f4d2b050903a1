/*
 * Builds the load-new-week dialog in a grid: the two path fields, then a Backup/Overwrite pair for
 * the squad sheets and another for the weekly files. Each pair sits in a QButtonGroup whose ids
 * are the option indices. Checking an option stores that index in the preferences and saves them
 * at once.
 */
#include "client/shell/LoadTurn.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "client/orders/GameSettings.h"
#include "client/orders/PreferencesFile.h"
#include "client/orders/PrefsRec.h"
#include "platform/FormRegistry.h"

namespace {
// Makes two radio buttons named name_0 and name_1, stores them in options and adds each to a new
// group under id i, so id 0 is Backup and id 1 Overwrite.
QButtonGroup* backupOptions(QWidget* parent, std::array<QRadioButton*, 2>& options,
                            const QString& name) {
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    const char* captions[] = {"Backup", "Overwrite"};
    for (int i = 0; i < 2; ++i) {
        options[i] = new QRadioButton(QString::fromLatin1(captions[i]), parent);
        options[i]->setObjectName(name + u'_' + QString::number(i));
        group->addButton(options[i], i);
    }
    return group;
}
}  // namespace

LoadTurn& LoadTurn::instance() {
    return platform::formInstance<LoadTurn>();
}

void LoadTurn::Form_Load() {
    RunFormLoadStep(*this);
    auto* grid = new QGridLayout(this);
    txtSquadFile = new QLineEdit(this);
    txtSquadFile->setObjectName(QStringLiteral("txtSquadFile"));
    txtWeekFile = new QLineEdit(this);
    txtWeekFile->setObjectName(QStringLiteral("txtWeekFile"));
    btnSqBackupGroup = backupOptions(this, btnSqBackup, QStringLiteral("btnSqBackup"));
    btnWkBackupGroup = backupOptions(this, btnWkBackup, QStringLiteral("btnWkBackup"));
    grid->addWidget(txtSquadFile, 0, 0, 1, 2);
    grid->addWidget(txtWeekFile, 1, 0, 1, 2);
    grid->addWidget(btnSqBackup[0], 2, 0);
    grid->addWidget(btnSqBackup[1], 2, 1);
    grid->addWidget(btnWkBackup[0], 3, 0);
    grid->addWidget(btnWkBackup[1], 3, 1);

    // idToggled fires for the button turned off as well as for the one turned on; the checked test
    // keeps each choice to a single save.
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
}

void LoadTurn::btnSqBackup_Click(int Index) {
    // The index goes straight into SqBackup: 0 Backup, 1 Overwrite. WeekImportRequestOfPreferences
    // reads 0 as backup.
    Prefs().SqBackup = static_cast<Integer>(Index);
    SavePreferences();
}

void LoadTurn::btnWkBackup_Click(int Index) {
    Prefs().WkBackup = static_cast<Integer>(Index);
    SavePreferences();
}
