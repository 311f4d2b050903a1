/*
 * Holds the one program-wide model as a function-local static, built on the first call, and sends
 * the free club look-ups to its club table.
 */
#include "viewer/window/ViewerModel.h"

ViewerModel& ViewerModel::instance() {
    static ViewerModel model;
    return model;
}

void ViewerModel::reset() {
    database_.reset();
    ClubTable.clear();
    Selection = {};
}

void ViewerModel::setDatabase(std::unique_ptr<platform::SqlDatabase> database) {
    database_ = std::move(database);
}

QString ClubNameFromCode(const QString& code) {
    return viewerModel().ClubTable.ClubNameFromCode(code);
}

QString ClubCodeFromName(const QString& clubName) {
    return viewerModel().ClubTable.ClubCodeFromName(clubName);
}
