/*
 * Plays back a match report one shown line at a time. load reads and checks the file, start resets
 * the per-replay state, and each step call skips statistics, markers and possession lines, then
 * returns the next line's grid rows and pop-ups. The calls go in the order load, start, then step
 * until ended. back_ and text_ keep the row colours; only colour lines change them, so they carry
 * over into the next replay.
 */
#include "client/reports/MatchReplay.h"

#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "shared/StatsCodeTables.h"

namespace {

constexpr qsizetype kRowWidth = 106;
const QString kSeparator = QString(43, u'-');

// The block markers of the report's statistics, which stand alone on their lines.
bool isMarker(const QString& line) {
    // A line counts only when it equals a marker exactly; a marker inside longer text does not.
    static const QStringList markers = {"M", "A", "H", "HG", "HS", "HH", "AS", "AG", "AH"};
    return markers.contains(line);
}

bool isHomeStatistics(const QString& line, const QString& homeClub) {
    // With home club "Town", every line containing "Town," is hidden.
    return line.contains(homeClub + u',');
}

bool isPossessionBreakdown(const QString& line) {
    static const QStringList phrases = {
        "Last ten minutes possession", "Broken down as follows", "Home def - away att",
        "Home mid - away mid",         "Home att - away def",    "minutes gone",
        "Possession breakdowns",
    };
    for (const QString& phrase : phrases) {
        if (line.contains(phrase)) {
            return true;
        }
    }
    return false;
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

}  // namespace

std::optional<QString> ReplayHomeClub(const QString& firstLine) {
    const qsizetype at = firstLine.indexOf(QStringLiteral(" v "));
    if (at < 0) {
        return std::nullopt;
    }
    const QString home = TrimBlanks(firstLine.left(at));
    // Without a name every line with a comma would pass for the home club's statistics.
    if (home.isEmpty()) {
        return std::nullopt;
    }
    return home;
}

bool ReplayPastHalfTime(const QString& line) {
    if (!line.contains(QStringLiteral("mins - "))) {
        return false;
    }
    // The minute is the number the line starts with: "46 mins - ..." gives 46 and opens half time,
    // while "45 mins - ..." does not.
    const auto minute = platform::leadingNumber<std::int64_t>(line);
    return minute && *minute > 45;
}

std::optional<ReplayColour> ReplayColourValue(const QString& line) {
    // The closing character goes; blanks count for nothing, as where a number is read.
    QString text = line.left(line.size() - 1);
    text.remove(u' ');
    if (!text.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    int digits = 0;
    // Reading stops at the first non-hex character. "&H00FF00&" loses its last "&", and the digits
    // 00FF00 give 0xFF00.
    for (qsizetype i = 2; i < text.size(); ++i) {
        const int d = hexDigit(text[i]);
        if (d < 0) {
            break;
        }
        value = value * 16 + static_cast<std::uint64_t>(d);
        // Testing after each digit keeps the 64-bit sum from overflowing.
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;  // more than a colour holds
        }
        ++digits;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return static_cast<ReplayColour>(value);
}

QStringList ReplayRows(const QString& line) {
    const QString shown = TrimBlanks(line).isEmpty() ? QStringLiteral(" ") : line;
    QStringList rows;
    // The loop runs size / 106 + 1 times: 50 characters give one row, 106 give two and 212 give
    // three.
    for (qsizetype k = 0; k <= shown.size() / kRowWidth; ++k) {
        rows.append(TrimBlanks(shown.mid(k * kRowWidth, kRowWidth)));
    }
    return rows;
}

std::vector<ReplayPopup> ReplayPopups(const QString& line) {
    const QString lower = line.toLower();
    // A booking or sending-off line that reports a season's total opens no pop-up; the other tests
    // ignore that phrase.
    const bool thisSeason = lower.contains(QStringLiteral("this season"));
    std::vector<ReplayPopup> popups;
    if (lower.contains(QStringLiteral("booked")) && !thisSeason) {
        popups.push_back(ReplayPopup::Booking);
    }
    if (lower.contains(QStringLiteral("sent off")) && !thisSeason) {
        popups.push_back(ReplayPopup::SendingOff);
    }
    if (lower.contains(QStringLiteral("scored"))) {
        popups.push_back(ReplayPopup::Goal);
    }
    if (lower.contains(QStringLiteral("a corner"))) {
        popups.push_back(ReplayPopup::Corner);
    }
    if (lower.contains(QStringLiteral("replaced"))) {
        popups.push_back(ReplayPopup::Substitution);
    }
    if (lower.contains(QStringLiteral("analysis"))) {
        popups.push_back(ReplayPopup::Analysis);
    }
    if (lower.contains(QStringLiteral("adjusted"))) {
        popups.push_back(ReplayPopup::Analysis);
    }
    if (lower.contains(QStringLiteral("blows"))) {
        popups.push_back(ReplayPopup::FullTime);
    }
    return popups;
}

// "goal, corner" gives "goal" and "corner"; an empty search gives one empty word, which matches
// every line.
QStringList SearchWords(const QString& search) {
    QStringList words;
    for (const QString& piece : search.split(u',')) {
        words.append(TrimBlanks(piece));
    }
    return words;
}

bool SearchMatches(const QString& line, const QStringList& words) {
    for (const QString& word : words) {
        if (line.contains(word, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

MatchReplay::Check MatchReplay::load(const QString& path) {
    // Closing first means a failed load leaves no report open.
    close();
    Check check;
    const auto lines = platform::readLines(path);
    if (!lines) {
        check.problem = QStringLiteral("The match file %1 could not be read.").arg(path);
        return check;
    }
    const QString text = lines->join(QStringLiteral("\r\n"));
    check.finished = text.contains(QStringLiteral("REFEREE BLOWS"));
    if (check.finished) {
        const qsizetype style = text.indexOf(QStringLiteral("Style"));
        if (style < 0) {
            check.problem = QStringLiteral(
                                "The match file %1 holds a finished match without its "
                                "closing statistics (no \"Style\" line).")
                                .arg(path);
            return check;
        }
        // The ending starts at the first "Style" anywhere in the text, even one before the blowing
        // line.
        check.ending = text.mid(style);
    }
    if (lines->isEmpty() || !ReplayHomeClub(lines->first())) {
        check.problem = QStringLiteral(
                            "The match file %1 is not a match report: its first line does not "
                            "name the home club, \" v \" and the away club.")
                            .arg(path);
        return check;
    }
    // The lines are kept only when every check passes.
    lines_ = *lines;
    open_ = true;
    return check;
}

void MatchReplay::start() {
    next_ = 0;
    homeKnown_ = false;
    halfTimeShown_ = false;
    homeClub_.clear();
}

void MatchReplay::close() {
    lines_.clear();
    next_ = 0;
    open_ = false;
}

MatchReplay::Step MatchReplay::step(int speed) {
    Step step;
    for (;;) {
        if (atEnd()) {
            step.ended = true;
            return step;
        }
        const QString line = lines_[next_++];
        if (!homeKnown_) {
            // The first line read after start names the home club. When that line has no " v ",
            // the name stays empty and no line is taken as home statistics.
            homeClub_ = ReplayHomeClub(line).value_or(QString());
            homeKnown_ = true;
        }
        // Each line read sets the interval, so the last line read in a step decides it: the
        // 43-dash separator waits the slowest, and any other line waits 1100 minus the slider
        // value.
        step.interval = line == kSeparator ? kReplaySlowest : kReplaySlowest - speed;
        if ((!homeClub_.isEmpty() && isHomeStatistics(line, homeClub_)) || isMarker(line)) {
            continue;
        }
        // Half time is tested before possession lines are dropped, so a dropped line can still
        // open it, and it opens only once per start.
        if (!halfTimeShown_ && ReplayPastHalfTime(line)) {
            halfTimeShown_ = true;
            step.actions.push_back({ReplayPopup::HalfTime, {}, 0, 0});
        }
        if (isPossessionBreakdown(line)) {
            continue;
        }
        showLine(line, step);
        return step;
    }
}

void MatchReplay::showLine(const QString& line, Step& step) {
    QString tested = line;
    if (line.startsWith(u'&')) {
        // A colour pair: the background, then the text; a line that is no number changes
        // nothing.
        back_ = ReplayColourValue(line).value_or(back_);
        if (atEnd()) {
            return;
        }
        // The second line of a colour pair is consumed here, and it is the line tested for
        // pop-ups.
        tested = lines_[next_++];
        text_ = ReplayColourValue(tested).value_or(text_);
    } else {
        for (const QString& row : ReplayRows(line)) {
            // Matching colours, including both at 0 before any colour line, are replaced by white
            // and blue, so a row never has text in its background colour.
            if (back_ == text_) {
                back_ = kReplayWhite;
                text_ = kReplayBlue;
            }
            step.actions.push_back({std::nullopt, row, back_, text_});
        }
    }
    for (ReplayPopup popup : ReplayPopups(tested)) {
        step.actions.push_back({popup, {}, 0, 0});
    }
}
