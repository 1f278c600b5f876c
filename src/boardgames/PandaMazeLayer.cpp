#include "src/boardgames/PandaMazeLayer.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <algorithm>
#include <vector>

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

int PandaMazeLayer::endTime = 0;

PandaMazeLayer* PandaMazeLayer::create()
{
    return eng::makeObject<PandaMazeLayer>();
}

int PandaMazeLayer::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::PandaMaze, 777600);
}

void PandaMazeLayer::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {21})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}

int PandaMazeLayer::getPumpkinStash()
{
    return configs().get(27);
}

void PandaMazeLayer::addPumpkinStash(int n)
{
    configs().set(27, std::clamp(getPumpkinStash() + n, 0, 12));
}
