#pragma once
// The dream dash's level map: the five boards of the current round as level buttons, the
// countdown, the sale and help buttons; it plays the advance after a completed board, pays the
// 60,000-coin round prize after the fifth with a congratulation and a notice, and runs a one-time
// guide that points at the first board.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng
{
class Skeleton;
namespace ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class LayerDreamDashLevels : public eng::Node
{
public:
    static constexpr int kNameEntry = 1425;
    static constexpr int kRoundPrize = 60000;
    static constexpr const char* kRootName = "DreamDashLevelsRoot";
    enum Tag
    {
        kTagClose = 6,
        kTagSale = 7,
        kTagHelp = 8,
        kTagCongratulation = 9,
        kTagNotice = 10,
        kTagPlay = 11,
    };

    static LayerDreamDashLevels* create();
    bool init() override;
    const char* typeName() const override { return "LayerDreamDashLevels"; }

    void show();
    void updateLevels();
    void onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void showRoundReward();
    void showRoundNotice();
    void close();
    void updateCountdown(float);

    eng::ui::Button* button(int tag) const;
    /// Board n's (1..5) "btn" and its timeline.
    eng::Node* roundReward() const { return reward_.get(); }
    eng::ui::Text* rewardLabel() const { return rewardLabel_; }

private:
    void countUpReward();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> rootTimeline_;
    eng::Node* panel_ = nullptr;
    struct Board
    {
        eng::Node* node = nullptr;
        eng::ui::Widget* touch = nullptr;
        eng::ui::Button* btn = nullptr;
        eng::ui::Button* btn2 = nullptr;
        eng::Ptr<eng::ui::Timeline> timeline;
    };
    std::array<Board, 5> boards_{};
    std::array<eng::ui::Button*, 12> buttons_{};
    eng::Node* closeGroup_ = nullptr;
    eng::Node* guide_ = nullptr;
    eng::Skeleton* pointer_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::Ptr<eng::ui::LayoutRoot> reward_;
    eng::Ptr<eng::ui::Timeline> rewardTimeline_;
    eng::ui::Text* rewardLabel_ = nullptr;
    eng::Ptr<eng::ui::LayoutRoot> notice_;
    eng::Ptr<eng::ui::Timeline> noticeTimeline_;
    bool closing_ = false;
};
