#include "client/loading/LoadAllTurnData.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "client/files/ClubExports.h"
#include "client/files/GameSettings.h"
#include "client/files/HeldOrders.h"
#include "client/files/NewsAndManagers.h"
#include "client/files/NotepadFile.h"
#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheet.h"
#include "client/files/SquadSheetFolder.h"
#include "client/loading/LoadPreferences.h"
#include "client/loading/ProcessWeeklyReports.h"
#include "client/matchorders/PortraitIndex.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/NewWeekOrders.h"
#include "client/orders/OrdersHeldAside.h"
#include "client/orders/WeeklyChoices.h"
#include "client/squad/ScoutHistoryTable.h"
#include "client/stats/StatsRefresh.h"
#include "client/week/WeekSwap.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/StepHook.h"
#include "platform/TextFile.h"
#include "shared/StatsCodeTables.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Run as the preferences are loaded. The turn is recorded as seen only at the end of the load
// (recordTurnSeen): until then a crash leaves it new, for the next start to take in whole. Right
// after Load Turn's swap, and at a start that finishes one, the week is as Load Turn judged it
// (`judged`: true for the week loaded, sent again); otherwise the sheets' turn is judged against
// the turn recorded as seen.
void newWeekTest(std::optional<bool> judged) {
    ProgramState& s = state();
    s.OrdersChanged = false;
    s.SameTurn = judged ? *judged : RecordedTurnIsWeek(RecordedTurnOf(Prefs()), s.sheetsTurn());
}

// Everything the new turn brought is done: from now on it is the turn already seen. The week
// seen spelt otherwise by the sheets in place (a game master's corrected archive) is recorded as
// they spell it, so that what is recorded is what they carry, and with the week this load read
// from their turn line: every later judgement of the week loaded takes that week, never one read
// again from the identifier.
void recordTurnSeen() {
    ProgramState& s = state();
    PrefsRec& p = Prefs();
    const RecordedTurn recorded = RecordedTurnOf(p);
    if (!s.SameTurn || (!s.TurnId.isEmpty() && (recorded.id != s.TurnId || !recorded.weekKept ||
                                                recorded.week != s.Week))) {
        SetRecordedTurn(p, s.TurnId, s.Week);
        SavePreferences();
        platform::stepDone(QStringLiteral("turn recorded as seen"));
    }
}

// A club's orders as given, where they are not as its orderform saved them.
struct ClubOrdersNotSaved {
    QString code;
    QString name;
    QStringList lines;
    std::vector<FixtureRec> fixtures;  // those the orders were given for
};

// Whether the orders of `club`, whose orderform lines are `lines`, are those its saved orderform
// gives, or those the load gave it when it found none. The form is compared as the program reads
// it, not by its bytes: a form of another hand, or the demo's, leaves a weekly choice blank that
// the program shows and writes as its first entry. A form of fewer or more lines than the program
// writes for the club may not give every order, and counts as another.
bool ordersAsSaved(const ClubRec& club, const QStringList& lines) {
    ClubRec now = club;
    ApplyWeeklyChoiceRules(now);
    const std::optional<platform::TextLines> form =
        platform::readTextLines(OrderformPath(club.Code));
    if (!form) {
        // No form saved: the orders are those the load gave the club, unless given since.
        const auto loaded = state().ClubsLoadedWithoutOrderform.constFind(ClubCodeKey(club.Code));
        if (loaded == state().ClubsLoadedWithoutOrderform.cend()) {
            return false;
        }
        ClubRec asLoaded = *loaded;
        asLoaded.Players = club.Players;
        ApplyWeeklyChoiceRules(asLoaded);
        return OrderformLines(asLoaded) == OrderformLines(now);
    }
    if (form->size() != lines.size()) {
        return false;
    }
    ClubRec saved = club;
    ReadOrderformLines(saved, *form);
    ApplyWeeklyChoiceRules(saved);
    return OrderformLines(saved) == OrderformLines(now);
}

// The managed clubs whose orders are not those their saved orderforms give, or that have none
// saved. Only a club whose orders were handed out for change since they were loaded or saved can
// be one.
QList<ClubOrdersNotSaved> ordersNotSaved() {
    QList<ClubOrdersNotSaved> clubs;
    const ProgramState& s = state();
    for (int i = 0; i < s.ClubCount(); ++i) {
        if (!s.ordersTouched(i)) {
            continue;
        }
        const ClubRec& club = s.ManagedClubs[size_t(i)];
        QStringList lines = OrderformLines(club);
        if (!ordersAsSaved(club, lines)) {
            clubs.append({club.Code, club.Name.trimmed(), std::move(lines), club.Fixtures});
        }
    }
    return clubs;
}

// Saves cut short (the program killed, the power gone) leave their temporary files beside the
// files they were writing. The files themselves kept their last whole content; the leftovers go.
void removeLeftoversOfCutSaves() {
    platform::removeAtomicLeftovers(platform::programFolder());
    for (const char* folder : {"Orderform", "Profiles"}) {
        platform::removeAtomicLeftovers(platform::programPath(QString::fromLatin1(folder)));
    }
}

// The clubs are rebuilt from the files for the whole of a load, however it ends; orders it
// carries through are back in them by then.
class RebuildingScope {
public:
    RebuildingScope() { state().Rebuilding = true; }
    ~RebuildingScope() {
        state().Rebuilding = false;
        state().OrdersCarried.reset();
    }
    RebuildingScope(const RebuildingScope&) = delete;
    RebuildingScope& operator=(const RebuildingScope&) = delete;
};

void createFirstRunFolders() {
    const QDir folder(platform::programFolder());
    for (const char* name : {"Squadsheets", "Weekly", "Orderform", "Profiles"}) {
        const QString path = platform::programPath(QString::fromLatin1(name));
        if (!QFileInfo(path).isDir()) {
            folder.mkpath(path);
        }
    }
}

void firstRun() {
    createFirstRunFolders();
    Prefs().WarnInc = 1;
    Prefs().SaveProf = 1;
    const GameSettingsRec& settings = gameSettings();
    clientModel().prompter().ask(FirstRunText(settings.GameName, settings.ShortGameName),
                                 platform::Buttons::Ok, platform::Icon::None,
                                 FirstRunTitle(settings.GameName));
}

// `lastWeeksOrdersOwed`: after Load Turn's swap, last week's orders are cleared before the first
// club is shown. `weekHeldBack`: the start left Load Turn's journal standing, refused or not acted
// on whole; the folders may hold part of either week, so the week in them counts as the one
// already seen and nothing of it is taken in (no history added, no statistics stored, no order
// cleared, no turn recorded as seen) until the journal is dealt with.
NewTurnSteps clubPath(bool lastWeeksOrdersOwed, bool weekHeldBack, std::optional<bool> judged) {
    ClientModel& model = clientModel();
    autoTurnSettings().reset(state().ClubCount());

    model.progress(QStringLiteral("Setting Portraits"));
    InitPictureIndex();
    model.progress(QStringLiteral("Loading Club Squad Details"));
    LoadClubExports();
    model.progress(QStringLiteral("Loading News"));
    LoadWeeklyNewsList();
    model.progress(QStringLiteral("Loading Profiles"));

    LoadPreferences([judged] { newWeekTest(judged); });
    if (weekHeldBack) {
        state().SameTurn = true;
    }

    model.progress(QStringLiteral("Loading Team Information"));
    LoadManagerEmails();
    const WeeklyReportsOutcome reports = ProcessWeeklyReports();
    weeklyData().ScoutHistFilter = ScoutFilter{};
    LoadScoutHistory();
    NewTurnSteps steps;
    steps.clubs = true;
    steps.newWeek = reports.newWeek;
    steps.statsStored = reports.statsStored;
    if (lastWeeksOrdersOwed) {
        steps.orderformsKept = Prefs().RetTurn != 1;
        FinishNewWeek(steps.orderformsKept);
    }
    SelectClub(0);
    return steps;
}

}  // namespace

QString FirstRunTitle(const QString& gameName) {
    return QStringLiteral("Welcome to ") + gameName + QStringLiteral(" !");
}

QString FirstRunText(const QString& gameName, const QString& shortGameName) {
    return QStringLiteral("Welcome to ") + gameName + QStringLiteral("!") + kCrLf + kCrLf +
           QStringLiteral("Upon pressing 'OK', you will be directed to the ") + shortGameName +
           QStringLiteral(" Main Menu.") + kCrLf + kCrLf +
           QStringLiteral(
               "Please select the 'Load New Turn' option, where you will be asked to "
               "select the ") +
           kCrLf + QStringLiteral("squad and weekly zip files that have been sent to you.") +
           kCrLf + kCrLf +
           QStringLiteral(
               "You will recieve new zip files at the start of each turn, where you "
               "can press the 'Load New Turn' button to load them.");
}

LoadOutcome LoadAllTurnData(WeekLoad why) {
    ProgramState& s = state();
    const bool afterLoadTurn = why != WeekLoad::StartOrReload;
    ClientModel& model = clientModel();
    const RebuildingScope rebuilding;
    s.Filling = true;
    // The auto turn's random choices draw on this.
    model.Random.seed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));

    // A second copy would clear the first one's saves in progress as leftovers of a crash.
    if (!model.GameFolder.claim(platform::programFolder())) {
        model.prompter().ask(
            QStringLiteral("The orderform is already open in this folder (%1).\r\n\r\nSwitch to "
                           "the window that is open: two copies at once would spoil each "
                           "other's saves.")
                .arg(QDir::toNativeSeparators(platform::programFolder())),
            platform::Buttons::Ok, platform::Icon::Warning, QStringLiteral("Already open"));
        return LoadOutcome::AlreadyOpen;
    }
    if (!GameSettingsFileExists()) {
        model.prompter().ask(QStringLiteral("The game.ini file is missing !   Please contact your "
                                            "game administrator to obtain this file."),
                             platform::Buttons::Ok, platform::Icon::Critical,
                             QStringLiteral("Missing game.ini file"));
        return LoadOutcome::MissingGameIni;
    }
    removeLeftoversOfCutSaves();
    // Before anything of the week is read: a new week's swap that a crash cut short leaves the
    // folders with part of either week. A swap that was whole leaves the new turn's last steps
    // owed: they are made below, and told of once they are. Right after Load Turn the journal is
    // that swap's own.
    const CutWeekSwapRepair repair = RepairCutWeekSwap(afterLoadTurn);
    const bool newTurnOwed = repair.kind == CutWeekSwapRepair::Kind::Finished;
    if (!newTurnOwed) {
        TellOfCutWeekSwap(repair);
    }
    // The week loaded, sent again, keeps the orders given for it: those not yet saved too, still
    // unsaved, as they stand in the clubs about to be rebuilt.
    const QList<ClubOrdersNotSaved> notSaved =
        afterLoadTurn && newTurnOwed && repair.weekAgain && s.OrdersChanged
            ? ordersNotSaved()
            : QList<ClubOrdersNotSaved>();
    QHash<QString, OrdersGiven> ordersGiven;
    for (const ClubOrdersNotSaved& club : notSaved) {
        ordersGiven.insert(ClubCodeKey(club.code), {club.lines, club.fixtures});
    }
    // Until the clubs hold them again, they are what an end from outside keeps: a box of the load
    // may wait for an answer at a log-out.
    if (!notSaved.isEmpty()) {
        HeldOrdersRec& carried = s.OrdersCarried.emplace();
        SetHeldTurn(carried, {s.TurnId, s.Week, true});
        for (const ClubOrdersNotSaved& club : notSaved) {
            carried.clubs.append({club.code, club.name, club.lines});
            carried.clubs.last().fixtures = club.fixtures;
        }
    }
    // Before the sheets read the orderforms back. While a journal holds the week back the
    // folders may hold part of either week: orders held aside wait until it is dealt with.
    // Those given in the week loaded, sent again, are of the sheets' week.
    OfferOrdersHeldAside(
        repair.holdsWeekBack(),
        newTurnOwed && repair.weekAgain ? RecordedTurnInPreferencesFile() : RecordedTurn{},
        repair.journal.formsWrittenAnew);

    model.StatusLines.clear();
    emit model.loadStarted();

    s.TurnId.clear();
    s.TurnLineEnd.clear();
    s.Week.reset();
    InitStatsTables(StatsProgram::Orderform);
    s.InjuryLimit = 10;
    s.SuspLimit = 1;

    // The records are rebuilt from the sheets found now.
    s.ManagedClubs.clear();
    model.progress(QStringLiteral("Loading Squadsheets"));
    // Load Turn's closing box has named the files of its archive that are no squad sheets.
    LoadSquadSheets(afterLoadTurn ? NotSheets::AlreadyNamed : NotSheets::Named, ordersGiven);
    QSet<QString> carried;
    s.OrdersNotCarried.clear();
    for (const ClubOrdersNotSaved& club : notSaved) {
        const QString key = ClubCodeKey(club.code);
        if (std::any_of(s.ManagedClubs.begin(), s.ManagedClubs.end(),
                        [&](const ClubRec& c) { return ClubCodeKey(c.Code) == key; })) {
            carried.insert(key);
        } else {
            s.OrdersNotCarried.append(club.name);
        }
    }

    const bool clubs = s.ClubCount() > 0;
    NewTurnSteps steps;
    if (clubs) {
        // The week loaded, sent again, keeps its orders.
        const std::optional<bool> judged =
            newTurnOwed ? std::optional(repair.weekAgain) : std::nullopt;
        steps = clubPath(newTurnOwed && !repair.weekAgain, repair.holdsWeekBack(), judged);
        if (!repair.holdsWeekBack()) {
            recordTurnSeen();
        }
    } else {
        firstRun();
    }
    if (newTurnOwed) {
        // Told before the journal goes: until the manager has read the box, the journal alone
        // names the orders the swap did not keep, for a start after a crash to name them.
        if (!afterLoadTurn) {
            TellOfCutWeekSwap(repair, steps);
        }
        EndFinishedSwapJournal(repair, afterLoadTurn);
    }
    emit model.weekLoaded();
    // Nothing that is still enabled reads these, but a muted handler or a stale "unsaved" mark
    // must not outlive the load.
    s.Filling = false;
    NoteOrdersAsLoaded(carried);
    // The orders as loaded are those of the orderforms, but for those carried through the load.
    s.OrdersTouched.assign(s.ManagedClubs.size(), false);
    for (int i = 0; i < s.ClubCount(); ++i) {
        if (i == s.CurClub || carried.contains(ClubCodeKey(s.ManagedClubs[size_t(i)].Code))) {
            s.touchOrders(i);
        }
    }
    // Orders carried through the load are still to be saved: the exit asks, and an end from
    // outside holds them.
    s.OrdersChanged = !carried.isEmpty();
    return clubs ? LoadOutcome::Loaded : LoadOutcome::FirstRun;
}

void RemindOfNotes() {
    if (Prefs().WarnNot != 0 || !NotepadHasNotes()) {
        return;
    }
    clientModel().prompter().ask(
        QStringLiteral("You have notes within the manager notepad.") + kCrLf + kCrLf +
            QStringLiteral("This reminder can be switched off in the preferences screen if "
                           "preferred"),
        platform::Buttons::Ok, platform::Icon::Information,
        QStringLiteral("Reminder of manager notes"));
}
