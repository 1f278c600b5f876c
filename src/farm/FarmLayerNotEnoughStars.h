#pragma once
// Not enough stars for the next farm build: offers the way to a level, where stars are won.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class FarmLayerNotEnoughStars : public eng::Node
{
public:
    static FarmLayerNotEnoughStars* create();
    bool init() override;
    const char* typeName() const override { return "FarmLayerNotEnoughStars"; }

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
