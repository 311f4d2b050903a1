#include "client/stats/StatsFileLoad.h"

#include <map>

#include "client/stats/StatsRowWriter.h"
#include "client/stats/StatsSession.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "shared/StatsClubTable.h"

namespace {

constexpr qsizetype kLinesPerYield = 8;

// The stored lines of one file whose club names fit more than one club, by name, in the order
// first met: each name is told once, with the first line and how many more.
class NamesNotToldApart {
public:
    void add(int line, const QList<ClubNameNotToldApart>& names) {
        for (const ClubNameNotToldApart& name : names) {
            const auto [at, isNew] = index_.try_emplace(name.name, entries_.size());
            if (isNew) {
                entries_.append({name, line, 0});
            } else if (entries_[at->second].lastLine != line) {
                ++entries_[at->second].moreLines;
            }
            entries_[at->second].lastLine = line;
        }
    }
    void report(StatsLoadReport& report, const QString& file) const {
        for (const Entry& entry : entries_) {
            report.clubNotToldApart(file, entry.firstLine, entry.moreLines, entry.club.name,
                                    entry.club.codes, StatsLoadReport::ClubRows::StoredUnknown);
        }
    }

private:
    struct Entry {
        ClubNameNotToldApart club;
        int firstLine = 0;
        int moreLines = 0;
        int lastLine = 0;
    };
    QList<Entry> entries_;
    std::map<QString, qsizetype> index_;
};

// `Lines` is anything that gives the file's lines by index as texts or views.
template <typename Lines>
bool loadLines(StatsSession& session, const QString& name, const Lines& lines,
               StatsRowWriter& writer, const StatsLineReader& read,
               const StatsFileOptions& options) {
    StatsLoadReport& report = session.report();
    StatsUnit unit(session);
    QString error;
    if (options.before && !options.before(&error)) {
        report.fileNotLoaded(name, error);
        return false;
    }
    // Counted apart and added only when the file is kept, so that the totals never count
    // rows that were taken back.
    int stored = 0;
    int replaced = 0;
    QList<StatsLoadReport::RefusedRow> refused;
    NamesNotToldApart notToldApart;
    TakeClubNamesNotToldApart();  // what lookups before this file could not tell is not its own
    for (qsizetype i = options.skipFirstLines; i < lines.size(); ++i) {
        // Asked every few lines: a line takes microseconds against the milliseconds between the
        // session's event rounds, and reading the clock for each of ten thousand lines showed.
        if (options.yieldPerLine && (i - options.skipFirstLines) % kLinesPerYield == 0) {
            session.yieldToEventLoop();
        }
        const int number = static_cast<int>(i + 1);
        const StatsLine line = read(QStringView(lines[i]), number);
        // Asked after every line, so that what one line could not tell never reaches another.
        const QList<ClubNameNotToldApart> names = TakeClubNamesNotToldApart();
        switch (line.kind) {
            case StatsLine::Kind::Skip:
                break;
            case StatsLine::Kind::Refused:
                refused.append({name, number, line.reason});
                break;
            case StatsLine::Kind::Stop:
                report.fileNotLoaded(name, line.reason);
                return false;
            case StatsLine::Kind::Row:
                switch (const StatsRowWriter::Result result = writer.store(line.values)) {
                    case StatsRowWriter::Result::Stored:
                    case StatsRowWriter::Result::Replaced:
                        ++(result == StatsRowWriter::Result::Stored ? stored : replaced);
                        notToldApart.add(number, names);
                        if (options.stored) {
                            options.stored(line.values);
                        }
                        break;
                    case StatsRowWriter::Result::AlreadyStored:
                        if (!options.alreadyStoredReason.isEmpty()) {
                            refused.append({name, number, options.alreadyStoredReason});
                        }
                        break;
                    case StatsRowWriter::Result::Refused:
                        if (options.refusedRowReason) {
                            refused.append({name, number,
                                            options.refusedRowReason(line.values, writer.error())});
                            break;
                        }
                        report.fileNotLoaded(name,
                                             QStringLiteral("the database refused line %1 (%2)")
                                                 .arg(number)
                                                 .arg(writer.error()));
                        return false;
                }
                break;
        }
    }
    if (options.after && !options.after(&error)) {
        report.fileNotLoaded(name, error);
        return false;
    }
    unit.keep();
    writer.keepStored();
    for (const auto& row : refused) {
        report.rowRefused(row.file, row.line, row.reason);
    }
    notToldApart.report(report, name);
    report.addRowsStored(stored);
    report.addRowsReplaced(replaced);
    return true;
}

}  // namespace

bool loadStatsFile(StatsSession& session, const QString& path, StatsRowWriter& writer,
                   const StatsLineReader& read, const StatsFileOptions& options) {
    const QString name = platform::baseName(path);
    QString why;
    // One decoded text for the whole file: the readers take each line as a view into it.
    const std::optional<platform::TextLines> lines = platform::readTextLines(path, &why);
    if (!lines) {
        session.report().fileNotLoaded(name, why);
        return false;
    }
    return loadLines(session, name, *lines, writer, read, options);
}

bool loadStatsLines(StatsSession& session, const QString& name, const QStringList& lines,
                    StatsRowWriter& writer, const StatsLineReader& read,
                    const StatsFileOptions& options) {
    return loadLines(session, name, lines, writer, read, options);
}
