#pragma once
// The jigsaw convert popup: picture 2 is complete, so the piece face paid 2,000 coins (written
// with the roll); its button flies them.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerJigsawConvert : public eng::Node
{
public:
    static constexpr const char* kName = "LayerJigsawConvert";
    static constexpr const char* kRootName = "JigsawConvertRoot";

    static LayerJigsawConvert* create();
    bool init() override;
    const char* typeName() const override { return "LayerJigsawConvert"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    bool closing_ = false;
};
