#pragma once

#include <QString>

// The club's own picture file "<code>pref.ini" in the program folder: line 1 the path of the
// shirt picture, line 2 the path of the badge, each line whole.

struct ClubPictures {
    QString Shirt;
    QString Badge;
};

QString ClubPicturesPath(const QString& clubCode);

// The two paths; empty ones when the file is missing, unreadable or short.
ClubPictures ReadClubPictures(const QString& clubCode);

// Rewrites the file whole. False, with the reason in `error`, when the earlier file stays.
bool WriteClubPictures(const QString& clubCode, const ClubPictures& pictures,
                       QString* error = nullptr);
