/*
 * Builds the week's ticker text, memos and history records from the report part of each managed
 * club's squad sheet. ScanClubReport starts at the "Orderform processed" line and classifies each
 * line with classifyReportLine. Lines with a department go to the ticker and memos, coaching lines
 * become HistRec records, and three-line scout reports become ScoutRec records.
 * ProcessWeeklyReports resets the memos and the ticker, takes each sheet from the lines the load
 * kept or from disk, and appends the records to the club's coaching history and the scout file.
 * The appends, the removal of adm.vlm and the stats refresh are skipped when s.SameTurn is set.
 */
#include "client/loading/WeeklyReports.h"

#include <QFile>
#include <QFileInfo>

#include "client/loading/HistoryFiles.h"
#include "client/loading/model/ClientModel.h"
#include "client/loading/model/ProgramState.h"
#include "client/orders/PreferenceChanges.h"
#include "client/orders/PreferencesFile.h"
#include "client/orders/TextHelpers.h"
#include "client/stats/StatsRefresh.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/TextFile.h"

namespace {

// Scanning starts at the first line containing this text, and nothing before it is classified.
const QString kReportStart = QStringLiteral("Orderform processed");
// These blanks separate items in the ticker.
const QString kFiveBlanks = QStringLiteral("     ");
// The ticker starts as this many blanks, before any club's text.
constexpr int kTickerLead = 90;

bool containsAny(const QString& line, std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        if (line.contains(QLatin1String(text))) {
            return true;
        }
    }
    return false;
}

// Where the text after the first `marker` starts (0-based). A missing marker reads as if it had
// been found just before the text, so the reading starts at the marker's length less one.
qsizetype afterMarker(const QString& text, const QString& marker) {
    const qsizetype at = text.indexOf(marker);
    // For example, with the marker " in " (4 characters) missing, reading starts at 3.
    return at >= 0 ? at + marker.size() : marker.size() - 1;
}

// Reads 16-bit numbers and remembers whether any did not fit.
struct NumberReader {
    // Once a read fails, `ok` stays false. The failed value reads as 0, so the caller can read
    // everything and check once at the end.
    bool ok = true;
    Integer leading(const QString& text) {
        const auto v = platform::leadingNumber<Integer>(text);
        ok = ok && v.has_value();
        return v.value_or(0);
    }
};

// The leading number of a text as a floating-point value, without rounding.
double leadingDouble(const QString& text) {
    QString number;
    bool point = false;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t') {
            continue;
        }
        if (number.isEmpty() && (c == u'-' || c == u'+')) {
            number.append(c);
        } else if (c >= u'0' && c <= u'9') {
            number.append(c);
        } else if (c == u'.' && !point) {
            point = true;
            number.append(c);
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

}  // namespace

// The order of the tests decides overlaps. "was scouted this week by" must come before "was
// scouted ", which it contains. The coaching keywords come before the ignore list, so a "versus"
// line mentioning "dropped" becomes a memo. Only the keyword test ignores case.
ReportLine classifyReportLine(const QString& line) {
    if (containsAny(line, {"Attempt to coach", "increases his "})) {
        return ReportLine::Coaching;
    }
    if (line.contains(QLatin1String("treated with"))) {
        return ReportLine::PhysioTreated;
    }
    if (line.contains(QLatin1String("will be unable to play"))) {
        return ReportLine::PhysioUnable;
    }
    if (line.contains(QLatin1String("was scouted this week by"))) {
        return ReportLine::ScoutedBy;
    }
    if (line.contains(QLatin1String("was scouted "))) {
        return ReportLine::ScoutReport;
    }
    if (containsAny(line.toLower(),
                    {"blend figure", "position", "best coaching", "dropped", "unhappy",
                     "aggression", "lowered", "suspension", "rousing"})) {
        return ReportLine::CoachKeyword;
    }
    if (containsAny(line, {"versus", "Club's are exempt", "The club paid", "After calculation",
                           "Orderform processed", "SCHEDULED MATCHES", "TRAINING GROUND",
                           "SENT OFF", "Match to be played", "Bonus money"})) {
        return ReportLine::Ignored;
    }
    if (line.contains(QLatin1String("Away shots On/Off"))) {
        return ReportLine::MatchStatistics;
    }
    // Any other non-blank line without "BOOKED" falls to the first team coach.
    if (!line.trimmed().isEmpty() && !line.contains(QLatin1String("BOOKED"))) {
        return ReportLine::CoachOther;
    }
    return ReportLine::Nothing;
}

QString MemoDepartment(ReportLine kind) {
    switch (kind) {
        case ReportLine::Coaching:
            return QStringLiteral("Coaching department");
        case ReportLine::PhysioTreated:
        case ReportLine::PhysioUnable:
            return QStringLiteral("Physio department");
        case ReportLine::ScoutedBy:
            return QStringLiteral("Club Scout");
        case ReportLine::CoachKeyword:
        case ReportLine::CoachOther:
            return QStringLiteral("First team coach");
        // ScoutReport, Ignored, MatchStatistics and Nothing get no department, so ScanClubReport
        // makes no memo or ticker entry for them.
        default:
            return {};
    }
}

QString TurnDate(const QString& turnId) {
    // Takes characters 7 to 10, then 4 and 5, then 1 and 2. For example, "ab-cd-efgh" gives
    // "efghcdab".
    return turnId.mid(6, 4) + turnId.mid(3, 2) + turnId.mid(0, 2);
}

std::vector<HistRec> CoachingRecords(const QString& line, const QString& date) {
    std::vector<HistRec> records;
    const qsizetype bracket = line.indexOf(u'(');
    // "Attempt to coach " is 17 characters: the name runs from there to the blank before "(".
    if (line.contains(QLatin1String("Attempt to coach")) && bracket >= 18) {
        HistRec rec;
        rec.Date = date;
        rec.Player = line.mid(17, bracket - 18);
        rec.Position = line.mid(bracket + 1, 4);
        rec.Skill = line.mid(afterMarker(line, QStringLiteral(" in ")), 2);
        rec.Result = line.contains(QLatin1String("potential reached")) ? QStringLiteral("P")
                                                                       : QStringLiteral("N");
        rec.NewValue = 0;  // only a success has a new value; never leave stale bytes
        records.push_back(rec);
    }
    // One line can match both patterns and then yields two records.
    if (line.contains(QLatin1String("increases his ")) && bracket >= 1) {
        HistRec rec;
        rec.Date = date;
        // The name is everything before the blank that precedes "(", and bracket >= 1 keeps that
        // length from going negative.
        rec.Player = line.left(bracket - 1);
        rec.Position = line.mid(bracket + 1, 4);
        rec.Skill = line.mid(afterMarker(line, QStringLiteral(" his ")), 2);
        // The new value is the number at the start of the two characters after " to ", or 0 when
        // there is none.
        rec.NewValue =
            platform::leadingNumber<Integer>(line.mid(afterMarker(line, QStringLiteral(" to ")), 2))
                .value_or(0);
        rec.Result = QStringLiteral("Y");
        records.push_back(rec);
    }
    return records;
}

// Builds one scout record from three lines. `a` gives the name, position and club, `b` gives the
// age, TS and the eleven skills, and `c` gives the rest. No record is made when the brackets or "
// was " are missing or out of order, when the age is not a number, when fewer than 11 skills
// follow, or when any Integer read fails.
std::optional<ScoutRec> ScoutRecord(const QString& a, const QString& b, const QString& c,
                                    const QString& date) {
    const qsizetype open = a.indexOf(u'(');
    const qsizetype close = a.indexOf(u')');
    const qsizetype was = a.indexOf(QStringLiteral(" was "));
    if (open < 1 || close < 0 || was <= close) {
        return std::nullopt;
    }
    const auto age = platform::wholeNumber<Integer>(b.mid(4, 2));
    if (!age) {
        return std::nullopt;
    }
    const qsizetype eleven = b.indexOf(QStringLiteral("ELEVEN MAIN"));
    // The skills start 21 characters after "ELEVEN MAIN", or at the 21st character when that text
    // is missing.
    const QStringList skills = SplitToCollection(b.mid(eleven >= 0 ? eleven + 21 : 20));
    if (skills.size() < 11) {
        return std::nullopt;
    }
    NumberReader num;
    ScoutRec rec;
    rec.Date = date;
    rec.Name = a.left(open - 1);
    rec.Position = a.mid(open + 1, 4);
    // The club is the text from after ")" up to and including the blank that starts " was ".
    rec.Club = a.mid(close + 1, was - close);
    rec.Age = *age;
    rec.TS = num.leading(b.mid(afterMarker(b, QStringLiteral(" TS ")), 3));
    for (int k = 0; k < 11; ++k) {
        rec.Skills[k] = num.leading(skills[k]);
    }
    const qsizetype potential = c.indexOf(QStringLiteral("POTENTIAL"));
    // The offset 10 is the length of "POTENTIAL" plus one. A missing word gives 9, the same rule
    // afterMarker uses.
    rec.Potential = num.leading(c.mid(potential >= 0 ? potential + 10 : 9));
    rec.Perf = num.leading(c.mid(afterMarker(c, QStringLiteral(" PERF "))));
    rec.Goals = num.leading(c.mid(afterMarker(c, QStringLiteral(" GLS "))));
    rec.TL = num.leading(c.mid(afterMarker(c, QStringLiteral(" TL FIGURE "))));
    rec.Sign = num.leading(c.mid(afterMarker(c, QStringLiteral(" SIGNING FIGURE "))));
    // The value is read with leadingDouble and is not checked by `num`, so an unreadable value
    // gives 0 and does not drop the record.
    rec.Value = leadingDouble(c.mid(afterMarker(c, QStringLiteral(" VALUE "))));
    rec.International = c.mid(afterMarker(c, QStringLiteral(" International? ")), 1);
    rec.Retiring = c.mid(afterMarker(c, QStringLiteral(" Retiring? ")), 1);
    rec.Flinging = c.mid(afterMarker(c, QStringLiteral(" Flinging? ")), 1);
    if (!num.ok) {
        return std::nullopt;
    }
    return rec;
}

ClubReport ScanClubReport(const QStringList& sheet, const QString& clubName, const QString& date) {
    ClubReport report;
    qsizetype i = 0;
    const qsizetype n = sheet.size();
    while (i < n && !sheet[i].contains(kReportStart)) {
        ++i;
    }
    while (i < n) {
        const QString& line = sheet[i];
        const ReportLine kind = classifyReportLine(line);
        const QString department = MemoDepartment(kind);
        if (!department.isEmpty()) {
            report.ticker += line + kFiveBlanks;
            report.memos.push_back({clubName + QStringLiteral(" manager"), department, line});
        }
        if (kind == ReportLine::Coaching) {
            for (HistRec& rec : CoachingRecords(line, date)) {
                report.coaching.push_back(std::move(rec));
            }
        }
        if (kind == ReportLine::ScoutReport) {
            // The two lines after it belong to the record and are not classified.
            if (i + 2 < n) {
                if (auto rec = ScoutRecord(line, sheet[i + 1], sheet[i + 2], date)) {
                    report.scouts.push_back(*rec);
                }
            }
            i += 3;
            continue;
        }
        if (kind == ReportLine::MatchStatistics) {
            // Up to the second "MAN OF THE MATCH" line, then four more lines.
            qsizetype j = i + 1;
            for (int found = 0; found < 2 && j < n; ++j) {
                if (sheet[j].contains(QLatin1String("MAN OF THE MATCH"))) {
                    ++found;
                }
            }
            i = j + 4;
            continue;
        }
        ++i;
    }
    return report;
}

QString SquadSheetPath(const QString& clubCode) {
    // The code plus "SQUAD" is cut to 8 characters. For example, "AB" gives "ABSQUAD.TXT" and
    // "ABCD" gives "ABCDSQUA.TXT".
    const QString name = (clubCode + QStringLiteral("SQUAD")).left(8) + QStringLiteral(".TXT");
    return platform::programPath(QStringLiteral("Squadsheets/") + name);
}

namespace {

void warnHistoryNotSaved(const QString& what, const QString& path, const QString& error) {
    clientModel().prompter().ask(QStringLiteral("This week's %1 could not be added to %2: %3")
                                     .arg(what, QFileInfo(path).fileName(), error),
                                 platform::Buttons::Ok, platform::Icon::Warning,
                                 QStringLiteral("History not saved"));
}

template <typename Rec, typename Encode>
void appendOrWarn(const QString& what, const QString& path, int length,
                  const std::vector<Rec>& records, Encode encode) {
    // Nothing is written and no warning is shown when the week produced no records of this kind.
    if (records.empty()) {
        return;
    }
    QList<QByteArray> bytes;
    for (const Rec& rec : records) {
        bytes.append(encode(rec));
    }
    QString error;
    // All of the week's records for the file go in one call, and a failure gives one warning
    // naming the file.
    if (!appendHistoryRecords(path, length, bytes, &error)) {
        warnHistoryNotSaved(what, path, error);
    }
}

// The scout file preference names an existing file from here on.
QString checkedScoutFile() {
    PrefsRec& prefs = Prefs();
    // A missing preference, or one that names no existing file, is replaced by SCOUT.TXT in the
    // program folder, then saved and applied. This runs once per club.
    if (prefs.ScoutFile.isEmpty() || !QFileInfo(prefs.ScoutFile).isFile()) {
        prefs.ScoutFile = platform::programFolder() + QStringLiteral("/SCOUT.TXT");
        SavePreferences();
        ApplyPreferences();
    }
    return prefs.ScoutFile;
}

}  // namespace

void ProcessWeeklyReports() {
    ProgramState& s = state();
    WeeklyData& data = weeklyData();
    data.Memos.clear();
    // The memo counter starts at 1.
    data.MemoShown = 1;
    s.TickerText = QString(kTickerLead, u' ');
    const QString date = TurnDate(Prefs().LastTurnId);
    // The sheets the load read are scanned as read; a sheet it did not read is read now.
    QHash<QString, QStringList> sheetsRead;
    // The swap empties data.SheetsRead, so the kept lines are used by this run only and are
    // released when it ends.
    sheetsRead.swap(data.SheetsRead);
    for (const ClubRec& club : s.ManagedClubs) {
        const QString sheetPath = SquadSheetPath(club.Code);
        const auto known = sheetsRead.constFind(sheetPath);
        // A sheet that neither the load kept nor readLines can read is skipped silently, with no
        // ticker text for that club.
        const auto sheet = known != sheetsRead.cend() ? std::optional<QStringList>(*known)
                                                      : platform::readLines(sheetPath);
        if (!sheet) {
            continue;
        }
        QString error;
        const QString histPath = CoachingHistoryPath(club.Code);
        // A failure is only warned about, and the scan still fills the ticker and memos.
        if (!ensureFileExists(histPath, &error)) {
            warnHistoryNotSaved(QStringLiteral("coaching results"), histPath, error);
        }
        const QString scoutPath = checkedScoutFile();
        if (!ensureFileExists(scoutPath, &error)) {
            warnHistoryNotSaved(QStringLiteral("scout reports"), scoutPath, error);
        }
        s.TickerText += club.Name + QStringLiteral(":") + kFiveBlanks;
        ClubReport report = ScanClubReport(*sheet, club.Name, date);
        s.TickerText += report.ticker;
        for (MemoRec& memo : report.memos) {
            data.Memos.push_back(std::move(memo));
        }
        // The ticker and memos are rebuilt on a repeated turn too, but records are appended only
        // for a new turn, so history is not written twice.
        if (!s.SameTurn) {
            appendOrWarn(QStringLiteral("coaching results"), histPath,
                         HistoryFile::kCoachingRecordLength, report.coaching, encodeHistRec);
            appendOrWarn(QStringLiteral("scout reports"), scoutPath,
                         HistoryFile::kScoutRecordLength, report.scouts, encodeScoutRec);
        }
    }
    if (!s.SameTurn) {
        // The file removal and the stats refresh happen once, after all clubs, and only for a new
        // turn.
        QFile::remove(platform::programPath(QStringLiteral("adm.vlm")));
        RefreshStatsForNewWeek();
    }
}
