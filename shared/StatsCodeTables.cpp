/*
 * Builds the texts for the small codes the statistics store, once per program, and maps texts from
 * weekly files and match reports back to those codes. makeTables fills each array from a list
 * starting at its first code, then applies the viewer's overrides. tablesOf keeps both results as
 * function-local statics, and every lookup reads them through StatsTables. The lookups scan codes
 * in ascending order and return the first hit, or else a fixed code, a number read from the text
 * plus 50, or an empty text.
 */
#include "shared/StatsCodeTables.h"

#include "shared/TextBetween.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Writes the texts into consecutive entries from `first` on and leaves the rest untouched; `first`
// plus the number of texts must not exceed N, as operator[] does not check.
template <size_t N>
void fill(std::array<QString, N>& table, int first, std::initializer_list<const char*> texts) {
    int index = first;
    for (const char* text : texts) {
        table[static_cast<size_t>(index++)] = QString::fromLatin1(text);
    }
}

// The lists fill 50 competitions, 29 rounds, 24 tactics (from 0), 21 goal types, 9 league tables
// and 15 formations; unfilled entries such as competition 0 and formations 0 and 16 stay empty in
// the order form's tables.
StatsCodeTables makeTables(StatsProgram program) {
    StatsCodeTables t;
    fill(t.SkillCodes, 1, {"PA", "CO", "TA", "RU", "SH", "DR", "DE", "OF", "ST", "CR"});
    fill(t.CompetitionNames, 1,
         {"Iberian Premier",
          "English Premier",
          "Italian Premier",
          "German Premier",
          "South American Premier",
          "Scottish Premier",
          "French Premier",
          "Argentine Premier",
          "Dutch Premier",
          "Non Main League",
          "English 1st Division",
          "Elite Cup",
          "League Cup",
          "English 2nd Division",
          "English 3rd Division",
          "Friendly Match",
          "Friendly Tournament",
          "Testimonial",
          "Charity Shield",
          "London Champions Cup",
          "Divisonal Playoff",
          "European Cup",
          "EC Winners Cup",
          "U.E.F.A. Cup",
          "Pacific Cup",
          "European Cup KO",
          "SAFA Cup",
          "European Super Cup",
          "South American Super Cup",
          "World Super Cup",
          "Concacaf Club Cup",
          "African Club Cup",
          "European Championship",
          "Euro Finals",
          "Concacaf",
          "World Cup Finals",
          "World Cup",
          "African Nations Cup",
          "ASCO Championship Cup",
          "South American Championship",
          "POOR Championship",
          "Welsh Premier",
          "European Super League",
          "Pacific Super League",
          "World Club Cup",
          "Pacific Premier",
          "Scandanavian Premier",
          "Portuguese Premier",
          "Reserve League",
          "Unknown"});
    fill(t.RoundNames, 1, {"Last 512 1st Leg", "Last 512 2nd Leg", "Last 512",
                           "Last 256 1st Leg", "Last 256 2nd Leg", "Last 256",
                           "Last 128 1st Leg", "Last 128 2nd Leg", "Last 128",
                           "Last 64 1st Leg",  "Last 64 2nd Leg",  "Last 64",
                           "Last 32 1st Leg",  "Last 32 2nd Leg",  "Last 32",
                           "Last 16 1st Leg",  "Last 16 2nd Leg",  "Last 16",
                           "QF 1st Leg",       "QF 2nd Leg",       "QF",
                           "SF 1st Leg",       "SF 2nd Leg",       "SF",
                           "Final 1st Leg",    "Final 2nd Leg",    "Final",
                           "No Round",         "Unknown"});
    fill(t.TacticNames, 0,
         {"No Specific Tactic Employed",
          "Pressure",
          "Blanket",
          "Offside",
          "Bite Back",
          "Stopcross",
          "Diamond",
          "The Wall",
          "Snappy",
          "Revolver",
          "Pass It",
          "Waiting Game",
          "Standard",
          "Centre Stage",
          "Tram Lines",
          "Route One",
          "Rainy Day",
          "Support",
          "Pot Shot",
          "Chameleon",
          "Flanker",
          "Trickery",
          "Sardines",
          "No Tactic"});
    fill(t.GoalTypeNames, 1, {"power header",     "placed header",     "looping header",
                              "flicked header",   "low header",        "diving header",
                              "chip over",        "low shot",          "side footed shot",
                              "powerful shot",    "dipping shot",      "swerving shot",
                              "half volley",      "low shot",          "lob over",
                              "volley",           "clear cut penalty", "dubious penalty",
                              "disputed penalty", "direct freekick",   "Unknown"});
    fill(t.LeagueTableNames, 1,
         {"English Premier", "English 1st Division", "English 2nd Division", "English 3rd Division",
          "French Premier", "German Premier", "Italian Premier", "Scottish Premier",
          "Spanish Premier"});
    fill(t.FormationNames, 1,
         {"4 - 3 - 3", "4 - 4 - 2", "4 - 2 - 4", "4 - 5 - 1", "5 - 4 - 1", "5 - 3 - 2", "5 - 2 - 3",
          "3 - 4 - 3", "3 - 3 - 4", "3 - 2 - 5", "3 - 5 - 2", "2 - 3 - 5", "3 - 6 - 1", "3 - 3 - 3",
          "2 - 4 - 4"});
    // The programs differ only here, after the common fill, so competition 1 is "Iberian Premier"
    // for the order form and "Spanish Premier" for the viewer, which changes what
    // CompetitionFromPrefix and CompetitionInText match.
    if (program == StatsProgram::Tallyview) {
        t.CompetitionNames[1] = QStringLiteral("Spanish Premier");
        t.TacticNames[0] = QStringLiteral("All");
        t.FormationNames[0] = QStringLiteral("All");
        t.FormationNames[16] = QStringLiteral("? - ? - ?");
    }
    return t;
}

// Control passes both declarations on the first call, so both tables are built then whichever
// program is asked for; C++ initialises each static once, even across threads.
const StatsCodeTables& tablesOf(StatsProgram program) {
    static const StatsCodeTables orderform = makeTables(StatsProgram::Orderform);
    static const StatsCodeTables tallyview = makeTables(StatsProgram::Tallyview);
    return program == StatsProgram::Tallyview ? tallyview : orderform;
}

// A round or match number plus 50; 50 when the number does not fit a 16-bit sum.
int plusFifty(const QString& text) {
    // These bounds keep the sum within 16 bits: "32717" gives 32767, while "32718" is out of range
    // and, like a text with no number, gives 50.
    constexpr std::int64_t lowest = std::numeric_limits<std::int16_t>::min() - 50;
    constexpr std::int64_t highest = std::numeric_limits<std::int16_t>::max() - 50;
    return static_cast<int>(platform::leadingNumber(text, lowest, highest).value_or(0)) + 50;
}

bool equalIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

const StatsCodeTables& InitStatsTables(StatsProgram program) {
    return tablesOf(program);
}

const StatsCodeTables& StatsTables(StatsProgram program) {
    return tablesOf(program);
}

const std::array<QString, 17>& ReportFormationTexts() {
    static const std::array<QString, 17> texts = [] {
        std::array<QString, 17> t;
        fill(
            t, 1,
            {"4  3  3", "4  4  2", "4  2  4", "4  5  1", "5  4  1", "5  3  2", "5  2  3", "3  4  3",
             "3  3  4", "3  2  5", "3  5  2", "2  3  5", "3  6  1", "3  3  3", "2  4  4"});
        return t;
    }();
    return texts;
}

const std::array<QString, 10>& LeagueTableFiles() {
    static const std::array<QString, 10> files = [] {
        std::array<QString, 10> f;
        fill(f, 1,
             {"ENGTABS.TXT", "ENG1TABS.TXT", "ENG2TABS.TXT", "ENG3TABS.TXT", "FRATABS.TXT",
              "GERTABS.TXT", "ITATABS.TXT", "SCOTABS.TXT", "SPATABS.TXT"});
        return f;
    }();
    return files;
}

// Only U+0020 is trimmed: "  4 4  " ends with first 2 and length 3, giving "4 4", and a text of
// blanks alone gives an empty view.
QStringView TrimBlanksView(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') {
        ++first;
    }
    while (last > first && text[last - 1] == u' ') {
        --last;
    }
    return text.mid(first, last - first);
}

QString TrimBlanks(const QString& text) {
    // A text without blanks at its ends is shared, not copied; a null one stays null.
    const QStringView trimmed = TrimBlanksView(text);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QStringView TrimTrailingBlanksView(QStringView text) {
    while (!text.isEmpty() && text.back() == u' ') {
        text.chop(1);
    }
    return text;
}

QString TrimTrailingBlanks(const QString& text) {
    // The view is a prefix of the text, so an equal size means nothing was cut, and the original
    // string is returned.
    const QStringView trimmed = TrimTrailingBlanksView(text);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QString GetBetween(const QString& text, const QString& start, const QString& end) {
    return TextBetween(text, start, end, kStatsLastPosition);
}

int SkillIndex(QStringView code) {
    // A refresh looks up a skill for each of thousands of lines, and every code is two
    // characters: each is compared as one number of its two units (a code of another length as
    // one no two units make).
    static const std::array<quint64, 11> twoUnits = [] {
        // Packed from the order form's tables on the first call; the skill codes are the same in
        // both programs.
        const auto& codes = StatsTables().SkillCodes;
        std::array<quint64, 11> packed{};
        for (size_t i = 1; i < packed.size(); ++i) {
            // "PA" packs as 'P' << 16 | 'A'; two UTF-16 units give at most 0xFFFFFFFF, so 1 << 32
            // marks an entry no two-unit code can equal.
            packed[i] = codes[i].size() == 2
                            ? quint64(codes[i][0].unicode()) << 16 | codes[i][1].unicode()
                            : quint64(1) << 32;
        }
        return packed;
    }();
    if (code.size() == 2) {
        const quint64 wanted = quint64(code[0].unicode()) << 16 | code[1].unicode();
        for (int i = 1; i <= 10; ++i) {
            if (twoUnits[static_cast<size_t>(i)] == wanted) {
                return i;
            }
        }
        return 11;
    }
    // A code of another length is compared unit by unit with entries of its own length; with every
    // code two units long, such a text gives 11.
    const auto& codes = StatsTables().SkillCodes;
    for (int i = 1; i <= 10; ++i) {
        if (codes[i].size() == code.size() &&
            std::equal(code.begin(), code.end(), codes[i].constBegin())) {
            return i;
        }
    }
    return 11;
}

int CompetitionFromPrefix(const QString& text, StatsProgram program) {
    const auto& names = StatsTables(program).CompetitionNames;
    // Each name is compared over its own length with the start of the text, so "ENGLISH PREMIER
    // 1999" gives 2; code 50 "Unknown" is only the fallback.
    for (int i = 1; i <= 49; ++i) {
        if (text.size() >= names[i].size() &&
            equalIgnoringCase(text.left(names[i].size()), names[i])) {
            return i;
        }
    }
    return 50;
}

int RoundAfterCompetition(int competition, const QString& text, StatsProgram program) {
    const auto& t = StatsTables(program);
    // A competition outside 0 to 50 reads as an empty name, so p is 1 and rounds are looked for
    // from the second character.
    const QString name =
        competition >= 0 && competition <= 50 ? t.CompetitionNames[competition] : QString();
    // 0-based: the character after the name and one separator.
    const qsizetype p = name.size() + 1;
    // Each leg comes before the round name it begins with: with "English Premier" (p 16), "English
    // Premier Final 2nd Leg" gives 26, while "English Premier Final" fails both legs on length and
    // gives 27.
    for (int i = 1; i <= 27; ++i) {
        const QString& round = t.RoundNames[i];
        const QString part = text.mid(p, round.size());
        if (part.size() == round.size() && equalIgnoringCase(part, round)) {
            return i;
        }
    }
    // With no round name there, the number is read from the separator on, so "English Premier 12"
    // gives 62.
    return plusFifty(text.mid(p - 1));
}

int CompetitionInText(const QString& text, StatsProgram program) {
    const auto& names = StatsTables(program).CompetitionNames;
    // The names are matched case-sensitively anywhere in the text, so "World Cup Finals" gives 36,
    // tried before 37 "World Cup", and "world cup" gives 50.
    for (int i = 1; i <= 49; ++i) {
        if (text.contains(names[i], Qt::CaseSensitive)) {
            return i;
        }
    }
    return 50;
}

int RoundInText(const QString& text) {
    const auto& names = StatsTables().RoundNames;
    for (int i = 1; i <= 28; ++i) {
        if (text.contains(names[i], Qt::CaseInsensitive)) {
            return i;
        }
    }
    int round = plusFifty(text);
    // A leading number giving 50 (none, or 0) is retried after "Match ", from its sixth character
    // with the blank kept: "MATCH 7" gives 57, while "Match" alone stays 50.
    if (round == 50 && equalIgnoringCase(text.left(6), QStringLiteral("MATCH "))) {
        round = plusFifty(text.mid(5));
    }
    return round;
}

std::optional<int> LeagueTableNumber(const QString& fileName) {
    // The file names are upper-case ASCII, so upper-casing the input makes "engtabs.txt" give 1.
    const QString upper = fileName.toUpper();
    const auto& files = LeagueTableFiles();
    for (int i = 1; i <= 9; ++i) {
        if (files[i] == upper) {
            return i;
        }
    }
    return std::nullopt;
}

QString StatsFormationName(const QString& code, StatsProgram program) {
    const QString trimmed = TrimBlanks(code);
    const auto& names = StatsTables(program).FormationNames;
    for (int i = 0; i <= 16; ++i) {
        // Matched against each code's canonical decimal spelling: " 5 " gives "5 - 4 - 1", but
        // "05" or "+5" give the empty text, as do codes 0 and 16 in the order form's tables.
        if (trimmed == QString::number(i)) {
            return names[i];
        }
    }
    return {};
}

QString StatsFormationName(int code, StatsProgram program) {
    return StatsFormationName(QString::number(code), program);
}

QString ReportFormationCode(const QString& text) {
    const QString trimmed = TrimBlanks(text);
    const auto& texts = ReportFormationTexts();
    for (int i = 1; i <= 15; ++i) {
        if (texts[i] == trimmed) {
            return QString::number(i);
        }
    }
    // Also for the empty text and for single-blank spellings such as "4 4 2".
    return QStringLiteral("16");
}

QString PositionIndex(const QString& code) {
    static const char* const codes[] = {"AGKP", "DEFL", "DEFC", "DEFR", "MIDL",
                                        "MIDC", "MIDR", "STRL", "STRC", "STRR"};
    const QString trimmed = TrimBlanks(code);
    for (int i = 0; i < 10; ++i) {
        if (trimmed == QLatin1String(codes[i])) {
            // Numbers start at 1: "AGKP" at index 0 gives "1" and "STRR" gives "10".
            return QString::number(i + 1);
        }
    }
    return QStringLiteral("0");
}

int GoalTypeIndex(const QString& text) {
    const auto& names = StatsTables().GoalTypeNames;
    for (int i = 1; i <= 20; ++i) {
        // Each ASCII name is searched anywhere in the description, so "a dipping shot into the
        // corner" gives 11; "Unknown" is never searched.
        if (IndexOfIgnoringCase(text, names[i]) >= 0) {
            return i;
        }
    }
    return 21;
}

int TacticIndex(const QString& text) {
    const auto& names = StatsTables().TacticNames;
    for (int i = 1; i <= 22; ++i) {
        // The whole untrimmed text must equal the name, so " Pressure" or "Pressure tactic" gives
        // 23.
        if (equalIgnoringCase(text, names[i])) {
            return i;
        }
    }
    return 23;
}
