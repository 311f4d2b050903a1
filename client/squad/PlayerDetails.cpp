/*
 * Builds the text of the squad screen's player details from a PlayerRec. PotentialWord turns the
 * potential figure into a word, and PlayerDetailsText joins labelled figures into tab-separated
 * columns over CR LF lines.
 */
#include "client/squad/PlayerDetails.h"

#include "client/model/ClubRecords.h"

// The bands are closed and run in order: 1–5, 6–10, 11–15, 16–20, 21–30, 31–40 and 41–99. For
// example, 25 gives "Very Good" and 0 gives "None".
QString PotentialWord(long potential) {
    if (potential >= 1 && potential <= 5) {
        return QStringLiteral("Very Poor");
    }
    if (potential >= 6 && potential <= 10) {
        return QStringLiteral("Poor");
    }
    if (potential >= 11 && potential <= 15) {
        return QStringLiteral("Average");
    }
    if (potential >= 16 && potential <= 20) {
        return QStringLiteral("Good");
    }
    if (potential >= 21 && potential <= 30) {
        return QStringLiteral("Very Good");
    }
    if (potential >= 31 && potential <= 40) {
        return QStringLiteral("Excellent");
    }
    if (potential >= 41 && potential <= 99) {
        return QStringLiteral("World Class");
    }
    return QStringLiteral("None");
}

QString PlayerDetailsText(const PlayerRec& p, const QString& currencySymbol) {
    const auto n = [](qint64 value) { return QString::number(value); };
    const QString tab = QStringLiteral("\t");
    const QString nl = QStringLiteral("\r\n");
    // The note appears only when exactly one loan week remains; any other count leaves the first
    // line bare.
    const QString loanNote =
        p.LoanWeeks == 1 ? QStringLiteral("  (LAST WEEK OF LOAN - YOU MAY BID FOR HIM THIS WEEK)")
                         : QString();
    // The next level needs (SK + 1) * 11 total skill points. With SK 7 and TS 80, that is 8 * 11 -
    // 80 = 8 points still needed.
    const int pointsNeeded = (p.SK + 1) * 11 - p.TS;
    QString perfs;
    // Lists LastPerfs from index 4 down to index 0, with twelve blanks between figures and none
    // after the last.
    for (int i = 4; i >= 0; --i) {
        perfs += n(p.LastPerfs[static_cast<std::size_t>(i)]);
        if (i > 0) {
            perfs += QString(12, u' ');
        }
    }
    // Figures are formatted with QString::number, and text fields such as Listed and Nationality
    // are inserted as they are. The value shows the currency symbol and a blank before the number.
    return QStringLiteral("Other details for ") + p.Name + u'.' + loanNote + nl + nl +
           QStringLiteral("Skill: ") + n(p.SK) + tab + tab + QStringLiteral("Real Skill: ") +
           n(p.RS) + tab + QStringLiteral("Total Skill: ") + n(p.TS) + tab +
           QStringLiteral("Goals: ") + n(p.Goals) + tab + tab + QStringLiteral("Value: ") +
           currencySymbol + u' ' + n(p.Value) + nl + QStringLiteral("Bookings: ") + n(p.Bookings) +
           tab + QStringLiteral("Sendings Off: ") + n(p.SendingsOff) + tab +
           QStringLiteral("Book Tally: ") + n(p.BookTally) + tab + QStringLiteral("Listed: ") +
           p.Listed + tab + tab + QStringLiteral("Career Apps: ") + n(p.CareerApps) + nl +
           QStringLiteral("TL figure: ") + n(p.TLFigure) + tab +
           QStringLiteral("Average season perf : ") + n(p.SeasonPerf) + tab + tab +
           QStringLiteral("Wages : ") + n(p.Wages) + tab + QStringLiteral("Career Perf: ") +
           n(p.CareerPerf) + nl + QStringLiteral("Susp. Points: ") + n(p.SU) + tab +
           QStringLiteral("Career Goals: ") + n(p.CareerGoals) + tab +
           QStringLiteral("Last Shirt No: ") + n(p.LastShirt) + tab +
           QStringLiteral("Special Skill: ") + p.SpecialSkill + nl +
           QStringLiteral("Loan Length: ") + n(p.LoanWeeks) + tab +
           QStringLiteral("Loaning Club: ") + p.LoaningClub + tab + tab + tab +
           QStringLiteral("Weeks left in reserves: ") + n(p.ReserveWeeks) + nl +
           QStringLiteral("Nationality: ") + p.Nationality + nl +
           QStringLiteral("Current International : ") + p.CurrentInternational + tab + tab +
           QStringLiteral("Last Int. Shirt Number: ") + n(p.LastIntShirt) + tab +
           QStringLiteral("Inter Caps: ") + n(p.InterCaps) + tab + QStringLiteral("Inter Goals: ") +
           n(p.InterGoals) + nl + QStringLiteral("Skill points needed for next level : ") +
           n(pointsNeeded) + tab + QStringLiteral("Potential: ") + PotentialWord(p.Potential) +
           QStringLiteral("  (") + n(p.Potential) + u')' + nl +
           QStringLiteral("Last five Performances : ") + perfs;
}
