/*
 * Turns texts from match reports into the numbers the statistics tables store, and cuts text out
 * between markers. Each lookup walks its table from index 1 upward and takes the first entry that
 * fits. When nothing fits, it returns a fixed last code. Index 0 of each table is never matched.
 * GetBetween works with 1-based positions, and the numeric helpers clamp or default what they
 * parse.
 */
#include "client/stats/MatchReportCodes.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/Numbers.h"

// A stand-in for the shared statistics code tables while they are being written; it holds only
// what the match report parser reads.
namespace stats::codes {
namespace {

// Index order decides which name wins, because the first name contained in the text is returned.
// Index 50 is what CompetitionInText gives when none of 1 to 49 appears. The check is
// case-sensitive.
constexpr std::array<const char*, 51> kCompetitions = {
    "",
    "Iberian Premier",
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
    "Unknown",
};

// A leg comes before its bare round, so "Last 512 1st Leg" gives 1 rather than 3. RoundInText
// searches only 1 to 28, case-insensitively. Any other text gets a number from 50 upward instead.
constexpr std::array<const char*, 30> kRounds = {
    "",         "Last 512 1st Leg", "Last 512 2nd Leg",
    "Last 512", "Last 256 1st Leg", "Last 256 2nd Leg",
    "Last 256", "Last 128 1st Leg", "Last 128 2nd Leg",
    "Last 128", "Last 64 1st Leg",  "Last 64 2nd Leg",
    "Last 64",  "Last 32 1st Leg",  "Last 32 2nd Leg",
    "Last 32",  "Last 16 1st Leg",  "Last 16 2nd Leg",
    "Last 16",  "QF 1st Leg",       "QF 2nd Leg",
    "QF",       "SF 1st Leg",       "SF 2nd Leg",
    "SF",       "Final 1st Leg",    "Final 2nd Leg",
    "Final",    "No Round",         "Unknown",
};

// Compared with the whole text, ignoring case, not searched for inside it. 23 is returned when
// none of 1 to 22 is equal.
constexpr std::array<const char*, 24> kTactics = {
    "No Specific Tactic Employed",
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
    "No Tactic",
};

// Searched for inside the text, ignoring case, in index order. 21 is returned when none of 1 to 20
// is found.
constexpr std::array<const char*, 22> kGoalTypes = {
    "",
    "power header",
    "placed header",
    "looping header",
    "flicked header",
    "low header",
    "diving header",
    "chip over",
    "low shot",
    "side footed shot",
    "powerful shot",
    "dipping shot",
    "swerving shot",
    "half volley",
    "low shot",
    "lob over",
    "volley",
    "clear cut penalty",
    "dubious penalty",
    "disputed penalty",
    "direct freekick",
    "Unknown",
};

// Digits separated by two spaces, compared with the trimmed text exactly. The code is returned as
// text, "1" to "15", and "16" when none matches.
constexpr std::array<const char*, 16> kReportFormations = {
    "",        "4  3  3", "4  4  2", "4  2  4", "4  5  1", "5  4  1", "5  3  2", "5  2  3",
    "3  4  3", "3  3  4", "3  2  5", "3  5  2", "2  3  5", "3  6  1", "3  3  3", "2  4  4",
};

// Exact match after trimming. "0" means no position was recognised.
constexpr std::array<const char*, 11> kPositions = {
    "", "AGKP", "DEFL", "DEFC", "DEFR", "MIDL", "MIDC", "MIDR", "STRL", "STRC", "STRR",
};

// Out-of-range values stick to the ends of the range, so 40000 becomes 32767.
std::int16_t to16(std::int64_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Asks for the full 64-bit range, so 0 comes only from a text that gives no number (or from a real
// 0).
std::int64_t leading(const QString& text) {
    return platform::leadingNumber(text, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max())
        .value_or(0);
}

}  // namespace

// Positions s and e are 1-based. The slice is the 0-based text from s-1, e-s characters long.
QString GetBetween(const QString& text, const QString& startMarker, const QString& endMarker) {
    if (text.size() > 32767) {
        return {};
    }
    qsizetype s = 1;
    if (!startMarker.isEmpty()) {
        const qsizetype at = text.indexOf(startMarker, 0, Qt::CaseInsensitive);
        // A found marker puts s just past it. For example, " - " at 0-based 4 in "Home - Away"
        // gives s = 8, the "A".
        s = at < 0 ? startMarker.size() : at + 1 + startMarker.size();
    }
    if (text == QLatin1StringView("No scheduled matches for next week")) {
        return {};
    }
    if (s > text.size() + 1) {
        return {};
    }
    // Without an end marker, the slice runs to the end of the text.
    qsizetype e = text.size() + 1;
    if (!endMarker.isEmpty()) {
        const qsizetype at = text.indexOf(endMarker, s - 1, Qt::CaseInsensitive);
        // The end marker is searched for only from the start of the slice. e is its 1-based
        // position, so the slice stops just before it.
        e = at < 0 ? 0 : at + 1;
    }
    // A missing end marker leaves e at 0, which is below s, so the slice runs to the end instead.
    if (e < s) {
        e = text.size() + 1;
    }
    return text.mid(s - 1, e - s);
}

// Case-sensitive search in index order. 50 means no competition was named.
std::int16_t CompetitionInText(const QString& text) {
    for (int i = 1; i <= 49; ++i) {
        if (text.contains(QLatin1StringView(kCompetitions[i]))) {
            return static_cast<std::int16_t>(i);
        }
    }
    return 50;
}

// Index 0 and anything above 50 give an empty name.
QString CompetitionName(int index) {
    if (index < 1 || index > 50) {
        return {};
    }
    return QString::fromLatin1(kCompetitions[index]);
}

std::int16_t RoundInText(const QString& text) {
    for (int i = 1; i <= 28; ++i) {
        if (text.contains(QLatin1StringView(kRounds[i]), Qt::CaseInsensitive)) {
            return static_cast<std::int16_t>(i);
        }
    }
    std::int64_t n = leading(text) + 50;
    // A text giving 0 or no leading number that starts with "MATCH " (any case) takes the number
    // read from its sixth character on. Any number gives 50 plus that number, clamped to 16 bits.
    if (n == 50 && text.left(6).compare(QLatin1StringView("MATCH "), Qt::CaseInsensitive) == 0) {
        n = leading(text.mid(5)) + 50;
    }
    return to16(n);
}

QString ReportFormationCode(const QString& text) {
    const QString t = text.trimmed();
    for (int i = 1; i <= 15; ++i) {
        if (t == QLatin1StringView(kReportFormations[i])) {
            return QString::number(i);
        }
    }
    return QStringLiteral("16");
}

std::int16_t TacticIndex(const QString& text) {
    for (int i = 1; i <= 22; ++i) {
        if (text.compare(QLatin1StringView(kTactics[i]), Qt::CaseInsensitive) == 0) {
            return static_cast<std::int16_t>(i);
        }
    }
    return 23;
}

std::int16_t GoalTypeIndex(const QString& text) {
    for (int i = 1; i <= 20; ++i) {
        if (text.contains(QLatin1StringView(kGoalTypes[i]), Qt::CaseInsensitive)) {
            return static_cast<std::int16_t>(i);
        }
    }
    return 21;
}

QString PositionIndex(const QString& code) {
    const QString t = code.trimmed();
    for (int i = 1; i <= 10; ++i) {
        if (t == QLatin1StringView(kPositions[i])) {
            return QString::number(i);
        }
    }
    return QStringLiteral("0");
}

}  // namespace stats::codes
