#pragma once
// The villa, the main map's background when shown: as far as the map and the villa guide popup
// use it so far: whether it is shown, the current pet, the furniture counter of the pet's house,
// the guide's due test, and the star flight that pays for a furniture. The villa's screen grows here.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <cstdint>
#include <string>

namespace eng::ui
{
class Text;
}

/// The stored key of the star balance.
inline constexpr const char* kTopStarNumKey = "top_star_num";

class VillaLayer : public eng::Node
{
public:
    /// The villa is the map's background.
    static bool isShow;
    /// The current pet (its house).
    static int m_petIndex;

    /// The star balance of the whole game, "top_star_num": stars won on the card table and spent on
    /// the farm build, the villa and the home decoration (default 0).
    static int getTopStarNum();
    /// Stores the star balance; a negative value is stored as 0 (logged).
    static void setTopStarNum(int n);

    static VillaLayer* create();
    bool init() override;
    const char* typeName() const override { return "VillaLayer"; }

    /// The villa guide is due: the villa is shown, more than 2 stars are on hand and
    /// "firstClearHouse" is not set.
    static bool shouldShowGuide();
    /// First-run defaults of the villa's keys (nothing to set yet: every key reads its default).
    static void initVillaData() {}
    /// "furnitureIndex_" + pet index.
    static std::string furnitureKey(int petIndex);

    /// Flies n stars from the star counter to the furniture and takes them from the balance.
    void showStarFly(int n);

    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    eng::Node* animatedNode() const { return animated_; }
    eng::ui::Text* textLabel() const { return text_; }
    /// The furniture bought in the current pet's house.
    int furnitureCount = 0;
    /// Set while the villa's own guide animation is up.
    uint8_t guideFlag = 0;

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* root_ = nullptr;
    eng::Node* animated_ = nullptr;
    eng::ui::Text* text_ = nullptr;
};
