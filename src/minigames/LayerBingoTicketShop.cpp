#include "src/minigames/LayerBingoTicketShop.h"

LayerBingoTicketShop* LayerBingoTicketShop::create()
{
    return eng::makeObject<LayerBingoTicketShop>();
}
