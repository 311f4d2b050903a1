#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The match replay: a report from the game master played back line by line. This unit reads the
// report and decides, line by line, what the replay window shows: rows of text in the colours the
// report asks for, and the pop-ups its events open. The window only times the steps and paints.

// The pop-ups a replay opens, one window each.
enum class ReplayPopup {
    Booking,       // frmSplash
    SendingOff,    // frmSplash1
    Goal,          // frmSplash2
    Corner,        // frmSplash3
    Substitution,  // frmSplash4
    Analysis,      // frmSplash5
    HalfTime,      // frmSplash6, "HALF TIME"
    FullTime,      // frmSplash6, "FULL TIME"
};

// A colour as the report gives it: blue, green and red bytes from high to low.
using ReplayColour = std::uint32_t;
inline constexpr ReplayColour kReplayWhite = 0xFFFFFF;
inline constexpr ReplayColour kReplayBlue = 0xFF0000;

// What one replay step does, in this order: a pop-up to wait for, or a row to add to the grid.
struct ReplayAction {
    std::optional<ReplayPopup> popup;
    QString row;  // when no pop-up: the row's text
    ReplayColour back = 0;
    ReplayColour text = 0;
};

// The interval after the 43-dash separator, and the one from which the speed slider takes off.
inline constexpr int kReplaySlowest = 1100;

// The line rules, each on its own.

// The home club of a report: the text before the first " v " of its first line, blanks trimmed.
// No value when the line holds no " v ".
std::optional<QString> ReplayHomeClub(const QString& firstLine);
// True for a commentary minute past 45 ("46 mins - ..."), which is half time once per replay.
bool ReplayPastHalfTime(const QString& line);
// The value of a colour line ("&H00FF00&": "&H", hexadecimal digits, one closing character).
// No value when the line holds no number.
std::optional<ReplayColour> ReplayColourValue(const QString& line);
// The grid rows of a shown line: pieces of 106 characters, each trimmed; a line of exactly 106
// characters gives a full row and an empty one, an empty line one empty row.
QStringList ReplayRows(const QString& line);
// The pop-ups a shown line opens, in the order they open.
std::vector<ReplayPopup> ReplayPopups(const QString& line);

// The search: the words between the commas, blanks trimmed; a line matches when it holds any of
// them without regard to case (an empty word matches every line).
QStringList SearchWords(const QString& search);
bool SearchMatches(const QString& line, const QStringList& words);

// A report being played back, and the colours that carry from one replay to the next.
class MatchReplay {
public:
    // Why a report cannot be played, or nothing when it can.
    struct Check {
        QString problem;        // empty when the report can be played
        bool finished = false;  // it holds "REFEREE BLOWS"
        QString ending;         // a finished report's text from the first "Style" on
    };
    // Reads the report at `path` (in the game's code page) and checks what a replay relies on:
    // a first line with " v ", and a "Style" in a finished report.
    Check load(const QString& path);
    // Starts the loaded report from its first line.
    void start();
    // Drops the report: nothing is being played.
    void close();
    bool isOpen() const { return open_; }
    // True when every line of the report has been read.
    bool atEnd() const { return next_ >= lines_.size(); }

    // One step of the replay at the slider's value: the lines up to and including the next
    // shown line (or colour pair), with the pop-ups before and after it.
    struct Step {
        std::vector<ReplayAction> actions;
        bool ended = false;           // the report has no more lines
        std::optional<int> interval;  // the next step's interval, when a line was read
    };
    Step step(int speed);

    ReplayColour rowBack() const { return back_; }
    ReplayColour rowText() const { return text_; }

private:
    void showLine(const QString& line, Step& step);

    QStringList lines_;
    qsizetype next_ = 0;
    bool open_ = false;
    bool homeKnown_ = false;
    bool halfTimeShown_ = false;
    QString homeClub_;
    ReplayColour back_ = 0;
    ReplayColour text_ = 0;
};
