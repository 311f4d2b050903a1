/*
 * Builds the auto turn screen's three help texts with CRLF line breaks: a welcome text with an
 * empty line before each paragraph, and selection and administration texts that give each sentence
 * its own line.
 */
#include "client/autoturn/AutoTurnHelp.h"

#include <QStringList>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

QString AutoTurnHelpText() {
    // Two CRLFs in a row leave an empty line between the title and each paragraph.
    return QStringLiteral("Welcome to the Valmora Auto Turn") + kCrLf + kCrLf +
           QStringLiteral(
               "Here, you can let the computer create a turn for you based on "
               "selections you make. You can then review the changes it has made "
               "before sending your orderform.") +
           kCrLf + kCrLf +
           QStringLiteral(
               "Select what you would like the computer to do, and then press the "
               "button at the bottom of the screen to start this feature");
}

// Six lines, in the order of the screen's choices: club, the four selection methods, then the
// formation.
QString AutoTurnSelectionHelpText() {
    return QStringList{
        QStringLiteral("Select the options for all teams, or select a club to run a turn "
                       "specifically for them"),
        QStringLiteral("By Total Skill will select the highest rated players available to you."),
        QStringLiteral("By Performance will select the best performing players, based on their "
                       "entire career."),
        QStringLiteral("By Core Skill will select the players most suited to their positions."),
        QStringLiteral("By Blend will select the best blending team, based on previous team "
                       "selections (stats db is needed for this feature)."),
        QStringLiteral("Choose Auto Pick to let the computer decide a formation, or choose a "
                       "formation yourself."),
    }
        .join(kCrLf);
}

// Four lines: physio points, contracts and unhappy players, coaching, and scouting.
QString AutoTurnAdminHelpText() {
    return QStringList{
        QStringLiteral("Physio points priority will be attributed to any slightly injured "
                       "players who have been selected to play, and squad members after that."),
        QStringLiteral("Any low contracts or warnings of unhappy players can be viewed and "
                       "actioned if necessary, and if the club can afford it."),
        QStringLiteral("Automatic Coaching will prioritise players in the first eleven who are "
                       "closest to reaching the next skill level and coach their core skills "
                       "first."),
        QStringLiteral("Automatic Scouting can also be done, the computer will look at good "
                       "quality unmanaged players who have been performing well."),
    }
        .join(kCrLf);
}
