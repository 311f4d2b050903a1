#include "client/files/ClubExports.h"

#include <QDir>
#include <QFileInfo>
#include <QVarLengthArray>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>

#include "client/loading/SharedTexts.h"
#include "client/model/ClientModel.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Pool.h"
#include "platform/Prompt.h"
#include "platform/TextFile.h"

namespace {

using namespace fieldtext;

constexpr char16_t kExportFor[] = u"EXPORT FOR";
constexpr qsizetype kExportForSize = std::size(kExportFor) - 1;

// Blanks are nearly always ASCII: the test of any other character stays out of the loops.
[[gnu::noinline]] bool isOtherSpace(char16_t c) {
    return QChar::isSpace(c);
}

template <typename Unit, typename Decode>
[[gnu::always_inline]] inline bool isSpace(Unit c, const Decode& decode) {
    const char16_t u = unit(c);
    if (u == u' ') {
        return true;
    }
    if (u < 128) {
        return u >= u'\t' && u <= u'\r';
    }
    return isOtherSpace(decode(c));
}

template <typename Unit, typename Decode>
[[gnu::always_inline]] inline Span<Unit> trimmed(Span<Unit> s, const Decode& decode) {
    const Unit* b = s.data;
    const Unit* e = s.end();
    while (b < e && isSpace(*b, decode)) {
        ++b;
    }
    while (e > b && isSpace(e[-1], decode)) {
        --e;
    }
    return {b, e - b};
}

// Whether the units are those of an ASCII text.
template <typename Unit, std::size_t N>
bool equals(Span<Unit> s, const char16_t (&text)[N]) {
    if (s.size != static_cast<qsizetype>(N - 1)) {
        return false;
    }
    for (qsizetype i = 0; i < s.size; ++i) {
        if (unit(s.data[i]) != text[i]) {
            return false;
        }
    }
    return true;
}

// A number the quick reading below does not take (signs, grouping, fractions, trailing letters,
// a value that may not fit): decoded and given to the shared readers.
template <typename T, typename Unit, typename Decode, typename Reader>
[[gnu::noinline]] std::optional<T> otherNumber(Span<Unit> s, const Decode& decode, Reader reader) {
    QVarLengthArray<char16_t, 32> text(s.size);
    for (qsizetype i = 0; i < s.size; ++i) {
        text[i] = decode(s.data[i]);
    }
    const std::optional<std::int64_t> value =
        reader(QStringView(text.data(), text.size()), std::numeric_limits<T>::min(),
               std::numeric_limits<T>::max());
    return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
}

// A number of plain digits short enough for the field is read here; anything else goes to the
// shared readers. False when it is no number for the field. The value is stored rather than
// returned: a value and its flag returned together were stored and read back in a way the
// processor could not forward, which stalled every number read.
template <typename T, typename Unit, typename Decode, typename Reader>
[[gnu::always_inline]] inline bool number(Span<Unit> s, const Decode& decode, Reader reader,
                                          T& out) {
    constexpr qsizetype kSafeDigits = std::numeric_limits<T>::digits10;
    if (s.size > 0 && s.size <= kSafeDigits) {
        T value = 0;
        qsizetype i = 0;
        for (; i < s.size; ++i) {
            const char16_t c = unit(s.data[i]);
            if (c < u'0' || c > u'9') {
                break;
            }
            value = static_cast<T>(value * 10 + (c - u'0'));
        }
        if (i == s.size) {
            out = value;
            return true;
        }
    }
    const std::optional<T> other = otherNumber<T>(s, decode, reader);
    if (!other) {
        return false;
    }
    out = *other;
    return true;
}

// Reads player lines: the name, "- ", then at least 17 blank-separated values and the managed
// mark somewhere from value 18 on.
template <typename Unit, typename Decode>
class PlayerReader {
public:
    // `readable`, when given, is the end of the text that holds every line read.
    explicit PlayerReader(Decode decode, const Unit* readable = nullptr)
        : decode_(decode), shared_(decode), names_(decode), readable_(readable) {}

    // Fills `p`, a record as it is made, from the line; false when the line is no player line.
    bool read(Span<Unit> line, ExportPlayerRec& p) {
        line_ = line;
        const Unit* separator = nameSeparator(line);
        if (!separator) {
            return false;
        }
        splitBlanks(trimmed(Span<Unit>{separator + 2, line.end() - separator - 2}, decode_));
        // Values 1 to 17, then the managed mark somewhere from value 18 on.
        std::size_t mark = 0;
        for (std::size_t i = 17; i < tokens_.size(); ++i) {
            if (isManagedMark(tokens_[i])) {
                mark = i;
                break;
            }
        }
        if (mark == 0) {
            return false;
        }
        // A line that is no player's leaves the record it was read into unused.
        if (!isNull(tokens_[7]) && !number<Long>(tokens_[7], decode_, wholeNumber, p.MinValue)) {
            return false;
        }
        for (std::size_t k = 0; k < 7; ++k) {
            if (!number<Long>(tokens_[9 + k], decode_, leadingNumber, p.PortraitParts[k])) {
                return false;
            }
        }
        if (!number<Integer>(tokens_[16], decode_, leadingNumber, p.Loan)) {
            return false;
        }
        p.Name = names_.text(trimmed(Span<Unit>{line.data, separator - line.data}, decode_));
        p.Age = shared(tokens_[0]);
        p.Pos = shared(tokens_[1]);
        p.TotSk = shared(tokens_[2]);
        p.Sign = shared(tokens_[3]);
        p.Pld = shared(tokens_[4]);
        p.Perf = shared(tokens_[5]);
        p.Goals = shared(tokens_[6]);
        p.MaxValue = isNull(tokens_[8]) ? QStringLiteral("0") : shared(tokens_[8]);
        p.LoaningClub = joined(17, mark);
        p.Managed = shared(tokens_[mark]);
        p.Colours = joined(mark + 1, tokens_.size());
        return true;
    }

private:
    static std::optional<std::int64_t> wholeNumber(QStringView text, std::int64_t min,
                                                   std::int64_t max) {
        return platform::wholeNumber(text, min, max);
    }
    static std::optional<std::int64_t> leadingNumber(QStringView text, std::int64_t min,
                                                     std::int64_t max) {
        return platform::leadingNumber(text, min, max);
    }

    // The first "- " of the line.
    const Unit* nameSeparator(Span<Unit> line) const {
        if constexpr (std::is_same_v<Unit, char>) {
            // A name holds few dashes: the library's search finds each at once.
            const char* at = line.data;
            const char* end = line.end();
            while (end - at >= 2) {
                at = static_cast<const char*>(std::memchr(at, '-', end - at - 1));
                if (!at) {
                    return nullptr;
                }
                if (at[1] == ' ') {
                    return at;
                }
                ++at;
            }
            return nullptr;
        } else {
            for (const Unit* at = line.data; at + 1 < line.end(); ++at) {
                if (unit(at[0]) == u'-' && unit(at[1]) == u' ') {
                    return at;
                }
            }
            return nullptr;
        }
    }

    void splitBlanks(Span<Unit> text) {
        tokens_.clear();
        tokens_.makeRoom(text.size);
#if defined(__SSE2__)
        if constexpr (std::is_same_v<Unit, char>) {
            splitBlankBytes(text);
            return;
        }
#endif
        const Unit* i = text.data;
        const Unit* end = text.end();
        while (i < end) {
            while (i < end && unit(*i) == u' ') {
                ++i;
            }
            const Unit* start = i;
            while (i < end && unit(*i) != u' ') {
                ++i;
            }
            if (i > start) {
                tokens_.push_back({start, i - start});
            }
        }
    }

#if defined(__SSE2__)
    // Bit k set: byte k of the sixteen at `at` is not a blank.
    static std::uint32_t nonBlanks16(const char* at) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return ~static_cast<std::uint32_t>(
                   _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(' ')))) &
               0xFFFFu;
    }

    // The bytes' blanks found sixteen at a time: a value starts where a byte that is not a
    // blank follows a blank (or the text's start) and ends at the blank (or the text's end) after
    // it, and those places are taken from the bits in pairs.
    void splitBlankBytes(Span<char> text) {
        const char* data = text.data;
        const qsizetype n = text.size;
        std::uint64_t carry = 0;  // the byte before the block is in a value
        bool open = false;        // a value started in an earlier block goes on
        qsizetype start = 0;
        for (qsizetype base = 0; base < n; base += 64) {
            const qsizetype length = std::min<qsizetype>(64, n - base);
            std::uint64_t nonBlank = 0;
            for (qsizetype c = 0; c < length; c += 16) {
                std::uint64_t bits;
                if (length - c >= 16) {
                    bits = nonBlanks16(data + base + c);
                } else if (n >= 16) {
                    // The sixteen bytes that end the text, the ones already taken shifted out.
                    bits = nonBlanks16(data + n - 16) >> (16 - (length - c));
                } else {
                    bits = 0;
                    for (qsizetype k = c; k < length; ++k) {
                        bits |= std::uint64_t{data[base + k] != ' '} << (k - c);
                    }
                }
                nonBlank |= bits << c;
            }
            const std::uint64_t before = (nonBlank << 1) | carry;
            std::uint64_t starts = nonBlank & ~before;
            std::uint64_t ends = ~nonBlank & before;
            carry = nonBlank >> 63;
            if (open) {
                if (ends == 0) {
                    continue;
                }
                tokens_.push_back({data + start, base + std::countr_zero(ends) - start});
                ends &= ends - 1;
                open = false;
            }
            while (starts != 0) {
                const qsizetype from = base + std::countr_zero(starts);
                starts &= starts - 1;
                if (ends == 0) {
                    start = from;
                    open = true;
                    break;
                }
                tokens_.push_back({data + from, base + std::countr_zero(ends) - from});
                ends &= ends - 1;
            }
        }
        if (open) {
            tokens_.push_back({data + start, n - start});
        }
    }
#endif

    bool isManagedMark(Span<Unit> token) const {
        return token.size == 1 && (unit(*token.data) == u'Y' || unit(*token.data) == u'N');
    }

    bool isNull(Span<Unit> token) const {
        return equals(token, platform::kNullText);
    }

    [[gnu::always_inline]] QString shared(Span<Unit> token) {
        return shared_.text(token, readable_ ? readable_ : line_.end());
    }

    // The tokens of [from, to) with one blank between each two.
    QString joined(std::size_t from, std::size_t to) {
        if (from >= to) {
            return {};
        }
        // Mostly the tokens stand one blank apart already: the line holds the joined text.
        const Unit* first = tokens_[from].data;
        const Unit* last = tokens_[to - 1].end();
        qsizetype length = static_cast<qsizetype>(to - from - 1);
        for (std::size_t i = from; i < to; ++i) {
            length += tokens_[i].size;
        }
        if (last - first == length) {
            return shared({first, length});
        }
        std::basic_string<Unit> joined;
        joined.reserve(static_cast<std::size_t>(length));
        for (std::size_t i = from; i < to; ++i) {
            if (i > from) {
                joined += Unit(' ');
            }
            joined.append(tokens_[i].data, static_cast<std::size_t>(tokens_[i].size));
        }
        return shared_.text(std::move(joined));
    }

    Decode decode_;
    SharedTexts<Unit, Decode> shared_;
    TextBlocks<Unit, Decode> names_;
    // The values of the line being read. Room for as many as the line can hold is made before it
    // is split, so that a value is added without a test.
    class Tokens {
    public:
        void clear() { size_ = 0; }
        void makeRoom(qsizetype units) {
            const auto most = static_cast<std::size_t>(units / 2 + 1);
            if (most > room_.size()) {
                room_.resize(most);
            }
        }
        void push_back(Span<Unit> value) { room_[size_++] = value; }
        std::size_t size() const { return size_; }
        const Span<Unit>& operator[](std::size_t i) const { return room_[i]; }

    private:
        std::vector<Span<Unit>> room_;
        std::size_t size_ = 0;
    };
    Tokens tokens_;
    Span<Unit> line_;  // the line being read, which holds every token
    // Where the text holding the lines ends: a value near a line's end is read past it, into
    // the next line, in one step.
    const Unit* readable_;
};

// The sections of the export from its lines in order. `lines` gives each line with its
// number, and says whether every line after the one last given is blank.
template <typename Unit, typename Decode, typename Lines>
ClubExportsParse parseSections(Lines& lines, const Decode& decode) {
    ClubExportsParse result;
    PlayerReader<Unit, Decode> reader(decode, lines.readableEnd());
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

    // Each line is a text of its own.
    const char16_t* readableEnd() const { return nullptr; }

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

    const char* readableEnd() const { return end_; }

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
