/*
 * Fills a club record from an orderform's text lines, read key line by key line. A cursor walks
 * the lines, and for each key the reader consumes the value lines that belong to it. Counters for
 * the current fixture, coaching entry, physio entry, scout and player move are bumped by the key
 * that opens each entry, so the later keys of that entry fill whatever was opened last. Unknown
 * keys are passed over, and fields whose keys never appear keep the values the club already had.
 */
#include "client/loading/OrderformReader.h"

#include <QHash>

#include <optional>

#include "client/fixtures/FieldArea.h"
#include "client/fixtures/PitchMarkers.h"
#include "client/loading/model/ClubRecords.h"
#include "client/orders/OrderformKeys.h"
#include "client/orders/TextHelpers.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace {

// Slots 2 to 11 also carry field positions; the other slots carry only a label.
constexpr int kSlotCount = 13;
constexpr int kCoachingEntries = 8;
// A team sheet block: the empty password, the fixture line, then three key and value pairs per
// slot.
constexpr int kTeamSheetLines = 2 + kSlotCount * 6;

// Holds a reference to the lines, not a copy, so the list must outlive the cursor. peek does no
// bounds check: callers test remaining() first.
class OrderformCursor {
public:
    explicit OrderformCursor(const QStringList& lines) : lines_(lines) {}

    bool atEnd() const { return next_ >= lines_.size(); }
    qsizetype position() const { return next_; }
    void moveTo(qsizetype position) { next_ = position; }
    const QString& peek(qsizetype ahead) const { return lines_[next_ + ahead]; }
    qsizetype remaining() const { return lines_.size() - next_; }

    // The next line, or nothing at the end of the file.
    std::optional<QString> line() {
        if (atEnd()) {
            return std::nullopt;
        }
        return lines_[next_++];
    }

    // The number the next line starts with (blanks before it skipped, ended by a blank or a
    // comma); nothing when the line holds no number that fits the field.
    template <typename T>
    std::optional<T> number() {
        const std::optional<QString> text = line();
        if (!text) {
            return std::nullopt;
        }
        // Leading blanks and tabs are skipped, and the number ends at a space or a comma: "  12,
        // x" gives "12". A tab after the digits does not end it.
        qsizetype i = 0;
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
        while (const std::optional<QString> text = line()) {
            for (const QString& field : text->split(u',')) {
                // The test comes before the field is compared, so the field after the last key
                // ends the skip. That field may follow on the same line after a comma or start the
                // next line, and its line is consumed either way.
                if (lastKeySeen) {
                    return;
                }
                qsizetype start = 0;
                while (start < field.size() && field[start] == u' ') {
                    ++start;
                }
                lastKeySeen = field.mid(start) == QLatin1String(kLastFixtureKey);
            }
        }
    }

private:
    const QStringList& lines_;
    qsizetype next_ = 0;
};

class OrderformReaderImpl {
public:
    // Fixture keys are found by their text in readKey, and a hit goes to fixtureNumber.
    OrderformReaderImpl(ClubRec& club, const QStringList& lines) : club_(club), in_(lines) {
        for (const FixtureNumberKey& key : FixtureNumberKeys()) {
            fixtureKeys_.insert(QLatin1String(key.key), &key);
        }
    }

    void run() {
        while (const std::optional<QString> key = in_.line()) {
            readKey(*key);
        }
    }

private:
    // The fixture that fixture keys fill now, or none.
    FixtureRec* fixture() {
        // f_ is 1-based and must lie within both the declared FixtureCount and the fixtures
        // actually held.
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
        if (const std::optional<QString> v = in_.line()) {
            store(*v);
        }
    }

    void readKey(const QString& key) {
        if (key == u"League Number") {
            readLine([&](const QString& v) { club_.League = v; });
        } else if (key == u"Betting:") {
            readLine([&](const QString& v) { club_.BettingOrder = v; });
        } else if (key == u"Facility:") {
            readLine([&](const QString& v) { club_.FacilityOrder = v; });
        } else if (key == u"Capacity:") {
            readLine([&](const QString& v) { club_.CapacityOrder = v; });
        } else if (key == u"Departments:") {
            readLine([&](const QString& v) { club_.DeptOrder = v; });
        } else if (key == u"Match Number:") {
            matchNumber();
        } else if (key == u"Club Name:") {
            // The club name's value line is consumed and dropped.
            in_.line();
        } else if (key == u"Password:") {
            teamSheet();
        } else if (const FixtureNumberKey* fk = fixtureKeys_.value(key)) {
            fixtureNumber(*fk);
        } else if (key == u"Coach Player:") {
            coaching();
        } else if (key == u"PhysioName:") {
            physioName();
        } else if (key == u"PhysioPts:") {
            physioPoints();
        } else if (key == u"OneToOnePlayer:") {
            readLine([&](const QString& v) { club_.OneToOnePlayer = SquadPlayerName(v, club_); });
        } else if (key == u"One to One Instruction:") {
            readNumber<Integer>([&](Integer v) {
                // With no one-to-one player, any instruction other than 11 becomes 0: an empty
                // player with 5 stores 0, while 11 is kept.
                club_.OneToOneOrder = club_.OneToOnePlayer.isEmpty() && v != 11 ? 0 : v;
            });
        } else if (key == u"PlayerScout:") {
            // The counter moves before the value is read, so each key opens the next scout entry
            // even if its value line is missing. "ClubScout:" and "ScoutAgg:" fill the entry it
            // opened.
            ++s_;
            readLine([&](const QString& v) {
                if (scoutInRange()) {
                    club_.ScoutPlayer[s_ - 1] = v;
                }
            });
        } else if (key == u"ClubScout:") {
            readLine([&](const QString& v) {
                if (scoutInRange()) {
                    club_.ScoutClub[s_ - 1] = v;
                }
            });
        } else if (key == u"ScoutAgg:") {
            readLine([&](const QString& v) {
                if (scoutInRange()) {
                    // Any value containing "Non" stores 0, and everything else stores 1.
                    club_.ScoutAggressive[s_ - 1] = v.contains(QStringLiteral("Non")) ? 0 : 1;
                }
            });
        } else {
            readMoveKey(key);
        }
    }

    void readMoveKey(const QString& key) {
        if (key == u"PlayerMove:") {
            // Each "PlayerMove:" opens the next action, and the keys below fill it.
            ++m_;
            readNumber<Integer>([&](Integer v) {
                if (ActionRec* a = move()) {
                    a->Kind = v;
                }
            });
        } else if (key == u"PlayerMovement:") {
            readLine([&](const QString& v) {
                if (ActionRec* a = move()) {
                    // Only kinds from ActionSellToCrap to ActionSellToClub name one of the club's
                    // own players, matched against the squad. Other names are kept as written, so
                    // the move's kind must already have been read.
                    const bool ownPlayer =
                        a->Kind >= ActionSellToCrap && a->Kind <= ActionSellToClub;
                    a->Player = ownPlayer ? SquadPlayerName(v, club_) : v;
                }
            });
        } else if (key == u"PlayerClubMovement:") {
            readLine([&](const QString& v) {
                if (ActionRec* a = move()) {
                    a->Club = v;
                }
            });
        } else if (key == u"PlayerFeeMovement:") {
            readNumber<Long>([&](Long v) {
                if (ActionRec* a = move()) {
                    a->Fee = v;
                }
            });
        } else if (key == u"PlayerIncentiveMovement:") {
            readNumber<Long>([&](Long v) {
                if (ActionRec* a = move()) {
                    a->Incentive = v;
                }
            });
        } else if (key == u"PlayerContractsMovement:") {
            contract();
        } else if (key == u"Messages:") {
            readLine([&](const QString& v) { club_.Messages = v; });
        } else if (key == u"Private:") {
            readLine([&](const QString& v) { club_.PrivateTo = v; });
        } else if (key == u"Private Messages:") {
            readLine([&](const QString& v) { club_.PrivateMessages = v; });
        }
        // Any other line is passed over.
    }

    void matchNumber() {
        const std::optional<Integer> number = in_.number<Integer>();
        // A number that cannot be read opens no fixture, so that the block's values cannot
        // overwrite the fixture before it.
        f_ = number.value_or(0);
        // A number past FixtureCount skips the whole block, and f_ keeps that number, so fixture()
        // stays null.
        if (f_ > club_.FixtureCount) {
            in_.skipFixtureBlock();
        }
    }

    void fixtureNumber(const FixtureNumberKey& key) {
        readNumber<Integer>([&](Integer v) {
            FixtureRec* fx = fixture();
            if (!fx) {
                return;
            }
            if (QLatin1String(key.key) == QLatin1String(kTacticsKey)) {
                // The tactics value is stored one lower, floored at 0: 3 stores 2, and 0 stores 0.
                v = v - 1 < 0 ? 0 : static_cast<Integer>(v - 1);
            }
            key.field(*fx) = v;
        });
    }

    // The team sheet is read by position. A block whose key lines are not where they belong, or
    // that the file cuts short, is passed over as a whole and the main loop goes on after
    // "Password:".
    void teamSheet() {
        // Offsets count from the line after "Password:": 0 is the password, 1 is the fixture line,
        // and slot k starts at 2 + 6(k-1) with "Player:", name, "Field Area 1:", area, "Field Area
        // 2:", area. Slot 3 therefore starts at 14.
        if (in_.remaining() < kTeamSheetLines) {
            return;
        }
        for (int k = 0; k < kSlotCount; ++k) {
            const qsizetype at = 2 + 6 * k;
            if (in_.peek(at) != u"Player:" || in_.peek(at + 2) != u"Field Area 1:" ||
                in_.peek(at + 4) != u"Field Area 2:") {
                return;
            }
        }
        // With no open fixture, the block is still checked and passed over whole, and nothing is
        // stored.
        FixtureRec* fx = fixture();
        for (int k = 1; k <= kSlotCount && fx; ++k) {
            const qsizetype at = 2 + 6 * (k - 1);
            PitchSlot& slot = fx->slot(k);
            const QString& name = in_.peek(at + 1);
            // A blank name clears the slot's label.
            slot.Label = name.trimmed().isEmpty() ? QString() : AvailablePlayerName(name, club_);
            if (k < 2 || k > 11) {
                continue;
            }
            const std::optional<QPoint> area1 = FieldAreaPosition(in_.peek(at + 3));
            // An unreadable first area falls back to the slot's picture position, and an
            // unreadable second area becomes 0,0.
            const QPoint at1 = area1 ? *area1 : PlayerPicPosition(k - 1);
            slot.X1 = at1.x();
            slot.Y1 = at1.y();
            const std::optional<QPoint> area2 = FieldAreaPosition(in_.peek(at + 5));
            slot.X2 = area2 ? area2->x() : 0;
            slot.Y2 = area2 ? area2->y() : 0;
        }
        // All 80 lines are consumed at once, since the peeks above never moved the cursor.
        in_.moveTo(in_.position() + kTeamSheetLines);
    }

    void coaching() {
        ++c_;
        const std::optional<QString> player = in_.line();
        if (c_ > kCoachingEntries || !player) {
            return;  // the key and value that follow are met by the main loop
        }
        CoachingOrder& entry = club_.Coaching[static_cast<std::size_t>(c_ - 1)];
        entry.Player = UninjuredPlayerName(*player, club_);
        // The line between the player and the skill is dropped unread.
        in_.line();
        readNumber<Integer>([&](Integer v) { entry.Skill = v; });
        // A name that does not match an uninjured player comes back empty, and the skill is then
        // cleared with it.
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
                club_.PhysioPlayer[p_ - 1] = SquadPlayerName(v, club_);
            }
        });
    }

    // With entries "A", an unknown name, then "B", the second entry is emptied and p_ steps back,
    // so "B" lands in slot 2.
    void physioPoints() {
        readNumber<Integer>([&](Integer v) {
            if (!physioInRange()) {
                return;
            }
            club_.PhysioPoints[p_ - 1] = v;
            // An emptied entry gives its place to the next one.
            if (club_.PhysioPlayer[p_ - 1].isEmpty()) {
                club_.PhysioPoints[p_ - 1] = 0;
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
    QHash<QString, const FixtureNumberKey*> fixtureKeys_;
    // 1-based entry counters, where 0 means none opened yet.
    int c_ = 0;
    int p_ = 0;
    int s_ = 0;
    int m_ = 0;
    int f_ = 0;
};

}  // namespace

// Overlays the club's existing values: only fields whose keys occur are changed.
void ReadOrderformLines(ClubRec& club, const QStringList& lines) {
    OrderformReaderImpl(club, lines).run();
}

// When the file cannot be read, the club is left untouched and false is returned.
bool ReadOrderform(ClubRec& club, const QString& path) {
    const std::optional<QStringList> lines = platform::readLines(path);
    if (!lines) {
        return false;
    }
    ReadOrderformLines(club, *lines);
    return true;
}
