// Until the match details are built, a game opened from another view shows the "Clubs" tab.

#include "viewer/clubs/forms/Main.h"
#include "viewer/clubs/forms/ViewerControls.h"

void Main::ShowGame(std::int32_t matchCode) {
    Q_UNUSED(matchCode);
    SSTab1->setCurrentIndex(0);
}
