#include "client/files/PreferencesFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "client/files/TurnWeek.h"
#include "client/model/ClientModel.h"
#include "platform/AtomicFile.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

// What stands on one line of the file: a number field (with the values its screen offers) or a
// text field. The reader and the writer share this one table, so they cannot drift apart.
struct PreferencesLine {
    Integer& (*number)(PrefsRec&) = nullptr;
    QString& (*text)(PrefsRec&) = nullptr;
    bool path = false;  // a text that names a file
    Integer min = 0;    // the values a number field may take
    Integer max = 0;
};

PreferencesLine number(Integer& (*field)(PrefsRec&), Integer min, Integer max) {
    PreferencesLine line;
    line.number = field;
    line.min = min;
    line.max = max;
    return line;
}

PreferencesLine text(QString& (*field)(PrefsRec&)) {
    PreferencesLine line;
    line.text = field;
    return line;
}

// A file's path, kept relative to the game folder when it lies inside it: a copy of the folder
// (a backup, a second disk) then works on its own files, not the original's.
PreferencesLine path(QString& (*field)(PrefsRec&)) {
    PreferencesLine line = text(field);
    line.path = true;
    return line;
}

// A background mode: 0 Default, 1 Off, 2 From File.
PreferencesLine mode(Integer& (*field)(PrefsRec&)) {
    return number(field, 0, 2);
}

// A choice between the two options of a pair.
PreferencesLine pair(Integer& (*field)(PrefsRec&)) {
    return number(field, 0, 1);
}

template <int I>
Integer& watch(PrefsRec& p) {
    return p.VidiWatch[I];
}

template <int I>
QString& alert(PrefsRec& p) {
    return p.VidiAlert[I];
}

std::vector<PreferencesLine> makeLayout() {
    return {
        mode([](PrefsRec& p) -> Integer& { return p.MainPic; }),           // 1
        path([](PrefsRec& p) -> QString& { return p.MainPicFile; }),       // 2
        mode([](PrefsRec& p) -> Integer& { return p.SquadPic; }),          // 3
        path([](PrefsRec& p) -> QString& { return p.SquadPicFile; }),      // 4
        mode([](PrefsRec& p) -> Integer& { return p.FixPic; }),            // 5
        path([](PrefsRec& p) -> QString& { return p.FixPicFile; }),        // 6
        mode([](PrefsRec& p) -> Integer& { return p.PitchPic; }),          // 7
        path([](PrefsRec& p) -> QString& { return p.PitchPicFile; }),      // 8
        mode([](PrefsRec& p) -> Integer& { return p.ScoutPic; }),          // 9
        path([](PrefsRec& p) -> QString& { return p.ScoutPicFile; }),      // 10
        mode([](PrefsRec& p) -> Integer& { return p.LastPic; }),           // 11
        path([](PrefsRec& p) -> QString& { return p.LastPicFile; }),       // 12
        mode([](PrefsRec& p) -> Integer& { return p.NewsPic; }),           // 13
        path([](PrefsRec& p) -> QString& { return p.NewsPicFile; }),       // 14
        mode([](PrefsRec& p) -> Integer& { return p.PrefPic; }),           // 15
        path([](PrefsRec& p) -> QString& { return p.PrefPicFile; }),       // 16
        number([](PrefsRec& p) -> Integer& { return p.Physio; }, 1, 10),   // 17
        number([](PrefsRec& p) -> Integer& { return p.Warnings; }, 0, 2),  // 18
        pair([](PrefsRec& p) -> Integer& { return p.WarnInc; }),           // 19
        path([](PrefsRec& p) -> QString& { return p.SquadZip; }),          // 20
        path([](PrefsRec& p) -> QString& { return p.WeeklyZip; }),         // 21
        pair([](PrefsRec& p) -> Integer& { return p.SqBackup; }),          // 22
        pair([](PrefsRec& p) -> Integer& { return p.WkBackup; }),          // 23
        path([](PrefsRec& p) -> QString& { return p.ReplayProgram; }),     // 24
        text([](PrefsRec& p) -> QString& { return p.LastTurnId; }),        // 25
        pair([](PrefsRec& p) -> Integer& { return p.WarnNot; }),           // 26
        pair(watch<0>),
        pair(watch<1>),
        pair(watch<2>),  // 27-29
        pair(watch<3>),
        pair(watch<4>),
        pair(watch<5>),  // 30-32
        pair(watch<6>),
        pair(watch<7>),
        pair(watch<8>),  // 33-35
        text(alert<0>),
        text(alert<1>),
        text(alert<2>),  // 36-38
        text(alert<3>),
        text(alert<4>),  // 39-40
        pair(watch<9>),
        pair(watch<10>),
        pair(watch<11>),                                              // 41-43
        pair([](PrefsRec& p) -> Integer& { return p.RetTurn; }),      // 44
        path([](PrefsRec& p) -> QString& { return p.ScoutFile; }),    // 45
        path([](PrefsRec& p) -> QString& { return p.StatsDbPath; }),  // 46
        pair([](PrefsRec& p) -> Integer& { return p.SaveProf; }),     // 47
        mode([](PrefsRec& p) -> Integer& { return p.AutoPic; }),      // 48
        path([](PrefsRec& p) -> QString& { return p.AutoPicFile; }),  // 49
    };
}

// Line n of the file is entry n - 1.
const std::vector<PreferencesLine>& layout() {
    static const std::vector<PreferencesLine> lines = makeLayout();
    return lines;
}

}  // namespace

QString PreferencesFilePath() {
    return platform::programPath(QString::fromLatin1(PreferencesFile::kFileName));
}

QStringList PreferencesFileLines(const PrefsRec& prefs) {
    PrefsRec values = prefs;  // the accessors hand out writable fields
    QStringList lines;
    const QString folder = platform::programFolder();
    for (const PreferencesLine& line : layout()) {
        if (line.number) {
            lines.append(platform::printForm(line.number(values)));
        } else {
            lines.append(line.path ? platform::pathForStoring(folder, line.text(values))
                                   : line.text(values));
        }
    }
    lines.append(QString::fromLatin1(PreferencesFile::kRelativePathsMark));
    const RecordedTurn recorded = RecordedTurnOf(prefs);
    if (recorded.weekKept) {
        lines.append(QLatin1String(PreferencesFile::kTurnWeekKey) + WeekText(recorded.week));
        lines.append(QLatin1String(PreferencesFile::kTurnWeekOfKey) + recorded.id);
    }
    return lines;
}

void SetPreferenceDefaults(PrefsRec& prefs) {
    PrefsRec fresh;
    fresh.MainPicFile = prefs.MainPicFile;
    fresh.SquadPicFile = prefs.SquadPicFile;
    fresh.FixPicFile = prefs.FixPicFile;
    fresh.PitchPicFile = prefs.PitchPicFile;
    fresh.ScoutPicFile = prefs.ScoutPicFile;
    fresh.LastPicFile = prefs.LastPicFile;
    fresh.NewsPicFile = prefs.NewsPicFile;
    fresh.PrefPicFile = prefs.PrefPicFile;
    fresh.AutoPicFile = prefs.AutoPicFile;
    fresh.LastTurnId = prefs.LastTurnId;
    fresh.LastTurnWeek = prefs.LastTurnWeek;
    fresh.LastTurnWeekKept = prefs.LastTurnWeekKept;
    fresh.LastTurnWeekOf = prefs.LastTurnWeekOf;
    // The current club's pictures are not preferences of the file at all.
    fresh.ShirtPic = prefs.ShirtPic;
    fresh.BadgePic = prefs.BadgePic;
    prefs = fresh;
}

void ReadPreferenceLines(PrefsRec& prefs, const QStringList& lines) {
    const std::vector<PreferencesLine>& fields = layout();
    const PrefsRec defaults;
    const qsizetype count = std::min<qsizetype>(lines.size(), qsizetype(fields.size()));
    const QString folder = platform::programFolder();
    for (qsizetype n = 0; n < count; ++n) {
        const PreferencesLine& line = fields[n];
        if (line.text) {
            line.text(prefs) = line.path ? platform::storedPathIn(folder, lines[n]) : lines[n];
            continue;
        }
        const std::int64_t value =
            platform::wholeNumber(lines[n], std::numeric_limits<std::int64_t>::min(),
                                  std::numeric_limits<std::int64_t>::max())
                .value_or(0);
        if (value < line.min || value > line.max) {
            PrefsRec fallback = defaults;
            line.number(prefs) = line.number(fallback);
        } else {
            line.number(prefs) = static_cast<Integer>(value);
        }
    }
    // The week belongs to the turn it was read with: a file of an earlier version, which keeps
    // none, leaves it to be read from the turn, and so does a week line beside another turn than
    // line 25's (line 25 edited, or written by a program that left the week line as it was).
    prefs.LastTurnWeek.reset();
    prefs.LastTurnWeekKept = false;
    prefs.LastTurnWeekOf.clear();
    const qsizetype weekLine = PreferencesFile::kLineCount + 1;
    const QLatin1String key(PreferencesFile::kTurnWeekKey);
    std::optional<TurnWeek> week;
    if (lines.size() <= weekLine || !lines[weekLine].startsWith(key) ||
        !ReadWeekText(QStringView(lines[weekLine]).mid(key.size()), week)) {
        return;
    }
    const qsizetype ofLine = weekLine + 1;
    const QLatin1String ofKey(PreferencesFile::kTurnWeekOfKey);
    // The release that first kept the week wrote no turn beside it: its week is taken where
    // line 25 reads as that week.
    const bool ofThisTurn = lines.size() > ofLine && lines[ofLine].startsWith(ofKey)
                                ? QStringView(lines[ofLine]).mid(ofKey.size()) == prefs.LastTurnId
                                : TurnIdFitsWeek(prefs.LastTurnId, week);
    if (ofThisTurn) {
        prefs.LastTurnWeek = week;
        prefs.LastTurnWeekKept = true;
        prefs.LastTurnWeekOf = prefs.LastTurnId;
    }
}

QString TurnSeenInPreferencesFile() {
    return RecordedTurnInPreferencesFile().id;
}

RecordedTurn RecordedTurnInPreferencesFile() {
    PrefsRec stored;
    ReadPreferencesFile(stored);
    return RecordedTurnOf(stored);
}

StoredPreferencePaths ReadPreferencesFile(PrefsRec& p) {
    SetPreferenceDefaults(p);
    const auto lines = platform::readLines(PreferencesFilePath());
    if (!lines) {
        return StoredPreferencePaths::AsChosen;
    }
    ReadPreferenceLines(p, *lines);
    const qsizetype mark = PreferencesFile::kLineCount;
    return lines->size() > mark &&
                   lines->at(mark).trimmed() == QLatin1String(PreferencesFile::kRelativePathsMark)
               ? StoredPreferencePaths::AsChosen
               : StoredPreferencePaths::AllAbsolute;
}

bool SavePreferences() {
    ClientModel& model = clientModel();
    QString error;
    // Every start and every keystroke on the preferences screen saves, mostly what the file
    // already holds: that is left alone rather than written and synced to disk again.
    const bool saved = platform::writeFileAtomicIfChanged(
        PreferencesFilePath(), platform::joinLines(PreferencesFileLines(Prefs())), &error);
    emit model.preferencesSaved();
    // Reported once: the screen's handlers save on every keystroke.
    if (saved) {
        model.PreferencesSaveFailureReported = false;
    } else if (!model.PreferencesSaveFailureReported) {
        model.PreferencesSaveFailureReported = true;
        model.prompter().ask(
            QStringLiteral("The preferences could not be saved to %1:\n%2\n\nThey stay in effect "
                           "until the program ends.")
                .arg(QString::fromLatin1(PreferencesFile::kFileName), error),
            platform::Buttons::Ok, platform::Icon::Warning,
            QStringLiteral("Preferences not saved"));
    }
    return saved;
}
