#include "client/stats/RefreshStats.h"

// The statistics database and its loaders are not part of the client yet: nothing to refresh.
void RefreshStatsDatabase(Integer flag) {
    Q_UNUSED(flag);
}
