// The booster a video won at the level-start popup, applied when the first table is dealt; it
// ends the start sequence's input lock after the booster's time.

#include "src/cardgame/LayerCardTable.h"

#include "src/cardgame/LayerPlayLevel.h"
#include "src/core/GameEffects.h"

void LayerCardTable::applyVideoBooster()
{
    const int booster = LayerPlayLevel::videoFinalBooster;
    LayerPlayLevel::videoFinalBooster = -1;
    float seconds = 0.0f;
    switch (booster)
    {
    case 3:
        model_.removeThreeCharges = 3;
        seconds = useRemoveThreeBooster();
        break;
    case 4:
        useWildOnTableBooster(0.0f);
        break;
    case 5:
        seconds = useAddCardsBooster(0.0f);
        break;
    case 6:
        useTwoJokersBooster(0.0f);
        break;
    default:
        break;
    }
    const float unlockAfter = videoBoosterUnlockDelay(booster, seconds);
    if (unlockAfter <= 0.0f)
    {
        isForbid = false;
        return;
    }
    runAfterDelay(
        this, [] { isForbid = false; }, unlockAfter);
}
