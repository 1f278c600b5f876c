#include "src/boardgames/PandaMazeLayer.h"

#include "src/core/StarList.h"

namespace
{
StarList& configs()
{
    static StarList list("panda_maze_config", PandaMazeLayer::kConfigCount);
    return list;
}
} // namespace

int PandaMazeLayer::getTickets()
{
    return configs().get(0);
}

void PandaMazeLayer::addTickets(int n)
{
    configs().addFloored(0, n);
}

int PandaMazeLayer::getLives()
{
    return configs().get(22);
}

void PandaMazeLayer::addLives(int n)
{
    configs().addFloored(22, n);
}

int PandaMazeLayer::getPumpkinEnergy()
{
    return configs().get(23);
}

void PandaMazeLayer::addPumpkinEnergy(int n)
{
    configs().addFloored(23, n);
}

int PandaMazeLayer::getHarvestCount()
{
    return configs().get(26);
}

void PandaMazeLayer::addHarvestCount(int n)
{
    configs().addFloored(26, n);
}

void PandaMazeLayer::loadConfigs()
{
    configs().load();
}

void PandaMazeLayer::saveConfigs()
{
    configs().save();
}

void PandaMazeLayer::unloadConfigs()
{
    configs().unload();
}
