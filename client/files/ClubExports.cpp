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
#include "platform/text/PlainDigits.h"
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
        p.MaxValue = maxValue(value(8));
        p.LoaningClub = joined(17, mark);
        p.Managed = kept(value(mark));
        p.Colours = joined(mark + 1, values_.size());
        return true;
    }

private:
    static bool isManagedMark(QStringView value) { return value == u"Y" || value == u"N"; }

    static bool isNull(QStringView value) { return value == platform::kNullText; }

    // The highest value is read as the lowest is, digit grouping and all, and kept as plain
    // digits: the bid range, the incentive limit and the loan fee built on it all read the one
    // figure the list shows beside the lowest. A value that is no number stays as written.
    QString maxValue(QStringView value) {
        if (isNull(value)) {
            return QStringLiteral("0");
        }
        const bool plain =
            platform::fieldtext::plainDigits<qint64>(value.utf16(), value.size()).has_value();
        if (plain && (value.size() == 1 || value.front() != u'0')) {
            return kept(value);  // nearly every value, and each seen before is shared
        }
        if (const auto whole = platform::wholeNumber<qint64>(value)) {
            return QString::number(*whole);
        }
        return kept(value);
    }

    QStringView value(std::size_t i) const { return {values_[i].data, values_[i].size}; }

    QString kept(QStringView value) { return known_.text({value.utf16(), value.size()}); }

    // The values of [from, to) with one blank between each two.
    QString joined(std::size_t from, std::size_t to) {
        if (from >= to) {
            return {};
        }
        joined_.resize(0);  // its storage kept for the next line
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

// Reads the export's lines, one after another, into its sections.
class SectionsReader {
public:
    // Takes the next line; false once the parse has failed and wants no more.
    bool read(QStringView line) {
        ++lineNumber_;
        if (headings_) {
            headings_ = false;  // the headings line after a club's line says nothing
            return true;
        }
        constexpr QStringView kExportFor = u"EXPORT FOR";
        if (line.startsWith(kExportFor)) {
            if (unexpected_) {
                return fail(*unexpected_);
            }
            ClubExportRec club;
            if (line.size() > kExportFor.size() + 1) {
                club.ClubName = line.sliced(kExportFor.size() + 1).toString();
            }
            // Clubs are mostly of a size.
            if (!result_.clubs.empty()) {
                club.Players.reserve(result_.clubs.back().Players.size());
            }
            result_.clubs.push_back(std::move(club));
            headings_ = true;
            return true;
        }
        if (line.trimmed().isEmpty()) {
            return true;
        }
        if (unexpected_) {
            return fail(*unexpected_);
        }
        // Made in its place: a record moved in would cost as much again.
        std::vector<ExportPlayerRec>* players =
            result_.clubs.empty() ? nullptr : &result_.clubs.back().Players;
        ExportPlayerRec& p = players ? players->emplace_back() : (outside_ = {});
        const bool player = reader_.read(line, p);
        if (players && !player) {
            players->pop_back();
        }
        // The game master's tool may close the file with a trailer ("END OF EXPORT", a
        // heading): its last line that holds anything counts only when it is a player, so such
        // a line is held against the file only when another line that holds anything follows.
        if (!players) {
            unexpected_ =
                Unexpected{lineNumber_, QStringLiteral("a player line before the first club")};
        } else if (!player) {
            unexpected_ = Unexpected{lineNumber_, QStringLiteral("not a player line")};
        }
        return true;
    }

    // The sections read, or the first line that is not as expected.
    ClubExportsParse finish() {
        if (result_.ok() && result_.clubs.empty()) {
            fail({1, QStringLiteral("no club in the file")});
        }
        return std::move(result_);
    }

private:
    struct Unexpected {
        int line;
        QString why;
    };

    bool fail(const Unexpected& unexpected) {
        result_.clubs.clear();
        result_.errorLine = unexpected.line;
        result_.error = unexpected.why;
        return false;
    }

    ClubExportsParse result_;
    PlayerReader reader_;
    ExportPlayerRec outside_;  // a line before the first club is read all the same
    int lineNumber_ = 0;
    bool headings_ = false;
    std::optional<Unexpected> unexpected_;  // a line that counts unless it is the last
};

// The file's bytes as sections. Each line is decoded in the code page in turn, into one text
// for them all: a decoded copy of the whole file would be twice its size. Lines are cut as
// readLines cuts them.
ClubExportsParse parseClubExportBytes(QByteArrayView bytes, const platform::CodePage& page) {
    SectionsReader sections;
    QString line;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype feed = bytes.indexOf('\n', start);
        const qsizetype next = feed < 0 ? bytes.size() : feed + 1;
        qsizetype end = feed < 0 ? bytes.size() : feed;
        if (end > start && bytes[end - 1] == '\r') {
            --end;
        }
        line.resize(end - start);
        page.decodeInto(bytes.sliced(start, end - start), reinterpret_cast<char16_t*>(line.data()));
        if (!sections.read(line)) {
            break;
        }
        start = next;
    }
    return sections.finish();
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
    SectionsReader sections;
    for (const QString& line : lines) {
        if (!sections.read(line)) {
            break;
        }
    }
    return sections.finish();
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
    const std::optional<QByteArray> bytes = platform::readGameBytes(ClubExportsPath(), &why);
    if (!bytes) {
        notLoadedBox(why);
    } else if (ClubExportsParse parsed = parseClubExportBytes(*bytes, platform::gameCodePage());
               parsed.ok()) {
        data.ClubExports = std::move(parsed.clubs);
        data.ClubExportsRead = true;
    } else {
        notLoadedBox(QStringLiteral("line %1 is not as expected (%2)")
                         .arg(parsed.errorLine)
                         .arg(parsed.error));
    }
    emit clientModel().clubExportsLoaded();
}
