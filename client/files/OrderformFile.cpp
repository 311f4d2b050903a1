/*
 * Writes a club's orders as an orderform, a list of lines in which each key line is followed by
 * its value line, and reads such a form back into the ClubRec. One table of fixture number keys,
 * each tied to a FixtureRec field by a lambda that returns a reference, drives both the writer and
 * the reader. The reader walks the lines through OrderformCursor, taking one key per pass and
 * letting each handler consume its own value lines. Running counters track which coaching, physio,
 * scout and move entry, and which fixture, the keys fill. When the club's fixture list has changed
 * since the form was written, ReadOrderformForFixtures reads into the old list and FollowFixtures
 * moves the orders onto the matching fixtures of the new one.
 */
#include "client/files/OrderformFile.h"

#include <QStringView>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "client/files/FieldArea.h"
#include "client/files/TextHelpers.h"
#include "client/model/MarkerPositions.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

// The slots of a fixture's team sheet: goalkeeper, ten outfield players, two substitutes.
constexpr int kSlotCount = 13;

// Each entry's lambda returns a reference into the fixture, so one table serves both writing (the
// value is read) and reading (the value is assigned).
#define FIELD(expr) [](FixtureRec& f) -> Integer& { return f.expr; }

// The writer emits these keys in this order after each team sheet. The reader looks each key up by
// its text, so their order in a file does not matter to it.
const std::array<FixtureNumberKey, 39> kKeys = {{
    {"Tactics:", FIELD(Tactics)},
    {"Captain:", FIELD(Captain)},
    {"Penalties:", FIELD(Penalties)},
    {"Corners:", FIELD(Corners)},
    {"FreeKicks:", FIELD(FreeKicks)},
    {"Corners Aiming:", FIELD(CornersAiming)},
    {"Defence:", FIELD(Defence)},
    {"Midfield:", FIELD(Midfield)},
    {"Attack:", FIELD(Attack)},
    {"DefAgg:", FIELD(DefAgg)},
    {"MidAgg:", FIELD(MidAgg)},
    {"AttAgg:", FIELD(AttAgg)},
    {"Revolver:", FIELD(Revolver)},
    {"Snappy:", FIELD(Snappy)},
    {"Pace:", FIELD(Pace)},
    {"PassLength:", FIELD(PassLength)},
    {"PassHeight:", FIELD(PassHeight)},
    {"Time To Change One:", FIELD(TimeChangeOne)},
    {"Time To Change One Formation If Losing:", FIELD(ChangeOneFormation[IfLosing])},
    {"Time To Change One Formation If Drawing:", FIELD(ChangeOneFormation[IfDrawing])},
    {"Time To Change One Formation If Winning:", FIELD(ChangeOneFormation[IfWinning])},
    {"Time To Change One Tactic If Losing:", FIELD(ChangeOneTactic[IfLosing])},
    {"Time To Change One Tactic If Drawing:", FIELD(ChangeOneTactic[IfDrawing])},
    {"Time To Change One Tactic If Winning:", FIELD(ChangeOneTactic[IfWinning])},
    {"Time To Change Two:", FIELD(TimeChangeTwo)},
    {"Time To Change Two Formation If Losing:", FIELD(ChangeTwoFormation[IfLosing])},
    {"Time To Change Two Formation If Drawing:", FIELD(ChangeTwoFormation[IfDrawing])},
    {"Time To Change Two Formation If Winning:", FIELD(ChangeTwoFormation[IfWinning])},
    {"Time To Change Two Tactic If Losing:", FIELD(ChangeTwoTactic[IfLosing])},
    {"Time To Change Two Tactic If Drawing:", FIELD(ChangeTwoTactic[IfDrawing])},
    {"Time To Change Two Tactic If Winning:", FIELD(ChangeTwoTactic[IfWinning])},
    {"Time For Substitution One:", FIELD(TimeSubOne)},
    {"What To Do If Losing:", FIELD(SubOne[IfLosing])},
    {"What To Do If Drawing:", FIELD(SubOne[IfDrawing])},
    {"What To Do If Winning:", FIELD(SubOne[IfWinning])},
    {"Time For Substitution Two:", FIELD(TimeSubTwo)},
    {"What To Do If Losing2:", FIELD(SubTwo[IfLosing])},
    {"What To Do If Drawing2:", FIELD(SubTwo[IfDrawing])},
    {"What To Do If Winning2:", FIELD(SubTwo[IfWinning])},
}};

#undef FIELD

}  // namespace

const std::array<FixtureNumberKey, 39>& FixtureNumberKeys() {
    return kKeys;
}

bool IsChangeTacticKey(const FixtureNumberKey& key) {
    // True for the six "Time To Change One/Two Tactic If ..." keys, whose value 1 the writer puts
    // out as 0.
    return std::strstr(key.key, " Tactic If ") != nullptr;
}

namespace {

using platform::printForm;

// Each key takes one line and its value the following line, and the reader depends on that
// pairing.
void pair(QStringList& lines, const char* key, const QString& value) {
    lines << QString::fromLatin1(key) << value;
}

void pair(QStringList& lines, const char* key, std::int64_t number) {
    lines << QString::fromLatin1(key) << printForm(number);
}

// The fixture comes by value because the key table's lambdas take a non-const FixtureRec while the
// club is const.
void writeFixture(QStringList& lines, const ClubRec& club, int number, FixtureRec fixture) {
    pair(lines, "Match Number:", number);
    pair(lines, "Club Name:", club.Name);
    // The password is always written empty, and the reader's team-sheet handler starts at this
    // key.
    pair(lines, "Password:", QString());
    lines << QStringLiteral("Fixture - ") + fixture.Competition + u':';
    for (int k = 1; k <= kSlotCount; ++k) {
        const PitchSlot& slot = fixture.slot(k);
        // Slots 1, 12 and 13 still get both field-area key lines with empty values. Every slot is
        // therefore six lines, which lets the reader check the block by position.
        const bool outfield = k >= 2 && k <= 11;
        pair(lines, "Player:", SlotPlayerName(slot.Label));
        pair(lines, "Field Area 1:", outfield ? FieldAreaText(slot.X1, slot.Y1) : QString());
        // A Y2 of 0 marks no second area; the reader stores 0, 0 when this value gives no
        // position.
        pair(lines, "Field Area 2:",
             outfield && slot.Y2 > 0 ? FieldAreaText(slot.X2, slot.Y2) : QString());
    }
    for (const FixtureNumberKey& key : FixtureNumberKeys()) {
        std::int64_t value = key.field(fixture);
        // Tactics go out one higher than stored (a stored 0 is written as 1), and the reader
        // subtracts one again. A change-tactic value of 1 goes out as 0 and is read back as 0.
        if (QLatin1String(key.key) == QLatin1String(kTacticsKey)) {
            value += 1;
        } else if (IsChangeTacticKey(key) && value == 1) {
            value = 0;
        }
        pair(lines, key.key, value);
    }
}

void writeClubOrders(QStringList& lines, const ClubRec& club) {
    // Seniors of the four departments first, then the youths: the record keeps them so.
    for (const CoachingOrder& entry : club.Coaching) {
        pair(lines, "Coach Player:", entry.Player);
        pair(lines, "CoachSkill:", entry.Skill);
    }
    for (std::size_t n = 0; n < club.PhysioPlayer.size(); ++n) {
        pair(lines, "PhysioName:", club.PhysioPlayer[n]);
        pair(lines, "PhysioPts:", club.PhysioPoints[n]);
    }
    pair(lines, "OneToOnePlayer:", club.OneToOnePlayer);
    pair(lines, "One to One Instruction:", club.OneToOneOrder);
    for (std::size_t n = 0; n < club.ScoutPlayer.size(); ++n) {
        // A scout with no player gets an empty club and aggression. An aggression of 1 is written
        // "Aggressive" and any other value "Non Aggressive". The reader takes any text without
        // "Non", an empty one included, as 1.
        const bool given = !club.ScoutPlayer[n].isEmpty();
        pair(lines, "PlayerScout:", club.ScoutPlayer[n]);
        pair(lines, "ClubScout:", given ? club.ScoutClub[n] : QString());
        pair(lines, "ScoutAgg:",
             !given                         ? QString()
             : club.ScoutAggressive[n] == 1 ? QStringLiteral("Aggressive")
                                            : QStringLiteral("Non Aggressive"));
    }
    for (const ActionRec& move : club.Actions) {
        pair(lines, "PlayerMove:", move.Kind);
        pair(lines, "PlayerMovement:", move.Player);
        pair(lines, "PlayerClubMovement:", move.Club);
        pair(lines, "PlayerFeeMovement:", move.Fee);
        pair(lines, "PlayerIncentiveMovement:", move.Incentive);
        pair(lines, "PlayerContractsMovement:", move.Contract);
    }
    pair(lines, "Messages:", club.Messages);
    pair(lines, "Private:", club.PrivateTo);
    pair(lines, "Private Messages:", club.PrivateMessages);
}

}  // namespace

QString SlotPlayerName(const QString& label) {
    // An empty label, or "LBLNAME" in any letter case, gives no player. A label holding ")" gives
    // the text between ") " and " TS ", and any other label is taken whole.
    if (label.isEmpty() || label.compare(QStringLiteral("LBLNAME"), Qt::CaseInsensitive) == 0) {
        return {};
    }
    if (label.contains(u')')) {
        return TextBetween(label, QStringLiteral(") "), QStringLiteral(" TS "));
    }
    return label;
}

QStringList OrderformLines(const ClubRec& club) {
    QStringList lines;
    // This key has no colon, and the reader matches it that way.
    pair(lines, "League Number", club.League);
    pair(lines, "Betting:", club.BettingOrder);
    pair(lines, "Facility:", club.FacilityOrder);
    pair(lines, "Capacity:", club.CapacityOrder);
    pair(lines, "Departments:", club.DeptOrder);
    // Fixtures are numbered from 1 up to the smaller of FixtureCount and the list's size.
    const int fixtures = std::min<int>(club.FixtureCount, static_cast<int>(club.Fixtures.size()));
    for (int j = 1; j <= fixtures; ++j) {
        writeFixture(lines, club, j, club.fixture(j));
    }
    writeClubOrders(lines, club);
    return lines;
}

QString OrderformPath(const QString& clubCode) {
    return platform::programPath(QStringLiteral("Orderform/") + clubCode + QStringLiteral(".txt"));
}

namespace {

// Coaching keys past the eighth are read over without being stored.
constexpr int kCoachingEntries = 8;
// A team sheet block: the empty password, the fixture line, then three key and value pairs per
// slot.
constexpr int kTeamSheetLines = 2 + kSlotCount * 6;

class OrderformCursor {
public:
    explicit OrderformCursor(const platform::TextLines& lines) : lines_(lines) {}

    bool atEnd() const { return next_ >= lines_.size(); }
    qsizetype position() const { return next_; }
    void moveTo(qsizetype position) { next_ = position; }
    // Call this only when remaining() covers `ahead`; teamSheet checks that before peeking.
    QStringView peek(qsizetype ahead) const { return lines_[next_ + ahead]; }
    qsizetype remaining() const { return lines_.size() - next_; }

    // The next line, or nothing at the end of the file.
    std::optional<QStringView> line() {
        if (atEnd()) {
            return std::nullopt;
        }
        return lines_[next_++];
    }

    // The number the next line starts with (blanks before it skipped, ended by a blank or a
    // comma); nothing when the line holds no number that fits the field.
    template <typename T>
    std::optional<T> number() {
        const std::optional<QStringView> text = line();
        if (!text) {
            return std::nullopt;
        }
        qsizetype i = 0;
        // Only blanks and tabs before the number are skipped, and only a blank or a comma ends it.
        // For example, "12, 7" gives "12", while a tab after the digits stays in the text handed
        // to wholeNumber.
        while (i < text->size() && ((*text)[i] == u' ' || (*text)[i] == u'\t')) {
            ++i;
        }
        qsizetype j = i;
        while (j < text->size() && (*text)[j] != u' ' && (*text)[j] != u',') {
            ++j;
        }
        return platform::wholeNumber<T>(text->mid(i, j - i));
    }

    // Passes over a fixture block the club no longer has: fields (text up to a comma or the line
    // end) are dropped up to the last key of a block and its value; reading goes on from the
    // line after the value.
    void skipFixtureBlock() {
        bool lastKeySeen = false;
        while (const std::optional<QStringView> text = line()) {
            // Fields are checked one by one, so the value is the field after the last key, whether
            // it sits on the key's own line or starts the next one. The rest of that line is
            // dropped with it, and at the end of the file the loop simply stops.
            for (const QStringView field : text->split(u',')) {
                if (lastKeySeen) {
                    return;
                }
                qsizetype start = 0;
                while (start < field.size() && field[start] == u' ') {
                    ++start;
                }
                lastKeySeen = OrderformKey(field.mid(start)) == QLatin1String(kLastFixtureKey);
            }
        }
    }

private:
    const platform::TextLines& lines_;
    qsizetype next_ = 0;
};

// The fixture number keys in the order of their texts, made once for every orderform read and
// searched by halves: an orderform holds hundreds of key lines.
class FixtureKeyIndex {
public:
    FixtureKeyIndex() {
        for (const FixtureNumberKey& key : FixtureNumberKeys()) {
            entries_.push_back({QString::fromLatin1(key.key), &key});
        }
        // Sorted by QString's order, the same order the lower_bound comparison below uses. The
        // entries point into the static key table, so they stay valid.
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return a.text < b.text; });
    }

    const FixtureNumberKey* find(QStringView key) const {
        const auto at = std::lower_bound(
            entries_.begin(), entries_.end(), key,
            [](const Entry& entry, QStringView text) { return QStringView(entry.text) < text; });
        return at != entries_.end() && at->text == key ? at->key : nullptr;
    }

private:
    struct Entry {
        QString text;
        const FixtureNumberKey* key;
    };
    std::vector<Entry> entries_;
};

const FixtureKeyIndex& fixtureKeys() {
    // Built on first use and shared by every later read.
    static const FixtureKeyIndex index;
    return index;
}

// Whether the key is the text; the text's length is known when compiled, not counted at each
// of the thousands of keys an orderform holds.
template <std::size_t N>
bool is(QStringView key, const char16_t (&text)[N]) {
    // N - 1 leaves out the literal's terminating zero.
    return key == QStringView(text, static_cast<qsizetype>(N - 1));
}

class OrderformReaderImpl {
public:
    OrderformReaderImpl(ClubRec& club, const platform::TextLines& lines,
                        QList<OrderOfPlayerGone>* gone)
        : club_(club), in_(lines), gone_(gone) {}

    void run() {
        // Every pass reads one line as a key, and a handler takes its value lines itself. A line
        // that no handler knows is passed over, so a stray value line costs only itself.
        while (const std::optional<QStringView> key = in_.line()) {
            readKey(OrderformKey(*key));
        }
    }

private:
    // `found`, the squad's player named `name` as the order's kind of order takes him: a name
    // given that the squad does not list at all is an order of a player gone, which `order`
    // describes.
    template <typename Describe>
    QString ofSquad(const QString& name, QString found, Describe order) {
        // A name is recorded as gone only when the order's own lookup found nothing and the squad
        // lacks the name altogether. A player the squad lists but the lookup refuses is emptied
        // without a record. `order` is called only when a record is made.
        if (gone_ && found.isEmpty() && !name.trimmed().isEmpty() &&
            SquadPlayerName(name, club_).isEmpty()) {
            gone_->append({order(), name.trimmed()});
        }
        return found;
    }

    // The fixture that fixture keys fill now, or none.
    FixtureRec* fixture() {
        // A fixture number is usable only from 1 to the smaller of FixtureCount and the list's
        // size.
        if (f_ < 1 || f_ > club_.FixtureCount || f_ > static_cast<int>(club_.Fixtures.size())) {
            return nullptr;
        }
        return &club_.fixture(f_);
    }

    template <typename T, typename Store>
    void readNumber(Store store) {
        if (const std::optional<T> v = in_.template number<T>()) {
            store(*v);
        }
    }

    template <typename Store>
    void readLine(Store store) {
        if (const std::optional<QStringView> v = in_.line()) {
            store(v->toString());
        }
    }

    void readKey(QStringView key) {
        if (is(key, u"League Number")) {
            readLine([&](const QString& v) { club_.League = v; });
        } else if (is(key, u"Betting:")) {
            readLine([&](const QString& v) { club_.BettingOrder = v; });
        } else if (is(key, u"Facility:")) {
            readLine([&](const QString& v) { club_.FacilityOrder = v; });
        } else if (is(key, u"Capacity:")) {
            readLine([&](const QString& v) { club_.CapacityOrder = v; });
        } else if (is(key, u"Departments:")) {
            readLine([&](const QString& v) { club_.DeptOrder = v; });
        } else if (is(key, u"Match Number:")) {
            matchNumber();
        } else if (is(key, u"Club Name:")) {
            // The club name's value line is dropped, and the record keeps its own name.
            in_.line();
        } else if (is(key, u"Password:")) {
            teamSheet();
        } else if (const FixtureNumberKey* fk = fixtureKeys().find(key)) {
            fixtureNumber(*fk);
        } else if (is(key, u"Coach Player:")) {
            coaching();
        } else if (is(key, u"PhysioName:")) {
            physioName();
        } else if (is(key, u"PhysioPts:")) {
            physioPoints();
        } else if (is(key, u"OneToOnePlayer:")) {
            readLine([&](const QString& v) {
                club_.OneToOnePlayer = ofSquad(v, SquadPlayerName(v, club_),
                                               [] { return QStringLiteral("the one-to-one"); });
            });
        } else if (is(key, u"One to One Instruction:")) {
            readNumber<Integer>([&](Integer v) {
                // Relies on OneToOnePlayer being read first, as the writer orders them. Without a
                // one-to-one player only instruction 11 is kept, and any other becomes 0.
                club_.OneToOneOrder = club_.OneToOnePlayer.isEmpty() && v != 11 ? 0 : v;
            });
        } else if (is(key, u"PlayerScout:")) {
            // The counter moves at each player key, so the club and aggression keys fill the entry
            // opened by the last PlayerScout key. Entries past the club's list are read over.
            ++s_;
            readLine([&](const QString& v) {
                if (scoutInRange()) {
                    club_.ScoutPlayer[s_ - 1] = v;
                }
            });
        } else if (is(key, u"ClubScout:")) {
            readLine([&](const QString& v) {
                if (scoutInRange()) {
                    club_.ScoutClub[s_ - 1] = v;
                }
            });
        } else if (is(key, u"ScoutAgg:")) {
            readLine([&](const QString& v) {
                if (scoutInRange()) {
                    club_.ScoutAggressive[s_ - 1] = v.contains(QStringLiteral("Non")) ? 0 : 1;
                }
            });
        } else {
            readMoveKey(key);
        }
    }

    void readMoveKey(QStringView key) {
        if (is(key, u"PlayerMove:")) {
            ++m_;
            readNumber<Integer>([&](Integer v) {
                if (ActionRec* a = move()) {
                    a->Kind = v;
                }
            });
        } else if (is(key, u"PlayerMovement:")) {
            readLine([&](const QString& v) {
                if (ActionRec* a = move()) {
                    // Only kinds from ActionSellToCrap to ActionSellToClub name one of the club's
                    // own players, so only their names are checked against the squad. This needs
                    // the PlayerMove value to be read before the name.
                    const bool ownPlayer =
                        a->Kind >= ActionSellToCrap && a->Kind <= ActionSellToClub;
                    a->Player = ownPlayer ? ofSquad(v, SquadPlayerName(v, club_),
                                                    [] { return QStringLiteral("a player move"); })
                                          : v;
                }
            });
        } else if (is(key, u"PlayerClubMovement:")) {
            readLine([&](const QString& v) {
                if (ActionRec* a = move()) {
                    a->Club = v;
                }
            });
        } else if (is(key, u"PlayerFeeMovement:")) {
            readNumber<Long>([&](Long v) {
                if (ActionRec* a = move()) {
                    a->Fee = v;
                }
            });
        } else if (is(key, u"PlayerIncentiveMovement:")) {
            readNumber<Long>([&](Long v) {
                if (ActionRec* a = move()) {
                    a->Incentive = v;
                }
            });
        } else if (is(key, u"PlayerContractsMovement:")) {
            contract();
        } else if (is(key, u"Messages:")) {
            readLine([&](const QString& v) { club_.Messages = v; });
        } else if (is(key, u"Private:")) {
            readLine([&](const QString& v) { club_.PrivateTo = v; });
        } else if (is(key, u"Private Messages:")) {
            readLine([&](const QString& v) { club_.PrivateMessages = v; });
        }
        // Any other line is passed over.
    }

    void matchNumber() {
        const std::optional<Integer> number = in_.number<Integer>();
        // A number that cannot be read opens no fixture, so that the block's values cannot
        // overwrite the fixture before it.
        f_ = number.value_or(0);
        // A number beyond FixtureCount skips its whole block, so none of its keys reaches the main
        // loop. A number of 0 or below opens nothing, but its keys are still read and dropped.
        if (f_ > club_.FixtureCount) {
            in_.skipFixtureBlock();
        }
    }

    void fixtureNumber(const FixtureNumberKey& key) {
        // The value line is consumed even when no fixture is open, so the next key is still found.
        readNumber<Integer>([&](Integer v) {
            FixtureRec* fx = fixture();
            if (!fx) {
                return;
            }
            // The file holds the tactic one higher: "3" is stored as 2, and "0" is stored as 0.
            if (QLatin1String(key.key) == QLatin1String(kTacticsKey)) {
                v = v - 1 < 0 ? 0 : static_cast<Integer>(v - 1);
            }
            key.field(*fx) = v;
        });
    }

    // The team sheet is read by position. A block whose key lines are not where they belong, or
    // that the file cuts short, is passed over as a whole and the main loop goes on after
    // "Password:".
    void teamSheet() {
        // Every slot's three key lines are checked before anything is stored, so a damaged block
        // changes nothing. The cursor then still stands after "Password:", and the block's lines
        // are read as ordinary keys.
        if (in_.remaining() < kTeamSheetLines) {
            return;
        }
        for (int k = 0; k < kSlotCount; ++k) {
            const qsizetype at = 2 + 6 * k;
            if (!is(OrderformKey(in_.peek(at)), u"Player:") ||
                !is(OrderformKey(in_.peek(at + 2)), u"Field Area 1:") ||
                !is(OrderformKey(in_.peek(at + 4)), u"Field Area 2:")) {
                return;
            }
        }
        // With no open fixture the loop stores nothing, yet the block is still stepped over whole
        // below.
        FixtureRec* fx = fixture();
        for (int k = 1; k <= kSlotCount && fx; ++k) {
            const qsizetype at = 2 + 6 * (k - 1);
            PitchSlot& slot = fx->slot(k);
            const QStringView name = in_.peek(at + 1);
            slot.Label =
                name.trimmed().isEmpty()
                    ? QString()
                    : ofSquad(name.toString(), AvailablePlayerName(name.toString(), club_), [this] {
                          return QStringLiteral("the team sheet of fixture %1").arg(f_);
                      });
            // Slots 1, 12 and 13 take only the name; their field-area lines are not read.
            if (k < 2 || k > 11) {
                continue;
            }
            const std::optional<QPoint> area1 = FieldAreaPosition(in_.peek(at + 3).toString());
            // A missing or unreadable first area falls back to the slot's default picture
            // position. A missing second area is stored as 0, 0, which the writer leaves out.
            const QPoint at1 = area1 ? *area1 : PlayerPicPosition(k - 1);
            slot.X1 = at1.x();
            slot.Y1 = at1.y();
            const std::optional<QPoint> area2 = FieldAreaPosition(in_.peek(at + 5).toString());
            slot.X2 = area2 ? area2->x() : 0;
            slot.Y2 = area2 ? area2->y() : 0;
        }
        in_.moveTo(in_.position() + kTeamSheetLines);
    }

    void coaching() {
        ++c_;
        const std::optional<QStringView> player = in_.line();
        // c_ counts every coaching key, stored or not, so the ninth and later keys go unstored.
        if (c_ > kCoachingEntries || !player) {
            return;  // the key and value that follow are met by the main loop
        }
        CoachingOrder& entry = club_.Coaching[static_cast<std::size_t>(c_ - 1)];
        entry.Player = ofSquad(player->toString(), UninjuredPlayerName(player->toString(), club_),
                               [] { return QStringLiteral("a coaching order"); });
        // This line is the "CoachSkill:" key, taken by position without checking its text.
        in_.line();
        readNumber<Integer>([&](Integer v) { entry.Skill = v; });
        // A player the lookup refused also has his skill cleared.
        if (entry.Player.isEmpty()) {
            entry.Skill = 0;
        }
    }

    bool physioInRange() const {
        return p_ >= 1 && p_ <= static_cast<int>(club_.PhysioPlayer.size());
    }
    bool scoutInRange() const {
        return s_ >= 1 && s_ <= static_cast<int>(club_.ScoutPlayer.size());
    }

    void physioName() {
        ++p_;
        readLine([&](const QString& v) {
            if (physioInRange()) {
                club_.PhysioPlayer[p_ - 1] = ofSquad(v, SquadPlayerName(v, club_), [] {
                    return QStringLiteral("the physio's treatment");
                });
            }
        });
    }

    void physioPoints() {
        readNumber<Integer>([&](Integer v) {
            if (!physioInRange()) {
                return;
            }
            club_.PhysioPoints[p_ - 1] = v;
            // An emptied entry gives its place to the next one.
            if (club_.PhysioPlayer[p_ - 1].isEmpty()) {
                club_.PhysioPoints[p_ - 1] = 0;
                // At the first entry the counter stays, so the next name goes to slot 2 and slot 1
                // stays empty. For example, names "" then "Ann" fill slot 1 (empty, 0 points) and
                // slot 2.
                if (p_ > 1) {
                    --p_;
                }
            }
        });
    }

    ActionRec* move() {
        if (m_ < 1 || m_ > static_cast<int>(club_.Actions.size())) {
            return nullptr;
        }
        return &club_.action(m_);
    }

    void contract() {
        readNumber<Long>([&](Long v) {
            ActionRec* a = move();
            if (!a) {
                return;
            }
            a->Contract = v;
            // PlayerContractsMovement is the last key of a move, so an entry with no player is
            // wiped here and its place is given to the next move, as with the physio entries.
            if (a->Player.isEmpty()) {
                *a = ActionRec{};
                if (m_ > 1) {
                    --m_;
                }
            }
        });
    }

    ClubRec& club_;
    OrderformCursor in_;
    // The 1-based numbers of the coaching, physio, scout and move entry last opened, and the
    // fixture that the fixture keys fill; each is 0 before its first key.
    int c_ = 0;
    int p_ = 0;
    int s_ = 0;
    int m_ = 0;
    int f_ = 0;
    // Null when the caller wants no list of orders for players gone.
    QList<OrderOfPlayerGone>* gone_;
};

}  // namespace

void ReadOrderformLines(ClubRec& club, const platform::TextLines& lines,
                        QList<OrderOfPlayerGone>* gone) {
    OrderformReaderImpl(club, lines, gone).run();
}

void ReadOrderformLines(ClubRec& club, const QStringList& lines, QList<OrderOfPlayerGone>* gone) {
    ReadOrderformLines(club, platform::TextLines(lines), gone);
}

bool ReadOrderform(ClubRec& club, const QString& path, QList<OrderOfPlayerGone>* gone) {
    const std::optional<platform::TextLines> lines = platform::readTextLines(path);
    // False only when the file cannot be read; a form of any content is read as far as it goes.
    if (!lines) {
        return false;
    }
    ReadOrderformLines(club, *lines, gone);
    return true;
}

namespace {

bool sameText(const QString& text, const QString& other) {
    // Blanks at both ends are ignored, and letter case is not counted.
    return text.trimmed().compare(other.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool IsSameMatch(const FixtureRec& fixture, const FixtureRec& other) {
    return sameText(fixture.Venue, other.Venue) &&
           sameText(fixture.Competition, other.Competition) &&
           sameText(fixture.Opponent, other.Opponent);
}

bool HoldsFixtureOrders(const FixtureRec& fixture) {
    // A copy, because the key table's lambdas take a non-const fixture. Any non-zero number or any
    // named slot counts as orders, while field areas alone do not.
    FixtureRec plain = fixture;
    for (const FixtureNumberKey& key : FixtureNumberKeys()) {
        if (key.field(plain) != 0) {
            return true;
        }
    }
    return std::any_of(fixture.Slots.begin(), fixture.Slots.end(),
                       [](const PitchSlot& slot) { return !slot.Label.trimmed().isEmpty(); });
}

QString SheetFixtureLine(const FixtureRec& fixture) {
    // Only exactly "H" and "A" are recognised; anything else, blanks included, reads as Neutral.
    const QString venue = fixture.Venue == u"H"   ? QStringLiteral("Home")
                          : fixture.Venue == u"A" ? QStringLiteral("Away")
                                                  : QStringLiteral("Neutral");
    return venue + QStringLiteral(" versus ") + fixture.Opponent.trimmed() +
           QStringLiteral(" in the ") + fixture.Competition.trimmed();
}

void SetDefaultFixturePositions(FixtureRec& fixture) {
    // Only the first area of outfield slots 2 to 11 is set; second areas and slots 1, 12 and 13
    // are left as they are.
    for (int s = 2; s <= 11; ++s) {
        const QPoint at = PlayerPicPosition(s - 1);
        fixture.slot(s).X1 = at.x();
        fixture.slot(s).Y1 = at.y();
    }
}

std::vector<FixtureRec> FollowFixtures(const std::vector<FixtureRec>& given,
                                       const std::vector<FixtureRec>& now,
                                       std::vector<FixtureRec>* notKept) {
    std::vector<bool> taken(given.size(), false);
    std::vector<FixtureRec> followed;
    followed.reserve(now.size());
    // Example: with given A, B and now B, C, B keeps its orders, C gets default positions, and A
    // goes to notKept if it held any orders.
    for (const FixtureRec& fixture : now) {
        // Two fixtures of one match (a replay, say) take the orders in the order given.
        qsizetype match = -1;
        for (size_t i = 0; i < given.size() && match < 0; ++i) {
            if (!taken[i] && IsSameMatch(given[i], fixture)) {
                match = qsizetype(i);
            }
        }
        if (match < 0) {
            FixtureRec fresh = fixture;
            // A fixture with no orders to follow starts from the default pitch positions.
            SetDefaultFixturePositions(fresh);
            followed.push_back(std::move(fresh));
            continue;
        }
        taken[size_t(match)] = true;
        FixtureRec moved = given[size_t(match)];
        // The match as the sheet now spells it.
        moved.Venue = fixture.Venue;
        moved.Competition = fixture.Competition;
        moved.Opponent = fixture.Opponent;
        followed.push_back(std::move(moved));
    }
    if (notKept) {
        for (size_t i = 0; i < given.size(); ++i) {
            // Fixtures left over that held no orders are dropped without a report.
            if (!taken[i] && HoldsFixtureOrders(given[i])) {
                notKept->push_back(given[i]);
            }
        }
    }
    return followed;
}

bool SameFixtureList(const std::vector<FixtureRec>& given, const std::vector<FixtureRec>& now) {
    // True for the same length and the same match at every position, in order; a change of order
    // counts as a different list.
    return std::equal(given.begin(), given.end(), now.begin(), now.end(), IsSameMatch);
}

void ReadOrderformForFixtures(ClubRec& club, const platform::TextLines& lines,
                              const std::vector<FixtureRec>& given,
                              std::vector<FixtureRec>& notKept, QList<OrderOfPlayerGone>* gone) {
    if (SameFixtureList(given, club.Fixtures)) {
        ReadOrderformLines(club, lines, gone);
        return;
    }
    // Read as it was written, by fixture number, then moved onto the matches.
    std::vector<FixtureRec> now = std::move(club.Fixtures);
    club.Fixtures.clear();
    for (const FixtureRec& fixture : given) {
        // Blank fixtures carrying only venue, competition and opponent, so that the form's fixture
        // numbers address the list it was written for.
        club.Fixtures.push_back({fixture.Venue, fixture.Competition, fixture.Opponent});
    }
    // Set before reading, since fixture() refuses numbers past FixtureCount.
    club.FixtureCount = static_cast<Integer>(club.Fixtures.size());
    ReadOrderformLines(club, lines, gone);
    // The read orders are then moved onto the current fixtures, and orders of fixtures that no
    // longer exist go to notKept.
    club.Fixtures = FollowFixtures(club.Fixtures, now, &notKept);
    club.FixtureCount = static_cast<Integer>(club.Fixtures.size());
}

QStringView OrderformKey(QStringView line) {
    // Only trailing blanks and tabs go, so a key with leading blanks matches nothing.
    while (!line.isEmpty() && (line.back() == u' ' || line.back() == u'\t')) {
        line.chop(1);
    }
    return line;
}
