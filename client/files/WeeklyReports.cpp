#include "client/files/WeeklyReports.h"

#include <QFileInfo>
#include <QStringView>

#include <vector>

#include "client/files/TextHelpers.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

// The texts that decide a report line's kind, in the order they are tested: the first one the
// line holds gives the kind. The keywords of the first team coach are looked for in the line
// lowered; "BOOKED" makes a line that none of the others gives say nothing.
struct Marker {
    QStringView text;
    ReportLine kind;
    bool inLowered = false;
};

constexpr Marker kMarkers[] = {
    {u"Attempt to coach", ReportLine::Coaching},
    {u"increases his ", ReportLine::Coaching},
    {u"treated with", ReportLine::PhysioTreated},
    {u"will be unable to play", ReportLine::PhysioUnable},
    {u"was scouted this week by", ReportLine::ScoutedBy},
    {u"was scouted ", ReportLine::ScoutReport},
    {u"blend figure", ReportLine::CoachKeyword, true},
    {u"position", ReportLine::CoachKeyword, true},
    {u"best coaching", ReportLine::CoachKeyword, true},
    {u"dropped", ReportLine::CoachKeyword, true},
    {u"unhappy", ReportLine::CoachKeyword, true},
    {u"aggression", ReportLine::CoachKeyword, true},
    {u"lowered", ReportLine::CoachKeyword, true},
    {u"suspension", ReportLine::CoachKeyword, true},
    {u"rousing", ReportLine::CoachKeyword, true},
    {u"versus", ReportLine::Ignored},
    {u"Club's are exempt", ReportLine::Ignored},
    {u"The club paid", ReportLine::Ignored},
    {u"After calculation", ReportLine::Ignored},
    {u"Orderform processed", ReportLine::Ignored},
    {u"SCHEDULED MATCHES", ReportLine::Ignored},
    {u"TRAINING GROUND", ReportLine::Ignored},
    {u"SENT OFF", ReportLine::Ignored},
    {u"Match to be played", ReportLine::Ignored},
    {u"Bonus money", ReportLine::Ignored},
    {u"Away shots On/Off", ReportLine::MatchStatistics},
    {u"BOOKED", ReportLine::Nothing},
};

// Where the text after the first `marker` starts (0-based). A missing marker reads as if it had
// been found just before the text, so the reading starts at the marker's length less one.
qsizetype afterMarker(const QString& text, const QString& marker) {
    const qsizetype at = text.indexOf(marker);
    return at >= 0 ? at + marker.size() : marker.size() - 1;
}

// Reads 16-bit numbers and remembers whether any did not fit.
struct NumberReader {
    bool ok = true;
    Integer leading(const QString& text) {
        const auto v = platform::leadingNumber<Integer>(text);
        ok = ok && v.has_value();
        return v.value_or(0);
    }
};

// The leading number of a text as a floating-point value, without rounding. The figure may be
// written with digit grouping ("1,650,000"), whose "," belong to it.
double groupedLeadingDouble(const QString& text) {
    QString number;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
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
        } else if (point || !platform::isDigitGroup(text, i)) {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

}  // namespace

namespace {

ReportLine classifyLine(QStringView line) {
    const QString lowered = line.toString().toLower();
    for (const Marker& marker : kMarkers) {
        if ((marker.inLowered ? QStringView(lowered) : line).contains(marker.text)) {
            return marker.kind;
        }
    }
    return line.trimmed().isEmpty() ? ReportLine::Nothing : ReportLine::CoachOther;
}

}  // namespace

ReportLine classifyReportLine(const QString& line) {
    return classifyLine(line);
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
        default:
            return {};
    }
}

std::optional<QDate> WeeklyFilesDate() {
    // Taken from the file system: no date text in a locale's format is read back.
    const QFileInfo codes(platform::programPath(QStringLiteral("Weekly/CODES.TXT")));
    if (!codes.isFile()) {
        return std::nullopt;
    }
    return codes.lastModified().date();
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
        records.push_back(std::move(rec));
    }
    if (line.contains(QLatin1String("increases his ")) && bracket >= 1) {
        HistRec rec;
        rec.Date = date;
        rec.Player = line.left(bracket - 1);
        rec.Position = line.mid(bracket + 1, 4);
        rec.Skill = line.mid(afterMarker(line, QStringLiteral(" his ")), 2);
        rec.NewValue =
            platform::leadingNumber<Integer>(line.mid(afterMarker(line, QStringLiteral(" to ")), 2))
                .value_or(0);
        rec.Result = QStringLiteral("Y");
        records.push_back(std::move(rec));
    }
    return records;
}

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
    const QStringList skills = SplitToCollection(b.mid(eleven >= 0 ? eleven + 21 : 20));
    if (skills.size() < 11) {
        return std::nullopt;
    }
    NumberReader num;
    ScoutRec rec;
    rec.Date = date;
    rec.Name = a.left(open - 1);
    rec.Position = a.mid(open + 1, 4);
    rec.Club = a.mid(close + 1, was - close);
    rec.Age = *age;
    rec.TS = num.leading(b.mid(afterMarker(b, QStringLiteral(" TS ")), 3));
    for (int k = 0; k < 11; ++k) {
        rec.Skills[k] = num.leading(skills[k]);
    }
    const qsizetype potential = c.indexOf(QStringLiteral("POTENTIAL"));
    rec.Potential = num.leading(c.mid(potential >= 0 ? potential + 10 : 9));
    rec.Perf = num.leading(c.mid(afterMarker(c, QStringLiteral(" PERF "))));
    rec.Goals = num.leading(c.mid(afterMarker(c, QStringLiteral(" GLS "))));
    rec.TL = num.leading(c.mid(afterMarker(c, QStringLiteral(" TL FIGURE "))));
    rec.Sign = num.leading(c.mid(afterMarker(c, QStringLiteral(" SIGNING FIGURE "))));
    rec.Value = groupedLeadingDouble(c.mid(afterMarker(c, QStringLiteral(" VALUE "))));
    rec.International = c.mid(afterMarker(c, QStringLiteral(" International? ")), 1);
    rec.Retiring = c.mid(afterMarker(c, QStringLiteral(" Retiring? ")), 1);
    rec.Flinging = c.mid(afterMarker(c, QStringLiteral(" Flinging? ")), 1);
    if (!num.ok) {
        return std::nullopt;
    }
    return rec;
}

ClubReport ScanClubReport(const platform::TextLines& sheet, const QString& clubName,
                          const QString& date, bool historyRecords) {
    ClubReport report;
    const QString owner = clubName + QStringLiteral(" manager");
    const qsizetype n = sheet.size();
    qsizetype i = sheet.firstLineHolding(u"Orderform processed");
    while (i < n) {
        const QStringView view = sheet[i];
        const ReportLine kind = classifyLine(view);
        const QString department = MemoDepartment(kind);
        // Only the lines that say something are made into texts of their own.
        const bool record = historyRecords && kind == ReportLine::ScoutReport;
        const QString line = department.isEmpty() && !record ? QString() : view.toString();
        if (!department.isEmpty()) {
            report.ticker += line;
            report.ticker += kTickerGap;
            report.memos.push_back({owner, department, line});
        }
        if (historyRecords && kind == ReportLine::Coaching) {
            for (HistRec& rec : CoachingRecords(line, date)) {
                report.coaching.push_back(std::move(rec));
            }
        }
        if (kind == ReportLine::ScoutReport) {
            // The two lines after it belong to the record and are not classified.
            if (record && i + 2 < n) {
                if (auto rec =
                        ScoutRecord(line, sheet[i + 1].toString(), sheet[i + 2].toString(), date)) {
                    report.scouts.push_back(std::move(*rec));
                }
            }
            i += 3;
            continue;
        }
        if (kind == ReportLine::MatchStatistics) {
            // Up to the second "MAN OF THE MATCH" line, then four more lines.
            qsizetype j = i + 1;
            for (int found = 0; found < 2 && j < n; ++j) {
                if (sheet[j].contains(u"MAN OF THE MATCH")) {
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

ClubReport ScanClubReport(const QStringList& sheet, const QString& clubName, const QString& date,
                          bool historyRecords) {
    return ScanClubReport(platform::TextLines(sheet), clubName, date, historyRecords);
}

QString SquadSheetName(const QString& clubCode) {
    return (clubCode + QStringLiteral("SQUAD")).left(8) + QStringLiteral(".TXT");
}

QString SquadSheetPath(const QString& clubCode) {
    return platform::programPath(QStringLiteral("Squadsheets/") + SquadSheetName(clubCode));
}
