/*
 * Gives the single ViewerModel, built on the first call to instance.
 */
#include "viewer/clubs/ViewerModel.h"

ViewerModel& ViewerModel::instance() {
    static ViewerModel model;
    return model;
}

void ViewerModel::reset() {}
