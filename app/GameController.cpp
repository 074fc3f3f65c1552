/*
 * Creates the process-wide controller on first use, seeding the drand48 generator along with it,
 * and its host bridge likewise on demand.
 */
#include "app/GameController.h"

#include <cstdlib>
#include <ctime>

#include "app/Extras.h"

GameController* GameController::gameObject = nullptr;

GameController* GameController::getInstance() {
    if (!gameObject) {
        gameObject = new GameController();
        srand48(time(nullptr));
    }
    return gameObject;
}

Extras* GameController::getExtras() {
    if (!extras) extras = Extras::create();
    return extras;
}
