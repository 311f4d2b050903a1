#include "client/loading/ClubExports.h"

#include <QDir>
#include <QFileInfo>

#include "client/loading/model/ClientModel.h"
#include "client/orders/TextHelpers.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/TextFile.h"

namespace {

const QString kExportFor = QStringLiteral("EXPORT FOR");
const QString kNoClubSelected = QStringLiteral("No Club Selected");
constexpr int kAlertListCount = 5;

bool isManagedMark(QStringView token) {
    return token == u"Y" || token == u"N";
}

// The first "- " of the line. The search goes by the one character: a search for the two-character
// text costs more than the rest of the line's reading.
qsizetype nameSeparator(const QString& line) {
    qsizetype at = line.indexOf(u'-');
    while (at >= 0 && (at + 1 >= line.size() || line[at + 1] != u' ')) {
        at = line.indexOf(u'-', at + 1);
    }
    return at;
}

// The blank-separated tokens of the text, as views into it.
QList<QStringView> blankSeparated(QStringView text) {
    QList<QStringView> tokens;
    tokens.reserve(32);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && text[i] == u' ') {
            ++i;
        }
        const qsizetype start = i;
        while (i < n && text[i] != u' ') {
            ++i;
        }
        if (i > start) {
            tokens.append(text.sliced(start, i - start));
        }
    }
    return tokens;
}

// The tokens of [from, to) with one blank between each two.
QString joinTokens(const QList<QStringView>& tokens, qsizetype from, qsizetype to) {
    QString joined;
    for (qsizetype i = from; i < to; ++i) {
        if (i > from) {
            joined += u' ';
        }
        joined += tokens[i];
    }
    return joined;
}

}  // namespace

std::optional<ExportPlayerRec> parseExportPlayerLine(const QString& line) {
    const qsizetype separator = nameSeparator(line);
    if (separator < 0) {
        return std::nullopt;
    }
    // Views into the line: thousands of players of seventeen values and more each would
    // otherwise make a string per value only to read most of them as numbers.
    const QList<QStringView> tokens =
        blankSeparated(QStringView(line).mid(separator + 2).trimmed());
    // Values 1 to 17, then the managed mark somewhere from value 18 on.
    qsizetype mark = -1;
    for (qsizetype i = 17; i < tokens.size(); ++i) {
        if (isManagedMark(tokens[i])) {
            mark = i;
            break;
        }
    }
    if (mark < 0) {
        return std::nullopt;
    }
    ExportPlayerRec p;
    p.Name = QStringView(line).left(separator).trimmed().toString();
    p.Age = tokens[0].toString();
    p.Pos = tokens[1].toString();
    p.TotSk = tokens[2].toString();
    p.Sign = tokens[3].toString();
    p.Pld = tokens[4].toString();
    p.Perf = tokens[5].toString();
    p.Goals = tokens[6].toString();
    if (tokens[7] != platform::kNullText) {
        const auto minValue = platform::wholeNumber<Long>(tokens[7]);
        if (!minValue) {
            return std::nullopt;
        }
        p.MinValue = *minValue;
    }
    p.MaxValue = tokens[8] == platform::kNullText ? QStringLiteral("0") : tokens[8].toString();
    for (int k = 0; k < 7; ++k) {
        const auto part = platform::leadingNumber<Long>(tokens[9 + k]);
        if (!part) {
            return std::nullopt;
        }
        p.PortraitParts[k] = *part;
    }
    const auto loan = platform::leadingNumber<Integer>(tokens[16]);
    if (!loan) {
        return std::nullopt;
    }
    p.Loan = *loan;
    p.LoaningClub = joinTokens(tokens, 17, mark);
    p.Managed = tokens[mark].toString();
    p.Colours = joinTokens(tokens, mark + 1, tokens.size());
    return p;
}

ClubExportsParse parseClubExports(const QStringList& lines) {
    ClubExportsParse result;
    auto fail = [&](int lineNumber, const QString& why) {
        result.clubs.clear();
        result.errorLine = lineNumber;
        result.error = why;
        return result;
    };
    // The game master's tool may close the file with a trailer ("END OF EXPORT", a heading):
    // its last line that holds anything counts only when it is a player.
    qsizetype last = lines.size() - 1;
    while (last >= 0 && lines[last].trimmed().isEmpty()) {
        --last;
    }
    qsizetype i = 0;
    while (i <= last) {
        const QString& line = lines[i];
        if (line.startsWith(kExportFor)) {
            ClubExportRec club;
            club.ClubName = line.mid(kExportFor.size() + 1);
            result.clubs.push_back(std::move(club));
            i += 2;  // the headings line after it says nothing
            continue;
        }
        if (line.trimmed().isEmpty()) {
            ++i;
            continue;
        }
        const int lineNumber = static_cast<int>(i + 1);
        auto player = parseExportPlayerLine(line);
        if (i == last && (!player || result.clubs.empty())) {
            break;
        }
        if (result.clubs.empty()) {
            return fail(lineNumber, QStringLiteral("a player line before the first club"));
        }
        if (!player) {
            return fail(lineNumber, QStringLiteral("not a player line"));
        }
        result.clubs.back().Players.push_back(std::move(*player));
        ++i;
    }
    if (result.clubs.empty()) {
        return fail(1, QStringLiteral("no club in the file"));
    }
    return result;
}

QString ClubExportsPath() {
    return platform::programPath(QStringLiteral("weekly/clubsqua.txt"));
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
    const auto lines = platform::readLines(ClubExportsPath(), &why);
    if (!lines) {
        notLoadedBox(why);
    } else {
        ClubExportsParse parsed = parseClubExports(*lines);
        if (parsed.ok()) {
            data.ClubExports = std::move(parsed.clubs);
            data.ClubExportsRead = true;
        } else {
            notLoadedBox(QStringLiteral("line %1 is not as expected (%2)")
                             .arg(parsed.errorLine)
                             .arg(parsed.error));
        }
    }
    emit clientModel().clubExportsLoaded();
}
