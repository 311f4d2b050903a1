/*
 * Finds players in the club squads export for the detailed search window. A non-blank name turns
 * into a WildcardPattern, whose constructor parses the text once into tokens and whose matches()
 * scans an upper-cased name against them. Without a name, filtersPass checks each player against
 * the combo box texts through positionPasses and inRange. SearchPlayers returns 1-based club and
 * player places, which MarketPlayerList then turns into rows. SearchRowTexts builds a result row's
 * texts through MarketPlayerCell.
 */
#include "client/squad/PlayerSearch.h"

#include <optional>
#include <utility>

#include "client/files/TextHelpers.h"
#include "client/model/WeeklyRecords.h"
#include "client/squad/MarketPlayerList.h"
#include "platform/Numbers.h"

// One parsed pattern element: a literal character, any single character, a run of "*", a digit, or
// a character set made of inclusive ranges.
struct WildcardPattern::Token {
    enum Kind { Literal, One, Run, Digit, Set } kind = Literal;
    char16_t ch = 0;
    bool negate = false;
    std::vector<std::pair<char16_t, char16_t>> ranges;

    // A Run token never takes a character here; matches() handles it by remembering where it
    // stands.
    bool takes(char16_t c) const {
        switch (kind) {
            case Literal:
                return c == ch;
            case One:
                return true;
            case Digit:
                return c >= u'0' && c <= u'9';
            case Set: {
                bool in = false;
                for (const auto& [low, high] : ranges) {
                    in = in || (c >= low && c <= high);
                }
                // A character is in the set when any range holds it; negate flips that, so
                // "[!a-c]" takes "d" and refuses "b".
                return in != negate;
            }
            case Run:
                break;
        }
        return false;
    }
};

WildcardPattern::WildcardPattern(const QString& pattern) {
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = pattern[i].unicode();
        Token t;
        if (c == u'*') {
            // Consecutive stars add nothing, so "a**b" parses to the same tokens as "a*b".
            if (!tokens_.empty() && tokens_.back().kind == Token::Run) {
                continue;  // a run of asterisks is one asterisk
            }
            t.kind = Token::Run;
        } else if (c == u'?') {
            t.kind = Token::One;
        } else if (c == u'#') {
            t.kind = Token::Digit;
        } else if (c == u'[' && pattern.indexOf(u']', i + 1) > i) {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            qsizetype k = i + 1;
            t.kind = Token::Set;
            // "!" negates only when it comes straight after "[".
            if (k < close && pattern[k] == u'!') {
                t.negate = true;
                ++k;
            }
            while (k < close) {
                const char16_t low = pattern[k].unicode();
                // A range needs a character after "-" before the "]", so "[a-]" holds "a" and "-"
                // as two single characters. Reversed ends such as "z-a" are swapped to ("a", "z").
                if (k + 2 < close && pattern[k + 1] == u'-') {
                    const char16_t high = pattern[k + 2].unicode();
                    t.ranges.emplace_back(std::min(low, high), std::max(low, high));
                    k += 3;
                } else {
                    t.ranges.emplace_back(low, low);
                    ++k;
                }
            }
            // The loop's ++i then resumes just past the "]".
            i = close;
            // "[]" adds no token at all. "[!]" is kept as a negated empty set, which takes any
            // character.
            if (t.ranges.empty() && !t.negate) {
                continue;  // "[]" stands for no character at all
            }
        } else {
            t.ch = c;
        }
        tokens_.push_back(std::move(t));
    }
}

WildcardPattern::~WildcardPattern() = default;
WildcardPattern::WildcardPattern(WildcardPattern&&) noexcept = default;
WildcardPattern& WildcardPattern::operator=(WildcardPattern&&) noexcept = default;

bool WildcardPattern::matches(QStringView text) const {
    // The usual scan with one remembered asterisk: each token other than "*" takes exactly one
    // character, so going back to the last asterisk and letting it take one more is enough.
    std::size_t t = 0;
    qsizetype s = 0;
    std::optional<std::size_t> star;
    qsizetype starText = 0;
    const std::size_t count = tokens_.size();
    // Each pass either records a star, consumes one character, backs up to the last star, or
    // fails. With "*AB*" on "AAB": the star is recorded, "A" matches, the second "A" fails against
    // "B", and the scan backs up so the star takes one "A"; "AB" then matches.
    while (s < text.size()) {
        if (t < count && tokens_[t].kind == Token::Run) {
            star = t++;
            starText = s;
        } else if (t < count && tokens_[t].takes(text[s].unicode())) {
            ++t;
            ++s;
        } else if (star) {
            // Resumes just after the remembered star, which now covers one more text character
            // than before.
            t = *star + 1;
            s = ++starText;
        } else {
            return false;
        }
    }
    // Trailing stars can match an empty tail; any other token left over means the text ended too
    // early.
    while (t < count && tokens_[t].kind == Token::Run) {
        ++t;
    }
    return t == count;
}

namespace {

// Parses a whole number between half the qint64 minimum and half the maximum, giving nothing when
// the text does not parse in that range.
std::optional<qint64> number(const QString& text) {
    return platform::wholeNumber(text, std::numeric_limits<qint64>::min() / 2,
                                 std::numeric_limits<qint64>::max() / 2);
}

// Whether `value` passes the range an item names: nothing when the text names none. A value
// that is no number fails every range.
std::optional<bool> inRange(const QString& item, const std::optional<qint64>& value,
                            std::initializer_list<std::tuple<const char*, qint64, qint64>> ranges) {
    for (const auto& [name, low, high] : ranges) {
        if (item == QLatin1String(name)) {
            // Both ends are inclusive, and a value that did not parse fails the named range.
            return value && *value >= low && *value <= high;
        }
    }
    return std::nullopt;
}

// kNoLimit and kNoFloor serve as the open end of the first and last bands.
constexpr qint64 kNoLimit = std::numeric_limits<qint64>::max() / 2;
constexpr qint64 kNoFloor = std::numeric_limits<qint64>::min() / 2;

// An exact position name needs the whole code, for example "MIDL"; an "Any ..." line name needs
// only the first three letters. A name in neither table lets every player pass.
bool positionPasses(const QString& item, const QString& pos) {
    static const std::pair<const char*, const char*> exact[] = {
        {"Goalkeeper", "AGKP"},
        {"Central Defender", "DEFC"},
        {"Left sided Defender", "DEFL"},
        {"Right sided Defender", "DEFR"},
        {"Central Midfielder", "MIDC"},
        {"Left sided Midfielder", "MIDL"},
        {"Right sided Midfielder", "MIDR"},
        {"Central Striker", "STRC"},
        {"Left sided Striker", "STRL"},
        {"Right sided Striker", "STRR"},
    };
    for (const auto& [name, code] : exact) {
        if (item == QLatin1String(name)) {
            return pos == QLatin1String(code);
        }
    }
    static const std::pair<const char*, const char*> lines[] = {
        {"Any Defender", "DEF"}, {"Any Midfielder", "MID"}, {"Any Striker", "STR"}};
    for (const auto& [name, prefix] : lines) {
        if (item == QLatin1String(name)) {
            return pos.left(3) == QLatin1String(prefix);
        }
    }
    return true;
}

bool filtersPass(const ExportPlayerRec& p, const SearchFilters& f, qint64 balance) {
    const QString any = QStringLiteral("Any");
    // "Any Player" skips the position test altogether.
    if (f.pos != u"Any Player" && !positionPasses(f.pos, p.Pos)) {
        return false;
    }
    if (f.perf != any) {
        // The least performance is the first number in the filter text, or 0 when there is none.
        // The player's Perf must parse and be no lower than it.
        const qint64 least = platform::leadingNumber(f.perf, kNoFloor, kNoLimit).value_or(0);
        const auto perf = number(p.Perf);
        if (!perf || least > *perf) {
            return false;
        }
    }
    if (f.value != any) {
        const qint64 minValue = p.MinValue;
        // The bank balance is compared with the player's minimum value, so a balance equal to it
        // passes.
        if (f.value == u"Within my bank balance") {
            if (balance < minValue) {
                return false;
            }
        } else if (inRange(f.value, minValue,
                           {{"Less than 1 million", kNoFloor, 1000000},
                            {"1 million to 3 million", 1000000, 3000000},
                            {"3 million to 5 million", 3000000, 5000000},
                            {"5 million to 7 million", 5000000, 7000000},
                            {"8 million and above", 8000000, kNoLimit}}) == false) {
            return false;
        }
    }
    if (f.age != any && inRange(f.age, number(p.Age),
                                {{"Youth Players", kNoFloor, 17},
                                 {"Younger than 20", kNoFloor, 19},
                                 {"20 to 29", 20, 29},
                                 {"30 to 34", 30, 34},
                                 {"35 and older", 35, kNoLimit}}) == false) {
        return false;
    }
    if (f.skill != any && inRange(f.skill, number(p.TotSk),
                                  {{"Less than 66", kNoFloor, 65},
                                   {"66 to 76", 66, 76},
                                   {"77 to 87", 77, 87},
                                   {"88 to 98", 88, 98},
                                   {"99 and above", 99, kNoLimit}}) == false) {
        return false;
    }
    // Managed players, marked "Y", are dropped only when the filter says "No"; every other setting
    // keeps them.
    if (f.mgd == u"No" && p.Managed == u"Y") {
        return false;
    }
    // The player's sign text must not sort below the filter text in case-sensitive code-unit
    // order. With the filter "C", a sign starting with "B" is dropped.
    if (f.sign != any && QString::compare(p.Sign, f.sign, Qt::CaseSensitive) < 0) {
        return false;
    }
    return true;
}

}  // namespace

// A non-blank name overrides every filter: in that case the combo box texts and the balance are
// not consulted.
std::vector<SearchHit> SearchPlayers(const std::vector<ClubExportRec>& clubs,
                                     const SearchFilters& filters, qint64 balance) {
    std::vector<SearchHit> hits;
    const QString text = filters.name.trimmed();
    std::optional<WildcardPattern> pattern;
    if (!text.isEmpty()) {
        // Wrapping the name in stars makes the search look for the text anywhere in the name.
        // Upper-casing both the pattern and each name makes the match case-insensitive; wildcard
        // characters have no case, so they survive.
        pattern.emplace(QStringLiteral("*") + text.toUpper() + QStringLiteral("*"));
    }
    // A single buffer is reused for each player's upper-cased name.
    QString upper;
    for (std::size_t c = 0; c < clubs.size(); ++c) {
        const auto& players = clubs[c].Players;
        for (std::size_t n = 0; n < players.size(); ++n) {
            const ExportPlayerRec& p = players[n];
            bool match = false;
            if (pattern) {
                upper = p.Name.toUpper();
                match = pattern->matches(upper);
            } else {
                match = filtersPass(p, filters, balance);
            }
            if (match) {
                // Stores 1-based places, as MarketPlayerList::club() and player() expect; clubs
                // are taken in export order, then players in squad order.
                hits.push_back({static_cast<int>(c + 1), static_cast<int>(n + 1)});
            }
        }
    }
    return hits;
}

QStringList SearchRowTexts(const ClubExportRec& club, const ExportPlayerRec& p) {
    QStringList row;
    row.reserve(22);
    // Column 0 is the club name and columns 1 to 21 are the player's fields.
    for (int column = 0; column < 22; ++column) {
        row << MarketPlayerCell(MarketListLayout::Search, club, p, column);
    }
    return row;
}
