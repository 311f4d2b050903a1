/*
 * Parses a club's squad sheet, a list of text lines, into a ClubRec. It reads a fixed 27-line
 * header of club figures, then the squad table, then five further tables whose k-th row belongs to
 * the k-th squad player, then the fixture list after the scheduled-matches heading. SheetCursor
 * walks the lines, and any problem throws SheetFault with the line number reached. ParseSquadSheet
 * catches it and returns no sheet plus a SquadSheetError. ReadSquadSheet adds file reading, keeps
 * the lines in weeklyData().SheetsRead for the weekly report scan, sets orders or default pitch
 * positions, and appends the club to ManagedClubs. LoadSquadSheets runs it for every matching file
 * and then emits clubsLoaded.
 */
#include "client/loading/SquadSheet.h"

#include <functional>
#include <limits>

#include "client/fixtures/PitchMarkers.h"
#include "client/loading/model/ClientModel.h"
#include "client/loading/model/ProgramState.h"
#include "client/orders/OrderformFile.h"
#include "client/orders/TextHelpers.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/TextFile.h"

namespace {

// Thrown inside the parser only; ParseSquadSheet turns it into a SquadSheetError.
struct SheetFault {
    // The cursor's lineNumber() at the moment of the fault. This is 0 before any line is read, and
    // reportUnreadableSheet leaves the line out in that case.
    int line;
    QString reason;
};

// A cell that equals this text exactly (untrimmed) is read as 0 by wholeOrNull and by the
// average-gate check.
const QString kNull = QString::fromUtf16(platform::kNullText);

// The sheet's lines with the number of the line last read.
class SheetCursor {
public:
    // Only a reference to the list is kept, so the QStringList must outlive the cursor.
    explicit SheetCursor(const QStringList& lines) : lines_(lines) {}

    bool atEnd() const { return next_ >= lines_.size(); }
    // next_ has already moved past the line last read, so this is that line's 1-based number. For
    // example, after the first next() it is 1.
    int lineNumber() const { return static_cast<int>(next_); }

    // The next line; running out of lines is a fault that says what was still expected.
    const QString& next(const QString& expected) {
        if (atEnd()) {
            throw SheetFault{lineNumber(),
                             QStringLiteral("the sheet ends before %1").arg(expected)};
        }
        // The reference points into the caller's list, not into a copy.
        return lines_[next_++];
    }

    // Marked [[noreturn]], so helpers such as whole() need no value after calling it.
    [[noreturn]] void fail(const QString& reason) const { throw SheetFault{lineNumber(), reason}; }

private:
    const QStringList& lines_;
    qsizetype next_ = 0;
};

template <typename T>
T whole(const SheetCursor& cursor, const QString& text, const QString& what) {
    // An empty result fails the parse. The message names the field and shows the trimmed text,
    // e.g. "age \"x1\" is not a number".
    const auto value = platform::wholeNumber<T>(text);
    if (!value) {
        cursor.fail(QStringLiteral("%1 \"%2\" is not a number").arg(what, text.trimmed()));
    }
    return *value;
}

template <typename T>
T wholeOrNull(const SheetCursor& cursor, const QString& text, const QString& what) {
    // The null marker gives 0. Any other text, including blanks, must parse as a number or the
    // parse fails.
    return text == kNull ? T{0} : whole<T>(cursor, text, what);
}

// The value between two markers of a header line; the start marker must be there.
QString cut(const SheetCursor& cursor, const QString& line, const QString& start,
            const QString& end) {
    // The presence check ignores case. An empty end marker is passed for the last value on a line.
    if (!line.contains(start, Qt::CaseInsensitive)) {
        cursor.fail(QStringLiteral("\"%1\" is missing").arg(start.trimmed()));
    }
    return TextBetween(line, start, end);
}

template <typename T>
T cutWhole(const SheetCursor& cursor, const QString& line, const QString& start,
           const QString& end) {
    // The error names the trimmed start marker, e.g. "Facilities -", as the field.
    return whole<T>(cursor, cut(cursor, line, start, end), start.trimmed());
}

// Turns a pending flag into order text. Empty text or a leading 'N' gives `no`, and a leading 'Y'
// gives `yes`. Both tests are case-sensitive, so "no" is returned unchanged.
QString pending(const QString& value, const QString& no, const QString& yes) {
    if (value.isEmpty() || value.startsWith(u'N')) {
        return no;
    }
    if (value.startsWith(u'Y')) {
        return yes;
    }
    return value;
}

// Each header line has a fixed position, and the l3…l18 variables are named after their 1-based
// line numbers. Exactly 27 lines are consumed, so the cursor ends up at the first squad row.
// Adding or dropping a next() call shifts every later read.
void readHeader(SheetCursor& in, ClubRec& club) {
    const QString header = QStringLiteral("the end of the club's figures");
    // The club name is everything from the 33rd character on.
    club.Name = in.next(header).mid(32);
    club.League = in.next(header);

    const QString l3 = in.next(header);
    club.Colours = cut(in, l3, QStringLiteral("CLUB COLOURS "), QStringLiteral("/")).trimmed();
    club.Credits =
        cutWhole<Integer>(in, l3, QStringLiteral("Number of credits = "), QStringLiteral("/"));
    club.StampCredits = cutWhole<Integer>(in, l3, QStringLiteral("Stamp credits = "), {});

    const QString l4 = in.next(header);
    club.Stadium = cut(in, l4, QStringLiteral("Stadium - "), QStringLiteral(" Capacity")).trimmed();
    // This start marker carries a leading blank, while the stadium's end marker " Capacity" has
    // none.
    club.Capacity =
        cutWhole<Long>(in, l4, QStringLiteral(" Capacity - "), QStringLiteral("Facilities"));
    club.Facilities = cutWhole<Integer>(in, l4, QStringLiteral("Facilities - "), {});

    const QString l5 = in.next(header);
    club.SeasonTickets = cutWhole<Long>(in, l5, QStringLiteral("Season ticket holders - "),
                                        QStringLiteral(" Potential crowd"));
    club.PotentialCrowd = cutWhole<Long>(in, l5, QStringLiteral("Potential crowd - "),
                                         QStringLiteral(" Crowd rating"));
    club.CrowdRating = cutWhole<Integer>(in, l5, QStringLiteral("Crowd rating - "), {});

    const QString l6 = in.next(header);
    club.GamesPlayed = cutWhole<Integer>(in, l6, QStringLiteral("Games played - "),
                                         QStringLiteral(" Average gate"));
    const QString recent = QStringLiteral("Recent Performance average");
    // The gate is first cut without the number check so that the null marker can become 0. Any
    // other value must then pass cutWhole with the full marker.
    club.AverageGate = TextBetween(l6, QStringLiteral(" Average gate -"), recent).trimmed() == kNull
                           ? 0
                           : cutWhole<Long>(in, l6, QStringLiteral(" Average gate - "), recent);

    in.next(header);  // the main sponsor is not kept

    const QString l8 = in.next(header);
    club.CapacityPending = pending(cut(in, l8, QStringLiteral("Capacity upgrade pending? - "),
                                       QStringLiteral(" Facility upgrade pending?")),
                                   QStringLiteral("No capacity increase this week"),
                                   QStringLiteral("Action capacity increase"));
    club.FacilityPending = pending(cut(in, l8, QStringLiteral("Facility upgrade pending? - "), {}),
                                   QStringLiteral("No facility increase this week"),
                                   QStringLiteral("Action facility increase"));

    const QString l9 = in.next(header);
    // The "no department" test ignores case. Otherwise the text is assembled from three pieces:
    // the trimmed value after the first " - ", then the text between "until " and " coach", each
    // followed by fixed words.
    if (l9.toUpper().contains(QStringLiteral("NO DEPARTMENT"))) {
        club.DeptUpgrade = QStringLiteral("No current department upgrade");
    } else {
        club.DeptUpgrade = TextBetween(l9, QStringLiteral(" - "), {}).trimmed() +
                           QStringLiteral(" wks until ") +
                           TextBetween(l9, QStringLiteral("until "), QStringLiteral(" coach")) +
                           QStringLiteral(" dept upgrade");
    }

    in.next(header);
    const QString l11 = in.next(header);
    club.GkCoachLevel = cutWhole<Integer>(in, l11, QStringLiteral("Goalkeeper coach - "),
                                          QStringLiteral(" Defence coach"));
    club.DefCoachLevel = cutWhole<Integer>(in, l11, QStringLiteral("Defence coach - "),
                                           QStringLiteral(" Midfield coach"));
    club.MidCoachLevel = cutWhole<Integer>(in, l11, QStringLiteral("Midfield coach - "),
                                           QStringLiteral(" Attack coach"));
    club.AttCoachLevel = cutWhole<Integer>(in, l11, QStringLiteral("Attack coach - "), {});

    const QString l12 = in.next(header);
    club.GroundsmanLevel =
        cutWhole<Integer>(in, l12, QStringLiteral("Groundsman - "), QStringLiteral(" Physio"));
    club.PhysioLevel =
        cutWhole<Integer>(in, l12, QStringLiteral("Physio - "), QStringLiteral(" Scout"));
    // PhysioLeft starts equal to the physio level read from the sheet.
    club.PhysioLeft = club.PhysioLevel;
    club.ScoutLevel =
        cutWhole<Integer>(in, l12, QStringLiteral("Scout - "), QStringLiteral(" Marketing"));
    club.MarketingLevel = cutWhole<Integer>(in, l12, QStringLiteral("Marketing - "), {});

    in.next(header);  // blend averages are not kept
    in.next(header);

    const QString l15 = in.next(header);
    club.WageBill =
        cutWhole<Long>(in, l15, QStringLiteral("Wage bill - "), QStringLiteral(" Costs"));
    club.Costs = cutWhole<Long>(in, l15, QStringLiteral("Costs - "), QStringLiteral(" Gate Money"));
    club.GateMoney =
        cutWhole<Long>(in, l15, QStringLiteral("Gate Money - "), QStringLiteral(" Merchandise"));
    club.Merchandise = cutWhole<Long>(in, l15, QStringLiteral("Merchandise - "), {});

    // The sheet sometimes prints the sponsorship with a doubled dash, which stands for the
    // marker's single one, not for a minus sign.
    QString l16 = in.next(header);
    // Only the first " --" is replaced. For example, "Sponsorship --500" becomes "Sponsorship -
    // 500", and cutWhole reads 500.
    const qsizetype doubled = l16.indexOf(QStringLiteral(" --"));
    if (doubled >= 0) {
        l16.replace(doubled, 3, QStringLiteral(" - "));
    }
    club.Sponsorship =
        cutWhole<Long>(in, l16, QStringLiteral("Sponsorship - "), QStringLiteral(" Sundries In"));
    // The start marker has a leading blank, but the end marker "Sundries Out" does not.
    club.SundriesIn =
        cutWhole<Long>(in, l16, QStringLiteral(" Sundries In - "), QStringLiteral("Sundries Out"));
    club.SundriesOut = cutWhole<Long>(in, l16, QStringLiteral("Sundries Out - "), {});

    const QString l17 = in.next(header);
    club.MoneyBet = cutWhole<Long>(in, l17, QStringLiteral("Money bet - "),
                                   QStringLiteral(" Betting winnings"));
    club.BettingWinnings = cutWhole<Long>(in, l17, QStringLiteral("Betting winnings - "),
                                          QStringLiteral(" Transfers recouped"));
    club.TransfersRecouped = cutWhole<Long>(in, l17, QStringLiteral("Transfers recouped - "),
                                            QStringLiteral(" Transfers spent"));
    club.TransfersSpent = cutWhole<Long>(in, l17, QStringLiteral("Transfers spent - "), {});

    const QString l18 = in.next(header);
    club.Balance =
        cutWhole<Long>(in, l18, QStringLiteral("BALANCE - "), QStringLiteral(" PLEASE NOTE"));

    for (int i = 19; i <= 27; ++i) {
        in.next(header);
    }
}

// The blank-separated values of a row from a column (1-based) on; at least `count` of them.
QStringList rowValues(const SheetCursor& in, const QString& text, int count) {
    // The full list is returned, even when it holds more than `count` values. Callers index only
    // within `count`, except the performances row, which looks at the size.
    const QStringList values = SplitToCollection(text);
    if (values.size() < count) {
        in.fail(QStringLiteral("the row has %1 values where %2 are needed")
                    .arg(values.size())
                    .arg(count));
    }
    return values;
}

using RowHandler = std::function<void(const QString& row, int number)>;

// Reads one table up to its heading line: blank lines are passed over, every other line is the
// next row. Returns the number of rows.
int readTable(SheetCursor& in, const QString& heading,
              const std::function<bool(const QString&)>& isEnd, const RowHandler& row) {
    // The quoted heading goes into the end-of-sheet fault if the heading never appears.
    const QString expected = QStringLiteral("\"%1\"").arg(heading);
    int rows = 0;
    for (;;) {
        // The end test runs before the blank test, so the heading line is consumed and not passed
        // to the handler.
        const QString& line = in.next(expected);
        if (isEnd(line)) {
            return rows;
        }
        if (line.trimmed().isEmpty()) {
            continue;
        }
        // Rows are numbered from 1 and blank lines are not counted, so `number` is the position
        // among non-blank rows.
        row(line, ++rows);
    }
}

bool trimmedIs(const QString& line, const QString& heading) {
    return line.trimmed() == heading;
}

void skipLines(SheetCursor& in, int count, const QString& expected) {
    for (int i = 0; i < count; ++i) {
        in.next(expected);
    }
}

// Each table ends at the heading line of the section after it. That heading is consumed, and a
// fixed number of lines is then skipped before the next table's rows start.
void readSquad(SheetCursor& in, ClubRec& club) {
    const QString other = QStringLiteral("OTHER SQUAD DETAILS");
    readTable(
        in, other, [&](const QString& l) { return trimmedIs(l, other); },
        [&](const QString& line, int) {
            PlayerRec p;
            // The name occupies the first 20 characters. The nationality is the first 13
            // characters after the trimmed text from character 29 on, and the values start 14
            // characters further on.
            p.Name = line.left(20).trimmed();
            const QString rest = line.mid(28).trimmed();
            p.Nationality = rest.left(13).trimmed();
            // At least 18 values are needed: the position followed by the 17 numbers below.
            const QStringList v = rowValues(in, rest.mid(14), 18);
            p.Position = v[0];
            // Made once: seventeen strings per player row were a good part of the sheet's reading.
            static const QString names[] = {"age", "PA", "CO", "TA", "RU", "SH", "DR", "DF", "OF",
                                            "FL",  "ST", "CR", "SK", "RS", "TS", "SU", "INJ"};
            // Each pointer lines up with the name at the same index. v[i + 1] is used because v[0]
            // is the position.
            Integer* fields[] = {&p.Age, &p.PA, &p.CO, &p.TA, &p.RU, &p.SH, &p.DR, &p.DF, &p.OF,
                                 &p.FL,  &p.ST, &p.CR, &p.SK, &p.RS, &p.TS, &p.SU, &p.INJ};
            for (int i = 0; i < 17; ++i) {
                *fields[i] = whole<Integer>(in, v[i + 1], names[i]);
            }
            // Players are stored in table order, and that order is what every later table's row
            // numbers refer to.
            club.Players.push_back(std::move(p));
        });
    // Every later row is matched to a player, so an empty squad stops the parse here.
    if (club.Players.empty()) {
        in.fail(QStringLiteral("the squad has no players"));
    }

    // The k-th row of every further table belongs to player k.
    auto player = [&](int number) -> PlayerRec& {
        // `number` is the 1-based row number. A table with fewer rows than players leaves the
        // later players' fields as they were.
        if (number > club.playerCount()) {
            in.fail(QStringLiteral("the table has more rows than the squad has players"));
        }
        return club.player(number);
    };

    const QString contract = QStringLiteral("CONTRACT AND STATUS DETAILS");
    // After the "OTHER SQUAD DETAILS" heading, seven lines are skipped. The rows up to the
    // contract heading are then bookings, status, figures and value.
    skipLines(in, 7, QStringLiteral("\"%1\"").arg(contract));
    readTable(
        in, contract, [&](const QString& l) { return trimmedIs(l, contract); },
        [&](const QString& line, int number) {
            PlayerRec& p = player(number);
            // The values start at the 27th character and there must be at least 12 of them.
            const QStringList v = rowValues(in, line.mid(26), 12);
            p.Bookings = whole<Integer>(in, v[0], QStringLiteral("bookings"));
            p.SendingsOff = whole<Integer>(in, v[1], QStringLiteral("sendings off"));
            p.BookTally = whole<Integer>(in, v[2], QStringLiteral("booking tally"));
            p.Listed = v[3];
            p.CurrentInternational = v[4];
            p.LastIntShirt = whole<Integer>(in, v[5], QStringLiteral("international shirt"));
            p.Sign = whole<Integer>(in, v[6], QStringLiteral("signing figure"));
            p.TLFigure = whole<Integer>(in, v[7], QStringLiteral("transfer-list figure"));
            p.Aggression = whole<Integer>(in, v[8], QStringLiteral("aggression"));
            p.SeasonPerf = wholeOrNull<Integer>(in, v[9], QStringLiteral("season performance"));
            p.Goals = whole<Integer>(in, v[10], QStringLiteral("goals"));
            // The value is read up to its first digit grouping separator.
            QString value = v[11];
            const qsizetype comma = value.indexOf(u',');
            if (comma >= 0) {
                value.truncate(comma);
            }
            // The error message shows the whole cell as printed, not the truncated part.
            const auto parsed = platform::leadingNumber<Long>(value);
            if (!parsed) {
                in.fail(QStringLiteral("value \"%1\" is not a number").arg(v[11]));
            }
            p.Value = *parsed;
        });

    const QString performances =
        QStringLiteral("PERFORMANCES FOR THE LAST FIVE MATCHES (#NULL# denotes did not play)");
    skipLines(in, 2, QStringLiteral("\"%1\"").arg(performances));
    readTable(
        in, performances, [&](const QString& l) { return trimmedIs(l, performances); },
        [&](const QString& line, int number) {
            PlayerRec& p = player(number);
            // These are the contract and loan rows, ending at the performances heading. At least
            // four values are needed.
            const QStringList v = rowValues(in, line.mid(26), 4);
            p.ContractMonths = whole<Integer>(in, v[0], QStringLiteral("contract"));
            p.Wages = wholeOrNull<Long>(in, v[1], QStringLiteral("wages"));
            p.LoanWeeks = whole<Integer>(in, v[2], QStringLiteral("loan weeks"));
            // Four values end in the weeks in the reserves; otherwise the fourth value is the
            // first word of the loaning club's name. A one-word club name is a name too.
            const auto reserve = platform::wholeNumber<Integer>(v[3]);
            if (v.size() == 4 && reserve) {
                p.ReserveWeeks = *reserve;
            } else {
                p.LoaningClub = v[3];
            }
        });

    const QString career = QStringLiteral("CAREER RECORDS");
    skipLines(in, 3, QStringLiteral("\"%1\"").arg(career));
    readTable(
        in, career, [&](const QString& l) { return trimmedIs(l, career); },
        [&](const QString& line, int number) {
            PlayerRec& p = player(number);
            // These are the last-five-performances rows, ending at the career heading. Null cells
            // read as 0, then come the potential and the special skill.
            const QStringList v = rowValues(in, line.mid(29), 7);
            for (int i = 0; i < 5; ++i) {
                p.LastPerfs[static_cast<std::size_t>(i)] =
                    wholeOrNull<Integer>(in, v[i], QStringLiteral("performance"));
            }
            p.Potential = whole<Long>(in, v[5], QStringLiteral("potential"));
            p.SpecialSkill = v[6];
        });

    const QString portrait = QStringLiteral("PORTRAIT FEATURES");
    skipLines(in, 2, QStringLiteral("\"%1\"").arg(portrait));
    readTable(
        in, portrait, [&](const QString& l) { return l.left(17) == portrait; },
        [&](const QString& line, int number) {
            PlayerRec& p = player(number);
            // The career and international figures start at the 47th character, and every one
            // except the last shirt may be null.
            const QStringList v = rowValues(in, line.mid(46), 6);
            p.CareerApps = wholeOrNull<Integer>(in, v[0], QStringLiteral("career appearances"));
            p.CareerGoals = wholeOrNull<Integer>(in, v[1], QStringLiteral("career goals"));
            p.CareerPerf = wholeOrNull<Integer>(in, v[2], QStringLiteral("career performance"));
            p.InterCaps = wholeOrNull<Integer>(in, v[3], QStringLiteral("international caps"));
            p.InterGoals = wholeOrNull<Integer>(in, v[4], QStringLiteral("international goals"));
            p.LastShirt = whole<Integer>(in, v[5], QStringLiteral("last shirt"));
        });

    const QString stars = QStringLiteral("*****");
    skipLines(in, 2, QStringLiteral("the \"*****\" line"));
    // The portrait rows end at the first line that begins with five asterisks.
    readTable(
        in, stars, [&](const QString& l) { return l.left(5) == stars; },
        [&](const QString& line, int number) {
            PlayerRec& p = player(number);
            const QStringList v = rowValues(in, line.mid(46), 8);
            for (int i = 0; i < 8; ++i) {
                p.PortraitParts[static_cast<std::size_t>(i)] =
                    whole<Long>(in, v[i], QStringLiteral("portrait part"));
            }
        });
}

// Rejects empty lines, note lines recognised by their first ten characters, and lines starting
// with "SCHEDULED". Every other line is treated as a fixture.
bool isFixtureLine(const QString& line) {
    if (line.isEmpty()) {
        return false;
    }
    const QString head = line.left(10);
    return head != u"This team'" && head != u"If a club " && head != u"Resurrecti" &&
           head != u"Capacity a" && line.left(9) != u"SCHEDULED";
}

void readFixtures(SheetCursor& in, ClubRec& club) {
    const QString heading = QStringLiteral("SCHEDULED MATCHES FOR NEXT WEEK");
    // Lines are discarded up to and including the one that equals the heading exactly, untrimmed.
    // A sheet without the heading fails with the quoted heading.
    while (in.next(QStringLiteral("\"%1\"").arg(heading)) != heading) {
    }
    while (!in.atEnd()) {
        const QString& line = in.next({});
        if (!isFixtureLine(line)) {
            continue;
        }
        // This cap keeps the count within Integer, so the cast to FixtureCount below cannot
        // overflow.
        if (club.Fixtures.size() >= static_cast<std::size_t>(std::numeric_limits<Integer>::max())) {
            in.fail(QStringLiteral("the sheet lists too many fixtures"));
        }
        FixtureRec fixture;
        // The venue is the line's first character, uppercased.
        fixture.Venue = line.left(1).toUpper();
        fixture.Opponent =
            TextBetween(line, QStringLiteral(" versus "), QStringLiteral(" in the "));
        fixture.Competition = TextBetween(line, QStringLiteral(" in the "), {});
        club.Fixtures.push_back(fixture);
    }
    // FixtureCount always matches the number of stored fixtures, which is 0 when no line
    // qualifies.
    club.FixtureCount = static_cast<Integer>(club.Fixtures.size());
}

}  // namespace

std::optional<ParsedSquadSheet> ParseSquadSheet(const QStringList& lines, const QString& code,
                                                SquadSheetError* error) {
    SheetCursor in(lines);
    ParsedSquadSheet sheet;
    sheet.club.Code = code;
    try {
        readHeader(in, sheet.club);
        readSquad(in, sheet.club);
        // The last line readSquad consumed is the "*****" line that ended the portrait table.
        // lineNumber() is at least 1 here because reads have happened.
        const QString& turnLine = lines[in.lineNumber() - 1];
        // The turn id is the last 22 characters. For example, a 30-character line gives characters
        // 9 to 30, and a 15-character line is kept whole.
        sheet.turnId = turnLine.size() > 22 ? turnLine.right(22) : turnLine;
        readFixtures(in, sheet.club);
    } catch (const SheetFault& fault) {
        // Only SheetFault is caught, and `error` may be null when the caller wants no details.
        if (error) {
            *error = SquadSheetError{fault.line, fault.reason};
        }
        return std::nullopt;
    }
    return sheet;
}

// Slots 2 to 11 take the picture positions 1 to 10 on every fixture, and slot 1 is not touched.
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
    // The club code is the part of the file's base name in front of "squ".
    return TextBetween(fileName, {}, QStringLiteral("squ"));
}

namespace {

void reportUnreadableSheet(const QString& path, const SquadSheetError& error) {
    // A line number of 0 marks a file that could not be read at all, so no position is shown.
    const QString where =
        error.line > 0 ? QStringLiteral(" at line %1").arg(error.line) : QString();
    clientModel().prompter().ask(
        QStringLiteral("The squad sheet %1 could not be read%2: %3.\r\n\r\n"
                       "This club has not been loaded; the other clubs are.")
            .arg(platform::baseName(path), where, error.reason),
        platform::Buttons::Ok, platform::Icon::Warning, QStringLiteral("Squad sheet not loaded"));
}

}  // namespace

bool ReadSquadSheet(const QString& path, const QString& code) {
    QString why;
    // On failure, `why` carries the reason, and the parse is not attempted.
    const std::optional<QStringList> lines = platform::readLines(path, &why);
    if (!lines) {
        reportUnreadableSheet(path, {0, why});
        return false;
    }
    SquadSheetError error;
    std::optional<ParsedSquadSheet> sheet = ParseSquadSheet(*lines, code, &error);
    if (!sheet) {
        reportUnreadableSheet(path, error);
        return false;
    }
    // The lines are kept under this path so that ProcessWeeklyReports can scan them without
    // reading the file again. It looks them up under SquadSheetPath(code).
    weeklyData().SheetsRead.insert(path, *lines);
    ProgramState& s = state();
    // The first sheet loaded sets the turn id, and later sheets leave it as it is.
    if (s.TurnId.isEmpty()) {
        s.TurnId = sheet->turnId;
    }
    ClubRec& club = sheet->club;
    const QString orderform = OrderformPath(code);
    // An existing orderform supplies the club's orders. Without one, the pitch positions are set
    // to their defaults.
    if (FileExists(orderform)) {
        ReadOrderform(club, orderform);
    } else {
        SetDefaultPitchPositions(club);
    }
    // The club is moved into the state, so `sheet` must not be used after this.
    s.ManagedClubs.push_back(std::move(club));
    return true;
}

int LoadSquadSheets() {
    int loaded = 0;
    const QStringList sheets = platform::listFiles(
        platform::programPath(QStringLiteral("squadsheets")), QStringLiteral("*sq*.txt"));
    for (const QString& path : sheets) {
        if (ReadSquadSheet(path, SquadSheetClubCode(platform::baseName(path)))) {
            ++loaded;
        }
    }
    // The signal is emitted even when no club loaded.
    emit clientModel().clubsLoaded();
    return loaded;
}
