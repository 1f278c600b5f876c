#include "src/events/LayerOpenBoxQuestPassComplete.h"

LayerOpenBoxQuestPassComplete* LayerOpenBoxQuestPassComplete::create()
{
    return eng::makeObject<LayerOpenBoxQuestPassComplete>();
}
