#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// True when something stands at `path`: a file, a folder, or a link, even one that leads nowhere.
bool entryExists(const QString& path);

// The files that lie directly in `folder`, full paths by name: hidden ones too, and a link as
// itself (a link to a folder is not a file of this one); subfolders are not files.
QStringList filesDirectlyIn(const QString& folder);

// Renames a file or folder within one disk. Never copies and never replaces: an entry already at
// `to` is a failure. False with the system's reason.
bool moveFile(const QString& from, const QString& to, QString* error = nullptr);

// A move that could not be taken back: where its file is now, and the system's reason.
struct StuckMove {
    QString path;
    QString why;
};

// The moves of one change that must happen whole or not at all: each successful move is kept,
// so that a failure further on can put everything back where it was.
class MoveJournal {
public:
    bool move(const QString& from, const QString& to, QString* error = nullptr);
    // Moves everything back, the last move first. The moves that could not be taken back, so
    // that the user can be told where his files are; the journal is empty afterwards.
    QList<StuckMove> undo();

private:
    struct Move {
        QString from;
        QString to;
    };
    QList<Move> moves_;
};

}  // namespace platform
