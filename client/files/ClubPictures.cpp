/*
 * Reads and writes a club's two-line picture file, named from the club code followed by "pref.ini"
 * in the program folder.
 */
#include "client/files/ClubPictures.h"

#include <QFileInfo>

#include "platform/Paths.h"
#include "platform/TextFile.h"

// The code is used as given: "ABC" gives ABCpref.ini.
QString ClubPicturesPath(const QString& clubCode) {
    return platform::programPath(clubCode + QStringLiteral("pref.ini"));
}

ClubPictures ReadClubPictures(const QString& clubCode) {
    ClubPictures pictures;
    const QString path = ClubPicturesPath(clubCode);
    if (!QFileInfo::exists(path)) {
        return pictures;
    }
    const std::optional<QStringList> lines = platform::readLines(path);
    if (!lines) {
        return pictures;
    }
    // Each line is taken only if it exists, so a one-line file sets Shirt and leaves Badge empty.
    if (!lines->isEmpty()) {
        pictures.Shirt = lines->at(0);
    }
    if (lines->size() > 1) {
        pictures.Badge = lines->at(1);
    }
    return pictures;
}

// Both lines are always written, even when Badge is empty, so ReadClubPictures finds each path in
// its own line.
bool WriteClubPictures(const QString& clubCode, const ClubPictures& pictures, QString* error) {
    return platform::writeLines(ClubPicturesPath(clubCode), {pictures.Shirt, pictures.Badge},
                                error);
}
