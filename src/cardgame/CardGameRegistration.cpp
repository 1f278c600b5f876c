#include "src/cardgame/CardGameRegistration.h"

#include "src/cardgame/LayerConfirmQuitLevel.h"
#include "src/core/LayerSettings.h"

void registerCardGameRows()
{
    // The settings popup's way out of a level: the quit popup that fits what is at stake.
    LayerSettings::setQuitLevel([](eng::Node* host) { LayerConfirmQuitLevel::openQuitPopup(host, true); });
}
