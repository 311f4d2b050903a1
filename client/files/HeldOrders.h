#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The orders held aside, `.unsaved-orders` in the game folder: the orders the program held
// unsaved when it was ended from outside (a signal, the display gone), written there instead of
// being lost, and never over the orderforms. The next start offers them back as the orderforms
// of the turn they were given in. It holds a JSON object: the turn, when the orders were held,
// and for each managed club its code, its name and its orderform's lines as the orderform writer
// writes them.
namespace HeldOrders {
inline constexpr const char* kFileName = ".unsaved-orders";
}  // namespace HeldOrders

struct HeldClubOrders {
    QString code;  // the club code, which names its orderform
    QString name;
    QStringList lines;  // the orderform's lines, in the file's order
};

struct HeldOrdersRec {
    QString turn;  // the turn identifier the orders were given in
    QDateTime heldAt;
    QList<HeldClubOrders> clubs;
};

// The path of the file in the program folder, as the program spells it: finding that nothing is
// there costs one look, as every start makes it.
QString HeldOrdersPath();

// True for a club code that can stand as a file's name in a folder: not empty, no '/' or '\',
// not "." or "..", no control character.
bool IsPlainFileName(const QString& name);

// The file's bytes for `record`.
QByteArray HeldOrdersBytes(const HeldOrdersRec& record);

// Writes the file at `path` whole or not at all; false with the system's reason.
bool WriteHeldOrders(const QString& path, const HeldOrdersRec& record, QString* error = nullptr);

// The orders held at `path`. The file is outside input by the time it is read, so only what the
// writer writes is taken: a plain file (no link, no pipe) of at most a few megabytes, this
// program's kind and version, a turn no longer than any turn, a valid time, one to a hundred
// clubs each with a code that is a plain file name (no two alike, whatever their case), a name,
// and at most 20,000 lines of text. Anything else: none, with what is wrong in `error`.
std::optional<HeldOrdersRec> ReadHeldOrders(const QString& path, QString* error = nullptr);
