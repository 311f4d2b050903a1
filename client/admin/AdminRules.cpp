/*
 * Applies the administration rules to the texts of an entry as they stand in the screen's lists or
 * in a stored record. CountScoutPoints charges a scout report's criteria against the scout level.
 * SkillChangeVerdict first lets judge settle whether one increase and three decreases balance, and
 * only for a valid change does it count the signing raise. OfferedSkillChanges builds from kSkills
 * the "<skill> to <value>" texts that judge later matches by their first four characters and by
 * the words Creativity, Shooting and Flair. The remaining functions price position moves and paid
 * entries without keeping any state.
 */
#include "client/admin/AdminRules.h"

#include "platform/Numbers.h"

namespace {

const QString kNone = QStringLiteral("None");
const QString kAny = QStringLiteral("Any");

}  // namespace

// --- scout points ------------------------------------------------------------------------------

ScoutPointsCount CountScoutPoints(Integer scoutLevel, const QString& international,
                                  const QString& signing, const std::array<QString, 6>& skills,
                                  ScoutCriteriaFrom from) {
    ScoutPointsCount count;
    count.left = scoutLevel;
    // A negative scout level on the screen gives no message and keeps the level as left.
    if (from == ScoutCriteriaFrom::Screen && count.left < 0) {
        return count;
    }
    // A record never written holds NULs: no entry to count. The lists hold no empty line, so an
    // empty box is taken the same way.
    if (international.isEmpty() || international[0] == QChar(0)) {
        return count;
    }
    // Example: level 3, international "Any", signing "2" and two skills other than "None" cost 0 +
    // 1 + 2, leaving 0 and "You have 0 scout points remaining"; at level 2, left would be -1 and
    // the count gives the too-many text, which the weekly text searches for.
    int left = count.left;
    if (TrimBlanks(international) != kAny) {
        --left;
    }
    if (TrimBlanks(signing) != kAny) {
        --left;
    }
    for (const QString& skill : skills) {
        if (TrimBlanks(skill) != kNone) {
            --left;
        }
    }
    count.left = static_cast<Integer>(left);
    if (left < 0) {
        count.text = QStringLiteral(
            "You have used too many Scout Points. Please remove a selection to correct this.");
    } else {
        count.text = QStringLiteral("You have ") + QString::number(left) +
                     QStringLiteral(" scout points remaining");
    }
    return count;
}

// --- forced skill change -----------------------------------------------------------------------

namespace {

struct SkillField {
    const char* name;
    Integer PlayerRec::*value;
    bool raisedToEight;  // flair and creativity can be raised one step further
};

// The order here is the order of both offered lists. Each name's first four characters must stay
// distinct for sameSkill, and worth and raisesSigning also find Creativity, Shooting and Flair by
// name.
const SkillField kSkills[] = {
    {"Passing", &PlayerRec::PA, false},     {"Control", &PlayerRec::CO, false},
    {"Tackling", &PlayerRec::TA, false},    {"Running", &PlayerRec::RU, false},
    {"Shooting", &PlayerRec::SH, false},    {"Dribbling", &PlayerRec::DR, false},
    {"Def Heading", &PlayerRec::DF, false}, {"Off Heading", &PlayerRec::OF, false},
    {"Flair", &PlayerRec::FL, true},        {"Strength", &PlayerRec::ST, false},
    {"Creativity", &PlayerRec::CR, true},
};

// The skill names differ in their first four characters.
bool sameSkill(const QString& a, const QString& b) {
    return a.left(4) == b.left(4);
}

// Points of a change, found by the words it contains: Creativity 2 (checked before Shooting),
// Shooting 3, exactly "None" 0, any other text 1.
int worth(const QString& change) {
    if (change.contains(QLatin1String("Creativity"))) {
        return 2;
    }
    if (change.contains(QLatin1String("Shooting"))) {
        return 3;
    }
    return change == kNone ? 0 : 1;
}

// A decrease that takes part in the counts: neither "None" nor blank.
bool counted(const QString& decrease) {
    return decrease != kNone && !TrimBlanks(decrease).isEmpty();
}

bool raisesSigning(const QString& change) {
    return change.contains(QLatin1String("Flair")) || change.contains(QLatin1String("Creativity"));
}

QString judge(const QString& inc, const std::array<QString, 3>& dec) {
    const QString sameSkillTwice =
        QStringLiteral("This is not valid.  The same skill has been used twice.");
    for (std::size_t i = 0; i < dec.size(); ++i) {
        if (dec[i] != kNone && sameSkill(dec[i], inc)) {
            return sameSkillTwice;
        }
        for (std::size_t j = 0; j < dec.size(); ++j) {
            if (j != i && counted(dec[j]) && sameSkill(dec[i], dec[j])) {
                return sameSkillTwice;
            }
        }
    }
    int cuts = 0;
    bool cutsShooting = false;
    bool cutsCreativity = false;
    int balance = worth(inc);
    for (const QString& d : dec) {
        balance -= worth(d);
        if (counted(d)) {
            ++cuts;
            cutsShooting = cutsShooting || d.contains(QLatin1String("Shooting"));
            cutsCreativity = cutsCreativity || d.contains(QLatin1String("Creativity"));
        }
    }
    // Example: cutting Shooting to 6 and Passing to 6 makes two cuts, which is refused here
    // whatever the balance.
    if (cutsShooting && cuts > 1) {
        return QStringLiteral(
            "This is not valid.  If you decrease shooting, you can't decrease another skill in "
            "the same week.");
    }
    // Example: increasing Shooting (3) while cutting Passing and Control (1 each) leaves a balance
    // of 1, so the verdict asks for 1 more point.
    if (balance > 0) {
        return QStringLiteral("This is not valid.  You need to decrease skills by ") +
               QString::number(balance) + QStringLiteral(" more point(s).");
    }
    // Example: increasing Passing (1) while cutting Control and Running leaves a balance of -1 and
    // is refused here; cutting Creativity (2) instead gives the same surplus but passes, because a
    // creativity cut is involved.
    const bool coreIncrease = inc != kNone && !inc.contains(QLatin1String("Creativity")) &&
                              !inc.contains(QLatin1String("Shooting"));
    if (coreIncrease && balance < 0 && !cutsShooting && !cutsCreativity) {
        return QStringLiteral(
            "This is not valid.  You can only decrease one skill when you increase a core skill.");
    }
    return QStringLiteral("This is a valid change.");
}

}  // namespace

QString SkillChangeHelpText() {
    return QStringLiteral(
        "Remember Creativity changes are worth 2 points, Shooting Changes are worth 3 points,  "
        "Changes to creativity and flair will increase the players signing figure");
}

// Example: Passing 7 offers only "Passing to 6"; Flair 7 offers both "Flair to 8" and "Flair to
// 6"; Passing 6 offers only "Passing to 7".
SkillChangesOffered OfferedSkillChanges(const PlayerRec& player) {
    SkillChangesOffered offered;
    for (const SkillField& skill : kSkills) {
        const int value = player.*skill.value;
        const QString name = QLatin1String(skill.name);
        if (value < (skill.raisedToEight ? 8 : 7)) {
            offered.increases << name + QStringLiteral(" to ") + QString::number(value + 1);
        }
        if (value > 6) {
            offered.decreases << name + QStringLiteral(" to ") + QString::number(value - 1);
        }
    }
    return offered;
}

QString SkillChangeVerdict(const QString& increase, const std::array<QString, 3>& decreases,
                           std::optional<Integer> signing) {
    QString verdict = judge(increase, decreases);
    if (verdict.contains(QLatin1String("not valid"))) {
        return verdict;
    }
    // Each change naming Flair or Creativity adds one, decreases included. Example: increasing
    // Flair to 8 while cutting Creativity to 6, with signing 2, reads "His signing will be raised
    // to 4."
    int raise = raisesSigning(increase) ? 1 : 0;
    for (const QString& d : decreases) {
        if (raisesSigning(d)) {
            ++raise;
        }
    }
    if (raise == 0) {
        return verdict + QStringLiteral(" There is no signing penalty.");
    }
    verdict += QStringLiteral(" His signing will be raised");
    if (signing) {
        verdict += QStringLiteral(" to ") + QString::number(*signing + raise);
    }
    return verdict +
           QStringLiteral(". Other managers can bid for him when his signing goes above 3.");
}

// --- forced position change --------------------------------------------------------------------

QStringList PositionTargets(const QString& own) {
    // If the own code is not in this list, all nine codes are targets.
    static const QStringList outfield = {
        QStringLiteral("DEFL"), QStringLiteral("DEFC"), QStringLiteral("DEFR"),
        QStringLiteral("MIDL"), QStringLiteral("MIDC"), QStringLiteral("MIDR"),
        QStringLiteral("STRL"), QStringLiteral("STRC"), QStringLiteral("STRR"),
    };
    QStringList targets;
    for (const QString& code : outfield) {
        if (code != own) {
            targets << code;
        }
    }
    return targets;
}

namespace {

// The distance of two letters along `scale`; nothing when either is not on it.
std::optional<int> steps(const QString& scale, const QString& from, const QString& to) {
    if (from.size() != 1 || to.size() != 1) {
        return std::nullopt;
    }
    const qsizetype a = scale.indexOf(from);
    const qsizetype b = scale.indexOf(to);
    if (a < 0 || b < 0) {
        return std::nullopt;
    }
    return static_cast<int>(a > b ? a - b : b - a);
}

}  // namespace

int PositionPenalty(const QString& from, const QString& to) {
    // Example: DEFL to MIDC is one side step (L to C) and one line step (D to M), so the penalty
    // is 1 + 2 = 3; DEFL to STRR is 2 + 2 x 2 = 6. A letter off either scale counts 0.
    const int side = steps(QStringLiteral("LCR"), from.right(1), to.right(1)).value_or(0);
    const int line = steps(QStringLiteral("DMS"), from.left(1), to.left(1)).value_or(0);
    return side + 2 * line;
}

const PlayerRec* PlayerNamedIn(const ClubRec& club, const QString& text) {
    for (const PlayerRec& p : club.Players) {
        // A nameless player would match every text.
        if (!p.Name.isEmpty() && text.contains(p.Name)) {
            return &p;
        }
    }
    return nullptr;
}

// --- costs -------------------------------------------------------------------------------------

Integer DepartmentLevel(const ClubRec& club, int position) {
    // Positions follow the fast-track list: 0 to 3 are the goalkeeping, defence, midfield and
    // attack coaches, 4 the physio, 5 the groundsman and 6 the scout.
    switch (position) {
        case 0:
            return club.GkCoachLevel;
        case 1:
            return club.DefCoachLevel;
        case 2:
            return club.MidCoachLevel;
        case 3:
            return club.AttCoachLevel;
        case 4:
            return club.PhysioLevel;
        case 5:
            return club.GroundsmanLevel;
        case 6:
            return club.ScoutLevel;
        default:
            return 0;
    }
}

double FastTrackCost(Integer level) {
    // Example: a department at level 2 costs 3 x 500000 x 1.5 = 2250000.
    return (level + 1.0) * 500000 * 1.5;
}

double PhysioCost(const QString& points) {
    const double each = 500000;
    // Example: a points text beginning with 3 costs 1500000.
    return static_cast<double>(platform::leadingNumber<qint64>(points).value_or(0)) * each;
}

QString MoneyText(double amount) {
    return QString::number(amount, 'f', 0);
}

QString NotEnoughMoneyTitle() {
    return QStringLiteral("Not enough money to do this");
}

QString NotEnoughMoneyText(const QString& cost, Long balance) {
    return QStringLiteral("Your club cannot afford to do this.  It would cost ") + cost +
           QStringLiteral("\r\nCurrent bank balance is ") + platform::plainNumber(balance);
}
