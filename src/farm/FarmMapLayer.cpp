#include "src/farm/FarmMapLayer.h"

#include "engine/ui/Button.h"
#include "src/core/StarList.h"

namespace
{

// The farm map's own settings; slot 2 is the farm tutorial step.
StarList& settings()
{
    static StarList list("farm_map_config", FarmMapLayer::kSettingsCount);
    return list;
}

} // namespace

FarmMapLayer* FarmMapLayer::create()
{
    return eng::makeObject<FarmMapLayer>();
}

bool FarmMapLayer::init()
{
    if (!Node::init())
        return false;
    setName("FarmMapLayer");
    buildButton_ = eng::ui::Button::create();
    buildButton_->setName("BuildButton");
    buildButton_->setPosition(640, 360);
    addChild(buildButton_);
    guide_ = eng::Node::create();
    guide_->setName("GuideAnimation");
    guide_->setVisible(false);
    buildButton_->addChild(guide_);
    return true;
}

// No factory task can be set up before the farm's factories exist, so no farm token is placed.
bool FarmMapLayer::checkFactoryTask()
{
    return false;
}

int FarmMapLayer::getBuildStarCost()
{
    return kFirstBuildStarCost;
}

int FarmMapLayer::getGuideStep()
{
    return settings().get(kGuideStepSlot);
}

void FarmMapLayer::setGuideStep(int step)
{
    settings().set(kGuideStepSlot, step);
}

void FarmMapLayer::showGuideAnimation()
{
    if (guide_ != nullptr)
        guide_->setVisible(true);
}
