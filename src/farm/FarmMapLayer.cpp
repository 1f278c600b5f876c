#include "src/farm/FarmMapLayer.h"

// No factory task can be set up before the farm's factories exist, so no farm token is placed.
bool FarmMapLayer::checkFactoryTask()
{
    return false;
}
