#include "client/files/SquadSheet.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "client/files/OrderformFile.h"
#include "client/files/TextHelpers.h"
#include "client/model/ClientModel.h"
#include "client/model/MarkerPositions.h"
#include "client/model/ProgramState.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/QuotedText.h"
#include "platform/TextFile.h"
#include "platform/text/Blanks.h"
#include "platform/text/KnownTexts.h"
#include "platform/text/Spans.h"

namespace {

// Thrown inside the parser only; ParseSquadSheet turns it into a SquadSheetError.
struct SheetFault {
    int line;
    QString reason;
};

const QStringView kNull = platform::kNullText;

// The sheet's lines with the number of the line last read.
class SheetCursor {
public:
    explicit SheetCursor(const platform::TextLines& lines) : lines_(lines) {}

    bool atEnd() const { return next_ >= lines_.size(); }
    int lineNumber() const { return static_cast<int>(next_); }

    // The next line; running out of lines is a fault that says what was still expected (a table
    // heading is `quoted`).
    QStringView next(QStringView expected, bool quoted = false) {
        if (atEnd()) {
            const QString what = expected.toString();
            fail(QStringLiteral("the sheet ends before %1")
                     .arg(quoted ? QStringLiteral("\"%1\"").arg(what) : what));
        }
        return lines_[next_++];
    }

    [[noreturn]] void fail(const QString& reason) const { throw SheetFault{lineNumber(), reason}; }

private:
    const platform::TextLines& lines_;
    qsizetype next_ = 0;
};

template <typename T>
T whole(const SheetCursor& cursor, QStringView text, QStringView what) {
    const auto value = platform::wholeNumber<T>(text);
    if (!value) {
        cursor.fail(QStringLiteral("%1 %2 is not a number")
                        .arg(what.toString(), platform::quoted(text.trimmed().toString())));
    }
    return *value;
}

template <typename T>
T wholeOrNull(const SheetCursor& cursor, QStringView text, QStringView what) {
    return text == kNull ? T{0} : whole<T>(cursor, text, what);
}

// The value between two markers of a header line; the start marker must be there.
QStringView cut(const SheetCursor& cursor, QStringView line, QStringView start, QStringView end) {
    const qsizetype at = IndexOfIgnoringCase(line, start);
    if (at < 0) {
        cursor.fail(QStringLiteral("\"%1\" is missing").arg(start.trimmed().toString()));
    }
    // Cut from the marker found, which is the first one there, rather than look for it again.
    return TextBetweenView(line.sliced(at), start, end);
}

template <typename T>
T cutWhole(const SheetCursor& cursor, QStringView line, QStringView start, QStringView end) {
    return whole<T>(cursor, cut(cursor, line, start, end), start.trimmed());
}

QString cutText(const SheetCursor& cursor, QStringView line, QStringView start, QStringView end) {
    return cut(cursor, line, start, end).trimmed().toString();
}

QString pending(QStringView value, const QString& no, const QString& yes) {
    if (value.isEmpty() || value.startsWith(u'N')) {
        return no;
    }
    if (value.startsWith(u'Y')) {
        return yes;
    }
    return value.toString();
}

void readHeader(SheetCursor& in, ClubRec& club) {
    const QStringView header = u"the end of the club's figures";
    club.Name = in.next(header).mid(32).toString();
    club.League = in.next(header).toString();

    const QStringView l3 = in.next(header);
    club.Colours = cutText(in, l3, u"CLUB COLOURS ", u"/");
    club.Credits = cutWhole<Integer>(in, l3, u"Number of credits = ", u"/");
    club.StampCredits = cutWhole<Integer>(in, l3, u"Stamp credits = ", {});

    const QStringView l4 = in.next(header);
    club.Stadium = cutText(in, l4, u"Stadium - ", u" Capacity");
    club.Capacity = cutWhole<Long>(in, l4, u" Capacity - ", u"Facilities");
    club.Facilities = cutWhole<Integer>(in, l4, u"Facilities - ", {});

    const QStringView l5 = in.next(header);
    club.SeasonTickets = cutWhole<Long>(in, l5, u"Season ticket holders - ", u" Potential crowd");
    club.PotentialCrowd = cutWhole<Long>(in, l5, u"Potential crowd - ", u" Crowd rating");
    club.CrowdRating = cutWhole<Integer>(in, l5, u"Crowd rating - ", {});

    const QStringView l6 = in.next(header);
    club.GamesPlayed = cutWhole<Integer>(in, l6, u"Games played - ", u" Average gate");
    const QStringView recent = u"Recent Performance average";
    club.AverageGate = TextBetweenView(l6, u" Average gate -", recent).trimmed() == kNull
                           ? 0
                           : cutWhole<Long>(in, l6, u" Average gate - ", recent);

    in.next(header);  // the main sponsor is not kept

    const QStringView l8 = in.next(header);
    club.CapacityPending =
        pending(cut(in, l8, u"Capacity upgrade pending? - ", u" Facility upgrade pending?"),
                QStringLiteral("No capacity increase this week"),
                QStringLiteral("Action capacity increase"));
    club.FacilityPending = pending(cut(in, l8, u"Facility upgrade pending? - ", {}),
                                   QStringLiteral("No facility increase this week"),
                                   QStringLiteral("Action facility increase"));

    const QString l9 = in.next(header).toString();
    if (l9.toUpper().contains(QStringLiteral("NO DEPARTMENT"))) {
        club.DeptUpgrade = QStringLiteral("No current department upgrade");
    } else {
        club.DeptUpgrade = TextBetween(l9, QStringLiteral(" - "), {}).trimmed() +
                           QStringLiteral(" wks until ") +
                           TextBetween(l9, QStringLiteral("until "), QStringLiteral(" coach")) +
                           QStringLiteral(" dept upgrade");
    }

    in.next(header);
    const QStringView l11 = in.next(header);
    club.GkCoachLevel = cutWhole<Integer>(in, l11, u"Goalkeeper coach - ", u" Defence coach");
    club.DefCoachLevel = cutWhole<Integer>(in, l11, u"Defence coach - ", u" Midfield coach");
    club.MidCoachLevel = cutWhole<Integer>(in, l11, u"Midfield coach - ", u" Attack coach");
    club.AttCoachLevel = cutWhole<Integer>(in, l11, u"Attack coach - ", {});

    const QStringView l12 = in.next(header);
    club.GroundsmanLevel = cutWhole<Integer>(in, l12, u"Groundsman - ", u" Physio");
    club.PhysioLevel = cutWhole<Integer>(in, l12, u"Physio - ", u" Scout");
    club.PhysioLeft = club.PhysioLevel;
    club.ScoutLevel = cutWhole<Integer>(in, l12, u"Scout - ", u" Marketing");
    club.MarketingLevel = cutWhole<Integer>(in, l12, u"Marketing - ", {});

    in.next(header);  // blend averages are not kept
    in.next(header);

    const QStringView l15 = in.next(header);
    club.WageBill = cutWhole<Long>(in, l15, u"Wage bill - ", u" Costs");
    club.Costs = cutWhole<Long>(in, l15, u"Costs - ", u" Gate Money");
    club.GateMoney = cutWhole<Long>(in, l15, u"Gate Money - ", u" Merchandise");
    club.Merchandise = cutWhole<Long>(in, l15, u"Merchandise - ", {});

    // The sheet sometimes prints the sponsorship with a doubled dash, which stands for the
    // marker's single one, not for a minus sign.
    QString l16 = in.next(header).toString();
    const qsizetype doubled = l16.indexOf(QStringLiteral(" --"));
    if (doubled >= 0) {
        l16.replace(doubled, 3, QStringLiteral(" - "));
    }
    club.Sponsorship = cutWhole<Long>(in, l16, u"Sponsorship - ", u" Sundries In");
    club.SundriesIn = cutWhole<Long>(in, l16, u" Sundries In - ", u"Sundries Out");
    club.SundriesOut = cutWhole<Long>(in, l16, u"Sundries Out - ", {});

    const QStringView l17 = in.next(header);
    club.MoneyBet = cutWhole<Long>(in, l17, u"Money bet - ", u" Betting winnings");
    club.BettingWinnings = cutWhole<Long>(in, l17, u"Betting winnings - ", u" Transfers recouped");
    club.TransfersRecouped = cutWhole<Long>(in, l17, u"Transfers recouped - ", u" Transfers spent");
    club.TransfersSpent = cutWhole<Long>(in, l17, u"Transfers spent - ", {});

    const QStringView l18 = in.next(header);
    club.Balance = cutWhole<Long>(in, l18, u"BALANCE - ", u" PLEASE NOTE");

    for (int i = 19; i <= 27; ++i) {
        in.next(header);
    }
}

// The blank-separated values of a row as views into it; one row's storage serves the next.
class RowValues {
public:
    void split(QStringView text) {
        platform::fieldtext::splitAtBlanks({text.utf16(), text.size()}, values_);
    }

    qsizetype size() const { return static_cast<qsizetype>(values_.size()); }
    QStringView operator[](qsizetype k) const {
        const auto& value = values_[static_cast<std::size_t>(k)];
        return QStringView(value.data, value.size);
    }

private:
    std::vector<platform::fieldtext::Span<char16_t>> values_;
};

// The values of a row from a column on, into `values`; at least `count` of them.
const RowValues& rowValues(const SheetCursor& in, RowValues& values, QStringView text,
                           qsizetype count) {
    values.split(text);
    if (values.size() < count) {
        in.fail(QStringLiteral("the row has %1 values where %2 are needed")
                    .arg(values.size())
                    .arg(count));
    }
    return values;
}

// Reads one table up to the line `isEnd` takes for its heading: blank lines are passed over,
// every other line is the next row. Returns the number of rows.
template <typename IsEnd, typename Row>
int readTable(SheetCursor& in, QStringView heading, IsEnd isEnd, Row row) {
    int rows = 0;
    for (;;) {
        const QStringView line = in.next(heading, true);
        if (isEnd(line)) {
            return rows;
        }
        if (line.trimmed().isEmpty()) {
            continue;
        }
        row(line, ++rows);
    }
}

// The end test of a table whose heading line is the heading with blanks around it.
auto headingLine(QStringView heading) {
    return [heading](QStringView line) { return line.trimmed() == heading; };
}

// The end test of a table whose heading line starts with the heading.
auto headingStart(QStringView heading) {
    return [heading](QStringView line) { return line.left(heading.size()) == heading; };
}

void skipLines(SheetCursor& in, int count, QStringView expected, bool quoted = true) {
    for (int i = 0; i < count; ++i) {
        in.next(expected, quoted);
    }
}

using SheetTexts = platform::fieldtext::KnownTexts<char16_t, platform::fieldtext::Utf16>;

// Nationalities, positions, listings, caps and special skills repeat from player to player and
// from club to club: each is made once, in `shared`.
void readSquad(SheetCursor& in, ClubRec& club, SheetTexts& shared) {
    const auto kept = [&shared](QStringView value) {
        return shared.text({value.utf16(), value.size()});
    };
    RowValues values;  // the row being read
    const QStringView other = u"OTHER SQUAD DETAILS";
    readTable(in, other, headingLine(other), [&](QStringView line, int) {
        PlayerRec p;
        p.Name = line.left(20).trimmed().toString();
        const QStringView rest = line.mid(28).trimmed();
        p.Nationality = kept(rest.left(13).trimmed());
        const RowValues& v = rowValues(in, values, rest.mid(14), 18);
        p.Position = kept(v[0]);
        static const QStringView names[] = {u"age", u"PA", u"CO", u"TA", u"RU", u"SH",
                                            u"DR",  u"DF", u"OF", u"FL", u"ST", u"CR",
                                            u"SK",  u"RS", u"TS", u"SU", u"INJ"};
        Integer* fields[] = {&p.Age, &p.PA, &p.CO, &p.TA, &p.RU, &p.SH, &p.DR, &p.DF, &p.OF,
                             &p.FL,  &p.ST, &p.CR, &p.SK, &p.RS, &p.TS, &p.SU, &p.INJ};
        for (int i = 0; i < 17; ++i) {
            *fields[i] = whole<Integer>(in, v[i + 1], names[i]);
        }
        club.Players.push_back(std::move(p));
    });
    if (club.Players.empty()) {
        in.fail(QStringLiteral("the squad has no players"));
    }

    // The k-th row of every further table belongs to player k.
    auto player = [&](int number) -> PlayerRec& {
        if (number > club.playerCount()) {
            in.fail(QStringLiteral("the table has more rows than the squad has players"));
        }
        return club.player(number);
    };

    const QStringView contract = u"CONTRACT AND STATUS DETAILS";
    skipLines(in, 7, contract);
    readTable(in, contract, headingLine(contract), [&](QStringView line, int number) {
        PlayerRec& p = player(number);
        const RowValues& v = rowValues(in, values, line.mid(26), 12);
        p.Bookings = whole<Integer>(in, v[0], u"bookings");
        p.SendingsOff = whole<Integer>(in, v[1], u"sendings off");
        p.BookTally = whole<Integer>(in, v[2], u"booking tally");
        p.Listed = kept(v[3]);
        p.CurrentInternational = kept(v[4]);
        p.LastIntShirt = whole<Integer>(in, v[5], u"international shirt");
        p.Sign = whole<Integer>(in, v[6], u"signing figure");
        p.TLFigure = whole<Integer>(in, v[7], u"transfer-list figure");
        p.Aggression = whole<Integer>(in, v[8], u"aggression");
        p.SeasonPerf = wholeOrNull<Integer>(in, v[9], u"season performance");
        p.Goals = whole<Integer>(in, v[10], u"goals");
        // The value is read up to its first digit grouping separator.
        QStringView value = v[11];
        const qsizetype comma = value.indexOf(u',');
        if (comma >= 0) {
            value.truncate(comma);
        }
        const auto parsed = platform::leadingNumber<Long>(value);
        if (!parsed) {
            in.fail(
                QStringLiteral("value %1 is not a number").arg(platform::quoted(v[11].toString())));
        }
        p.Value = *parsed;
    });

    const QStringView performances =
        u"PERFORMANCES FOR THE LAST FIVE MATCHES (#NULL# denotes did not play)";
    skipLines(in, 2, performances);
    readTable(in, performances, headingLine(performances), [&](QStringView line, int number) {
        PlayerRec& p = player(number);
        const RowValues& v = rowValues(in, values, line.mid(26), 4);
        p.ContractMonths = whole<Integer>(in, v[0], u"contract");
        p.Wages = wholeOrNull<Long>(in, v[1], u"wages");
        p.LoanWeeks = whole<Integer>(in, v[2], u"loan weeks");
        // Four values end in the weeks in the reserves; otherwise the fourth value is the
        // first word of the loaning club's name. A one-word club name is a name too.
        const auto reserve = platform::wholeNumber<Integer>(v[3]);
        if (v.size() == 4 && reserve) {
            p.ReserveWeeks = *reserve;
        } else {
            p.LoaningClub = v[3].toString();
        }
    });

    const QStringView career = u"CAREER RECORDS";
    skipLines(in, 3, career);
    readTable(in, career, headingLine(career), [&](QStringView line, int number) {
        PlayerRec& p = player(number);
        const RowValues& v = rowValues(in, values, line.mid(29), 7);
        for (int i = 0; i < 5; ++i) {
            p.LastPerfs[static_cast<std::size_t>(i)] =
                wholeOrNull<Integer>(in, v[i], u"performance");
        }
        p.Potential = whole<Long>(in, v[5], u"potential");
        p.SpecialSkill = kept(v[6]);
    });

    const QStringView portrait = u"PORTRAIT FEATURES";
    skipLines(in, 2, portrait);
    readTable(in, portrait, headingStart(portrait), [&](QStringView line, int number) {
        PlayerRec& p = player(number);
        const RowValues& v = rowValues(in, values, line.mid(46), 6);
        p.CareerApps = wholeOrNull<Integer>(in, v[0], u"career appearances");
        p.CareerGoals = wholeOrNull<Integer>(in, v[1], u"career goals");
        p.CareerPerf = wholeOrNull<Integer>(in, v[2], u"career performance");
        p.InterCaps = wholeOrNull<Integer>(in, v[3], u"international caps");
        p.InterGoals = wholeOrNull<Integer>(in, v[4], u"international goals");
        p.LastShirt = whole<Integer>(in, v[5], u"last shirt");
    });

    const QStringView stars = u"*****";
    skipLines(in, 2, u"the \"*****\" line", false);
    readTable(in, stars, headingStart(stars), [&](QStringView line, int number) {
        PlayerRec& p = player(number);
        const RowValues& v = rowValues(in, values, line.mid(46), 8);
        for (int i = 0; i < 8; ++i) {
            p.PortraitParts[static_cast<std::size_t>(i)] = whole<Long>(in, v[i], u"portrait part");
        }
    });
}

bool isFixtureLine(QStringView line) {
    if (line.isEmpty()) {
        return false;
    }
    const QStringView head = line.left(10);
    return head != u"This team'" && head != u"If a club " && head != u"Resurrecti" &&
           head != u"Capacity a" && line.left(9) != u"SCHEDULED";
}

void readFixtures(SheetCursor& in, ClubRec& club) {
    const QStringView heading = u"SCHEDULED MATCHES FOR NEXT WEEK";
    while (in.next(heading, true) != heading) {
    }
    while (!in.atEnd()) {
        const QStringView view = in.next({});
        if (!isFixtureLine(view)) {
            continue;
        }
        const QString line = view.toString();
        if (club.Fixtures.size() >= static_cast<std::size_t>(std::numeric_limits<Integer>::max())) {
            in.fail(QStringLiteral("the sheet lists too many fixtures"));
        }
        FixtureRec fixture;
        fixture.Venue = line.left(1).toUpper();
        fixture.Opponent =
            TextBetween(line, QStringLiteral(" versus "), QStringLiteral(" in the "));
        fixture.Competition = TextBetween(line, QStringLiteral(" in the "), {});
        club.Fixtures.push_back(fixture);
    }
    club.FixtureCount = static_cast<Integer>(club.Fixtures.size());
}

// `shared` keeps the repeated values of every sheet read with it.
std::optional<ParsedSquadSheet> parseSquadSheet(const platform::TextLines& lines,
                                                const QString& code, SquadSheetError* error,
                                                SheetTexts& shared) {
    SheetCursor in(lines);
    ParsedSquadSheet sheet;
    sheet.club.Code = code;
    try {
        readHeader(in, sheet.club);
        readSquad(in, sheet.club, shared);
        const QStringView turnLine = lines[in.lineNumber() - 1];
        sheet.turnId = (turnLine.size() > 22 ? turnLine.right(22) : turnLine).toString();
        readFixtures(in, sheet.club);
    } catch (const SheetFault& fault) {
        if (error) {
            *error = SquadSheetError{fault.line, fault.reason};
        }
        return std::nullopt;
    }
    return sheet;
}

}  // namespace

std::optional<ParsedSquadSheet> ParseSquadSheet(const platform::TextLines& lines,
                                                const QString& code, SquadSheetError* error) {
    SheetTexts shared(platform::fieldtext::Utf16{});
    return parseSquadSheet(lines, code, error, shared);
}

std::optional<ParsedSquadSheet> ParseSquadSheet(const QStringList& lines, const QString& code,
                                                SquadSheetError* error) {
    return ParseSquadSheet(platform::TextLines(lines), code, error);
}

void SetDefaultPitchPositions(ClubRec& club) {
    for (FixtureRec& fixture : club.Fixtures) {
        for (int s = 2; s <= 11; ++s) {
            const QPoint at = PlayerPicPosition(s - 1);
            fixture.slot(s).X1 = at.x();
            fixture.slot(s).Y1 = at.y();
        }
    }
}

QString SquadSheetClubCode(const QString& fileName) {
    return TextBetween(fileName, {}, QStringLiteral("squ"));
}

bool IsSquadSheetName(const QString& fileName) {
    const QString upper = fileName.toUpper();
    if (!upper.endsWith(QLatin1String(".TXT"))) {
        return false;
    }
    const QString code = SquadSheetClubCode(upper);
    return !code.isEmpty() && upper.chopped(4) == (code + QLatin1String("SQUAD")).left(8);
}

bool IsListedAsSquadSheet(const QString& fileName) {
    // As the listing's pattern "*sq*.txt" takes a name.
    return fileName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) &&
           fileName.chopped(4).contains(QLatin1String("sq"), Qt::CaseInsensitive) &&
           !IsNeverASquadSheet(fileName);
}

bool IsNeverASquadSheet(const QString& fileName) {
    const QString upper = fileName.toUpper();
    return upper.contains(u'#') || upper == u"CLUBSQUA.TXT" || upper == u"SQUADREP.TXT";
}

namespace {

// Where and why a sheet could not be read, as the boxes say it after "could not be read".
QString whereAndWhy(const SquadSheetError& error) {
    return (error.line > 0 ? QStringLiteral(" at line %1: ").arg(error.line)
                           : QStringLiteral(": ")) +
           error.reason;
}

void reportUnreadableSheet(const QString& path, const SquadSheetError& error) {
    clientModel().prompter().ask(
        QStringLiteral("The squad sheet %1 could not be read%2.\r\n\r\n"
                       "This club has not been loaded; the other clubs are.")
            .arg(platform::quoted(platform::baseName(path)), whereAndWhy(error)),
        platform::Buttons::Ok, platform::Icon::Warning, QStringLiteral("Squad sheet not loaded"));
}

// Files of Squadsheets that the load passed over as no squad sheets: a game master's archive
// may carry a list or a note beside the sheets, and nothing of a club is lost with it.
void reportNotSheets(const QList<SquadSheetNotLoaded>& files) {
    QStringList lines;
    for (const SquadSheetNotLoaded& file : files) {
        lines.append(QStringLiteral("- ") + platform::quoted(file.file) + QStringLiteral(": ") +
                     file.reason);
    }
    clientModel().prompter().ask(
        NotSquadSheetsText(lines), platform::Buttons::Ok, platform::Icon::Information,
        files.size() == 1 ? QStringLiteral("File not loaded") : QStringLiteral("Files not loaded"));
}

// The squad sheets of `folder` in the order they are loaded. The match reports and weekly files
// an archive may put beside them are never read as sheets, whatever their names hold.
QStringList squadSheetFiles(const QString& folder) {
    QStringList sheets = platform::listFiles(folder, QStringLiteral("*.txt"));
    sheets.removeIf(
        [](const QString& path) { return !IsListedAsSquadSheet(platform::baseName(path)); });
    return sheets;
}

// One file of a folder's squad sheets as read: its lines and the sheet they give, or why they
// give none.
struct SheetRead {
    std::optional<platform::TextLines> lines;
    std::optional<ParsedSquadSheet> sheet;
    SquadSheetError error;
};

// A file as the system knows it apart from its name, which a rename keeps: a file of another
// identity, or one written since, is not the same file.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return std::nullopt;
    }
    return FileIdentity{st.st_dev, st.st_ino, st.st_size,
                        qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

SheetRead readSheet(const QString& path, SheetTexts& shared) {
    SheetRead read;
    read.lines = platform::readTextLines(path, &read.error.reason);
    if (read.lines) {
        read.sheet = parseSquadSheet(*read.lines, SquadSheetClubCode(platform::baseName(path)),
                                     &read.error, shared);
    }
    return read;
}

}  // namespace

struct CheckedSquadSheets::Sheet {
    FileIdentity identity;
    SheetRead read;
};

CheckedSquadSheets::CheckedSquadSheets() = default;
CheckedSquadSheets::~CheckedSquadSheets() = default;
CheckedSquadSheets::CheckedSquadSheets(CheckedSquadSheets&&) noexcept = default;
CheckedSquadSheets& CheckedSquadSheets::operator=(CheckedSquadSheets&&) noexcept = default;

namespace {

// The squad sheets of a folder, in the order the load takes them, each read and parsed at most
// once however many of the load's rules ask about it. The sheets share their repeated values,
// each made once.
class SheetFolder {
public:
    // `read` holds sheets read before, taken as read where they are still the same files.
    explicit SheetFolder(const QString& folder, CheckedSquadSheets* read = nullptr)
        : paths_(squadSheetFiles(folder)),
          reads_(static_cast<std::size_t>(paths_.size())),
          identities_(static_cast<std::size_t>(paths_.size())),
          readBefore_(read) {}

    qsizetype size() const { return paths_.size(); }
    const QString& path(qsizetype i) const { return paths_[i]; }
    QString file(qsizetype i) const { return platform::baseName(paths_[i]); }

    SheetRead& read(qsizetype i) {
        std::optional<SheetRead>& read = reads_[static_cast<std::size_t>(i)];
        if (!read) {
            read = readFile(i);
        }
        return *read;
    }

    // A file that cannot be read and whose name is no squad sheet's is not a club's sheet: the
    // load passes over it and loses no club by it.
    bool notASheet(qsizetype i) { return !read(i).sheet && !IsSquadSheetName(file(i)); }

    // Every sheet read, with what tells that it is still the same file.
    CheckedSquadSheets handOn() {
        CheckedSquadSheets sheets;
        for (std::size_t i = 0; i < reads_.size(); ++i) {
            if (reads_[i] && identities_[i]) {
                sheets.sheets.push_back({*identities_[i], std::move(*reads_[i])});
                reads_[i].reset();
            }
        }
        return sheets;
    }

private:
    SheetRead readFile(qsizetype i) {
        if (!readBefore_) {
            return readSheet(paths_[i], shared_);
        }
        const std::optional<FileIdentity>& identity = identities_[static_cast<std::size_t>(i)] =
            identityOf(paths_[i]);
        std::vector<CheckedSquadSheets::Sheet>& before = readBefore_->sheets;
        const auto same =
            std::find_if(before.begin(), before.end(), [&](const CheckedSquadSheets::Sheet& k) {
                return identity && k.identity == *identity;
            });
        if (same == before.end()) {
            return readSheet(paths_[i], shared_);
        }
        SheetRead read = std::move(same->read);
        before.erase(same);
        return read;
    }

    QStringList paths_;
    std::vector<std::optional<SheetRead>> reads_;
    std::vector<std::optional<FileIdentity>> identities_;
    CheckedSquadSheets* readBefore_;
    SheetTexts shared_{platform::fieldtext::Utf16{}};
};

// The sheets of `sheets` (by their place in it) whose club codes are the same but for letter
// case, in groups of two or more, each in the order of `sheets`. The club's files are found
// without regard to case, so every sheet of a group would read and write the first one's
// orderform, history and pictures.
std::vector<std::vector<qsizetype>> sharedCodeGroups(const SheetFolder& sheets) {
    std::vector<std::vector<qsizetype>> groups;
    QHash<QString, std::size_t> groupOfCode;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const QString code = ClubCodeKey(SquadSheetClubCode(sheets.file(i)));
        auto at = groupOfCode.find(code);
        if (at == groupOfCode.end()) {
            at = groupOfCode.insert(code, groups.size());
            groups.emplace_back();
        }
        groups[*at].push_back(i);
    }
    std::erase_if(groups, [](const std::vector<qsizetype>& group) { return group.size() < 2; });
    return groups;
}

// What the load makes of the sheets of one club code in a listing.
struct SheetsOfOneCode {
    std::vector<std::vector<qsizetype>> groups;  // as sharedCodeGroups gives them, but for files
                                                 // that are no sheets
    std::vector<bool> manyClubs;  // of each group: its sheets name more than one club
    // Of each sheet, by its place in the listing: the club it names when it is in a group and can
    // be read.
    std::vector<std::optional<QString>> names;
    std::vector<bool> leftOut;  // of each sheet: the load passes over it
};

// Only the sheets that share a code are read here: a folder without such sheets costs a listing.
// Of a group whose sheets name one club the first is loaded: the listing decides, not which sheet
// can be read, or a second sheet would read the first's orderform. A group whose sheets name more
// than one club gives no sheet that is surely the club's whose orderform they share, so none is
// loaded: whichever came first would take over the other club's orders. A file of the code that
// is no sheet at all has no say.
SheetsOfOneCode sheetsOfOneCode(SheetFolder& sheets) {
    SheetsOfOneCode found;
    found.names.resize(static_cast<std::size_t>(sheets.size()));
    found.leftOut.assign(static_cast<std::size_t>(sheets.size()), false);
    for (const std::vector<qsizetype>& listed : sharedCodeGroups(sheets)) {
        std::vector<qsizetype> group;
        QSet<QString> clubs;
        for (const qsizetype i : listed) {
            if (sheets.notASheet(i)) {
                continue;
            }
            group.push_back(i);
            if (const std::optional<ParsedSquadSheet>& sheet = sheets.read(i).sheet) {
                const QString name = sheet->club.Name.trimmed();
                found.names[static_cast<std::size_t>(i)] = name;
                clubs.insert(name);
            }
        }
        if (group.size() < 2) {
            continue;
        }
        const bool many = clubs.size() > 1;
        for (std::size_t k = many ? 0 : 1; k < group.size(); ++k) {
            found.leftOut[static_cast<std::size_t>(group[k])] = true;
        }
        found.manyClubs.push_back(many);
        found.groups.push_back(std::move(group));
    }
    return found;
}

// Names the groups of sheets of one club code and what the load made of each sheet.
void reportSharedCodes(const SheetFolder& sheets, const SheetsOfOneCode& found) {
    // However many sheets there are, the box stays a box: a few groups and sheets are named, the
    // rest counted.
    constexpr std::size_t kGroupsNamed = 3;
    constexpr std::size_t kSheetsNamed = 4;
    const QString crLf = QStringLiteral("\r\n");
    const auto more = [](std::size_t count, const char* one, const char* many) {
        return QStringLiteral("and %1 more %2")
            .arg(count)
            .arg(QLatin1String(count == 1 ? one : many));
    };
    const std::vector<bool>& manyClubs = found.manyClubs;
    QString text = QStringLiteral(
        "These squad sheets give one club code, the same or alike but for capital letters, so "
        "their clubs would share one orderform, history and picture file.");
    // Each rule is stated only where a group follows it.
    if (std::find(manyClubs.begin(), manyClubs.end(), false) != manyClubs.end()) {
        text += QStringLiteral(
            " Of a group whose sheets name one club, only the first sheet is loaded, when it can "
            "be read; nothing is saved or sent from the others.");
    }
    if (std::find(manyClubs.begin(), manyClubs.end(), true) != manyClubs.end()) {
        text += QStringLiteral(
            " Of a group whose sheets name more than one club, none is loaded, and nothing is "
            "saved or sent from any of them, until the sheets that are not this week's are "
            "removed; \"Send Orderform\" sends the orderform saved before under the code, if "
            "there is one, as it stands.");
    }
    for (std::size_t g = 0; g < found.groups.size() && g < kGroupsNamed; ++g) {
        const std::vector<qsizetype>& group = found.groups[g];
        text += crLf;
        for (std::size_t k = 0; k < group.size() && k < kSheetsNamed; ++k) {
            const QString file = sheets.file(group[k]);
            const std::optional<QString>& name = found.names[static_cast<std::size_t>(group[k])];
            text += crLf +
                    (!name ? QStringLiteral("Not loaded, cannot be read: ")
                     : found.leftOut[static_cast<std::size_t>(group[k])]
                         ? QStringLiteral("Not loaded: ")
                         : QStringLiteral("Loaded: ")) +
                    platform::quoted(file) +
                    (name ? QStringLiteral(", ") + platform::quoted(*name) : QString()) +
                    QStringLiteral(", code ") + platform::quoted(SquadSheetClubCode(file));
        }
        if (group.size() > kSheetsNamed) {
            text += crLf + more(group.size() - kSheetsNamed, "sheet of this code, not loaded",
                                "sheets of this code, not loaded");
        }
        if (manyClubs[g]) {
            text += crLf + QStringLiteral(
                               "No sheet of this code is loaded: they name more than "
                               "one club.");
        }
    }
    if (found.groups.size() > kGroupsNamed) {
        const std::size_t counted = found.groups.size() - kGroupsNamed;
        const auto many = static_cast<std::size_t>(
            std::count(manyClubs.begin() + kGroupsNamed, manyClubs.end(), true));
        text += crLf + crLf + more(counted, "group like these", "groups like these");
        if (many > 0) {
            text += counted == 1
                        ? QStringLiteral(", naming more than one club")
                        : QStringLiteral(", %1 of them naming more than one club").arg(many);
        }
    }
    text += crLf + crLf +
            QStringLiteral(
                "Ask the game master which sheet is this week's for the club, and "
                "remove the others from the folder Squadsheets.");
    clientModel().prompter().ask(text, platform::Buttons::Ok, platform::Icon::Warning,
                                 QStringLiteral("Squad sheets share a club code"));
}

// The sheets the load reads, as places in `sheets`, in its order.
std::vector<qsizetype> sheetsReadByTheLoad(SheetFolder& sheets) {
    const std::vector<bool> leftOut = sheetsOfOneCode(sheets).leftOut;
    std::vector<qsizetype> read;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        if (!leftOut[static_cast<std::size_t>(i)]) {
            read.push_back(i);
        }
    }
    return read;
}

// Makes the club of a sheet that was read one of the managed clubs: its lines kept for the
// week's report scan, its saved orderform read back. `orderformPath` gives the path of the club's
// orderform, asked for once the sheet is read.
template <typename OrderformPath>
void addClub(const QString& path, SheetRead& read, OrderformPath orderformPath) {
    weeklyData().SheetsRead.insert(path, std::move(*read.lines));
    ProgramState& s = state();
    if (s.TurnId.isEmpty()) {
        s.TurnId = read.sheet->turnId;
    }
    ClubRec& club = read.sheet->club;
    const QString orderform = orderformPath();
    // Read at once rather than tested first: only a form that cannot be read is asked about,
    // and one that is there but unreadable leaves the fixtures as the sheet gave them, as the
    // test before reading did.
    if (!ReadOrderform(club, orderform) && !FileExists(orderform)) {
        SetDefaultPitchPositions(club);
    }
    s.ManagedClubs.push_back(std::move(club));
}

}  // namespace

QString ClubCodeKey(const QString& code) {
    return code.toCaseFolded();
}

QString ClubNameKey(const QString& name) {
    const QString trimmed = name.trimmed();
    QString key;
    key.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        if (c != u' ' || !key.endsWith(u' ')) {
            key += c;
        }
    }
    return key.toCaseFolded();
}

QString NotSquadSheetsText(const QStringList& lines) {
    return (lines.size() == 1
                ? QStringLiteral("This file of the folder Squadsheets is not a squad sheet, and "
                                 "no club has been loaded from it:\r\n")
                : QStringLiteral("These files of the folder Squadsheets are not squad sheets, "
                                 "and no club has been loaded from them:\r\n")) +
           platform::firstFew(lines, 10, QStringLiteral("\r\n"));
}

SquadSheetsReadAhead::SquadSheetsReadAhead() : reader_([this] { readWhatIsWritten(); }) {}

SquadSheetsReadAhead::~SquadSheetsReadAhead() {
    finish();
}

void SquadSheetsReadAhead::written(const QString& path) {
    const QString name = platform::baseName(path);
    if (!IsListedAsSquadSheet(name)) {
        return;
    }
    // The reader is woken for a few sheets at a time: waking it for each would cost the
    // unpacking more than the reading saves.
    constexpr qsizetype kSheetsOfAWake = 8;
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        waiting_.append(path);
        wake = waiting_.size() >= kSheetsOfAWake;
    }
    if (wake) {
        changed_.notify_one();
    }
}

CheckedSquadSheets SquadSheetsReadAhead::finish() {
    {
        const std::lock_guard lock(mutex_);
        if (finishing_) {
            return {};
        }
        finishing_ = true;
    }
    changed_.notify_one();
    reader_.join();
    return std::move(read_);
}

void SquadSheetsReadAhead::readWhatIsWritten() {
    SheetTexts shared(platform::fieldtext::Utf16{});
    for (;;) {
        QStringList paths;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return finishing_ || !waiting_.isEmpty(); });
            if (waiting_.isEmpty()) {
                break;
            }
            paths.swap(waiting_);
        }
        for (const QString& path : paths) {
            if (const std::optional<FileIdentity> identity = identityOf(path)) {
                read_.sheets.push_back({*identity, readSheet(path, shared)});
            }
        }
    }
}

QStringList SquadSheetsLeftOut(const QString& folder) {
    SheetFolder sheets(folder);
    const std::vector<bool> leftOut = sheetsOfOneCode(sheets).leftOut;
    QStringList names;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        if (leftOut[static_cast<std::size_t>(i)]) {
            names.append(sheets.file(i));
        }
    }
    return names;
}

QList<SquadSheetClub> SquadSheetsClubs(const QString& folder) {
    SheetFolder sheets(folder);
    QList<SquadSheetClub> clubs;
    for (const qsizetype i : sheetsReadByTheLoad(sheets)) {
        if (const std::optional<ParsedSquadSheet>& sheet = sheets.read(i).sheet) {
            clubs.append({SquadSheetClubCode(sheets.file(i)), sheet->club.Name.trimmed()});
        }
    }
    return clubs;
}

QString SquadSheetsTurnId(const QString& folder) {
    SheetFolder sheets(folder);
    for (const qsizetype i : sheetsReadByTheLoad(sheets)) {
        if (const std::optional<ParsedSquadSheet>& sheet = sheets.read(i).sheet) {
            return sheet->turnId;
        }
    }
    return QString();
}

SquadSheetsCheck CheckSquadSheets(const QString& folder, CheckedSquadSheets readAhead) {
    SquadSheetsCheck check;
    SheetFolder sheets(folder, &readAhead);
    const SheetsOfOneCode ofOneCode = sheetsOfOneCode(sheets);
    std::vector<bool> ofManyClubs(static_cast<std::size_t>(sheets.size()), false);
    for (std::size_t g = 0; g < ofOneCode.groups.size(); ++g) {
        for (const qsizetype i : ofOneCode.groups[g]) {
            ofManyClubs[static_cast<std::size_t>(i)] = ofOneCode.manyClubs[g];
        }
    }
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QString file = sheets.file(i);
        const QString code = SquadSheetClubCode(file);
        if (ofManyClubs[at]) {
            const std::optional<QString>& name = ofOneCode.names[at];
            check.notLoaded.append(
                {file, name ? QStringLiteral("it names the club %1, and another squad sheet of "
                                             "the club code %2 names another club")
                                  .arg(platform::quoted(*name), platform::quoted(code))
                            : QStringLiteral("it cannot be read, and the other squad sheets of "
                                             "the club code %1 name more than one club")
                                  .arg(platform::quoted(code))});
            continue;
        }
        const SheetRead& read = sheets.read(i);
        if (read.sheet) {
            // A sheet passed over for the first of its code still tells which week the archive
            // holds.
            check.turns.append({file, read.sheet->turnId});
            if (!ofOneCode.leftOut[at] && check.turnId.isEmpty()) {
                check.turnId = read.sheet->turnId;
            }
        } else if (ofOneCode.leftOut[at]) {
            continue;  // its club is loaded from the first sheet of its code
        } else {
            (sheets.notASheet(i) ? check.notSheets : check.notLoaded)
                .append({file, QStringLiteral("it could not be read") + whereAndWhy(read.error)});
        }
    }
    check.sheets = sheets.handOn();
    return check;
}

int LoadSquadSheets(NotSheets notSheets) {
    int loaded = 0;
    CheckedSquadSheets& checked = weeklyData().SheetsChecked;
    SheetFolder sheets(platform::programPath(QStringLiteral("Squadsheets")), &checked);
    const SheetsOfOneCode ofOneCode = sheetsOfOneCode(sheets);
    // Each club's orderform is found as OrderformPath finds it, its folder found once for all
    // (nothing is written there while the sheets are read).
    platform::FolderNames orderforms(platform::programPath(QStringLiteral("Orderform")));
    QList<SquadSheetNotLoaded> passedOver;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        if (ofOneCode.leftOut[static_cast<std::size_t>(i)]) {
            continue;
        }
        SheetRead& read = sheets.read(i);
        if (!read.sheet) {
            if (sheets.notASheet(i)) {
                passedOver.append({sheets.file(i), QStringLiteral("it could not be read") +
                                                       whereAndWhy(read.error)});
            } else {
                reportUnreadableSheet(sheets.path(i), read.error);
            }
            continue;
        }
        const QString code = read.sheet->club.Code;
        addClub(sheets.path(i), read,
                [&] { return orderforms.resolve(code + QStringLiteral(".txt")); });
        ++loaded;
    }
    checked = {};  // those the load did not take are of no use to a later one
    if (!ofOneCode.groups.empty()) {
        reportSharedCodes(sheets, ofOneCode);
    }
    if (!passedOver.isEmpty() && notSheets == NotSheets::Named) {
        reportNotSheets(passedOver);
    }
    emit clientModel().clubsLoaded();
    return loaded;
}
