// The covers two sale screens lay over their controls while rewards fly: the wonder deals' input
// blocker over the row and the egg smash shop's blocking overlay. While one shows, a tap on a
// control under it (the screen's close button) does nothing; once it hides, the control works.

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerEggSmashShop.h"
#include "src/events/LayerWonderDeals.h"
#include "src/events/NodeEggSmashShopItem.h"
#include "src/events/NodeWonderDealsItem.h"
#include "tests/events/SaleTestSupport.h"

#include "engine/base/RefCounted.h"
#include "engine/input/TouchDispatch.h"
#include "engine/input/TouchTrail.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Reach.h"

#include <string>
#include <vector>

namespace
{

class CoverBlockerTest : public testing_support::SaleTest
{
protected:
    /// A tap on the control while the cover shows: the cover takes it and the control gets nothing.
    void tapUnderTheCover(eng::Node* control, const eng::Node* cover)
    {
        const eng::Vec2 at = eng::ui::tapPoint(control);
        const std::vector<eng::Node*> takers = eng::Stage::instance().touches().hitTest(at);
        ASSERT_FALSE(takers.empty());
        EXPECT_EQ(takers.back(), cover);
        const eng::TouchTrail trail(control);
        tapAt(at);
        stepFrames(2);
        EXPECT_FALSE(trail.reached());
    }
};

TEST_F(CoverBlockerTest, TheWonderDealsBlockerKeepsTheCloseButtonFromTapsWhileTheRewardsFly)
{
    runEvent(EActivitiesType::WonderDeals, 100000);
    LayerWonderDeals::reset();
    SceneBase* base = runBaseScene();
    auto* deals = LayerWonderDeals::create();
    ASSERT_NE(deals, nullptr);
    const eng::Ptr<eng::Node> keep(deals); // checked after the taps, whatever they did
    base->addChild(deals, 0, getTableString(LayerWonderDeals::kNameEntry));
    stepSeconds(1.0);
    touchTap(deals->card(0)->button()); // the free deal
    stepSeconds(0.5);
    ASSERT_TRUE(deals->blocker()->isVisible());
    eng::Node* cover = nullptr;
    for (const auto& child : deals->blocker()->children())
        cover = child.get(); // its own dim
    ASSERT_NE(cover, nullptr);
    tapUnderTheCover(deals->closeButton(), cover);
    stepSeconds(0.5);
    EXPECT_EQ(deals->parent(), base) << "the deals stay open";

    stepSeconds(1.5);
    ASSERT_FALSE(deals->blocker()->isVisible());
    touchTap(deals->closeButton());
    stepSeconds(0.5);
    EXPECT_EQ(base->childByName(getTableString(LayerWonderDeals::kNameEntry)), nullptr);
}

TEST_F(CoverBlockerTest, TheEggSmashShopsOverlayKeepsTheCloseButtonFromTapsWhileThePackJumps)
{
    runEvent(EActivitiesType::EggSmash, 100000);
    LayerEggSmash::reset();
    LayerEggSmash::setGuideStep(5);
    SceneBase* base = runBaseScene();
    auto* shop = LayerEggSmashShop::create();
    ASSERT_NE(shop, nullptr);
    const eng::Ptr<eng::Node> keep(shop); // checked after the taps, whatever they did
    base->addChild(shop, 0, getTableString(LayerEggSmashShop::kNameEntry));
    stepSeconds(1.0);
    touchTap(shop->itemNode()->buyButton()); // the free top pack
    stepSeconds(0.3);
    eng::Node* overlay = nullptr; // the colour layer laid on the shop's layout itself
    for (const auto& layout : shop->children())
        for (const auto& child : layout->children())
            if (dynamic_cast<eng::ColorLayer*>(child.get()))
                overlay = child.get();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->isVisible());
    eng::Node* close = shop->seekByName(getTableString(50));
    ASSERT_NE(close, nullptr);
    tapUnderTheCover(close, overlay);
    stepSeconds(0.5);
    EXPECT_EQ(shop->parent(), base) << "the shop stays open";

    stepSeconds(1.0);
    ASSERT_FALSE(overlay->isVisible());
    touchTap(close);
    stepSeconds(0.5);
    EXPECT_EQ(base->childByName(getTableString(LayerEggSmashShop::kNameEntry)), nullptr);
}

} // namespace
