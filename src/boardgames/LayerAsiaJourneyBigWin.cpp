#include "src/boardgames/LayerAsiaJourneyBigWin.h"

LayerAsiaJourneyBigWin* LayerAsiaJourneyBigWin::create()
{
    return eng::makeObject<LayerAsiaJourneyBigWin>();
}
