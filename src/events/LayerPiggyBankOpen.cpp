#include "src/events/LayerPiggyBankOpen.h"

LayerPiggyBankOpen* LayerPiggyBankOpen::create()
{
    return eng::makeObject<LayerPiggyBankOpen>();
}
