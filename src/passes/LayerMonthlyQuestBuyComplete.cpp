#include "src/passes/LayerMonthlyQuestBuyComplete.h"

LayerMonthlyQuestBuyComplete* LayerMonthlyQuestBuyComplete::create()
{
    return eng::makeObject<LayerMonthlyQuestBuyComplete>();
}
