#include "src/farm/FarmMapLayer.h"

#include "engine/ui/Button.h"

FarmMapLayer* FarmMapLayer::create()
{
    return eng::makeObject<FarmMapLayer>();
}

bool FarmMapLayer::init()
{
    if (!Node::init())
        return false;
    setName("FarmMapLayer");
    // The map starts on the current chapter, kept inside the chapters a build can reach.
    changeCurrentChapter(0);
    m_index = getCurrentChapter();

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

void FarmMapLayer::showGuideAnimation()
{
    if (guide_ != nullptr)
        guide_->setVisible(true);
}
