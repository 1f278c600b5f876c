#pragma once
// The merge screen's daily video chest: up to ten a day, offered while a video is ready, no
// chest is waiting and 20 s have passed since the last chest change (MergeConfig slots 60..62).
// A tap opens the video offer without an item.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class ItemMergeDailyReward : public eng::Node
{
public:
    static constexpr int kPerDay = 10;
    static constexpr int kWaitSeconds = 20;

    /// Whether a video chest is on offer now; rolls slots 60..62 over to a new day.
    static bool isAvailable();

    static ItemMergeDailyReward* create();
    ~ItemMergeDailyReward() override;
    const char* typeName() const override { return "ItemMergeDailyReward"; }

    void setNodes(eng::Node* root, eng::Node* parent);
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Node* root() const { return root_.get(); }
    eng::ui::Text* countText() const { return countText_; }

private:
    eng::Ptr<eng::Node> root_;
    eng::Node* parentNode_ = nullptr;
    eng::ui::Text* countText_ = nullptr;
};
