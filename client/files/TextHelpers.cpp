/*
 * Text splitting, a readable-file check and player-name lookups, where the lookups take the
 * current club and the injury and suspension limits from the shared state(). The three name
 * filters share one loop over the club's players that returns the name when a player of that name
 * passes a test, and an empty string otherwise.
 */
#include "client/files/TextHelpers.h"

#include <QFileInfo>

#include "client/model/ProgramState.h"

QStringList SplitToCollection(const QString& text, const QString& delimiter) {
    // Only the first character of a longer delimiter splits: ", " splits "a, b" at the comma,
    // leaving " b" with its blank.
    const QChar delim = delimiter.isEmpty() ? QChar(u' ') : delimiter[0];
    return text.split(delim, Qt::SkipEmptyParts);
}

bool FileExists(const QString& path) {
    const QFileInfo file(path);
    return !path.isEmpty() && file.isFile() && file.isReadable();
}

int FindPlayerIndex(QString& name) {
    // Everything from the first "(" on is cut and the rest trimmed, so "Smith (DF)" becomes
    // "Smith"; the caller's string changes even when no player matches.
    const qsizetype bracket = name.indexOf(u'(');
    if (bracket >= 0) {
        name = name.left(bracket).trimmed();
    }
    ProgramState& s = state();
    if (!s.hasCurrentClub()) {
        return 0;
    }
    const ClubRec& club = s.currentClub();
    // Players are numbered from 1 to playerCount(), so a name held by several players gives the
    // lowest number.
    for (int n = 1; n <= club.playerCount(); ++n) {
        if (club.player(n).Name == name) {
            return n;
        }
    }
    return 0;
}

QString PadLeft(const QString& value, int width) {
    return value.rightJustified(width, u' ');
}

namespace {
template <typename Test>
QString nameIf(const QString& name, const ClubRec& club, Test test) {
    for (const PlayerRec& player : club.Players) {
        if (player.Name == name && test(player)) {
            return name;
        }
    }
    return {};
}
}  // namespace

QString AvailablePlayerName(const QString& name, const ClubRec& club) {
    const ProgramState& s = state();
    return nameIf(name, club,
                  [&](const PlayerRec& p) { return p.INJ < s.InjuryLimit && p.SU < s.SuspLimit; });
}

QString UninjuredPlayerName(const QString& name, const ClubRec& club) {
    const ProgramState& s = state();
    return nameIf(name, club, [&](const PlayerRec& p) { return p.INJ < s.InjuryLimit; });
}

QString SquadPlayerName(const QString& name, const ClubRec& club) {
    return nameIf(name, club, [](const PlayerRec&) { return true; });
}
