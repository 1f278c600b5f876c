#include "src/home/VillaLayer.h"

#include "src/core/GameUtils.h"
#include "src/core/LayoutNames.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

bool VillaLayer::isShow = false;
int VillaLayer::m_petIndex = 0;

namespace
{
constexpr const char* kLayout = "villa/villa_view.csb";
}

VillaLayer* VillaLayer::create()
{
    return eng::makeObject<VillaLayer>();
}

bool VillaLayer::init()
{
    if (!Node::init())
        return false;
    setName("VillaLayer");
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(kLayout);
    nameLayoutRoot(this, root);
    root_ = root;
    addChild(root);
    timeline_ = root->runTimeline();
    timeline_->play(0, 0, false);
    animated_ = eng::ui::child<eng::Node>(root, "animated");
    text_ = eng::ui::child<eng::ui::Text>(root, "text");
    furnitureCount = std::max(0, getUserInt(furnitureKey(m_petIndex), 0));
    return true;
}

std::string VillaLayer::furnitureKey(int petIndex)
{
    return "furnitureIndex_" + std::to_string(petIndex);
}

bool VillaLayer::shouldShowGuide()
{
    return isShow && VillaLayer::getTopStarNum() > 2 && !getBoolDefault("firstClearHouse", false);
}

void VillaLayer::showStarFly(int n)
{
    if (n <= 0)
        return;
    // The stars are taken at once: the flight only shows them going.
    VillaLayer::setTopStarNum(VillaLayer::getTopStarNum() - n);
    const eng::Vec2 from{100, 650};
    const eng::Vec2 to = animated_ ? animated_->toWorld({0, 0}) : eng::Vec2{640, 360};
    for (int i = 0; i < n; ++i)
    {
        eng::Sprite* star = eng::Sprite::createWithFrameName("chopstick/star.png");
        star->setPosition(toNode(from));
        star->setVisible(false);
        addChild(star, 10);
        star->runAction(
            eng::seq(eng::delay(0.1f * float(i)), eng::show(), eng::moveTo(0.6f, toNode(to)), eng::removeSelf()));
    }
}

int VillaLayer::getTopStarNum()
{
    return getUserInt(kTopStarNumKey, 0);
}

void VillaLayer::setTopStarNum(int n)
{
    if (n < 0)
    {
        ENG_LOGW("star balance: %d stored as 0", n);
        n = 0;
    }
    setIntDefault(kTopStarNumKey, n);
}
