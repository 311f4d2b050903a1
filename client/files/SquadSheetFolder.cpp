#include "client/files/SquadSheetFolder.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "client/files/OrderformFile.h"
#include "client/files/TextHelpers.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/QuotedText.h"
#include "platform/TextFile.h"

namespace {

// Where and why a sheet could not be read, as the boxes say it after "could not be read".
QString whereAndWhy(const SquadSheetError& error) {
    return (error.line > 0 ? QStringLiteral(" at line %1: ").arg(error.line)
                           : QStringLiteral(": ")) +
           error.reason;
}

void reportUnreadableSheet(const QString& path, const SquadSheetError& error) {
    clientModel().prompter().ask(
        QStringLiteral("The squad sheet %1 could not be read%2.\r\n\r\n"
                       "This club has not been loaded; the other clubs are.")
            .arg(platform::quoted(platform::baseName(path)), whereAndWhy(error)),
        platform::Buttons::Ok, platform::Icon::Warning, QStringLiteral("Squad sheet not loaded"));
}

// Files of Squadsheets that the load passed over as no squad sheets: a game master's archive
// may carry a list or a note beside the sheets, and nothing of a club is lost with it.
void reportNotSheets(const QList<SquadSheetNotLoaded>& files) {
    QStringList lines;
    for (const SquadSheetNotLoaded& file : files) {
        lines.append(QStringLiteral("- ") + platform::quoted(file.file) + QStringLiteral(": ") +
                     file.reason);
    }
    clientModel().prompter().ask(
        NotSquadSheetsText(lines), platform::Buttons::Ok, platform::Icon::Information,
        files.size() == 1 ? QStringLiteral("File not loaded") : QStringLiteral("Files not loaded"));
}

// The squad sheets of `folder` in the order they are loaded. The match reports and weekly files
// an archive may put beside them are never read as sheets, whatever their names hold.
QStringList squadSheetFiles(const QString& folder) {
    QStringList sheets = platform::listFiles(folder, QStringLiteral("*.txt"));
    sheets.removeIf(
        [](const QString& path) { return !IsListedAsSquadSheet(platform::baseName(path)); });
    return sheets;
}

std::optional<SquadSheetIdentity> identityOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return std::nullopt;
    }
    return SquadSheetIdentity{st.st_dev, st.st_ino, st.st_size,
                              qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                              qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

SquadSheetRead readSheet(const QString& path, SquadSheetTexts& shared) {
    SquadSheetRead read;
    read.lines = platform::readTextLines(path, &read.error.reason);
    if (read.lines) {
        read.sheet = ParseSquadSheet(*read.lines, SquadSheetClubCode(platform::baseName(path)),
                                     &read.error, shared);
    }
    return read;
}

// The squad sheets of a folder, in the order the load takes them, each read and parsed at most
// once however many of the load's rules ask about it. The sheets share their repeated values,
// each made once.
class SheetFolder {
public:
    // `read` holds sheets read before, taken as read where they are still the same files.
    explicit SheetFolder(const QString& folder, CheckedSquadSheets* read = nullptr)
        : paths_(squadSheetFiles(folder)),
          reads_(static_cast<std::size_t>(paths_.size())),
          identities_(static_cast<std::size_t>(paths_.size())),
          readBefore_(read) {}

    qsizetype size() const { return paths_.size(); }
    const QString& path(qsizetype i) const { return paths_[i]; }
    QString file(qsizetype i) const { return platform::baseName(paths_[i]); }

    SquadSheetRead& read(qsizetype i) {
        std::optional<SquadSheetRead>& read = reads_[static_cast<std::size_t>(i)];
        if (!read) {
            read = readFile(i);
        }
        return *read;
    }

    // A file that cannot be read and whose name is no squad sheet's is not a club's sheet: the
    // load passes over it and loses no club by it.
    bool notASheet(qsizetype i) { return !read(i).sheet && !IsSquadSheetName(file(i)); }

    // Every sheet read, with what tells that it is still the same file.
    CheckedSquadSheets handOn() {
        CheckedSquadSheets sheets;
        for (std::size_t i = 0; i < reads_.size(); ++i) {
            if (reads_[i] && identities_[i]) {
                sheets.sheets.push_back({paths_[i], *identities_[i], std::move(*reads_[i])});
                reads_[i].reset();
            }
        }
        return sheets;
    }

private:
    SquadSheetRead readFile(qsizetype i) {
        if (!readBefore_) {
            return readSheet(paths_[i], shared_);
        }
        const std::optional<SquadSheetIdentity>& identity =
            identities_[static_cast<std::size_t>(i)] = identityOf(paths_[i]);
        std::vector<CheckedSquadSheets::Sheet>& before = readBefore_->sheets;
        const auto same =
            std::find_if(before.begin(), before.end(), [&](const CheckedSquadSheets::Sheet& k) {
                return identity && k.identity == *identity;
            });
        if (same == before.end()) {
            return readSheet(paths_[i], shared_);
        }
        SquadSheetRead read = std::move(same->read);
        // Their order does not count: the last takes the place of the one taken, where an erase
        // would move every sheet after it, for each sheet of a large game.
        if (same != before.end() - 1) {
            *same = std::move(before.back());
        }
        before.pop_back();
        return read;
    }

    QStringList paths_;
    std::vector<std::optional<SquadSheetRead>> reads_;
    std::vector<std::optional<SquadSheetIdentity>> identities_;
    CheckedSquadSheets* readBefore_;
    SquadSheetTexts shared_{platform::fieldtext::Utf16{}};
};

// The sheets of `sheets` (by their place in it) whose club codes are the same but for letter
// case, in groups of two or more, each in the order of `sheets`. The club's files are found
// without regard to case, so every sheet of a group would read and write the first one's
// orderform, history and pictures.
std::vector<std::vector<qsizetype>> sharedCodeGroups(const SheetFolder& sheets) {
    std::vector<std::vector<qsizetype>> groups;
    QHash<QString, std::size_t> groupOfCode;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const QString code = ClubCodeKey(SquadSheetClubCode(sheets.file(i)));
        auto at = groupOfCode.find(code);
        if (at == groupOfCode.end()) {
            at = groupOfCode.insert(code, groups.size());
            groups.emplace_back();
        }
        groups[*at].push_back(i);
    }
    std::erase_if(groups, [](const std::vector<qsizetype>& group) { return group.size() < 2; });
    return groups;
}

// What the load makes of the sheets of one club code in a listing.
struct SheetsOfOneCode {
    std::vector<std::vector<qsizetype>> groups;  // as sharedCodeGroups gives them, but for files
                                                 // that are no sheets
    std::vector<bool> manyClubs;  // of each group: its sheets name more than one club
    // Of each sheet, by its place in the listing: the club it names when it is in a group and can
    // be read.
    std::vector<std::optional<QString>> names;
    std::vector<bool> leftOut;  // of each sheet: the load passes over it
};

// Only the sheets that share a code are read here: a folder without such sheets costs a listing.
// Of a group whose sheets name one club the first is loaded: the listing decides, not which sheet
// can be read, or a second sheet would read the first's orderform. A group whose sheets name more
// than one club gives no sheet that is surely the club's whose orderform they share, so none is
// loaded: whichever came first would take over the other club's orders. A file of the code that
// is no sheet at all has no say.
SheetsOfOneCode sheetsOfOneCode(SheetFolder& sheets) {
    SheetsOfOneCode found;
    found.names.resize(static_cast<std::size_t>(sheets.size()));
    found.leftOut.assign(static_cast<std::size_t>(sheets.size()), false);
    for (const std::vector<qsizetype>& listed : sharedCodeGroups(sheets)) {
        std::vector<qsizetype> group;
        QSet<QString> clubs;
        for (const qsizetype i : listed) {
            if (sheets.notASheet(i)) {
                continue;
            }
            group.push_back(i);
            if (const std::optional<ParsedSquadSheet>& sheet = sheets.read(i).sheet) {
                const QString name = sheet->club.Name.trimmed();
                found.names[static_cast<std::size_t>(i)] = name;
                clubs.insert(name);
            }
        }
        if (group.size() < 2) {
            continue;
        }
        const bool many = clubs.size() > 1;
        for (std::size_t k = many ? 0 : 1; k < group.size(); ++k) {
            found.leftOut[static_cast<std::size_t>(group[k])] = true;
        }
        found.manyClubs.push_back(many);
        found.groups.push_back(std::move(group));
    }
    return found;
}

// Names the groups of sheets of one club code and what the load made of each sheet.
void reportSharedCodes(const SheetFolder& sheets, const SheetsOfOneCode& found) {
    // However many sheets there are, the box stays a box: a few groups and sheets are named, the
    // rest counted.
    constexpr std::size_t kGroupsNamed = 3;
    constexpr std::size_t kSheetsNamed = 4;
    const QString crLf = QStringLiteral("\r\n");
    const auto more = [](std::size_t count, const char* one, const char* many) {
        return QStringLiteral("and %1 more %2")
            .arg(count)
            .arg(QLatin1String(count == 1 ? one : many));
    };
    const std::vector<bool>& manyClubs = found.manyClubs;
    QString text = QStringLiteral(
        "These squad sheets give one club code, the same or alike but for capital letters, so "
        "their clubs would share one orderform, history and picture file.");
    // Each rule is stated only where a group follows it.
    if (std::find(manyClubs.begin(), manyClubs.end(), false) != manyClubs.end()) {
        text += QStringLiteral(
            " Of a group whose sheets name one club, only the first sheet is loaded, when it can "
            "be read; nothing is saved or sent from the others.");
    }
    if (std::find(manyClubs.begin(), manyClubs.end(), true) != manyClubs.end()) {
        text += QStringLiteral(
            " Of a group whose sheets name more than one club, none is loaded, and nothing is "
            "saved or sent from any of them, until the sheets that are not this week's are "
            "removed; \"Send Orderform\" sends the orderform saved before under the code, if "
            "there is one, as it stands.");
    }
    for (std::size_t g = 0; g < found.groups.size() && g < kGroupsNamed; ++g) {
        const std::vector<qsizetype>& group = found.groups[g];
        text += crLf;
        for (std::size_t k = 0; k < group.size() && k < kSheetsNamed; ++k) {
            const QString file = sheets.file(group[k]);
            const std::optional<QString>& name = found.names[static_cast<std::size_t>(group[k])];
            text += crLf +
                    (!name ? QStringLiteral("Not loaded, cannot be read: ")
                     : found.leftOut[static_cast<std::size_t>(group[k])]
                         ? QStringLiteral("Not loaded: ")
                         : QStringLiteral("Loaded: ")) +
                    platform::quoted(file) +
                    (name ? QStringLiteral(", ") + platform::quoted(*name) : QString()) +
                    QStringLiteral(", code ") + platform::quoted(SquadSheetClubCode(file));
        }
        if (group.size() > kSheetsNamed) {
            text += crLf + more(group.size() - kSheetsNamed, "sheet of this code, not loaded",
                                "sheets of this code, not loaded");
        }
        if (manyClubs[g]) {
            text += crLf + QStringLiteral(
                               "No sheet of this code is loaded: they name more than "
                               "one club.");
        }
    }
    if (found.groups.size() > kGroupsNamed) {
        const std::size_t counted = found.groups.size() - kGroupsNamed;
        const auto many = static_cast<std::size_t>(
            std::count(manyClubs.begin() + kGroupsNamed, manyClubs.end(), true));
        text += crLf + crLf + more(counted, "group like these", "groups like these");
        if (many > 0) {
            text += counted == 1
                        ? QStringLiteral(", naming more than one club")
                        : QStringLiteral(", %1 of them naming more than one club").arg(many);
        }
    }
    text += crLf + crLf +
            QStringLiteral(
                "Ask the game master which sheet is this week's for the club, and "
                "remove the others from the folder Squadsheets.");
    clientModel().prompter().ask(text, platform::Buttons::Ok, platform::Icon::Warning,
                                 QStringLiteral("Squad sheets share a club code"));
}

// The sheets the load reads, as places in `sheets`, in its order.
std::vector<qsizetype> sheetsReadByTheLoad(SheetFolder& sheets) {
    const std::vector<bool> leftOut = sheetsOfOneCode(sheets).leftOut;
    std::vector<qsizetype> read;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        if (!leftOut[static_cast<std::size_t>(i)]) {
            read.push_back(i);
        }
    }
    return read;
}

// Whether a load that has taken the turn `id` (none when empty) of the week `week` takes the turn
// of `sheet` instead: the first sheet gives the load its turn, unless its week cannot be read,
// when the first sheet whose week can be read gives it. A sheet of an odd turn line then does not
// decide the week's.
bool takesTheTurn(const QString& id, const std::optional<TurnWeek>& week,
                  const ParsedSquadSheet& sheet) {
    return (id.isEmpty() && !week) || (!week && sheet.week);
}

// Makes the club of a sheet that was read one of the managed clubs: its lines kept for the
// week's report scan, its saved orderform read back. `orderformPath` gives the path of the club's
// orderform, asked for once the sheet is read.
template <typename OrderformPath>
void addClub(const QString& path, SquadSheetRead& read, OrderformPath orderformPath,
             const OrdersGiven* ordersGiven) {
    weeklyData().SheetsRead.insert(path, std::move(*read.lines));
    ProgramState& s = state();
    if (takesTheTurn(s.TurnId, s.Week, *read.sheet)) {
        s.TurnId = read.sheet->turnId;
        s.TurnLineEnd = read.sheet->turnLineEnd;
        s.Week = read.sheet->week;
    }
    ClubRec& club = read.sheet->club;
    QList<OrderOfPlayerGone> gone;
    if (ordersGiven) {
        // The sheet sent again may list other fixtures: each fixture's orders stay on its match.
        std::vector<FixtureRec> notKept;
        ReadOrderformForFixtures(club, platform::TextLines(ordersGiven->lines),
                                 ordersGiven->fixtures, notKept, &gone);
        for (const FixtureRec& fixture : notKept) {
            s.FixtureOrdersNotKept.append(FixtureOrdersNotKeptLine(club.Name, fixture));
        }
    } else {
        const QString orderform = orderformPath();
        // Read at once rather than tested first: only a form that cannot be read is asked about,
        // and one that is there but unreadable leaves the fixtures as the sheet gave them, as
        // the test before reading did.
        if (!ReadOrderform(club, orderform, &gone) && !FileExists(orderform)) {
            SetDefaultPitchPositions(club);
            // Its orders, without the squad, which orders name but do not hold.
            std::vector<PlayerRec> players = std::move(club.Players);
            s.ClubsLoadedWithoutOrderform.insert(ClubCodeKey(club.Code), club);
            club.Players = std::move(players);
        }
    }
    for (const OrderOfPlayerGone& order : gone) {
        s.OrdersOfPlayersGone.append(QStringLiteral("- ") + platform::quoted(club.Name.trimmed()) +
                                     QStringLiteral(": ") + platform::quoted(order.player) +
                                     QStringLiteral(" in ") + order.order);
    }
    s.ManagedClubs.push_back(std::move(club));
}

}  // namespace

QString FixtureOrdersNotKeptLine(const QString& clubName, const FixtureRec& fixture) {
    return QStringLiteral("- ") + platform::quoted(clubName.trimmed()) + QStringLiteral(": ") +
           platform::quoted(SheetFixtureLine(fixture));
}

QString FixtureOrdersNotKeptText(const QStringList& lines) {
    return (lines.size() == 1
                ? QStringLiteral("The orders given for this match are not kept, as the squad "
                                 "sheets sent again no longer list it:\r\n")
                : QStringLiteral("The orders given for these matches are not kept, as the squad "
                                 "sheets sent again no longer list them:\r\n")) +
           platform::firstFew(lines, 10, QStringLiteral("\r\n")) +
           QStringLiteral("\r\nThe orders of the other matches stay with their matches.");
}

QString NotSquadSheetsText(const QStringList& lines) {
    return (lines.size() == 1
                ? QStringLiteral("This file of the folder Squadsheets is not a squad sheet, and "
                                 "no club has been loaded from it:\r\n")
                : QStringLiteral("These files of the folder Squadsheets are not squad sheets, "
                                 "and no club has been loaded from them:\r\n")) +
           platform::firstFew(lines, 10, QStringLiteral("\r\n"));
}

SquadSheetsReadAhead::SquadSheetsReadAhead() : reader_([this] { readWhatIsWritten(); }) {}

SquadSheetsReadAhead::~SquadSheetsReadAhead() {
    finish();
}

void SquadSheetsReadAhead::written(const QString& path) {
    const QString name = platform::baseName(path);
    if (!IsListedAsSquadSheet(name)) {
        return;
    }
    // The reader is woken for a few sheets at a time: waking it for each would cost the
    // unpacking more than the reading saves.
    constexpr qsizetype kSheetsOfAWake = 8;
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        waiting_.append(path);
        wake = waiting_.size() >= kSheetsOfAWake;
    }
    if (wake) {
        changed_.notify_one();
    }
}

CheckedSquadSheets SquadSheetsReadAhead::finish() {
    {
        const std::lock_guard lock(mutex_);
        if (finishing_) {
            return {};
        }
        finishing_ = true;
    }
    changed_.notify_one();
    reader_.join();
    return std::move(read_);
}

void SquadSheetsReadAhead::readWhatIsWritten() {
    SquadSheetTexts shared(platform::fieldtext::Utf16{});
    for (;;) {
        QStringList paths;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return finishing_ || !waiting_.isEmpty(); });
            if (waiting_.isEmpty()) {
                break;
            }
            paths.swap(waiting_);
        }
        for (const QString& path : paths) {
            if (const std::optional<SquadSheetIdentity> identity = identityOf(path)) {
                read_.sheets.push_back({path, *identity, readSheet(path, shared)});
            }
        }
    }
}

QStringList SquadSheetsLeftOut(const QString& folder) {
    SheetFolder sheets(folder);
    const std::vector<bool> leftOut = sheetsOfOneCode(sheets).leftOut;
    QStringList names;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        if (leftOut[static_cast<std::size_t>(i)]) {
            names.append(sheets.file(i));
        }
    }
    return names;
}

QList<SquadSheetClub> SquadSheetsClubs(const QString& folder) {
    SheetFolder sheets(folder);
    QList<SquadSheetClub> clubs;
    for (const qsizetype i : sheetsReadByTheLoad(sheets)) {
        if (const std::optional<ParsedSquadSheet>& sheet = sheets.read(i).sheet) {
            clubs.append(
                {SquadSheetClubCode(sheets.file(i)), sheet->club.Name.trimmed(), sheet->club});
        }
    }
    return clubs;
}

SquadSheetTurn SquadSheetsTurn(const QString& folder) {
    SheetFolder sheets(folder);
    SquadSheetTurn turn;
    for (const qsizetype i : sheetsReadByTheLoad(sheets)) {
        if (const std::optional<ParsedSquadSheet>& sheet = sheets.read(i).sheet;
            sheet && takesTheTurn(turn.turnId, turn.week, *sheet)) {
            turn = {sheets.file(i), sheet->turnId, sheet->week, sheet->turnLineEnd};
            if (turn.week) {
                break;
            }
        }
    }
    return turn;
}

SquadSheetsCheck CheckSquadSheets(const QString& folder, CheckedSquadSheets readAhead) {
    SquadSheetsCheck check;
    SheetFolder sheets(folder, &readAhead);
    const SheetsOfOneCode ofOneCode = sheetsOfOneCode(sheets);
    std::vector<bool> ofManyClubs(static_cast<std::size_t>(sheets.size()), false);
    for (std::size_t g = 0; g < ofOneCode.groups.size(); ++g) {
        for (const qsizetype i : ofOneCode.groups[g]) {
            ofManyClubs[static_cast<std::size_t>(i)] = ofOneCode.manyClubs[g];
        }
    }
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QString file = sheets.file(i);
        const QString code = SquadSheetClubCode(file);
        if (ofManyClubs[at]) {
            const std::optional<QString>& name = ofOneCode.names[at];
            check.notLoaded.append(
                {file, name ? QStringLiteral("it names the club %1, and another squad sheet of "
                                             "the club code %2 names another club")
                                  .arg(platform::quoted(*name), platform::quoted(code))
                            : QStringLiteral("it cannot be read, and the other squad sheets of "
                                             "the club code %1 name more than one club")
                                  .arg(platform::quoted(code))});
            continue;
        }
        const SquadSheetRead& read = sheets.read(i);
        if (read.sheet) {
            // A sheet passed over for the first of its code still tells which week the archive
            // holds.
            check.turns.append(
                {file, read.sheet->turnId, read.sheet->week, read.sheet->turnLineEnd});
            if (!ofOneCode.leftOut[at] && takesTheTurn(check.turnId, check.week, *read.sheet)) {
                check.turnId = read.sheet->turnId;
                check.week = read.sheet->week;
                check.lineEnd = read.sheet->turnLineEnd;
            }
        } else if (ofOneCode.leftOut[at]) {
            continue;  // its club is loaded from the first sheet of its code
        } else {
            (sheets.notASheet(i) ? check.notSheets : check.notLoaded)
                .append({file, QStringLiteral("it could not be read") + whereAndWhy(read.error)});
        }
    }
    check.sheets = sheets.handOn();
    return check;
}

int LoadSquadSheets(NotSheets notSheets, const QHash<QString, OrdersGiven>& ordersGiven) {
    int loaded = 0;
    CheckedSquadSheets& checked = weeklyData().SheetsChecked;
    SheetFolder sheets(platform::programPath(QStringLiteral("Squadsheets")), &checked);
    const SheetsOfOneCode ofOneCode = sheetsOfOneCode(sheets);
    // Each club's orderform is found as OrderformPath finds it, its folder found once for all
    // (nothing is written there while the sheets are read).
    platform::FolderNames orderforms(platform::programPath(QStringLiteral("Orderform")));
    QList<SquadSheetNotLoaded> passedOver;
    state().OrdersOfPlayersGone.clear();
    state().FixtureOrdersNotKept.clear();
    state().ClubsLoadedWithoutOrderform.clear();
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        if (ofOneCode.leftOut[static_cast<std::size_t>(i)]) {
            continue;
        }
        SquadSheetRead& read = sheets.read(i);
        if (!read.sheet) {
            if (sheets.notASheet(i)) {
                passedOver.append({sheets.file(i), QStringLiteral("it could not be read") +
                                                       whereAndWhy(read.error)});
            } else {
                reportUnreadableSheet(sheets.path(i), read.error);
            }
            continue;
        }
        const QString code = read.sheet->club.Code;
        const auto given = ordersGiven.constFind(ClubCodeKey(code));
        addClub(
            sheets.path(i), read, [&] { return orderforms.resolve(code + QStringLiteral(".txt")); },
            given == ordersGiven.cend() ? nullptr : &*given);
        ++loaded;
    }
    checked = {};  // those the load did not take are of no use to a later one
    if (!ofOneCode.groups.empty()) {
        reportSharedCodes(sheets, ofOneCode);
    }
    if (!passedOver.isEmpty() && notSheets == NotSheets::Named) {
        reportNotSheets(passedOver);
    }
    emit clientModel().clubsLoaded();
    return loaded;
}

void LetGoSheetsChangedSinceRead(CheckedSquadSheets& sheets) {
    std::erase_if(sheets.sheets, [](const CheckedSquadSheets::Sheet& sheet) {
        return identityOf(sheet.path) != sheet.identity;
    });
}

void FollowSheetsInto(CheckedSquadSheets& sheets, const QString& folder) {
    std::erase_if(sheets.sheets, [&folder](CheckedSquadSheets::Sheet& sheet) {
        const QString path = folder + u'/' + platform::baseName(sheet.path);
        const std::optional<SquadSheetIdentity> now = identityOf(path);
        if (!now || now->device != sheet.identity.device || now->inode != sheet.identity.inode ||
            now->size != sheet.identity.size || now->modifiedNs != sheet.identity.modifiedNs) {
            return true;
        }
        sheet.path = path;
        sheet.identity.changedNs = now->changedNs;
        return false;
    });
}
