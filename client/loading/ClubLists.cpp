/*
 * Appends one club name to the club list of each screen that shows one, looking each screen up
 * through its instance() and skipping any whose list pointer is null, so a screen without a list
 * does not stop the others from getting the row.
 */
#include "client/loading/ClubLists.h"

#include <QComboBox>

#include "client/admin/Admin.h"
#include "client/autoturn/AutoTurn.h"
#include "client/fixtures/Fixt.h"
#include "client/fixtures/PitchGrid.h"
#include "client/reports/LastWk.h"
#include "client/shell/MainMenu.h"
#include "client/squad/Scout.h"
#include "client/squad/SearchResults.h"
#include "client/squad/SquadScr.h"

void AddClubToTeamLists(const QString& name) {
    QComboBox* lists[] = {
        MainMenu::instance().TeamList,      Fixt::instance().TeamList,
        LastWk::instance().TeamList,        PitchGrid::instance().TeamList,
        Scout::instance().TeamList,         SquadScr::instance().TeamList,
        SearchResults::instance().TeamList, AutoTurn::instance().TeamList,
        Admin::instance().TeamList,
    };
    for (QComboBox* list : lists) {
        if (list) {
            list->addItem(name);
        }
    }
}
