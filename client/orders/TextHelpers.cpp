/*
 * Text and lookup helpers shared by file readers and screens: splitting on one character, cutting
 * text between markers, padding, a read-open file test, and player-name lookups. The lookups match
 * names exactly and take their club and limits from the global program state.
 */
#include "client/orders/TextHelpers.h"

#include <QFile>

#include "client/loading/model/ProgramState.h"

QStringList SplitToCollection(const QString& text, const QString& delimiter) {
    // Only the first character of the delimiter counts, and runs of it yield no empty items: "a  b
    // " gives "a" and "b".
    const QChar delim = delimiter.isEmpty() ? QChar(u' ') : delimiter[0];
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && text[i] == delim) {
            ++i;
        }
        if (i == n) {
            break;
        }
        qsizetype j = i;
        while (j < n && text[j] != delim) {
            ++j;
        }
        items.append(text.mid(i, j - i));
        i = j;
    }
    return items;
}

QString TextBetween(const QString& text, const QString& start, const QString& end) {
    // Positions are 1-based, as the files' layouts count them.
    const qsizetype length = text.size();
    qsizetype s = 1;
    if (!start.isEmpty()) {
        // A missing start gives p = 0, so s equals the marker's length. With "Week: 12;", "Week: "
        // and ";", s is 7, e is 9 and the result is "12".
        const qsizetype p = text.indexOf(start, 0, Qt::CaseInsensitive) + 1;
        s = p + start.size();
    }
    qsizetype e = 0;
    if (end.isEmpty()) {
        e = length + 1;
    } else if (s <= length) {
        e = text.indexOf(end, s - 1, Qt::CaseInsensitive) + 1;
    }
    if (text == u"No scheduled matches for next week") {
        return {};
    }
    // A missing end marker leaves e at 0, and this step turns that into the end of the text.
    if (e < s) {
        e = length + 1;
    }
    if (s > length) {
        return {};
    }
    return text.mid(s - 1, e - s);
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

int FindPlayerIndex(QString& name) {
    const qsizetype bracket = name.indexOf(u'(');
    if (bracket >= 0) {
        // "Name (GK)" becomes "Name", and the cut happens even when no club is current.
        name = name.left(bracket).trimmed();
    }
    ProgramState& s = state();
    if (!s.hasCurrentClub()) {
        return 0;
    }
    const ClubRec& club = s.currentClub();
    for (int n = 1; n <= club.playerCount(); ++n) {
        if (club.player(n).Name == name) {
            return n;
        }
    }
    return 0;
}

QString PadLeft(const QString& value, int width) {
    if (value.size() > width) {
        return value;
    }
    return QString(width - value.size(), u' ') + value;
}

namespace {
template <typename Test>
QString nameIf(const QString& name, const ClubRec& club, Test test) {
    for (const PlayerRec& player : club.Players) {
        // A same-named player who fails the test does not stop the search; a later player of that
        // name can still pass.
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
