#include "src/minigames/LayerBingoSaleLadder.h"

LayerBingoSaleLadder* LayerBingoSaleLadder::create()
{
    return eng::makeObject<LayerBingoSaleLadder>();
}
