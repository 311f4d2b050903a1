#include "client/loading/ClubExports.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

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

// The texts of one export's values, each made once: most values (ages, positions, counts, the
// managed mark, a club's colours on every one of its players) repeat thousands of times, and a
// shared text costs a look-up where a new one costs a string of its own, kept as long as the week.
class SharedTexts {
public:
    QString text(QStringView value) {
        const auto known = texts_.constFind(value);
        if (known != texts_.cend()) {
            return *known;
        }
        QString made = value.toString();
        // The key views the text it maps to, which the map keeps.
        texts_.insert(QStringView(made), made);
        return made;
    }

    // The tokens of [from, to) with one blank between each two.
    QString joined(const QList<QStringView>& tokens, qsizetype from, qsizetype to) {
        if (from >= to) {
            return {};
        }
        // Mostly the tokens stand one blank apart already: the line holds the joined text.
        const QStringView first = tokens[from];
        const QStringView last = tokens[to - 1];
        const QStringView span(first.data(), last.data() + last.size() - first.data());
        qsizetype length = to - from - 1;
        for (qsizetype i = from; i < to; ++i) {
            length += tokens[i].size();
        }
        if (span.size() == length) {
            return text(span);
        }
        QString joined;
        joined.reserve(length);
        for (qsizetype i = from; i < to; ++i) {
            if (i > from) {
                joined += u' ';
            }
            joined += tokens[i];
        }
        return text(joined);
    }

private:
    QHash<QStringView, QString> texts_;
};

std::optional<ExportPlayerRec> parsePlayerLine(const QString& line, SharedTexts& shared) {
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
    p.Age = shared.text(tokens[0]);
    p.Pos = shared.text(tokens[1]);
    p.TotSk = shared.text(tokens[2]);
    p.Sign = shared.text(tokens[3]);
    p.Pld = shared.text(tokens[4]);
    p.Perf = shared.text(tokens[5]);
    p.Goals = shared.text(tokens[6]);
    if (tokens[7] != platform::kNullText) {
        const auto minValue = platform::wholeNumber<Long>(tokens[7]);
        if (!minValue) {
            return std::nullopt;
        }
        p.MinValue = *minValue;
    }
    p.MaxValue = tokens[8] == platform::kNullText ? QStringLiteral("0") : shared.text(tokens[8]);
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
    p.LoaningClub = shared.joined(tokens, 17, mark);
    p.Managed = shared.text(tokens[mark]);
    p.Colours = shared.joined(tokens, mark + 1, tokens.size());
    return p;
}

}  // namespace

std::optional<ExportPlayerRec> parseExportPlayerLine(const QString& line) {
    SharedTexts shared;
    return parsePlayerLine(line, shared);
}

ClubExportsParse parseClubExports(const QStringList& lines) {
    ClubExportsParse result;
    SharedTexts shared;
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
        auto player = parsePlayerLine(line, shared);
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
