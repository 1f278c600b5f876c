#include "src/boardgames/LayerMonopolyHelp.h"

LayerMonopolyHelp* LayerMonopolyHelp::create()
{
    return eng::makeObject<LayerMonopolyHelp>();
}
