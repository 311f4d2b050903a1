#include "client/files/ClubExports.h"

#include <QDir>
#include <QFileInfo>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/model/ClientModel.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Pool.h"
#include "platform/Prompt.h"
#include "platform/TextFile.h"
#include "platform/text/Blanks.h"
#include "platform/text/KnownTexts.h"
#include "platform/text/PlainDigits.h"
#include "platform/text/Spans.h"

namespace {

using namespace platform::fieldtext;

constexpr char16_t kExportFor[] = u"EXPORT FOR";
constexpr qsizetype kExportForSize = std::size(kExportFor) - 1;

using NumberReader = std::optional<std::int64_t> (*)(QStringView, std::int64_t, std::int64_t);

// A number of the field's type: plain digits read where they stand, anything else decoded and
// given to `reader`. None when it is no number for the field.
template <typename T, typename Unit, typename Decode>
std::optional<T> number(Span<Unit> s, const Decode& decode, NumberReader reader) {
    if (const std::optional<T> plain = plainDigits<T>(s.data, s.size)) {
        return plain;
    }
    const std::optional<std::int64_t> value =
        reader(decoded(s, decode), std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
}

// Reads player lines: the name, "- ", then at least 17 blank-separated values and the managed
// mark somewhere from value 18 on.
template <typename Unit, typename Decode>
class PlayerReader {
public:
    explicit PlayerReader(Decode decode) : decode_(decode), known_(decode) {}

    // Fills `p`, a record as it is made, from the line; false when the line is no player line.
    bool read(Span<Unit> line, ExportPlayerRec& p) {
        const Unit* separator = nameSeparator(line);
        if (!separator) {
            return false;
        }
        splitAtBlanks(trimmed(Span<Unit>{separator + 2, line.end() - separator - 2}, decode_),
                      values_);
        // Values 1 to 17, then the managed mark somewhere from value 18 on.
        std::size_t mark = 0;
        for (std::size_t i = 17; i < values_.size(); ++i) {
            if (isManagedMark(values_[i])) {
                mark = i;
                break;
            }
        }
        if (mark == 0) {
            return false;
        }
        // A line that is no player's leaves the record it was read into unused.
        if (!isNull(values_[7])) {
            const auto minValue = number<Long>(values_[7], decode_, platform::wholeNumber);
            if (!minValue) {
                return false;
            }
            p.MinValue = *minValue;
        }
        for (std::size_t k = 0; k < 7; ++k) {
            const auto part = number<Long>(values_[9 + k], decode_, platform::leadingNumber);
            if (!part) {
                return false;
            }
            p.PortraitParts[k] = *part;
        }
        const auto loan = number<Integer>(values_[16], decode_, platform::leadingNumber);
        if (!loan) {
            return false;
        }
        p.Loan = *loan;
        // A name seldom repeats: it is made rather than looked up.
        p.Name = decoded(trimmed(Span<Unit>{line.data, separator - line.data}, decode_), decode_);
        p.Age = known_.text(values_[0]);
        p.Pos = known_.text(values_[1]);
        p.TotSk = known_.text(values_[2]);
        p.Sign = known_.text(values_[3]);
        p.Pld = known_.text(values_[4]);
        p.Perf = known_.text(values_[5]);
        p.Goals = known_.text(values_[6]);
        p.MaxValue = isNull(values_[8]) ? QStringLiteral("0") : known_.text(values_[8]);
        p.LoaningClub = joined(17, mark);
        p.Managed = known_.text(values_[mark]);
        p.Colours = joined(mark + 1, values_.size());
        return true;
    }

private:
    // The first "- " of the line.
    static const Unit* nameSeparator(Span<Unit> line) {
        static constexpr Unit kSeparator[] = {Unit('-'), Unit(' ')};
        const std::basic_string_view<Unit> text(line.data, static_cast<std::size_t>(line.size));
        const std::size_t at = text.find(std::basic_string_view<Unit>(kSeparator, 2));
        return at == text.npos ? nullptr : line.data + at;
    }

    static bool isManagedMark(Span<Unit> value) {
        return value.size == 1 && (unit(*value.data) == u'Y' || unit(*value.data) == u'N');
    }

    static bool isNull(Span<Unit> value) { return equals(value, platform::kNullText); }

    // The values of [from, to) with one blank between each two.
    QString joined(std::size_t from, std::size_t to) {
        if (from >= to) {
            return {};
        }
        joined_.clear();
        for (std::size_t i = from; i < to; ++i) {
            if (i > from) {
                joined_ += Unit(' ');
            }
            joined_.append(values_[i].data, static_cast<std::size_t>(values_[i].size));
        }
        return known_.text({joined_.data(), static_cast<qsizetype>(joined_.size())});
    }

    Decode decode_;
    KnownTexts<Unit, Decode> known_;
    std::vector<Span<Unit>> values_;  // the values of the line being read
    std::basic_string<Unit> joined_;
};

// The sections of the export from its lines in order. `lines` gives each line with its
// number, and says whether every line after the one last given is blank.
template <typename Unit, typename Decode, typename Lines>
ClubExportsParse parseSections(Lines& lines, const Decode& decode) {
    ClubExportsParse result;
    PlayerReader<Unit, Decode> reader(decode);
    ExportPlayerRec outside;  // a line before the first club is read all the same
    auto fail = [&](int lineNumber, const QString& why) {
        result.clubs.clear();
        result.errorLine = lineNumber;
        result.error = why;
        return result;
    };
    Span<Unit> line;
    int lineNumber = 0;
    std::size_t lastCount = 0;
    while (lines.next(line, lineNumber)) {
        if (line.size >= kExportForSize &&
            equals(Span<Unit>{line.data, kExportForSize}, kExportFor)) {
            if (!result.clubs.empty()) {
                lastCount = result.clubs.back().Players.size();
            }
            ClubExportRec club;
            if (line.size > kExportForSize + 1) {
                club.ClubName = decoded(
                    Span<Unit>{line.data + kExportForSize + 1, line.size - kExportForSize - 1},
                    decode);
            }
            // Clubs are mostly of a size.
            club.Players.reserve(lastCount);
            result.clubs.push_back(std::move(club));
            lines.next(line, lineNumber);  // the headings line after it says nothing
            continue;
        }
        if (trimmed(line, decode).size == 0) {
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
        if ((!player || !players) && lines.restIsBlank()) {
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

// Lines already decoded, one string each.
class StringLines {
public:
    explicit StringLines(const QStringList& lines) : lines_(lines) {}

    bool next(Span<char16_t>& line, int& number) {
        if (at_ >= lines_.size()) {
            return false;
        }
        const QString& text = lines_[at_++];
        line = {reinterpret_cast<const char16_t*>(text.constData()), text.size()};
        number = static_cast<int>(at_);
        return true;
    }

    bool restIsBlank() const {
        for (qsizetype i = at_; i < lines_.size(); ++i) {
            const QString& text = lines_[i];
            if (trimmed(Span<char16_t>{reinterpret_cast<const char16_t*>(text.constData()),
                                       text.size()},
                        Utf16{})
                    .size > 0) {
                return false;
            }
        }
        return true;
    }

private:
    const QStringList& lines_;
    qsizetype at_ = 0;
};

// The file's bytes, cut into lines where readLines cuts them.
class ByteLines {
public:
    ByteLines(const QByteArray& bytes, Bytes decode)
        : at_(bytes.constData()), end_(bytes.constData() + bytes.size()), decode_(decode) {}

    bool next(Span<char>& line, int& number) {
        if (at_ >= end_) {
            return false;
        }
        const auto* nl = static_cast<const char*>(std::memchr(at_, '\n', end_ - at_));
        const char* lineEnd = nl ? nl : end_;
        line = {at_, lineEnd - at_};
        if (line.size > 0 && line.data[line.size - 1] == '\r') {
            --line.size;
        }
        at_ = nl ? nl + 1 : end_;
        number = ++number_;
        return true;
    }

    bool restIsBlank() const {
        for (const char* c = at_; c < end_; ++c) {
            if (!isSpace(*c, decode_)) {
                return false;
            }
        }
        return true;
    }

private:
    const char* at_;
    const char* end_;
    Bytes decode_;
    int number_ = 0;
};

// The file's bytes as sections, decoded only where a value is kept.
ClubExportsParse parseClubExportBytes(const QByteArray& bytes, const platform::CodePage& page) {
    const Bytes decode{&page};
    ByteLines lines(bytes, decode);
    return parseSections<char>(lines, decode);
}

}  // namespace

std::optional<ExportPlayerRec> parseExportPlayerLine(const QString& line) {
    PlayerReader<char16_t, Utf16> reader(Utf16{});
    ExportPlayerRec p;
    if (!reader.read({reinterpret_cast<const char16_t*>(line.constData()), line.size()}, p)) {
        return std::nullopt;
    }
    return p;
}

ClubExportsParse parseClubExports(const QStringList& lines) {
    StringLines source(lines);
    return parseSections<char16_t>(source, Utf16{});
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

ClubExportsFile readClubExports(const QString& path, const platform::CodePage& page) {
    ClubExportsFile file;
    if (const auto bytes = platform::readGameBytes(path, &file.why)) {
        file.parsed = parseClubExportBytes(*bytes, page);
    }
    return file;
}

void takeClubExports(ClubExportsFile file) {
    WeeklyData& data = weeklyData();
    data.ClubExports.clear();
    data.ClubExportsRead = false;
    if (!file.parsed) {
        notLoadedBox(file.why);
    } else if (file.parsed->ok()) {
        data.ClubExports = std::move(file.parsed->clubs);
        data.ClubExportsRead = true;
    } else {
        notLoadedBox(QStringLiteral("line %1 is not as expected (%2)")
                         .arg(file.parsed->errorLine)
                         .arg(file.parsed->error));
    }
    emit clientModel().clubExportsLoaded();
}

}  // namespace

void LoadClubExports() {
    takeClubExports(readClubExports(ClubExportsPath(), platform::gameCodePage()));
}

std::future<ClubExportsFile> ReadClubExportsAhead() {
    // The path and the code page are resolved here: both read the program's state.
    return platform::startOnPool(platform::readAheadPool(),
                                 [path = ClubExportsPath(), &page = platform::gameCodePage()] {
                                     return readClubExports(path, page);
                                 });
}

void LoadClubExports(std::future<ClubExportsFile> ahead) {
    takeClubExports(ahead.get());
}
