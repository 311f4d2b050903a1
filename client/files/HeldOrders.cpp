#include "client/files/HeldOrders.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

#include "client/files/SquadSheet.h"
#include "client/files/TurnWeek.h"
#include "platform/AtomicFile.h"
#include "platform/OwnJsonFile.h"
#include "platform/Paths.h"
#include "platform/QuotedText.h"
#include "platform/TextFile.h"

namespace {

const QString kKind = QStringLiteral("valmora unsaved orders");
// Version 2 adds each club's form digest; version 1 is still read.
constexpr int kVersion = 2;
constexpr int kVersionWithoutDigests = 1;
const QString kFormKey = QStringLiteral("formSha256");
// Marks added after version 2 came, in a file of either version: written only when they are
// true, and passed over by a reader of an earlier release.
const QString kSavedSinceKey = QStringLiteral("formSavedSince");
const QString kAutoTurnKey = QStringLiteral("autoTurnCutShort");
// A club's own time and turn, added the same way: written only where they are not the file's.
const QString kHeldKey = QStringLiteral("held");
const QString kTurnKey = QStringLiteral("turn");
// The week of a turn, beside it, where the orders were held with one.
const QString kWeekKey = QStringLiteral("week");
// The fixtures a club's orders were given for, added the same way.
const QString kFixturesKey = QStringLiteral("fixtures");
// A club has a handful of fixtures a week; their texts are a few dozen characters.
constexpr qsizetype kMaxFixtures = 100;
constexpr qsizetype kLongestFixtureText = 1000;
constexpr qsizetype kDigestBytes = 32;

// An orderform is some 8 kilobytes; a manager keeps a handful of clubs. Nothing near these is
// what the program wrote.
constexpr qint64 kMaxBytes = 8 * 1024 * 1024;
constexpr qsizetype kMaxClubs = 100;
constexpr qsizetype kMaxLines = 20000;
// As a squad sheet's turn identifier is at most 22 characters, blanks around it aside.
constexpr qsizetype kLongestTurn = 100;

// A mark as the writer writes it: true, or not there for false. False for anything else.
bool readMark(const QJsonValue& value, bool& mark) {
    mark = value.isBool() && value.toBool();
    return value.isUndefined() || mark;
}

// A turn as the writer writes it; none for anything else.
std::optional<QString> readTurn(const QJsonValue& value) {
    if (!value.isString() || value.toString().size() > kLongestTurn) {
        return std::nullopt;
    }
    return value.toString();
}

// The week beside a turn, as the writer writes it: `kept` is false where there is none, or one a
// later release wrote otherwise, as a reader of a release before this one passes over the key.
void readWeek(const QJsonValue& value, std::optional<TurnWeek>& week, bool& kept) {
    kept = value.isString() && ReadWeekText(value.toString(), week);
    if (!kept) {
        week.reset();
    }
}

// A time as the file holds it: with its offset from UTC, which a local time leaves out.
QString timeText(const QDateTime& time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

// Reads the object's clubs, refusing at the first thing the writer would not have written.
class ClubsReader {
public:
    // `mayBeNone`: the file says an auto turn was cut short, and may hold no club.
    ClubsReader(bool formsRecorded, bool mayBeNone)
        : formsRecorded_(formsRecorded), mayBeNone_(mayBeNone) {}

    std::optional<QList<HeldClubOrders>> read(const QJsonValue& value) {
        if (!value.isArray() || (value.toArray().isEmpty() && !mayBeNone_)) {
            return refuse(QStringLiteral("it holds no list of clubs"));
        }
        const QJsonArray clubs = value.toArray();
        if (clubs.size() > kMaxClubs) {
            return refuse(
                QStringLiteral("it holds %1 clubs, more than a manager keeps").arg(clubs.size()));
        }
        QList<HeldClubOrders> read;
        QSet<QString> codes;
        for (const QJsonValue& item : clubs) {
            const QJsonObject club = item.toObject();
            const QJsonValue code = club.value(QStringLiteral("code"));
            const QJsonValue name = club.value(QStringLiteral("name"));
            if (!item.isObject() || !code.isString() || !name.isString()) {
                return refuse(QStringLiteral("a club in it has no code or no name"));
            }
            HeldClubOrders orders{code.toString(), name.toString(), {}};
            if (!IsPlainFileName(orders.code)) {
                return refuse(QStringLiteral("the club code %1 is not a plain file name")
                                  .arg(platform::quoted(orders.code)));
            }
            const QString key = ClubCodeKey(orders.code);
            if (codes.contains(key)) {
                return refuse(QStringLiteral("it holds the club %1 twice")
                                  .arg(platform::quoted(orders.code)));
            }
            codes.insert(key);
            if (formsRecorded_ && !ReadDigestJson(club.value(kFormKey), orders.formDigest)) {
                return refuse(QStringLiteral("the club %1 does not say how its orderform stood")
                                  .arg(platform::quoted(orders.code)));
            }
            if (!readMark(club.value(kSavedSinceKey), orders.formSavedSince)) {
                return refuse(QStringLiteral("the club %1 does not say plainly whether its "
                                             "orderform was saved since")
                                  .arg(platform::quoted(orders.code)));
            }
            const QJsonValue held = club.value(kHeldKey);
            if (!held.isUndefined()) {
                orders.heldAt = QDateTime::fromString(held.toString(), Qt::ISODate);
                if (!orders.heldAt.isValid()) {
                    return refuse(QStringLiteral("the club %1 does not say plainly when its "
                                                 "orders were held")
                                      .arg(platform::quoted(orders.code)));
                }
            }
            // A release before the club's own turn passed over the key: a club whose turn is
            // not a turn's text is still taken, as of the file's turn.
            orders.turn = readTurn(club.value(kTurnKey));
            if (orders.turn) {
                readWeek(club.value(kWeekKey), orders.week, orders.weekKept);
            }
            if (!readFixtures(club.value(kFixturesKey), orders.fixtures)) {
                return refuse(QStringLiteral("the club %1 does not list plainly the fixtures its "
                                             "orders were given for")
                                  .arg(platform::quoted(orders.code)));
            }
            const QJsonValue lines = club.value(QStringLiteral("lines"));
            if (!lines.isArray()) {
                return refuse(QStringLiteral("the club %1 has no orderform lines")
                                  .arg(platform::quoted(orders.code)));
            }
            const QJsonArray array = lines.toArray();
            if (array.size() > kMaxLines) {
                return refuse(
                    QStringLiteral("the club %1 has %2 orderform lines, more than any orderform")
                        .arg(platform::quoted(orders.code))
                        .arg(array.size()));
            }
            for (const QJsonValue& line : array) {
                if (!line.isString()) {
                    return refuse(QStringLiteral("the orderform lines of the club %1 hold "
                                                 "something other than text")
                                      .arg(platform::quoted(orders.code)));
                }
                // The orderform's reader takes a line feed as a line's end, and the game
                // master's reader may take a carriage return as one: either would put lines of
                // the file's own into the form.
                const QString text = line.toString();
                if (text.contains(u'\n') || text.contains(u'\r')) {
                    return refuse(QStringLiteral("an orderform line of the club %1 holds a line "
                                                 "break")
                                      .arg(platform::quoted(orders.code)));
                }
                orders.lines.append(text);
            }
            read.append(std::move(orders));
        }
        return read;
    }

    const QString& why() const { return why_; }

private:
    std::nullopt_t refuse(const QString& why) {
        why_ = why;
        return std::nullopt;
    }

    // The fixtures as the writer writes them, when they are there: a list of matches, each its
    // venue, competition and opponent. False for anything else.
    static bool readFixtures(const QJsonValue& value,
                             std::optional<std::vector<FixtureRec>>& fixtures) {
        if (value.isUndefined()) {
            return true;
        }
        const QJsonArray list = value.toArray();
        if (!value.isArray() || list.size() > kMaxFixtures) {
            return false;
        }
        std::vector<FixtureRec> read;
        for (const QJsonValue& item : list) {
            const QJsonArray match = item.toArray();
            if (!item.isArray() || match.size() != 3 ||
                !std::all_of(match.begin(), match.end(), [](const QJsonValue& text) {
                    return text.isString() && text.toString().size() <= kLongestFixtureText;
                })) {
                return false;
            }
            read.push_back({match[0].toString(), match[1].toString(), match[2].toString()});
        }
        fixtures = std::move(read);
        return true;
    }

    bool formsRecorded_;
    bool mayBeNone_;
    QString why_;
};

}  // namespace

QString HeldOrdersPath() {
    return platform::programFolder() + u'/' + QLatin1StringView(HeldOrders::kFileName);
}

bool IsPlainFileName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
    });
}

QJsonValue DigestJson(const QByteArray& digest) {
    return digest.isEmpty() ? QJsonValue(QJsonValue::Null)
                            : QJsonValue(QString::fromLatin1(digest.toHex()));
}

bool ReadDigestJson(const QJsonValue& value, QByteArray& digest, bool mayBeNone) {
    if (value.isNull() && mayBeNone) {
        digest.clear();
        return true;
    }
    const QString text = value.toString();
    if (!value.isString() || text.size() != 2 * kDigestBytes ||
        !std::all_of(text.begin(), text.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
        })) {
        return false;
    }
    digest = QByteArray::fromHex(text.toLatin1());
    return true;
}

QByteArray OrderformDigest(const QString& path) {
    const std::optional<QByteArray> bytes = platform::readGameBytes(path);
    return bytes ? QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256) : QByteArray();
}

QByteArray HeldOrdersBytes(const HeldOrdersRec& record) {
    QJsonArray clubs;
    for (const HeldClubOrders& club : record.clubs) {
        QJsonObject object;
        object.insert(QStringLiteral("code"), club.code);
        object.insert(QStringLiteral("name"), club.name);
        object.insert(QStringLiteral("lines"), QJsonArray::fromStringList(club.lines));
        if (record.formsRecorded) {
            object.insert(kFormKey, DigestJson(club.formDigest));
        }
        if (club.formSavedSince) {
            object.insert(kSavedSinceKey, true);
        }
        if (club.fixtures) {
            QJsonArray fixtures;
            for (const FixtureRec& fixture : *club.fixtures) {
                fixtures.append(QJsonArray{fixture.Venue, fixture.Competition, fixture.Opponent});
            }
            object.insert(kFixturesKey, fixtures);
        }
        if (HeldAt(record, club) != record.heldAt) {
            object.insert(kHeldKey, timeText(club.heldAt));
        }
        const RecordedTurn turn = HeldTurnRecord(record, club);
        if (turn != record.recordedTurn()) {
            object.insert(kTurnKey, turn.id);
            if (turn.weekKept) {
                object.insert(kWeekKey, WeekText(turn.week));
            }
        }
        clubs.append(object);
    }
    QJsonObject object;
    if (record.autoTurnCutShort) {
        object.insert(kAutoTurnKey, true);
    }
    object.insert(QStringLiteral("kind"), kKind);
    object.insert(QStringLiteral("version"),
                  record.formsRecorded ? kVersion : kVersionWithoutDigests);
    object.insert(kTurnKey, record.turn);
    if (record.weekKept) {
        object.insert(kWeekKey, WeekText(record.week));
    }
    object.insert(kHeldKey, timeText(record.heldAt));
    object.insert(QStringLiteral("clubs"), clubs);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QDateTime HeldAt(const HeldOrdersRec& record, const HeldClubOrders& club) {
    return club.heldAt.isValid() ? club.heldAt : record.heldAt;
}

QString HeldTurn(const HeldOrdersRec& record, const HeldClubOrders& club) {
    return club.turn.value_or(record.turn);
}

RecordedTurn HeldTurnRecord(const HeldOrdersRec& record, const HeldClubOrders& club) {
    if (club.turn) {
        return {*club.turn, club.week, club.weekKept};
    }
    return record.recordedTurn();
}

void SetHeldTurn(HeldClubOrders& club, const RecordedTurn& turn) {
    club.turn = turn.id;
    club.week = turn.week;
    club.weekKept = turn.weekKept;
}

void SetHeldTurn(HeldOrdersRec& record, const RecordedTurn& turn) {
    record.turn = turn.id;
    record.week = turn.week;
    record.weekKept = turn.weekKept;
}

bool WriteHeldOrders(const QString& path, const HeldOrdersRec& record, QString* error) {
    return platform::writeFileAtomic(path, HeldOrdersBytes(record), error);
}

std::optional<HeldOrdersRec> ReadHeldOrders(const QString& path, QString* error) {
    QString why;
    const auto refused = [&]() -> std::optional<HeldOrdersRec> {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    const std::optional<QJsonObject> file = platform::readOwnJsonFile(
        path,
        {QStringLiteral("kind"), kKind, kVersion, kMaxBytes,
         QStringLiteral("the orders of any game"),
         QStringLiteral("it is not a file of orders this program holds aside")},
        kVersionWithoutDigests, &why);
    if (!file) {
        return refused();
    }
    const QJsonObject& object = *file;
    HeldOrdersRec record;
    record.formsRecorded =
        object.value(QStringLiteral("version")) != QJsonValue(kVersionWithoutDigests);
    const std::optional<QString> turn = readTurn(object.value(kTurnKey));
    if (!turn) {
        why = QStringLiteral("its turn is not the text of a turn");
        return refused();
    }
    record.turn = *turn;
    readWeek(object.value(kWeekKey), record.week, record.weekKept);
    record.heldAt = QDateTime::fromString(object.value(kHeldKey).toString(), Qt::ISODate);
    if (!record.heldAt.isValid()) {
        why = QStringLiteral("it does not say when the orders were held");
        return refused();
    }
    if (!readMark(object.value(kAutoTurnKey), record.autoTurnCutShort)) {
        why = QStringLiteral("it does not say plainly whether an auto turn was cut short");
        return refused();
    }
    ClubsReader clubs(record.formsRecorded, record.autoTurnCutShort);
    std::optional<QList<HeldClubOrders>> read = clubs.read(object.value(QStringLiteral("clubs")));
    if (!read) {
        why = clubs.why();
        return refused();
    }
    record.clubs = std::move(*read);
    return record;
}
