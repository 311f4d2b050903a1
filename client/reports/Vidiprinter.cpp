#include "client/reports/Vidiprinter.h"

#include <QDir>

#include <algorithm>

#include "client/files/GameSettings.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

// The mark a shown goal's scorer takes, so that the slots after it are still looked at.
const QString kShownScorer = QStringLiteral("48");

// The folder is listed once for the whole Start: a file is looked for by its name in any case,
// and a week's Start looks for some 140.
std::optional<QStringList> weeklyFile(platform::FolderNames& folder, const QString& name) {
    return platform::readLines(folder.resolve(name));
}

// A goal slot past a side's goals, or one whose scorer is empty, holds no goal.
bool slotEmpty(const QList<QString>& scorers, qsizetype slot) {
    return slot >= scorers.size() || scorers[slot].isEmpty();
}

QString blanks(qsizetype count) {
    return QString(std::max<qsizetype>(count, 0), u' ');
}

}  // namespace

Vidiprinter::Vidiprinter()
    : tables_(std::make_unique<VidiTables>()), comps_(std::make_unique<VidiComps>()) {}

QList<VidiChoice> Vidiprinter::load(const QString& weeklyFolder, const GameSettingsRec& settings) {
    // Nothing of a file that has gone, or of the last run, may show or be replayed.
    tables_ = std::make_unique<VidiTables>();
    comps_ = std::make_unique<VidiComps>();
    CurMinute = 0;
    platform::FolderNames folder(weeklyFolder);
    // Every table first: a results file's away clubs are told by the clubs any table lists.
    for (int i = 1; i <= kVidiCompCount; ++i) {
        if (i <= 9) {
            const VidiVariant league = VidiVariantOf(i, 0, settings);
            if (const auto lines = weeklyFile(folder, league.fileCode + "Tabs.txt")) {
                if (auto table = ReadVidiLeagueTable(*lines)) {
                    tables_->at(i) = *table;
                }
            }
        } else if (i == 17 || i == 25) {
            const bool club = i == 17;
            if (const auto lines = weeklyFile(folder, club ? QStringLiteral("CL_TABLE.TXT")
                                                           : QStringLiteral("INT_TABL.TXT"))) {
                const QList<VidiTable> groups =
                    club ? ReadVidiClubGroups(*lines) : ReadVidiInternationalGroups(*lines);
                for (qsizetype g = 0; g < groups.size(); ++g) {
                    tables_->at(i + static_cast<int>(g)) = groups[g];
                }
            }
        }
    }
    QStringList names;
    for (int i = 1; i <= kVidiCompCount; ++i) {
        const VidiTable& table = tables_->at(i);
        for (int r = 1; r <= table.RowCount; ++r) {
            names.append(table.Rows[static_cast<size_t>(r)].WholeName);
        }
    }
    const VidiListedClubs listed(names);
    // Read only where a results line's name fits more than one row of its table.
    VidiWeekClubs week(weeklyFolder,
                       QDir::cleanPath(weeklyFolder + QStringLiteral("/../Squadsheets")));

    QList<VidiChoice> choices;
    for (int i = 1; i <= kVidiCompCount; ++i) {
        for (int kind = 0; kind <= 2; ++kind) {
            const VidiVariant variant = VidiVariantOf(i, kind, settings);
            const auto results = weeklyFile(folder, variant.fileCode + ".txt");
            if (!results) {
                continue;
            }
            choices.append({variant.longName, variant.number});
            const bool keepsTable = kind == 0 && VidiTableRows(i) > 0;
            VidiResultsTable table;
            if (keepsTable && tables_->at(i).Read) {
                table = {&tables_->at(i), i <= 9 ? i : 0, &week};
            }
            ReadVidiResults(*results, variant.shortName, comps_->at(variant.number), table, listed);
        }
    }
    return choices;
}

VidiTick Vidiprinter::tick(const VidiWatchers& watchers) {
    VidiTick tick;
    ++CurMinute;
    tick.minute = CurMinute;
    if (CurMinute > kVidiLastMinute) {
        tick.ended = true;
        return tick;
    }
    for (int n = 1; n <= kVidiVariantCount; ++n) {
        VidiComp& comp = comps_->at(n);
        for (int m = 1; m <= kVidiMaxMatches; ++m) {
            VidiResult& result = comp.Results[static_cast<size_t>(m)];
            if (m > 1 && result.Home.isEmpty()) {
                break;
            }
            for (qsizetype slot = 0;; ++slot) {
                for (const bool home : {true, false}) {
                    QList<QString>& scorers = home ? result.HomeScorer : result.AwayScorer;
                    if (slotEmpty(scorers, slot)) {
                        continue;
                    }
                    QString& scorer = scorers[slot];
                    int& minute = home ? result.HomeMinute[slot] : result.AwayMinute[slot];
                    if (minute != CurMinute) {
                        continue;
                    }
                    ++(home ? result.HomeScore : result.AwayScore);
                    ++tick.goalsCounted;
                    const QString line = goalLine(comp, result, home, scorer, minute);
                    updateScores(n, m);
                    minute = 0;
                    scorer = VidiFixed(kShownScorer, kVidiScorerWidth);
                    if (VidiWatched(n, watchers.flags)) {
                        tick.printed = VidiPrintedGoal{n, m, line, involving(line, watchers)};
                        --CurMinute;
                        return tick;
                    }
                }
                if (slotEmpty(result.HomeScorer, slot) && slotEmpty(result.AwayScorer, slot)) {
                    break;
                }
            }
        }
    }
    return tick;
}

QString Vidiprinter::goalLine(const VidiComp& comp, const VidiResult& result, bool home,
                              const QString& scorer, int minute) {
    // In its case first, then cut: a letter that is two in capitals ("ß") or small ("İ") must
    // not push the line past the name's 20 columns.
    const auto name = [](const QString& club, bool scoring) {
        return VidiFixed(scoring ? club.toUpper() : club.toLower(), kVidiNameWidth);
    };
    const QString homeName = name(result.Home, home);
    const QString awayName = name(result.Away, !home);
    return VidiFixed(comp.ShortName, 10) + homeName + QStringLiteral("  ") +
           QString::number(result.HomeScore) + QStringLiteral("   ") + awayName +
           QStringLiteral("  ") + QString::number(result.AwayScore) + blanks(10) +
           VidiFixed(scorer, kVidiScorerWidth) + QStringLiteral("  (") + QString::number(minute) +
           u')';
}

QStringList Vidiprinter::involving(const QString& line, const VidiWatchers& watchers) {
    const QString text = line.toUpper();
    QStringList clubs;
    // One pop-up at most for the managed clubs and one for the alert clubs. A name that is
    // empty would stand between any two blanks of the line: it names no club.
    for (const QStringList* names : {&watchers.managedClubs, &watchers.alertClubs}) {
        for (const QString& name : *names) {
            const QString club = name.trimmed().toUpper();
            if (!club.isEmpty() && text.contains(u' ' + club + u' ')) {
                clubs.append(club);
                break;
            }
        }
    }
    return clubs;
}

void Vidiprinter::updateScores(int number, int match) {
    if (VidiTableRows(number) == 0) {
        return;
    }
    const VidiResult& result = comps_->at(number).Results[static_cast<size_t>(match)];
    const int h = result.HomeScore;
    const int a = result.AwayScore;
    VidiTable& table = tables_->at(number);
    for (int r = 1; r <= table.RowCount; ++r) {
        VidiRow& row = table.Rows[static_cast<size_t>(r)];
        // The clubs' rows as the reading found them.
        if (result.HomeRows.contains(r)) {
            row.LivePoints = h > a ? 3 : (h == a ? 1 : 0);
            row.LiveGD = h - a;
        }
        if (result.AwayRows.contains(r)) {
            row.LivePoints = a > h ? 3 : (h == a ? 1 : 0);
            row.LiveGD = a - h;
        }
    }
}

std::optional<QStringList> Vidiprinter::tableLines(int number) const {
    if (VidiTableRows(number) == 0 || !tables_->at(number).Read) {
        return std::nullopt;
    }
    const VidiTable& table = tables_->at(number);
    struct Place {
        QString name;
        int points;
        int goalDifference;
    };
    std::vector<Place> places;
    for (int r = 1; r <= table.RowCount; ++r) {
        const VidiRow& row = table.Rows[static_cast<size_t>(r)];
        places.push_back({VidiFixed(row.Name, kVidiNameWidth), row.Points + row.LivePoints,
                          row.GD + row.LiveGD});
    }
    // Clubs level on points and goal difference keep the order of the table file.
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.points != b.points ? a.points > b.points : a.goalDifference > b.goalDifference;
    });
    QStringList lines = {blanks(30) + QStringLiteral("Goal Diff") + QStringLiteral("    Points")};
    for (size_t i = 0; i < places.size(); ++i) {
        const QString place = QString::number(i + 1);
        const QString gd = QString::number(places[i].goalDifference);
        lines.append(place + u'.' + blanks(4 - place.size()) + places[i].name + blanks(8) + gd +
                     blanks(12 - gd.size()) + QString::number(places[i].points));
    }
    return lines;
}

QStringList Vidiprinter::resultLines(int number) const {
    QStringList lines;
    if (number < 1 || number >= kVidiCompSlots) {
        return lines;
    }
    const VidiComp& comp = comps_->at(number);
    for (int m = 1; m <= kVidiMaxMatches; ++m) {
        const VidiResult& r = comp.Results[static_cast<size_t>(m)];
        if (r.Home.isEmpty()) {
            break;
        }
        const QString home = QString::number(r.HomeScore);
        const QString away = QString::number(r.AwayScore);
        if (comp.IsAgg[static_cast<size_t>(m)]) {
            lines.append(VidiFixed(r.Home, 19) + QStringLiteral(" (") +
                         QString::number(comp.AggHome[static_cast<size_t>(m)] + r.HomeScore) +
                         QStringLiteral(") ") + home + QStringLiteral(" - ") + away +
                         QStringLiteral(" (") +
                         QString::number(comp.AggAway[static_cast<size_t>(m)] + r.AwayScore) +
                         QStringLiteral(") ") + VidiFixed(r.Away, 19));
        } else {
            lines.append(VidiFixed(r.Home, kVidiNameWidth) + QStringLiteral("  ") + home +
                         QStringLiteral("  -  ") + away + QStringLiteral("  ") +
                         VidiFixed(r.Away, kVidiNameWidth));
        }
    }
    return lines;
}
