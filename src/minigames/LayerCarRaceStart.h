#pragma once
// The car race's start popup (the main scene's popup 19): the race's message and countdown; its
// start button begins a new race once the last one closed and opens the race screen.

#include "src/core/CountdownText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerCarRaceStart : public eng::Node
{
public:
    static constexpr const char* kRootName = "LayerCarRaceStartRoot";

    static LayerCarRaceStart* create();
    bool init() override;
    const char* typeName() const override { return "LayerCarRaceStart"; }

    eng::ui::Text* message() const { return message_; }

private:
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* message_ = nullptr;
    CountdownText* countdown_ = nullptr;
    bool closing_ = false;
};
