/*
 * Turns the managed clubs' stored administration entries into the weekly administration text and
 * hands that text over, either saved as a file or mailed to the game master. CreateAdminText reads
 * each club's record by its index and skips the clubs TakesPartInAdminText turns away. For the
 * others it copies each read record into the shared AdminBuf, lets refusalOf apply the scout-point
 * and skill-change rules, and appends entryLines for every entry that passes. Refusals are
 * gathered beside the text rather than stopping the build; only an unreadable file ends it early.
 * SaveAdminText and EmailAdminText report their result as a HandOverOutcome of success, title,
 * message and icon.
 */
#include "client/admin/AdminText.h"

#include <QFileInfo>

#include "client/admin/AdminRules.h"
#include "client/admin/HandOver.h"
#include "client/files/AdminRecord.h"
#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"

namespace {

// The text and the notices all use CRLF line breaks.
const QString kBreak = QStringLiteral("\r\n");
const QString kIndent = QStringLiteral("    ");
const QString kNotSent =
    QStringLiteral("This clubs admin will not be saved / sent until this is corrected.");

QString T(const QString& field) {
    return TrimBlanks(field);
}

// The first n characters of a stored field, blanks included (fields hold 80).
QString L(const QString& field, int n) {
    // Example: L("Shooting", 20) is Shooting followed by 12 blanks, and a field longer than n is
    // cut to n.
    return field.left(n).leftJustified(n, u' ');
}

bool neverWritten(const QString& field) {
    return field.isEmpty() || field[0] == QChar(0);
}

// A record holds an entry once it was stored: a kind other than the first, or a filled scout
// report.
bool holdsEntry(const AdminRec& r) {
    return r.Kind != 0 || !neverWritten(r.SSR_Pos);
}

QString scoutReportLines(const QString& n, const AdminRec& r) {
    QString s = n + QStringLiteral(": Special Scout Report") + kBreak;
    s += QStringLiteral("Position: ") + T(r.SSR_Pos) + kBreak;
    // The international and minimum signing lines appear only when narrowed from "Any", and skills
    // left at "None" are skipped, so a report may list only its position.
    if (T(r.SSR_Int) != u"Any") {
        s += QStringLiteral("International: ") + T(r.SSR_Int) + kBreak;
    }
    if (T(r.SSR_Sign) != u"Any") {
        s += QStringLiteral("Minimum COS: ") + T(r.SSR_Sign) + kBreak;
    }
    for (std::size_t c = 0; c < r.SSR_Skill.size(); ++c) {
        if (T(r.SSR_Skill[c]) == u"None") {
            continue;
        }
        s += QStringLiteral("Skill: ") + L(r.SSR_Skill[c], 20) + kIndent;
        // A minimum other than "Any" takes precedence; only when the minimum is "Any" is the
        // maximum written, as "Less than".
        s += T(r.SSR_Min[c]) == u"Any" ? QStringLiteral("Less than ") + L(r.SSR_Max[c], 3)
                                       : QStringLiteral("Greater than ") + L(r.SSR_Min[c], 3);
        s += kBreak;
    }
    return s;
}

// The entry's lines; those of kinds 8 to 10 end without a line break.
QString entryLines(const QString& n, const AdminRec& r) {
    switch (r.Kind) {
        case 0:
            return scoutReportLines(n, r);
        case 1:
            return n + QStringLiteral(": Scout a clubs matches (") + T(r.SCM_Team) + u')' + kBreak;
        case 2:
            // SSS_Opt 0 asks which player is best in a skill; any other value asks for a named
            // player's score.
            return n + QStringLiteral(": Special Skill Spot") + kBreak +
                   (r.SSS_Opt == 0
                        ? QStringLiteral("Which player has the highest ") + T(r.SSS_Best) + u'?'
                        : QStringLiteral("What is the score in ") + T(r.SSS_Score) +
                              QStringLiteral(" for ") + T(r.SSS_Player) + QStringLiteral(" ?")) +
                   kBreak;
        case 3:
            return n + QStringLiteral(": Trade Request") + kBreak + QStringLiteral("Team: ") +
                   T(r.TR_Team) + kIndent + QStringLiteral("Player:") + T(r.TR_Player) + kBreak;
        case 4:
            return n + QStringLiteral(": Special Physio") + kBreak + QStringLiteral("Player: ") +
                   T(r.SP_Player) + kIndent + QStringLiteral("Points: ") + T(r.SP_Points) + kBreak;
        case 5:
            return n + QStringLiteral(": Loan Player out") + kBreak + QStringLiteral("Player: ") +
                   T(r.LPO_Player) + kIndent + QStringLiteral("To: ") + T(r.LPO_Club) + kIndent +
                   QStringLiteral("for ") + T(r.LPO_Weeks) + QStringLiteral(" weeks") + kBreak;
        case 6:
            return n + QStringLiteral(": Fast Track Department : ") + T(r.FTD_Dept) + kBreak;
        case 7: {
            QString s = n + QStringLiteral(": Force Skill Change for ") + T(r.FSC_Player) + kBreak +
                        QStringLiteral("Increase ") + T(r.FSC_Increase) + kBreak;
            for (const QString& decrease : r.FSC_Decrease) {
                if (T(decrease) != u"None") {
                    s += QStringLiteral("Decrease ") + T(decrease) + kBreak;
                }
            }
            return s;
        }
        case 8:
            return n + QStringLiteral(": Force Position change for ") + T(r.FPC_Player) +
                   QStringLiteral(" to ") + T(r.FPC_To);
        case 9:
            return n + QStringLiteral(": Department swap : ") + T(r.DS_Swap);
        case 10:
            return n + QStringLiteral(": Create Player") + kBreak + QStringLiteral("Position: ") +
                   T(r.CP_Position) + kBreak + QStringLiteral("Name: ") + T(r.CP_Name) + kBreak +
                   QStringLiteral("Nationality: ") + T(r.CP_Nation);
        case 11:
            return n + QStringLiteral(": Away Game Screening") + kBreak;
        case 12:
            return n + QStringLiteral(": Home Pitch and Fan Suiting") + kBreak;
        case 13:
            return n + QStringLiteral(": Instant Cash") + kBreak;
        default:
            // Unknown kinds add nothing, and CreateAdminText already skips them before calling
            // this.
            return {};
    }
}

// Why a club's stored entry is refused; nothing when it may go.
std::optional<AdminNotice> refusalOf(const ClubRec& club, const AdminRec& r) {
    const QString& n = club.Name;
    // A kind-0 record whose position was never written is the empty entry, so every club without
    // admin is refused here.
    if (r.Kind == 0) {
        if (neverWritten(r.SSR_Pos)) {
            return AdminNotice{
                QStringLiteral("No Admin for a club"),
                QStringLiteral("No admin has been done for ") + n + kBreak + kNotSent};
        }
        // Counted as a stored entry, so a negative scout level is still counted. The refusal is
        // recognised by the "too many" wording of the count's message.
        const ScoutPointsCount count = CountScoutPoints(
            club.ScoutLevel, r.SSR_Int, r.SSR_Sign, r.SSR_Skill, ScoutCriteriaFrom::StoredEntry);
        if (count.text.contains(QStringLiteral("too many"))) {
            return AdminNotice{
                QStringLiteral("Invalid Special Scout"),
                n + QStringLiteral(" has too many selections for the Special Scout report") +
                    kBreak +
                    QStringLiteral("You can increase this by improving your scout department") +
                    kBreak + kBreak + kNotSent};
        }
    }
    if (r.Kind == 7) {
        // Fields are trimmed before judging, and no signing figure is named. The lower-cased
        // search finds "not valid" whatever its case.
        const QString verdict = SkillChangeVerdict(
            T(r.FSC_Increase), {T(r.FSC_Decrease[0]), T(r.FSC_Decrease[1]), T(r.FSC_Decrease[2])},
            std::nullopt);
        if (verdict.toLower().contains(QStringLiteral("not valid"))) {
            return AdminNotice{
                QStringLiteral("Invalid Forced Skill change"),
                n + QStringLiteral(" has an invalid forced skill actioned") + kBreak + kNotSent};
        }
    }
    return std::nullopt;
}

AdminNotice passedOver(const QString& n) {
    return {QStringLiteral("Admin left out for a club"),
            QStringLiteral("The admin stored for ") + n +
                QStringLiteral(" is not part of the weekly administration: only clubs whose name "
                               "has a capital letter as its second or third character take "
                               "part.") +
                kBreak + QStringLiteral("This clubs admin will not be saved / sent.")};
}

}  // namespace

bool TakesPartInAdminText(const QString& name) {
    // Characters two and three count when either changes under toLower. Example: "FC Utd" gives "C
    // " and takes part, "Rovers" gives "ov" and does not, and a one-letter name gives an empty
    // string and does not.
    const QString second = name.mid(1, 2);
    return second != second.toLower();
}

AdminTextBuild CreateAdminText() {
    AdminTextBuild build;
    build.text = QStringLiteral("Weekly Administration") + kBreak + kBreak;
    const QString path = AdminFilePath();
    if (!QFileInfo::exists(path)) {
        // As the file is opened for records: made empty, every club without an entry.
        platform::writeFileAtomic(path, QByteArray());
    }
    const std::vector<ClubRec>& clubs = state().ManagedClubs;
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        const ClubRec& club = clubs[i];
        // Record i belongs to managed club i, so the file's record order must match ManagedClubs.
        const std::optional<AdminRec> record = ReadAdminRecord(static_cast<int>(i));
        // A missing record while the file exists ends the build with this error and keeps the text
        // made so far. If the file still does not exist, every club is taken as the empty entry.
        if (!record && QFileInfo::exists(path)) {
            build.error = QStringLiteral("The administration file %1 could not be read.")
                              .arg(QString::fromLatin1(AdminFile::kFileName));
            return build;
        }
        const AdminRec r = record.value_or(AdminRec{});
        // A club left out is flagged only when its record holds an entry, and it adds no line
        // breaks to the text.
        if (!TakesPartInAdminText(club.Name)) {
            if (record && holdsEntry(r)) {
                build.refusals << passedOver(club.Name);
            }
            continue;
        }
        if (record) {
            // After the loop, AdminBuf holds the record of the last taking-part club that had one.
            AdminBuf() = r;
        }
        // The two breaks are written before the kind and refusal checks, so a refused or
        // out-of-range club still leaves an empty gap in the text.
        build.text += kBreak + kBreak;
        if (r.Kind < 0 || r.Kind > 13) {
            continue;
        }
        if (const std::optional<AdminNotice> refusal = refusalOf(club, r)) {
            build.refusals << *refusal;
            continue;
        }
        build.text += entryLines(club.Name, r);
    }
    return build;
}

HandOverOutcome SaveAdminText(const QString& text) {
    // The file goes in the program folder as AdminFile.txt; on failure, the writer's error follows
    // the path on a new line.
    const QString path = platform::programFolder() + QStringLiteral("/AdminFile.txt");
    QString error;
    if (!WriteHandOverFile(path, text, &error)) {
        return {
            false, QStringLiteral("Admin file not saved"),
            QStringLiteral("The admin could not be saved into the file ") + path + kBreak + error,
            platform::Icon::Critical};
    }
    return {true, QStringLiteral("Manual Admin E-mail File Saved"),
            QStringLiteral("The admin has been saved into the file ") + path + kBreak +
                QStringLiteral("Please email that file to your game administrator"),
            platform::Icon::Information};
}

HandOverOutcome EmailAdminText(const QString& text) {
    const HandOverOutcome failed{
        false, QStringLiteral("No E-mail system found, or problem sending file"),
        QStringLiteral("There has been a problem e-mailing the admin. Please use the save option "
                       "to e-mail manually"),
        platform::Icon::Critical};
    QString error;
    // The mail goes to the game-master address from the game settings, with a space appended to
    // the text.
    if (!SendHandOverMail(
            {gameSettings().GameMasterEmail, QStringLiteral("Weekly administration"), text + u' '},
            QStringLiteral("Sending the weekly administration to the game master"), &error)) {
        HandOverOutcome outcome = failed;
        // The mail error is added after a blank line under the fixed failure text.
        outcome.text += kBreak + kBreak + error;
        return outcome;
    }
    return {true, QStringLiteral("Admin sent"),
            QStringLiteral("Weekly Administation e-mail Sent OK"), platform::Icon::Information};
}
