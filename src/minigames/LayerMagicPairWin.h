#pragma once
// The magic pair board's win banner: it plays over the cleared board and leaves by itself after
// 3 s (the board brings the entry layer back); its close button removes it at once.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMagicPairWin : public eng::Node
{
public:
    static constexpr const char* kName = "LayerMagicPairWin";
    static constexpr const char* kRootName = "MagicPairWinRoot";
    static constexpr int kLayoutEntry = 5887;
    static constexpr float kShowSeconds = 3.0f;

    static LayerMagicPairWin* create();
    bool init() override;
    const char* typeName() const override { return "LayerMagicPairWin"; }

    void onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* closeButton() const { return close_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
};
