#include "client/files/ClubExports.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <vector>

#include "client/model/ClientModel.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/TextFile.h"
#include "platform/text/Blanks.h"
#include "platform/text/KnownTexts.h"
#include "platform/text/Spans.h"

namespace {

// Reads player lines: the name, "- ", then at least 17 blank-separated values and the managed
// mark somewhere from value 18 on.
class PlayerReader {
public:
    // Fills `p`, a record as it is made, from the line; false when the line is no player line.
    bool read(QStringView line, ExportPlayerRec& p) {
        const qsizetype separator = line.indexOf(u"- ");
        if (separator < 0) {
            return false;
        }
        const QStringView rest = line.sliced(separator + 2).trimmed();
        platform::fieldtext::splitAtBlanks({rest.utf16(), rest.size()}, values_);
        // Values 1 to 17, then the managed mark somewhere from value 18 on.
        std::size_t mark = 0;
        for (std::size_t i = 17; i < values_.size(); ++i) {
            if (isManagedMark(value(i))) {
                mark = i;
                break;
            }
        }
        if (mark == 0) {
            return false;
        }
        // A line that is no player's leaves the record it was read into unused.
        if (!isNull(value(7))) {
            const auto minValue = platform::wholeNumber<Long>(value(7));
            if (!minValue) {
                return false;
            }
            p.MinValue = *minValue;
        }
        for (std::size_t k = 0; k < 7; ++k) {
            const auto part = platform::leadingNumber<Long>(value(9 + k));
            if (!part) {
                return false;
            }
            p.PortraitParts[k] = *part;
        }
        const auto loan = platform::leadingNumber<Integer>(value(16));
        if (!loan) {
            return false;
        }
        p.Loan = *loan;
        // A name seldom repeats: it is made rather than looked up.
        p.Name = line.first(separator).trimmed().toString();
        p.Age = kept(value(0));
        p.Pos = kept(value(1));
        p.TotSk = kept(value(2));
        p.Sign = kept(value(3));
        p.Pld = kept(value(4));
        p.Perf = kept(value(5));
        p.Goals = kept(value(6));
        p.MaxValue = isNull(value(8)) ? QStringLiteral("0") : kept(value(8));
        p.LoaningClub = joined(17, mark);
        p.Managed = kept(value(mark));
        p.Colours = joined(mark + 1, values_.size());
        return true;
    }

private:
    static bool isManagedMark(QStringView value) { return value == u"Y" || value == u"N"; }

    static bool isNull(QStringView value) { return value == platform::kNullText; }

    QStringView value(std::size_t i) const { return {values_[i].data, values_[i].size}; }

    QString kept(QStringView value) { return known_.text({value.utf16(), value.size()}); }

    // The values of [from, to) with one blank between each two.
    QString joined(std::size_t from, std::size_t to) {
        if (from >= to) {
            return {};
        }
        joined_.clear();
        for (std::size_t i = from; i < to; ++i) {
            if (i > from) {
                joined_ += u' ';
            }
            joined_ += value(i);
        }
        return kept(joined_);
    }

    platform::fieldtext::KnownTexts<char16_t, platform::fieldtext::Utf16> known_{
        platform::fieldtext::Utf16{}};
    std::vector<platform::fieldtext::Span<char16_t>> values_;  // the values of the line being read
    QString joined_;
};

// Whether every line from the n-th on is blank.
bool blankFrom(const platform::TextLines& lines, qsizetype n) {
    for (; n < lines.size(); ++n) {
        if (!lines[n].trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

// The sections of the export from its lines in order.
ClubExportsParse parseSections(const platform::TextLines& lines) {
    constexpr QStringView kExportFor = u"EXPORT FOR";
    ClubExportsParse result;
    PlayerReader reader;
    ExportPlayerRec outside;  // a line before the first club is read all the same
    auto fail = [&](int lineNumber, const QString& why) {
        result.clubs.clear();
        result.errorLine = lineNumber;
        result.error = why;
        return result;
    };
    std::size_t lastCount = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringView line = lines[n];
        const int lineNumber = static_cast<int>(n + 1);
        if (line.startsWith(kExportFor)) {
            if (!result.clubs.empty()) {
                lastCount = result.clubs.back().Players.size();
            }
            ClubExportRec club;
            if (line.size() > kExportFor.size() + 1) {
                club.ClubName = line.sliced(kExportFor.size() + 1).toString();
            }
            // Clubs are mostly of a size.
            club.Players.reserve(lastCount);
            result.clubs.push_back(std::move(club));
            ++n;  // the headings line after it says nothing
            continue;
        }
        if (line.trimmed().isEmpty()) {
            continue;
        }
        // Made in its place: a record moved in would cost as much again.
        std::vector<ExportPlayerRec>* players =
            result.clubs.empty() ? nullptr : &result.clubs.back().Players;
        ExportPlayerRec& p = players ? players->emplace_back() : (outside = {});
        const bool player = reader.read(line, p);
        if (players && !player) {
            players->pop_back();
        }
        // The game master's tool may close the file with a trailer ("END OF EXPORT", a
        // heading): its last line that holds anything counts only when it is a player.
        if ((!player || !players) && blankFrom(lines, n + 1)) {
            break;
        }
        if (!players) {
            return fail(lineNumber, QStringLiteral("a player line before the first club"));
        }
        if (!player) {
            return fail(lineNumber, QStringLiteral("not a player line"));
        }
    }
    if (result.clubs.empty()) {
        return fail(1, QStringLiteral("no club in the file"));
    }
    return result;
}

}  // namespace

std::optional<ExportPlayerRec> parseExportPlayerLine(const QString& line) {
    PlayerReader reader;
    ExportPlayerRec p;
    if (!reader.read(line, p)) {
        return std::nullopt;
    }
    return p;
}

ClubExportsParse parseClubExports(const QStringList& lines) {
    return parseSections(platform::TextLines(lines));
}

QString ClubExportsPath() {
    return platform::programPath(QStringLiteral("Weekly/CLUBSQUA.TXT"));
}

namespace {

// The file as the manager finds it in the game folder.
QString shownFileName() {
    const QString path = ClubExportsPath();
    if (!QFileInfo::exists(path)) {
        return QStringLiteral("Weekly/CLUBSQUA.TXT");
    }
    return QDir(platform::programFolder()).relativeFilePath(path);
}

void notLoadedBox(const QString& why) {
    clientModel().prompter().ask(
        QStringLiteral("The other clubs' squads could not be read from ") + shownFileName() +
            QStringLiteral(": ") + why +
            QStringLiteral(".\r\n\r\nThe scouting and club lists stay empty until the week's "
                           "files are loaded again."),
        platform::Buttons::Ok, platform::Icon::Warning, QStringLiteral("Club squads not loaded"));
}

}  // namespace

void LoadClubExports() {
    WeeklyData& data = weeklyData();
    data.ClubExports.clear();
    data.ClubExportsRead = false;
    QString why;
    const std::optional<platform::TextLines> lines =
        platform::readTextLines(ClubExportsPath(), &why);
    if (!lines) {
        notLoadedBox(why);
    } else if (ClubExportsParse parsed = parseSections(*lines); parsed.ok()) {
        data.ClubExports = std::move(parsed.clubs);
        data.ClubExportsRead = true;
    } else {
        notLoadedBox(QStringLiteral("line %1 is not as expected (%2)")
                         .arg(parsed.errorLine)
                         .arg(parsed.error));
    }
    emit clientModel().clubExportsLoaded();
}
