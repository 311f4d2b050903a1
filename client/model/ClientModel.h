#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>

#include <memory>

#include "client/model/AdminRec.h"
#include "client/model/AutoTurnSettings.h"
#include "client/model/GameSettingsRec.h"
#include "client/model/PrefsRec.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "platform/FolderLock.h"
#include "platform/Prompt.h"
#include "platform/Random.h"

// What the statistics refresh keeps between its runs.
struct StatsRefreshState {
    // True from the start to the end of a refresh: it lets the windows repaint while it works,
    // so a second refresh, a reload of the week or the club history could start in its middle.
    bool Running = false;
    QDate WeekDate;  // the day CODES.TXT was last changed, at the last refresh
};

// The client's whole program-wide state, and the news of its changes. The logic changes it and
// says what changed; the screens listen and repaint themselves. Nothing else in the client keeps
// state that outlives a call, but for caches that change no behaviour.
class ClientModel : public QObject {
    Q_OBJECT
public:
    static ClientModel& instance();

    // Back to the state of a program that has just started: no club, no week, default
    // preferences and game settings, nothing asked or reported yet. The prompter stays.
    void reset();

    ProgramState State;
    WeeklyData Weekly;
    PrefsRec Prefs;
    GameSettingsRec Game;
    AutoTurnSettings AutoTurn;
    AdminRec AdminBuf;  // the administration entry being shown or saved
    StatsRefreshState Stats;
    // Seeded from the clock at every load; tests seed it with a number of their own.
    platform::RandomSource Random;
    // A preferences file that could not be written is reported once until a save succeeds.
    bool PreferencesSaveFailureReported = false;
    // The same for the notepad, which is saved at every keystroke.
    bool NotesSaveFailureReported = false;
    // The game folder this copy of the program works in, held against a second copy.
    platform::FolderLock GameFolder;
    // Every status line the start-up showed since it began.
    QStringList StatusLines;

    // Who answers what the logic asks: the screens' message boxes once the GUI has started,
    // the test hook or the default buttons until then.
    platform::Prompter& prompter();
    // Null puts the headless prompter back.
    void setPrompter(platform::Prompter* prompter);

    // Shows a status line of the start-up and keeps it in StatusLines.
    void progress(const QString& status);

signals:
    // A load of the week's files has begun: the welcome window shows its steps.
    void loadStarted();
    // The managed clubs were read afresh from their squad sheets (or added one by one).
    void clubsLoaded();
    // The other clubs' squads were read afresh.
    void clubExportsLoaded();
    // The week's news list and the managers' address book were read afresh.
    void newsLoaded();
    void managersLoaded();
    // The scout history file was read afresh.
    void scoutHistoryLoaded();
    // valmora.ini was read afresh: the screens that edit the preferences show them.
    void preferencesLoaded();
    // A load of the week's files has ended (with clubs or without).
    void weekLoaded();
    // The current club is another one, or the same one chosen again.
    void currentClubChanged();
    // Another fixture of the current club is current.
    void fixtureChanged();
    // The current club's orders changed: its order lists and views are to be rebuilt.
    void ordersChanged();
    // The preferences took effect: backgrounds, the injury threshold, the screens' settings.
    void preferencesChanged();
    // valmora.ini was written (or its writing was attempted).
    void preferencesSaved();
    // A load's next step: the welcome window shows it on its status line.
    void statusChanged(const QString& status);

private:
    ClientModel() = default;
    platform::HeadlessPrompter headless_;
    platform::Prompter* prompter_ = nullptr;
};

// The model's parts under their short names, as the procedures use them.
inline ClientModel& clientModel() {
    return ClientModel::instance();
}

// The next draw of the program's random source: a number from 0 up to but not including 1.
double Rnd();
