#include "client/stats/SquadSheetResultsLoader.h"

#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/files/MatchReportNumbers.h"
#include "client/files/SquadSheet.h"
#include "client/stats/StatsSession.h"
#include "platform/Paths.h"
#include "platform/SqlDatabase.h"
#include "platform/TextFile.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"
#include "shared/TextBetween.h"

using stats::reportnumbers::groupedLeadingAs;
using stats::reportnumbers::leadingAs;
using stats::reportnumbers::leadingValue;

namespace {

// A number as it is written back into a marker: plain decimal digits, a fraction only when
// there is one.
QString plain(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
        return QString::number(static_cast<qint64>(v));
    }
    return QString::number(v, 'g', 15);
}

QString between(const QString& text, const QString& start, const QString& end) {
    return GetBetween(text, start, end);
}

int byteFigure(const QString& text) {
    return leadingAs<std::uint8_t>(text);
}

// The two characters right before the 0-based position `at`, or what there is of them.
QString twoBefore(const QString& line, qsizetype at) {
    if (at <= 0) {
        return {};
    }
    return at >= 2 ? line.mid(at - 2, 2) : line.left(at);
}

QString opposite(const QString& venue) {
    if (venue == u"H") {
        return QStringLiteral("A");
    }
    if (venue == u"A") {
        return QStringLiteral("H");
    }
    return venue;
}

class SheetReader {
public:
    SheetReader(const QStringList& lines, const QString& ownCode,
                const stats::ClubCodeLookup& lookup)
        : lines_(lines), ownCode_(ownCode.toUpper()), lookup_(lookup) {}

    std::vector<SheetResultBlock> run();

private:
    // The next line, false at the end of the file.
    bool next(QString& line) {
        if (at_ >= lines_.size()) {
            return false;
        }
        line = lines_[at_++];
        return true;
    }
    void clearMarkers() { seen_ = ownDone_ = ready_ = false; }
    bool resultLine(QString& line);
    void teamLine(SheetResultSide& side, const QString& line, int firstSlot, int entries);
    bool scorers(QString& line, SheetResultSide& side);
    void manOfTheMatch(const QString& line, SheetResultSide& side);

    const QStringList& lines_;
    QString ownCode_;
    const stats::ClubCodeLookup& lookup_;
    qsizetype at_ = 0;
    // The block being read. Its values are replaced by the next block's as they are read, as
    // the sheet gives them.
    SheetResultBlock block_;
    bool seen_ = false;
    bool ownDone_ = false;
    bool ready_ = false;
};

std::vector<SheetResultBlock> SheetReader::run() {
    std::vector<SheetResultBlock> blocks;
    QString line;
    while (next(line)) {
        if (IndexOfMarker(line, u"Home shots On/Off") >= 0) {
            if (!resultLine(line)) {
                continue;
            }
        }
        if (ownDone_ && IndexOfMarker(line, u"( 1") >= 0 && IndexOfMarker(line, u" SK ") >= 0) {
            teamLine(block_.sides[2], line, 1, 6);
            if (!next(line)) {
                break;
            }
            teamLine(block_.sides[2], line, 7, 7);
            if (!next(line)) {
                break;
            }
        }
        if (seen_ && IndexOfMarker(line, u"SCORERS FOR ") >= 0) {
            if (!scorers(line, block_.sides[ownDone_ ? 2 : 1])) {
                break;
            }
        }
        if (seen_ && IndexOfMarker(line, u"MAN OF THE MATCH") >= 0) {
            const bool own = !ownDone_;
            manOfTheMatch(line, block_.sides[own ? 1 : 2]);
            (own ? ownDone_ : ready_) = true;
        }
        if (ready_) {
            blocks.push_back(block_);
            clearMarkers();
        }
    }
    // A block that the end of the file cut short is not stored.
    return blocks;
}

// The result line and the three lines after it. False when the block is dropped or the file
// ends inside it.
bool SheetReader::resultLine(QString& line) {
    // A new result line starts a new block, even after one that never reached its end.
    clearMarkers();
    seen_ = true;
    block_.firstLine = static_cast<int>(at_);
    SheetResultSide& own = block_.sides[1];
    SheetResultSide& other = block_.sides[2];
    if (IndexOfMarker(line, u" H ") >= 0) {
        own.venue = QStringLiteral("H");
    } else if (IndexOfMarker(line, u" A ") >= 0) {
        own.venue = QStringLiteral("A");
    } else if (IndexOfMarker(line, u" N ") >= 0) {
        own.venue = QStringLiteral("N");
    } else {
        clearMarkers();
        return false;
    }
    other.venue = opposite(own.venue);
    own.code = ownCode_;

    own.score = byteFigure(between(line, u' ' + own.venue + u' ', QStringLiteral(" -")));
    other.score = byteFigure(between(line, QStringLiteral(" - "), QStringLiteral("  ")));
    QString opponent;
    if (IndexOfMarker(line, u" Performance ") >= 0) {
        own.performance =
            leadingValue(between(line, QStringLiteral("Performance"), QStringLiteral(" - ")));
        other.performance = leadingValue(between(
            line, QStringLiteral("Performance  ") + plain(own.performance) + QStringLiteral(" - "),
            QStringLiteral(" Possession")));
        opponent = TrimBlanks(between(line, QStringLiteral(" - ") + QString::number(other.score),
                                      QStringLiteral("Performance")));
    } else {
        opponent = TrimBlanks(between(
            line, QStringLiteral("- ") + QString::number(other.score) + QStringLiteral("  "),
            QStringLiteral("   ")));
        own.performance = leadingValue(between(line, opponent, QStringLiteral(" - ")));
        other.performance = leadingValue(between(
            line, plain(own.performance) + QStringLiteral(" - "), QStringLiteral(" Possesion")));
    }
    other.code = lookup_ ? lookup_(opponent) : LookupClubCode(opponent);

    own.possession =
        leadingValue(between(line, QStringLiteral("Possession % "), QStringLiteral(" ")));
    other.possession = leadingValue(between(
        line, QStringLiteral("Possession % ") + plain(own.possession), QStringLiteral(" Home")));

    const double home = leadingValue(
        between(line, QStringLiteral("Home shots On/Off target"), QStringLiteral(" /")));
    const double away = leadingValue(
        between(line, QStringLiteral("Away shots On/Off target"), QStringLiteral(" /")));
    own.shotsOn = own.venue == u"H" ? home : away;
    other.shotsOn = own.venue == u"H" ? away : home;

    if (!next(line)) {
        return false;
    }
    own.movement = leadingValue(between(line, QStringLiteral("Movement  "), QStringLiteral(" -")));
    other.movement = leadingValue(
        between(line, QStringLiteral("Movement  ") + plain(own.movement) + QStringLiteral(" - "),
                QStringLiteral(" ")));
    own.style = leadingValue(between(line, QStringLiteral("Style  "), QStringLiteral(" -")));
    other.style = leadingValue(
        between(line, QStringLiteral("Style  ") + plain(own.style) + QStringLiteral(" - "),
                QStringLiteral(" ")));
    own.support = 0;
    other.support = 0;
    if (IndexOfMarker(line, u"Attendance -") >= 0 &&
        IndexOfMarker(line, u"Home support was") >= 0) {
        // The home figure is side 1's whatever the venue, as the sheet writes it.
        own.support = groupedLeadingAs<std::int32_t>(
            between(line, QStringLiteral("Home support was "), QStringLiteral(" ")));
        other.support = groupedLeadingAs<std::int32_t>(
            between(line, QStringLiteral("away support was "), QStringLiteral(" ")));
    }

    if (!next(line)) {
        return false;
    }
    teamLine(own, line, 1, 6);
    if (!next(line)) {
        return false;
    }
    teamLine(own, line, 7, 7);
    return true;
}

// What a team line's reader has read of the line so far (R), and where R first stands in it.
// Each field is cut after the first place where R followed by a marker stands: that place is
// never before R's own, so it is tried there first and the line searched again only when it is
// not there. Searching the line for all of R on each field made the reading grow with the
// square of the line's length.
class ReadSoFar {
public:
    explicit ReadSoFar(const QString& line) : line_(line) {}

    // GetBetween(line, R + marker, end), as a view.
    QStringView between(QStringView marker, QStringView end) const {
        if (read_.isEmpty() && marker.isEmpty()) {
            return TextBetweenViewAt(line_, 0, 0, end, kStatsLastPosition);
        }
        return TextBetweenViewAt(line_, find(marker), read_.size() + marker.size(), end,
                                 kStatsLastPosition);
    }
    // R followed by `part` becomes R.
    void add(QStringView part) {
        at_ = find(part);
        read_ += part;
        ascii_ = ascii_ && isAscii(part);
    }

private:
    static bool isAscii(QStringView text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    }
    // Where R followed by `more` first stands, or -1.
    qsizetype find(QStringView more) const {
        // An ASCII needle is compared unit by unit: wherever R and more stands, R stands.
        if (ascii_ && isAscii(more)) {
            if (at_ < 0) {
                return -1;
            }
            if (MarkerAtIgnoringCase(line_, at_ + read_.size(), more)) {
                return at_;
            }
            return IndexOfIgnoringCase(line_, joined(more), at_);
        }
        return IndexOfIgnoringCase(line_, joined(more));
    }
    QString joined(QStringView more) const {
        QString needle = read_;
        needle += more;
        return needle;
    }

    QStringView line_;
    QString read_;
    qsizetype at_ = 0;  // where R first stands; the empty R stands at 0
    bool ascii_ = true;
};

// Entries "( number text)name SK skill PF perf " from left to right.
void SheetReader::teamLine(SheetResultSide& side, const QString& line, int firstSlot, int entries) {
    ReadSoFar read(line);
    for (int j = 0; j < entries; ++j) {
        const int slot = firstSlot + j;
        const auto number = leadingAs<std::int16_t>(read.between(u"( ", u" ").toString());
        read.add(QStringLiteral("( ") + QString::number(number) + u' ');
        read.add(read.between({}, u")").toString() + u')');
        const QString name = read.between({}, u" SK ").toString();
        read.add(name + QStringLiteral(" SK "));
        const int skill = byteFigure(read.between({}, u" PF ").toString());
        read.add(QString::number(skill) + QStringLiteral(" PF "));
        read.add(read.between({}, u" ").toString() + u' ');
        side.numbers[static_cast<size_t>(slot)] = number;
        side.names[static_cast<size_t>(slot)] = name;
    }
}

// The scorer lines under a "SCORERS FOR " heading: one line per goal, or several goals on one
// line. False when the file ends inside them.
bool SheetReader::scorers(QString& line, SheetResultSide& side) {
    if (side.score == 0) {
        return next(line);  // the line under the heading says there were none
    }
    int slot = 1;
    while (slot <= side.score) {
        if (!next(line)) {
            return false;
        }
        QString rest = line;
        for (;;) {
            bool sameLine = true;
            qsizetype open = rest.indexOf(QStringLiteral(" ("));
            QString name;
            if (open >= 0) {
                name = TrimBlanks(rest.left(std::max<qsizetype>(open - 3, 0)));
            } else {
                // The name fills the line; the minute and value follow on the next.
                name = TrimBlanks(rest);
                if (!next(line)) {
                    return false;
                }
                rest = line;
                sameLine = false;
                open = rest.indexOf(QStringLiteral(" ("));
            }
            const double minute = leadingValue(twoBefore(rest, open));
            const qsizetype close = rest.indexOf(QStringLiteral(" )"));
            const int value = byteFigure(twoBefore(rest, close));
            if (minute < 10 && sameLine && open >= 0) {
                name = TrimBlanks(rest.left(std::max<qsizetype>(open - 2, 0)));
            }
            if (slot <= stats::kMaxGoals) {
                SheetGoal& goal = side.goals[static_cast<size_t>(slot)];
                goal.scorer = name;
                goal.minute = minute;
                goal.value = value;
                goal.number.reset();
                for (int p = 1; p <= stats::kPlayerSlots; ++p) {
                    if (TrimBlanks(side.names[static_cast<size_t>(p)]) == name) {
                        goal.number = side.numbers[static_cast<size_t>(p)];
                    }
                }
            }
            ++slot;
            // More goals follow when the line goes on after the value's " )". (Comparing the
            // position of " )" with the trimmed line's length instead would misread every line
            // that starts with a blank, as the rest after a first goal always does.)
            if (close < 0 || TrimBlanks(rest.mid(close + 2)).isEmpty() || slot > side.score) {
                break;
            }
            rest = rest.mid(close + 2);
        }
    }
    return true;
}

void SheetReader::manOfTheMatch(const QString& line, SheetResultSide& side) {
    side.captain = leadingValue(between(line, QStringLiteral(" CAP  "), QStringLiteral(" ")));
    side.penalties = byteFigure(between(line, QStringLiteral(" PENS  "), QStringLiteral(" ")));
    side.corners = leadingValue(between(line, QStringLiteral(" CORN  "), QStringLiteral(" ")));
    side.freeKicks = leadingValue(between(line, QStringLiteral(" FK  "), QStringLiteral(" ")));
}

}  // namespace

std::vector<SheetResultBlock> readSheetResults(const QStringList& lines, const QString& ownCode,
                                               const stats::ClubCodeLookup& lookup) {
    return SheetReader(lines, ownCode, lookup).run();
}

struct SheetResultStore::Statements {
    explicit Statements(StatsSession& db)
        : session(db),
          // The week's matches first (CROSS JOIN keeps that order), then the club's row of
          // each: the same figures in earlier weeks are never read, however many there are.
          team(db.statement(QStringLiteral(
              "SELECT t.rowid, t.MatchCode, Possession, Cap, Pens, Corners, FreeKicks, Support "
              "FROM MatchMain m "
              "CROSS JOIN MatchTeam t ON t.MatchCode = m.MatchCode "
              "WHERE t.Club = ? AND t.ShotsOn = ? AND t.Score = ? AND t.Performance = ? "
              "AND t.Style = ? AND t.Movement = ? AND m.Date = ? ORDER BY t.rowid LIMIT 1"))),
          setTeam(db.statement(
              QStringLiteral("UPDATE MatchTeam SET Possession = ?, Cap = ?, Pens = ?, Corners = ?, "
                             "FreeKicks = ? WHERE rowid = ?"))),
          setSupport(
              db.statement(QStringLiteral("UPDATE MatchTeam SET Support = ? WHERE rowid = ?"))),
          goalByScorer(db.statement(QStringLiteral(
              "SELECT rowid, Value FROM MatchGoal WHERE Club = ? AND MatchCode = ? AND Scorer = ? "
              "AND Time = ? ORDER BY rowid LIMIT 1"))),
          goalByTime(db.statement(QStringLiteral(
              "SELECT rowid, Value FROM MatchGoal WHERE Club = ? AND MatchCode = ? AND Time = ? "
              "ORDER BY rowid LIMIT 1"))),
          setGoal(db.statement(QStringLiteral("UPDATE MatchGoal SET Value = ? WHERE rowid = ?"))) {}
    ~Statements() {
        session.giveBack({&team, &setTeam, &setSupport, &goalByScorer, &goalByTime, &setGoal});
    }
    Statements(const Statements&) = delete;
    Statements& operator=(const Statements&) = delete;

    StatsSession& session;

    platform::SqlStatement team;
    platform::SqlStatement setTeam;
    platform::SqlStatement setSupport;
    platform::SqlStatement goalByScorer;
    platform::SqlStatement goalByTime;
    platform::SqlStatement setGoal;
};

SheetResultStore::SheetResultStore(StatsSession& session, const QDate& weekDate)
    : weekDate_(weekDate), statements_(std::make_unique<Statements>(session)) {}

SheetResultStore::~SheetResultStore() = default;

namespace {

// The first row of a query, or none; false when the query failed.
bool firstRow(platform::SqlStatement& query, const QVariantList& values,
              std::optional<QVariantList>& row, QString& error) {
    row.reset();
    if (!query.exec(values)) {
        error = query.error();
        return false;
    }
    if (query.next()) {
        QVariantList found;
        for (int c = 0; c < query.query().record().count(); ++c) {
            found.append(query.value(c));
        }
        row = found;
    }
    query.query().finish();
    return true;
}

}  // namespace

SheetResultStore::Result SheetResultStore::complete(const SheetResultBlock& block,
                                                    StatsUndo& undo) {
    const QString teamTable = QStringLiteral("MatchTeam");
    const QStringList teamFigures = {QStringLiteral("Possession"), QStringLiteral("Cap"),
                                     QStringLiteral("Pens"),       QStringLiteral("Corners"),
                                     QStringLiteral("FreeKicks"),  QStringLiteral("Support")};
    Statements& s = *statements_;
    error_.clear();
    std::optional<QVariantList> row;
    QVariant matchCode;
    for (int side : {1, 2}) {
        const SheetResultSide& r = block.sides[static_cast<size_t>(side)];
        // Stored codes have no trailing blanks; the lookup pads them.
        if (!firstRow(s.team,
                      {TrimBlanks(r.code), r.shotsOn, r.score, r.performance, r.style, r.movement,
                       weekDate_},
                      row, error_)) {
            return Result::Refused;
        }
        if (!row) {
            return Result::NoMatch;
        }
        const QVariant rowId = row->at(0);
        matchCode = row->at(1);
        if (!s.setTeam.exec(
                {r.possession, r.captain, r.penalties, r.corners, r.freeKicks, rowId})) {
            error_ = s.setTeam.error();
            return Result::Refused;
        }
        undo.updated(teamTable, rowId.toLongLong(), teamFigures, row->mid(2));
        // No support figure leaves what is stored.
        if (r.support > 0 && !s.setSupport.exec({r.support, rowId})) {
            error_ = s.setSupport.error();
            return Result::Refused;
        }
    }
    // Both sides' goals are looked for under the match found for side 2.
    for (int side : {1, 2}) {
        const SheetResultSide& r = block.sides[static_cast<size_t>(side)];
        const QString club = TrimBlanks(r.code);
        for (int slot = 1; slot <= r.goalSlots(); ++slot) {
            const SheetGoal& goal = r.goals[static_cast<size_t>(slot)];
            row.reset();
            // A scorer whose name matches no player has no number: only the minute can find
            // his goal.
            if (goal.number &&
                !firstRow(s.goalByScorer, {club, matchCode, *goal.number, goal.minute}, row,
                          error_)) {
                return Result::Refused;
            }
            if (!row && !firstRow(s.goalByTime, {club, matchCode, goal.minute}, row, error_)) {
                return Result::Refused;
            }
            if (!row) {
                continue;  // the goal is passed over
            }
            if (!s.setGoal.exec({goal.value, row->at(0)})) {
                error_ = s.setGoal.error();
                return Result::Refused;
            }
            undo.updated(QStringLiteral("MatchGoal"), row->at(0).toLongLong(),
                         {QStringLiteral("Value")}, {row->at(1)});
        }
    }
    return Result::Completed;
}

void LoadSquadSheetResults(StatsSession& session, const QString& fileName,
                           const QStringList& lines) {
    StatsLoadReport& report = session.report();
    const std::vector<SheetResultBlock> blocks =
        readSheetResults(lines, SquadSheetClubCode(fileName));
    SheetResultStore store(session, session.weekDate());
    for (const SheetResultBlock& block : blocks) {
        session.yieldToEventLoop();
        // Each block is kept whole or not at all, unless its opponent's row is simply missing
        // (then what its own side got stays, as a missing match row drops only the rest).
        StatsUnit unit(session);
        const SheetResultStore::Result result = store.complete(block, session.undo());
        if (result == SheetResultStore::Result::Refused) {
            report.rowRefused(fileName, block.firstLine,
                              QStringLiteral("the database refused the figures of this result "
                                             "(%1)")
                                  .arg(store.error()));
            continue;  // the unit takes the block back
        }
        unit.keep();
    }
}
