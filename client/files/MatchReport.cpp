#include "client/files/MatchReport.h"

#include <QDir>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "client/files/MatchReportNumbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"
#include "shared/TextBetween.h"

namespace stats {
namespace {

using namespace reportnumbers;

const QString kVersus = QStringLiteral(" v ");
const QString kFullTime = QStringLiteral("REFEREE BLOWS FOR FULL TIME");
const QString kClubStatsTitle = QStringLiteral("Finishing Club statistics for");
const QString kMinute = QStringLiteral(" mins - ");

bool holds(const QString& line, const QString& marker) {
    return IndexOfMarker(line, marker) >= 0;
}

bool holdsAnyCase(const QString& line, const QString& marker) {
    return IndexOfIgnoringCase(line, marker) >= 0;
}

// The text between a side's marker `start` (its name and a phrase) and `end`, as GetBetween finds
// it, but from where the marker stands spelt exactly as given when it does: the first marker in
// any case could be the other side's, when two clubs' names differ only in letter case.
QString sideBetween(const QString& line, const QString& start, const QString& end) {
    const qsizetype at = IndexOfMarker(line, start);
    return GetBetween(at > 0 ? line.mid(at) : line, start, end);
}

// A title in the middle of a match: " v ", no bracket, and no lower-case letter right after
// the " v " (commentary such as "... v a wall of defenders" is not a title).
bool isStrictTitle(const QString& line) {
    const qsizetype at = IndexOfMarker(line, kVersus);
    if (at < 0 || line.contains(u'(')) {
        return false;
    }
    const qsizetype after = at + kVersus.size();
    return after >= line.size() || line[after].toUpper() == line[after];
}

// What a line says of a match that was not played, or nothing: a match postponed, or won
// without a game because one side did not turn up. A walkover is also told without the word,
// by a side that failed to raise a team or the match awarded to the other; those words only
// count before the first minute of play (`kickedOff` false), since a match abandoned part-way
// may end with them too, and that one was played.
QString notPlayedIn(const QString& line, bool kickedOff) {
    if (holdsAnyCase(line, QStringLiteral("POSTPONED"))) {
        return QStringLiteral("postponed");
    }
    static const QStringList kWalkedOver = {QStringLiteral("WALKOVER"), QStringLiteral("WALK OVER"),
                                            QStringLiteral("WALKED OVER"),
                                            QStringLiteral("WALK-OVER")};
    static const QStringList kNoTeam = {QStringLiteral("FAILED TO RAISE A TEAM"),
                                        QStringLiteral("AWARDED THE MATCH")};
    const auto holdsOne = [&line](const QStringList& markers) {
        return std::any_of(markers.begin(), markers.end(),
                           [&line](const QString& marker) { return holdsAnyCase(line, marker); });
    };
    if (holdsOne(kWalkedOver) || (!kickedOff && holdsOne(kNoTeam))) {
        return QStringLiteral("walked over");
    }
    return {};
}

// The first line of a file's first match: the file may open with a line that a title shares
// the line after it with (the second line recurs as the second line of the first match).
qsizetype findFirstTitle(const QStringList& lines) {
    if (lines.size() < 2) {
        return 0;
    }
    for (qsizetype k = 2; k < lines.size(); ++k) {
        if (lines[k] == lines[1]) {
            return k - 1;
        }
    }
    return 0;
}

enum class Flow { Continue, MatchEnded, EndOfFile };

// How the six lines that open a match ended: read, cut by the end of the file, or cut by the
// next match's title (only ever after a line that says this match was not played).
enum class Header { Read, EndOfFile, NextTitle };

class ReportParser {
public:
    ReportParser(const QStringList& lines, const ClubCodeLookup& lookup)
        : lines_(lines), lookup_(lookup) {}

    MatchReport run();

private:
    bool readLine(QString& line);
    void startMatch(const QString& title);
    Header readHeader();
    Flow body();
    void noteNotPlayed(const QString& line);
    void findNotPlayed(qsizetype end);
    void giveUpMatch();
    void endMatch(bool reachedEnd);
    void claimSendingsOff();

    Flow commentary(QString& line);
    void minuteLine(const QString& line);
    bool passesFilter(const QString& line) const;
    void buffer(const QString& line);
    QString eventTitle(const QString& event, const QString& club) const;
    void eventBlock(const QString& event, const QString& club);
    bool caution(QString& line, const QString& marker, bool sendingOff);
    void goalDetails(const QString& line);
    void ballControl(const QString& line);
    void formationChange(const QString& line);
    void blendsLine(const QString& line);
    bool changeBlock(QString& line, const QString& event);
    void foul(const QString& line);

    Flow fullTime(QString& line);
    Flow clubStatistics(const QString& title);
    void valuesLine(ReportSide& side, const QString& line);
    static void playerLine(PlayerStatsSlot& slot, const QString& line, bool keeper);

    void addSummary(const QString& line) { match_.summaryText += line + QStringLiteral("\r\n"); }
    void addHeader(const QString& line) { match_.headerText += line + QStringLiteral("\r\n"); }
    void addTallies();

    const QString& home() const { return match_.sides[1].name; }
    const QString& away() const { return match_.sides[2].name; }
    int homeNameSide(const QString& line) const;
    int clubNameSide(const QString& club) const;

    const QStringList& lines_;
    const ClubCodeLookup& lookup_;
    qsizetype next_ = 0;
    MatchReport report_;

    // The match being read and the commentary's running values. All of it starts afresh with
    // every match, so that nothing of one match reaches the next.
    ParsedMatch match_;
    std::int16_t minute_ = 0;
    QString minuteText_;
    int foulSide_ = 0;
    QString foulTeam_;
    // The home side's name and a comma, which the commentary filter looks for in every line.
    QString homeComma_;
    int goalSide_ = 0;
    bool lastGoalKept_ = false;
    bool fullTime_ = false;
    bool kickedOff_ = false;  // a minute line was noted (noteNotPlayed)
    QStringList eventLines_;
    // The side whose tally each sending off of side 0 raised, in the order of side 0's list.
    std::vector<int> sentOffTalliedFor_;
};

bool ReportParser::readLine(QString& line) {
    if (next_ >= lines_.size()) {
        return false;
    }
    line = lines_[next_++];
    return true;
}

MatchReport ReportParser::run() {
    if (lines_.isEmpty()) {
        return report_;
    }
    next_ = findFirstTitle(lines_);
    QString title;
    readLine(title);
    for (;;) {
        startMatch(title);
        const Header header = readHeader();
        if (header == Header::EndOfFile) {
            endMatch(false);
            return std::move(report_);
        }
        const Flow flow = header == Header::NextTitle ? Flow::Continue : body();
        if (flow == Flow::Continue) {
            // A title came before this match's end: the match is given up, the line starts
            // the next one.
            giveUpMatch();
            title = lines_[next_ - 1];
            continue;
        }
        endMatch(true);
        if (flow == Flow::EndOfFile) {
            return std::move(report_);
        }
        QString line;
        for (;;) {
            if (!readLine(line)) {
                return std::move(report_);
            }
            if (holds(line, kVersus)) {
                break;
            }
        }
        title = line;
    }
}

void ReportParser::startMatch(const QString& title) {
    match_ = ParsedMatch{};
    match_.firstLine = static_cast<int>(next_);
    minute_ = 0;
    minuteText_.clear();
    foulSide_ = 0;
    foulTeam_.clear();
    goalSide_ = 0;
    lastGoalKept_ = false;
    fullTime_ = false;
    kickedOff_ = false;
    eventLines_.clear();
    sentOffTalliedFor_.clear();

    addHeader(title);
    noteNotPlayed(title);
    ReportSide& homeSide = match_.sides[1];
    ReportSide& awaySide = match_.sides[2];
    homeSide.name = GetBetween(title, {}, kVersus);
    awaySide.name = GetBetween(title, kVersus, {});
    for (ReportSide* side : {&homeSide, &awaySide}) {
        side->code = lookup_ ? lookup_(side->name) : LookupClubCode(side->name);
    }
    homeComma_ = homeSide.name + u',';
    homeSide.venue = QStringLiteral("H");
    awaySide.venue = QStringLiteral("A");
}

// The lines of a match are noted in their order from its title on.
void ReportParser::noteNotPlayed(const QString& line) {
    kickedOff_ = kickedOff_ || holds(line, kMinute);
    if (match_.notPlayed.isEmpty() && !fullTime_) {
        match_.notPlayed = notPlayedIn(line, kickedOff_);
    }
}

// Looks for what the lines of a match that ended before its final whistle say, up to the line
// `end` (an index, not included). Only such a match is looked at, and only once: a match played
// costs nothing.
void ReportParser::findNotPlayed(qsizetype end) {
    kickedOff_ = false;  // read again from the title
    for (qsizetype i = match_.firstLine; i < end && match_.notPlayed.isEmpty(); ++i) {
        noteNotPlayed(lines_[i]);
    }
}

// A match given up before its end: a match that was not played is told as such, any other is
// dropped.
void ReportParser::giveUpMatch() {
    findNotPlayed(next_ - 1);  // the last line read is the next match's title
    if (!match_.notPlayed.isEmpty()) {
        report_.notPlayed.push_back(std::move(match_));
        match_ = ParsedMatch{};
    } else {
        ++report_.droppedMatches;
    }
}

Header ReportParser::readHeader() {
    std::array<QString, 5> header;
    for (QString& line : header) {
        if (!readLine(line)) {
            return Header::EndOfFile;
        }
        // The report of a match not played may be shorter than a header: the next match's
        // title is not taken for one of its lines.
        if (!match_.notPlayed.isEmpty() && isStrictTitle(line)) {
            return Header::NextTitle;
        }
        addHeader(line);
        noteNotPlayed(line);
    }
    const QString& competition = header[0];
    const QString& attendance = header[1];
    const QString& formation = header[2];
    const QString& tactic = header[3];
    const QString& blend = header[4];

    match_.gameType = static_cast<std::int16_t>(::CompetitionInText(competition));
    const QString round =
        GetBetween(competition, StatsTables().CompetitionNames[match_.gameType] + u' ',
                   QStringLiteral(" played "));
    match_.roundType = static_cast<std::uint8_t>(std::clamp<int>(::RoundInText(round), 0, 255));
    if (match_.roundType == 27) {
        match_.sides[1].venue = QStringLiteral("N");
        match_.sides[2].venue = QStringLiteral("N");
    }
    match_.attendance = groupedLeadingAs<std::int32_t>(
        GetBetween(attendance, QStringLiteral("The attendance was "), QStringLiteral(" with")));

    const QString andMarker = QStringLiteral(" and ");
    for (int s : {1, 2}) {
        ReportSide& side = match_.sides[s];
        const QString started = side.name + QStringLiteral(" started with a formation of ");
        const QString text =
            holds(formation, started)
                ? sideBetween(formation, started, andMarker)
                : sideBetween(formation, side.name + QStringLiteral(" with a formation of "),
                              andMarker);
        side.startFormation = ::ReportFormationCode(text);
        side.startTactic = static_cast<std::int16_t>(::TacticIndex(
            sideBetween(tactic, side.name + QStringLiteral(" used the tactic "), andMarker)));
        side.startBlends = parseBlends(sideBetween(
            blend, side.name + QStringLiteral(" started the game with a blend of "), andMarker));
    }
    addHeader({});
    addHeader({});
    return Header::Read;
}

// The lines of a match after its header, up to its end. Continue means that a new title came
// first (it is the line last read).
Flow ReportParser::body() {
    QString line;
    for (;;) {
        if (!readLine(line)) {
            return Flow::EndOfFile;
        }
        if (isStrictTitle(line)) {
            return Flow::Continue;
        }
        Flow flow = commentary(line);
        if (flow == Flow::Continue && holds(line, kFullTime)) {
            flow = fullTime(line);
        }
        if (flow == Flow::Continue && holds(line, kClubStatsTitle)) {
            flow = clubStatistics(line);
        }
        if (flow != Flow::Continue) {
            return flow;
        }
    }
}

void ReportParser::endMatch(bool reachedEnd) {
    // A report cut short before the final whistle has no result to store.
    match_.complete = reachedEnd && fullTime_;
    if (match_.complete) {
        match_.notPlayed.clear();  // whatever its lines say, the match was played
        claimSendingsOff();
        addTallies();
        report_.matches.push_back(std::move(match_));
    } else {
        findNotPlayed(next_);
        auto& list = match_.notPlayed.isEmpty() ? report_.unfinished : report_.notPlayed;
        list.push_back(std::move(match_));
    }
    match_ = ParsedMatch{};
}

// A sending off before any foul of the match, such as a keeper's for handling outside his
// area, has no fouler to give it a side. Once both sides' players are known it goes, with its
// tally, to the side that has a player of that name, when only one side has; otherwise it stays
// with no side, as before.
void ReportParser::claimSendingsOff() {
    auto& unclaimed = match_.sides[0].sendingsOff;
    std::vector<ReportCaution> left;
    for (size_t i = 0; i < unclaimed.size(); ++i) {
        const bool home = playerSlot(match_.sides[1], unclaimed[i].name).has_value();
        const bool away = playerSlot(match_.sides[2], unclaimed[i].name).has_value();
        ReportSide& side = match_.sides[home ? 1 : 2];
        if (home == away || i >= sentOffTalliedFor_.size() ||
            side.sendingsOff.size() >= static_cast<size_t>(kMaxListEntries)) {
            left.push_back(unclaimed[i]);
            continue;
        }
        side.sendingsOff.push_back(unclaimed[i]);
        --match_.sides[sentOffTalliedFor_[i]].sentOffTally;
        ++side.sentOffTally;
    }
    unclaimed = std::move(left);
}

// ---- Commentary ----

Flow ReportParser::commentary(QString& line) {
    if (holds(line, kMinute)) {
        minuteLine(line);
    }
    if (passesFilter(line)) {
        buffer(line);
    }
    const bool saves = holds(line, QStringLiteral(" saves "));
    if (saves) {
        const int side = holds(line, QStringLiteral(" (H")) ? 2 : 1;
        ++match_.sides[side].shotsSaved;
        eventBlock(QStringLiteral(": SHOT SAVED"), match_.sides[side].name);
    }
    if (!saves &&
        (holds(line, QStringLiteral(" deflected off ")) ||
         holds(line, QStringLiteral(" wide of ")) || holds(line, QStringLiteral(" over the bar")) ||
         holds(line, QStringLiteral(" charged down ")))) {
        const int side = holds(line.left(25), QStringLiteral(" (H")) ? 1 : 2;
        ++match_.sides[side].otherShots;
        eventBlock(QStringLiteral(": SHOT"), match_.sides[side].name);
    }
    if (holds(line, QStringLiteral(" has been booked")) &&
        !caution(line, QStringLiteral(" has been booked"), false)) {
        return Flow::EndOfFile;
    }
    if (holds(line, QStringLiteral(" has been SENT")) &&
        !caution(line, QStringLiteral(" has been SENT"), true)) {
        return Flow::EndOfFile;
    }
    if (holds(line, QStringLiteral(" SCORED "))) {
        const int side = homeNameSide(line);
        ++(side == 1 ? match_.homeScore : match_.awayScore);
        eventBlock(QStringLiteral(": GOAL"), match_.sides[side].name);
    }
    if (holds(line, QStringLiteral(" HIT THE "))) {
        const int side = holds(line, QStringLiteral(" (H")) ? 1 : 2;
        ++match_.sides[side].nearMisses;
        eventBlock(QStringLiteral(": NEAR MISS"), match_.sides[side].name);
    }
    foul(line);
    if (holds(line, QStringLiteral(" SCORED "))) {
        goalDetails(line);
    }
    if (holds(line, QStringLiteral("And set up by "))) {
        const QString assist =
            GetBetween(line, QStringLiteral("And set up by "), QStringLiteral(" which "));
        auto& goals = match_.sides[goalSide_].goals;
        if (lastGoalKept_ && !goals.empty()) {
            goals.back().assist = assist;
        }
    }
    ballControl(line);
    if (holds(line, QStringLiteral(" formation and the "))) {
        formationChange(line);
    }
    if (holds(line, QStringLiteral("current blends are"))) {
        blendsLine(line);
    }
    if (holds(line, QStringLiteral("adjusted themselves")) &&
        !changeBlock(line, QStringLiteral(": TACTIC CHANGE"))) {
        return Flow::EndOfFile;
    }
    if (holds(line, QStringLiteral(" SUBSTITUTION.")) &&
        !changeBlock(line, QStringLiteral(": SUBSTITUTION"))) {
        return Flow::EndOfFile;
    }
    return Flow::Continue;
}

void ReportParser::minuteLine(const QString& line) {
    minute_ = leadingAs<std::int16_t>(GetBetween(line, {}, QStringLiteral(" mins ")));
    minuteText_ = minute_ > 0 ? QString::number(minute_) + QStringLiteral(" Minutes")
                              : QStringLiteral("Injury time");
    eventLines_.clear();
}

bool ReportParser::passesFilter(const QString& line) const {
    static const QStringList kSkipped = {
        QStringLiteral("Last ten minutes"),
        QStringLiteral("Broken down as"),
        QStringLiteral(" - away "),
        QStringLiteral(" mins - "),
        QStringLiteral("ANALYSIS FOR SUBSTITUTION DID TAKE PLACE"),
        QStringLiteral("current blends are"),
        QStringLiteral("SUBSTITUTION."),
        QStringLiteral("adjusted themselves"),
    };
    if (holdsAnyCase(line, homeComma_) || line.startsWith(u'&') || line.size() <= 3 ||
        line.startsWith(u'-')) {
        return false;
    }
    for (const QString& marker : kSkipped) {
        if (holds(line, marker)) {
            return false;
        }
    }
    return true;
}

void ReportParser::buffer(const QString& line) {
    if (eventLines_.size() >= kMaxEventLines) {
        // A full buffer starts again, so the next block shows only the latest lines.
        match_.overflow.eventLines += static_cast<int>(eventLines_.size());
        eventLines_.clear();
    }
    eventLines_.append(line);
}

QString ReportParser::eventTitle(const QString& event, const QString& club) const {
    return minuteText_ + event + QStringLiteral(" (") + club + u')' + QStringLiteral("     ") +
           home() + u' ' + QString::number(match_.homeScore) + QStringLiteral("  ") + away() +
           u' ' + QString::number(match_.awayScore);
}

void ReportParser::eventBlock(const QString& event, const QString& club) {
    const QString title = eventTitle(event, club);
    addSummary(title);
    addSummary(QString(title.size(), u'-'));
    addSummary({});
    for (const QString& buffered : std::as_const(eventLines_)) {
        addSummary(buffered);
    }
    addSummary({});
    addSummary({});
    addSummary({});
    eventLines_.clear();
}

// A booking or sending off: the player goes to the side of the last foul, and the line after
// it belongs to the event. False when the file ends there.
bool ReportParser::caution(QString& line, const QString& marker, bool sendingOff) {
    const QString event =
        sendingOff ? QStringLiteral(": SENDING OFF") : QStringLiteral(": BOOKING");
    const int talliedSide = foulTeam_ == home() ? 1 : 2;
    ReportSide& tallied = match_.sides[talliedSide];
    ++(sendingOff ? tallied.sentOffTally : tallied.bookingTally);

    ReportSide& side = match_.sides[foulSide_];
    auto& list = sendingOff ? side.sendingsOff : side.bookings;
    if (list.size() < static_cast<size_t>(kMaxListEntries)) {
        list.push_back({GetBetween(line, {}, marker),
                        static_cast<std::uint8_t>(std::clamp<int>(minute_, 0, 255))});
        if (sendingOff && foulSide_ == 0) {
            sentOffTalliedFor_.push_back(talliedSide);
        }
    } else {
        ++(sendingOff ? match_.overflow.sendingsOff : match_.overflow.bookings);
    }

    const bool more = readLine(line);
    if (more) {
        buffer(line);
    }
    eventBlock(event, foulTeam_);
    return more;
}

void ReportParser::foul(const QString& line) {
    auto position = [&](const QString& marker) {
        const qsizetype at = line.indexOf(marker);
        return at < 0 ? 0 : at + 1;
    };
    auto letter = [](const QString& part) {
        return GetBetween(part, QStringLiteral("("), QStringLiteral(" "));
    };
    auto setFoul = [&](int side) {
        foulSide_ = side;
        foulTeam_ = match_.sides[side].name;
    };
    if (holds(line, QStringLiteral("is fouled by "))) {
        // The fouler is named after the phrase. A line that opens with the phrase has no blank
        // before it; the phrase is then taken as it stands.
        qsizetype at = line.indexOf(QStringLiteral(" is fouled by "));
        if (at < 0) {
            at = line.indexOf(QStringLiteral("is fouled by "));
        }
        setFoul(letter(line.mid(at)) == u"A" ? 2 : 1);
    }
    if (holds(line, QStringLiteral(" fouls "))) {
        const QString part = line.left(line.indexOf(QStringLiteral(" fouls ")) + 1);
        const QString l = letter(part);
        setFoul(l == u"H"                                                         ? 1
                : l == u"A"                                                       ? 2
                : position(QStringLiteral("(A")) < position(QStringLiteral("(H")) ? 2
                                                                                  : 1);
    }
    if (holds(line, QStringLiteral(" foul by "))) {
        const QString part = line.left(line.indexOf(QStringLiteral(" foul by ")));
        const QString l = letter(part);
        setFoul(l == u"H"                                                         ? 1
                : l == u"A"                                                       ? 2
                : position(QStringLiteral("(A")) < position(QStringLiteral("(H")) ? 1
                                                                                  : 2);
    }
}

// The two sides' names as the title spells them decide first: two clubs whose names differ only
// in letter case each keep their own lines. A line that holds one side's name as spelt, and not
// the other's, is that side's; otherwise the home name in any case makes it the home side's.
int ReportParser::homeNameSide(const QString& line) const {
    const bool homeSpelt = holds(line, home());
    if (homeSpelt != holds(line, away())) {
        return homeSpelt ? 1 : 2;
    }
    return holdsAnyCase(line, home()) ? 1 : 2;
}

// The side whose name `club` is, spelt as the title spells it, else in any case, the home side
// first; 0 for neither.
int ReportParser::clubNameSide(const QString& club) const {
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        if (club.compare(home(), cs) == 0) {
            return 1;
        }
        if (club.compare(away(), cs) == 0) {
            return 2;
        }
    }
    return 0;
}

void ReportParser::goalDetails(const QString& line) {
    const QString club = GetBetween(line, QStringLiteral(" for "), QStringLiteral(" with"));
    if (const int side = clubNameSide(club)) {
        goalSide_ = side;
    }
    auto& goals = match_.sides[goalSide_].goals;
    lastGoalKept_ = goals.size() < static_cast<size_t>(kMaxGoals);
    if (!lastGoalKept_) {
        ++match_.overflow.goals;
        ++match_.sides[goalSide_].goalsLeftOut;
        return;
    }
    ReportGoal goal;
    goal.scorer = GetBetween(line, {}, QStringLiteral(" ("));
    goal.type = static_cast<std::int16_t>(::GoalTypeIndex(line));
    goal.minute =
        leadingValue(GetBetween(line, QStringLiteral(" after "), QStringLiteral(" minutes")));
    goals.push_back(goal);
}

// The phrases as texts, made once: every commentary line is searched for each of them. Each is
// filed under its second character as FoldedForMarker folds it (every phrase begins with a
// blank and goes on in ASCII), so that a blank of the line tries only the phrases that can
// start there; a phrase of one character is tried at every blank.
template <size_t N>
struct PhraseSet {
    std::array<QString, N> texts;
    std::array<std::vector<std::uint8_t>, 128> bySecond;
    std::vector<std::uint8_t> anySecond;
};

template <size_t N>
PhraseSet<N> phraseSet(const std::array<const char*, N>& phrases) {
    static_assert(N < 256);
    PhraseSet<N> set;
    for (size_t i = 0; i < N; ++i) {
        set.texts[i] = QString::fromLatin1(phrases[i]);
        if (i == 0) {
            continue;  // the phrases count from 1
        }
        const QString& text = set.texts[i];
        const char32_t second = text.size() > 1 ? FoldedForMarker(text[1].unicode()) : 0;
        if (text.size() < 2) {
            set.anySecond.push_back(static_cast<std::uint8_t>(i));
        } else if (second < 128) {
            set.bySecond[second].push_back(static_cast<std::uint8_t>(i));
        }
    }
    return set;
}

// Which of the phrases the line holds, without regard to case, as holdsAnyCase tells for each:
// every phrase begins with a blank, so the line is read once, each phrase tried where it has one.
template <size_t N>
std::array<bool, N> heldPhrases(const QString& line, const PhraseSet<N>& phrases) {
    std::array<bool, N> held{};
    const QChar* data = line.constData();
    const qsizetype size = line.size();
    const auto tryAt = [&](qsizetype i, std::uint8_t p) {
        const QString& phrase = phrases.texts[p];
        const qsizetype n = phrase.size();
        if (held[p] || i + n > size) {
            return;
        }
        const QChar* wanted = phrase.constData();
        qsizetype k = n > 1 ? 2 : 1;
        while (k < n &&
               FoldedForMarker(data[i + k].unicode()) == FoldedForMarker(wanted[k].unicode())) {
            ++k;
        }
        held[p] = k == n;
    };
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] != u' ') {
            continue;
        }
        for (const std::uint8_t p : phrases.anySecond) {
            tryAt(i, p);
        }
        // The character after the blank, folded once: only the phrases filed under it can
        // start here.
        const char32_t second = i + 1 < size ? FoldedForMarker(data[i + 1].unicode()) : 0;
        if (second < 128) {
            for (const std::uint8_t p : phrases.bySecond[second]) {
                tryAt(i, p);
            }
        }
    }
    return held;
}

void ReportParser::ballControl(const QString& line) {
    static const auto controlPhrases = phraseSet(ControlPhrases);
    static const auto lostControlPhrases = phraseSet(LostControlPhrases);
    const auto control = heldPhrases(line, controlPhrases);
    const auto lostControl = heldPhrases(line, lostControlPhrases);
    auto count = [&](bool held, bool kept) {
        if (!held) {
            return;
        }
        const QString player = GetBetween(line, {}, QStringLiteral(" ("));
        const QString letter =
            GetBetween(line, QStringLiteral("("), QStringLiteral(" ")).remove(u' ');
        const int side = letter == u"H"                      ? 1
                         : letter == u"A"                    ? 2
                         : holds(line, QStringLiteral("(H")) ? 1
                                                             : 2;
        auto& controls = match_.sides[side].controls;
        auto entry = std::find_if(controls.begin(), controls.end(),
                                  [&](const ReportControl& c) { return c.name == player; });
        if (entry == controls.end()) {
            if (controls.size() >= static_cast<size_t>(kMaxListEntries)) {
                ++match_.overflow.controlPlayers;
                return;
            }
            controls.push_back({player, 0, 0});
            entry = controls.end() - 1;
        }
        // A count that would pass what its column holds stays at the top.
        entry->attempts = static_cast<std::uint8_t>(std::min(entry->attempts + 1, 255));
        if (kept) {
            entry->successes = static_cast<std::uint8_t>(std::min(entry->successes + 1, 255));
        }
    };
    for (size_t i = 1; i < control.size(); ++i) {
        count(control[i], true);
    }
    for (size_t i = 1; i < lostControl.size(); ++i) {
        count(lostControl[i], false);
    }
}

void ReportParser::formationChange(const QString& line) {
    const QString club = GetBetween(line, {}, QStringLiteral(" adjusted themselves"));
    const int s = holds(club, home()) ? 1 : holds(club, away()) ? 2 : 1;
    ReportSide& side = match_.sides[s];
    side.endFormation = ::ReportFormationCode(
        GetBetween(line, QStringLiteral("now playing a "), QStringLiteral(" formation and")));
    side.endTactic = static_cast<std::int16_t>(
        ::TacticIndex(GetBetween(line, QStringLiteral("and the tactic "), {})));
}

void ReportParser::blendsLine(const QString& line) {
    for (int s : {1, 2}) {
        ReportSide& side = match_.sides[s];
        side.endBlends = parseBlends(sideBetween(
            line, side.name + QStringLiteral("'s current blends are "), QStringLiteral(" and ")));
    }
    addSummary(line);
    addSummary({});
    addSummary({});
    addSummary({});
}

// A tactic change or substitution: its title, the line and the line after it, which the tests
// that follow then read. False when the file ends there.
bool ReportParser::changeBlock(QString& line, const QString& event) {
    const QString title = eventTitle(event, match_.sides[homeNameSide(line)].name);
    addSummary(title);
    addSummary(QString(title.size(), u'-'));
    addSummary(line);
    if (!readLine(line)) {
        return false;
    }
    addSummary(line);
    return true;
}

// ---- Final whistle and statistics blocks ----

Flow ReportParser::fullTime(QString& line) {
    fullTime_ = true;
    for (;;) {
        if (!readLine(line)) {
            return Flow::EndOfFile;
        }
        if (holds(line, kClubStatsTitle)) {
            return Flow::Continue;
        }
        addSummary(line);
    }
}

Flow ReportParser::clubStatistics(const QString& title) {
    // Names are compared without trailing blanks: a report that pads the block's title still
    // gives the block to its own side.
    const QString name =
        TrimTrailingBlanks(GetBetween(title, QStringLiteral("Finishing Club statistics for "), {}));
    const int s = name == TrimTrailingBlanks(home())   ? 1
                  : name == TrimTrailingBlanks(away()) ? 2
                                                       : 1;
    ReportSide& side = match_.sides[s];

    QString line;
    do {
        if (!readLine(line)) {
            return Flow::EndOfFile;
        }
    } while (!holds(line, QStringLiteral("Start Blends")));
    if (!readLine(line)) {
        return Flow::EndOfFile;
    }
    valuesLine(side, line);

    do {
        if (!readLine(line)) {
            return Flow::EndOfFile;
        }
    } while (!holds(line, QStringLiteral("Player statistics for")));
    side.manOfTheMatch =
        GetBetween(line, QStringLiteral("MAN OF THE MATCH - "), QStringLiteral("("));

    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        do {
            if (!readLine(line)) {
                return Flow::EndOfFile;
            }
        } while (holds(line, QStringLiteral("Pos/Skill")) || TrimBlanks(line).isEmpty());
        if (!holds(line, QStringLiteral("Finishing player strength"))) {
            playerLine(side.players[slot], line, slot == 1);
        }
    }
    return s == 2 ? Flow::MatchEnded : Flow::Continue;
}

void ReportParser::valuesLine(ReportSide& side, const QString& line) {
    QStringView rest = line;
    auto take = [&rest]() {
        const qsizetype end = IndexOfMarker(rest, u"   ");
        const QStringView field = end < 0 ? rest : rest.left(end);
        qsizetype next = end < 0 ? rest.size() : end;
        while (next < rest.size() && rest[next] == u' ') {
            ++next;
        }
        rest = rest.mid(next);
        return field;
    };
    side.style = leadingValue(take());
    side.movement = leadingValue(take());
    take();
    take();
    take();
    side.endBlends = parseBlends(take().toString());
    // A side without a tactic has its shots on target in the tactic's place. A tactic name
    // never begins with a digit, so a number there, even 0, is the shots on target.
    const QString tactic = take().toString();
    if (startsWithNumber(tactic)) {
        side.endTactic = 23;
        side.shotsOn = leadingValue(tactic);
    } else {
        side.endTactic = static_cast<std::int16_t>(::TacticIndex(TrimBlanks(tactic)));
        side.shotsOn = leadingValue(take());
    }
    side.shotsOff = leadingValue(take());
    side.performance = leadingValue(take());
}

void ReportParser::playerLine(PlayerStatsSlot& slot, const QString& line, bool keeper) {
    // Cut as views of the line; only the fields are made texts.
    const QStringView whole = line;
    const qsizetype slash = IndexOfMarker(whole, u"/ ");
    const QStringView head = slash < 0 ? whole : whole.left(slash);
    slot[10] = head.right(4).toString();
    slot[1] = TrimBlanksView(head.left(std::max<qsizetype>(0, head.size() - 5))).toString();
    const QStringView tail = slash < 0 ? QStringView() : whole.mid(slash + 2);
    slot[11] = tail.left(2).toString();
    QStringView rest = TrimBlanksView(tail.mid(2));
    const int last = keeper ? 6 : 9;
    for (int f = 2; f <= last; ++f) {
        const qsizetype end = IndexOfMarker(rest, u"  ");
        slot[f] = TrimBlanksView(end < 0 ? rest : rest.left(end)).toString();
        rest = end < 0 ? QStringView() : TrimBlanksView(rest.mid(end));
    }
}

void ReportParser::addTallies() {
    const ReportSide& h = match_.sides[1];
    const ReportSide& a = match_.sides[2];
    auto tally = [&](const char* label, int homeValue, int awayValue) {
        addHeader(QString::fromLatin1(label).leftJustified(16, u' ') + QStringLiteral(": ") +
                  home() + u' ' + QString::number(homeValue) + QStringLiteral("    ") + away() +
                  u' ' + QString::number(awayValue));
    };
    addHeader({});
    addHeader({});
    tally("Score", match_.homeScore, match_.awayScore);
    tally("Near Misses", h.nearMisses, a.nearMisses);
    tally("Shots Saved", h.shotsSaved, a.shotsSaved);
    tally("Other Shots", h.otherShots, a.otherShots);
    tally("Bookings", h.bookingTally, a.bookingTally);
    tally("Sent Off", h.sentOffTally, a.sentOffTally);
    addHeader({});
    addHeader({});
}

}  // namespace

MatchReport parseMatchReport(const QStringList& lines, const ClubCodeLookup& lookup) {
    return ReportParser(lines, lookup).run();
}

std::optional<MatchReport> readMatchReport(const QString& fileName, const ClubCodeLookup& lookup,
                                           QString* error) {
    // The name comes from the folder's listing; anything that would lead out of the folder is
    // not a report of it.
    if (fileName.isEmpty() || fileName.contains(u'/') || fileName.contains(u'\\') ||
        fileName == u"." || fileName == u"..") {
        if (error) {
            *error = QStringLiteral("Not a match report name: %1").arg(fileName);
        }
        return std::nullopt;
    }
    const QString path = platform::programPath(QStringLiteral("Squadsheets/") + fileName);
    QString why;
    const auto lines = platform::readLines(path, &why);
    if (!lines) {
        if (error) {
            *error = QStringLiteral("Cannot read the match report %1: %2")
                         .arg(QDir::toNativeSeparators(path), why);
        }
        return std::nullopt;
    }
    return parseMatchReport(*lines, lookup);
}

}  // namespace stats
