/*
 * Reads a club's squad sheet, a text report, into a ClubRec together with the turn identifier and
 * week found on the line that closes its last table, and tells sheet files apart by name. A
 * SheetCursor hands out the lines strictly in order: readHeader takes the first 27, readSquad the
 * player table and five further tables whose k-th rows fill player k, then readFixtures takes
 * every line after the fixtures heading. Any missing line, marker or number throws a SheetFault
 * carrying the cursor's line number, which ParseSquadSheet turns into a SquadSheetError and an
 * empty result. Repeated texts are kept in a SquadSheetTexts that a caller may pass to share them
 * across several sheets.
 */
#include "client/files/SquadSheet.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "client/files/OrderformFile.h"
#include "client/files/TextHelpers.h"
#include "client/model/MarkerPositions.h"
#include "platform/Numbers.h"
#include "platform/QuotedText.h"
#include "platform/TextFile.h"
#include "platform/text/Blanks.h"
#include "platform/text/KnownTexts.h"
#include "platform/text/Spans.h"

namespace {

// Thrown inside the parser only; ParseSquadSheet turns it into a SquadSheetError.
struct SheetFault {
    // Number of lines already read when the fault was raised, which is the 1-based number of the
    // line last read, or 0 before any.
    int line;
    QString reason;
};

// The sheet's marker for an empty value; wholeOrNull reads it as 0 and the average gate is checked
// against it.
const QStringView kNull = platform::kNullText;

// The sheet's lines with the number of the line last read.
class SheetCursor {
public:
    // Only a reference is kept: the lines must outlive the cursor, and every view it hands out
    // points into them.
    explicit SheetCursor(const platform::TextLines& lines) : lines_(lines) {}

    bool atEnd() const { return next_ >= lines_.size(); }
    // next_ is the index of the line to read next, so after one call to next() this gives 1, the
    // number of the line just read.
    int lineNumber() const { return static_cast<int>(next_); }

    // The next line; running out of lines is a fault that says what was still expected (a table
    // heading is `quoted`).
    QStringView next(QStringView expected, bool quoted = false) {
        // With `quoted`, a missing table heading such as CAREER RECORDS is reported with quote
        // marks around it, so the message names the heading exactly.
        if (atEnd()) {
            const QString what = expected.toString();
            fail(QStringLiteral("the sheet ends before %1")
                     .arg(quoted ? QStringLiteral("\"%1\"").arg(what) : what));
        }
        return lines_[next_++];
    }

    // Every reader relies on this never returning: the code after a failed check is never reached.
    [[noreturn]] void fail(const QString& reason) const { throw SheetFault{lineNumber(), reason}; }

private:
    const platform::TextLines& lines_;
    qsizetype next_ = 0;
};

template <typename T>
T whole(const SheetCursor& cursor, QStringView text, QStringView what) {
    // A failed number names the field and the trimmed text that held no number, at the line last
    // read.
    const auto value = platform::wholeNumber<T>(text);
    if (!value) {
        cursor.fail(QStringLiteral("%1 %2 is not a number")
                        .arg(what.toString(), platform::quoted(text.trimmed().toString())));
    }
    return *value;
}

template <typename T>
T wholeOrNull(const SheetCursor& cursor, QStringView text, QStringView what) {
    // The whole value must equal the null marker exactly, with no trimming; anything else must be
    // a number.
    return text == kNull ? T{0} : whole<T>(cursor, text, what);
}

// The value between two markers of a header line; the start marker must be there.
QStringView cut(const SheetCursor& cursor, QStringView line, QStringView start, QStringView end) {
    // The start marker is matched ignoring case; its absence is a fault, with the marker trimmed
    // in the message.
    const qsizetype at = IndexOfIgnoringCase(line, start);
    if (at < 0) {
        cursor.fail(QStringLiteral("\"%1\" is missing").arg(start.trimmed().toString()));
    }
    // Cut from the marker found, which is the first one there, rather than look for it again.
    return TextBetweenView(line.sliced(at), start, end);
}

template <typename T>
T cutWhole(const SheetCursor& cursor, QStringView line, QStringView start, QStringView end) {
    // The trimmed start marker doubles as the field's name in a fault, so a bad capacity is
    // reported under "Capacity -".
    return whole<T>(cursor, cut(cursor, line, start, end), start.trimmed());
}

QString cutText(const SheetCursor& cursor, QStringView line, QStringView start, QStringView end) {
    return cut(cursor, line, start, end).trimmed().toString();
}

// Empty or starting with a capital N gives `no`, a capital Y gives `yes`; any other text, a
// lower-case "no" included, is kept as printed.
QString pending(QStringView value, const QString& no, const QString& yes) {
    if (value.isEmpty() || value.startsWith(u'N')) {
        return no;
    }
    if (value.startsWith(u'Y')) {
        return yes;
    }
    return value.toString();
}

// The club's figures fill the sheet's first lines; the player table starts right below them.
constexpr int kHeaderLines = 27;
// The player table ends on a line that is this heading with only blanks around it.
const QStringView kPlayerTableEnd = u"OTHER SQUAD DETAILS";

void readHeader(SheetCursor& in, ClubRec& club) {
    const QStringView header = u"the end of the club's figures";
    club.Name = in.next(header).mid(32).toString();
    club.League = in.next(header).toString();

    const QStringView l3 = in.next(header);
    // An empty end marker makes the last field of a line run to its end, as for the stamp credits.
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
    // A null average gate gives 0 without the number check; the two start markers differ only in
    // the trailing blank, the first leaving the value to be trimmed.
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
    // The physio's remaining level starts at his full level each time a sheet is read.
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
    // Only the first " --" is changed, e.g. "Sponsorship --500" becomes "Sponsorship - 500", which
    // the marker "Sponsorship - " then finds.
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

    for (int i = 19; i <= kHeaderLines; ++i) {
        in.next(header);
    }
}

// The blank-separated values of a row as views into it; one row's storage serves the next.
class RowValues {
public:
    // The spans point into `text`, so the values are valid only while that line's storage lives;
    // each split replaces the last row's values.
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
    // `count` is a minimum: further values are allowed and simply left unread by the callers.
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
    // Rows are numbered from 1 and only non-blank lines count, so blank lines inside a table never
    // shift which player a row belongs to.
    int rows = 0;
    for (;;) {
        // Running out of lines before the heading is a fault naming it in quotes.
        const QStringView line = in.next(heading, true);
        if (isEnd(line)) {
            return rows;
        }
        if (IsBlankSheetLine(line)) {
            continue;
        }
        row(line, ++rows);
    }
}

// The end test of a table whose heading line is the heading with blanks around it.
auto headingLine(QStringView heading) {
    // The lambda keeps the view, so `heading` must outlive it; every heading passed here is a
    // literal.
    return [heading](QStringView line) { return line.trimmed() == heading; };
}

// The end test of a table whose heading line starts with the heading.
auto headingStart(QStringView heading) {
    // The prefix test is case-sensitive; it suits headings followed by further text, such as the
    // line of stars.
    return [heading](QStringView line) { return line.left(heading.size()) == heading; };
}

}  // namespace

bool IsBlankSheetLine(QStringView line) {
    return line.trimmed().isEmpty();
}

bool IsPlayerTableEnd(QStringView line) {
    return headingLine(kPlayerTableEnd)(line);
}

std::optional<SheetTableLines> FindPlayerTable(const QStringList& lines) {
    // The search starts after the header, so none of its 27 lines can be taken for the end
    // heading; the result is the table's first line and its end heading, or nothing if no end
    // heading is found.
    for (qsizetype i = kHeaderLines; i < lines.size(); ++i) {
        if (IsPlayerTableEnd(lines[i])) {
            return SheetTableLines{kHeaderLines, i};
        }
    }
    return std::nullopt;
}

namespace {

// Each skipped line must exist; running out reports `expected`, quoted unless told otherwise.
void skipLines(SheetCursor& in, int count, QStringView expected, bool quoted = true) {
    for (int i = 0; i < count; ++i) {
        in.next(expected, quoted);
    }
}

// Nationalities, positions, listings, caps and special skills repeat from player to player and
// from club to club: each is made once, in `shared`.
void readSquad(SheetCursor& in, ClubRec& club, SquadSheetTexts& shared) {
    // The view is passed as a UTF-16 pointer and length, so the shared store keeps one copy per
    // distinct text.
    const auto kept = [&shared](QStringView value) {
        return shared.text({value.utf16(), value.size()});
    };
    RowValues values;  // the row being read
    readTable(in, kPlayerTableEnd, headingLine(kPlayerTableEnd), [&](QStringView line, int) {
        PlayerRec p;
        // The name is the first 20 columns; from column 28 the trimmed rest holds the nationality
        // in its first 13 characters, then from its 15th character the position and 17 numbers, 18
        // values in all.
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
        // names[i] labels fields[i], which is read from v[i + 1], since v[0] is the position.
        for (int i = 0; i < 17; ++i) {
            *fields[i] = whole<Integer>(in, v[i + 1], names[i]);
        }
        club.Players.push_back(std::move(p));
    });
    // A squad table with no rows is a fault, reported at its end heading.
    if (club.Players.empty()) {
        in.fail(QStringLiteral("the squad has no players"));
    }

    // The k-th row of every further table belongs to player k.
    auto player = [&](int number) -> PlayerRec& {
        // A table with fewer rows than the squad leaves the later players' fields as they were;
        // one with more is a fault.
        if (number > club.playerCount()) {
            in.fail(QStringLiteral("the table has more rows than the squad has players"));
        }
        return club.player(number);
    };

    const QStringView contract = u"CONTRACT AND STATUS DETAILS";
    // Each table is read up to the heading that follows it, so the rows read here end at the
    // contract heading, and a missing heading is reported under that name.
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
        // The value is read with the grouped leading-number parser rather than whole, and fails
        // with its own message.
        const auto parsed = platform::groupedLeadingNumber<Long>(v[11]);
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
        // With more than four values the fourth is always taken as a club name, even when it is a
        // number, and the reserve weeks keep their earlier value.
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
        // The first five values are the last five performances, any of them null for a match not
        // played, then the potential and the special skill.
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
        // Values start at column 46; the last shirt must be a number, the five career figures may
        // be null.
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
    // The table ends on the first line starting with five stars; that line is the one
    // ParseSquadSheet then reads the turn from.
    readTable(in, stars, headingStart(stars), [&](QStringView line, int number) {
        PlayerRec& p = player(number);
        const RowValues& v = rowValues(in, values, line.mid(46), 8);
        for (int i = 0; i < 8; ++i) {
            p.PortraitParts[static_cast<std::size_t>(i)] = whole<Long>(in, v[i], u"portrait part");
        }
    });
}

bool isFixtureLine(QStringView line) {
    // A report writer may pad the last line with blanks: such a line is no fixture.
    if (IsBlankSheetLine(line)) {
        return false;
    }
    // Known note lines are told apart by their first ten characters, the fixtures heading by its
    // first nine.
    const QStringView head = line.left(10);
    return head != u"This team'" && head != u"If a club " && head != u"Resurrecti" &&
           head != u"Capacity a" && line.left(9) != u"SCHEDULED";
}

void readFixtures(SheetCursor& in, ClubRec& club) {
    const QStringView heading = u"SCHEDULED MATCHES FOR NEXT WEEK";
    // Every line up to one exactly equal to the heading is dropped; running out of lines before it
    // is a fault.
    while (in.next(heading, true) != heading) {
    }
    while (!in.atEnd()) {
        // The end has just been checked, so this never fails and needs no expected text.
        const QStringView view = in.next({});
        if (!isFixtureLine(view)) {
            continue;
        }
        const QString line = view.toString();
        // Capping the count at the largest Integer keeps the conversion into FixtureCount below
        // from overflowing.
        if (club.Fixtures.size() >= static_cast<std::size_t>(std::numeric_limits<Integer>::max())) {
            in.fail(QStringLiteral("the sheet lists too many fixtures"));
        }
        FixtureRec fixture;
        // The venue is the line's first character upper-cased; the opponent lies between " versus
        // " and " in the ", the competition after " in the ".
        fixture.Venue = line.left(1).toUpper();
        fixture.Opponent =
            TextBetween(line, QStringLiteral(" versus "), QStringLiteral(" in the "));
        fixture.Competition = TextBetween(line, QStringLiteral(" in the "), {});
        club.Fixtures.push_back(fixture);
    }
    club.FixtureCount = static_cast<Integer>(club.Fixtures.size());
}

}  // namespace

std::optional<ParsedSquadSheet> ParseSquadSheet(const platform::TextLines& lines,
                                                const QString& code, SquadSheetError* error) {
    // A store of shared texts made for this one sheet and dropped with it.
    SquadSheetTexts shared(platform::fieldtext::Utf16{});
    return ParseSquadSheet(lines, code, error, shared);
}

std::optional<ParsedSquadSheet> ParseSquadSheet(const platform::TextLines& lines,
                                                const QString& code, SquadSheetError* error,
                                                SquadSheetTexts& shared) {
    SheetCursor in(lines);
    ParsedSquadSheet sheet;
    sheet.club.Code = code;
    try {
        readHeader(in, sheet.club);
        readSquad(in, sheet.club, shared);
        // Blanks after the turn are no part of it: the identifier keeps its usual last 22
        // characters, and the week is read from the line where the identifier begins.
        QStringView turnLine = lines[in.lineNumber() - 1];
        // turnLineEnd keeps the raw last 22 characters, trailing blanks included, apart from the
        // trimmed identifier.
        sheet.turnLineEnd = turnLine.right(22).toString();
        while (!turnLine.isEmpty() && turnLine.back().isSpace()) {
            turnLine.chop(1);
        }
        // For example a line of 30 characters followed by 5 blanks gives a turnLineEnd of the last
        // 17 characters and the 5 blanks, and a turnId of the last 22 characters; a line of 22
        // characters or fewer is the identifier whole.
        sheet.turnId = (turnLine.size() > 22 ? turnLine.right(22) : turnLine).toString();
        sheet.week = ReadTurnLineWeek(turnLine);
        readFixtures(in, sheet.club);
    } catch (const SheetFault& fault) {
        // `error` may be null when the caller wants only success or failure.
        if (error) {
            *error = SquadSheetError{fault.line, fault.reason};
        }
        return std::nullopt;
    }
    return sheet;
}

std::optional<ParsedSquadSheet> ParseSquadSheet(const QStringList& lines, const QString& code,
                                                SquadSheetError* error) {
    // The list is wrapped in TextLines, so a fault's line number counts the list's entries from 1.
    return ParseSquadSheet(platform::TextLines(lines), code, error);
}

void SetDefaultPitchPositions(ClubRec& club) {
    // Every fixture read from the sheet gets its default positions from
    // SetDefaultFixturePositions.
    for (FixtureRec& fixture : club.Fixtures) {
        SetDefaultFixturePositions(fixture);
    }
}

QString SquadSheetClubCode(const QString& fileName) {
    // The club code is the part of the file name before "squ".
    return TextBetween(fileName, {}, QStringLiteral("squ"));
}

bool IsSquadSheetName(const QString& fileName) {
    if (!fileName.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive)) {
        return false;
    }
    // Cut as the game master cuts it, then compared: upper-casing first would change the length
    // of a code whose letters are more than one in capitals ("ß" is "SS").
    const QString code = SquadSheetClubCode(fileName);
    // For example "abcsquad.txt" cuts "abc", and "abcSQUAD" cut to eight characters equals
    // "abcsquad" ignoring case, so the name passes; a code of seven or more characters leaves
    // fewer than two letters of SQUAD in the expected name.
    return !code.isEmpty() && fileName.chopped(4).compare((code + QLatin1String("SQUAD")).left(8),
                                                          Qt::CaseInsensitive) == 0;
}

bool IsListedAsSquadSheet(const QString& fileName) {
    // As the listing's pattern "*sq*.txt" takes a name.
    return fileName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) &&
           fileName.chopped(4).contains(QLatin1String("sq"), Qt::CaseInsensitive) &&
           !IsNeverASquadSheet(fileName);
}

bool IsNeverASquadSheet(const QString& fileName) {
    const QString upper = fileName.toUpper();
    // A name holding "#", or either of the two fixed report names, is never a sheet, whatever its
    // case.
    return upper.contains(u'#') || upper == u"CLUBSQUA.TXT" || upper == u"SQUADREP.TXT";
}

QString ClubCodeKey(const QString& code) {
    // Codes differing only in case fold to the same key, so they name the same club.
    return code.toCaseFolded();
}
