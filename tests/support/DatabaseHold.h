#pragma once

#include <QString>

// A connection of another program to a statistics database (the viewer taking in a pack) that
// holds it with an exclusive lock until it is destroyed: no other connection can read the
// database meanwhile, and one that tries gives up once its wait for the lock runs out.
class DatabaseHold {
public:
    explicit DatabaseHold(const QString& path);
    ~DatabaseHold();
    DatabaseHold(const DatabaseHold&) = delete;
    DatabaseHold& operator=(const DatabaseHold&) = delete;
    // False when the lock could not be taken.
    bool holding() const { return holding_; }

private:
    QString connection_;
    bool holding_ = false;
};
