#include "viewer/players/SkillsHistory.h"

#include <QDate>

#include "viewer/window/ViewerSubs.h"

namespace {

constexpr int SkillColumns = 11;
using Skills = std::array<int, SkillColumns>;

// The grid's column of a coaching record's skill number. The statistics loader numbers skills
// by its code table (1 PA .. 8 OF, 9 ST, 10 CR, 11 for a code it does not know), which has no
// FL; the grid puts FL between OF and ST. 0: the record marks nothing.
int columnOfSkill(int skill) {
    if (skill >= 1 && skill <= 8) {
        return skill;
    }
    if (skill == 9 || skill == 10) {
        return skill + 1;
    }
    return 0;
}

SkillMark markOfType(int type) {
    return type >= 1 && type <= 4 ? static_cast<SkillMark>(type) : SkillMark::Other;
}

// The first skill column whose values differ; 0 when none does.
int firstChange(const Skills& newer, const Skills& older) {
    for (int c = 0; c < SkillColumns; ++c) {
        if (newer[c] != older[c]) {
            return c + 1;
        }
    }
    return 0;
}

class Grid {
public:
    explicit Grid(SkillsHistory& out) : out_(out) {
        out_.rows.append({QStringLiteral("Date"), QStringLiteral("PA"), QStringLiteral("CO"),
                          QStringLiteral("TA"), QStringLiteral("RU"), QStringLiteral("SH"),
                          QStringLiteral("DR"), QStringLiteral("DF"), QStringLiteral("OF"),
                          QStringLiteral("FL"), QStringLiteral("ST"), QStringLiteral("CR"),
                          QStringLiteral("TS")});
    }

    // False for a row equal to the last one shown: it is passed over.
    bool add(const QDate& date, const Skills& current) {
        QStringList cells = {ShownDateText(date)};
        for (int v : current) {
            cells.append(QString::number(v));
        }
        cells.append(QString::number(TotalSkill(current)));
        if (lastRow_ > 0 && cells.mid(1) == out_.rows[lastRow_].mid(1)) {
            return false;
        }
        // The reason marked on the row above did not change its skill since this row: the
        // change that did happen is marked as one without a reason.
        if (coachedColumn_ > 0 && newer_[coachedColumn_ - 1] == current[coachedColumn_ - 1]) {
            for (int c = 1; c <= SkillColumns; ++c) {
                out_.marks.remove(QPoint(c, lastRow_));
            }
            mark(firstChange(newer_, current), lastRow_, SkillMark::Other);
        }
        out_.rows.append(cells);
        ++lastRow_;
        if (noRecord_) {
            mark(firstChange(newer_, current), lastRow_ - 1, SkillMark::Other);
            noRecord_ = false;
        }
        current_ = current;
        return true;
    }

    // The coaching records of the row just added.
    void coaching(const QList<std::pair<int, int>>& records) {
        if (records.isEmpty()) {
            noRecord_ = true;
        }
        for (const auto& [skill, type] : records) {
            const int column = columnOfSkill(skill);
            if (column > 0) {
                mark(column, lastRow_, markOfType(type));
                coachedColumn_ = column;
            }
        }
        newer_ = current_;
    }

private:
    void mark(int column, int row, SkillMark m) {
        if (column > 0) {
            out_.marks.insert(QPoint(column, row), m);
        }
    }

    SkillsHistory& out_;
    int lastRow_ = 0;
    Skills newer_{};
    Skills current_{};
    int coachedColumn_ = 0;
    bool noRecord_ = false;
};

}  // namespace

SkillColour SkillMarkColour(SkillMark mark) {
    switch (mark) {
        case SkillMark::Coaching:
            return {0, 255, 0};
        case SkillMark::NewsIncrease:
            return {0, 255, 255};
        case SkillMark::NewsDecrease:
            return {255, 0, 0};
        case SkillMark::International:
            return {255, 255, 0};
        case SkillMark::Other:
            break;
    }
    return {126, 201, 197};
}

int TotalSkill(const Skills& s) {
    int total = 0;
    for (int v : s) {
        total += v;
    }
    return total + 2 * s[4] + s[10];
}

SkillsHistory ReadSkillsHistory(platform::SqlDatabase& db, const QString& name) {
    SkillsHistory out;
    Grid grid(out);
    const QString player = name.trimmed();
    const QString truncated = player.left(15);
    // Each week's skills with every record of the latest coaching date on or before that week,
    // in stored order: a week comes once for each such record, or once with no record.
    platform::SqlStatement weeks = db.prepare(QStringLiteral(
        "SELECT s.rowid, s.Date, s.PA, s.CO, s.TA, s.RU, s.SH, s.DR, s.DF, s.OF, s.FL, s.ST, "
        "s.CR, c.rowid, c.Skill, c.Type FROM Skills s LEFT JOIN Coaching c ON c.TruncatedName = ? "
        "AND c.Date = (SELECT max(Date) FROM Coaching WHERE TruncatedName = ? AND Date <= s.Date) "
        "WHERE s.PlayerName = ? ORDER BY s.Date DESC, s.rowid, c.rowid"));
    // The same records for a week whose date is stored otherwise than as the date it reads as
    // (another tool's database): found by the date read, as the grid shows it.
    platform::SqlStatement coaching = db.prepare(QStringLiteral(
        "SELECT Skill, Type FROM Coaching WHERE TruncatedName = ? AND Date = (SELECT max(Date) "
        "FROM Coaching WHERE TruncatedName = ? AND Date <= ?) ORDER BY rowid"));
    const auto fail = [&out](const platform::SqlStatement& q) {
        out.ok = false;
        out.error = q.error();
        return out;
    };
    if (!weeks.ok() || !weeks.exec({truncated, truncated, player})) {
        return fail(weeks);
    }
    if (!coaching.ok()) {
        return fail(coaching);
    }
    bool more = weeks.next();
    while (more) {
        const qint64 week = weeks.value(0).toLongLong();
        const QVariant stored = weeks.value(1);
        const QDate date = QDate::fromString(stored.toString(), Qt::ISODate);
        Skills values{};
        for (int c = 0; c < SkillColumns; ++c) {
            values[static_cast<size_t>(c)] = weeks.value(c + 2).toInt();
        }
        QList<std::pair<int, int>> records;
        do {
            if (!weeks.value(13).isNull()) {
                records.append({weeks.value(14).toInt(), weeks.value(15).toInt()});
            }
            more = weeks.next();
        } while (more && weeks.value(0).toLongLong() == week);
        if (!grid.add(date, values)) {
            continue;
        }
        const bool asStored = stored.typeId() == QMetaType::QString && !date.isNull() &&
                              stored.toString() == date.toString(Qt::ISODate);
        if (!asStored) {
            if (!coaching.exec({truncated, truncated, date})) {
                return fail(coaching);
            }
            records.clear();
            while (coaching.next()) {
                records.append({coaching.value(0).toInt(), coaching.value(1).toInt()});
            }
        }
        grid.coaching(records);
    }
    return out;
}
