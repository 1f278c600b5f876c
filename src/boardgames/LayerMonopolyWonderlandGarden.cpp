#include "src/boardgames/LayerMonopolyWonderlandGarden.h"

LayerMonopolyWonderlandGarden* LayerMonopolyWonderlandGarden::create()
{
    return eng::makeObject<LayerMonopolyWonderlandGarden>();
}
