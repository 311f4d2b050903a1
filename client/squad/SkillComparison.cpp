/*
 * Writes the list lines the comparison window shows, and then turns the chosen lines back into
 * result rows. SquadEntry and ScoutEntry write the lines, and ComparisonCandidates fills the offer
 * list from the squad and the scout history. BuildSkillComparison parses those same lines: scout
 * lines are found by the kScoutMark text and matched to every report of the same name, and other
 * lines by the name after the position. Those lines are then looked up in the squad. The base
 * player's row holds plain numbers and every other row holds differences, so the line layout and
 * the parsing must change together.
 */
#include "client/squad/SkillComparison.h"

namespace {

// The first squad player of that exact name; null when there is none.
const PlayerRec* findPlayer(const std::vector<PlayerRec>& squad, const QString& name) {
    // Names are compared exactly and case-sensitively, and the first match wins.
    for (const PlayerRec& p : squad) {
        if (p.Name == name) {
            return &p;
        }
    }
    return nullptr;
}

QStringList differenceRow(const QString& name, const QString& position,
                          const std::array<Integer, 11>& skills,
                          const std::array<Integer, 11>& base) {
    QStringList cells{name, position};
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // Subtracting as int gives the signed difference. For example, 12 against a base of 9
        // gives "+3".
        cells << SkillDifferenceText(int(skills[i]) - int(base[i]));
    }
    return cells;
}

// This mark is written by ScoutEntry and searched for by BuildSkillComparison, so both depend on
// this one text.
const QString kScoutMark = QStringLiteral("(Scout)");

}  // namespace

std::array<Integer, 11> ComparedSkills(const PlayerRec& p) {
    // The order matches the headings Pa to Cr. DF and OF are the skills shown under the DH and OH
    // headings.
    return {p.PA, p.CO, p.TA, p.RU, p.SH, p.DR, p.DF, p.OF, p.FL, p.ST, p.CR};
}

QString SquadEntry(const PlayerRec& player) {
    return player.Position + u' ' + player.Name;
}

QString ScoutEntry(const ScoutRec& rec) {
    return rec.Position + u' ' + rec.Name + u'\t' + kScoutMark;
}

QStringList ComparisonCandidates(const std::vector<PlayerRec>& squad, const QString& baseName,
                                 const std::vector<ScoutRec>& scoutHist) {
    QStringList lines;
    for (const PlayerRec& p : squad) {
        // Every squad player bearing the base name is left out, including any second player with
        // the same name.
        if (p.Name != baseName) {
            lines << SquadEntry(p);
        }
    }
    for (const ScoutRec& rec : scoutHist) {
        // A blank name is a report removed from the history.
        if (!rec.Name.trimmed().isEmpty()) {
            lines << ScoutEntry(rec);
        }
    }
    return lines;
}

QString SkillDifferenceText(int difference) {
    if (difference > 0) {
        return u'+' + QString::number(difference);
    }
    return difference < 0 ? QString::number(difference) : QString();
}

QStringList SkillComparisonHeadings() {
    return {QStringLiteral("Name"), QStringLiteral("Pos"), QStringLiteral("Pa"),
            QStringLiteral("Co"),   QStringLiteral("Ta"),  QStringLiteral("Ru"),
            QStringLiteral("Sh"),   QStringLiteral("Dr"),  QStringLiteral("DH"),
            QStringLiteral("OH"),   QStringLiteral("Fl"),  QStringLiteral("St"),
            QStringLiteral("Cr")};
}

QList<int> SkillComparisonWidths() {
    // Name and position are followed by eleven skill columns, 9100 twips in all: 2400 + 650 + 11 ×
    // 550.
    QList<int> widths{2400, 650};
    for (int i = 0; i < 11; ++i) {
        widths << 550;
    }
    return widths;
}

QList<QStringList> BuildSkillComparison(const std::vector<PlayerRec>& squad,
                                        const QString& baseName, const QStringList& compareLines,
                                        const std::vector<ScoutRec>& scoutHist) {
    QList<QStringList> rows;
    const PlayerRec* base = findPlayer(squad, baseName);
    // Without the base player there is nothing to subtract from, so the result has no rows at all,
    // not even the base row.
    if (!base) {
        return rows;
    }
    const std::array<Integer, 11> baseSkills = ComparedSkills(*base);
    QStringList baseRow{base->Name, base->Position};
    for (Integer skill : baseSkills) {
        baseRow << QString::number(skill);
    }
    rows << baseRow;

    for (const QString& line : compareLines) {
        if (line.contains(kScoutMark)) {
            // The name field stands between the position and the TAB before "(Scout)"; a
            // report counts only when its whole name is that name, so that comparing Smith
            // does not bring in Smithson's reports.
            const qsizetype bracket = line.indexOf(u'(');
            // ScoutEntry writes position, a blank, the name, a TAB and "(Scout)". With a
            // four-character position such as MIDL and the name Smith, the line is "MIDL
            // Smith\t(Scout)": the bracket sits at index 11, 11 − 6 gives length 5, and mid(5, 5)
            // gives "Smith". std::max keeps the length from going negative.
            const QString name = line.mid(5, std::max<qsizetype>(bracket - 6, 0)).trimmed();
            // Every report with that exact name gives its own row, so a player scouted in several
            // weeks appears several times.
            for (const ScoutRec& rec : scoutHist) {
                if (!name.isEmpty() && rec.Name.trimmed() == name) {
                    rows << differenceRow(name + QStringLiteral(" (Scouted)"), rec.Position,
                                          rec.Skills, baseSkills);
                }
            }
            continue;
        }
        // A squad line holds the position, a blank and the name, so the name starts at index 5 for
        // a four-character position. A name not found in the squad gives no row.
        if (const PlayerRec* p = findPlayer(squad, line.mid(5).trimmed())) {
            rows << differenceRow(p->Name, p->Position, ComparedSkills(*p), baseSkills);
        }
    }
    return rows;
}

QString SkillComparisonCaption(const QString& gameName) {
    return gameName + QStringLiteral(" orderform entry : Skill Comparison");
}

Refusal NoPlayerToCompare() {
    return {QStringLiteral("No player selected"),
            QStringLiteral("Please select a player to compare before clicking this button")};
}

Refusal NoPlayerToAdd() {
    return {QStringLiteral("No Player Selected"),
            QStringLiteral("Please select a player from the player list to add to the compare "
                           "list")};
}

Refusal NoPlayerToRemove() {
    return {QStringLiteral("No Player Selected"),
            QStringLiteral("Please select a player from the compare list to remove")};
}
