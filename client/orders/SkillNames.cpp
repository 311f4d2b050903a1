/*
 * Maps skill codes 1 to 9 to fixed names and back, using each name's place in one table. SkillName
 * gives an empty string outside 1..9, and SkillCode gives 0 for an unknown name.
 */
#include "client/orders/SkillNames.h"

#include <array>

namespace {
constexpr std::array<const char16_t*, 9> kSkills = {
    u"Pass", u"Control", u"Tackle", u"Run", u"Shoot", u"Dribble", u"DefHd", u"OffHd", u"Strength",
};
}  // namespace

QString SkillName(Integer code) {
    if (code < 1 || code > static_cast<int>(kSkills.size())) {
        return {};
    }
    return QString::fromUtf16(kSkills[code - 1]);
}

Integer SkillCode(const QString& name) {
    for (std::size_t i = 0; i < kSkills.size(); ++i) {
        if (name == QStringView(kSkills[i])) {
            return static_cast<Integer>(i + 1);
        }
    }
    return 0;
}
