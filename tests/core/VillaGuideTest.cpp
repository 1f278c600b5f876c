// The villa guide popup: page 1 marks the guide shown, a buy with enough stars buys one furniture
// once however quickly the button is tapped again, and the close posts "check_show_layer" late.

#include "src/core/LayerVillaGuide.h"
#include "src/home/VillaLayer.h"
#include "src/core/StarBalance.h"
#include "tests/core/StoreTestSupport.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using store_test::StoreTest;

namespace
{

class VillaGuideTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        VillaLayer::isShow = true;
        VillaLayer::m_petIndex = 1; // the guide asks for 6 stars; a piece costs 2
        villa = VillaLayer::create();
        scene()->addChild(villa, -2);
        popup = LayerVillaGuide::create();
        scene()->addChild(popup, 20);
        popup->show(1);
        countPosts("check_show_layer");
    }
    void TearDown() override
    {
        VillaLayer::isShow = false;
        VillaLayer::m_petIndex = 0;
        StoreTest::TearDown();
    }
    /// The popup's button of that tag, anywhere in its tree.
    static eng::ui::Button* buttonTagged(eng::Node* node, int tag)
    {
        auto* button = dynamic_cast<eng::ui::Button*>(node);
        if (button != nullptr && button->tag() == tag)
            return button;
        for (const auto& c : node->children())
            if (eng::ui::Button* found = buttonTagged(c.get(), tag))
                return found;
        return nullptr;
    }
    /// A player's tap on the popup's button of that tag.
    void tapTag(int tag) { touchTap(buttonTagged(popup, tag)); }

    VillaLayer* villa = nullptr;
    LayerVillaGuide* popup = nullptr;
};

} // namespace

TEST_F(VillaGuideTest, TheGuideIsDueOnceWithStarsOnHand)
{
    store().setInt("top_star_num", 3);
    store().setBool("firstClearHouse", false);
    EXPECT_TRUE(VillaLayer::shouldShowGuide());
    popup->show(1);
    EXPECT_TRUE(store().getBool("firstClearHouse", false));
    EXPECT_FALSE(VillaLayer::shouldShowGuide());
    EXPECT_TRUE(popup->textLabel() != nullptr);
}

TEST_F(VillaGuideTest, ABuyWithExactlyThePriceBuysOnceEvenWhenTappedTwice)
{
    StarBalance::setTopStarNum(6);
    tapTag(17);
    tapTag(17); // a quick second tap finds the popup closing
    EXPECT_EQ(StarBalance::getTopStarNum(), 4);
    EXPECT_EQ(villa->furnitureCount, 1);
    EXPECT_EQ(store().getInt("furnitureIndex_1", 0), 1);
    EXPECT_TRUE(popup->isClosing());

    // "check_show_layer" comes 1/3 s + 3.7 s after the close starts, with the popup's removal
    // (the two taps took a frame each).
    stepSeconds(3.95);
    EXPECT_EQ(posts("check_show_layer"), 0);
    stepSeconds(0.1);
    EXPECT_EQ(posts("check_show_layer"), 1);
    for (const auto& child : scene()->children())
        EXPECT_EQ(dynamic_cast<LayerVillaGuide*>(child.get()), nullptr);
}

TEST_F(VillaGuideTest, TooFewStarsBuyNothingAndTheGateHoldsTaps)
{
    StarBalance::setTopStarNum(5);
    tapTag(17);
    EXPECT_EQ(StarBalance::getTopStarNum(), 5);
    EXPECT_EQ(villa->furnitureCount, 0);
    EXPECT_FALSE(popup->isClosing());

    // While the map blocks touches the popup's taps do nothing; the next page blocks them for
    // 0.75 s and then lets them pass again.
    bool blocked = true;
    popup->setTouchGate([&] { return blocked; }, [&](bool b) { blocked = b; });
    tapTag(3);
    EXPECT_FALSE(popup->isClosing());
    blocked = false;
    tapTag(16);
    EXPECT_TRUE(blocked);
    tapTag(3);
    EXPECT_FALSE(popup->isClosing());
    stepSeconds(0.8);
    EXPECT_FALSE(blocked);
    tapTag(3);
    EXPECT_TRUE(popup->isClosing());
}
