/*
 * Splits one line of the club codes file at " - " into a name and a code. It then sorts the line
 * as no club, a club, or a refused line with its reason.
 */
#include "client/files/ClubCodesFile.h"

#include "platform/QuotedText.h"
#include "platform/TextFile.h"
#include "shared/StatsCodeTables.h"
#include "shared/TextBetween.h"

namespace {
constexpr QStringView kSeparator = u" - ";
}  // namespace

ClubCodeLine ReadClubCodeLine(QStringView line, int codeWidth) {
    ClubCodeLine club;
    // A line with no separator, such as a title or a blank line, gives Kind::None with empty
    // fields.
    if (IndexOfMarker(line, kSeparator) < 0) {
        return club;
    }
    // For example, "Red Lions - RLN" gives the name "Red Lions" and the code "RLN".
    const QString name = TrimBlanksView(GetBetweenView(line, {}, kSeparator)).toString();
    const QString code = TrimBlanksView(GetBetweenView(line, kSeparator, {})).toString();
    // The null text on either side makes the line no club. It is checked before the empty test, so
    // such a line is never refused.
    if (name == platform::kNullText || code == platform::kNullText) {
        return club;
    }
    if (name.isEmpty() || code.isEmpty()) {
        club.kind = ClubCodeLine::Kind::Refused;
        club.reason = QStringLiteral("a club without a name or a code");
        return club;
    }
    // With codeWidth 3, the code "RLNX" is refused.
    if (code.size() > codeWidth) {
        club.kind = ClubCodeLine::Kind::Refused;
        club.reason = QStringLiteral("the club code %1 is longer than %2 characters")
                          .arg(platform::quoted(code))
                          .arg(codeWidth);
        return club;
    }
    club.kind = ClubCodeLine::Kind::Club;
    club.code = code;
    club.name = name;
    return club;
}
