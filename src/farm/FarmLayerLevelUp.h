#pragma once
// The farm level-up popup: the new level and the rewards of the level left (coins, farm cash and
// the product it unlocks). FarmData::addExp grants them with the level; the popup only shows
// them. Closing it lets an orders board waiting for it finish its delivery.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Image;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerLevelUp : public eng::Node
{
public:
    static constexpr const char* kNodeName = "FarmLayerLevelUp";
    /// 1 from a level-up until its popup closes (or leaves with its scene); an orders board
    /// holds a delivered order while it is set.
    static inline int isFarmLevelUp = 0;

    /// Makes FarmData's level-up open this popup on the current main scene (none without one).
    static void installLevelUpHandler();
    /// Adds a popup for leaving levelLeft to the current main scene at z 1; false without one.
    static bool show(int levelLeft);

    static FarmLayerLevelUp* create(int levelLeft);
    using eng::Node::init;
    bool init(int levelLeft);
    ~FarmLayerLevelUp() override;
    const char* typeName() const override { return "FarmLayerLevelUp"; }

    void close();

    eng::ui::Text* levelLabel() const { return level_; }
    eng::ui::Text* coinsLabel() const { return coins_; }
    eng::Node* productCell() const { return productCell_; }
    eng::Node* cashCell() const { return cashCell_; }
    eng::ui::Image* productIcon() const { return productIcon_; }

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* level_ = nullptr;
    eng::ui::Text* coins_ = nullptr;
    eng::ui::Text* cash_ = nullptr;
    eng::Node* cashCell_ = nullptr;
    eng::Node* productCell_ = nullptr;
    eng::ui::Image* productIcon_ = nullptr;
    bool closing_ = false;
};
